// Opening the bill: its PDF's text, read before any parsing, the document closed at once.
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"

#include "platform/services/qt_pdf_text_extractor.h"

#include <QDebug>

#include <exception>

namespace corvane {

QCoro::Task<PurchasePdfExtractedEntity> PurchasePdfParserService::parsePdfBytes(
    QByteArray bytes, std::shared_ptr<platform::services::PdfTextExtractor> extractor) {
    if (!extractor)
        extractor = std::make_shared<platform::services::QtPdfTextExtractor>();
    QString text;
    try {
        text = extractor->extractText(bytes);
    } catch (const platform::services::PdfTooManyPagesError& error) {
        // Longer than any bill: nothing more is read, and the user is told why.
        Entity refused;
        refused.warnings.append(error.message());
        co_return refused;
    } catch (const std::exception& error) {
        qDebug().noquote() << QStringLiteral(
                                  "=== [PDF PARSER LOG] ERROR: Exception during parsing: ") +
                                  QString::fromUtf8(error.what());
        Entity failed;
        failed.warnings.append(kFailureWarning);
        co_return failed;
    } catch (...) {
        qDebug().noquote() << QStringLiteral(
            "=== [PDF PARSER LOG] ERROR: Exception during parsing: unknown error");
        Entity failed;
        failed.warnings.append(kFailureWarning);
        co_return failed;
    }
    co_return parseText(text);
}

} // namespace corvane
