// Builders of the redesigned form layout: a scrolling column of sections, each a small
// capitalised header over a white rounded card whose rows are parted by hair lines; rows can
// hold several cells; sections can collapse. The choice builders (one of a few values, one of
// a master list, a colour) are stateless: the owner builds them again, through an
// RxRebuilder, whenever the chosen value or the error flag changes.
#pragma once

#include "corvane/utils/app_colors.h"
#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/theme_colors.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QWidget;

namespace corvane {

// Colours of choice items by upper-case label ("YES" -> green).
using ItemColors = QHash<QString, QColor>;

// The named parameters of buildRedesignSelectionPalette.
// Every member has an initializer so that callers may name only some ({.hint = ...}).
struct SelectionPaletteOptions {
    std::optional<QString> errorText{};
    std::optional<QString> hint{};
    bool isError = false;
    std::optional<ItemColors> itemColors{};
};

// The named parameters of buildRedesignSelectionField.
struct SelectionFieldOptions {
    std::optional<QString> hint{};
    bool isError = false;
    std::optional<ItemColors> itemColors{};
};

class FormUIHelper final {
public:
    // The colour of an item without one of its own: the app's primary colour.
    [[nodiscard]] static QColor defaultItemColor() { return ThemeColors::accent(); }
    // How long a palette chip waits after a click (the focus released) before it reports.
    static constexpr int paletteClickDelayMs = 50;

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

    // One of a few values as a row of equal-width chips under a title and hint. A click
    // releases the keyboard focus, then reports 50 ms later (on the app's Clock): nothing when
    // the chosen item was clicked, else that item. Enter or Space on a focused chip reports
    // at once. An item's colour is itemColors[upper-cased label], else the primary colour.
    template <typename T>
    [[nodiscard]] static QWidget* buildRedesignSelectionPalette(
        std::function<QString(const T&)> labelOf, const QList<T>& items, const QString& title,
        std::function<void(std::optional<T>)> onSelected, const std::optional<T>& selected,
        const SelectionPaletteOptions& options = {}) {
        QList<ChipSpec> chips;
        for (const T& item : items) {
            const QString label = labelOf(item);
            chips.append({label, paletteItemColor(label, options.itemColors),
                          selected.has_value() && *selected == item});
        }
        return selectionPaletteView(chips, title, toggler(items, onSelected, selected), options);
    }

    // One of a master list as a scrolling row of compact chips under a title and hint. A
    // click or Enter or Space reports at once: nothing when the chosen item was clicked, else
    // that item. An item's colour is itemColors[upper-cased label], else itemColors[label as
    // written], else the primary colour.
    template <typename T>
    [[nodiscard]] static QWidget* buildRedesignSelectionField(
        std::function<QString(const T&)> labelOf, const QList<T>& items, const QString& title,
        std::function<void(std::optional<T>)> onSelected, const std::optional<T>& selected,
        const SelectionFieldOptions& options = {}) {
        QList<ChipSpec> chips;
        for (const T& item : items) {
            const QString label = labelOf(item);
            chips.append({label, fieldItemColor(label, options.itemColors),
                          selected.has_value() && *selected == item});
        }
        return selectionFieldView(chips, title, toggler(items, onSelected, selected), options);
    }

    // A colour as a scrolling row of swatches under a title. A click or Enter or Space reports
    // the item at once, the chosen one too.
    template <typename T>
    [[nodiscard]] static QWidget* buildRedesignColorPalette(
        std::function<QColor(const T&)> colorOf, std::function<QString(const T&)> labelOf,
        const QList<T>& items, const QString& title,
        std::function<void(std::optional<T>)> onSelected, const std::optional<T>& selected) {
        QList<ChipSpec> swatches;
        for (const T& item : items)
            swatches.append(
                {labelOf(item), colorOf(item), selected.has_value() && *selected == item});
        return colorPaletteView(swatches, title, [items, onSelected](int index) {
            if (onSelected && index >= 0 && index < items.size())
                onSelected(items.at(index));
        });
    }

    // The "Balance Type" palette: "Dr" shown as "Debit" in red, "Cr" as "Credit" in green.
    [[nodiscard]] static QWidget*
    buildDebitCreditSelection(std::function<void(std::optional<QString>)> onSelected,
                              const std::optional<QString>& selected);
    // The children side by side in equal cells, aligned at the top, 8 apart; none gives an
    // empty row.
    [[nodiscard]] static QWidget* buildResponsiveRow(const QList<QWidget*>& children);
    // A full-width line (40 high) with an outlined pencil and `label` in the primary colour;
    // a click, or Enter or Space while focused, calls onTap.
    [[nodiscard]] static QWidget* buildRedesignEditButton(std::function<void()> onTap,
                                                          const QString& label);

private:
    // What the views behind the choice templates draw of one item.
    struct ChipSpec {
        QString label;
        QColor color;
        bool chosen = false;
    };
    using Choose = std::function<void(int index)>;

    [[nodiscard]] static QColor paletteItemColor(const QString& label,
                                                 const std::optional<ItemColors>& itemColors);
    [[nodiscard]] static QColor fieldItemColor(const QString& label,
                                               const std::optional<ItemColors>& itemColors);

    // The choice rule of the palette and the field: the chosen item again gives nothing.
    template <typename T>
    [[nodiscard]] static Choose toggler(const QList<T>& items,
                                        std::function<void(std::optional<T>)> onSelected,
                                        const std::optional<T>& selected) {
        return [items, onSelected, selected](int index) {
            if (!onSelected || index < 0 || index >= items.size())
                return;
            if (selected.has_value() && *selected == items.at(index))
                onSelected(std::nullopt);
            else
                onSelected(items.at(index));
        };
    }

    [[nodiscard]] static QWidget* selectionPaletteView(const QList<ChipSpec>& chips,
                                                       const QString& title, Choose choose,
                                                       const SelectionPaletteOptions& options);
    [[nodiscard]] static QWidget* selectionFieldView(const QList<ChipSpec>& chips,
                                                     const QString& title, Choose choose,
                                                     const SelectionFieldOptions& options);
    [[nodiscard]] static QWidget* colorPaletteView(const QList<ChipSpec>& swatches,
                                                   const QString& title, Choose choose);
};

} // namespace corvane
