// The controls of the main window, built from the control table: kinds, places, sizes, captions,
// items, fonts, panel colours and the tab order.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QSignalBlocker>

#include "form1.h"
#include "form1_eingabe.h"
#include "bildflaeche.h"
#include "form1_radiogruppe.h"
#include "steuerelemente.h"
#include "tab_folge.h"
#include "textplatz.h"
#include "zugang.h"

namespace {
QString qtext(const std::string& s) { return QString::fromStdString(s); }

QStringList qliste(const std::vector<std::string>& items) {
    QStringList l;
    for (const std::string& s : items) l << qtext(s);
    return l;
}

QWidget* anlegen(const Steuerelement& s, QWidget* eltern, TForm1& form) {
    switch (s.art) {
    case Steuerart::panel: {
        auto* p = new QFrame(eltern);
        p->setFrameStyle(s.erhaben ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
        p->setLineWidth(1);
        if (s.hintergrund) {
            QPalette pal = p->palette();
            pal.setColor(QPalette::Window, QColor(s.hintergrund->r, s.hintergrund->g, s.hintergrund->b));
            p->setPalette(pal);
            p->setAutoFillBackground(true);  // keeps its colour whatever the window's colour is
        }
        return p;
    }
    case Steuerart::label: {
        auto* l = new QLabel(qtext(s.caption), eltern);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case Steuerart::knopf: {
        auto* b = new QPushButton(qtext(s.caption), eltern);
        b->setAutoDefault(false);
        return b;
    }
    case Steuerart::radiogruppe: {
        auto* rg = new Radiogruppe(qtext(s.caption), qliste(s.items), s.spalten, eltern);
        rg->item_still_setzen(s.start_item);
        return rg;
    }
    case Steuerart::liste: {
        zugang_anmelden();
        auto* cb = new Liste(eltern);
        cb->setEditable(false);
        const QSignalBlocker sperre(cb);
        cb->addItems(qliste(s.items));
        cb->setMaxVisibleItems(s.zeilen);
        cb->setCurrentIndex(s.start_item);
        return cb;
    }
    case Steuerart::eingabe:
        return new TEingabe(*eingabefeld(s.name), form, eltern);
    }
    return nullptr;
}
}  // namespace

// Depth first: a panel's controls come right after the panel, so the focus chain starts, as the tab
// order does, with the first pulse's controls.
void TForm1::controls_anlegen(const std::string& eltern_name) {
    const Schrift normal;
    for (const Steuerelement& s : steuerelemente(steuerung_.sprache())) {
        if (s.eltern != eltern_name) continue;
        QWidget* eltern = s.eltern.empty() ? this : controls_.at(s.eltern);
        QWidget* w = anlegen(s, eltern, *this);
        w->setObjectName(qtext(s.name));
        w->setGeometry(s.x, s.y, s.breite, s.hoehe);
        if (!s.zugang.empty()) w->setAccessibleName(qtext(s.zugang));
        if (!s.hinweis.empty()) {
            w->setToolTip(qtext(s.hinweis));
            w->setAccessibleDescription(qtext(s.hinweis));
        }
        if (s.schrift.pixel != normal.pixel || s.schrift.fett != normal.fett) {
            QFont f = font();
            f.setPixelSize(s.schrift.pixel);
            f.setBold(s.schrift.fett);
            w->setFont(f);
        }
        // Labels fit their caption, as wide as the core says for its width in this font.
        if (auto* l = qobject_cast<QLabel*>(w)) l->resize(label_breite(s, l->sizeHint().width()), s.hoehe);
        controls_[s.name] = w;
        if (s.art == Steuerart::panel) controls_anlegen(s.name);
    }
    if (eltern_name.empty()) tab_reihenfolge_setzen();
}

QWidget* TForm1::control(const std::string& name) const {
    if (name == "Form1") return const_cast<TForm1*>(this);
    if (name == BILD_STOPP) return bildflaeche_;
    const auto i = controls_.find(name);
    return i == controls_.end() ? nullptr : i->second;
}

// The table's order of tab stops; a radio group takes part with all its buttons, of which only the
// checked one takes the focus by Tab.
void TForm1::tab_reihenfolge_setzen() {
    QList<QWidget*> kette;
    for (const std::string& name : tab_reihenfolge()) {
        QWidget* w = control(name);
        if (auto* rg = dynamic_cast<Radiogruppe*>(w)) {
            for (QAbstractButton* b : rg->gruppe()->buttons()) kette << b;
        } else {
            kette << w;
        }
    }
    kette << bildflaeche_;  // the picture, after the controls
    for (qsizetype j = 0; j + 1 < kette.size(); ++j) QWidget::setTabOrder(kette[j], kette[j + 1]);
}

// The core names the stop after (or before) the control that has the focus.
bool TForm1::focusNextPrevChild(bool next) {
    QWidget* jetzt = focusWidget();
    while (jetzt && jetzt != this && jetzt != bildflaeche_ && !controls_.count(jetzt->objectName().toStdString()))
        jetzt = jetzt->parentWidget();  // a radio button: its group
    const std::string name = jetzt && jetzt != this ? jetzt->objectName().toStdString() : std::string();
    const Tabstopp ziel = naechster_tabstopp(steuerung_.einstellungen(), name, next);
    if (ziel.control.empty()) return false;
    QWidget* w = control(ziel.control);
    if (auto* rg = dynamic_cast<Radiogruppe*>(w)) w = rg->gruppe()->button(ziel.item);
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
