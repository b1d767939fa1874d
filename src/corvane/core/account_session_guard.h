// Remembers the account's session open when it is made (Session::accountSession), so that a
// flow that awaits can tell afterwards that the account it works for has ended meanwhile
// (logout, expiry, another sign-in): it then changes nothing the user sees and sends nothing.
//
//     const AccountSessionGuard account;
//     const auto answer = co_await std::move(adding);
//     if (account.ended())
//         co_return;            // the next account's screens are not ours
#pragma once

#include "corvane/core/session.h"

namespace corvane {

class AccountSessionGuard final {
public:
    AccountSessionGuard()
        : session_(Session::accountSession()) {}

    // The session it remembers has ended.
    [[nodiscard]] bool ended() const { return Session::accountSession() != session_; }

private:
    quint64 session_;
};

} // namespace corvane
