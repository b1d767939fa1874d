// The field builders the voucher form's header sections share: each field is bound to a value
// of the voucher controller and to its error and filled marks, and follows them while it lives.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace corvane::entry_form_fields {

using Flag = GenericEntryController::Flag;
using Field = GenericEntryController::Field;

inline const QString kDateHint = QStringLiteral("DD-MM-YYYY");

// Subscriptions that end with the widget holding them.
class Watches final : public QObject {
public:
    // As a child of the owner the holder is deleted with it, and the subscriptions in the list end
    // at that point.
    explicit Watches(QObject* owner)
        : QObject(owner) {}
    std::vector<platform::state::Subscription> list;
};

// `fn` takes no argument and must read the current value itself. It runs once at once and then at
// each change, so a flag that is already true shows without waiting for a change. Each call adds a
// holder of its own, so one widget can watch several values.
template <typename Observable, typename Fn>
inline void watch(QWidget* owner, Observable& observable, Fn fn) {
    auto* holder = new Watches(owner);
    holder->list.push_back(observable.listen([fn](const auto&) { fn(); }));
    fn();
}

// A missing text and a blank one both come out empty, so callers need a single test.
inline QString trimmedText(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

// The phone with its country code in front: "+44 555"; a code that has its "+" keeps one.
inline QString phoneWithCode(const CustomerListData& party) {
    // Without a phone the result is empty, so a code never stands alone. Code "91" with phone " 98
    // " gives "+91 98"; without a code it is just "98".
    const QString phone = trimmedText(party.phoneno);
    if (phone.isEmpty())
        return {};
    const QString code = trimmedText(party.countryCode);
    if (code.isEmpty())
        return phone;
    return (code.startsWith(QLatin1Char('+')) ? code : QLatin1Char('+') + code) + QLatin1Char(' ') +
           phone;
}

// The button has no text, so the accessible name is what a screen reader can say; the same words
// serve as the tooltip.
inline QToolButton* iconButton(const QString& icon, const QString& name, const QString& accessible,
                               const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 20, color)));
    button->setAutoRaise(true);
    button->setFixedSize(26, 26);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(accessible);
    button->setAccessibleName(accessible);
    return button;
}

// A date field bound to a controller date and its two marks.
inline CustomDateTimePicker*
dateField(const QString& label, GenericEntryController::OptionalDate& value, Flag& error,
          Flag& valid, std::function<void(const std::optional<QDateTime>&)> onChange) {
    // The field is made without a parent; the layout it is added to takes it over. `value` and
    // both marks are held by reference and must outlive it.
    auto* field = new CustomDateTimePicker;
    field->setLabel(label);
    field->setHint(kDateHint);
    field->setAccessibleName(label);
    // A picked date goes to `onChange` only. That function has to store it in the controller and
    // set the marks, as nothing here does so; the watch on `value` then brings the stored date
    // back into the field.
    field->setOnDateSelected(
        [onChange = std::move(onChange)](std::optional<QDateTime> date) { onChange(date); });
    watch(field, value, [field, &value] { field->setSelectedDate(value.get()); });
    watch(field, error, [field, &error] { field->setHasError(error.get()); });
    watch(field, valid, [field, &valid] { field->setShowValidState(valid.get()); });
    return field;
}

// A number field on a controller text with its marks: error off and filled while not empty
// at each change (or `onChange` instead); with `affixes` the numbering's prefix and suffix stand
// around the text and `errorText` is the error line.
inline BorderTextField* numberField(GenericEntryController& c, const QString& label,
                                    const QString& hint, const Field& text, Flag& error,
                                    Flag& valid, bool affixes,
                                    GenericEntryController::Text* errorText,
                                    std::function<void(const QString&)> onChange = {}) {
    auto* field = new BorderTextField;
    field->setLabel(label);
    field->setHint(hint);
    field->setAccessibleName(label);
    field->setController(text.get());
    field->setInputFormatters({std::make_shared<AllCapsWithSpaceInputFormatter>()});
    // A given handler replaces the default one completely, so it has to keep both marks up to date
    // itself.
    if (onChange) {
        field->setOnChanged(std::move(onChange));
    } else {
        // Any edit clears the error, even one that empties the field; "" then leaves both marks
        // off.
        field->setOnChanged([&error, &valid](const QString& typed) {
            error.set(false);
            valid.set(!typed.isEmpty());
        });
    }
    watch(field, error, [field, &error] { field->setHasError(error.get()); });
    watch(field, valid, [field, &valid] { field->setShowValidState(valid.get()); });
    if (affixes) {
        // Sets both sides together from the three values, so any of them can change in any order.
        // With a prefix "A-" and a suffix "/7" the text stands between the two while affixes are
        // on; switched off, both become empty. The three watches below run it three times while
        // building, with the same result.
        const auto decorate = [field, &c] {
            const bool on = c.useSequenceAffixes.get();
            field->setPrefixText(on ? c.sequencePrefix.get() : QString());
            field->setSuffixText(on ? c.sequenceSuffix.get() : QString());
        };
        watch(field, c.useSequenceAffixes, decorate);
        watch(field, c.sequencePrefix, decorate);
        watch(field, c.sequenceSuffix, decorate);
    }
    if (errorText != nullptr) {
        // An empty message is passed on as none, so that it does not count as an error line with
        // no text. The pointer is kept, so the text it points to must outlive the field.
        watch(field, *errorText, [field, errorText] {
            const QString message = errorText->get();
            field->setErrorText(message.isEmpty() ? std::nullopt : std::optional<QString>(message));
        });
    }
    return field;
}

// A dropdown of fixed texts (each its own value) bound to a controller text and its marks.
inline BorderTextField* choiceField(const QString& label, const QString& hint,
                                    const QStringList& items,
                                    GenericEntryController::OptionalText& value, Flag& error,
                                    Flag& valid,
                                    std::function<void(const std::optional<QString>&)> onChange) {
    auto* field = new BorderTextField;
    field->setLabel(label);
    field->setHint(hint);
    field->setAccessibleName(label);
    QList<DropdownItem> choices;
    // The text serves as both value and caption, which lets the controller's text select its item
    // directly.
    for (const QString& item : items)
        choices.append({QVariant(item), item, {}});
    field->setDropdownItems(choices);
    // An empty choice becomes an empty optional, so the controller has one form for "nothing
    // chosen".
    field->setOnDropdownChanged([onChange = std::move(onChange)](const QVariant& chosen) {
        const QString text = chosen.toString();
        onChange(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    });
    // The way back: a value set in the controller selects its item, and an empty optional becomes
    // an invalid QVariant, which stands for no selection.
    watch(field, value, [field, &value] {
        const std::optional<QString> current = value.get();
        field->setSelectedValue(current ? QVariant(*current) : QVariant());
    });
    watch(field, error, [field, &error] { field->setHasError(error.get()); });
    watch(field, valid, [field, &valid] { field->setShowValidState(valid.get()); });
    return field;
}

// The layout is already on the box when the children are added, so the box becomes their parent
// and deletes them with itself. The box itself has no parent yet.
inline QWidget* column(const QList<QWidget*>& children, int spacing) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* child : children)
        layout->addWidget(child);
    return box;
}

// The equal stretch factors share the width evenly, as far as the children's minimum sizes allow.
inline QWidget* plainRow(const QList<QWidget*>& children) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (QWidget* child : children)
        layout->addWidget(child, 1);
    return box;
}

inline QWidget* divider() {
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("vehicleDivider"));
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground, true);
    // The sheet has no selector and would reach child widgets too; the line has none.
    line->setStyleSheet(themed(QStringLiteral("background: @line;")));
    return line;
}

// A label that lets clicks through to the row button under it.
inline QLabel* rowLabel(const QString& text, const QString& name, const QString& style,
                        QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // themed() is applied here, so callers pass a style with its "@" names unresolved.
    label->setStyleSheet(themed(style));
    label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return label;
}

// A titled section of cards.
inline QWidget* titled(const QString& title, QWidget* card) {
    // The header and card are stacked with no spacing of the layout's own between them.
    return column({FormUIHelper::buildRedesignSectionHeader(title), card}, 0);
}

} // namespace corvane::entry_form_fields
