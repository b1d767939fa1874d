// The "GST Summary Breakdown" badges: from 600 wide they flow in wrapping rows (10 apart, rows
// 8 apart); narrower they stand two to a row, each half the width (8 apart, rows 6 apart), a
// fifth badge beside an empty half.
#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace corvane {

class GstSummaryBadges final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideFrom = 600;

    explicit GstSummaryBadges(const QList<QWidget*>& badges, QWidget* parent = nullptr);

    // Where badges of the given natural sizes stand in `width`.
    [[nodiscard]] static QList<QRect> layoutRects(int width, const QList<QSize>& sizes);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QList<QSize> sizes() const;
    void place();

    QList<QPointer<QWidget>> badges_;
};

} // namespace corvane
