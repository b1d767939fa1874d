// PDF text extraction with Qt's PDF module.
#pragma once

#include "platform/services/pdf_text_extractor.h"

namespace platform::services {

class QtPdfTextExtractor final : public PdfTextExtractor {
public:
    QtPdfTextExtractor() = default;
    [[nodiscard]] QString extractText(const QByteArray& data) override;
};

} // namespace platform::services
