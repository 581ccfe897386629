// The focus and the entry protocol: the tab order, leaving an edit (the core checks its text first),
// Enter and clicks in an edit, and presses of the mouse that would take the focus from an edit.
import { lage, $, json, ist_eingabe } from './lage.js';
import { knoepfe_der_gruppe } from './fenster.js';
import { ausfuehren } from './antwort.js';

// A stop as the core names it: a control, or a radio group's one button.
const element_des_stopps = ([name, item]) => (item >= 0 ? knoepfe_der_gruppe(name)[item] : lage.el[name]);

// The stops of the tab order.
export function tab_kette() {
  return json(lage.kern.tab_folge()).map(element_des_stopps);
}

// The stop after (schritt 1) or before (-1) the element: the core decides from the control's name (a
// radio button by its group's). Past either end of the window's stops none (null).
function nachbar(element, schritt) {
  const name = element?.type === 'radio' ? element.name : element?.id ?? '';
  const stopp = json(lage.kern.tab_schritt(name, schritt));
  return stopp[0] ? element_des_stopps(stopp) : null;
}

// The page's own controls after the window (the language choice): Tab after the picture goes there.
const nach_dem_fenster = () => document.querySelector('#sprachwahl button');

export function fokus_setzen(e, alles_waehlen) {
  e.focus({ preventScroll: true });
  if (alles_waehlen && e.select) e.select();
}


// The focused edit is about to lose the focus to another control of the window: the core checks
// its text. False when the entry was refused (the box has been queued; the focus goes back).
export function verlassen_erlaubt(edit) {
  if (lage.box_offen || lage.beendet) return false;
  const a = json(lage.kern.eingabe_verlassen(edit.id, edit.value));
  ausfuehren(a);
  return a.fokus !== 'zurueck_ins_feld';
}

// Moves the focus one stop on or back, committing an edit on the way out; after the last stop on to
// the page's controls after the window.
export function fokus_wandern(schritt) {
  const jetzt = document.activeElement;
  if (ist_eingabe(jetzt) && !verlassen_erlaubt(jetzt)) return;
  const ziel = nachbar(jetzt, schritt) ?? (schritt > 0 ? nach_dem_fenster() : null);
  if (ziel) fokus_setzen(ziel, ist_eingabe(ziel));
}

export function tastatur(ev) {
  if (lage.box_offen || lage.beendet || ev.key !== 'Tab') return;
  const jetzt = document.activeElement;
  const schritt = ev.shiftKey ? -1 : 1;
  if (!jetzt || jetzt === document.body || $('Form1').contains(jetzt)) {
    // Before the first stop the page ends: Shift+Tab leaves it the browser's way (the edit committed).
    if (jetzt && jetzt !== document.body && !nachbar(jetzt, schritt) && schritt < 0) {
      if (ist_eingabe(jetzt) && !verlassen_erlaubt(jetzt)) ev.preventDefault();
      return;
    }
    ev.preventDefault();
    fokus_wandern(schritt);
  } else if (schritt < 0 && jetzt === nach_dem_fenster()) {
    // Back from the page's controls into the window: its last stop.
    ev.preventDefault();
    fokus_setzen(nachbar(null, -1), false);
  }
}

// A press of the mouse inside the window while an edit has the focus: the edit is left first.
// A refusal keeps the focus in the edit and swallows the click.
export function maus_runter(ev) {
  if (lage.box_offen || lage.beendet) return;
  const jetzt = document.activeElement;
  const ziel = ev.target;
  if (!$('Form1').contains(ziel)) {
    // Outside the window's controls (the title bar, the page around it) nothing takes the focus:
    // like a window that keeps its focus widget, the edit keeps its text and its focus.
    // The practice panel under the window is a pane of its own: it takes the focus as a page does.
    if (!$('box').contains(ziel) && !$('ende').contains(ziel) && !$('uebung')?.contains(ziel)) ev.preventDefault();
    return;
  }
  // A radio button's text stands for its button.
  const fokussierbar = ziel.closest('input, select, button') ?? ziel.closest('label')?.querySelector('input');
  if (!fokussierbar) {
    // The window's background and its labels take no focus: the focus stays where it is.
    ev.preventDefault();
    return;
  }
  if (!ist_eingabe(jetzt) || fokussierbar === jetzt) return;
  if (!verlassen_erlaubt(jetzt)) {
    ev.preventDefault();
    ev.stopPropagation();
    lage.klick_schlucken = true;
  }
}

export function klick_abfangen(ev) {
  if (lage.klick_schlucken) {
    lage.klick_schlucken = false;
    ev.preventDefault();
    ev.stopPropagation();
  }
}

// Every key in an edit goes to the core, which says whether it counts as Enter (and then commits
// what the edit shows); any other key is the edit's own.
export function eingabe_taste(name, ev) {
  if (lage.box_offen) return;
  const sonstige = ev.getModifierState?.('AltGraph') ?? false;
  const a = json(lage.kern.taste(name, ev.key === 'Enter', ev.shiftKey, ev.ctrlKey, ev.altKey, ev.metaKey, sonstige,
    lage.el[name].value));
  if (a.fokus === 'bleibt') return;
  ev.preventDefault();
  ausfuehren(a);
}

// The user changed an edit's text: the core keeps it as the pending entry.
export function eingabe_getippt(name) {
  lage.kern.eingabe_getippt(name, lage.el[name].value);
}

// Before the picture ('bild') or the state as a link ('beispiel') leaves the page: the core decides
// about the entry typed and not yet committed. Resolves to whether the action goes on, once its steps
// (and boxes) are done.
export async function vor_der_ausgabe(art) {
  const v = json(lage.kern.vor_der_ausgabe(art));
  for (const schritt of v.schritte) await ausfuehren(schritt);
  return v.weiter;
}

export function eingabe_klick(name) {
  const e = lage.el[name];
  if (lage.box_offen || lage.beendet || document.activeElement !== e) return;
  ausfuehren(json(lage.kern.eingabe_geklickt(name)));
}
