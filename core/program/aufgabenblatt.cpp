// A worksheet and its answer key from the series a panel would work through.
#include "aufgabenblatt.h"

#include "aufgabentexte.h"
#include "beispiel.h"
#include "texte.h"
#include "uebung_wert.h"

Aufgabenblatt aufgabenblatt(int stufe, std::uint32_t startwert, int anzahl, const Schreibweise& sw) {
    const Sprache s = sw.sprache;
    const std::vector<Aufgabe> reihe = aufgabenreihe(stufe, startwert, anzahl);
    stufe = reihe.front().stufe;  // clamped like the series
    const std::string st = std::to_string(stufe), sw_text = std::to_string(startwert);
    Aufgabenblatt b;
    b.titel = text_mit(Text::uebung_blatt_titel, s, {st, sw_text});
    b.loesungen_titel = text_mit(Text::uebung_blatt_loesungen, s, {st, sw_text});
    b.hinweis = text_mit(Text::uebung_blatt_hinweis, s, {uebung_wert({stufe, startwert})});
    const Einstellungen standard;  // the pictures in the default display and colours
    int nr = 0;
    for (const Aufgabe& a : reihe) {
        Blattaufgabe x;
        x.nummer = ++nr;
        x.ueberschrift = text_mit(Text::uebung_blatt_aufgabe, s, {std::to_string(nr), artname(a.art, s)});
        x.text = aufgabentext(a, sw);
        const std::vector<std::string> wahlen = wahltexte(a, sw);
        for (std::size_t i = 0; i < wahlen.size(); ++i)
            x.wahlen.push_back(std::string(1, static_cast<char>('a' + i)) + ") " + wahlen[i]);
        x.bild = aufgabenbild(a, standard);
        x.loesung_ueberschrift = text_mit(Text::uebung_blatt_loesung, s, {std::to_string(nr)});
        x.loesung_einstellungen = einstellungen_in_worten(a.loesung(), sw);
        x.loesung_werte = loesungswerte(a, sw);
        x.loesung_erklaerung = loesungstext(a, sw);
        // The answer key's picture is what its example file opens: a file keeps no reference drawn in the
        // spectrum alone, so the solution of "Zeitfunktion finden" stands alone (it covers the target
        // exactly anyway); a prediction keeps its picture before as a whole reference.
        x.loesung_bild = loesungsbild(a, standard);
        if (x.loesung_bild.vergleich_nur_spektrum) x.loesung_bild = {x.loesung_bild.einstellungen, std::nullopt, false};
        const Bildvorgabe& l = x.loesung_bild;
        x.beispiel = beispiel_schreiben(l.einstellungen, l.vergleich ? &*l.vergleich : nullptr);
        x.beispiel_name = "aufgabe_" + std::to_string(nr) + BEISPIEL_ENDUNG;
        b.aufgaben.push_back(std::move(x));
    }
    return b;
}

Bild bild_zeichnen(const Bildvorgabe& b, Canvas& c, const Schreibweise& sw) {
    return neu_zeichnen(b.einstellungen, c, b.vergleich ? &*b.vergleich : nullptr, nullptr, sw, b.vergleich_nur_spektrum);
}
