#include "bildflaeche.h"

#include <QAccessible>

#include "zeiger.h"
#include "zugang.h"

Bildflaeche::Bildflaeche(QWidget* eltern) : QWidget(eltern) {
    zugang_anmelden();
    setObjectName(QStringLiteral("bild"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    ruhe_.setSingleShot(true);
    ruhe_.setInterval(ZEIGER_RUHE_MS);
    connect(&ruhe_, &QTimer::timeout, this, [this] {
        zeiger_ansage_ = zeiger_wartet_;
        beschreibung_zeigen();
    });
}

void Bildflaeche::text_setzen(const Bildtext& text, const std::string& zeiger_ansage) {
    const QString name = QString::fromStdString(text.name);
    if (accessibleName() != name) setAccessibleName(name);
    bild_beschreibung_ = QString::fromStdString(text.beschreibung);
    zeiger_ansage_ = zeiger_wartet_ = QString::fromStdString(zeiger_ansage);
    ruhe_.stop();
    beschreibung_zeigen();
}

void Bildflaeche::zeiger_setzen(const std::string& ansage) {
    zeiger_wartet_ = QString::fromStdString(ansage);
    ruhe_.start();  // again from the start at every move
}

void Bildflaeche::beschreibung_zeigen() {
    QString beschreibung = bild_beschreibung_;
    if (!zeiger_ansage_.isEmpty()) beschreibung += QLatin1Char('\n') + zeiger_ansage_;
    if (accessibleDescription() == beschreibung) return;
    setAccessibleDescription(beschreibung);
    QAccessibleEvent geaendert(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&geaendert);
}
