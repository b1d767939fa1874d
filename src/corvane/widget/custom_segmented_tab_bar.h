// A rounded track of segments, one per label, the selected one filled. Segments share the
// width equally, or (scrollable) are as wide as their labels in a scrolling row. A click calls
// onTap when given; otherwise it moves the tab widget (when given) and sets the observable.
#pragma once

#include "platform/state/rx.h"

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QTabWidget;

namespace corvane {

class CustomSegmentedTabBar final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QStringList tabs;
        std::function<void(int)> onTap;
        QPointer<QTabWidget> tabController;
        std::optional<QColor> selectedColor;
        std::optional<QColor> backgroundColor;
        std::optional<QColor> outerColor;
        int height = 40;
        int radius = 20;
        QMargins padding{16, 8, 16, 8};
        bool isScrollable = false;
    };

    CustomSegmentedTabBar(platform::state::Rx<int>& selectedIndex, Options options,
                          QWidget* parent = nullptr);

    [[nodiscard]] int segmentCount() const;
    [[nodiscard]] QWidget* segment(int index) const;
    // Clicks segment `index`.
    void tap(int index);

private:
    void refresh();

    platform::state::Rx<int>& selected_;
    Options options_;
    platform::state::Subscription subscription_;
    QList<QWidget*> segments_;
};

} // namespace corvane
