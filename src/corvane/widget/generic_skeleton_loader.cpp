#include "corvane/widget/generic_skeleton_loader.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

constexpr QColor kBase{0xE0, 0xE0, 0xE0};
constexpr QColor kHighlight{0xF5, 0xF5, 0xF5};
constexpr QColor kBar{0xBD, 0xBD, 0xBD};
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
    virtual bool paintsSurface() const { return false; }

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
        if (paintsSurface()) {
            QPainterPath surface;
            surface.addRoundedRect(QRectF(rect()), 16, 16);
            p.fillPath(surface, Qt::white);
        }
        QPainterPath path;
        shapes(path);
        const qreal x = -width() + phase_ * width() * 3;
        QLinearGradient gradient(x, 0, x + width(), 0);
        gradient.setColorAt(0.0, paintsSurface() ? kBar : kBase);
        gradient.setColorAt(0.5, kHighlight);
        gradient.setColorAt(1.0, paintsSurface() ? kBar : kBase);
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
        setFixedHeight(12 + 40 + 12 + 14 + 12 + 14 + 12 + 34 + 12);
        setMinimumWidth(300);
    }

protected:
    bool paintsSurface() const override { return true; }
    void shapes(QPainterPath& path) const override {
        const qreal w = width();
        const qreal left = 12;
        const qreal right = w - 12;
        qreal y = 12;
        // Title block and status pill.
        path.addRoundedRect(QRectF(left, y, qMax(0.0, right - left - 80 - 12), 20), 4, 4);
        path.addRoundedRect(QRectF(left, y + 26, 180, 14), 4, 4);
        path.addRoundedRect(QRectF(right - 80, y, 80, 28), 14, 14);
        y += 40 + 12;
        path.addRoundedRect(QRectF(left, y, 60, 14), 4, 4);
        path.addRoundedRect(QRectF(left + 72, y, 100, 14), 4, 4);
        path.addRoundedRect(QRectF(right - 100, y, 100, 14), 4, 4);
        y += 14 + 12;
        path.addRoundedRect(QRectF(left, y, 80, 14), 4, 4);
        path.addRoundedRect(QRectF(left + 92, y, 90, 14), 4, 4);
        y += 14 + 12;
        for (int i = 0; i < 3; ++i)
            path.addEllipse(QRectF(left + i * 42, y, 34, 34));
        path.addEllipse(QRectF(right - 34, y, 34, 34));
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
    for (int i = 0; i < itemCount_; ++i)
        column->addWidget(buildSingleCard(this));
    column->addStretch(1);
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
