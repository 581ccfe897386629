// Values under the pointer and dragging a pulse: the core reads the values from the last picture,
// finds the grips and computes the dragged values; the page forwards the pointer (mouse, pen or
// finger; at most once per displayed frame), sets its shape and shows the marker and the label
// (#zeiger) over the picture, which stays as it is. Screen readers hear the label's values
// (#zeiger_ansage, polite) once the pointer has rested as long as the core says, not at every step.
import { lage, $, json } from './lage.js';
import { ausfuehren } from './antwort.js';
import { bildpunkt, massstab } from './passen.js';
import { finger_runter, finger_weg, finger_bewegt } from './beruehrung.js';

let punkt = null;        // the pointer's point in the picture, null when it is not over the picture
let angefordert = false;  // a frame is already asked for
let striche = [];
let ruhe_ms = null;  // the core's rest before an announcement
let ruhe = 0;  // the timer of the next announcement

function ansagen(text) {
  ruhe_ms ??= json(lage.kern.angaben()).zeiger_ruhe_ms;
  clearTimeout(ruhe);
  ruhe = setTimeout(() => {
    const a = $('zeiger_ansage');
    if (a.textContent !== text) a.textContent = text;
  }, ruhe_ms);
}

// `sagen`: the readout is announced once the pointer rests (the keys announce their own at once).
function anzeigen(z, sagen = true) {
  const label = $('zeiger');
  for (const s of striche) s.remove();
  striche = [];
  if (!z.sichtbar) {
    label.hidden = true;
    label.textContent = '';
    if (sagen) ansagen('');
    return;
  }
  for (const [x, oben, unten] of z.striche) {
    const s = document.createElement('div');
    s.className = 'zeigerstrich';
    s.style.left = `${x}px`;
    s.style.top = `${oben}px`;
    s.style.height = `${unten - oben + 1}px`;
    s.style.background = z.farbe;
    $('Form1').appendChild(s);
    striche.push(s);
  }
  label.textContent = z.zeilen.join('\n');
  if (sagen) ansagen(z.ansage);
  label.style.color = z.farbe;
  label.style.borderColor = z.farbe;
  label.style.background = z.grund;
  label.hidden = false;
  const ecke = json(lage.kern.zeiger_ecke(label.offsetWidth, label.offsetHeight, $('Form1').clientHeight));
  label.style.left = `${ecke.x}px`;
  label.style.top = `${ecke.y}px`;
}

const FORM = { koerper: 'ew-resize', kante: 'col-resize', spitze: 'ns-resize', '': '' };
let zieht = null;  // the pointer that drags, while a drag runs

function lesen() {
  angefordert = false;
  if (!lage.kern) return;
  if (zieht !== null) {
    if (punkt) ausfuehren(json(lage.kern.ziehen(punkt.x, punkt.y)));
    return;
  }
  $('bild').style.cursor = punkt && !lage.box_offen ? FORM[lage.kern.griff(punkt.x, punkt.y)] : '';
  if (lage.kern.tasten_zeigen()) return;  // the keys' grip or marker is shown, not the pointer's readout
  anzeigen(punkt && !lage.box_offen && !lage.beendet ? json(lage.kern.zeiger(punkt.x, punkt.y)) : { sichtbar: false });
}

function anfordern() {
  if (angefordert) return;
  angefordert = true;
  requestAnimationFrame(lesen);
}

// After a redraw a shown readout shows the new picture's values at the same place (the keys' at theirs).
export function zeiger_auffrischen() {
  if (lage.kern.tasten_zeigen()) anzeigen(json(lage.kern.tastenanzeige()), false);
  else if (punkt && !$('zeiger').hidden) lesen();
}

// What the picture's keys show over it, and what they say, at once.
export function tasten_zeigen(z, ansage) {
  clearTimeout(ruhe);
  anzeigen(z, false);
  if (ansage) $('zeiger_ansage').textContent = ansage;
}

export function zeiger_einrichten() {
  const bild = $('bild');
  const folgen = (ev) => {
    punkt = bildpunkt(ev);
    anfordern();
  };
  // Esc, a second finger, a held finger or the browser taking the gesture: back to the press's values.
  const abbrechen = () => {
    if (zieht === null) return;
    if (bild.hasPointerCapture(zieht)) bild.releasePointerCapture(zieht);
    zieht = null;
    ausfuehren(json(lage.kern.ziehen_abbrechen()));
  };
  bild.addEventListener('pointermove', (ev) => {
    folgen(ev);
    finger_bewegt(ev, punkt);
  });
  bild.addEventListener('pointerdown', (ev) => {
    folgen(ev);  // a tap shows the readout where it touched
    // Two fingers pinch or pan: never a drag.
    if (finger_runter(ev, punkt, abbrechen)) { abbrechen(); return; }
    if (ev.button !== 0 || lage.box_offen || lage.beendet || zieht !== null) return;
    // A pending entry is committed first (its redraw, or its box and no drag). A finger or a pen
    // moves nothing until it has gone the core's threshold.
    const beruehrung = ev.pointerType === 'touch' || ev.pointerType === 'pen';
    const a = json(lage.kern.ziehen_beginnen(punkt.x, punkt.y, beruehrung, massstab()));
    // No focus change, no text selection: the edit keeps its focus, a box its button.
    if (a.zieht || a.boxen.length) ev.preventDefault();
    if (a.zieht) {
      zieht = ev.pointerId;
      bild.setPointerCapture(ev.pointerId);
      anzeigen({ sichtbar: false });
    }
    ausfuehren(a);
  });
  const loslassen = (ev) => {
    finger_weg(ev);
    if (zieht !== ev.pointerId) return;
    if (ev.type === 'pointercancel') { abbrechen(); return; }
    folgen(ev);
    lesen();  // the last step, then the picture by the normal rule
    zieht = null;
    ausfuehren(json(lage.kern.ziehen_beenden()));
    if (ev.pointerType !== 'mouse') anfordern();  // no move follows a lifted finger: the readout where it left
  };
  bild.addEventListener('pointerup', loslassen);
  bild.addEventListener('pointercancel', loslassen);
  bild.addEventListener('pointerleave', (ev) => {
    if (ev.pointerType === 'touch' || zieht !== null) return;  // a lifted finger leaves the readout where it tapped
    punkt = null;
    anfordern();
  });
  // Esc during a drag returns to the values of the press.
  document.addEventListener('keydown', (ev) => {
    if (ev.key !== 'Escape' || zieht === null) return;
    ev.preventDefault();
    ev.stopImmediatePropagation();
    abbrechen();
  }, true);
}
