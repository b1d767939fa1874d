// The one door to the service's REST API (and, in gateway mode, to the messaging gateway).
//
//     QCoro::Task<ApiResponse> sending = ApiHelper::request(
//         QStringLiteral("POST"), AppConfig::apiBaseUrl() + QStringLiteral("/api/logout"),
//         {.body = body});
//     const ApiResponse answer = co_await std::move(sending);
//
// Both operations check the connection first, add the common headers (buildHeaders) and the
// bearer token, log the exchange with secrets masked, and watch every 200 answer for the
// server's "not authorised" message, which ends the session (keys cleared, app sent to
// "/login"). They return the answer whatever its HTTP status; only transport failures throw
// ApiException.
//
// The token: the client adds "Authorization" itself, with the session's token (kept in memory,
// see Session), and only when the address may carry it (mayCarryToken). An "Authorization" in
// the caller's headers, in any letter case, is never sent.
#pragma once

#include "corvane/api/api_exception.h"
#include "corvane/api/api_response.h"
#include "corvane/api/header_map.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <boost/json/object.hpp>

class QUrl;

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace corvane {

// Options of ApiHelper::request.
struct ApiRequestOptions {
    // Absent: no parameters (a POST then sends the JSON text "null").
    std::optional<boost::json::object> body{};
    // Laid over the common headers: a name in both (compared without letter case) takes this
    // value. "Authorization" is never taken from here.
    std::optional<HeaderMap> headers{};
    // False: the body goes as URL-encoded form fields, every value a text.
    bool isJson = true;
    // Body keys sent even when their value is null or "" (where clearing a value is the
    // user's intent). Null goes as JSON null, or as an empty text in form fields.
    QSet<QString> keepEmpty{};
    // The separate messaging gateway: the bearer token goes only over HTTPS to the
    // configured gateway base URL, its answers never end the session, and its log lines
    // also hide its linking codes.
    bool gateway = false;
};

// A ready-made file part; its length is the content's size.
struct ApiFilePart {
    QString field{};
    QByteArray content{};
    QString contentType{};
    QString fileName{};
};
// Form field names with the local files sent under each, in order.
using ApiFileFields = QList<std::pair<QString, QStringList>>;

// Options of ApiHelper::multipartRequest.
struct ApiMultipartOptions {
    // Values of any kind, each sent as its text. A "userToken" field is never sent.
    std::optional<boost::json::object> fields{};
    QString fileField = QStringLiteral("image[]");
    // When non-empty, `files` is not sent.
    std::optional<ApiFileFields> fileFields{};
    std::optional<QStringList> files{};
    std::optional<HeaderMap> headers{};
    std::optional<QList<ApiFilePart>> multipartFiles{};
    // As for request: fields sent even when null or "", and the gateway mode.
    QSet<QString> keepEmpty{};
    bool gateway = false;
};

class ApiHelper final {
public:
    ApiHelper() = delete;

    using RequestOptions = ApiRequestOptions;
    using MultipartOptions = ApiMultipartOptions;
    using FilePart = ApiFilePart;
    using FileFields = ApiFileFields;

    // `method` is "GET", "POST", "PUT" or "DELETE" in any letter case; `url` the full URL.
    // Throws ApiException: "No Internet Connection", "Network Error", "Request Timed Out" or
    // "Unknown Error: " + the failure.
    static QCoro::Task<ApiResponse> request(QString method, QString url,
                                            RequestOptions options = {});
    // A multipart POST with form fields and files. Throws ApiException: "No Internet
    // Connection" or "Multipart Error: " + the failure (a missing or empty file, a socket
    // failure, the time limit).
    static QCoro::Task<ApiResponse> multipartRequest(QString url, MultipartOptions options = {});

    // The body with every null or "" value left out (except the keys in `keepEmpty`), in
    // order; 0, false, [] and {} stay.
    [[nodiscard]] static boost::json::object filterParams(const boost::json::object& params,
                                                          const QSet<QString>& keepEmpty = {});
    // Whether the bearer token may travel with a request to `url`: only to the configured API
    // base URL, or in gateway mode only over HTTPS to the configured gateway base URL (same
    // scheme, host and port, at or under the base's path).
    [[nodiscard]] static bool mayCarryToken(const QUrl& url, bool gateway);
    // The content type of an uploaded file, by the ending of its path in any letter case.
    [[nodiscard]] static QString mediaTypeForPath(const QString& path);
    // The answer's text, decoded with the charset its Content-Type names (UTF-8, Latin-1 or
    // ASCII); JSON without a charset as UTF-8; anything else without one (no Content-Type at
    // all included) as UTF-8 when its bytes are valid UTF-8, else as Latin-1. Throws
    // std::runtime_error when the bytes are not valid in a charset named.
    [[nodiscard]] static QString decodeBody(const QByteArray& bytes, const QByteArray& contentType);
    // Sets the answer's `body` (decodeBody of its bytes by its Content-Type) and `json` (the
    // body read as JSON, null when it is none). The JSON reader takes the bytes as they came
    // when they are UTF-8, so a long answer is neither encoded again nor read twice.
    static void readBody(ApiResponse& response);

    // Time limits of one exchange: 30 s for request (the whole exchange), 120 s for an
    // upload. They run on the app's Clock, so tests drive them with a FakeClock.
    static void setTimeLimits(std::chrono::milliseconds request,
                              std::chrono::milliseconds multipart);
    [[nodiscard]] static std::chrono::milliseconds requestTimeLimit();
    [[nodiscard]] static std::chrono::milliseconds multipartTimeLimit();
    static constexpr std::chrono::milliseconds kRequestTimeLimit{30'000};
    static constexpr std::chrono::milliseconds kMultipartTimeLimit{120'000};

    // The largest answer either operation reads: one announced or sent beyond it ends the
    // exchange with "The answer is larger than 32 MB" (tests lower it).
    static constexpr qint64 kMaxAnswerBytes = 32LL * 1024 * 1024;
    static void setMaxAnswerBytes(qint64 bytes);
    [[nodiscard]] static qint64 maxAnswerBytes();

    // Ends the session after a "not authorised" answer: clears the session keys in the
    // background and replaces the navigation stack with "/login". At most one handling at a
    // time (a flag cleared 3 seconds after it was set) and none within 2 seconds of the last;
    // nothing at all while "/login" or the splash route "/" is shown.
    static void handleSessionExpiration();
    // What an expiry releases of the account before "/login" is shown: the logout clean-up,
    // which the layer that knows the account's controllers hands over here.
    static void setAccountCleanup(std::function<void()> cleanup);
    // Whether an HTTP-200 answer text carries the server's "not authorised" message.
    [[nodiscard]] static bool isSessionExpiredAnswer(const QString& body);
    // The same test of an answer already read as JSON.
    [[nodiscard]] static bool isSessionExpiredAnswer(const platform::json::Json& answer);
    // Forgets the expiry flag, the time of the last handled expiry and the session's state
    // (its token copy and expiry mark) (tests).
    static void resetSessionExpiryState();
};

} // namespace corvane
