/*
 * Lays out the row once, in the constructor, from the state and callbacks in Spec. The pick,
 * favourite and arrow flags are not written again afterwards, so a changed state needs a new row.
 * Button clicks arrive through their signals and clicks on the middle through eventFilter; the
 * middle and the tick box end in the same onToggle_. Only the tint and the shown name change
 * later: the animation writes tint_ for paintEvent to draw from, and resizes of the name label
 * lead to elideName.
 */
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_row.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

QColor mix(const QColor& from, const QColor& to, qreal t) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

QToolButton* iconButton(const QString& icon, const QColor& color, const QString& name,
                        QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(platform::ui::materialIconFont(22));
    button->setText(platform::ui::materialGlyphName(icon));
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; color: %1; padding: 2px; }").arg(color.name()));
    return button;
}

} // namespace

// Strings and callbacks are moved out of `spec`, so the body must read key_, name_ and onToggle_
// instead; the plain flags are copied and stay readable there. The tint starts at the previous
// pick state, which gives the animation its starting point.
SelectionItemRow::SelectionItemRow(Spec spec, QWidget* parent)
    : QWidget(parent)
    , key_(std::move(spec.key))
    , name_(std::move(spec.name))
    , picked_(spec.picked)
    , favourite_(spec.favourite)
    , wrapName_(spec.wrapName)
    , tint_(spec.wasPicked ? 1.0 : 0.0)
    , onToggle_(std::move(spec.onToggle)) {
    setObjectName(QStringLiteral("selectionRow_") + key_);
    setAttribute(Qt::WA_StyledBackground, false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("selectionRowHeader"));
    auto* line = new QHBoxLayout(header_);
    // The left margin is 4 + 4 = 8 pixels: the width of the bar that paintEvent draws, then a gap,
    // so the bar never runs under the favourite button.
    line->setContentsMargins(barWidth + 4, 6, 8, 6);
    line->setSpacing(6);

    // Favourite mark: a filled orange bookmark for a favourite, else an outlined grey one.
    favouriteButton_ =
        iconButton(favourite_ ? QStringLiteral("bookmark") : QStringLiteral("bookmark_border"),
                   favourite_ ? StandardShades::orange : AppColors::grey,
                   QStringLiteral("favouriteButton"), header_);
    favouriteButton_->setAccessibleName(favourite_ ? QStringLiteral("Remove favourite")
                                                   : QStringLiteral("Mark favourite"));
    favouriteButton_->setProperty("favourite", favourite_);
    // The callback moves into the connection and the row keeps no copy. Calling an empty
    // std::function throws, hence the test before the call.
    connect(favouriteButton_, &QToolButton::clicked, this,
            [onFavourite = std::move(spec.onFavourite)] {
                if (onFavourite)
                    onFavourite();
            });
    line->addWidget(favouriteButton_, 0, Qt::AlignTop);

    // Middle: the name and what follows it; a click anywhere here toggles the pick.
    middle_ = new QWidget(header_);
    middle_->setObjectName(QStringLiteral("selectionRowMiddle"));
    middle_->setCursor(Qt::PointingHandCursor);
    // The middle is a plain QWidget without a click signal, so its mouse releases are caught in
    // eventFilter.
    middle_->installEventFilter(this);
    auto* middleLine = new QHBoxLayout(middle_);
    middleLine->setContentsMargins(0, 0, 0, 0);
    middleLine->setSpacing(6);
    nameLabel_ = new QLabel(name_, middle_);
    nameLabel_->setObjectName(QStringLiteral("selectionRowName"));
    nameLabel_->setStyleSheet(
        themed(QStringLiteral("font-size: 14px; font-weight: 500; color: @neutralTone10;")));
    nameLabel_->setWordWrap(wrapName_);
    // Lets the mouse through to middle_, the one widget whose releases eventFilter turns into a
    // toggle.
    nameLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!wrapName_) {
        // With Ignored the layout sets the width without asking for the text's own width, so a
        // long name can shrink. It also keeps the shorter text set by elideName from changing the
        // width again.
        nameLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        nameLabel_->installEventFilter(this);
    } else
        nameLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    middleLine->addWidget(nameLabel_, 1);
    // Null entries are skipped. Setting the parent passes ownership to the middle, and a click on
    // one of these widgets counts as a click on the middle.
    for (QWidget* after : std::as_const(spec.afterName)) {
        if (!after)
            continue;
        after->setParent(middle_);
        after->setAttribute(Qt::WA_TransparentForMouseEvents);
        middleLine->addWidget(after, 0, Qt::AlignVCenter);
    }
    line->addWidget(middle_, 1);

    // Arrow: only for a picked row of a list with editors; up while they are open.
    if (picked_ && spec.hasEditors) {
        arrowUp_ = spec.expanded;
        arrowButton_ = iconButton(arrowUp_ ? QStringLiteral("keyboard_arrow_up")
                                           : QStringLiteral("keyboard_arrow_down"),
                                  ThemeColors::accent(), QStringLiteral("expandArrow"), header_);
        arrowButton_->setAccessibleName(arrowUp_ ? QStringLiteral("Close details")
                                                 : QStringLiteral("Open details"));
        arrowButton_->setProperty("pointsUp", arrowUp_);
        connect(arrowButton_, &QToolButton::clicked, this, [onArrow = std::move(spec.onArrow)] {
            if (onArrow)
                onArrow();
        });
        line->addWidget(arrowButton_, 0, Qt::AlignVCenter);
    }

    // Tick box: filled with a white tick when picked, empty with a grey border when not.
    tickBox_ = new QToolButton(header_);
    tickBox_->setObjectName(QStringLiteral("tickBox"));
    tickBox_->setCheckable(true);
    tickBox_->setChecked(picked_);
    tickBox_->setCursor(Qt::PointingHandCursor);
    tickBox_->setFixedSize(22, 22);
    tickBox_->setFont(platform::ui::materialIconFont(16));
    tickBox_->setText(picked_ ? platform::ui::materialGlyphName(QStringLiteral("check"))
                              : QString());
    tickBox_->setAccessibleName(picked_ ? QStringLiteral("Unpick ") + name_
                                        : QStringLiteral("Pick ") + name_);
    styleTickBox();
    // A checkable button flips its own mark before it sends clicked, so the mark is first put back
    // to picked_. The callback comes last: no member is touched after it returns.
    connect(tickBox_, &QToolButton::clicked, this, [this] {
        tickBox_->setChecked(picked_); // the list shows the new state in the rebuilt row
        if (onToggle_)
            onToggle_();
    });
    line->addWidget(tickBox_, 0, Qt::AlignVCenter);
    column->addWidget(header_);

    // The editors are shown whenever they are given; neither picked_ nor spec.expanded is tested,
    // so the caller passes null for a closed row. Once given, they belong to the holder widget and
    // go with the row.
    if (spec.editors) {
        editors_ = new QWidget(this);
        editors_->setObjectName(QStringLiteral("selectionRowEditors"));
        auto* holder = new QVBoxLayout(editors_);
        holder->setContentsMargins(barWidth + 8, 4, 8, 10);
        holder->setSpacing(0);
        spec.editors->setParent(editors_);
        holder->addWidget(spec.editors);
        column->addWidget(editors_);
    }

    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("selectionRowDivider"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(AppTheme::dividerSheet(AppColors::grey200));
    column->addWidget(divider);

    animation_ = new QVariantAnimation(this);
    animation_->setDuration(changeDurationMs);
    animation_->setStartValue(tint_);
    animation_->setEndValue(picked_ ? 1.0 : 0.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        tint_ = value.toReal();
        update();
    });
    // Only a real change of pick state is animated. A row rebuilt for another reason, such as its
    // arrow, takes its final look at once and does not flicker.
    if (spec.wasPicked != picked_)
        animation_->start();
    else
        tint_ = picked_ ? 1.0 : 0.0;
}

SelectionItemRow::~SelectionItemRow() = default;

// Gives the text on the label, which may be cut with an ellipsis; fullName() gives the whole name.
QString SelectionItemRow::shownName() const {
    return nameLabel_->text();
}

void SelectionItemRow::keep(platform::state::Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void SelectionItemRow::styleTickBox() {
    tickBox_->setStyleSheet(AppTheme::tickBoxSheet(picked_));
}

// Serves two watched widgets. A resize of the name label is used and then passed on, while a left
// release inside the middle is consumed, even when no callback is set. The rectangle test lets the
// user cancel a click by dragging off before letting go.
bool SelectionItemRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nameLabel_ && event->type() == QEvent::Resize)
        elideName();
    if (watched == middle_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && middle_->rect().contains(mouse->pos())) {
            if (onToggle_)
                onToggle_();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Without tint nothing is drawn and the parent's background shows. Halfway through the change, at
// 50 of 100 ms, tint_ is 0.5: the fill is midway between the two colours and the bar has an alpha
// of 0.5.
void SelectionItemRow::paintEvent(QPaintEvent*) {
    if (tint_ <= 0)
        return;
    QPainter painter(this);
    const QColor plain = detail::argb(Shades::whiteA0);
    const RowLook look = AppTheme::rowLook();
    painter.fillRect(rect(), mix(plain, look.pickedFill, tint_));
    QColor bar = look.pickedBar;
    bar.setAlphaF(tint_);
    painter.fillRect(QRect(0, 0, barWidth, height()), bar);
}

// Cuts from the full name_, not from the text on the label, so that a row that grows wider gets
// its letters back. Before the first layout the width can be 0; the label then keeps its text
// until a resize brings a usable width.
void SelectionItemRow::elideName() {
    if (wrapName_)
        return;
    const int width = nameLabel_->width();
    if (width <= 0)
        return;
    nameLabel_->setText(nameLabel_->fontMetrics().elidedText(name_, Qt::ElideRight, width));
}

} // namespace corvane
