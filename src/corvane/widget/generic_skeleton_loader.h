// The shimmering placeholder of a list while its first page loads: an optional header strip
// and `itemCount` card outlines, 12 px apart.
#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

class QVariantAnimation;

namespace corvane {

class GenericSkeletonLoader final : public QWidget {
    Q_OBJECT
public:
    GenericSkeletonLoader(bool showHeader, int itemCount, QWidget* parent = nullptr);

    // One card placeholder followed by a 12-px gap (the rows of a loading list).
    [[nodiscard]] static QWidget* buildSingleCard(QWidget* parent = nullptr);
    // The card: padding 12, rows 40, 14, 14 and 34 high, 12 apart.
    static constexpr int kCardHeight = 12 + 40 + 12 + 14 + 12 + 14 + 12 + 34 + 12;
    // The bars and circles of a card `width` wide, in reading order: title bar, its second
    // line, the status pill; 60, 100 and the end 100 bar; 80 and 90 bars; three circles and
    // the end circle.
    [[nodiscard]] static QList<QRectF> cardShapes(qreal width);
    [[nodiscard]] int cardCount() const { return itemCount_; }
    [[nodiscard]] bool showsHeader() const { return showHeader_; }

private:
    bool showHeader_;
    int itemCount_;
};

} // namespace corvane
