#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>

#include "bildbereich.h"
#include "bildflaeche.h"
#include "fenstermasse.h"
#include "steuerelemente.h"
#include "textplatz.h"

namespace {
QString qtext(const std::string& s) { return QString::fromStdString(s); }
QSize qgroesse(Groesse g) { return QSize(g.breite, g.hoehe); }
}  // namespace

QSize client_groesse(QSize rahmen_zuschlag) {
    return qgroesse(::client_groesse(Groesse{rahmen_zuschlag.width(), rahmen_zuschlag.height()}));
}

TForm1::TForm1(MessageBoxes& boxen, const ScreenFacts& bildschirm, QWidget* eltern, Sprache sprache,
               std::string_view trenner_der_umgebung)
    : QWidget(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      steuerung_(sprache, trenner_der_umgebung),
      boxen_(boxen),
      bildschirm_(bildschirm),
      bild_(fenstermasse().fenster.breite, fenstermasse().fenster.hoehe) {
    setObjectName(QStringLiteral("Form1"));
    setFont(ImageCanvas::window_font());
    setFixedSize(qgroesse(fenstermasse().fenster));
    setMouseTracking(true);  // the values under the pointer follow it without a button
    // Under the controls, over the picture's drawn area.
    bildflaeche_ = new Bildflaeche(this);
    bildflaeche_->setGeometry(BILDBEREICH.x, BILDBEREICH.y, BILDBEREICH.breite, BILDBEREICH.hoehe);
    controls_anlegen();
    handler_verbinden();
    beispiel_anbinden();
    tasten_anbinden();
    verlauf_anbinden();
    uebung_anbinden();
    qApp->installEventFilter(this);
    create_form();
}

TForm1::~TForm1() {
    schliesst_ = true;
    qApp->removeEventFilter(this);
    // The controls go while the window is still whole: an edit that loses the focus on the way
    // out reports to this window, which QWidget's own destructor would already have taken apart.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    controls_.clear();
}

void TForm1::create_form() {
    // The warnings, the defaults, the colours and the title come from the core; the boxes appear
    // before the window does. The position is in the toolkit's (logical) units.
    int x = 0, y = 0;
    Antwort a = steuerung_.start(bildschirmangaben(bildschirm_), x, y);
    const int redraws = a.redraws;
    a.redraws = 0;
    ausfuehren(a);

    setFixedSize(qgroesse(fenstermasse().fenster));
    start_position_ = QPoint(x, y);
    move(start_position_);
    // The first stop of the tab order has the focus as the window opens, not the picture after it.
    if (!focusWidget()) focusNextPrevChild(true);
    show();
    activateWindow();  // without a window manager nobody else would
    if (QWindow* fenster = windowHandle())
        connect(fenster, &QWindow::screenChanged, this, [this] { bildschirm_gewechselt(); });
    rahmen_anpassen();
    for (int i = 0; i < redraws; ++i) neu_zeichnen();
}

// One complete picture into the off-screen image, which the paint event then shows.
void TForm1::neu_zeichnen() {
    bild_anpassen();
    const Bild& gezeichnet = steuerung_.zeichnen(bild_);
    bild_.finish();
    ++neuzeichnungen_;
    // A readout shown stays with the pointer (or the keys' marker) and shows the new picture's values.
    if (steuerung_.tasten_zeigen()) zeiger_ = steuerung_.tastenanzeige();
    else if (zeiger_.sichtbar) zeiger_ = steuerung_.zeiger(zeiger_punkt_.x(), zeiger_punkt_.y());
    bildflaeche_->text_setzen(gezeichnet.text, zeiger_.ansage);
    update();
}

// The image covers the client area in device pixels; a new size or pixel ratio needs a new picture.
void TForm1::bild_anpassen() {
    const qreal dpr = devicePixelRatioF();
    const QImage& b = bild_.image();
    const QSize soll(qRound(width() * dpr), qRound(height() * dpr));
    if (b.size() == soll && b.devicePixelRatio() == dpr) return;
    bild_.resize(width(), height(), dpr);
}

void TForm1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, bild_.image());
    zeiger_malen(p);
}

void TForm1::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    if (neuzeichnungen_ > 0) {
        const QImage& b = bild_.image();
        if (b.size() != QSize(qRound(width() * devicePixelRatioF()), qRound(height() * devicePixelRatioF())))
            neu_zeichnen();
    }
}

void TForm1::moveEvent(QMoveEvent* ereignis) {
    QWidget::moveEvent(ereignis);
    rahmen_anpassen();
}

// Where the window system adds a frame, the outer size stays the core's (as far as the controls allow).
void TForm1::rahmen_anpassen() {
    if (!isVisible()) return;
    const QSize soll = client_groesse(frameGeometry().size() - size());
    if (soll != size()) setFixedSize(soll);
}

// On a screen with another pixel ratio the picture is drawn anew, sharp at the new ratio.
void TForm1::bildschirm_gewechselt() {
    if (neuzeichnungen_ > 0 && bild_.image().devicePixelRatio() != devicePixelRatioF()) neu_zeichnen();
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
    QWidget::closeEvent(ereignis);
    if (ereignis->isAccepted()) schliesst_ = true;
}

void TForm1::set_control_text(const std::string& name, const std::string& text) {
    QWidget* w = findChild<QWidget*>(QString::fromStdString(name));
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(qtext(text));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(qtext(text));
        if (const Steuerelement* s = steuerelement(name))
            l->resize(label_breite(*s, l->sizeHint().width()), l->height());
    }
}
