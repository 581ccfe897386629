// Examples and pictures from the window: Ctrl+S / Ctrl+O through an injected file chooser, Ctrl+C for
// the picture (and for the selected text inside an edit), the picture's context menu, dropped files;
// the saved PNG equals the window's image pixel for pixel.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "beispiel.h"
#include "einstellungen_ausgabe.h"
#include "bildbereich.h"
#include "test_form1_hilfen.h"

namespace {
// The picture's part of the window's image (at ratio 1), as pictures are copied and saved.
QImage bildteil(TForm1& f) {
    const Bildbereich& b = BILDBEREICH;
    return f.bild().copy(b.x, b.y, b.breite, b.hoehe).convertToFormat(QImage::Format_RGB32);
}

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Examples and pictures as files, through the fixture's file dialogs and the picture's menu.
class Form1Beispiel : public Form1Test {};
}  // namespace

TEST_F(Form1Beispiel, SpeichernUndOeffnenMitDenTasten) {
    TForm1& f = starten();
    // Settings that differ from the defaults in a selection, a list, an edit and the colours.
    QTest::mouseClick(radio("RG_form1", 1), Qt::LeftButton, {}, QPoint(8, 8));
    ctl<QComboBox>("CB_wmax")->setCurrentIndex(6);
    QTest::mouseClick(ctl("B_hinter"), Qt::LeftButton);
    QLineEdit* breite = ctl<QLineEdit>("E_Breite1");
    breite->setFocus(Qt::TabFocusReason);
    breite->selectAll();
    QTest::keyClicks(breite, QStringLiteral("1.23456"));
    QTest::keyClick(breite, Qt::Key_Tab);
    ASSERT_EQ(einst().impulse[0].T, 1.23456L);
    const Einstellungen gespeichert = einst();

    wahl.antwort = pfad("dreieck.spektron");
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(wahl.titel, std::vector<QString>{QStringLiteral("Beispiel speichern")});
    EXPECT_EQ(lesen(wahl.antwort).toStdString(), beispiel_schreiben(einst()));
    EXPECT_NE(beispiel_schreiben(einst()).find("\nT1 = 1.23456\n"), std::string::npos);

    // Back to the default, then open the file again.
    QTest::mouseClick(radio("RG_form1", 0), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(ctl("B_hinter"), Qt::LeftButton);
    ctl<QComboBox>("CB_wmax")->setCurrentIndex(2);
    const int vorher = redraws();
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(redraws(), vorher + 1) << "opening redraws once";
    EXPECT_EQ(einst().impulse[0].impulsform, Impulsform::dreieck);
    EXPECT_EQ(einst().impulse[0].T, 1.23456L) << "the exact value, not the shown one";
    EXPECT_EQ(einst().wmax_faktor, 7);
    EXPECT_FALSE(einst().weiss_hintergrund);
    EXPECT_EQ(farbschema(einst()).fenster, farbschema(gespeichert).fenster);
    EXPECT_TRUE(einst() == gespeichert);
    EXPECT_EQ(ausgewaehlt("RG_form1"), 1);
    EXPECT_EQ(ctl<QComboBox>("CB_wmax")->currentIndex(), 6);
    EXPECT_EQ(breite->text(), QStringLiteral(" 1.235E+000"));
    EXPECT_FALSE(ctl("B_mono")->isVisible());

    // The selections still work as before: the settings follow the controls.
    QTest::mouseClick(radio("RG_form1", 2), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(einst().impulse[0].impulsform, Impulsform::cos2);
}

TEST_F(Form1Beispiel, EinKaputtesBeispielAendertNichts) {
    starten();
    schreiben(pfad("kaputt.spektron"), QByteArray::fromStdString(beispiel_schreiben(einst())).replace("T2 = 1", "T2 = 0"));
    QTest::mouseClick(radio("RG_polung1", 1), Qt::LeftButton, {}, QPoint(8, 8));
    const Einstellungen vorher = einst();
    const int bilder = redraws();
    wahl.antwort = pfad("kaputt.spektron");
    QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].art, BoxKind::error);
    EXPECT_EQ(boxen.boxen[0].text, "Das Beispiel „" + QDir::toNativeSeparators(wahl.antwort).toStdString() +
                                       "“ lässt sich nicht öffnen.\nZeile 12: T2 = „0“ liegt ausserhalb des "
                                       "zulässigen Wertebereiches 1.00E-010 <= Zahl <= 10.00000.");
    EXPECT_EQ(redraws(), bilder);
    EXPECT_EQ(einst().impulse[0].polung, vorher.impulse[0].polung);
    EXPECT_TRUE(einst() == vorher);
    EXPECT_EQ(ausgewaehlt("RG_polung1"), 1);
    EXPECT_EQ(ctl<QLineEdit>("E_Breite2")->text(), QStringLiteral(" 1.000E+000"));

    // A file that is not there; cancelling the dialog does nothing at all.
    wahl.antwort = pfad("fehlt.spektron");
    QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_NE(boxen.boxen[1].text.find("Die Datei lässt sich nicht lesen: Die Datei gibt es nicht."), std::string::npos);
    wahl.antwort.clear();
    QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(boxen.boxen.size(), 2u);
    EXPECT_EQ(redraws(), bilder);
}

TEST_F(Form1Beispiel, GetippterWertZaehltBeimSpeichernDerGezeigteNicht) {
    TForm1& f = starten();
    QLineEdit* shift = ctl<QLineEdit>("E_Shift2");
    shift->setFocus(Qt::TabFocusReason);
    shift->selectAll();
    QTest::keyClicks(shift, QStringLiteral("-7,5"));  // typed, not yet committed
    wahl.antwort = pfad("a.spektron");
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_NE(lesen(wahl.antwort).indexOf("\ndT2 = -7.5\n"), -1) << lesen(wahl.antwort).toStdString();
    EXPECT_EQ(shift->text(), QStringLiteral("-7.500E+000").prepend(QLatin1Char(' ')));

    // An edit that only shows its rounded value is not committed again.
    QLineEdit* scheitel = ctl<QLineEdit>("E_U1abs");
    scheitel->setFocus(Qt::TabFocusReason);
    scheitel->selectAll();
    QTest::keyClicks(scheitel, QStringLiteral("1.23456"));
    QTest::keyClick(scheitel, Qt::Key_Tab);
    scheitel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(einst().impulse[0].Uabs, 1.23456L);
    EXPECT_NE(lesen(wahl.antwort).indexOf("\nU1abs = 1.23456\n"), -1);

    // Typed text the edit refuses: its box, and nothing is saved.
    QFile::remove(wahl.antwort);
    scheitel->selectAll();
    QTest::keyClicks(scheitel, QStringLiteral("abc"));
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text, "Ihre Eingabe   abc\nenthält unzulässige Zeichen !");
    EXPECT_FALSE(QFile::exists(wahl.antwort));

    // Both peak values 0 (the entry's own box just said so): no file that could not be opened again.
    boxen.boxen.clear();
    QLineEdit* zweiter = ctl<QLineEdit>("E_U2abs");
    scheitel->selectAll();
    QTest::keyClicks(scheitel, QStringLiteral("0"));
    QTest::keyClick(scheitel, Qt::Key_Tab);  // accepted, U1abs = 0
    zweiter->setFocus(Qt::TabFocusReason);
    zweiter->selectAll();
    QTest::keyClicks(zweiter, QStringLiteral("0"));
    QTest::keyClick(zweiter, Qt::Key_Tab);  // stored, box F, focus held
    ASSERT_EQ(boxen.boxen.size(), 1u);
    ASSERT_EQ(einst().impulse[1].Uabs, 0.0L);
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_EQ(boxen.boxen[1].text, boxen.boxen[0].text);
    EXPECT_FALSE(QFile::exists(wahl.antwort));
}

TEST_F(Form1Beispiel, StrgCKopiertDasBildImEditDenText) {
    TForm1& f = starten();
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ctl("B_info")->setFocus();
    QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->image().convertToFormat(QImage::Format_RGB32), bildteil(f));
    EXPECT_TRUE(ablage->mimeData()->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));

    QLineEdit* e = ctl<QLineEdit>("E_U2abs");
    e->setFocus(Qt::TabFocusReason);
    e->setSelection(1, 5);
    QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), QStringLiteral("1.000"));
    EXPECT_FALSE(ablage->mimeData()->hasImage());
}

TEST_F(Form1Beispiel, KontextmenueAufDemBild) {
    TForm1& f = starten();
    EXPECT_EQ(rechtsklick(QPoint(50, 0) + ctl("RG_zeitfunktion")->pos()), nullptr) << "not on a control";

    QMenu* m = rechtsklick(QPoint(600, 120));
    ASSERT_NE(m, nullptr);
    QStringList texte;
    for (QAction* a : m->actions()) texte << a->text();
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Beispiel öffnen …"), QStringLiteral("Beispiel speichern …"),
                                  QStringLiteral("Bild kopieren"), QStringLiteral("Bild speichern …"),
                                  QStringLiteral("Als Vergleich festhalten"), QStringLiteral("Rückgängig"),
                                  QStringLiteral("Wiederholen"), QStringLiteral("Standardwerte"),
                                  QStringLiteral("Drucken …"), QStringLiteral("Hilfe"), QStringLiteral("Übung beginnen …")}));

    // PNG: the picture's part of the window's image, pixel for pixel.
    wahl.antwort = pfad("bild.png");
    menue_waehlen(m, "Bild speichern …");
    QImage png;
    ASSERT_TRUE(png.load(wahl.antwort));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bildteil(f));

    // SVG and PDF by their extension; an unknown one gets a box.
    for (const char* name : {"bild.svg", "bild.pdf"}) {
        wahl.antwort = pfad(name);
        menue_waehlen(rechtsklick(QPoint(600, 120)), "Bild speichern …");
        EXPECT_TRUE(QFile::exists(wahl.antwort)) << name;
    }
    EXPECT_TRUE(lesen(pfad("bild.svg")).contains("Impuls 1 :  u1  ( t ) = "));
    EXPECT_TRUE(lesen(pfad("bild.pdf")).startsWith("%PDF-"));
    wahl.antwort = pfad("bild.gif");
    menue_waehlen(rechtsklick(QPoint(600, 120)), "Bild speichern …");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_NE(boxen.boxen[0].text.find("Die Endung ist unbekannt"), std::string::npos);
    EXPECT_FALSE(QFile::exists(wahl.antwort));

    // Saving into a folder that is not there: a box, nothing else.
    wahl.antwort = pfad("weg/b.spektron");
    menue_waehlen(rechtsklick(QPoint(600, 120)), "Beispiel speichern …");
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_EQ(boxen.boxen[1].text, "Die Datei „" + QDir::toNativeSeparators(wahl.antwort).toStdString() +
                                       "“ lässt sich nicht speichern.\nDen Ordner „" +
                                       QDir::toNativeSeparators(pfad("weg")).toStdString() +
                                       "“ gibt es nicht.\nEine schon vorhandene Datei dieses Namens bleibt unverändert.");
}

TEST_F(Form1Beispiel, FallengelasseneDateiWirdGeoeffnet) {
    TForm1& f = starten();
    Einstellungen z;
    z.impulse[1].impulsform = Impulsform::cos2;
    z.zeitfunktion = Zeitfunktion::u2;
    schreiben(pfad("cos.spektron"), QByteArray::fromStdString(beispiel_schreiben(z)));
    schreiben(pfad("notiz.txt"), "x");

    // A file manager offers the file as a URL and as its path in plain text.
    auto ziehen = [&](QWidget* ziel, const QString& datei) {
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(datei)});
        daten.setText(datei);
        const QPoint p(5, 5);
        QDragEnterEvent hinein(p, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &hinein);
        if (!hinein.isAccepted()) return false;
        QDropEvent fallen(p, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &fallen);
        QCoreApplication::processEvents();
        return true;
    };
    EXPECT_FALSE(ziehen(&f, pfad("notiz.txt"))) << "only .spektron files are taken";
    EXPECT_TRUE(ziehen(&f, pfad("cos.spektron")));
    EXPECT_EQ(einst().impulse[1].impulsform, Impulsform::cos2);
    EXPECT_TRUE(einst() == z);
    EXPECT_EQ(ausgewaehlt("RG_zeitfunktion"), 1);
    EXPECT_EQ(ausgewaehlt("RG_form2"), 2);
    EXPECT_TRUE(boxen.boxen.empty());

    // Dropped on an edit: opened too, not pasted into the edit as text.
    QTest::mouseClick(radio("RG_form2", 0), Qt::LeftButton, {}, QPoint(8, 8));
    QLineEdit* e = ctl<QLineEdit>("E_Breite2");
    const QString vorher_text = e->text();
    EXPECT_TRUE(ziehen(e, pfad("cos.spektron")));
    EXPECT_EQ(einst().impulse[1].impulsform, Impulsform::cos2);
    EXPECT_EQ(e->text(), vorher_text);
}
