// The words of a task: what it asks, its statements, hints and solution, each from the catalog.
#include "aufgabentexte.h"

#include "spektrum.h"
#include "spektrum_diagramm.h"
#include "texte.h"
#include "zahlformat.h"

namespace {
// Makes an owned string of a catalog entry, so that it can be returned, joined with + or listed
// among the arguments of text_mit.
std::string t(Text k, Sprache s) { return std::string(text(k, s)); }

// Has no default branch, so a compiler that checks enum switches can point out a new Aussage
// without a text. The return after the switch only serves a value outside the enumeration.
Text aussage_text(Aussage a) {
    switch (a) {
    case Aussage::schmaler_hoeher: return Text::uebung_aussage_schmaler_hoeher;
    case Aussage::breiter_niedriger: return Text::uebung_aussage_breiter_niedriger;
    case Aussage::nur_hoeher: return Text::uebung_aussage_nur_hoeher;
    case Aussage::nur_winkel: return Text::uebung_aussage_nur_winkel;
    case Aussage::winkel_faellt: return Text::uebung_aussage_winkel_faellt;
    case Aussage::winkel_steigt: return Text::uebung_aussage_winkel_steigt;
    case Aussage::betrag_halbiert: return Text::uebung_aussage_betrag_halbiert;
    case Aussage::mal_jw: return Text::uebung_aussage_mal_jw;
    case Aussage::durch_jw: return Text::uebung_aussage_durch_jw;
    case Aussage::null_bleibt: return Text::uebung_aussage_null_bleibt;
    case Aussage::vorzeichen: return Text::uebung_aussage_vorzeichen;
    case Aussage::unveraendert: return Text::uebung_aussage_unveraendert;
    case Aussage::konjugiert: return Text::uebung_aussage_konjugiert;
    }
    return Text::uebung_aussage_unveraendert;
}

// The phrase for the change alone; aufgabentext sets it into the question together with the pulse
// number.
Text aenderung_text(Aenderung a) {
    switch (a) {
    case Aenderung::breite_verdoppeln: return Text::uebung_aenderung_verdoppeln;
    case Aenderung::breite_halbieren: return Text::uebung_aenderung_halbieren;
    case Aenderung::verschieben: return Text::uebung_aenderung_verschieben;
    case Aenderung::ableiten: return Text::uebung_aenderung_ableiten;
    case Aenderung::polung_umkehren: return Text::uebung_aenderung_polung;
    }
    return Text::uebung_aenderung_verdoppeln;
}

Text form_text(Impulsform f) {
    switch (f) {
    case Impulsform::rechteck: return Text::uebung_rechteck;
    case Impulsform::dreieck: return Text::uebung_dreieck;
    case Impulsform::cos2: return Text::uebung_cos2;
    }
    return Text::uebung_rechteck;
}

// "0.25" of a sample index: its w as a multiple of wo.
std::string vielfaches(int stelle, char trenner) { return kurz(Extended(stelle) / 100, trenner); }

// "%5.1f" without its padding: degrees and decibels as the axes show them.
std::string eine_stelle(Extended x, char trenner) {
    // The formatter pads on the left, so a short value arrives with leading blanks, which would
    // show up as gaps inside a sentence.
    std::string s = format_fixed5_1(x, trenner);
    s.erase(0, s.find_first_not_of(' '));
    // A small negative value such as -0.04 is rounded to "-0.0". A text made of nothing but these
    // characters is a zero and loses its minus, while "-0.5" contains a 5 and keeps it. Both
    // separators are in the set because `trenner` is already in the text here.
    if (s.find_first_not_of("-0.,") == std::string::npos && s[0] == '-') s.erase(0, 1);  // no "-0.0"
    return s;
}

// Fills the one catalog sentence that describes a pulse; the hints, the solution and the answer
// key all use it. The arguments go in as number, shape, differentiated or not, polarity, Uabs, T,
// dT, and the wording in each language has to count on that order.
std::string impuls_in_worten(const Impuls& p, int nr, const Schreibweise& sw) {
    const Sprache s = sw.sprache;
    return text_mit(Text::uebung_impuls_worte, s,
                    {std::to_string(nr), t(form_text(p.impulsform), s),
                     t(p.abgeleitet() ? Text::uebung_abgeleitet : Text::uebung_unveraendert, s),
                     t(p.polung == Polung::positiv ? Text::positiv : Text::negativ, s),
                     kurz(p.Uabs, sw.trenner), kurz(p.T, sw.trenner), kurz(p.dT, sw.trenner)});
}

// Evaluates the spectrum directly at w = 0 and not from a sampled curve, so the result does not
// depend on the w range set in `e`.
Extended betrag_bei_null(const Einstellungen& e) { return spektralwert(e, Extended(0)).betrag; }
}  // namespace

// Formats with a point first, whatever `trenner` is, because the trimming below searches for '.'.
// The separator asked for is put in last.
std::string kurz(Extended x, char trenner) {
    std::string s = format_fixed5(x, '.');
    // Zeros are cut only behind a point; without this test "100" would shrink to "1". The point
    // also stops the loop, so the string cannot run empty.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        // For a whole number all decimals are gone by now and the point is left at the end: 4 has
        // become "4." and turns into "4", while 0.5 stays "0.5".
        if (s.back() == '.') s.pop_back();
    }
    // A tiny negative value loses all its zeros and leaves "-0", which must not reach a sentence.
    if (s == "-0") s = "0";
    for (char& c : s)
        if (c == '.') c = trenner;
    return s;
}

std::string artname(Aufgabenart art, Sprache s) {
    switch (art) {
    case Aufgabenart::finden: return t(Text::uebung_art_finden, s);
    case Aufgabenart::ablesen: return t(Text::uebung_art_ablesen, s);
    case Aufgabenart::vorhersagen: break;
    }
    return t(Text::uebung_art_vorhersagen, s);
}

// Takes any number: 1 and below give the first name, 2 the second, everything else the third.
std::string stufenname(int stufe, Sprache s) {
    return t(stufe <= 1 ? Text::uebung_stufe1 : stufe == 2 ? Text::uebung_stufe2 : Text::uebung_stufe3, s);
}

// Joins the pulses with the catalog's "and", which is put in only when a pulse has already been
// written. The result is empty when no pulse takes part.
std::string einstellungen_in_worten(const Einstellungen& e, const Schreibweise& sw) {
    std::string aus;
    for (std::size_t k = 0; k < 2; ++k) {
        // A pulse of height 0 adds nothing to the time function and is left out even if it counts.
        // The numbering does not close up: if only the second pulse remains, it is still called
        // pulse 2.
        if (!e.zaehlt(k) || e.impulse[k].Uabs == 0) continue;
        if (!aus.empty()) aus += text(Text::uebung_und, sw.sprache);
        aus += impuls_in_worten(e.impulse[k], static_cast<int>(k) + 1, sw);
    }
    return aus;
}

// Chooses by kind first, then by level, question or change. The hints and solution texts here and
// the verdict on a prediction take the theorem from this one place, so they cannot name different
// ones.
std::string satztext(const Aufgabe& a, Sprache s) {
    switch (a.art) {
    case Aufgabenart::finden: return t(a.stufe == 3 ? Text::uebung_satz_addition : Text::uebung_satz_aehnlichkeit, s);
    case Aufgabenart::ablesen:
        // The angle and the time shift belong together, since dT is read from the slope of the
        // angle. The other questions are about zeros and magnitude, which a shift leaves alone.
        if (a.frage == Frage::verschiebung || a.frage == Frage::winkel) return t(Text::uebung_satz_verschiebung, s);
        return t(Text::uebung_satz_aehnlichkeit, s);
    case Aufgabenart::vorhersagen: break;
    }
    switch (a.aenderung) {
    case Aenderung::breite_verdoppeln:
    case Aenderung::breite_halbieren: return t(Text::uebung_satz_aehnlichkeit, s);
    case Aenderung::verschieben: return t(Text::uebung_satz_verschiebung, s);
    case Aenderung::ableiten: return t(Text::uebung_satz_ableitung, s);
    // Reversing the polarity has no theorem of its own and leaves the switch for the addition
    // theorem below.
    case Aenderung::polung_umkehren: break;
    }
    return t(Text::uebung_satz_addition, s);
}

// The first two kinds return inside the switch; a prediction leaves it and is put together at the
// end.
std::string aufgabentext(const Aufgabe& a, const Schreibweise& sw) {
    const Sprache s = sw.sprache;
    switch (a.art) {
    case Aufgabenart::finden: return t(a.stufe == 3 ? Text::uebung_finden_zwei : Text::uebung_finden_eins, s);
    case Aufgabenart::ablesen:
        switch (a.frage) {
        case Frage::nullstelle: return t(Text::uebung_frage_nullstelle, s);
        case Frage::wert_bei_null: return t(Text::uebung_frage_wert_bei_null, s);
        // The sample is named as a multiple of wo, so index 25 appears as 0.25 (or 0,25). The dB
        // question does the same.
        case Frage::winkel: return text_mit(Text::uebung_frage_winkel, s, {vielfaches(a.stelle, sw.trenner)});
        case Frage::db_wert: return text_mit(Text::uebung_frage_db, s, {vielfaches(a.stelle, sw.trenner)});
        case Frage::verschiebung: return t(Text::uebung_frage_verschiebung, s);
        }
        break;
    case Aufgabenart::vorhersagen: break;
    }
    // `impuls` counts from 0, the sentences count from 1.
    const int nr = static_cast<int>(a.impuls) + 1;
    return text_mit(Text::uebung_vorhersagen_frage, s, {text(aenderung_text(a.aenderung), s, nr), std::to_string(nr)});
}

// Keeps the order of a.aussagen. Both `richtig` and the student's choice are indices into this
// list, so sorting or filtering here would make them point at other statements.
std::vector<std::string> wahltexte(const Aufgabe& a, const Schreibweise& sw) {
    std::vector<std::string> aus;
    for (const Aussage x : a.aussagen) aus.push_back(t(aussage_text(x), sw.sprache));
    return aus;
}

// The number of hints must depend on the task alone and not on `sw`: Uebung counts them once with
// the default notation and later fetches single ones in the current language. The last hint of a
// task "Zeitfunktion finden" gives a pulse away completely, so the order matters too.
std::vector<std::string> tipps(const Aufgabe& a, const Schreibweise& sw) {
    const Sprache s = sw.sprache;
    std::vector<std::string> aus;
    switch (a.art) {
    case Aufgabenart::finden: {
        const Einstellungen& z = a.ziel;
        // Two pulses give five hints: the sum, the magnitude, the value at w = 0, and then one for
        // each pulse.
        if (a.stufe == 3) {
            aus.push_back(t(Text::uebung_tipp_finden_summe, s));
            aus.push_back(t(Text::uebung_tipp_finden_betrag, s));
            aus.push_back(text_mit(Text::uebung_tipp_finden_wert_bei_null, s, {format_exp4(betrag_bei_null(z), sw.trenner)}));
            for (int k = 0; k < 2; ++k)
                aus.push_back(text_mit(Text::uebung_tipp_finden_impuls, s, {impuls_in_worten(z.impulse[static_cast<std::size_t>(k)], k + 1, sw)}));
            break;
        }
        const Impuls& p = z.impulse[0];
        aus.push_back(t(Text::uebung_tipp_finden_betrag, s));
        aus.push_back(text_mit(Text::uebung_tipp_finden_nullstelle, s, {format_exp4(nullstelle(z), sw.trenner)}));
        // Differentiating multiplies the spectrum by j w, which makes it 0 at w = 0. The value
        // there then says nothing about the height, so another hint takes its place.
        if (p.abgeleitet()) aus.push_back(t(Text::uebung_tipp_finden_abgeleitet, s));
        else aus.push_back(text_mit(Text::uebung_tipp_finden_wert_bei_null, s, {format_exp4(betrag_bei_null(z), sw.trenner)}));
        // Without a shift this hint is left out, so a single pulse has four hints, or five when it
        // is shifted.
        if (p.dT != 0) aus.push_back(t(Text::uebung_tipp_finden_winkel, s));
        aus.push_back(text_mit(Text::uebung_tipp_finden_impuls, s, {impuls_in_worten(p, 1, sw)}));
        break;
    }
    case Aufgabenart::ablesen: {
        // Indexed by the number of the Frage, so the entries must stay in the order of that
        // enumeration. A new question needs an entry at the same position.
        static constexpr Text ERSTER[] = {Text::uebung_tipp_ablesen_nullstelle, Text::uebung_tipp_ablesen_wert_bei_null,
                                          Text::uebung_tipp_ablesen_winkel, Text::uebung_tipp_ablesen_db,
                                          Text::uebung_tipp_ablesen_verschiebung};
        aus.push_back(t(ERSTER[static_cast<int>(a.frage)], s));
        // The hint's range is twice as wide as the accepted one: with exakt 5 and toleranz 0.2 it
        // runs from 4.6 to 5.4, while answers from 4.8 to 5.2 count.
        const Extended weit = a.toleranz * 2;
        // Degrees and decibels get one decimal as on the axes, the other quantities the exponent
        // form.
        const auto zahl = [&](Extended x) {
            return a.frage == Frage::winkel || a.frage == Frage::db_wert ? eine_stelle(x, sw.trenner) : format_exp4(x, sw.trenner);
        };
        aus.push_back(text_mit(Text::uebung_tipp_ablesen_naeherung, s, {zahl(a.exakt - weit), zahl(a.exakt + weit)}));
        break;
    }
    case Aufgabenart::vorhersagen:
        // At level 3 the change affects only one part of a sum, so the hint on the sum comes
        // before the theorem.
        if (a.stufe == 3) aus.push_back(t(Text::uebung_tipp_finden_summe, s));
        aus.push_back(satztext(a, s));
        break;
    }
    return aus;
}

// Explains by kind: the target in words, the exact value with what it follows from, or the right
// statement. The theorem is added for the time shift and for predictions.
std::string loesungstext(const Aufgabe& a, const Schreibweise& sw) {
    const Sprache s = sw.sprache;
    switch (a.art) {
    case Aufgabenart::finden:
        return text_mit(Text::uebung_loesung_finden, s, {einstellungen_in_worten(a.ziel, sw)});
    case Aufgabenart::ablesen: {
        const Extended wo = nullstelle(a.ziel);
        // The frequency behind the sample index: with stelle = 25 it is a quarter of wo. The angle
        // and dB answers give it next to the multiple.
        const Extended w = Extended(a.stelle) / 100 * wo;
        switch (a.frage) {
        case Frage::nullstelle: {
            const Impuls& p = a.ziel.impulse[0];
            // A rectangle has its own explanation of the first zero, the other two shapes share
            // one. T is passed along because the zero follows from the width.
            return text_mit(p.impulsform == Impulsform::rechteck ? Text::uebung_loesung_nullstelle_rechteck
                                                                 : Text::uebung_loesung_nullstelle_andere,
                            s, {kurz(p.T, sw.trenner), format_exp4(a.exakt, sw.trenner)});
        }
        case Frage::wert_bei_null: return text_mit(Text::uebung_loesung_wert_bei_null, s, {format_exp4(a.exakt, sw.trenner)});
        case Frage::winkel:
            return text_mit(Text::uebung_loesung_winkel, s,
                            {vielfaches(a.stelle, sw.trenner), format_exp4(w, sw.trenner), eine_stelle(a.exakt, sw.trenner)});
        case Frage::db_wert:
            return text_mit(Text::uebung_loesung_db, s,
                            {vielfaches(a.stelle, sw.trenner), format_exp4(w, sw.trenner), eine_stelle(a.exakt, sw.trenner)});
        case Frage::verschiebung:
            return text_mit(Text::uebung_loesung_verschiebung, s, {kurz(a.exakt, sw.trenner)}) + " " + satztext(a, s);
        }
        break;
    }
    case Aufgabenart::vorhersagen: break;
    }
    // `richtig` has to be a valid index into the statements, since the access is not
    // range-checked.
    return text_mit(Text::uebung_loesung_vorhersagen, s, {wahltexte(a, sw)[static_cast<std::size_t>(a.richtig)]}) + " " +
           satztext(a, s);
}

std::string loesungswerte(const Aufgabe& a, const Schreibweise& sw) {
    switch (a.art) {
    case Aufgabenart::finden: return einstellungen_in_worten(a.ziel, sw);
    case Aufgabenart::ablesen: return loesungstext(a, sw);
    case Aufgabenart::vorhersagen: break;
    }
    // The letter is counted on from 'a', so richtig = 2 gives "c) ". It fits a printed list only
    // if that shows the statements in the order of a.aussagen.
    return std::string(1, static_cast<char>('a' + a.richtig)) + ") " + wahltexte(a, sw)[static_cast<std::size_t>(a.richtig)];
}
