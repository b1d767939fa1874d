// One request of the controllers' request path (ControllerRequest::send): the endpoint, the
// method and how the parameters travel. The path builds the address (the API base URL, "/api/"
// and the endpoint) and the common headers itself.
//
//     ApiCall call = ApiCall::post(QStringLiteral("garage_shop_jobcard_delete"), body);
//     ApiCall upload{.endpoint = QStringLiteral("user_image_add"),
//                    .encoding = ApiCall::Encoding::Multipart,
//                    .body = fields,
//                    .files = {path}};
#pragma once

#include "corvane/api/api_helper.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <boost/json/object.hpp>

namespace corvane {

struct ApiCall {
    enum class Encoding {
        Json,      // the body as a JSON object
        Form,      // the body as URL-encoded form fields, every value a text
        Multipart, // the body as form-data fields, with the files below (always a POST)
    };

    // The name after "/api/".
    QString endpoint{};
    // "POST" or "GET" (a GET sends no body).
    QString method = QStringLiteral("POST");
    Encoding encoding = Encoding::Json;
    // Keys whose value is null or "" are left out, except those in keepEmpty.
    boost::json::object body{};
    QSet<QString> keepEmpty{};

    // Multipart only: files under one field, files per field, or ready-made parts.
    QString fileField = QStringLiteral("image[]");
    QStringList files{};
    ApiFileFields fileFields{};
    QList<ApiFilePart> fileParts{};

    // A POST of a JSON body, the form of almost every request.
    [[nodiscard]] static ApiCall post(QString endpoint, boost::json::object body = {}) {
        ApiCall call;
        call.endpoint = std::move(endpoint);
        call.body = std::move(body);
        return call;
    }
};

} // namespace corvane
