// The two tabs over the shop's order list, "Orders" (order type "order") and "My Orders"
// ("my_order"), on a light grey rounded track. The tab of the home controller's order type
// is white with a light shadow and a bold black label; the other is bare with a grey label.
// A click on the other tab sets the order type and loads the order list again from its first
// page; a click on the selected tab does nothing. The tabs follow the order type as it changes.
#pragma once

#include "platform/state/subscription.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

namespace corvane {

class GarageEmpHomeController;

class OrderTypeTabsWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int trackHeight = 44;

    // `controller` must outlive the widget.
    explicit OrderTypeTabsWidget(GarageEmpHomeController& controller, QWidget* parent = nullptr);
    ~OrderTypeTabsWidget() override;

    // The tab of "order" (0) and of "my_order" (1).
    [[nodiscard]] QAbstractButton* tab(int index) const { return tabs_.value(index); }
    [[nodiscard]] static QString orderTypeOf(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void pick(int index);

    GarageEmpHomeController& controller_;
    QList<QAbstractButton*> tabs_;
    platform::state::Subscription subscription_;
};

} // namespace corvane
