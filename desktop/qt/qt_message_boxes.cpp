#include "qt_message_boxes.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace {

// A message box whose lines never wrap: the box grows to its longest line. The toolkit's box wraps a
// text wider than half the screen (at most 500 pixels) and sizes itself again on every layout request,
// so the text label is given the width of its longest line as its minimum, after the style has set its
// font, and the box is widened again wherever the toolkit's limit for its width is smaller.
class ZeilenBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        zeilenbreite_setzen();
        QMessageBox::showEvent(e);
        breite_halten();
    }
    bool event(QEvent* e) override {
        const bool erledigt = QMessageBox::event(e);
        if (e->type() == QEvent::LayoutRequest) breite_halten();
        return erledigt;
    }

private:
    QLabel* textfeld() const { return findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

    void zeilenbreite_setzen() {
        QLabel* l = textfeld();
        if (!l) return;
        const QFontMetrics fm(l->font());
        int breite = 0;
        for (const QString& zeile : l->text().split(QLatin1Char('\n')))
            breite = std::max(breite, fm.horizontalAdvance(zeile));
        const QMargins r = l->contentsMargins();
        l->setMinimumWidth(breite + r.left() + r.right() + 2 * l->margin() + 1);
    }

    void breite_halten() {
        if (!isVisible() || !layout()) return;
        layout()->activate();
        const int noetig = layout()->totalMinimumSize().width();
        if (width() >= noetig) return;
        const int hoehe = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(noetig)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(noetig, std::max(hoehe, height()));
    }
};

}  // namespace

void QtMessageBoxes::show(BoxKind kind, const std::string& text) {
    ZeilenBox box(kind == BoxKind::information ? QMessageBox::Information : QMessageBox::Critical,
                  QString::fromUtf8(box_title(kind, sprache_)), QString(), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);  // runs of blanks and "<=" are text, never markup
    box.setText(QString::fromStdString(text));
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(box_knopf_text));
    box.exec();
}
