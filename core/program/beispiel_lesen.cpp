// Reading an example file: everything is checked before anything is taken.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "beispiel.h"
#include "beispiel_felder.h"
#include "beispiel_texthilfen.h"
#include "dateigrund.h"
#include "texte.h"

namespace {
// The ranges are plain ASCII, so the result doesn't depend on a locale, and the bytes of an umlaut
// are refused. An empty name fails too, which makes a line such as "= 5" an error of form and not
// an unknown setting.
bool ist_name(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// "1.0" -> {1, 0}; nothing for anything else (at most four digits each side).
std::optional<std::pair<int, int>> version_lesen(std::string_view s) {
    const auto punkt = s.find('.');
    if (punkt == std::string_view::npos) return std::nullopt;
    auto zahl = [](std::string_view z) -> std::optional<int> {
        // Four digits keep x at 9999 at most, so the sum below can't overflow an int. The empty
        // check refuses "1." and ".0"; in "1.0.2" the right side is "0.2", whose point is no
        // digit.
        if (z.empty() || z.size() > 4) return std::nullopt;
        int x = 0;
        for (char c : z) {
            if (c < '0' || c > '9') return std::nullopt;
            x = x * 10 + (c - '0');
        }
        return x;
    };
    const auto major = zahl(s.substr(0, punkt)), minor = zahl(s.substr(punkt + 1));
    if (!major || !minor) return std::nullopt;
    return std::pair{*major, *minor};
}
}  // namespace

Beispiel_gelesen beispiel_lesen(std::string_view dateiname, std::string_view inhalt, const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    Beispiel_gelesen ergebnis;
    const std::string kopf = text_mit(Text::beispiel_nicht_oeffnen, sp, {dateiname_zitat(dateiname, sp)}) + "\n";
    auto zeile_nr = [sp](int nr) { return zeile_text(nr, sp); };
    auto zit = [sp](std::string_view s) { return zitat(s, sp); };
    // Sets only the error text. The settings are put into the result at the very end, so a failed
    // read never hands out half of a file.
    auto fehler = [&](std::string text) {
        ergebnis.fehlertext = kopf + std::move(text);
        return ergebnis;
    };

    if (inhalt.size() > BEISPIEL_MAX_BYTES)
        return fehler(text_mit(Text::beispiel_zu_gross, sp,
                               {std::to_string(inhalt.size()), std::to_string(BEISPIEL_MAX_BYTES)}));
    if (const auto p = utf8_fehler(inhalt); p != std::string_view::npos) {
        const auto zeile = 1 + std::count(inhalt.begin(), inhalt.begin() + static_cast<std::ptrdiff_t>(p), '\n');
        return fehler(zeile_nr(static_cast<int>(zeile)) + std::string(text(Text::beispiel_kein_utf8, sp)));
    }
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
    if (ohne_raender(inhalt).empty()) return fehler(std::string(text(Text::beispiel_leer, sp)));

    // Split into lines; a last line without line break counts too.
    std::vector<std::string_view> zeilen;
    // A line break at the very end opens no further line: "a\n" gives one line, "a\n\nb" gives
    // three, the middle one empty but counted, so that the line numbers match an editor's.
    for (std::size_t anfang = 0; anfang < inhalt.size();) {
        auto ende = inhalt.find('\n', anfang);
        if (ende == std::string_view::npos) ende = inhalt.size();
        zeilen.push_back(inhalt.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }

    // Line 1: format and version.
    const std::string_view erste = ohne_raender(zeilen[0]);
    const std::string erwartet = BEISPIEL_KOPF + " " + beispiel_version_text();
    // The blank after the format's name is part of the comparison, so a longer word that merely
    // starts with it is refused. As the line was trimmed before, the name alone without a version
    // ends here too.
    if (erste.substr(0, BEISPIEL_KOPF.size() + 1) != BEISPIEL_KOPF + " ")
        return fehler(zeile_nr(1) + text_mit(Text::beispiel_kein_anfang, sp, {zit(erste), zit(erwartet)}));
    const auto version = version_lesen(ohne_raender(erste.substr(BEISPIEL_KOPF.size() + 1)));
    // Together with the next check this leaves only major version 1; 0.x is refused as unknown,
    // 2.0 as too new.
    if (!version || version->first < 1)
        return fehler(zeile_nr(1) +
                      text_mit(Text::beispiel_version_unbekannt, sp, {zit(erste.substr(BEISPIEL_KOPF.size() + 1))}));
    if (version->first > BEISPIEL_VERSION_MAJOR)
        return fehler(zeile_nr(1) + text_mit(Text::beispiel_version_neuer, sp,
                                             {std::to_string(version->first) + "." + std::to_string(version->second),
                                              std::to_string(BEISPIEL_VERSION_MAJOR)}));
    // From here a file marked 1.2 may hold names not in the table, and they are skipped; in 1.0
    // and 1.1 the same names are errors. Missing known settings are errors in every version.
    const bool neuere_unterversion = version->second > BEISPIEL_VERSION_MINOR;

    const auto& alle = beispielfelder();
    // Line of each setting, 0 = not yet; [0] the settings, [1] the held reference (from version 1.1).
    std::vector<int> gelesen_in[2] = {std::vector<int>(alle.size(), 0), std::vector<int>(alle.size(), 0)};
    // In a 1.0 file the prefix has no meaning: the name is looked up with the prefix still on it
    // and ends as an unknown setting.
    const bool vergleich_erlaubt = version->second >= 1;
    Einstellungen b, v;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const int nr = static_cast<int>(i + 1);
        const std::string_view zeile = ohne_raender(zeilen[i]);
        if (zeile.empty() || zeile.front() == '#') continue;
        const auto gleich = zeile.find('=');
        const std::string_view name = gleich == std::string_view::npos ? zeile : ohne_raender(zeile.substr(0, gleich));
        // Without "=" the name is the whole line, which might well pass ist_name, so the missing
        // sign is tested on its own. It also ensures that gleich is a real position when the value
        // is cut out below.
        if (gleich == std::string_view::npos || !ist_name(name))
            return fehler(zeile_nr(nr) + text_mit(Text::beispiel_keine_form, sp, {zit(zeile)}));
        // Only the first "=" divides the line; further ones belong to the value and are left to
        // the setting's reader.
        const std::string_view wert = ohne_raender(zeile.substr(gleich + 1));

        const bool ist_vergleich = vergleich_erlaubt && name.substr(0, BEISPIEL_VERGLEICH.size()) == BEISPIEL_VERGLEICH;
        const std::string_view feldname = ist_vergleich ? name.substr(BEISPIEL_VERGLEICH.size()) : name;
        // k is the setting's place in the table and also the index into both line lists, so these
        // must keep the table's length and order.
        std::size_t k = 0;
        while (k < alle.size() && alle[k].name != feldname) ++k;
        if (k == alle.size()) {
            if (neuere_unterversion) continue;  // a later addition this program does not know
            return fehler(zeile_nr(nr) + text_mit(Text::beispiel_unbekannte_angabe, sp, {zit(name)}));
        }
        std::vector<int>& gelesen = gelesen_in[ist_vergleich ? 1 : 0];
        if (gelesen[k])
            return fehler(zeile_nr(nr) + text_mit(Text::beispiel_steht_schon, sp, {zit(name), std::to_string(gelesen[k])}));
        gelesen[k] = nr;
        std::string problem = alle[k].lesen(wert, ist_vergleich ? v : b, sw);
        if (!problem.empty()) {
            // The reader names the setting; a reference's line names its own key.
            if (ist_vergleich) problem.insert(0, BEISPIEL_VERGLEICH);
            return fehler(zeile_nr(nr) + problem);
        }
    }
    // The first gap in the table's order is reported, without a line number because there is no
    // line to point at. No default silently stands in for a missing setting.
    for (std::size_t k = 0; k < alle.size(); ++k)
        if (!gelesen_in[0][k]) return fehler(text_mit(Text::beispiel_zeile_fehlt, sp, {zit(alle[k].name + " = …")}));
    // A reference is kept whole or not at all.
    const bool mit_vergleich = std::any_of(gelesen_in[1].begin(), gelesen_in[1].end(), [](int z) { return z != 0; });
    if (mit_vergleich)
        for (std::size_t k = 0; k < alle.size(); ++k)
            if (!gelesen_in[1][k])
                return fehler(
                    text_mit(Text::beispiel_zeile_fehlt, sp, {zit(BEISPIEL_VERGLEICH + alle[k].name + " = …")}));

    // Runs after the completeness checks, so it judges values that were read and not defaults.
    // Without a reference only b is tested, since v was then never filled.
    for (int teil = 0; teil < (mit_vergleich ? 2 : 1); ++teil) {
        const Einstellungen& x = teil == 0 ? b : v;
        if (!x.ohne_impuls()) continue;
        // Looks in the list of the half being tested, so an error in the reference points at the
        // reference's own lines. The 0 is returned only for a name the table doesn't hold.
        auto zeile_von = [&](const char* name) {
            for (std::size_t k = 0; k < alle.size(); ++k)
                if (alle[k].name == name) return gelesen_in[teil][k];
            return 0;
        };
        return fehler(text_mit(Text::beispiel_beide_null, sp,
                               {std::to_string(zeile_von("U1abs")), std::to_string(zeile_von("U2abs"))}));
    }
    // Reached only when every check has passed; the reference stays unset when the file has none.
    if (mit_vergleich) ergebnis.vergleich = v;
    ergebnis.beispiel = b;
    return ergebnis;
}
