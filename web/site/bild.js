// The picture: the core's redraw painted onto the canvas at the device pixels it is seen at (the
// window's scale times the device's pixel ratio). A redraw writes into no control (the answers of the
// actions do).
import { lage, $, json } from './lage.js';
import { Maler } from './maler.js';
import { zeiger_auffrischen } from './zeiger.js';
import { malverhaeltnis } from './passen.js';

let maler = null;
let bildbereich = null;    // the picture's part of the client area (the core's), in logical pixels
let client = null;         // the client area (the core's), in logical pixels
let zeichnungen = 0;       // redraws so far
let letzte_zeit = { rechnen: 0, malen: 0, texte: 0 };
let zeitreihe = [];        // the times of the redraws since the benchmark last asked (at most 2000)
let ansage_zeit = null;    // the pending announcement of the picture's new summary
let ansage_ruhe_ms = 0;    // the core's rest of the redraws before it
let letzte_texte = null;   // the texts of the last picture: its operations are the core's (ops())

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

export function neu_zeichnen() {
  const t0 = performance.now();
  const antwort = json(lage.kern.zeichnen());
  const ops = lage.kern.ops();
  const t1 = performance.now();
  letzte_texte = antwort.texte;
  const canvas = malen(ops);
  bild_text_setzen(canvas, antwort.bild);
  const t2 = performance.now();
  letzte_zeit = { rechnen: t1 - t0, malen: t2 - t1, texte: maler.zeit_texte };
  if (zeitreihe.length < 2000) zeitreihe.push(letzte_zeit);
  if (++zeichnungen === 1) window.spektron.erstes_bild_ms = t2;  // since the page began to load
  zeiger_auffrischen();
}

function malen(ops) {
  const r = malverhaeltnis();
  const canvas = $('bild');
  const w = Math.round(client.breite * r), h = Math.round(client.hoehe * r);
  if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
  canvas.getContext('2d').putImageData(maler.malen(ops, letzte_texte, r), 0, 0);
  return canvas;
}

// The last picture painted again where its device resolution changed (no redraw of the core).
export function neu_malen() {
  if (letzte_texte === null) return;
  const r = malverhaeltnis(), canvas = $('bild');
  if (canvas.width === Math.round(client.breite * r) && canvas.height === Math.round(client.hoehe * r)) return;
  malen(lage.kern.ops());
}

// The picture as files show it: its part of the client area, cut out of the canvas in device pixels
// (each edge where the painter puts it), and the core's SVG of the same picture.
// The file keeps the device's ratio whatever the window's scale: painted apart where the two differ.
let datei_maler = null;
export function bild_als_png(fertig) {
  let canvas = $('bild');
  const r = Math.max(1, window.devicePixelRatio || 1);
  if (canvas.width !== Math.round(client.breite * r)) {
    datei_maler ??= new Maler(client.breite, client.hoehe, json(lage.kern.angaben()));
    const bild = datei_maler.malen(lage.kern.ops(), letzte_texte, r);
    canvas = document.createElement('canvas');
    canvas.width = bild.width;
    canvas.height = bild.height;
    canvas.getContext('2d').putImageData(bild, 0, 0);
  }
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
