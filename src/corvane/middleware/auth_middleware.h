// The guard of every route that needs a signed-in user: it sends the navigation to "/login"
// while the session is not signed in.
#pragma once

#include "platform/nav/route_middleware.h"

#include <QStringList>

#include <functional>

namespace corvane {

class AuthMiddleware final : public platform::nav::RouteMiddleware {
public:
    // The routes let through without a signed-in user.
    [[nodiscard]] static const QStringList& publicRoutes();

    // Whether the user is signed in. The default reads the preferences flag "is_logged_in"
    // (false when absent, of another kind, or when no preferences store is installed).
    using LoggedInReader = std::function<bool()>;
    static void setLoggedInReader(LoggedInReader reader);
    // Restores the default reader.
    static void resetLoggedInReader();
    [[nodiscard]] static bool isLoggedIn();

    [[nodiscard]] std::optional<QString> redirect(const QString& route) const override;
};

} // namespace corvane
