// Printing PDF documents (bills, job cards, reports) on a printer the user chooses.
#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

namespace platform::services {

class PdfPrinter {
public:
    virtual ~PdfPrinter() = default;
    // Asks the user for a printer and prints every chosen page of the document. True when it
    // was sent to the printer, false when the user cancelled. Throws PdfDocumentError when the
    // bytes are not a readable PDF.
    virtual QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName) = 0;
};

} // namespace platform::services
