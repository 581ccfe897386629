#pragma once
#include "oberflaeche.h"

class QWidget;

// Real modal message boxes with the window system's icon for their kind and one "OK" button; their
// titles in `sprache`.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr, Sprache sprache = Sprache::de)
        : parent_(parent), sprache_(sprache) {}
    void set_parent(QWidget* parent) { parent_ = parent; }
    void show(BoxKind kind, const std::string& text) override;

private:
    QWidget* parent_;
    Sprache sprache_;
};
