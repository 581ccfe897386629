// The page's way into the core: one function per user action, each answering with JSON, and the
// redraw, which hands over the recorded picture as integers in the module's memory.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ablage.h"
#include "angaben_json.h"
#include "antwort_json.h"
#include "beispiel.h"
#include "bildmenue.h"
#include "bildbereich.h"
#include "bildformate.h"
#include "json_text.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "seite_passen_json.h"
#include "seitenbildschirm.h"
#include "seitensteuerung.h"
#include "steuerung.h"
#include "tasten.h"
#include "texte.h"
#include "vor_der_ausgabe.h"
#include "svg_schreiber.h"
#include "tab_folge.h"
#include "textplatz.h"
#include "zahlformat.h"
#include "zeichnung_flach.h"

namespace {
// The page shows one set of settings; this is their owner.
Steuerung steuerung;
RecordingCanvas aufnahme;
FlacheZeichnung letzte;

// An answer for the page, its boxes titled in the page's language.
std::string antwort_json(const Antwort& a) { return als_json(a, steuerung.sprache()); }

bool feld_von_name(const std::string& name, Eingabefeld& feld) {
    const std::optional<Eingabefeld> f = eingabefeld(name);
    if (f) feld = *f;
    return f.has_value();
}

const std::string UNBEKANNT = "{\"fehler\":\"unbekanntes Eingabefeld\"}";

// The screen as the browser reports it: CSS pixels and window.devicePixelRatio.
std::string start_json(int breite, int hoehe, double pixelverhaeltnis) {
    int x = 0, y = 0;
    const Antwort a = steuerung.start(seitenbildschirm(breite, hoehe, pixelverhaeltnis), x, y);
    return antwort_json(a);
}

// The stops of Tab and Shift+Tab now: [control, item], item the radio group's button or -1.
std::string tab_folge_json() {
    std::string aus = "[";
    for (const Tabstopp& t : tab_folge(steuerung.einstellungen())) {
        if (aus.size() > 1) aus += ',';
        aus += "[" + json_text(t.control) + "," + std::to_string(t.item) + "]";
    }
    return aus + "]";
}
// The stop Tab (schritt > 0) or Shift+Tab moves to from the control `jetzt`: [control, item]; past
// either end of the window's stops none (control ""): the page goes on there.
std::string tab_schritt_json(const std::string& jetzt, int schritt) {
    const Tabstopp t = naechster_tabstopp(steuerung.einstellungen(), jetzt, schritt > 0, false);
    return "[" + json_text(t.control) + "," + std::to_string(t.item) + "]";
}

std::string auswahl_json(const std::string& control, int item) { return antwort_json(steuerung.auswahl(control, item)); }
std::string knopf_json(const std::string& control) { return antwort_json(steuerung.knopf(control)); }

std::string verlassen_json(const std::string& name, const std::string& text) {
    Eingabefeld f;
    return feld_von_name(name, f) ? antwort_json(steuerung.eingabe_verlassen(f, text)) : UNBEKANNT;
}

// A key in an edit showing `text`: whether it is Enter and which modifiers are held; the core says
// whether it counts, and commits the entry on Enter.
std::string taste_json(const std::string& name, bool enter, bool umschalt, bool strg, bool alt, bool meta,
                       bool sonstige, const std::string& text) {
    Eingabefeld f;
    if (!feld_von_name(name, f)) return UNBEKANNT;
    return antwort_json(steuerung.taste(f, taste_aus(Tastendruck{enter, umschalt, strg, alt, meta, sonstige}), text));
}

// The user changed an edit's text (the page's "input" event): pending until it is committed.
void getippt(const std::string& name, const std::string& text) {
    Eingabefeld f;
    if (feld_von_name(name, f)) steuerung.eingabe_getippt(f, text);
}

std::string geklickt_json(const std::string& name) {
    Eingabefeld f;
    return feld_von_name(name, f) ? antwort_json(steuerung.eingabe_geklickt(f)) : UNBEKANNT;
}

// Examples travel in the page's address: the decoded text after "#", or, when it could not be
// decoded, the box that says so.
std::string link_json(const std::string& inhalt) {
    return antwort_json(steuerung.beispiel_oeffnen(text(Text::link, steuerung.sprache()), inhalt));
}
// The current settings as an example's text, and as the link to them from the page's address.
std::string beispiel_text_json() { return steuerung.beispiel_text(); }
// While a series runs, the link to the same series.
std::string link_adresse_json(const std::string& seitenadresse) { return steuerung.link(seitenadresse); }

// Values under the pointer at picture point (x, y), from the last picture: marker, label, colours.
Zeigeranzeige gezeigter_zeiger;
std::string anzeige_json(const Zeigeranzeige& neu) {
    const Zeigeranzeige& z = gezeigter_zeiger = neu;
    if (!z.sichtbar) return "{\"sichtbar\":false}";
    std::string aus = "{\"sichtbar\":true,\"zeilen\":[";
    for (std::size_t i = 0; i < z.zeilen.size(); ++i) aus += (i ? "," : "") + json_text(z.zeilen[i]);
    aus += "],\"striche\":[";
    for (std::size_t i = 0; i < z.striche.size(); ++i) {
        const Zeigerstrich& s = z.striche[i];
        aus += (i ? ",[" : "[") + std::to_string(s.x) + "," + std::to_string(s.y_oben) + "," + std::to_string(s.y_unten) + "]";
    }
    aus += "],\"ansage\":" + json_text(z.ansage);
    aus += ",\"x\":" + std::to_string(z.x) + ",\"y\":" + std::to_string(z.y);
    aus += ",\"links\":";
    aus += z.links ? "true" : "false";
    aus += ",\"farbe\":" + farbe_json(z.farbe) + ",\"grund\":" + farbe_json(z.hintergrund) + "}";
    return aus;
}
std::string zeiger_json(int x, int y) { return anzeige_json(steuerung.zeiger(x, y)); }

// The picture's keys: the answer (a drag step's), whether the key was the picture's, the menu, what
// to say, and what the keys show over the picture now.
std::string bildtaste_json(const std::string& name, bool umschalt, bool strg, bool alt, bool meta) {
    const Bildtastenantwort b = steuerung.bildtaste(Bildtaste{name, umschalt, strg, alt, meta});
    std::string aus = "{\"antwort\":" + antwort_json(b.antwort);
    aus += std::string(",\"genommen\":") + (b.genommen ? "true" : "false");
    aus += std::string(",\"menue\":") + (b.menue ? "true" : "false");
    aus += ",\"ansage\":" + json_text(b.ansage) + "}";
    return aus;
}
std::string tastenanzeige_json() { return anzeige_json(steuerung.tastenanzeige()); }
bool tasten_zeigen() { return steuerung.tasten_zeigen(); }
std::string bild_verlassen_json() { return antwort_json(steuerung.bild_verlassen()); }

// Examples as files: one dropped (the core decides whether to take it), one chosen or dropped opened
// (its bytes, at most one more than an example may have), the name of the one to download.
bool ablage_nehmen_json(const std::string& name, int anzahl) {
    const std::vector<Abgelegtes> abgelegt(static_cast<std::size_t>(std::max(anzahl, 0)), Abgelegtes{true, name});
    return ablage_nehmen(abgelegt);
}
std::string beispiel_oeffnen_json(const std::string& name, const std::string& inhalt) {
    return antwort_json(steuerung.beispiel_oeffnen(name, inhalt));
}
double beispiel_hoechstens() { return static_cast<double>(BEISPIEL_MAX_BYTES) + 1; }
std::string beispiel_dateiname() { return vorgeschlagener_name(std::nullopt, BEISPIEL_ENDUNG); }

// Where the label of the last readout goes, once the page has measured it in its font.
std::string zeiger_ecke_json(int breite, int hoehe, int hoehe_client) {
    const Ecke e = zeiger_label_ecke(gezeigter_zeiger, breite, hoehe, hoehe_client);
    return "{\"x\":" + std::to_string(e.x) + ",\"y\":" + std::to_string(e.y) + "}";
}

// Dragging a pulse: the grip under the point (for the pointer's shape), and the drag's steps.
std::string griff_name(int x, int y) {
    switch (steuerung.griff(x, y).art) {
    case Griffart::koerper: return "koerper";
    case Griffart::kante: return "kante";
    case Griffart::spitze: return "spitze";
    case Griffart::keiner: break;
    }
    return "";
}
// `beruehrung`: a finger or a pen pressed; `massstab`: CSS pixels per picture pixel.
std::string ziehen_beginnen_json(int x, int y, bool beruehrung, double massstab) {
    return antwort_json(steuerung.ziehen_beginnen(x, y, {beruehrung ? Zeigerart::beruehrung : Zeigerart::maus, massstab}));
}
std::string ziehen_json(int x, int y) { return antwort_json(steuerung.ziehen(x, y)); }
std::string ziehen_beenden_json() { return antwort_json(steuerung.ziehen_beenden()); }
std::string ziehen_abbrechen_json() { return antwort_json(steuerung.ziehen_abbrechen()); }

// The picture's menu: the entries offered now, and its two entries of the held reference.
// `bild_in_ablage`: the browser's clipboard takes a picture.
std::string menuepunkte_json(bool bild_in_ablage) {
    std::string aus = "[";
    Menuelage lage = steuerung.menuelage();
    lage.bild_in_ablage = bild_in_ablage;
    for (const Menueeintrag& e : bildmenue(Face::web, lage)) {
        if (aus.size() > 1) aus += ',';
        aus += json_text(menuepunkt_name(e.punkt));
    }
    return aus + "]";
}
std::string vergleich_festhalten_json() { return antwort_json(steuerung.vergleich_festhalten()); }
std::string vergleich_entfernen_json() { return antwort_json(steuerung.vergleich_entfernen()); }

std::string link_nicht_lesbar_json() {
    const Sprache sp = steuerung.sprache();
    return antwort_json(
        fehler_antwort(beispiel_nicht_lesbar_text(text(Text::link, sp), text(Text::link_nicht_kodiert, sp), sp)));
}

// Before the picture ("bild") or an example ("beispiel", as a link) leaves the page: the entry typed
// and not yet committed. Answers the steps to carry out and whether the action goes on.
std::string vor_der_ausgabe_json(const std::string& art) {
    const Vorab v = art == "beispiel" ? vor_beispiel_ausgabe(steuerung) : vor_bild_ausgabe(steuerung);
    std::string aus = "{\"schritte\":[";
    for (std::size_t i = 0; i < v.schritte.size(); ++i) {
        if (i) aus += ',';
        aus += antwort_json(v.schritte[i]);
    }
    aus += "],\"weiter\":";
    aus += v.weiter ? "true" : "false";
    return aus + "}";
}

// The separator the browser's language shows (empty when it could not be asked); the core chooses
// what the numbers use of it in the page's language. Both are given before the page starts, and each
// starts the page's settings anew.
std::string trenner_des_browsers = ".";
void trenner_setzen(const std::string& trenner) {
    trenner_des_browsers = trenner;
    steuerung = Steuerung(steuerung.sprache(), trenner_des_browsers);
}

// Runs the redraw cycle on the recorder. Answers with the picture's texts (it writes into no
// control); the operations themselves are read through ops(). ops_json() also names the texts beside
// the picture, as the desktop core's dump does.
std::string zeichnen() {
    aufnahme.clear();
    const Bild& bild = steuerung.zeichnen(aufnahme);
    letzte = flach(aufnahme.ops());
    for (const Textaenderung& t : begleittexte(steuerung.einstellungen(), steuerung.schreibweise()))
        letzte.controls.emplace_back(t.control, t.text);
    std::string aus = "{\"texte\":[";
    for (std::size_t i = 0; i < letzte.texte.size(); ++i) {
        if (i) aus += ',';
        aus += json_text(letzte.texte[i]);
    }
    aus += "],\"bild\":{\"name\":" + json_text(bild.text.name) + ",\"beschreibung\":" +
           json_text(bild.text.beschreibung) + ",\"kurz\":" + json_text(bild.text.kurz);
    return aus + "}}";
}

// The language of every text, from the page's address or the browser's first language; before
// anything else (it starts the page's settings anew).
std::string sprache_setzen(const std::string& tag) {
    steuerung = Steuerung(sprache_aus(tag), trenner_des_browsers);
    return std::string(sprachkuerzel(steuerung.sprache()));
}
std::string seitentexte() { return seitentexte_json(steuerung.sprache()); }
std::string tabelle() { return tabelle_json(steuerung.sprache()); }

}  // namespace

Steuerung& seitensteuerung() { return steuerung; }

namespace {
// A view of the last picture's integers (valid until the next redraw or memory growth).
emscripten::val ops() { return emscripten::val(emscripten::typed_memory_view(letzte.ops.size(), letzte.ops.data())); }

std::string ops_json() { return als_json(letzte); }

// The last picture as an SVG file, the picture's part of the client area.
std::string svg() { return svg_bild(aufnahme.ops(), BILDBEREICH); }

// Going back and forth, the defaults, the help; the menu's entries not possible now; the title of
// the example opened or saved (the window's in the answer, the browser tab's from seitentitel).
std::string rueckgaengig_json() { return antwort_json(steuerung.rueckgaengig()); }
std::string wiederholen_json() { return antwort_json(steuerung.wiederholen()); }
std::string standardwerte_json() { return antwort_json(steuerung.standardwerte()); }
std::string hilfe_json() { return antwort_json(steuerung.hilfe()); }
std::string menuepunkte_gesperrt_json() {
    std::string aus = "[";
    for (const Menueeintrag& e : bildmenue(Face::web, steuerung.menuelage())) {
        if (e.aktiv) continue;
        if (aus.size() > 1) aus += ',';
        aus += json_text(menuepunkt_name(e.punkt));
    }
    return aus + "]";
}
std::string beispiel_benannt_json(const std::string& name) { return antwort_json(steuerung.beispiel_benannt(name)); }
std::string seitentitel() { return steuerung.seitentitel(); }
// The edit whose typing the core holds, not yet committed ("" for none).
std::string offene_eingabe_feld() {
    const auto& offen = steuerung.offene_eingabe();
    return offen ? feldname(offen->feld) : "";
}
}  // namespace

EMSCRIPTEN_BINDINGS(spektron) {
    emscripten::function("tabelle", &tabelle);
    emscripten::function("sprache_setzen", &sprache_setzen);
    emscripten::function("angaben", &angaben_json);
    emscripten::function("start", &start_json);
    emscripten::function("tab_folge", &tab_folge_json);
    emscripten::function("tab_schritt", &tab_schritt_json);
    emscripten::function("auswahl", &auswahl_json);
    emscripten::function("knopf", &knopf_json);
    emscripten::function("eingabe_verlassen", &verlassen_json);
    emscripten::function("taste", &taste_json);
    emscripten::function("eingabe_getippt", &getippt);
    emscripten::function("eingabe_geklickt", &geklickt_json);
    emscripten::function("link_oeffnen", &link_json);
    emscripten::function("link_nicht_lesbar", &link_nicht_lesbar_json);
    emscripten::function("beispiel_text", &beispiel_text_json);
    emscripten::function("link_adresse", &link_adresse_json);
    emscripten::function("menuepunkte", &menuepunkte_json);
    emscripten::function("zeiger", &zeiger_json);
    emscripten::function("zeiger_ecke", &zeiger_ecke_json);
    emscripten::function("griff", &griff_name);
    emscripten::function("ziehen_beginnen", &ziehen_beginnen_json);
    emscripten::function("ziehen", &ziehen_json);
    emscripten::function("ziehen_beenden", &ziehen_beenden_json);
    emscripten::function("ziehen_abbrechen", &ziehen_abbrechen_json);
    emscripten::function("bildtaste", &bildtaste_json);
    emscripten::function("tastenanzeige", &tastenanzeige_json);
    emscripten::function("tasten_zeigen", &tasten_zeigen);
    emscripten::function("bild_verlassen", &bild_verlassen_json);
    emscripten::function("ablage_nehmen", &ablage_nehmen_json);
    emscripten::function("beispiel_oeffnen", &beispiel_oeffnen_json);
    emscripten::function("beispiel_hoechstens", &beispiel_hoechstens);
    emscripten::function("beispiel_dateiname", &beispiel_dateiname);
    emscripten::function("vergleich_festhalten", &vergleich_festhalten_json);
    emscripten::function("vergleich_entfernen", &vergleich_entfernen_json);
    emscripten::function("vor_der_ausgabe", &vor_der_ausgabe_json);
    emscripten::function("seitentexte", &seitentexte);
    emscripten::function("seitenmass", &seitenmass_json);
    emscripten::function("seite_passen", +[] { return seite_passen_json(steuerung.sprache()); });
    emscripten::function("ueber_ziehschwelle", +[](int x0, int y0, int x, int y, double massstab) {
        return ueber_ziehschwelle({Zeigerart::beruehrung, massstab}, x0, y0, x, y);
    });
    emscripten::function("set_dezimaltrenner", &trenner_setzen);
    emscripten::function("zeichnen", &zeichnen);
    emscripten::function("ops", &ops);
    emscripten::function("ops_json", &ops_json);
    emscripten::function("svg", &svg);
    emscripten::function("rueckgaengig", &rueckgaengig_json);
    emscripten::function("wiederholen", &wiederholen_json);
    emscripten::function("standardwerte", &standardwerte_json);
    emscripten::function("hilfe", &hilfe_json);
    emscripten::function("menuepunkte_gesperrt", &menuepunkte_gesperrt_json);
    emscripten::function("beispiel_benannt", &beispiel_benannt_json);
    emscripten::function("seitentitel", &seitentitel);
    emscripten::function("offene_eingabe_feld", &offene_eingabe_feld);
}
