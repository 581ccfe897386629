// Modal boxes one after the other; Enter (or Escape) answers OK. While one is up the page takes no
// other input and starts no entry check.
import { lage, $ } from './lage.js';

export async function boxen_zeigen(boxen) {
  for (const b of boxen) await box_zeigen(b.titel, b.text);
}

function box_zeigen(titel, text) {
  const d = $('box');
  return new Promise((fertig) => {
    lage.box_offen = true;
    $('box_titel').textContent = titel;
    $('box_text').textContent = text;
    const ok = $('box_ok');
    const zu = () => {
      d.removeEventListener('close', zu);
      lage.box_offen = false;
      setTimeout(() => { lage.klick_schlucken = false; }, 0);  // the refused click is over by now
      fertig();
    };
    d.addEventListener('close', zu);
    d.showModal();
    ok.focus();
  });
}

export function boxen_einrichten() {
  $('box_ok').textContent = lage.texte.ok;
  $('box').addEventListener('cancel', () => {});  // Escape closes the box like OK
  $('box_ok').addEventListener('click', () => $('box').close());
}
