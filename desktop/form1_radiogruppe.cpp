#include "form1_radiogruppe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

Radiogruppe::Radiogruppe(const QString& titel, const QStringList& items, int spalten, QWidget* eltern)
    : QGroupBox(titel, eltern), gruppe_(new QButtonGroup(this)) {
    gruppe_->setExclusive(true);
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(2, 0, 0, 1);  // the longest item needs the full width
    raster->setHorizontalSpacing(4);
    raster->setVerticalSpacing(0);
    const int n = static_cast<int>(items.size());
    const int zeilen = (n + spalten - 1) / spalten;
    for (int i = 0; i < n; ++i) {
        auto* knopf = new QRadioButton(items[i], this);
        gruppe_->addButton(knopf, i);
        raster->addWidget(knopf, i % zeilen, i / zeilen);
    }
    // Connected first, so the tab stop has moved before any handler of the selection runs.
    connect(gruppe_, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an) tabstopp_setzen();
    });
    tabstopp_setzen();
}

void Radiogruppe::item_still_setzen(int i) {
    {
        const QSignalBlocker sperre(gruppe_);
        if (QAbstractButton* b = gruppe_->button(i)) b->setChecked(true);
    }
    tabstopp_setzen();
}

// Tab stops only at the checked button; the others still take the focus by click or arrow key.
void Radiogruppe::tabstopp_setzen() {
    for (QAbstractButton* b : gruppe_->buttons())
        b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
