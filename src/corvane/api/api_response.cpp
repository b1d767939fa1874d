#include "corvane/api/api_response.h"

namespace corvane {

const QString& AnswerText::text() const {
    static const QString empty;
    if (!text_)
        return empty;
    std::call_once(text_->made, [shared = text_.get()] {
        QByteArrayView bytes(shared->bytes);
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        shared->text = QString::fromUtf8(bytes);
    });
    return text_->text;
}

QByteArray ApiResponse::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers)
        if (QByteArrayView(key).compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

} // namespace corvane
