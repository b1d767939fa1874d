/*
 * Builds the overlay content for picking a status: a fixed header above a scrolling body of square
 * cells, with an optional recall row below them. The constructor does nearly all the wiring, and
 * an entry's index ties together its cell, the selected status and the value passed to onPick.
 * Height follows width: the grid derives its rows from the width it gets, and the dialog adds
 * header and paddings. Activating a cell or the recall row first asks the enclosing overlay to
 * close, then runs the callback if one applies.
 */
#include "corvane/widget/chips/status_selection_dialog.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/widget/chips/status_chip_style.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_recall_row.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

using S = StatusChipStyle;

// The grid of square cells: `columns` per row, equal spacing both ways; it takes the height
// its rows need and never scrolls by itself.
class SquareGrid final : public QWidget {
public:
    // `columns` must be above zero, since both the row count and the cell side divide by it. The
    // height-for-width flag tells layouts that the height depends on the width.
    SquareGrid(int columns, QWidget* parent)
        : QWidget(parent)
        , columns_(columns) {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // The grid becomes the cell's parent and so owns it. Cells get their geometry in resizeEvent
    // alone, so they are added before the grid is first laid out.
    void add(QWidget* cell) {
        cell->setParent(this);
        cells_.append(cell);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override {
        // Rounds up so that a part-filled last row counts: 10 cells in 4 columns give (10 + 3) / 4
        // = 3 rows.
        const int rows = (int(cells_.size()) + columns_ - 1) / columns_;
        // Without this an empty grid would report minus one spacing as its height.
        if (rows == 0)
            return 0;
        return rows * side(width) + (rows - 1) * spacing();
    }
    [[nodiscard]] QSize sizeHint() const override {
        const int width = S::px(S::dialogMaxWidth) - 2 * S::px(S::dialogPadding);
        return {width, heightForWidth(width)};
    }
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const int cell = side(width());
        for (int i = 0; i < cells_.size(); ++i) {
            const int row = i / columns_;
            const int column = i % columns_;
            cells_[i]->setGeometry(column * (cell + spacing()), row * (cell + spacing()), cell,
                                   cell);
        }
    }

private:
    [[nodiscard]] int spacing() const { return S::px(S::gridSpacing); }
    [[nodiscard]] int side(int width) const {
        // For width 400, spacing 10 and 4 columns the side is (400 - 30) / 4 = 92. Pixels lost to
        // the integer division stay free at the right edge, and a very narrow grid still gets a
        // side of 1.
        return qMax(1, (width - (columns_ - 1) * spacing()) / columns_);
    }

    int columns_;
    QList<QWidget*> cells_;
};

// The round close button of the header.
class CloseButton final : public QAbstractButton {
public:
    explicit CloseButton(QWidget* parent)
        : QAbstractButton(parent) {
        setObjectName(QStringLiteral("statusDialogClose"));
        setAccessibleName(QStringLiteral("Close"));
        setToolTip(QStringLiteral("Close"));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        const int side = S::px(S::closeButtonSize);
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(hasFocus() ? QPen(S::focusRing, S::px(S::focusRingWidth)) : QPen(Qt::NoPen));
        p.setBrush(S::closeFill);
        // The ring's pen is centred on the outline, so the circle shrinks by half the ring width
        // to keep the ring inside the button.
        const qreal inset = hasFocus() ? S::px(S::focusRingWidth) / 2.0 : 0.0;
        p.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        const int icon = S::px(S::closeIconSize);
        p.drawPixmap(QPointF((width() - icon) / 2.0, (height() - icon) / 2.0),
                     platform::ui::materialIconPixmap(QStringLiteral("close"), icon, S::dialogTitle,
                                                      devicePixelRatioF()));
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
};

} // namespace

// compact_ reads params_ because the argument has been moved from by then; params_ must therefore
// stay declared before compact_ in the class.
StatusSelectionDialog::StatusSelectionDialog(Params params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params))
    , compact_(params_.windowWidth < S::compactBelowWidth) {
    setObjectName(QStringLiteral("statusSelectionDialog"));
    setAccessibleName(params_.title);
    // Leaves the corners outside paintEvent's rounded rectangle unfilled, so that what lies behind
    // shows through.
    setAttribute(Qt::WA_TranslucentBackground);

    title_ = new QLabel(params_.title, this);
    title_->setObjectName(QStringLiteral("statusDialogTitle"));
    // Markup in a title is shown literally instead of being read as rich text.
    title_->setTextFormat(Qt::PlainText);
    AppTextStyle{S::font(600, S::titleSize), S::dialogTitle}.applyTo(title_);

    auto* close = new CloseButton(this);
    connect(close, &QAbstractButton::clicked, this,
            [this] { platform::ui::OverlayHost::closeEnclosing(this); });
    close_ = close;

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("statusDialogScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);

    body_ = new QWidget;
    body_->setObjectName(QStringLiteral("statusDialogBody"));
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* grid = new SquareGrid(columnCount(), body_);
    grid->setObjectName(QStringLiteral("statusGrid"));
    for (int i = 0; i < params_.entries.size(); ++i) {
        const StatusEntry& entry = params_.entries.at(i);
        const QColor color = QColor::fromRgba(entry.color.value_or(params_.defaultColor));
        // A selectedIndex outside the list, such as -1, matches no cell, so none is marked as
        // current.
        auto* cell = new StatusGridCell(entry, color, i == params_.selectedIndex, compact_);
        grid->add(cell);
        // The filter sees arrow keys before the cell does, which keeps QAbstractButton's own arrow
        // handling from moving the focus.
        cell->installEventFilter(this);
        connect(cell, &QAbstractButton::clicked, this, [this, i] { cellActivated(i); });
        cells_.append(cell);
    }
    column->addWidget(grid);

    if (params_.showRecall) {
        column->addSpacing(S::px(S::recallGapAbove));
        auto* divider = new QWidget(body_);
        divider->setObjectName(QStringLiteral("statusDialogDivider"));
        divider->setFixedHeight(1);
        // A plain QWidget paints its palette's Window colour only with this flag on.
        divider->setAutoFillBackground(true);
        QPalette palette = divider->palette();
        palette.setColor(QPalette::Window, S::divider);
        divider->setPalette(palette);
        column->addWidget(divider);
        column->addSpacing(S::px(S::recallGapBelowDivider));
        recall_ = new StatusRecallRow(body_);
        connect(recall_, &QAbstractButton::clicked, this, &StatusSelectionDialog::recallActivated);
        column->addWidget(recall_);
    }
    // setWidget takes ownership of body_ and turns its background filling on, so the flag has to
    // be cleared afterwards. It also brings the cells into the dialog's window, which setTabOrder
    // needs to link them with close_.
    scroll_->setWidget(body_);
    // The grid sits on the dialog's own surface.
    body_->setAutoFillBackground(false);

    // Tab goes through the cells and the recall row, then to the close button.
    QWidget* previous = nullptr;
    for (StatusGridCell* cell : cells_) {
        if (previous != nullptr)
            setTabOrder(previous, cell);
        previous = cell;
    }
    if (recall_ != nullptr && previous != nullptr)
        setTabOrder(previous, recall_);
    if (recall_ != nullptr)
        previous = recall_;
    if (previous != nullptr)
        setTabOrder(previous, close_);
    // Whoever focuses the dialog lands on the current status (or the first cell it may pick).
    setFocusPolicy(Qt::StrongFocus);
    // Comes last because initialFocus looks at the finished cells, the recall row and the close
    // button.
    setFocusProxy(initialFocus());
}

int StatusSelectionDialog::columnCount() const {
    return compact_ ? S::compactColumns : S::wideColumns;
}

int StatusSelectionDialog::padding() const {
    return S::px(compact_ ? S::dialogCompactPadding : S::dialogPadding);
}

int StatusSelectionDialog::headerHeight() const {
    return qMax(title_->sizeHint().height(), close_->height());
}

QSize StatusSelectionDialog::sizeHint() const {
    // As wide as allowed: 540 in a wide window, the window less its margins in a narrow one.
    const int inset = S::px(compact_ ? S::dialogCompactInsetX : S::dialogWideInsetX);
    int width = S::px(S::dialogMaxWidth);
    // With an inset of 16 and unscaled sizes, a 360 window gives 360 - 32 - 16 = 312, while a 220
    // window would give 172 and is raised to 200.
    if (compact_)
        width = qMax(S::px(200), params_.windowWidth - 2 * inset - 2 * S::px(8));
    return {width, heightForWidth(width)};
}

QSize StatusSelectionDialog::minimumSizeHint() const {
    return {S::px(200), headerHeight() + 2 * padding()};
}

int StatusSelectionDialog::heightForWidth(int width) const {
    const int inner = qMax(1, width - 2 * padding());
    // Adds up the same parts that resizeEvent stacks, so at this height the body fits without
    // scrolling. body_ answers through its layout, which asks the grid in turn.
    return 2 * padding() + headerHeight() + S::px(S::headerGap) + body_->heightForWidth(inner);
}

void StatusSelectionDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int pad = padding();
    const int header = headerHeight();
    const int inner = width() - 2 * pad;
    close_->move(width() - pad - close_->width(), pad + (header - close_->height()) / 2);
    title_->setGeometry(pad, pad, qMax(0, inner - close_->width() - S::px(8)), header);
    const int top = pad + header + S::px(S::headerGap);
    // When the dialog is lower than its hint, the scroll area takes the whole loss and the header
    // stays in place.
    scroll_->setGeometry(pad, top, inner, qMax(0, height() - top - pad));
}

// Tries the current status, then the first enabled cell, then the recall row, and falls back to
// the close button, so the result is never null.
QWidget* StatusSelectionDialog::initialFocus() const {
    if (params_.selectedIndex >= 0 && params_.selectedIndex < cells_.size() &&
        cells_.at(params_.selectedIndex)->isEnabled())
        return cells_.at(params_.selectedIndex);
    for (StatusGridCell* cell : cells_) {
        if (cell->isEnabled())
            return cell;
    }
    return recall_ != nullptr ? static_cast<QWidget*>(recall_) : close_;
}

bool StatusSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // An object that isn't a cell casts to null, which isn't in the list, and gives -1.
    const int from = int(cells_.indexOf(qobject_cast<StatusGridCell*>(watched)));
    if (from < 0)
        return QWidget::eventFilter(watched, event);
    int step = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        // Uses the grid's own column count, so vertical moves stay in their column.
        step = -columnCount();
        break;
    case Qt::Key_Down:
        step = columnCount();
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // The next enabled cell that way; at the edge the focus stays.
    for (int i = from + step; i >= 0 && i < cells_.size(); i += step) {
        // Disabled cells are stepped over. With 10 cells in 4 columns, Down from 1 tries 5, then
        // 9; Down from 8 reaches 12 and leaves the focus alone. Left from 4 goes to 3, the end of
        // the row above.
        if (cells_.at(i)->isEnabled()) {
            cells_.at(i)->setFocus(Qt::OtherFocusReason);
            // Setting the focus from code doesn't scroll the area, unlike moving with Tab.
            scroll_->ensureWidgetVisible(cells_.at(i));
            break;
        }
    }
    // The arrow key is consumed even when no cell was found, so neither the button nor the scroll
    // area acts on it.
    return true;
}

void StatusSelectionDialog::cellActivated(int index) {
    platform::ui::OverlayHost::closeEnclosing(this);
    // Picking the status already set just closes the dialog, without calling onPick.
    if (index == params_.selectedIndex)
        return;
    if (params_.onPick)
        params_.onPick(index);
}

void StatusSelectionDialog::recallActivated() {
    platform::ui::OverlayHost::closeEnclosing(this);
    if (params_.onRecall)
        params_.onRecall();
}

void StatusSelectionDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(S::dialogSurface);
    const qreal radius = S::px(S::dialogRadius);
    p.drawRoundedRect(rect(), radius, radius);
}

} // namespace corvane
