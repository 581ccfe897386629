// Fingers and pens on the picture. Two fingers pinch or pan the page (the picture lets the browser
// zoom, touch-action: pinch-zoom), never drag; one held still for the core's time without going the
// core's drag threshold opens the picture's menu where it touches, and its lift does nothing else.
import { lage, $ } from './lage.js';
import { massstab, langes_druecken_ms } from './passen.js';

const finger = new Map();  // pointer id -> the picture point it pressed
let halten = 0;            // the timer of the long press
let gehalten = false;      // the long press opened the menu

const ist_finger = (ev) => ev.pointerType === 'touch' || ev.pointerType === 'pen';

// A finger down at picture point p; true when it is not the only one (`abbrechen` ends a drag the
// long press finds waiting).
export function finger_runter(ev, p, abbrechen) {
  if (!ist_finger(ev)) return false;
  finger.set(ev.pointerId, p);
  clearTimeout(halten);
  if (finger.size > 1) return true;
  gehalten = false;
  const { clientX, clientY } = ev;
  halten = setTimeout(() => {
    if (lage.box_offen || lage.beendet) return;
    abbrechen();
    gehalten = true;
    $('bild').dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true, clientX, clientY }));
  }, langes_druecken_ms());
  return false;
}

export function finger_bewegt(ev, p) {
  const p0 = finger.get(ev.pointerId);
  if (p0 && lage.kern.ueber_ziehschwelle(p0.x, p0.y, p.x, p.y, massstab())) clearTimeout(halten);
}

export function finger_weg(ev) {
  if (!finger.delete(ev.pointerId)) return;
  clearTimeout(halten);
}

// The lift after a long press: no tap follows (no mouse events made of it, no click).
$('bild').addEventListener('touchend', (ev) => {
  if (gehalten && ev.cancelable) ev.preventDefault();
  if (ev.touches.length === 0) gehalten = false;
}, { passive: false });
