#include "corvane/widget/month_picker_dialog.h"

#include <algorithm>

namespace corvane {

MonthPickerDialog::MonthPickerDialog(int initialMonth, QWidget* parent)
    : NumberGridSheet(std::clamp(initialMonth, minMonth, maxMonth),
                      windowFor(std::clamp(initialMonth, minMonth, maxMonth)).first,
                      windowFor(std::clamp(initialMonth, minMonth, maxMonth)).second, parent) {
    setObjectName(QStringLiteral("monthPickerSheet"));
    build();
}

QString MonthPickerDialog::title() const {
    return QStringLiteral("Select Duration (Months)");
}

std::pair<int, int> MonthPickerDialog::windowFor(int month) {
    const int k = (month - 1) / 12;
    return {12 * k + 1, std::min(12 * k + 12, maxMonth)};
}

std::pair<int, int> MonthPickerDialog::previousWindow() const {
    const int start = std::max(displayStart() - 12, minMonth);
    return {start, start + 11};
}

std::pair<int, int> MonthPickerDialog::nextWindow() const {
    const int start = std::clamp(displayStart() + 12, minMonth, maxMonth - 11);
    return {start, start + 11};
}

} // namespace corvane
