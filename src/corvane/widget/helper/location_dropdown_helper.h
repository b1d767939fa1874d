// The customer home's app-bar row: the chosen location (LocationAppbarDropdown, filling the
// width) and, after a 12-point gap, the notification bell, which pushes "/notification". The
// caller builds a new row whenever the location changes; the dropdown carries the location as
// its key ("no-location" without one).
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace corvane {

class LocationDropdownHelper final {
public:
    LocationDropdownHelper() = delete;

    static constexpr int gap = 12;
    static constexpr const char* keyProperty = "key";

    // `city`: the city of a picked place, shown under the location (LocationAppbarDropdown).
    [[nodiscard]] static QWidget* buildLocationDropdown(std::function<void()> onTap,
                                                        std::optional<QString> location,
                                                        QWidget* parent = nullptr,
                                                        QString city = {});
    // The key of the dropdown for a location.
    [[nodiscard]] static QString keyFor(const std::optional<QString>& location);
};

} // namespace corvane
