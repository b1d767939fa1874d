/*
 * Both ways of opening record their input and then share open(), which throws the set error or
 * builds the pages from the configured sizes. The input is not read, so its content has no effect
 * on the result.
 */
#include "platform/services/fakes/fake_pdf_renderer.h"

#include "platform/services/service_errors.h"

namespace platform::services {

namespace {

// Holds its own list of sizes, so a later setPageSizes() does not change documents already open.
class FakePdfPages final : public PdfPages {
public:
    explicit FakePdfPages(QList<QSizeF> sizes)
        : sizes_(std::move(sizes)) {}
    [[nodiscard]] int pageCount() const override { return int(sizes_.size()); }
    [[nodiscard]] QSizeF pageSize(int pageIndex) const override {
        return pageIndex >= 0 && pageIndex < sizes_.size() ? sizes_.at(pageIndex) : QSizeF();
    }
    [[nodiscard]] QImage renderPage(int pageIndex, QSize size) const override {
        // A size is empty when either side is zero or less, so 0 by 100 gives a null image.
        if (pageIndex < 0 || pageIndex >= sizes_.size() || size.isEmpty())
            return {};
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

private:
    QList<QSizeF> sizes_;
};

} // namespace

std::unique_ptr<PdfPages> FakePdfRenderer::open() {
    if (!openError_.isEmpty())
        throw PdfDocumentError(openError_);
    return std::make_unique<FakePdfPages>(pageSizes_);
}

std::unique_ptr<PdfPages> FakePdfRenderer::openFile(const QString& path) {
    openedFiles_.append(path);
    return open();
}

std::unique_ptr<PdfPages> FakePdfRenderer::openData(const QByteArray& data) {
    openedData_.append(data);
    return open();
}

} // namespace platform::services
