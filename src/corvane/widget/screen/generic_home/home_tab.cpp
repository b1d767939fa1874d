/*
 * Answers what the home derives from a tab's description: the filter sheet's sections, whether a
 * filter is active, the date binding and the floating add button. Nothing is cached, so each call
 * reads the observables and callbacks as they are then.
 */
#include "corvane/widget/screen/generic_home/home_tab.h"

namespace corvane {

QList<GenericFilterTab> HomeTab::sheetTabs() const {
    if (getFilterTabs)
        return getFilterTabs();
    return filterTabs.value_or(QList<GenericFilterTab>{});
}

bool HomeTab::isFilterActive() const {
    // The custom flag settles the answer alone: when it gives a null handle the filter counts as
    // inactive, even with a date or an option selected.
    if (isFilterActiveCustom) {
        const Handle<bool> flag = isFilterActiveCustom();
        return flag && flag->get();
    }
    if ((filterStartDate && filterStartDate->get().has_value()) ||
        (selectedPresetLabel && !selectedPresetLabel->get().isEmpty()))
        return true;
    const auto anySelected = [](const QList<GenericFilterTab>& sections) {
        for (const GenericFilterTab& section : sections)
            if (section.selectedOptions && !section.selectedOptions->isEmpty())
                return true;
        return false;
    };
    if (filterTabs && anySelected(*filterTabs))
        return true;
    return getFilterTabs && anySelected(getFilterTabs());
}

DateFilterBinding HomeTab::dateBinding() const {
    DateFilterBinding binding;
    binding.selectedPresetLabel = selectedPresetLabel;
    binding.filterStartDate = filterStartDate;
    binding.filterEndDate = filterEndDate;
    binding.onPresetSelected = onPresetSelected;
    binding.onCustomRangeSelected = onCustomRangeSelected;
    binding.onClearDateFilter = onClearDateFilter;
    return binding;
}

bool HomeTab::showsFloatingAdd() const {
    // With onAdd set, "New Inquiry" gives true and "Orders" gives false.
    return onAdd && title.toLower().contains(QLatin1String("inquiry"));
}

} // namespace corvane
