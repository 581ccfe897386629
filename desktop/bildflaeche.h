#pragma once
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "bild_text.h"

// The picture as screen readers see it: a see-through widget over the picture's part of the window,
// an image with the picture's name and description. It takes no pointer input: pointer, menu and
// drops go to the window beneath, as before. It is the picture's tab stop: with the focus it draws a
// focus frame over its edge (the window's image stays as it is) and hands its keys to the window.
// While values under the pointer are shown, the description ends with them in a line of their own.
class Bildflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Bildflaeche(QWidget* eltern);
    // After a redraw: the new text and the readout at the same place; readers hear that the
    // description changed.
    void text_setzen(const Bildtext& text, const std::string& zeiger_ansage);
    // The pointer moved: its readout (empty: none) joins the description once the pointer has rested
    // for ZEIGER_RUHE_MS, so that a moving pointer does not make readers speak at every step.
    void zeiger_setzen(const std::string& ansage);
    // What the keys of the picture said: it joins the description at once (empty: none).
    void ansagen(const std::string& ansage);

    // The window's handling of a key (true: taken) and of the focus leaving for another control.
    std::function<bool(QKeyEvent*)> taste;
    std::function<void()> verlassen;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void beschreibung_zeigen();

    QString bild_beschreibung_;
    QString zeiger_ansage_;        // the readout in the description now
    QString zeiger_wartet_;        // the readout that joins it when the pointer rests
    QTimer ruhe_;
};
