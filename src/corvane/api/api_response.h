// The HTTP answer that ApiHelper returns, whatever its status: the caller reads the body and
// judges the outcome.
#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <utility>

namespace corvane {

// An answer's body as text. A body read as JSON is turned into text only when something asks
// for it (a log line, a session check, a screen that shows the raw text): most answers are only
// ever read through their tree, and the text of a long list is twice its bytes, made and kept
// for nothing. Copies share the text, made once, from whichever thread asks first.
class AnswerText final {
public:
    AnswerText() = default;
    AnswerText(QString text) // NOLINT: a text is an answer's text
        : text_(std::make_shared<Shared>()) {
        text_->text = std::move(text);
        std::call_once(text_->made, [] {});
    }
    AnswerText(const char* text) // NOLINT: as a text
        : AnswerText(QString::fromUtf8(text)) {}
    // The text of UTF-8 bytes known to be valid, made when first asked (a leading byte-order
    // mark dropped, as decoding drops it).
    [[nodiscard]] static AnswerText ofValidUtf8(QByteArray bytes) {
        AnswerText text;
        text.text_ = std::make_shared<Shared>();
        text.text_->bytes = std::move(bytes);
        return text;
    }

    [[nodiscard]] const QString& text() const;
    operator const QString&() const { return text(); } // NOLINT: reads as the text it is

    [[nodiscard]] bool isEmpty() const { return text().isEmpty(); }
    [[nodiscard]] qsizetype size() const { return text().size(); }
    [[nodiscard]] QByteArray toUtf8() const { return text().toUtf8(); }
    [[nodiscard]] bool contains(QStringView part) const { return text().contains(part); }
    [[nodiscard]] bool contains(QLatin1StringView part) const { return text().contains(part); }

    friend bool operator==(const AnswerText& a, const QString& b) { return a.text() == b; }
    friend bool operator==(const QString& a, const AnswerText& b) { return a == b.text(); }
    friend bool operator==(const AnswerText& a, const AnswerText& b) {
        return a.text() == b.text();
    }
    friend bool operator==(const AnswerText& a, QLatin1StringView b) { return a.text() == b; }
    friend bool operator==(const AnswerText& a, const char* b) {
        return a.text() == QString::fromUtf8(b);
    }

private:
    struct Shared {
        std::once_flag made;
        QByteArray bytes;
        QString text;
    };
    std::shared_ptr<Shared> text_;
};

struct ApiResponse final {
    int statusCode = 0;
    // The answer decoded with the charset its Content-Type names (UTF-8 for JSON without one);
    // for a body read as JSON, decoded when first asked.
    AnswerText body;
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
    // `json` is the tree of the bytes as they are: read from them as UTF-8 (its parser checks
    // every text) with no byte-order mark to skip, which is what a reader that decodes the
    // bytes itself would read. False without a tree.
    [[nodiscard]] bool treeReadsTheBytes() const;
};

} // namespace corvane
