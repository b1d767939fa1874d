// The year picker sheet: the years `firstYear` to `lastYear` on windows of twelve counted from
// `firstYear` (the last window cut at `lastYear`), titled "first - last" of the window shown.
// The selected year is filled in the primary colour and the year after it outlined in the
// primary colour at 30 %. A selection outside the range is kept as given (no cell is marked)
// and the sheet opens on the window of the nearest year of the range.
#pragma once

#include "corvane/widget/number_grid_sheet.h"

namespace corvane {

class YearPickerDialog final : public NumberGridSheet {
    Q_OBJECT
public:
    YearPickerDialog(int firstYear, int lastYear, int initialYear, QWidget* parent = nullptr);

    [[nodiscard]] int firstYear() const { return firstYear_; }
    [[nodiscard]] int lastYear() const { return lastYear_; }
    [[nodiscard]] bool canPrevious() const override { return firstYear_ < displayStart(); }
    [[nodiscard]] bool canNext() const override { return displayEnd() < lastYear_; }
    [[nodiscard]] QString title() const override;
    [[nodiscard]] CellKind cellKind(int value) const override;

    // The window (first, last) that holds `year`, or the nearest year of the range when it
    // lies outside it.
    [[nodiscard]] static std::pair<int, int> windowFor(int firstYear, int lastYear, int year);

protected:
    [[nodiscard]] std::pair<int, int> previousWindow() const override;
    [[nodiscard]] std::pair<int, int> nextWindow() const override;

private:
    int firstYear_;
    int lastYear_;
};

} // namespace corvane
