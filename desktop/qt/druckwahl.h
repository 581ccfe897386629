#pragma once
#include <QString>

class QPrinter;
class QWidget;

// Setting up the printer, as the window asks for one before printing; a test puts in a fake that
// prints into a PDF file, so that no modal dialog opens. False: the user cancelled.
class Druckwahl {
public:
    virtual ~Druckwahl() = default;
    virtual bool einrichten(QWidget* eltern, QPrinter& drucker, const QString& titel) = 0;
};

// The system's print dialog.
class QtDruckwahl : public Druckwahl {
public:
    bool einrichten(QWidget* eltern, QPrinter& drucker, const QString& titel) override;
};
