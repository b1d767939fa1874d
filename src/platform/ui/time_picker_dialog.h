// The toolkit's time-of-day dialog: an hour and minute on the 12-hour clock with its AM/PM
// marker (always written in English), "Cancel" and "OK". It is opened on a window's overlay
// host directly, so it neither takes nor respects the app's dialog lock: it is the step that
// follows another picker while that picker's lock is still held.
#pragma once

#include <QTime>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QPushButton;
class QTimeEdit;

namespace platform::ui {

class TimePickerDialog final : public QWidget {
    Q_OBJECT
public:
    explicit TimePickerDialog(QTime initial, QWidget* parent = nullptr);

    [[nodiscard]] QTime time() const;
    [[nodiscard]] QTimeEdit* timeEdit() const { return edit_; }
    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTimeEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Opens the dialog over `context`'s window, starting at `initial` (seconds dropped); gives the
// chosen time, or nothing when cancelled, dismissed or when the window has no overlay host.
QCoro::Task<std::optional<QTime>> showTimePicker(QWidget* context, QTime initial);

} // namespace platform::ui
