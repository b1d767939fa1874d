// A scroll area whose page colour comes from a style sheet: the sheet paints that colour under
// the rows and leaves the viewport see-through, so every scroll step repaints all of it. Filled
// with the same colour (the sheet's, which its polish puts in the viewport's palette) the
// viewport is opaque: a step copies what stays in view and paints only the strip it exposed.
#pragma once

class QAbstractScrollArea;

namespace corvane {

// Keeps `area`'s viewport filled with its palette's background. The sheet's polish undoes the
// fill, so it is set again after each polish, style change and showing of the viewport.
void keepViewportFilled(QAbstractScrollArea* area);

} // namespace corvane
