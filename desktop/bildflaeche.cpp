#include "bildflaeche.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "zeiger.h"
#include "zugang.h"

Bildflaeche::Bildflaeche(QWidget* eltern) : QWidget(eltern) {
    zugang_anmelden();
    setObjectName(QStringLiteral("bild"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);  // a click goes to the window beneath: only Tab reaches it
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

void Bildflaeche::ansagen(const std::string& ansage) {
    ruhe_.stop();
    zeiger_ansage_ = zeiger_wartet_ = QString::fromStdString(ansage);
    beschreibung_zeigen();
}

void Bildflaeche::keyPressEvent(QKeyEvent* ereignis) {
    if (taste && taste(ereignis)) {
        ereignis->accept();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void Bildflaeche::focusInEvent(QFocusEvent* ereignis) {
    QWidget::focusInEvent(ereignis);
    update();
}

// A menu or another window taking the keys for a while is no leaving.
void Bildflaeche::focusOutEvent(QFocusEvent* ereignis) {
    QWidget::focusOutEvent(ereignis);
    update();
    if (ereignis->reason() == Qt::PopupFocusReason || ereignis->reason() == Qt::ActiveWindowFocusReason) return;
    if (verlassen) verlassen();
}

// A thin dashed line along the edge in the highlight's colour: the picture inside stays readable.
void Bildflaeche::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Bildflaeche::beschreibung_zeigen() {
    QString beschreibung = bild_beschreibung_;
    if (!zeiger_ansage_.isEmpty()) beschreibung += QLatin1Char('\n') + zeiger_ansage_;
    if (accessibleDescription() == beschreibung) return;
    setAccessibleDescription(beschreibung);
    QAccessibleEvent geaendert(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&geaendert);
}
