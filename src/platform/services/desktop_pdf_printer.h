// Printing through the system's print dialog; each page is drawn at up to 300 dots per inch.
#pragma once

#include "platform/services/pdf_printer.h"

namespace platform::services {

class DesktopPdfPrinter final : public PdfPrinter {
public:
    DesktopPdfPrinter() = default;
    QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName) override;
};

} // namespace platform::services
