// The web face: builds the window from the core's control table, turns the browser's events into
// the core's calls and carries out what the core answers. Every decision is the core's; the page
// only knows focus mechanics, modal boxes and how to put pixels on the canvas. This file starts it:
//   lage.js     what the parts share        fenster.js  building the window, setting its controls
//   fokus.js    focus and entry protocol    antwort.js  the core's calls, carrying out an answer
//   boxen.js    modal boxes                 bild.js     the redraw onto the canvas
//   adresse.js  examples in the address     menue.js    the picture's menu: link, save, reference
//   zeiger.js   values under the pointer       sprachwahl.js  the language choice
//   tasten.js   the picture's keys             datei.js    examples and the picture as files
//   passen.js   the window fitted to the viewport, full screen   beruehrung.js  fingers: pinch, long press
//   uebung.js   the practice panel under the window
//   vorab.js    the texts before the module is loaded (made by the build from the core's catalog)
//   verlauf.js  undo, redo, the defaults, the help   druck.js  printing the picture alone
import { lage, $, json } from './lage.js';
import { bauen } from './fenster.js';
import { tab_kette, fokus_setzen, verlassen_erlaubt, tastatur, maus_runter, klick_abfangen } from './fokus.js';
import { auswahl, knopf, ausfuehren } from './antwort.js';
import { boxen_einrichten } from './boxen.js';
import { bild_einrichten, neu_zeichnen, anzahl_zeichnungen, zeit, zeiten } from './bild.js';
import { beispiel_aus_adresse } from './adresse.js';
import { menue_einrichten } from './menue.js';
import { zeiger_einrichten } from './zeiger.js';
import { sprachwahl_einrichten } from './sprachwahl.js';
import { tasten_einrichten } from './tasten.js';
import { ablage_einrichten } from './datei.js';
import { passen_einrichten, raum_fuer_start } from './passen.js';
import { uebung_einrichten } from './uebung.js';
import { VORAB } from './vorab.js';
import { verlauf_einrichten, verlauf_ausfuehren } from './verlauf.js';
import { druck_einrichten } from './druck.js';

// The language: "?sprache=de|en" in the address (links made here keep it), else the browser's
// first language; the core takes German for any language without a catalog.
function gewuenschte_sprache() {
  const gefragt = new URLSearchParams(location.search).get('sprache');
  if (gefragt === 'de' || gefragt === 'en') return gefragt;
  return (navigator.languages && navigator.languages[0]) || navigator.language || '';
}

// Until the core is there: the texts of the language asked for by its code ("en-GB": "en"), German
// for any language without them, as the core decides.
const vorab_gefragt = gewuenschte_sprache().split(/[-_]/)[0].toLowerCase();
const vorab_sprache = Object.hasOwn(VORAB, vorab_gefragt) ? vorab_gefragt : 'de';
const vorab = VORAB[vorab_sprache];
$('laden').textContent = vorab.laden;
document.documentElement.lang = vorab_sprache;

// The decimal separator the browser's language shows (the core decides what to use of it).
function trenner_der_sprache() {
  try {
    return new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '';
  } catch {
    return '';
  }
}

async function starten() {
  const t0 = performance.now();
  const [modul] = await Promise.all([
    SpektronModul(),
    document.fonts.load('11px SpektronArial'),
    document.fonts.load('bold 13px SpektronArial'),
  ]);
  const kern = lage.kern = modul;
  kern.set_dezimaltrenner(trenner_der_sprache());
  document.documentElement.lang = kern.sprache_setzen(gewuenschte_sprache());
  lage.tabelle = json(kern.tabelle());
  lage.texte = json(kern.seitentexte());
  $('ende_text').textContent = lage.texte.beendet;
  $('neustart').textContent = lage.texte.neu_starten;
  bild_einrichten();
  bauen();
  document.addEventListener('keydown', tastatur, true);
  document.addEventListener('mousedown', maus_runter, true);
  document.addEventListener('click', klick_abfangen, true);
  boxen_einrichten();
  $('neustart').addEventListener('click', () => location.reload());
  $('laden').hidden = true;
  $('fenster').hidden = false;
  passen_einrichten();
  // The core judges the room the window is fitted to (CSS pixels; it decides the dpi).
  const a = json(kern.start(...raum_fuer_start(), window.devicePixelRatio || 1));
  fokus_setzen(tab_kette()[0], false);  // the first stop of the tab order, as a window opens
  ausfuehren(a);
  uebung_einrichten();
  menue_einrichten();
  zeiger_einrichten();
  tasten_einrichten();
  ablage_einrichten();
  sprachwahl_einrichten();
  verlauf_einrichten();
  druck_einrichten();
  beispiel_aus_adresse();
  window.addEventListener('hashchange', beispiel_aus_adresse);
  window.spektron.bereit_ms = performance.now() - t0;
}

// What the browser tests and the benchmark use: the same calls the controls make.
window.spektron = {
  auswahl, knopf,
  zeichnungen: anzahl_zeichnungen,
  box_offen: () => lage.box_offen,
  ops_json: () => lage.kern.ops_json(),
  beispiel_text: () => lage.kern.beispiel_text(),
  tab_folge: () => lage.kern.tab_folge(),
  zeit,
  zeiten,
  neu_zeichnen,
  eingabe: (name, text) => { const e = lage.el[name]; e.value = text; return verlassen_erlaubt(e); },
  griff: (x, y) => lage.kern.griff(x, y),
  verlauf: verlauf_ausfuehren,
  // An example opened or saved by that name: the titles name it.
  beispiel_benannt: (name) => ausfuehren(json(lage.kern.beispiel_benannt(name))),
  bereit: null,
};
window.spektron.bereit = starten().catch((e) => {
  $('laden').textContent = `${lage.texte?.start_fehler ?? vorab.start_fehler}${e}`;
  throw e;
});
