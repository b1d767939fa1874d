// "Purchase Package" offscreen: a sale by cash closes the form with true; a refused sale keeps
// the form and says why; nothing chosen shakes the button; a double click sells once; the UPI
// area without a UPI id; a package picked in the list shows in its field.
#include "amc_revenue_fixture.h"
#include "amc_screen_wait.h"

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "corvane/widget/screen/amc/controllers/purchase_amc_controller.h"
#include "corvane/widget/screen/amc/ui/purchase_amc_form.h"
#include "platform/async/pending_result.h"
#include "support/test_registry.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

using amcrevenue::kList;
using amcrevenue::kPurchase;
using amcrevenue::kReport;
using amcscreens::spin;
using corvane::PurchaseAmcForm;
using testsupport::FakeAnswer;

namespace {

// Drives the purchase form in an offscreen window against canned server answers, from the clicks
// on it to the posted sale and the result handed back when the page closes. The fixture sets the
// answers before it pushes the form, so requests made while the form opens already find them. It
// then waits for the plan list, because fill() takes the first entry of it. Each test builds its
// own fixture, and the tests that sell add their own answer for the purchase call. What arrives
// asynchronously is awaited with spin() before it is checked.
struct FormFixture : amcrevenue::Fixture {
    hometest::AppWindow window;
    // Finishes when the form closes and then holds the value it closed with, so isDone() doubles
    // as the check that the form is gone.
    std::shared_ptr<platform::async::PendingResult> result;
    PurchaseAmcForm* form = nullptr;

    FormFixture() {
        window.window.resize(900, 1400);
        window.window.show();
        // The price is a text with a fraction. The tests expect "999.75" to turn up as 1000 in the
        // label, in the amount field and in the posted body, so this one row also covers the
        // rounding.
        env.answer(QStringLiteral("amc_plan_list"),
                   "{\"status\":1,\"plans\":[{\"id\":12,\"name\":\"Gold Care\","
                   "\"effective_price\":\"999.75\"}]}");
        env.answer(QStringLiteral("customer_list"), "{\"status\":1,\"data\":[]}");
        env.answer(kReport, amcrevenue::reportAnswer(1000));
        env.answer(kList, amcrevenue::pageAnswer(1));
        result = window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new PurchaseAmcForm(); },
            PurchaseAmcForm::kRouteName);
        form = qobject_cast<PurchaseAmcForm*>(window.navigator.currentPage());
        // fill() calls first() on this list, which needs at least one entry, so the constructor
        // waits for the plan answer to land.
        spin([this] { return !form->packageController()->packageList.get().isEmpty(); });
    }
    // Sets the customer and the plan on the controllers, past the widgets. Customer 45 and plan 12
    // are the ids the cash test finds again in the request body.
    void fill() const {
        corvane::CustomerListData customer;
        customer.id = 45;
        form->controller()->customerSelectionController->selectedCustomer.set(customer);
        form->controller()->choosePlan(form->packageController()->packageList.get().first());
    }
};

} // namespace

class PurchaseAmcFormTest : public QObject {
    Q_OBJECT
private slots:
    void cashSaleClosesTheForm() {
        FormFixture f;
        f.env.answer(kPurchase, "{\"status\":1}");
        QVERIFY(f.form != nullptr);
        QVERIFY(f.form->findChild<QLabel*>(QStringLiteral("purchaseNoPackage")) != nullptr);
        // Without a UPI address the form starts on "Cash"; the QR tile says why it is empty.
        QVERIFY(spin([&] {
            return f.form->controller()->paymentMethod.get() == QStringLiteral("Cash") &&
                   f.form->methodTile(QStringLiteral("Cash"))->isChecked();
        }));
        QTest::mouseClick(f.form->methodTile(QStringLiteral("UPI (QR)")), Qt::LeftButton);
        QVERIFY(spin([&] { return f.form->findChild<QLabel*>(QStringLiteral("purchaseNoQr")); }));
        f.fill();
        // Several labels may carry this object name, so one visible label with the right text is
        // enough; hidden ones are passed over.
        QVERIFY(spin([&] {
            for (auto* amount : f.form->findChildren<QLabel*>(QStringLiteral("purchaseAmount")))
                if (amount->isVisible() && amount->text() == QStringLiteral("₹1000"))
                    return true;
            return false;
        }));
        // The UPI tile was clicked above, so the method has to go back to "Cash" before the sale
        // is submitted.
        QTest::mouseClick(f.form->methodTile(QStringLiteral("Cash")), Qt::LeftButton);
        QCOMPARE(f.form->controller()->paymentMethod.get(), QStringLiteral("Cash"));
        QTest::mouseClick(f.form->submitButton(), Qt::LeftButton);
        QVERIFY(spin([&] { return f.result->isDone(); }));
        QCOMPARE(f.result->value(), QVariant(true));
        // The body is compared byte for byte: the order of the keys counts, and so does the amount
        // being the number 1000 rather than a text.
        QCOMPARE(f.env.requestsTo(kPurchase).at(0).body,
                 QByteArray("{\"amc_plan_id\":12,\"customer_id\":45,\"payment_method\":\"Cash\","
                            "\"paid_amount\":1000}"));
    }

    void refusedSaleSaysWhyAndKeepsTheForm() {
        FormFixture f;
        f.env.answer(kPurchase, "{\"status\":0,\"message\":\"Customer already holds this plan\"}");
        f.fill();
        QTest::mouseClick(f.form->submitButton(), Qt::LeftButton);
        QVERIFY(spin([&] {
            return f.window.toast() == QStringLiteral("Customer already holds this plan");
        }));
        // The toast has already appeared, so the refusal has been handled by now. The form must
        // still be open with its plan and amount, and isSubmitting must drop back to false.
        QVERIFY(!f.result->isDone());
        QVERIFY(f.form->controller()->selectedPlan.get().has_value());
        QCOMPARE(f.form->controller()->amountController.text(), QStringLiteral("1000"));
        QVERIFY(spin([&] { return !f.form->controller()->isSubmitting.get(); }));
    }

    void nothingChosenShakesAndSendsNothing() {
        FormFixture f;
        QTest::mouseClick(f.form->submitButton(), Qt::LeftButton);
        // Accepts a shake that is still running or one that has already ended: a finished
        // animation keeps its current time above zero, so a slow poll does not miss it.
        QVERIFY(spin([&] {
            return f.form->submitShake()->animation()->state() == QAbstractAnimation::Running ||
                   f.form->submitShake()->animation()->currentTime() > 0;
        }));
        // A purchase sent by mistake would travel asynchronously. The round trip gives it time to
        // reach the server before the list of requests is checked for being empty.
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(f.env.requestsTo(kPurchase).isEmpty());
        QVERIFY(f.form->controller()->customerSelectionController->validationActive.get());
        // The check only marks what is missing: the general line says why nothing happened.
        QCOMPARE(f.window.toast(), corvane::FormValidationUX::markedFieldsMessage);
    }

    // A package clicked in the field's list is what the field shows, not its hint.
    void aPickedPackageShowsInTheField() {
        FormFixture f;
        auto* field =
            f.form->findChild<corvane::BorderTextField*>(QStringLiteral("purchasePackageField"));
        QVERIFY(field);
        QCOMPARE(field->text(), QString());
        QTest::mouseClick(field->editor(), Qt::LeftButton);
        QVERIFY(field->isDropdownOpen());
        auto* list = field->dropdownPopup()->findChild<QListView*>();
        QVERIFY(list);
        // An item view takes its clicks on the viewport, and visualRect() answers in viewport
        // coordinates, so the centre of row 0 can be passed on as it is.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(f.form->controller()->selectedPlan.get()->name.value_or(QString()),
                 QStringLiteral("Gold Care"));
        QTRY_COMPARE(field->text(), QStringLiteral("Gold Care"));
    }

    void aDoubleClickSellsOnce() {
        FormFixture f;
        // Holding the answer back keeps the first sale in flight while the second attempts are
        // made. An immediate answer could close the form before them, and the test would prove
        // nothing.
        f.env.server.setAnswer(amcrevenue::apiPath(kPurchase),
                               FakeAnswer::json("{\"status\":1}").heldBack());
        f.fill();
        QTest::mouseClick(f.form->submitButton(), Qt::LeftButton);
        QVERIFY(f.env.server.waitForHeld(1));
        QTest::mouseClick(f.form->submitButton(), Qt::LeftButton);
        // Calls the submit path directly as well, so the guard is exercised even if the button
        // itself does not react to the second click.
        f.form->pressSubmit();
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.env.requestsTo(kPurchase).size(), 1);
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(spin([&] { return f.result->isDone(); }));
    }
};

VELKORA_TEST(PurchaseAmcFormTest)
#include "tst_purchase_amc_form.moc"
