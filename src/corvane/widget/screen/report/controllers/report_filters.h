// Filter rules that the staff report controllers share: the employee a load is narrowed to, the
// stored date range as request texts and the date presets that store a range.
#pragma once

#include "platform/state/rx.h"

#include <QDate>
#include <QString>

#include <optional>

namespace corvane {

class ReportFilters final {
public:
    ReportFilters() = delete;

    // The employee a load sends as "employee_id". `requested` is the employee asked for (the
    // stored filter already filled in). "all" sends none: the server then reports every
    // employee, also those a partial cached list does not hold yet. An empty filter of an
    // employee user becomes the user's own id, which is also stored in `selectedEmployeeId`.
    [[nodiscard]] static std::optional<QString>
    resolveEmployee(const std::optional<QString>& requested,
                    platform::state::Rx<QString>& selectedEmployeeId);

    // The text, or none when it is empty.
    [[nodiscard]] static std::optional<QString> nonEmpty(const QString& text);
    // The date as "yyyy-MM-dd", or none when unset.
    [[nodiscard]] static std::optional<QString> dateText(const std::optional<QDate>& date);
};

// The range fields of a report controller, which the presets and the custom range write.
struct ReportRangeFields {
    platform::state::Rx<std::optional<QDate>>& start;
    platform::state::Rx<std::optional<QDate>>& end;
    platform::state::Rx<QString>& label;

    void setToday() const;
    void setYesterday() const;
    void setLast7Days() const;
    void setLast30Days() const;
    void setThisMonth() const;
    void setLastMonth() const;
    // Both days as given (times dropped), labelled "Custom Range".
    void setCustomRange(const QDate& startDay, const QDate& endDay) const;
    // No range and no label.
    void clear() const;
};

} // namespace corvane
