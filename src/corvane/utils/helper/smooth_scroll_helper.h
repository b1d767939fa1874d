// SmoothScrollWrapper: mouse-wheel scrolling of a list that glides instead of jumping, and the
// paging of long lists: the next page is asked for when the user nears the end.
//
// The wrapper watches a scroll area it does not own (a list view, say): it takes the area's
// vertical wheel events from its viewport and turns each into a glide of the vertical scroll
// bar (1.6 times the wheel's pixels, 1.6 ms per pixel of travel, 250 to 450 ms, ease-out
// cubic); quick turns add to the running glide's target. With a load-more action it calls that
// action when the list comes within 200 px of its end or cannot scroll at all, never while the
// owner's loading flags are up and at most once per 1.2 s. When the loading-more flag turns
// true, the list glides to its end 60 ms later, so the loading row at the end shows. A mouse
// press anywhere in the area stops a running wheel glide where it is.
// Timers and times come from the process-wide Clock.
//
// Owners create it beside the list, with the same lifetime or shorter; the flags (when given)
// must outlive it.
#pragma once

#include "platform/async/timer.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QEasingCurve>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QScrollBar;
class QWheelEvent;

namespace corvane {

// What a list owner passes to its SmoothScrollWrapper.
struct SmoothScrollOptions {
    // Loads the next page; none for a list without paging.
    std::function<void()> onLoadMore;
    // The owner's first-page and next-page loading flags; none count as false.
    platform::state::Rx<bool>* isLoading = nullptr;
    platform::state::Rx<bool>* isLoadingMore = nullptr;
};

class SmoothScrollWrapper final : public QObject {
    Q_OBJECT

public:
    // The motion every list uses.
    static constexpr double wheelFactor = 1.6;     // pixels of travel per wheel pixel
    static constexpr double glideMsPerPixel = 1.6; // glide length per pixel of travel
    static constexpr int shortestGlideMs = 250;
    static constexpr int longestGlideMs = 450;
    static constexpr int notchPixels = 100;       // one wheel notch (angle 120)
    static constexpr int loadMoreDistance = 200;  // pixels from the end
    static constexpr qint64 loadMoreGapMs = 1200; // between two load-more calls
    static constexpr int revealDelayMs = 60;
    static constexpr int revealDurationMs = 300;
    static constexpr int frameMs = 16;

    using Options = SmoothScrollOptions;

    // An item view is switched to scrolling by pixel, which the glide measures in.
    explicit SmoothScrollWrapper(QAbstractScrollArea* area, Options options = {},
                                 QObject* parent = nullptr);
    ~SmoothScrollWrapper() override;

    // Moves the wheel handling and the load-more listener to another scroll area (a running
    // glide stops). The old area scrolls by its own wheel handling again.
    void setScrollArea(QAbstractScrollArea* area);
    [[nodiscard]] QAbstractScrollArea* scrollArea() const { return area_.data(); }
    // Replaces the load-more action; none removes the listener.
    void setOnLoadMore(std::function<void()> onLoadMore);

    // Where the running (or last) glide heads.
    [[nodiscard]] double targetOffset() const { return targetOffset_; }
    // A wheel glide is running.
    [[nodiscard]] bool isAnimating() const { return isAnimating_; }
    // Any glide is running (a wheel glide or the reveal of the loading row).
    [[nodiscard]] bool isMoving() const { return motion_.has_value(); }
    // The length of the running (or last) glide.
    [[nodiscard]] int glideDurationMs() const { return lastDurationMs_; }

    // The vertical travel of a wheel event in pixels, positive downwards: the device's pixel
    // delta when it gives one, else 100 px per notch.
    [[nodiscard]] static double wheelDeltaOf(const QWheelEvent& event);
    // 1.6 ms per pixel, clamped to 250 ... 450 ms, cut to whole milliseconds.
    [[nodiscard]] static int glideDurationFor(double distance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Motion {
        double from = 0;
        double to = 0;
        qint64 startMs = 0;
        int durationMs = 0;
        QEasingCurve curve;
    };

    void attachArea();
    void detachArea();
    void attachListener();
    void detachListener();
    [[nodiscard]] QScrollBar* bar() const;

    void handleWheel(double delta);
    void checkLoadMore();
    void revealLoader();
    void glideTo(double target, int durationMs, const QEasingCurve& curve, bool wheelGlide);
    void stopMotion();
    void scheduleFrame();
    void frame();

    QPointer<QAbstractScrollArea> area_;
    std::function<void()> onLoadMore_;
    platform::state::Rx<bool>* isLoading_ = nullptr;
    platform::state::Rx<bool>* isLoadingMore_ = nullptr;

    double targetOffset_ = 0;
    bool isAnimating_ = false;
    std::optional<qint64> lastLoadMoreAt_;
    int lastDurationMs_ = 0;
    std::optional<Motion> motion_;
    quint64 motionGeneration_ = 0; // counts the glides started
    // The application's events are watched for a press in the area while a wheel glide runs.
    bool watchesPresses_ = false;

    platform::state::Subscription loadingMoreWorker_;
    QMetaObject::Connection listener_;
    platform::async::Timer frameTimer_;
    platform::async::Timer revealTimer_;
};

} // namespace corvane
