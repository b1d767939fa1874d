// The filters every accounting report keeps: the period (start and end day, either may be
// unset), the label of the preset that chose it, and the search text, as observables the
// search row binds to. The report hands in its page-1 reload; every change of a filter in force
// calls it, so the rows on screen always belong to the filters shown:
// - a preset or a picked range reloads at once (both families);
// - clearing the period empties both days and the label, keeps the search, and reloads;
// - a search change is stored at once and reloads 500 ms after the last change (a debounce
//   worker of the owning controller, on the app's Clock, stopped when the controller closes).
//
// The two preset families differ only in their ranges. Family A counts calendar days through
// DatePresetHelper ("Last 7 Days" is today and the six days before, "This Month" runs to the
// month's last day); family B counts from the clock's now ("Last 7 Days" starts seven days
// before now, "This Month" ends today). Requests send the calendar day only, "yyyy-MM-dd".
#pragma once

#include "corvane/widget/date_filter_binding.h"
#include "platform/state/rx.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace platform::state {
class Controller;
}

namespace corvane::account_report {

enum class PresetFamily { A, B };

struct DayRange {
    QDate start;
    QDate end;
    friend bool operator==(const DayRange&, const DayRange&) = default;
};

class ReportFilters final {
public:
    using DateRx = platform::state::Rx<std::optional<QDate>>;
    using TextRx = platform::state::Rx<QString>;

    static constexpr int kSearchDelayMs = 500;

    // The seven labels, in menu order ("Custom Range" last).
    [[nodiscard]] static const QStringList& presetLabels();
    // The family B range of one of the six preset labels at `now`; none for any other text.
    [[nodiscard]] static std::optional<DayRange> familyBRange(const QString& label,
                                                              const QDateTime& now);

    // `owner` runs the search debounce (and stops it when it closes); it must outlive this
    // object, which it normally holds as a member. `reload` starts a page-1 load.
    ReportFilters(platform::state::Controller& owner, PresetFamily family,
                  std::function<void()> reload);
    ReportFilters(const ReportFilters&) = delete;
    ReportFilters& operator=(const ReportFilters&) = delete;

    // Shared so the search row and the filter sheet can hold them (DateFilterBinding).
    const std::shared_ptr<DateRx> startDate = std::make_shared<DateRx>();
    const std::shared_ptr<DateRx> endDate = std::make_shared<DateRx>();
    const std::shared_ptr<TextRx> presetLabel = std::make_shared<TextRx>();
    const std::shared_ptr<TextRx> searchText = std::make_shared<TextRx>();

    [[nodiscard]] PresetFamily family() const { return family_; }

    void setPresetToday();
    void setPresetYesterday();
    void setPresetLast7Days();
    void setPresetLast30Days();
    void setPresetThisMonth();
    void setPresetLastMonth();
    // The preset handler of the date control: the six preset labels run their setter; any other
    // text ("Custom Range" included, which the range picker handles) does nothing. True when a
    // preset ran.
    bool choosePreset(const QString& label);
    // A picked range, labelled "Custom Range".
    void setCustomRange(const QDate& start, const QDate& end);
    // No period and no label; the search stays.
    void clearDateFilter();
    // Stores the text at once; the reload follows 500 ms after the last change.
    void onSearchChanged(const QString& text);

    // Clears the period, the label and the search without reloading (a report's reset of every
    // filter reloads once itself).
    void clearAllQuietly();

    // The body texts: "yyyy-MM-dd" of a set day; the search as typed, none when empty.
    [[nodiscard]] std::optional<QString> startDateText() const;
    [[nodiscard]] std::optional<QString> endDateText() const;
    [[nodiscard]] std::optional<QString> searchUntrimmed() const;
    // The search trimmed, none when nothing is left.
    [[nodiscard]] std::optional<QString> searchTrimmed() const;
    // A search text or a start day is set (the reports' "no match" empty text).
    [[nodiscard]] bool narrowed() const;
    // The filters in force as one text: two equal keys ask for the same rows.
    [[nodiscard]] QString key() const;

    // The search row's and filter sheet's date binding, wired to this object.
    [[nodiscard]] DateFilterBinding binding();

private:
    void applyRange(const QDate& start, const QDate& end, const QString& label);

    PresetFamily family_;
    std::function<void()> reload_;
    // Counts search edits, so typing the same text again still restarts the pause.
    platform::state::Rx<quint64> searchEdits_{0};
};

} // namespace corvane::account_report
