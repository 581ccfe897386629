// A series worked through: one task after the other, its verdicts, hints and solution, and the panel
// that shows it.
#include "uebung.h"

#include "aufgabentexte.h"
#include "texte.h"

// The level and the start value are limited before the series is made from them, so a level of 7
// gives the tasks of level 3. Members are initialised in the order of their declaration, so stufe_
// and startwert_ have to be declared before reihe_.
Uebung::Uebung(int stufe, std::uint32_t startwert, int anzahl, const Einstellungen& vorher,
               const std::optional<Einstellungen>& vergleich_vorher)
    : stufe_(stufe < STUFE_MIN ? STUFE_MIN : stufe > STUFE_MAX ? STUFE_MAX : stufe),
      startwert_(startwert > STARTWERT_MAX ? STARTWERT_MAX : startwert),
      reihe_(aufgabenreihe(stufe_, startwert_, anzahl)),
      vorher_(vorher),
      vergleich_vorher_(vergleich_vorher) {
    aufgabe_beginnen();
}

// Resets everything that belongs to one task; richtige_ belongs to the series and stays. It also
// runs after the last task, when there is no current one.
void Uebung::aufgabe_beginnen() {
    eingabe_.clear();
    wahl_ = -1;
    urteil_ = {};
    erledigt_ = loesung_gezeigt_ = false;
    tipps_ = 0;
    // Counting must not touch aktuelle() once the series is finished, hence the 0.
    tippanzahl_ = fertig() ? 0 : static_cast<int>(tipps(*aktuelle()).size());
    neue_aufgabe_ = true;
    ansage_.clear();
}

// Returns a picture only for an answered prediction; otherwise the caller gets nothing to change,
// whatever the verdict.
std::optional<Bildvorgabe> Uebung::pruefen(const Einstellungen& gezeigt, const Schreibweise& sw) {
    const Aufgabe* a = aktuelle();
    // A finished task is not checked again, which keeps richtige_ from counting it twice.
    if (!a || erledigt_) return std::nullopt;
    std::optional<Bildvorgabe> bild;
    switch (a->art) {
    case Aufgabenart::finden: urteil_ = finden_pruefen(*a, gezeigt, sw); break;
    case Aufgabenart::ablesen: urteil_ = ablesen_pruefen(*a, eingabe_, sw); break;
    case Aufgabenart::vorhersagen:
        // Without a valid choice nothing changes: the task stays open and no verdict is set.
        if (wahl_ < 0 || wahl_ >= static_cast<int>(a->aussagen.size())) return std::nullopt;
        urteil_ = vorhersagen_pruefen(*a, wahl_, sw);
        erledigt_ = true;  // one answer: the change is made and shown
        bild = loesungsbild(*a, gezeigt);
        break;
    }
    // A wrong or unreadable answer to the other two kinds leaves the task open for another try. A
    // prediction is closed either way but counts only when right.
    if (urteil_.bewertung == Bewertung::richtig) {
        ++richtige_;
        erledigt_ = true;
    }
    ansage_ = urteil_.text;
    return bild;
}

void Uebung::tipp(const Schreibweise& sw) {
    if (fertig() || erledigt_ || tipps_ >= tippanzahl_) return;
    ++tipps_;
    // tipps_ is the number of hints shown, so the first press raises it to 1 and reads index 0.
    ansage_ = tipps(*aktuelle(), sw)[static_cast<std::size_t>(tipps_ - 1)];
}

// Needs a current task. The task is closed without raising richtige_, and pruefen and tipp do
// nothing on it from then on.
Bildvorgabe Uebung::loesung_zeigen(const Einstellungen& gezeigt, const Schreibweise& sw) {
    const Aufgabe& a = *aktuelle();
    erledigt_ = loesung_gezeigt_ = true;
    ansage_ = loesungstext(a, sw);
    return loesungsbild(a, gezeigt);
}

std::optional<Bildvorgabe> Uebung::weiter(const Einstellungen& gezeigt) {
    if (fertig()) return std::nullopt;
    // The number has to move first, because aufgabe_beginnen counts the hints of the task that is
    // then current. An unsolved task may be passed over.
    ++nummer_;
    aufgabe_beginnen();
    if (fertig()) return std::nullopt;
    return aufgabenbild(*aktuelle(), gezeigt);
}

// Builds the whole panel afresh from the state, so its labels follow the language of `sw`. The
// verdict and the announcement are stored texts and keep the language of the call that made them.
Uebungsanzeige Uebung::anzeige(const Schreibweise& sw) const {
    const Sprache s = sw.sprache;
    Uebungsanzeige z;
    z.offen = true;
    z.titel = text_mit(Text::uebung_titel, s, {std::to_string(stufe_)});
    z.pruefen_text = text(Text::uebung_pruefen, s);
    z.tipp_text = text(Text::uebung_tipp, s);
    z.loesung_text = text(Text::uebung_loesung, s);
    z.weiter_text = text(Text::uebung_weiter, s);
    z.beenden_text = text(Text::uebung_beenden, s);
    z.eingabe_name = text(Text::uebung_eingabe_name, s);
    z.wahlen_name = text(Text::uebung_wahlen_name, s);
    z.beenden = true;
    const int n = anzahl();
    // Returns early, as everything below needs a current task.
    if (fertig()) {
        z.fertig = true;
        z.fortschritt = text_mit(Text::uebung_fortschritt, s, {std::to_string(n), std::to_string(n), std::to_string(richtige_)});
        z.aufgabe = text_mit(Text::uebung_ende, s, {std::to_string(richtige_), std::to_string(n)});
        z.ansage = neue_aufgabe_ ? z.aufgabe : ansage_;
        return z;
    }
    const Aufgabe& a = *aktuelle();
    z.fortschritt = text_mit(Text::uebung_fortschritt, s,
                             {std::to_string(nummer_ + 1), std::to_string(n), std::to_string(richtige_)});
    z.art = a.art;
    z.art_text = artname(a.art, s);
    z.aufgabe = aufgabentext(a, sw);
    z.mit_eingabe = a.art == Aufgabenart::ablesen;
    // Set only while the task is new; later the field keeps its default, since an answer may have
    // been typed by then.
    if (z.mit_eingabe && neue_aufgabe_) z.eingabe_text = "";
    if (a.art == Aufgabenart::vorhersagen) {
        z.wahlen = wahltexte(a, sw);
        z.gewaehlt = wahl_;
    }
    z.bewertung = urteil_.bewertung;
    z.urteil = urteil_.text;
    const std::vector<std::string> alle = tipps(a, sw);
    // tipps_ never exceeds the number counted at the start, so the range stays inside the list.
    z.tipps.assign(alle.begin(), alle.begin() + tipps_);
    if (loesung_gezeigt_ || erledigt_) z.loesung = loesungstext(a, sw);

    switch (a.art) {
    case Aufgabenart::finden: z.pruefen = !erledigt_; break;
    // An answer of nothing but blanks cannot be checked.
    case Aufgabenart::ablesen: z.pruefen = !erledigt_ && eingabe_.find_first_not_of(' ') != std::string::npos; break;
    case Aufgabenart::vorhersagen: z.pruefen = !erledigt_ && wahl_ >= 0; break;
    }
    z.tipp = !erledigt_ && tipps_ < tippanzahl_;
    // Once solved, only "Zeitfunktion finden" still offers it: other settings can have the same
    // spectrum, so the target may differ from what the student set.
    z.loesung_zeigen = !loesung_gezeigt_ && !(erledigt_ && a.art != Aufgabenart::finden);
    z.weiter = true;
    // A new task is announced with its kind, progress and text.
    z.ansage = neue_aufgabe_ ? z.fortschritt + ". " + z.art_text + ": " + z.aufgabe : ansage_;
    return z;
}
