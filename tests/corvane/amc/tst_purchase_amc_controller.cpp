// The AMC sale's controller: the amount from the plan's selling price (exact money, whole
// rupees sent), the checks, the sale and its refusals, and the business's UPI address.
#include "amc_revenue_fixture.h"

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/bank/upi_detail_state.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/screen/amc/controllers/purchase_amc_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using amcrevenue::kList;
using amcrevenue::kPurchase;
using amcrevenue::kReport;
using corvane::AmcListPlans;
using corvane::PurchaseAmcController;
using testsupport::runTask;

namespace {

// Adds the sale's controller to the shared fixture. The base is built first, then the controller
// is put in the registry, and the body sets successful answers for the purchase, the report and
// the list; a test that needs a refusal replaces the purchase answer afterwards.
struct Sale : amcrevenue::Fixture {
    std::shared_ptr<PurchaseAmcController> purchase =
        platform::state::Registry::instance().put<PurchaseAmcController>(
            [] { return std::make_shared<PurchaseAmcController>(); });

    explicit Sale(bool signedIn = true)
        : amcrevenue::Fixture(signedIn) {
        env.answer(kPurchase, "{\"status\":1}");
        env.answer(kReport, amcrevenue::reportAnswer(1500));
        env.answer(kList, amcrevenue::pageAnswer(1));
    }
    // Sets the selection directly, as if a customer had been picked; nothing but the id is filled
    // in. The default 45 is the customer_id expected in the sent body.
    void chooseCustomer(qint64 id = 45) const {
        corvane::CustomerListData customer;
        customer.id = id;
        purchase->customerSelectionController->selectedCustomer.set(customer);
    }
};

// The price stays a string, so a test can pass text that is no number; nullopt is a plan without a
// price. The id 12 is the amc_plan_id expected in the sent body.
AmcListPlans planPriced(std::optional<QString> effective) {
    AmcListPlans plan;
    plan.id = 12;
    plan.name = QStringLiteral("Gold Care");
    plan.effectivePrice = std::move(effective);
    return plan;
}

} // namespace

class PurchaseAmcControllerTest : public QObject {
    Q_OBJECT
private slots:
    // The drop-down's choice: the field and what the sale sends.
    void amountFromThePlan_data() {
        QTest::addColumn<QString>("effective"); // "<none>": missing
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("sent"); // "": nothing sent
        QTest::newRow("1499.00") << "1499.00"
                                 << "1499"
                                 << "1499";
        QTest::newRow("999.75 rounds up") << "999.75"
                                          << "1000"
                                          << "1000";
        QTest::newRow("2499.50 rounds half away") << "2499.50"
                                                  << "2500"
                                                  << "2500";
        // A missing price counts as 0 and the sale still goes out with 0, whereas the unreadable
        // price in the last row leaves the field empty and stops the sale.
        QTest::newRow("missing") << "<none>"
                                 << "0"
                                 << "0";
        // The thousands separator is dropped before the number is read, so "1,200" becomes 1200
        // and is not treated as unreadable.
        QTest::newRow("with a separator") << "1,200"
                                          << "1200"
                                          << "1200";
        QTest::newRow("unreadable") << "abc"
                                    << ""
                                    << "";
    }
    void amountFromThePlan() {
        QFETCH(QString, effective);
        QFETCH(QString, field);
        QFETCH(QString, sent);
        Sale f;
        // Must exist before the sale is submitted, as the refusal of an unreadable price is
        // checked by its log line.
        testsupport::LogCapture log;
        // The UPI address looked up: the business has none.
        runTask(f.purchase->fetchEffectiveQrUrl());
        f.chooseCustomer();
        f.purchase->choosePlan(planPriced(effective == QLatin1String("<none>")
                                              ? std::nullopt
                                              : std::optional<QString>(effective)));
        QCOMPARE(f.purchase->amountController.text(), field);
        // Passes for the unreadable price too: this check covers the customer and the package, not
        // the amount. The empty amount is caught later, inside submitPurchase.
        QVERIFY(!f.purchase->validateAllFields().has_value());
        const bool sold = runTask(f.purchase->submitPurchase());
        // The flag has to fall after a refusal as well as after a sale, so it is checked before
        // the two cases part.
        QVERIFY(!f.purchase->isSubmitting.get());
        if (sent.isEmpty()) {
            QVERIFY(!sold);
            QVERIFY(f.env.server.roundTrip());
            QVERIFY(f.env.requestsTo(kPurchase).isEmpty());
            QCOMPARE(
                log.withStart(QStringLiteral("Purchase Offer Error: Invalid form data")).size(), 1);
            // The form keeps its values.
            QVERIFY(f.purchase->selectedPlan.get().has_value());
            return;
        }
        QVERIFY(sold);
        // Without a UPI address the form's method is "Cash".
        QCOMPARE(f.env.requestsTo(kPurchase).at(0).body,
                 QByteArray("{\"amc_plan_id\":12,\"customer_id\":45,\"payment_method\":"
                            "\"Cash\",\"paid_amount\":") +
                     sent.toLatin1() + "}");
        // A recorded sale empties the form.
        QVERIFY(!f.purchase->selectedPlan.get().has_value());
        QVERIFY(f.purchase->amountController.text().isEmpty());
    }

    // The amount written when the plan changes by itself (not through the drop-down).
    void finalAmountOfThePlan_data() {
        QTest::addColumn<QString>("effective");
        QTest::addColumn<QString>("amount");
        // A binary double holds 2.675 as slightly less and would round to 2.67; expecting 2.68
        // pins the decimal arithmetic.
        QTest::newRow("half paisa") << "2.675"
                                    << "2.68";
        QTest::newRow("whole") << "1499.00"
                               << "1499";
        // A fraction is written with two decimals and a whole amount with none. Unlike choosePlan,
        // this path does not round to whole rupees, and for an unreadable price it writes "0"
        // instead of an empty field.
        QTest::newRow("fraction") << "999.5"
                                  << "999.50";
        QTest::newRow("unreadable") << "abc"
                                    << "0";
        QTest::newRow("no plan") << "<no plan>"
                                 << "";
    }
    void finalAmountOfThePlan() {
        QFETCH(QString, effective);
        QFETCH(QString, amount);
        Sale f;
        // The selection starts out empty, so a plan is set first. Clearing it is then a real
        // change, and the empty text shows that the amount was removed, not that it was never
        // written.
        if (effective == QLatin1String("<no plan>"))
            f.purchase->selectedPlan.set(planPriced(QStringLiteral("5")));
        f.purchase->selectedPlan.set(effective == QLatin1String("<no plan>")
                                         ? std::nullopt
                                         : std::optional<AmcListPlans>(planPriced(effective)));
        QCOMPARE(f.purchase->amountController.text(), amount);
    }

    // The returned name is the first gap, customer before package, yet both fields are marked in
    // the same call. Once a customer is chosen, the next call takes back the customer's mark and
    // names the package.
    void checksNameTheFirstMissing() {
        Sale f;
        QCOMPARE(f.purchase->validateAllFields(),
                 std::optional<QString>(QStringLiteral("Customer")));
        QVERIFY(f.purchase->customerSelectionController->validationActive.get());
        QVERIFY(f.purchase->packageHasError.get());
        f.chooseCustomer();
        QCOMPARE(f.purchase->validateAllFields(),
                 std::optional<QString>(QStringLiteral("Package")));
        QVERIFY(!f.purchase->customerSelectionController->validationActive.get());
        f.purchase->choosePlan(planPriced(QStringLiteral("10")));
        QVERIFY(!f.purchase->validateAllFields().has_value());
        QVERIFY(f.purchase->packageIsValid.get());
    }

    void refusedSaleKeepsTheForm_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("reason");
        QTest::newRow("status 0 with message")
            << QByteArray("{\"status\":0,\"message\":\"Plan expired\"}") << 200 << true
            << "Plan expired";
        QTest::newRow("HTTP 500") << QByteArray("{}") << 500 << true
                                  << "Failed to purchase subscription";
        // The server would accept this sale, so the reason can only come from the check for a
        // token on the client's side.
        QTest::newRow("no token") << QByteArray("{\"status\":1}") << 200 << false
                                  << "Authentication token not found";
    }
    void refusedSaleKeepsTheForm() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, signedIn);
        QFETCH(QString, reason);
        Sale f(signedIn);
        f.env.answer(kPurchase, answer, http);
        f.chooseCustomer();
        f.purchase->choosePlan(planPriced(QStringLiteral("999")));
        // Set by hand so that there is a known value to find again after the refusal.
        f.purchase->paymentMethod.set(PurchaseAmcController::kCash);
        QVERIFY(!runTask(f.purchase->submitPurchase()));
        // The reason is stored on the report controller, not on the purchase controller, so it is
        // read from there; the sale itself just returns false.
        QCOMPARE(corvane::AmcRevenueReportController::findOrPut()->lastError.get(), reason);
        QCOMPARE(f.purchase->amountController.text(), QStringLiteral("999"));
        QCOMPARE(f.purchase->paymentMethod.get(), PurchaseAmcController::kCash);
        QVERIFY(f.purchase->selectedPlan.get().has_value());
        QVERIFY(!f.purchase->isSubmitting.get());
    }

    void upiAddress_data() {
        QTest::addColumn<int>("records");     // 0: no bank record
        QTest::addColumn<QStringList>("ids"); // the first record's UPI rows
        QTest::addColumn<int>("primary");     // the primary row, -1 none
        QTest::addColumn<QString>("url");     // "" none
        QTest::newRow("no record") << 0 << QStringList{} << -1 << "";
        QTest::newRow("no UPI row") << 1 << QStringList{} << -1 << "";
        // Ids are trimmed before use: one made of spaces gives no address even when its row is
        // primary, and "  shop@upi " loses its padding but keeps its "@" unescaped.
        QTest::newRow("blank id") << 1 << QStringList{"   "} << 0 << "";
        QTest::newRow("padded id")
            << 1 << QStringList{"  shop@upi "} << 0 << "upi://pay?pa=shop@upi&cu=INR";
        QTest::newRow("primary second row")
            << 1 << QStringList{"first@upi", "main@upi"} << 1 << "upi://pay?pa=main@upi&cu=INR";
        // The primary row wins wherever it stands; the first row is used only when none is marked.
        QTest::newRow("no primary: the first")
            << 1 << QStringList{"first@upi", "main@upi"} << -1 << "upi://pay?pa=first@upi&cu=INR";
    }
    void upiAddress() {
        QFETCH(int, records);
        QFETCH(QStringList, ids);
        QFETCH(int, primary);
        QFETCH(QString, url);
        Sale f;
        f.env.answer(QStringLiteral("customer_list"), "{\"status\":1,\"data\":[]}");
        // getEffectiveQrUrl is static and takes no arguments, so the bank records have to be
        // reachable through the registered customer controller before it is called.
        const auto customers =
            platform::state::Registry::instance().put<corvane::GenericCustomerController>(
                [] { return std::make_shared<corvane::GenericCustomerController>(); });
        if (records > 0) {
            auto record = std::make_shared<corvane::BankDetailFormState>();
            QList<std::shared_ptr<corvane::UpiDetailState>> rows;
            // A primary of -1 never equals an index, so no row is marked in that case.
            for (qsizetype i = 0; i < ids.size(); ++i)
                rows.append(std::make_shared<corvane::UpiDetailState>(i == primary, ids.at(i)));
            record->upiDetails.assignAll(rows);
            customers->bankDetailForms.assignAll({record});
        }
        const std::optional<QString> got = runTask(PurchaseAmcController::getEffectiveQrUrl());
        // No value and an empty string count as the same here, which lets the table write both as
        // "".
        QCOMPARE(got.value_or(QString()), url);
        // Starts from UPI, so without an address the fetch itself has to switch the method to
        // cash.
        f.purchase->paymentMethod.set(PurchaseAmcController::kUpi);
        runTask(f.purchase->fetchEffectiveQrUrl());
        QCOMPARE(f.purchase->qrUrl.get(), url);
        // The QR is offered first only when there is one to scan, also on the next form.
        const QString first =
            url.isEmpty() ? PurchaseAmcController::kCash : PurchaseAmcController::kUpi;
        QCOMPARE(f.purchase->paymentMethod.get(), first);
        // Bank transfer is neither of the two expected results, so the check after clearForm
        // cannot pass on a value left over. The form goes back to the choice that follows from the
        // address found earlier.
        f.purchase->paymentMethod.set(PurchaseAmcController::kBank);
        f.purchase->clearForm();
        QCOMPARE(f.purchase->paymentMethod.get(), first);
    }
};

VELKORA_TEST(PurchaseAmcControllerTest)
#include "tst_purchase_amc_controller.moc"
