/*
 * Shows a pair of tabs that mirror the controller's order type and hold no selection of their own.
 * A click goes to pick(), which sets the order type and starts the reload; the subscription made
 * in the constructor answers the change through refresh(), which updates the check marks and
 * repaints. The widget paints only the track, and the tabs draw themselves on top of it.
 */
#include "corvane/widget/tabs/order_type_tabs_widget.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "platform/async/fire_and_forget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr QColor kTrack = detail::argb(Shades::grey200);
constexpr QColor kUnselectedLabel = detail::argb(Shades::grey600);
constexpr int kTrackRadius = 12;
constexpr int kTabRadius = 10;
constexpr int kInset = 4;

// One tab: draws itself as selected or not; a click asks the widget.
class OrderTab final : public QAbstractButton {
public:
    OrderTab(const QString& label, QWidget* parent)
        : QAbstractButton(parent) {
        setText(label);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Measured at weight 700, the selected look, so the size hint stays the same when the
        // selection moves and the label turns bold.
        const QFontMetrics metrics(getAppTextStyle(Qt::black, 700, 14).font);
        // The height is the track less the inset above and below: 44 - 2 * 4 = 36 before scaling.
        return QSize(metrics.horizontalAdvance(text()) + ThemeMetrics::px(32),
                     ThemeMetrics::px(OrderTypeTabsWidget::trackHeight - 2 * kInset));
    }

protected:
    // The selection follows the order type only.
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool selected = isChecked();
        // Pulled in by a pixel on each side, which leaves room for the shadow drawn one pixel
        // lower.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        const qreal radius = ThemeMetrics::px(kTabRadius);
        if (selected) {
            QPainterPath path;
            path.addRoundedRect(box, radius, radius);
            // The shadow goes first; the white shape then covers all of it but the strip that
            // sticks out below.
            p.fillPath(path.translated(0, 1), detail::argb(Shades::blackA20));
            p.fillPath(path, Qt::white);
        }
        if (hasFocus()) {
            p.setPen(QPen(ThemeColors::focusRing(), ThemeMetrics::get(Metric::FocusRingWidth)));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(box, radius, radius);
        }
        const QColor color = selected ? QColor(Qt::black) : kUnselectedLabel;
        p.setFont(getAppTextStyle(color, selected ? 700 : 500, 14).font);
        p.setPen(color);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

OrderTypeTabsWidget::OrderTypeTabsWidget(GarageEmpHomeController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setObjectName(QStringLiteral("orderTypeTabs"));
    setFixedHeight(ThemeMetrics::px(trackHeight));
    auto* row = new QHBoxLayout(this);
    const int inset = ThemeMetrics::px(kInset);
    row->setContentsMargins(inset, inset, inset, inset);
    row->setSpacing(0);
    // A label's position is its tab's index, so this order must agree with orderTypeOf().
    const QStringList labels{QStringLiteral("Orders"), QStringLiteral("My Orders")};
    for (int i = 0; i < labels.size(); ++i) {
        auto* tab = new OrderTab(labels.at(i), this);
        tab->setObjectName(QStringLiteral("orderTypeTab%1").arg(i));
        connect(tab, &QAbstractButton::clicked, this, [this, i] { pick(i); });
        tabs_.append(tab);
        row->addWidget(tab, 1);
    }
    subscription_ = controller_.orderType.listen([this](const QString&) { refresh(); });
    // New tabs start unchecked, so the order type already set has to be shown once by hand.
    refresh();
}

OrderTypeTabsWidget::~OrderTypeTabsWidget() = default;

QString OrderTypeTabsWidget::orderTypeOf(int index) {
    return index == 0 ? QStringLiteral("order") : QStringLiteral("my_order");
}

void OrderTypeTabsWidget::refresh() {
    for (int i = 0; i < tabs_.size(); ++i) {
        // setChecked() still works with the empty nextCheckState(), which only stops a click from
        // toggling the tab. An order type that matches neither tab leaves both unchecked.
        tabs_.at(i)->setChecked(controller_.orderType.get() == orderTypeOf(i));
        tabs_.at(i)->update();
    }
}

void OrderTypeTabsWidget::pick(int index) {
    const QString type = orderTypeOf(index);
    if (controller_.orderType.get() == type)
        return;
    // The type is set before the fetch starts, so a fetch that reads it sees the new one. The load
    // is not awaited here, and pick() can return while it is still running.
    controller_.orderType.set(type);
    QCoro::Task<> loading = controller_.fetchOrderList(HomeOrderFetch{.reset = true});
    platform::async::fireAndForget(std::move(loading), &controller_);
}

void OrderTypeTabsWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kTrack);
    const qreal radius = ThemeMetrics::px(kTrackRadius);
    p.drawRoundedRect(QRectF(rect()), radius, radius);
}

} // namespace corvane
