#pragma once
#include <QLineEdit>

#include "eingabe.h"

class TForm1;

// One of the six numeric edits. Its entry is committed when the focus leaves it, by Enter, or by the
// core before the next action; the window's handlers e_change, e_click, e_key and e_exit do the work.
class TEingabe : public QLineEdit {
public:
    TEingabe(Eingabefeld feld, TForm1& form, QWidget* eltern);

    Eingabefeld feld() const { return feld_; }
    // Moves the focus to the next (or previous) control in the window's tab order.
    void fokus_weiter(bool vor) { focusNextPrevChild(vor); }

protected:
    bool event(QEvent* ereignis) override;  // form1_verlauf.cpp: Ctrl+Y stays the edit's own
    void focusOutEvent(QFocusEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    Eingabefeld feld_;
    TForm1& form_;
};
