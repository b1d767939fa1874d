// The floor of a list's first frame: what painting the same texts costs, in a view of the same
// size, with nothing else. A first page's figure (from the answer landing to its settled first
// frame) is judged against the bare parse of its answer plus this floor: a small page parses in
// a fraction of a millisecond, while any frame of its rows in view draws their texts.
//
// The texts are taken from the list's settled first frame itself: every text it draws (labels,
// cards that paint themselves, delegates), with its font, colour and place. The floor paints
// them in a plain opaque widget with QPainter, over a filled surface (a frame must cover what
// was there), and nothing more: no card, layout, shadow, icon or reading.
#pragma once

#include "bench_warm_app.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <climits>

#include <utility>
#include <vector>

namespace benchsupport {

struct ShownText {
    QString text;
    QFont font;
    QColor colour;
    QRect rect;
    int flags = 0;
};

// A paint device that keeps the texts drawn on it and draws nothing: each text item with its
// font, its pen's colour and its place (the painter's transform applied), whoever draws it (a
// label, a card that paints itself, a list's delegate).
class TextRecorder final : public QPaintDevice {
public:
    explicit TextRecorder(QSize size)
        : size_(size) {}
    ~TextRecorder() override = default;

    [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine_; }
    [[nodiscard]] std::vector<ShownText> texts() const { return engine_.texts; }

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmPhysicalDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform_ = state.transform();
            if (state.state() & QPaintEngine::DirtyPen)
                colour_ = state.pen().color();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const QPointF place = transform_.map(at);
            const QFontMetricsF metrics(item.font());
            const QRectF box(place.x(), place.y() - metrics.ascent(), item.width(),
                             metrics.height());
            texts.push_back({item.text(), item.font(), colour_, box.toAlignedRect(),
                             int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine)});
        }
        [[nodiscard]] Type type() const override { return QPaintEngine::User; }

        std::vector<ShownText> texts;

    private:
        QTransform transform_;
        QColor colour_;
    };

    QSize size_;
    mutable Engine engine_;
};

// The texts that a frame of `view` shows, in its coordinates: the view rendered once onto a
// TextRecorder.
inline std::vector<ShownText> textsInView(QWidget* view) {
    TextRecorder recorder(view->size());
    view->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    std::vector<ShownText> out;
    for (ShownText& text : recorder.texts())
        if (!text.text.trimmed().isEmpty() && text.rect.intersects(view->rect()))
            out.push_back(std::move(text));
    return out;
}

// The texts painted over a filled surface, the view's size, by one plain opaque widget.
class PlainTextFrame final : public QWidget {
public:
    PlainTextFrame(std::vector<ShownText> texts, QColor surface, QWidget* parent = nullptr)
        : QWidget(parent)
        , texts_(std::move(texts))
        , surface_(std::move(surface)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), surface_);
        for (const ShownText& text : texts_) {
            painter.setFont(text.font);
            painter.setPen(text.colour);
            painter.drawText(text.rect, text.flags, text.text);
        }
    }

private:
    std::vector<ShownText> texts_;
    QColor surface_;
};

// The paint floor of `view`'s settled frame, timed: its texts painted again and again by a
// PlainTextFrame of its size in a window of its own. Reports the texts painted (`texts`); a
// frame with no text fails the benchmark.
template <typename State>
void timePaintFloor(State& state, QWidget* view) {
    std::vector<ShownText> texts = textsInView(view);
    const std::size_t count = texts.size();
    QWidget window;
    window.resize(view->size());
    auto* frame = new PlainTextFrame(std::move(texts),
                                     view->palette().color(view->backgroundRole()), &window);
    frame->resize(view->size());
    window.show();
    drawUntilSettled(frame);
    for (auto _ : state)
        frame->repaint();
    state.counters["texts"] = double(count);
    if (count == 0)
        state.SkipWithError("the first frame showed no text");
}

} // namespace benchsupport
