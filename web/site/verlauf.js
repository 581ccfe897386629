// Going back and forth, the defaults and the help, by keys and by the picture's menu; the core keeps
// the history and answers. Inside an edit with typing of its own (the entry the core holds, not yet
// committed) Ctrl+Z and Ctrl+Y stay the browser's: they undo and redo that typing, which the edit then
// reports as typed. In an edit the program has just written (as after Enter) they are the program's.
import { lage, json } from './lage.js';
import { ausfuehren } from './antwort.js';

export const VERLAUF_PUNKTE = ['rueckgaengig', 'wiederholen', 'standardwerte', 'hilfe'];

export function verlauf_ausfuehren(punkt) {
  if (lage.box_offen || lage.beendet || !VERLAUF_PUNKTE.includes(punkt)) return;
  ausfuehren(json(lage.kern[punkt]()));
}

// The entry a key stands for: Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y (Cmd on a Mac), F1; or none.
function punkt_der_taste(ev) {
  if (ev.key === 'F1' && !ev.ctrlKey && !ev.altKey && !ev.metaKey && !ev.shiftKey) return 'hilfe';
  if (!(ev.ctrlKey || ev.metaKey) || ev.altKey) return null;
  const k = ev.key.toLowerCase();
  if (k === 'z') return ev.shiftKey ? 'wiederholen' : 'rueckgaengig';
  if (k === 'y' && !ev.shiftKey) return 'wiederholen';
  return null;
}

export function verlauf_einrichten() {
  document.addEventListener('keydown', (ev) => {
    const punkt = punkt_der_taste(ev);
    if (!punkt || lage.box_offen || lage.beendet) return;
    if (punkt !== 'hilfe' && ev.target.classList?.contains('eingabe') && lage.kern.offene_eingabe_feld() === ev.target.id) return;
    ev.preventDefault();
    verlauf_ausfuehren(punkt);
  });
}
