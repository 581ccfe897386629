// The browser's printing shows the picture alone (spektron.css, @media print): the vector picture of
// the picture's part of the window, as "Bild speichern" writes it, put in just before the browser
// lays out the page for printing.
import { $ } from './lage.js';
import { bild_als_svg } from './bild.js';

export function druck_einrichten() {
  window.addEventListener('beforeprint', () => { $('druckbild').innerHTML = bild_als_svg(); });
  window.addEventListener('afterprint', () => { $('druckbild').textContent = ''; });
}
