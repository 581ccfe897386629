// The numeric edits: an entry is committed when the focus leaves the edit (Tab, Enter, a click
// elsewhere, or a click into the edit itself); a refused entry keeps the focus in the edit.
#include "form1_eingabe.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "form1.h"

TEingabe::TEingabe(Eingabefeld feld, TForm1& form, QWidget* eltern) : QLineEdit(eltern), feld_(feld), form_(form) {}

void TEingabe::focusOutEvent(QFocusEvent* ereignis) {
    QLineEdit::focusOutEvent(ereignis);
    form_.e_exit(this, ereignis->reason());
}

void TEingabe::keyPressEvent(QKeyEvent* ereignis) {
    if (!form_.e_key(this, ereignis)) QLineEdit::keyPressEvent(ereignis);
}

void TEingabe::mouseReleaseEvent(QMouseEvent* ereignis) {
    QLineEdit::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton) form_.e_click(this);
}

// A click into the edit commits the text it shows: out to the next control (which runs the check)
// and straight back, entering as by Backtab, so the whole text is selected and typing replaces it.
void TForm1::e_click(TEingabe* edit) {
    if (box_offen_ || window()->focusWidget() != edit) return;
    edit->fokus_weiter(true);
    if (window()->focusWidget() != edit) edit->fokus_weiter(false);
}

// Enter moves on to the next control, which commits the entry; the key itself goes nowhere.
bool TForm1::e_key(TEingabe* edit, QKeyEvent* taste) {
    const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers andere = taste->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (!enter || andere != Qt::NoModifier) return false;
    taste->accept();
    edit->fokus_weiter(true);
    return true;
}

// Leaving for another control of this window commits. Losing the focus to a box, a popup or
// another application is no leaving, and nothing is checked while a box is up or the window closes.
void TForm1::e_exit(TEingabe* edit, Qt::FocusReason grund) {
    if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) return;
    if (box_offen_ || schliesst_) return;
    if (!eingabe_pruefen(edit) && grund == Qt::MouseFocusReason) maus_schlucken();
}

bool TForm1::eingabe_pruefen(TEingabe* edit) {
    const Eingabeergebnis r = eingabe_bewerten(edit->feld(), edit->text().toStdString());
    if (r.gespeichert) edit->setText(QString::fromStdString(r.neuer_text));
    if (r.fehlertext) {
        // Setting the focus back leaves the control the focus was going to; that is no leaving.
        const BoxSperre sperre(*this);
        box_zeigen(BoxKind::error, *r.fehlertext);
        // Back into the edit with the text as it stands, ready to be typed over. Without a window
        // manager nobody hands the activation back after the box.
        if (isVisible() && !isActiveWindow()) activateWindow();
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return false;
    }
    if (r.neu_zeichnen) neu_zeichnen();
    return true;
}

// The click that tried to leave a refused edit must not act on the control it hit: Qt moves the
// focus before it delivers the press. Swallow that one press; the arming lapses once the event is over.
void TForm1::maus_schlucken() {
    maus_sperre_ = true;
    QTimer::singleShot(0, this, [this] { maus_sperre_ = false; });
}

bool TForm1::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (maus_sperre_ && ziel->isWidgetType()) {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            maus_sperre_ = false;
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}
