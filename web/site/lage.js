// What the page's parts share: the core's module, the built controls and the page's modes.

export const lage = {
  kern: null,            // the WebAssembly module
  tabelle: null,         // {titel, steuerelemente}
  texte: null,           // the page's own menu, dialog and box texts, from the core
  el: {},                // control name -> element (radio groups: the fieldset)
  box_offen: false,      // a modal box is up: no entry check may start meanwhile
  klick_schlucken: false,
  beendet: false,
  uebung_zeigen: null,   // shows the practice panel's new state (uebung.js)
  link_kopieren: null,   // "Link kopieren" (menue.js), also the practice panel's
};

export const $ = (id) => document.getElementById(id);
export const json = (s) => JSON.parse(s);

// Whether e is one of the numeric edits of the core's control table.
export const ist_eingabe = (e) =>
  !!e && !!lage.tabelle?.steuerelemente.some((s) => s.art === 'eingabe' && s.name === e.id);
