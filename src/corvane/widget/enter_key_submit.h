// Enter (or the keypad's Enter) pressed anywhere in a form presses the form's primary button,
// as the sign-in form does: the fields let the key through, and the button is pressed only
// while it would take a click (shown, enabled, not busy), so a form that is sending is not
// sent twice. Multi-line editors keep the key for their line breaks.
//
//     EnterKeySubmit::install(form, submitButton);
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace corvane {

class EnterKeySubmit final : public QObject {
    Q_OBJECT
public:
    // Watches `form` (and owns the watcher through it); `button` is pressed on Enter.
    static EnterKeySubmit* install(QWidget* form, QAbstractButton* button);

    [[nodiscard]] QAbstractButton* button() const { return button_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EnterKeySubmit(QWidget* form, QAbstractButton* button);

    QPointer<QAbstractButton> button_;
};

} // namespace corvane
