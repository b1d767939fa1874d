// The HTTP answer that ApiHelper returns, whatever its status: the caller reads the body and
// judges the outcome.
#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace corvane {

struct ApiResponse final {
    int statusCode = 0;
    // The answer decoded with the charset its Content-Type names (UTF-8 for JSON without one).
    QString body;
    QByteArray bodyBytes;
    // The body read as JSON, once, on its way in (ApiHelper::readBody): the session check and
    // ApiResult read this tree rather than parse the text again. Null when the body is no
    // JSON. Shared, so that a copy of the answer does not copy the tree.
    std::shared_ptr<platform::json::Json> json;
    // Response headers in the order received.
    QList<std::pair<QByteArray, QByteArray>> headers;

    // First value of a header, the name compared without case; empty when absent.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    [[nodiscard]] bool isSuccess() const { return statusCode >= 200 && statusCode <= 299; }
};

} // namespace corvane
