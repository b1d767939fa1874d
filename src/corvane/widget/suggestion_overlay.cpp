/*
 * Shows a field's suggestions in a rounded box and animates it in and out. setContent() stores
 * what to show and either installs a body widget (spinner or empty notice) or lets the list build
 * rows from content_ on demand. place() supplies the field's rectangle, from which boxGeometry()
 * derives the full-size box. One value, factor_, running from 0 to 1, sets both scale and opacity
 * in applyGeometry(). appear() and disappear() run the same animation forwards and backwards, and
 * gone() is emitted once the box is hidden again.
 */
#include "corvane/widget/suggestion_overlay.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/ease_curves.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/suggestion_row.h"
#include "platform/ui/material_icon.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace corvane {

namespace {

// Room around the box for its soft shadow.
constexpr int kShadow = 8;
// Goes through ThemeMetrics::px() at each use, while kShadow is taken as plain pixels.
constexpr int kRadius = 16;
constexpr const char* kRowScrollName = "suggestionRowScroll";

} // namespace

// Ends hidden with factor_ at 0, so nothing shows before appear() is called.
SuggestionOverlay::SuggestionOverlay(QWidget* window, const QString& accessibleName)
    : QWidget(window) {
    setObjectName(QStringLiteral("suggestionOverlay"));
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kShadow, kShadow, kShadow, kShadow);
    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("suggestionBox"));
    outer->addWidget(box_);
    auto* boxLayout = new QVBoxLayout(box_);
    // This 1 px rim leaves the border drawn in paintEvent() uncovered. boxGeometry() counts on it:
    // it measures the content 2 px narrower than the field and adds 2 px to the height.
    boxLayout->setContentsMargins(1, 1, 1, 1);
    list_ = new PagedListView(box_);
    list_->setObjectName(QStringLiteral("suggestionScroll"));
    list_->setAccessibleName(accessibleName);
    // The field keeps the keyboard: the arrow keys move the highlight through it.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    list_->setRowInsets(0, 0);
    // Both callbacks read content_ when the list calls them, not now, so content_ has to be up to
    // date before the list is reset. A count of 0 while loading keeps rows away even if texts are
    // present.
    list_->setRows(
        [this] { return content_.loading ? 0 : static_cast<int>(content_.texts.size()); },
        [this](QWidget* parent, int index) { return buildRow(parent, index); });
    boxLayout->addWidget(list_);
    // Only the user's scrolling counts (the wheel, the bar's arrows, dragging its handle);
    // new content, a shorter list and the arrow keys' scrolling move the bar too.
    connect(list_->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { emit scrolled(); });

    opacity_ = new QGraphicsOpacityEffect(this);
    opacity_->setOpacity(0.0);
    setGraphicsEffect(opacity_);
    animation_ = new QVariantAnimation(this);
    animation_->setObjectName(QStringLiteral("suggestionOverlayAnimation"));
    animation_->setDuration(animationMs);
    animation_->setEasingCurve(easeOutCurve());
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        factor_ = v.toReal();
        applyGeometry();
    });
    // Runs at the end of either direction. Only a fade-out hides the widget; if appear() turned a
    // fade-out round, disappearing_ is false by then and the box stays.
    connect(animation_, &QAbstractAnimation::finished, this, [this] {
        if (!disappearing_)
            return;
        hide();
        emit gone();
    });
    hide();
}

SuggestionOverlay::~SuggestionOverlay() = default;

// Replaces everything shown. Loading wins over texts: with loading set and five texts, the spinner
// shows and no row is built. The scroll offset is read first, before the reset can change it.
void SuggestionOverlay::setContent(const Content& content) {
    const int offset = list_->verticalScrollBar()->value();
    content_ = content;
    // Both raw pointers refer to children of the old body, so they are cleared before that body is
    // replaced.
    spinner_ = nullptr;
    empty_ = nullptr;
    body_ = nullptr;
    if (content.loading || content.texts.isEmpty()) {
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("suggestionBody"));
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        if (content.loading) {
            const int pad = ThemeMetrics::px(24);
            column->setContentsMargins(pad, pad, pad, pad);
            spinner_ = new ScrollToLoadSpinner(
                false, 0, ThemeMetrics::px(24),
                content.borderlessLook ? ThemeColors::fieldIdleLabel() : ThemeColors::accent(), 2.0,
                body);
            spinner_->setObjectName(QStringLiteral("suggestionSpinner"));
            spinner_->setAccessibleName(QStringLiteral("Loading"));
            column->addWidget(spinner_, 0, Qt::AlignCenter);
        } else {
            empty_ = new QWidget(body);
            empty_->setObjectName(QStringLiteral("suggestionEmpty"));
            auto* emptyLayout = new QVBoxLayout(empty_);
            const int pad = ThemeMetrics::px(20);
            emptyLayout->setContentsMargins(pad, pad, pad, pad);
            emptyLayout->setSpacing(ThemeMetrics::px(6));
            emptyLayout->addWidget(
                platform::ui::makeMaterialIcon(QStringLiteral("search_off"), ThemeMetrics::px(32),
                                               ThemeColors::secondaryText(), empty_),
                0, Qt::AlignHCenter);
            auto* text = new QLabel(QStringLiteral("No Data Found"), empty_);
            getAppTextStyle(ThemeColors::secondaryText(), 600, 14).applyTo(text);
            emptyLayout->addWidget(text, 0, Qt::AlignHCenter);
            column->addWidget(empty_);
        }
        column->addStretch(1);
        body->setAutoFillBackground(false);
        body_ = body;
    }
    // The old rows and state go later: one of them may be running the click that led here.
    list_->setPlaceholder(body_);
    list_->resetRows();
    list_->layoutNow();
    // The box height depends on the content height, so the rows are laid out first. Resizing then
    // changes the viewport, so a second layout must bring the scroll range up to date before the
    // offset is restored, because the bar clamps to its range: offset 300 with a new maximum of
    // 120 ends at 120.
    applyGeometry();
    // New suggestions for the same text keep the list where the user left it.
    list_->layoutNow();
    list_->verticalScrollBar()->setValue(offset);
}

// Called by the list for rows near its view, possibly long after setContent(). A new row therefore
// takes its matched and highlighted state from content_, which the setters keep current. The match
// is exact and case-sensitive: "Ann" does not match "ann".
QWidget* SuggestionOverlay::buildRow(QWidget* parent, int index) {
    if (content_.loading || index < 0 || index >= content_.texts.size())
        return nullptr;
    QWidget* inner = content_.buildRow ? content_.buildRow(index) : nullptr;
    auto* row = new SuggestionRow(index, inner, content_.texts.at(index), parent);
    row->setMatched(content_.texts.at(index) == content_.fieldText);
    row->setHighlighted(index == content_.highlighted);
    connect(row, &SuggestionRow::activated, this, &SuggestionOverlay::rowActivated);
    return row;
}

QList<SuggestionRow*> SuggestionOverlay::rows() const {
    QList<SuggestionRow*> rows;
    for (int index = 0; index < list_->rowCount(); ++index)
        rows.append(qobject_cast<SuggestionRow*>(list_->cardAt(index)));
    return rows;
}

QAbstractScrollArea* SuggestionOverlay::scrollArea() const {
    return list_->scrollArea();
}

// Stored in content_ as well as in the built rows, so that a row built later by scrolling comes up
// right. With -1 no row is highlighted, since rows never have a negative index.
void SuggestionOverlay::setHighlighted(int index) {
    content_.highlighted = index;
    for (SuggestionRow* row : rows())
        if (row != nullptr)
            row->setHighlighted(row->index() == index);
}

void SuggestionOverlay::setFieldText(const QString& text) {
    content_.fieldText = text;
    for (SuggestionRow* row : rows())
        if (row != nullptr)
            row->setMatched(row->displayText() == text);
}

void SuggestionOverlay::place(const QRect& field) {
    field_ = field;
    applyGeometry();
}

int SuggestionOverlay::contentHeight(int width) const {
    if (body_) {
        if (body_->hasHeightForWidth())
            return body_->heightForWidth(width);
        return body_->sizeHint().height();
    }
    // The rows' heights as the list knows them (rows far out of view count with the mean).
    list_->layoutNow();
    return list_->contentHeight();
}

// The full-size box, or an invalid rectangle before place() has given a valid field. In a window
// 810 px high the limit is 283: content of 120 gives a box of 122, content of 400 is cut to 283
// and scrolls.
QRect SuggestionOverlay::boxGeometry() const {
    if (!field_.isValid() || parentWidget() == nullptr)
        return {};
    const int limit = static_cast<int>(std::floor(parentWidget()->height() * maxHeightShare));
    const int height = qMin(contentHeight(field_.width() - 2) + 2, limit);
    // QRect::bottom() is the last row of pixels inside the field, hence the + 1. The minimum
    // height of 1 keeps the rectangle valid in a tiny window, as applyGeometry() ignores an
    // invalid one.
    return QRect(field_.left(), field_.bottom() + 1 + ThemeMetrics::px(gap), field_.width(),
                 qMax(height, 1));
}

void SuggestionOverlay::applyGeometry() {
    const QRect full = boxGeometry();
    if (!full.isValid())
        return;
    const qreal scale = startScale + (1.0 - startScale) * factor_;
    const int width = qRound(full.width() * scale);
    const int height = qRound(full.height() * scale);
    // center() rounds down for an even width, which the extra 1 makes up for. A full box at x 100,
    // 400 wide, has centre 299; at scale 0.95 the width is 380 and the left edge 299 - 190 + 1 =
    // 110, leaving 10 px on both sides.
    const QRect box(full.center().x() - width / 2 + (full.width() % 2 == 0 ? 1 : 0), full.top(),
                    width, height);
    setGeometry(box.adjusted(-kShadow, -kShadow, kShadow, kShadow));
    // The rows are clipped to the rounded corners.
    QPainterPath corners;
    const qreal radius = ThemeMetrics::px(kRadius);
    corners.addRoundedRect(QRectF(0, 0, width, height), radius, radius);
    // The mask is in box_'s own coordinates and uses the computed size, since the layout may not
    // have resized box_ yet.
    box_->setMask(QRegion(corners.toFillPolygon().toPolygon()));
    opacity_->setOpacity(factor_);
    // At rest the box is drawn directly (sharper, cheaper).
    opacity_->setEnabled(factor_ < 1.0);
}

void SuggestionOverlay::appear() {
    disappearing_ = false;
    show();
    raise();
    animation_->setDirection(QAbstractAnimation::Forward);
    // A running animation only needs the new direction and turns round from where it stands,
    // without a jump. At rest with factor_ at 1, starting it would replay the fade from 0, so only
    // the geometry is refreshed.
    if (animation_->state() != QAbstractAnimation::Running) {
        if (factor_ >= 1.0)
            return applyGeometry();
        animation_->start();
    }
}

// disappearing_ stays set until the next appear(), so repeated calls do not emit gone() again.
void SuggestionOverlay::disappear() {
    if (disappearing_)
        return;
    disappearing_ = true;
    animation_->setDirection(QAbstractAnimation::Backward);
    if (animation_->state() != QAbstractAnimation::Running) {
        // Nothing is visible to fade, so gone() is emitted inside this call; callers must be ready
        // for that.
        if (factor_ <= 0.0) {
            hide();
            emit gone();
            return;
        }
        animation_->start();
    }
}

// With offset 100 and a viewport of 200, a 40 px row at 60 gives 60 (aligned to the top), one at
// 280 gives 120 (aligned to the bottom), and one at 150 gives nothing.
std::optional<int> SuggestionOverlay::scrollTarget(int top, int height, int offset, int viewport) {
    if (top < offset)
        return top;
    if (top + height > offset + viewport)
        return top + height - viewport;
    return std::nullopt;
}

void SuggestionOverlay::scrollToRow(int index) {
    if (index < 0 || index >= list_->rowCount())
        return;
    const int top = list_->rowTop(index);
    // For the last row this asks for rowTop(rowCount()), which has to be the end of the list.
    const int height = list_->rowTop(index + 1) - top;
    QScrollBar* bar = list_->verticalScrollBar();
    const auto target = scrollTarget(top, height, bar->value(), list_->viewport()->height());
    if (!target)
        return;
    // Two animations on one bar would overwrite each other's value, so an earlier one, found by
    // its name, is stopped first.
    for (auto* running : bar->findChildren<QVariantAnimation*>(QString::fromLatin1(kRowScrollName)))
        running->stop();
    auto* animation = new QVariantAnimation(bar);
    animation->setObjectName(QString::fromLatin1(kRowScrollName));
    animation->setDuration(rowScrollMs);
    animation->setEasingCurve(easeInOutCurve());
    animation->setStartValue(bar->value());
    animation->setEndValue(qBound(bar->minimum(), *target, bar->maximum()));
    // setValue() does not trigger the bar's actionTriggered, so this movement is not reported as
    // scrolled().
    connect(animation, &QVariantAnimation::valueChanged, bar,
            [bar](const QVariant& v) { bar->setValue(v.toInt()); });
    connect(animation, &QAbstractAnimation::finished, animation, &QObject::deleteLater);
    animation->start();
}

void SuggestionOverlay::mousePressEvent(QMouseEvent* event) {
    // A click on the list stops here; it never reaches the page under it.
    event->accept();
}

void SuggestionOverlay::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px border on whole pixels, which keeps it crisp.
    const QRectF box = QRectF(box_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = ThemeMetrics::px(kRadius);
    // Stacks translucent shapes from the widest to the narrowest. The alpha factor rises from 0.35
    // / 8 to 0.35, so the shadow darkens towards the box. The shift of 4 px drops it downwards;
    // the widest would reach about 12 px below the box where only 8 exist, so each is cut to the
    // widget.
    for (int i = kShadow; i > 0; --i) {
        QColor shade = ThemeColors::shadow();
        shade.setAlphaF(shade.alphaF() * 0.35F / static_cast<float>(i));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(box.adjusted(-i, -i + 4, i, i + 4).intersected(QRectF(rect())),
                          radius + i, radius + i);
    }
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    p.fillPath(path, field_look::withOpacity(ThemeColors::surface(), 0.95));
    p.setPen(QPen(field_look::withOpacity(detail::argb(Shades::grey500), 0.2), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace corvane
