// The date filter of a list, as the search row and the filter sheet share it: the chosen
// preset label and the range (observables of the screen's controller, held through shared
// handles; a handle may alias a member of a controller held by std::shared_ptr) and what a
// choice reports. An absent callback makes its choice do nothing.
#pragma once

#include "platform/state/rx.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

struct DateFilterBinding {
    using DateRx = platform::state::Rx<std::optional<QDate>>;

    // "" or absent: no preset chosen.
    std::shared_ptr<platform::state::Rx<QString>> selectedPresetLabel;
    std::shared_ptr<DateRx> filterStartDate;
    std::shared_ptr<DateRx> filterEndDate;
    // A preset other than "Custom Range" was chosen.
    std::function<void(const QString& label)> onPresetSelected;
    // A custom range was picked and confirmed.
    std::function<void(const QDate& start, const QDate& end)> onCustomRangeSelected;
    // The clear button was pressed.
    std::function<void()> onClearDateFilter;
};

} // namespace corvane
