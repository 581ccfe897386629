#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>

#include "form1_eingabe.h"
#include "form1_radiogruppe.h"
#include "form1_texte.h"
#include "neu_zeichnen.h"
#include "zahlformat.h"
#include "zustand.h"

namespace {
constexpr int FENSTER_BREITE = 1024, FENSTER_HOEHE = 740;  // outer size, frame included
constexpr int CLIENT_MIN_BREITE = 1010, CLIENT_MIN_HOEHE = 712;  // right and bottom edges of the controls
constexpr int TASKLEISTE = 28;  // kept free below the window when it is centred

QString qtext(const std::string& s) { return QString::fromStdString(s); }
std::string eingabe_text(long double x) { return std::string(1, ' ').append(format_exp4(x)); }
}  // namespace

QSize client_groesse(QSize rahmen_zuschlag) {
    return QSize(std::max(FENSTER_BREITE - rahmen_zuschlag.width(), CLIENT_MIN_BREITE),
                 std::max(FENSTER_HOEHE - rahmen_zuschlag.height(), CLIENT_MIN_HOEHE));
}

TForm1::TForm1(MessageBoxes& boxen, const ScreenFacts& bildschirm, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      boxen_(boxen),
      bildschirm_(bildschirm),
      bild_(FENSTER_BREITE, FENSTER_HOEHE) {
    setObjectName(QStringLiteral("Form1"));
    setFont(ImageCanvas::window_font());
    setFixedSize(FENSTER_BREITE, FENSTER_HOEHE);
    controls_anlegen();
    handler_verbinden();
    beispiel_anbinden();
    qApp->installEventFilter(this);
    create_form();
}

TForm1::~TForm1() {
    schliesst_ = true;
    qApp->removeEventFilter(this);
    // The controls go while the window is still whole: an edit that loses the focus on the way
    // out reports to this window, which QWidget's own destructor would already have taken apart.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TForm1::create_form() {
    // The display checks only inform. The resolution is asked a second time, as the check reads.
    if (ist_96_dpi() && (bildschirm_.width() < 1024 || bildschirm_.height() < 768))
        box_zeigen(BoxKind::information, form1_texte::warnung_bildschirm);
    if (!ist_96_dpi()) box_zeigen(BoxKind::information, form1_texte::warnung_aufloesung);

    // Defaults; setting a selection here runs no handler.
    Zustand& z = zustand;
    z.impulsform1 = FORM_RECHTECK;
    z.impulsform2 = FORM_RECHTECK;
    RG_polung[0]->item_still_setzen(0);
    z.polung1 = +1;
    z.U1abs = 1.0L;
    z.U1 = z.polung1 * z.U1abs;
    E_abs[0]->setText(qtext(eingabe_text(z.U1abs)));
    z.T1 = 1.0L;
    E_Breite[0]->setText(qtext(eingabe_text(z.T1)));
    z.dT1 = 0.0L;
    E_Shift[0]->setText(qtext(eingabe_text(z.dT1)));
    RG_polung[1]->item_still_setzen(1);
    z.polung2 = -1;
    z.U2abs = 1.0L;
    z.U2 = z.polung2 * z.U2abs;
    E_abs[1]->setText(qtext(eingabe_text(z.U2abs)));
    z.T2 = 1.0L;
    E_Breite[1]->setText(qtext(eingabe_text(z.T2)));
    z.dT2 = 2.0L;
    E_Shift[1]->setText(qtext(eingabe_text(z.dT2)));
    {
        const QSignalBlocker sperre(CB_wmin);
        CB_wmin->setCurrentIndex(3);
    }
    z.wmin_faktor = -3;
    {
        const QSignalBlocker sperre(CB_wmax);
        CB_wmax->setCurrentIndex(2);
    }
    z.wmax_faktor = 3;

    farben_setzen();
    setWindowTitle(QString::fromUtf8(form1_texte::titel));

    // Centred above a 28-pixel strip; C++ division truncates toward zero, negatives stay.
    setFixedSize(FENSTER_BREITE, FENSTER_HOEHE);
    start_position_ = QPoint((bildschirm_.width() - FENSTER_BREITE) / 2,
                             (bildschirm_.height() - TASKLEISTE - FENSTER_HOEHE) / 2);
    move(start_position_);
    show();
    activateWindow();  // without a window manager nobody else would
    if (QWindow* fenster = windowHandle())
        connect(fenster, &QWindow::screenChanged, this, [this] { bildschirm_gewechselt(); });
    rahmen_anpassen();
    neu_zeichnen();
}

bool TForm1::ist_96_dpi() const { return bildschirm_.logical_dpi_x() == 96; }

void TForm1::BendeClick() { close(); }

void TForm1::B_infoClick() { box_zeigen(BoxKind::information, form1_texte::infos); }

void TForm1::box_zeigen(BoxKind art, const std::string& text) {
    const BoxSperre sperre(*this);
    boxen_.show(art, text);
}

// One complete picture into the off-screen image, which the paint event then shows.
void TForm1::neu_zeichnen() {
    bild_anpassen();
    ::neu_zeichnen(bild_, *this);
    bild_.finish();
    ++neuzeichnungen_;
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

// Where the window system adds a frame, the outer size stays 1024 x 740 (as far as the controls allow).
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
        l->resize(l->sizeHint().width(), l->height());  // as wide as its caption
    }
}
