/*
 * Fills grey shapes with a gradient whose light band moves across them, and stacks such widgets
 * into a placeholder column. Each strip or card runs its own looping animation; a tick stores the
 * progress and asks for a repaint, and the paint step turns that progress into a gradient position
 * and fills the path the subclass supplies. The path is built again at each paint from the current
 * width, so the shapes follow a resize without any cached state.
 */
#include "corvane/widget/generic_skeleton_loader.h"
#include "corvane/utils/theme_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

constexpr QColor kBase = detail::argb(Shades::grey300);
constexpr QColor kHighlight = detail::argb(Shades::grey100);
constexpr int kShimmerMs = 1500;

// Paints shapes under a highlight that sweeps from left to right.
class Shimmer : public QWidget {
public:
    explicit Shimmer(QWidget* parent)
        : QWidget(parent)
        , sweep_(new QVariantAnimation(this)) {
        sweep_->setDuration(kShimmerMs);
        sweep_->setStartValue(0.0);
        sweep_->setEndValue(1.0);
        sweep_->setLoopCount(-1);
        QObject::connect(sweep_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            phase_ = v.toReal();
            update();
        });
    }

protected:
    virtual void shapes(QPainterPath& path) const = 0;

    // The animation runs only between show and hide, so a hidden placeholder asks for no repaints.
    // It never ends by itself, as its loop count is -1.
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        sweep_->start();
    }
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        sweep_->stop();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        shapes(path);
        // The gradient is one width long and its start runs from -width to 2 * width. At 300 wide,
        // phase 0 gives -300, phase 1/3 gives 0 with the highlight in the middle at 150, and phase
        // 1 gives 600. Outside its span the gradient pads with the base colour, so both ends of a
        // loop look plain and the jump back does not show.
        const qreal x = -width() + phase_ * width() * 3;
        QLinearGradient gradient(x, 0, x + width(), 0);
        gradient.setColorAt(0.0, kBase);
        gradient.setColorAt(0.5, kHighlight);
        gradient.setColorAt(1.0, kBase);
        p.fillPath(path, gradient);
    }

private:
    QVariantAnimation* sweep_;
    qreal phase_ = 0.0;
};

class HeaderShimmer final : public Shimmer {
public:
    explicit HeaderShimmer(QWidget* parent)
        : Shimmer(parent) {
        setFixedHeight(32);
    }

protected:
    void shapes(QPainterPath& path) const override {
        path.addRoundedRect(QRectF(0, 6, 180, 20), 4, 4);
        path.addRoundedRect(QRectF(width() - 80, 0, 80, 32), 8, 8);
    }
};

class CardShimmer final : public Shimmer {
public:
    explicit CardShimmer(QWidget* parent)
        : Shimmer(parent) {
        setFixedHeight(GenericSkeletonLoader::kCardHeight);
        setMinimumWidth(300);
    }

protected:
    // The whole card, its surface included, lies under the shimmer: the shimmer paints every
    // opaque part of the card, so the card shows as one sweeping grey surface.
    void shapes(QPainterPath& path) const override {
        // The bars lie inside the card's outline; under the default odd-even rule they would be
        // cut out as holes.
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(QRectF(rect()), 16, 16);
        for (const QRectF& shape : GenericSkeletonLoader::cardShapes(width()))
            path.addRect(shape);
    }
};

} // namespace

GenericSkeletonLoader::GenericSkeletonLoader(bool showHeader, int itemCount, QWidget* parent)
    : QWidget(parent)
    , showHeader_(showHeader)
    , itemCount_(qMax(0, itemCount)) {
    setObjectName(QStringLiteral("genericSkeletonLoader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (showHeader_) {
        column->addWidget(new HeaderShimmer(this));
        column->addSpacing(12);
    }
    // The column has no spacing because each card's holder brings its own gap below.
    for (int i = 0; i < itemCount_; ++i)
        column->addWidget(buildSingleCard(this));
    column->addStretch(1);
}

// Row tops run 12, 64, 90 and 116; the circles end at 150 and the padding brings 162, which is
// kCardHeight, so a changed step here needs the same change there. At width 300 the title bar
// spans 12 to 196 and the pill 208 to 288. Below a width of 116 the title bar is clamped to zero.
QList<QRectF> GenericSkeletonLoader::cardShapes(qreal width) {
    QList<QRectF> shapes;
    const qreal left = 12;
    const qreal right = width - 12;
    qreal y = 12;
    // Title block (the first bar fills the free width) and the status pill.
    shapes.append(QRectF(left, y, qMax(0.0, right - left - 80 - 12), 20));
    shapes.append(QRectF(left, y + 20 + 6, 180, 14));
    shapes.append(QRectF(right - 80, y, 80, 28));
    y += 40 + 12;
    shapes.append(QRectF(left, y, 60, 14));
    shapes.append(QRectF(left + 60 + 12, y, 100, 14));
    shapes.append(QRectF(right - 100, y, 100, 14));
    y += 14 + 12;
    shapes.append(QRectF(left, y, 80, 14));
    shapes.append(QRectF(left + 80 + 12, y, 90, 14));
    y += 14 + 12;
    // Three action circles 8 apart, and one at the end.
    for (int i = 0; i < 3; ++i)
        shapes.append(QRectF(left + i * (34 + 8), y, 34, 34));
    shapes.append(QRectF(right - 34, y, 34, 34));
    return shapes;
}

QWidget* GenericSkeletonLoader::buildSingleCard(QWidget* parent) {
    auto* holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("skeletonCard"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(new CardShimmer(holder));
    return holder;
}

} // namespace corvane
