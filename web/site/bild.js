// The picture: the core's redraw painted onto the canvas at the device's pixel ratio. A redraw
// writes into no control (the answers of the actions do).
import { lage, $, json } from './lage.js';
import { Maler } from './maler.js';
import { zeiger_auffrischen } from './zeiger.js';

let maler = null;
let bildbereich = null;    // the picture's part of the client area (the core's), in logical pixels
let client = null;         // the client area (the core's), in logical pixels
let zeichnungen = 0;       // redraws so far
let letzte_zeit = { rechnen: 0, malen: 0, texte: 0 };
let zeitreihe = [];        // the times of the redraws since the benchmark last asked (at most 2000)
let ansage_zeit = null;    // the pending announcement of the picture's new summary
let ansage_ruhe_ms = 0;    // the core's rest of the redraws before it

export function bild_einrichten() {
  const angaben = json(lage.kern.angaben());
  bildbereich = angaben.bildbereich;
  ansage_ruhe_ms = angaben.bild_ansage_ruhe_ms;
  client = angaben.client;
  maler = new Maler(client.breite, client.hoehe, angaben);
}
export const anzahl_zeichnungen = () => zeichnungen;
export const zeit = () => letzte_zeit;
export const zeiten = () => zeitreihe.splice(0);

function verhaeltnis() { return Math.max(1, window.devicePixelRatio || 1); }

export function neu_zeichnen() {
  const t0 = performance.now();
  const antwort = json(lage.kern.zeichnen());
  const ops = lage.kern.ops();
  const t1 = performance.now();
  const r = verhaeltnis();
  const canvas = $('bild');
  const w = Math.round(client.breite * r), h = Math.round(client.hoehe * r);
  if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
  const bild = maler.malen(ops, antwort.texte, r);
  canvas.getContext('2d').putImageData(bild, 0, 0);
  bild_text_setzen(canvas, antwort.bild);
  const t2 = performance.now();
  letzte_zeit = { rechnen: t1 - t0, malen: t2 - t1, texte: maler.zeit_texte };
  if (zeitreihe.length < 2000) zeitreihe.push(letzte_zeit);
  if (++zeichnungen === 1) window.spektron.erstes_bild_ms = t2;  // since the page began to load
  zeiger_auffrischen();
}

// The picture as files show it: its part of the client area, cut out of the canvas in device pixels
// (each edge where the painter puts it), and the core's SVG of the same picture.
export function bild_als_png(fertig) {
  const canvas = $('bild');
  const r = canvas.width / client.breite;
  const b = bildbereich;
  const l = Math.round(b.x * r), o = Math.round(b.y * r);
  const aus = document.createElement('canvas');
  aus.width = Math.round((b.x + b.breite) * r) - l;
  aus.height = Math.round((b.y + b.hoehe) * r) - o;
  aus.getContext('2d').drawImage(canvas, l, o, aus.width, aus.height, 0, 0, aus.width, aus.height);
  aus.toBlob(fertig, 'image/png');
}

export const bild_als_svg = () => lage.kern.svg();

// The picture for screen readers: an image named by the core, its description in a hidden element
// it refers to, and the short summary announced politely in a live region once the redraws pause.
function bild_text_setzen(canvas, text) {
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', text.name);
  canvas.setAttribute('aria-describedby', 'bild_beschreibung');
  $('bild_beschreibung').textContent = text.beschreibung;
  if (zeichnungen === 0) return;  // the first picture is there as the page opens: nothing to announce
  clearTimeout(ansage_zeit);
  ansage_zeit = setTimeout(() => { $('bild_ansage').textContent = text.kurz; }, ansage_ruhe_ms);
}
