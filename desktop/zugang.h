#pragma once
#include <QComboBox>

// What screen readers are told of the window beyond Qt's own: the picture is an image with a
// description (Bildflaeche), and a list is named by its label, not by the item it shows (Qt names a
// drop-down list on Linux by its current item and keeps the name set on it for itself).

// A drop-down list of the window; only its class name differs from QComboBox, so that its
// accessible interface can be our own.
class Liste : public QComboBox {
    Q_OBJECT
public:
    explicit Liste(QWidget* eltern) : QComboBox(eltern) {}
};

// What a screen reader is told on its own, without the focus going there: readers speak a
// notification when it appears, so the practice panel shows it anew for every announcement. It draws
// nothing.
class Ansage : public QWidget {
    Q_OBJECT
public:
    explicit Ansage(QWidget* eltern) : QWidget(eltern) { setFocusPolicy(Qt::NoFocus); }
};

// Puts our interfaces in place (once; later calls do nothing).
void zugang_anmelden();
