/*
 * Static navigation calls that look up the current Navigator afresh each time and forward to it,
 * so no navigator is kept between calls. Without one they do nothing and give null or false,
 * except that withDashboardArguments still returns its map. The coroutines push first and then
 * wait for the screen's closing value.
 */
#include "corvane/utils/app_navigation.h"

#include "corvane/utils/routing_state.h"

#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"

namespace corvane {

namespace {

using platform::async::PendingResult;
using platform::nav::Navigator;

} // namespace

// A QCoro task runs at once up to its first suspension, so the arguments are recorded and the
// route pushed before the caller gets the task. Parameters are taken by value because they must
// live in the coroutine frame.
QCoro::Task<QVariant> AppNavigation::toNamed(QString route, QVariant arguments) {
    Navigator* navigator = Navigator::current();
    if (navigator == nullptr) {
        co_return QVariant();
    }
    RoutingState::record(arguments);
    co_return co_await PendingResult::wait(navigator->pushNamed(route, arguments));
}

bool AppNavigation::back(const QVariant& result) {
    Navigator* navigator = Navigator::current();
    return navigator != nullptr && navigator->back(result);
}

void AppNavigation::requestBack() {
    if (Navigator* navigator = Navigator::current())
        platform::async::fireAndForget(navigator->requestBack(), navigator);
}

QPointer<QWidget> AppNavigation::currentScreen() {
    const Navigator* navigator = Navigator::current();
    return navigator != nullptr ? navigator->currentScreen() : nullptr;
}

bool AppNavigation::close(const QWidget* screen, const QVariant& result) {
    Navigator* navigator = Navigator::current();
    return navigator != nullptr && navigator->close(screen, result);
}

QCoro::Task<QVariant> AppNavigation::to(platform::nav::PageBuilder builder, QString routeName) {
    Navigator* navigator = Navigator::current();
    // Only the current route is compared: with "/a" current, asking for "/a" gives null at once,
    // while an "/a" further down does not stop the push.
    if (navigator == nullptr || navigator->currentRoute() == routeName) {
        co_return QVariant();
    }
    co_return co_await PendingResult::wait(navigator->push(builder, routeName));
}

QVariantMap AppNavigation::withDashboardArguments(QVariantMap arguments) {
    Navigator* navigator = Navigator::current();
    const QString current = navigator != nullptr ? navigator->currentRoute() : QString();
    arguments.insert(QStringLiteral("from_dashboard"), true);
    arguments.insert(QStringLiteral("show_back_to_list"), true);
    // insert() replaces a value the caller passed under the same key. Opened from "/jobs",
    // parent_route is "/jobs"; with an empty current route it is "/garage".
    arguments.insert(QStringLiteral("parent_route"),
                     current.isEmpty() ? QStringLiteral("/garage") : current);
    return arguments;
}

QCoro::Task<QVariant> AppNavigation::toNamedFromDashboard(QString route, QVariantMap arguments) {
    Navigator* navigator = Navigator::current();
    if (navigator == nullptr) {
        co_return QVariant();
    }
    // Must come before the push, since it reads the current route as the parent.
    const QVariantMap full = withDashboardArguments(std::move(arguments));
    RoutingState::record(full);
    co_return co_await PendingResult::wait(navigator->pushNamed(route, full));
}

QCoro::Task<QVariant> AppNavigation::toFromDashboard(platform::nav::PageBuilder builder,
                                                     QString routeName) {
    Navigator* navigator = Navigator::current();
    if (navigator == nullptr || navigator->currentRoute() == routeName) {
        co_return QVariant();
    }
    const QVariantMap arguments = withDashboardArguments({});
    co_return co_await PendingResult::wait(navigator->push(builder, routeName, arguments));
}

} // namespace corvane
