/*
 * Pages a range of years in twelves for the number grid sheet. The constructor picks the opening
 * window from the initial year, and the base class then supplies the selection and the window on
 * display. The overrides work out title, cell marks and neighbouring windows from those and the
 * two stored bounds.
 */
#include "corvane/widget/year_picker_dialog.h"

#include <algorithm>

namespace corvane {

YearPickerDialog::YearPickerDialog(int firstYear, int lastYear, int initialYear, QWidget* parent)
    : NumberGridSheet(initialYear, windowFor(firstYear, lastYear, initialYear).first,
                      windowFor(firstYear, lastYear, initialYear).second, parent)
    , firstYear_(firstYear)
    , lastYear_(lastYear) {
    setObjectName(QStringLiteral("yearPickerSheet"));
    // Called here because a virtual call made during base construction would not reach this
    // class's overrides, and the bounds are set by now.
    build();
}

QString YearPickerDialog::title() const {
    return QStringLiteral("%1 - %2").arg(displayStart()).arg(displayEnd());
}

NumberGridSheet::CellKind YearPickerDialog::cellKind(int value) const {
    if (value == selected())
        return CellKind::Selected;
    if (value == selected() + 1)
        return CellKind::Outlined;
    return CellKind::Plain;
}

std::pair<int, int> YearPickerDialog::windowFor(int firstYear, int lastYear, int year) {
    const int inRange = std::clamp(year, firstYear, std::max(firstYear, lastYear));
    // Integer division finds the page: for 2000 to 2030 and year 2027, 27 / 12 is 2, so the window
    // starts at 2024 and its end, 2035, is cut to 2030.
    const int start = firstYear + 12 * ((inRange - firstYear) / 12);
    return {start, std::clamp(start + 11, firstYear, lastYear)};
}

std::pair<int, int> YearPickerDialog::previousWindow() const {
    // Stepping back from the start, not the end, gives a full page even from a shortened last one:
    // 2024-2030 leads to 2012-2023.
    return {std::clamp(displayStart() - 12, firstYear_, lastYear_),
            std::clamp(displayStart() - 1, firstYear_, lastYear_)};
}

std::pair<int, int> YearPickerDialog::nextWindow() const {
    return {std::clamp(displayEnd() + 1, firstYear_, lastYear_),
            std::clamp(displayEnd() + 12, firstYear_, lastYear_)};
}

} // namespace corvane
