#pragma once
#include "oberflaeche.h"

class QWidget;

// Real modal message boxes with the window system's icon for their kind and one "OK" button.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }
    void show(BoxKind kind, const std::string& text) override;

private:
    QWidget* parent_;
};
