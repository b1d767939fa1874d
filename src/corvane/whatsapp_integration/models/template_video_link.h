// The link that stands in for a template's video inside its HTML.
#pragma once

#include <QString>

namespace corvane {

// An anchor to `escapedAddress` (already HTML-escaped) reading "▶ Play Video", styled as the
// template's HTML expects it (a dark block with light centred text).
[[nodiscard]] QString templateVideoAnchor(const QString& escapedAddress);

} // namespace corvane
