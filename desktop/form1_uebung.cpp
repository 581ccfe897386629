// The practice series: the panel beside the window and the picture's menu start it; the core sets
// the tasks, checks the answers and says what the panel shows.
#include <QShortcut>
#include <random>

#include "form1.h"
#include "uebungsfenster.h"

namespace {
// A start value when none is given: any number will do, the panel's link names it.
std::uint32_t neuer_startwert() {
    std::random_device zufall;
    return startwert_aus((static_cast<std::uint64_t>(zufall()) << 32) | zufall());
}
}  // namespace

Uebungsfenster& TForm1::uebungsfenster() {
    if (!uebung_) {
        Uebungshandlungen h;
        h.beginnen = [this](int stufe) { uebung_beginnen(Uebungswahl{stufe, std::nullopt}); };
        h.nicht_beginnen = [this] { activateWindow(); };
        h.knopf = [this](Uebungsknopf k) { ausfuehren(steuerung_.uebung_knopf(k)); };
        h.eingabe = [this](const std::string& t) { ausfuehren(steuerung_.uebung_eingabe(t)); };
        h.waehlen = [this](int w) { ausfuehren(steuerung_.uebung_waehlen(w)); };
        h.zum_fenster = [this] {
            activateWindow();
            raise();
        };
        uebung_ = new Uebungsfenster(this, steuerung_.sprache(), std::move(h));
    }
    return *uebung_;
}

void TForm1::uebung_anbinden() {
    // F6 goes between the window and the panel, as between the panes of one program.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, [this] {
        if (uebung_ && uebung_->isVisible()) uebung_->nach_vorn();
    });
}

void TForm1::uebung_stufe_fragen() {
    if (steuerung_.uebung_laeuft()) return;
    uebungsfenster().stufe_fragen();
}

void TForm1::uebung_beginnen(const Uebungswahl& wahl) {
    ausfuehren(steuerung_.uebung_beginnen(wahl.stufe, wahl.startwert ? *wahl.startwert : neuer_startwert()));
}

void TForm1::uebung_zeigen(const Uebungsanzeige& anzeige) {
    if (!anzeige.offen && !uebung_) return;
    uebungsfenster().zeigen(anzeige);
    if (!anzeige.offen) activateWindow();  // the series left: back to the window
}
