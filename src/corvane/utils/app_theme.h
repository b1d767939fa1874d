// The app's look, set once at start-up: Inter (with the Gujarati fallback) as the default
// font, the palette of AppColors and a small base style sheet that every screen shares.
//
// Buttons take a dynamic property "variant": "primary" (the default: filled with the brand
// colour), "outlined" or "text". Line edits that sit inside a field's own box take the
// property "embedded" (true): no frame, no fill, no padding. Round icon buttons take the
// property "iconButton" ("true", or "filled" for a grey circle). Every colour and size comes from
// ThemeColors and ThemeMetrics; the app's own buttons paint themselves (AppButton) with the same
// roles.
#pragma once

class QAbstractScrollArea;
class QApplication;
class QLineEdit;
class QPalette;
class QString;
class QToolButton;

namespace corvane {

class AppTheme final {
public:
    // Applies the theme to `app`; later calls change nothing. False when the theme was
    // already applied. Logs a warning when a font family is missing.
    static bool apply(QApplication& app);

    [[nodiscard]] static QPalette palette();
    // The app style sheet: the families below that every screen shares, built from the current
    // roles (ThemeColors) when called.
    [[nodiscard]] static QString styleSheet();

    // One style per widget family. A widget whose look follows its state sets the family's
    // sheet for that state; the rest take theirs from the app style sheet.
    // Line edits, text edits, combo and spin boxes; "embedded" line edits draw no box.
    [[nodiscard]] static QString fieldSheet();
    // Push buttons by "variant": filled with the accent, "outlined" or "text".
    [[nodiscard]] static QString buttonSheet();
    // Round tool buttons marked by makeIconButton.
    [[nodiscard]] static QString iconButtonSheet();
    [[nodiscard]] static QString tooltipSheet();
    // The thin vertical scroll bar of lists and panels.
    [[nodiscard]] static QString scrollBarSheet();
    // The wider scroll bar of the sign-in forms, darker under the pointer.
    [[nodiscard]] static QString slimScrollBarSheet();
    // A rounded choice chip (a push button): filled with the accent when chosen, outlined and
    // turning to the accent under the pointer or focus otherwise.
    [[nodiscard]] static QString choiceChipSheet(bool chosen);

    // Marks `edit` as the text part of a field that draws its own box.
    static void embedLineEdit(QLineEdit* edit);
    // Marks `button` as a round icon button: a circle under the pointer (the app bar's
    // buttons), or always a grey circle when `filled` (the close button of sheets).
    static void makeIconButton(QToolButton* button, bool filled = false);
    // Lets the parent's background show through a scroll area and its content.
    static void clearScrollBackground(QAbstractScrollArea* area);
};

} // namespace corvane
