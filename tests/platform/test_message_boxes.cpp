// The real message boxes keep every line of their text on one line: the box grows to its longest line
// instead of wrapping it (the toolkit wraps at half the screen's width, 400 pixels on the offscreen
// screen of 800 x 600).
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

#include "fenster_texte.h"
#include "qt_message_boxes.h"

namespace {

struct BoxFall {
    const char* name;
    BoxKind art;
    const char* text;
};

void PrintTo(const BoxFall& f, std::ostream* os) { *os << f.name; }

const BoxFall FAELLE[] = {
    {"screen warning", BoxKind::information, fenster_texte::warnung_bildschirm},
    {"resolution warning", BoxKind::information, fenster_texte::warnung_aufloesung},
    {"Infos", BoxKind::information, fenster_texte::infos},
    {"range error with a long entry", BoxKind::error,
     "Ihre Eingabe   123456789012345678901234567890   liegt ausserhalb des zulässigen Wertebereiches!\n"
     "           1.00E-010 <= Zahl <= 10.00000"},
    {"both peak values zero", BoxKind::error,
     "Beide Scheitelwerte dürfen   NICHT  GLEICHZEITIG   NULL  sein !\n           "},
};

// What the shown box looked like, read while it is up.
struct Befund {
    bool gesehen = false;
    QString text;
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
    QtMessageBoxes boxen;
    boxen.show(fall.art, fall.text);
    ASSERT_TRUE(b.gesehen);
    EXPECT_EQ(b.text.toStdString(), fall.text);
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
