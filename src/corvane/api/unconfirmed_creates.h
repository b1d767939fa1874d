// Creates whose answer never came (the time limit, a body cut short, the connection dropped
// after sending): the service may have stored the record. The lists that show such records
// (CreateTable's `lists`) load their first page again, so that what was stored shows while the
// user looks before saving again. Every PagedList listens; one that last loaded a first page of
// a named list endpoint asks for it again, keeping its rows until the answer replaces them.
#pragma once

#include "platform/state/subscription.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace corvane {

class UnconfirmedCreates final {
public:
    UnconfirmedCreates() = delete;

    // Told the list endpoints to load again after each announcement.
    [[nodiscard]] static platform::state::Subscription
    listen(std::function<void(const QStringList& lists)> reload);
    // A create of `endpoint` ended with an unknown outcome: the lists CreateTable names for it
    // load again (nothing for an endpoint that names none).
    static void announce(const QString& endpoint);
};

} // namespace corvane
