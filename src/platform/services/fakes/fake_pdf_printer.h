// A PDF printer that records each document instead of printing it, and answers as if it was
// printed unless set to answer as cancelled.
#pragma once

#include "platform/services/pdf_printer.h"

#include <QList>

namespace platform::services {

struct PrintedPdf {
    QByteArray pdf;
    QString jobName;
};

class FakePdfPrinter final : public PdfPrinter {
public:
    QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName) override;

    void setCancelled(bool cancelled) { cancelled_ = cancelled; }
    [[nodiscard]] const QList<PrintedPdf>& jobs() const { return jobs_; }

private:
    bool cancelled_ = false;
    QList<PrintedPdf> jobs_;
};

} // namespace platform::services
