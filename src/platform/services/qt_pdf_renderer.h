// PDF rendering with Qt's PDF module.
#pragma once

#include "platform/services/pdf_renderer.h"

namespace platform::services {

class QtPdfRenderer final : public PdfRenderer {
public:
    QtPdfRenderer() = default;
    [[nodiscard]] std::unique_ptr<PdfPages> openFile(const QString& path) override;
    [[nodiscard]] std::unique_ptr<PdfPages> openData(const QByteArray& data) override;
};

} // namespace platform::services
