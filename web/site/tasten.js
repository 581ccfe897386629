// The picture by keyboard: the picture is the tab stop after the controls (a frame shows its focus,
// the canvas's pixels stay), and its keys go to the core, named as the browser names them. The core
// answers as to a drag step (texts, one redraw), says whether to open the menu and what to announce,
// and names what the keys show over the picture (the grip's label or the marker's readout).
import { lage, $, json } from './lage.js';
import { ausfuehren } from './antwort.js';
import { tasten_zeigen } from './zeiger.js';
import { menue_oeffnen } from './menue.js';

function anzeige_auffrischen(ansage = '') {
  tasten_zeigen(lage.kern.tasten_zeigen() ? json(lage.kern.tastenanzeige()) : { sichtbar: false }, ansage);
}

function taste(ev) {
  if (lage.box_offen || lage.beendet) return;
  const b = json(lage.kern.bildtaste(ev.key, ev.shiftKey, ev.ctrlKey, ev.altKey, ev.metaKey));
  if (!b.genommen) return;
  ev.preventDefault();
  ev.stopPropagation();
  ausfuehren(b.antwort).then(() => {
    anzeige_auffrischen(b.ansage);
    if (b.menue) menue_oeffnen(null);
  });
}

// The focus went elsewhere (not into the picture's menu): a grip lets go, the marker goes.
function verlassen(ev) {
  if ($('menue').contains(ev.relatedTarget) || lage.beendet) return;
  ausfuehren(json(lage.kern.bild_verlassen())).then(() => anzeige_auffrischen());
}

export function tasten_einrichten() {
  const bild = $('bild');
  lage.el.bild = bild;  // the core's name of the picture's stop
  bild.tabIndex = -1;   // reached by the core's tab order, not by the browser's
  bild.setAttribute('aria-keyshortcuts', 'G M ArrowLeft ArrowRight ArrowUp ArrowDown Escape Enter ContextMenu Shift+F10');
  const { bildbereich: b } = json(lage.kern.angaben());
  const rahmen = document.createElement('div');
  rahmen.id = 'bild_rahmen';
  rahmen.setAttribute('aria-hidden', 'true');
  Object.assign(rahmen.style, { left: `${b.x}px`, top: `${b.y}px`, width: `${b.breite}px`, height: `${b.hoehe}px` });
  bild.after(rahmen);
  bild.addEventListener('keydown', taste);
  bild.addEventListener('blur', verlassen);
}
