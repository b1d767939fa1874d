/*
 * Wraps a given content widget in a clickable row that paints its own state and turns a left click
 * into a signal carrying the row's index. The two state setters store a flag and ask for a
 * repaint, and paintEvent() reads the flags back through background(). A press is remembered until
 * the release, which decides whether it was a click.
 */
#include "corvane/widget/suggestion_row.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/field_look.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

SuggestionRow::SuggestionRow(int index, QWidget* content, const QString& displayText,
                             QWidget* parent)
    : QWidget(parent)
    , index_(index)
    , content_(content)
    , displayText_(displayText) {
    setObjectName(QStringLiteral("suggestionRow"));
    // The field keeps the keyboard: rows are picked with the arrow keys there, or clicked.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(displayText);
    setMinimumHeight(ThemeMetrics::px(minRowHeight));
    auto* layout = new QVBoxLayout(this);
    const int across = ThemeMetrics::px(16);
    const int down = ThemeMetrics::px(12);
    // The line under the row takes one pixel of the bottom room.
    layout->setContentsMargins(across, down, across, down + 1);
    if (content_ != nullptr) {
        content_->setParent(this);
        // Mouse events over the content go to the row itself, so press and release both arrive
        // here with positions in the row's own coordinates.
        content_->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(content_, 0, Qt::AlignVCenter);
    }
}

void SuggestionRow::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    update();
}

void SuggestionRow::setMatched(bool matched) {
    if (matched_ == matched)
        return;
    matched_ = matched;
    update();
}

QColor SuggestionRow::background() const {
    // The highlight wins: a row with both flags set gets the band and no tint.
    if (highlighted_)
        return ThemeColors::rowHighlight();
    if (matched_)
        return field_look::withOpacity(ThemeColors::accent(), 0.05);
    return Qt::transparent;
}

void SuggestionRow::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const QColor fill = background();
    if (fill.alpha() != 0)
        p.fillRect(rect(), fill);
    if (highlighted_)
        p.fillRect(QRect(0, 0, ThemeMetrics::px(3), height()), ThemeColors::rowHighlightBar());
    p.fillRect(QRect(0, height() - 1, width(), 1), ThemeColors::line());
}

void SuggestionRow::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void SuggestionRow::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the left button pressed here and released inside the row, so dragging off
    // before letting go cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    // The signal comes last, so no member is used after the slots have run.
    if (click)
        emit activated(index_);
}

} // namespace corvane
