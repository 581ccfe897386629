#pragma once
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A captioned group of exclusive radio buttons laid out in columns (item i at row i % rows,
// column i / rows). The whole group is one tab stop: the checked button.
class Radiogruppe : public QGroupBox {
public:
    Radiogruppe(const QString& titel, const QStringList& items, int spalten, QWidget* eltern);

    // idToggled(id, on) of this group reports every change of the selection, by user or by program.
    QButtonGroup* gruppe() const { return gruppe_; }
    // Selects item i without running any handler (-1: none).
    void item_still_setzen(int i);

private:
    void tabstopp_setzen();

    QButtonGroup* gruppe_;
};
