// The scroll position of one home tab's list, held by the home screen's state (one per tab)
// and handed to the tab's description. The tab page attaches its list to it when built; the
// home scrolls to the top through it and hands its scroll area to the shortcut registry.
#pragma once

#include <QPointer>
#include <QVariantAnimation>

class QAbstractScrollArea;

namespace corvane {

class HomeScrollPosition final {
public:
    static constexpr int scrollToTopMs = 500;

    HomeScrollPosition() = default;
    HomeScrollPosition(const HomeScrollPosition&) = delete;
    HomeScrollPosition& operator=(const HomeScrollPosition&) = delete;
    ~HomeScrollPosition();

    // The list this position drives now (the newest attached).
    void attach(QAbstractScrollArea* area);
    [[nodiscard]] QAbstractScrollArea* area() const { return area_.data(); }
    [[nodiscard]] bool hasClients() const { return !area_.isNull(); }

    [[nodiscard]] int offset() const;
    // Glides the attached list to `offset` in `durationMs` with an ease-in-out curve; nothing
    // when no list is attached.
    void animateTo(int offset, int durationMs = scrollToTopMs);
    // The running glide, for tests (null when none runs).
    [[nodiscard]] QVariantAnimation* animation() const { return animation_.data(); }

private:
    QPointer<QAbstractScrollArea> area_;
    QPointer<QVariantAnimation> animation_;
};

} // namespace corvane
