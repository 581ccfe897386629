/*
 * Runs the exercise panel, a tool window beside the main window with two pages: the choice of a
 * level and the running series. Clicks, typing and picks go out through the callbacks in
 * handlungen_; the state comes back in an Uebungsanzeige, from which zeigen() fills the second
 * page or closes the panel. stufe_fragen() opens the first page. laeuft_ says that a series is on
 * show and schliesst_ that zeigen() itself is closing the panel; closeEvent() needs both to tell
 * who wants it closed.
 */
#include "uebungsfenster.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>

#include "aufgabentexte.h"
#include "image_canvas.h"
#include "texte.h"
#include "zugang.h"

namespace {
QString qtext(const std::string& s) { return QString::fromStdString(s); }
// Only the pointer is passed on, so fromUtf8() reads up to a NUL: the texts behind text() have to
// end with one.
QString qtext(Text t, Sprache s) { return QString::fromUtf8(text(t, s).data()); }

constexpr int BREITE = 380;  // the panel's width; its height is the main window's
constexpr int ABSTAND = 8;   // between the two windows

QLabel* zeile(QWidget* eltern, const char* name, bool umbrechen = true) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(umbrechen);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name) {
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    return k;
}
}  // namespace

// Builds both pages once and shows nothing yet. The first page gets its texts here in `sprache`;
// the second stays blank until zeigen() brings its texts along with the state. The widgets belong
// to their Qt parents and go with the panel.
Uebungsfenster::Uebungsfenster(QWidget* hauptfenster, Sprache sprache, Uebungshandlungen handlungen)
    : QWidget(hauptfenster, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      hauptfenster_(hauptfenster),
      sprache_(sprache),
      handlungen_(std::move(handlungen)) {
    zugang_anmelden();
    setObjectName(QStringLiteral("Uebung"));
    setFont(ImageCanvas::window_font());
    auto* rahmen = new QVBoxLayout(this);
    seiten_ = new QStackedWidget(this);
    rahmen->addWidget(seiten_);

    // The level choice: one radio group and "Beginnen".
    auto* wahl = new QWidget(seiten_);
    auto* wahl_reihe = new QVBoxLayout(wahl);
    auto* gruppe = new QGroupBox(qtext(Text::uebung_stufe_frage, sprache), wahl);
    gruppe->setObjectName(QStringLiteral("Stufen"));
    auto* gruppe_reihe = new QVBoxLayout(gruppe);
    stufen_ = new QButtonGroup(this);
    for (int stufe = STUFE_MIN; stufe <= STUFE_MAX; ++stufe) {
        auto* r = new QRadioButton(qtext(stufenname(stufe, sprache)), gruppe);
        r->setObjectName(QStringLiteral("Stufe%1").arg(stufe));
        // The level itself is the button's id, so checkedId() can be handed to the callback as it
        // is.
        stufen_->addButton(r, stufe);
        gruppe_reihe->addWidget(r);
    }
    // The group is exclusive and starts with one level checked, so checkedId() does not give -1
    // when the series is begun.
    stufen_->button(STUFE_MIN)->setChecked(true);
    wahl_reihe->addWidget(gruppe);
    auto* wahl_knoepfe = new QHBoxLayout;
    beginnen_ = knopf(wahl, "Beginnen");
    beginnen_->setText(qtext(Text::panel_beginnen, sprache));
    // This only marks the button: the panel is no QDialog, so keyPressEvent() has to turn Enter
    // into a click on it.
    beginnen_->setDefault(true);
    auto* abbrechen = knopf(wahl, "Abbrechen");
    abbrechen->setText(qtext(Text::dialog_abbrechen, sprache));
    wahl_knoepfe->addWidget(beginnen_);
    wahl_knoepfe->addWidget(abbrechen);
    wahl_knoepfe->addStretch();
    wahl_reihe->addLayout(wahl_knoepfe);
    wahl_reihe->addStretch();
    // The order of the two addWidget() calls on seiten_ fixes the page numbers used below: 0 is
    // the level choice, 1 the series.
    seiten_->addWidget(wahl);
    connect(beginnen_, &QPushButton::clicked, this, [this] { handlungen_.beginnen(stufen_->checkedId()); });
    // Goes through closeEvent(), which reports nicht_beginnen since laeuft_ is false on this page.
    connect(abbrechen, &QPushButton::clicked, this, [this] { close(); });

    // The series.
    auto* reihe = new QWidget(seiten_);
    auto* r = new QVBoxLayout(reihe);
    titel_ = zeile(reihe, "Titel");
    QFont fett = font();
    fett.setBold(true);
    titel_->setFont(fett);
    fortschritt_ = zeile(reihe, "Fortschritt");
    art_ = zeile(reihe, "Art");
    art_->setFont(fett);
    aufgabe_ = zeile(reihe, "Aufgabe");
    // The task's text is reached by Tab, so that a reader can read it again.
    aufgabe_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    aufgabe_->setFocusPolicy(Qt::StrongFocus);
    for (QLabel* l : {titel_, fortschritt_, art_}) r->addWidget(l);
    r->addWidget(aufgabe_);

    auto* eingabe_reihe = new QHBoxLayout;
    eingabe_name_ = zeile(reihe, "Eingabename", false);
    eingabe_ = new QLineEdit(reihe);
    eingabe_->setObjectName(QStringLiteral("Eingabe"));
    eingabe_name_->setBuddy(eingabe_);
    eingabe_reihe->addWidget(eingabe_name_);
    eingabe_reihe->addWidget(eingabe_, 1);
    r->addLayout(eingabe_reihe);
    // textEdited comes only from the user's editing, not from setText(), so a text put in by
    // zeigen() is not reported back as typed.
    connect(eingabe_, &QLineEdit::textEdited, this, [this](const QString& t) { handlungen_.eingabe(t.toStdString()); });
    // Enter in the entry checks it.
    connect(eingabe_, &QLineEdit::returnPressed, this, [this] {
        if (pruefen_->isEnabled()) handlungen_.knopf(Uebungsknopf::pruefen);
    });

    wahlen_ = new QGroupBox(reihe);
    wahlen_->setObjectName(QStringLiteral("Wahlen"));
    wahlen_reihe_ = new QVBoxLayout(wahlen_);
    wahl_gruppe_ = new QButtonGroup(this);
    r->addWidget(wahlen_);
    // A change of pick toggles two buttons, the old one off and the new one on; only the second is
    // reported.
    connect(wahl_gruppe_, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an) handlungen_.waehlen(id);
    });

    auto* knoepfe = new QHBoxLayout;
    pruefen_ = knopf(reihe, "Pruefen");
    tipp_ = knopf(reihe, "Tipp");
    loesung_zeigen_ = knopf(reihe, "Loesung");
    weiter_ = knopf(reihe, "Weiter");
    for (QPushButton* k : {pruefen_, tipp_, loesung_zeigen_, weiter_}) knoepfe->addWidget(k);
    r->addLayout(knoepfe);
    urteil_ = zeile(reihe, "Urteil");
    urteil_->setFont(fett);
    tipps_ = zeile(reihe, "Tipps");
    loesung_ = zeile(reihe, "Loesungstext");
    for (QLabel* l : {urteil_, tipps_, loesung_}) {
        l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        l->setFocusPolicy(Qt::StrongFocus);
        r->addWidget(l);
    }
    r->addStretch();
    auto* ende = new QHBoxLayout;
    beenden_ = knopf(reihe, "Beenden");
    ende->addStretch();
    ende->addWidget(beenden_);
    r->addLayout(ende);
    seiten_->addWidget(reihe);
    const std::pair<QPushButton*, Uebungsknopf> belegung[] = {
        {pruefen_, Uebungsknopf::pruefen}, {tipp_, Uebungsknopf::tipp}, {loesung_zeigen_, Uebungsknopf::loesung},
        {weiter_, Uebungsknopf::weiter},   {beenden_, Uebungsknopf::beenden},
    };
    // The lambda copies `was`, as the table is gone once the constructor returns; `was = was` is
    // needed because C++17 cannot capture a structured binding by its plain name.
    for (const auto& [k, was] : belegung)
        connect(k, &QPushButton::clicked, this, [this, was = was] { handlungen_.knopf(was); });

    // What a screen reader is told: a notification, shown anew for every announcement.
    ansage_ = new Ansage(this);
    ansage_->setObjectName(QStringLiteral("Ansage"));
    // It lies in no layout: ansagen() has to show it for the reader, and one pixel in the corner
    // covers next to nothing.
    ansage_->setGeometry(0, 0, 1, 1);
    ansage_->hide();

    resize(BREITE, hauptfenster ? hauptfenster->height() : 600);
}

void Uebungsfenster::stufe_fragen() {
    // From here on Esc and the frame's close button end the choice instead of asking to end a
    // series.
    laeuft_ = false;
    setWindowTitle(qtext(Text::uebung_stufe_dialog, sprache_));
    seiten_->setCurrentIndex(0);
    platzieren();
    show();
    nach_vorn();
}

void Uebungsfenster::nach_vorn() {
    show();
    raise();
    activateWindow();  // without a window manager nobody else would
    // The keyboard starts on the checked level or on the task's text. The cast is needed because a
    // button and a label pointer have no common type in a conditional expression.
    QWidget* erstes = seiten_->currentIndex() == 0 ? static_cast<QWidget*>(stufen_->checkedButton()) : aufgabe_;
    if (erstes) erstes->setFocus(Qt::OtherFocusReason);
}

// Puts the panel to the right of the main window, else to its left, else against the right edge of
// the screen, over the main window. On a free area from 0 to 1919 without frame width, a main
// window at 100 to 1099 gives x = 1108. One at 700 to 1699 would need 1708 + 380 = 2088 > 1920, so
// x = 700 - 8 - 380 = 312. One at 200 to 1799 fits neither way (-188), so x = 1540.
void Uebungsfenster::platzieren() {
    if (!hauptfenster_) return;
    const QRect haupt = hauptfenster_->frameGeometry();
    const QScreen* schirm = hauptfenster_->screen() ? hauptfenster_->screen() : QGuiApplication::primaryScreen();
    const QRect platz = schirm ? schirm->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    const int rahmen = frameGeometry().width() - width();  // 0 until shown once under a window manager
    const int breite = BREITE + rahmen;
    // QRect::right() is the last pixel inside, hence the + 1 wherever an edge is meant.
    int x = haupt.right() + 1 + ABSTAND;
    if (x + breite > platz.right() + 1) x = haupt.left() - ABSTAND - breite;
    if (x < platz.left()) x = platz.right() + 1 - breite;
    // resize() takes the size without the frame while move() places the frame's corner, so the
    // frame's width counts for x but not here.
    resize(BREITE, hauptfenster_->height());
    move(x, haupt.top());
}

void Uebungsfenster::zeigen(const Uebungsanzeige& a) {
    if (!a.offen) {
        laeuft_ = false;
        schliesst_ = true;
        close();
        schliesst_ = false;
        return;
    }
    // Taken before laeuft_ and the page change. Only a series that has just appeared is placed and
    // brought to the front; later updates leave the panel where the user has moved it.
    const bool neu = !laeuft_ || seiten_->currentIndex() != 1;
    laeuft_ = true;
    setWindowTitle(qtext(a.titel));
    seiten_->setCurrentIndex(1);
    titel_->setText(qtext(a.titel));
    fortschritt_->setText(qtext(a.fortschritt));
    art_->setText(qtext(a.art_text));
    art_->setVisible(!a.fertig && !a.art_text.empty());
    aufgabe_->setText(qtext(a.aufgabe));
    aufgabe_->setAccessibleName(qtext(a.aufgabe));

    const bool mit_eingabe = a.mit_eingabe && !a.fertig;
    eingabe_name_->setVisible(mit_eingabe);
    eingabe_->setVisible(mit_eingabe);
    eingabe_name_->setText(qtext(a.eingabe_name));
    eingabe_->setAccessibleName(qtext(a.eingabe_name));
    // Without a text the entry is left alone: setText() would replace what the user is typing and
    // move the cursor to the end.
    if (a.eingabe_text) eingabe_->setText(qtext(*a.eingabe_text));
    wahlen_setzen(a.fertig ? std::vector<std::string>{} : a.wahlen, a.gewaehlt, a.wahlen_name);

    urteil_->setText(qtext(a.urteil));
    urteil_->setVisible(!a.urteil.empty());
    urteil_->setAccessibleName(qtext(a.urteil));
    QStringList tipps;
    for (const std::string& t : a.tipps) tipps << qtext(t);
    tipps_->setText(tipps.join(QLatin1Char('\n')));
    tipps_->setAccessibleName(tipps_->text());
    tipps_->setVisible(!a.tipps.empty());
    loesung_->setText(qtext(a.loesung));
    loesung_->setAccessibleName(qtext(a.loesung));
    loesung_->setVisible(!a.loesung.empty());

    const std::pair<QPushButton*, std::pair<const std::string*, bool>> knoepfe[] = {
        {pruefen_, {&a.pruefen_text, a.pruefen}},       {tipp_, {&a.tipp_text, a.tipp}},
        {loesung_zeigen_, {&a.loesung_text, a.loesung_zeigen}}, {weiter_, {&a.weiter_text, a.weiter}},
        {beenden_, {&a.beenden_text, a.beenden}},
    };
    // Read after wahlen_setzen(), which may delete choice buttons, so it cannot point to one of
    // those, and before the loop, because Qt moves the focus off a widget that is disabled or
    // hidden.
    QWidget* fokus = focusWidget();
    for (const auto& [k, was] : knoepfe) {
        k->setText(qtext(*was.first));
        k->setEnabled(was.second);
        // A finished series keeps only beenden_; before that an unavailable button is disabled but
        // stays in its place.
        k->setVisible(!a.fertig || k == beenden_);
    }
    if (neu) {
        platzieren();
        nach_vorn();
    } else if (fokus && (!fokus->isEnabled() || !fokus->isVisible())) {
        // The pressed button cannot be pressed again (Weiter after the last check, Prüfen once
        // solved): the focus goes to the task, which a new task or the summary changed.
        aufgabe_->setFocus(Qt::OtherFocusReason);
    }
    // Comes last, so that the panel is already on the screen when the notification appears in it.
    if (!a.ansage.empty()) ansagen(a.ansage);
}

// Rebuilds the radio buttons only when their texts differ from the last ones, so an update after a
// pick keeps the buttons and the focus on them. A button's id is its index in `wahlen`; a
// `gewaehlt` that is no index, such as -1, leaves all unchecked.
void Uebungsfenster::wahlen_setzen(const std::vector<std::string>& wahlen, int gewaehlt, const std::string& name) {
    wahlen_->setVisible(!wahlen.empty());
    wahlen_->setTitle(qtext(name));
    if (wahlen != wahl_texte_) {
        // buttons() returns a copy of the list, so removing from the group inside the loop is
        // fine; deleting a button also takes it out of the layout.
        for (QAbstractButton* b : wahl_gruppe_->buttons()) {
            wahl_gruppe_->removeButton(b);
            delete b;
        }
        for (std::size_t i = 0; i < wahlen.size(); ++i) {
            auto* b = new QRadioButton(qtext(wahlen[i]), wahlen_);
            b->setObjectName(QStringLiteral("Wahl%1").arg(i));
            wahl_gruppe_->addButton(b, static_cast<int>(i));
            wahlen_reihe_->addWidget(b);
        }
        wahl_texte_ = wahlen;
    }
    // Nothing chosen yet: no button is checked, so the group has no exclusive pick to keep.
    const QSignalBlocker sperre(wahl_gruppe_);
    // An exclusive group refuses to uncheck its checked button, so a pick left from the previous
    // task would stay. The group's signals are blocked meanwhile, or idToggled would report this
    // as a pick by the user.
    wahl_gruppe_->setExclusive(false);
    for (QAbstractButton* b : wahl_gruppe_->buttons()) b->setChecked(wahl_gruppe_->id(b) == gewaehlt);
    wahl_gruppe_->setExclusive(true);
}

void Uebungsfenster::ansagen(const std::string& text) {
    // Hidden first, since show() does nothing on a widget already shown; the name is set in
    // between, so that it is there when the notification appears.
    ansage_->hide();
    ansage_->setAccessibleName(qtext(text));
    ansage_->show();  // the reader speaks a notification as it appears
    // The name once more while shown: the bridge may not pass on changes of a hidden object.
    QAccessibleEvent name(ansage_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

// Gets the keys that the focused child leaves unhandled, as Qt passes those on to the parent.
void Uebungsfenster::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_F6 && ereignis->modifiers() == Qt::NoModifier) {
        handlungen_.zum_fenster();
        return;
    }
    // During a series Esc goes on to QWidget, which leaves the panel open.
    if (ereignis->key() == Qt::Key_Escape && !laeuft_) {
        close();
        return;
    }
    // Enter on a level begins, as in a dialog.
    if ((ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) && seiten_->currentIndex() == 0) {
        beginnen_->click();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

// Closed by its frame or by Esc: the level choice ends without a series; a series is left as by
// "Übung beenden", which then closes the panel itself.
void Uebungsfenster::closeEvent(QCloseEvent* ereignis) {
    // Tested first: zeigen() has set laeuft_ to false by now, so the end of this method would
    // otherwise report nicht_beginnen for a series that did run.
    if (schliesst_) {
        ereignis->accept();
        return;
    }
    if (laeuft_) {
        ereignis->ignore();
        handlungen_.knopf(Uebungsknopf::beenden);
        return;
    }
    ereignis->accept();
    // The one callback that may be left unset; the others are called without a test, so the
    // panel's creator has to supply them.
    if (handlungen_.nicht_beginnen) handlungen_.nicht_beginnen();
}
