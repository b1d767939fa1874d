// Reads a multipart/form-data body into its parts.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace standin {

struct MultipartPart {
    QString name;
    // Present for a file part (its filename parameter, possibly empty).
    std::optional<QString> fileName;
    QByteArray contentType;
    QByteArray content;
};

class MultipartBody final {
public:
    MultipartBody() = delete;

    // The parts of `body` under the boundary of `contentType`; nothing when the content type
    // has no boundary or the body is not well formed.
    [[nodiscard]] static std::optional<QList<MultipartPart>> parse(QByteArrayView contentType,
                                                                   const QByteArray& body);
    // The value of one parameter of a header value (`name="x"; filename="a.jpg"`), unquoted.
    [[nodiscard]] static std::optional<QByteArray> parameter(QByteArrayView headerValue,
                                                             QByteArrayView name);
};

} // namespace standin
