/*
 * Opens the month dialog through the shared number sheet, giving it a factory that builds the
 * dialog on demand, and returns the sheet's result unchanged.
 */
#include "corvane/widget/custom_month_picker.h"

#include "corvane/widget/month_picker_dialog.h"
#include "corvane/widget/show_number_sheet.h"

namespace corvane {

QCoro::Task<std::optional<int>> CustomMonthPicker::showMonthPicker(QWidget* context,
                                                                   int initialMonth) {
    auto opening = showNumberSheet(
        context, [initialMonth]() -> QWidget* { return new MonthPickerDialog(initialMonth); });
    co_return co_await opening;
}

} // namespace corvane
