#include "corvane/widget/custom_segmented_tab_bar.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTabWidget>

namespace corvane {

namespace {

class Segment final : public QWidget {
public:
    Segment(const QString& label, int radius, QColor selectedColor, bool scrollable,
            std::function<void()> onTap, QWidget* parent)
        : QWidget(parent)
        , label_(label)
        , radius_(radius)
        , selectedColor_(selectedColor)
        , onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
        if (scrollable) {
            const QFontMetrics metrics(getAppTextStyle(Qt::black, 700, 14).font);
            setMinimumWidth(metrics.horizontalAdvance(label) + 40);
        }
    }
    void setSelected(bool selected) {
        selected_ = selected;
        update();
    }
    [[nodiscard]] bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (selected_) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_, radius_);
            QColor shadow = selectedColor_;
            shadow.setAlpha(50);
            p.fillPath(path.translated(0, 1.5), shadow);
            p.fillPath(path, selectedColor_);
        }
        const QColor text = selected_ ? QColor(Qt::white) : QColor(0x75, 0x75, 0x75);
        p.setFont(getAppTextStyle(text, selected_ ? 700 : 500, 14).font);
        p.setPen(text);
        p.drawText(rect(), Qt::AlignCenter, label_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
    }

private:
    QString label_;
    int radius_;
    QColor selectedColor_;
    std::function<void()> onTap_;
    bool selected_ = false;
};

// The rounded track behind the segments.
class Track final : public QWidget {
public:
    Track(QColor color, int radius, QWidget* parent)
        : QWidget(parent)
        , color_(color)
        , radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color_);
        p.drawRoundedRect(rect(), radius_, radius_);
    }

private:
    QColor color_;
    int radius_;
};

} // namespace

CustomSegmentedTabBar::CustomSegmentedTabBar(platform::state::Rx<int>& selectedIndex,
                                             Options options, QWidget* parent)
    : QWidget(parent)
    , selected_(selectedIndex)
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("customSegmentedTabBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#customSegmentedTabBar { background: %1; }")
                      .arg(options_.outerColor.value_or(QColor(Qt::white)).name()));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(options_.padding);
    auto* track = new Track(options_.backgroundColor.value_or(QColor(0xF3, 0xF4, 0xF6)),
                            options_.radius, this);
    track->setFixedHeight(options_.height);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QColor selectedColor = options_.selectedColor.value_or(AppColors::primaryColor);
    for (int i = 0; i < options_.tabs.size(); ++i) {
        auto* segment = new Segment(
            options_.tabs.at(i), options_.radius, selectedColor, options_.isScrollable,
            [this, i] { tap(i); }, nullptr);
        segment->setObjectName(QStringLiteral("segment%1").arg(i));
        segments_.append(segment);
        row->addWidget(segment, options_.isScrollable ? 0 : 1);
    }
    if (options_.isScrollable) {
        auto* content = new QWidget;
        content->setLayout(row);
        auto* scroll = new QScrollArea(track);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setStyleSheet(QStringLiteral("background: transparent;"));
        scroll->setWidget(content);
        auto* trackLayout = new QHBoxLayout(track);
        trackLayout->setContentsMargins(0, 0, 0, 0);
        trackLayout->addWidget(scroll);
    } else {
        track->setLayout(row);
    }
    outer->addWidget(track);
    subscription_ = selected_.listen([this](const int&) { refresh(); });
    refresh();
}

int CustomSegmentedTabBar::segmentCount() const {
    return static_cast<int>(segments_.size());
}

QWidget* CustomSegmentedTabBar::segment(int index) const {
    return segments_.value(index);
}

void CustomSegmentedTabBar::tap(int index) {
    if (options_.onTap) {
        options_.onTap(index);
        return;
    }
    if (options_.tabController)
        options_.tabController->setCurrentIndex(index);
    selected_.set(index);
}

void CustomSegmentedTabBar::refresh() {
    for (int i = 0; i < segments_.size(); ++i)
        static_cast<Segment*>(segments_.at(i))->setSelected(i == selected_.get());
}

} // namespace corvane
