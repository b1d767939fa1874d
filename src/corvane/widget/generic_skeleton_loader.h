// The shimmering placeholder of a list while its first page loads: an optional header strip
// and `itemCount` card outlines, 12 px apart.
#pragma once

#include <QWidget>

class QVariantAnimation;

namespace corvane {

class GenericSkeletonLoader final : public QWidget {
    Q_OBJECT
public:
    GenericSkeletonLoader(bool showHeader, int itemCount, QWidget* parent = nullptr);

    // One card placeholder followed by a 12-px gap (the rows of a loading list).
    [[nodiscard]] static QWidget* buildSingleCard(QWidget* parent = nullptr);
    [[nodiscard]] int cardCount() const { return itemCount_; }
    [[nodiscard]] bool showsHeader() const { return showHeader_; }

private:
    bool showHeader_;
    int itemCount_;
};

} // namespace corvane
