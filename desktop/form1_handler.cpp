// The window's side of every user action: one call of the core per action, and the answer carried
// out field by field. No decision is made here.
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <optional>

#include "form1.h"
#include "form1_eingabe.h"
#include "form1_radiogruppe.h"
#include "steuerelemente.h"

namespace {
void rolle_setzen(QWidget* w, QPalette::ColorRole rolle, Farbe f) {
    QPalette pal = w->palette();
    pal.setColor(rolle, QColor(f.r, f.g, f.b));
    w->setPalette(pal);
}
}  // namespace

void TForm1::handler_verbinden() {
    for (const Steuerelement& s : steuerelemente()) {
        QWidget* w = controls_.at(s.name);
        const std::string name = s.name;
        switch (s.art) {
        case Steuerart::radiogruppe:
            // Once per change of the selection, for the newly checked item (by user or by program;
            // the core's own settings are made silently).
            connect(static_cast<Radiogruppe*>(w)->gruppe(), &QButtonGroup::idToggled, this,
                    [this, name](int id, bool an) {
                        if (an) ausfuehren(steuerung_.auswahl(name, id));
                    });
            break;
        case Steuerart::liste:
            connect(static_cast<QComboBox*>(w), &QComboBox::currentIndexChanged, this,
                    [this, name](int zeile) { ausfuehren(steuerung_.auswahl(name, zeile)); });
            break;
        case Steuerart::knopf:
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this,
                    [this, name] { ausfuehren(steuerung_.knopf(name)); });
            break;
        default:
            break;
        }
    }
}

void TForm1::ausfuehren(const Antwort& a) {
    auto* feld = dynamic_cast<TEingabe*>(control(a.feld));  // the edit the focus step starts from
    for (const Textaenderung& t : a.texte) {
        if (QWidget* w = control(t.control); w == this)
            setWindowTitle(QString::fromStdString(t.text));
        else
            set_control_text(t.control, t.text);
    }
    for (const Auswahlaenderung& w : a.auswahlen) auswahl_still_setzen(w.control, w.item);
    for (const Farbaenderung& f : a.farben)
        if (QWidget* w = control(f.control))
            rolle_setzen(w, f.rolle == Farbaenderung::Rolle::hintergrund ? QPalette::Window : QPalette::WindowText,
                         f.farbe);
    for (const Sichtbarkeit& s : a.sichtbar)
        if (QWidget* w = control(s.control)) w->setVisible(s.sichtbar);

    {
        // Setting the focus back leaves the control the focus was going to; that is no leaving.
        std::optional<BoxSperre> sperre;
        if (!a.boxen.empty() || a.fokus == Fokus::zurueck_ins_feld) sperre.emplace(*this);
        for (const Meldung& m : a.boxen) boxen_.show(m.art, m.text);
        if (feld && a.fokus == Fokus::zurueck_ins_feld) {
            // Back into the edit with the text as it stands, ready to be typed over. Without a
            // window manager nobody hands the activation back after the box.
            if (isVisible() && !isActiveWindow()) activateWindow();
            feld->setFocus(Qt::OtherFocusReason);
            feld->selectAll();
        }
    }
    if (feld && a.fokus == Fokus::weiter) feld->fokus_weiter(true);
    if (feld && a.fokus == Fokus::hin_und_zurueck) {
        // Out to the next control (which commits) and straight back as by Backtab, so the whole
        // text is selected; after a refusal the focus is already back.
        feld->fokus_weiter(true);
        if (window()->focusWidget() != feld) feld->fokus_weiter(false);
    }
    for (int i = 0; i < a.redraws; ++i) neu_zeichnen();
    if (a.uebung) uebung_zeigen(*a.uebung);
    if (a.beenden) close();
}

void TForm1::auswahl_still_setzen(const std::string& name, int item) {
    QWidget* w = control(name);
    if (auto* rg = dynamic_cast<Radiogruppe*>(w)) {
        rg->item_still_setzen(item);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker sperre(cb);
        cb->setCurrentIndex(item);
    }
}
