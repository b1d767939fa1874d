// Opening a report or ledger line's voucher in the entry form: the kind by the line's type
// (notes and returns before the trading kinds), the kind's own controller handed to the form
// (never another kind's, registered or not), the stub holding only the id, the form's result,
// and the toast of a type no rule knows. The form page is a test double.
#include "support/test_registry.h"

#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/widget/screen/account/report/report_common_widgets/ledger_voucher_kinds.h"
#include "corvane/widget/screen/account/report/report_common_widgets/voucher_form_opener.h"
#include "platform/async/fire_and_forget.h"

#include <QLabel>
#include <QTest>

using corvane::GenericEntryController;
using corvane::account_report::LedgerVoucherKinds;
using corvane::account_report::VoucherFormOpener;
using corvane::account_report::VoucherKind;

Q_DECLARE_METATYPE(std::optional<VoucherKind>)

namespace {

// What the form double was opened with.
struct Opened {
    VoucherKind kind{};
    std::shared_ptr<GenericEntryController> controller;
    std::optional<qint64> stubId;
    bool stubGiven = false;
};

struct StubFormDouble {
    QList<Opened> opened;
    StubFormDouble() {
        VoucherFormOpener::setFormPage(
            [this](VoucherKind kind, std::shared_ptr<GenericEntryController> controller,
                   const std::optional<corvane::AccountingEntryData>& stub) -> QWidget* {
                opened.append({kind, std::move(controller), stub ? stub->id : std::nullopt,
                               stub.has_value()});
                return new QLabel(QStringLiteral("voucher form"));
            });
    }
    ~StubFormDouble() { VoucherFormOpener::setFormPage({}); }
};

// Starts an opening; *result holds its answer once it ended.
QCoro::Task<> track(QCoro::Task<bool> opening, std::shared_ptr<std::optional<bool>> result) {
    *result = co_await std::move(opening);
}

// Runs what was posted, the deferred deletions included.
void runPosted() {
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

class VoucherFormOpenerTest : public QObject {
    Q_OBJECT
private slots:
    void kindOfType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<VoucherKind>>("kind");
        const auto k = [](VoucherKind kind) { return std::optional<VoucherKind>(kind); };
        QTest::newRow("purchase return") << "Purchase Return" << k(VoucherKind::DebitNote);
        QTest::newRow("debit note of a purchase")
            << "Debit Note (Purchase)" << k(VoucherKind::DebitNote);
        QTest::newRow("sales return") << "Sales Return" << k(VoucherKind::CreditNote);
        QTest::newRow("sale return") << "sale return" << k(VoucherKind::CreditNote);
        QTest::newRow("credit note of a sale")
            << "Credit Note (Sales)" << k(VoucherKind::CreditNote);
        QTest::newRow("purchase invoice") << "Purchase Invoice" << k(VoucherKind::Purchase);
        QTest::newRow("sales invoice") << "Sales Invoice" << k(VoucherKind::Sales);
        QTest::newRow("journal") << "Journal Entry" << k(VoucherKind::Journal);
        QTest::newRow("gst expense") << "GST Expense" << k(VoucherKind::GstExpense);
        QTest::newRow("bank payment: bank first") << "Bank Payment" << k(VoucherKind::Bank);
        QTest::newRow("payment") << "Payment" << k(VoucherKind::Cash);
        QTest::newRow("receipt") << "RECEIPT" << k(VoucherKind::Cash);
        QTest::newRow("empty") << "" << std::optional<VoucherKind>();
        QTest::newRow("opening") << "Opening" << std::optional<VoucherKind>();
    }
    void kindOfType() {
        QFETCH(QString, type);
        QFETCH(std::optional<VoucherKind>, kind);
        QCOMPARE(LedgerVoucherKinds::kindFor(type), kind);
    }

    // Each kind opens the form with a controller of its own class and kind name, registered
    // under its list route's tag, and the stub of the id; the form's true result comes back.
    void opensTheKindsController_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("paymentType");
        QTest::newRow("purchase return") << "Purchase Return"
                                         << "Debit Note"
                                         << "corvane::DebitNoteController"
                                         << "";
        QTest::newRow("sales return") << "Sales Return"
                                      << "Credit Note"
                                      << "corvane::CreditNoteController"
                                      << "";
        QTest::newRow("gst expense") << "GST Expense"
                                     << "GstExpense"
                                     << "corvane::GstExpenseController"
                                     << "Debit";
        QTest::newRow("bank") << "Bank Receipt"
                              << "Bank"
                              << "corvane::CashBankController"
                              << "";
        QTest::newRow("cash") << "Payment"
                              << "Cash"
                              << "corvane::CashBankController"
                              << "";
        QTest::newRow("journal") << "Journal"
                                 << "Journal"
                                 << "corvane::JournalEntryController"
                                 << "";
    }
    void opensTheKindsController() {
        QFETCH(QString, type);
        QFETCH(QString, kindName);
        QFETCH(QString, className);
        QFETCH(QString, paymentType);
        vouchertest::Fixture f;
        f.env.app->navigator.replaceAllNamed(QStringLiteral("/garage"));
        runPosted();
        StubFormDouble form;
        auto result = std::make_shared<std::optional<bool>>();
        platform::async::fireAndForget(track(VoucherFormOpener::openByType(type, 42), result));
        runPosted();
        QCOMPARE(form.opened.size(), 1);
        const Opened& opened = form.opened.first();
        QVERIFY(opened.controller != nullptr);
        QCOMPARE(QString::fromLatin1(opened.controller->metaObject()->className()), className);
        QCOMPARE(opened.controller->entryType, kindName);
        QCOMPARE(opened.controller->paymentType.get().value_or(QString()), paymentType);
        QCOMPARE(opened.stubId, std::optional<qint64>(42));
        QCOMPARE(f.env.app->navigator.currentRoute(), VoucherFormOpener::kPageName);
        QVERIFY(!result->has_value());

        f.env.app->navigator.back(true);
        runPosted();
        QCOMPARE(*result, std::optional<bool>(true));
    }

    // A form closed without true (back, or another value) answers false.
    void otherResultsAreFalse_data() {
        QTest::addColumn<QVariant>("closing");
        QTest::newRow("nothing") << QVariant();
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("a text") << QVariant(QStringLiteral("true"));
    }
    void otherResultsAreFalse() {
        QFETCH(QVariant, closing);
        vouchertest::Fixture f;
        f.env.app->navigator.replaceAllNamed(QStringLiteral("/garage"));
        runPosted();
        StubFormDouble form;
        auto result = std::make_shared<std::optional<bool>>();
        platform::async::fireAndForget(
            track(VoucherFormOpener::open(VoucherKind::Sales, std::nullopt), result));
        runPosted();
        QCOMPARE(form.opened.size(), 1);
        QVERIFY(!form.opened.first().stubGiven);
        f.env.app->navigator.back(closing);
        runPosted();
        QCOMPARE(*result, std::optional<bool>(false));
    }

    // A Sales controller registered by its list route is reused for a sale and never handed a
    // purchase: the purchase gets a Purchase controller of its own, so two kinds are held.
    void oneControllerPerKind() {
        vouchertest::Fixture f;
        f.env.app->navigator.replaceAllNamed(QStringLiteral("/garage"));
        runPosted();
        StubFormDouble form;
        auto sales = f.make<corvane::SalesEntryController>(QStringLiteral("Sales"));
        auto first = std::make_shared<std::optional<bool>>();
        auto second = std::make_shared<std::optional<bool>>();
        platform::async::fireAndForget(
            track(VoucherFormOpener::openByType(QStringLiteral("Sales Invoice"), 1), first));
        runPosted();
        platform::async::fireAndForget(
            track(VoucherFormOpener::openByType(QStringLiteral("Purchase"), 2), second));
        runPosted();
        QCOMPARE(form.opened.size(), 2);
        QCOMPARE(form.opened.at(0).controller.get(),
                 static_cast<GenericEntryController*>(sales.get()));
        QVERIFY(form.opened.at(1).controller.get() != form.opened.at(0).controller.get());
        QCOMPARE(form.opened.at(1).controller->entryType, QStringLiteral("Purchase"));
        QVERIFY(f.registry.isRegistered<corvane::PurchaseEntryController>());
        QCOMPARE(sales->entryType, QStringLiteral("Sales"));
        f.env.app->navigator.back(false);
        f.env.app->navigator.back(false);
        runPosted();
        // The purchase controller made for the form went with it; the list route's stays.
        QVERIFY(!f.registry.isRegistered<corvane::PurchaseEntryController>());
        QVERIFY(f.registry.isRegistered<corvane::SalesEntryController>());
    }

    // A type no rule knows shows the toast with the lower-cased type and opens nothing.
    void unknownTypeRefused_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty") << ""
                               << "Unsupported entry type: ";
        QTest::newRow("opening") << "Opening"
                                 << "Unsupported entry type: opening";
    }
    void unknownTypeRefused() {
        QFETCH(QString, type);
        QFETCH(QString, toast);
        vouchertest::Fixture f;
        f.env.app->navigator.replaceAllNamed(QStringLiteral("/garage"));
        runPosted();
        StubFormDouble form;
        const QString before = f.env.app->navigator.currentRoute();
        auto result = std::make_shared<std::optional<bool>>();
        platform::async::fireAndForget(track(VoucherFormOpener::openByType(type, 9), result));
        runPosted();
        QCOMPARE(*result, std::optional<bool>(false));
        QVERIFY(form.opened.isEmpty());
        QCOMPARE(f.env.app->navigator.currentRoute(), before);
        QCOMPARE(f.env.app->toastText(), toast);
        QCOMPARE(f.env.app->toastKind(), QStringLiteral("error"));
    }
};

VELKORA_TEST(VoucherFormOpenerTest)
#include "tst_voucher_form_opener.moc"
