// The window fitted to the viewport: the core says at which scale (the largest at which the whole
// window fits, see seitenmass), the page sets it as the window's zoom and paints the picture again at
// its new device resolution whenever the viewport, the device-pixel ratio or the pinch zoom changes.
// "Vollbild" (and F11, where the browser hands it to the page) shows the window as large as the
// screen. Upright, where the window's text would be smaller than the core's smallest, the page asks
// to turn the device.
import { lage, $, json } from './lage.js';
import { neu_malen } from './bild.js';

const RAND = 8;  // CSS pixels between the window and the viewport's edges (none in full screen)
const HOECHSTES_VERHAELTNIS = 4;  // device pixels per picture pixel at most (pinch zoom): a 47 MB picture

let mass = { massstab: 1, lesbar: true, drehen: false };
let texte = null;
let geplant = false;
let pinch_ruhe = 0;
let aufloesung = null;  // the media query that reports the next change of devicePixelRatio

export const massstab = () => mass.massstab;

// Device pixels of the canvas per picture pixel: the window's scale, the screen's ratio and the pinch
// zoom, so that texts and lines are painted at the resolution they are seen at.
export function malverhaeltnis() {
  const pinch = Math.max(1, window.visualViewport?.scale ?? 1);
  return Math.min(HOECHSTES_VERHAELTNIS, mass.massstab * (window.devicePixelRatio || 1) * pinch);
}

// The picture point under a pointer event, in whole picture pixels, from where the canvas lies on the
// screen (exact at every scale: the canvas's box is the picture's client area, scaled).
export function bildpunkt(ev) {
  const c = $('bild'), r = c.getBoundingClientRect();
  const breite = c.offsetWidth || 1, hoehe = c.offsetHeight || 1;
  return {
    x: Math.floor((ev.clientX - r.left) * breite / r.width),
    y: Math.floor((ev.clientY - r.top) * hoehe / r.height),
  };
}

const vollbild_an = () => !!document.fullscreenElement;

// The room left to the window: the viewport without scroll bars, less the margins and the row below it.
function raum() {
  const html = document.documentElement;
  const rand = vollbild_an() ? 0 : RAND;
  const leiste = vollbild_an() ? 0 : $('leiste').offsetHeight + RAND;
  return [html.clientWidth - 2 * rand, html.clientHeight - 2 * rand - leiste];
}

function anpassen() {
  geplant = false;
  const [breite, hoehe] = raum();
  mass = json(lage.kern.seitenmass(breite, hoehe, window.devicePixelRatio || 1));
  document.documentElement.style.setProperty('--massstab', String(mass.massstab));
  document.documentElement.classList.toggle('vollbild', vollbild_an());
  ausrichten();
  const drehen = $('drehen');
  drehen.hidden = !mass.drehen;
  $('vollbild').textContent = vollbild_an() ? texte.vollbild_ende : texte.vollbild;
  neu_malen();
  aufloesung_beobachten();
}

// The picture's corner on a whole CSS pixel that is a whole device pixel too (the browser places a
// canvas on whole CSS pixels), so that each pixel of its backing store is one of the screen: the
// window's margins (CSS pixels, before its zoom) moved by the fraction it lies off.
function ausrichten() {
  const f = $('fenster'), s = mass.massstab, r = window.devicePixelRatio || 1;
  f.style.marginLeft = f.style.marginTop = '';
  if (f.hidden) return;
  const b = $('bild').getBoundingClientRect(), o = f.getBoundingClientRect();
  const schritt = [1, 2, 3, 4, 5].find((k) => Math.abs(k * r - Math.round(k * r)) < 1e-6) ?? 1;
  const rest = (v) => Math.round(v / schritt) * schritt - v;
  const oben = vollbild_an() ? o.top : RAND;  // the top margin is 8 CSS pixels; full screen centres
  f.style.marginLeft = `${(o.left + window.scrollX + rest(b.left)) / s}px`;
  if (!vollbild_an()) f.style.marginTop = `${(oben + rest(b.top)) / s}px`;
}

export function anpassen_planen() {
  if (geplant) return;
  geplant = true;
  requestAnimationFrame(anpassen);
}

// A change of devicePixelRatio alone (a window moved to another screen, a screen's scaling changed)
// fires no resize: a query for the current ratio reports when it stops matching. Where a screen's
// ratio is only emulated that report never comes, so the ratio is also looked at once a second.
function aufloesung_beobachten() {
  const r = window.devicePixelRatio || 1;
  if (aufloesung?.r === r) return;
  aufloesung?.q.removeEventListener('change', anpassen_planen);
  const q = matchMedia(`(resolution: ${r}dppx)`);
  q.addEventListener('change', anpassen_planen);
  aufloesung = { r, q };
}

function vollbild_wechseln() {
  if (vollbild_an()) document.exitFullscreen?.().catch(() => {});
  else document.documentElement.requestFullscreen?.().catch(() => {});
}

// The size before the first picture: the start-up judges the room the window will be fitted to.
export function raum_fuer_start() { return raum(); }

export function passen_einrichten() {
  texte = json(lage.kern.seite_passen());
  $('drehen').textContent = texte.drehen;
  const knopf = $('vollbild');
  knopf.hidden = !document.fullscreenEnabled;
  knopf.addEventListener('click', vollbild_wechseln);
  document.addEventListener('fullscreenchange', anpassen_planen);
  document.addEventListener('keydown', (ev) => {
    if (ev.key !== 'F11' || ev.altKey || ev.ctrlKey || ev.metaKey || ev.shiftKey || !document.fullscreenEnabled || lage.box_offen) return;
    ev.preventDefault();
    vollbild_wechseln();
  });
  window.addEventListener('resize', anpassen_planen);
  // A scroll bar that comes or goes (the page grown below the window) changes the room, not the viewport.
  new ResizeObserver(anpassen_planen).observe(document.documentElement);
  setInterval(() => { if (aufloesung && aufloesung.r !== (window.devicePixelRatio || 1)) anpassen_planen(); }, 1000);
  window.addEventListener('orientationchange', anpassen_planen);
  // Pinch zoom: painted again once the fingers rest, not at every step of the gesture.
  window.visualViewport?.addEventListener('resize', () => {
    clearTimeout(pinch_ruhe);
    pinch_ruhe = setTimeout(anpassen_planen, 150);
  });
  anpassen();
}

export const langes_druecken_ms = () => texte.lang_druecken_ms;
