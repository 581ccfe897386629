#include "qt_message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

void QtMessageBoxes::show(BoxKind kind, const std::string& text) {
    QMessageBox box(kind == BoxKind::information ? QMessageBox::Information : QMessageBox::Critical,
                    QString::fromUtf8(box_title(kind)), QString::fromStdString(text), QMessageBox::Ok, parent_);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}
