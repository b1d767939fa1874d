/*
 * Wraps a single WebPresetDropdown in a row without margins, passing the values and callbacks
 * straight to it and keeping no copy of them.
 */
#include "corvane/widget/preset_dropdown.h"

#include "corvane/widget/web_preset_dropdown.h"

#include <QHBoxLayout>

namespace corvane {

// The base class is built before dropdown_, so the menu can already take this widget as its
// parent, which then owns it.
PresetDropdown::PresetDropdown(QString selectedPreset, std::optional<QDate> startDate,
                               std::optional<QDate> endDate,
                               std::function<void(const QString&)> onPresetSelected,
                               std::function<void()> onClear, QWidget* parent)
    : QWidget(parent)
    , dropdown_(new WebPresetDropdown(std::move(selectedPreset), startDate, endDate,
                                      std::move(onPresetSelected), std::move(onClear), nullptr,
                                      QStringLiteral("Date Filter (F2)"), this)) {
    setObjectName(QStringLiteral("presetDropdown"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(dropdown_);
}

} // namespace corvane
