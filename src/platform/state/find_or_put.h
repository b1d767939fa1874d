// The registered instance of a controller, registered first when there is none, outside any
// page's binding: closing the page that asked for it leaves it registered (its lists and texts
// stay for the next visit); an account's logout still removes it.
#pragma once

#include "platform/state/registry.h"

#include <QString>

#include <memory>

namespace platform::state {

template <typename C>
std::shared_ptr<C> findOrPutUnbound() {
    Registry& registry = Registry::instance();
    // An empty page id binds to no page.
    RouteBinding unbound = registry.bindToRoute(QString());
    std::shared_ptr<C> found = registry.put<C>([] { return std::make_shared<C>(); });
    unbound.release();
    return found;
}

} // namespace platform::state
