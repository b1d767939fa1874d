// What the customer and account-party controller tests stand on: the API double with fake
// services and a fake clock, a window whose toasts can be read (the navigation context of the
// checks), the shared list controller and one registered GenericCustomerController.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace custbooktest {

using corvane::AccountMasterData;
using corvane::CustomerSelectionController;
using corvane::GenericCustomerController;
using platform::json::JsonObject;
using testsupport::FakeAnswer;

// The routes of the customer save and the customer list.
inline const QString kSave = QStringLiteral("customer_add_update");
inline const QString kList = QStringLiteral("customer_list");

inline AccountMasterData entry(qint64 id, const QString& name) {
    AccountMasterData out;
    out.id = id;
    out.name = name;
    return out;
}

// The groups most tests choose from.
inline QList<AccountMasterData> fixtureGroups() {
    return {entry(1, QStringLiteral("Customer")),
            entry(2, QStringLiteral("Sundry Debtors")),
            entry(3, QStringLiteral("Sundry Creditors")),
            entry(4, QStringLiteral("Bank Accounts")),
            entry(5, QStringLiteral("Duties & Taxes")),
            entry(6, QStringLiteral("Expenses (Indirect)")),
            entry(7, QStringLiteral("Capital Account")),
            entry(8, QStringLiteral("Cash-in-hand"))};
}

inline QList<AccountMasterData> fixtureTypes() {
    return {entry(1, QStringLiteral("Unregistered")), entry(2, QStringLiteral("Composition")),
            entry(3, QStringLiteral("Registered-Regular"))};
}

struct Fixture {
    hometest::ApiEnvironment env;
    std::optional<hometest::AppWindow> window{std::in_place};
    std::shared_ptr<corvane::CustomListController> lists =
        platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
    std::shared_ptr<GenericCustomerController> c;

    // Registers the controller (its init hook runs) with the GST setting given, then resets
    // the form for a new customer.
    explicit Fixture(int gstSetting = 1) {
        settings()->isGst.set(gstSetting);
        c = platform::state::Registry::instance().put<GenericCustomerController>(
            [] { return std::make_shared<GenericCustomerController>(); });
        c->resetForm();
    }
    ~Fixture() { c.reset(); }

    std::shared_ptr<corvane::AccountSettingController> settings() {
        return platform::state::Registry::instance().put<corvane::AccountSettingController>(
            [] { return std::make_shared<corvane::AccountSettingController>(); });
    }
    CustomerSelectionController& s() { return *c->customerSelectionController; }
    [[nodiscard]] QString toast() const { return window ? window->toast() : QString(); }

    // A customer that passes every check.
    void fillValidCustomer() {
        s().mobile.setText(QStringLiteral("9876543210"));
        s().ownerName.setText(QStringLiteral("Ravi Kumar"));
    }
    void answer(const QString& endpoint, const QByteArray& json, int status = 200) {
        env.answer(endpoint, json, status);
    }
    [[nodiscard]] int count(const QString& endpoint) const {
        return int(env.requestsTo(endpoint).size());
    }
};

} // namespace custbooktest
