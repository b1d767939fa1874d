// The app bar's location row, 52 high and as wide as its slot: a pin on a tile tinted with
// the primary colour, then the chosen location over "Current location", or "Tap to choose
// location" over "Select location" when there is none (an empty text counts as none). Each
// line is cut with an ellipsis. A click anywhere calls onTap (the owner opens the picker and
// builds the row again with the new location).
#pragma once

#include <QAbstractButton>

#include <functional>
#include <optional>

namespace corvane {

class LocationAppbarDropdown final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int rowHeight = 52;

    // `city`: the city of a place the user picked; empty for the device's own position.
    LocationAppbarDropdown(std::optional<QString> location, std::function<void()> onTap,
                           QWidget* parent = nullptr, QString city = {});

    // The first line: the location, or "Tap to choose location".
    [[nodiscard]] QString titleText() const;
    // The second line: the picked place's city, "Current location" for the device's own
    // position, or "Select location" without a location.
    [[nodiscard]] QString subtitleText() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    [[nodiscard]] bool hasLocation() const;

    std::optional<QString> location_;
    QString city_;
    std::function<void()> onTap_;
};

} // namespace corvane
