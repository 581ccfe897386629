// Builds the page of a built site as one HTML file that opens from disk (file://) with no server
// and no network: styles with their fonts as data: addresses, classic scripts inline, the
// WebAssembly module as bytes handed to its loader, and every ES module of the page in an import
// map of data: addresses (a browser loads no module file from file://). The modules are found from
// the page's module scripts and their imports, so any number of them is taken along.
// Elements marked data-nur-ordner (the manifest, the service worker) only mean something on a
// server and are left out.
// Usage: node scripts/web-eine-datei.mjs <site dir> <output .html>
import { createRequire } from 'node:module';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, relative, resolve, sep } from 'node:path';

const require = createRequire(import.meta.url);
let acorn;
try {
  acorn = require('acorn');
} catch {
  acorn = require('/usr/share/nodejs/acorn');  // Debian's node-acorn, off node's own path
}

const ARTEN = {
  '.ttf': 'font/ttf', '.otf': 'font/otf', '.woff': 'font/woff', '.woff2': 'font/woff2', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.gif': 'image/gif', '.wasm': 'application/wasm',
};

class Fehler extends Error {}

function base64(inhalt) { return Buffer.from(inhalt).toString('base64'); }
function name_im(ordner, pfad) { return relative(ordner, pfad).split(sep).join('/'); }
function fremd(adresse) { return /^(?:data:|blob:|#|[a-z][a-z0-9+.-]*:\/\/)/i.test(adresse); }

function attribute(text) {
  const a = {};
  for (const m of text.matchAll(/([^\s=/>]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g)) {
    a[m[1].toLowerCase()] = m[2] ?? m[3] ?? m[4] ?? '';
  }
  return a;
}

// Inside an inline <script> or <style> the HTML parser ends the element at "</script" and treats
// "<!--" specially; the first can be written "<\/", the second is refused.
function einbettbar(text, element, woher) {
  if (text.includes('<!--')) throw new Fehler(`${woher}: "<!--" cannot be put inline into <${element}>`);
  return text.replace(new RegExp(`</(${element})`, 'gi'), '<\\/$1');
}

class EineDatei {
  constructor(ordner) {
    this.ordner = resolve(ordner);
    this.benutzt = new Set();      // files of the site taken into the one file
    this.module = new Map();       // file -> its key in the import map
    this.lizenzen = new Set();     // licence texts beside embedded files
  }

  lesen(pfad, woher) {
    const voll = resolve(pfad);
    if (!voll.startsWith(this.ordner + sep)) throw new Fehler(`${woher}: ${pfad} lies outside the site`);
    if (!existsSync(voll)) throw new Fehler(`${woher}: ${name_im(this.ordner, voll)} does not exist`);
    this.benutzt.add(voll);
    return readFileSync(voll);
  }

  daten_adresse(pfad, woher) {
    const art = ARTEN[extname(pfad).toLowerCase()];
    if (!art) throw new Fehler(`${woher}: no known type for ${pfad}`);
    const inhalt = this.lesen(pfad, woher);
    // a font's licence goes along with it
    for (const datei of readdirSync(dirname(pfad))) {
      if (/^(LICEN[CS]E|COPYING|OFL)/i.test(datei)) this.lizenzen.add(join(dirname(pfad), datei));
    }
    return `data:${art};base64,${base64(inhalt)}`;
  }

  css(pfad) {
    const woher = name_im(this.ordner, pfad);
    const text = this.lesen(pfad, 'page').toString('utf8');
    if (/@import\b/i.test(text)) throw new Fehler(`${woher}: @import is not taken along`);
    const ergebnis = text.replace(/url\(\s*(?:"([^"]*)"|'([^']*)'|([^)'"\s]*))\s*\)/g, (ganz, a, b, c) => {
      const adresse = a ?? b ?? c;
      if (fremd(adresse)) return ganz;
      return `url("${this.daten_adresse(join(dirname(pfad), adresse.split(/[?#]/)[0]), woher)}")`;
    });
    return einbettbar(ergebnis, 'style', woher);
  }

  // A classic script; one with a WebAssembly module of the same name beside it is emscripten's
  // loader (MODULARIZE): its factory gets the module's bytes, so it fetches nothing.
  klassisch(pfad) {
    const woher = name_im(this.ordner, pfad);
    const text = this.lesen(pfad, 'page').toString('utf8');
    const wasm = pfad.replace(/\.js$/, '.wasm');
    let anhang = '';
    if (existsSync(wasm)) {
      const fabrik = text.match(/\bexports\[["']([A-Za-z_$][\w$]*)["']\]\s*=\s*\1\b/)?.[1];
      if (!fabrik) throw new Fehler(`${woher}: ${name_im(this.ordner, wasm)} beside it, but no module factory found`);
      anhang = `\n{
  const fabrik = ${fabrik}, daten = '${base64(this.lesen(wasm, woher))}';
  ${fabrik} = (modul = {}) => fabrik({ wasmBinary: Uint8Array.from(atob(daten), (z) => z.charCodeAt(0)), ...modul });
}`;
    }
    return einbettbar(text, 'script', woher) + anhang;
  }

  // An ES module and, first, what it imports; its import specifiers become import map keys.
  modul(pfad, woher) {
    if (this.module.has(pfad)) return this.module.get(pfad);
    const schluessel = `spektron/${name_im(this.ordner, pfad)}`;
    this.module.set(pfad, schluessel);
    const text = this.lesen(pfad, woher).toString('utf8');
    this.module.set(pfad, { schluessel, text: this.umschreiben(text, dirname(pfad), name_im(this.ordner, pfad)) });
    return this.module.get(pfad);
  }

  umschreiben(text, basis, woher) {
    let baum;
    try {
      baum = acorn.parse(text, { ecmaVersion: 'latest', sourceType: 'module', locations: true });
    } catch (e) {
      throw new Fehler(`${woher}: ${e.message}`);
    }
    const stellen = [];
    const besuchen = (knoten) => {
      if (!knoten || typeof knoten.type !== 'string') return;
      if (['ImportDeclaration', 'ExportNamedDeclaration', 'ExportAllDeclaration'].includes(knoten.type) && knoten.source) {
        stellen.push(knoten.source);
      } else if (knoten.type === 'ImportExpression') {
        if (knoten.source.type !== 'Literal' || typeof knoten.source.value !== 'string') {
          throw new Fehler(`${woher}:${knoten.loc.start.line}: import() of a computed name cannot be taken along`);
        }
        stellen.push(knoten.source);
      }
      for (const wert of Object.values(knoten)) {
        if (Array.isArray(wert)) wert.forEach(besuchen);
        else if (wert && typeof wert === 'object') besuchen(wert);
      }
    };
    besuchen(baum);
    let aus = text;
    for (const q of stellen.sort((a, b) => b.start - a.start)) {
      const angabe = q.value;
      if (!/^\.{0,2}\//.test(angabe)) throw new Fehler(`${woher}:${q.loc.start.line}: "${angabe}" is no file of the site`);
      const ziel = this.modul(resolve(basis, angabe.split(/[?#]/)[0]), woher);
      aus = aus.slice(0, q.start) + JSON.stringify(typeof ziel === 'string' ? ziel : ziel.schluessel) + aus.slice(q.end);
    }
    return aus;
  }

  seite() {
    const index = join(this.ordner, 'index.html');
    const html = this.lesen(index, 'site').toString('utf8');
    const ordner_nur = [];       // texts of the left-out elements (what they name is not missed)
    const einstiege = [];
    const ausgabe = html.replace(/<script\b([^>]*)>([\s\S]*?)<\/script\s*>|<link\b([^>]*)>/gi, (ganz, s_attr, inhalt, l_attr) => {
      const a = attribute(s_attr ?? l_attr);
      if ('data-nur-ordner' in a) {
        ordner_nur.push(ganz);
        return '';
      }
      if (l_attr !== undefined) {
        const rel = (a.rel ?? '').toLowerCase();
        if (rel === 'stylesheet') return `<style>\n${this.css(join(this.ordner, a.href))}</style>`;
        if (rel === 'preload' || rel === 'modulepreload') return '';  // everything is in the file already
        if (rel === 'icon' && fremd(a.href ?? '')) return ganz;
        throw new Fehler(`index.html: ${ganz} is not taken along (mark it data-nur-ordner if it only belongs on a server)`);
      }
      const modul = (a.type ?? '').toLowerCase() === 'module';
      if (modul) {
        const m = a.src !== undefined ? this.modul(join(this.ordner, a.src), 'index.html')
          : { text: this.umschreiben(inhalt, this.ordner, 'index.html (inline module)') };
        einstiege.push(m);
        return '\u0000MODUL\u0000';
      }
      if (a.src !== undefined) {
        if (inhalt.trim()) throw new Fehler(`index.html: ${a.src}: a script with src and text`);
        return `<script>\n${this.klassisch(join(this.ordner, a.src))}\n</script>`;
      }
      return ganz;
    });
    // Other elements naming files (an image, an inline style's url()) would miss them.
    const sonst = html.replace(/<script\b[\s\S]*?<\/script\s*>|<link\b[^>]*>/gi, '');
    const rest = [...sonst.matchAll(/\s(?:src|href|srcset|poster|data)\s*=\s*["']?([^"'\s>]+)|url\(\s*["']?([^"')\s]+)/gi)]
      .map((m) => m[1] ?? m[2]).filter((adresse) => !fremd(adresse));
    if (rest.length) throw new Fehler(`index.html: not taken along: ${rest.join(', ')}`);

    // Every script of the site is in the file, or named only by a left-out element.
    const offen = readdirSync(this.ordner, { recursive: true })
      .map((n) => join(this.ordner, n)).filter((p) => /\.m?js$/.test(p) && !this.benutzt.has(p))
      .filter((p) => !ordner_nur.some((t) => t.includes(name_im(this.ordner, p))));
    if (offen.length) throw new Fehler(`scripts of the site that no page element loads: ${offen.map((p) => name_im(this.ordner, p)).join(', ')}`);

    // The import map comes before the first module script; each module exists once in it, the
    // entries import theirs by key.
    const karte = { imports: {} };
    for (const m of this.module.values()) {
      karte.imports[m.schluessel] = `data:text/javascript;base64,${base64(Buffer.from(m.text, 'utf8'))}`;
    }
    let erstes = true;
    const fertig = ausgabe.replace(/\u0000MODUL\u0000/g, () => {
      const m = einstiege.shift();
      const skript = m.schluessel ? `import ${JSON.stringify(m.schluessel)};` : einbettbar(m.text, 'script', 'index.html');
      const vorweg = erstes ? `<script type="importmap">\n${JSON.stringify(karte)}\n</script>\n` : '';
      erstes = false;
      return `${vorweg}<script type="module">\n${skript}\n</script>`;
    });

    const lizenz = [...this.lizenzen].sort().map((p) => {
      const text = this.lesen(p, 'site').toString('utf8');
      if (text.includes('-->')) throw new Fehler(`${name_im(this.ordner, p)}: "-->" cannot stand in a comment`);
      return `<!-- ${name_im(this.ordner, p)}, for the embedded files beside it:\n${text}-->\n`;
    }).join('');
    if (!fertig.includes('</body>')) throw new Fehler('index.html: no </body>');
    return fertig.replace('</body>', () => `${lizenz}</body>`);
  }
}

const [ordner, ziel] = process.argv.slice(2);
if (!ordner || !ziel) {
  console.error('usage: node scripts/web-eine-datei.mjs <site dir> <output .html>');
  process.exit(2);
}
try {
  const html = new EineDatei(ordner).seite();
  writeFileSync(ziel, html);
  console.log(`${ziel}: ${(Buffer.byteLength(html) / 1e6).toFixed(2)} MB, the page in one file`);
} catch (e) {
  if (!(e instanceof Fehler)) throw e;
  console.error(`web-eine-datei: ${e.message}`);
  process.exit(1);
}
