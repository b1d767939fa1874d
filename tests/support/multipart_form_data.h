// Reads a multipart/form-data body into its parts, and the parameters of header values such
// as "form-data; name=\"file\"; filename=\"a.jpg\"".
#pragma once

#include "support/recorded_request.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace testsupport {

// The value of a parameter of a header value (name compared without case; a quoted value is
// unquoted and unescaped); nothing when the parameter is absent.
[[nodiscard]] std::optional<QByteArray> headerParameter(QByteArrayView headerValue,
                                                        QByteArrayView parameter);

// The parts of a body whose content type is multipart/form-data with a boundary; nothing
// when the content type has no boundary or the body is not well formed (no closing
// delimiter, a part without its header block).
[[nodiscard]] std::optional<QList<RecordedRequest::Part>>
parseMultipartFormData(QByteArrayView contentType, const QByteArray& body);

} // namespace testsupport
