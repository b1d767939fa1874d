// Where a picked photo comes from: the camera or the gallery. The picker sheet's option
// chooses it and the camera capture screen receives it.
#pragma once

#include <QString>

namespace corvane {

enum class CustomImageSource { camera, gallery };

// "CustomImageSource.camera" or "CustomImageSource.gallery".
[[nodiscard]] QString toString(CustomImageSource source);

} // namespace corvane
