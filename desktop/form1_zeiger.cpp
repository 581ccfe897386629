// Values under the pointer, as an overlay over the picture, and dragging a pulse: the core reads the
// values from the last picture's data, finds the grips and computes the dragged values; the window only
// forwards the pointer, sets its shape and paints marker and label.
#include <QContextMenuEvent>
#include <QEvent>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "bildflaeche.h"
#include "form1.h"
#include "textplatz.h"

namespace {
QColor qfarbe(Farbe f) { return QColor(f.r, f.g, f.b); }

// A finger or a pen comes as a mouse made from it, from its own device.
Druck druck_von(const QMouseEvent& e) {
    const QInputDevice::DeviceType art = e.device() ? e.device()->type() : QInputDevice::DeviceType::Mouse;
    const bool maus = art == QInputDevice::DeviceType::Mouse || art == QInputDevice::DeviceType::TouchPad;
    return {maus ? Zeigerart::maus : Zeigerart::beruehrung, 1};
}
}  // namespace

void TForm1::zeiger_setzen(const QPoint& punkt) {
    zeiger_punkt_ = punkt;
    if (steuerung_.tasten_zeigen()) return;  // the keys' grip or marker is shown
    Zeigeranzeige neu = steuerung_.zeiger(punkt.x(), punkt.y());
    if (!neu.sichtbar && !zeiger_.sichtbar) return;
    zeiger_ = std::move(neu);
    bildflaeche_->zeiger_setzen(zeiger_.ansage);
    update();
}

void TForm1::zeiger_weg() {
    if (!zeiger_.sichtbar || steuerung_.tasten_zeigen()) return;
    zeiger_ = {};
    bildflaeche_->zeiger_setzen({});
    update();
}

void TForm1::mouseMoveEvent(QMouseEvent* ereignis) {
    QWidget::mouseMoveEvent(ereignis);
    const QPoint punkt = ereignis->position().toPoint();
    if (lang_druecken_ && lang_druecken_->isActive() &&
        ueber_ziehschwelle(druck_, druck_punkt_.x(), druck_punkt_.y(), punkt.x(), punkt.y()))
        lang_druecken_->stop();
    if (zieht_) {
        // The moves that arrive before the event loop turns make one step and one redraw.
        zeiger_punkt_ = punkt;
        if (!ziehen_geplant_) {
            ziehen_geplant_ = true;
            QTimer::singleShot(0, this, [this] { ziehen_nachholen(); });
        }
        return;
    }
    zeiger_form(punkt);
    zeiger_setzen(punkt);
}

void TForm1::ziehen_nachholen() {
    if (!ziehen_geplant_) return;
    ziehen_geplant_ = false;
    if (zieht_) ausfuehren(steuerung_.ziehen(zeiger_punkt_.x(), zeiger_punkt_.y()));
}

// The pointer's shape tells which grip is under it: sideways for the body, the width at an edge,
// up and down at the top.
void TForm1::zeiger_form(const QPoint& punkt) {
    switch (steuerung_.griff(punkt.x(), punkt.y()).art) {
    case Griffart::koerper: setCursor(Qt::SizeHorCursor); break;
    case Griffart::kante: setCursor(Qt::SplitHCursor); break;
    case Griffart::spitze: setCursor(Qt::SizeVerCursor); break;
    case Griffart::keiner: unsetCursor(); break;
    }
}

void TForm1::mousePressEvent(QMouseEvent* ereignis) {
    QWidget::mousePressEvent(ereignis);
    if (ereignis->button() != Qt::LeftButton || box_offen_) return;
    const QPoint punkt = ereignis->position().toPoint();
    druck_ = druck_von(*ereignis);
    druck_punkt_ = punkt;
    const Antwort a = steuerung_.ziehen_beginnen(punkt.x(), punkt.y(), druck_);
    zieht_ = a.zieht;
    if (!zieht_ && druck_.art == Zeigerart::beruehrung) zeiger_setzen(punkt);  // a tap: the readout where it touched
    if (druck_.art == Zeigerart::beruehrung && a.boxen.empty()) {
        if (!lang_druecken_) {
            lang_druecken_ = new QTimer(this);
            lang_druecken_->setSingleShot(true);
            lang_druecken_->setInterval(LANGES_DRUECKEN_MS);
            connect(lang_druecken_, &QTimer::timeout, this, [this] { lang_gedrueckt(); });
        }
        lang_druecken_->start();
    }
    if (zieht_) zeiger_weg();
    ausfuehren(a);  // a pending entry committed first, or its box
}

void TForm1::mouseReleaseEvent(QMouseEvent* ereignis) {
    QWidget::mouseReleaseEvent(ereignis);
    if (lang_druecken_) lang_druecken_->stop();
    if (ereignis->button() != Qt::LeftButton || !zieht_) return;
    zeiger_punkt_ = ereignis->position().toPoint();
    ziehen_geplant_ = true;
    ziehen_nachholen();
    zieht_ = false;
    ausfuehren(steuerung_.ziehen_beenden());
    zeiger_form(zeiger_punkt_);
    if (druck_.art == Zeigerart::beruehrung) zeiger_setzen(zeiger_punkt_);  // no move follows a lifted finger
}

void TForm1::ziehen_abbrechen() {
    ziehen_geplant_ = false;
    zieht_ = false;
    ausfuehren(steuerung_.ziehen_abbrechen());
    unsetCursor();
}

// Held still: the press moved nothing (the core answers a tap), and the menu opens under the finger.
void TForm1::lang_gedrueckt() {
    if (box_offen_) return;
    if (zieht_) ziehen_abbrechen();
    QContextMenuEvent menue(QContextMenuEvent::Mouse, druck_punkt_, mapToGlobal(druck_punkt_));
    contextMenuEvent(&menue);
}

void TForm1::leaveEvent(QEvent* ereignis) {
    QWidget::leaveEvent(ereignis);
    zeiger_weg();
}

void TForm1::zeiger_malen(QPainter& p) const {
    if (!zeiger_.sichtbar) return;
    p.save();
    p.setPen(QPen(qfarbe(zeiger_.farbe), 1));
    for (const Zeigerstrich& s : zeiger_.striche) p.drawLine(s.x, s.y_oben, s.x, s.y_unten);
    QStringList zeilen;
    for (const std::string& z : zeiger_.zeilen) zeilen << QString::fromStdString(z);
    const QString text = zeilen.join(QLatin1Char('\n'));
    p.setFont(font());
    QRect r = p.fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
    r.adjust(-4, -2, 4, 2);
    const Ecke ecke = zeiger_label_ecke(zeiger_, r.width(), r.height(), height());
    r.moveTopLeft(QPoint(ecke.x, ecke.y));
    p.fillRect(r, qfarbe(zeiger_.hintergrund));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}
