/*
 * Ties one document slot to observables owned by the caller and answers whether it is filled by
 * reading them at the time of the call, so nothing here goes stale.
 */
#include "corvane/widget/imagesection/document_config.h"

namespace corvane {

// The owned byte observables are declared before the raw pointers and so are initialised first,
// which the get() calls rely on. A copy shares the owned objects, so its raw pointers stay valid
// as well.
DocumentConfig::DocumentConfig(QString title, DocumentType type, FileRx& imageFile, FileRx& pdfFile,
                               TextRx& imageUrl, TextRx& fileName, BytesRx* webImageBytes,
                               BytesRx* webPdfBytes, bool isRequired)
    : m_title(std::move(title))
    , m_type(type)
    , m_imageFile(&imageFile)
    , m_pdfFile(&pdfFile)
    , m_imageUrl(&imageUrl)
    , m_fileName(&fileName)
    , m_ownImageBytes(webImageBytes == nullptr ? std::make_shared<BytesRx>(std::nullopt) : nullptr)
    , m_ownPdfBytes(webPdfBytes == nullptr ? std::make_shared<BytesRx>(std::nullopt) : nullptr)
    , m_webImageBytes(webImageBytes != nullptr ? webImageBytes : m_ownImageBytes.get())
    , m_webPdfBytes(webPdfBytes != nullptr ? webPdfBytes : m_ownPdfBytes.get())
    , m_isRequired(isRequired) {}

bool DocumentConfig::hasLocal() const {
    return m_imageFile->get().has_value() || m_pdfFile->get().has_value();
}

bool DocumentConfig::hasContent() const {
    return hasLocal() || !m_imageUrl->get().isEmpty();
}

bool DocumentConfig::isNetworkPdf() const {
    return m_fileName->get().toLower().endsWith(QLatin1String(".pdf"));
}

} // namespace corvane
