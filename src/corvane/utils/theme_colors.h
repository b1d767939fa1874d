// The named colour roles of the shared widgets, in one place beside the brand palette
// (AppColors) and the named shades (Shades). Widgets paint with these roles and the app style
// sheet (AppTheme) is built from them; no widget carries colours of its own.
//
// Each role is a function reading the current role table, so a role change (a test theme, a
// later dark theme) reaches every widget painted or styled afterwards. The table holds plain
// 0xAARRGGBB values: nothing here is a static object initialised from another one.
#pragma once

#include "corvane/utils/app_colors.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

// X(role, default 0xAARRGGBB)
#define VELKORA_THEME_ROLES(X)                                                                     \
    /* Text */                                                                                     \
    X(text, 0xFF000000)                                                                            \
    X(strongText, 0xFF111111)                                                                      \
    X(headingText, 0xFF1E293B)                                                                     \
    X(secondaryText, 0xFF6B7280)                                                                   \
    X(mutedText, 0xFF64748B)                                                                       \
    X(subtleText, 0xFF94A3B8)                                                                      \
    X(controlText, 0xFF757575)                                                                     \
    X(optionText, 0xFF616161)                                                                      \
    X(onAccent, 0xFFFFFFFF)                                                                        \
    /* Form fields: the state colours (error, valid, focused = the accent, idle) */                \
    X(fieldError, 0xFFEF4444)                                                                      \
    X(fieldErrorFill, 0xFFFEF2F2)                                                                  \
    X(fieldValid, 0xFF10B981)                                                                      \
    X(fieldValidFill, 0xFFF0FDF4)                                                                  \
    X(fieldIdleLabel, 0xFF4B5563)                                                                  \
    X(fieldHint, 0xFF9CA3AF)                                                                       \
    X(fieldOutlinedHint, 0xFFCCCCCC)                                                               \
    X(fieldDisabledFill, 0xFFF3F4F6)                                                               \
    X(fieldOutline, 0xFF1E293B)                                                                    \
    X(fieldFill, 0xFFFFFFFF)                                                                       \
    /* Lists and panels */                                                                         \
    X(surface, 0xFFFFFFFF)                                                                         \
    X(panel, 0xFFF9FAFB)                                                                           \
    X(line, 0xFFE5E7EB)                                                                            \
    X(softLine, 0xFFF5F5F5)                                                                        \
    X(sectionBand, 0xFFF5F5F5)                                                                     \
    X(sectionBandLine, 0xFFEEEEEE)                                                                 \
    X(rowHighlight, 0xFFEEF2FF)                                                                    \
    X(rowHighlightBar, 0xFF30328F)                                                                 \
    X(ring, 0xFFD1D5DB)                                                                            \
    X(scrollHandle, 0xFFCBD5E1)                                                                    \
    X(dialogScrollHandle, 0xFFD1D5DB)                                                              \
    X(dragHandle, 0xFFBDBDBD)                                                                      \
    X(track, 0xFFF3F4F6)                                                                           \
    /* The outline of a tab that is not the chosen one */                                          \
    X(tabOutline, 0xFFE0E0E0)                                                                      \
    X(switchOff, 0xFFE2E8F0)                                                                       \
    X(divider, 0xFFE2E8F0)                                                                         \
    /* The outline of an empty check or choice mark */                                             \
    X(markOutline, 0xFFCBD5E1)                                                                     \
    X(radioOff, 0xFFE4E4E4)                                                                        \
    X(shadow, 0x28000000)                                                                          \
    /* Buttons */                                                                                  \
    X(accent, 0xFF3E3C98)                                                                          \
    X(shopAccent, 0xFF3730A3)                                                                      \
    X(danger, 0xFFF44336)                                                                          \
    X(neutralFill, 0xFFF3F4F6)                                                                     \
    /* The fill of a quiet button or an idle row's icon box */                                     \
    X(quietFill, 0xFFF1F5F9)                                                                       \
    X(neutralText, 0xFF4B5563)                                                                     \
    X(closeFill, 0xFFE5E7EB)                                                                       \
    X(disabledFill, 0x1F1C1B1F)                                                                    \
    X(disabledText, 0x611C1B1F)                                                                    \
    X(hoverTint, 0x0F3E3C98)                                                                       \
    X(pressTint, 0x1F3E3C98)                                                                       \
    X(iconHover, 0xFFF3F4F6)                                                                       \
    /* The keyboard focus ring around buttons and list rows */                                     \
    X(focusRing, 0xFFCBC7F0)

namespace corvane {

// The role table: one 0xAARRGGBB value per role, the app's look by default.
struct ThemeRoles final {
#define VELKORA_ROLE_MEMBER(role, value) QRgb role = value;
    VELKORA_THEME_ROLES(VELKORA_ROLE_MEMBER)
#undef VELKORA_ROLE_MEMBER
};

struct ThemeColors final {
#define VELKORA_ROLE_GETTER(role, value)                                                           \
    [[nodiscard]] static QColor role() {                                                           \
        return QColor::fromRgba(roles().role);                                                     \
    }
    VELKORA_THEME_ROLES(VELKORA_ROLE_GETTER)
#undef VELKORA_ROLE_GETTER

    // The current role table.
    [[nodiscard]] static const ThemeRoles& roles();
    // Makes `roles` the current table. Widgets painted afterwards show it; style sheets made
    // by AppTheme (and themed()) afterwards too, so the caller re-applies the app style sheet.
    static void setRoles(const ThemeRoles& roles);

    // The colour of a role or of a named shade (Shades), by its name; empty when no role or
    // shade has that name.
    [[nodiscard]] static std::optional<QColor> byName(QStringView name);
};

// `sheet` with every "@name" replaced by the colour of that role or shade ("#RRGGBB", or
// "#AARRGGBB" when not opaque), so per-widget style sheets name colours, never write them.
// An unknown name is a programming fault: it asserts, and is left as written otherwise.
[[nodiscard]] QString themed(const QString& sheet);

} // namespace corvane
