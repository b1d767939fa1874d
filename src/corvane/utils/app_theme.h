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

#include "corvane/utils/theme_colors.h"

#include <QColor>
#include <QString>

class QAbstractScrollArea;
class QApplication;
class QLineEdit;
class QPalette;
class QToolButton;

namespace corvane {

// Cards and tiles: a rounded box filled and outlined from the roles. The defaults are the
// plain white card with the hairline outline; a card sets only what sets it apart.
struct CardLook final {
    // No fill of its own when invalid.
    QColor fill = ThemeColors::surface();
    // No outline when invalid (the widget's own frame, none for a plain QFrame).
    QColor outline = ThemeColors::line();
    qreal outlineWidth = 1;
    int radius = 12;
    // A 2 px outline under keyboard focus, when valid.
    QColor focusOutline;
    // The fill under the pointer (a tile that is a button), when valid.
    QColor hoverFill;
    // Further declarations of the box (a margin).
    QString extra;

    [[nodiscard]] CardLook withFill(const QColor& color) const;
    [[nodiscard]] CardLook withoutFill() const;
    [[nodiscard]] CardLook withOutline(const QColor& color, qreal width = 1) const;
    [[nodiscard]] CardLook withoutOutline() const;
    [[nodiscard]] CardLook withRadius(int pixels) const;
    [[nodiscard]] CardLook withFocusOutline(const QColor& color) const;
    [[nodiscard]] CardLook withHoverFill(const QColor& color) const;
    [[nodiscard]] CardLook withExtra(const QString& declarations) const;
};

// Tabs and rails paint from one set of colours: the chosen tab filled with the accent, the
// others outlined, the rail's items muted until chosen.
struct TabLook final {
    QColor chosenFill;
    QColor chosenInk;
    QColor idleFill;
    QColor idleInk;
    QColor idleOutline;
    QColor track;
    QColor focus;
    QColor railFill;
    QColor railIdleInk;
};

// List rows paint a picked row from one set of colours: tinted, with a bar in the accent on
// its leading edge, and its tick box filled with the accent.
struct RowLook final {
    QColor pickedFill;
    QColor pickedBar;
    QColor tickFill;
    QColor tickOutline;
    QColor idleTickOutline;
    QColor tickMark;
};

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

    // The sheet of the card `selector` names ("#name", "QFrame#name"); an empty selector styles
    // the widget the sheet is set on (and, as any bare sheet, its children).
    [[nodiscard]] static QString cardSheet(const QString& selector, const CardLook& look = {});
    // `look` as the card the user chose: outlined 2 px in the accent.
    [[nodiscard]] static CardLook chosenCard(const CardLook& look = {});

    // Tabs and rails paint from one set of colours (TabLook).
    [[nodiscard]] static TabLook tabLook();
    // The rail (or bottom bar) `selector` names; its item with the keyboard focus is ringed.
    [[nodiscard]] static QString railSheet(const QString& selector);
    // A rail item's label in `ink`, heavier when its item is the current one.
    [[nodiscard]] static QString railLabelSheet(const QColor& ink, bool current);
    // The rail's raised round action button of diameter `size`, ringed with the keyboard focus.
    [[nodiscard]] static QString railActionSheet(int size);

    // Dialogs and sheets: the white panel of a dialog (all corners rounded) or of a bottom
    // sheet (top corners rounded), and the sheet's drag handle.
    enum class Panel { Dialog, Sheet };
    [[nodiscard]] static QString panelSheet(const QString& selector, Panel panel, int radius);
    [[nodiscard]] static QString dragHandleSheet();

    // List rows: a row button (flat, text to the left) filled with `fill`, and `hover` under the
    // pointer when valid; the divider between rows.
    [[nodiscard]] static QString
    listRowSheet(const QString& selector = QStringLiteral("QPushButton"),
                 const QColor& fill = Qt::transparent, const QColor& hover = {});
    [[nodiscard]] static RowLook rowLook();
    // The square tick box (a tool button) of a row, filled when `picked`.
    [[nodiscard]] static QString tickBoxSheet(bool picked);
    // A divider drawn as a QFrame line (`Rule`) takes its colour as the frame's ink; a plain
    // one pixel widget (`Fill`) is filled, `inset` pixels short of either side.
    enum class Divider { Fill, Rule };
    [[nodiscard]] static QString dividerSheet(const QColor& color = ThemeColors::line(),
                                              Divider kind = Divider::Fill, int inset = 0);

    // Marks `edit` as the text part of a field that draws its own box.
    static void embedLineEdit(QLineEdit* edit);
    // Marks `button` as a round icon button: a circle under the pointer (the app bar's
    // buttons), or always a grey circle when `filled` (the close button of sheets).
    static void makeIconButton(QToolButton* button, bool filled = false);
    // Lets the parent's background show through a scroll area and its content.
    static void clearScrollBackground(QAbstractScrollArea* area);
};

} // namespace corvane
