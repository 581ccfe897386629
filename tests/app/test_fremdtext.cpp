// Text from outside in boxes (shortened in the middle, directional controls neutralised, bytes that
// are not UTF-8 shown as U+FFFD), the causes of failed file operations as sentences of the catalog,
// and the name a save dialog's answer is written under.
#include <gtest/gtest.h>

#include <string>

#include "bildformate.h"
#include "dateigrund.h"
#include "eingabe.h"
#include "fremdtext.h"
#include "steuerung.h"

namespace {

// One row for the table below: the text from outside, the width it may take, how control
// characters are treated, and the text a box must show for it.
struct Fremdfall {
    const char* name;
    std::string ein;
    // Counted in columns as spalten() counts them, not in bytes or code points: a CJK character
    // takes two and a combining accent none. The ellipsis takes one of these columns itself.
    int hoechstens;
    Steuerzeichen steuer;
    std::string aus;
};

// Two checks per row: the exact text, and the width rule that must hold whatever was replaced, cut
// or wrapped on the way.
TEST(Fremdtext, WieEineBoxIhnZeigt) {
    // With ten letters before and ten after, these digits make a text of 120 columns. At a limit
    // of 21 the ellipsis takes one and ten remain for either end, so the digits vanish altogether.
    const std::string lang(100, '1');
    // An odd remainder favours the start: limit 8 leaves 7 columns, 4 for "abbb" and 3 for the
    // end, where the accent stays with its "e" and costs nothing. Limit 9 leaves 8, which is two
    // wide characters on either side. The literal with \xE4 is split in two because a following
    // "b" is a hex digit and would be read as part of the escape.
    const Fremdfall faelle[] = {
        {"kurz bleibt", "2.5e3", EINGABE_HOECHSTENS, Steuerzeichen::lassen, "2.5e3"},
        {"genau die Breite bleibt", std::string(40, 'x'), EINGABE_HOECHSTENS, Steuerzeichen::lassen, std::string(40, 'x')},
        {"die laengste Zahl bleibt", "-1.23456789012345678901E-4951", EINGABE_HOECHSTENS, Steuerzeichen::lassen,
         "-1.23456789012345678901E-4951"},
        {"lang: Anfang und Ende", "abcdefghij" + lang + "KLMNOPQRST", 21, Steuerzeichen::lassen, "abcdefghij\u2026KLMNOPQRST"},
        {"breite Zeichen zaehlen doppelt", "\u65E5\u672C\u8A9E\u65E5\u672C\u8A9E", 9, Steuerzeichen::lassen,
         "\u65E5\u672C\u2026\u672C\u8A9E"},
        {"Richtungszeichen", "a\u202Eb\u2066c\u2069d\u200Fe\u061Cf\u202Ag\u200Eh", 64, Steuerzeichen::lassen,
         "a?b?c?d?e?f?g?h"},
        {"kein UTF-8", "a\xE4" "b\xC3", 64, Steuerzeichen::lassen, "a\uFFFDb\uFFFD"},
        {"Steuerzeichen gelassen", "a\tb", 64, Steuerzeichen::lassen, "a\tb"},
        {"Steuerzeichen als ?", "a\tb\nc\x7F", 64, Steuerzeichen::als_fragezeichen, "a?b?c?"},
        {"von rechts nach links: isoliert", "\u05E9\u05DC\u05D5\u05DD.png", 64, Steuerzeichen::lassen,
         "\u2068\u05E9\u05DC\u05D5\u05DD.png\u2069"},
        {"Verbindungszeichen bleibt beim Zeichen", "a" + std::string(30, 'b') + "e\u0301" + "cd", 8,
         Steuerzeichen::lassen, "abbb\u2026e\u0301cd"},
    };
    for (const Fremdfall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(fremdtext(f.ein, f.hoechstens, f.steuer), f.aus);
        // Shortening must never overshoot, so the result is measured again; an expected text typed
        // too long in the table would fail here too.
        EXPECT_LE(spalten(fremdtext(f.ein, f.hoechstens, f.steuer)), f.hoechstens);
    }
}

// 100 kB pasted into an edit and left: the box shows the start and the end of it, the edit keeps all.
TEST(Fremdtext, LangeEingabeImFehlertext) {
    Steuerung s;
    // 100002 characters. The "x" at the far end makes the entry no number, and it must still be
    // readable in the shortened text.
    const std::string eingabe = "1" + std::string(100000, '2') + "x";
    // The typing is reported before the leaving, in the order an edit produces them.
    s.eingabe_getippt(Eingabefeld::E_Breite1, eingabe);
    const Antwort a = s.eingabe_verlassen(Eingabefeld::E_Breite1, eingabe);
    ASSERT_EQ(a.boxen.size(), 1u);
    // 40 columns in all: "1" and 19 twos make 20 at the start, the ellipsis is one, 18 twos and
    // the "x" make 19 at the end.
    EXPECT_EQ(a.boxen[0].text, "Ihre Eingabe   1" + std::string(19, '2') + "\u2026" + std::string(18, '2') +
                                   "x\nenthält unzulässige Zeichen !");
    EXPECT_EQ(a.fokus, Fokus::zurueck_ins_feld);
    // An entry of ordinary length keeps its box letter for letter; a directional control is neutralised.
    const Antwort b = s.eingabe_verlassen(Eingabefeld::E_Breite1, "20");
    // 20 is a readable number above the upper limit of 10, so this box names the range instead of
    // unreadable characters. at(0) throws if no box came, which fails the test instead of reading
    // past the end.
    EXPECT_EQ(b.boxen.at(0).text,
              "Ihre Eingabe   20   liegt ausserhalb des zulässigen Wertebereiches!\n"
              "           1.00E-010 <= Zahl <= 10.00000");
    // The override character becomes a visible "?", so the digits after it appear in the order
    // they were typed.
    EXPECT_EQ(s.eingabe_verlassen(Eingabefeld::E_Breite1, "\u202E02").boxen.at(0).text,
              "Ihre Eingabe   ?02\nenthält unzulässige Zeichen !");
}

// A file's name in the boxes, and a value of the file with a directional control in it.
TEST(Fremdtext, DateinameUndWertAusDerDatei) {
    const std::string ordner = "/home/studentin/" + std::string(200, 'o') + "/";
    // The name is cut to 80 columns, quotation marks not counted: 16 for "/home/studentin/" and 24
    // letters, one for the ellipsis, then 25 letters and the 14 of "/?gpj.spektron".
    EXPECT_EQ(dateiname_zitat(ordner + "\u202Egpj.spektron"),
              "„/home/studentin/" + std::string(24, 'o') + "…" + std::string(25, 'o') + "/?gpj.spektron“");
    Steuerung s;
    const Antwort a = s.beispiel_oeffnen("a\xE4.spektron", "SPEKTRON-Beispiel 1.0\nimpulsform1 = RECH\u202ETECK\n");
    ASSERT_EQ(a.boxen.size(), 1u);
    EXPECT_EQ(a.boxen[0].text, "Das Beispiel „a\uFFFD.spektron“ lässt sich nicht öffnen.\n"
                               "Zeile 2: impulsform1 = „RECH?TECK“ ist nicht zulässig; erlaubt ist „RECHTECK“, "
                               "„DREIECK“, „1 - cos²“.");
}

// Folder and error name are filled in for every reason, so the table also shows that a sentence
// ignores the details it has no use for: the folder appears just for missing permission and
// missing folder, EBUSY just for the system error. The size is left at its default.
Dateifehler mit(Dateigrund g, Dateiart art = Dateiart::unbekannt) {
    Dateifehler f;
    f.grund = g;
    f.art = art;
    f.ordner = "/tmp/weg";
    f.fehlername = "EBUSY";
    return f;
}

TEST(Dateigrund, JederGrundEinSatz) {
    struct Fall {
        Dateifehler f;
        const char* de;
        const char* en;
    };
    Dateifehler gross = mit(Dateigrund::zu_gross);
    // 50 MiB against the 65536 bytes allowed. The row built without a size expects the sentence
    // that gives no number.
    gross.groesse = 52428800;
    const Fall faelle[] = {
        {mit(Dateigrund::keine_datei, Dateiart::fifo), "Das ist keine Datei, sondern eine benannte Pipe (FIFO).",
         "That is not a file but a named pipe (FIFO)."},
        {mit(Dateigrund::keine_datei, Dateiart::geraet), "Das ist keine Datei, sondern ein Gerät.",
         "That is not a file but a device."},
        {mit(Dateigrund::keine_datei, Dateiart::socket), "Das ist keine Datei, sondern ein Socket.",
         "That is not a file but a socket."},
        {mit(Dateigrund::ist_ordner), "Das ist ein Ordner.", "That is a folder."},
        {gross, "Die Datei ist mit 52428800 Bytes zu groß; ein Beispiel hat höchstens 65536 Bytes.",
         "The file is too large with 52428800 bytes; an example has at most 65536 bytes."},
        {mit(Dateigrund::zu_gross), "Die Datei ist zu groß; ein Beispiel hat höchstens 65536 Bytes.",
         "The file is too large; an example has at most 65536 bytes."},
        {mit(Dateigrund::keine_datei_im_weg, Dateiart::geraet), "Unter diesem Namen steht ein Gerät, keine Datei.",
         "There is a device of that name, not a file."},
        {mit(Dateigrund::verknuepfung_auf, Dateiart::fifo),
         "Der Name ist eine symbolische Verknüpfung auf eine benannte Pipe (FIFO), keine Datei.",
         "The name is a symbolic link to a named pipe (FIFO), not a file."},
        {mit(Dateigrund::platte_voll), "Auf dem Datenträger ist kein Platz mehr frei.", "There is no space left on the disk."},
        {mit(Dateigrund::name_zu_lang), "Der Name ist zu lang.", "The name is too long."},
        {mit(Dateigrund::kein_schreibrecht), "Im Ordner „/tmp/weg“ fehlt die Berechtigung zum Schreiben.",
         "There is no permission to write in the folder “/tmp/weg”."},
        {mit(Dateigrund::ordner_fehlt), "Den Ordner „/tmp/weg“ gibt es nicht.", "The folder “/tmp/weg” does not exist."},
        {mit(Dateigrund::schreibgeschuetzt), "Die Datei ist schreibgeschützt.", "The file is read-only."},
        {mit(Dateigrund::nur_lesbar_eingebunden), "Der Datenträger ist nur zum Lesen eingebunden.",
         "The disk is mounted read-only."},
        {mit(Dateigrund::systemfehler), "Das System meldet den Fehler EBUSY.", "The system reports the error EBUSY."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.de);
        EXPECT_EQ(dateigrund_text(f.f, Sprache::de), f.de);
        EXPECT_EQ(dateigrund_text(f.f, Sprache::en), f.en);
    }
    // The whole boxes: the size as the reader words it, a write error between the file and the promise.
    EXPECT_EQ(beispiel_nicht_lesbar_text("/tmp/gross.spektron", gross),
              "Das Beispiel „/tmp/gross.spektron“ lässt sich nicht öffnen.\n"
              "Die Datei ist mit 52428800 Bytes zu groß; ein Beispiel hat höchstens 65536 Bytes.");
    // Here the cause follows a lead-in, "Die Datei lässt sich nicht lesen:", whereas the size
    // sentence above stands alone.
    EXPECT_EQ(beispiel_nicht_lesbar_text("/tmp/f.spektron", mit(Dateigrund::keine_datei, Dateiart::fifo)),
              "Das Beispiel „/tmp/f.spektron“ lässt sich nicht öffnen.\n"
              "Die Datei lässt sich nicht lesen: Das ist keine Datei, sondern eine benannte Pipe (FIFO).");
    EXPECT_EQ(nicht_gespeichert_text("/tmp/x.png", mit(Dateigrund::platte_voll)),
              "Die Datei „/tmp/x.png“ lässt sich nicht speichern.\n"
              "Auf dem Datenträger ist kein Platz mehr frei.\n"
              "Eine schon vorhandene Datei dieses Namens bleibt unverändert.");
}

// A typed ending stays if it belongs to a kind on offer, in upper or lower case; otherwise the
// chosen filter's ending is appended.
TEST(NameFuerFilter, DieGewaehlteArtEntscheidet) {
    const std::string bilder = bild_filter();
    const std::string beispiel = "SPEKTRON-Beispiel (*.spektron)";
    struct Fall {
        const char* name;
        // The filter picked in the dialog, and the whole list it was picked from. The list decides
        // which endings count as known: ".png" stays among the pictures but gets ".spektron" added
        // in the example dialog.
        std::string gewaehlt, angeboten;
        const char* aus;
    };
    // The ".2" of "1.2" is no ending, nor is the dot in the folder "/a.b". "Alle Dateien (*)" has
    // no ending to add, so the name stays as typed.
    const Fall faelle[] = {
        {"/a/Übung 1.2", beispiel, beispiel, "/a/Übung 1.2.spektron"},
        {"/a/Übung 1.2.spektron", beispiel, beispiel, "/a/Übung 1.2.spektron"},
        {"/a/ALT.SPEKTRON", beispiel, beispiel, "/a/ALT.SPEKTRON"},
        {"/a.b/Folie 1.2", "PNG-Bild (*.png)", bilder, "/a.b/Folie 1.2.png"},
        {"/a/Folie", "SVG-Bild (*.svg)", bilder, "/a/Folie.svg"},
        {"/a/bild.svg", "PNG-Bild (*.png)", bilder, "/a/bild.svg"},  // the typed ending chose SVG
        {"/a/bild.PDF", "PNG-Bild (*.png)", bilder, "/a/bild.PDF"},
        {"/a/bild.gif", "PNG-Bild (*.png)", bilder, "/a/bild.gif.png"},
        {"/a/bild.png", beispiel, beispiel, "/a/bild.png.spektron"},
        {"/a/x", "Alle Dateien (*)", "Alle Dateien (*)", "/a/x"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(name_fuer_filter(f.name, f.gewaehlt, f.angeboten), f.aus);
    }
    // Every kind the picture dialog offers gives its own format.
    for (const Bildformatangabe& f : bildformate()) {
        // Rebuilt from the format table in the wording the dialog uses; it must occur letter for
        // letter in the offered list, or the two have drifted apart.
        const std::string filter = std::string(text(f.name, Sprache::de)) + " (*" + f.endung + ")";
        EXPECT_NE(bilder.find(filter), std::string::npos);
        EXPECT_EQ(bildformat_fuer(name_fuer_filter("Folie 1.2", filter, bilder)), f.format);
    }
}

}  // namespace
