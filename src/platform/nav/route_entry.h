// One row of the named-route table.
#pragma once

#include "platform/nav/route_settings.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace platform::nav {

class RouteMiddleware;

// How a page enters the window.
enum class Transition {
    None,
    RightToLeft, // slides in from the right edge
};

// Builds the page of a route. The navigator takes ownership of the returned widget; a builder
// that returns null (or throws) makes the navigation fail.
using PageBuilder = std::function<QWidget*(const RouteSettings&)>;

struct RouteEntry {
    QString name;
    PageBuilder page;
    QList<std::shared_ptr<const RouteMiddleware>> middlewares;
    Transition transition = Transition::None;
    int transitionDurationMs = 0;
    // Runs before the page is built, inside the route's registration scope (controllers put
    // here are removed with the route).
    std::function<void()> binding;
};

} // namespace platform::nav
