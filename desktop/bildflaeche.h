#pragma once
#include <QWidget>

#include "bild_text.h"

// The picture as screen readers see it: a see-through widget over the picture's part of the window,
// an image with the picture's name and description. It draws nothing and takes no input: pointer,
// menu and drops go to the window beneath, as before.
class Bildflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Bildflaeche(QWidget* eltern);
    // After a redraw: the new text; readers hear that the description changed.
    void text_setzen(const Bildtext& text);
};
