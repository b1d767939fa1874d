/*
 * Documents are recorded even when the answer is cancelled, so jobs() counts attempts.
 */
#include "platform/services/fakes/fake_pdf_printer.h"

namespace platform::services {

QCoro::Task<bool> FakePdfPrinter::printPdf(QByteArray pdf, QString jobName) {
    jobs_.append({pdf, jobName});
    co_return !cancelled_;
}

} // namespace platform::services
