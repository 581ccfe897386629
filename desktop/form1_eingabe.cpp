// The numeric edits: an entry is committed when the focus leaves the edit (Tab, a click elsewhere,
// or a click into the edit itself), by Enter, or first thing in the next action (the core keeps the
// text typed); a refused entry keeps the focus in the edit. What happens is the core's answer; the
// focus mechanics of the toolkit stay here.
#include "form1_eingabe.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>

#include "form1.h"
#include "tasten.h"

TEingabe::TEingabe(Eingabefeld feld, TForm1& form, QWidget* eltern) : QLineEdit(eltern), feld_(feld), form_(form) {
    // Only the user's changes: the program's setText reports none.
    connect(this, &QLineEdit::textEdited, this, [this] { form_.e_change(this); });
}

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

void TForm1::e_change(TEingabe* edit) { steuerung_.eingabe_getippt(edit->feld(), edit->text().toStdString()); }

// Only a click into the edit that holds the focus, and none while a box is up.
void TForm1::e_click(TEingabe* edit) {
    if (box_offen_ || window()->focusWidget() != edit) return;
    ausfuehren(steuerung_.eingabe_geklickt(edit->feld()));
}

bool TForm1::e_key(TEingabe* edit, QKeyEvent* taste) {
    const Qt::KeyboardModifiers m = taste->modifiers();
    Tastendruck druck;
    druck.enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    druck.umschalt = m.testFlag(Qt::ShiftModifier);
    druck.strg = m.testFlag(Qt::ControlModifier);
    druck.alt = m.testFlag(Qt::AltModifier);
    druck.meta = m.testFlag(Qt::MetaModifier);
    druck.sonstige = (m & ~(Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                            Qt::MetaModifier)) != Qt::NoModifier;
    const Antwort a = steuerung_.taste(edit->feld(), taste_aus(druck), edit->text().toStdString());
    if (a.fokus == Fokus::bleibt) return false;
    taste->accept();  // the key itself goes nowhere
    ausfuehren(a);
    return true;
}

// Losing the focus to a box, a popup or another application is no leaving the edit, and nothing is
// checked while a box is up or the window closes.
void TForm1::e_exit(TEingabe* edit, Qt::FocusReason grund) {
    if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) return;
    if (box_offen_ || schliesst_) return;
    const Antwort a = steuerung_.eingabe_verlassen(edit->feld(), edit->text().toStdString());
    ausfuehren(a);
    if (a.fokus == Fokus::zurueck_ins_feld && grund == Qt::MouseFocusReason) maus_schlucken();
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
    // Two fingers are never a drag: the mouse made of the first one stops dragging, its press opens no menu.
    if ((ereignis->type() == QEvent::TouchBegin || ereignis->type() == QEvent::TouchUpdate) &&
        static_cast<QTouchEvent*>(ereignis)->pointCount() > 1) {
        if (lang_druecken_) lang_druecken_->stop();
        if (zieht_) ziehen_abbrechen();
    }
    // Esc during a drag returns to the values of the press, whichever control has the focus.
    if (ereignis->type() == QEvent::KeyPress && zieht_ &&
        static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
        ziehen_abbrechen();
        return true;
    }
    return QWidget::eventFilter(ziel, ereignis);
}
