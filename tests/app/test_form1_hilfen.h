#pragma once
// Fakes and a fixture for the tests of the main window: the real widgets on the offscreen platform,
// with message boxes recorded instead of shown and the screen facts chosen by the test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "einstellungen.h"
#include "farben.h"
#include "form1.h"
#include "oberflaeche.h"
#include "zahlformat.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct AufgezeichneteBox {
    BoxKind art;
    std::string text;
    bool fenster_sichtbar;   // was the main window visible when the box came up
    std::string fokus;       // objectName of the window's focus widget at that moment
};

class FakeBoxen : public MessageBoxes {
public:
    void show(BoxKind kind, const std::string& text) override {
        QWidget* form = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form1")) form = w;
        std::string fokus;
        if (form && form->focusWidget()) fokus = form->focusWidget()->objectName().toStdString();
        boxen.push_back({kind, text, form && form->isVisible(), fokus});
    }
    std::vector<AufgezeichneteBox> boxen;
};

// A file chooser that answers what the test put in; every title it was asked with.
class FakeDateiwahl : public Dateiwahl {
public:
    QString antwort;  // what the "user" chooses; empty = cancel
    std::vector<QString> titel;
    QString oeffnen(QWidget*, const QString& t, const QString&, const QString&) override {
        titel.push_back(t);
        return antwort;
    }
    QString speichern(QWidget*, const QString& t, const QString&, const QString&) override {
        titel.push_back(t);
        return antwort;
    }
};

// Sizes in the toolkit's (logical) units and logical dpi, as a toolkit that scales reports them.
struct FakeBildschirm : ScreenFacts {
    int breite = 1280, hoehe = 1024;
    double dpi = 96, dpr = 1;
    int width() const override { return breite; }
    int height() const override { return hoehe; }
    double logical_dpi_x() const override { return dpi; }
    double device_pixel_ratio() const override { return dpr; }
};

// Splits a box text at its line breaks; a trailing break gives a trailing empty line.
inline std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z(1);
    for (char c : text) {
        if (c == '\n')
            z.emplace_back();
        else
            z.back() += c;
    }
    return z;
}

// Public so that tables of cases can drive the window through it.
class Form1Test : public ::testing::Test {
public:
    void SetUp() override { set_dezimaltrenner('.'); }
    void TearDown() override {
        form_.reset();
        QCoreApplication::processEvents();
    }

    TForm1& starten(MessageBoxes& boxen, Sprache sprache = Sprache::de) {
        form_ = std::make_unique<TForm1>(boxen, bildschirm, nullptr, sprache);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        return *form_;
    }
    TForm1& starten() { return starten(boxen); }

    template <class T = QWidget>
    T* ctl(const char* name) {
        T* w = form_->findChild<T*>(QString::fromLatin1(name));
        if (!w) ADD_FAILURE() << "no control " << name;
        return w;
    }
    QAbstractButton* radio(const char* gruppe, int item) {
        auto* g = ctl<QGroupBox>(gruppe);
        auto* bg = g ? g->findChild<QButtonGroup*>() : nullptr;
        QAbstractButton* b = bg ? bg->button(item) : nullptr;
        if (!b) ADD_FAILURE() << "no item " << item << " in " << gruppe;
        return b;
    }
    int ausgewaehlt(const char* gruppe) {
        auto* g = ctl<QGroupBox>(gruppe);
        return g ? g->findChild<QButtonGroup*>()->checkedId() : -2;
    }
    // The control a focus widget belongs to: itself, or the radio group around a radio button.
    static std::string steuerelement(QWidget* w) {
        while (w && w->objectName().isEmpty()) w = w->parentWidget();
        return w ? w->objectName().toStdString() : std::string("(none)");
    }
    std::string fokus() { return steuerelement(form_->focusWidget()); }
    int redraws() { return form_->neuzeichnungen(); }
    const Einstellungen& einst() const { return form_->einstellungen(); }  // the settings the window shows

    FakeBildschirm bildschirm;
    FakeBoxen boxen;
    std::unique_ptr<TForm1> form_;
};
