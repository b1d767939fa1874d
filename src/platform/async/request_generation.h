// A per-list request counter: an answer may be applied only when its ticket is still the
// newest, so an older answer never overwrites the result of a newer request.
//
//     const auto ticket = generation_.next();
//     auto answer = co_await fetchPage(page);
//     if (!alive || !generation_.isCurrent(ticket))
//         co_return;
#pragma once

#include <QtGlobal>

namespace platform::async {

class RequestGeneration final {
public:
    using Ticket = quint64;

    // Starts a new request; every earlier ticket stops being current.
    Ticket next() { return ++current_; }
    [[nodiscard]] bool isCurrent(Ticket ticket) const { return ticket == current_; }
    // The newest ticket, for work that belongs to the request now current (a further page).
    [[nodiscard]] Ticket current() const { return current_; }
    // Drops every answer still in flight (for example when the list is reset).
    void invalidate() { ++current_; }

private:
    Ticket current_ = 0;
};

} // namespace platform::async
