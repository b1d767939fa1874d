// One fixed slot of the document section. The parent builds it over its own observables and
// reads them when it saves; the section reads and writes them. The byte observables the parent
// leaves out, and the server id, are made by the slot itself (copies share them).
#pragma once

#include "corvane/widget/imagesection/document_type.h"
#include "platform/state/rx.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace corvane {

class DocumentConfig final {
public:
    using FileRx = platform::state::Rx<std::optional<QString>>;
    using TextRx = platform::state::Rx<QString>;
    using BytesRx = platform::state::Rx<std::optional<QByteArray>>;

    // The observables must outlive every section that shows the slot.
    DocumentConfig(QString title, DocumentType type, FileRx& imageFile, FileRx& pdfFile,
                   TextRx& imageUrl, TextRx& fileName, BytesRx* webImageBytes = nullptr,
                   BytesRx* webPdfBytes = nullptr, bool isRequired = true);

    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] DocumentType type() const { return m_type; }
    [[nodiscard]] FileRx& imageFile() const { return *m_imageFile; }
    [[nodiscard]] FileRx& pdfFile() const { return *m_pdfFile; }
    [[nodiscard]] TextRx& imageUrl() const { return *m_imageUrl; }
    [[nodiscard]] TextRx& fileName() const { return *m_fileName; }
    [[nodiscard]] BytesRx& webImageBytes() const { return *m_webImageBytes; }
    [[nodiscard]] BytesRx& webPdfBytes() const { return *m_webPdfBytes; }
    [[nodiscard]] TextRx& imageId() const { return *m_imageId; }
    [[nodiscard]] bool isRequired() const { return m_isRequired; }

    // A picked photo or PDF.
    [[nodiscard]] bool hasLocal() const;
    // A picked photo or PDF, or a server URL.
    [[nodiscard]] bool hasContent() const;
    // The server copy is a PDF: fileName ends in ".pdf", in lower case compared.
    [[nodiscard]] bool isNetworkPdf() const;

private:
    QString m_title;
    DocumentType m_type;
    FileRx* m_imageFile;
    FileRx* m_pdfFile;
    TextRx* m_imageUrl;
    TextRx* m_fileName;
    std::shared_ptr<BytesRx> m_ownImageBytes;
    std::shared_ptr<BytesRx> m_ownPdfBytes;
    BytesRx* m_webImageBytes;
    BytesRx* m_webPdfBytes;
    std::shared_ptr<TextRx> m_imageId = std::make_shared<TextRx>(QString());
    bool m_isRequired;
};

} // namespace corvane
