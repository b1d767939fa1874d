// Reading the text of a PDF document: every page's text, in page order, as one string whose
// lines are separated by line breaks. The document is opened from bytes and closed before the
// text is returned.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::services {

class PdfTextExtractor {
public:
    virtual ~PdfTextExtractor() = default;
    // Throws PdfDocumentError when the bytes do not open as a PDF document.
    [[nodiscard]] virtual QString extractText(const QByteArray& data) = 0;
};

} // namespace platform::services
