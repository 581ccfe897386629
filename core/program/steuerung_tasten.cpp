// The picture by keyboard: a grip chosen by G is dragged by the arrows through the drag's own steps,
// and a marker shows the readout under the pointer where the arrows put it.
#include <algorithm>

#include "anordnung.h"
#include "farben.h"
#include "fenstermasse.h"
#include "steuerelemente.h"
#include "steuerung.h"
#include "texte.h"
#include "zeitwert.h"

namespace {
using G = Zeitgeometrie;
constexpr Rahmen ZEIT = anordnung::ZEITRAHMEN;
constexpr Rahmen SPEKTRUM = anordnung::SPEKTRUM_LINKS;
constexpr int ABSTAND = 14, LABEL_PLATZ = 260;  // the label from its point, and its room, as the pointer's

// The grips G runs through: of each shown pulse its body, its top and its right edge.
std::vector<Griff> tasten_griffe(const Einstellungen& e) {
    std::vector<Griff> aus;
    for (std::size_t k = 0; k < e.impulse.size(); ++k) {
        if (e.impulse[k].Uabs == 0 || !e.zaehlt(k)) continue;
        aus.push_back({Griffart::koerper, k, 0});
        aus.push_back({Griffart::spitze, k, 0});
        aus.push_back({Griffart::kante, k, +1});
    }
    return aus;
}

Text griff_titel(Griffart art) {
    switch (art) {
    case Griffart::spitze: return Text::tasten_griff_spitze;
    case Griffart::kante: return Text::tasten_griff_kante;
    default: return Text::tasten_griff_koerper;
    }
}

// The edit as a screen reader names it, and what it shows: "Zeitverschiebung dT1 = +4.286E-003".
std::string feld_und_wert(Eingabefeld f, const Einstellungen& e, const Schreibweise& sw) {
    for (const Steuerelement& s : steuerelemente(sw.sprache))
        if (s.feld == f) {
            const std::string wert = eingabe_anzeige(f, feldwert(e, f), sw.trenner);
            // The edit's leading blank is no part of the number.
            return s.zugang + (wert.front() == ' ' ? "" : " ") + wert;
        }
    return {};
}

std::string zeilen_text(const std::vector<std::string>& zeilen) {
    std::string aus;
    for (std::size_t i = 0; i < zeilen.size(); ++i) aus += (i ? "; " : "") + zeilen[i];
    return aus;
}

// The marker's column in the diagram it stands in, kept inside that diagram's frame.
int in_spalten(const Rahmen& r, int x) { return std::clamp(x, r.links, r.rechts()); }
}  // namespace

Bildtastenantwort Steuerung::bildtaste(const Bildtaste& taste) {
    mit_enter_.reset();
    const Bildwirkung w = bildwirkung_aus(taste);
    Bildtastenantwort b;
    if (w.befehl == Bildbefehl::keiner) return b;
    // A drag of the pointer has the picture to itself.
    if (ziehen_ && !tastengriff_) {
        b.genommen = true;
        return b;
    }
    const auto richtung = [&] {
        return w.befehl == Bildbefehl::rechts || w.befehl == Bildbefehl::hoch ? +1 : -1;
    };
    switch (w.befehl) {
    case Bildbefehl::menue:
        // The menu's entries act on the settings as they are: a grip lets go first.
        b.antwort = griff_loslassen();
        b.genommen = b.menue = true;
        return b;
    case Bildbefehl::griff:
    case Bildbefehl::griff_zurueck: return griff_waehlen(w.befehl == Bildbefehl::griff ? +1 : -1);
    case Bildbefehl::marke: return marke_setzen(w.befehl, 1);
    case Bildbefehl::links:
    case Bildbefehl::rechts:
    case Bildbefehl::hoch:
    case Bildbefehl::runter:
        if (tastengriff_) return griff_schieben(richtung(), w.schritte);
        [[fallthrough]];
    case Bildbefehl::anfang:
    case Bildbefehl::ende:
        if (marke_) return marke_setzen(w.befehl, w.schritte);
        break;
    case Bildbefehl::fertig:
        if (tastengriff_) {
            b.antwort = griff_loslassen();
        }
        break;
    case Bildbefehl::zurueck:
        if (tastengriff_) {
            const Eingabefeld f = gezogenes_feld(tastengriff_->griff);
            tastengriff_.reset();
            b.antwort = ziehen_abbrechen();
            b.ansage = std::string(text(Text::tasten_zurueck, sprache())) + feld_und_wert(f, einstellungen_, schreibweise_);
        } else if (marke_) {
            return marke_setzen(Bildbefehl::marke, 1);
        }
        break;
    case Bildbefehl::keiner: break;
    }
    b.genommen = true;
    return b;
}

// As the release of the pointer; a grip that moved nothing leaves the picture as it is.
Antwort Steuerung::griff_loslassen() {
    if (!tastengriff_) return {};
    tastengriff_.reset();
    if (ziehen_ && ziehen_->anfang == einstellungen_) {
        ziehen_.reset();
        return {};
    }
    return ziehen_beenden();
}

Antwort Steuerung::bild_verlassen() {
    marke_.reset();
    return griff_loslassen();
}

// G: the grip after (or before) the one held, round the end; the one held lets go first. As a press,
// it commits the pending entry first, and grips in the picture the normal rule draws for the settings.
Bildtastenantwort Steuerung::griff_waehlen(int richtung) {
    Bildtastenantwort b;
    b.genommen = true;
    Antwort& a = b.antwort;
    const Einstellungen vorher = einstellungen_;
    const bool hatte = tastengriff_.has_value();
    const Griff alt = hatte ? tastengriff_->griff : Griff{};
    a = griff_loslassen();
    if (offen_) anhaengen(a, uebernehmen(offen_->feld, offen_->text));
    marke_.reset();
    if (!a.boxen.empty() || !gezeichnet_) {
        abschliessen(a, vorher);
        return b;
    }
    if (*gezeichnet_ != einstellungen_ || hatte) {
        LeereCanvas c;
        neu_zeichnen(einstellungen_, c, bild_, vergleich_ ? &*vergleich_ : nullptr, nullptr, schreibweise_);
        gezeichnet_ = einstellungen_;
    }
    const std::vector<Griff> griffe = tasten_griffe(einstellungen_);
    if (griffe.empty()) {
        b.ansage = text(Text::tasten_kein_griff, sprache());
        abschliessen(a, vorher);
        return b;
    }
    const auto n = static_cast<std::ptrdiff_t>(griffe.size());
    const auto da = hatte ? std::find(griffe.begin(), griffe.end(), alt) - griffe.begin() : n;
    const std::ptrdiff_t i = da == n ? (richtung > 0 ? 0 : n - 1) : (da + richtung + n) % n;
    const Griff g = griffe[static_cast<std::size_t>(i)];
    ziehen_ = ziehen_anfangen(*gezeichnet_, bild_.zeit, g, 0, 0);
    tastengriff_ = Tastengriff{g, 0, 0};
    b.ansage = griff_ansage();
    abschliessen(a, vorher);
    return b;
}

// The body and an edge move sideways, the top up and down; the arrows of the other direction count as
// right and up. A step goes as many pixels further as it takes for the edit's text to change (at
// least one), so that no key press is lost where a pixel is finer than the edit; at a limit it stays.
Bildtastenantwort Steuerung::griff_schieben(int richtung, int schritte) {
    Bildtastenantwort b;
    b.genommen = true;
    const Eingabefeld f = gezogenes_feld(tastengriff_->griff);
    const bool senkrecht = tastengriff_->griff.art == Griffart::spitze;
    int x = tastengriff_->x, y = tastengriff_->y;
    const auto wert_bei = [&](long long pixel) {
        const long long px = senkrecht ? x : x + richtung * pixel, py = senkrecht ? y - richtung * pixel : y;
        return feldwert(gezogen(*ziehen_, static_cast<int>(px), static_cast<int>(py)), f);
    };
    for (int s = 0; s < schritte; ++s) {
        const Extended jetzt = wert_bei(0);
        constexpr long long WEITESTE = 1LL << 28;  // an edge's drag doubles it: still an int
        long long bis = 1;
        while (bis < WEITESTE && wert_bei(bis) == jetzt) bis *= 2;
        if (wert_bei(bis) == jetzt) break;  // a limit of the edit
        long long von = bis / 2;            // no change there (or 0)
        while (bis - von > 1) {
            const long long mitte = von + (bis - von) / 2;
            (wert_bei(mitte) == jetzt ? von : bis) = mitte;
        }
        if (senkrecht) y -= static_cast<int>(richtung * bis);
        else x += static_cast<int>(richtung * bis);
    }
    tastengriff_->x = x;
    tastengriff_->y = y;
    b.antwort = ziehen(x, y);
    b.ansage = feld_und_wert(f, einstellungen_, schreibweise_);
    return b;
}

std::string Steuerung::griff_ansage() const {
    const Griff g = tastengriff_->griff;
    return text(griff_titel(g.art), sprache(), static_cast<int>(g.impuls) + 1) + ": " +
           feld_und_wert(gezogenes_feld(g), einstellungen_, schreibweise_);
}

// M puts the marker in the middle of the time diagram and takes it away; the arrows move it along the
// columns, up and down between the time diagram and the spectrum diagrams, Home and End to the ends.
Bildtastenantwort Steuerung::marke_setzen(Bildbefehl befehl, int schritte) {
    Bildtastenantwort b;
    b.genommen = true;
    if (befehl == Bildbefehl::marke) {
        if (marke_) {
            marke_.reset();
            b.ansage = text(Text::tasten_marke_aus, sprache());
            return b;
        }
        b.antwort = griff_loslassen();
        marke_ = Marke{false, ZEIT.links + ZEIT.breite / 2};
        b.ansage = std::string(text(Text::tasten_marke, sprache())) + zeilen_text(tastenanzeige().zeilen);
        return b;
    }
    Marke& m = *marke_;
    const Rahmen& r = m.spektrum ? SPEKTRUM : ZEIT;
    switch (befehl) {
    case Bildbefehl::links: m.x = in_spalten(r, m.x - schritte); break;
    case Bildbefehl::rechts: m.x = in_spalten(r, m.x + schritte); break;
    case Bildbefehl::anfang: m.x = r.links; break;
    case Bildbefehl::ende: m.x = r.rechts(); break;
    case Bildbefehl::hoch:
    case Bildbefehl::runter: {
        // The same place across the frame in the other diagram.
        const bool spektrum = befehl == Bildbefehl::runter;
        if (spektrum == m.spektrum) break;
        const Rahmen& ziel = spektrum ? SPEKTRUM : ZEIT;
        m.x = ziel.links + (m.x - r.links) * ziel.breite / r.breite;
        m.spektrum = spektrum;
        break;
    }
    default: break;
    }
    b.ansage = zeilen_text(tastenanzeige().zeilen);
    return b;
}

Zeigeranzeige Steuerung::tastenanzeige() const {
    Zeigeranzeige z;
    if (!gezeichnet_) return z;
    if (marke_) {
        // On the time curve where it lies inside the frame, else in the frame's middle.
        int y = SPEKTRUM.oben + SPEKTRUM.hoehe / 2;
        if (!marke_->spektrum) {
            const Zeitgeometrie g = bild_.zeit.geometrie();
            y = std::clamp(g.y(zeitwert(*gezeichnet_, bild_.zeit, gezeichnet_->zeitfunktion, g.zeit(marke_->x))),
                           ZEIT.oben, ZEIT.unten());
        }
        z = zeiger_lesen(*gezeichnet_, bild_, marke_->x, y, schreibweise_);
        z.ansage = std::string(text(Text::tasten_marke, sprache())) + zeilen_text(z.zeilen);
        return z;
    }
    if (!tastengriff_ || !ziehen_) return z;
    const Griff g = tastengriff_->griff;
    const Impuls& p = einstellungen_.impulse[g.impuls];
    const Zeitgeometrie geo = ziehen_->achsen.geometrie();
    const int x = in_spalten(ZEIT, geo.x(g.art == Griffart::kante ? p.dT + p.T / 2 : p.dT));
    z.sichtbar = true;
    z.striche.push_back({x, ZEIT.oben, ZEIT.unten()});
    z.zeilen.push_back(text(griff_titel(g.art), sprache(), static_cast<int>(g.impuls) + 1));
    z.zeilen.push_back(feld_und_wert(gezogenes_feld(g), einstellungen_, schreibweise_));
    z.ansage = griff_ansage();
    const int y = ZEIT.oben + ZEIT.hoehe / 2;
    z.links = x > fenstermasse().client.breite - LABEL_PLATZ;
    z.x = z.links ? x - ABSTAND : x + ABSTAND;
    z.y = y + ABSTAND;
    const Farbschema f = farbschema(*gezeichnet_);
    z.farbe = f.text;
    z.hintergrund = f.fenster;
    return z;
}
