#include "corvane/utils/helper/navigation_helper.h"

#include "corvane/core/session.h"
#include "platform/nav/navigator.h"

#include <QHash>
#include <QVariantMap>

namespace corvane {

namespace {

QHash<QString, NavigationHelper::ShellSwitch>& shellTable() {
    static QHash<QString, NavigationHelper::ShellSwitch> table;
    return table;
}

// Switches the shell of `loginType` to tab 0; false when it is unbound or not registered.
bool switchShell(const QString& loginType) {
    const NavigationHelper::ShellSwitch shellSwitch = shellTable().value(loginType);
    return shellSwitch && shellSwitch(platform::state::Registry::instance());
}

// The route's name without its query part.
QString routeName(const QString& route) {
    return route.section(QLatin1Char('?'), 0, 0);
}

} // namespace

const QStringList& NavigationHelper::shellLoginTypes() {
    static const QStringList types{QStringLiteral("shop"),
                                   QStringLiteral("garage"),
                                   QStringLiteral("garage_employee"),
                                   QStringLiteral("shop_employee"),
                                   QStringLiteral("customer"),
                                   QStringLiteral("salesman")};
    return types;
}

const QStringList& NavigationHelper::fallbackLoginTypes() {
    // The same order as the table.
    return shellLoginTypes();
}

bool NavigationHelper::isShellRoute(const QString& route) {
    static const QStringList routes{QStringLiteral("/garage"),   QStringLiteral("/shop"),
                                    QStringLiteral("/employee"), QStringLiteral("/shopEmployee"),
                                    QStringLiteral("/customer"), QStringLiteral("/salesmen")};
    return routes.contains(routeName(route));
}

void NavigationHelper::bindShellErased(const QString& loginType, ShellSwitch shellSwitch) {
    shellTable().insert(loginType, std::move(shellSwitch));
}

void NavigationHelper::unbindShell(const QString& loginType) {
    shellTable().remove(loginType);
}

QCoro::Task<> NavigationHelper::navigateToFirstScreenWithIndex0() {
    platform::nav::Navigator* const navigator = platform::nav::Navigator::current();
    if (!navigator)
        co_return;
    const bool onShell = isShellRoute(navigator->currentRoute());
    // The shell lives below the current screen: close that screen.
    const auto closeScreenAbove = [navigator, onShell] {
        if (!onShell)
            navigator->back();
    };

    // The role's own shell, or its first route afresh.
    try {
        const QString loginType = Session::loginType().value_or(QString());
        if (shellLoginTypes().contains(loginType)) {
            if (switchShell(loginType)) {
                closeScreenAbove();
                co_return;
            }
            navigator->replaceAllNamed(Session::firstRouteFor(loginType),
                                       QVariantMap{{QStringLiteral("initialTab"), 0}});
            co_return;
        }
    } catch (...) {
        // A failure here tries the living shells.
    }

    // No login type, an unknown one, or a failure: the first shell that lives.
    for (const QString& loginType : fallbackLoginTypes()) {
        try {
            if (switchShell(loginType)) {
                closeScreenAbove();
                co_return;
            }
        } catch (...) {
            // The next candidate.
        }
    }
    navigator->back();
}

} // namespace corvane
