// The days picker: a white card with corner radius 20 holding the title "Select Duration
// (Days)", the wheel of the numbers `minDays` to `maxDays` (opened on the start value limited
// to that range) and the footer "Cancel" / "Confirm". It closes only by a button, a click
// outside or Escape; Enter on the wheel confirms.
#pragma once

#include <QWidget>

class QLabel;

namespace corvane {

class DaysWheel;
class NormalButton;

class DaysPickerDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int cornerRadius = 20;

    DaysPickerDialog(int minDays, int maxDays, int initialDays, QWidget* parent = nullptr);

    [[nodiscard]] int selectedDays() const;
    [[nodiscard]] DaysWheel* wheel() const { return wheel_; }
    [[nodiscard]] NormalButton* confirmButton() const { return confirm_; }
    [[nodiscard]] NormalButton* cancelButton() const { return cancel_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    DaysWheel* wheel_ = nullptr;
    NormalButton* cancel_ = nullptr;
    NormalButton* confirm_ = nullptr;
};

} // namespace corvane
