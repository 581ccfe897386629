#pragma once
#include <QString>
#include <functional>

class QWidget;

// Choosing a file, as the window asks for one; a test puts in a fake so that no modal dialog opens.
// Both return an empty text when the user cancels.
class Dateiwahl {
public:
    virtual ~Dateiwahl() = default;
    // An existing file to open. `filter` in the dialog's form: "SPEKTRON-Beispiel (*.spektron)".
    virtual QString oeffnen(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter) = 0;
    // A file name to write to; the dialog asks before replacing a file. `filter` may offer several
    // kinds ("A (*.a);;B (*.b)"): the name comes back ending in one of them, the chosen one's unless
    // the user typed another's.
    virtual QString speichern(QWidget* eltern, const QString& titel, const QString& vorschlag,
                              const QString& filter) = 0;
};

// The toolkit's file dialogs.
class QtDateiwahl : public Dateiwahl {
public:
    // The name a save dialog's answer stands for with the kind chosen among those offered (the window
    // gives the core's rule); none: as typed.
    using Ergaenzen = std::function<QString(const QString& name, const QString& gewaehlt, const QString& angeboten)>;
    Ergaenzen ergaenzen;
    QString oeffnen(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter) override;
    QString speichern(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter) override;
};
