// Shared by the browser tests and the benchmark: what a test needs before it runs (else it is
// skipped), a static file server for the built site on 127.0.0.1, Debian's Chromium, headless, with a
// fresh profile, the page opened in it, and the few questions every test asks the page.
import { after, before } from 'node:test';
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

const CHROMIUM = process.env.SPEKTRON_CHROMIUM || '/usr/bin/chromium';

const ARTEN = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// A browser test's start: it is skipped (exit code 77, which CTest reports as skipped) unless the
// built site in `ordner`, Chromium, puppeteer-core and the node `module` it names are there, and the
// further `dateien` ([what, path]).
export function voraussetzungen(ordner, { module = [], dateien = [] } = {}) {
  const modul = (name) => [`${name} (npm ci in tests/web)`, new URL(`node_modules/${name}/package.json`, import.meta.url)];
  for (const [was, pfad] of [['the built site', `${ordner}/index.html`], ...dateien, ['Chromium', CHROMIUM],
    ...['puppeteer-core', ...module].map(modul)]) {
    if (!existsSync(pfad)) {
      console.log(`skipped: ${was} is missing (${pfad})`);
      process.exit(77);
    }
  }
}

// The built site served to all tests of the file: started before the first, stopped after the last.
// The answer's url (and schliessen) is there once the tests run.
export function site_bereitstellen(ordner) {
  const server = {};
  before(async () => { Object.assign(server, await server_starten(ordner)); });
  after(() => server.schliessen());
  return server;
}

// Serves `ordner` (GET only, no listing) on `port` (0: any free one); resolves to {url, port,
// schliessen}. schliessen() also cuts the browser's open connections: the server is gone at once.
export function server_starten(ordner, port = 0) {
  const server = createServer((anf, antw) => {
    const pfad = normalize(decodeURIComponent(new URL(anf.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    let datei = join(ordner, pfad);
    try {
      if (statSync(datei).isDirectory()) datei = join(datei, 'index.html');
      const inhalt = readFileSync(datei);
      antw.writeHead(200, { 'Content-Type': ARTEN[extname(datei)] ?? 'application/octet-stream' });
      antw.end(inhalt);
    } catch {
      antw.writeHead(404);
      antw.end();
    }
  });
  return new Promise((fertig) => {
    server.listen(port, '127.0.0.1', () => {
      const p = server.address().port;
      fertig({
        url: `http://127.0.0.1:${p}/`, port: p,
        schliessen: () => new Promise((zu) => { server.close(zu); server.closeAllConnections(); }),
      });
    });
  });
}

// Chromium headless with a fresh profile; `sprache` sets the browser's language. By default a German
// one that writes a decimal point (the page speaks German, its numbers as on a test machine).
// `bildschirm`: the screen's size in CSS pixels, `verhaeltnis` the device pixels per CSS pixel.
// `fenster`: the browser window's (the viewport's) size; by default the program's window fits it at
// scale 1 with its margins (1024 + 2 · 8 wide), as a test of its pixels wants.
export async function browser_starten({ sprache = 'de-CH', verhaeltnis = 1, bildschirm = [1280, 1024], fenster = [1040, 1024] } = {}) {
  const { default: puppeteer } = await import('puppeteer-core');
  const profil = mkdtempSync(join(tmpdir(), 'spektron-chromium-'));
  const [breite, hoehe] = bildschirm;
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', `--user-data-dir=${profil}`, `--lang=${sprache}`,
      `--window-size=${fenster.join(',')}`, `--screen-info={${Math.round(breite * verhaeltnis)}x${Math.round(hoehe * verhaeltnis)}}`,
      `--force-device-scale-factor=${verhaeltnis}`, `--accept-lang=${sprache}`,
    ],
    env: { ...process.env, LANGUAGE: sprache.replace('-', '_'), LANG: `${sprache.replace('-', '_')}.UTF-8` },
    defaultViewport: null,
  });
  const alt_close = browser.close.bind(browser);
  browser.close = async () => {
    await alt_close();
    rmSync(profil, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page and waits for the first picture; `vorher(seite)` runs before it loads. The boxes the
// start-up shows before the picture are answered with Enter; their texts must be `startboxen` (none
// unless said), and stand with their titles in seite.startboxen.
export async function seite_oeffnen(browser, url, sprache = 'de-CH', vorher = null, { startboxen = [] } = {}) {
  const seite = await browser.newPage();
  await vorher?.(seite);
  await seite.setExtraHTTPHeaders({ 'Accept-Language': sprache });
  const fehler = [];
  seite.on('pageerror', (e) => fehler.push(String(e)));
  seite.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  await seite.goto(url);
  const boxen = [];
  try {
    for (;;) {
      await seite.waitForFunction(() => window.spektron && (window.spektron.zeichnungen() > 0 || document.querySelector('#box[open]')),
        { timeout: 20000 });
      const box = await seite.evaluate(() => (window.spektron.zeichnungen() > 0 ? null
        : { titel: document.getElementById('box_titel').textContent, text: document.getElementById('box_text').textContent }));
      if (!box) break;
      boxen.push(box);
      await seite.keyboard.press('Enter');
      await seite.waitForSelector('#box:not([open])', { timeout: 5000 });
    }
  } catch (e) {
    const zustand = await seite.evaluate(() => document.body.innerText.slice(0, 300)).catch(() => '');
    throw new Error(`no first picture: ${e.message}\npage errors: ${fehler.join('\n')}\npage text: ${zustand}`);
  }
  const texte = boxen.map((b) => b.text);
  if (JSON.stringify(texte) !== JSON.stringify(startboxen)) {
    throw new Error(`start-up boxes ${JSON.stringify(texte)}, expected ${JSON.stringify(startboxen)}`);
  }
  seite.fehler = fehler;
  seite.startboxen = boxen;
  return seite;
}

// Questions every test asks the page.
export const zeichnungen = (seite) => seite.evaluate(() => window.spektron.zeichnungen());  // redraws so far
export const wert = (seite, id) => seite.$eval(`#${id}`, (e) => e.value);
export const fokus = (seite) => seite.evaluate(() => document.activeElement?.id ?? '');

// The accessibility tree as a flat list of its nodes.
export function knoten(baum) {
  const aus = [];
  const gehen = (k) => { aus.push(k); (k.children ?? []).forEach(gehen); };
  gehen(baum);
  return aus;
}
