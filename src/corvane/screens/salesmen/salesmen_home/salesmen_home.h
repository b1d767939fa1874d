// The salesman's Home: the register counts of a date range ("Garage" and "Plan" side by side,
// then "Call Status"), a date filter of presets and a custom range, the bell to the
// notifications, and a refresh (button and F5). The counts, the range and the fetches are the
// salesman controller's; the shell reaches the live screen through the class-level refresh and
// scroll-to-top.
#pragma once

#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace corvane {

class CallStatusCard;
class GenericSalesmenHomeController;
class PlanCard;
class PresetDropdown;
class RegCard;

class SalesmenHome final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScrollToTopMs = 500;

    explicit SalesmenHome(QWidget* parent = nullptr);
    ~SalesmenHome() override;

    // The live screen's silent reload of the counts and lists; nothing without a live screen.
    static QCoro::Task<> refresh();
    // The live screen back to its top (animated); nothing without a live screen.
    static void scrollToTop();
    [[nodiscard]] static SalesmenHome* live();

    // A label of the date filter: "Custom Range" opens the range picker (cancelled: nothing),
    // any other goes to the controller's preset. Failures are swallowed.
    QCoro::Task<> choosePreset(QString label);

    [[nodiscard]] PresetDropdown* dateFilter() const { return dateFilter_; }
    [[nodiscard]] RegCard* regCard() const { return regCard_; }
    [[nodiscard]] PlanCard* planCard() const { return planCard_; }
    [[nodiscard]] CallStatusCard* callStatusCard() const { return callStatusCard_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }

private:
    static QPointer<SalesmenHome>& current();
    void rebuildDateFilter();

    std::shared_ptr<GenericSalesmenHomeController> controller_;
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* filterSlot_ = nullptr;
    PresetDropdown* dateFilter_ = nullptr;
    RegCard* regCard_ = nullptr;
    PlanCard* planCard_ = nullptr;
    CallStatusCard* callStatusCard_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
