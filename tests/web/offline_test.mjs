// The web face taken along, in Debian's Chromium (headless): the page in one file opened from disk
// with nothing beside it, and the served site kept by its service worker for use without network.
//   node offline_test.mjs <site dir> <one file> <scripts dir>
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { appendFileSync, copyFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { voraussetzungen, server_starten, browser_starten, seite_oeffnen, zeichnungen, wert } from './hilfe.mjs';

const [ordner, eine_datei, skripte] = process.argv.slice(2);
const offline_werkzeug = join(skripte, 'web-offline.mjs'), eine_datei_werkzeug = join(skripte, 'web-eine-datei.mjs');
voraussetzungen(ordner, { dateien: [['the one file', eine_datei]] });

const warten = (ms) => new Promise((r) => setTimeout(r, ms));

// The canvas's pixels: a SHA-256 of all of them, and how many are not white (a picture at all).
const bild = (seite) => seite.evaluate(async () => {
  const c = document.getElementById('bild');
  const daten = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  const summe = new Uint8Array(await crypto.subtle.digest('SHA-256', daten));
  let farbig = 0;
  for (let i = 0; i < daten.length; i += 4) if (daten[i] + daten[i + 1] + daten[i + 2] !== 765) ++farbig;
  return { summe: [...summe].map((b) => b.toString(16).padStart(2, '0')).join(''), breite: c.width, hoehe: c.height, farbig };
});
async function pixel_unterschiede(a, b) {
  const lesen = (s) => s.evaluate(() => {
    const c = document.getElementById('bild');
    return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data);
  });
  const [x, y] = [await lesen(a), await lesen(b)];
  let n = 0;
  for (let i = 0; i < x.length; i += 4) if (x[i] !== y[i] || x[i + 1] !== y[i + 1] || x[i + 2] !== y[i + 2]) ++n;
  return n;
}

async function box_lesen(seite) {
  await seite.waitForSelector('#box[open]', { timeout: 5000 });
  return seite.evaluate(() => [document.getElementById('box_titel').textContent, document.getElementById('box_text').textContent]);
}
async function box_schliessen(seite) {
  await seite.keyboard.press('Enter');
  await seite.waitForSelector('#box:not([open])', { timeout: 5000 });
}

// ---- the page in one file --------------------------------------------------------------------------
describe('the page in one file, opened from disk', () => {
  let browser, server, platz, adresse, seite;
  const gelesen = [];
  before(async () => {
    // alone in an empty folder: nothing beside it can stand in for what it lacks
    platz = mkdtempSync(join(tmpdir(), 'spektron-eine-datei-'));
    copyFileSync(eine_datei, join(platz, 'spektron.html'));
    adresse = pathToFileURL(join(platz, 'spektron.html')).href;
    server = await server_starten(ordner);
    browser = await browser_starten();
    seite = await seite_oeffnen(browser, adresse, 'en-US', (s) => s.on('request', (r) => gelesen.push(r.url())));
  });
  after(async () => {
    await browser.close();
    await server.schliessen();
    rmSync(platz, { recursive: true, force: true });
  });

  test('starts without error, reading nothing but itself and data: addresses', async () => {
    assert.deepEqual(seite.fehler, []);
    const fremd = gelesen.filter((u) => u.split('#')[0] !== adresse && !/^(data|blob):/.test(u));
    assert.deepEqual(fremd, []);
    assert.ok(gelesen.some((u) => u.startsWith('data:text/javascript')), 'the modules come from the import map');
    assert.equal(await seite.title(), 'SPEKTRON');
    assert.equal(await wert(seite, 'E_Shift2'), ' 2.000E+000');
  });

  test('draws the default picture pixel for pixel as the served page', async () => {
    const dort = await seite_oeffnen(browser, server.url);
    const [hier_bild, dort_bild] = [await bild(seite), await bild(dort)];
    assert.deepEqual([hier_bild.breite, hier_bild.hoehe], [1024, 716]);
    assert.ok(hier_bild.farbig > 20000, `a picture, not a blank canvas (${hier_bild.farbig} pixels drawn)`);
    if (hier_bild.summe !== dort_bild.summe) {
      assert.fail(`${await pixel_unterschiede(seite, dort)} pixels differ from the served page's`);
    }
    assert.equal(await seite.evaluate(() => window.spektron.ops_json()), await dort.evaluate(() => window.spektron.ops_json()));
    await dort.close();
  });

  test('"Link kopieren" gives the file\'s address with the state after "#"; opened, it shows that state', async () => {
    // what goes to the clipboard is noted (reading it back needs a permission a file has not)
    const s = await seite_oeffnen(browser, adresse, 'en-US', (x) => x.evaluateOnNewDocument(() => {
      const schreiben = navigator.clipboard.writeText.bind(navigator.clipboard);
      navigator.clipboard.writeText = (text) => { window.kopiert = text; return schreiben(text); };
    }));
    await s.click('#E_Breite1');
    await s.evaluate(() => document.getElementById('E_Breite1').select());
    await s.keyboard.type('0.123456789');
    await s.keyboard.press('Enter');
    await s.click('#RG_form2_1');
    await s.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await s.click('#menue_link_kopieren');
    // on the clipboard, or where the browser refuses it, in the address bar
    await s.waitForFunction(() => window.kopiert !== undefined, { timeout: 5000 });
    const link = await s.evaluate(() => (location.hash ? location.href : window.kopiert));
    assert.ok(link.startsWith(`${adresse}#SPEKTRON-Beispiel%201.0%0A`), link);
    const neu = await seite_oeffnen(browser, link);
    await neu.waitForFunction(() => window.spektron.zeichnungen() >= 2);
    assert.equal(await wert(neu, 'E_Breite1'), ' 1.235E-001');
    assert.equal(await neu.evaluate(() => window.spektron.ops_json()), await s.evaluate(() => window.spektron.ops_json()));
    await neu.close();
    await s.close();
  });

  test('a broken link after "#": the "Fehler" box; "Infos": the "Informationen" box', async () => {
    const s = await seite_oeffnen(browser, `${adresse}#hallo`);
    const [titel, text] = await box_lesen(s);
    assert.equal(titel, 'Fehler');
    assert.ok(text.startsWith('Das Beispiel „Link“ lässt sich nicht öffnen.\nZeile 1: „hallo“'), text);
    await box_schliessen(s);
    await s.click('#B_info');
    assert.equal((await box_lesen(s))[0], 'Informationen');
    await box_schliessen(s);
    assert.deepEqual(s.fehler, []);
    await s.close();
  });

  test('"Bild speichern …" as PNG: the canvas arrives as a file', async () => {
    await seite.bringToFront();
    const ablage = mkdtempSync(join(tmpdir(), 'spektron-download-'));
    const cdp = await seite.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ablage });
    await seite.click('#bild', { button: 'right', offset: { x: 700, y: 400 } });
    await seite.click('#menue_bild_speichern');
    await seite.waitForSelector('#speichern[open]', { timeout: 5000 });
    await seite.click('#speichern_png');
    const fertig = () => readdirSync(ablage).filter((n) => n.endsWith('.png'));  // not the .crdownload
    for (let i = 0; i < 100 && fertig().length === 0; ++i) await warten(100);
    await warten(200);  // the download written out
    assert.equal(fertig().length, 1, `${readdirSync(ablage)}`);
    const png = readFileSync(join(ablage, fertig()[0]));
    rmSync(ablage, { recursive: true, force: true });
    assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [769, 667]);  // the picture's part of the window
  });
});

// ---- the one-file builder on a small site of its own ------------------------------------------------
// Modules in folders, imported by several others, a live binding, a dynamic import, an inline module, a
// classic script whose text holds "</script>": each module must run once, as served.
const KLEINE_SEITE = {
  'index.html': `<!doctype html><html><head><meta charset="utf-8"><title>klein</title>
<link rel="stylesheet" href="s.css"><link rel="modulepreload" href="a.js"></head><body><div id="x">x</div>
<script src="klassisch.js"></script>
<script type="module" src="a.js"></script>
<script type="module">import { zaehler } from './teile/d.js'; window.inline_sieht = typeof zaehler;</script>
</body></html>`,
  's.css': '#x { color: rgb(1, 2, 3); }',
  'klassisch.js': "window.klassisch = '</script> bleibt Text';",
  'a.js': `import { b } from './b.js';
import { c } from './teile/c.js';
window.ergebnis = [b(), c()];
window.spaet = (await import('./spaet.js')).spaet;`,
  'b.js': "import { zaehler, erhoehen } from './teile/d.js';\nexport const b = () => { erhoehen(); return zaehler(); };",
  'teile/c.js': "import { erhoehen, stand } from './d.js';\nexport function c() { erhoehen(); return stand; }",
  'teile/d.js': 'window.d_geladen = (window.d_geladen ?? 0) + 1;\nexport let stand = 0;\n' +
    'export function erhoehen() { stand += 1; }\nexport const zaehler = () => stand;',
  'spaet.js': "export const spaet = 'da';",
};
function kleine_seite(extra = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'spektron-klein-'));
  for (const [name, text] of Object.entries({ ...KLEINE_SEITE, ...extra })) {
    mkdirSync(join(dir, name, '..'), { recursive: true });
    writeFileSync(join(dir, name), text);
  }
  return dir;
}
const bauen = (dir) => spawnSync(process.execPath, [eine_datei_werkzeug, dir, join(dir, 'eine.html')], { encoding: 'utf8' });

describe('the one-file builder', () => {
  test('takes every module along once, as the browser links them, and escapes what would end a script', async () => {
    const dir = kleine_seite();
    const lauf = bauen(dir);
    assert.equal(lauf.status, 0, lauf.stderr);
    const browser = await browser_starten();
    const seite = await browser.newPage();
    const fehler = [];
    seite.on('pageerror', (e) => fehler.push(String(e)));
    await seite.goto(pathToFileURL(join(dir, 'eine.html')).href);
    await seite.waitForFunction(() => window.spaet !== undefined, { timeout: 10000 });
    assert.deepEqual(await seite.evaluate(() => [window.d_geladen, window.ergebnis, window.spaet, window.inline_sieht,
      window.klassisch, getComputedStyle(document.getElementById('x')).color]),
    [1, [1, 2], 'da', 'function', '</script> bleibt Text', 'rgb(1, 2, 3)']);
    assert.deepEqual(fehler, []);
    await browser.close();
    rmSync(dir, { recursive: true, force: true });
  });

  const ABGELEHNT = [
    ['a script no page element loads', { 'verwaist.js': 'window.x = 1;' }, /verwaist\.js/],
    ['an image beside the page', { 'index.html': KLEINE_SEITE['index.html'].replace('<div', '<img src="bild.png"><div') }, /bild\.png/],
    ['a module imported by a computed name', { 'spaet.js': "const n = './b.js'; export const spaet = await import(n);" }, /spaet\.js:1: import\(\) of a computed name/],
    ['a bare module name', { 'b.js': "import 'paket';\nexport const b = () => 0;" }, /b\.js:1: "paket" is no file of the site/],
    ['a missing module', { 'b.js': "import './fehlt.js';\nexport const b = () => 0;" }, /fehlt\.js does not exist/],
  ];
  for (const [was, extra, meldung] of ABGELEHNT) {
    test(`refuses ${was}, naming it, and writes no file`, () => {
      const dir = kleine_seite(extra);
      const lauf = bauen(dir);
      assert.equal(lauf.status, 1);
      assert.match(lauf.stderr, meldung);
      assert.equal(existsSync(join(dir, 'eine.html')), false);
      rmSync(dir, { recursive: true, force: true });
    });
  }
});

// ---- the served site, kept by its service worker -----------------------------------------------------
function dateien_von(dir) {
  return readdirSync(dir, { recursive: true, withFileTypes: true }).filter((e) => e.isFile())
    .map((e) => relative(dir, join(e.parentPath ?? e.path, e.name)).split(sep).join('/')).sort();
}
const stand_von = (site) => readFileSync(join(site, 'offline.js'), 'utf8').match(/^const STAND = "([0-9a-f]{16})";$/m)?.[1];

// The worker's caches (only their names: opening one the worker is deleting would make it anew).
const vorraete = (seite) => seite.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('spektron ')));
// The worker's kept files: cache name -> the paths in it, relative to the site.
const vorrat = (seite) => seite.evaluate(async () => {
  const aus = {};
  for (const name of (await caches.keys()).filter((n) => n.startsWith('spektron '))) {
    const c = await caches.open(name);
    aus[name] = (await c.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
  }
  return aus;
});
const marke = (seite) => seite.evaluate(() => [document.querySelector('meta[name=stand]')?.content ?? '',
  getComputedStyle(document.getElementById('titelleiste')).color]);

describe('the served site without network', () => {
  let browser, server, kopie, seite, erstes_bild;
  before(async () => {
    kopie = mkdtempSync(join(tmpdir(), 'spektron-site-'));
    cpSync(ordner, kopie, { recursive: true });
    server = await server_starten(kopie);
    browser = await browser_starten();
    seite = await seite_oeffnen(browser, server.url);
    await seite.evaluate(() => navigator.serviceWorker.ready);
    await seite.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    erstes_bild = await bild(seite);
  });
  after(async () => {
    await browser.close();
    await server.schliessen();
    rmSync(kopie, { recursive: true, force: true });
  });

  test('an installable web app: manifest with name, icons 192 and 512, start URL, standalone', async () => {
    const cdp = await seite.createCDPSession();
    const { errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const m = JSON.parse(data);
    assert.equal(m.short_name, 'SPEKTRON');
    assert.ok(m.name.startsWith('SPEKTRON'), m.name);
    assert.deepEqual([m.start_url, m.display, m.theme_color], ['./', 'standalone', '#1c3f78']);
    const groessen = await seite.evaluate(async (icons) => Promise.all(icons.map(async (i) => {
      const b = await createImageBitmap(await (await fetch(i.src)).blob());
      return [i.sizes, `${b.width}x${b.height}`, i.type];
    })), m.icons);
    assert.deepEqual(groessen, [['192x192', '192x192', 'image/png'], ['512x512', '512x512', 'image/png']]);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await cdp.detach();
  });

  test('after the first visit every file of the site is kept, in one cache named after the build', async () => {
    const stand = stand_von(kopie);
    assert.ok(stand, 'offline.js carries the build');
    const kept = await vorrat(seite);
    assert.deepEqual(Object.keys(kept), [`spektron ${server.url} ${stand}`]);
    const erwartet = ['', ...dateien_von(kopie).filter((n) => n !== 'offline.js')].sort();
    assert.deepEqual(Object.values(kept)[0], erwartet);
  });

  test('with the server stopped, the page reloads and draws the same picture; a new tab opens it too', async () => {
    await server.schliessen();
    await seite.reload();
    await seite.waitForFunction(() => window.spektron && window.spektron.zeichnungen() > 0, { timeout: 20000 });
    assert.deepEqual(await bild(seite), erstes_bild);
    const neu = await seite_oeffnen(browser, `${server.url}index.html#SPEKTRON-Beispiel%201.0`);
    assert.equal((await box_lesen(neu))[0], 'Fehler', 'the incomplete example in the link is read and refused');
    await neu.close();
  });

  test('a rebuild with changed files is served at the next visit, and kept in place of the old build', async () => {
    const alt = stand_von(kopie);
    server = await server_starten(kopie, server.port);  // the same origin
    appendFileSync(join(kopie, 'spektron.css'), '\n#titelleiste { color: rgb(1, 2, 3); }\n');
    writeFileSync(join(kopie, 'index.html'),
      readFileSync(join(kopie, 'index.html'), 'utf8').replace('<title>', '<meta name="stand" content="neu">\n<title>'));
    execFileSync(process.execPath, [offline_werkzeug, kopie]);
    const neu_stand = stand_von(kopie);
    assert.notEqual(neu_stand, alt);

    await seite.reload();
    await seite.waitForFunction(() => window.spektron && window.spektron.zeichnungen() > 0, { timeout: 20000 });
    assert.deepEqual(await marke(seite), ['neu', 'rgb(1, 2, 3)'], 'both new files at the next visit');
    // the new worker keeps the new build and drops the old one
    const name = `spektron ${server.url} ${neu_stand}`;
    for (let i = 0; i < 300 && (await vorraete(seite)).join() !== name; ++i) await warten(100);
    assert.deepEqual(await vorraete(seite), [name]);

    await server.schliessen();
    await seite.reload();
    await seite.waitForFunction(() => window.spektron && window.spektron.zeichnungen() > 0, { timeout: 20000 });
    assert.deepEqual(await marke(seite), ['neu', 'rgb(1, 2, 3)'], 'without network: the new build, not the old');
    assert.deepEqual(await bild(seite), erstes_bild);
  });
});
