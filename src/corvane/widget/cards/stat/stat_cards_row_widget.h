// Two statistic tiles side by side at the height of the taller: the first at its own width, the
// second filling the rest of the width the row may use, the row scrolling sideways when the two
// do not fit. The first tile is measured after it is laid out (after the first frame, again
// 100 ms and 300 ms later for values that load late, and once per frame after its size changes)
// and the second is sized against the measured width.
#pragma once

#include <QPointer>
#include <QScrollArea>

#include <optional>

class QHBoxLayout;

namespace corvane {

class StatCardsRowWidget : public QScrollArea {
    Q_OBJECT
public:
    // The row takes both tiles over.
    StatCardsRowWidget(qreal maxWidth, QWidget* firstCard, QWidget* secondCard,
                       QWidget* parent = nullptr);

    static constexpr int kGap = 8;

    // The second tile's width: against the measured first width once it is known and positive,
    // else against a first tile of 180 and never below 150.
    [[nodiscard]] static int secondWidthFor(qreal maxWidth, std::optional<int> firstWidth);

    // Gives the row another width to use: the second tile is sized against it at once.
    void setMaxWidth(qreal maxWidth);
    // Keeps the row's width to use equal to `area`'s width (the box the row spans) each time
    // `area` is laid out, so that a wider or narrower window never leaves the second tile
    // short of the row's end or cut by it. The row stops following when `area` goes.
    void followWidthOf(QWidget* area);

    [[nodiscard]] std::optional<int> measuredFirstWidth() const { return firstWidth_; }
    [[nodiscard]] int secondWidth() const;
    // How often the first tile has been measured (tests and diagnostics).
    [[nodiscard]] int measurements() const { return measurements_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measureFirst();
    void applySecondWidth();
    void scheduleMeasure();

    qreal maxWidth_;
    QWidget* first_;
    QWidget* second_;
    QPointer<QWidget> followed_;
    std::optional<int> firstWidth_;
    bool measurePending_ = false;
    int measurements_ = 0;
};

} // namespace corvane
