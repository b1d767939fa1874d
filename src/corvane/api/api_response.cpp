/*
 * Decodes an answer's bytes on first demand, looks up headers and tells whether the parsed tree
 * matches the raw bytes.
 */
#include "corvane/api/api_response.h"

#include "corvane/api/answer_charset.h"

namespace corvane {

const QString& AnswerText::text() const {
    static const QString empty;
    if (!text_)
        return empty;
    // Threads that ask together wait here until one has stored the text; an answer built from a
    // QString has already spent the flag.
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

bool ApiResponse::treeReadsTheBytes() const {
    return json && readsBytesAsUtf8(header("content-type"), bodyBytes) &&
           !bodyBytes.startsWith("\xEF\xBB\xBF");
}

} // namespace corvane
