// The app's palette: the brand colours, page and field backgrounds, borders, and the UI
// toolkit's standard shades used across the screens.
#pragma once

#include <QColor>
#include <QtGlobal>

namespace corvane {

namespace detail {
// A colour from its 0xAARRGGBB value.
constexpr QColor argb(quint32 value) {
    return QColor(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>(value & 0xFF), static_cast<int>((value >> 24) & 0xFF));
}
} // namespace detail

struct AppColors final {
    // Brand
    static constexpr QColor primaryColor = detail::argb(0xFF3E3C98);
    static constexpr QColor blue700 = detail::argb(0xFF3E3C98);
    static constexpr QColor blue600 = detail::argb(0xFF5452B6);
    static constexpr QColor blue500 = detail::argb(0xFF7A78C9);
    static constexpr QColor primaryMedium = detail::argb(0xFF7A78C9);
    static constexpr QColor blue200 = detail::argb(0xFFCBC7F0);
    static constexpr QColor blue100 = detail::argb(0xFFE5E3F7);
    static constexpr QColor blue50 = detail::argb(0xFFF2F1FB);

    // Surfaces and lines
    static constexpr QColor background = detail::argb(0xFFF7F6F2);
    static constexpr QColor redesignBackground = detail::argb(0xFFF7F6F2);
    static constexpr QColor border = detail::argb(0xFFE4E4E4);
    static constexpr QColor textFormFieldBackground = detail::argb(0xFFF7F8F9);
    static constexpr QColor redesignSectionBorder = detail::argb(0xFF1E293B);

    // Text
    static constexpr QColor redText = detail::argb(0xFFF04319);
    static constexpr QColor blackText = detail::argb(0xFF000000);
    static constexpr QColor homeTitleText = detail::argb(0xFF1A1A2E); // the homes' top bar
    static constexpr QColor white = detail::argb(0xFFFFFFFF);
    static constexpr QColor greenBorder = detail::argb(0xFF4CAF50);

    // Standard shades
    static constexpr QColor grey = detail::argb(0xFF9E9E9E);
    static constexpr QColor grey50 = detail::argb(0xFFFAFAFA);
    static constexpr QColor grey100 = detail::argb(0xFFF5F5F5);
    static constexpr QColor grey200 = detail::argb(0xFFEEEEEE);
    static constexpr QColor grey300 = detail::argb(0xFFE0E0E0);
    static constexpr QColor grey400 = detail::argb(0xFFBDBDBD);
    static constexpr QColor grey500 = detail::argb(0xFF9E9E9E);
    static constexpr QColor grey600 = detail::argb(0xFF757575);
    static constexpr QColor grey700 = detail::argb(0xFF616161);
    static constexpr QColor grey800 = detail::argb(0xFF424242);
    static constexpr QColor grey900 = detail::argb(0xFF212121);
    static constexpr QColor green700 = detail::argb(0xFF388E3C);
    static constexpr QColor orange200 = detail::argb(0xFFFFCC80);
    static constexpr QColor orange700 = detail::argb(0xFFF57C00);
    static constexpr QColor red700 = detail::argb(0xFFD32F2F);
};

// The toolkit's standard shades, with their standard values: those of the toasts, and the
// swatches and tints of the lookup helpers (activity actions, vehicle colours).
struct StandardShades final {
    static constexpr QColor white = detail::argb(0xFFFFFFFF);
    static constexpr QColor black = detail::argb(0xFF000000);
    static constexpr QColor grey = detail::argb(0xFF9E9E9E);
    static constexpr QColor grey600 = detail::argb(0xFF757575);
    static constexpr QColor blue = detail::argb(0xFF2196F3);
    static constexpr QColor brown = detail::argb(0xFF795548);
    static constexpr QColor yellow = detail::argb(0xFFFFEB3B);
    static constexpr QColor orange = detail::argb(0xFFFF9800);
    static constexpr QColor blueGrey = detail::argb(0xFF607D8B);
    static constexpr QColor deepPurple = detail::argb(0xFF673AB7);
    static constexpr QColor redAccent = detail::argb(0xFFFF5252);
    static constexpr QColor teal = detail::argb(0xFF009688);
    static constexpr QColor cyan = detail::argb(0xFF00BCD4);
    static constexpr QColor deepOrange = detail::argb(0xFFFF5722);
    static constexpr QColor indigo = detail::argb(0xFF3F51B5);
    static constexpr QColor red = detail::argb(0xFFF44336);
    static constexpr QColor red50 = detail::argb(0xFFFFEBEE);
    static constexpr QColor green = detail::argb(0xFF4CAF50);
    static constexpr QColor green50 = detail::argb(0xFFE8F5E9);
    static constexpr QColor blue50 = detail::argb(0xFFE3F2FD);
    static constexpr QColor blue300 = detail::argb(0xFF64B5F6);
    static constexpr QColor blue700 = detail::argb(0xFF1976D2);
    static constexpr QColor blue900 = detail::argb(0xFF0D47A1);
};

} // namespace corvane
