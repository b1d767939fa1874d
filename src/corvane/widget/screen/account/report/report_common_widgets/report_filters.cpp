/*
 * Holds the period and search filters and turns their changes into calls of the reload callback.
 * Date changes set the observables and reload at once; search edits raise a counter whose debounce
 * reloads later. Family B computes its ranges here from the app's clock, family A leaves them to
 * DatePresetHelper, and both end in applyRange. The text getters and key read the same
 * observables, so values must be stored before a reload starts.
 */
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"

#include "corvane/utils/helper/date_preset_helper.h"
#include "platform/async/clock.h"
#include "platform/state/controller.h"

#include <utility>

namespace corvane::account_report {

namespace {

constexpr qint64 kDaySeconds = 86400;

} // namespace

const QStringList& ReportFilters::presetLabels() {
    static const QStringList labels{DatePresetHelper::kToday,      DatePresetHelper::kYesterday,
                                    DatePresetHelper::kLast7Days,  DatePresetHelper::kLast30Days,
                                    DatePresetHelper::kThisMonth,  DatePresetHelper::kLastMonth,
                                    DatePresetHelper::kCustomRange};
    return labels;
}

// Both ends of a range count. At 10:00 on 15 May, "Last 7 Days" runs from 8 to 15 May, eight
// calendar days, and "This Month" from 1 to 15 May.
std::optional<DayRange> ReportFilters::familyBRange(const QString& label, const QDateTime& now) {
    const QDate today = now.date();
    if (label == DatePresetHelper::kToday)
        return DayRange{today, today};
    if (label == DatePresetHelper::kYesterday) {
        const QDate day = now.addSecs(-kDaySeconds).date();
        return DayRange{day, day};
    }
    if (label == DatePresetHelper::kLast7Days)
        return DayRange{now.addSecs(-7 * kDaySeconds).date(), today};
    if (label == DatePresetHelper::kLast30Days)
        return DayRange{now.addSecs(-30 * kDaySeconds).date(), today};
    if (label == DatePresetHelper::kThisMonth)
        return DayRange{QDate(today.year(), today.month(), 1), today};
    if (label == DatePresetHelper::kLastMonth) {
        // Stepping back from the first of the month avoids a day the earlier month lacks: on 31
        // March it goes from 1 March to 1 February, and the length of February then gives the end.
        // In January it lands in December of the year before.
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        return DayRange{first, first.addDays(first.daysInMonth() - 1)};
    }
    return std::nullopt;
}

ReportFilters::ReportFilters(platform::state::Controller& owner, PresetFamily family,
                             std::function<void()> reload)
    : family_(family)
    , reload_(std::move(reload)) {
    // The debounce watches the edit counter, not searchText, so clearAllQuietly can empty the text
    // without starting a delayed reload.
    owner.debounce(
        searchEdits_,
        [this] {
            if (reload_)
                reload_();
        },
        kSearchDelayMs);
}

// The reload comes last, and once, so the request it builds reads the new label and both new days
// together.
void ReportFilters::applyRange(const QDate& start, const QDate& end, const QString& label) {
    presetLabel->set(label);
    startDate->set(start);
    endDate->set(end);
    if (reload_)
        reload_();
}

void ReportFilters::setPresetToday() {
    choosePreset(DatePresetHelper::kToday);
}
void ReportFilters::setPresetYesterday() {
    choosePreset(DatePresetHelper::kYesterday);
}
void ReportFilters::setPresetLast7Days() {
    choosePreset(DatePresetHelper::kLast7Days);
}
void ReportFilters::setPresetLast30Days() {
    choosePreset(DatePresetHelper::kLast30Days);
}
void ReportFilters::setPresetThisMonth() {
    choosePreset(DatePresetHelper::kThisMonth);
}
void ReportFilters::setPresetLastMonth() {
    choosePreset(DatePresetHelper::kLastMonth);
}

bool ReportFilters::choosePreset(const QString& label) {
    if (family_ == PresetFamily::B) {
        const std::optional<DayRange> range =
            familyBRange(label, platform::async::Clock::instance().now());
        if (!range)
            return false;
        applyRange(range->start, range->end, label);
        return true;
    }
    using Setter = void (*)(const DatePresetHelper::Callback&);
    // Stays null for "Custom Range" and for unknown text; the filters are then left as they were
    // and nothing reloads.
    Setter setter = nullptr;
    if (label == DatePresetHelper::kToday)
        setter = &DatePresetHelper::setToday;
    else if (label == DatePresetHelper::kYesterday)
        setter = &DatePresetHelper::setYesterday;
    else if (label == DatePresetHelper::kLast7Days)
        setter = &DatePresetHelper::setLast7Days;
    else if (label == DatePresetHelper::kLast30Days)
        setter = &DatePresetHelper::setLast30Days;
    else if (label == DatePresetHelper::kThisMonth)
        setter = &DatePresetHelper::setThisMonth;
    else if (label == DatePresetHelper::kLastMonth)
        setter = &DatePresetHelper::setLastMonth;
    if (setter == nullptr)
        return false;
    // The helper works out the days and hands them back with a label; that label, not the
    // argument, is the one stored.
    setter([this](const QDate& start, const QDate& end, const QString& chosen) {
        applyRange(start, end, chosen);
    });
    return true;
}

void ReportFilters::setCustomRange(const QDate& start, const QDate& end) {
    applyRange(start, end, DatePresetHelper::kCustomRange);
}

// Reloads even when no period was set.
void ReportFilters::clearDateFilter() {
    startDate->set(std::nullopt);
    endDate->set(std::nullopt);
    presetLabel->set(QString());
    if (reload_)
        reload_();
}

// The text is stored before the counter moves, so the reload that follows reads the newest text.
// Typing "a", "ab", "abc" without a pause raises the counter three times but loads once.
void ReportFilters::onSearchChanged(const QString& text) {
    searchText->set(text);
    searchEdits_.set(searchEdits_.get() + 1);
}

void ReportFilters::clearAllQuietly() {
    startDate->set(std::nullopt);
    endDate->set(std::nullopt);
    presetLabel->set(QString());
    searchText->set(QString());
}

// An unset day and an invalid one both give none, so a caller can leave the date out of its
// request in either case.
std::optional<QString> ReportFilters::startDateText() const {
    const std::optional<QDate> day = startDate->get();
    if (!day || !day->isValid())
        return std::nullopt;
    return DatePresetHelper::formatDate(*day);
}

std::optional<QString> ReportFilters::endDateText() const {
    const std::optional<QDate> day = endDate->get();
    if (!day || !day->isValid())
        return std::nullopt;
    return DatePresetHelper::formatDate(*day);
}

// Blanks count as a search here: a single space is returned as it is, while searchTrimmed gives
// none for it.
std::optional<QString> ReportFilters::searchUntrimmed() const {
    const QString text = searchText->get();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> ReportFilters::searchTrimmed() const {
    const QString text = searchText->get().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// The start day stands for the whole period, because the methods here set or empty both days
// together.
bool ReportFilters::narrowed() const {
    return !searchText->get().isEmpty() || startDate->get().has_value();
}

// Without filters the key is "||". The search goes last, so a bar typed in it cannot be taken for
// a separator of the days. The preset label is left out: the same days picked by hand or by preset
// give the same key.
QString ReportFilters::key() const {
    return startDateText().value_or(QString()) + QLatin1Char('|') +
           endDateText().value_or(QString()) + QLatin1Char('|') + searchText->get();
}

// The observables are shared and may outlive this object, but the callbacks hold a bare `this` and
// must not run after it is gone.
DateFilterBinding ReportFilters::binding() {
    DateFilterBinding binding;
    binding.selectedPresetLabel = presetLabel;
    binding.filterStartDate = startDate;
    binding.filterEndDate = endDate;
    binding.onPresetSelected = [this](const QString& label) { choosePreset(label); };
    binding.onCustomRangeSelected = [this](const QDate& start, const QDate& end) {
        setCustomRange(start, end);
    };
    binding.onClearDateFilter = [this] { clearDateFilter(); };
    return binding;
}

} // namespace corvane::account_report
