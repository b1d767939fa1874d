// The request path shared by the home and write controllers: a POST of a JSON body to one
// endpoint of the service API with the common headers, and the texts their logs and toasts
// take from failures and answers.
#pragma once

#include "corvane/api/api_response.h"

#include <QString>

class QObject;

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <string_view>

namespace corvane {

class ControllerRequest final {
public:
    ControllerRequest() = delete;

    // POST <API base URL>/api/<endpoint> with the common headers and the JSON body (the
    // client leaves out keys whose value is null or an empty text). Throws ApiException on a
    // transport failure.
    static QCoro::Task<ApiResponse> post(QString endpoint, boost::json::object body);

    // The text of a caught failure as it follows a log prefix ("Exception: No Internet
    // Connection" for a failed request, the reason for anything else).
    [[nodiscard]] static QString errorText(std::exception_ptr error);

    // The answer's "message", else "msg", else the empty text, as text.
    [[nodiscard]] static QString messageOf(const boost::json::object& answer);
    // The answer's "message" as text; empty when absent or null.
    [[nodiscard]] static QString plainMessageOf(const boost::json::object& answer);

    // Whether the value under `key` is the number `number` (an integer, or a decimal equal to
    // it).
    [[nodiscard]] static bool isNumber(const boost::json::object& answer, std::string_view key,
                                       qint64 number);

    // Runs a task without anyone awaiting it; whatever it throws is logged as `errorPrefix`
    // followed by the error. `context` only labels what escapes even that.
    static void startLogged(QCoro::Task<> task, QString errorPrefix,
                            const QObject* context = nullptr);

    // A text as a JSON value; an absent text gives null (left out by the client).
    [[nodiscard]] static boost::json::value textOrNull(const std::optional<QString>& text);
};

} // namespace corvane
