// What an endpoint handler is given: the request, its fields, and the signed-in session
// (absent for the public sign-in endpoints).
#pragma once

#include "standin/field_reader.h"
#include "standin/standin_request.h"

#include <optional>

namespace standin {

struct EndpointCall {
    struct Session {
        qint64 userId = 0;
        qint64 sessionId = 0;
    };

    const StandinRequest& request;
    FieldReader fields;
    std::optional<Session> session;

    // The signed-in user; only endpoints that require a session call it.
    [[nodiscard]] qint64 userId() const { return session ? session->userId : 0; }
};

} // namespace standin
