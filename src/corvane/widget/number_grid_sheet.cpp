/*
 * Lets the user pick one number from a window of consecutive numbers, start_ to end_, shown as a
 * grid of buttons. A subclass supplies the window steps, their limits and the title, and calls
 * build() once; the arrows then replace the window and rebuild() makes the cells anew. cells_
 * holds them in number order, which cellFor() and the arrow keys rely on. selected_ is kept as a
 * number, so it outlives paging. The sheet closes through OverlayHost, with a number for a choice
 * and without one for a cancel.
 */
#include "corvane/widget/number_grid_sheet.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/picker_footer.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr QColor kInactiveArrow = detail::argb(Shades::gray300);

// The icon name is stored as a property because refreshArrows() draws the icon again in the colour
// of the arrow's state. That colour marks an inactive arrow, so the button's own greying is turned
// off.
AppButton* makeArrow(const QString& icon, const QString& name, QWidget* parent) {
    auto* arrow = new AppButton(QString(), parent);
    arrow->setAccessibleName(name);
    arrow->setToolTip(name);
    AppButton::Look look;
    look.radius = 20;
    look.inset = 8;
    look.boxHeight = 40;
    look.hoverTint = ThemeColors::hoverTint();
    look.greyWhenDisabled = false;
    arrow->setLook(look);
    arrow->setProperty("iconName", icon);
    arrow->setFixedSize(40, 40);
    arrow->setCursor(Qt::PointingHandCursor);
    return arrow;
}

} // namespace

// Only stores the values: the title and the paging rules are pure virtual and cannot be called
// while this base is under construction, so the widgets wait for build().
NumberGridSheet::NumberGridSheet(int selected, int start, int end, QWidget* parent)
    : QWidget(parent)
    , selected_(selected)
    , start_(start)
    , end_(end) {}

void NumberGridSheet::build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    previous_ = makeArrow(QStringLiteral("chevron_left"), QStringLiteral("Previous page"), this);
    previous_->setObjectName(QStringLiteral("gridPrevious"));
    next_ = makeArrow(QStringLiteral("chevron_right"), QStringLiteral("Next page"), this);
    next_->setObjectName(QStringLiteral("gridNext"));
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("gridTitle"));
    title_->setAlignment(Qt::AlignCenter);
    getAppTextStyle(ThemeColors::headingText(), 600, 17).applyTo(title_);
    header->addWidget(previous_);
    header->addWidget(title_, 1);
    header->addWidget(next_);
    column->addLayout(header);
    connect(previous_, &QAbstractButton::clicked, this, &NumberGridSheet::navigatePrevious);
    connect(next_, &QAbstractButton::clicked, this, &NumberGridSheet::navigateNext);

    grid_ = new QWidget(this);
    grid_->setObjectName(QStringLiteral("gridCells"));
    grid_->setMaximumWidth(maxGridWidth);
    gridLayout_ = new QGridLayout(grid_);
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    gridLayout_->setSpacing(cellGap);
    column->addWidget(grid_, 0, Qt::AlignHCenter);

    const PickerFooter footer = makePickerFooter(
        this, QStringLiteral("Select"), [this] { platform::ui::OverlayHost::closeEnclosing(this); },
        [this] { confirmSelection(); });
    cancel_ = footer.cancel;
    confirm_ = footer.confirm;
    footer_ = footer.row;
    column->addWidget(footer_, 0, Qt::AlignHCenter);

    setFocusPolicy(Qt::StrongFocus);
    // Comes last, because it fills the grid and uses the title, arrows and footer created above.
    rebuild();
}

// With start_ 2016, the value 2020 is index 4. A value outside the window gives null, which tells
// rebuild() that the selection is out of view.
AppButton* NumberGridSheet::cellFor(int value) const {
    const int index = value - start_;
    return index >= 0 && index < cells_.size() ? cells_.at(index) : nullptr;
}

// Outlined is not returned here; a subclass can override this to use it, and rebuild() has a look
// for it.
NumberGridSheet::CellKind NumberGridSheet::cellKind(int value) const {
    return value == selected_ ? CellKind::Selected : CellKind::Plain;
}

void NumberGridSheet::navigatePrevious() {
    if (!canPrevious())
        return;
    // Both ends come from one pair worked out before either is assigned, so the whole step is
    // computed from the old window.
    std::tie(start_, end_) = previousWindow();
    rebuild();
}

void NumberGridSheet::navigateNext() {
    if (!canNext())
        return;
    std::tie(start_, end_) = nextWindow();
    rebuild();
}

void NumberGridSheet::selectValue(int value) {
    selected_ = value;
    update();
    platform::ui::OverlayHost::closeEnclosing(this, value);
}

// The selection may be out of view: with 2020 selected, paging on and pressing "Select" still
// closes with 2020.
void NumberGridSheet::confirmSelection() {
    platform::ui::OverlayHost::closeEnclosing(this, selected_);
}

void NumberGridSheet::rebuild() {
    // Asked before the old cells are hidden, since hiding a focused cell moves the focus away.
    const bool hadFocusInGrid = grid_->isAncestorOf(focusWidget());
    setFocusProxy(nullptr);
    for (AppButton* cell : std::as_const(cells_)) {
        // Deletion waits for the event loop, so hiding takes the old cells out of view and out of
        // the grid's layout at once.
        cell->hide();
        cell->deleteLater();
    }
    cells_.clear();
    for (int value = start_; value <= end_; ++value) {
        auto* cell = new AppButton(QString::number(value), grid_);
        cell->setObjectName(QStringLiteral("gridCell%1").arg(value));
        cell->setCursor(Qt::PointingHandCursor);
        cell->setTextFont(getAppTextStyle(ThemeColors::text(), 600, 16).font);
        AppButton::Look look;
        look.radius = 12;
        look.inset = 4;
        look.outlineWidth = 1;
        look.hoverTint = ThemeColors::hoverTint();
        switch (cellKind(value)) {
        case CellKind::Selected:
            look.fill = ThemeColors::accent();
            look.text = ThemeColors::onAccent();
            break;
        case CellKind::Outlined:
            look.fill = ThemeColors::surface();
            look.text = ThemeColors::accent();
            look.outline = field_look::withOpacity(ThemeColors::accent(), 0.3);
            break;
        case CellKind::Plain:
            look.fill = ThemeColors::surface();
            look.text = ThemeColors::text();
            look.outline = ThemeColors::line();
            break;
        }
        cell->setLook(look);
        cell->installEventFilter(this);
        connect(cell, &QAbstractButton::clicked, this, [this, value] { selectValue(value); });
        const int index = value - start_;
        // Three to a row: index 4 goes to row 1, column 1.
        gridLayout_->addWidget(cell, index / 3, index % 3);
        cells_.append(cell);
    }
    for (int column = 0; column < 3; ++column)
        gridLayout_->setColumnStretch(column, 1);
    // Focus given to the sheet passes to the selected cell, or to the first one when the selection
    // is out of view.
    if (AppButton* focusCell = cellFor(selected_); focusCell != nullptr)
        setFocusProxy(focusCell);
    else if (!cells_.isEmpty())
        setFocusProxy(cells_.first());
    if (hadFocusInGrid && !cells_.isEmpty())
        cells_.first()->setFocus(Qt::TabFocusReason);
    title_->setText(title());
    refreshArrows();
    fitCells();
}

void NumberGridSheet::refreshArrows() {
    const auto paintArrow = [](AppButton* arrow, bool active) {
        arrow->setMaterialIcon(arrow->property("iconName").toString(), 24,
                               active ? ThemeColors::accent() : kInactiveArrow);
        arrow->setEnabled(active);
    };
    paintArrow(previous_, canPrevious());
    paintArrow(next_, canNext());
}

void NumberGridSheet::fitCells() {
    // A resize can arrive before build() has made the grid.
    if (grid_ == nullptr)
        return;
    // The 40 are the side margins of 20 each. A sheet 600 wide gives a grid of 480 and cells of
    // (480 - 24) / 3 = 152 by 69; twelve cells then need 4 * 69 + 3 * 12 = 312 in height.
    const int width = qMin(maxGridWidth, this->width() - 40);
    if (width <= 0)
        return;
    grid_->setFixedWidth(width);
    footer_->setFixedWidth(width);
    const int cellWidth = (width - 2 * cellGap) / 3;
    const int cellHeight = qRound(cellWidth / cellAspect);
    for (AppButton* cell : std::as_const(cells_))
        cell->setFixedHeight(cellHeight);
    // A window with another number of rows, or cells of another height, changes the sheet's
    // height: the sheet is placed again once the layouts have settled.
    const int rows = (static_cast<int>(cells_.size()) + 2) / 3;
    const int gridHeight = rows * cellHeight + qMax(0, rows - 1) * cellGap;
    // Without this check, a relayout that resizes the sheet could call back in here and queue yet
    // another one. The field starts at -1, so the first height counts as a change.
    if (gridHeight != placedGridHeight_) {
        placedGridHeight_ = gridHeight;
        grid_->setFixedHeight(gridHeight);
        QTimer::singleShot(0, this, [this] {
            if (auto* layer = platform::ui::ModalLayer::enclosing(this))
                layer->relayout();
        });
    }
}

void NumberGridSheet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitCells();
}

void NumberGridSheet::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // White with rounded top corners; the lower corners are square against the window edge.
    QPainterPath card;
    const QRectF r = rect();
    // The shape runs one radius past the bottom edge, where the widget clips it: at a height of
    // 300 it ends at 320, and the lower curves fall outside.
    card.addRoundedRect(r.adjusted(0, 0, 0, cornerRadius), cornerRadius, cornerRadius);
    p.fillPath(card, ThemeColors::surface());
}

bool NumberGridSheet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* cell = qobject_cast<AppButton*>(watched);
        // Gives -1 for an object that is not a current cell, including an old cell awaiting
        // deletion, and the key then takes its normal way.
        const int index = static_cast<int>(cells_.indexOf(cell));
        if (index >= 0) {
            int step = 0;
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Left:
                step = -1;
                break;
            case Qt::Key_Right:
                step = 1;
                break;
            case Qt::Key_Up:
                step = -3;
                break;
            case Qt::Key_Down:
                step = 3;
                break;
            default:
                break;
            }
            if (step != 0) {
                const int target = index + step;
                // Right from index 2 goes to 3, the start of the next row; up from 1 would be -2
                // and moves nothing. The key is consumed either way, or the button's own arrow key
                // handling could move the focus.
                if (target >= 0 && target < cells_.size())
                    cells_.at(target)->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NumberGridSheet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        platform::ui::OverlayHost::closeEnclosing(this);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With the focus on the sheet itself the cast gives null, and the key goes on to the base
        // class.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
            button != nullptr && isAncestorOf(button) && button->isEnabled()) {
            button->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane
