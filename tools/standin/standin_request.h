// One request to the stand-in, read the way the app sends them: a JSON body, URL-encoded
// form fields, or multipart form data with files. Every field lands in one JSON object (form
// and multipart values as texts); files are kept apart.
#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace standin {

struct UploadedFile {
    QString field;
    QString fileName;
    QByteArray content;
};

struct StandinRequest {
    // The largest file the stand-in takes.
    static constexpr qsizetype kMaxFileBytes = 10 * 1024 * 1024;

    QString endpoint;
    // The bearer token of the "Authorization" header; empty when none was sent.
    QString token;
    // The "x-devicename" header: the device a sign-in is recorded for.
    QString deviceName;
    platform::json::JsonObject fields;
    QList<UploadedFile> files;

    // Reads the body by its content type, plus the query's fields. Throws RequestRefused for
    // malformed JSON, a body that is no JSON object, a broken multipart body, a file over
    // 10 MB or a file name that looks like a path.
    [[nodiscard]] static StandinRequest read(const QString& endpoint, const QByteArray& query,
                                             const QList<QPair<QByteArray, QByteArray>>& headers,
                                             const QByteArray& body);
};

} // namespace standin
