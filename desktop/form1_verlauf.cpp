// Going back and forth, the defaults, printing and the help: Ctrl+Z, Ctrl+Shift+Z (or Ctrl+Y),
// Ctrl+P, F1 and the entries of the picture's menu. The core keeps the history; inside an edit with
// typing of its own the keys of undo and redo stay the edit's (it claims them before any shortcut).
#include <QKeyEvent>
#include <QPrinter>
#include <QShortcut>

#include "bild_export.h"
#include "form1.h"
#include "form1_eingabe.h"
#include "texte.h"
#include "vor_der_ausgabe.h"

namespace {
const QKeySequence STRG_Y(Qt::CTRL | Qt::Key_Y);
bool ist_strg_y(const QKeyEvent* e) { return e->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y); }
}  // namespace

void TForm1::verlauf_anbinden() {
    // Every key the platform binds to the standard action, not only its first.
    const auto taste = [this](QList<QKeySequence> k, Menuepunkt p) {
        auto* s = new QShortcut(this);
        s->setKeys(k);
        connect(s, &QShortcut::activated, this, [this, p] { menue_ausfuehren(p); });
    };
    taste(QKeySequence::keyBindings(QKeySequence::Undo), Menuepunkt::rueckgaengig);
    QList<QKeySequence> wiederholen = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!wiederholen.contains(STRG_Y)) wiederholen << STRG_Y;
    taste(wiederholen, Menuepunkt::wiederholen);
    taste(QKeySequence::keyBindings(QKeySequence::Print), Menuepunkt::drucken);
    taste(QKeySequence::keyBindings(QKeySequence::HelpContents), Menuepunkt::hilfe);
}

void TForm1::menue_ausfuehren(Menuepunkt punkt) {
    switch (punkt) {
    case Menuepunkt::rueckgaengig: ausfuehren(steuerung_.rueckgaengig()); break;
    case Menuepunkt::wiederholen: ausfuehren(steuerung_.wiederholen()); break;
    case Menuepunkt::standardwerte: ausfuehren(steuerung_.standardwerte()); break;
    case Menuepunkt::hilfe: ausfuehren(steuerung_.hilfe()); break;
    case Menuepunkt::drucken: bild_drucken(); break;
    default: break;
    }
}

// As a picture leaves the program: the pending entry first. The printer's dialog sets up the page.
bool TForm1::bild_drucken() {
    if (!vor_der_ausgabe(false)) return false;
    const Sprache sp = steuerung_.sprache();
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("SPEKTRON"));
    drucker.setCreator(QStringLiteral("SPEKTRON"));
    if (!druckwahl_->einrichten(this, drucker, QString::fromUtf8(text(Text::dialog_drucken, sp).data()))) return false;
    const auto& vergleich = steuerung_.vergleich();
    if (::bild_drucken(drucker, einstellungen(), vergleich ? &*vergleich : nullptr, steuerung_.schreibweise())) return true;
    fehler_zeigen(std::string(text(Text::druck_fehlgeschlagen, sp)));
    return false;
}

// Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) are the edit's own while it has typing of its own to undo or
// redo; otherwise (an edit the program has just written, as after Enter) they are the window's, so
// that the keys never do nothing. The toolkit's line edit takes Ctrl+Y as redo only where the platform
// says so; here it always does.
bool TEingabe::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(ereignis);
        const bool zurueck = k->matches(QKeySequence::Undo);
        const bool vor = k->matches(QKeySequence::Redo) || ist_strg_y(k);
        if ((zurueck && !isUndoAvailable()) || (vor && !isRedoAvailable())) {
            ereignis->ignore();
            return false;
        }
        if (ist_strg_y(k)) {
            ereignis->accept();
            return true;
        }
    }
    if (ereignis->type() == QEvent::KeyPress && ist_strg_y(static_cast<QKeyEvent*>(ereignis))) {
        redo();
        return true;
    }
    return QLineEdit::event(ereignis);
}
