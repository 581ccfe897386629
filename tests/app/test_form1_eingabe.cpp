// The six edits driven by keys and clicks: commit on leaving, refusal with one box and the focus
// held, the click hop, the zero peak-value loop, and the tab order.
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "extended.h"
#include "einstellungen_ausgabe.h"
#include "naehe.h"
#include "neu_zeichnen.h"
#include "qt_message_boxes.h"
#include "recording_canvas.h"
#include "tab_folge.h"
#include "test_form1_hilfen.h"

namespace {
enum class Weg { enter, tab, klick_knopf, klick_radio, klick_edit };

const char* weg_name(Weg w) {
    switch (w) {
    case Weg::enter: return "Enter";
    case Weg::tab: return "Tab";
    case Weg::klick_knopf: return "Klick_auf_Invertieren";
    case Weg::klick_radio: return "Klick_auf_Dreieck_2";
    case Weg::klick_edit: return "Klick_in_E_U2abs";
    }
    return "?";
}

// Focus into the edit as by Tab and type over its text.
void eintippen(QLineEdit* e, const char* text) {
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
}

std::string mit_trenner(std::string s, char trenner) {
    for (char& c : s)
        if (c == '.') c = trenner;
    return s;
}
}  // namespace

// Leaves the focused edit the way the case says.
void verlassen(Form1Test& t, QLineEdit* e, Weg weg) {
    switch (weg) {
    case Weg::enter: QTest::keyClick(e, Qt::Key_Return); break;
    case Weg::tab: QTest::keyClick(e, Qt::Key_Tab); break;
    case Weg::klick_knopf: QTest::mouseClick(t.ctl("B_hinter"), Qt::LeftButton); break;
    case Weg::klick_radio: {
        QAbstractButton* b = t.radio("RG_form2", 1);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));  // on the indicator
        break;
    }
    case Weg::klick_edit: QTest::mouseClick(t.ctl("E_U2abs"), Qt::LeftButton); break;
    }
}

namespace {
struct Angenommen {
    const char* name;
    const char* edit;
    const char* eingabe;
    Weg weg;
    Extended erwartet;
    const char* text;      // written back, with a point for the separator
    const char* fokus;     // where the focus went
};

const Angenommen ANGENOMMEN[] = {
    {"Breite_Komma_Enter", "E_Breite1", "2,5", Weg::enter, 2.5L, " 2.500E+000", "E_Shift1"},
    {"Breite_Punkt_Tab", "E_Breite2", "2.5", Weg::tab, 2.5L, " 2.500E+000", "E_Shift2"},
    {"Breite_untere_Grenze", "E_Breite2", "1e-10", Weg::enter, 1e-10L, " 1.000E-010", "E_Shift2"},
    {"Shift1_null_mit_Plus", "E_Shift1", "0", Weg::enter, 0.0L, "+0.000E+000", "RG_form1"},
    {"Shift2_null_mit_Blank", "E_Shift2", "0", Weg::tab, 0.0L, " 0.000E+000", "RG_form2"},
    {"Shift1_minus_50", "E_Shift1", "-50", Weg::enter, -50.0L, " -5.000E+001", "RG_form1"},
    {"Scheitel_minus_null", "E_U1abs", "-0", Weg::enter, 0.0L, " 0.000E+000", "E_Breite1"},
    {"Scheitel_gerundet_angezeigt", "E_U1abs", "1.23456", Weg::enter, 1.23456L, " 1.235E+000",
     "E_Breite1"},
    {"Klick_auf_Knopf_uebernimmt", "E_Breite1", "3", Weg::klick_knopf, 3.0L, " 3.000E+000", "B_hinter"},
};

void PrintTo(const Angenommen& f, std::ostream* os) { *os << f.name; }

class AngenommenTest : public Form1Test, public testing::WithParamInterface<Angenommen> {};
}  // namespace

TEST_P(AngenommenTest, SpeichertSchreibtZurueckUndZeichnetEinmal) {
    const Angenommen& fall = GetParam();
    for (char trenner : {'.', ','}) {
        SCOPED_TRACE(trenner);
        starten(boxen, Sprache::de, std::string(1, trenner));
        auto* e = ctl<QLineEdit>(fall.edit);
        eintippen(e, fall.eingabe);
        const int vorher = redraws();
        verlassen(*this, e, fall.weg);
        EXPECT_TRUE(boxen.boxen.empty());
        EXPECT_TRUE(nahe(feldwert(einst(), *eingabefeld(fall.edit)), fall.erwartet));
        EXPECT_EQ(e->text().toStdString(), mit_trenner(fall.text, trenner));
        EXPECT_EQ(fokus(), fall.fokus);
        // The button under the click acts as well once the entry is taken.
        const int knopf = fall.weg == Weg::klick_knopf ? 1 : 0;
        EXPECT_EQ(redraws() - vorher, 1 + knopf);
        form_.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, AngenommenTest, testing::ValuesIn(ANGENOMMEN),
                         [](const testing::TestParamInfo<Angenommen>& i) { return std::string(i.param.name); });

namespace {
struct Abgelehnt {
    const char* edit;
    const char* eingabe;
    Weg weg;
    const char* anfang;  // start of the box text
};

const Abgelehnt ABGELEHNT[] = {
    {"E_Breite1", "0", Weg::enter, "Ihre Eingabe   0   liegt ausserhalb des zulässigen Wertebereiches!\n"},
    {"E_Shift2", "abc", Weg::tab, "Ihre Eingabe   abc\nenthält unzulässige Zeichen !"},
    {"E_U1abs", "101", Weg::klick_knopf, "Ihre Eingabe   101   liegt ausserhalb"},
    {"E_Breite2", "2.5 ", Weg::klick_radio, "Ihre Eingabe   2.5 \nenthält unzulässige Zeichen !"},
    {"E_Shift1", "99", Weg::klick_edit, "Ihre Eingabe   99   liegt ausserhalb"},
};

void PrintTo(const Abgelehnt& f, std::ostream* os) { *os << f.edit << " " << f.eingabe; }

class AbgelehntTest : public Form1Test, public testing::WithParamInterface<Abgelehnt> {};
}  // namespace

TEST_P(AbgelehntTest, EineBoxFokusZurueckTextBleibt) {
    const Abgelehnt& fall = GetParam();
    starten();
    auto* e = ctl<QLineEdit>(fall.edit);
    const QString alt = e->text();
    eintippen(e, fall.eingabe);
    const Einstellungen vorher = einst();
    const int redraws_vorher = redraws();

    verlassen(*this, e, fall.weg);

    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].art, BoxKind::error);
    EXPECT_EQ(boxen.boxen[0].text.rfind(fall.anfang, 0), 0u) << boxen.boxen[0].text;
    EXPECT_EQ(fokus(), fall.edit);
    EXPECT_EQ(e->text(), QString::fromUtf8(fall.eingabe)) << "the typed text stays";
    EXPECT_EQ(e->selectedText(), e->text()) << "ready to be typed over";
    EXPECT_EQ(redraws(), redraws_vorher);
    EXPECT_EQ(einst().impulse[0].T, vorher.impulse[0].T);
    EXPECT_EQ(einst().impulse[1].T, vorher.impulse[1].T);
    EXPECT_EQ(einst().impulse[0].dT, vorher.impulse[0].dT);
    EXPECT_EQ(einst().impulse[1].dT, vorher.impulse[1].dT);
    EXPECT_EQ(einst().impulse[0].Uabs, vorher.impulse[0].Uabs);
    // The click that tried to leave did nothing else.
    EXPECT_TRUE(einst().weiss_hintergrund);
    EXPECT_EQ(ausgewaehlt("RG_form2"), 0);
    EXPECT_EQ(einst().impulse[1].impulsform, Impulsform::rechteck);
    EXPECT_TRUE(einst() == vorher);
    EXPECT_EQ(ctl<QLineEdit>("E_U2abs")->text(), QStringLiteral(" 1.000E+000"));

    // Leaving again without editing checks again: one more box, still held.
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(boxen.boxen.size(), 2u);
    EXPECT_EQ(fokus(), fall.edit);
    // A valid entry lets the user go; the old value comes back as typed.
    e->setText(alt);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(boxen.boxen.size(), 2u);
    EXPECT_NE(fokus(), fall.edit);
    EXPECT_EQ(redraws(), redraws_vorher + 1);
}

INSTANTIATE_TEST_SUITE_P(Eingaben, AbgelehntTest, testing::ValuesIn(ABGELEHNT),
                         [](const testing::TestParamInfo<Abgelehnt>& i) {
                             return std::string(i.param.edit) + "_" + weg_name(i.param.weg);
                         });

TEST_F(Form1Test, KlickInEinAnderesEditUebernimmtZuerstDasVerlassene) {
    starten();
    auto* breite = ctl<QLineEdit>("E_Breite1");
    auto* shift = ctl<QLineEdit>("E_Shift2");
    eintippen(breite, "3");
    shift->setText(QStringLiteral("4"));  // shown but never committed
    const int vorher = redraws();
    QTest::mouseClick(shift, Qt::LeftButton);
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(einst().impulse[0].T, 3.0L);
    EXPECT_EQ(breite->text(), QStringLiteral(" 3.000E+000"));
    // Then the clicked edit commits what it shows, and the focus is back in it, all selected.
    EXPECT_EQ(einst().impulse[1].dT, 4.0L);
    EXPECT_EQ(shift->text(), QStringLiteral(" 4.000E+000"));
    EXPECT_EQ(redraws() - vorher, 2);
    EXPECT_EQ(fokus(), "E_Shift2");
    EXPECT_EQ(shift->selectedText(), shift->text());
}

TEST_F(Form1Test, KlickInsGleicheEditUebernimmtDenAngezeigtenText) {
    starten();
    auto* e = ctl<QLineEdit>("E_Shift2");
    eintippen(e, "1.23456");
    const int vorher = redraws();
    QTest::mouseClick(e, Qt::LeftButton);
    EXPECT_TRUE(nahe(einst().impulse[1].dT, 1.23456L));
    EXPECT_EQ(e->text(), QStringLiteral(" 1.235E+000"));
    EXPECT_EQ(fokus(), "E_Shift2");
    EXPECT_EQ(e->selectedText(), e->text());
    // A later click commits the shown, rounded text.
    QTest::mouseClick(e, Qt::LeftButton);
    EXPECT_TRUE(nahe(einst().impulse[1].dT, 1.235L));
    EXPECT_EQ(redraws() - vorher, 2);
    // Typing now replaces the whole text.
    QTest::keyClicks(e, QStringLiteral("7"));
    EXPECT_EQ(e->text(), QStringLiteral("7"));
}

// The click hop passes through the next control; when that is an edit, leaving it on the way back
// commits its shown text too.
TEST_F(Form1Test, KlickHopUebernimmtAuchDasNaechsteEdit) {
    starten();
    auto* shift = ctl<QLineEdit>("E_Shift1");
    eintippen(shift, "1.23456");
    QTest::keyClick(shift, Qt::Key_Return);
    ASSERT_TRUE(nahe(einst().impulse[0].dT, 1.23456L));
    const int vorher = redraws();
    QTest::mouseClick(ctl("E_Breite1"), Qt::LeftButton);
    EXPECT_EQ(fokus(), "E_Breite1");
    EXPECT_TRUE(nahe(einst().impulse[0].dT, 1.235L));
    EXPECT_EQ(shift->text(), QStringLiteral("+1.235E+000"));
    EXPECT_EQ(redraws() - vorher, 2);
    EXPECT_TRUE(boxen.boxen.empty());
}

TEST_F(Form1Test, EnterErreichtDasEditNicht) {
    starten();
    auto* e = ctl<QLineEdit>("E_Breite1");
    bool zurueck = false;
    QObject::connect(e, &QLineEdit::returnPressed, e, [&] { zurueck = true; });
    eintippen(e, "2");
    QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(zurueck);
    EXPECT_EQ(einst().impulse[0].T, 2.0L);
    EXPECT_EQ(fokus(), "E_Shift1");
}

// Enter counts alone or with Shift (either key); with Ctrl, Alt or Meta the edit keeps its text
// uncommitted and the focus.
TEST_F(Form1Test, EnterMitStrgOderAltIstKeinEnter) {
    starten();
    auto* e = ctl<QLineEdit>("E_Breite1");
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers halten;
        bool zaehlt;
    } faelle[] = {
        {Qt::Key_Return, Qt::ControlModifier, false}, {Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, false},
        {Qt::Key_Return, Qt::MetaModifier, false},    {Qt::Key_Return, Qt::ShiftModifier, true},
    };
    Extended wert = einst().impulse[0].T;
    for (const auto& f : faelle) {
        wert += 1;
        eintippen(e, QString::number(static_cast<double>(wert)).toLatin1().constData());
        const int vorher = redraws();
        QTest::keyClick(e, f.taste, f.halten);
        EXPECT_EQ(fokus(), f.zaehlt ? "E_Shift1" : "E_Breite1") << static_cast<int>(f.halten);
        EXPECT_EQ(einst().impulse[0].T == wert, f.zaehlt) << static_cast<int>(f.halten);
        EXPECT_EQ(redraws() - vorher, f.zaehlt ? 1 : 0) << static_cast<int>(f.halten);
    }
}

// Both peak values 0: the zero stays stored, the focus is held until a value other than 0 comes,
// and a redraw reached meanwhile by program still draws a sound picture.
TEST_F(Form1Test, BeideScheitelwerteNull) {
    const std::string F = "Beide Scheitelwerte dürfen   NICHT  GLEICHZEITIG   NULL  sein !\n           ";
    starten();
    auto* e1 = ctl<QLineEdit>("E_U1abs");
    auto* e2 = ctl<QLineEdit>("E_U2abs");
    eintippen(e2, "0");
    QTest::keyClick(e2, Qt::Key_Return);
    ASSERT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(einst().impulse[1].Uabs, 0.0L);

    eintippen(e1, "0");
    const int vorher = redraws();
    QTest::keyClick(e1, Qt::Key_Return);
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text, F);
    EXPECT_EQ(einst().impulse[0].Uabs, 0.0L) << "the zero stays stored";
    EXPECT_EQ(e1->text(), QStringLiteral(" 0.000E+000"));
    EXPECT_EQ(fokus(), "E_U1abs");
    EXPECT_EQ(redraws(), vorher);

    // Every way out reads the zero again.
    QTest::keyClick(e1, Qt::Key_Tab);
    QTest::mouseClick(ctl("B_mono"), Qt::LeftButton);
    QTest::mouseClick(e2, Qt::LeftButton);
    QTest::mouseClick(e1, Qt::LeftButton);
    ASSERT_EQ(boxen.boxen.size(), 5u);
    for (const auto& b : boxen.boxen) EXPECT_EQ(b.text, F);
    EXPECT_EQ(fokus(), "E_U1abs");
    EXPECT_TRUE(einst().farbig) << "the click on the colour button was swallowed";
    EXPECT_EQ(redraws(), vorher);

    // A redraw that still comes (here by program, without a focus change) must not break.
    ctl<QPushButton>("B_hinter")->click();
    ctl<QComboBox>("CB_wmax")->setCurrentIndex(9);
    EXPECT_EQ(redraws(), vorher + 2);
    // The redraw is a function of the settings: drawing the window's settings once more gives the
    // time diagram it computed.
    ASSERT_EQ(einst().impulse[0].Uabs, 0.0L);
    ASSERT_EQ(einst().impulse[1].Uabs, 0.0L);
    RecordingCanvas aufnahme;
    const Zeitdiagramm d = neu_zeichnen(einst(), aufnahme).zeit;
    EXPECT_TRUE(ext::endlich(static_cast<double>(d.t_min)));
    EXPECT_TRUE(ext::endlich(static_cast<double>(d.t_max)));
    EXPECT_LT(d.t_min, d.t_max);
    EXPECT_LE(d.t_min, 0.0L);
    EXPECT_GE(d.t_max, 0.0L);
    EXPECT_GE(d.x_null, 400);
    EXPECT_LE(d.x_null, 900);

    eintippen(e1, "2");
    QTest::keyClick(e1, Qt::Key_Return);
    EXPECT_EQ(boxen.boxen.size(), 5u);
    EXPECT_EQ(einst().impulse[0].Uabs, 2.0L);
    EXPECT_EQ(fokus(), "E_Breite1");
}

TEST_F(Form1Test, TabLaeuftDurchBeidePanelsUndDasFenster) {
    starten();
    ctl("E_U1abs")->setFocus(Qt::TabFocusReason);
    const std::vector<std::string> erwartet = {
        "E_Breite1", "E_Shift1", "RG_form1", "RG_einfluss1", "RG_polung2", "E_U2abs", "E_Breite2",
        "E_Shift2", "RG_form2", "RG_einfluss2", "Bende", "B_hinter", "RG_spektrum", "B_info",
        "B_mono", "RG_zeitfunktion", "CB_wmin", "CB_wmax", "bild", "RG_polung1"};
    std::vector<std::string> besucht;
    for (size_t i = 0; i < erwartet.size(); ++i) {
        QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
        besucht.push_back(fokus());
    }
    EXPECT_EQ(besucht, erwartet);
    EXPECT_TRUE(boxen.boxen.empty());
    // A radio group's stop is its checked button.
    QWidget* w = ctl("E_U2abs");
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w, Qt::Key_Backtab);
    EXPECT_EQ(form_->focusWidget(), radio("RG_polung2", 1));
    // Backwards through the start.
    QTest::keyClick(form_->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(fokus(), "RG_einfluss1");
}

// Tab and Shift+Tab, pressed in the window, run through exactly the core's stops for the settings
// shown (a radio group at its checked button, the colour button not on a black window), round and
// round; the first stop has the focus as the window opens.
TEST_F(Form1Test, TabUndUmschaltTabLaufenDurchDieStoppsDesKerns) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        std::size_t stopps;
    } faelle[] = {
        {"Standard", [] {}, 21},
        {"SchwarzesFenster", [&] { QTest::mouseClick(ctl("B_hinter"), Qt::LeftButton); }, 20},
        {"GewaehlteKnoepfe",
         [&] {
             radio("RG_form1", 2)->click();
             radio("RG_einfluss1", 1)->click();
             radio("RG_spektrum", 1)->click();
         },
         21},
    };
    // A stop by the element names of the page: the control, a radio button with its item.
    const auto name = [](const Tabstopp& t) {
        return t.item < 0 ? t.control : t.control + "_" + std::to_string(t.item);
    };
    const auto stopp_jetzt = [&] {
        QWidget* w = form_->focusWidget();
        auto* knopf = qobject_cast<QAbstractButton*>(w);
        QButtonGroup* gruppe = knopf ? knopf->group() : nullptr;
        return name(Tabstopp{steuerelement(w), gruppe ? gruppe->id(knopf) : -1});
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        starten();
        EXPECT_EQ(stopp_jetzt(), "RG_polung1_0");
        f.vorher();
        std::vector<std::string> soll;
        for (const Tabstopp& t : tab_folge(einst())) soll.push_back(name(t));
        ASSERT_EQ(soll.size(), f.stopps);
        radio("RG_polung1", 0)->setFocus(Qt::TabFocusReason);
        std::vector<std::string> vor, zurueck;
        for (std::size_t i = 0; i < soll.size(); ++i) {
            QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
            vor.push_back(stopp_jetzt());
        }
        for (std::size_t i = 0; i < soll.size(); ++i) {
            QTest::keyClick(form_->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            zurueck.insert(zurueck.begin(), stopp_jetzt());
        }
        std::rotate(vor.rbegin(), vor.rbegin() + 1, vor.rend());  // the last Tab came round to the first stop
        EXPECT_EQ(vor, soll);
        EXPECT_EQ(zurueck, soll);
        EXPECT_TRUE(boxen.boxen.empty());
        form_.reset();
    }
}

// A few rows with the real modal boxes, answered by a polling timer: one box per refusal, and
// nothing runs a second check while the box is up.
namespace {
struct GezeigteBox {
    QString titel, text;
    QMessageBox::Icon icon;
    QStringList knoepfe;
};

class BoxBeantworter {
public:
    BoxBeantworter() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == letzte_) return;
            letzte_ = box;
            QStringList knoepfe;
            for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
            boxen.push_back({box->windowTitle(), box->text(), box->icon(), knoepfe});
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    std::vector<GezeigteBox> boxen;

private:
    QTimer timer_;
    QPointer<QMessageBox> letzte_;
};

struct EchteBoxFall {
    const char* name;
    std::function<void(Form1Test&)> aktion;
    int boxen;
    const char* titel;
    QMessageBox::Icon icon;
    const char* fokus;         // focus widget of the window afterwards ("" any)
    int redraws;
};

// After a real box the window waits for its activation to come back before the next step.
void wieder_aktiv(Form1Test& t) { EXPECT_TRUE(QTest::qWaitForWindowActive(t.form_.get())); }

void tippen_und(Form1Test& t, const char* edit, const char* text, Weg weg) {
    auto* e = t.ctl<QLineEdit>(edit);
    eintippen(e, text);
    verlassen(t, e, weg);
    wieder_aktiv(t);
}

const EchteBoxFall ECHTE_BOXEN[] = {
    {"Enter", [](Form1Test& t) { tippen_und(t, "E_Breite1", "0", Weg::enter); }, 1, "Fehler",
     QMessageBox::Critical, "E_Breite1", 0},
    {"Klick_in_anderes_Edit", [](Form1Test& t) { tippen_und(t, "E_U1abs", "abc", Weg::klick_edit); }, 1, "Fehler",
     QMessageBox::Critical, "E_U1abs", 0},
    {"Klick_auf_Knopf", [](Form1Test& t) { tippen_und(t, "E_Shift2", "60", Weg::klick_knopf); }, 1, "Fehler",
     QMessageBox::Critical, "E_Shift2", 0},
    {"Null_Null_zweimal",
     [](Form1Test& t) {
         tippen_und(t, "E_U2abs", "0", Weg::enter);
         tippen_und(t, "E_U1abs", "0", Weg::tab);
         QTest::keyClick(t.ctl("E_U1abs"), Qt::Key_Tab);
         wieder_aktiv(t);
     },
     2, "Fehler", QMessageBox::Critical, "E_U1abs", 2},  // E_U2abs's zero and leaving E_Breite2
    {"Infos", [](Form1Test& t) { QTest::mouseClick(t.ctl("B_info"), Qt::LeftButton); }, 1, "Informationen",
     QMessageBox::Information, "B_info", 0},
    // Typed and left there, then a press in the picture (which takes no focus): the box comes up
    // during the press; no drag follows, whatever the pointer does before it is answered.
    {"Druck_ins_Bild_mit_offener_Eingabe",
     [](Form1Test& t) {
         eintippen(t.ctl<QLineEdit>("E_Shift2"), "60");
         QTest::mousePress(t.form_.get(), Qt::LeftButton, {}, QPoint(440, 100));
         QTest::mouseMove(t.form_.get(), QPoint(490, 100));
         QTest::mouseRelease(t.form_.get(), Qt::LeftButton, {}, QPoint(490, 100));
         wieder_aktiv(t);
         EXPECT_EQ(t.einst().impulse[0].dT, 0.0L);
     },
     1, "Fehler", QMessageBox::Critical, "E_Shift2", 0},
};

void PrintTo(const EchteBoxFall& f, std::ostream* os) { *os << f.name; }

class EchteBoxTest : public Form1Test, public testing::WithParamInterface<EchteBoxFall> {};
}  // namespace

TEST_P(EchteBoxTest, GenauEineBoxJeAblehnung) {
    const EchteBoxFall& fall = GetParam();
    QtMessageBoxes echte;
    TForm1& f = starten(echte);
    echte.set_parent(&f);
    const int vorher = redraws();
    BoxBeantworter beantworter;
    fall.aktion(*this);
    ASSERT_EQ(static_cast<int>(beantworter.boxen.size()), fall.boxen);
    for (const GezeigteBox& b : beantworter.boxen) {
        EXPECT_EQ(b.titel, QString::fromUtf8(fall.titel));
        EXPECT_EQ(b.icon, fall.icon);
        EXPECT_EQ(b.knoepfe, QStringList{QStringLiteral("OK")});
    }
    EXPECT_EQ(fokus(), fall.fokus);
    EXPECT_EQ(redraws() - vorher, fall.redraws);
    EXPECT_TRUE(einst().weiss_hintergrund) << "the refused click must not reach the button";
    if (std::string(fall.name) == "Infos") {
        EXPECT_EQ(zeilen(beantworter.boxen[0].text.toStdString()).size(), 17u);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxen, EchteBoxTest, testing::ValuesIn(ECHTE_BOXEN),
                         [](const testing::TestParamInfo<EchteBoxFall>& i) { return std::string(i.param.name); });
