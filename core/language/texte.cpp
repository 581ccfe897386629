/*
 * Holds the program's wording in German and English in one constant table and turns a key and a
 * language into finished text. The key's number is the row's index, so a lookup is a single array
 * access; a compile-time check keeps table and key list in step. The plain lookup returns a view
 * of the stored literal, and the functions that fill in a pulse number, insert pieces or add
 * quotation marks start from it and build a new string. Only the blank-folding function works on
 * whatever text it is given. Nothing here changes after compilation and no language is remembered:
 * the caller passes it with each lookup.
 */
#include "texte.h"

#include <array>

namespace {
// One row of the catalog: a key and its wording in both languages. The members are plain pointers
// to string literals, so the whole table can be constexpr and be examined by the compiler; the
// literals live as long as the program and nobody frees them. A further language would need a new
// pointer here, a string in every row and a new case in text(), which now knows English and treats
// every other value as German.
struct Eintrag {
    // Not read when a text is looked up: there the position alone decides. It is stored so that
    // in_reihenfolge can compare it with the row's index, and so that a reader sees which key a
    // row belongs to. Without it, two rows in the wrong order would compile and each key would
    // show the other's words.
    Text schluessel;
    // The German wording, with its placeholders still in it: '#' stands for a pulse number and is
    // filled by text() with a number, "%1" to "%9" stand for pieces and are filled by text_mit.
    // Leading, trailing and doubled blanks are part of the stored text and reach the caller as
    // written; gefaltet removes them where they are not wanted.
    const char* de;
    // The English wording of the same key. It has to use the same placeholders as the German one,
    // because the caller passes the same number or pieces whatever the language. A "%2" present in
    // one language only would drop a piece in the other without a message; the compile-time check
    // compares keys and does not look into the strings.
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
    {Text::darstellung_linear, "Betrag ( linear ) und Winkel  ", "Magnitude ( lin. ) and angle  "},
    {Text::darstellung_db, "Betrag ( in dB ) und Winkel", "Magnitude ( dB ) and angle"},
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
     "The diagrams show the spectral density       U1 ( j w )"},
    {Text::spektrum_unterschrift_u2,
     "In den Bildern ist die Spektraldichte-Funktion       U2 ( j w )      dargestellt.",
     "The diagrams show the spectral density       U2 ( j w )"},
    {Text::spektrum_unterschrift_uges,
     "In den Bildern ist die Spektraldichte-Funktion       U ges ( j w ) = U1 ( j w ) + U2 ( j w )       dargestellt.",
     "The diagrams show the spectral density       U ges ( j w ) = U1 ( j w ) + U2 ( j w )"},
    {Text::formel_titel_zeit, "Impuls # :  u#  ( t ) = ", "Pulse # :  u#  ( t ) = "},
    {Text::formel_titel_spektrum, "Impuls # :  U#  ", "Pulse # :  U#  "},
    {Text::fenster_titel,
     "    PROGRAMM    SPEKTRON     Lehrprogramm Signale und Systeme    Version 05.01    Stand 06.09.15",
     "    PROGRAM    SPEKTRON     Teaching program Signals and Systems    Version 05.01    As of 6 September 2015"},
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
    // the picture by keyboard: the grip chosen, the marker of the readout, what they announce
    {Text::tasten_griff_koerper, "Impuls # verschieben", "Move pulse #"},
    {Text::tasten_griff_spitze, "Scheitelwert von Impuls # \u00E4ndern", "Change the peak value of pulse #"},
    {Text::tasten_griff_kante, "Breite von Impuls # \u00E4ndern", "Change the width of pulse #"},
    {Text::tasten_kein_griff, "Kein Impuls gezeigt, der sich ziehen l\u00E4sst.", "No pulse shown that could be moved."},
    {Text::tasten_zurueck, "Zur\u00FCck: ", "Back: "},
    {Text::tasten_marke, "Werte an der Marke: ", "Values at the marker: "},
    {Text::tasten_marke_aus, "Marke aus.", "Marker off."},
    // the page fitted to its screen: the full-screen button, the request to turn a small device
    {Text::seite_vollbild, "Vollbild", "Full screen"},
    {Text::seite_vollbild_ende, "Vollbild beenden", "Exit full screen"},
    {Text::seite_drehen,
     "Hochkant ist die Schrift hier kleiner als 7 Pixel. Bitte das Gerät quer halten (oder mit zwei Fingern vergrößern).",
     "Upright, the text here is smaller than 7 pixels. Please turn the device sideways (or zoom in with two fingers)."},
    // going back and forth, printing, the window title with the example, the program's help
    {Text::menue_rueckgaengig, "R\u00FCckg\u00E4ngig", "Undo"},
    {Text::menue_wiederholen, "Wiederholen", "Redo"},
    {Text::menue_standardwerte, "Standardwerte", "Default values"},
    {Text::menue_drucken, "Drucken \u2026", "Print \u2026"},
    {Text::menue_hilfe, "Hilfe", "Help"},
    {Text::titel_mit_beispiel, "SPEKTRON \u2013 %1", "SPEKTRON \u2013 %1"},
    {Text::seitentitel, "SPEKTRON", "SPEKTRON"},
    {Text::programmhilfe,
     "SPEKTRON zeigt eine Zeitfunktion aus zwei Impulsen und ihre Spektraldichte.\n"
     "\n"
     "Die Diagramme\n"
     "Oben die Zeitfunktion u1, u2 oder u ges = u1 + u2, darunter ihre Spektraldichte\n"
     "U ( j w ) in zwei Diagrammen, mit den Formeln von u ( t ) und U ( j w ).\n"
     "wo ist die erste Nullstelle im Spektrum der Impulse (der gr\u00F6\u00DFere Wert der beiden);\n"
     "w min und w max sind Vielfache von wo. In dB wird der Betrag auf sein Maximum\n"
     "bezogen (0 dB = Maximum im gezeigten Bereich).\n"
     "\n"
     "Darstellung: Betrag und Winkel, Betrag in dB und Winkel, oder Realteil und\n"
     "Imagin\u00E4rteil.\n"
     "\n"
     "Maus und Ber\u00FChrung\n"
     "Zeiger auf einem Diagramm (oder Tippen mit dem Finger): die Werte an dieser Stelle.\n"
     "Einen Impuls ziehen, mit der Maus oder dem Finger: in der Mitte verschiebt ihn (dT),\n"
     "am Rand \u00E4ndert die Breite (T), oben den Scheitelwert; Esc bricht ab.\n"
     "Rechte Maustaste (Touchscreen: lange dr\u00FCcken): das Men\u00FC des Bildes.\n"
     "\n"
     "Tastatur\n"
     "Tab und Umschalt+Tab wandern durch die Felder, Enter \u00FCbernimmt eine Eingabe.\n"
     "Strg+Z macht r\u00FCckg\u00E4ngig, Strg+Umschalt+Z oder Strg+Y wiederholt, im Feld\n"
     "die Eingabe des Feldes. F1: diese Hilfe.\n"
     "\n"
     "Beispiele\n"
     "Ein Beispiel (.spektron) h\u00E4lt alle Einstellungen und einen festgehaltenen\n"
     "Vergleich; \u00F6ffnen, speichern, ablegen oder als Link weitergeben.\n"
     "\"Standardwerte\" stellt alles wie beim Start ein.\n"
     "\n"
     "\u00DCbungen\n"
     "\"\u00DCbung beginnen \u2026\" im Men\u00FC des Bildes stellt Aufgaben und pr\u00FCft die Antworten.",
     "SPEKTRON shows a time function made of two pulses and its spectral density.\n"
     "\n"
     "The diagrams\n"
     "At the top the time function u1, u2 or u ges = u1 + u2, below it its spectral density\n"
     "U ( j w ) in two diagrams, with the formulas of u ( t ) and U ( j w ).\n"
     "wo is the first zero in the spectrum of the pulses (the larger of the two);\n"
     "w min and w max are multiples of wo. In dB the magnitude is related to its\n"
     "maximum (0 dB = the maximum in the range shown).\n"
     "\n"
     "Display: magnitude and angle, magnitude in dB and angle, or real and\n"
     "imaginary part.\n"
     "\n"
     "Mouse and touch\n"
     "Pointer on a diagram (or a tap of the finger): the values at that place.\n"
     "Drag a pulse, with the mouse or a finger: in the middle to shift it (dT), at its\n"
     "edge to change its width (T), at its top its peak value; Esc cancels.\n"
     "Right mouse button (touch screen: long press): the picture's menu.\n"
     "\n"
     "Keyboard\n"
     "Tab and Shift+Tab move through the fields, Enter takes an entry.\n"
     "Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes; inside a field the field's typing.\n"
     "F1: this help.\n"
     "\n"
     "Examples\n"
     "An example (.spektron) holds every setting and a held reference; open it, save it,\n"
     "drop it or pass it on as a link. \"Default values\" sets everything as at start-up.\n"
     "\n"
     "Exercises\n"
     "\"Start practice \u2026\" in the picture's menu sets tasks and checks the answers."},
    {Text::dialog_drucken, "Bild drucken", "Print picture"},
    {Text::druck_fehlgeschlagen, "Das Bild konnte nicht gedruckt werden.", "The picture could not be printed."},
    // practice tasks (core/uebung)
    {Text::uebung_vergleich_unterschrift, "d\u00FCnn: gesuchtes Spektrum", "thin: the spectrum sought"},
    {Text::menue_uebung_beginnen, "\u00DCbung beginnen \u2026", "Start practice \u2026"},
    {Text::menue_uebung_beenden, "\u00DCbung beenden", "End practice"},
    {Text::uebung_stufe_dialog, "\u00DCbung beginnen", "Start practice"},
    {Text::uebung_stufe_frage, "Stufe:", "Level:"},
    {Text::uebung_stufe1, "Stufe 1: ein Impuls, unver\u00E4ndert", "Level 1: one pulse, unchanged"},
    {Text::uebung_stufe2, "Stufe 2: ein Impuls, verschoben oder abgeleitet", "Level 2: one pulse, shifted or differentiated"},
    {Text::uebung_stufe3, "Stufe 3: u ges aus zwei Impulsen", "Level 3: u ges of two pulses"},
    {Text::uebung_titel, "\u00DCbung \u2013 Stufe %1", "Practice \u2013 level %1"},
    {Text::uebung_fortschritt, "Aufgabe %1 von %2 \u00B7 %3 richtig", "Task %1 of %2 \u00B7 %3 right"},
    {Text::uebung_art_finden, "Zeitfunktion finden", "Find the time function"},
    {Text::uebung_art_ablesen, "Ablesen", "Read it off"},
    {Text::uebung_art_vorhersagen, "Vorhersagen", "Predict"},
    {Text::uebung_pruefen, "Pr\u00FCfen", "Check"},
    {Text::uebung_tipp, "Tipp", "Hint"},
    {Text::uebung_loesung, "L\u00F6sung zeigen", "Show solution"},
    {Text::uebung_weiter, "Weiter", "Next"},
    {Text::uebung_beenden, "\u00DCbung beenden", "End practice"},
    {Text::uebung_eingabe_name, "Antwort:", "Answer:"},
    {Text::uebung_wahlen_name, "Aussagen", "Statements"},
    {Text::uebung_ende, "Geschafft: %1 von %2 Aufgaben richtig. \u201E\u00DCbung beenden\u201C stellt die Einstellungen von vorher wieder her.", "Done: %1 of %2 tasks right. \u201CEnd practice\u201D brings back the settings from before."},
    {Text::uebung_finden_eins, "Die d\u00FCnnen Kurven zeigen das Spektrum einer gesuchten Zeitfunktion aus einem Impuls. Stelle einen Impuls so ein, dass dein Spektrum sie \u00FCberdeckt, und dr\u00FCcke \u201EPr\u00FCfen\u201C. Die Darstellung darfst du frei w\u00E4hlen.", "The thin curves show the spectrum of a time function made of one pulse. Set a pulse so that your spectrum covers them, then press \u201CCheck\u201D. Choose whichever display you like."},
    {Text::uebung_finden_zwei, "Die d\u00FCnnen Kurven zeigen das Spektrum einer gesuchten Zeitfunktion u ges aus zwei Impulsen. Stelle beide Impulse so ein, dass dein Spektrum sie \u00FCberdeckt, und dr\u00FCcke \u201EPr\u00FCfen\u201C. Die Darstellung darfst du frei w\u00E4hlen.", "The thin curves show the spectrum of a time function u ges made of two pulses. Set both pulses so that your spectrum covers them, then press \u201CCheck\u201D. Choose whichever display you like."},
    {Text::uebung_frage_nullstelle, "Lies im Betragsdiagramm ab: bei welchem w > 0 liegt die erste Nullstelle von | U ( j w ) |?", "Read it from the magnitude diagram: at which w > 0 is the first zero of | U ( j w ) |?"},
    {Text::uebung_frage_wert_bei_null, "Lies im Betragsdiagramm ab: wie gro\u00DF ist | U ( j 0 ) |, der Betrag bei w = 0?", "Read it from the magnitude diagram: how large is | U ( j 0 ) |, the magnitude at w = 0?"},
    {Text::uebung_frage_winkel, "Lies im Winkeldiagramm ab: welchen Winkel in Grad hat U ( j w ) bei w = %1 \u00B7 wo?", "Read it from the angle diagram: what is the angle of U ( j w ) in degrees at w = %1 \u00B7 wo?"},
    {Text::uebung_frage_db, "Lies im Betragsdiagramm ab: wie viel dB hat der Betrag bei w = %1 \u00B7 wo (bezogen auf sein Maximum)?", "Read it from the magnitude diagram: how many dB is the magnitude at w = %1 \u00B7 wo (relative to its maximum)?"},
    {Text::uebung_frage_verschiebung, "Der Impuls ist zeitlich verschoben. Lies aus der Steigung des Winkels ab: wie gro\u00DF ist dT?", "The pulse is shifted in time. Read it from the slope of the angle: how large is dT?"},
    {Text::uebung_aenderung_verdoppeln, "T# wird verdoppelt.", "T# is doubled."},
    {Text::uebung_aenderung_halbieren, "T# wird halbiert.", "T# is halved."},
    {Text::uebung_aenderung_verschieben, "dT# wird um 1 vergr\u00F6\u00DFert.", "dT# is increased by 1."},
    {Text::uebung_aenderung_ableiten, "Impuls # wird abgeleitet.", "Pulse # is differentiated."},
    {Text::uebung_aenderung_polung, "Die Polarit\u00E4t von Impuls # wird umgekehrt.", "The polarity of pulse # is reversed."},
    {Text::uebung_vorhersagen_frage, "%1 Welche Aussage \u00FCber U%2 ( j w ) trifft dann zu?", "%1 Which statement about U%2 ( j w ) is then true?"},
    {Text::uebung_aussage_schmaler_hoeher, "Die Nullstellen r\u00FCcken auf die halben Frequenzen, der Wert bei w = 0 verdoppelt sich.", "The zeros move to half the frequencies, the value at w = 0 doubles."},
    {Text::uebung_aussage_breiter_niedriger, "Die Nullstellen r\u00FCcken auf die doppelten Frequenzen, der Wert bei w = 0 halbiert sich.", "The zeros move to twice the frequencies, the value at w = 0 halves."},
    {Text::uebung_aussage_nur_hoeher, "Die Nullstellen bleiben, nur der Wert bei w = 0 verdoppelt sich.", "The zeros stay, only the value at w = 0 doubles."},
    {Text::uebung_aussage_nur_winkel, "Der Betrag bleibt, nur der Winkel \u00E4ndert sich.", "The magnitude stays, only the angle changes."},
    {Text::uebung_aussage_winkel_faellt, "Der Betrag bleibt, der Winkel f\u00E4llt zus\u00E4tzlich um w \u00B7 1 (Faktor e^( -j w )).", "The magnitude stays, the angle falls by w \u00B7 1 more (factor e^( -j w ))."},
    {Text::uebung_aussage_winkel_steigt, "Der Betrag bleibt, der Winkel steigt zus\u00E4tzlich um w \u00B7 1 (Faktor e^( j w )).", "The magnitude stays, the angle rises by w \u00B7 1 more (factor e^( j w ))."},
    {Text::uebung_aussage_betrag_halbiert, "Der Betrag halbiert sich, der Winkel bleibt.", "The magnitude halves, the angle stays."},
    {Text::uebung_aussage_mal_jw, "Es wird mit j w multipliziert: bei w = 0 wird es 0, der Winkel dreht sich um 90\u00B0.", "It is multiplied by j w: at w = 0 it becomes 0, the angle turns by 90\u00B0."},
    {Text::uebung_aussage_durch_jw, "Es wird durch j w geteilt: bei w = 0 wird es unendlich gro\u00DF.", "It is divided by j w: at w = 0 it becomes infinitely large."},
    {Text::uebung_aussage_null_bleibt, "Der Wert bei w = 0 bleibt, die Nullstellen r\u00FCcken auf die doppelten Frequenzen.", "The value at w = 0 stays, the zeros move to twice the frequencies."},
    {Text::uebung_aussage_vorzeichen, "Es wechselt das Vorzeichen: der Betrag bleibt, der Winkel dreht sich um 180\u00B0.", "It changes its sign: the magnitude stays, the angle turns by 180\u00B0."},
    {Text::uebung_aussage_unveraendert, "Es bleibt, wie es ist.", "It stays as it is."},
    {Text::uebung_aussage_konjugiert, "Der Betrag bleibt, der Winkel wechselt sein Vorzeichen.", "The magnitude stays, the angle changes its sign."},
    {Text::uebung_satz_aehnlichkeit, "\u00C4hnlichkeitssatz: u ( t / a ) hat das Spektrum | a | \u00B7 U ( j a w ); ein breiterer Impuls hat ein schmaleres Spektrum.", "Similarity theorem: u ( t / a ) has the spectrum | a | \u00B7 U ( j a w ); a wider pulse has a narrower spectrum."},
    {Text::uebung_satz_verschiebung, "Verschiebungssatz: u ( t - dT ) hat das Spektrum e^( -j w dT ) \u00B7 U ( j w ); der Betrag bleibt, der Winkel f\u00E4llt um w \u00B7 dT.", "Time-shift theorem: u ( t - dT ) has the spectrum e^( -j w dT ) \u00B7 U ( j w ); the magnitude stays, the angle falls by w \u00B7 dT."},
    {Text::uebung_satz_ableitung, "Differentiationssatz: d u ( t ) / d t hat das Spektrum j w \u00B7 U ( j w ); bei w = 0 ist es 0.", "Differentiation theorem: d u ( t ) / d t has the spectrum j w \u00B7 U ( j w ); at w = 0 it is 0."},
    {Text::uebung_satz_addition, "Additionssatz: a \u00B7 u1 ( t ) + b \u00B7 u2 ( t ) hat das Spektrum a \u00B7 U1 ( j w ) + b \u00B7 U2 ( j w ).", "Addition theorem: a \u00B7 u1 ( t ) + b \u00B7 u2 ( t ) has the spectrum a \u00B7 U1 ( j w ) + b \u00B7 U2 ( j w )."},
    {Text::uebung_richtig_finden, "Richtig! Dein Spektrum \u00FCberdeckt das gesuchte.", "Right! Your spectrum covers the one sought."},
    {Text::uebung_noch_nicht, "Noch nicht: %1 %2", "Not yet: %1 %2"},
    {Text::uebung_unterschied_nullstellen, "Die Nullstellen liegen noch an anderen Stellen.", "The zeros still lie elsewhere."},
    {Text::uebung_unterschied_wert_bei_null, "Der Wert bei w = 0, die Fl\u00E4che unter u ( t ), ist noch ein anderer.", "The value at w = 0, the area under u ( t ), is still different."},
    {Text::uebung_unterschied_null_bei_null, "Bei w = 0 ist nur eines der beiden Spektren 0.", "At w = 0 only one of the two spectra is 0."},
    {Text::uebung_unterschied_vorzeichen, "Der Betrag stimmt, aber das Vorzeichen ist umgekehrt.", "The magnitude is right, but the sign is reversed."},
    {Text::uebung_unterschied_winkel, "Der Betrag stimmt, aber der Winkel f\u00E4llt anders steil ab.", "The magnitude is right, but the angle falls at another slope."},
    {Text::uebung_unterschied_form, "Der Betrag hat noch eine andere Form.", "The magnitude still has another shape."},
    {Text::uebung_richtig_ablesen, "Richtig! %1", "Right! %1"},
    {Text::uebung_falsch_ablesen, "Noch nicht: %1 liegt zu weit vom Wert im Bild entfernt (erlaubt sind \u00B1 %2).", "Not yet: %1 is too far from the value in the picture (\u00B1 %2 is accepted)."},
    {Text::uebung_unlesbar, "%1 ist keine Zahl. Schreibe die Antwort als Zahl, etwa %2.", "%1 is not a number. Write the answer as a number, such as %2."},
    {Text::uebung_richtig_vorhersagen, "Richtig! %1 D\u00FCnn: das Bild vorher, dick: das Bild nachher.", "Right! %1 Thin: the picture before, thick: the picture after."},
    {Text::uebung_falsch_vorhersagen, "Leider nicht. Richtig ist: %1 %2 D\u00FCnn: das Bild vorher, dick: das Bild nachher.", "Not quite. The right one is: %1 %2 Thin: the picture before, thick: the picture after."},
    {Text::uebung_tipp_finden_betrag, "Vergleiche zuerst den Betrag: seine Nullstellen h\u00E4ngen nur von der Form und der Breite T ab, nicht von der Verschiebung dT.", "Compare the magnitude first: its zeros depend only on the shape and the width T, not on the shift dT."},
    {Text::uebung_tipp_finden_nullstelle, "Die erste Nullstelle des gesuchten Betrags liegt bei w = %1. Beim Rechteck liegt sie bei 2\u03C0 / T, bei Dreieck und 1 - cos\u00B2 bei 4\u03C0 / T.", "The first zero of the magnitude sought lies at w = %1. For a rectangle it lies at 2\u03C0 / T, for a triangle and 1 - cos\u00B2 at 4\u03C0 / T."},
    {Text::uebung_tipp_finden_wert_bei_null, "Der Wert bei w = 0 ist die Fl\u00E4che unter u ( t ): gesucht ist | U ( j 0 ) | = %1.", "The value at w = 0 is the area under u ( t ): the one sought is | U ( j 0 ) | = %1."},
    {Text::uebung_tipp_finden_abgeleitet, "Das gesuchte Spektrum ist bei w = 0 null: der Impuls ist abgeleitet.", "The spectrum sought is zero at w = 0: the pulse is differentiated."},
    {Text::uebung_tipp_finden_winkel, "Der Winkel des gesuchten Spektrums f\u00E4llt mit der Steigung - dT.", "The angle of the spectrum sought falls with the slope - dT."},
    {Text::uebung_tipp_finden_summe, "Das gesuchte Spektrum ist die Summe der Spektren zweier Impulse: U ges = U1 + U2.", "The spectrum sought is the sum of the spectra of two pulses: U ges = U1 + U2."},
    {Text::uebung_tipp_finden_impuls, "Gesucht ist %1.", "The one sought is %1."},
    {Text::uebung_tipp_ablesen_nullstelle, "Die erste Nullstelle ist die Stelle rechts von w = 0, an der der Betrag zum ersten Mal 0 wird; die Beschriftung \u201E1. Nullstelle im Spektrum bei wo = \u2026\u201C nennt sie.", "The first zero is where the magnitude first becomes 0 to the right of w = 0; the caption \u201CFirst zero of the spectrum at wo = \u2026\u201D names it."},
    {Text::uebung_tipp_ablesen_wert_bei_null, "Bei w = 0 ist der Betrag die Fl\u00E4che unter u ( t ): beim Rechteck U \u00B7 T, bei Dreieck und 1 - cos\u00B2 U \u00B7 T / 2.", "At w = 0 the magnitude is the area under u ( t ): U \u00B7 T for a rectangle, U \u00B7 T / 2 for a triangle and 1 - cos\u00B2."},
    {Text::uebung_tipp_ablesen_winkel, "Die w-Achse ist in Vielfachen von wo geteilt; der Winkel l\u00E4uft von -180\u00B0 bis 180\u00B0.", "The w axis is divided in multiples of wo; the angle runs from -180\u00B0 to 180\u00B0."},
    {Text::uebung_tipp_ablesen_db, "0 dB ist das Maximum des Betrags; das Diagramm reicht bis -60 dB.", "0 dB is the magnitude's maximum; the diagram goes down to -60 dB."},
    {Text::uebung_tipp_ablesen_verschiebung, "Nach dem Verschiebungssatz f\u00E4llt der Winkel um w \u00B7 dT: von einem Sprung um 360\u00B0 zum n\u00E4chsten w\u00E4chst w um 2\u03C0 / | dT |.", "By the time-shift theorem the angle falls by w \u00B7 dT: from one jump of 360\u00B0 to the next w grows by 2\u03C0 / | dT |."},
    {Text::uebung_tipp_ablesen_naeherung, "Der Wert liegt zwischen %1 und %2.", "The value lies between %1 and %2."},
    {Text::uebung_loesung_finden, "Gesucht war %1.", "The one sought was %1."},
    {Text::uebung_loesung_nullstelle_rechteck, "Die erste Nullstelle liegt bei wo = 2\u03C0 / T = 2\u03C0 / %1 = %2.", "The first zero lies at wo = 2\u03C0 / T = 2\u03C0 / %1 = %2."},
    {Text::uebung_loesung_nullstelle_andere, "Die erste Nullstelle liegt bei wo = 4\u03C0 / T = 4\u03C0 / %1 = %2.", "The first zero lies at wo = 4\u03C0 / T = 4\u03C0 / %1 = %2."},
    {Text::uebung_loesung_wert_bei_null, "| U ( j 0 ) | = %1, die Fl\u00E4che unter u ( t ).", "| U ( j 0 ) | = %1, the area under u ( t )."},
    {Text::uebung_loesung_winkel, "Bei w = %1 \u00B7 wo = %2 ist der Winkel %3\u00B0.", "At w = %1 \u00B7 wo = %2 the angle is %3\u00B0."},
    {Text::uebung_loesung_db, "Bei w = %1 \u00B7 wo = %2 ist der Betrag %3 dB.", "At w = %1 \u00B7 wo = %2 the magnitude is %3 dB."},
    {Text::uebung_loesung_verschiebung, "Der Winkel f\u00E4llt um w \u00B7 dT: dT = %1.", "The angle falls by w \u00B7 dT: dT = %1."},
    {Text::uebung_loesung_vorhersagen, "Richtig ist: %1", "The right one is: %1"},
    {Text::uebung_impuls_worte, "Impuls %1: %2, %3, %4, Scheitelwert %5, T = %6, dT = %7", "pulse %1: %2, %3, %4, peak value %5, T = %6, dT = %7"},
    {Text::uebung_und, " und ", " and "},
    {Text::uebung_rechteck, "Rechteck", "rectangle"},
    {Text::uebung_dreieck, "Dreieck", "triangle"},
    {Text::uebung_cos2, "1 - cos\u00B2", "1 - cos\u00B2"},
    {Text::uebung_unveraendert, "unver\u00E4ndert", "unchanged"},
    {Text::uebung_abgeleitet, "abgeleitet", "differentiated"},
    {Text::uebung_wert_fehler, "Die \u00DCbung wird als STUFE[:STARTWERT] angegeben, etwa 2:4711, nicht %1.", "A practice series is given as LEVEL[:START], such as 2:4711, not %1."},
    {Text::uebung_stufe_fehler, "Die Stufe ist 1, 2 oder 3, nicht %1.", "The level is 1, 2 or 3, not %1."},
    {Text::uebung_startwert_fehler, "Der Startwert ist eine ganze Zahl von 0 bis 999999, nicht %1.", "The start value is a whole number from 0 to 999999, not %1."},
    {Text::uebung_anzahl_fehler, "Die Anzahl der Aufgaben ist eine ganze Zahl von 1 bis 20, nicht %1.", "The number of tasks is a whole number from 1 to 20, not %1."},
    {Text::uebung_blatt_titel, "SPEKTRON \u2013 \u00DCbungsblatt, Stufe %1 (Startwert %2)", "SPEKTRON \u2013 worksheet, level %1 (start value %2)"},
    {Text::uebung_blatt_loesungen, "SPEKTRON \u2013 L\u00F6sungen, Stufe %1 (Startwert %2)", "SPEKTRON \u2013 answers, level %1 (start value %2)"},
    {Text::uebung_blatt_hinweis, "Dieselben Aufgaben im Programm: spektron --uebung %1; in der Seite: #uebung=%1", "The same tasks in the program: spektron --uebung %1; in the page: #uebung=%1"},
    {Text::uebung_blatt_aufgabe, "Aufgabe %1: %2", "Task %1: %2"},
    {Text::uebung_blatt_loesung, "L\u00F6sung %1", "Answer %1"},
    // practice: the faces' level choice, the worksheets, the command line
    {Text::panel_beginnen, "Beginnen", "Start"},
    {Text::blatt_einstellungen, "Einstellungen der L\u00F6sung:", "Settings of the solution:"},
    {Text::blatt_werte, "Gesuchte Werte:", "Values asked for:"},
    {Text::blatt_erklaerung, "Erkl\u00E4rung:", "Explanation:"},
    {Text::blatt_beispiel, "Beispieldatei: %1", "Example file: %1"},
    {Text::blatt_seite, "Seite %1 von %2", "Page %1 of %2"},
    {Text::hilfe_uebung,
     "Beginnt eine \u00DCbung der Stufe 1, 2 oder 3; derselbe Startwert gibt dieselben Aufgaben.",
     "Starts a practice series of level 1, 2 or 3; the same seed gives the same tasks."},
    {Text::hilfe_uebung_wert, "Stufe[:Startwert]", "level[:seed]"},
    {Text::hilfe_aufgabenblatt,
     "Schreibt ohne Fenster ein Aufgabenblatt in die Datei <Aufgaben.pdf> und die L\u00F6sungen in die Datei, die als Argument folgt, und endet.",
     "Writes, without a window, a worksheet to the file <tasks.pdf> and its answer key to the file given as the next argument, and exits."},
    {Text::hilfe_aufgaben_pdf, "Aufgaben.pdf", "tasks.pdf"},
    {Text::hilfe_stufe, "Stufe des Aufgabenblatts: 1, 2 oder 3 (ohne die Option: 1).",
     "Level of the worksheet: 1, 2 or 3 (without the option: 1)."},
    {Text::hilfe_anzahl, "Zahl der Aufgaben des Aufgabenblatts (ohne die Option: 5).",
     "Number of tasks on the worksheet (without the option: 5)."},
    {Text::hilfe_startwert,
     "Startwert der Aufgaben (ohne die Option: ein zuf\u00E4lliger, den das Blatt nennt).",
     "Seed of the tasks (without the option: a random one, named on the sheet)."},
    {Text::hilfe_beispiele, "Legt die L\u00F6sung jeder Aufgabe als Beispieldatei in den Ordner <Ordner>.",
     "Puts each task's solution as an example file into the folder <folder>."},
    {Text::hilfe_zahl, "Zahl", "number"},
    {Text::hilfe_ordner, "Ordner", "folder"},
    {Text::aufruf_loesungen_fehlt,
     "--aufgabenblatt braucht zwei PDF-Dateien: die Aufgaben und danach die L\u00F6sungen.",
     "--aufgabenblatt needs two PDF files: the tasks and then the answer key."},
    {Text::aufruf_nur_mit_blatt, "--%1 gilt nur zusammen mit --aufgabenblatt.", "--%1 applies only with --aufgabenblatt."},
    {Text::aufruf_keine_pdf, "Das Aufgabenblatt wird als PDF geschrieben: \u201E%1\u201C endet nicht auf .pdf.",
     "The worksheet is written as PDF: \u201C%1\u201D does not end in .pdf."},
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

// Tells whether row i holds the key with number i for the whole table, which is what text() relies
// on when it indexes without searching. It is constexpr, so the static_assert below can run it in
// the compiler and the running program pays nothing for it. Two tests are needed: the row count
// first, then each row's key against its position.
constexpr bool in_reihenfolge() {
    // The row count has to equal the number of Text::anzahl, so that enumerator must stand
    // directly after the last real key. The loop below cannot replace this test: if the last key
    // had no row, the rows present would still all sit at their own index and the loop would find
    // nothing wrong, while a lookup of that last key would read past the end of the array.
    if (std::size(KATALOG) != static_cast<std::size_t>(Text::anzahl)) return false;
    // Keys are compared as numbers, since an enum class does not convert to an index by itself. If
    // the rows of form_rechteck and form_dreieck changed places, the first of the two positions
    // would already hold a key one too high and the result would be false. A row entered twice
    // shows up in the same way, because one key cannot equal two different indices.
    for (std::size_t i = 0; i < std::size(KATALOG); ++i)
        if (static_cast<std::size_t>(KATALOG[i].schluessel) != i) return false;
    // Reached only when the counts agree and each index i holds key i. Together these mean that no
    // key is missing, none appears twice and none is out of place.
    return true;
}
// Stops the build when a key and the table drift apart. A new text therefore takes two edits: an
// enumerator before Text::anzahl and a row at the same position here. With only the enumerator
// added, Text::anzahl grows by one and the count test fails; with the row put in another place,
// the position test fails. Whether the words fit the key, or the two languages stand in the right
// order within a row, is left to the person who edits it.
static_assert(in_reihenfolge(), "the catalog holds every key once, in the order of the keys");
}  // namespace

// The basic lookup, used by the other functions here that need a catalog text. It returns a view
// of a string literal, so nothing is copied and the view stays valid for the whole run of the
// program; a caller may keep it. Placeholders and padding blanks come back exactly as stored. The
// key must be one of the real texts: Text::anzahl is only the count, and its number lies one past
// the last row.
std::string_view text(Text t, Sprache s) {
    // The key's number is the index, without a search or a range test. Text::impuls_titel has
    // number 0 and so gives the first row; the static_assert above is what makes this hold for the
    // other keys too. The row is bound by reference, as there is no need to copy its three
    // members.
    const Eintrag& e = KATALOG[static_cast<std::size_t>(t)];
    // Only Sprache::en selects the English column, every other value gets German, in line with
    // German being the default of Schreibweise. The view is built from a plain pointer, so its
    // length is found by counting up to the terminating zero; both strings of a row therefore have
    // to be present, and a null pointer in the table would not stand for an empty text.
    return s == Sprache::en ? e.en : e.de;
}

// The text with each '#' replaced by the number k, so that one row serves both pulses.
// Text::impuls_titel with k = 2 in German becomes "Impuls 2: Normierte Daten  u2 ( t )": both
// marks are filled and the two blanks in the middle stay. Placeholders such as "%1" are not
// touched here. The result is a new string owned by the caller, unlike the view returned by the
// overload without a number.
std::string text(Text t, Sprache s, int k) {
    // Built up afresh, because the catalog's literal is constant and the number may need more
    // characters than the single mark it replaces.
    std::string aus;
    // Goes through the text byte by byte, not character by character. That is enough for UTF-8:
    // '#' is an ASCII character, and the bytes of a longer sequence, such as that of an umlaut,
    // all have their top bit set. No part of such a sequence can be taken for the mark, and its
    // bytes are copied in their order, so the character arrives whole.
    for (const char c : text(t, s)) {
        // The number is written in decimal with as many digits as it needs, so "T# is doubled."
        // with k = 1 gives "T1 is doubled.". There is no way to write a literal '#' for this
        // function. A text that needs one, such as Text::uebung_blatt_hinweis with its "#uebung=",
        // has to go through text_mit, which leaves the mark alone; here it would turn into a
        // number.
        if (c == '#') aus += std::to_string(k);
        else aus += c;
    }
    // A text without '#' comes back as an unchanged copy, whatever k is.
    return aus;
}

// Reduces each run of blanks to a single one and drops those at the start and the end. The
// catalog's captions contain blanks that serve the layout, for example " Impuls # : Polarität ",
// which becomes "Impuls # : Polarität", or "Max. pulse width T2  = ", which becomes "Max. pulse
// width T2 =". Placeholders pass through unchanged, so folding can come before or after filling
// them; the one difference is that blanks inside an inserted piece are folded too when it comes
// after.
std::string gefaltet(std::string_view caption) {
    std::string aus;
    // True while blanks have been read but not yet written. A blank is held back until it is known
    // that something follows it; that is how trailing blanks disappear without being cut off at
    // the end.
    bool blank = false;
    // Traced with two blanks, "a", three blanks, "b", one blank: the first two only set the flag;
    // "a" finds the result empty and is written alone; the next three set the flag again; "b"
    // writes one blank and then itself; the last blank sets the flag and the loop ends with it
    // unwritten. The result is "a b".
    for (const char c : caption) {
        // Only the ordinary blank is folded. A line break, a tab or a no-break space counts as
        // text and is copied, so a text of several lines keeps its lines. Blanks before or after a
        // line break are reduced to one but not removed, because the line break is the character
        // that follows or precedes them.
        if (c == ' ') {
            // Setting the flag again for the second and later blanks of a run changes nothing,
            // which is what turns a run of whatever length into one blank.
            blank = true;
            // Skips the code below, which would otherwise write the blank itself and clear the
            // flag.
            continue;
        }
        // The blank that was held back is written now that a character follows it. The test for an
        // empty result removes the blanks at the start: before the first character is written
        // there is nothing to separate, so the flag is ignored.
        if (blank && !aus.empty()) aus += ' ';
        // Has to be cleared after each character that is not a blank. If it stayed set, every
        // later character would get a blank in front of it, and "a bc" would come out as "a b c".
        blank = false;
        aus += c;
    }
    // Blanks still held back at this point were at the end and are dropped. An empty text and one
    // made only of blanks both give an empty string.
    return aus;
}

// The catalog's text with "%1" replaced by the first piece, "%2" by the second and so on up to
// "%9". Text::eingabe_bereich in German with the pieces "0" and "10" gives "0 <= Zahl <= 10".
// Pieces are chosen by their number and not by their order in the sentence, so a translation may
// place them differently or use one twice. The pieces are views that only have to live during the
// call, since the result holds copies of their characters. A '#' in the text stays as it is.
std::string text_mit(Text t, Sprache s, std::initializer_list<std::string_view> teile) {
    // One pass over the catalog's text: a piece that itself holds "%2" (a file name, typed text) stays
    // as it is.
    const std::string_view vorlage = text(t, s);
    // Receives the output while vorlage is only read. Replacing inside one string would move the
    // positions still to be visited and would bring inserted pieces back under the scan.
    std::string aus;
    // Runs over positions and not over characters, because a placeholder takes two of them: the
    // code has to look at the next character and then step over it. As in text() with a number,
    // working on bytes does not break up UTF-8 characters, since '%' and the digits are ASCII.
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        // A placeholder is a '%' followed directly by a digit from 1 to 9. The length is tested
        // before the next character is read, so a '%' at the very end of the text does not lead to
        // a read past it. Everything else that starts with '%' is ordinary text: "%0", "%%" and "%
        // " are copied character by character. In particular "%%" is no escape and gives two
        // signs.
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
            // Turns the digit into an index that starts at 0: '1' gives 0 and '7' gives 6, the
            // highest number used in the catalog (Text::uebung_impuls_worte takes seven pieces).
            // The condition above excludes '0', so the subtraction cannot become negative before
            // the cast to an unsigned type. Just one digit is read: "%12" would mean the first
            // piece followed by the character '2', so nine pieces are the limit.
            const auto nr = static_cast<std::size_t>(vorlage[i + 1] - '1');
            // A number without a piece is not an error. The code falls through to the plain copy
            // and the placeholder stays visible in the result: "%1 <= Zahl <= %2" with the single
            // piece "0" gives "0 <= Zahl <= %2". The test also keeps the access below within the
            // list, which may be empty. Pieces that no placeholder asks for are ignored without a
            // message.
            if (nr < teile.size()) {
                // An initializer_list has no index operator, so the piece is reached from its
                // begin pointer. The piece is copied and not used up, which lets a text name it
                // more than once: Text::uebung_blatt_hinweis has "%1" twice, and the piece
                // "2:4711" appears both after "--uebung" and after "#uebung=". An empty piece
                // simply makes the placeholder vanish; blanks around it stay.
                aus += *(teile.begin() + nr);
                // Steps over the digit; the loop's own increment then passes on to the character
                // after it. Without this line the digit would be copied behind the piece, and "%1
                // is not allowed." with the piece "7" would read "71 is not allowed.".
                ++i;
                // Leaves out the copy at the end of the loop, which would otherwise add the '%'
                // after the inserted piece.
                continue;
            }
        }
        // Takes ordinary characters and also the '%' of a sequence that was not replaced. In the
        // second case i has not moved on, so the character after the '%' is read in the next round
        // and copied like the rest; that is why an unfilled placeholder survives complete.
        aus += c;
    }
    // With an empty list of pieces this is a plain copy of the catalog's text, placeholders
    // included.
    return aus;
}

// Puts s between the quotation marks of the given language, taken from the catalog like other
// wording: low opening and high closing marks in German, high marks on both sides in English. Some
// texts, such as Text::aufruf_argument, already have marks around their "%1"; a piece for those
// has to be passed without this function or it would be quoted twice. Others, such as
// Text::beispiel_unbekannte_angabe, have none of their own.
std::string in_anfuehrung(std::string_view s, Sprache sprache) {
    // A string has to be constructed explicitly from the view that text() returns. It copies the
    // opening mark, so appending below changes this copy and not the catalog.
    std::string aus(text(Text::zitat_auf, sprache));
    // Taken over as it is: quotation marks inside s are neither doubled nor escaped, and an empty
    // s gives the two marks with nothing between them. The result is meant for reading, not for
    // being taken apart again.
    aus += s;
    // The closing mark has its own key because it cannot be derived from the opening one. The
    // character U+201C closes a quotation in German and opens one in English, so both marks have
    // to be fetched with the same language.
    aus += text(Text::zitat_zu, sprache);
    return aus;
}
