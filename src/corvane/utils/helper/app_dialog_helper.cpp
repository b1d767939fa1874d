#include "corvane/utils/helper/app_dialog_helper.h"

#include "platform/async/clock.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/ui/overlay_host.h"

#include <QWidget>

#include <exception>
#include <memory>
#include <stdexcept>

namespace corvane {

namespace {

bool g_locked = false;
// Tells a release scheduled before resetLock() apart from the current lock.
quint64 g_lockGeneration = 0;

bool acquireLock() {
    if (g_locked) {
        return false;
    }
    g_locked = true;
    ++g_lockGeneration;
    return true;
}

void releaseLock() {
    const quint64 generation = g_lockGeneration;
    platform::async::Clock::instance().callAfter(AppDialogHelper::releaseDelayMs, nullptr,
                                                 [generation] {
                                                     if (generation == g_lockGeneration) {
                                                         g_locked = false;
                                                     }
                                                 });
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
        throw std::runtime_error("No window with an overlay host to open the dialog in");
    }
    return host;
}

enum class Kind { Dialog, Sheet };

struct Request {
    Kind kind = Kind::Dialog;
    QWidget* context = nullptr;
    std::function<QWidget*()> build;
    bool barrierDismissible = true;
    SheetStyle sheet;
};

// Takes the lock, opens, waits for the close and schedules the release; a failure is passed
// on after the release is scheduled.
QCoro::Task<QVariant> openLocked(Request request) {
    std::shared_ptr<platform::async::PendingResult> pending;
    QWidget* content = nullptr;
    try {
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
            if (request.sheet.topCornerRadius.has_value()) {
                options.topCornerRadius = *request.sheet.topCornerRadius;
            }
            options.isScrollControlled = request.sheet.isScrollControlled;
            options.barrierDismissible = request.sheet.barrierDismissible;
            pending = host->showSheet(content, options);
        }
    } catch (...) {
        if (pending == nullptr) {
            delete content;
        }
        releaseLock();
        throw;
    }
    const QVariant value = co_await platform::async::PendingResult::wait(pending);
    releaseLock();
    co_return value;
}

} // namespace

QCoro::Task<QVariant> AppDialogHelper::getDialog(QWidget* content, bool barrierDismissible) {
    if (!acquireLock()) {
        delete content;
        co_return QVariant();
    }
    Request request;
    request.kind = Kind::Dialog;
    request.build = [content] { return content; };
    request.barrierDismissible = barrierDismissible;
    co_return co_await openLocked(std::move(request));
}

QCoro::Task<QVariant> AppDialogHelper::showDialog(QWidget* context, ContentBuilder builder,
                                                  bool barrierDismissible) {
    if (!acquireLock()) {
        co_return QVariant();
    }
    Request request;
    request.kind = Kind::Dialog;
    request.context = context;
    request.build = std::move(builder);
    request.barrierDismissible = barrierDismissible;
    co_return co_await openLocked(std::move(request));
}

QCoro::Task<QVariant>
AppDialogHelper::showModalBottomSheet(QWidget* context, ContentBuilder builder, SheetStyle style) {
    if (!acquireLock()) {
        co_return QVariant();
    }
    Request request;
    request.kind = Kind::Sheet;
    request.context = context;
    request.build = std::move(builder);
    request.sheet = style;
    co_return co_await openLocked(std::move(request));
}

QCoro::Task<QVariant> AppDialogHelper::getBottomSheet(QWidget* content,
                                                      std::optional<QColor> backgroundColor,
                                                      bool isScrollControlled) {
    if (!acquireLock()) {
        delete content;
        co_return QVariant();
    }
    Request request;
    request.kind = Kind::Sheet;
    request.build = [content] { return content; };
    request.sheet.backgroundColor = backgroundColor;
    request.sheet.isScrollControlled = isScrollControlled;
    co_return co_await openLocked(std::move(request));
}

bool AppDialogHelper::isLocked() {
    return g_locked;
}

void AppDialogHelper::resetLock() {
    g_locked = false;
    ++g_lockGeneration;
}

} // namespace corvane
