// Program entry: the command line, the toolkit, the main window, the message loop until the window
// closes; or, with --export and --aufgabenblatt, the picture or the worksheet as files without any window.
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <iostream>
#include <string>

#include "blatt_befehl.h"
#include "export_befehl.h"
#include "form1.h"
#include "kommandozeile.h"
#include "qt_message_boxes.h"
#include "qt_screen_facts.h"
#include "qt_uebersetzung.h"
#include "sprache.h"

namespace {
// The user's decimal separator, as the system's locale shows it; the core decides what the number
// texts use of it.
std::string trenner_des_systems() { return QLocale::system().decimalPoint().toStdString(); }

// Without a window the toolkit's remarks on its surroundings (no runtime folder and the like) would
// only bury the one line a failure prints.
void nur_ernste_meldungen(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The language the user's environment asks for.
Sprache umgebungssprache() {
    return sprache_der_umgebung(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                std::getenv("LANG"));
}

// --sprache, else the environment's.
Sprache sprache_des_aufrufs(const Startauftrag& auftrag) {
    return auftrag.sprache.empty() ? umgebungssprache() : sprache_aus(auftrag.sprache);
}

// spektron --export bild.(png|svg|pdf) [beispiel.spektron]: no display needed, none used.
int exportieren(int argc, char** argv, const Startauftrag& auftrag) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(nur_ernste_meldungen);
    QGuiApplication app(argc, argv);
    return bild_exportieren(auftrag.export_ziel, auftrag.beispiel, sprache_des_aufrufs(auftrag), trenner_des_systems());
}
// spektron --aufgabenblatt aufgaben.pdf loesungen.pdf [...]: no display needed either.
int aufgabenblatt(int argc, char** argv, const Startauftrag& auftrag) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(nur_ernste_meldungen);
    QGuiApplication app(argc, argv);
    Blattauftrag blatt;
    blatt.aufgaben = QString::fromStdString(auftrag.blatt_aufgaben);
    blatt.loesungen = QString::fromStdString(auftrag.blatt_loesungen);
    blatt.beispiele = QString::fromStdString(auftrag.beispiele);
    blatt.stufe = auftrag.blatt.stufe;
    blatt.anzahl = auftrag.anzahl;
    // Without a start value a new one; the sheet names it, so the same sheet can be written again.
    blatt.startwert = auftrag.blatt.startwert ? *auftrag.blatt.startwert : startwert_aus(std::random_device{}());
    return aufgabenblatt_schreiben(blatt, sprache_des_aufrufs(auftrag), trenner_des_systems());
}
}  // namespace

int main(int argc, char** argv) {
    const Startauftrag auftrag = kommandozeile_lesen(argc, argv, std::cout, std::cerr, umgebungssprache());
    if (auftrag.exportieren) return exportieren(argc, argv, auftrag);
    if (auftrag.aufgabenblatt) return aufgabenblatt(argc, argv, auftrag);
    if (!auftrag.fenster_oeffnen) return auftrag.exit_status;

    QApplication app(argc, argv);
    const Sprache sprache = sprache_des_aufrufs(auftrag);
    QTranslator qt_texte;  // the file dialogs in the program's language
    if (qt_uebersetzung_laden(qt_texte, sprache)) QApplication::installTranslator(&qt_texte);
    QtMessageBoxes boxen(nullptr, sprache);  // the start-up warnings come before the window is shown
    QtScreenFacts bildschirm;
    TForm1 Form1(boxen, bildschirm, nullptr, sprache, trenner_des_systems());
    boxen.set_parent(&Form1);
    // spektron beispiel.spektron: the example, once the window stands
    if (!auftrag.beispiel.empty()) Form1.beispiel_datei_oeffnen(Systemname{auftrag.beispiel});
    // spektron --uebung 2:4711: the series, over the example if one was given
    if (auftrag.uebung) Form1.uebung_beginnen(*auftrag.uebung);
    return app.exec();
}
