/*
 * Gives a photo source its text form; any value other than camera ends in the gallery text.
 */
#include "corvane/utils/imageshandler/custom_image_source.h"

namespace corvane {

QString toString(CustomImageSource source) {
    switch (source) {
    case CustomImageSource::camera:
        return QStringLiteral("CustomImageSource.camera");
    case CustomImageSource::gallery:
        break;
    }
    return QStringLiteral("CustomImageSource.gallery");
}

} // namespace corvane
