// The named colours and sizes of the status chip and its dialog, in one place. The status
// colours themselves are data of the status lists; everything else the chip draws comes from
// here. Roles the app palette already has are taken from AppColors.
//
// Sizes are designed in logical pixels for the 14 px body font; with a larger app font they
// grow in step (never below the designed size).
#pragma once

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"

#include <QColor>
#include <QFont>

namespace corvane {

struct StatusChipStyle final {
    // --- Colours
    static constexpr QColor lockedColor = AppColors::grey600;
    [[nodiscard]] static QColor defaultStatusColor() { return ThemeColors::accent(); }
    static constexpr QColor focusRing = AppColors::blue200;
    // Form-field look: fills, label colours, value and icon.
    static constexpr QColor fieldFill = AppColors::white;
    static constexpr QColor fieldDisabledFill = detail::argb(Shades::gray100);
    static constexpr QColor fieldErrorFill = detail::argb(Shades::red50);
    static constexpr QColor fieldValidFill = detail::argb(Shades::green50);
    static constexpr QColor fieldError = detail::argb(Shades::red500);
    static constexpr QColor fieldValid = detail::argb(Shades::emerald500);
    static constexpr QColor fieldIdleLabel = detail::argb(Shades::gray600);
    static constexpr QColor fieldIcon = detail::argb(Shades::gray600);
    static constexpr QColor fieldHint = detail::argb(Shades::gray400);
    static constexpr QColor fieldValue = AppColors::blackText;
    // Dialog
    static constexpr QColor dialogSurface = AppColors::white;
    static constexpr QColor dialogTitle = detail::argb(Shades::slate900);
    static constexpr QColor closeFill = detail::argb(Shades::slate100);
    static constexpr QColor cellText = detail::argb(Shades::slate900);
    static constexpr QColor cellBorder = detail::argb(Shades::slate100);
    static constexpr QColor selectedBorder = detail::argb(Shades::indigo500);
    static constexpr QColor selectedBadge = detail::argb(Shades::indigo600);
    static constexpr QColor onBadge = AppColors::white;
    static constexpr QColor divider = detail::argb(Shades::slate200);
    static constexpr QColor recallColor = AppColors::green700;
    static constexpr QColor recallSubtitle = detail::argb(Shades::slate500);

    // --- Designed sizes (logical pixels at the 14 px body font)
    // Compact pill
    static constexpr qreal pillTextSize = 13;
    static constexpr qreal pillLockSize = 14;
    static constexpr qreal pillArrowSize = 16;
    static constexpr qreal pillPaddingX = 12;
    static constexpr qreal pillPaddingY = 6;
    static constexpr qreal pillGap = 4;
    // Form field
    static constexpr qreal fieldHeight = 56;
    static constexpr qreal fieldPaddingX = 15;
    static constexpr qreal fieldRadius = 8;
    static constexpr qreal fieldLabelSize = 11.5;
    static constexpr qreal fieldLabelGap = 2;
    static constexpr qreal fieldPlaceholderSize = 13;
    static constexpr qreal fieldValueSize = 14;
    static constexpr qreal fieldLockSize = 16;
    static constexpr qreal fieldArrowSize = 20;
    static constexpr qreal focusRingWidth = 2;
    // Dialog
    static constexpr int compactBelowWidth = 600;
    static constexpr int wideColumns = 4;
    static constexpr int compactColumns = 3;
    static constexpr qreal dialogMaxWidth = 540;
    static constexpr qreal dialogCompactInsetX = 8;
    static constexpr qreal dialogWideInsetX = 40;
    static constexpr qreal dialogRadius = 20;
    static constexpr qreal dialogPadding = 20;
    static constexpr qreal dialogCompactPadding = 16;
    static constexpr qreal titleSize = 16;
    static constexpr qreal closeButtonSize = 32;
    static constexpr qreal closeIconSize = 18;
    static constexpr qreal headerGap = 16;
    static constexpr qreal gridSpacing = 12;
    static constexpr qreal cellRadius = 14;
    static constexpr qreal cellBorderWidth = 1.2;
    static constexpr qreal selectedBorderWidth = 1.5;
    static constexpr int borderAnimationMs = 200;
    static constexpr qreal badgeSize = 18;
    static constexpr qreal cellPaddingX = 4;
    // Cells, compact / wide
    static constexpr qreal iconBoxCompact = 38;
    static constexpr qreal iconBoxWide = 46;
    static constexpr qreal iconCompact = 18;
    static constexpr qreal iconWide = 22;
    static constexpr qreal iconGapCompact = 8;
    static constexpr qreal iconGapWide = 12;
    static constexpr qreal cellTextCompact = 11.5;
    static constexpr qreal cellTextWide = 12.5;
    static constexpr qreal cellPaddingYCompact = 8;
    static constexpr qreal cellPaddingYWide = 12;
    // Recall row
    static constexpr qreal recallGapAbove = 12;
    static constexpr qreal recallGapBelowDivider = 10;
    static constexpr qreal recallIconCircle = 32;
    static constexpr qreal recallIconSize = 18;
    static constexpr qreal recallTitleSize = 13;
    static constexpr qreal recallSubtitleSize = 11;
    static constexpr qreal recallArrowSize = 14;
    static constexpr qreal recallPadding = 12;
    static constexpr qreal recallRadius = 12;
    // Busy spinner in place of the arrow
    static constexpr qreal spinnerStroke = 2;

    // How far the sizes grow: the app font's pixel size over 14, at least 1.
    [[nodiscard]] static qreal scale();
    // A designed size at the app's font, rounded to whole pixels.
    [[nodiscard]] static int px(qreal designed);
    // The app font at a designed size and weight (400 regular ... 700 bold).
    [[nodiscard]] static QFont font(int weight, qreal designedSize);
    // `color` at `opacity` (0..1) of its own alpha.
    [[nodiscard]] static QColor withOpacity(const QColor& color, qreal opacity);
};

} // namespace corvane
