/*
 * Recognises a PDF by its name alone; a missing name means no.
 */
#include "corvane/widget/imagesection/document_image.h"

namespace corvane {

bool DocumentImage::isNetworkPdf() const {
    return name && name->toLower().endsWith(QLatin1String(".pdf"));
}

} // namespace corvane
