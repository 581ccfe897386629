// The picture's keys: the window names the key as the core knows it and carries out what the core
// answers (the drag's steps, the menu, the marker); what a key means is the core's (bildtasten.h).
#include <QKeyEvent>

#include "bildflaeche.h"
#include "form1.h"

namespace {
// The key's name as the core reads it: the page's names of the keyboard's keys, a letter as itself.
std::string tastenname(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Left: return "ArrowLeft";
    case Qt::Key_Right: return "ArrowRight";
    case Qt::Key_Up: return "ArrowUp";
    case Qt::Key_Down: return "ArrowDown";
    case Qt::Key_Home: return "Home";
    case Qt::Key_End: return "End";
    case Qt::Key_Return:
    case Qt::Key_Enter: return "Enter";
    case Qt::Key_Escape: return "Escape";
    case Qt::Key_Menu: return "ContextMenu";
    case Qt::Key_F10: return "F10";
    default: break;
    }
    if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) return std::string(1, static_cast<char>('a' + (e.key() - Qt::Key_A)));
    return {};
}
}  // namespace

void TForm1::tasten_anbinden() {
    bildflaeche_->taste = [this](QKeyEvent* e) { return bild_taste(e); };
    bildflaeche_->verlassen = [this] {
        ausfuehren(steuerung_.bild_verlassen());
        zeiger_ = {};
        update();
    };
}

bool TForm1::bild_taste(QKeyEvent* e) {
    if (box_offen_) return false;
    const Qt::KeyboardModifiers m = e->modifiers();
    Bildtaste t;
    t.name = tastenname(*e);
    t.umschalt = m.testFlag(Qt::ShiftModifier);
    t.strg = m.testFlag(Qt::ControlModifier);
    t.alt = m.testFlag(Qt::AltModifier);
    t.meta = m.testFlag(Qt::MetaModifier);
    const Bildtastenantwort b = steuerung_.bildtaste(t);
    if (!b.genommen) return false;
    ausfuehren(b.antwort);
    zeiger_ = steuerung_.tastenanzeige();
    update();
    if (!b.ansage.empty()) bildflaeche_->ansagen(b.ansage);
    // At the marker or the grip where the keys show one, else where the menu key puts it.
    if (b.menue) bildmenue_zeigen(zeiger_.sichtbar ? QPoint(zeiger_.x, zeiger_.y) : QPoint(width() / 2, height() / 3));
    return true;
}
