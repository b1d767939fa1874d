// The fuel level of a job card: a continuous slider from 0 to 100 (kept in tenths, so a drag
// is smooth) that reports the level rounded to a whole number. Inert while disabled; while
// locked a press, the start of a drag or an arrow key shows why and changes nothing.
#pragma once

#include <QSlider>

#include <functional>

namespace corvane {

class FuelLevelSlider final : public QSlider {
    Q_OBJECT
public:
    static constexpr int kSteps = 10;

    explicit FuelLevelSlider(QWidget* parent = nullptr);

    // The shown level (no report).
    void setLevel(int level);
    // The position in level units (62.6 is 626 tenths); reports the rounded level.
    void moveTo(double level);
    [[nodiscard]] double position() const { return double(value()) / kSteps; }

    void setOnLevelChanged(std::function<void(int)> onChanged) {
        onChanged_ = std::move(onChanged);
    }
    // Called on a touch while locked.
    void setOnLockedTouch(std::function<void()> onLocked) { onLocked_ = std::move(onLocked); }
    void setLocked(bool locked) { locked_ = locked; }
    [[nodiscard]] bool isLocked() const { return locked_; }

    // Whole level of a position in tenths, halves rounded up.
    [[nodiscard]] static int roundedLevel(int tenths) { return (tenths + kSteps / 2) / kSteps; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void report(int tenths);

    std::function<void(int)> onChanged_;
    std::function<void()> onLocked_;
    bool locked_ = false;
    bool syncing_ = false;
};

} // namespace corvane
