/*
 * Sets up one suggestion field from a filter tab and keeps it in step with the tab's loading flag
 * and suggestion list. The constructor pushes in the current values, then listens for later ones.
 * The shared pointers held as members keep both observables alive as long as this widget.
 */
#include "corvane/widget/filter_suggestion_field.h"

#include "corvane/widget/generic_filter_tab.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"

#include <QVBoxLayout>

namespace corvane {

FilterSuggestionField::FilterSuggestionField(const GenericFilterTab& tab, QWidget* parent)
    : QWidget(parent)
    , field_(new ModernSuggestionField<QVariant>(this))
    , loading_(tab.isLoading)
    , suggestions_(tab.suggestions) {
    setObjectName(QStringLiteral("filterSuggestionField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    field_->setObjectName(QStringLiteral("filterSuggestionInput"));
    if (tab.controller)
        field_->setController(tab.controller);
    field_->setHideLabel(true);
    field_->setHint(tab.effectiveHint());
    field_->setFilterStyle(true);
    field_->setDebounceDuration(0);
    field_->setOnChanged([](const QString&) {});
    // Copied out of the tab because the lambda outlives the reference to it. Without a display
    // function the text comes from QVariant::toString, which is empty for a type it cannot
    // convert.
    const auto display = tab.getDisplayText;
    field_->setDisplayStringForOption([display](const QVariant& record) {
        return display ? display(record) : record.toString();
    });
    const auto onTap = tab.onSuggestionTap;
    field_->setOnSelected([onTap](const QVariant& record) {
        if (onTap)
            onTap(record);
    });
    // A tab without a flag counts as not loading, and one without a list starts with no
    // suggestions.
    field_->setIsLoading(tab.isLoading ? tab.isLoading->get() : false);
    field_->setSuggestions(tab.suggestions ? tab.suggestions->get() : QList<QVariant>{});
    if (tab.isLoading) {
        subscriptions_.push_back(
            tab.isLoading->listen([this](const bool& loading) { field_->setIsLoading(loading); }));
    }
    if (tab.suggestions) {
        subscriptions_.push_back(tab.suggestions->listen(
            [this](const QList<QVariant>& records) { field_->setSuggestions(records); }));
    }
    column->addWidget(field_);
}

FilterSuggestionField::~FilterSuggestionField() = default;

} // namespace corvane
