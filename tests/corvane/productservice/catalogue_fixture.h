// What the catalogue controller tests stand on: the customer-side environment (fake services,
// fake clock, API double, a window with toasts and dialogs) and one catalogue controller.
#pragma once

#include "corvane/controllers_customer/customer_fixture.h"

#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QPushButton>

#include <memory>

namespace catalogtest {

using corvane::GenericProductServiceController;

struct Fixture {
    customertest::Environment env;
    std::shared_ptr<GenericProductServiceController> c;

    ~Fixture() {
        if (c && !c->isClosed())
            c->close();
        c.reset();
    }

    // The account settings the controller reads (registered here first).
    corvane::AccountSettingController& settings() {
        return *platform::state::Registry::instance().put<corvane::AccountSettingController>(
            [] { return std::make_shared<corvane::AccountSettingController>(); });
    }
    // A controller as the manage screen makes it: flags set, then onInit.
    GenericProductServiceController&
    make(bool isService = false, bool isEdit = false,
         GenericProductServiceController::LoadCoreBusiness load = {}, bool init = true) {
        c = std::make_shared<GenericProductServiceController>(std::move(load));
        c->isService.set(isService);
        c->isEdit.set(isEdit);
        if (init)
            c->initialize();
        return *c;
    }
    corvane::CustomListController& lists() { return *c->customListController; }

    template <typename T>
    T run(QCoro::Task<T> task) {
        return testsupport::runTask(std::move(task));
    }
    [[nodiscard]] int count(const QString& endpoint) const { return env.countOf(endpoint); }
    [[nodiscard]] testsupport::RecordedRequest last(const QString& endpoint) const {
        return env.requestsTo(endpoint).constLast();
    }
    [[nodiscard]] QString sent(const QString& endpoint, const char* key) const {
        return customertest::valueOf(last(endpoint), key);
    }
    [[nodiscard]] QStringList keys(const QString& endpoint) const {
        return customertest::keysOf(last(endpoint));
    }
    // Before a check that nothing more was sent, or that an answer changed nothing: what the
    // app sent is in, it has read every answer the double let go, and posted work has run.
    [[nodiscard]] bool settle() {
        if (!env.waitUntilAnswered())
            return false;
        customertest::settle();
        return true;
    }

    // The confirmation dialog on show; null when none.
    corvane::YesNoDialog* dialog() const {
        return qobject_cast<corvane::YesNoDialog*>(env.app->overlays->topModalContent());
    }
    // Presses "Yes" or "No" on the confirmation dialog on show.
    bool answerDialog(bool yes) {
        if (!customertest::spinUntil([this] { return dialog() != nullptr; }))
            return false;
        corvane::CustomLogoutDialog* body = dialog()->dialog();
        QTest::mouseClick(yes ? body->confirmButton() : body->cancelButton(), Qt::LeftButton);
        return true;
    }
};

// Starts a task and records when it ended.
struct Started {
    bool done = false;
};
inline QCoro::Task<> track(QCoro::Task<> task, std::shared_ptr<Started> into) {
    co_await std::move(task);
    into->done = true;
}
inline std::shared_ptr<Started> start(QCoro::Task<> task) {
    auto into = std::make_shared<Started>();
    platform::async::fireAndForget(track(std::move(task), into));
    return into;
}

// The route of the product rows.
inline const QString kProducts = QStringLiteral("product_list");

// A catalogue row read from its JSON text.
inline corvane::DashboardShopProductListItems itemFrom(const QByteArray& json) {
    return corvane::DashboardShopProductListItems::fromJson(platform::json::parseJsonObject(json));
}

// The ids of the rows, -1 for a row without one.
inline QList<qint64> ids(const QList<corvane::DashboardShopProductListItems>& rows) {
    QList<qint64> out;
    for (const auto& row : rows)
        out.append(row.id.value_or(-1));
    return out;
}

// The texts of the edit rows, in order.
inline QStringList texts(const QList<corvane::TextEditingController*>& rows) {
    QStringList out;
    for (const corvane::TextEditingController* row : rows)
        out.append(row->text());
    return out;
}

} // namespace catalogtest
