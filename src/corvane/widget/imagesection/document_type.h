// The fixed document slots a form can place in the document section, with their text form and
// the key a server status is matched against.
#pragma once

#include <QList>
#include <QString>

namespace corvane {

enum class DocumentType { aadhar, pan, drivingLicense, lightBill, gst };

class DocumentTypes final {
public:
    DocumentTypes() = delete;

    static inline const QList<DocumentType> kAll = {DocumentType::aadhar, DocumentType::pan,
                                                    DocumentType::drivingLicense,
                                                    DocumentType::lightBill, DocumentType::gst};

    // The value's name: "aadhar", "pan", "drivingLicense", "lightBill", "gst".
    [[nodiscard]] static QString name(DocumentType type);
    // "DocumentType." followed by the name.
    [[nodiscard]] static QString text(DocumentType type);
    // The name in lower case with every "_" and blank taken out: "drivinglicense".
    [[nodiscard]] static QString matchingKey(DocumentType type);
    // The same reduction for any text (a server status).
    [[nodiscard]] static QString keyOf(const QString& text);
};

} // namespace corvane
