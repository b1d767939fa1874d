/*
 * Shows a preset menu that is rebuilt from the binding whenever one of the watched values changes.
 * The rebuilder's lambda reads the label and the two dates afresh and makes a new
 * WebPresetDropdown, whose picks come back through choose(). From there a pick goes either
 * straight to a callback of the binding or into the pickCustomRange coroutine, which reports
 * later. The control writes none of the watched values itself; it shows a new choice only once
 * they change.
 */
#include "corvane/widget/date_filter_control.h"

#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/date_range_picker.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QPointer>

namespace corvane {

const QDate DateFilterControl::firstDate(2000, 1, 1);
const QDate DateFilterControl::lastDate(2100, 1, 1);

DateFilterControl::DateFilterControl(DateFilterBinding binding, const QString& tooltip,
                                     std::shared_ptr<PresetMenuKey> menuKey, QWidget* parent)
    : QWidget(parent)
    , binding_(std::move(binding))
    , tooltip_(tooltip)
    , menuKey_(std::move(menuKey)) {
    setObjectName(QStringLiteral("dateFilterControl"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Each part of the binding may be absent: a missing label reads as an empty string and a
    // missing date as no date.
    rebuilder_ = new platform::ui::RxRebuilder(
        [this]() -> QWidget* {
            const QString label =
                binding_.selectedPresetLabel ? binding_.selectedPresetLabel->get() : QString();
            const std::optional<QDate> start =
                binding_.filterStartDate ? binding_.filterStartDate->get() : std::nullopt;
            const std::optional<QDate> end =
                binding_.filterEndDate ? binding_.filterEndDate->get() : std::nullopt;
            return new WebPresetDropdown(
                label, start, end, [this](const QString& picked) { choose(picked); },
                [this] {
                    if (binding_.onClearDateFilter) {
                        // The call goes through a local copy, so the callable stays alive even if
                        // the callback leads to this control, and binding_ with it, being
                        // destroyed.
                        const auto onClear = binding_.onClearDateFilter;
                        onClear();
                    }
                },
                menuKey_, tooltip_);
        },
        this);
    if (binding_.selectedPresetLabel)
        rebuilder_->watch(*binding_.selectedPresetLabel);
    if (binding_.filterStartDate)
        rebuilder_->watch(*binding_.filterStartDate);
    if (binding_.filterEndDate)
        rebuilder_->watch(*binding_.filterEndDate);
    row->addWidget(rebuilder_);
}

// Null when the rebuilder's child is not a WebPresetDropdown. Ask again after a change instead of
// keeping the pointer, since a rebuild makes a new dropdown.
WebPresetDropdown* DateFilterControl::dropdown() const {
    return qobject_cast<WebPresetDropdown*>(rebuilder_->child());
}

void DateFilterControl::choose(const QString& label) {
    if (label == DatePresetHelper::kCustomRange) {
        platform::async::fireAndForget(pickCustomRange(this, binding_));
        return;
    }
    if (binding_.onPresetSelected) {
        const auto onPresetSelected = binding_.onPresetSelected;
        onPresetSelected(label);
    }
}

// Static, with the binding taken by value: the coroutine frame owns its copy, so nothing after the
// co_await reaches into the control.
QCoro::Task<void> DateFilterControl::pickCustomRange(QWidget* context, DateFilterBinding binding) {
    std::optional<platform::ui::DateRange> initial;
    const std::optional<QDate> start =
        binding.filterStartDate ? binding.filterStartDate->get() : std::nullopt;
    const std::optional<QDate> end =
        binding.filterEndDate ? binding.filterEndDate->get() : std::nullopt;
    // One date alone is not a range, so the picker then opens with no initial range.
    if (start && end)
        initial = platform::ui::DateRange{*start, *end};
    // The control may be built again while the picker is open; the picker stays with the
    // window, and the binding (a copy) reports the range.
    const QPointer<QWidget> window(context->window());
    auto picking = platform::ui::showDateRangePicker(context, firstDate, lastDate, initial);
    const std::optional<platform::ui::DateRange> range = co_await picking;
    // The QPointer turns null if the window was destroyed while the picker was open; the result is
    // then dropped, as it is for a cancelled picker.
    if (!window || !range)
        co_return;
    if (binding.onCustomRangeSelected)
        binding.onCustomRangeSelected(range->start, range->end);
}

} // namespace corvane
