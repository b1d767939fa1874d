// The signed-in session and its role, read in one place: the stored login type (trimmed and
// lower-cased), the role's first screen, whether a role is a business's, the user id, and the
// bearer token.
//
//     if (Session::loginType() == QStringLiteral("customer")) ...
//     const QString route = Session::firstRouteFor(type);           // "/garage", ...
//     const QString token = co_await Session::accessToken();        // cached
//
// The token is read from the secure store once and kept in memory: requests do not each ask
// the credential store. Every write and removal of the token (Constants' token operations, the
// removal sets of logout and session expiry) drops the copy, and so does installing another
// secure store; the next read asks the store again.
//
// Account changes: a sign-in whose user differs from the last signed-in user's, or the first
// sign-in after a session expiry, must not find the previous account's data (see
// isAnotherAccount).
#pragma once

#include <QLatin1String>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class Session final {
public:
    Session() = delete;

    // --- Role --------------------------------------------------------------------------------

    // The stored login type, trimmed and lower-cased; nothing when none is stored. Throws what
    // the preferences store throws (a value of another kind, no store installed).
    [[nodiscard]] static std::optional<QString> loginType();
    // The same, the empty text when none is stored or it cannot be read. Never throws.
    [[nodiscard]] static QString loginTypeOrEmpty();
    // The stored text exactly as it is, only for a request that sends it back unchanged
    // (decide with loginType()). Throws as loginType() does.
    [[nodiscard]] static std::optional<QString> loginTypeAsStored();
    // Stores the signed-in role's login type as given (each writer normalises it as its step
    // does), and removes it. Throw what the preferences store throws.
    static void setLoginType(const QString& loginType);
    static void clearLoginType();

    // Whether `loginType` (as stored) is a business's own role: "garage", "shop",
    // "garage_employee" or "shop_employee" (not "customer" nor "salesman").
    [[nodiscard]] static bool isBusinessLoginType(const QString& loginType);
    // The first screen of a role ("/garage", "/shop", "/employee", "/shopEmployee",
    // "/customer", "/salesmen"), the login type compared lower-cased but not trimmed; empty
    // for any other text.
    [[nodiscard]] static QString firstRouteFor(const QString& loginType);

    // --- User --------------------------------------------------------------------------------

    // The stored user id: the integer, or the number its text gives; 0 when none (or a text
    // that is not a number). Throws what the preferences store throws.
    [[nodiscard]] static qint64 userId();
    // Stores the user id of the account signing in (and forgets a past expiry, see below).
    static void setUserId(qint64 userId);

    // Whether signing in `userId` starts on another account's data: a user id above 0 is
    // stored and differs from it, or the previous session ended by expiry. The caller then
    // clears the previous account's controllers and cached lists before it stores the id.
    [[nodiscard]] static bool isAnotherAccount(qint64 userId);
    // Notes that the session ended by expiry (the server no longer knows the token); the
    // account's session ends with it (see endAccountSession).
    static void markSessionExpired();

    // The number of the account's session that is open now. It moves on whenever a session
    // ends (logout, expiry, another account signing in), so a request that remembers it at
    // its start can tell that its answer comes after the account it was sent for has ended.
    [[nodiscard]] static quint64 accountSession();
    // Ends the account's session: every request sent before belongs to an ended account.
    static void endAccountSession();

    // --- Token -------------------------------------------------------------------------------

    // The bearer token; the empty text when signed out. Read from the secure store once (reads
    // that overlap share one), then from memory. Throws SecureStoreError when the store cannot
    // be reached (nothing is kept then).
    static QCoro::Task<QString> accessToken();
    // Drops the copy in memory; the next accessToken() reads the store.
    static void forgetAccessToken();

    // Forgets the token copy and the expiry mark (tests).
    static void reset();
};

} // namespace corvane
