#include "corvane/api/api_helper.h"

#include "corvane/api/answer_charset.h"
#include "corvane/api/api_log_text.h"
#include "corvane/api/build_headers.h"
#include "corvane/api/capped_read.h"
#include "corvane/api/one_send_body.h"
#include "corvane/api/reply_end.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/timer.h"
#include "platform/config/app_config.h"
#include "platform/config/service_address.h"
#include "platform/json/json.h"
#include "platform/json/json_storage.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/services/app_network_manager.h"
#include "platform/services/connectivity.h"
#include "platform/services/services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace corvane {

namespace {

QString keyText(boost::json::string_view key) {
    return platform::json::toQString(std::string_view(key.data(), key.size()));
}

using platform::json::Json;
using platform::json::JsonObject;

constexpr qint64 kExpiryDebounceMs = 2000;
constexpr qint64 kExpiryFlagMs = 3000;

struct ClientState {
    std::chrono::milliseconds requestLimit = ApiHelper::kRequestTimeLimit;
    std::chrono::milliseconds multipartLimit = ApiHelper::kMultipartTimeLimit;
    qint64 maxAnswerBytes = ApiHelper::kMaxAnswerBytes;
    // Session expiry: set while one handling runs, cleared by its timer.
    bool expiryInProgress = false;
    std::optional<qint64> lastExpiryMs;
    platform::async::Timer expiryFlagTimer;
    std::function<void()> accountCleanup;
};

ClientState& state() {
    static ClientState instance;
    return instance;
}

// A failure on the way, told apart by what the caller is shown.
class TransportFailure final : public std::runtime_error {
public:
    enum class Kind { Socket, Timeout, Other };
    // `left`: the request had left when it failed, and the service may have read it.
    TransportFailure(Kind kind, const QString& text, bool left = false)
        : std::runtime_error(text.toStdString())
        , m_kind(kind)
        , m_text(text)
        , m_left(left) {}
    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] ApiException::Reach reach() const {
        return m_left ? ApiException::Reach::Unknown : ApiException::Reach::NotSent;
    }

private:
    Kind m_kind;
    QString m_text;
    bool m_left;
};

QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = platform::services::createAppNetworkManager();
        // Answers are returned as they come: a redirect is never followed, so the bearer
        // token cannot be carried on to another address.
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *manager;
}

QString failureText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

bool isOnline() {
    try {
        return platform::services::Services::instance().connectivity().isOnline();
    } catch (const std::exception&) {
        // No way to ask: try the request rather than refuse it.
        return true;
    }
}

// The bearer token for one request; a store that cannot be read counts as signed out.
QCoro::Task<QString> readToken() {
    try {
        co_return co_await Session::accessToken();
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error reading the access token: ") + failureText(error));
    }
    co_return QString();
}

// True when `url` lies at or under `base`: same scheme, host and port, and the base's path.
bool isUnder(const QUrl& url, const QString& base) {
    if (base.isEmpty())
        return false;
    const QUrl baseUrl(base);
    if (!baseUrl.isValid() || baseUrl.host().isEmpty() || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != baseUrl.scheme().toLower())
        return false;
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    if (url.host().compare(baseUrl.host(), Qt::CaseInsensitive) != 0 ||
        url.port(defaultPort) != baseUrl.port(defaultPort))
        return false;
    QString basePath = baseUrl.path();
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    const QString path = url.path();
    return basePath.isEmpty() || path == basePath || path.startsWith(basePath + QLatin1Char('/'));
}

// The common headers with the caller's laid over them. An "Authorization" from the caller (in
// any letter case) is never sent: the bearer token is added here, and only when `url` may
// carry it, so no caller can send it elsewhere or send another.
QCoro::Task<HeaderMap> requestHeaders(bool isMultipart, std::optional<HeaderMap> callerHeaders,
                                      QUrl url, bool gateway) {
    const QString authorization = QStringLiteral("Authorization");
    HeaderMap headers = co_await buildHeaders(isMultipart);
    if (callerHeaders) {
        callerHeaders->remove(authorization);
        headers.merge(*callerHeaders);
    }
    if (ApiHelper::mayCarryToken(url, gateway)) {
        QCoro::Task<QString> reading = readToken();
        const QString token = co_await std::move(reading);
        if (!token.isEmpty())
            headers.set(authorization, QStringLiteral("Bearer ") + token);
    }
    co_return headers;
}

void setRawHeaders(QNetworkRequest& request, const HeaderMap& headers, bool skipContentType) {
    for (const auto& [name, value] : headers.entries()) {
        if (skipContentType &&
            name.compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0)
            continue;
        // An empty value is still sent: every device header goes out, known or not. (A
        // null value would remove the header instead.)
        QByteArray bytes = value.toUtf8();
        if (bytes.isNull())
            bytes = QByteArray("");
        request.setRawHeader(name.toUtf8(), bytes);
    }
}

// A field value as text; null (kept on purpose) is the empty text.
QString fieldText(const Json& value) {
    return value.is_null() ? QString() : platform::json::anyAsText(value);
}

QByteArray formEncoded(const JsonObject& params) {
    QByteArray out;
    for (const auto& member : params) {
        const QString key = keyText(member.key());
        if (!member.value().is_string() && !member.value().is_null())
            throw TransportFailure(TransportFailure::Kind::Other,
                                   QStringLiteral("Form field \"%1\" is not a text").arg(key));
        if (!out.isEmpty())
            out.append('&');
        const auto encode = [](const QString& text) {
            return text.toUtf8().toPercentEncoding("*-._").replace("%20", "+");
        };
        out.append(encode(key));
        out.append('=');
        out.append(encode(fieldText(member.value())));
    }
    return out;
}

// Quotes a form-data parameter value the way browsers do.
QByteArray dispositionValue(const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.replace("\r\n", "%0D%0A").replace('\r', "%0D").replace('\n', "%0A");
    bytes.replace('"', "%22");
    return '"' + bytes + '"';
}

bool isAscii(const QString& text) {
    for (const QChar ch : text)
        if (ch.unicode() > 0x7f)
            return false;
    return true;
}

// A multipart/form-data body laid out in one piece (as Qt's QHttpMultiPart lays it out), so
// that it goes out as a OneSendBody.
class FormDataBody final {
public:
    FormDataBody() {
        QByteArray random(24, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(random.data()),
                                              random.size() / 4);
        m_boundary = "boundary_.oOo._" + random.toHex();
    }
    void add(const QList<std::pair<QByteArray, QByteArray>>& headers, const QByteArray& body) {
        m_bytes += "--" + m_boundary + "\r\n";
        for (const auto& [name, value] : headers)
            m_bytes += name + ": " + value + "\r\n";
        m_bytes += "\r\n";
        m_bytes += body;
        m_bytes += "\r\n";
    }
    [[nodiscard]] QByteArray contentType() const {
        return "multipart/form-data; boundary=\"" + m_boundary + '"';
    }
    [[nodiscard]] QByteArray take() {
        m_bytes += "--" + m_boundary + "--\r\n";
        return std::exchange(m_bytes, QByteArray());
    }

private:
    QByteArray m_boundary;
    QByteArray m_bytes;
};

void addFieldPart(FormDataBody& multi, const QString& name, const QString& value) {
    QList<std::pair<QByteArray, QByteArray>> headers{
        {"Content-Disposition", "form-data; name=" + dispositionValue(name)}};
    if (!isAscii(value))
        headers.emplaceBack("Content-Type", "text/plain; charset=utf-8");
    multi.add(headers, value.toUtf8());
}

void addFilePart(FormDataBody& multi, const ApiHelper::FilePart& file) {
    const QString type =
        file.contentType.isEmpty() ? QStringLiteral("application/octet-stream") : file.contentType;
    multi.add({{"Content-Type", type.toUtf8()},
               {"Content-Disposition", "form-data; name=" + dispositionValue(file.field) +
                                           "; filename=" + dispositionValue(file.fileName)}},
              file.content);
}

ApiHelper::FilePart readFilePart(const QString& field, const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw ApiException(QStringLiteral("File does not exist: ") + path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ApiException(QStringLiteral("Cannot read file: ") + path + QStringLiteral(" (") +
                           file.errorString() + QLatin1Char(')'));
    QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        throw ApiException(QStringLiteral("File is empty: ") + path);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {field, std::move(bytes), ApiHelper::mediaTypeForPath(path), path.mid(slash + 1)};
}

// Sends one prepared request and reads the whole answer within `limit`. HTTP statuses are
// answers; a transport failure throws TransportFailure.
QCoro::Task<ApiResponse> send(std::function<QNetworkReply*()> start,
                              std::chrono::milliseconds limit, QObject* ownedBody = nullptr) {
    QPointer<QNetworkReply> reply = start();
    if (ownedBody)
        ownedBody->setParent(reply.data());
    // The reply is ours to delete, unless the network manager went first.
    const auto release = qScopeGuard([&reply] {
        if (reply)
            reply->deleteLater();
    });

    // The time limit runs on the app's clock (a fake one in tests), tied to the reply.
    bool timedOut = false;
    platform::async::Timer limitTimer = platform::async::Clock::instance().callAfter(
        limit.count(), reply.data(), [&timedOut, &reply] {
            timedOut = true;
            if (reply)
                reply->abort();
        });
    const auto stopLimit = qScopeGuard([&limitTimer] { limitTimer.cancel(); });
    // The body is read as it comes and counted: memory follows the cap, not the sender.
    const qint64 cap = state().maxAnswerBytes;
    CappedRead body(reply.data(), cap);

    co_await ReplyEnd(reply.data());
    limitTimer.cancel();
    body.finish();

    using Kind = TransportFailure::Kind;
    // Once started, a request may have reached the service unless the connection never came
    // up: refused, no such host, no TLS session.
    if (!reply)
        throw TransportFailure(Kind::Other, QStringLiteral("The request was cancelled"), true);
    // Cut off for its size: the answer came, so what the service did is not known either.
    if (body.tooLarge())
        throw TransportFailure(
            Kind::Other, QStringLiteral("The answer is larger than ") + CappedRead::sizeText(cap),
            true);
    if (timedOut)
        throw TransportFailure(Kind::Timeout, QStringLiteral("Request Timed Out"), true);

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Codes below 200 are failures of the connection or the proxy; the higher ones only
    // mirror an HTTP status, which is an answer like any other.
    const bool transportError = error != QNetworkReply::NoError && error < 200;
    if (transportError || (error != QNetworkReply::NoError && !status.isValid())) {
        const bool left = error != QNetworkReply::ConnectionRefusedError &&
                          error != QNetworkReply::HostNotFoundError &&
                          error != QNetworkReply::SslHandshakeFailedError &&
                          error != QNetworkReply::ProxyConnectionRefusedError &&
                          error != QNetworkReply::ProxyNotFoundError;
        switch (error) {
        case QNetworkReply::TimeoutError:
            throw TransportFailure(Kind::Timeout, reply->errorString(), left);
        case QNetworkReply::ContentReSendError:
            // The connection dropped after sending and the client would have sent the body
            // again by itself (OneSendBody refused it).
            AppLogger::w(QStringLiteral("The connection dropped after a request was sent; it "
                                        "is not sent again"));
            throw TransportFailure(Kind::Socket, reply->errorString(), left);
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            throw TransportFailure(Kind::Socket, reply->errorString(), left);
        default:
            if (error > 100 && error < 200) // proxy failures
                throw TransportFailure(Kind::Socket, reply->errorString(), left);
            throw TransportFailure(Kind::Other, reply->errorString(), left);
        }
    }

    ApiResponse response;
    response.statusCode = status.toInt();
    response.bodyBytes = body.takeBody();
    for (const auto& pair : reply->rawHeaderPairs())
        response.headers.append({pair.first, pair.second});
    try {
        ApiHelper::readBody(response);
    } catch (const std::exception& error) {
        // The answer came but cannot be read: what the service did is not known.
        throw TransportFailure(Kind::Other, failureText(error), true);
    }
    co_return response;
}

// Whether a secret value lies anywhere in the tree (a clean answer is logged as it came).
bool holdsSecret(const boost::json::value& value, bool gateway) {
    if (const auto* object = value.if_object()) {
        for (const auto& member : *object) {
            if (ApiLogText::isSecretKey(keyText(member.key()), gateway)) {
                if (!member.value().is_null())
                    return true;
            } else if (holdsSecret(member.value(), gateway)) {
                return true;
            }
        }
    } else if (const auto* array = value.if_array()) {
        for (const auto& item : *array)
            if (holdsSecret(item, gateway))
                return true;
    }
    return false;
}

// Valid UTF-8 bytes as logged: only the logged head is decoded, the rest only counted.
QString loggedUtf8(const QByteArray& bytes) {
    qsizetype total = 0; // in UTF-16 code units, as a text's size counts
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if ((b & 0xC0) != 0x80)
            total += b >= 0xF0 ? 2 : 1;
    }
    if (total <= ApiLogText::kMaxLoggedChars)
        return QString::fromUtf8(bytes);
    // Three bytes at most per code unit: the head decoded is long enough to be cut.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString head = decoder(bytes.left(ApiLogText::kMaxLoggedChars * 3 + 3));
    // The head is cut as any logged body is; its count of the rest is made again for the whole.
    const QString shown = ApiLogText::loggedBody(head);
    const qsizetype kept = shown.lastIndexOf(QStringLiteral("... ("));
    return shown.left(kept) + QStringLiteral("... (%1 more characters)").arg(total - kept);
}

// An answer's text for the log: masked on the tree it was read into (no second parse), or as
// a text with its "key": value pairs masked when it is no JSON; then cut.
QString answerLogText(const ApiResponse& response, bool gateway) {
    if (response.json) {
        if (holdsSecret(*response.json, gateway))
            return ApiLogText::loggedBody(
                platform::json::compactJson(ApiLogText::masked(*response.json, gateway)));
        if (response.treeReadsTheBytes())
            return loggedUtf8(response.bodyBytes);
        return ApiLogText::loggedBody(response.body.text());
    }
    return ApiLogText::loggedBody(ApiLogText::answerText(response.body.text(), gateway));
}

void logAnswer(const QString& prefix, const ApiResponse& response, bool gateway) {
    // The masked copy of a long answer costs a parse of its own: a build that writes no log
    // lines does not form them.
    if (!AppLogger::writesLines())
        return;
    // Masked on the tree read on the way in (no second parse), and cut.
    const QString body = answerLogText(response, gateway);
    if (!response.isSuccess()) {
        AppLogger::e(prefix + QStringLiteral("Response Error → ") +
                     QString::number(response.statusCode));
    } else {
        AppLogger::d(prefix + QStringLiteral("Response Code → ") +
                     QString::number(response.statusCode));
    }
    AppLogger::dFull(prefix + QStringLiteral("Response Body → ") + body);
}

// Steps of `request` that a failure turns into one of the fixed texts.
QCoro::Task<ApiResponse> exchange(QString method, QString url, ApiHelper::RequestOptions options) {
    std::optional<JsonObject> params;
    if (options.body)
        params = ApiHelper::filterParams(*options.body, options.keepEmpty);

    const QUrl uri(url);
    QCoro::Task<HeaderMap> preparing =
        requestHeaders(!options.isJson, options.headers, uri, options.gateway);
    HeaderMap headers = co_await std::move(preparing);

    const QString contentType = QStringLiteral("Content-Type");
    if (options.isJson) {
        if (!headers.contains(contentType))
            headers.set(contentType, QStringLiteral("application/json"));
    } else {
        headers.remove(contentType);
    }

    AppLogger::d(QStringLiteral("Request → ") + method + QLatin1Char(' ') + url);
    AppLogger::d(QStringLiteral("Headers → ") + ApiLogText::headersText(headers));
    if (params) {
        AppLogger::dFull(QStringLiteral("Body → ") +
                         ApiLogText::loggedBody(
                             options.isJson ? ApiLogText::jsonText(Json(*params), options.gateway)
                                            : ApiLogText::mapText(*params, options.gateway)));
    }

    const QByteArray verb = method.toUpper().toUtf8();
    if (verb != "GET" && verb != "POST" && verb != "PUT" && verb != "DELETE")
        throw TransportFailure(TransportFailure::Kind::Other,
                               QStringLiteral("Unsupported operation: Unsupported HTTP method: ") +
                                   method);
    if (!uri.isValid() || uri.scheme().isEmpty())
        throw TransportFailure(TransportFailure::Kind::Other,
                               QStringLiteral("Invalid URL: ") + url);

    QNetworkRequest request(uri);
    setRawHeaders(request, headers, false);
    QByteArray payload;
    if (verb != "GET") {
        if (options.isJson) {
            const Json body = params ? Json(*params) : Json(nullptr);
            payload = QByteArray::fromStdString(platform::json::compactJsonUtf8(body));
        } else {
            payload = params ? formEncoded(*params) : QByteArray();
            request.setHeader(
                QNetworkRequest::ContentTypeHeader,
                QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        }
    }

    // A body goes out once: a dropped connection after sending is an unknown outcome, never a
    // second sending by the network manager.
    auto* body = verb == "GET" ? nullptr : new OneSendBody(std::move(payload));
    ApiResponse response = co_await send(
        [&] {
            auto& manager = network();
            if (verb == "GET")
                return manager.get(request);
            if (verb == "POST")
                return manager.post(request, body);
            if (verb == "PUT")
                return manager.put(request, body);
            return manager.sendCustomRequest(request, verb, body);
        },
        state().requestLimit, body);
    logAnswer(QString(), response, options.gateway);
    co_return response;
}

QCoro::Task<ApiResponse> multipartExchange(QString url, ApiHelper::MultipartOptions options) {
    const QUrl uri(url);
    QCoro::Task<HeaderMap> preparing = requestHeaders(true, options.headers, uri, options.gateway);
    HeaderMap headers = co_await std::move(preparing);

    auto multi = std::make_unique<FormDataBody>();
    const JsonObject fields =
        options.fields ? ApiHelper::filterParams(*options.fields, options.keepEmpty) : JsonObject();
    for (const auto& member : fields) {
        const QString name = keyText(member.key());
        // Sign-in tokens never travel as form fields.
        if (name == QLatin1String("userToken"))
            continue;
        addFieldPart(*multi, name, fieldText(member.value()));
    }

    AppLogger::d(QStringLiteral("Multipart Request → POST ") + url);
    AppLogger::d(QStringLiteral("Headers → ") + ApiLogText::headersText(headers));

    JsonObject summary = fields;
    const auto count = [](qsizetype n) {
        return platform::json::toJsonString(QStringLiteral("[%1 file(s)]").arg(n));
    };
    const bool hasFileFields = options.fileFields && !options.fileFields->isEmpty();
    const bool hasFiles = options.files && !options.files->isEmpty();
    if (options.multipartFiles && !options.multipartFiles->isEmpty()) {
        QList<std::pair<QString, qsizetype>> perField;
        for (const auto& file : *options.multipartFiles) {
            auto it = std::find_if(perField.begin(), perField.end(),
                                   [&](const auto& entry) { return entry.first == file.field; });
            if (it == perField.end())
                perField.append({file.field, 1});
            else
                ++it->second;
        }
        for (const auto& [field, n] : perField)
            summary[field.toStdString()] = count(n);
    }
    if (hasFileFields) {
        for (const auto& [field, paths] : *options.fileFields)
            summary[field.toStdString()] = count(paths.size());
    } else if (hasFiles) {
        summary[options.fileField.toStdString()] = count(options.files->size());
    }
    AppLogger::dFull(QStringLiteral("│ Body: ") +
                     ApiLogText::loggedBody(ApiLogText::mapText(summary, options.gateway)));
    AppLogger::d(QStringLiteral("└") + QString(31, QChar(0x2500)));

    if (options.multipartFiles)
        for (const auto& file : *options.multipartFiles)
            addFilePart(*multi, file);

    QList<std::pair<QString, QStringList>> groups;
    if (hasFileFields)
        groups = *options.fileFields;
    else if (hasFiles)
        groups.append({options.fileField, *options.files});
    int number = 0;
    for (const auto& [field, paths] : groups) {
        for (const QString& path : paths) {
            ++number;
            try {
                addFilePart(*multi, readFilePart(field, path));
            } catch (const ApiException& error) {
                AppLogger::e(QStringLiteral("[ApiHelper] ERROR processing file %1: ").arg(number) +
                                 path,
                             error.toString());
                throw;
            } catch (const std::exception& error) {
                AppLogger::e(QStringLiteral("[ApiHelper] ERROR processing file %1: ").arg(number) +
                                 path,
                             failureText(error));
                throw;
            }
        }
    }

    if (!uri.isValid() || uri.scheme().isEmpty())
        throw TransportFailure(TransportFailure::Kind::Other,
                               QStringLiteral("Invalid URL: ") + url);
    QNetworkRequest request(uri);
    // The multipart body's own content type, with its boundary, replaces any other.
    setRawHeaders(request, headers, true);
    request.setHeader(QNetworkRequest::ContentTypeHeader, multi->contentType());
    request.setRawHeader("MIME-Version", "1.0");
    auto* body = new OneSendBody(multi->take());
    multi.reset();
    ApiResponse response =
        co_await send([&] { return network().post(request, body); }, state().multipartLimit, body);
    logAnswer(QStringLiteral("Multipart "), response, options.gateway);
    co_return response;
}

QCoro::Task<> clearSessionDataAsync() {
    try {
        co_await Constants::clearSessionExpiryKeys();
        AppLogger::d(QStringLiteral("Session data cleared"));
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error clearing session data: ") + failureText(error));
    }
}

// Whether `text` holds `word` (lower-case ASCII letters) with its letters in any case.
bool containsAsciiWord(QStringView text, std::string_view word) {
    const auto length = qsizetype(word.size());
    for (qsizetype at = 0; at + length <= text.size(); ++at) {
        qsizetype matched = 0;
        while (matched < length &&
               (text[at + matched].unicode() | 0x20) == char16_t(uchar(word[size_t(matched)])))
            ++matched;
        if (matched == length)
            return true;
    }
    return false;
}

void checkSession(const ApiResponse& response) {
    if (response.statusCode == 200 && response.json &&
        ApiHelper::isSessionExpiredAnswer(*response.json))
        ApiHelper::handleSessionExpiration();
}

} // namespace

QCoro::Task<ApiResponse> ApiHelper::request(QString method, QString url, RequestOptions options) {
    if (!isOnline())
        throw ApiException(QStringLiteral("No Internet Connection"));
    const bool gateway = options.gateway;

    std::optional<ApiResponse> response;
    QString failure;
    // Only a failure after the request left (TransportFailure says which) leaves the outcome
    // unknown; one before it (headers, the method, the URL) proves nothing reached the service.
    ApiException::Reach reach = ApiException::Reach::NotSent;
    try {
        response = co_await exchange(method, url, std::move(options));
    } catch (const TransportFailure& error) {
        reach = error.reach();
        switch (error.kind()) {
        case TransportFailure::Kind::Socket:
            failure = QStringLiteral("Network Error");
            break;
        case TransportFailure::Kind::Timeout:
            failure = QStringLiteral("Request Timed Out");
            break;
        case TransportFailure::Kind::Other:
            failure = QStringLiteral("Unknown Error: ") + error.text();
            break;
        }
    } catch (const ApiException& error) {
        reach =
            error.outcomeUnknown() ? ApiException::Reach::Unknown : ApiException::Reach::NotSent;
        failure = QStringLiteral("Unknown Error: ") + error.toString();
    } catch (const std::exception& error) {
        failure = QStringLiteral("Unknown Error: ") + failureText(error);
    }
    if (!response)
        throw ApiException(failure, reach);

    if (!gateway)
        checkSession(*response);
    co_return std::move(*response);
}

QCoro::Task<ApiResponse> ApiHelper::multipartRequest(QString url, MultipartOptions options) {
    if (!isOnline())
        throw ApiException(QStringLiteral("No Internet Connection"));
    const bool gateway = options.gateway;

    std::optional<ApiResponse> response;
    QString failure;
    ApiException::Reach reach = ApiException::Reach::NotSent;
    try {
        response = co_await multipartExchange(url, std::move(options));
    } catch (const ApiException& error) {
        // A missing or empty file: nothing was sent.
        reach =
            error.outcomeUnknown() ? ApiException::Reach::Unknown : ApiException::Reach::NotSent;
        failure = error.toString();
    } catch (const TransportFailure& error) {
        reach = error.reach();
        failure = error.text();
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("Out of Memory");
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    if (!response) {
        AppLogger::e(QStringLiteral("[ApiHelper] EXCEPTION: ") + failure);
        if (failure.contains(QLatin1String("Out of Memory")) ||
            failure.contains(QLatin1String("OutOfMemory")))
            AppLogger::w(QStringLiteral("[ApiHelper] MEMORY ERROR DETECTED - Files too large!"));
        throw ApiException(QStringLiteral("Multipart Error: ") + failure, reach);
    }

    if (!gateway)
        checkSession(*response);
    co_return std::move(*response);
}

JsonObject ApiHelper::filterParams(const JsonObject& params, const QSet<QString>& keepEmpty) {
    JsonObject out;
    out.reserve(params.size());
    for (const auto& member : params) {
        const Json& value = member.value();
        const bool empty = value.is_null() || (value.is_string() && value.get_string().empty());
        if (empty && !keepEmpty.contains(keyText(member.key())))
            continue;
        out.emplace(member.key(), value);
    }
    return out;
}

bool ApiHelper::mayCarryToken(const QUrl& url, bool gateway) {
    using platform::config::AppConfig;
    if (gateway)
        return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
               isUnder(url, AppConfig::gatewayBaseUrl());
    // Never over plain http to another host, whatever the address in force.
    const QString base = AppConfig::apiBaseUrl();
    return platform::config::ServiceAddress::isAllowed(base) && isUnder(url, base);
}

QString ApiHelper::mediaTypeForPath(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".png")))
        return QStringLiteral("image/png");
    if (lower.endsWith(QLatin1String(".webp")))
        return QStringLiteral("image/webp");
    if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg")))
        return QStringLiteral("image/jpeg");
    if (lower.endsWith(QLatin1String(".pdf")))
        return QStringLiteral("application/pdf");
    if (lower.endsWith(QLatin1String(".xlsx")))
        return QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    if (lower.endsWith(QLatin1String(".xls")))
        return QStringLiteral("application/vnd.ms-excel");
    return QStringLiteral("image/jpeg");
}

namespace {

// The charset an answer's Content-Type names, in lower case; UTF-8 for JSON without one; empty
// for anything else without one (its bytes decide, see decodeBody).
QByteArray bodyCharset(const QByteArray& contentType) {
    const QList<QByteArray> params = contentType.split(';');
    const QByteArray mediaType = params.value(0).trimmed().toLower();
    QByteArray charset;
    for (qsizetype i = 1; i < params.size(); ++i) {
        const QByteArray param = params.at(i).trimmed();
        const qsizetype eq = param.indexOf('=');
        if (eq > 0 && param.left(eq).trimmed().toLower() == "charset") {
            charset = param.mid(eq + 1).trimmed().toLower();
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    if (charset.isEmpty() && (mediaType == "application/json" || mediaType.endsWith("+json")))
        charset = QByteArrayLiteral("utf-8");
    return charset;
}

bool isUtf8Charset(const QByteArray& charset) {
    return charset == "utf-8" || charset == "utf8";
}

} // namespace

bool readsBytesAsUtf8(const QByteArray& contentType, const QByteArray& bytes) {
    const QByteArray charset = bodyCharset(contentType);
    return isUtf8Charset(charset) || (charset.isEmpty() && QByteArrayView(bytes).isValidUtf8());
}

QString ApiHelper::decodeBody(const QByteArray& bytes, const QByteArray& contentType) {
    const QByteArray charset = bodyCharset(contentType);
    if (isUtf8Charset(charset)) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder(bytes);
        if (decoder.hasError())
            throw std::runtime_error("The answer is not valid UTF-8 text");
        return text;
    }
    if (charset == "us-ascii" || charset == "ascii") {
        for (const char byte : bytes)
            if (static_cast<unsigned char>(byte) > 0x7f)
                throw std::runtime_error("The answer is not valid ASCII text");
        return QString::fromLatin1(bytes);
    }
    // No charset named: JSON is UTF-8 (RFC 8259), and a server that names no charset mostly
    // sends it, so bytes that are valid UTF-8 read as UTF-8 ("₹", Devanagari), others as
    // Latin-1.
    if (charset.isEmpty() && QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    // Latin-1 by name, and the fallback for a charset this client does not know.
    return QString::fromLatin1(bytes);
}

void ApiHelper::setTimeLimits(std::chrono::milliseconds request,
                              std::chrono::milliseconds multipart) {
    state().requestLimit = request;
    state().multipartLimit = multipart;
}

std::chrono::milliseconds ApiHelper::requestTimeLimit() {
    return state().requestLimit;
}

std::chrono::milliseconds ApiHelper::multipartTimeLimit() {
    return state().multipartLimit;
}

void ApiHelper::setMaxAnswerBytes(qint64 bytes) {
    state().maxAnswerBytes = bytes;
}

qint64 ApiHelper::maxAnswerBytes() {
    return state().maxAnswerBytes;
}

void ApiHelper::readBody(ApiResponse& response) {
    const QByteArray contentType = response.header("content-type");
    response.json.reset();
    const auto parse = [&response](const QByteArray& utf8) {
        qsizetype start = 0;
        if (utf8.startsWith("\xEF\xBB\xBF"))
            start = 3;
        response.json = platform::json::parseAnswer(
            std::string_view(utf8.constData() + start, size_t(utf8.size() - start)));
    };
    if (readsBytesAsUtf8(contentType, response.bodyBytes)) {
        // A body that reads as JSON is valid UTF-8 (the parser checks every byte of its texts,
        // and nothing else in it lies outside ASCII): its text is made only when asked. Any
        // other body is decoded (and its bytes checked) now, as before.
        parse(response.bodyBytes);
        if (response.json) {
            response.body = AnswerText::ofValidUtf8(response.bodyBytes);
            return;
        }
        response.body = decodeBody(response.bodyBytes, contentType);
        return;
    }
    // Other charsets: the text decoded by its charset, and its UTF-8 form parsed.
    response.body = decodeBody(response.bodyBytes, contentType);
    parse(response.body.toUtf8());
}

bool ApiHelper::isSessionExpiredAnswer(const QString& body) {
    // Every answer comes through here. Only one whose text holds a word of the phrases below
    // can end the session, so the others (long lists among them) are not parsed a second time.
    if (!containsAsciiWord(body, "authori") && !containsAsciiWord(body, "again"))
        return false;
    const QByteArray utf8 = body.toUtf8();
    const auto parsed =
        platform::json::tryParseJson(std::string_view(utf8.constData(), size_t(utf8.size())));
    return parsed && isSessionExpiredAnswer(*parsed);
}

bool ApiHelper::isSessionExpiredAnswer(const Json& parsed) {
    if (!parsed.is_object())
        return false;
    const JsonObject& answer = parsed.get_object();
    const Json* status = platform::json::find(answer, "status");
    if (!status)
        return false;
    const bool zero = (status->is_int64() && status->get_int64() == 0) ||
                      (status->is_uint64() && status->get_uint64() == 0) ||
                      (status->is_double() && status->get_double() == 0.0);
    if (!zero)
        return false;
    const Json* message = platform::json::find(answer, "message");
    const QString text = (message && !message->is_null())
                             ? platform::json::anyAsText(*message).toLower()
                             : QString();
    return text.contains(QLatin1String("not authorised")) ||
           text.contains(QLatin1String("not authorized")) ||
           text.contains(QLatin1String("please login again"));
}

void ApiHelper::handleSessionExpiration() {
    ClientState& s = state();
    if (s.expiryInProgress) {
        AppLogger::d(QStringLiteral("Session expiration already being handled, skipping redirect"));
        return;
    }
    auto& clock = platform::async::Clock::instance();
    const qint64 now = clock.nowMs();
    if (s.lastExpiryMs && now - *s.lastExpiryMs < kExpiryDebounceMs) {
        AppLogger::d(QStringLiteral("Session expiration redirect debounced, skipping"));
        return;
    }
    auto* navigator = platform::nav::Navigator::current();
    QString route = navigator ? navigator->currentRoute() : QString();
    route = route.left(route.indexOf(QLatin1Char('?')));
    if (route == QLatin1String("/login") || route == QLatin1String("/")) {
        AppLogger::d(QStringLiteral("Already on login/splash screen, skipping redirect"));
        return;
    }

    s.expiryInProgress = true;
    s.lastExpiryMs = now;
    // The next sign-in, whoever it is, starts without this account's data.
    Session::markSessionExpired();
    try {
        AppLogger::d(QStringLiteral("Session expired - clearing data and redirecting to login"));
        platform::async::fireAndForget(clearSessionDataAsync());
        if (s.accountCleanup)
            s.accountCleanup();
        if (!navigator)
            throw std::runtime_error("no navigator to show the login screen");
        if (!navigator->replaceAllNamed(QStringLiteral("/login")))
            throw std::runtime_error("the login route could not be opened");
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error during session expiration redirect: ") +
                     failureText(error));
    }
    s.expiryFlagTimer.cancel();
    s.expiryFlagTimer =
        clock.callAfter(kExpiryFlagMs, nullptr, [] { state().expiryInProgress = false; });
}

void ApiHelper::setAccountCleanup(std::function<void()> cleanup) {
    state().accountCleanup = std::move(cleanup);
}

void ApiHelper::resetSessionExpiryState() {
    Session::reset();
    ClientState& s = state();
    s.expiryFlagTimer.cancel();
    s.expiryFlagTimer = {};
    s.expiryInProgress = false;
    s.lastExpiryMs.reset();
}

} // namespace corvane
