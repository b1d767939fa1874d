// A PDF renderer that opens every document as the pages a test set (one A4 page until then)
// and draws each page plain white. Set failing, opening throws PdfDocumentError. Records what
// was opened.
#pragma once

#include "platform/services/pdf_renderer.h"

#include <QList>

namespace platform::services {

class FakePdfRenderer final : public PdfRenderer {
public:
    [[nodiscard]] std::unique_ptr<PdfPages> openFile(const QString& path) override;
    [[nodiscard]] std::unique_ptr<PdfPages> openData(const QByteArray& data) override;

    void setPageSizes(const QList<QSizeF>& pointSizes) { pageSizes_ = pointSizes; }
    void setOpenError(const QString& message) { openError_ = message; }
    [[nodiscard]] const QStringList& openedFiles() const { return openedFiles_; }
    [[nodiscard]] const QList<QByteArray>& openedData() const { return openedData_; }

private:
    std::unique_ptr<PdfPages> open();

    QList<QSizeF> pageSizes_{QSizeF(595, 842)};
    QString openError_;
    QStringList openedFiles_;
    QList<QByteArray> openedData_;
};

} // namespace platform::services
