// The named colour roles of the shared widgets, in one place beside the brand palette
// (AppColors). Widgets paint with these roles and the app style sheet (AppTheme) is built
// from them; no widget carries colours of its own.
#pragma once

#include "corvane/utils/app_colors.h"

#include <QColor>

namespace corvane {

struct ThemeColors final {
    // Text
    static constexpr QColor text = AppColors::blackText;
    static constexpr QColor strongText = detail::argb(0xFF111111);
    static constexpr QColor headingText = detail::argb(0xFF1E293B);
    static constexpr QColor secondaryText = detail::argb(0xFF6B7280);
    static constexpr QColor mutedText = detail::argb(0xFF64748B);
    static constexpr QColor subtleText = detail::argb(0xFF94A3B8);
    static constexpr QColor controlText = detail::argb(0xFF757575);
    static constexpr QColor optionText = detail::argb(0xFF616161);
    static constexpr QColor onAccent = AppColors::white;

    // Form fields: the state colours (error, valid, focused = the primary colour, idle).
    static constexpr QColor fieldError = detail::argb(0xFFEF4444);
    static constexpr QColor fieldErrorFill = detail::argb(0xFFFEF2F2);
    static constexpr QColor fieldValid = detail::argb(0xFF10B981);
    static constexpr QColor fieldValidFill = detail::argb(0xFFF0FDF4);
    static constexpr QColor fieldIdleLabel = detail::argb(0xFF4B5563);
    static constexpr QColor fieldHint = detail::argb(0xFF9CA3AF);
    static constexpr QColor fieldOutlinedHint = detail::argb(0xFFCCCCCC);
    static constexpr QColor fieldDisabledFill = detail::argb(0xFFF3F4F6);
    static constexpr QColor fieldOutline = AppColors::redesignSectionBorder;
    static constexpr QColor fieldFill = AppColors::white;

    // Lists and panels
    static constexpr QColor surface = AppColors::white;
    static constexpr QColor panel = detail::argb(0xFFF9FAFB);
    static constexpr QColor line = detail::argb(0xFFE5E7EB);
    static constexpr QColor softLine = detail::argb(0xFFF5F5F5);
    static constexpr QColor sectionBand = detail::argb(0xFFF5F5F5);
    static constexpr QColor sectionBandLine = detail::argb(0xFFEEEEEE);
    static constexpr QColor rowHighlight = detail::argb(0xFFEEF2FF);
    static constexpr QColor rowHighlightBar = detail::argb(0xFF30328F);
    static constexpr QColor ring = detail::argb(0xFFD1D5DB);
    static constexpr QColor scrollHandle = detail::argb(0xFFCBD5E1);
    static constexpr QColor dialogScrollHandle = detail::argb(0xFFD1D5DB);
    static constexpr QColor dragHandle = AppColors::grey400;
    static constexpr QColor track = detail::argb(0xFFF3F4F6);
    static constexpr QColor switchOff = detail::argb(0xFFE2E8F0);
    static constexpr QColor divider = detail::argb(0xFFE2E8F0);
    // The outline of an empty check or choice mark.
    static constexpr QColor markOutline = detail::argb(0xFFCBD5E1);
    static constexpr QColor radioOff = AppColors::border;
    static constexpr QColor shadow = detail::argb(0x28000000);

    // Buttons
    static constexpr QColor accent = AppColors::primaryColor;
    static constexpr QColor shopAccent = detail::argb(0xFF3730A3);
    static constexpr QColor danger = detail::argb(0xFFF44336);
    static constexpr QColor neutralFill = detail::argb(0xFFF3F4F6);
    // The fill of a quiet button or an idle row's icon box.
    static constexpr QColor quietFill = detail::argb(0xFFF1F5F9);
    static constexpr QColor neutralText = detail::argb(0xFF4B5563);
    static constexpr QColor closeFill = detail::argb(0xFFE5E7EB);
    static constexpr QColor disabledFill = detail::argb(0x1F1C1B1F);
    static constexpr QColor disabledText = detail::argb(0x611C1B1F);
    static constexpr QColor hoverTint = detail::argb(0x0F3E3C98);
    static constexpr QColor pressTint = detail::argb(0x1F3E3C98);
    static constexpr QColor iconHover = detail::argb(0xFFF3F4F6);
    // The keyboard focus ring around buttons and list rows.
    static constexpr QColor focusRing = AppColors::blue200;
};

} // namespace corvane
