// A PDF text extractor that answers the text a test set, or fails as a test set; records the
// bytes it was given.
#pragma once

#include "platform/services/pdf_text_extractor.h"
#include "platform/services/service_errors.h"

#include <QList>

#include <optional>

namespace platform::services {

class FakePdfTextExtractor final : public PdfTextExtractor {
public:
    [[nodiscard]] QString extractText(const QByteArray& data) override {
        given_.append(data);
        if (error_)
            throw PdfDocumentError(*error_);
        return text_;
    }

    void setText(const QString& text) { text_ = text; }
    void setError(const QString& message) { error_ = message; }
    [[nodiscard]] const QList<QByteArray>& given() const { return given_; }

private:
    QString text_;
    std::optional<QString> error_;
    QList<QByteArray> given_;
};

} // namespace platform::services
