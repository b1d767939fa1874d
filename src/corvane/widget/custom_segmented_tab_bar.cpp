#include "corvane/widget/custom_segmented_tab_bar.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTabWidget>

namespace corvane {

namespace {

// One segment: a checkable button (checked while selected) that does not change by itself;
// a click asks the bar.
class Segment final : public QAbstractButton {
public:
    Segment(const QString& label, int radius, QColor selectedColor, bool scrollable,
            std::function<void()> onTap, QWidget* parent)
        : QAbstractButton(parent)
        , radius_(radius)
        , selectedColor_(selectedColor)
        , onTap_(std::move(onTap)) {
        setText(label);
        setCheckable(true);
        setAutoExclusive(true);
        setCursor(Qt::PointingHandCursor);
        setFont(getAppTextStyle(AppTheme::tabLook().idleInk, 500, 14).font);
        if (scrollable) {
            const QFontMetrics metrics(getAppTextStyle(ThemeColors::text(), 700, 14).font);
            setMinimumWidth(metrics.horizontalAdvance(label) + ThemeMetrics::px(40));
        }
        connect(this, &QAbstractButton::clicked, this, [this] { onTap_(); });
    }
    void setSelected(bool selected) {
        if (!selected && isChecked()) {
            // The one checked button of an exclusive row refuses to uncheck itself.
            setAutoExclusive(false);
            setChecked(false);
            setAutoExclusive(true);
        } else {
            setChecked(selected);
        }
        update();
    }
    [[nodiscard]] bool isSelected() const { return isChecked(); }
    [[nodiscard]] QSize sizeHint() const override {
        return QSize(fontMetrics().horizontalAdvance(text()) + ThemeMetrics::px(40),
                     ThemeMetrics::get(Metric::SegmentHeight));
    }

protected:
    void nextCheckState() override {}
    void checkStateSet() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool selected = isChecked();
        if (selected) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_, radius_);
            QColor shadow = selectedColor_;
            shadow.setAlpha(50);
            p.fillPath(path.translated(0, 1.5), shadow);
            p.fillPath(path, selectedColor_);
        }
        if (hasFocus()) {
            p.setPen(QPen(AppTheme::tabLook().focus, ThemeMetrics::get(Metric::FocusRingWidth)));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_, radius_);
        }
        const TabLook look = AppTheme::tabLook();
        const QColor text = selected ? look.chosenInk : look.idleInk;
        p.setFont(getAppTextStyle(text, selected ? 700 : 500, 14).font);
        p.setPen(text);
        p.drawText(rect(), Qt::AlignCenter, this->text());
    }

private:
    int radius_;
    QColor selectedColor_;
    std::function<void()> onTap_;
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
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, options_.outerColor.value_or(AppTheme::tabLook().idleFill));
    setPalette(page);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(options_.padding);
    auto* track = new Track(options_.backgroundColor.value_or(AppTheme::tabLook().track),
                            options_.radius, this);
    track->setFixedHeight(ThemeMetrics::px(options_.height));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QColor selectedColor = options_.selectedColor.value_or(AppTheme::tabLook().chosenFill);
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
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(content);
        AppTheme::clearScrollBackground(scroll);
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
