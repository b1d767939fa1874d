// Builders of the redesigned form layout: a scrolling column of sections, each a small
// capitalised header over a white rounded card whose rows are parted by hair lines; rows can
// hold several cells; sections can collapse.
#pragma once

#include "corvane/widget/expandable_section_meta.h"

#include <QList>
#include <QMargins>
#include <QString>

#include <functional>

class QLabel;
class QScrollArea;
class QWidget;

namespace corvane {

class FormUIHelper final {
public:
    FormUIHelper() = delete;

    // The hair line colour: the section border colour at the weight of a 0.2-px line.
    [[nodiscard]] static QColor hairLineColor();

    // Ties a caption to the field under it: the caption's mnemonic focuses the field and the
    // caption names the field for assistive tools.
    static void tieLabel(QLabel* label, QWidget* field);
    // A "+ label" button that adds another entry; Space activates it when focused.
    [[nodiscard]] static QWidget* buildRedesignAddButton(std::function<void()> onTap,
                                                         const QString& label);
    // The capitalised section title; an empty title gives an empty widget of no size.
    [[nodiscard]] static QWidget* buildRedesignSectionHeader(const QString& title,
                                                             int topPadding = 16);
    // A vertically scrolling view of `content` with `padding` around it. With `isExpanded`
    // it takes all free height of its column.
    [[nodiscard]] static QScrollArea* buildRedesignFormWrapper(QWidget* content,
                                                               bool fullWidth = false,
                                                               bool isExpanded = true,
                                                               QMargins padding = {0, 0, 0, 24});
    // A white card (corner radius 14, 12 px in from the sides) of `children` with one hair
    // line between each two.
    [[nodiscard]] static QWidget* buildRedesignCard(const QList<QWidget*>& children);
    // A row of cells aligned at the top; cell i takes the share flexes[i] (1 when missing);
    // every cell but the first has a hair line on its left unless `hideBorder`.
    [[nodiscard]] static QWidget* buildRedesignRow(const QList<QWidget*>& children,
                                                   const QList<int>& flexes = {},
                                                   bool hideBorder = false);
    // A section with a header (title and an arrow) that toggles `expanded`; the card shows
    // while it is true. A ValidationRxBool flag refuses to close after a failed submit.
    [[nodiscard]] static QWidget* buildRedesignExpandableSection(const QList<QWidget*>& children,
                                                                 BoolFlagRef expanded,
                                                                 const QString& title);
};

} // namespace corvane
