// What each user action does to the settings and what the face must show for it. The handlers of the
// selection controls, the buttons, the edits and the start-up live here, free of any toolkit.
#include "steuerung.h"

#include "texte.h"

#include <cmath>

#include "anordnung.h"
#include "beispiel.h"
#include "dezimaltrenner_wahl.h"
#include "farben.h"
#include "fenstertitel.h"
#include "link_adresse.h"
#include "sichtbarkeit.h"
#include "steuerelemente.h"
#include "zahlformat.h"

namespace {
constexpr int TASKLEISTE = 28;  // kept free below the window when it is centred
const char* const FENSTER = "Form1";

// The controls whose captions follow the text colour, so that they stay readable on a black window.
const char* const TEXT_FARBE_STEUERELEMENTE[] = {"RG_spektrum", "RG_zeitfunktion", "l_wo", "L_wmin", "L_wmax"};

// What the face must colour for the scheme of the two flags.
void farben_setzen(const Einstellungen& e, Antwort& a) {
    const Farbschema s = farbschema(e);
    a.farben.push_back({FENSTER, Farbaenderung::Rolle::hintergrund, s.fenster});
    for (const char* name : TEXT_FARBE_STEUERELEMENTE) a.farben.push_back({name, Farbaenderung::Rolle::text, s.text});
    for (Sichtbarkeit& v : sichtbarkeiten(e)) a.sichtbar.push_back(std::move(v));
}

// Every selection control showing e, in the table's order.
void alle_auswahlen(const Einstellungen& e, Antwort& a) {
    for (const Steuerelement& s : steuerelemente())
        if (s.bindung) a.auswahlen.push_back({s.name, s.bindung.item(e)});
}

// Every edit's text for e, in the table's order.
void alle_eingaben(const Einstellungen& e, char trenner, Antwort& a) {
    for (const Steuerelement& s : steuerelemente())
        if (s.feld) a.texte.push_back({s.name, eingabe_anzeige(*s.feld, feldwert(e, *s.feld), trenner)});
}

// The rectangle takes back the differentiation of its pulse when it is chosen.
void rechteck_regel(const Einstellungen& vorher, Einstellungen& e) {
    for (std::size_t k = 0; k < e.impulse.size(); ++k) {
        Impuls& p = e.impulse[k];
        if (p.impulsform == Impulsform::rechteck && vorher.impulse[k].impulsform != Impulsform::rechteck)
            p.einfluss = Einfluss::unveraendert;
    }
}

// The last text the answer writes into a control, if it writes one.
const std::string* letzter_text(const Antwort& a, const std::string& control) {
    for (auto t = a.texte.rbegin(); t != a.texte.rend(); ++t)
        if (t->control == control) return &t->text;
    return nullptr;
}

// Every text beside the picture of e that the answer does not already end with.
void alle_begleittexte(const Einstellungen& e, const Schreibweise& sw, Antwort& a) {
    for (Textaenderung& t : begleittexte(e, sw)) {
        const std::string* zuletzt = letzter_text(a, t.control);
        if (!zuletzt || *zuletzt != t.text) a.texte.push_back(std::move(t));
    }
}

}  // namespace

Steuerung::Steuerung(Sprache sprache, std::string_view trenner_der_umgebung)
    : schreibweise_(sprache, dezimaltrenner_aus(trenner_der_umgebung, sprache)),
      feldtexte_(start_feldtexte(schreibweise_.trenner)) {
    verlauf_.beginnen(stand());
}

Bildschirmangaben bildschirmangaben(const ScreenFacts& s) {
    Bildschirmangaben b;
    b.breite = s.device_width();
    b.hoehe = s.device_height();
    b.dpi = static_cast<int>(std::lround(s.logical_dpi_x() * s.device_pixel_ratio()));
    b.logische_breite = s.width();
    b.logische_hoehe = s.height();
    return b;
}

Antwort Steuerung::start(const Bildschirmangaben& bildschirm, int& position_x, int& position_y) {
    Antwort a;
    // The display checks only inform; at most one box. The screen's size matters only at 96 dpi.
    const bool ist_96_dpi = bildschirm.dpi == 96;
    constexpr Groesse kleinster = anordnung::KLEINSTER_BILDSCHIRM;
    if (ist_96_dpi && (bildschirm.breite < kleinster.breite || bildschirm.hoehe < kleinster.hoehe))
        a.boxen.push_back({BoxKind::information, std::string(text(Text::warnung_bildschirm, sprache()))});
    if (!ist_96_dpi) a.boxen.push_back({BoxKind::information, std::string(text(Text::warnung_aufloesung, sprache()))});

    // The defaults. The edits show a blank in front of every number at start, E_Shift1 included.
    einstellungen_ = Einstellungen{};
    a.texte.push_back({FENSTER, fenstertitel(sprache(), beispiel_)});
    const std::array<std::string, 6> start_texte = start_feldtexte(schreibweise_.trenner);
    for (const Steuerelement& s : steuerelemente())
        if (s.feld) a.texte.push_back({s.name, start_texte[static_cast<std::size_t>(*s.feld)]});
    alle_begleittexte(einstellungen_, schreibweise_, a);
    alle_auswahlen(einstellungen_, a);
    farben_setzen(einstellungen_, a);
    offen_.reset();
    mit_enter_.reset();
    feldtexte_ = start_texte;
    verlauf_.beginnen(stand());

    // Centred above the strip kept free for a task bar, in the face's own units. Integer division
    // drops the remainder toward zero; negative places are used as they are.
    position_x = (bildschirm.logische_breite - anordnung::FENSTER.breite) / 2;
    position_y = (bildschirm.logische_hoehe - TASKLEISTE - anordnung::FENSTER.hoehe) / 2;
    a.redraws = 1;
    return a;
}

Antwort Steuerung::auswahl(const std::string& control, int item) {
    Antwort a = handeln([&] { return auswahl_ausfuehren(control, item); });
    // A refused pending entry stops the choice: the control, which already shows the new item,
    // shows the settings' item again.
    if (a.fokus == Fokus::zurueck_ins_feld)
        if (const int gezeigt = gezeigtes_item(einstellungen_, control); gezeigt >= 0) a.auswahlen.push_back({control, gezeigt});
    return a;
}

Antwort Steuerung::auswahl_ausfuehren(const std::string& control, int item) {
    Antwort a;
    const Steuerelement* s = steuerelement(control);
    const bool auswahl_element = s && (s->art == Steuerart::radiogruppe || s->art == Steuerart::liste);
    if (!auswahl_element || item < 0 || item >= static_cast<int>(s->items.size()) ||
        item == gezeigtes_item(einstellungen_, control))
        return a;
    const Einstellungen vorher = einstellungen_;
    s->bindung.waehlen(einstellungen_, item);
    rechteck_regel(vorher, einstellungen_);
    a.redraws = 1;
    // A group the rule changed shows its new item, set silently; its own handling would have redrawn
    // at once, and this control's a second time.
    for (const Steuerelement& andere : steuerelemente()) {
        if (!andere.bindung || andere.name == control) continue;
        const int neu = andere.bindung.item(einstellungen_);
        if (neu == andere.bindung.item(vorher)) continue;
        a.auswahlen.push_back({andere.name, neu});
        ++a.redraws;
    }
    return a;
}

Antwort Steuerung::knopf(const std::string& control) {
    return handeln([&] { return knopf_ausfuehren(control); });
}

Antwort Steuerung::knopf_ausfuehren(const std::string& control) {
    Antwort a;
    Einstellungen& z = einstellungen_;
    if (control == "Bende") {
        a.beenden = true;
    } else if (control == "B_info") {
        a.boxen.push_back({BoxKind::information, std::string(text(Text::infos_tabelle, sprache()))});
    } else if (control == "B_hinter" || control == "B_mono") {
        bool& flag = control == "B_hinter" ? z.weiss_hintergrund : z.farbig;
        flag = !flag;
        farben_setzen(z, a);
        a.redraws = 1;
    }
    return a;
}

void Steuerung::eingabe_getippt(Eingabefeld feld, std::string_view text) {
    mit_enter_.reset();
    offen_ = OffeneEingabe{feld, std::string(text)};
}

Antwort Steuerung::uebernehmen(Eingabefeld feld, std::string_view text) {
    vorrat_leeren();
    Antwort a;
    const Eingabeergebnis r = eingabe_bewerten(einstellungen_, feld, std::string(text), schreibweise_);
    if (r.gespeichert) a.texte.push_back({feldname(feld), r.neuer_text});
    if (r.fehlertext) {
        a.boxen.push_back({BoxKind::error, *r.fehlertext});
        a.fokus = Fokus::zurueck_ins_feld;
        a.feld = feldname(feld);
    }
    if (r.neu_zeichnen) a.redraws = 1;
    return a;
}

// The texts beside the picture that changed since `vorher`, unless the answer already ends with
// them; an edit the answer writes holds no pending entry any more.
void Steuerung::abschliessen(Antwort& a, const Einstellungen& vorher) {
    if (vorher != einstellungen_) {
        const std::vector<Textaenderung> alt = begleittexte(vorher, schreibweise_);
        std::vector<Textaenderung> neu = begleittexte(einstellungen_, schreibweise_);
        for (std::size_t i = 0; i < neu.size(); ++i) {
            const std::string* zuletzt = letzter_text(a, neu[i].control);
            if (zuletzt ? *zuletzt != neu[i].text : alt[i].text != neu[i].text) a.texte.push_back(std::move(neu[i]));
        }
    }
    if (offen_ && letzter_text(a, feldname(offen_->feld))) offen_.reset();
}

Antwort Steuerung::handeln(const std::function<Antwort()>& handlung) {
    mit_enter_.reset();
    vorrat_leeren();
    const Einstellungen vorher = einstellungen_;
    Antwort a = offen_ ? uebernehmen(offen_->feld, offen_->text) : Antwort{};
    nachfuehren(a);  // the entry is a step of its own, before the action's
    if (a.boxen.empty()) anhaengen(a, handlung());
    abschliessen(a, vorher);
    nachfuehren(a);
    return a;
}

Antwort Steuerung::offene_eingabe_uebernehmen() {
    return handeln([] { return Antwort{}; });
}

Antwort Steuerung::eingabe_verlassen(Eingabefeld feld, std::string_view text) {
    if (mit_enter_ && mit_enter_->feld == feld && mit_enter_->text == text) {
        mit_enter_.reset();
        return {};
    }
    mit_enter_.reset();
    const Einstellungen vorher = einstellungen_;
    Antwort a = uebernehmen(feld, text);
    abschliessen(a, vorher);
    nachfuehren(a);
    return a;
}

Antwort Steuerung::taste(Eingabefeld feld, Taste t, std::string_view text) {
    mit_enter_.reset();
    if (t != Taste::enter) return {};
    const Einstellungen vorher = einstellungen_;
    Antwort a = uebernehmen(feld, text);
    if (a.boxen.empty()) {
        a.fokus = Fokus::weiter;
        a.feld = feldname(feld);
        mit_enter_ = OffeneEingabe{feld, *letzter_text(a, feldname(feld))};
    }
    abschliessen(a, vorher);
    nachfuehren(a);
    return a;
}

Antwort Steuerung::eingabe_geklickt(Eingabefeld feld) {
    mit_enter_.reset();
    Antwort a;
    a.fokus = Fokus::hin_und_zurueck;
    a.feld = feldname(feld);
    return a;
}

Antwort Steuerung::alles_anzeigen() const {
    Antwort a;
    alle_eingaben(einstellungen_, schreibweise_.trenner, a);
    alle_begleittexte(einstellungen_, schreibweise_, a);
    alle_auswahlen(einstellungen_, a);
    farben_setzen(einstellungen_, a);
    a.redraws = 1;
    return a;
}

Antwort Steuerung::beispiel_oeffnen(std::string_view dateiname, std::string_view inhalt) {
    return handeln([&] {
        const Beispiel_gelesen gelesen = beispiel_lesen(dateiname, inhalt, schreibweise_);
        if (!gelesen.beispiel) {
            Antwort a;
            a.boxen.push_back({BoxKind::error, gelesen.fehlertext});
            return a;
        }
        einstellungen_ = *gelesen.beispiel;
        vergleich_ = gelesen.vergleich;  // the file's reference, or none
        vergleich_nur_spektrum_ = false;
        return alles_anzeigen();
    });
}

Antwort Steuerung::vergleich_festhalten() {
    return handeln([&] {
        Antwort a;
        vergleich_ = einstellungen_;
        vergleich_nur_spektrum_ = false;
        a.redraws = 1;
        return a;
    });
}

Antwort Steuerung::vergleich_entfernen() {
    return handeln([&] {
        Antwort a;
        if (!vergleich_) return a;
        vergleich_.reset();
        vergleich_nur_spektrum_ = false;
        a.redraws = 1;
        return a;
    });
}

// A drag's frames share what did not change between them (ziehen_->vorrat).
const Bild& Steuerung::zeichnen(Canvas& c) {
    neu_zeichnen(einstellungen_, c, bild_, vergleich_ ? &*vergleich_ : nullptr, ziehen_ ? &ziehen_->achsen : nullptr,
                 schreibweise_, ziehen_ ? &ziehen_->vorrat : nullptr, vergleich_nur_spektrum_);
    gezeichnet_ = einstellungen_;
    return bild_;
}

Zeigeranzeige Steuerung::zeiger(int x, int y) const {
    if (!gezeichnet_) return {};
    return zeiger_lesen(*gezeichnet_, bild_, x, y, schreibweise_);
}

Griff Steuerung::griff(int x, int y) const {
    if (!gezeichnet_ || ziehen_) return {};
    return griff_finden(*gezeichnet_, bild_.zeit, x, y);
}

Antwort Steuerung::ziehen_beginnen(int x, int y, Druck druck) {
    mit_enter_.reset();
    const Einstellungen vorher = einstellungen_;
    Antwort a = offen_ ? uebernehmen(offen_->feld, offen_->text) : Antwort{};
    nachfuehren(a);  // the entry is a step of its own, before the drag's
    if (a.boxen.empty() && griff(x, y).art != Griffart::keiner) {
        // The press aimed at the picture shown. An entry just committed changes it: the drag keeps
        // that picture's scales, so the entry's data is drawn in them first, and the press grips what
        // lies under it there.
        if (a.redraws > 0) {
            const Zeitachsen achsen{bild_.zeit.t_min, bild_.zeit.t_max, bild_.zeit.u_min, bild_.zeit.u_max};
            LeereCanvas c;
            neu_zeichnen(einstellungen_, c, bild_, vergleich_ ? &*vergleich_ : nullptr, &achsen, schreibweise_,
                         nullptr, vergleich_nur_spektrum_);
            gezeichnet_ = einstellungen_;
        }
        const Griff g = griff(x, y);
        if (g.art != Griffart::keiner) {
            ziehen_ = ziehen_anfangen(*gezeichnet_, bild_.zeit, g, x, y);
            a.zieht = true;
            druck_ = druck;
            schwelle_offen_ = druck.art != Zeigerart::maus;
            druck_zeichnete_ = a.redraws > 0;
        }
    }
    abschliessen(a, vorher);
    nachfuehren(a);
    return a;
}

// The drag changes its one value in the settings as they are now: an entry committed meanwhile (Enter
// in an edit while the button is held) stays.
Antwort Steuerung::ziehen(int x, int y) {
    mit_enter_.reset();
    Antwort a;
    if (!ziehen_) return a;
    if (schwelle_offen_) {
        if (!ueber_ziehschwelle(druck_, ziehen_->x0, ziehen_->y0, x, y)) return a;
        schwelle_offen_ = false;
    }
    const Eingabefeld f = gezogenes_feld(ziehen_->griff);
    Einstellungen neu = einstellungen_;
    feldwert(neu, f) = feldwert(gezogen(*ziehen_, x, y), f);
    if (neu == einstellungen_) return a;
    const Einstellungen vorher = einstellungen_;
    einstellungen_ = neu;
    a.texte.push_back({feldname(f), eingabe_anzeige(f, feldwert(einstellungen_, f), schreibweise_.trenner)});
    a.redraws = 1;
    abschliessen(a, vorher);
    nachfuehren(a);
    return a;
}

Antwort Steuerung::ziehen_beenden() {
    mit_enter_.reset();
    Antwort a;
    if (!ziehen_) return a;
    ziehen_.reset();
    a.redraws = schwelle_offen_ && !druck_zeichnete_ ? 0 : 1;
    schwelle_offen_ = false;
    nachfuehren(a);  // the whole drag is one step
    return a;
}

Antwort Steuerung::ziehen_abbrechen() {
    mit_enter_.reset();
    Antwort a;
    if (!ziehen_) return a;
    if (schwelle_offen_) {  // nothing moved: only the press's entry, if any, wants the normal scales
        ziehen_.reset();
        schwelle_offen_ = false;
        a.redraws = druck_zeichnete_ ? 1 : 0;
        return a;
    }
    const Eingabefeld f = gezogenes_feld(ziehen_->griff);
    const Einstellungen vorher = einstellungen_;
    feldwert(einstellungen_, f) = feldwert(ziehen_->anfang, f);
    ziehen_.reset();
    a.texte.push_back({feldname(f), eingabe_anzeige(f, feldwert(einstellungen_, f), schreibweise_.trenner)});
    a.redraws = 1;
    abschliessen(a, vorher);
    nachfuehren(a);
    return a;
}

// Going back and forth.

Stand Steuerung::stand() const { return Stand{einstellungen_, vergleich_, feldtexte_}; }

// The edits show a blank in front of every number at start, E_Shift1 included.
std::array<std::string, 6> Steuerung::start_feldtexte(char trenner) {
    const Einstellungen standard;
    std::array<std::string, 6> t;
    for (const Steuerelement& s : steuerelemente())
        if (s.feld) t[static_cast<std::size_t>(*s.feld)] = std::string(1, ' ') + format_exp4(feldwert(standard, *s.feld), trenner);
    return t;
}

void Steuerung::nachfuehren(const Antwort& a) {
    for (const Textaenderung& t : a.texte)
        if (const std::optional<Eingabefeld> f = eingabefeld(t.control)) feldtexte_[static_cast<std::size_t>(*f)] = t.text;
    if (!ziehen_ && !einstellungen_.ohne_impuls()) verlauf_.merken(stand());
}

Antwort Steuerung::zeigen(const Stand& ziel) {
    Antwort a;
    for (const Steuerelement& s : steuerelemente()) {
        if (!s.feld) continue;
        const std::string& t = ziel.feldtexte[static_cast<std::size_t>(*s.feld)];
        if (t != feldtexte_[static_cast<std::size_t>(*s.feld)]) a.texte.push_back({s.name, t});
    }
    if (ziel.gleiche_werte(stand())) return a;
    for (const Steuerelement& s : steuerelemente()) {
        if (!s.bindung) continue;
        const int item = s.bindung.item(ziel.einstellungen);
        if (item != s.bindung.item(einstellungen_)) a.auswahlen.push_back({s.name, item});
    }
    const bool andere_farben = ziel.einstellungen.weiss_hintergrund != einstellungen_.weiss_hintergrund ||
                               ziel.einstellungen.farbig != einstellungen_.farbig;
    einstellungen_ = ziel.einstellungen;
    vergleich_ = ziel.vergleich;
    if (andere_farben) farben_setzen(einstellungen_, a);
    a.redraws = 1;
    return a;
}

Antwort Steuerung::rueckgaengig() {
    if (ziehen_) return {};
    return handeln([&] {
        const std::optional<Stand> ziel = verlauf_.zurueck(stand());
        return ziel ? zeigen(*ziel) : Antwort{};
    });
}

Antwort Steuerung::wiederholen() {
    if (ziehen_) return {};
    return handeln([&] {
        const std::optional<Stand> ziel = verlauf_.vor();
        return ziel ? zeigen(*ziel) : Antwort{};
    });
}

Antwort Steuerung::standardwerte() {
    if (ziehen_) return {};
    return handeln([&] { return zeigen(Stand{Einstellungen{}, std::nullopt, start_feldtexte(schreibweise_.trenner)}); });
}

// A pending entry may yet become a step to undo.
bool Steuerung::kann_rueckgaengig() const { return !ziehen_ && (offen_ || verlauf_.kann_zurueck(stand())); }
bool Steuerung::kann_wiederholen() const { return !ziehen_ && verlauf_.kann_vor(); }

Menuelage Steuerung::menuelage() const {
    return Menuelage{.vergleich_gehalten = vergleich_.has_value(), .rueckgaengig = kann_rueckgaengig(),
                     .wiederholen = kann_wiederholen(),
                     .uebung = uebung_ ? Uebungsmenue::beenden : Uebungsmenue::beginnen};
}

Antwort Steuerung::beispiel_benannt(std::string_view pfad) {
    beispiel_ = std::string(pfad);
    Antwort a;
    a.texte.push_back({FENSTER, fenstertitel(sprache(), beispiel_)});
    return a;
}

std::string Steuerung::seitentitel() const { return ::seitentitel(sprache(), beispiel_); }

Antwort Steuerung::hilfe() {
    return handeln([&] {
        Antwort a;
        a.boxen.push_back({BoxKind::information, std::string(text(Text::programmhilfe, sprache()))});
        return a;
    });
}
std::string Steuerung::link(std::string_view seitenadresse) const {
    if (uebung_) return uebung_link_adresse(seitenadresse, uebung_->wahl());
    return link_adresse(seitenadresse, beispiel_text());
}

// A task's picture is set as an example opens: every control shows it.
Antwort Steuerung::bild_setzen(const Bildvorgabe& b) {
    einstellungen_ = b.einstellungen;
    vergleich_ = b.vergleich;
    vergleich_nur_spektrum_ = b.vergleich && b.vergleich_nur_spektrum;
    return alles_anzeigen();
}

void Steuerung::uebung_melden(Antwort& a) {
    a.uebung = uebung_->anzeige(schreibweise_);
    uebung_->gesendet();
}

Antwort Steuerung::uebung_beginnen(int stufe, std::uint32_t startwert, int anzahl) {
    return handeln([&] {
        // A series under way gives back what it found, so that the new one keeps the student's own.
        if (uebung_) {
            einstellungen_ = uebung_->vorher();
            vergleich_ = uebung_->vergleich_vorher();
            vergleich_nur_spektrum_ = false;
        }
        uebung_.emplace(stufe, startwert, anzahl, einstellungen_, vergleich_);
        Antwort a = bild_setzen(aufgabenbild(*uebung_->aktuelle(), einstellungen_));
        uebung_melden(a);
        return a;
    });
}

Antwort Steuerung::uebung_eingabe(std::string_view text) {
    Antwort a;
    if (!uebung_) return a;
    uebung_->eingabe(text);
    uebung_melden(a);
    return a;
}

Antwort Steuerung::uebung_waehlen(int wahl) {
    Antwort a;
    if (!uebung_) return a;
    uebung_->waehlen(wahl);
    uebung_melden(a);
    return a;
}

Antwort Steuerung::uebung_knopf(Uebungsknopf knopf) {
    if (!uebung_) return {};
    return handeln([&] {
        Antwort a;
        switch (knopf) {
        case Uebungsknopf::pruefen:
            if (const std::optional<Bildvorgabe> b = uebung_->pruefen(einstellungen_, schreibweise_)) a = bild_setzen(*b);
            break;
        case Uebungsknopf::tipp: uebung_->tipp(schreibweise_); break;
        case Uebungsknopf::loesung:
            if (!uebung_->fertig()) a = bild_setzen(uebung_->loesung_zeigen(einstellungen_, schreibweise_));
            break;
        case Uebungsknopf::weiter:
            if (const std::optional<Bildvorgabe> b = uebung_->weiter(einstellungen_)) a = bild_setzen(*b);
            break;
        case Uebungsknopf::beenden:
            einstellungen_ = uebung_->vorher();
            vergleich_ = uebung_->vergleich_vorher();
            vergleich_nur_spektrum_ = false;
            uebung_.reset();
            a = alles_anzeigen();
            a.uebung = Uebungsanzeige{};  // closed
            return a;
        }
        uebung_melden(a);
        return a;
    });
}

std::optional<Uebungswahl> Steuerung::uebung_wahl() const {
    if (!uebung_) return std::nullopt;
    return uebung_->wahl();
}

std::optional<Uebungsanzeige> Steuerung::uebung_anzeige() const {
    if (!uebung_) return std::nullopt;
    Uebungsanzeige z = uebung_->anzeige(schreibweise_);
    z.ansage.clear();
    return z;
}
