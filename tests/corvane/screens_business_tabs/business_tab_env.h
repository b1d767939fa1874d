// The environment of the tab flow tests: the API double, a shown window with an overlay host
// (toasts and the status dialog), the home controller, and the chip driven with the mouse.
#pragma once

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"

#include <QTest>

#include "corvane/screens/home/appointment_tab.h"
#include "corvane/screens/home/order_tab.h"
#include "corvane/screens/home/salesmen_access_tab.h"

namespace bizttest {

using Home = std::shared_ptr<corvane::GarageEmpHomeController>;

inline corvane::AppointmentTab appointmentTab(Home home, QWidget* widget = nullptr) {
    corvane::AppointmentTab::Context c;
    c.home = std::move(home);
    c.widget = widget;
    return corvane::AppointmentTab(c);
}

inline corvane::SalesmenAccessTab salesmenTab(Home home, QWidget* widget = nullptr,
                                              bool brandOnly = true) {
    corvane::SalesmenAccessTab::Context c;
    c.home = std::move(home);
    c.widget = widget;
    c.brandOnly = brandOnly;
    return corvane::SalesmenAccessTab(c);
}

inline corvane::OrderTab
orderTab(Home home, QWidget* widget = nullptr,
         corvane::OrderTab::Business business = corvane::OrderTab::Business::Garage,
         bool employee = false,
         std::shared_ptr<corvane::EmployeePermissionController> permissions = {},
         bool productFlow = false) {
    corvane::OrderTab::Context c;
    c.home = std::move(home);
    c.widget = widget;
    c.business = business;
    c.employee = employee;
    c.permissions = std::move(permissions);
    c.isProductFlow = [productFlow] { return productFlow; };
    return corvane::OrderTab(c);
}

inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    return hometest::spinUntil(done, timeoutMs);
}

struct TabEnv {
    hometest::ApiEnvironment env;
    hometest::AppWindow app;
    std::shared_ptr<corvane::GarageEmpHomeController> home =
        std::make_shared<corvane::GarageEmpHomeController>();

    TabEnv() {
        app.window.resize(520, 800);
        app.window.show();
    }

    // Shows a card in the window, above its page.
    QWidget* place(QWidget* card) {
        card->setParent(&app.window);
        card->setGeometry(0, 0, 500, std::max(card->sizeHint().height(), 200));
        card->show();
        card->raise();
        return card;
    }

    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }

    // Clicks the card's status chip, then the status `value` in the dialog; false when the
    // dialog or the status is not there.
    bool pick(QWidget* card, const QString& value) {
        auto* chip = card->findChild<corvane::StatusDropDownChip*>();
        if (!chip)
            return false;
        QTest::mouseClick(chip, Qt::LeftButton);
        env.clock.advance(corvane::StatusDropDownChip::openDelayMs);
        corvane::StatusSelectionDialog* dialog = nullptr;
        if (!spinUntil([&] {
                dialog =
                    qobject_cast<corvane::StatusSelectionDialog*>(app.overlays->topModalContent());
                return dialog != nullptr;
            }))
            return false;
        for (auto* cell : dialog->cells()) {
            if (cell->entry().value == value) {
                QTest::mouseClick(cell, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }
};

} // namespace bizttest
