#pragma once
#include <QSize>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "dateiwahl.h"
#include "druckwahl.h"
#include "image_canvas.h"
#include "oberflaeche.h"
#include "steuerung.h"
#include "systemname.h"

class Bildflaeche;
class Uebungsfenster;
class QKeyEvent;
class QPainter;
class QTimer;
class TEingabe;

// Client size of the main window for the frame the window system adds around it, as the core derives
// it (fenstermasse.h): the outer size less the frame, never smaller than the controls need.
QSize client_groesse(QSize rahmen_zuschlag);

// The main window `Form1`, the desktop face of the program: it builds its 35 controls from the
// control table, turns every user action into one call of the core (steuerung.h) and carries out
// the answer. It owns only what is bound to the toolkit: widgets, focus mechanics, painting.
// Message boxes and the screen facts come from outside, so a test can fake them.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and starts (warnings, defaults, colours, title, geometry, show, first redraw).
    // `sprache`: the language of every text the window shows; `trenner_der_umgebung`: the decimal
    // separator the system's locale shows (the core chooses what the numbers use of it).
    TForm1(MessageBoxes& boxen, const ScreenFacts& bildschirm, QWidget* eltern = nullptr,
           Sprache sprache = Sprache::de, std::string_view trenner_der_umgebung = ".");
    ~TForm1() override;

    int neuzeichnungen() const { return neuzeichnungen_; }  // redraws so far
    QPoint start_position() const { return start_position_; }  // the position the start-up computed
    const QImage& bild() { return bild_.image(); }
    const Einstellungen& einstellungen() const { return steuerung_.einstellungen(); }  // the settings shown
    const Zeigeranzeige& zeiger() const { return zeiger_; }  // the values under the pointer shown now

    // Events of the six edits (reported by TEingabe).
    void e_change(TEingabe* edit);  // the user changed the text
    void e_click(TEingabe* edit);
    bool e_key(TEingabe* edit, QKeyEvent* taste);  // true: the key was taken here
    void e_exit(TEingabe* edit, Qt::FocusReason grund);

    // form1_beispiel.cpp: examples and pictures as files, the clipboard, context menu, keys and drops.
    // Each returns false when it did not happen (a box told why, or the user cancelled).
    void set_dateiwahl(Dateiwahl& wahl) { dateiwahl_ = &wahl; }
    bool beispiel_datei_oeffnen(const QString& pfad);
    bool beispiel_datei_oeffnen(const Systemname& pfad);  // by the bytes the command line or a drop gave
    bool beispiel_datei_speichern(const QString& pfad);
    bool bild_datei_speichern(const QString& pfad);
    bool bild_kopieren();
    bool beispiel_oeffnen_waehlen();
    bool beispiel_speichern_waehlen();
    bool bild_speichern_waehlen();

    // form1_verlauf.cpp: undo, redo, the defaults, printing, the help (Ctrl+Z, Ctrl+Shift+Z / Ctrl+Y,
    // Ctrl+P, F1 and the picture's menu).
    void set_druckwahl(Druckwahl& wahl) { druckwahl_ = &wahl; }
    bool bild_drucken();
    // form1_uebung.cpp: the practice series in its panel beside the window.
    void uebung_stufe_fragen();                     // "Übung beginnen …": the panel asks for the level
    void uebung_beginnen(const Uebungswahl& wahl);  // a series of that level (no start value: a new one)
    Uebungsfenster* uebung_panel() const { return uebung_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    // Tab, Shift+Tab and an edit's own steps on and back: through the core's stops (tab_folge).
    bool focusNextPrevChild(bool next) override;

private:
    // form1_aufbau.cpp
    void controls_anlegen(const std::string& eltern = "");
    void tab_reihenfolge_setzen();
    QWidget* control(const std::string& name) const;  // "Form1": the window itself

    // form1_handler.cpp
    void handler_verbinden();
    // Carries out the core's answer.
    void ausfuehren(const Antwort& antwort);
    void auswahl_still_setzen(const std::string& name, int item);
    void set_control_text(const std::string& name, const std::string& text);

    // form1.cpp
    void create_form();
    void neu_zeichnen();
    void bild_anpassen();
    void rahmen_anpassen();
    void bildschirm_gewechselt();
    void maus_schlucken();

    // form1_beispiel.cpp
    void beispiel_anbinden();
    bool vor_der_ausgabe(bool beispiel);
    void fehler_zeigen(const std::string& text);
    QString vorschlag(const char* endung) const;

    // form1_tasten.cpp: the picture's keys
    void tasten_anbinden();
    bool bild_taste(QKeyEvent* taste);
    void bildmenue_zeigen(const QPoint& ort);  // ort: in the window
    // form1_verlauf.cpp
    void verlauf_anbinden();
    void menue_ausfuehren(Menuepunkt punkt);  // the entries of going back and forth, printing, help
    // form1_uebung.cpp
    Uebungsfenster& uebungsfenster();
    void uebung_anbinden();
    void uebung_zeigen(const Uebungsanzeige& anzeige);

    // form1_zeiger.cpp: the values under the pointer
    void zeiger_setzen(const QPoint& punkt);
    void zeiger_weg();
    void zeiger_malen(QPainter& p) const;
    void zeiger_form(const QPoint& punkt);
    void ziehen_nachholen();
    void ziehen_abbrechen();
    void lang_gedrueckt();

    // Holds off every entry check while a box is up and while the focus is put back after it.
    struct BoxSperre {
        TForm1& form;
        bool vorher;
        explicit BoxSperre(TForm1& f) : form(f), vorher(f.box_offen_) { form.box_offen_ = true; }
        ~BoxSperre() { form.box_offen_ = vorher; }
        BoxSperre(const BoxSperre&) = delete;
        BoxSperre& operator=(const BoxSperre&) = delete;
    };

    Steuerung steuerung_;         // owns the settings this window shows
    MessageBoxes& boxen_;
    const ScreenFacts& bildschirm_;
    ImageCanvas bild_;
    std::map<std::string, QWidget*> controls_;  // the 35 controls by name
    Bildflaeche* bildflaeche_ = nullptr;         // the picture for screen readers
    int neuzeichnungen_ = 0;
    Zeigeranzeige zeiger_;        // marker and label over the picture, none while the pointer is elsewhere
    QPoint zeiger_punkt_;         // where the pointer last was over the picture
    bool zieht_ = false;          // a drag runs: the core's answer to the press began one
    bool ziehen_geplant_ = false; // a drag move waits for the event loop (moves coalesce into one redraw)
    Druck druck_;                 // the pointer of the last press on the picture (finger, pen or mouse)
    QPoint druck_punkt_;          // where it pressed
    QTimer* lang_druecken_ = nullptr;  // a finger's or pen's press held still opens the picture's menu
    QPoint start_position_;
    bool box_offen_ = false;      // a modal box is showing: no entry check may start meanwhile
    bool maus_sperre_ = false;    // swallow the mouse press whose focus change was refused
    bool schliesst_ = false;      // the window is closing: leaving an edit commits nothing
    QtDateiwahl qt_dateiwahl_;
    Dateiwahl* dateiwahl_ = &qt_dateiwahl_;
    QString beispiel_pfad_;       // the example last opened or saved, for the dialogs' suggestions
    QtDruckwahl qt_druckwahl_;
    Druckwahl* druckwahl_ = &qt_druckwahl_;
    Uebungsfenster* uebung_ = nullptr;  // the practice panel, made when first asked for
};
