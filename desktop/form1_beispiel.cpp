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
#include <vector>

#include "ablage.h"
#include "beispiel.h"
#include "bild_export.h"
#include "bildformate.h"
#include "bildmenue.h"
#include "datei.h"
#include "dateigrund.h"
#include "form1.h"
#include "systemname.h"
#include "steuerung.h"
#include "texte.h"
#include "vor_der_ausgabe.h"

namespace {
QString qtext(Text t, Sprache s) { return QString::fromUtf8(text(t, s).data()); }

// The example file that is being dragged, when the core takes the drop; or nothing.
Systemname beispieldatei(const QMimeData* daten) {
    if (!daten || !daten->hasUrls()) return {};
    std::vector<Abgelegtes> abgelegt;
    for (const QUrl& url : daten->urls()) abgelegt.push_back({url.isLocalFile(), systemname(url).bytes});
    if (!ablage_nehmen(abgelegt)) return {};
    return systemname(daten->urls().front());
}

QKeySequence taste_fuer(Kurzbefehl k) {
    switch (k) {
    case Kurzbefehl::oeffnen: return QKeySequence::Open;
    case Kurzbefehl::speichern: return QKeySequence::Save;
    case Kurzbefehl::kopieren: return QKeySequence::Copy;
    case Kurzbefehl::rueckgaengig: return QKeySequence::Undo;
    case Kurzbefehl::wiederholen: return QKeySequence::Redo;
    case Kurzbefehl::drucken: return QKeySequence::Print;
    case Kurzbefehl::hilfe: return QKeySequence::HelpContents;
    case Kurzbefehl::keiner: break;
    }
    return QKeySequence();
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
            if (beispieldatei(e->mimeData()).bytes.empty()) break;
            e->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(ereignis);
            const Systemname pfad = beispieldatei(e->mimeData());
            if (pfad.bytes.empty()) break;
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
    qt_dateiwahl_.ergaenzen = [](const QString& name, const QString& gewaehlt, const QString& angeboten) {
        return QString::fromStdString(name_fuer_filter(name.toStdString(), gewaehlt.toStdString(), angeboten.toStdString()));
    };
    setAcceptDrops(true);
    auto* ablage = new BeispielAblage(*this, this);
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(ablage);
}

// Right mouse button on the picture itself (not on a control lying on it), or the menu key.
void TForm1::contextMenuEvent(QContextMenuEvent* ereignis) {
    if (ereignis->reason() == QContextMenuEvent::Mouse && childAt(ereignis->pos())) return;
    bildmenue_zeigen(ereignis->reason() == QContextMenuEvent::Mouse ? ereignis->pos() : QPoint(width() / 2, height() / 3));
    ereignis->accept();
}

void TForm1::bildmenue_zeigen(const QPoint& ort) {
    auto* menue = new QMenu(this);
    menue->setObjectName(QStringLiteral("Bildmenue"));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    for (const Menueeintrag& e : bildmenue(Face::desktop, steuerung_.menuelage(), steuerung_.sprache())) {
        std::function<void()> tun;
        switch (e.punkt) {
        case Menuepunkt::beispiel_oeffnen: tun = [this] { beispiel_oeffnen_waehlen(); }; break;
        case Menuepunkt::beispiel_speichern: tun = [this] { beispiel_speichern_waehlen(); }; break;
        case Menuepunkt::bild_kopieren: tun = [this] { bild_kopieren(); }; break;
        case Menuepunkt::bild_speichern: tun = [this] { bild_speichern_waehlen(); }; break;
        case Menuepunkt::vergleich_festhalten: tun = [this] { ausfuehren(steuerung_.vergleich_festhalten()); }; break;
        case Menuepunkt::vergleich_entfernen: tun = [this] { ausfuehren(steuerung_.vergleich_entfernen()); }; break;
        case Menuepunkt::uebung_beginnen: tun = [this] { uebung_stufe_fragen(); }; break;
        case Menuepunkt::uebung_beenden: tun = [this] { ausfuehren(steuerung_.uebung_knopf(Uebungsknopf::beenden)); }; break;
        case Menuepunkt::link_kopieren: continue;  // the page's only
        case Menuepunkt::rueckgaengig:
        case Menuepunkt::wiederholen:
        case Menuepunkt::standardwerte:
        case Menuepunkt::drucken:
        case Menuepunkt::hilfe: tun = [this, p = e.punkt] { menue_ausfuehren(p); }; break;
        }
        QAction* a = menue->addAction(QString::fromUtf8(e.text));
        a->setEnabled(e.aktiv);
        a->setShortcut(taste_fuer(e.taste));
        a->setShortcutVisibleInContextMenu(true);
        // Queued, so the menu has closed before a dialog or a box opens.
        connect(a, &QAction::triggered, this, [this, tun] { QTimer::singleShot(0, this, tun); });
    }
    menue->popup(mapToGlobal(ort));
}

void TForm1::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (!beispieldatei(ereignis->mimeData()).bytes.empty()) ereignis->acceptProposedAction();
}

// Opened once the drop is over: a box must not come up while the drag is still running.
void TForm1::dropEvent(QDropEvent* ereignis) {
    const Systemname pfad = beispieldatei(ereignis->mimeData());
    if (pfad.bytes.empty()) return;
    ereignis->acceptProposedAction();
    QTimer::singleShot(0, this, [this, pfad] { beispiel_datei_oeffnen(pfad); });
}

// Before anything is saved or copied and before the dialog that opens an example, the core decides
// about the text typed and not yet committed (and, for an example to save, whether it can be saved);
// false: the action does not happen.
bool TForm1::vor_der_ausgabe(bool beispiel) {
    const Vorab v = beispiel ? vor_beispiel_ausgabe(steuerung_) : vor_bild_ausgabe(steuerung_);
    for (const Antwort& a : v.schritte) ausfuehren(a);
    return v.weiter;
}

bool TForm1::beispiel_datei_oeffnen(const QString& pfad) {
    bool eindeutig = true;
    const Systemname name = systemname(pfad, &eindeutig);
    if (!eindeutig) {
        Dateifehler f;
        f.grund = Dateigrund::name_nicht_eindeutig;
        fehler_zeigen(beispiel_nicht_lesbar_text(name.bytes, f, steuerung_.sprache()));
        return false;
    }
    return beispiel_datei_oeffnen(name);
}

bool TForm1::beispiel_datei_oeffnen(const Systemname& pfad) {
    std::string inhalt;
    const Sprache sp = steuerung_.sprache();
    if (const auto f = datei_lesen(pfad.bytes, BEISPIEL_MAX_BYTES, inhalt)) {
        fehler_zeigen(beispiel_nicht_lesbar_text(pfad.bytes, *f, sp));
        return false;
    }
    const Antwort a = steuerung_.beispiel_oeffnen(pfad.bytes, inhalt);
    ausfuehren(a);
    if (!a.boxen.empty()) return false;
    beispiel_pfad_ = anzeigename(pfad);
    ausfuehren(steuerung_.beispiel_benannt(pfad.bytes));
    return true;
}

bool TForm1::beispiel_datei_speichern(const QString& pfad) {
    const Systemname name = systemname(pfad);
    if (const auto f = datei_schreiben(name.bytes, steuerung_.beispiel_text())) {
        fehler_zeigen(nicht_gespeichert_text(name.bytes, *f, steuerung_.sprache()));
        return false;
    }
    beispiel_pfad_ = pfad;
    ausfuehren(steuerung_.beispiel_benannt(name.bytes));
    return true;
}

// The picture's part of the client area (BILDBEREICH): PNG pixel for pixel as the window shows it at
// its pixel ratio, SVG and PDF as vector pictures.
bool TForm1::bild_datei_speichern(const QString& pfad) {
    const Systemname name = systemname(pfad);
    const auto format = bildformat_fuer(name.bytes);
    const Sprache sp = steuerung_.sprache();
    if (!format) {
        fehler_zeigen(nicht_gespeichert_text(name.bytes, unbekannte_endung_text(sp), sp));
        return false;
    }
    const auto& vergleich = steuerung_.vergleich();
    const QByteArray daten =
        bild_daten(einstellungen(), *format, devicePixelRatioF(), vergleich ? &*vergleich : nullptr, steuerung_.schreibweise());
    if (const auto grund = erzeugtes_schreiben(name.bytes, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())), sp)) {
        fehler_zeigen(*grund);
        return false;
    }
    return true;
}

// The picture as an image, and as SVG for programs that take vector pictures.
bool TForm1::bild_kopieren() {
    if (!vor_der_ausgabe(false)) return false;
    auto* daten = new QMimeData;
    const auto& vergleich = steuerung_.vergleich();
    const Einstellungen* v = vergleich ? &*vergleich : nullptr;
    daten->setImageData(bild_pixel(einstellungen(), devicePixelRatioF(), v, steuerung_.schreibweise()));
    daten->setData(QString::fromUtf8(bildformatangabe(Bildformat::svg).mime),
                   bild_daten(einstellungen(), Bildformat::svg, 1.0, v, steuerung_.schreibweise()));
    QGuiApplication::clipboard()->setMimeData(daten);
    return true;
}

QString TForm1::vorschlag(const char* endung) const {
    if (beispiel_pfad_.isEmpty()) return QString::fromStdString(vorgeschlagener_name(std::nullopt, endung));
    const QFileInfo info(beispiel_pfad_);
    const std::string stamm = info.completeBaseName().toStdString();
    return info.dir().filePath(QString::fromStdString(vorgeschlagener_name(stamm, endung)));
}

bool TForm1::beispiel_oeffnen_waehlen() {
    if (!vor_der_ausgabe(false)) return false;
    const QString ordner = beispiel_pfad_.isEmpty() ? QString() : QFileInfo(beispiel_pfad_).absolutePath();
    const Sprache sp = steuerung_.sprache();
    const QString pfad = dateiwahl_->oeffnen(this, qtext(Text::dialog_beispiel_oeffnen, sp), ordner,
                                             qtext(Text::dialog_beispiel_filter, sp));
    return !pfad.isEmpty() && beispiel_datei_oeffnen(pfad);
}

bool TForm1::beispiel_speichern_waehlen() {
    if (!vor_der_ausgabe(true)) return false;
    const Sprache sp = steuerung_.sprache();
    const QString pfad = dateiwahl_->speichern(this, qtext(Text::dialog_beispiel_speichern, sp),
                                               vorschlag(BEISPIEL_ENDUNG), qtext(Text::dialog_beispiel_filter, sp));
    return !pfad.isEmpty() && beispiel_datei_speichern(pfad);
}

bool TForm1::bild_speichern_waehlen() {
    if (!vor_der_ausgabe(false)) return false;
    const Sprache sp = steuerung_.sprache();
    const QString pfad = dateiwahl_->speichern(this, qtext(Text::dialog_bild_speichern, sp),
                                               vorschlag(bildformatangabe(Bildformat::png).endung),
                                               QString::fromStdString(bild_filter(sp)));
    return !pfad.isEmpty() && bild_datei_speichern(pfad);
}

void TForm1::fehler_zeigen(const std::string& text) { ausfuehren(fehler_antwort(text)); }
