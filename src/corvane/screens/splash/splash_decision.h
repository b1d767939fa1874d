// Where the splash sends the user, decided once from the stored session. Kept free of widgets
// and stores so that the rules read top to bottom in one place.
#pragma once

#include <QString>

#include <optional>

namespace corvane {

// The stored session as the splash reads it; each field holds the value used when its key is
// absent.
struct SplashSession {
    qint64 verifySms = 0;
    qint64 verifyEmail = 0;
    QString selectedLoginType; // as stored; trimmed and lower-cased by the decision
    bool isLoggedIn = false;
    bool hasAccessToken = false;
};

struct SplashDecision {
    QString route;
    // The referral code handed to "/selection" as the route arguments; nothing for the other
    // routes and when no code is known.
    std::optional<QString> arguments;
    // A role's first route: "is_logged_in" is stored as true before going there (the role
    // routes are guarded by it) and the site settings are refreshed in the background.
    bool isRoleRoute = false;

    friend bool operator==(const SplashDecision&, const SplashDecision&) = default;
};

// The rules in their order. referralCode is the splash controller's code, passed on to
// "/selection".
[[nodiscard]] SplashDecision decideSplashRoute(const SplashSession& session,
                                               const std::optional<QString>& referralCode);

} // namespace corvane
