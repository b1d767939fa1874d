// Date ranges of the business home's tabs: the named presets and the custom range of the tabs'
// date bars, the date text sent to the server, and the one description of the five filterable
// tabs from which the home controller's date-filter operations are generated.
#pragma once

#include <QDate>
#include <QLatin1String>
#include <QString>

#include <optional>

class QDateTime;

namespace corvane {

// The tabs of the business home that can be narrowed to a date range.
enum class HomeDateTab { Job, Reminder, Appointment, Salesmen, Lead };
inline constexpr int kHomeDateTabCount = 5;

// The named ranges of the date bar, in the order a preset name is matched.
enum class HomeDatePreset { Today, Yesterday, Last7Days, Last30Days, ThisMonth, LastMonth };

// A range as the tab stores it: two calendar dates and the label shown in the date bar.
struct HomeDateRange {
    QDate start;
    QDate end;
    QString label;

    friend bool operator==(const HomeDateRange&, const HomeDateRange&) = default;
};

class HomeDateFilters final {
public:
    HomeDateFilters() = delete;

    static constexpr QLatin1String kCustomRangeLabel{"Custom Range"};

    // "Today", "Yesterday", "Last 7 Days", "Last 30 Days", "This Month", "Last Month".
    [[nodiscard]] static QString presetLabel(HomeDatePreset preset);
    // The preset whose label is exactly `name` (letter case counts); none for any other
    // name, "Custom Range" included.
    [[nodiscard]] static std::optional<HomeDatePreset> presetNamed(const QString& name);

    // The range of a preset at the local moment `now`. Day shifts go back whole 24-hour
    // periods from now and keep the date; month bounds come from calendar arithmetic
    // (the previous month of January is December of the year before).
    [[nodiscard]] static HomeDateRange presetRange(HomeDatePreset preset, const QDateTime& now);
    // The dates of the two moments, in the order given (not compared), labelled
    // "Custom Range".
    [[nodiscard]] static HomeDateRange customRange(const QDateTime& start, const QDateTime& end);

    // "yyyy-MM-dd" (the year as a plain number); none for an unset date.
    [[nodiscard]] static std::optional<QString> formatDate(const std::optional<QDate>& date);
};

} // namespace corvane

// The presets, as X(Preset) per entry.
#define VELKORA_HOME_DATE_PRESETS(X, ...)                                                          \
    X(Today, __VA_ARGS__)                                                                          \
    X(Yesterday, __VA_ARGS__)                                                                      \
    X(Last7Days, __VA_ARGS__)                                                                      \
    X(Last30Days, __VA_ARGS__)                                                                     \
    X(ThisMonth, __VA_ARGS__)                                                                      \
    X(LastMonth, __VA_ARGS__)

// The filterable tabs, as X(Tab, FilterName, RangeName): the tab's enumerator, the word of its
// clear and apply operations (clearDashboardDateFilter) and the word of its range and preset
// operations (setJobCustomRange, setJobPresetToday).
#define VELKORA_HOME_DATE_TABS(X)                                                                  \
    X(Job, Dashboard, Job)                                                                         \
    X(Reminder, Reminder, Reminder)                                                                \
    X(Appointment, Appointment, Appointment)                                                       \
    X(Salesmen, Salesmen, Salesmen)                                                                \
    X(Lead, Lead, Lead)
