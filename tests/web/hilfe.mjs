// Shared by the browser tests and the benchmark: a static file server for the built site on
// 127.0.0.1 and Debian's Chromium, headless, with a fresh profile.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

const ARTEN = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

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
export async function browser_starten({ sprache = 'de-CH', verhaeltnis = 1 } = {}) {
  const profil = mkdtempSync(join(tmpdir(), 'spektron-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.SPEKTRON_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', `--user-data-dir=${profil}`, `--lang=${sprache}`,
      '--window-size=1280,1024', `--screen-info={${1280 * verhaeltnis}x${1024 * verhaeltnis}}`,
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

// Opens the page and waits for the first picture; `vorher(seite)` runs before it loads.
export async function seite_oeffnen(browser, url, sprache = 'de-CH', vorher = null) {
  const seite = await browser.newPage();
  await vorher?.(seite);
  await seite.setExtraHTTPHeaders({ 'Accept-Language': sprache });
  const fehler = [];
  seite.on('pageerror', (e) => fehler.push(String(e)));
  seite.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  await seite.goto(url);
  try {
    await seite.waitForFunction(() => window.spektron && window.spektron.zeichnungen() > 0, { timeout: 20000 });
  } catch (e) {
    const zustand = await seite.evaluate(() => document.body.innerText.slice(0, 300)).catch(() => '');
    throw new Error(`no first picture: ${e.message}\npage errors: ${fehler.join('\n')}\npage text: ${zustand}`);
  }
  seite.fehler = fehler;
  return seite;
}
