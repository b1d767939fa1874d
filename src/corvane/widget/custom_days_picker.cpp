/*
 * Awaits a modal dialog and turns its loosely typed result into an optional day count, with every
 * way of not answering folded into an empty one.
 */
#include "corvane/widget/custom_days_picker.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/days_picker_dialog.h"

#include <QVariant>

namespace corvane {

QCoro::Task<std::optional<int>> CustomDaysPicker::showDaysPicker(QWidget* context,
                                                                 std::optional<int> initialDays,
                                                                 int maxDays, int minDays) {
    const int start = initialDays.value_or(minDays);
    auto build = [minDays, maxDays, start]() -> QWidget* {
        return new DaysPickerDialog(minDays, maxDays, start);
    };
    QVariant result;
    try {
        auto opening = AppDialogHelper::showDialog(context, build);
        result = co_await opening;
    } catch (...) {
        co_return std::nullopt; // no window to open in: the same as a cancel
    }
    // Zero is a real answer: a variant holding 0 is valid and not null, so it is returned as 0.
    // Testing the converted number instead would mix it up with a cancel.
    if (!result.isValid() || result.isNull())
        co_return std::nullopt;
    co_return result.toInt();
}

} // namespace corvane
