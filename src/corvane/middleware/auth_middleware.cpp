/*
 * Settles each navigation in two steps: a route on the public list passes at once, and for the
 * others a replaceable reader is asked whether the user is signed in. The answer is not kept
 * between calls, so with the default reader a changed preference counts from the next navigation.
 * The reader is shared by all instances, so replacing it affects them all.
 */
#include "corvane/middleware/auth_middleware.h"

#include "platform/services/preferences.h"
#include "platform/services/services.h"

#include <exception>

namespace corvane {

namespace {

bool readLoggedInPreference() {
    using platform::services::ServiceId;
    using platform::services::Services;
    try {
        const Services& services = Services::instance();
        if (!services.isInstalled(ServiceId::Preferences)) {
            return false;
        }
        return services.preferences().getBool(QStringLiteral("is_logged_in")).value_or(false);
    } catch (const std::exception&) {
        // A value of another kind is not a signed-in session.
        return false;
    }
}

AuthMiddleware::LoggedInReader& reader() {
    static AuthMiddleware::LoggedInReader current = readLoggedInPreference;
    return current;
}

} // namespace

const QStringList& AuthMiddleware::publicRoutes() {
    static const QStringList routes{
        QStringLiteral("/"),
        QStringLiteral("/login"),
        QStringLiteral("/garageemail"),
        QStringLiteral("/selection"),
        QStringLiteral("/privacy"),
        QStringLiteral("/terms"),
        QStringLiteral("/garagephoneotp"),
        QStringLiteral("/garageemailotp"),
        QStringLiteral("/userlogin"),
        QStringLiteral("/useremail"),
        QStringLiteral("/salesgarageemplogin"),
    };
    return routes;
}

void AuthMiddleware::setLoggedInReader(LoggedInReader newReader) {
    // Calling an empty std::function throws, so an empty reader puts the default back and
    // isLoggedIn() has something to call.
    reader() = newReader ? std::move(newReader) : LoggedInReader(readLoggedInPreference);
}

void AuthMiddleware::resetLoggedInReader() {
    reader() = readLoggedInPreference;
}

bool AuthMiddleware::isLoggedIn() {
    return reader()();
}

std::optional<QString> AuthMiddleware::redirect(const QString& route) const {
    // The match is exact, case included: "/login" passes, while "/Login" goes on to the sign-in
    // check. The redirect target must stay on this list, or a signed-out user would be redirected
    // from it to itself.
    if (publicRoutes().contains(route)) {
        return std::nullopt;
    }
    if (isLoggedIn()) {
        return std::nullopt;
    }
    return QStringLiteral("/login");
}

} // namespace corvane
