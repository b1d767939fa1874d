// The sizes of the shared widgets as named metrics. Each has a designed size in logical
// pixels that goes with the 14 px body font; with a larger app font the sizes grow in step,
// and they never shrink below the designed size.
#pragma once

#include <QtGlobal>

namespace corvane {

enum class Metric {
    FieldHeight,          // single-line bordered field
    CompactFieldHeight,   // the compact variant
    MobileFieldHeight,    // the outlined mobile number field
    FieldRadius,          // rounding of the field boxes
    DropdownGap,          // between a field and its list
    DropdownMinRoomBelow, // less room than this below a field: the list may open upward
    DropdownMaxHeight,    // the list's tallest height
    DropdownHeader,       // the list's header row
    DropdownRow,          // one choice of the list
    DropdownRadius,       // rounding of the list panel
    ButtonHeight,         // the full-width filled button
    ButtonRadius,
    ButtonPadding, // room around the full-width button
    DialogButtonHeight,
    DialogButtonRadius,
    SmallButtonHeight, // the buttons of the marketplace bar
    IconButtonSize,    // round icon buttons (the filter button, the app bar's back button)
    AppBarHeight,
    SearchFieldHeight,
    SwitchWidth,
    SwitchHeight,
    RadioSize,
    SegmentHeight,
    FocusRingWidth,
};

class ThemeMetrics final {
public:
    // The body font size that the designed sizes go with.
    static constexpr int baseFontPixels = 14;

    // The designed size of `metric` (at the 14 px body font).
    [[nodiscard]] static int designed(Metric metric);
    // The size of `metric` at the app's font.
    [[nodiscard]] static int get(Metric metric);
    // Any designed size at the app's font.
    [[nodiscard]] static int px(qreal designedPixels);
    // How far the sizes grow: the app font's pixel size over 14, at least 1.
    [[nodiscard]] static qreal scale();
};

} // namespace corvane
