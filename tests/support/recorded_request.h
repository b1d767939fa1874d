// One request as FakeApiServer received it: method, path, query, headers, raw body, and the
// JSON value or the multipart/form-data parts read from the body.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>

namespace testsupport {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct RecordedRequest final {
    // One part of a multipart/form-data body.
    struct Part final {
        QString name;
        // The part's file name as sent; empty for a plain field (see isFile()).
        QString fileName;
        bool hasFileName = false;
        // The part's own "Content-Type", empty when it has none.
        QString contentType;
        HeaderList headers;
        QByteArray data;

        [[nodiscard]] bool isFile() const { return hasFileName; }
        [[nodiscard]] QString text() const { return QString::fromUtf8(data); }
    };

    // "GET", "POST", ...
    QString method;
    // The URL path, e.g. "/api/verifyphone".
    QString path;
    QUrlQuery query;
    // In the order received; look up with header().
    HeaderList headers;
    QByteArray body;
    // Filled for a multipart/form-data body that reads cleanly.
    QList<Part> parts;
    // Set for a body declared as JSON that parses; read through json().
    std::shared_ptr<const boost::json::value> jsonBody;

    // First value of a header, the name compared without case; empty when absent.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    [[nodiscard]] bool hasHeader(QByteArrayView name) const;
    [[nodiscard]] QByteArray contentType() const { return header("content-type"); }

    // True when the body was declared JSON and parsed.
    [[nodiscard]] bool isJson() const { return jsonBody != nullptr; }
    // The parsed body; a null value when isJson() is false.
    [[nodiscard]] const boost::json::value& json() const;

    [[nodiscard]] bool isMultipart() const;
    // The first part of that name, if any.
    [[nodiscard]] std::optional<Part> part(const QString& name) const;
    [[nodiscard]] QList<Part> partsNamed(const QString& name) const;
    // The text of the first non-file part of that name; empty when there is none (tell an
    // empty field from a missing one with part()).
    [[nodiscard]] QString field(const QString& name) const;
};

} // namespace testsupport
