// Selection controls and colour buttons: effects on the settings, one redraw per change, the colour schemes.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "test_form1_hilfen.h"
#include "einstellungen_ausgabe.h"

namespace {
// Operates the window's controls and checks what follows in the settings, in the visible selection
// and in the number of redraws. A table of cases supplies small functions that one parameterised
// test runs in a fixed order: start, prepare, note the redraw count, act, compare the difference,
// check the result. Two single tests look at the picture after a reset and at selections made by
// program. A second table lists sequences of colour buttons, whose outcome is compared with the
// computed scheme, the widgets' palettes and a pixel of the picture.
struct AuswahlFall {
    const char* name;
    std::function<void(Form1Test&)> vorher;   // brings the window into the case's state (redraws not counted)
    std::function<void(Form1Test&)> aktion;
    int redraws;                               // caused by the action
    std::function<void(Form1Test&)> pruefen;
};
}  // namespace

namespace {
// GoogleTest finds this through the namespace of the type, so it has to stay in the same one.
// Failures then show the case's name instead of the raw bytes of the struct.
void PrintTo(const AuswahlFall& f, std::ostream* os) { *os << f.name; }
}  // namespace

class AuswahlTest : public Form1Test, public testing::WithParamInterface<AuswahlFall> {};

namespace {
// click() on the item already checked changes no selection, so a case that needs a change must
// start from another item.
void klick(Form1Test& t, const char* gruppe, int item) { t.radio(gruppe, item)->click(); }
int item(Form1Test& t, const char* gruppe) { return t.ausgewaehlt(gruppe); }
QComboBox* liste(Form1Test& t, const char* name) { return t.ctl<QComboBox>(name); }
// An arrow key on the closed list moves the row by one and selects it at once: Down takes CB_wmin
// from row 3 to 4, factor -4.
void taste(Form1Test& t, const char* name, Qt::Key k) {
    QComboBox* cb = liste(t, name);
    cb->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cb, k);
}
// For cases that begin at the start state. An empty std::function would throw when called, so the
// field needs something callable.
void nichts(Form1Test&) {}

// Index 0 of the pulses belongs to the controls ending in 1, index 1 to those ending in 2. Cases
// that expect 0 redraws choose what is already chosen.
const AuswahlFall AUSWAHL_FAELLE[] = {
    {"Dreieck_laesst_Ableitung_stehen", [](Form1Test& t) { klick(t, "RG_einfluss1", 1); },
     [](Form1Test& t) { klick(t, "RG_form1", 1); }, 1,
     [](Form1Test& t) {
         EXPECT_EQ(t.einst().impulse[0].impulsform, Impulsform::dreieck);
         EXPECT_EQ(item(t, "RG_einfluss1"), 1);
         EXPECT_EQ(t.einst().impulse[0].einfluss, Einfluss::abgeleitet);
         // The other pulse must not follow this group.
         EXPECT_EQ(t.einst().impulse[1].impulsform, Impulsform::rechteck);
     }},
    {"cos2_Impuls_2", nichts, [](Form1Test& t) { klick(t, "RG_form2", 2); }, 1,
     [](Form1Test& t) {
         EXPECT_EQ(t.einst().impulse[1].impulsform, Impulsform::cos2);
         EXPECT_EQ(t.einst().impulse[0].impulsform, Impulsform::rechteck);
     }},
    {"Rechteck_setzt_Ableitung_zurueck_und_zeichnet_zweimal",
     [](Form1Test& t) {
         // The shape has to leave the rectangle first, as it is the initial item and clicking it
         // again would change nothing.
         klick(t, "RG_form2", 1);
         klick(t, "RG_einfluss2", 1);
     },
     [](Form1Test& t) { klick(t, "RG_form2", 0); }, 2,
     [](Form1Test& t) {
         // Two redraws are expected because the derivative was set and is reset along with the
         // change of shape. The next case leaves it unset and expects one.
         EXPECT_EQ(t.einst().impulse[1].impulsform, Impulsform::rechteck);
         EXPECT_EQ(item(t, "RG_einfluss2"), 0);
         EXPECT_EQ(t.einst().impulse[1].einfluss, Einfluss::unveraendert);
         EXPECT_EQ(item(t, "RG_einfluss1"), 0);
     }},
    {"Rechteck_ohne_Ableitung_zeichnet_einmal", [](Form1Test& t) { klick(t, "RG_form1", 2); },
     [](Form1Test& t) { klick(t, "RG_form1", 0); }, 1,
     [](Form1Test& t) {
         EXPECT_EQ(t.einst().impulse[0].impulsform, Impulsform::rechteck);
         EXPECT_EQ(item(t, "RG_einfluss1"), 0);
     }},
    {"Ableitung_waehlen_auch_beim_Rechteck", nichts, [](Form1Test& t) { klick(t, "RG_einfluss1", 1); }, 1,
     [](Form1Test& t) {
         // Only the choice of the rectangle resets the derivative. Choosing the derivative while
         // the rectangle is already set stands.
         EXPECT_EQ(t.einst().impulse[0].einfluss, Einfluss::abgeleitet);
         EXPECT_EQ(t.einst().impulse[0].impulsform, Impulsform::rechteck);
     }},
    {"gewaehltes_Item_nochmals_anklicken", nichts, [](Form1Test& t) { klick(t, "RG_form1", 0); }, 0,
     [](Form1Test& t) { EXPECT_EQ(t.einst().impulse[0].impulsform, Impulsform::rechteck); }},
    {"Polung_1_negativ", nichts, [](Form1Test& t) { klick(t, "RG_polung1", 1); }, 1,
     [](Form1Test& t) {
         EXPECT_EQ(t.einst().impulse[0].polung, Polung::negativ);
         // The amplitude stays positive in the settings; U() applies the sign.
         EXPECT_EQ(t.einst().impulse[0].Uabs, 1.0L);
         EXPECT_EQ(t.einst().impulse[0].U(), -1.0L);
     }},
    {"Polung_2_positiv", nichts, [](Form1Test& t) { klick(t, "RG_polung2", 0); }, 1,
     [](Form1Test& t) {
         // Pulse 2 starts negative, so item 0 is a real change here.
         EXPECT_EQ(t.einst().impulse[1].polung, Polung::positiv);
         EXPECT_EQ(t.einst().impulse[1].U(), 1.0L);
     }},
    {"Zeitfunktion_u_ges", nichts, [](Form1Test& t) { klick(t, "RG_zeitfunktion", 2); }, 1,
     [](Form1Test& t) { EXPECT_EQ(t.einst().zeitfunktion, Zeitfunktion::uges); }},
    {"Darstellung_dB", nichts, [](Form1Test& t) { klick(t, "RG_spektrum", 1); }, 1,
     [](Form1Test& t) { EXPECT_EQ(t.einst().darstellung, Darstellung::betrag_db); }},
    {"wmin_Pfeil_runter", nichts, [](Form1Test& t) { taste(t, "CB_wmin", Qt::Key_Down); }, 1,
     [](Form1Test& t) { EXPECT_EQ(t.einst().wmin_faktor, -4); }},
    {"wmin_minus_5", nichts, [](Form1Test& t) { liste(t, "CB_wmin")->setCurrentIndex(5); }, 1,
     [](Form1Test& t) { EXPECT_EQ(t.einst().wmin_faktor, -5); }},
    {"wmin_null", nichts, [](Form1Test& t) { liste(t, "CB_wmin")->setCurrentIndex(0); }, 1,
     [](Form1Test& t) {
         // The factor is the negated row: row 0 gives 0, row 5 gives -5. The upper limit keeps its
         // start value.
         EXPECT_EQ(t.einst().wmin_faktor, 0);
         EXPECT_EQ(t.einst().wmax_faktor, 3);
     }},
    {"wmax_10", nichts, [](Form1Test& t) { liste(t, "CB_wmax")->setCurrentIndex(9); }, 1,
     [](Form1Test& t) {
         // The factor is the row plus 1, so the last row, 9, gives 10.
         EXPECT_EQ(t.einst().wmax_faktor, 10);
         EXPECT_EQ(t.einst().wmin_faktor, -3);
     }},
    {"wmax_Pfeil_hoch", nichts, [](Form1Test& t) { taste(t, "CB_wmax", Qt::Key_Up); }, 1,
     [](Form1Test& t) { EXPECT_EQ(t.einst().wmax_faktor, 2); }},
    {"wmax_gleiche_Zeile", nichts, [](Form1Test& t) { liste(t, "CB_wmax")->setCurrentIndex(2); }, 0,
     [](Form1Test& t) { EXPECT_EQ(t.einst().wmax_faktor, 3); }},
};
}  // namespace

TEST_P(AuswahlTest, EinstellungenUndNeuzeichnungen) {
    const AuswahlFall& fall = GetParam();
    starten();
    fall.vorher(*this);
    // Taken after the preparation, because the start and the preparing clicks draw as well.
    const int vorher = redraws();
    fall.aktion(*this);
    EXPECT_EQ(redraws() - vorher, fall.redraws);
    fall.pruefen(*this);
}

// The case names become part of the test names, so they must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Handler, AuswahlTest, testing::ValuesIn(AUSWAHL_FAELLE),
                         [](const testing::TestParamInfo<AuswahlFall>& i) { return std::string(i.param.name); });

// Both redraws of the reset already see the rectangle and the reset choice.
TEST_F(Form1Test, DoppeltesNeuzeichnenSiehtDieZurueckgesetzteWahl) {
    TForm1& f = starten();
    // A deep copy, so that later painting cannot change the picture kept for comparison.
    const QImage anfang = f.bild().copy();
    radio("RG_form2", 1)->click();
    radio("RG_einfluss2", 1)->click();
    // Without a visible change here, the equality at the end would prove nothing.
    ASSERT_NE(f.bild(), anfang);
    // Back to the rectangle: the differentiation is reset before either redraw, so the picture is
    // the start's again (the defaults), and the group shows the reset without a handler of its own.
    const int vorher = redraws();
    radio("RG_form2", 0)->click();
    EXPECT_EQ(redraws() - vorher, 2);
    EXPECT_EQ(ausgewaehlt("RG_einfluss2"), 0);
    // Compares the complete settings, so a leftover in any compared field shows up, not just one
    // in the shape.
    EXPECT_TRUE(einst() == Einstellungen{});
    EXPECT_EQ(f.bild(), anfang);
}

// The rows set at start-up run no handler, and the mirrors follow a selection set by program.
TEST_F(Form1Test, StartzeilenUndProgrammWahl) {
    starten();
    EXPECT_EQ(redraws(), 1);
    EXPECT_EQ(liste(*this, "CB_wmin")->currentIndex(), 3);
    EXPECT_EQ(liste(*this, "CB_wmax")->currentIndex(), 2);
    // setChecked() sends toggled but no clicked signal, so this passes only if the window follows
    // the change of state itself.
    radio("RG_zeitfunktion", 1)->setChecked(true);
    EXPECT_EQ(einst().zeitfunktion, Zeitfunktion::u2);
    // The start and this change. The button that loses its check must not cause a further redraw.
    EXPECT_EQ(redraws(), 2);
    // The tab stop moves with the selection.
    EXPECT_TRUE(radio("RG_zeitfunktion", 1)->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(radio("RG_zeitfunktion", 0)->focusPolicy() & Qt::TabFocus);
}

namespace {
// The expected colours and the visibility of B_mono after the clicks.
struct Schema {
    const char* name;
    std::vector<const char*> knoepfe;  // clicked one after the other from the start
    Farbe u1, u2, uges, fenster, text, rahmen;
    bool mono_sichtbar;
};

using namespace farben;
// Mono and inversion are remembered separately, and mono wins while it is on. After B_mono,
// B_hinter the picture stays black on white; a further B_mono uncovers the inversion made
// meanwhile. B_mono is hidden only in the inverted colours, so it can still be clicked at that
// point.
const Schema SCHEMATA[] = {
    {"Start_farbig_auf_weiss", {}, blau, gruen, rot, weiss, schwarz, silber, true},
    {"Invertieren", {"B_hinter"}, aqua, lime, rot, schwarz, weiss, grau, false},
    {"Mono", {"B_mono"}, schwarz, schwarz, schwarz, weiss, schwarz, grau, true},
    {"Mono_Invertieren_Mono", {"B_mono", "B_hinter", "B_mono"}, aqua, lime, rot, schwarz, weiss, grau, false},
    {"Mono_Invertieren_bleibt_schwarz_auf_weiss", {"B_mono", "B_hinter"}, schwarz, schwarz, schwarz, weiss, schwarz,
     grau, true},
    {"zweimal_Invertieren", {"B_hinter", "B_hinter"}, blau, gruen, rot, weiss, schwarz, silber, true},
};

QColor qf(Farbe f) { return QColor(f.r, f.g, f.b); }
}  // namespace

namespace {
void PrintTo(const Schema& s, std::ostream* os) { *os << s.name; }
}  // namespace

class FarbTest : public Form1Test, public testing::WithParamInterface<Schema> {};

TEST_P(FarbTest, SchemaNachDenKnoepfen) {
    const Schema& s = GetParam();
    TForm1& f = starten();
    // The reference for the widgets that must not take part in the colour change.
    const QPalette system = QApplication::palette();
    for (const char* k : s.knoepfe) QTest::mouseClick(ctl(k), Qt::LeftButton);
    // One redraw for the start and one for each click, even where the click leaves the colours as
    // they were.
    EXPECT_EQ(redraws(), 1 + static_cast<int>(s.knoepfe.size()));

    // The scheme is computed from the settings alone; the checks further down show that the
    // widgets and the picture follow it.
    const Farbschema z = farbschema(einst());
    EXPECT_EQ(z.u1, s.u1);
    EXPECT_EQ(z.u2, s.u2);
    EXPECT_EQ(z.uges, s.uges);
    EXPECT_EQ(z.text, s.text);
    EXPECT_EQ(z.rahmen, s.rahmen);
    EXPECT_EQ(z.fenster, s.fenster);
    EXPECT_EQ(ctl("B_mono")->isVisible(), s.mono_sichtbar);

    EXPECT_EQ(f.palette().color(QPalette::Window), qf(s.fenster));
    // These lie directly on the window, so their text has to change with its background to stay
    // readable.
    for (const char* name : {"RG_spektrum", "RG_zeitfunktion", "l_wo", "L_wmin", "L_wmax"})
        EXPECT_EQ(ctl(name)->palette().color(QPalette::WindowText), qf(s.text)) << name;
    // The picture was cleared in the window colour (a corner no drawing reaches).
    EXPECT_EQ(QColor(f.bild().pixel(f.bild().width() - 2, f.bild().height() - 2)), qf(s.fenster));

    // The panels keep their colours; buttons, edits and lists keep the system's.
    EXPECT_EQ(ctl("P_impuls1")->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(ctl("Panel1")->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(ctl("P_Impuls2")->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(ctl("Panel2")->palette().color(QPalette::Window), QColor(192, 220, 192));
    // A label on a panel keeps the system's text colour, since the panel's background does not
    // change.
    EXPECT_EQ(ctl("Label15")->palette().color(QPalette::WindowText), system.color(QPalette::WindowText));
    for (const char* name : {"Bende", "B_hinter", "CB_wmin"}) {
        EXPECT_EQ(ctl(name)->palette().color(QPalette::Button), system.color(QPalette::Button)) << name;
        EXPECT_EQ(ctl(name)->palette().color(QPalette::ButtonText), system.color(QPalette::ButtonText)) << name;
    }
    EXPECT_EQ(ctl("E_U1abs")->palette().color(QPalette::Base), system.color(QPalette::Base));
    EXPECT_EQ(ctl("E_U1abs")->palette().color(QPalette::Text), system.color(QPalette::Text));
}

INSTANTIATE_TEST_SUITE_P(Schemata, FarbTest, testing::ValuesIn(SCHEMATA),
                         [](const testing::TestParamInfo<Schema>& i) { return std::string(i.param.name); });
