// Speed of the web face in headless Chromium: page load to the first picture, and the redraw (the
// core's computing in WebAssembly, then painting the pixels) of the default state and of the
// heaviest one (both 1 - cos² bells T = 10, dT = -1 / +1, u ges, -5 .. 10 wo); and the frames per second
// of dragging pulse 1 there with real pointer events (moves coalesce to one redraw per displayed frame).
// Where the time goes: computing (the core in WebAssembly, the operations handed over), painting the
// pixels and, within painting, laying out the texts new to a picture (the browser's text layout); for
// the drag the same per frame, and what the frame leaves to the browser (events, compositing).
//   node bench/web-seite.mjs [site dir] [redraws]        (the site: scripts/build-web.sh)
import { server_starten, browser_starten, seite_oeffnen } from '../tests/web/hilfe.mjs';

const ordner = process.argv[2] ?? new URL('../build-web/site/', import.meta.url).pathname;
const anzahl = Number(process.argv[3] ?? 40);
const SCHWERSTER = [['auswahl', 'RG_form1', 2], ['auswahl', 'RG_form2', 2], ['eingabe', 'E_Breite1', '10'],
  ['eingabe', 'E_Breite2', '10'], ['eingabe', 'E_Shift1', '-1'], ['eingabe', 'E_Shift2', '1'],
  ['auswahl', 'RG_zeitfunktion', 2], ['auswahl', 'CB_wmin', 5], ['auswahl', 'CB_wmax', 9]];

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
// A figure the page does not report (an older build) shows as a dash.
const f = (x) => (Number.isFinite(x) ? x.toFixed(1) : '–').padStart(6);

// Redraws `anzahl` times after a few to warm up; times of computing, painting and both.
async function messen(seite) {
  return seite.evaluate((anzahl) => {
    const r = { rechnen: [], malen: [], texte: [], gesamt: [] };
    for (let i = 0; i < anzahl + 5; ++i) {
      window.spektron.neu_zeichnen();
      const z = window.spektron.zeit();
      if (i < 5) continue;
      r.rechnen.push(z.rechnen); r.malen.push(z.malen); r.texte.push(z.texte); r.gesamt.push(z.rechnen + z.malen);
    }
    return r;
  }, anzahl);
}

function zeile(name, r) {
  console.log(`${name.padEnd(28)} median ${f(median(r.gesamt))} ms   max ${f(Math.max(...r.gesamt))} ms` +
    `   (computing ${f(median(r.rechnen))} ms, painting ${f(median(r.malen))} ms, of it text layout ${f(median(r.texte))} ms)`);
}

// Presses on pulse 1's body and moves the pointer to and fro for three seconds; the redraws per second.
async function ziehen_messen(seite) {
  const x0 = await seite.evaluate(() => {
    for (let x = 400; x <= 900; ++x) if (window.spektron.griff(x, 100) === 'koerper') return x;  // pulse 1, above the zero line
    return -1;
  });
  if (x0 < 0) throw new Error('no body of pulse 1 to grip');
  const r = await seite.$eval('#bild', (b) => { const q = b.getBoundingClientRect(); return { x: q.x, y: q.y }; });
  await seite.mouse.move(r.x + x0 + 0.5, r.y + 100.5);
  await seite.mouse.down();
  const vorher = await seite.evaluate(() => { window.spektron.zeiten?.(); return window.spektron.zeichnungen(); });
  const t0 = Date.now();
  let i = 0;
  while (Date.now() - t0 < 3000) await seite.mouse.move(r.x + x0 + (++i % 2 ? 20 : -20) + 0.5, r.y + 100.5);
  const sekunden = (Date.now() - t0) / 1000;
  const bilder = await seite.evaluate(() => window.spektron.zeichnungen()) - vorher;
  const zeiten = await seite.evaluate(() => window.spektron.zeiten?.() ?? []);
  await seite.keyboard.press('Escape');
  await seite.mouse.up();
  return { je_sekunde: bilder / sekunden, zeiten };
}

const server = await server_starten(ordner);
const browser = await browser_starten();
try {
  const laden = [];
  for (let i = 0; i < 5; ++i) {
    const seite = await seite_oeffnen(browser, server.url);
    laden.push(await seite.evaluate(() => window.spektron.erstes_bild_ms));
    await seite.close();
  }
  console.log(`page load to first picture  first ${f(laden[0])} ms   median of 5 ${f(median(laden))} ms`);

  const seite = await seite_oeffnen(browser, server.url);
  zeile('redraw, default state', await messen(seite));
  await seite.evaluate((liste) => {
    for (const [art, name, arg] of liste) {
      if (art === 'auswahl') window.spektron.auswahl(name, arg);
      else window.spektron.eingabe(name, arg);
    }
  }, SCHWERSTER);
  zeile('redraw, heaviest state', await messen(seite));
  const zug = await ziehen_messen(seite);
  console.log(`drag, heaviest state         ${f(zug.je_sekunde)} frames per second`);
  const z = (k) => median(zug.zeiten.map((t) => t[k]));
  const rechnen = z('rechnen'), malen = z('malen');
  console.log(`  per drag frame: computing ${f(rechnen)} ms, painting ${f(malen)} ms, of it text layout ` +
    `${f(z('texte'))} ms; the browser's rest of a frame ${f(1000 / zug.je_sekunde - rechnen - malen)} ms`);
  console.log(`(${anzahl} redraws each after 5 to warm up; device-pixel ratio 1; Chromium ${await browser.version()})`);
} finally {
  await browser.close();
  server.schliessen();
}
