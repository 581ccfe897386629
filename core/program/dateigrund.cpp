/*
 * Words a file error as one sentence in the chosen language and wraps it into the box for an
 * example that cannot be read or a file that cannot be saved. Both box functions get the cause
 * from dateigrund_text and pass it on to an overload of their own name that takes the finished
 * sentence. File and folder names go through dateiname_zitat before they enter a text.
 */
#include "dateigrund.h"

#include "beispiel.h"
#include "fremdtext.h"
#include "texte.h"

namespace {
Text art_text(Dateiart a) {
    switch (a) {
    case Dateiart::geraet: return Text::art_geraet;
    case Dateiart::fifo: return Text::art_fifo;
    case Dateiart::socket: return Text::art_socket;
    // Leaves the switch to share the return below with a value outside the enumeration.
    case Dateiart::unbekannt: break;
    }
    return Text::art_unbekannt;
}
}  // namespace

std::string dateiname_zitat(std::string_view name, Sprache sp) {
    // fremdtext shortens first and the quotes come after, so they are never cut off and do not
    // count towards DATEINAME_HOECHSTENS.
    return in_anfuehrung(fremdtext(name, DATEINAME_HOECHSTENS, Steuerzeichen::als_fragezeichen), sp);
}

std::string dateigrund_text(const Dateifehler& f, Sprache sp) {
    // Used by keine_datei, keine_datei_im_weg and verknuepfung_auf; the other causes ignore f.art.
    const std::string art(text(art_text(f.art), sp));
    switch (f.grund) {
    case Dateigrund::fehlt: return std::string(text(Text::datei_fehlt, sp));
    case Dateigrund::ist_ordner: return std::string(text(Text::datei_ist_ordner, sp));
    case Dateigrund::keine_datei: return text_mit(Text::lesen_keine_datei, sp, {art});
    case Dateigrund::zu_gross:
        // An unknown size is 0 and so never above the limit: it gets the sentence that names the
        // limit alone.
        return f.groesse > BEISPIEL_MAX_BYTES
                   ? text_mit(Text::beispiel_zu_gross, sp, {std::to_string(f.groesse), std::to_string(BEISPIEL_MAX_BYTES)})
                   : text_mit(Text::beispiel_zu_gross_ohne_zahl, sp, {std::to_string(BEISPIEL_MAX_BYTES)});
    case Dateigrund::kein_leserecht: return std::string(text(Text::datei_kein_leserecht, sp));
    case Dateigrund::name_nicht_eindeutig: return std::string(text(Text::datei_name_nicht_eindeutig, sp));
    case Dateigrund::ordner_fehlt: return text_mit(Text::datei_ordner_fehlt, sp, {dateiname_zitat(f.ordner, sp)});
    case Dateigrund::ordner_im_weg: return std::string(text(Text::datei_ordner_im_weg, sp));
    case Dateigrund::keine_datei_im_weg: return text_mit(Text::schreiben_keine_datei, sp, {art});
    case Dateigrund::verknuepfung_auf: return text_mit(Text::schreiben_verknuepfung, sp, {art});
    case Dateigrund::verknuepfung_leer: return std::string(text(Text::schreiben_verknuepfung_leer, sp));
    case Dateigrund::kein_schreibrecht:
        return text_mit(Text::datei_kein_schreibrecht, sp, {dateiname_zitat(f.ordner, sp)});
    case Dateigrund::schreibgeschuetzt: return std::string(text(Text::datei_schreibgeschuetzt, sp));
    case Dateigrund::platte_voll: return std::string(text(Text::datei_platte_voll, sp));
    case Dateigrund::nur_lesbar_eingebunden: return std::string(text(Text::datei_nur_lesbar_eingebunden, sp));
    case Dateigrund::name_zu_lang: return std::string(text(Text::datei_name_zu_lang, sp));
    case Dateigrund::zu_viele_verknuepfungen: return std::string(text(Text::datei_zu_viele_verknuepfungen, sp));
    case Dateigrund::ein_ausgabe: return std::string(text(Text::datei_ein_ausgabe, sp));
    // Together with a value outside the enumeration this ends in the sentence with f.fehlername,
    // so the function returns a text in every case.
    case Dateigrund::systemfehler: break;
    }
    return text_mit(Text::datei_systemfehler, sp, {f.fehlername});
}

std::string beispiel_nicht_lesbar_text(std::string_view dateiname, const Dateifehler& f, Sprache sp) {
    // The size is the file's own fault, worded as the reader words it.
    if (f.grund == Dateigrund::zu_gross)
        return text_mit(Text::beispiel_nicht_oeffnen, sp, {dateiname_zitat(dateiname, sp)}) + "\n" +
               dateigrund_text(f, sp);
    // No recursion: the second argument is a string here, which picks the overload for a finished
    // sentence.
    return beispiel_nicht_lesbar_text(dateiname, dateigrund_text(f, sp), sp);
}

std::string nicht_gespeichert_text(std::string_view dateiname, const Dateifehler& f, Sprache sp) {
    // Here too the string argument picks the other overload; zu_gross needs no wording of its own
    // when saving.
    return nicht_gespeichert_text(dateiname, dateigrund_text(f, sp), sp);
}
