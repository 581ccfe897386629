#include <QFileDialog>
#include <QFileInfo>

#include "dateiwahl.h"

namespace {
// A folder keeps its name: the dialog goes into it.
QString ergaenzt(const QtDateiwahl::Ergaenzen& ergaenzen, const QString& name, const QFileDialog& d) {
    if (!ergaenzen || name.isEmpty() || QFileInfo(name).isDir()) return name;
    return ergaenzen(name, d.selectedNameFilter(), d.nameFilters().join(QStringLiteral(";;")));
}

// The name is completed before the dialog asks whether to replace a file of that name, so that the
// question is about the file that is written.
class SpeichernDialog : public QFileDialog {
public:
    SpeichernDialog(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter,
                    const QtDateiwahl::Ergaenzen& ergaenzen)
        : QFileDialog(eltern, titel, vorschlag, filter), ergaenzen_(ergaenzen) {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
    }
    void accept() override {
        const QStringList gewaehlt = selectedFiles();
        if (gewaehlt.size() == 1) {
            const QString ganz = ergaenzt(ergaenzen_, gewaehlt.front(), *this);
            if (ganz != gewaehlt.front()) selectFile(ganz);
        }
        QFileDialog::accept();
    }

private:
    const QtDateiwahl::Ergaenzen& ergaenzen_;
};
}  // namespace

QString QtDateiwahl::oeffnen(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter) {
    return QFileDialog::getOpenFileName(eltern, titel, ordner, filter);
}

QString QtDateiwahl::speichern(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter) {
    QString name = vorschlag;
    // A dialog of the desktop's own answers without the completion: when that changes the name to one
    // that exists, the user is asked again, with the whole name.
    for (int runde = 0; runde < 3; ++runde) {
        SpeichernDialog dialog(eltern, titel, name, filter, ergaenzen);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        const QString gewaehlt = dialog.selectedFiles().front();
        name = ergaenzt(ergaenzen, gewaehlt, dialog);
        if (name == gewaehlt || !QFileInfo::exists(name)) return name;
    }
    return {};
}
