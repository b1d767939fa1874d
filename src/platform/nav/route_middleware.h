// A guard of a named route: it may send the navigation to another route instead.
#pragma once

#include <QString>

#include <optional>

namespace platform::nav {

class RouteMiddleware {
public:
    virtual ~RouteMiddleware() = default;

    // The route to go to instead of `route` (the name as navigated), or nothing to let the
    // navigation through.
    [[nodiscard]] virtual std::optional<QString> redirect(const QString& route) const = 0;
};

} // namespace platform::nav
