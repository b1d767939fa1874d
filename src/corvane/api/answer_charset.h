// How the request path reads an answer's JSON: from its bytes as they came when its charset is
// UTF-8, else from its decoded text encoded again. A reader holding both the bytes and the tree
// takes the tree only when it was read from those very bytes.
#pragma once

#include <QByteArray>

namespace corvane {

// Whether ApiHelper::readBody reads the JSON of an answer of this Content-Type and these bytes
// from its bytes: the charset it names is UTF-8, JSON without one counts as UTF-8, and without
// one otherwise the bytes are valid UTF-8.
[[nodiscard]] bool readsBytesAsUtf8(const QByteArray& contentType, const QByteArray& bytes);

} // namespace corvane
