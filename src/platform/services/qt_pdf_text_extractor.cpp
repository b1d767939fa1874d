/*
 * Extracts the text of a PDF held in memory, checking that it opened and how many pages it has
 * before reading any page.
 */
#include "platform/services/qt_pdf_text_extractor.h"

#include "platform/services/service_errors.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QStringList>

namespace platform::services {

QString QtPdfTextExtractor::extractText(const QByteArray& data) {
    // QBuffer needs a pointer to a non-const array, and this copy shares its data with the
    // original until one is changed.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready ||
        document.error() != QPdfDocument::Error::None)
        throw PdfDocumentError(QStringLiteral("The PDF document could not be opened"));
    const int count = document.pageCount();
    // Exactly 50 pages are still read; 51 are refused.
    if (count > kMaxPages) {
        document.close();
        throw PdfTooManyPagesError(tooManyPagesText(count));
    }
    QStringList pages;
    pages.reserve(count);
    // A page without text still adds an empty entry, so "a", "" and "b" join to "a", an empty line
    // and "b".
    for (int page = 0; page < count; ++page)
        pages.append(document.getAllText(page).text());
    // Closed before the text is read by anyone.
    document.close();
    return pages.join(QLatin1Char('\n'));
}

QString QtPdfTextExtractor::tooManyPagesText(int pages) {
    return QStringLiteral("This PDF has %1 pages; bills of up to %2 pages can be read.")
        .arg(pages)
        .arg(kMaxPages);
}

} // namespace platform::services
