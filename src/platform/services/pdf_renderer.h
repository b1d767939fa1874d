// Rendering the pages of a PDF document to images, for the PDF viewer and previews.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>

namespace platform::services {

// One opened document.
class PdfPages {
public:
    virtual ~PdfPages() = default;
    [[nodiscard]] virtual int pageCount() const = 0;
    // The page's size in points (1/72 inch); an empty size for a page that does not exist.
    [[nodiscard]] virtual QSizeF pageSize(int pageIndex) const = 0;
    // The page drawn into an image of the given size on white; a null image for a page that
    // does not exist or an empty size.
    [[nodiscard]] virtual QImage renderPage(int pageIndex, QSize size) const = 0;
};

class PdfRenderer {
public:
    virtual ~PdfRenderer() = default;
    // Both throw PdfDocumentError when the document cannot be opened.
    [[nodiscard]] virtual std::unique_ptr<PdfPages> openFile(const QString& path) = 0;
    [[nodiscard]] virtual std::unique_ptr<PdfPages> openData(const QByteArray& data) = 0;
};

} // namespace platform::services
