// Examples and pictures leave the window and come back: open and save examples, save and copy the
// picture, from the keyboard (Ctrl+O, Ctrl+S, Ctrl+C), the context menu of the picture and by dropping
// a .spektron file on the window.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <functional>

#include "beispiel.h"
#include "bild_export.h"
#include "datei.h"
#include "form1.h"
#include "form1_eingabe.h"
#include "steuerung.h"

namespace {
const QString BEISPIEL_FILTER = QStringLiteral("SPEKTRON-Beispiel (*.spektron)");
const QString BILD_FILTER = QStringLiteral("PNG-Bild (*.png);;SVG-Bild (*.svg);;PDF-Dokument (*.pdf)");

std::string name_fuer_box(const QString& pfad) { return QDir::toNativeSeparators(pfad).toStdString(); }

// The one local .spektron file that is being dragged, or nothing.
QString beispieldatei(const QMimeData* daten) {
    if (!daten || !daten->hasUrls() || daten->urls().size() != 1) return {};
    const QUrl url = daten->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QLatin1String(BEISPIEL_ENDUNG), Qt::CaseInsensitive)) return {};
    return url.toLocalFile();
}

// An edit would take a dropped file as text and insert its path; an example file dropped on an edit
// goes to the window instead, as anywhere else.
class BeispielAblage : public QObject {
public:
    BeispielAblage(TForm1& form, QObject* eltern) : QObject(eltern), form_(form) {}
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        switch (ereignis->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(ereignis);
            if (beispieldatei(e->mimeData()).isEmpty()) break;
            e->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(ereignis);
            const QString pfad = beispieldatei(e->mimeData());
            if (pfad.isEmpty()) break;
            e->acceptProposedAction();
            QTimer::singleShot(0, &form_, [f = &form_, pfad] { f->beispiel_datei_oeffnen(pfad); });
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    TForm1& form_;
};
}  // namespace

void TForm1::beispiel_anbinden() {
    // Inside an edit Ctrl+C stays the edit's own: the edit claims the key before any shortcut sees it.
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, [this] { beispiel_oeffnen_waehlen(); });
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] { beispiel_speichern_waehlen(); });
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, [this] { bild_kopieren(); });
    setAcceptDrops(true);
    auto* ablage = new BeispielAblage(*this, this);
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(ablage);
}

// Right mouse button on the picture itself (not on a control lying on it).
void TForm1::contextMenuEvent(QContextMenuEvent* ereignis) {
    if (ereignis->reason() == QContextMenuEvent::Mouse && childAt(ereignis->pos())) return;
    auto* menue = new QMenu(this);
    menue->setObjectName(QStringLiteral("Bildmenue"));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    const struct {
        const char* text;
        QKeySequence taste;
        std::function<void()> tun;
    } eintraege[] = {
        {"Beispiel öffnen …", QKeySequence::Open, [this] { beispiel_oeffnen_waehlen(); }},
        {"Beispiel speichern …", QKeySequence::Save, [this] { beispiel_speichern_waehlen(); }},
        {"Bild kopieren", QKeySequence::Copy, [this] { bild_kopieren(); }},
        {"Bild speichern …", QKeySequence(), [this] { bild_speichern_waehlen(); }},
    };
    for (const auto& e : eintraege) {
        QAction* a = menue->addAction(QString::fromUtf8(e.text));
        a->setShortcut(e.taste);
        a->setShortcutVisibleInContextMenu(true);
        // Queued, so the menu has closed before a dialog or a box opens.
        connect(a, &QAction::triggered, this, [this, tun = e.tun] { QTimer::singleShot(0, this, tun); });
    }
    menue->popup(ereignis->reason() == QContextMenuEvent::Mouse ? ereignis->globalPos()
                                                                 : mapToGlobal(QPoint(width() / 2, height() / 3)));
    ereignis->accept();
}

void TForm1::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (!beispieldatei(ereignis->mimeData()).isEmpty()) ereignis->acceptProposedAction();
}

// Opened once the drop is over: a box must not come up while the drag is still running.
void TForm1::dropEvent(QDropEvent* ereignis) {
    const QString pfad = beispieldatei(ereignis->mimeData());
    if (pfad.isEmpty()) return;
    ereignis->acceptProposedAction();
    QTimer::singleShot(0, this, [this, pfad] { beispiel_datei_oeffnen(pfad); });
}

// Text typed into an edit and not yet committed counts before anything is saved or copied. An edit
// that only shows its accepted value is left alone: committing its rounded text would change the value.
bool TForm1::offene_eingabe_uebernehmen() {
    auto* edit = dynamic_cast<TEingabe*>(focusWidget());
    if (!edit || !edit->isModified()) return true;
    const Antwort a = eingabe_verlassen(edit->feld(), edit->text().toStdString());
    ausfuehren(a, edit);
    return a.boxen.empty();
}

bool TForm1::beispiel_datei_oeffnen(const QString& pfad) {
    QByteArray inhalt;
    QString grund;
    if (!datei_lesen(pfad, static_cast<qint64>(BEISPIEL_MAX_BYTES) + 1, inhalt, grund)) {
        fehler_zeigen(beispiel_nicht_lesbar_text(name_fuer_box(pfad), grund.toStdString()));
        return false;
    }
    const Antwort a = ::beispiel_oeffnen(name_fuer_box(pfad), std::string_view(inhalt.constData(), inhalt.size()));
    ausfuehren(a);
    if (!a.boxen.empty()) return false;
    beispiel_pfad_ = pfad;
    return true;
}

bool TForm1::beispiel_datei_speichern(const QString& pfad) {
    QString grund;
    if (!datei_schreiben(pfad, QByteArray::fromStdString(beispiel_text()), grund)) {
        fehler_zeigen(nicht_gespeichert_text(name_fuer_box(pfad), grund.toStdString()));
        return false;
    }
    beispiel_pfad_ = pfad;
    return true;
}

// The picture's part of the client area (BILDBEREICH): PNG pixel for pixel as the window shows it at
// its pixel ratio, SVG and PDF as vector pictures.
bool TForm1::bild_datei_speichern(const QString& pfad) {
    const auto format = bildformat_fuer(pfad);
    QString grund;
    if (!format) {
        grund = QStringLiteral("Die Endung ist unbekannt; ein Bild endet auf .png, .svg oder .pdf.");
    } else {
        const QByteArray daten = bild_daten(*format, devicePixelRatioF());
        if (datei_schreiben(pfad, daten, grund)) return true;
    }
    fehler_zeigen(nicht_gespeichert_text(name_fuer_box(pfad), grund.toStdString()));
    return false;
}

// The picture as an image, and as SVG for programs that take vector pictures.
bool TForm1::bild_kopieren() {
    if (!offene_eingabe_uebernehmen()) return false;
    auto* daten = new QMimeData;
    daten->setImageData(bild_pixel(devicePixelRatioF()));
    daten->setData(QStringLiteral("image/svg+xml"), bild_daten(Bildformat::svg));
    QGuiApplication::clipboard()->setMimeData(daten);
    return true;
}

QString TForm1::vorschlag(const QString& endung) const {
    if (beispiel_pfad_.isEmpty()) return QStringLiteral("beispiel") + endung;
    const QFileInfo info(beispiel_pfad_);
    return info.dir().filePath(info.completeBaseName() + endung);
}

bool TForm1::beispiel_oeffnen_waehlen() {
    const QString ordner = beispiel_pfad_.isEmpty() ? QString() : QFileInfo(beispiel_pfad_).absolutePath();
    const QString pfad = dateiwahl_->oeffnen(this, QStringLiteral("Beispiel öffnen"), ordner, BEISPIEL_FILTER);
    return !pfad.isEmpty() && beispiel_datei_oeffnen(pfad);
}

bool TForm1::beispiel_speichern_waehlen() {
    if (!offene_eingabe_uebernehmen()) return false;
    if (const auto grund = beispiel_nicht_speicherbar()) {
        fehler_zeigen(*grund);
        return false;
    }
    const QString pfad =
        dateiwahl_->speichern(this, QStringLiteral("Beispiel speichern"), vorschlag(QStringLiteral(".spektron")),
                              BEISPIEL_FILTER);
    return !pfad.isEmpty() && beispiel_datei_speichern(pfad);
}

bool TForm1::bild_speichern_waehlen() {
    if (!offene_eingabe_uebernehmen()) return false;
    const QString pfad =
        dateiwahl_->speichern(this, QStringLiteral("Bild speichern"), vorschlag(QStringLiteral(".png")), BILD_FILTER);
    return !pfad.isEmpty() && bild_datei_speichern(pfad);
}

void TForm1::fehler_zeigen(const std::string& text) {
    Antwort a;
    a.boxen.push_back({BoxKind::error, text});
    ausfuehren(a);
}
