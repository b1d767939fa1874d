/*
 * Builds the salesman's Home page and keeps its date filter in step with the controller. The page
 * shares the shell's controller and reads the chosen label and dates from it; a change of one of
 * these values replaces the filter widget through rebuildDateFilter(). A choice in the filter goes
 * through choosePreset() to the controller, and the values it changes come back through the
 * listeners. The constructor also records the page in current(), which is how the static refresh()
 * and scrollToTop() find it.
 */
#include "corvane/screens/salesmen/salesmen_home/salesmen_home.h"

#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/widgets/call_status_card.h"
#include "corvane/screens/salesmen/widgets/plan_card.h"
#include "corvane/screens/salesmen/widgets/reg_card.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/notification_bell_button.h"
#include "corvane/widget/preset_dropdown.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/date_range_picker.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Room under the last card so that nothing stays under the bottom bar.
constexpr int kBottomSpace = 100;

} // namespace

// The QPointer owns nothing and turns null when the widget is destroyed. With two screens alive,
// the one built last is current.
QPointer<SalesmenHome>& SalesmenHome::current() {
    static QPointer<SalesmenHome> screen;
    return screen;
}

SalesmenHome* SalesmenHome::live() {
    return current().data();
}

QCoro::Task<> SalesmenHome::refresh() {
    const QPointer<SalesmenHome> screen = current();
    if (!screen)
        co_return;
    // Held in the coroutine's frame, so the load can finish on a live controller even if the page
    // is closed meanwhile.
    const std::shared_ptr<GenericSalesmenHomeController> c = screen->controller_;
    QCoro::Task<> loading = c->refreshData(true);
    co_await std::move(loading);
}

void SalesmenHome::scrollToTop() {
    SalesmenHome* screen = current();
    if (screen == nullptr)
        return;
    QScrollBar* bar = screen->scroll_->verticalScrollBar();
    // The scroll bar is the animation's parent, so the animation cannot outlive its target. No
    // start value is set, so it runs from wherever the bar stands.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(kScrollToTopMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    animation->setEndValue(0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

SalesmenHome::SalesmenHome(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("salesmenHome"));
    // The shell's instance (the first registration wins).
    controller_ = platform::state::Registry::instance().put<GenericSalesmenHomeController>(
        [] { return std::make_shared<GenericSalesmenHomeController>(); });
    current() = this;
    GenericSalesmenHomeController* c = controller_.get();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bell = new NotificationBellButton(this);
    bell->setObjectName(QStringLiteral("salesmenHomeBell"));
    bell->setAccessibleName(QStringLiteral("Notifications"));
    connect(bell, &QAbstractButton::clicked, this, [] {
        platform::async::fireAndForget(
            []() -> QCoro::Task<> {
                auto opening = AppNavigation::toNamedFromDashboard(QStringLiteral("/notification"));
                co_await std::move(opening);
            }(),
            nullptr);
    });
    // The raw pointer c is enough here, because controller_ holds the controller for as long as
    // the page exists.
    QToolButton* refreshButton = appBarRefreshButton(
        this, [c] { platform::async::fireAndForget(c->refreshData(true), c); },
        QStringLiteral("salesmenHomeRefresh"));
    AppBarOptions bar;
    bar.showBackButton = false;
    bar.actions = {refreshButton, bell};
    layout->addWidget(customAppBar(QStringLiteral("Home"), bar, this));

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("salesmenHomeScroll"));
    scroll_->setAccessibleName(QStringLiteral("Home"));
    // Not a focus stop of its own: the page scrolls with the wheel and its bar.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    body->setObjectName(QStringLiteral("salesmenHomeBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    // An empty layout that fixes the filter's place at the top of the column, so
    // rebuildDateFilter() can exchange the widget without touching the cards below.
    filterSlot_ = new QVBoxLayout();
    filterSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(filterSlot_);
    auto* pair = new QHBoxLayout();
    pair->setSpacing(12);
    regCard_ = new RegCard(controller_, body);
    planCard_ = new PlanCard(controller_, body);
    pair->addWidget(regCard_, 1);
    pair->addWidget(planCard_, 1);
    column->addLayout(pair);
    callStatusCard_ = new CallStatusCard(controller_, body);
    column->addWidget(callStatusCard_);
    column->addSpacing(kBottomSpace);
    column->addStretch(1);
    scroll_->setWidget(body);
    layout->addWidget(scroll_, 1);

    rebuildDateFilter();
    // The listener captures this unguarded, which is why the destructor drops the subscriptions
    // first. The first filter is built directly above, from the values the controller already
    // holds.
    const auto redraw = [this](const auto&) { rebuildDateFilter(); };
    watches_.push_back(c->dashboardPresetLabel.listen(redraw));
    watches_.push_back(c->dashboardStartDate.listen(redraw));
    watches_.push_back(c->dashboardEndDate.listen(redraw));

    // After the first frame: the counts and lists (not silent).
    QPointer<SalesmenHome> self(this);
    platform::async::Clock::instance().callAfter(0, this, [self] {
        if (self)
            platform::async::fireAndForget(self->controller_->refreshData(),
                                           self->controller_.get());
    });
}

// Subscriptions go first so that no change can reach a half-destroyed page. The pointer is cleared
// only if it still names this page, as a newer one may have taken its place.
SalesmenHome::~SalesmenHome() {
    watches_.clear();
    if (current() == this)
        current() = nullptr;
}

// Replaces the filter with one built from the present label and dates. The old widget may be the
// very one whose callback led here, through choosePreset() and a changed label, so it is deleted
// later and not at once; until then it is hidden and out of the layout.
void SalesmenHome::rebuildDateFilter() {
    GenericSalesmenHomeController* c = controller_.get();
    if (dateFilter_ != nullptr) {
        filterSlot_->removeWidget(dateFilter_);
        dateFilter_->hide();
        dateFilter_->deleteLater();
    }
    QPointer<SalesmenHome> self(this);
    dateFilter_ = new PresetDropdown(
        c->dashboardPresetLabel.get(), c->dashboardStartDate.get(), c->dashboardEndDate.get(),
        [self](const QString& label) {
            if (self)
                platform::async::fireAndForget(self->choosePreset(label), self.data());
        },
        [c] {
            // The controller is passed as a parameter because parameters are copied into the
            // coroutine's frame, whereas captures would be gone with the temporary lambda at the
            // first suspension.
            platform::async::fireAndForget(
                [](GenericSalesmenHomeController* controller) -> QCoro::Task<> {
                    try {
                        auto clearing = controller->clearDashboardDateFilter();
                        co_await std::move(clearing);
                    } catch (...) {
                    }
                }(c),
                c);
        });
    dateFilter_->setObjectName(QStringLiteral("salesmenHomeDateFilter"));
    filterSlot_->addWidget(dateFilter_);
}

// The label is taken by value and the controller held by a shared pointer, since both must last
// across the waits while the page itself may be destroyed.
QCoro::Task<> SalesmenHome::choosePreset(QString label) {
    const QPointer<SalesmenHome> self(this);
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    try {
        if (label != DatePresetHelper::kCustomRange) {
            auto choosing = c->handlePresetSelection(label);
            co_await std::move(choosing);
            co_return;
        }
        const std::optional<QDate> start = c->dashboardStartDate.get();
        const std::optional<QDate> end = c->dashboardEndDate.get();
        platform::ui::DateRange initial;
        // The stored range is offered only when both ends are set. Otherwise the picker opens on
        // the last week: if today is 15 March it shows 8 March to 15 March.
        if (start && end) {
            initial = {*start, *end};
        } else {
            const QDate today = platform::async::Clock::instance().now().date();
            initial = {today.addDays(-7), today};
        }
        auto picking = platform::ui::showDateRangePicker(self.data(), QDate(2000, 1, 1),
                                                         QDate(2100, 1, 1), initial);
        const std::optional<platform::ui::DateRange> range = co_await std::move(picking);
        if (!range)
            co_return;
        // The range must be stored first, because applyDashboardDateFilter() takes no dates of its
        // own.
        c->setCustomRange(range->start, range->end);
        auto applying = c->applyDashboardDateFilter();
        co_await std::move(applying);
    } catch (...) {
        // The filter keeps what it had.
    }
}

} // namespace corvane
