// The date preset menu without a shortcut handle: a WebPresetDropdown with the same five
// values (chosen preset, start and end date, the pick and the clear callbacks).
#pragma once

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvane {

class WebPresetDropdown;

class PresetDropdown final : public QWidget {
    Q_OBJECT
public:
    PresetDropdown(QString selectedPreset, std::optional<QDate> startDate,
                   std::optional<QDate> endDate,
                   std::function<void(const QString&)> onPresetSelected,
                   std::function<void()> onClear, QWidget* parent = nullptr);

    [[nodiscard]] WebPresetDropdown* dropdown() const { return dropdown_; }

private:
    WebPresetDropdown* dropdown_;
};

} // namespace corvane
