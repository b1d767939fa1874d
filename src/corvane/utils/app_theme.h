// The app's look, set once at start-up: Inter (with the Gujarati fallback) as the default
// font, the palette of AppColors and a small base style sheet that every screen shares.
//
// Buttons take a dynamic property "variant": "primary" (the default: filled with the brand
// colour), "outlined" or "text".
#pragma once

class QApplication;
class QPalette;
class QString;

namespace corvane {

class AppTheme final {
public:
    // Applies the theme to `app`; later calls change nothing. False when the theme was
    // already applied. Logs a warning when a font family is missing.
    static bool apply(QApplication& app);

    [[nodiscard]] static QPalette palette();
    [[nodiscard]] static QString styleSheet();
};

} // namespace corvane
