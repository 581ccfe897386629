#include "zugang.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// The picture: an image, not a plain "client" area.
class BildZugang : public QAccessibleWidget {
public:
    explicit BildZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

// An announcement: a notification named by its text.
class AnsageZugang : public QAccessibleWidget {
public:
    explicit AnsageZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

// A list: its name is the accessible name the control table gives it, its value the item it shows;
// its one child is the list of items, as with Qt's own interface.
class ListeZugang : public QAccessibleWidget {
public:
    explicit ListeZugang(QComboBox* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}
    QComboBox* liste() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->accessibleName();
        if (t == QAccessible::Value) return liste()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int i) const override {
        return i == 0 ? QAccessible::queryAccessibleInterface(liste()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind && kind->object() == liste()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} << QAccessibleWidget::actionNames(); }
    void doAction(const QString& aktion) override {
        if (aktion == showMenuAction() || aktion == pressAction())
            liste()->showPopup();
        else
            QAccessibleWidget::doAction(aktion);
    }
};

QAccessibleInterface* zugang_fuer(const QString& klasse, QObject* objekt) {
    if (!objekt || !objekt->isWidgetType()) return nullptr;
    if (klasse == QLatin1String("Bildflaeche")) return new BildZugang(static_cast<QWidget*>(objekt));
    if (klasse == QLatin1String("Ansage")) return new AnsageZugang(static_cast<QWidget*>(objekt));
    if (klasse == QLatin1String("Liste")) return new ListeZugang(static_cast<QComboBox*>(objekt));
    return nullptr;
}
}  // namespace

void zugang_anmelden() {
    static const bool angemeldet = (QAccessible::installFactory(zugang_fuer), true);
    (void)angemeldet;
}
