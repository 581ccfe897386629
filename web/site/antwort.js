// The core's calls for choices and buttons, and carrying out what the core answers: texts, choices,
// colours, visibility, boxes, then the focus step, the redraws and the end of the program.
import { lage, $, json } from './lage.js';
import { text_setzen, auswahl_setzen, farbe_setzen } from './fenster.js';
import { fokus_setzen, fokus_wandern, verlassen_erlaubt } from './fokus.js';
import { boxen_zeigen } from './boxen.js';
import { neu_zeichnen } from './bild.js';

export function auswahl(name, item) {
  if (lage.beendet) return;
  ausfuehren(json(lage.kern.auswahl(name, item)));
}

export function knopf(name) {
  if (lage.beendet || lage.box_offen) return;
  ausfuehren(json(lage.kern.knopf(name)));
}

// Resolves once the boxes are answered and the focus step and redraws are done. The focus step starts
// from (or returns into) the edit the answer names.
export function ausfuehren(a) {
  const edit = a.feld ? lage.el[a.feld] : null;
  for (const [name, text] of a.texte) text_setzen(name, text);
  for (const [name, item] of a.auswahlen) auswahl_setzen(name, item);
  for (const [name, rolle, farbe] of a.farben) farbe_setzen(name, rolle, farbe);
  for (const [name, sichtbar] of a.sichtbar) {
    const e = lage.el[name];
    if (e) e.hidden = !sichtbar;
  }
  const nachher = () => {
    if (a.fokus === 'zurueck_ins_feld' && edit) fokus_setzen(edit, true);
    else if (a.fokus === 'weiter' && edit) fokus_wandern(1);
    else if (a.fokus === 'hin_und_zurueck' && edit) {
      // Out to the next control and back, as by the keyboard: the edit commits what it shows and,
      // accepted, has its whole text selected.
      if (verlassen_erlaubt(edit)) fokus_setzen(edit, true);
    }
    for (let i = 0; i < a.redraws; ++i) neu_zeichnen();
    if (a.uebung) lage.uebung_zeigen?.(a.uebung);  // the practice panel (uebung.js)
    if (a.beenden) beenden();
  };
  if (a.boxen.length) return boxen_zeigen(a.boxen).then(nachher);
  nachher();
  return Promise.resolve();
}

function beenden() {
  lage.beendet = true;
  $('fenster').hidden = true;
  $('ende').hidden = false;
  $('neustart').focus();
}
