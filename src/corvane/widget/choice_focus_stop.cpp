#include "corvane/widget/choice_focus_stop.h"

#include <QAccessibleWidget>

namespace corvane {

namespace {

// A KeyboardFocusHelper is a plain widget to assistive tools; these properties give the stop
// its role and checked state.
constexpr const char* roleProperty = "choiceAccessibleRole";
constexpr const char* checkedProperty = "choiceAccessibleChecked";

// Reads the properties when asked, not when made: with assistive tools active, the interface
// is made as the stop is constructed, before the properties are set.
class ChoiceAccessible final : public QAccessibleWidget {
public:
    explicit ChoiceAccessible(QWidget* widget)
        : QAccessibleWidget(widget) {}
    [[nodiscard]] QAccessible::Role role() const override {
        const QVariant role = widget()->property(roleProperty);
        return role.isValid() ? static_cast<QAccessible::Role>(role.toInt())
                              : QAccessibleWidget::role();
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QVariant checked = widget()->property(checkedProperty);
        if (checked.isValid()) {
            state.checkable = true;
            state.checked = checked.toBool();
        }
        return state;
    }
};

// Every keyboard focus helper: one that is no choice stop keeps the plain widget's role.
QAccessibleInterface* choiceAccessibleFactory(const QString& /*key*/, QObject* object) {
    auto* stop = qobject_cast<KeyboardFocusHelper*>(object);
    return stop != nullptr ? new ChoiceAccessible(stop) : nullptr;
}

} // namespace

KeyboardFocusHelper* makeChoiceFocusStop(QWidget* control, std::function<void()> activate,
                                         const QString& name, QAccessible::Role role,
                                         KeyboardFocusHelper::FocusLook look,
                                         std::optional<bool> checked) {
    static const bool installed = [] {
        QAccessible::installFactory(&choiceAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    auto* stop = new KeyboardFocusHelper(control, std::move(activate));
    // Tab reaches it; a click does not focus it.
    if (stop->isFocusStop())
        stop->setFocusPolicy(Qt::TabFocus);
    stop->setAccessibleName(name);
    stop->setProperty(roleProperty, static_cast<int>(role));
    if (checked.has_value())
        stop->setProperty(checkedProperty, *checked);
    stop->setFocusLook(std::move(look));
    return stop;
}

} // namespace corvane
