#include <QPrintDialog>
#include <QPrinter>

#include "druckwahl.h"

bool QtDruckwahl::einrichten(QWidget* eltern, QPrinter& drucker, const QString& titel) {
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(titel);
    // One picture, one page: nothing to choose of pages or copies to collate.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}
