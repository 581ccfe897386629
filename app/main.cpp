// Program entry: the command line, the toolkit, the main window, the message loop until the window closes.
#include <QApplication>
#include <QLocale>

#include <iostream>

#include "form1.h"
#include "kommandozeile.h"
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
}  // namespace

int main(int argc, char** argv) {
    const Startauftrag auftrag = kommandozeile_lesen(argc, argv, std::cout, std::cerr);
    if (!auftrag.fenster_oeffnen) return auftrag.exit_status;

    QApplication app(argc, argv);
    set_dezimaltrenner(dezimaltrenner_des_systems());

    QtMessageBoxes boxen;  // the start-up warnings come before the window is shown
    QtScreenFacts bildschirm;
    TForm1 Form1(boxen, bildschirm);
    boxen.set_parent(&Form1);
    return app.exec();
}
