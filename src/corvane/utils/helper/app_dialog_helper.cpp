/*
 * Opens dialogs and sheets one at a time. Each of the four entry points first refuses a gone
 * asker, then takes the lock, packs its arguments into a Request and awaits openLocked, which
 * builds and shows the content, waits for its closing value and schedules the release. The lock is
 * a plain flag and counter without a mutex, shared by all calls, so everything here belongs on the
 * GUI thread.
 */
#include "corvane/utils/helper/app_dialog_helper.h"

#include "platform/async/clock.h"
#include "platform/async/guard.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"

#include <QWidget>

#include <exception>
#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace corvane {

namespace {

bool g_locked = false;
// Each taking of the lock has its own generation, so that a release scheduled for an earlier
// one (or one made before resetLock()) leaves a newer lock alone.
quint64 g_lockGeneration = 0;

// The generation of the lock taken now, or 0 when it is taken already.
quint64 acquireLock() {
    // The counter is raised before it is returned, so the first generation is 1 and 0 is free to
    // mean "refused".
    if (g_locked) {
        return 0;
    }
    g_locked = true;
    return ++g_lockGeneration;
}

void releaseNow(quint64 generation) {
    // Say a dialog of generation 4 closes, resetLock() raises the counter to 5 and the next dialog
    // takes 6: the late release for 4 then changes nothing. Releasing the same generation twice is
    // harmless too.
    if (generation == g_lockGeneration) {
        g_locked = false;
    }
}

void releaseLater(quint64 generation) {
    platform::async::Clock::instance().callAfter(AppDialogHelper::releaseDelayMs, nullptr,
                                                 [generation] { releaseNow(generation); });
}

platform::ui::OverlayHost* overlaysFor(QWidget* context) {
    QWidget* anchor = context;
    if (anchor == nullptr) {
        if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr) {
            anchor = navigator->host();
        }
    }
    platform::ui::OverlayHost* host = platform::ui::OverlayHost::of(anchor);
    if (host == nullptr) {
        // Thrown inside the try block of openLocked, which deletes the content and schedules the
        // release.
        throw std::runtime_error("No window with an overlay host to open the dialog in");
    }
    return host;
}

enum class Kind { Dialog, Sheet };

// For a sheet the barrier setting is read from `sheet`; the request's own barrierDismissible
// counts for dialogs only.
struct Request {
    Kind kind = Kind::Dialog;
    QWidget* context = nullptr;
    std::function<QWidget*()> build;
    bool barrierDismissible = true;
    SheetStyle sheet;
};

// Takes the lock's generation, opens, waits for the close and schedules the release; a failure
// is passed on after the release is scheduled. A replace of the whole stack in the dialog's
// window releases the lock at once instead.
QCoro::Task<QVariant> openLocked(Request request, quint64 generation) {
    // Declared outside the try block because the handler needs both to tell whether the content
    // was already handed to the host.
    std::shared_ptr<platform::async::PendingResult> pending;
    QWidget* content = nullptr;
    QMetaObject::Connection sweep;
    try {
        // The builder runs only with the lock held, so a refused call builds nothing. An empty
        // builder counts as one that returned null.
        content = request.build ? request.build() : nullptr;
        if (content == nullptr) {
            throw std::runtime_error("The dialog has no content");
        }
        platform::ui::OverlayHost* host = overlaysFor(request.context);
        if (request.kind == Kind::Dialog) {
            platform::ui::DialogOptions options;
            options.barrierDismissible = request.barrierDismissible;
            pending = host->showDialog(content, options);
        } else {
            platform::ui::SheetOptions options;
            options.backgroundColor = request.sheet.backgroundColor;
            // Copied only when given, so that otherwise the default of SheetOptions stays.
            if (request.sheet.topCornerRadius.has_value()) {
                options.topCornerRadius = *request.sheet.topCornerRadius;
            }
            options.isScrollControlled = request.sheet.isScrollControlled;
            options.barrierDismissible = request.sheet.barrierDismissible;
            pending = host->showSheet(content, options);
        }
        // Until the release is due: the caller resumes a turn after the close, and the next
        // screen must not wait for that nor for the 100 ms.
        sweep = QObject::connect(host, &platform::ui::OverlayHost::allClosed, host,
                                 [generation] { releaseNow(generation); });
    } catch (...) {
        // Still null means that neither show call returned, so the content is deleted here; for a
        // null content this does nothing.
        if (pending == nullptr) {
            delete content;
        }
        // Without this a failed opening would leave the lock taken and later dialogs would be
        // refused.
        releaseLater(generation);
        throw;
    }
    const QVariant value = co_await platform::async::PendingResult::wait(pending);
    // The connection is kept until the timer fires, so a replaced stack can still release the lock
    // within the 100 ms. It is then cut, or each dialog opened would leave one more connection on
    // the host.
    platform::async::Clock::instance().callAfter(AppDialogHelper::releaseDelayMs, nullptr,
                                                 [generation, sweep] {
                                                     QObject::disconnect(sweep);
                                                     releaseNow(generation);
                                                 });
    co_return value;
}

bool widgetGone(const QWidget* widget) {
    // The walk starts at the widget itself and goes up through its parents, so a widget nested
    // deep in a closed layer counts as gone. Without a current navigator only this walk decides.
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (const auto* layer = qobject_cast<const platform::ui::ModalLayer*>(at);
            layer != nullptr && layer->isClosed()) {
            return true;
        }
    }
    const platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    return navigator != nullptr && !navigator->isOnStack(widget);
}

// Nothing opens for a gone asker; the content taken over goes.
bool refusedFor(std::initializer_list<const QObject*> askers, QWidget* content = nullptr) {
    for (const QObject* asker : askers) {
        if (AppDialogHelper::isGone(asker)) {
            // Returning at the first gone asker also makes sure the content is deleted only once.
            delete content;
            return true;
        }
    }
    return false;
}

} // namespace

bool AppDialogHelper::isGone(const QObject* asker) {
    if (asker == nullptr) {
        return false;
    }
    if (!platform::async::Guard(asker).isAlive()) {
        return true;
    }
    // An asker that is not a widget, such as a controller, is judged by the guard alone.
    const auto* widget = qobject_cast<const QWidget*>(asker);
    return widget != nullptr && widgetGone(widget);
}

QCoro::Task<QVariant> AppDialogHelper::getDialog(QWidget* content, bool barrierDismissible,
                                                 const QObject* owner) {
    // Checked before the lock is taken, so a gone asker does not hold up the next dialog.
    if (refusedFor({owner}, content)) {
        co_return QVariant();
    }
    const quint64 generation = acquireLock();
    if (generation == 0) {
        delete content;
        co_return QVariant();
    }
    Request request;
    request.kind = Kind::Dialog;
    // Wraps the ready widget as a builder so that openLocked treats both forms alike. The context
    // stays null, which selects the current navigator's window.
    request.build = [content] { return content; };
    request.barrierDismissible = barrierDismissible;
    // From here openLocked has the duty to release this generation. The request is moved into its
    // coroutine frame and so outlives the suspension.
    co_return co_await openLocked(std::move(request), generation);
}

QCoro::Task<QVariant> AppDialogHelper::showDialog(QWidget* context, ContentBuilder builder,
                                                  bool barrierDismissible, const QObject* owner) {
    if (refusedFor({context, owner})) {
        co_return QVariant();
    }
    const quint64 generation = acquireLock();
    // Nothing to delete here, as the builder has not run yet.
    if (generation == 0) {
        co_return QVariant();
    }
    Request request;
    request.kind = Kind::Dialog;
    request.context = context;
    request.build = std::move(builder);
    request.barrierDismissible = barrierDismissible;
    co_return co_await openLocked(std::move(request), generation);
}

QCoro::Task<QVariant>
AppDialogHelper::showModalBottomSheet(QWidget* context, ContentBuilder builder, SheetStyle style) {
    if (refusedFor({context})) {
        co_return QVariant();
    }
    const quint64 generation = acquireLock();
    if (generation == 0) {
        co_return QVariant();
    }
    Request request;
    request.kind = Kind::Sheet;
    request.context = context;
    request.build = std::move(builder);
    request.sheet = style;
    co_return co_await openLocked(std::move(request), generation);
}

QCoro::Task<QVariant> AppDialogHelper::getBottomSheet(QWidget* content,
                                                      std::optional<QColor> backgroundColor,
                                                      bool isScrollControlled,
                                                      const QObject* owner) {
    if (refusedFor({owner}, content)) {
        co_return QVariant();
    }
    const quint64 generation = acquireLock();
    if (generation == 0) {
        delete content;
        co_return QVariant();
    }
    Request request;
    request.kind = Kind::Sheet;
    request.build = [content] { return content; };
    // The corner radius and the barrier setting keep their SheetStyle defaults, so a tap on the
    // dimmed area may close this sheet.
    request.sheet.backgroundColor = backgroundColor;
    request.sheet.isScrollControlled = isScrollControlled;
    co_return co_await openLocked(std::move(request), generation);
}

// Stays true after a normal close until the delayed release has run.
bool AppDialogHelper::isLocked() {
    return g_locked;
}

void AppDialogHelper::resetLock() {
    g_locked = false;
    // Gives releases still scheduled a number that no longer matches.
    ++g_lockGeneration;
}

} // namespace corvane
