/*
 * Turns slot values into text and into reduced keys, so that "Driving License", "driving_license"
 * and "drivingLicense" all compare equal as "drivinglicense".
 */
#include "corvane/widget/imagesection/document_type.h"

namespace corvane {

QString DocumentTypes::name(DocumentType type) {
    switch (type) {
    case DocumentType::aadhar:
        return QStringLiteral("aadhar");
    case DocumentType::pan:
        return QStringLiteral("pan");
    case DocumentType::drivingLicense:
        return QStringLiteral("drivingLicense");
    case DocumentType::lightBill:
        return QStringLiteral("lightBill");
    case DocumentType::gst:
        return QStringLiteral("gst");
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return QString();
}

QString DocumentTypes::text(DocumentType type) {
    return QStringLiteral("DocumentType.") + name(type);
}

QString DocumentTypes::keyOf(const QString& text) {
    QString key;
    // Other characters stay, so "light-bill" keeps its hyphen and does not match "lightbill".
    for (const QChar ch : text.toLower()) {
        if (ch != u'_' && !ch.isSpace())
            key.append(ch);
    }
    return key;
}

QString DocumentTypes::matchingKey(DocumentType type) {
    return keyOf(name(type));
}

} // namespace corvane
