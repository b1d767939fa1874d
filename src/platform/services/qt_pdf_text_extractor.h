// PDF text extraction with Qt's PDF module.
#pragma once

#include "platform/services/pdf_text_extractor.h"
#include "platform/services/service_errors.h"

namespace platform::services {

// A PDF with more pages than a bill has; its text says how many it has.
class PdfTooManyPagesError final : public ServiceError {
public:
    using ServiceError::ServiceError;
};

class QtPdfTextExtractor final : public PdfTextExtractor {
public:
    // The most pages read: the page count is read first, and a longer document is refused
    // before any page is (reading every page of a long one freezes the window for seconds).
    static constexpr int kMaxPages = 50;

    QtPdfTextExtractor() = default;
    // Throws PdfTooManyPagesError (tooManyPagesText) beyond kMaxPages.
    [[nodiscard]] QString extractText(const QByteArray& data) override;

    // "This PDF has 10000 pages; bills of up to 50 pages can be read."
    [[nodiscard]] static QString tooManyPagesText(int pages);
};

} // namespace platform::services
