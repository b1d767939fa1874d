/*
 * Places a fixed set of badges by hand, without a Qt layout. One function computes the rectangles
 * from a width and the badges' size hints; both the reported height and the actual placing use it,
 * so the two agree. Each resize places the badges anew and then tells the parent's layout that the
 * height may have changed.
 */
#include "corvane/widget/screen/account/report/gst_report/gst_summary_badges.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr int kFlowGap = 10;
constexpr int kFlowRunGap = 8;
constexpr int kHalfGap = 8;
constexpr int kHalfRunGap = 6;

} // namespace

GstSummaryBadges::GstSummaryBadges(const QList<QWidget*>& badges, QWidget* parent)
    : QWidget(parent) {
    for (QWidget* badge : badges) {
        badge->setParent(this);
        badges_.append(badge);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<QRect> GstSummaryBadges::layoutRects(int width, const QList<QSize>& sizes) {
    QList<QRect> out;
    if (width >= kWideFrom) {
        int x = 0;
        int y = 0;
        int runHeight = 0;
        for (const QSize& size : sizes) {
            const int w = std::min(size.width(), width);
            // The first badge of a run never wraps. At width 600, of three badges 200 by 30, two
            // stand at x 0 and 210; the third would end at 620, so it moves to y 38.
            if (x > 0 && x + w > width) {
                x = 0;
                y += runHeight + kFlowRunGap;
                runHeight = 0;
            }
            out.append(QRect(x, y, w, size.height()));
            x += w + kFlowGap;
            runHeight = std::max(runHeight, size.height());
        }
        return out;
    }
    // At width 400 each half is 196 and the second one starts at 204.
    const int half = std::max(0, (width - kHalfGap) / 2);
    int y = 0;
    for (qsizetype i = 0; i < sizes.size(); i += 2) {
        int rowHeight = sizes.at(i).height();
        if (i + 1 < sizes.size())
            rowHeight = std::max(rowHeight, sizes.at(i + 1).height());
        out.append(QRect(0, y, half, rowHeight));
        if (i + 1 < sizes.size())
            out.append(QRect(half + kHalfGap, y, half, rowHeight));
        y += rowHeight + kHalfRunGap;
    }
    return out;
}

QList<QSize> GstSummaryBadges::sizes() const {
    QList<QSize> out;
    // Keeps one entry per badge, even for a deleted one, so the indexes still match in place().
    for (const auto& badge : badges_)
        out.append(badge ? badge->sizeHint() : QSize());
    return out;
}

int GstSummaryBadges::heightForWidth(int width) const {
    int bottom = 0;
    // QRect::bottom() is top plus height minus 1, hence the 1 added back.
    for (const QRect& rect : layoutRects(width, sizes()))
        bottom = std::max(bottom, rect.bottom() + 1);
    return bottom;
}

QSize GstSummaryBadges::sizeHint() const {
    const int width = std::max(this->width(), 1);
    return {width, heightForWidth(width)};
}

QSize GstSummaryBadges::minimumSizeHint() const {
    return {0, heightForWidth(std::max(width(), 1))};
}

void GstSummaryBadges::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
    updateGeometry();
}

void GstSummaryBadges::place() {
    const QList<QRect> rects = layoutRects(width(), sizes());
    for (qsizetype i = 0; i < badges_.size() && i < rects.size(); ++i)
        if (badges_.at(i))
            badges_.at(i)->setGeometry(rects.at(i));
}

} // namespace corvane
