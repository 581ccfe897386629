#include "bildflaeche.h"

#include <QAccessible>

#include "zugang.h"

Bildflaeche::Bildflaeche(QWidget* eltern) : QWidget(eltern) {
    zugang_anmelden();
    setObjectName(QStringLiteral("bild"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Bildflaeche::text_setzen(const Bildtext& text) {
    const QString name = QString::fromStdString(text.name), beschreibung = QString::fromStdString(text.beschreibung);
    if (accessibleName() != name) setAccessibleName(name);
    if (accessibleDescription() == beschreibung) return;
    setAccessibleDescription(beschreibung);
    QAccessibleEvent geaendert(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&geaendert);
}
