// The real message boxes keep every line of their text on one line: the box grows to its longest line
// instead of wrapping it (the toolkit wraps at half the screen's width, 400 pixels on the offscreen
// screen of 800 x 600). In both languages, with the title of the box's kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "qt_message_boxes.h"
#include "texte.h"

namespace {

struct BoxFall {
    const char* name;
    BoxKind art;
    const char* text;
    Sprache sprache = Sprache::de;
    const char* titel = "Informationen";
};

void PrintTo(const BoxFall& f, std::ostream* os) { *os << f.name; }

const char* katalog(Text t, Sprache s) { return text(t, s).data(); }

const BoxFall FAELLE[] = {
    {"screen warning", BoxKind::information, katalog(Text::warnung_bildschirm, Sprache::de)},
    {"resolution warning", BoxKind::information, katalog(Text::warnung_aufloesung, Sprache::de)},
    {"Infos", BoxKind::information, katalog(Text::infos_tabelle, Sprache::de)},
    {"range error with a long entry", BoxKind::error,
     "Ihre Eingabe   123456789012345678901234567890   liegt ausserhalb des zulässigen Wertebereiches!\n"
     "           1.00E-010 <= Zahl <= 10.00000", Sprache::de, "Fehler"},
    {"both peak values zero", BoxKind::error,
     "Beide Scheitelwerte dürfen   NICHT  GLEICHZEITIG   NULL  sein !\n           ", Sprache::de, "Fehler"},
    {"English screen warning", BoxKind::information, katalog(Text::warnung_bildschirm, Sprache::en), Sprache::en,
     "Information"},
    {"English resolution warning", BoxKind::information, katalog(Text::warnung_aufloesung, Sprache::en), Sprache::en,
     "Information"},
    {"English Infos", BoxKind::information, katalog(Text::infos_tabelle, Sprache::en), Sprache::en, "Information"},
    {"English range error with a long entry", BoxKind::error,
     "Your entry   123456789012345678901234567890   lies outside the permitted range!\n"
     "           1.00E-010 <= number <= 10.00000", Sprache::en, "Error"},
    {"English example not saved", BoxKind::error,
     "The file “/home/someone/a rather long folder name/and another one/beispiel.spektron” cannot be saved.\n"
     "There is no permission to write in the folder “/home/someone/a rather long folder name/and another one”.\n"
     "An existing file of that name is left unchanged.", Sprache::en, "Error"},
};

// What the shown box looked like, read while it is up.
struct Befund {
    bool gesehen = false;
    QString text, titel;
    int feldbreite = 0, feldhoehe = 0, breiteste_zeile = 0, hoehe_ungebrochen = 0, hoehe_umgebrochen = 0;
    bool feld_im_fenster = false;
};

class BoxZeilenTest : public testing::TestWithParam<BoxFall> {};

TEST_P(BoxZeilenTest, EveryLineStaysOneLine) {
    const BoxFall& fall = GetParam();
    ASSERT_LT(QGuiApplication::primaryScreen()->availableGeometry().width(), 1000)
        << "the toolkit would not wrap on this screen";
    Befund b;
    QTimer beobachter;
    beobachter.setInterval(5);
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || b.gesehen || !box->isVisible()) return;
        QCoreApplication::sendPostedEvents();  // the box sizes itself on layout requests
        const auto* feld = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!feld) return;
        b.gesehen = true;
        b.text = feld->text();
        b.titel = box->windowTitle();
        const QRect inhalt = feld->contentsRect();
        b.feldbreite = inhalt.width();
        b.feldhoehe = inhalt.height();
        const QFontMetrics fm(feld->font());
        for (const QString& zeile : b.text.split(QLatin1Char('\n')))
            b.breiteste_zeile = std::max(b.breiteste_zeile, fm.horizontalAdvance(zeile));
        const int flags = int(feld->alignment());
        b.hoehe_ungebrochen = fm.boundingRect(QRect(0, 0, 100000, 100000), flags, b.text).height();
        b.hoehe_umgebrochen =
            fm.boundingRect(QRect(0, 0, b.feldbreite, 100000), flags | Qt::TextWordWrap, b.text).height();
        b.feld_im_fenster = box->rect().contains(feld->geometry());
        box->button(QMessageBox::Ok)->click();
    });
    beobachter.start();
    QtMessageBoxes boxen(nullptr, fall.sprache);
    boxen.show(fall.art, fall.text);
    ASSERT_TRUE(b.gesehen);
    EXPECT_EQ(b.text.toStdString(), fall.text);
    EXPECT_EQ(b.titel.toStdString(), fall.titel);
    EXPECT_GE(b.feldbreite, b.breiteste_zeile) << "the longest line does not fit";
    EXPECT_EQ(b.hoehe_umgebrochen, b.hoehe_ungebrochen) << "a line is wrapped at the label's width";
    EXPECT_GE(b.feldhoehe, b.hoehe_ungebrochen) << "not every line is shown";
    EXPECT_TRUE(b.feld_im_fenster) << "the text reaches beyond the box";
}

INSTANTIATE_TEST_SUITE_P(Boxen, BoxZeilenTest, testing::ValuesIn(FAELLE),
                         [](const testing::TestParamInfo<BoxFall>& i) {
                             std::string s;
                             for (const char* p = i.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return s;
                         });

}  // namespace

namespace {
// Where each column of a line starts, in pixels of the box's font: a column begins after a run of two
// or more blanks (or at a line's first character).
std::vector<int> spaltenanfaenge(const QFontMetrics& fm, const QString& zeile) {
    std::vector<int> aus;
    for (int i = 0; i < zeile.size(); ++i) {
        if (zeile[i] == QLatin1Char(' ')) continue;
        const bool anfang = i == 0 || (i >= 2 && zeile[i - 1] == QLatin1Char(' ') && zeile[i - 2] == QLatin1Char(' ')) ||
                            (i == 1 && zeile[0] == QLatin1Char(' '));
        if (anfang) aus.push_back(fm.horizontalAdvance(zeile.left(i)));
    }
    return aus;
}

// The Infos table lines up its columns with blanks; the English one lines up as the German does, to
// within the width of two blanks, in the font the box shows it in.
TEST(InfosTabelle, EnglischeSpaltenStehenWieDieDeutschen) {
    const QFontMetrics fm(QApplication::font("QMessageBox"));
    const QStringList de = QString::fromUtf8(text(Text::infos_tabelle, Sprache::de).data()).split(QLatin1Char('\n'));
    const QStringList en = QString::fromUtf8(text(Text::infos_tabelle, Sprache::en).data()).split(QLatin1Char('\n'));
    ASSERT_EQ(en.size(), de.size()) << "the same lines";
    const int spielraum = 2 * fm.horizontalAdvance(QLatin1Char(' '));
    for (int z = 0; z < de.size(); ++z) {
        SCOPED_TRACE("line " + std::to_string(z + 1) + ": " + en[z].toStdString());
        const std::vector<int> d = spaltenanfaenge(fm, de[z]), e = spaltenanfaenge(fm, en[z]);
        ASSERT_EQ(e.size(), d.size()) << "the same columns";
        for (std::size_t k = 1; k < d.size(); ++k) EXPECT_NEAR(e[k], d[k], spielraum) << "column " << k + 1;
    }
}
}  // namespace
