/*
 * Picks the splash's next route by the first rule that matches, so the order of the checks is part
 * of the result: verification first, then the stored role, then the sign-in state.
 */
#include "corvane/screens/splash/splash_decision.h"

#include "corvane/widget/controllers/login_type_helper.h"

namespace corvane {

SplashDecision decideSplashRoute(const SplashSession& session,
                                 const std::optional<QString>& referralCode) {
    const auto toRoute = [](const QString& route) { return SplashDecision{route, {}, false}; };
    const auto toSelection = [&referralCode] {
        return SplashDecision{QStringLiteral("/selection"), referralCode, false};
    };

    if (session.verifySms == 0)
        return toRoute(QStringLiteral("/login"));
    if (session.verifyEmail == 0)
        return toRoute(QStringLiteral("/garageemail"));

    const QString loginType = session.selectedLoginType.trimmed().toLower();
    if (!loginType.isEmpty()) {
        const QString roleRoute = LoginTypeHelper::firstRouteFor(loginType);
        if (roleRoute.isEmpty())
            return toSelection();
        // Neither the token nor the stored sign-in flag is looked at here.
        return SplashDecision{roleRoute, {}, true};
    }

    // Zero was answered above, so this catches other values, such as 2 or -1.
    if (session.verifyEmail != 1)
        return toRoute(QStringLiteral("/login"));
    // The flag or the token alone is enough to pass on to the selection; both must be missing for
    // the login page.
    if (!session.isLoggedIn && !session.hasAccessToken && session.verifySms == 1)
        return toRoute(QStringLiteral("/login"));
    return toSelection();
}

} // namespace corvane
