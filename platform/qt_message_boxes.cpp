/*
 * Shows a text in a modal box with a single OK button; exec runs its own event loop, so the call
 * returns only once the box is closed.
 */
#include "qt_message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

void QtMessageBoxes::show(BoxKind kind, const std::string& text) {
    QMessageBox box(kind == BoxKind::information ? QMessageBox::Information : QMessageBox::Critical,
                    QString::fromUtf8(box_title(kind)), QString(), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);  // runs of blanks and "<=" are text, never markup
    box.setText(QString::fromStdString(text));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}
