// The picture: the core's redraw painted onto the canvas at the device's pixel ratio.
import { lage, $, json, BREITE, HOEHE } from './lage.js';
import { Maler } from './maler.js';
import { text_setzen } from './fenster.js';
import { zeiger_auffrischen } from './zeiger.js';

let maler = null;
let zeichnungen = 0;       // redraws so far
let letzte_zeit = { rechnen: 0, malen: 0 };
let letzte_texte = [];     // the texts of the picture on the canvas

export function bild_einrichten() { maler = new Maler(BREITE, HOEHE); }
export const anzahl_zeichnungen = () => zeichnungen;
export const zeit = () => letzte_zeit;
export const texte_im_bild = () => letzte_texte;

function verhaeltnis() { return Math.max(1, window.devicePixelRatio || 1); }

export function neu_zeichnen() {
  const t0 = performance.now();
  const antwort = json(lage.kern.zeichnen());
  const ops = lage.kern.ops();
  const t1 = performance.now();
  const r = verhaeltnis();
  const canvas = $('bild');
  const w = Math.round(BREITE * r), h = Math.round(HOEHE * r);
  if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
  letzte_texte = antwort.texte;
  const bild = maler.malen(ops, antwort.texte, r);
  canvas.getContext('2d').putImageData(bild, 0, 0);
  for (const [name, text] of antwort.controls) text_setzen(name, text);
  const t2 = performance.now();
  letzte_zeit = { rechnen: t1 - t0, malen: t2 - t1 };
  if (++zeichnungen === 1) window.spektron.erstes_bild_ms = t2;  // since the page began to load
  zeiger_auffrischen();
}
