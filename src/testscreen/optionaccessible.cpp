/*
 * Supplies Qt with an accessible interface for radio buttons. Once InstallRadioButtonAccessibility
 * has registered RadioButtonFactory, Qt asks the factory when it needs an interface, and a radio
 * button gets a RadioButtonAccessible. Its role is fixed; name, checked state and press action go
 * to the live widget at each call.
 */
#include "testscreen/optionaccessible.h"

#include <QAccessibleWidget>
#include <QRadioButton>

namespace {
// The caption as read aloud: "&&" is an ampersand, a single "&" marks an access key.
QString WithoutAccessKeys(const QString& caption) {
    QString text;
    // "&Yes && no" gives "Yes & no"; a lone ampersand at the very end marks nothing and is kept.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QRadioButton* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        // A name set with setAccessibleName goes first; the base class returns it.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return WithoutAccessKeys(radio()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = radio()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // click() emits the same signals as a mouse click, which setChecked would not.
    void doAction(const QString& action) override {
        if (action == pressAction())
            radio()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

// Qt tries the object's class and then its base classes, so a subclass of QRadioButton matches
// too.
QAccessibleInterface* RadioButtonFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton"))
        if (auto* radio = qobject_cast<QRadioButton*>(object))
            return new RadioButtonAccessible(radio);
    return nullptr;
}
} // namespace

void InstallRadioButtonAccessibility() {
    // The static local runs the lambda once, so later calls register nothing.
    static const bool installed = [] {
        QAccessible::installFactory(RadioButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
