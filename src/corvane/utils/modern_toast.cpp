/*
 * Builds and shows the app's toasts. Each show call requests a haptic, turns the message and
 * options into a spec, and hands that to the overlay host of the window found from the context.
 * Errors pass a gate first: while the suppression callback returns true and the call is not
 * forced, the text goes to the held-error sink and nothing is shown. The callback, the sink and
 * the error count are function-local statics, so one set serves the whole process.
 */
#include "corvane/utils/modern_toast.h"

#include "corvane/utils/app_colors.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QDebug>

#include <exception>

namespace corvane {

namespace {

// Returned by reference so that the setter and errorsSuppressed work on one object, which is built
// at first use whatever the order of static initialisation elsewhere.
std::function<bool()>& suppression() {
    static std::function<bool()> source;
    return source;
}

// Empty until a sink is set. showError tests it before the call, because calling an empty
// std::function throws std::bad_function_call.
std::function<void(const QString&, QWidget*)>& heldSink() {
    static std::function<void(const QString&, QWidget*)> sink;
    return sink;
}

// Raised by showError before the host is looked up, so an error that finds no overlay host is
// counted too.
quint64& shownErrors() {
    static quint64 count = 0;
    return count;
}

enum class Feedback { Light, Medium, Selection };

// The show methods call this before present, so a std::exception must not leave it: the toast
// would then be lost over a missing vibration.
void requestHaptic(Feedback feedback) {
    using platform::services::ServiceId;
    using platform::services::Services;
    try {
        Services& services = Services::instance();
        if (!services.isInstalled(ServiceId::Haptics)) {
            return;
        }
        switch (feedback) {
        case Feedback::Light:
            services.haptics().lightImpact();
            break;
        case Feedback::Medium:
            services.haptics().mediumImpact();
            break;
        case Feedback::Selection:
            services.haptics().selectionClick();
            break;
        }
    } catch (const std::exception&) {
        // Hardware without haptics: nothing to do.
    }
}

// A given context is used as it is; the current navigator is asked only when there is none. The
// result may still be null.
QWidget* hostWindowOf(QWidget* context) {
    if (context != nullptr) {
        return context;
    }
    if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr) {
        return navigator->host();
    }
    return nullptr;
}

void present(const platform::ui::ToastSpec& spec, QWidget* context) {
    platform::ui::OverlayHost* host = platform::ui::OverlayHost::of(hostWindowOf(context));
    if (host == nullptr) {
        // No message-bar host: this desktop build has no platform toast to fall back on.
        qDebug().noquote() << "Toast without a window:" << spec.text;
        return;
    }
    host->showToast(spec);
}

} // namespace

QString ModernToast::composeText(const QString& message, const std::optional<QString>& title) {
    // Tests whether a title is set, not whether it has text: "Sync" with "Done" gives "Sync:
    // Done", and an empty title gives ": Done".
    return title.has_value() ? *title + QStringLiteral(": ") + message : message;
}

platform::ui::ToastSpec ModernToast::errorSpec(const QString& message,
                                               const ToastOptions& options) {
    platform::ui::ToastSpec spec;
    spec.text = composeText(message, options.title);
    spec.background = StandardShades::red50;
    spec.border = StandardShades::red;
    spec.icon = QStringLiteral("error");
    spec.iconColor = StandardShades::red;
    spec.textColor = AppColors::blackText;
    // Only an absent duration becomes 3000; an explicit 0 is passed on as 0.
    spec.durationMs = options.durationMs.value_or(defaultDurationMs);
    spec.onTap = options.onTap;
    return spec;
}

// options.onTap is not copied here, unlike in the error and info specs, so a tap handler given to
// showSuccess never reaches the bar.
platform::ui::ToastSpec ModernToast::successSpec(const QString& message,
                                                 const ToastOptions& options) {
    platform::ui::ToastSpec spec;
    spec.text = composeText(message, options.title);
    spec.background = StandardShades::green50;
    spec.border = StandardShades::green;
    spec.icon = QStringLiteral("check_circle");
    spec.iconColor = StandardShades::green;
    spec.textColor = AppColors::blackText;
    spec.durationMs = options.durationMs.value_or(defaultDurationMs);
    return spec;
}

platform::ui::ToastSpec ModernToast::infoSpec(const QString& message, const ToastOptions& options) {
    platform::ui::ToastSpec spec;
    spec.text = composeText(message, options.title);
    spec.background = StandardShades::blue50;
    spec.border = StandardShades::blue300;
    spec.icon = QStringLiteral("info_outline");
    spec.iconColor = StandardShades::blue700;
    spec.textColor = StandardShades::blue900;
    spec.durationMs = options.durationMs.value_or(defaultDurationMs);
    spec.onTap = options.onTap;
    return spec;
}

void ModernToast::showError(const QString& message, QWidget* context, const ToastOptions& options) {
    // A held-back error leaves before the count and the haptic, so silent validation neither
    // vibrates nor changes errorToastsShown.
    if (errorsSuppressed() && !options.forceShow) {
        if (heldSink())
            heldSink()(composeText(message, options.title), context);
        return;
    }
    ++shownErrors();
    requestHaptic(Feedback::Medium);
    present(errorSpec(message, options), context);
}

void ModernToast::showSuccess(const QString& message, QWidget* context,
                              const ToastOptions& options) {
    requestHaptic(Feedback::Light);
    present(successSpec(message, options), context);
}

void ModernToast::showInfo(const QString& message, QWidget* context, const ToastOptions& options) {
    requestHaptic(Feedback::Selection);
    present(infoSpec(message, options), context);
}

void ModernToast::setErrorSuppression(std::function<bool()> isSuppressed) {
    // Passing an empty function ends suppression, as errorsSuppressed then answers false.
    suppression() = std::move(isSuppressed);
}

bool ModernToast::errorsSuppressed() {
    // The callback is asked anew on each call and its answer is not stored.
    return suppression() ? suppression()() : false;
}

void ModernToast::setHeldErrorSink(std::function<void(const QString&, QWidget*)> sink) {
    heldSink() = std::move(sink);
}

quint64 ModernToast::errorToastsShown() {
    return shownErrors();
}

void showToasterrorborder(const QString& message, QWidget* context) {
    // Default options leave forceShow false, so these errors are held back during suppression.
    ModernToast::showError(message, context);
}

void showToastverifedborder(const QString& message, QWidget* context) {
    ModernToast::showSuccess(message, context);
}

} // namespace corvane
