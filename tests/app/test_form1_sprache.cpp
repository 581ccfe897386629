// The window in English: every text from the English table, and each one fits its control in the
// same fixed layout (nothing cut off, no label running into its edit); its boxes, its picture menu, its
// dialogs and the pictures it saves in English too.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "steuerelemente.h"
#include "test_form1_hilfen.h"
#include "texte.h"

namespace {
// The tables hold UTF-8 in std::string while the widgets return QString, so expected texts are
// converted before they are compared.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Walks the English table of controls and looks up each live widget by its name; the kind of the
// control then decides how much room its text needs.
TEST_F(Form1Test, EnglischeTextePassenInIhreSteuerelemente) {
    TForm1& f = starten(boxen, Sprache::en);
    for (const Steuerelement& s : steuerelemente(Sprache::en)) {
        SCOPED_TRACE(s.name);
        QWidget* w = ctl(s.name.c_str());
        // Stops the test here when a name has no widget, because everything below dereferences w.
        ASSERT_NE(w, nullptr);
        // geometry() is in the parent's coordinates, as is the parent's rect(), so the two compare
        // directly; a control may touch the edge but not cross it.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << "cut off by its parent";
        const QFontMetrics fm = w->fontMetrics();
        switch (s.art) {
        case Steuerart::label: {
            auto* l = static_cast<QLabel*>(w);
            // The text of l_wo is not compared with the table, but its width is still checked
            // below.
            if (s.name != "l_wo") {
                EXPECT_EQ(l->text(), q(s.caption));
            }
            EXPECT_GE(l->width(), l->sizeHint().width()) << "caption clipped";
            // The labels of the edits stay clear of them (the edits start at x 129).
            if (w->parentWidget()->objectName().startsWith(QStringLiteral("P_")) && s.y > 250) {
                // QRect::right() is left + width - 1: a label at x 10 that is 119 wide ends at 128
                // and passes, one pixel more gives 129 and fails.
                EXPECT_LT(l->geometry().right(), 129);
            }
            break;
        }
        case Steuerart::knopf: {
            auto* b = static_cast<QPushButton*>(w);
            EXPECT_EQ(b->text(), q(s.caption));
            // Six pixels are kept beyond the bare text, so a caption 80 wide needs a button of at
            // least 86.
            EXPECT_LE(fm.horizontalAdvance(b->text()) + 6, b->width()) << "caption clipped";
            break;
        }
        case Steuerart::radiogruppe: {
            auto* g = static_cast<QGroupBox*>(w);
            EXPECT_EQ(g->title(), q(s.caption));
            // The title needs 12 pixels more than its text: one 100 wide asks for a group of at
            // least 112.
            EXPECT_LE(fm.horizontalAdvance(g->title()) + 12, g->width()) << "title clipped";
            const auto knoepfe = g->findChildren<QRadioButton*>();
            // The counts must agree before the loop, which uses i for both lists; a surplus button
            // would otherwise read past the end of s.items.
            ASSERT_EQ(knoepfe.size(), static_cast<qsizetype>(s.items.size()));
            for (int i = 0; i < knoepfe.size(); ++i) {
                QRadioButton* b = knoepfe[i];
                EXPECT_EQ(b->text(), q(s.items[i]));
                EXPECT_TRUE(g->rect().contains(b->geometry())) << "item " << i << " cut off";
                QStyleOptionButton opt;
                // initFrom() takes only what a plain widget knows, such as rectangle, state and
                // font, so the caption is set separately. The style then returns the part of the
                // button left for the text beside the round mark, which is narrower than the
                // button itself.
                opt.initFrom(b);
                opt.text = b->text();
                const QRect text = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
                EXPECT_GE(text.width(), b->fontMetrics().horizontalAdvance(b->text())) << "item " << i << " clipped";
            }
            break;
        }
        // Other kinds have no caption check; they only get the parent check above and the
        // accessible name below.
        default:
            break;
        }
        // An empty zugang means that the table states no accessible name, so none is compared.
        if (!s.zugang.empty()) {
            EXPECT_EQ(w->accessibleName(), q(s.zugang));
        }
    }
    (void)f;
}
// The window in English, with the fixture's file dialogs and the picture's menu at one point of the picture.
class Form1Englisch : public Form1Test {
public:
    QMenu* menue() { return rechtsklick(QPoint(600, 120)); }
    void waehlen(const char* text) { menue_waehlen(QPoint(600, 120), text); }
};

TEST_F(Form1Englisch, StartwarnungUndInfos) {
    // Has to be set before starten(), which raises the warning; 120 instead of the 96 dpi the
    // program asks for gives exactly one box.
    bildschirm.dpi = 120;
    TForm1& f = starten(boxen, Sprache::en);
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].art, BoxKind::information);
    EXPECT_EQ(boxen.boxen[0].text, text(Text::warnung_aufloesung, Sprache::en));
    // The comparison with the table would also pass if its entry were in the wrong language; this
    // literal pins the English wording.
    EXPECT_EQ(zeilen(boxen.boxen[0].text).front(), "For the best operation of the program  SPEKTRON");
    QTest::mouseClick(ctl("B_info"), Qt::LeftButton);
    // The list of boxes keeps growing within a test, so the start-up warning stays at index 0 and
    // the info box is at index 1.
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_EQ(zeilen(boxen.boxen[1].text).front(),
              "Operation           Signal in the time domain                Signal in the frequency domain");
    (void)f;
}

// Types a value above the upper limit (20 against 10) and leaves the edit; the box must quote the
// entry and both limits in English, and the focus must be in the same edit afterwards.
TEST_F(Form1Englisch, FalscheEingabe) {
    starten(boxen, Sprache::en);
    QLineEdit* e = ctl<QLineEdit>("E_Breite2");
    e->setFocus(Qt::TabFocusReason);
    // With everything selected the typed digits replace the default value; otherwise they would be
    // added to it.
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("20"));
    QTest::keyClick(e, Qt::Key_Tab);
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].art, BoxKind::error);
    EXPECT_EQ(boxen.boxen[0].text,
              "Your entry   20   lies outside the permitted range!\n           1.00E-010 <= number <= 10.00000");
    EXPECT_EQ(fokus(), "E_Breite2");
}

// One window serves all steps, so the boxes add up: the counts 1, 2 and 3 below also prove that
// the steps between raised none. wahl.antwort is the path the file dialog answers with and must be
// set before the entry that opens the dialog is chosen; titel and filter collect what each dialog
// showed, the latest at the back.
TEST_F(Form1Englisch, MenueDialogeUndBilder) {
    starten(boxen, Sprache::en);
    QMenu* m = menue();
    ASSERT_NE(m, nullptr);
    QStringList texte;
    for (QAction* a : m->actions()) {
        texte << a->text();
        // The menu sizes itself to its texts: none is cut, in the menu's own font.
        EXPECT_GE(m->actionGeometry(a).width(), m->fontMetrics().horizontalAdvance(a->text())) << a->text().toStdString();
    }
    // Comparing the whole list fixes order and number as well as wording; "Remove reference" is
    // absent because nothing is held yet.
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Open example \u2026"), QStringLiteral("Save example \u2026"),
                                  QStringLiteral("Copy picture"), QStringLiteral("Save picture \u2026"),
                                  QStringLiteral("Hold as reference"), QStringLiteral("Undo"), QStringLiteral("Redo"),
                                  QStringLiteral("Default values"), QStringLiteral("Print \u2026"), QStringLiteral("Help"),
                                  QStringLiteral("Start practice \u2026")}));

    // The picture saved is the English one the window shows.
    wahl.antwort = ordner.filePath(QStringLiteral("bild.svg"));
    waehlen("Save picture \u2026");
    EXPECT_EQ(wahl.titel.back(), QStringLiteral("Save picture"));
    EXPECT_EQ(wahl.filter.back(), QStringLiteral("PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)"));
    QFile svg(wahl.antwort);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray inhalt = svg.readAll();
    EXPECT_TRUE(inhalt.contains("Pulse 1 :  u1  ( t ) = "));
    // The German word must not occur anywhere in the file; "Pulse" does not contain it, so the
    // English text cannot trip this check.
    EXPECT_FALSE(inhalt.contains("Impuls"));

    // An unknown ending and a folder that is not there: English boxes.
    wahl.antwort = ordner.filePath(QStringLiteral("bild.gif"));
    waehlen("Save picture \u2026");
    // Still the first box, so saving the SVG above went through without one.
    ASSERT_EQ(boxen.boxen.size(), 1u);
    // The message shows the path with the platform's own separators, so the expected text is built
    // the same way.
    const std::string gif = QDir::toNativeSeparators(wahl.antwort).toStdString();
    EXPECT_EQ(boxen.boxen[0].text, "The file \u201C" + gif +
                                       "\u201D cannot be saved.\nThe file name ending is unknown; a picture ends in "
                                       ".png, .svg or .pdf.\nAn existing file of that name is left unchanged.");
    // The ending is a valid one and the test never creates "weg", which leaves the folder as the
    // only reason for the failure.
    wahl.antwort = ordner.filePath(QStringLiteral("weg/b.spektron"));
    waehlen("Save example \u2026");
    EXPECT_EQ(wahl.titel.back(), QStringLiteral("Save example"));
    EXPECT_EQ(wahl.filter.back(), QStringLiteral("SPEKTRON example (*.spektron)"));
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_EQ(boxen.boxen[1].text,
              "The file \u201C" + QDir::toNativeSeparators(wahl.antwort).toStdString() +
                  "\u201D cannot be saved.\nThe folder \u201C" +
                  QDir::toNativeSeparators(ordner.filePath(QStringLiteral("weg"))).toStdString() +
                  "\u201D does not exist.\nAn existing file of that name is left unchanged.");

    // Opening: a file that is not there, then a saved one.
    wahl.antwort = ordner.filePath(QStringLiteral("fehlt.spektron"));
    waehlen("Open example \u2026");
    EXPECT_EQ(wahl.titel.back(), QStringLiteral("Open example"));
    ASSERT_EQ(boxen.boxen.size(), 3u);
    EXPECT_EQ(boxen.boxen[2].text, "The example \u201C" + QDir::toNativeSeparators(wahl.antwort).toStdString() +
                                       "\u201D cannot be opened.\nThe file cannot be read: The file does not exist.");
    waehlen("Hold as reference");
    texte.clear();
    // The menu is opened anew, so its entries reflect the reference that was just held.
    for (QAction* a : menue()->actions()) texte << a->text();
    // indexOf() gives -1 for a missing text, and -1 + 1 would quietly compare the first entry
    // instead; hence the stop here.
    ASSERT_TRUE(texte.contains(QStringLiteral("Hold as reference")));
    EXPECT_EQ(texte.at(texte.indexOf(QStringLiteral("Hold as reference")) + 1), QStringLiteral("Remove reference"));
    EXPECT_EQ(texte.back(), QStringLiteral("Start practice \u2026"));
}

}  // namespace

