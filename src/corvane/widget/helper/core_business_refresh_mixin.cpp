#include "corvane/widget/helper/core_business_refresh_mixin.h"

#include "corvane/widget/helper/core_business_refresh_helper.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"

#include <QLayout>
#include <QTimer>
#include <QWidget>

namespace corvane {

namespace {

// Whether `screen` lies on one of the current navigator's pages. A page removed from the
// stack stays a child of the host until it is deleted, but leaves the host's layout at once.
bool isHosted(const QWidget* screen) {
    platform::nav::Navigator* const navigator = platform::nav::Navigator::current();
    if (!screen || !navigator)
        return false;
    const QWidget* const host = navigator->host();
    const QWidget* page = screen;
    while (page && page->parentWidget() != host)
        page = page->parentWidget();
    return page && host->layout() && host->layout()->indexOf(page) >= 0;
}

// Whether `screen` is on the navigator's top page.
bool isOnCurrentPage(const QWidget* screen) {
    platform::nav::Navigator* const navigator = platform::nav::Navigator::current();
    if (!screen || !navigator)
        return false;
    const QWidget* page = navigator->currentPage();
    return page && (page == screen || page->isAncestorOf(screen));
}

} // namespace

CoreBusinessRefreshMixin::CoreBusinessRefreshMixin(QObject* parent)
    : QObject(parent) {}

CoreBusinessRefreshMixin::~CoreBusinessRefreshMixin() = default;

void CoreBusinessRefreshMixin::initCoreBusinessHelper(ProfileDetailController* profileController) {
    helper_ = std::make_unique<CoreBusinessRefreshHelper>(profileController);
}

void CoreBusinessRefreshMixin::checkRouteAndRefresh(QWidget* screen, bool skip,
                                                    std::function<void()> refresh) {
    if (!isHosted(screen))
        return;
    const bool isCurrent = isOnCurrentPage(screen);
    if (isCurrent && !wasCurrent_.value_or(false) && !skip && refresh) {
        const QPointer<QWidget> shown(screen);
        // The screen may be closed before the turn ends: it then runs nothing.
        QTimer::singleShot(0, screen, [shown, refresh = std::move(refresh)] {
            if (shown && isHosted(shown))
                refresh();
        });
    }
    wasCurrent_ = isCurrent;
}

void CoreBusinessRefreshMixin::followRoute(QWidget* screen, std::function<bool()> skip,
                                           std::function<void()> refresh) {
    const QPointer<QWidget> watched(screen);
    auto check = [this, watched, skip = std::move(skip), refresh = std::move(refresh)] {
        if (watched)
            checkRouteAndRefresh(watched, skip && skip(), refresh);
    };
    if (platform::nav::Navigator* const navigator = platform::nav::Navigator::current())
        connect(navigator, &platform::nav::Navigator::routeChanged, this,
                [check](const QString&) { check(); });
    QTimer::singleShot(0, this, check);
}

} // namespace corvane
