// The one way a form answers a submit that fails validation: the submit area shakes,
// collapsed sections that hide a field in error open, the first field in error (the highest
// on screen) scrolls to a quarter of the view's height and takes the keyboard focus. Error
// toasts that the validator raises before its first wait are held back meanwhile; once the
// check has failed, the first of them is shown, or a general line when it raised none, so a
// refusal always says why.
#pragma once

#include "platform/state/rx.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace corvane {

class ShakeWidget;

class FormValidationUX final {
public:
    FormValidationUX() = delete;

    static constexpr int sectionOpenDelayMs = 350;
    static constexpr int scrollDurationMs = 600;
    static constexpr double scrollAlignment = 0.25;
    // Object name of the scroll animations (tests drive them by their current time).
    static constexpr const char* scrollAnimationName = "formValidationScroll";
    // What a failed check says when it raised no message of its own.
    static inline const QString markedFieldsMessage =
        QStringLiteral("Please fill in the marked fields");

    // True from a failed submission until the next validation run or reset.
    [[nodiscard]] static platform::state::Rx<bool>& submitAttempted();
    // Whether error toasts are held back now.
    [[nodiscard]] static bool toastsSuppressed();

    // Runs `validator` with error toasts held back until it first waits. On failure sets
    // submitAttempted, shows the first held-back message once (or markedFieldsMessage when
    // the check showed none at all) and, after the next frame (if `context` still exists),
    // the feedback of handleInvalidSubmit. Gives the validator's result.
    static QCoro::Task<bool> runValidation(QWidget* context, ShakeWidget* shakeKey,
                                           std::function<QCoro::Task<bool>()> validator);
    static QCoro::Task<bool> runValidation(QWidget* context, ShakeWidget* shakeKey,
                                           std::function<bool()> validator);

    // Runs `action` with error toasts held back; the previous state is put back as soon as
    // `action` returns (also when it throws). For a coroutine that is its first wait.
    template <typename F>
    static auto suppressToasts(F&& action) -> decltype(action()) {
        const Restore restore(toastsSuppressed());
        setToastsSuppressed(true);
        return action();
    }

    // Shakes `shakeKey`, opens the sections that hide a field in error below `context`, then
    // (350 ms later when one opened) scrolls to the first such field and focuses it.
    static void handleInvalidSubmit(QWidget* context, ShakeWidget* shakeKey);
    // Scrolls to the first laid-out field in error below `context` and focuses it.
    static void scrollToFirstError(QWidget* context);
    // The fields in error below `context`, in tree order.
    [[nodiscard]] static QList<QWidget*> faultyFields(QWidget* context);
    // Schedules submitAttempted = false for after the next frame.
    static void reset();

private:
    struct Restore {
        explicit Restore(bool previous)
            : previous(previous) {}
        ~Restore() { setToastsSuppressed(previous); }
        Restore(const Restore&) = delete;
        Restore& operator=(const Restore&) = delete;
        bool previous;
    };
    static void setToastsSuppressed(bool suppressed);
};

} // namespace corvane
