// The window in English: every text from the English table, and each one fits its control in the
// same fixed layout (nothing cut off, no label running into its edit).
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "steuerelemente.h"
#include "test_form1_hilfen.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

TEST_F(Form1Test, EnglischeTextePassenInIhreSteuerelemente) {
    TForm1& f = starten(boxen, Sprache::en);
    for (const Steuerelement& s : steuerelemente(Sprache::en)) {
        SCOPED_TRACE(s.name);
        QWidget* w = ctl(s.name.c_str());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << "cut off by its parent";
        const QFontMetrics fm = w->fontMetrics();
        switch (s.art) {
        case Steuerart::label: {
            auto* l = static_cast<QLabel*>(w);
            if (s.name != "l_wo") EXPECT_EQ(l->text(), q(s.caption));
            EXPECT_GE(l->width(), l->sizeHint().width()) << "caption clipped";
            // The labels of the edits stay clear of them (the edits start at x 129).
            if (w->parentWidget()->objectName().startsWith(QStringLiteral("P_")) && s.y > 250)
                EXPECT_LT(l->geometry().right(), 129);
            break;
        }
        case Steuerart::knopf: {
            auto* b = static_cast<QPushButton*>(w);
            EXPECT_EQ(b->text(), q(s.caption));
            EXPECT_LE(fm.horizontalAdvance(b->text()) + 6, b->width()) << "caption clipped";
            break;
        }
        case Steuerart::radiogruppe: {
            auto* g = static_cast<QGroupBox*>(w);
            EXPECT_EQ(g->title(), q(s.caption));
            EXPECT_LE(fm.horizontalAdvance(g->title()) + 12, g->width()) << "title clipped";
            const auto knoepfe = g->findChildren<QRadioButton*>();
            ASSERT_EQ(knoepfe.size(), static_cast<qsizetype>(s.items.size()));
            for (int i = 0; i < knoepfe.size(); ++i) {
                QRadioButton* b = knoepfe[i];
                EXPECT_EQ(b->text(), q(s.items[i]));
                EXPECT_TRUE(g->rect().contains(b->geometry())) << "item " << i << " cut off";
                QStyleOptionButton opt;
                opt.initFrom(b);
                opt.text = b->text();
                const QRect text = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
                EXPECT_GE(text.width(), b->fontMetrics().horizontalAdvance(b->text())) << "item " << i << " clipped";
            }
            break;
        }
        default:
            break;
        }
        if (!s.zugang.empty()) EXPECT_EQ(w->accessibleName(), q(s.zugang));
    }
    (void)f;
}
}  // namespace
