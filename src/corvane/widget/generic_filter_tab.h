// One section of the filter sheet, described by the screen. The observables and the text
// controller are the screen controller's: the tab holds shared handles to them (a handle may
// alias a member of a controller held by std::shared_ptr, which keeps it alive while the sheet
// shows it) and the sheet edits them in place; it owns none of them.
#pragma once

#include "corvane/widget/filter_selection_type.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

struct GenericFilterTab {
    // The caption (shown in capitals), the key of the "Status Type" rules and the base of the
    // default hint.
    QString title;
    // The option values in display order; observableOptions, when given, is read instead and
    // the section follows its changes.
    QStringList options;
    std::shared_ptr<platform::state::RxList<QString>> observableOptions;
    // The chosen option values; the screen reads them on "Apply".
    std::shared_ptr<platform::state::RxList<QString>> selectedOptions =
        std::make_shared<platform::state::RxList<QString>>();
    // Makes the section's body instead of anything generated; empty for none.
    std::function<QWidget*()> customWidget;
    FilterSelectionType selectionType = FilterSelectionType::chip;
    // A count shown in brackets after an option (looked up also under its lower-case form).
    std::optional<QMap<QString, int>> optionCounts;
    // The display text of an option; the option itself otherwise.
    std::optional<QMap<QString, QString>> optionLabels;
    // The typed text of a textField or suggestion tab (required by those).
    QPointer<TextEditingController> controller;
    // Suggestion tab: true while the screen loads suggestions.
    std::shared_ptr<platform::state::Rx<bool>> isLoading;
    // Suggestion tab: the records offered under the field.
    std::shared_ptr<platform::state::RxList<QVariant>> suggestions;
    // Suggestion tab: the text of a record; its text form when absent.
    std::function<QString(const QVariant&)> getDisplayText;
    // Suggestion tab: a record was picked.
    std::function<void(const QVariant&)> onSuggestionTap;
    // Hint of a textField or suggestion tab; "Search " and the title when absent.
    std::optional<QString> hint;
    // False: choosing an option first clears the others.
    bool isMultiSelect = true;

    // The options as they are now.
    [[nodiscard]] QStringList currentOptions() const {
        return observableOptions ? observableOptions->get() : options;
    }
    [[nodiscard]] QString effectiveHint() const {
        return hint.value_or(QStringLiteral("Search ") + title);
    }
};

} // namespace corvane
