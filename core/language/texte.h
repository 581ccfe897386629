#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "sprache.h"

// The catalog: one key per text the program shows that differs between its languages, each with its
// German and its English wording. The German ones are the program's texts letter for letter, runs of
// blanks and slips included. A '#' in a text stands for the pulse number (1 or 2).
enum class Text {
    // window controls
    impuls_titel, polung_titel, positiv, negativ, scheitelwert, breite1, breite2, verschiebung1, verschiebung2,
    form_titel, form_rechteck, form_dreieck, form_cos2, einfluss_titel, einfluss_unveraendert, einfluss_ableiten,
    beenden, invertieren, infos, darstellung_titel, darstellung_linear, darstellung_db, darstellung_real,
    zeitfunktion_titel,
    // accessible names of controls without a caption of their own
    name_farbknopf,
    // the picture's text for screen readers
    bild_name, bild_darstellung, bild_frequenzbereich, bild_minimum, bild_maximum, bild_kein_impuls,
    // titles of the spectrum diagrams
    titel_betrag, titel_winkel, titel_betrag_db, titel_winkel_db, titel_realteil, titel_imagteil,
    // the picture's captions and the titles of its formula lines
    zeit_unterschrift_u1, zeit_unterschrift_u2, zeit_unterschrift_uges, spektrum_unterschrift_u1,
    spektrum_unterschrift_u2, spektrum_unterschrift_uges, formel_titel_zeit, formel_titel_spektrum,
    // the window's title
    fenster_titel,
    // the caption of a held reference; the words of the readout under the pointer
    vergleich_unterschrift, zeiger_betrag, zeiger_winkel, zeiger_realteil, zeiger_imagteil,
    // the page's own texts; the readout for screen readers
    seite_laden, seite_start_fehler, seite_beendet, seite_neu_starten, sprache_wahl, sprache_name, zeiger_ansage,
    // boxes, dialogs, menus, start-up warnings, Infos, the command line
    box_information, box_fehler, zitat_auf, zitat_zu, oder,
    eingabe_ihre, eingabe_keine_zahl, eingabe_unzulaessige_zeichen, eingabe_ausserhalb, eingabe_bereich,
    eingabe_beide_null,
    beispiel_nicht_oeffnen, beispiel_zu_gross, beispiel_kein_utf8, beispiel_leer, beispiel_kein_anfang,
    beispiel_version_unbekannt, beispiel_version_neuer, beispiel_keine_form, beispiel_unbekannte_angabe,
    beispiel_steht_schon, beispiel_zeile_fehlt, beispiel_beide_null, beispiel_zeile, beispiel_wahl,
    beispiel_ganzzahl, beispiel_keine_zahl, beispiel_zeichen, beispiel_ausserhalb, beispiel_unzulaessig,
    beispiel_nicht_lesbar, nicht_gespeichert,
    datei_ordner_fehlt, datei_ordner_im_weg, datei_nicht_anlegen, datei_kein_schreibrecht, datei_unvollstaendig,
    datei_fehlt, datei_ist_ordner, datei_kein_leserecht,
    dialog_beispiel_oeffnen, dialog_beispiel_speichern, dialog_bild_speichern, dialog_beispiel_filter,
    dialog_abbrechen, link, link_nicht_kodiert, bild_nicht_erzeugt,
    format_png, format_svg, format_pdf, endung_unbekannt, export_endung_unbekannt,
    menue_beispiel_oeffnen, menue_beispiel_speichern, menue_link_kopieren, menue_bild_kopieren,
    menue_bild_speichern, menue_vergleich_festhalten, menue_vergleich_entfernen,
    warnung_bildschirm, warnung_aufloesung, infos_tabelle,
    hilfe_beschreibung, hilfe_nachwort, hilfe_hilfe, hilfe_version, hilfe_export, hilfe_sprache, hilfe_beispiel,
    hilfe_wert, hilfe_beispiel_name, hilfe_beispiel_aufruf, hilfe_bild, hilfe_sprache_wert,
    aufruf_argument, aufruf_sprache, aufruf_export, aufruf_hinweis,
    parser_aufruf, parser_optionen_kurz, parser_optionen, parser_argumente, parser_unbekannte_option,
    parser_unbekannte_optionen, parser_fehlender_wert, parser_unerwarteter_wert,
    // the words of the u(t) formula lines
    formel_fuer, formel_sonst,
    // the caption of wo beside the lists
    wo_beschriftung,
    // the picture by keyboard: the grip chosen, the marker of the readout, what they announce
    tasten_griff_koerper, tasten_griff_spitze, tasten_griff_kante, tasten_kein_griff, tasten_zurueck,
    tasten_marke, tasten_marke_aus,
    // the page fitted to its screen: the full-screen button, the request to turn a small device
    seite_vollbild, seite_vollbild_ende, seite_drehen,
    // going back and forth, printing, the window title with the example, the program's help
    menue_rueckgaengig, menue_wiederholen, menue_standardwerte, menue_drucken, menue_hilfe,
    titel_mit_beispiel, seitentitel, programmhilfe, dialog_drucken, druck_fehlgeschlagen,
    // practice tasks (core/uebung)
    uebung_vergleich_unterschrift, menue_uebung_beginnen, menue_uebung_beenden, uebung_stufe_dialog,
    uebung_stufe_frage, uebung_stufe1, uebung_stufe2, uebung_stufe3, uebung_titel, uebung_fortschritt,
    uebung_art_finden, uebung_art_ablesen, uebung_art_vorhersagen, uebung_pruefen, uebung_tipp,
    uebung_loesung, uebung_weiter, uebung_beenden, uebung_eingabe_name, uebung_wahlen_name, uebung_ende,
    uebung_finden_eins, uebung_finden_zwei, uebung_frage_nullstelle, uebung_frage_wert_bei_null,
    uebung_frage_winkel, uebung_frage_db, uebung_frage_verschiebung, uebung_aenderung_verdoppeln,
    uebung_aenderung_halbieren, uebung_aenderung_verschieben, uebung_aenderung_ableiten,
    uebung_aenderung_polung, uebung_vorhersagen_frage, uebung_aussage_schmaler_hoeher,
    uebung_aussage_breiter_niedriger, uebung_aussage_nur_hoeher, uebung_aussage_nur_winkel,
    uebung_aussage_winkel_faellt, uebung_aussage_winkel_steigt, uebung_aussage_betrag_halbiert,
    uebung_aussage_mal_jw, uebung_aussage_durch_jw, uebung_aussage_null_bleibt, uebung_aussage_vorzeichen,
    uebung_aussage_unveraendert, uebung_aussage_konjugiert, uebung_satz_aehnlichkeit,
    uebung_satz_verschiebung, uebung_satz_ableitung, uebung_satz_addition, uebung_richtig_finden,
    uebung_noch_nicht, uebung_unterschied_nullstellen, uebung_unterschied_wert_bei_null,
    uebung_unterschied_null_bei_null, uebung_unterschied_vorzeichen, uebung_unterschied_winkel,
    uebung_unterschied_form, uebung_richtig_ablesen, uebung_falsch_ablesen, uebung_unlesbar,
    uebung_richtig_vorhersagen, uebung_falsch_vorhersagen, uebung_tipp_finden_betrag,
    uebung_tipp_finden_nullstelle, uebung_tipp_finden_wert_bei_null, uebung_tipp_finden_abgeleitet,
    uebung_tipp_finden_winkel, uebung_tipp_finden_summe, uebung_tipp_finden_impuls,
    uebung_tipp_ablesen_nullstelle, uebung_tipp_ablesen_wert_bei_null, uebung_tipp_ablesen_winkel,
    uebung_tipp_ablesen_db, uebung_tipp_ablesen_verschiebung, uebung_tipp_ablesen_naeherung,
    uebung_loesung_finden, uebung_loesung_nullstelle_rechteck, uebung_loesung_nullstelle_andere,
    uebung_loesung_wert_bei_null, uebung_loesung_winkel, uebung_loesung_db, uebung_loesung_verschiebung,
    uebung_loesung_vorhersagen, uebung_impuls_worte, uebung_und, uebung_rechteck, uebung_dreieck, uebung_cos2,
    uebung_unveraendert, uebung_abgeleitet, uebung_wert_fehler, uebung_stufe_fehler, uebung_startwert_fehler,
    uebung_anzahl_fehler, uebung_blatt_titel, uebung_blatt_loesungen, uebung_blatt_hinweis,
    uebung_blatt_aufgabe, uebung_blatt_loesung,
    // practice: the faces' level choice, the worksheets, the command line
    panel_beginnen,
    blatt_einstellungen, blatt_werte, blatt_erklaerung, blatt_beispiel, blatt_seite,
    hilfe_uebung, hilfe_uebung_wert, hilfe_aufgabenblatt, hilfe_aufgaben_pdf, hilfe_stufe, hilfe_anzahl,
    hilfe_startwert, hilfe_beispiele, hilfe_zahl, hilfe_ordner,
    aufruf_loesungen_fehlt, aufruf_nur_mit_blatt, aufruf_keine_pdf,
    // files: what is not a file, the causes of failed reads and writes, a name that is not UTF-8
    art_geraet, art_fifo, art_socket, art_unbekannt,
    lesen_keine_datei, schreiben_keine_datei, schreiben_verknuepfung, schreiben_verknuepfung_leer,
    beispiel_zu_gross_ohne_zahl, datei_schreibgeschuetzt, datei_platte_voll, datei_name_zu_lang,
    datei_nur_lesbar_eingebunden, datei_ein_ausgabe, datei_systemfehler, datei_zu_viele_verknuepfungen,
    datei_name_nicht_eindeutig,
    anzahl
};

std::string_view text(Text t, Sprache s);
// The text with each '#' replaced by the pulse number k.
std::string text(Text t, Sprache s, int k);
// The text with "%1" .. "%9" replaced by the given pieces, in the order of their numbers.
std::string text_mit(Text t, Sprache s, std::initializer_list<std::string_view> teile);
// A piece of text in the language's quotation marks.
std::string in_anfuehrung(std::string_view s, Sprache sprache);

// A caption as a screen reader should say it: runs of blanks folded into one, none at either end.
std::string gefaltet(std::string_view caption);
