// The arguments of one report page load, and the employee choices of the report filters.
#pragma once

#include <QString>

#include <optional>

namespace corvane {

// Named arguments of a report page load. A text left out means "the stored filter" (the
// controller fills it in before the load starts); dates are "yyyy-MM-dd" texts.
struct ReportFetchArgs {
    std::optional<QString> employeeId{};
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
    std::optional<QString> search{};
    int page = 1;
    // A first-page load whatever the page.
    bool reset = false;
    // Leaves the visible loading flag alone.
    bool silent = false;

    [[nodiscard]] bool isFirstPage() const { return page == 1 || reset; }
    bool operator==(const ReportFetchArgs&) const = default;
};

// One employee the report can be narrowed to.
struct ReportEmployeeChoice {
    QString id;
    std::optional<QString> name{};
    QString mobileNumber{};

    bool operator==(const ReportEmployeeChoice&) const = default;
};

} // namespace corvane
