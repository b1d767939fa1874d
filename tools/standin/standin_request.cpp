/*
 * Turns the raw parts of an HTTP request into one StandinRequest: endpoint, token, device name,
 * fields and files. Query fields go in first and body fields after them, so a body field replaces
 * a query field of the same name. The media type picks how the body is read, and a body that
 * cannot be accepted ends in RequestRefused.
 */
#include "standin/standin_request.h"

#include "standin/multipart_body.h"
#include "standin/request_refused.h"

#include <QUrlQuery>

namespace standin {

namespace {

using platform::json::toJsonString;

// Header names compare without regard to case, the first match wins, and a missing header gives an
// empty value.
QByteArray headerValue(const QList<QPair<QByteArray, QByteArray>>& headers, QByteArrayView name) {
    for (const auto& [key, value] : headers) {
        if (key.compare(name.toByteArray(), Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void addFormFields(platform::json::JsonObject& fields, const QByteArray& encoded) {
    QByteArray plus = encoded;
    // QUrlQuery leaves "+" as it is, so it becomes a space here, before percent-decoding:
    // "a+b%2Bc" reads as "a b+c". Done afterwards, an encoded plus would be lost too.
    plus.replace('+', ' ');
    const QUrlQuery query{QString::fromUtf8(plus)};
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        fields[key.toStdString()] = toJsonString(value);
}

// An uploaded file's name is only a label: anything that could name a place on disk is
// refused rather than cleaned.
bool isPlainFileName(const QString& name) {
    // The length counts UTF-16 units, and the leading dot rules out hidden names as well as "."
    // and "..".
    if (name.isEmpty() || name.size() > 200 || name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.unicode() < 0x20)
            return false;
    }
    return !name.contains(QLatin1String(".."));
}

} // namespace

StandinRequest StandinRequest::read(const QString& endpoint, const QByteArray& query,
                                    const QList<QPair<QByteArray, QByteArray>>& headers,
                                    const QByteArray& body) {
    StandinRequest request;
    request.endpoint = endpoint;
    const QByteArray authorization = headerValue(headers, "authorization").trimmed();
    // Both accepted spellings are seven characters long, hence mid(7). Any other scheme or
    // spelling leaves the token empty.
    if (authorization.startsWith("Bearer ") || authorization.startsWith("bearer "))
        request.token = QString::fromLatin1(authorization.mid(7).trimmed());
    request.deviceName = QString::fromUtf8(headerValue(headers, "x-devicename")).trimmed();
    addFormFields(request.fields, query);

    const QByteArray contentType = headerValue(headers, "content-type").trimmed();
    // Parameters are cut off for the comparison only; MultipartBody::parse gets the whole header
    // value, which carries the boundary.
    const QByteArray mediaType = contentType.split(';').constFirst().trimmed().toLower();
    if (mediaType == "multipart/form-data") {
        const auto parts = MultipartBody::parse(contentType, body);
        if (!parts)
            throw RequestRefused(QStringLiteral("Malformed multipart body"));
        for (const MultipartPart& part : *parts) {
            // A part without a file name is an ordinary field, and the last one of a name wins.
            // Files are appended instead, so several may share a field name.
            if (!part.fileName) {
                request.fields[part.name.toStdString()] =
                    toJsonString(QString::fromUtf8(part.content));
                continue;
            }
            if (!isPlainFileName(*part.fileName))
                throw RequestRefused(
                    QStringLiteral("Invalid file name: \"%1\"").arg(*part.fileName));
            if (part.content.size() > kMaxFileBytes)
                throw RequestRefused(QStringLiteral("File too large: \"%1\" (at most 10 MB a file)")
                                         .arg(*part.fileName));
            request.files.append({part.name, *part.fileName, part.content});
        }
    } else if (mediaType == "application/x-www-form-urlencoded") {
        addFormFields(request.fields, body);
    } else if (!body.trimmed().isEmpty()) {
        // JSON, also when the content type is missing.
        QString error;
        const auto parsed = platform::json::tryParseJson(
            std::string_view(body.constData(), size_t(body.size())), &error);
        if (!parsed)
            throw RequestRefused(QStringLiteral("Malformed JSON: ") + error);
        if (parsed->is_object()) {
            // Members keep their JSON types, whereas query, form and multipart fields are stored
            // as JSON strings. A body of null adds no fields.
            for (const auto& member : parsed->get_object())
                request.fields[member.key()] = member.value();
        } else if (!parsed->is_null()) {
            throw RequestRefused(QStringLiteral("Malformed JSON: the body must be an object"));
        }
    }
    return request;
}

} // namespace standin
