// What the app's last named navigation carried: the arguments handed to the route it opened,
// kept after that route is gone. A screen that starts work from its arguments reads them here
// when its own route holds none (a route reached again by a redirect or a replace), and clears
// them once it has acted on them.
#pragma once

#include <QVariant>

namespace corvane {

class RoutingState final {
public:
    // The arguments of the last named navigation; null before the first.
    [[nodiscard]] static QVariant arguments();
    static void record(const QVariant& arguments);

    RoutingState() = delete;
};

} // namespace corvane
