// What the bank rows and bank screen tests stand on: the API double with a fake clock, a window
// whose navigator knows "/storebankdetails" (the real screen) and "/accountEdit" (a stand-in
// page), and the registered party controller.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/screen/bank/bank.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QLabel>

#include <memory>
#include <optional>

namespace banktest {

using corvane::BankDetailFormState;
using corvane::GenericCustomerController;
using platform::json::JsonObject;

// The fixture's account numbers and KYC values: no log line may hold them.
inline const char* const kAccount1 = "50100234567891";
// It differs from the first number so that a test can tell which of the two rows was sent.
inline const char* const kAccount2 = "91200077788899";
inline const char* const kPan = "ABCPK1234Q";
inline const char* const kAadhaar = "456712349876";

// One "bank_list" record with bank details.
inline boost::json::object bankRecord(int id, const char* company, const char* bank,
                                      const char* account, boost::json::value upi,
                                      int useForBank = 0) {
    boost::json::object detail;
    detail["bank_name"] = bank;
    detail["ifsc_code"] = "HDFC0001234";
    detail["branch_name"] = "Andheri";
    detail["bank_account_number"] = account;
    // The blanks around the name are part of the record, so trimmed and untrimmed readings give
    // different text.
    detail["bank_holder_name"] = " Ravi Kumar ";
    // The parameter is a plain JSON value because the stored UPI field comes in many shapes: text,
    // list, map, number or null.
    detail["upi_id"] = std::move(upi);
    detail["use_for_bank"] = useForBank;
    boost::json::object record;
    record["id"] = id;
    record["company_name"] = company;
    record["username"] = "Ravi";
    record["group_name"] = "Bank Accounts";
    record["registration_type_name"] = "Unregistered";
    record["pan_number"] = kPan;
    record["aadhar_number"] = kAadhaar;
    // The detail object is moved, so it has to be complete by this step.
    record["user_bank_detail"] = std::move(detail);
    return record;
}

inline boost::json::array upiList(std::initializer_list<std::pair<const char*, bool>> ids) {
    // Builds [{"upi_id": ..., "is_primary": ...}]. Nothing forces exactly one primary, so a list
    // with none or several can be made too.
    boost::json::array list;
    for (const auto& [id, primary] : ids) {
        boost::json::object row;
        row["upi_id"] = id;
        row["is_primary"] = primary;
        list.push_back(std::move(row));
    }
    return list;
}

inline QByteArray listAnswer(boost::json::array records, int status = 1) {
    // Wraps the records as the list endpoint answers them. An empty array with "status" 1 stands
    // for a successful load without accounts.
    boost::json::object answer;
    answer["status"] = status;
    answer["data"] = std::move(records);
    return hometest::jsonText(answer);
}

// Two accounts: the second is the one used for payments and has two UPI ids.
inline QByteArray twoAccounts() {
    // Ids are 11 and 12. The second record has an empty company name.
    return listAnswer(
        {bankRecord(11, "Ravi Motors", "HDFC Bank", kAccount1, upiList({{"ravi@hdfc", true}})),
         bankRecord(12, "", "ICICI Bank", kAccount2,
                    upiList({{"ravi@icici", true}, {"ravi@ybl", false}}), 1)});
}

// env is declared first and so is destroyed last, after the window, the navigator and the
// controller that use it.
struct Fixture {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    std::shared_ptr<GenericCustomerController> c;

    // Routes have to be set before replaceAllNamed() can find "/garage". The stack then holds that
    // one page, so depth 1 means that nothing was opened.
    Fixture() {
        QList<platform::nav::RouteEntry> routes;
        const auto add = [&routes](const char* name, platform::nav::PageBuilder page) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = std::move(page);
            routes.append(route);
        };
        add("/garage", [](const platform::nav::RouteSettings&) { return new QLabel("home"); });
        add("/storebankdetails",
            [](const platform::nav::RouteSettings&) { return new corvane::Bank(); });
        // The builder stores the route arguments before it makes the page, so a test can check
        // what was handed to the account form.
        add("/accountEdit", [this](const platform::nav::RouteSettings& s) {
            accountEditArguments = s.arguments;
            return new QLabel("account form");
        });
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(480, 900);
        navigator.replaceAllNamed(QStringLiteral("/garage"));
        // The controller is held by c as well as by the registry, so code that looks it up by type
        // works on the same object as the test.
        c = platform::state::Registry::instance().put<GenericCustomerController>(
            [] { return std::make_shared<GenericCustomerController>(); });
    }
    ~Fixture() {
        c.reset();
        // QMainWindow deletes its central widget when it goes. Taking the navigator's host out
        // first ends that ownership.
        window.takeCentralWidget();
    }

    [[nodiscard]] QString toast() const {
        // No toast and a toast without text both give an empty string.
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    void answer(const QString& endpoint, const QByteArray& json, int status = 200) {
        env.answer(endpoint, json, status);
    }
    [[nodiscard]] QList<testsupport::RecordedRequest> requests(const QString& endpoint) const {
        return env.requestsTo(endpoint);
    }
    [[nodiscard]] bool loading() const {
        // This is the flag of the nested selection controller for the bank list, separate from
        // c->isLoading, which the account saves use.
        return c->customerSelectionController->bankDetailsLoading.get();
    }
    // Row 0 exists before any load. A load can change the list, so ask for a row again by index
    // afterwards. The index has to be within the list.
    [[nodiscard]] BankDetailFormState& row(int i) const { return *c->bankForms.get().at(i); }

    // Stays an invalid QVariant until "/accountEdit" is opened.
    QVariant accountEditArguments;
};

} // namespace banktest
