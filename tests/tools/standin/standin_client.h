// Requests to a stand-in from a test, answered synchronously: JSON, form fields or multipart
// bodies, with or without a bearer token.
#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>

namespace standintest {

struct FilePart {
    QString field;
    QString fileName;
    QByteArray content;
};

class StandinClient final {
public:
    explicit StandinClient(QString baseUrl)
        : m_baseUrl(std::move(baseUrl)) {}

    QString token;

    // POSTs `body` with `contentType` to /api/<endpoint>; the answer's JSON object (an empty
    // object when it is none).
    platform::json::JsonObject raw(const QString& endpoint, const QByteArray& body,
                                   const QByteArray& contentType);
    platform::json::JsonObject post(const QString& endpoint,
                                    const platform::json::JsonObject& body = {});
    // Multipart form data: every field as its text, then the files.
    platform::json::JsonObject multipart(const QString& endpoint,
                                         const QList<QPair<QString, QString>>& fields,
                                         const QList<FilePart>& files = {});
    // GET of any path of the stand-in: the body, and the HTTP status in `status`.
    QByteArray get(const QString& path, int* status = nullptr);

    // The multipart body and its content type.
    static QByteArray multipartBody(const QList<QPair<QString, QString>>& fields,
                                    const QList<FilePart>& files, QByteArray* contentType);

private:
    QString m_baseUrl;
    QNetworkAccessManager m_network;
};

} // namespace standintest
