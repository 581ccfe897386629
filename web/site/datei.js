// Examples and the picture as files in the page, as the window has them: an example opened from a
// file chosen or dropped on the page (the core reads it and answers with its boxes), the current one
// downloaded as a file, the picture copied as PNG where the browser's clipboard takes pictures.
import { lage, json } from './lage.js';
import { vor_der_ausgabe } from './fokus.js';
import { ausfuehren } from './antwort.js';
import { bild_als_png } from './bild.js';
import { herunterladen } from './menue.js';

// The file's bytes as the core reads them, no more than one beyond an example's size.
async function oeffnen(datei) {
  if (lage.box_offen || lage.beendet) return;
  const bytes = new Uint8Array(await datei.slice(0, lage.kern.beispiel_hoechstens()).arrayBuffer());
  const a = json(lage.kern.beispiel_oeffnen(datei.name, bytes));
  await ausfuehren(a);
  // An example taken: the window's title and the tab name it, as the desktop's do.
  if (!a.boxen.length) await ausfuehren(json(lage.kern.beispiel_benannt(datei.name)));
}

export async function beispiel_oeffnen_waehlen() {
  if (lage.box_offen || lage.beendet || !await vor_der_ausgabe('bild')) return;
  const wahl = document.createElement('input');
  wahl.type = 'file';
  wahl.accept = '.spektron';
  wahl.hidden = true;
  wahl.addEventListener('change', () => {
    wahl.remove();
    if (wahl.files.length === 1) oeffnen(wahl.files[0]);
  }, { once: true });
  wahl.addEventListener('cancel', () => wahl.remove(), { once: true });
  document.body.appendChild(wahl);
  wahl.click();
}

export async function beispiel_speichern() {
  if (lage.box_offen || lage.beendet || !await vor_der_ausgabe('beispiel')) return;
  const name = lage.kern.beispiel_dateiname();
  herunterladen(new Blob([lage.kern.beispiel_text()], { type: 'text/plain;charset=utf-8' }), name);
  await ausfuehren(json(lage.kern.beispiel_benannt(name)));
}

// Whether the browser's clipboard takes a picture (a secure page, the asynchronous clipboard).
export const bild_in_ablage = () => typeof ClipboardItem === 'function' && !!navigator.clipboard?.write;

export async function bild_kopieren() {
  if (lage.box_offen || lage.beendet || !await vor_der_ausgabe('bild')) return;
  try {
    const png = new Promise((fertig) => bild_als_png(fertig));
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]);
  } catch (e) {
    console.warn(`SPEKTRON: the picture was not copied: ${e}`);
  }
}

// A file dropped anywhere on the page: taken when the core takes it (one example file), else the
// drop does nothing (and never opens the file in the browser's tab instead of the page).
export function ablage_einrichten() {
  const dateien = (ev) => [...(ev.dataTransfer?.types ?? [])].includes('Files');
  document.addEventListener('dragover', (ev) => {
    if (!dateien(ev)) return;
    ev.preventDefault();
    ev.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (ev) => {
    if (!dateien(ev)) return;
    ev.preventDefault();
    const f = ev.dataTransfer.files;
    if (lage.kern.ablage_nehmen(f[0]?.name ?? '', f.length)) oeffnen(f[0]);
  });
}
