#include "texte.h"

#include <array>

namespace {
struct Eintrag {
    Text schluessel;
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
    // boxes, dialogs, menus, start-up warnings, Infos, the command line
    {Text::box_information, "Informationen", "Information"},
    {Text::box_fehler, "Fehler", "Error"},
    {Text::zitat_auf, "\u201E", "\u201C"},
    {Text::zitat_zu, "\u201C", "\u201D"},
    {Text::oder, " oder ", " or "},
    {Text::eingabe_ihre, "Ihre Eingabe   %1", "Your entry   %1"},
    {Text::eingabe_keine_zahl, "ist keine zul\u00E4ssige Zahl !", "is not a valid number!"},
    {Text::eingabe_unzulaessige_zeichen,
     "enth\u00E4lt unzul\u00E4ssige Zeichen !",
     "contains characters that are not allowed!"},
    {Text::eingabe_ausserhalb,
     "   liegt ausserhalb des zul\u00E4ssigen Wertebereiches!",
     "   lies outside the permitted range!"},
    {Text::eingabe_bereich, "%1 <= Zahl <= %2", "%1 <= number <= %2"},
    {Text::eingabe_beide_null,
     "Beide Scheitelwerte d\u00FCrfen   NICHT  GLEICHZEITIG   NULL  sein !",
     "The two peak values must   NOT  BOTH   BE  ZERO!"},
    {Text::beispiel_nicht_oeffnen,
     "Das Beispiel %1 l\u00E4sst sich nicht \u00F6ffnen.",
     "The example %1 cannot be opened."},
    {Text::beispiel_zu_gross,
     "Die Datei ist mit %1 Bytes zu gro\u00DF; ein Beispiel hat h\u00F6chstens %2 Bytes.",
     "The file is too large with %1 bytes; an example has at most %2 bytes."},
    {Text::beispiel_kein_utf8, "Der Text ist kein g\u00FCltiges UTF-8.", "The text is not valid UTF-8."},
    {Text::beispiel_leer, "Die Datei ist leer.", "The file is empty."},
    {Text::beispiel_kein_anfang,
     "%1 ist nicht der Anfang eines SPEKTRON-Beispiels (%2).",
     "%1 is not the start of a SPEKTRON example (%2)."},
    {Text::beispiel_version_unbekannt, "Die Formatversion %1 ist unbekannt.", "The format version %1 is unknown."},
    {Text::beispiel_version_neuer,
     "Das Beispiel hat die neuere Formatversion %1; dieses Programm liest die Versionen bis %2.x.",
     "The example has the newer format version %1; this program reads versions up to %2.x."},
    {Text::beispiel_keine_form,
     "%1 hat nicht die Form \u201EName = Wert\u201C.",
     "%1 does not have the form \u201Cname = value\u201D."},
    {Text::beispiel_unbekannte_angabe, "Unbekannte Angabe %1.", "Unknown setting %1."},
    {Text::beispiel_steht_schon, "%1 steht schon in Zeile %2.", "%1 already appears in line %2."},
    {Text::beispiel_zeile_fehlt, "Die Zeile %1 fehlt.", "The line %1 is missing."},
    {Text::beispiel_beide_null,
     "Zeilen %1 und %2: Beide Scheitelwerte sind 0; sie d\u00FCrfen nicht gleichzeitig 0 sein.",
     "Lines %1 and %2: both peak values are 0; they must not both be 0."},
    {Text::beispiel_zeile, "Zeile %1: ", "Line %1: "},
    {Text::beispiel_wahl,
     "%1 ist nicht zul\u00E4ssig; erlaubt ist %2.",
     "%1 is not allowed; the allowed values are %2."},
    {Text::beispiel_ganzzahl,
     "%1 ist nicht zul\u00E4ssig; erlaubt ist eine ganze Zahl von %2 bis %3.",
     "%1 is not allowed; the value must be a whole number from %2 to %3."},
    {Text::beispiel_keine_zahl, "%1 ist keine zul\u00E4ssige Zahl.", "%1 is not a valid number."},
    {Text::beispiel_zeichen,
     "%1 enth\u00E4lt unzul\u00E4ssige Zeichen.",
     "%1 contains characters that are not allowed."},
    {Text::beispiel_ausserhalb,
     "%1 liegt ausserhalb des zul\u00E4ssigen Wertebereiches %2.",
     "%1 lies outside the permitted range %2."},
    {Text::beispiel_unzulaessig, "%1 ist nicht zul\u00E4ssig.", "%1 is not allowed."},
    {Text::beispiel_nicht_lesbar, "Die Datei l\u00E4sst sich nicht lesen: %1", "The file cannot be read: %1"},
    {Text::nicht_gespeichert,
     "Die Datei %1 l\u00E4sst sich nicht speichern.\n"
     "%2\n"
     "Eine schon vorhandene Datei dieses Namens bleibt unver\u00E4ndert.",
     "The file %1 cannot be saved.\n"
     "%2\n"
     "An existing file of that name is left unchanged."},
    {Text::datei_ordner_fehlt, "Den Ordner %1 gibt es nicht.", "The folder %1 does not exist."},
    {Text::datei_ordner_im_weg,
     "Unter diesem Namen steht schon ein Ordner.",
     "There is already a folder of that name."},
    {Text::datei_nicht_anlegen, "Die Datei l\u00E4sst sich nicht anlegen (%1).", "The file cannot be created (%1)."},
    {Text::datei_kein_schreibrecht,
     "Im Ordner %1 fehlt die Berechtigung zum Schreiben.",
     "There is no permission to write in the folder %1."},
    {Text::datei_unvollstaendig,
     "Die Datei lie\u00DF sich nicht vollst\u00E4ndig schreiben; ist der Datentr\u00E4ger voll? (%1)",
     "The file could not be written completely; is the disk full? (%1)"},
    {Text::datei_fehlt, "Die Datei gibt es nicht.", "The file does not exist."},
    {Text::datei_ist_ordner, "Das ist ein Ordner.", "That is a folder."},
    {Text::datei_kein_leserecht, "Es fehlt die Berechtigung zum Lesen.", "There is no permission to read it."},
    {Text::dialog_beispiel_oeffnen, "Beispiel \u00F6ffnen", "Open example"},
    {Text::dialog_beispiel_speichern, "Beispiel speichern", "Save example"},
    {Text::dialog_bild_speichern, "Bild speichern", "Save picture"},
    {Text::dialog_beispiel_filter, "SPEKTRON-Beispiel (*.spektron)", "SPEKTRON example (*.spektron)"},
    {Text::dialog_abbrechen, "Abbrechen", "Cancel"},
    {Text::link, "Link", "Link"},
    {Text::link_nicht_kodiert, "Der Text ist nicht g\u00FCltig URL-kodiert.", "The text is not validly URL-encoded."},
    {Text::bild_nicht_erzeugt, "Das Bild lie\u00DF sich nicht erzeugen.", "The picture could not be created."},
    {Text::format_png, "PNG-Bild", "PNG image"},
    {Text::format_svg, "SVG-Bild", "SVG image"},
    {Text::format_pdf, "PDF-Dokument", "PDF document"},
    {Text::endung_unbekannt,
     "Die Endung ist unbekannt; ein Bild endet auf %1.",
     "The file name ending is unknown; a picture ends in %1."},
    {Text::export_endung_unbekannt,
     "\u201E%1\u201C: unbekannte Endung; ein Bild endet auf %2.",
     "\u201C%1\u201D: unknown ending; a picture ends in %2."},
    {Text::menue_beispiel_oeffnen, "Beispiel \u00F6ffnen \u2026", "Open example \u2026"},
    {Text::menue_beispiel_speichern, "Beispiel speichern \u2026", "Save example \u2026"},
    {Text::menue_link_kopieren, "Link kopieren", "Copy link"},
    {Text::menue_bild_kopieren, "Bild kopieren", "Copy picture"},
    {Text::menue_bild_speichern, "Bild speichern \u2026", "Save picture \u2026"},
    {Text::menue_vergleich_festhalten, "Als Vergleich festhalten", "Hold as reference"},
    {Text::menue_vergleich_entfernen, "Vergleich entfernen", "Remove reference"},
    {Text::warnung_bildschirm,
     "F\u00FCr einen optimalen Betrieb des Programms  SPEKTRON\n"
     "muss die Anzeige minimal   1024 pixel * 768 pixel \n"
     "\n"
     "darstellen.",
     "For the best operation of the program  SPEKTRON\n"
     "the display must show at least\n"
     "\n"
     "1024 pixels * 768 pixels."},
    {Text::warnung_aufloesung,
     "F\u00FCr einen optimalen Betrieb des Programms  SPEKTRON\n"
     "ist die folgende Eistellung f\u00FCr die Anzeige erforderlich:\n"
     "\n"
     "  +  Systemschrift   k l e i n   ( 96 dpi )\n"
     "\n"
     "Einstellung unter   Systemsteuerung / Anzeige / Einstellungen / Weitere Optionen",
     "For the best operation of the program  SPEKTRON\n"
     "the display needs the following setting:\n"
     "\n"
     "  +  System font   s m a l l   ( 96 dpi )\n"
     "\n"
     "Set it under   Control Panel / Display / Settings / Advanced"},
    {Text::infos_tabelle,
     "Operation           Signal im Zeitbereich                       Signal im Frequenzbereich\n"
     "\n"
     "===========================================================\n"
     "\n"
     "Addition               u ges ( t ) = u1 ( t ) + u2 ( t )       U ges ( j w ) = U1 ( j w ) + U2 ( j w )\n"
     "\n"
     "===========================================================\n"
     "Verschiebung\n"
     "     im                   u ges ( t ) = u1 ( t - to )                 U ges  ( j w ) = U1 ( j w ) \u00B7 exp ( - j w \u00B7 to )\n"
     "Zeitbereich\n"
     "===========================================================\n"
     "Ableitung                                    d u1 ( t )\n"
     "     im                   u ges ( t ) = --------------                U ges  ( j w ) = j w \u00B7 U1 ( j w )\n"
     "Zeitbereich                                      d t \n"
     "===========================================================\n"
     "\n",
     "Operation           Signal in the time domain                Signal in the frequency domain\n"
     "\n"
     "===========================================================\n"
     "\n"
     "Addition               u ges ( t ) = u1 ( t ) + u2 ( t )       U ges ( j w ) = U1 ( j w ) + U2 ( j w )\n"
     "\n"
     "===========================================================\n"
     "Shift\n"
     "     in the              u ges ( t ) = u1 ( t - to )                 U ges  ( j w ) = U1 ( j w ) \u00B7 exp ( - j w \u00B7 to )\n"
     "time domain\n"
     "===========================================================\n"
     "Differentiation                             d u1 ( t )\n"
     "     in the              u ges ( t ) = --------------                U ges  ( j w ) = j w \u00B7 U1 ( j w )\n"
     "time domain                                    d t \n"
     "===========================================================\n"
     "\n"},
    {Text::hilfe_beschreibung,
     "SPEKTRON, Lehrprogramm Signale und Systeme: eine Zeitfunktion aus zwei Impulsen\n"
     "und ihre Spektraldichtefunktion U(j w) als Diagramme und als Formeln.\n"
     "Ohne Optionen \u00F6ffnet sich das Programmfenster.",
     "SPEKTRON, teaching program Signals and Systems: a time function made of two pulses\n"
     "and its spectral density U(j w) as diagrams and as formulas.\n"
     "Without options the program window opens."},
    {Text::hilfe_nachwort,
     "\n"
     "Die Optionen von Qt gelten ebenso, etwa -platform <Name>, -style <Stil>,\n"
     "-display <Anzeige> (X11). Mehr in der Handbuchseite: man spektron\n",
     "\n"
     "Qt's own options apply as well, such as -platform <name>, -style <style>,\n"
     "-display <display> (X11). More in the manual page: man spektron\n"},
    {Text::hilfe_hilfe, "Zeigt diese Hilfe und endet.", "Shows this help and exits."},
    {Text::hilfe_version, "Zeigt die Versionsnummer und endet.", "Shows the version number and exits."},
    {Text::hilfe_export,
     "Schreibt das Bild des Beispiels (ohne Beispiel: der Grundeinstellung) in die Datei <Bild> (%1), ohne ein Fenster zu \u00F6ffnen, und endet.",
     "Writes the picture of the example (without one: of the default settings) to the file <picture> (%1) without opening a window, and exits."},
    {Text::hilfe_sprache,
     "Sprache des Programms: de oder en (ohne die Option: LANGUAGE, LANG).",
     "The program's language: de or en (without the option: LANGUAGE, LANG)."},
    {Text::hilfe_beispiel,
     "Ein SPEKTRON-Beispiel, das beim Start ge\u00F6ffnet wird.",
     "A SPEKTRON example to open at start."},
    {Text::hilfe_wert, "Wert", "value"},
    {Text::hilfe_beispiel_name, "beispiel", "example"},
    {Text::hilfe_beispiel_aufruf, "[beispiel.spektron]", "[example.spektron]"},
    {Text::hilfe_bild, "Bild", "picture"},
    {Text::hilfe_sprache_wert, "Sprache", "language"},
    {Text::aufruf_argument, "Unerwartetes Argument \u201E%1\u201C.", "Unexpected argument \u201C%1\u201D."},
    {Text::aufruf_sprache,
     "--sprache kennt de und en, nicht \u201E%1\u201C.",
     "--sprache takes de or en, not \u201C%1\u201D."},
    {Text::aufruf_export,
     "--export braucht den Namen der Bilddatei (%1).",
     "--export needs the name of the picture file (%1)."},
    {Text::aufruf_hinweis, " (spektron --help zeigt die Optionen)", " (spektron --help shows the options)"},
    {Text::parser_aufruf, "Aufruf: %1", "Usage: %1"},
    {Text::parser_optionen_kurz, "[Optionen]", "[options]"},
    {Text::parser_optionen, "Optionen:", "Options:"},
    {Text::parser_argumente, "Argumente:", "Arguments:"},
    {Text::parser_unbekannte_option, "Unbekannte Option \u201E%1\u201C.", "Unknown option \u201C%1\u201D."},
    {Text::parser_unbekannte_optionen, "Unbekannte Optionen: %1.", "Unknown options: %1."},
    {Text::parser_fehlender_wert, "Fehlender Wert nach \u201E%1\u201C.", "Missing value after \u201C%1\u201D."},
    {Text::parser_unerwarteter_wert,
     "Unerwarteter Wert nach \u201E%1\u201C.",
     "Unexpected value after \u201C%1\u201D."},
    // the words of the u(t) formula lines
    {Text::formel_fuer, "f\u00FCr", "for"},
    {Text::formel_sonst, "sonst 0", "else 0"},
    // the caption of wo beside the lists
    {Text::wo_beschriftung, "1. Nullstelle im Spektrum bei   wo = ", "First zero of the spectrum at   wo = "},
    // files: what is not a file, the causes of failed reads and writes, a name that is not UTF-8
    {Text::art_geraet, "ein Ger\u00E4t", "a device"},
    {Text::art_fifo, "eine benannte Pipe (FIFO)", "a named pipe (FIFO)"},
    {Text::art_socket, "ein Socket", "a socket"},
    {Text::art_unbekannt, "etwas anderes", "something else"},
    {Text::lesen_keine_datei, "Das ist keine Datei, sondern %1.", "That is not a file but %1."},
    {Text::schreiben_keine_datei,
     "Unter diesem Namen steht %1, keine Datei.",
     "There is %1 of that name, not a file."},
    {Text::schreiben_verknuepfung,
     "Der Name ist eine symbolische Verkn\u00FCpfung auf %1, keine Datei.",
     "The name is a symbolic link to %1, not a file."},
    {Text::schreiben_verknuepfung_leer,
     "Der Name ist eine symbolische Verkn\u00FCpfung auf eine Datei, die es nicht gibt.",
     "The name is a symbolic link to a file that does not exist."},
    {Text::beispiel_zu_gross_ohne_zahl,
     "Die Datei ist zu gro\u00DF; ein Beispiel hat h\u00F6chstens %1 Bytes.",
     "The file is too large; an example has at most %1 bytes."},
    {Text::datei_schreibgeschuetzt, "Die Datei ist schreibgesch\u00FCtzt.", "The file is read-only."},
    {Text::datei_platte_voll, "Auf dem Datentr\u00E4ger ist kein Platz mehr frei.", "There is no space left on the disk."},
    {Text::datei_name_zu_lang, "Der Name ist zu lang.", "The name is too long."},
    {Text::datei_nur_lesbar_eingebunden,
     "Der Datentr\u00E4ger ist nur zum Lesen eingebunden.",
     "The disk is mounted read-only."},
    {Text::datei_ein_ausgabe,
     "Der Datentr\u00E4ger meldet einen Ein-/Ausgabefehler.",
     "The disk reports an input/output error."},
    {Text::datei_systemfehler, "Das System meldet den Fehler %1.", "The system reports the error %1."},
    {Text::datei_zu_viele_verknuepfungen,
     "Der Name f\u00FChrt \u00FCber zu viele symbolische Verkn\u00FCpfungen.",
     "The name leads through too many symbolic links."},
    {Text::datei_name_nicht_eindeutig,
     "Der Name ist kein g\u00FCltiges UTF-8 und passt auf mehrere Dateien dieses Ordners.",
     "The name is not valid UTF-8 and matches several files in this folder."},
};

constexpr bool in_reihenfolge() {
    if (std::size(KATALOG) != static_cast<std::size_t>(Text::anzahl)) return false;
    for (std::size_t i = 0; i < std::size(KATALOG); ++i)
        if (static_cast<std::size_t>(KATALOG[i].schluessel) != i) return false;
    return true;
}
static_assert(in_reihenfolge(), "the catalog holds every key once, in the order of the keys");
}  // namespace

std::string_view text(Text t, Sprache s) {
    const Eintrag& e = KATALOG[static_cast<std::size_t>(t)];
    return s == Sprache::en ? e.en : e.de;
}

std::string text(Text t, Sprache s, int k) {
    std::string aus;
    for (const char c : text(t, s)) {
        if (c == '#') aus += std::to_string(k);
        else aus += c;
    }
    return aus;
}

std::string gefaltet(std::string_view caption) {
    std::string aus;
    bool blank = false;
    for (const char c : caption) {
        if (c == ' ') {
            blank = true;
            continue;
        }
        if (blank && !aus.empty()) aus += ' ';
        blank = false;
        aus += c;
    }
    return aus;
}

std::string text_mit(Text t, Sprache s, std::initializer_list<std::string_view> teile) {
    // One pass over the catalog's text: a piece that itself holds "%2" (a file name, typed text) stays
    // as it is.
    const std::string_view vorlage = text(t, s);
    std::string aus;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
            const auto nr = static_cast<std::size_t>(vorlage[i + 1] - '1');
            if (nr < teile.size()) {
                aus += *(teile.begin() + nr);
                ++i;
                continue;
            }
        }
        aus += c;
    }
    return aus;
}

std::string in_anfuehrung(std::string_view s, Sprache sprache) {
    std::string aus(text(Text::zitat_auf, sprache));
    aus += s;
    aus += text(Text::zitat_zu, sprache);
    return aus;
}
