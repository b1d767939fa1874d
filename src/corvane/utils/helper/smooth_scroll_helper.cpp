/*
 * Turns wheel travel into a timed motion of the scroll bar and asks for further pages as the bar
 * moves. eventFilter passes the travel to handleWheel, which moves the target and starts a motion
 * through glideTo; frame then sets the bar step by step until the time is up. Setting the bar
 * emits valueChanged, which runs checkLoadMore, so glides and drags lead to paging by the same
 * path. glideTo calls stopMotion first, so at most one motion exists at a time.
 */
#include "corvane/utils/helper/smooth_scroll_helper.h"

#include "corvane/utils/ease_curves.h"
#include "platform/async/clock.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane {

namespace {

platform::async::Clock& clock() {
    return platform::async::Clock::instance();
}

} // namespace

SmoothScrollWrapper::SmoothScrollWrapper(QAbstractScrollArea* area, Options options,
                                         QObject* parent)
    : QObject(parent)
    , area_(area)
    , onLoadMore_(std::move(options.onLoadMore))
    , isLoading_(options.isLoading)
    , isLoadingMore_(options.isLoadingMore) {
    attachArea();
    attachListener();
    if (isLoadingMore_ != nullptr) {
        loadingMoreWorker_ = isLoadingMore_->listen([this](const bool& loadingMore) {
            if (loadingMore)
                revealLoader();
        });
    }
}

SmoothScrollWrapper::~SmoothScrollWrapper() {
    loadingMoreWorker_.cancel();
    revealTimer_.cancel();
    frameTimer_.cancel();
    detachListener();
    detachArea();
}

void SmoothScrollWrapper::setScrollArea(QAbstractScrollArea* area) {
    if (area == area_)
        return;
    // Has to come before area_ changes: a frame still pending would otherwise write the old
    // glide's offsets to the new area's bar.
    stopMotion();
    detachListener();
    detachArea();
    area_ = area;
    attachArea();
    attachListener();
}

void SmoothScrollWrapper::setOnLoadMore(std::function<void()> onLoadMore) {
    // Detaching first keeps a second call from leaving two connections, which would run the check
    // twice for one move.
    detachListener();
    onLoadMore_ = std::move(onLoadMore);
    attachListener();
}

void SmoothScrollWrapper::attachArea() {
    if (area_ == nullptr)
        return;
    if (auto* items = qobject_cast<QAbstractItemView*>(area_.data()))
        items->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    area_->viewport()->installEventFilter(this);
}

void SmoothScrollWrapper::detachArea() {
    if (area_ != nullptr && area_->viewport() != nullptr)
        area_->viewport()->removeEventFilter(this);
}

void SmoothScrollWrapper::attachListener() {
    if (!onLoadMore_ || bar() == nullptr)
        return;
    listener_ = connect(bar(), &QScrollBar::valueChanged, this, [this] { checkLoadMore(); });
}

void SmoothScrollWrapper::detachListener() {
    disconnect(listener_);
    listener_ = {};
}

QScrollBar* SmoothScrollWrapper::bar() const {
    return area_ != nullptr ? area_->verticalScrollBar() : nullptr;
}

double SmoothScrollWrapper::wheelDeltaOf(const QWheelEvent& event) {
    // Qt counts a turn away from the user (upwards) as positive.
    if (!event.pixelDelta().isNull())
        return -static_cast<double>(event.pixelDelta().y());
    return -static_cast<double>(event.angleDelta().y()) / 120.0 * notchPixels;
}

int SmoothScrollWrapper::glideDurationFor(double distance) {
    // 160 px take 256 ms; 50 px would take 80 and get 250, 500 px would take 800 and get 450.
    const double ms =
        std::clamp(distance * glideMsPerPixel, double(shortestGlideMs), double(longestGlideMs));
    return static_cast<int>(std::trunc(ms));
}

bool SmoothScrollWrapper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && isAnimating_ && area_ != nullptr) {
        // A click stops the wheel glide under it (the press itself goes on to its widget).
        auto* pressed = qobject_cast<QWidget*>(watched);
        // While a wheel glide runs, the filter also sits on the application and sees presses all
        // over it, so those outside the area are sorted out here; objects that are not widgets
        // fail the cast.
        if (pressed != nullptr && (pressed == area_ || area_->isAncestorOf(pressed)))
            stopMotion();
        return false;
    }
    if (event->type() != QEvent::Wheel || area_ == nullptr || watched != area_->viewport())
        return QObject::eventFilter(watched, event);
    const double delta = wheelDeltaOf(*static_cast<QWheelEvent*>(event));
    if (delta == 0)
        return false; // a sideways turn stays with the view
    handleWheel(delta);
    return true; // the view's own wheel scrolling does not run as well
}

void SmoothScrollWrapper::handleWheel(double delta) {
    QScrollBar* scrollBar = bar();
    if (scrollBar == nullptr)
        return;
    const double current = scrollBar->value();
    const double maximum = scrollBar->maximum();
    // A running glide keeps its target, so quick turns add up.
    if (!isAnimating_)
        targetOffset_ = current;
    // Two quick notches from 0 in a long list: the first heads for 160; if the bar is at 40 when
    // the second comes, the target becomes 320 and the new glide covers 280 px in 448 ms.
    targetOffset_ = std::clamp(targetOffset_ + delta * wheelFactor, double(scrollBar->minimum()),
                               std::max(maximum, 0.0));
    const double distance = std::abs(targetOffset_ - current);
    if (distance != 0) {
        glideTo(targetOffset_, glideDurationFor(distance), QEasingCurve(QEasingCurve::OutCubic),
                true);
        return;
    }
    // Already at the edge: a further turn down near the end asks for the next page.
    if (delta > 0 && maximum - current <= loadMoreDistance)
        checkLoadMore();
}

void SmoothScrollWrapper::checkLoadMore() {
    QScrollBar* scrollBar = bar();
    if (scrollBar == nullptr || !onLoadMore_)
        return;
    if ((isLoading_ != nullptr && isLoading_->get()) ||
        (isLoadingMore_ != nullptr && isLoadingMore_->get()))
        return;
    const qint64 now = clock().nowMs();
    // The gap counts from the last call that was made; refused checks do not extend it.
    if (lastLoadMoreAt_ && now - *lastLoadMoreAt_ < loadMoreGapMs)
        return;
    const int maximum = scrollBar->maximum();
    if (maximum - scrollBar->value() <= loadMoreDistance || maximum <= 0) {
        // Stored before the action runs, because an action that moves the bar comes back into this
        // method and must find the gap already running.
        lastLoadMoreAt_ = now;
        const auto loadMore = onLoadMore_; // the action may replace itself
        loadMore();
    }
}

void SmoothScrollWrapper::revealLoader() {
    revealTimer_.cancel();
    revealTimer_ = clock().callAfter(revealDelayMs, this, [this] {
        QScrollBar* scrollBar = bar();
        if (scrollBar == nullptr)
            return;
        // The end is read when the timer fires, not when the flag turns, so that a row added in
        // between counts.
        targetOffset_ = scrollBar->maximum();
        // Not marked as a wheel glide: a press does not stop it, and a wheel turn during it starts
        // from the bar's present value.
        glideTo(targetOffset_, revealDurationMs, easeOutCurve(), false);
    });
}

void SmoothScrollWrapper::glideTo(double target, int durationMs, const QEasingCurve& curve,
                                  bool wheelGlide) {
    // Clears isAnimating_ as well, so the flag is set only afterwards; targetOffset_ is left alone
    // and keeps what handleWheel has just stored.
    stopMotion();
    QScrollBar* scrollBar = bar();
    if (scrollBar == nullptr)
        return;
    isAnimating_ = wheelGlide;
    if (wheelGlide && !watchesPresses_) {
        qApp->installEventFilter(this);
        watchesPresses_ = true;
    }
    lastDurationMs_ = durationMs;
    ++motionGeneration_;
    motion_ = Motion{double(scrollBar->value()), target, clock().nowMs(), durationMs, curve};
    scheduleFrame();
}

void SmoothScrollWrapper::stopMotion() {
    frameTimer_.cancel();
    motion_.reset();
    isAnimating_ = false;
    if (watchesPresses_) {
        qApp->removeEventFilter(this);
        watchesPresses_ = false;
    }
}

void SmoothScrollWrapper::scheduleFrame() {
    // The last step is shortened to land on the end: with frames on time, a 250 ms glide has one
    // at 240 ms and the next 10 ms later. An overdue end gives 0.
    const qint64 remaining = motion_->startMs + motion_->durationMs - clock().nowMs();
    frameTimer_ =
        clock().callAfter(std::clamp<qint64>(remaining, 0, frameMs), this, [this] { frame(); });
}

void SmoothScrollWrapper::frame() {
    QScrollBar* scrollBar = bar();
    if (!motion_ || scrollBar == nullptr) {
        stopMotion();
        return;
    }
    const Motion motion = *motion_;
    const quint64 generation = motionGeneration_;
    const qint64 elapsed = clock().nowMs() - motion.startMs;
    // Progress follows the clock, not the number of frames, so a late frame jumps ahead. Half-way
    // through a 160 px wheel glide of 256 ms, the cubic curve gives 0.875 and the offset has moved
    // 140 px.
    const double progress =
        motion.durationMs > 0 ? std::min(1.0, double(elapsed) / motion.durationMs) : 1.0;
    const double offset =
        motion.from + (motion.to - motion.from) * motion.curve.valueForProgress(progress);
    const bool done = progress >= 1.0;
    // Ended before the bar is set, so that a glide started by the listener is not stopped by this
    // one's end.
    if (done)
        stopMotion();
    // The load-more listener runs inside setValue: its action may end this wrapper or start
    // another glide, which then keeps its own frames.
    const QPointer<SmoothScrollWrapper> alive(this);
    scrollBar->setValue(static_cast<int>(std::lround(offset)));
    // The order matters: alive must be tested before any member is read.
    if (!done && alive && motion_ && motionGeneration_ == generation)
        scheduleFrame();
}

} // namespace corvane
