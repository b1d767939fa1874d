// Brings the user back to the Home tab of the shell of their role (after a job sheet is saved)
// without rebuilding the shell when it lives: the shell's controller switches to tab 0 and the
// screen on top closes. Only when the role's shell is gone is its first route started afresh.
//
// The shell controllers live in higher layers, so each names itself here, as the logout
// clean-up's steps do, in the file that defines it:
//
//     [[maybe_unused]] const bool kShellBinding =
//         NavigationHelper::bindShell<FirstScreenGarageController>(QStringLiteral("garage"));
//
// A login type whose shell is not bound counts as "not registered".
#pragma once

#include "platform/state/registry.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace corvane {

class NavigationHelper final {
public:
    NavigationHelper() = delete;

    // Asks the registry for the bound shell controller; when it is registered, calls its
    // changeIndex(0) and answers true. False when it is not registered. May throw.
    using ShellSwitch = std::function<bool(platform::state::Registry&)>;

    // The login types with a shell, in the order they are tried.
    [[nodiscard]] static const QStringList& shellLoginTypes();
    // The fallback order when the login type is missing or unknown: shop, garage, garage
    // employee, shop employee, customer, salesman.
    [[nodiscard]] static const QStringList& fallbackLoginTypes();
    // Whether `route` is one of the shells' own routes.
    [[nodiscard]] static bool isShellRoute(const QString& route);

    // Names the shell controller of `loginType` (lower case). A later call replaces the row.
    // Returns true (for a file-scope initialiser).
    template <typename T>
    static bool bindShell(const QString& loginType) {
        bindShellErased(loginType, [](platform::state::Registry& registry) {
            if (!registry.isRegistered<T>())
                return false;
            registry.find<T>()->changeIndex(0);
            return true;
        });
        return true;
    }
    static void unbindShell(const QString& loginType);

    // Tab 0 of the role's shell, the screen above it closed; a fresh first route with
    // {"initialTab": 0} when the role's shell is gone; the first living shell when the login
    // type is missing or unknown; one step back when no shell lives. Never throws.
    static QCoro::Task<> navigateToFirstScreenWithIndex0();

private:
    static void bindShellErased(const QString& loginType, ShellSwitch shellSwitch);
};

} // namespace corvane
