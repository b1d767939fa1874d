#include "corvane/widget/custom_year_picker.h"

#include "corvane/widget/show_number_sheet.h"
#include "corvane/widget/year_picker_dialog.h"
#include "platform/async/clock.h"

#include <QDateTime>

namespace corvane {

QCoro::Task<std::optional<int>> CustomYearPicker::showYearPicker(QWidget* context,
                                                                 std::optional<int> initialYear) {
    const int year = platform::async::Clock::instance().now().date().year();
    const int first = year - 100;
    const int last = year + 1;
    const int start = initialYear.value_or(year);
    auto opening = showNumberSheet(context, [first, last, start]() -> QWidget* {
        return new YearPickerDialog(first, last, start);
    });
    co_return co_await opening;
}

} // namespace corvane
