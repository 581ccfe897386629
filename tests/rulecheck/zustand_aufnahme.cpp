// Redraws states read from stdin on the recording canvas and writes what was drawn as JSON, one line a
// state, for the rule checker (regelpruefung.py). Input, one state a line, fields separated by blanks:
//   form1 form2 einfluss1 einfluss2 polung1 polung2 U1abs U2abs T1 T2 dT1 dT2 zeitfunktion darstellung
//   wmin wmax trenner farbig weiss
// (form: 0 RECHTECK, 1 DREIECK, 2 1 - cos²; numbers as decimal text, read in extended precision;
// trenner: the decimal separator, "." or ","). Extended numbers are written as C hex floats (%La), so
// the checker sees every bit.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "extended.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "spektrum.h"
#include "zahlformat.h"

namespace {

std::string hex(Extended v) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%La", v);
    return std::string("\"") + puffer + "\"";
}

std::string json_text(const std::string& s) {
    std::string aus = "\"";
    for (const unsigned char ch : s) {
        if (ch == '"' || ch == '\\') aus += '\\', aus += static_cast<char>(ch);
        else if (ch < 0x20) {
            char p[8];
            std::snprintf(p, sizeof p, "\\u%04x", ch);
            aus += p;
        } else aus += static_cast<char>(ch);
    }
    return aus + "\"";
}

int farbe(Farbe f) { return f.r << 16 | f.g << 8 | f.b; }

}  // namespace

int main() {
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        if (zeile.empty()) continue;
        std::istringstream ein(zeile);
        int f1, f2, e1, e2, p1, p2, zf, ds, wmin, wmax, farbig, weiss;
        std::string u1, u2, t1, t2, d1, d2, trenner;
        ein >> f1 >> f2 >> e1 >> e2 >> p1 >> p2 >> u1 >> u2 >> t1 >> t2 >> d1 >> d2 >> zf >> ds >> wmin >> wmax >>
            trenner >> farbig >> weiss;
        if (!ein) {
            std::cerr << "bad state line: " << zeile << "\n";
            return 2;
        }
        Einstellungen z;
        z.impulse[0].impulsform = static_cast<Impulsform>(f1), z.impulse[1].impulsform = static_cast<Impulsform>(f2);
        z.impulse[0].einfluss = static_cast<Einfluss>(e1), z.impulse[1].einfluss = static_cast<Einfluss>(e2), z.impulse[0].polung = (p1 < 0 ? Polung::negativ : Polung::positiv), z.impulse[1].polung = (p2 < 0 ? Polung::negativ : Polung::positiv);
        z.impulse[0].Uabs = std::strtold(u1.c_str(), nullptr), z.impulse[1].Uabs = std::strtold(u2.c_str(), nullptr);
        z.impulse[0].T = std::strtold(t1.c_str(), nullptr), z.impulse[1].T = std::strtold(t2.c_str(), nullptr);
        z.impulse[0].dT = std::strtold(d1.c_str(), nullptr), z.impulse[1].dT = std::strtold(d2.c_str(), nullptr);
        z.zeitfunktion = static_cast<Zeitfunktion>(zf), z.darstellung = static_cast<Darstellung>(ds), z.wmin_faktor = wmin, z.wmax_faktor = wmax;
        z.farbig = farbig != 0, z.weiss_hintergrund = weiss != 0;

        RecordingCanvas c;
        const Bild bild = neu_zeichnen(z, c, nullptr, nullptr, Schreibweise(Sprache::de, trenner[0]));
        // The last text each control was given, by name.
        std::map<std::string, std::string> texte;
        for (const Textaenderung& t : begleittexte(z, Schreibweise(Sprache::de, trenner[0]))) texte[t.control] = t.text;
        const Zeitdiagramm& d = bild.zeit;
        const Spektrum& s = bild.spektrum.spektrum;

        std::ostringstream o;
        o << "{\"eingabe\":" << json_text(zeile);
        o << ",\"werte\":{\"U1abs\":" << hex(z.impulse[0].Uabs) << ",\"U2abs\":" << hex(z.impulse[1].Uabs) << ",\"T1\":" << hex(z.impulse[0].T)
          << ",\"T2\":" << hex(z.impulse[1].T) << ",\"dT1\":" << hex(z.impulse[0].dT) << ",\"dT2\":" << hex(z.impulse[1].dT)
          << ",\"t_min\":" << hex(d.t_min) << ",\"t_max\":" << hex(d.t_max) << ",\"u_min\":" << hex(d.u_min)
          << ",\"u_max\":" << hex(d.u_max) << "}";
        o << ",\"controls\":{";
        bool erstes = true;
        for (const auto& [name, text] : texte) {
            o << (erstes ? "" : ",") << json_text(name) << ":" << json_text(text);
            erstes = false;
        }
        o << "},\"ops\":[";
        // [kind, x1, y1, x2, y2, pen width, pen colour, font colour, text]
        erstes = true;
        for (const RecordingCanvas::Op& op : c.ops()) {
            const char* art = nullptr;
            switch (op.kind) {
            case RecordingCanvas::Kind::rectangle: art = "R"; break;
            case RecordingCanvas::Kind::move_to: art = "M"; break;
            case RecordingCanvas::Kind::line_to: art = "L"; break;
            case RecordingCanvas::Kind::text: art = "T"; break;
            default: break;
            }
            if (!art) continue;
            o << (erstes ? "" : ",") << "[\"" << art << "\"," << op.x1 << "," << op.y1 << "," << op.x2 << "," << op.y2
              << "," << op.pen_width << "," << farbe(op.pen_color) << "," << farbe(op.font_color);
            if (op.kind == RecordingCanvas::Kind::text) o << "," << json_text(op.text);
            o << "]";
            erstes = false;
        }
        o << "],\"spektrum\":{";
        // the quantities the sweep computed for the display mode (the others are 0)
        const std::tuple<const char*, const Abtastwerte*, bool> felder[] = {
            {"realteil", &s.realteil, true}, {"imagteil", &s.imagteil, true}, {"betrag", &s.betrag, true},
            {"betrag_db", &s.betrag_db, s.spalten.db}, {"winkel", &s.winkel, s.spalten.winkel}};
        erstes = true;
        for (const auto& [name, feld, berechnet] : felder) {
            if (!berechnet) continue;
            o << (erstes ? "" : ",") << "\"" << name << "\":[";
            for (int n = 100 * wmin; n <= 100 * wmax + 99; ++n) o << (n == 100 * wmin ? "" : ",") << hex((*feld)[n]);
            o << "]";
            erstes = false;
        }
        o << "}}\n";
        std::cout << o.str();
    }
    return 0;
}
