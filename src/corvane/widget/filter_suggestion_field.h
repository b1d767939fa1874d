// The body of a suggestion tab of the filter sheet: the suggestion field without a label,
// bound to the tab's text controller, showing the tab's suggestions and its loading flag (and
// redrawn when they change). A pick writes the record's text into the field and calls the
// tab's onSuggestionTap. The field's own change callback does nothing: the screen watches the
// controller, loads suggestions and sets them.
#pragma once

#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

namespace corvane {

template <typename T>
class ModernSuggestionField;
struct GenericFilterTab;

class FilterSuggestionField final : public QWidget {
    Q_OBJECT
public:
    explicit FilterSuggestionField(const GenericFilterTab& tab, QWidget* parent = nullptr);
    ~FilterSuggestionField() override;

    [[nodiscard]] ModernSuggestionField<QVariant>* field() const { return field_; }

private:
    ModernSuggestionField<QVariant>* field_;
    std::shared_ptr<platform::state::Rx<bool>> loading_;
    std::shared_ptr<platform::state::RxList<QVariant>> suggestions_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
