/*
 * Builds the drop-down panel in one pass: a header with the count, then the rows or a "No Data
 * Found" notice, then an optional add button. The column is handed to FieldListOverlay, whose
 * scroll area moves all of it together. Clicks leave as rowClicked and addClicked; the popup
 * itself changes no selection. The list and its delegate exist only when the model had rows at
 * construction, so the methods that use them check first.
 */
#include "corvane/widget/dropdown_popup.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/ease_curves.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/dropdown_item_delegate.h"
#include "corvane/widget/dropdown_item_model.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

// The number of choices in a black circle.
class CountBadge final : public QWidget {
public:
    CountBadge(int count, QWidget* parent)
        : QWidget(parent)
        , count_(count) {
        const int side = ThemeMetrics::px(22);
        setFixedSize(side, side);
        // The digits are painted rather than held in a label, so assistive tools get them through
        // the accessible name.
        setAccessibleName(QString::number(count));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeColors::text());
        p.drawEllipse(rect());
        p.setPen(ThemeColors::onAccent());
        p.setFont(getAppTextStyle(ThemeColors::onAccent(), 600, 11).font);
        p.drawText(rect(), Qt::AlignCenter, QString::number(count_));
    }

private:
    int count_;
};

QWidget* hairline(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    // A plain QWidget does not fill itself from its palette unless this is set; without it the
    // line would be invisible.
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, ThemeColors::line());
    line->setPalette(pal);
    return line;
}

} // namespace

DropdownPopup::DropdownPopup(const QString& title, DropdownItemModel* model,
                             const QString& addLabel, QWidget* owner)
    : FieldListOverlay(owner) {
    setObjectName(QStringLiteral("dropdownPopup"));
    setAccessibleName(title);
    panel()->setObjectName(QStringLiteral("dropdownPanel"));
    scroll()->setObjectName(QStringLiteral("dropdownScroll"));
    Look look;
    look.maxHeight = ThemeMetrics::designed(Metric::DropdownMaxHeight);
    look.radius = ThemeMetrics::designed(Metric::DropdownRadius);
    setLook(look);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Read once, for the badge, the choice between list and notice, and the list height. The model
    // therefore has to be filled before the popup is built; rows added later would change none of
    // the three.
    const int count = model->rowCount();

    auto* header = new QWidget(content);
    // One pixel is left for the hairline below, so that header and line together take the height
    // of the metric.
    header->setFixedHeight(ThemeMetrics::get(Metric::DropdownHeader) - 1);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(ThemeMetrics::px(16), 0, ThemeMetrics::px(16), 0);
    auto* titleLabel = new QLabel(title, header);
    titleLabel->setObjectName(QStringLiteral("dropdownHeader"));
    getAppTextStyle(ThemeColors::secondaryText(), 600, 13).applyTo(titleLabel);
    headerLayout->addWidget(titleLabel, 1);
    auto* badge = new CountBadge(count, header);
    badge->setObjectName(QStringLiteral("dropdownCount"));
    headerLayout->addWidget(badge);
    column->addWidget(header);
    column->addWidget(hairline(content));

    // In this branch no list is created, so takeFocus() and setHighlightedRow() have no effect.
    if (count == 0) {
        auto* empty = new QWidget(content);
        empty->setObjectName(QStringLiteral("dropdownEmpty"));
        auto* emptyLayout = new QVBoxLayout(empty);
        const int pad = ThemeMetrics::px(16);
        emptyLayout->setContentsMargins(pad, pad, pad, pad);
        emptyLayout->setSpacing(ThemeMetrics::px(6));
        emptyLayout->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("search_off"),
                                                              ThemeMetrics::px(32),
                                                              ThemeColors::secondaryText(), empty),
                               0, Qt::AlignHCenter);
        auto* text = new QLabel(QStringLiteral("No Data Found"), empty);
        getAppTextStyle(ThemeColors::secondaryText(), 600, 14).applyTo(text);
        emptyLayout->addWidget(text, 0, Qt::AlignHCenter);
        column->addWidget(empty);
    } else {
        list_ = new QListView(content);
        list_->setObjectName(QStringLiteral("dropdownList"));
        list_->setAccessibleName(title);
        list_->setModel(model);
        // A view does not take ownership of its model or its delegate. The delegate is therefore a
        // child of the list, while the model stays with the caller.
        delegate_ = new DropdownItemDelegate(list_);
        list_->setItemDelegate(delegate_);
        // The list takes the keys while it is open; the field's handler sees them first.
        list_->setFocusPolicy(Qt::StrongFocus);
        routeKeysFrom(list_);
        list_->setFrameShape(QFrame::NoFrame);
        // The view's own selection is switched off because the delegate draws the chosen value
        // from SelectedRole and the keyboard highlight from its own row number.
        list_->setSelectionMode(QAbstractItemView::NoSelection);
        // Holds because the delegate gives every row the same height; the view can then measure
        // one row for all.
        list_->setUniformItemSizes(true);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setCursor(Qt::PointingHandCursor);
        // Lets the panel behind the list show through instead of the view's base colour.
        list_->viewport()->setAutoFillBackground(false);
        // Every row shows: the column around it scrolls (header included).
        list_->setFixedHeight(count * ThemeMetrics::get(Metric::DropdownRow));
        connect(list_, &QListView::clicked, this,
                [this](const QModelIndex& index) { emit rowClicked(index.row()); });
        column->addWidget(list_);
    }
    if (!addLabel.isEmpty()) {
        column->addWidget(hairline(content));
        addButton_ = new AppButton(addLabel, content);
        addButton_->setObjectName(QStringLiteral("dropdownAddActionButton"));
        // Reachable with Tab only, so pressing it with the mouse does not pull the focus away from
        // the list.
        addButton_->setFocusPolicy(Qt::TabFocus);
        AppButton::Look look;
        look.fill = ThemeColors::surface();
        look.text = ThemeColors::accent();
        look.hoverTint = ThemeColors::hoverTint();
        look.radius = 0;
        look.boxHeight = ThemeMetrics::px(44);
        look.inset = ThemeMetrics::px(16);
        look.spacing = ThemeMetrics::px(8);
        look.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        addButton_->setLook(look);
        addButton_->setTextFont(getAppTextStyle(ThemeColors::accent(), 600, 14).font);
        addButton_->setMaterialIcon(QStringLiteral("add_circle_outline"), ThemeMetrics::px(20),
                                    ThemeColors::accent());
        connect(addButton_, &QPushButton::clicked, this, &DropdownPopup::addClicked);
        column->addWidget(addButton_);
    }
    // Takes up spare height at the bottom, so the rows stay at the top when the panel is taller
    // than its content.
    column->addStretch(1);
    setContent(content);
}

// With no rows there is no list, and the focus stays where it was.
void DropdownPopup::takeFocus() {
    if (list_ != nullptr)
        list_->setFocus(Qt::PopupFocusReason);
}

// The highlight is not model data, so no dataChanged announces it and the repaint has to be asked
// for here. It goes to the viewport because that is where an item view paints its rows. Checking
// the delegate covers the list too, as they are created together. Passing -1 clears the highlight.
void DropdownPopup::setHighlightedRow(int row) {
    if (delegate_ == nullptr)
        return;
    delegate_->setHighlightedRow(row);
    list_->viewport()->update();
}

// Brings a row into view with a short animation. BorderTextField works out the position from the
// row, the current scroll value and the visible height, and an empty answer means that no
// scrolling is needed.
void DropdownPopup::scrollToRow(int row) {
    QScrollBar* bar = scroll()->verticalScrollBar();
    // Measured against the list's full height: the opening animation may still run.
    const auto target =
        BorderTextField::scrollTargetForRow(row, bar->value(), qMax(0, fullHeight() - 2));
    if (!target)
        return;
    // The scroll bar is the parent, so the animation cannot outlive the bar it moves; otherwise it
    // deletes itself when it stops.
    auto* animation = new QVariantAnimation(bar);
    animation->setObjectName(QStringLiteral("dropdownRowScroll"));
    animation->setDuration(BorderTextField::rowScrollDurationMs);
    animation->setEasingCurve(easeInOutCurve());
    animation->setStartValue(bar->value());
    // The target is held within the range the bar has now: a target of 500 with a maximum of 320
    // ends at 320. Without this the animation would spend its last part on values the bar cannot
    // take.
    animation->setEndValue(qBound(bar->minimum(), *target, bar->maximum()));
    connect(animation, &QVariantAnimation::valueChanged, bar,
            [bar](const QVariant& v) { bar->setValue(v.toInt()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace corvane
