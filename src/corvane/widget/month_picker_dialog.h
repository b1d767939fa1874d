// The month picker sheet: a number of months from 1 to 60 on windows of twelve (1-12, 13-24,
// 25-36, 37-48, 49-60), titled "Select Duration (Months)". The selection is the given month
// limited to 1..60, and the sheet opens on the window that holds it.
#pragma once

#include "corvane/widget/number_grid_sheet.h"

namespace corvane {

class MonthPickerDialog final : public NumberGridSheet {
    Q_OBJECT
public:
    static constexpr int minMonth = 1;
    static constexpr int maxMonth = 60;

    explicit MonthPickerDialog(int initialMonth, QWidget* parent = nullptr);

    [[nodiscard]] bool canPrevious() const override { return displayStart() >= 2; }
    [[nodiscard]] bool canNext() const override { return displayEnd() <= maxMonth - 1; }
    [[nodiscard]] QString title() const override;

    // The window (first, last) that holds `month` (already within 1..60).
    [[nodiscard]] static std::pair<int, int> windowFor(int month);

protected:
    [[nodiscard]] std::pair<int, int> previousWindow() const override;
    [[nodiscard]] std::pair<int, int> nextWindow() const override;
};

} // namespace corvane
