/*
 * Turns the core's structures into JSON by appending to a string in a fixed order of keys. liste
 * joins the elements of a vector and leaves the form of each element to a lambda, while json_text
 * quotes and escapes text. Names of enumerators and booleans are fixed literals and skip the
 * escaping. No state of its own is kept between calls.
 */
#include "antwort_json.h"

#include <cstdio>

#include "bildformate.h"
#include "bildmenue.h"
#include "json_text.h"
#include "steuerelemente.h"
#include "texte.h"
#include "uebung_json.h"

namespace {
const char* fokus_name(Fokus f) {
    switch (f) {
    case Fokus::bleibt: return "bleibt";
    case Fokus::zurueck_ins_feld: return "zurueck_ins_feld";
    case Fokus::weiter: return "weiter";
    case Fokus::hin_und_zurueck: return "hin_und_zurueck";
    }
    // Reached only for a value outside the listed enumerators; with no default label above, a
    // compiler can warn when a new Fokus lacks a name.
    return "bleibt";
}

const char* art_name(Steuerart a) {
    switch (a) {
    case Steuerart::panel: return "panel";
    case Steuerart::label: return "label";
    case Steuerart::knopf: return "knopf";
    case Steuerart::radiogruppe: return "radiogruppe";
    case Steuerart::liste: return "liste";
    case Steuerart::eingabe: return "eingabe";
    }
    return "label";
}

// eintrag must return finished JSON, since its result goes in unescaped; results 1 and 2 give
// [1,2], an empty vector gives [].
template <class T, class F>
std::string liste(const std::vector<T>& v, F eintrag) {
    std::string aus = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) aus += ',';
        aus += eintrag(v[i]);
    }
    return aus + "]";
}
}  // namespace

// The quotes are part of the result, so callers insert it as it is. Channels 255, 0, 10 give
// "#ff000a": nine characters with the quotes, plus the terminator, within the 16 bytes.
std::string farbe_json(Farbe f) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "\"#%02x%02x%02x\"", f.r, f.g, f.b);
    return puffer;
}

// Most changes travel as short arrays read by position, the control first, so reordering their
// parts changes the meaning for the reader; the boxes are objects with keys.
std::string als_json(const Antwort& a, Sprache sprache) {
    std::string aus = "{\"texte\":";
    aus += liste(a.texte, [](const Textaenderung& t) { return "[" + json_text(t.control) + "," + json_text(t.text) + "]"; });
    aus += ",\"auswahlen\":";
    aus += liste(a.auswahlen, [](const Auswahlaenderung& t) {
        return "[" + json_text(t.control) + "," + std::to_string(t.item) + "]";
    });
    aus += ",\"farben\":";
    aus += liste(a.farben, [](const Farbaenderung& f) {
        return "[" + json_text(f.control) + "," +
               (f.rolle == Farbaenderung::Rolle::hintergrund ? "\"hintergrund\"" : "\"text\"") + "," +
               farbe_json(f.farbe) + "]";
    });
    aus += ",\"sichtbar\":";
    aus += liste(a.sichtbar, [](const Sichtbarkeit& s) {
        return "[" + json_text(s.control) + "," + (s.sichtbar ? "true" : "false") + "]";
    });
    aus += ",\"boxen\":";
    aus += liste(a.boxen, [sprache](const Meldung& m) {
        return "{\"titel\":" + json_text(box_title(m.art, sprache)) + ",\"text\":" + json_text(m.text) + "}";
    });
    aus += ",\"fokus\":\"";
    aus += fokus_name(a.fokus);
    aus += "\",\"feld\":" + json_text(a.feld);
    aus += ",\"redraws\":" + std::to_string(a.redraws);
    aus += ",\"beenden\":";
    // A statement of its own, because + binds tighter than ?: and would otherwise pull the string
    // into the condition.
    aus += a.beenden ? "true" : "false";
    aus += ",\"zieht\":";
    aus += a.zieht ? "true" : "false";
    if (a.uebung) aus += ",\"uebung\":" + uebung_json(*a.uebung);  // only when the practice panel changed
    return aus + "}";
}

std::string seitentexte_json(Sprache sprache) {
    const auto wort = [sprache](Text t) { return json_text(std::string(text(t, sprache))); };
    std::string aus = "{\"menue\":";
    // Every entry the page may offer; menuepunkte() says which of them are offered now.
    std::vector<Menueeintrag> eintraege = bildmenue(Face::web, true, sprache, Uebungsmenue::beginnen);
    // One state offers starting a practice series, the other ending it. From the second menu only
    // uebung_beenden is taken, as a full merge would repeat the entries both share; it lands at
    // the end.
    for (const Menueeintrag& e : bildmenue(Face::web, true, sprache, Uebungsmenue::beenden))
        if (e.punkt == Menuepunkt::uebung_beenden) eintraege.push_back(e);
    aus += liste(eintraege, [](const Menueeintrag& e) {
        return "{\"punkt\":" + json_text(menuepunkt_name(e.punkt)) + ",\"text\":" + json_text(e.text) + "}";
    });
    aus += ",\"bild_speichern\":{\"titel\":" + json_text(std::string(text(Text::dialog_bild_speichern, sprache)));
    aus += ",\"abbrechen\":" + json_text(std::string(text(Text::dialog_abbrechen, sprache))) + ",\"formate\":[";
    // Formats not meant for the web are skipped, so the comma follows what was written, not the
    // loop's position.
    bool erstes = true;
    for (const Bildformatangabe& f : bildformate()) {
        if (!f.im_web) continue;
        if (!erstes) aus += ',';
        erstes = false;
        // substr(1) drops the first character, so ".svg" would give "svg"; endung must not be
        // empty, or substr throws. The file name below is built from the whole endung.
        aus += "{\"format\":" + json_text(std::string(f.endung).substr(1)) + ",\"text\":" + json_text(std::string(text(f.name, sprache)));
        aus += ",\"datei\":" + json_text(vorgeschlagener_name(std::nullopt, f.endung));
        aus += ",\"mime\":" + json_text(f.mime) + "}";
    }
    aus += "]},\"ok\":" + json_text(box_knopf_text);
    aus += ",\"beendet\":" + wort(Text::seite_beendet) + ",\"neu_starten\":" + wort(Text::seite_neu_starten);
    aus += ",\"start_fehler\":" + wort(Text::seite_start_fehler) + ",\"sprache_wahl\":" + wort(Text::sprache_wahl);
    // Every language by its own name, whichever the page speaks.
    aus += ",\"sprachen\":[";
    for (const Sprache s : ALLE_SPRACHEN) {
        // Needs the first language to occur only once in ALLE_SPRACHEN.
        if (s != ALLE_SPRACHEN[0]) aus += ',';
        aus += "{\"kuerzel\":" + json_text(std::string(sprachkuerzel(s))) + ",\"name\":" +
               json_text(std::string(text(Text::sprache_name, s))) + "}";
    }
    return aus + "]}";
}

std::string tabelle_json(Sprache sprache) {
    std::string aus = "{\"titel\":" + json_text(std::string(text(Text::fenster_titel, sprache))) + ",\"steuerelemente\":";
    // The controls form a flat list in the order steuerelemente() gives; their nesting is carried
    // by eltern alone.
    aus += liste(steuerelemente(sprache), [](const Steuerelement& s) {
        std::string e = "{\"name\":" + json_text(s.name) + ",\"art\":\"" + art_name(s.art) + "\"";
        e += ",\"eltern\":" + json_text(s.eltern);
        e += ",\"x\":" + std::to_string(s.x) + ",\"y\":" + std::to_string(s.y);
        e += ",\"breite\":" + std::to_string(s.breite) + ",\"hoehe\":" + std::to_string(s.hoehe);
        e += ",\"caption\":" + json_text(s.caption);
        e += ",\"items\":" + liste(s.items, [](const std::string& t) { return json_text(t); });
        e += ",\"spalten\":" + std::to_string(s.spalten) + ",\"zeilen\":" + std::to_string(s.zeilen);
        e += ",\"start_item\":" + std::to_string(s.start_item);
        e += ",\"schrift\":{\"pixel\":" + std::to_string(s.schrift.pixel) + ",\"fett\":" +
             (s.schrift.fett ? "true" : "false") + "}";
        // A control without a background of its own gives null, so the page can tell this from any
        // colour.
        e += ",\"hintergrund\":" + (s.hintergrund ? farbe_json(*s.hintergrund) : std::string("null"));
        e += ",\"erhaben\":";
        e += s.erhaben ? "true" : "false";
        e += ",\"tab_index\":" + std::to_string(s.tab_index);
        e += ",\"zugang\":" + json_text(s.zugang);
        e += ",\"hinweis\":" + json_text(s.hinweis) + "}";
        return e;
    });
    return aus + "}";
}
