/*
 * Opens PDF documents from a path or from bytes and draws their pages with QPdfDocument. Both open
 * methods create a QtPdfPages, load its document and hand it out only once the document is ready,
 * throwing PdfDocumentError otherwise. The returned object owns all it needs, so it may outlive
 * the renderer and the caller's bytes.
 */
#include "platform/services/qt_pdf_renderer.h"

#include "platform/services/service_errors.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>

namespace platform::services {

namespace {

QString describe(QPdfDocument::Error error) {
    switch (error) {
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("The PDF file was not found");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("The file is not a PDF document");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("The PDF document is protected by a password");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("The PDF document uses an unsupported protection");
    case QPdfDocument::Error::DataNotYetAvailable:
    case QPdfDocument::Error::Unknown:
    case QPdfDocument::Error::None:
        break;
    }
    return QStringLiteral("The PDF document could not be opened");
}

// For a document opened from a path, the bytes and buffer stay empty and unused.
class QtPdfPages final : public PdfPages {
public:
    // Data-backed documents keep their bytes and buffer alive as long as the document.
    explicit QtPdfPages(QByteArray data = {})
        : data_(std::move(data))
        , buffer_(&data_) {}

    QPdfDocument& document() { return document_; }
    QBuffer& buffer() { return buffer_; }

    [[nodiscard]] int pageCount() const override { return document_.pageCount(); }

    [[nodiscard]] QSizeF pageSize(int pageIndex) const override {
        if (pageIndex < 0 || pageIndex >= document_.pageCount())
            return {};
        return document_.pagePointSize(pageIndex);
    }

    [[nodiscard]] QImage renderPage(int pageIndex, QSize size) const override {
        // Page indexes start at 0: a document of 3 pages accepts 0 to 2. A size with a zero or
        // negative side counts as empty.
        if (pageIndex < 0 || pageIndex >= document_.pageCount() || size.isEmpty())
            return {};
        const QImage page = document_.render(pageIndex, size);
        // The renderer leaves unpainted areas transparent; pages are shown on paper white.
        QImage onWhite(size, QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        QPainter painter(&onWhite);
        painter.drawImage(0, 0, page);
        return onWhite;
    }

private:
    // The order of these members matters. The buffer points at the bytes, so they come first, and
    // destruction runs in reverse, so the document goes before the buffer it reads from.
    QByteArray data_;
    QBuffer buffer_;
    // Mutable because QPdfDocument::render() is not const, while renderPage() is.
    mutable QPdfDocument document_;
};

// Loading from a device returns no error code, so the document's status is what tells whether it
// opened.
void requireLoaded(QPdfDocument& document) {
    if (document.status() != QPdfDocument::Status::Ready)
        throw PdfDocumentError(describe(document.error()));
}

} // namespace

std::unique_ptr<PdfPages> QtPdfRenderer::openFile(const QString& path) {
    auto pages = std::make_unique<QtPdfPages>();
    const QPdfDocument::Error error = pages->document().load(path);
    if (error != QPdfDocument::Error::None)
        throw PdfDocumentError(describe(error));
    requireLoaded(pages->document());
    return pages;
}

std::unique_ptr<PdfPages> QtPdfRenderer::openData(const QByteArray& data) {
    auto pages = std::make_unique<QtPdfPages>(data);
    // The buffer must be open for reading before the document is given it.
    pages->buffer().open(QIODevice::ReadOnly);
    // A complete in-memory document is read at once.
    pages->document().load(&pages->buffer());
    requireLoaded(pages->document());
    return pages;
}

} // namespace platform::services
