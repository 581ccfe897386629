/*
 * Holds the program's wording in German and English in one constant table and hands it out by key
 * and language. The table's rows stand at the positions of their keys, so a lookup is a plain
 * array access, and a check at compile time stops the build when that order is broken. A caption
 * can go through up to two further steps: the pulse number is put in first, then blanks are folded
 * for speech. Both steps build new strings and leave the table untouched.
 */
#include "texte.h"

#include <array>

namespace {
struct Eintrag {
    // Read only by the compile-time check; the lookup goes by position and never compares this
    // key.
    Text schluessel;
    // Neither wording may be null, since the lookup turns the pointer into a string_view, which
    // reads up to the terminating zero.
    const char* de;
    const char* en;
};

// In the order of the keys (checked below at compile time).
constexpr Eintrag KATALOG[] = {
    {Text::impuls_titel, "Impuls #: Normierte Daten  u# ( t )", "Pulse #: Normalised data  u# ( t )"},
    {Text::polung_titel, " Impuls # : Polarit\u00E4t ", " Pulse # : Polarity "},
    {Text::positiv, "positiv", "positive"},
    {Text::negativ, "negativ", "negative"},
    {Text::scheitelwert, "Scheitelwert #  =", "Peak value #  ="},
    {Text::breite1, "Max. Impulsbreite  T1 =", "Max. pulse width  T1 ="},
    {Text::breite2, "Max. Impulsbreite T2  = ", "Max. pulse width T2  = "},
    {Text::verschiebung1, "Zeitverschiebung  dT1 = ", "Time shift  dT1 = "},
    {Text::verschiebung2, "Zeitverschiebung dT2 = ", "Time shift dT2 = "},
    {Text::form_titel, " Impulsform w\u00E4hlen ", " Choose pulse shape "},
    {Text::form_rechteck, "Rechteck, unipolar", "Rectangle, unipolar"},
    {Text::form_dreieck, "Dreieck, unipolar", "Triangle, unipolar"},
    {Text::form_cos2, "1 - cos \u00B2 ( x ) - Verlauf", "1 - cos \u00B2 ( x ) - shape"},
    {Text::einfluss_titel, " Impulsform beeinflussen ", " Modify pulse shape "},
    {Text::einfluss_unveraendert, "Impulsform unver\u00E4ndert \u00FCbernehmen", "Take pulse shape unchanged"},
    {Text::einfluss_ableiten, "Impuls nach der normierten Zeit ableiten", "Differentiate by normalised time"},
    {Text::beenden, "Beenden", "Quit"},
    {Text::invertieren, "Invertieren", "Invert"},
    {Text::infos, "Infos", "Info"},
    {Text::darstellung_titel,
     " Darstellung der Spektraldichtefunktion  zur oben ausgew\u00E4hlten Zeitfunktion  nach ",
     " Spectral density of the time function chosen above, shown as "},
    {Text::darstellung_linear, "Betrag ( linear ) und Winkel  ", "Magnitude ( linear ) and angle  "},
    {Text::darstellung_db, "Betrag ( in dB ) und Winkel", "Magnitude ( in dB ) and angle"},
    {Text::darstellung_real, "Realteil und Imagin\u00E4rteil", "Real and imaginary part"},
    {Text::zeitfunktion_titel, " Auswahl und Anzeige der Zeitfunktion ", " Choice and display of the time function "},
    {Text::name_farbknopf, "Farbig oder schwarz-wei\u00DF zeichnen", "Draw in colour or black and white"},
    {Text::bild_name, "Bild: Zeitfunktion und Spektraldichte", "Picture: time function and spectral density"},
    {Text::bild_darstellung, "Darstellung: ", "Display: "},
    {Text::bild_frequenzbereich, "Frequenzbereich: ", "Frequency range: "},
    {Text::bild_minimum, "Minimum = ", "Minimum = "},
    {Text::bild_maximum, "Maximum = ", "Maximum = "},
    {Text::bild_kein_impuls, "Kein Impuls gezeigt (Scheitelwert 0).", "No pulse shown (peak value 0)."},
    {Text::titel_betrag, "Betrag der gew\u00E4hlten Spektraldichtefunktion", "Magnitude of the chosen spectral density"},
    {Text::titel_winkel, "Winkel der gew\u00E4hlten Spektraldichtefunktion", "Angle of the chosen spectral density"},
    {Text::titel_betrag_db, "Auf des Maximum bezogener Betrag der gew\u00E4hlten Spektraldichte-Funktion",
     "Magnitude of the chosen spectral density relative to its maximum"},
    {Text::titel_winkel_db, "Winkel der gew\u00E4hlten Spektraldichte-Funktion", "Angle of the chosen spectral density"},
    {Text::titel_realteil, "Realteil der gew\u00E4hlten Spektraldichte-Funktion", "Real part of the chosen spectral density"},
    {Text::titel_imagteil, "Imagin\u00E4rteil der gew\u00E4hlten Spektraldichte-Funktion",
     "Imaginary part of the chosen spectral density"},
    {Text::zeit_unterschrift_u1, "Betrachtet wird die Zeitfunktion       u1 ( t )",
     "Time function examined:       u1 ( t )"},
    {Text::zeit_unterschrift_u2, "Betrachtet wird die Zeitfunktion       u2 ( t )",
     "Time function examined:       u2 ( t )"},
    {Text::zeit_unterschrift_uges, "Betrachtet wird die Zeitfuktion        u ges ( t ) = u1 ( t ) + u2 ( t )",
     "Time function examined:        u ges ( t ) = u1 ( t ) + u2 ( t )"},
    {Text::spektrum_unterschrift_u1,
     "In den Bildern ist die Spektraldichte-Funktion       U1 ( j w )      dargestellt.",
     "The diagrams show the spectral density       U1 ( j w )      ."},
    {Text::spektrum_unterschrift_u2,
     "In den Bildern ist die Spektraldichte-Funktion       U2 ( j w )      dargestellt.",
     "The diagrams show the spectral density       U2 ( j w )      ."},
    {Text::spektrum_unterschrift_uges,
     "In den Bildern ist die Spektraldichte-Funktion       U ges ( j w ) = U1 ( j w ) + U2 ( j w )       dargestellt.",
     "The diagrams show the spectral density       U ges ( j w ) = U1 ( j w ) + U2 ( j w )       ."},
    {Text::formel_titel_zeit, "Impuls # :  u#  ( t ) = ", "Pulse # :  u#  ( t ) = "},
    {Text::formel_titel_spektrum, "Impuls # :  U#  ", "Pulse # :  U#  "},
    {Text::fenster_titel,
     "    PROGRAMM    SPEKTRON     Lehrprogramm Signale und Systeme    Version 05.01    Stand 06.09.15",
     "    PROGRAM    SPEKTRON     Teaching program Signals and Systems    Version 05.01    As of 06.09.15"},
    {Text::vergleich_unterschrift, "d\u00FCnn: festgehaltener Vergleich", "thin: held reference"},
    {Text::zeiger_betrag, "Betrag", "Magnitude"},
    {Text::zeiger_winkel, "Winkel", "Angle"},
    {Text::zeiger_realteil, "Realteil", "Real part"},
    {Text::zeiger_imagteil, "Imagin\u00E4rteil", "Imaginary part"},
    // the page's own texts; the readout for screen readers
    {Text::seite_laden, "SPEKTRON wird geladen \u2026", "Loading SPEKTRON \u2026"},
    {Text::seite_start_fehler, "SPEKTRON konnte nicht starten: ", "SPEKTRON could not start: "},
    {Text::seite_beendet, "Das Programm SPEKTRON wurde beendet.", "The program SPEKTRON has been closed."},
    {Text::seite_neu_starten, "Neu starten", "Restart"},
    {Text::sprache_wahl, "Sprache", "Language"},
    // Each language's own name: offered in it whatever the page speaks.
    {Text::sprache_name, "Deutsch", "English"},
    {Text::zeiger_ansage, "Werte unter dem Zeiger: ", "Values under the pointer: "},
};

// Equal length plus a matching key at each index means that no key is missing, doubled or out of
// place. If the rows of positiv (2) and negativ (3) were swapped, the loop would stop at i = 2,
// where it finds key 3.
constexpr bool in_reihenfolge() {
    // anzahl stands last in the enum without a value of its own, so it equals the number of keys
    // before it. The loop alone would not notice a missing last row, because it only visits rows
    // that exist.
    if (std::size(KATALOG) != static_cast<std::size_t>(Text::anzahl)) return false;
    for (std::size_t i = 0; i < std::size(KATALOG); ++i)
        if (static_cast<std::size_t>(KATALOG[i].schluessel) != i) return false;
    return true;
}
// A new key therefore needs its row at the same position in the table, and it must go before
// anzahl.
static_assert(in_reihenfolge(), "the catalog holds every key once, in the order of the keys");
}  // namespace

// The view points into a string literal, so it stays valid for the whole run and callers need not
// copy it. There is no bounds check: t must be a real key, not anzahl, which would index one past
// the last row.
std::string_view text(Text t, Sprache s) {
    const Eintrag& e = KATALOG[static_cast<std::size_t>(t)];
    // German is the fallback: any value of s other than en gets it.
    return s == Sprache::en ? e.en : e.de;
}

std::string text(Text t, Sprache s, int k) {
    std::string aus;
    // The two-argument call picks the overload that returns the raw wording, so this is no
    // recursion.
    for (const char c : text(t, s)) {
        // Each '#' is replaced, not just the first: with k = 2, "Pulse #: Normalised data  u# ( t
        // )" becomes "Pulse 2: Normalised data  u2 ( t )".
        if (c == '#') aus += std::to_string(k);
        else aus += c;
    }
    return aus;
}

// Only the plain space counts as blank; tabs and other white space are copied as they are. An
// empty caption, or one of spaces alone, gives an empty string.
std::string gefaltet(std::string_view caption) {
    std::string aus;
    bool blank = false;
    for (const char c : caption) {
        if (c == ' ') {
            blank = true;
            continue;
        }
        // A run of spaces is only remembered until the next other character arrives. Leading ones
        // are dropped because aus is still empty, trailing ones because nothing follows to write
        // them. " Pulse 1 : Polarity " thus becomes "Pulse 1 : Polarity".
        if (blank && !aus.empty()) aus += ' ';
        blank = false;
        aus += c;
    }
    return aus;
}
