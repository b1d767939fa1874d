#include "support/recorded_request.h"

#include <boost/json/value.hpp>

namespace testsupport {

namespace {

bool sameName(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArray RecordedRequest::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers) {
        if (sameName(key, name))
            return value;
    }
    return {};
}

bool RecordedRequest::hasHeader(QByteArrayView name) const {
    for (const auto& entry : headers) {
        if (sameName(entry.first, name))
            return true;
    }
    return false;
}

const boost::json::value& RecordedRequest::json() const {
    static const boost::json::value null;
    return jsonBody ? *jsonBody : null;
}

bool RecordedRequest::isMultipart() const {
    return contentType().trimmed().toLower().startsWith("multipart/form-data");
}

std::optional<RecordedRequest::Part> RecordedRequest::part(const QString& name) const {
    for (const auto& p : parts) {
        if (p.name == name)
            return p;
    }
    return std::nullopt;
}

QList<RecordedRequest::Part> RecordedRequest::partsNamed(const QString& name) const {
    QList<Part> found;
    for (const auto& p : parts) {
        if (p.name == name)
            found.append(p);
    }
    return found;
}

QString RecordedRequest::field(const QString& name) const {
    for (const auto& p : parts) {
        if (p.name == name && !p.isFile())
            return p.text();
    }
    return {};
}

} // namespace testsupport
