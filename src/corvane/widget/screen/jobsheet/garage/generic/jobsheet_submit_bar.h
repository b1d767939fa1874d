// The submit bar under a job card form (the vehicle job card and the laundry one): the button
// with its label and lock following the job sheet controller, the shake of a failed check,
// the lift clear of a shell's bottom bar, and the press: one submit at a time, the host's
// block first, then the fields' errors shown, the check run through FormValidationUX (which
// scrolls to the first field in error) and, when it passes, the host's submit.
//
//     JobsheetSubmitBarOptions o;
//     o.namePrefix = QStringLiteral("laundry");     // laundrySubmitBar, ...Button, ...Shake
//     o.form = this;
//     o.controller = controller.get();
//     o.label = [this] { return submitLabel(); };
//     o.isLocked = [this] { return isSubmitLocked(); };
//     o.showErrors = [c] { c->triggerInitialValidation(); };
//     o.check = [this] { return _validateLaundryForm(); };
//     o.onSubmit = options.onSubmit;
//     column->addWidget(new JobsheetSubmitBar(std::move(o)));
#pragma once

#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <vector>

namespace corvane {

class GenericJobsheetController;
class NormalButton;
class ShakeWidget;

struct JobsheetSubmitBarOptions {
    // The object names are the prefix followed by "SubmitBar", "SubmitButton", "SubmitShake".
    QString namePrefix{};
    // The form the check runs over (its fields in error are scrolled to).
    QWidget* form = nullptr;
    // Its isLoading shows the spinner and refuses presses; its login, status, edit mode and
    // rework flags refresh the label and the lock. Must outlive the bar.
    GenericJobsheetController* controller = nullptr;
    // A tab of a shell with a bottom bar: the bar is lifted clear of it.
    bool isNestedInTabBar = false;
    std::function<QString()> label{};
    // The button takes no press.
    std::function<bool()> isLocked{};
    // Consulted first on every press; when it answers true only onSubmitBlocked runs.
    std::function<bool()> isSubmitBlocked{};
    std::function<void()> onSubmitBlocked{};
    // Runs first on a press that goes ahead: the fields show their errors.
    std::function<void()> showErrors{};
    // The check, a moment after the errors were shown; none counts as passed.
    std::function<bool()> check{};
    std::function<QCoro::Task<>()> onSubmit{};
};

class JobsheetSubmitBar final : public QWidget {
    Q_OBJECT

public:
    // The shell shows a left rail instead of a bottom bar from this window width on.
    static constexpr int kRailWindowWidth = 1024;
    static constexpr int kBarLift = 82;
    static constexpr int kBarPadding = 12;
    // From the errors shown to the check.
    static constexpr int kCheckDelayMs = 50;

    explicit JobsheetSubmitBar(JobsheetSubmitBarOptions options, QWidget* parent = nullptr);
    ~JobsheetSubmitBar() override;

    // "Create Job Card" for a new job card; for one being edited "Close Job Card" (shop, ready
    // for delivery) or "Delivered Job Card" (other logins, ready), else "Update Job Card".
    [[nodiscard]] static QString standardLabel(const GenericJobsheetController& controller);

    // The press of the button.
    void submit();
    // Takes the label and the lock again.
    void refresh();
    // Takes the bottom padding again (the window's width may have changed).
    void refreshPadding();
    [[nodiscard]] int bottomPadding() const;
    [[nodiscard]] bool isSubmitting() const { return submitting_; }
    [[nodiscard]] NormalButton* button() const { return button_; }
    [[nodiscard]] ShakeWidget* shakeKey() const { return shakeKey_; }

private:
    QCoro::Task<> runSubmit();

    JobsheetSubmitBarOptions options_;
    QPointer<NormalButton> button_;
    QPointer<ShakeWidget> shakeKey_;
    // From the press until the submit has ended: a second press does nothing.
    bool submitting_ = false;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
