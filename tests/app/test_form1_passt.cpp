// Every caption and item fits its control in both languages, measured with the real widgets' fonts
// (QFontMetrics): a radio button's text within its place in the group, a group's title, a button's
// caption, a list's items and a label's text, which also leaves every other control of its panel free.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "steuerelemente.h"
#include "test_form1_hilfen.h"

namespace {
// What does not fit: "name: what, needed n px, has m px".
std::vector<std::string> zu_breit(TForm1& f) {
    std::vector<std::string> aus;
    const auto pruefen = [&](const QString& name, const QString& was, int braucht, int hat) {
        if (braucht > hat)
            aus.push_back(QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(name, was).arg(braucht).arg(hat).toStdString());
    };
    for (const Steuerelement& s : steuerelemente()) {
        QWidget* w = f.findChild<QWidget*>(QString::fromStdString(s.name));
        const QString name = QString::fromStdString(s.name);
        const QFontMetrics fm(w->font());
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            pruefen(name, g->title(), fm.horizontalAdvance(g->title()) + 2, g->width());
            for (QRadioButton* r : g->findChildren<QRadioButton*>()) {
                // The place the style gives the text beside the round button.
                QStyleOptionButton o;
                o.initFrom(r);
                o.text = r->text();
                const QRect platz = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r);
                pruefen(name, r->text(), QFontMetrics(r->font()).horizontalAdvance(r->text()), platz.width());
            }
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            pruefen(name, b->text(), fm.horizontalAdvance(b->text()) + 6, b->width());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int pfeil = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
            for (int i = 0; i < c->count(); ++i) pruefen(name, c->itemText(i), fm.horizontalAdvance(c->itemText(i)) + pfeil, c->width());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            pruefen(name, l->text(), fm.horizontalAdvance(l->text()), l->width());
            // The text's own extent, as drawn from the label's corner.
            const QRect text(l->pos(), QSize(fm.horizontalAdvance(l->text()), fm.height()));
            for (QWidget* nachbar : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (nachbar == l || !nachbar->isVisible() || qobject_cast<QLabel*>(nachbar)) continue;
                if (auto* rahmen = qobject_cast<QFrame*>(nachbar); rahmen && !qobject_cast<QGroupBox*>(nachbar) &&
                                                                     rahmen->metaObject()->className() == QLatin1String("QFrame"))
                    continue;  // a panel holds controls, it is no neighbour
                if (text.intersects(nachbar->geometry()))
                    aus.push_back(QStringLiteral("%1: \"%2\" runs into %3").arg(name, l->text(), nachbar->objectName()).toStdString());
            }
        }
    }
    return aus;
}
}  // namespace

TEST_F(Form1Test, JederTextPasstInSeinSteuerelement) {
    for (Sprache sp : {Sprache::de, Sprache::en}) {
        SCOPED_TRACE(sprachkuerzel(sp));
        TForm1& f = starten(boxen, sp);
        EXPECT_EQ(zu_breit(f), std::vector<std::string>{});
    }
}
