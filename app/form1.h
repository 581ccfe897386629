#pragma once
#include <QSize>
#include <QWidget>
#include <string>

#include "dateiwahl.h"
#include "image_canvas.h"
#include "oberflaeche.h"

struct Antwort;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class Radiogruppe;
class TEingabe;

// Client size of the main window for the frame the window system adds around it: the outer size is
// 1024 x 740, but the client never gets smaller than the controls need (1010 x 712).
QSize client_groesse(QSize rahmen_zuschlag);

// The main window `Form1`: 35 controls on a fixed-size window whose client area shows the picture
// of the last redraw. Message boxes and the screen facts come from outside, so a test can fake them.
class TForm1 : public QWidget, public ControlTexts {
    Q_OBJECT
public:
    // Builds the controls and runs create_form (warnings, defaults, colours, title, geometry, show,
    // first redraw).
    TForm1(MessageBoxes& boxen, const ScreenFacts& bildschirm, QWidget* eltern = nullptr);
    ~TForm1() override;

    // The redraw cycle rewrites the peak-value edits and the caption of l_wo through this.
    void set_control_text(const std::string& name, const std::string& text) override;

    int neuzeichnungen() const { return neuzeichnungen_; }  // redraws so far
    QPoint start_position() const { return start_position_; }  // Left/Top as create_form computed them
    const QImage& bild() { return bild_.image(); }

    // Shared handlers of the six edits (called by TEingabe).
    void e_click(TEingabe* edit);
    bool e_key(TEingabe* edit, QKeyEvent* taste);  // true: the key was handled here
    void e_exit(TEingabe* edit, Qt::FocusReason grund);
    // Commits the edit's text; false when it was refused (the box was shown, the focus is back).
    bool eingabe_pruefen(TEingabe* edit);

    // form1_beispiel.cpp: examples and pictures as files, the clipboard, context menu, keys and drops.
    // Each returns false when it did not happen (a box told why, or the user cancelled).
    void set_dateiwahl(Dateiwahl& wahl) { dateiwahl_ = &wahl; }
    bool beispiel_datei_oeffnen(const QString& pfad);
    bool beispiel_datei_speichern(const QString& pfad);
    bool bild_datei_speichern(const QString& pfad);
    bool bild_kopieren();
    bool beispiel_oeffnen_waehlen();
    bool beispiel_speichern_waehlen();
    bool bild_speichern_waehlen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    // form1_aufbau.cpp
    void controls_anlegen();
    void impuls_panel_anlegen(int k);
    void tab_reihenfolge_setzen();

    // form1.cpp
    void create_form();
    bool ist_96_dpi() const;
    void BendeClick();
    void B_infoClick();
    void box_zeigen(BoxKind art, const std::string& text);
    void neu_zeichnen();
    void bild_anpassen();
    void rahmen_anpassen();
    void bildschirm_gewechselt();
    void maus_schlucken();

    // form1_handler.cpp
    void handler_verbinden();
    void RG_formClick(Radiogruppe* sender);
    void RG_einfluss_click(Radiogruppe* sender);
    void RG_polung1Click();
    void RG_polung2Click();
    void RG_zeitfunktionClick();
    void RG_spektrumClick();
    void CB_wChange(QComboBox* sender);
    void B_hinterClick();
    void B_monoClick();
    void farben_setzen();

    // form1_beispiel.cpp
    void beispiel_anbinden();
    bool offene_eingabe_uebernehmen();
    void antwort_zeigen(const Antwort& antwort);
    QString vorschlag(const QString& endung) const;

    // Holds off every entry check while a box is up and while the focus is put back after it.
    struct BoxSperre {
        TForm1& form;
        bool vorher;
        explicit BoxSperre(TForm1& f) : form(f), vorher(f.box_offen_) { form.box_offen_ = true; }
        ~BoxSperre() { form.box_offen_ = vorher; }
        BoxSperre(const BoxSperre&) = delete;
        BoxSperre& operator=(const BoxSperre&) = delete;
    };

    MessageBoxes& boxen_;
    const ScreenFacts& bildschirm_;
    ImageCanvas bild_;
    int neuzeichnungen_ = 0;
    QPoint start_position_;
    bool box_offen_ = false;      // a modal box is showing: no entry check may start meanwhile
    bool maus_sperre_ = false;    // swallow the mouse press whose focus change was refused
    bool schliesst_ = false;      // the window is closing: leaving an edit commits nothing
    QtDateiwahl qt_dateiwahl_;
    Dateiwahl* dateiwahl_ = &qt_dateiwahl_;
    QString beispiel_pfad_;       // the example last opened or saved, for the dialogs' suggestions

    // Controls on the window
    QFrame* P_impuls1 = nullptr;
    QFrame* P_Impuls2 = nullptr;
    QPushButton* Bende = nullptr;
    QPushButton* B_hinter = nullptr;
    Radiogruppe* RG_spektrum = nullptr;
    QPushButton* B_info = nullptr;
    QPushButton* B_mono = nullptr;
    Radiogruppe* RG_zeitfunktion = nullptr;
    QComboBox* CB_wmin = nullptr;
    QComboBox* CB_wmax = nullptr;
    QLabel* l_wo = nullptr;
    QLabel* L_wmin = nullptr;
    QLabel* L_wmax = nullptr;

    // Controls of the two pulses, [0] pulse 1, [1] pulse 2
    QLabel* Label_titel[2] = {};
    Radiogruppe* RG_polung[2] = {};
    TEingabe* E_abs[2] = {};
    TEingabe* E_Breite[2] = {};
    TEingabe* E_Shift[2] = {};
    QFrame* Panel[2] = {};
    Radiogruppe* RG_form[2] = {};
    Radiogruppe* RG_einfluss[2] = {};
};
