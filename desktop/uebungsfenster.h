#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "sprache.h"
#include "uebung.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

// What the panel's controls ask the window to do; the window turns each into one call of its core.
struct Uebungshandlungen {
    std::function<void(int stufe)> beginnen;          // the level chosen, "Beginnen"
    std::function<void()> nicht_beginnen;             // the level choice closed without a series
    std::function<void(Uebungsknopf)> knopf;          // Prüfen, Tipp, Lösung zeigen, Weiter, Beenden
    std::function<void(const std::string&)> eingabe;  // the task's entry now shows this text
    std::function<void(int)> waehlen;                 // a statement chosen
    std::function<void()> zum_fenster;                // F6: back to the main window
};

// The practice panel: a tool window beside the fixed main window. It first asks for the level, then
// shows what the core says of the series (Uebungsanzeige), and reports each control's use. A screen
// reader hears the core's announcement through a notification object whose name is set and which is
// shown anew each time (the event readers speak).
class Uebungsfenster : public QWidget {
    Q_OBJECT
public:
    Uebungsfenster(QWidget* hauptfenster, Sprache sprache, Uebungshandlungen handlungen);

    // The level choice, in front, the focus on the first level.
    void stufe_fragen();
    // The series as the core shows it; `offen == false` closes the panel.
    void zeigen(const Uebungsanzeige& anzeige);
    // Beside the main window: on its right when the screen has room, else on its left, else over its
    // right edge.
    void platzieren();
    // In front with the keyboard focus on its first control that takes it.
    void nach_vorn();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void ansagen(const std::string& text);
    void wahlen_setzen(const std::vector<std::string>& wahlen, int gewaehlt, const std::string& name);

    QWidget* hauptfenster_;
    Sprache sprache_;
    Uebungshandlungen handlungen_;
    bool laeuft_ = false;    // a series is shown (closing the window leaves it)
    bool schliesst_ = false; // the core closed the panel: no second "Beenden"

    QStackedWidget* seiten_ = nullptr;
    // the level choice
    QButtonGroup* stufen_ = nullptr;
    QPushButton* beginnen_ = nullptr;
    // the series
    QLabel* titel_ = nullptr;
    QLabel* fortschritt_ = nullptr;
    QLabel* art_ = nullptr;
    QLabel* aufgabe_ = nullptr;
    QLabel* eingabe_name_ = nullptr;
    QLineEdit* eingabe_ = nullptr;
    QGroupBox* wahlen_ = nullptr;
    QVBoxLayout* wahlen_reihe_ = nullptr;
    QButtonGroup* wahl_gruppe_ = nullptr;
    std::vector<std::string> wahl_texte_;
    QLabel* urteil_ = nullptr;
    QLabel* tipps_ = nullptr;
    QLabel* loesung_ = nullptr;
    QPushButton *pruefen_ = nullptr, *tipp_ = nullptr, *loesung_zeigen_ = nullptr, *weiter_ = nullptr,
                *beenden_ = nullptr;
    QWidget* ansage_ = nullptr;  // an Ansage (zugang.h)
};
