// Program entry: the toolkit, the main window, the message loop until the window closes; or, with
// --export, the picture as a file without any window.
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "export_befehl.h"
#include "form1.h"
#include "qt_message_boxes.h"
#include "qt_screen_facts.h"
#include "zahlformat.h"

namespace {
// The user's decimal separator, as far as the number texts can show it (one plain character).
char dezimaltrenner_des_systems() {
    const QString trenner = QLocale::system().decimalPoint();
    if (trenner.size() == 1 && trenner[0].unicode() < 128) return static_cast<char>(trenner[0].unicode());
    return '.';
}

bool will_export(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--export") == 0) return true;
    return false;
}

// Without a window the toolkit's remarks on its surroundings (no runtime folder and the like) would
// only bury the one line a failure prints.
void nur_ernste_meldungen(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

// spektron --export bild.(png|svg|pdf) [beispiel.spektron]
int exportieren(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed, none used
    qInstallMessageHandler(nur_ernste_meldungen);
    QGuiApplication app(argc, argv);
    set_dezimaltrenner(dezimaltrenner_des_systems());
    QStringList rest = app.arguments().mid(1);
    const qsizetype stelle = rest.indexOf(QStringLiteral("--export"));
    if (stelle + 1 >= rest.size()) {
        std::fprintf(stderr, "spektron: --export braucht den Namen der Bilddatei (.png, .svg oder .pdf).\n");
        return 2;
    }
    const QString ziel = rest.takeAt(stelle + 1);
    rest.removeAt(stelle);
    if (rest.size() > 1 || (rest.size() == 1 && rest[0].startsWith(QLatin1Char('-')))) {
        std::fprintf(stderr, "spektron: zu viele Angaben; erwartet: spektron --export bild.pdf [beispiel.spektron]\n");
        return 2;
    }
    return bild_exportieren(ziel, rest.value(0));
}
}  // namespace

int main(int argc, char** argv) {
    if (will_export(argc, argv)) return exportieren(argc, argv);

    QApplication app(argc, argv);  // takes its own options (-platform ...) out of argv
    set_dezimaltrenner(dezimaltrenner_des_systems());

    QtMessageBoxes boxen;  // the start-up warnings come before the window is shown
    QtScreenFacts bildschirm;
    TForm1 Form1(boxen, bildschirm);
    boxen.set_parent(&Form1);
    // spektron beispiel.spektron: the example, once the window stands
    if (argc == 2) Form1.beispiel_datei_oeffnen(QString::fromLocal8Bit(argv[1]));
    return app.exec();
}
