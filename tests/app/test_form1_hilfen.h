#pragma once
// Fakes and a fixture for the tests of the main window: the real widgets on the offscreen platform,
// with message boxes recorded instead of shown, file dialogs that answer what the test chose and the
// screen facts chosen by the test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "dateiwahl.h"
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

// The file dialogs: each records its title and filter and answers the path the test put in `antwort`
// (empty: the user cancelled).
class FakeDateiwahl : public Dateiwahl {
public:
    QString antwort;
    std::vector<QString> titel, filter;
    QString oeffnen(QWidget*, const QString& t, const QString&, const QString& f) override { return gefragt(t, f); }
    QString speichern(QWidget*, const QString& t, const QString&, const QString& f) override { return gefragt(t, f); }

private:
    QString gefragt(const QString& t, const QString& f) {
        titel.push_back(t);
        filter.push_back(f);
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
    void TearDown() override {
        form_.reset();
        QCoreApplication::processEvents();
    }

    // `trenner`: the decimal separator the system's locale shows.
    TForm1& starten(MessageBoxes& boxen, Sprache sprache = Sprache::de, std::string_view trenner = ".") {
        form_ = std::make_unique<TForm1>(boxen, bildschirm, nullptr, sprache, trenner);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        form_->set_dateiwahl(wahl);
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

    // The right mouse button at point p of the window (over a control: that control gets it); the
    // picture's menu that came up, if any.
    QMenu* rechtsklick(QPoint p) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // menus closed before
        QWidget* ziel = form_->childAt(p) ? form_->childAt(p) : form_.get();
        QContextMenuEvent e(QContextMenuEvent::Mouse, ziel->mapFrom(form_.get(), p), form_->mapToGlobal(p));
        QApplication::sendEvent(ziel, &e);
        return form_->findChild<QMenu*>(QStringLiteral("Bildmenue"));
    }
    static QStringList eintraege(QMenu* m) {
        QStringList t;
        for (QAction* a : m->actions()) t << a->text();
        return t;
    }
    // Picks the entry `text` of the menu m; its action runs once the menu is gone.
    void menue_waehlen(QMenu* m, const char* text) {
        for (QAction* a : m->actions())
            if (a->text() == QString::fromUtf8(text)) {
                a->trigger();
                m->close();
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no menu entry " << text;
    }
    void menue_waehlen(QPoint p, const char* text) {
        QMenu* m = rechtsklick(p);
        if (!m) {
            ADD_FAILURE() << "no menu at " << p.x() << "," << p.y();
            return;
        }
        menue_waehlen(m, text);
    }
    // A file in the test's own folder.
    QString pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }
    const Einstellungen& einst() const { return form_->einstellungen(); }  // the settings the window shows

    FakeBildschirm bildschirm;
    FakeBoxen boxen;
    FakeDateiwahl wahl;
    QTemporaryDir ordner;
    std::unique_ptr<TForm1> form_;
};
