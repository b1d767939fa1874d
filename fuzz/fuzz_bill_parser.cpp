// The purchase bill reader on arbitrary text. Besides never crashing or throwing, each input
// checks what the reader promises: the text is kept as it came, a text shorter than 20
// characters once trimmed is a scanned bill with its one warning and nothing else, a longer one
// has a GST type unless reading it failed, and the record always writes its 25 keys.
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// The reader's trace would drown the fuzzer's own output.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    static_cast<void>(silenced);
    using corvane::PurchasePdfParserService;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const corvane::PurchasePdfExtractedEntity entity = PurchasePdfParserService::parseText(text);
    require(entity.rawText == text, "the text is kept as it came");
    const bool scanned =
        text.trimmed().size() < PurchasePdfParserService::kShortestReadableText;
    require(entity.isScannedPdf == scanned, "a short text and only a short text is scanned");
    if (scanned) {
        require(entity.warnings == QStringList{PurchasePdfParserService::kScannedWarning},
                "a scanned bill has its one warning");
        require(entity.items.isEmpty() && !entity.supplierName, "a scanned bill reads nothing");
    } else if (!entity.warnings.contains(PurchasePdfParserService::kFailureWarning)) {
        require(entity.gstType.has_value(), "a bill read to its end has a GST type");
    }
    require(entity.toJson().size() == 25, "the record writes its 25 keys");
    return 0;
}
