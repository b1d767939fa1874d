// The date preset menu bound to a DateFilterBinding, as the search row and the filter sheet
// show it: built again whenever the preset label or a date changes. "Custom Range" opens the
// date range picker (1 January 2000 to 1 January 2100, preset to the current range when both
// dates are set) over the window, without the dialog lock that an open sheet holds; a
// confirmed range goes to onCustomRangeSelected, a cancelled picker does nothing. Any other
// preset goes to onPresetSelected; the clear button to onClearDateFilter.
#pragma once

#include "corvane/widget/date_filter_binding.h"

#include <QDate>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class PresetMenuKey;
class WebPresetDropdown;

class DateFilterControl final : public QWidget {
    Q_OBJECT
public:
    static const QDate firstDate; // 1 January 2000
    static const QDate lastDate;  // 1 January 2100

    DateFilterControl(DateFilterBinding binding, const QString& tooltip,
                      std::shared_ptr<PresetMenuKey> menuKey = nullptr, QWidget* parent = nullptr);

    // The menu as built now.
    [[nodiscard]] WebPresetDropdown* dropdown() const;

    // What a pick of `label` does (the menu calls it).
    void choose(const QString& label);

private:
    static QCoro::Task<void> pickCustomRange(QWidget* context, DateFilterBinding binding);

    DateFilterBinding binding_;
    QString tooltip_;
    std::shared_ptr<PresetMenuKey> menuKey_;
    platform::ui::RxRebuilder* rebuilder_ = nullptr;
};

} // namespace corvane
