// A small on/off switch without a label of its own (the screen names it with
// setAccessibleName or a buddy label). It is a checkable button that does not change by
// itself: a click (or Space) calls onChanged with the opposite value; without onChanged it is
// disabled (faded, arrow pointer); it is faded too while its screen disables it.
#pragma once

#include <QAbstractButton>

#include <functional>

class QVariantAnimation;

namespace corvane {

class CustomSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int durationMs = 200;

    CustomSwitch(bool value, std::function<void(bool)> onChanged, QWidget* parent = nullptr);

    void setValue(bool value);
    [[nodiscard]] bool value() const { return value_; }
    [[nodiscard]] bool isSwitchEnabled() const { return static_cast<bool>(onChanged_); }
    [[nodiscard]] QVariantAnimation* animation() const { return animation_; }
    // 0: thumb at the left (off) to 1: at the right (on).
    [[nodiscard]] qreal position() const { return position_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}
    void checkStateSet() override {}

private:
    bool value_;
    std::function<void(bool)> onChanged_;
    qreal position_;
    QVariantAnimation* animation_;
};

} // namespace corvane
