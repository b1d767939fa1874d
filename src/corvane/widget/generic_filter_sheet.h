// The one filter panel of the lists and reports. The screen describes its filters as
// GenericFilterTab records; the sheet draws a section per tab (option chips with counts, check
// boxes, a text field, a suggestion field or the screen's own body), an optional "DATE RANGE"
// section with the preset menu (first, or last with dateFilterAtBottom), and "Reset" /
// "Apply". It keeps no filter state of its own: a click on an option changes the tab's
// selection list at once, text goes straight into the tab's controller and date choices are
// reported the moment they are made. "Apply" and "Reset" run the screen's callback and then
// close the sheet; the close button only closes. Shown as a bottom sheet (show) or drawn
// inline with `embedded` and closed through onClose.
#pragma once

#include "corvane/widget/date_filter_binding.h"
#include "corvane/widget/generic_filter_tab.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QAbstractButton;

namespace corvane {

class DateFilterControl;

class GenericFilterSheet final : public QWidget {
    Q_OBJECT
public:
    static constexpr int chipAnimationMs = 150;
    static constexpr int topCornerRadius = 24;

    struct Config {
        QString title;
        QList<GenericFilterTab> filterTabs;
        std::function<void()> onFilterApply;
        std::function<void()> onFilterReset;
        bool showDateFilter = false;
        // The observables and callbacks of the date section.
        DateFilterBinding date;
        // Drawn inline in a panel instead of as a bottom sheet; closed through onClose.
        bool embedded = false;
        std::function<void()> onClose;
        // The date section after the tab sections instead of before them.
        bool dateFilterAtBottom = false;
    };

    explicit GenericFilterSheet(Config config, QWidget* parent = nullptr);

    using QWidget::show;

    // Shows a (non-embedded) sheet over the window of `context` as a bottom sheet. Completes
    // when it closes; at once, showing nothing, while another dialog or sheet is open.
    static QCoro::Task<void> show(QWidget* context, Config config);

    // The selection after a click on the chip of `option`, by the chip rules: on a tab titled
    // "Status Type", "All" stands alone and an empty selection becomes "All"; elsewhere the
    // option is toggled. A single-select tab first clears the others.
    [[nodiscard]] static QStringList chipClicked(const QString& title, bool isMultiSelect,
                                                 QStringList selection, const QString& option);
    // The selection after the check box of `option` was ticked (checked) or cleared. Unlike
    // the chips, a "Status Type" list may end empty.
    [[nodiscard]] static QStringList checkboxToggled(const QString& title, bool isMultiSelect,
                                                     QStringList selection, const QString& option,
                                                     bool checked);
    // The text of an option: its label (from optionLabels), and " (n)" with its count.
    [[nodiscard]] static QString optionLabel(const GenericFilterTab& tab, const QString& option);
    [[nodiscard]] static std::optional<int> optionCount(const GenericFilterTab& tab,
                                                        const QString& option);
    // Whether a tab is drawn at all.
    [[nodiscard]] static bool isSectionShown(const GenericFilterTab& tab);

    [[nodiscard]] const Config& config() const { return config_; }
    [[nodiscard]] DateFilterControl* dateControl() const { return dateControl_; }
    [[nodiscard]] QAbstractButton* applyButton() const { return apply_; }
    [[nodiscard]] QAbstractButton* resetButton() const { return reset_; }
    [[nodiscard]] QAbstractButton* closeButton() const { return close_; }
    // The section widgets (in order; date section included), for tests.
    [[nodiscard]] QWidget* sectionColumn() const { return column_; }

    // Closes the sheet: pops the bottom sheet, or asks an embedded sheet's owner.
    void closeSheet();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildFooter();
    QWidget* buildDateSection();
    QWidget* buildFilterSection(int index);
    QWidget* buildChipList(int index, QWidget* parent);
    QWidget* buildCheckboxList(int index, QWidget* parent);

    Config config_;
    // What each tab's selection was when its section was last built (the chips animate from it).
    QList<QStringList> shownSelections_;
    QWidget* column_ = nullptr;
    DateFilterControl* dateControl_ = nullptr;
    QAbstractButton* apply_ = nullptr;
    QAbstractButton* reset_ = nullptr;
    QAbstractButton* close_ = nullptr;
};

} // namespace corvane
