// The window goes back and forth by keys and by the picture's menu, exactly to what it showed (every
// edit, item, colour and the picture's pixels); inside an edit the keys are the edit's own. Printing
// into a PDF printer file (vectors, the picture alone, one page), the title naming the example, F1.
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

#include "beispiel.h"
#include "bild_export.h"
#include "test_form1_hilfen.h"
#include "texte.h"

namespace {
// What the window shows, from its widgets.
struct Fensterbild {
    QStringList texte;
    std::vector<int> items;
    QColor hintergrund;
    bool mono_sichtbar;
    QImage bild;
    bool operator==(const Fensterbild&) const = default;
};

class FakeDruckwahl : public Druckwahl {
public:
    QString datei;           // the PDF printer's file; empty: the user cancels
    QStringList titel;
    bool einrichten(QWidget*, QPrinter& drucker, const QString& t) override {
        titel << t;
        if (datei.isEmpty()) return false;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        return true;
    }
};

QString programm(const QString& name, const QStringList& argumente) {
    QProcess p;
    p.start(name, argumente);
    EXPECT_TRUE(p.waitForFinished(30000)) << name.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << name.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Form1Verlauf : public Form1Test {
public:
    TForm1& starten(Sprache sp = Sprache::de) {
        TForm1& f = Form1Test::starten(boxen, sp);
        f.set_druckwahl(druck);
        return f;
    }
    Fensterbild zeigt() {
        Fensterbild b;
        for (const char* e : {"E_U1abs", "E_U2abs", "E_Breite1", "E_Breite2", "E_Shift1", "E_Shift2"})
            b.texte << ctl<QLineEdit>(e)->text();
        for (const char* g : {"RG_form1", "RG_form2", "RG_einfluss1", "RG_einfluss2", "RG_polung1", "RG_polung2",
                              "RG_zeitfunktion", "RG_spektrum"})
            b.items.push_back(ausgewaehlt(g));
        for (const char* l : {"CB_wmin", "CB_wmax"}) b.items.push_back(ctl<QComboBox>(l)->currentIndex());
        b.hintergrund = form_->palette().color(QPalette::Window);
        b.mono_sichtbar = ctl("B_mono")->isVisible();
        b.bild = form_->bild().copy();
        return b;
    }
    // The focus on a control that is no edit (leaving an edit rewrites its text). After a menu no
    // window manager hands the activation back, which the window's shortcuts need.
    void aktivieren() {
        if (form_->isActiveWindow()) return;
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    QAbstractButton* kein_feld() {
        aktivieren();
        QAbstractButton* b = radio("RG_zeitfunktion", ausgewaehlt("RG_zeitfunktion"));
        b->setFocus(Qt::TabFocusReason);
        return b;
    }
    // A key for the window, from a control that is no edit.
    void taste(Qt::Key k, Qt::KeyboardModifiers m) {
        QTest::keyClick(kein_feld(), k, m);
        QCoreApplication::processEvents();
    }
    QString beispiel_datei(const char* name, const Einstellungen& e) {
        QFile f(pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(beispiel_schreiben(e)));
        return f.fileName();
    }
    FakeDruckwahl druck;
};

using Handlung = std::function<void(Form1Verlauf&)>;
}  // namespace

// Each kind of action is undone by Ctrl+Z and redone by Ctrl+Shift+Z and Ctrl+Y, and by the menu.
TEST_F(Form1Verlauf, JedeHandlungHinUndZurueck) {
    const struct {
        const char* was;
        Handlung tun;
        Handlung vorher = nullptr;  // the state the step starts from
    } faelle[] = {
        {"radio item by click", [](Form1Verlauf& t) { t.radio("RG_form1", 1)->click(); }},
        {"list row", [](Form1Verlauf& t) { t.ctl<QComboBox>("CB_wmin")->setCurrentIndex(0); }},
        {"Invertieren", [](Form1Verlauf& t) { QTest::mouseClick(t.ctl("B_hinter"), Qt::LeftButton); }},
        {"entry and Enter",
         [](Form1Verlauf& t) {
             auto* e = t.ctl<QLineEdit>("E_Breite1");
             e->setFocus(Qt::TabFocusReason);
             e->selectAll();
             QTest::keyClicks(e, QStringLiteral("2,5"));
             QTest::keyClick(e, Qt::Key_Return);
         }},
        {"drag of pulse 1",
         [](Form1Verlauf& t) {
             QTest::mousePress(t.form_.get(), Qt::LeftButton, {}, QPoint(440, 100));
             QTest::mouseMove(t.form_.get(), QPoint(470, 100));
             QCoreApplication::processEvents();
             QTest::mouseMove(t.form_.get(), QPoint(500, 100));
             QCoreApplication::processEvents();
             QTest::mouseRelease(t.form_.get(), Qt::LeftButton, {}, QPoint(500, 100));
             QCoreApplication::processEvents();
         }},
        {"example opened",
         [](Form1Verlauf& t) {
             Einstellungen e;
             e.impulse[0].impulsform = Impulsform::dreieck;
             e.weiss_hintergrund = false;
             t.form_->beispiel_datei_oeffnen(t.beispiel_datei("dreieck.spektron", e));
         }},
        {"reference held", [](Form1Verlauf& t) { t.menue_waehlen(QPoint(700, 400), "Als Vergleich festhalten"); }},
        {"Standardwerte", [](Form1Verlauf& t) { t.menue_waehlen(QPoint(700, 400), "Standardwerte"); },
         [](Form1Verlauf& t) {
             t.radio("RG_spektrum", 2)->click();
             t.menue_waehlen(QPoint(700, 400), "Als Vergleich festhalten");
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        starten();
        QMenu* m = rechtsklick(QPoint(700, 400));
        ASSERT_TRUE(m);
        for (QAction* a : m->actions())
            if (a->text() == QStringLiteral("Rückgängig") || a->text() == QStringLiteral("Wiederholen")) {
                EXPECT_FALSE(a->isEnabled()) << "nothing to undo or redo at start";
            }
        m->close();
        if (fall.vorher) fall.vorher(*this);
        kein_feld();
        const Fensterbild vorher = zeigt();
        fall.tun(*this);
        kein_feld();
        const Fensterbild nachher = zeigt();
        ASSERT_FALSE(nachher == vorher);

        taste(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(zeigt() == vorher);
        taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(zeigt() == nachher);
        menue_waehlen(QPoint(700, 400), "Rückgängig");
        EXPECT_TRUE(zeigt() == vorher);
        taste(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(zeigt() == nachher);
        menue_waehlen(QPoint(700, 400), "Rückgängig");
        menue_waehlen(QPoint(700, 400), "Wiederholen");
        EXPECT_TRUE(zeigt() == nachher);
        EXPECT_TRUE(boxen.boxen.empty());
        form_.reset();
    }
}

// Inside an edit with typing of its own Ctrl+Z and Ctrl+Y are the edit's: its typing goes back and
// comes again, the window's history is untouched; the menu's "Rückgängig" commits the typing first
// and takes it back. Without typing of its own the keys are the window's.
TEST_F(Form1Verlauf, ImFeldDieTastenDesFeldes) {
    starten();
    radio("RG_form1", 2)->click();
    auto* e = ctl<QLineEdit>("E_U1abs");
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("5"));
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e->text(), QStringLiteral(" 1.000E+000"));
    QTest::keyClick(e, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(e->text(), QStringLiteral("5"));
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(e->text(), QStringLiteral("5"));
    EXPECT_EQ(ausgewaehlt("RG_form1"), 2) << "the window's history stays";
    EXPECT_EQ(fokus(), "E_U1abs");

    menue_waehlen(QPoint(700, 400), "Rückgängig");
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(e->text(), QStringLiteral(" 1.000E+000"));
    EXPECT_EQ(einst().impulse[0].Uabs, 1.0L);
    EXPECT_EQ(ausgewaehlt("RG_form1"), 2);
    menue_waehlen(QPoint(700, 400), "Wiederholen");
    EXPECT_EQ(e->text(), QStringLiteral(" 5.000E+000"));

    // An edit the program has just written has no typing of its own: the keys are the window's.
    aktivieren();
    auto* breite = ctl<QLineEdit>("E_Breite1");
    breite->setFocus(Qt::TabFocusReason);
    breite->selectAll();
    QTest::keyClicks(breite, QStringLiteral("3"));
    QTest::keyClick(breite, Qt::Key_Return);
    QWidget* weiter = form_->focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(weiter)) << "Enter moved on to the next edit";
    EXPECT_EQ(einst().impulse[0].T, 3.0L);
    QTest::keyClick(weiter, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(einst().impulse[0].T, 1.0L);
    EXPECT_EQ(breite->text(), QStringLiteral(" 1.000E+000"));
    QTest::keyClick(weiter, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(breite->text(), QStringLiteral(" 3.000E+000"));
    // Back in E_U1abs, written by the redo before: its keys are the window's too.
    e->setFocus(Qt::TabFocusReason);
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(einst().impulse[0].T, 1.0L);
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(einst().impulse[0].T, 3.0L);
    EXPECT_TRUE(boxen.boxen.empty());

    // A refused entry stops the undo: its box, the focus back in the edit, nothing undone.
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("x"));
    menue_waehlen(QPoint(700, 400), "Rückgängig");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].art, BoxKind::error);
    EXPECT_EQ(fokus(), "E_U1abs");
    EXPECT_EQ(einst().impulse[0].Uabs, 5.0L);
}

// Printed through the print dialog into a PDF printer file: one page, the picture's texts as text
// (the same words as the PDF export), no pixel image, all inside the picture's place on the page.
TEST_F(Form1Verlauf, DruckenAlsVektorbild) {
    starten();
    radio("RG_zeitfunktion", 2)->click();
    druck.datei = pfad("druck.pdf");
    QTest::keyClick(ctl<QLineEdit>("E_U1abs"), Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(druck.titel, QStringList{QStringLiteral("Bild drucken")});
    ASSERT_TRUE(QFile::exists(druck.datei));
    EXPECT_TRUE(boxen.boxen.empty());

    const QString info = programm(QStringLiteral("pdfinfo"), {druck.datei});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QStringList bilder = programm(QStringLiteral("pdfimages"), {QStringLiteral("-list"), druck.datei}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(bilder.size(), 2) << "only the list's two header lines: " << bilder.join('\n').toStdString();

    QFile exportiert(pfad("export.pdf"));
    ASSERT_TRUE(exportiert.open(QIODevice::WriteOnly));
    exportiert.write(bild_daten(einst(), Bildformat::pdf));
    exportiert.close();
    const auto woerter = [](const QString& datei) {
        QStringList w = programm(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")}).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        w.sort();
        return w;
    };
    const QStringList gedruckt = woerter(druck.datei);
    EXPECT_TRUE(gedruckt.contains(QStringLiteral("ges")));
    EXPECT_EQ(gedruckt, woerter(exportiert.fileName()));

    // Every word inside the picture's rectangle, centred on the page at the picture's proportions.
    const QString boxen_html = programm(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), druck.datei, QStringLiteral("-")});
    const QRegularExpression seite(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const auto s = seite.match(boxen_html);
    ASSERT_TRUE(s.hasMatch());
    const double breite = s.captured(1).toDouble(), hoehe = s.captured(2).toDouble();
    const QRegularExpression wort(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    double x0 = breite, x1 = 0, y0 = hoehe, y1 = 0;
    for (auto it = wort.globalMatch(boxen_html); it.hasNext();) {
        const auto m = it.next();
        x0 = std::min(x0, m.captured(1).toDouble());
        y0 = std::min(y0, m.captured(2).toDouble());
        x1 = std::max(x1, m.captured(3).toDouble());
        y1 = std::max(y1, m.captured(4).toDouble());
    }
    EXPECT_GT(x0, 0.0);
    EXPECT_LT(x1, breite);
    EXPECT_GT(x1 - x0, 0.6 * breite) << "the picture fills the width of the page";
    EXPECT_NEAR((x0 + x1) / 2, breite / 2, 0.1 * breite);

    // Cancelled: nothing printed, no box.
    druck.datei.clear();
    QTest::keyClick(ctl<QLineEdit>("E_U1abs"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(druck.titel.size(), 2);
    EXPECT_TRUE(boxen.boxen.empty());
}

// The title names the example opened or saved; a change since keeps it; undo too.
TEST_F(Form1Verlauf, TitelNenntDasBeispiel) {
    starten();
    const QString start_titel = form_->windowTitle();
    Einstellungen e;
    e.zeitfunktion = Zeitfunktion::u2;
    ASSERT_TRUE(form_->beispiel_datei_oeffnen(beispiel_datei("dreieck.spektron", e)));
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("SPEKTRON – dreieck.spektron"));
    radio("RG_form1", 1)->click();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("SPEKTRON – dreieck.spektron"));
    ASSERT_TRUE(form_->beispiel_datei_speichern(pfad("Übung 1.2.spektron")));
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("SPEKTRON – Übung 1.2.spektron"));
    taste(Qt::Key_Z, Qt::ControlModifier);
    taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("SPEKTRON – Übung 1.2.spektron"));
    // A refused file names nothing.
    QFile kaputt(pfad("kaputt.spektron"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("Unsinn\n");
    kaputt.close();
    EXPECT_FALSE(form_->beispiel_datei_oeffnen(kaputt.fileName()));
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("SPEKTRON – Übung 1.2.spektron"));
    EXPECT_NE(start_titel, form_->windowTitle());
}

// F1 and "Hilfe" show the help box in the window's language.
TEST_F(Form1Verlauf, HilfeMitF1UndMenue) {
    for (const Sprache sp : {Sprache::de, Sprache::en}) {
        boxen.boxen.clear();
        starten(sp);
        taste(Qt::Key_F1, Qt::NoModifier);
        menue_waehlen(QPoint(700, 400), sp == Sprache::de ? "Hilfe" : "Help");
        ASSERT_EQ(boxen.boxen.size(), 2u);
        for (const AufgezeichneteBox& b : boxen.boxen) {
            EXPECT_EQ(b.art, BoxKind::information);
            EXPECT_EQ(b.text, text(Text::programmhilfe, sp));
        }
        EXPECT_EQ(zeilen(boxen.boxen[0].text).front(),
                  sp == Sprache::de ? "SPEKTRON zeigt eine Zeitfunktion aus zwei Impulsen und ihre Spektraldichte."
                                    : "SPEKTRON shows a time function made of two pulses and its spectral density.");
        form_.reset();
    }
}
