/*
 * Drives the repair history panels of a vehicle and of a customer against a fake server whose
 * answers each test sets or queues beforehand. Opening a panel makes its controller ask for page
 * 1; the tests then compare the controller's rows, page number and flags with what the widget
 * shows. Vehicle panels share one untagged controller through the registry, so data of one vehicle
 * can meet the panel of the next. Held answers let a test choose the order in which replies land,
 * and a server round trip precedes the checks that something did not happen. The other tests cover
 * a single card, the sheet in a window and the route to the invoice viewer.
 */
#include "support/test_registry.h"

#include "history_metatypes.h"
#include "panels_fixture.h"

#include "corvane/widget/screen/history/customer_history_widget.h"
#include "corvane/widget/screen/history/generic_history_card.h"
#include "corvane/widget/screen/history/history_widget.h"
#include "platform/async/fire_and_forget.h"
#include "support/fake_answer.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using corvane::CustomerHistoryWidget;
using corvane::GenericHistoryCard;
using corvane::HistoryWidget;
using corvane::RepairHistoryController;
using panelstest::Environment;
using panelstest::kHistory;
using panelstest::waitFor;
using testsupport::FakeAnswer;

namespace {

using Opt = std::optional<QString>;
using OptKm = std::optional<qint64>;
using OptAmount = std::optional<double>;

// The tests use dates as row names, so comparing this list checks both the rows and their order. A
// row without a date becomes "-" and still takes its place in the list.
QStringList datesOf(const RepairHistoryController& controller) {
    QStringList dates;
    for (const auto& row : controller.rows.get())
        dates << row.date.value_or(QStringLiteral("-"));
    return dates;
}

// The caller owns the panel, and resetting the pointer is how a test closes it.
std::unique_ptr<HistoryWidget> openVehicle(const QString& id) {
    auto panel = std::make_unique<HistoryWidget>(id, QStringLiteral("MH12 AB 1234"), [] {});
    panel->resize(480, 640);
    panel->show();
    return panel;
}

} // namespace

// QTest columns and QFETCH carry values through Qt's meta-type system, so the optional types need
// this declaration. It stands outside the unnamed namespace because the macro specialises a Qt
// template at global scope.
Q_DECLARE_METATYPE(OptKm)
Q_DECLARE_METATYPE(OptAmount)

class HistoryPanelsTest : public QObject {
    Q_OBJECT
private slots:
    // The bodies are compared byte for byte, so key order and spacing count as well, and the id
    // travels as a string while the page is a number.
    void requestBodies() {
        Environment env;
        env.server->setAnswer(kHistory, FakeAnswer::json(panelstest::repairs({})));
        {
            // The block destroys the vehicle panel before the customer panel opens. The untagged
            // controller is expected to be registered even after that, as the check further down
            // shows.
            auto vehicle = openVehicle(QStringLiteral("5"));
            QVERIFY(env.server->waitForRequestsTo(kHistory, 1));
            QCOMPARE(env.server->lastRequest().body, QByteArray(R"({"vehicle_id":"5","page":1})"));
        }
        CustomerHistoryWidget customer(QStringLiteral("C7"), QStringLiteral("Asha"), [] {});
        // The count covers the whole test: one request from the vehicle panel plus one from this
        // panel makes 2. Without the wait, lastRequest() could still be the vehicle's.
        QVERIFY(env.server->waitForRequestsTo(kHistory, 2));
        QCOMPARE(env.server->lastRequest().body, QByteArray(R"({"customer_id":"C7","page":1})"));
        // Each customer has a controller of its own tag; vehicles share the untagged one.
        auto& registry = platform::state::Registry::instance();
        QVERIFY(
            registry.isRegistered<RepairHistoryController>(QStringLiteral("customer_history_C7")));
        QVERIFY(registry.isRegistered<RepairHistoryController>());
        QCOMPARE(customer.title(), QStringLiteral("Repair History"));
        QCOMPARE(customer.subtitle(), QStringLiteral("Asha"));
    }

    void pagingStopsAtAnEmptyPageUntilARefresh() {
        Environment env;
        // The answers are used in the order of the requests: two rows for page 1, an empty page 2,
        // and a held page for the refresh.
        env.server->queueAnswers(kHistory,
                                 {FakeAnswer::json(panelstest::repairs({"d1", "d2"})),
                                  FakeAnswer::json(panelstest::repairs({})),
                                  FakeAnswer::json(panelstest::repairs({"r1"})).heldBack()});
        auto panel = openVehicle(QStringLiteral("5"));
        auto controller = panel->controller();
        QVERIFY(waitFor([&] { return controller->rows.size() == 2; }));
        QVERIFY(panel->showsRows());

        platform::async::fireAndForget(controller->loadMoreData());
        QVERIFY(waitFor([&] { return !controller->hasMore.get(); }));
        QCOMPARE(env.server->lastRequest().body, QByteArray(R"({"vehicle_id":"5","page":2})"));
        // The empty page still counts as loaded, so the page number moves from 1 to 2 while the
        // two rows stay.
        QCOMPARE(controller->currentPage.get(), 2);
        QCOMPARE(datesOf(*controller), QStringList({"d1", "d2"}));
        // No further page is asked for.
        platform::async::fireAndForget(controller->loadMoreData());
        // There is no event to wait for when nothing should be sent, so a round trip comes first.
        // The total then stays at 2, one request for each page loaded so far.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.server->requestsTo(kHistory).size(), 2);

        // A refresh asks for page 1 without the spinner and replaces the rows.
        bool spinnerShown = false;
        // The |= latches the value, so a spinner that went on and off again before the final check
        // would still be caught.
        const auto watch = controller->isLoading.listen([&](bool on) { spinnerShown |= on; });
        panel->refreshButton()->click();
        // While the answer is held, the request can be inspected before the rows change.
        QVERIFY(env.server->waitForHeld(kHistory, 1));
        QCOMPARE(env.server->lastRequest().body, QByteArray(R"({"vehicle_id":"5","page":1})"));
        env.server->releaseHeld(kHistory);
        QVERIFY(waitFor([&] { return controller->rows.size() == 1; }));
        QCOMPARE(datesOf(*controller), QStringList({"r1"}));
        // The empty page had ended paging; a refresh that brings rows opens it again.
        QVERIFY(controller->hasMore.get());
        QVERIFY(!spinnerShown);
    }

    void anotherVehicleNeverShowsTheRowsBefore() {
        Environment env;
        // Only the first answer comes at once. The other two wait, so the test decides which of
        // them lands first.
        env.server->queueAnswers(kHistory,
                                 {FakeAnswer::json(panelstest::repairs({"v5-a"})),
                                  FakeAnswer::json(panelstest::repairs({"v5-b"})).heldBack(),
                                  FakeAnswer::json(panelstest::repairs({"v9-a"})).heldBack()});
        auto first = openVehicle(QStringLiteral("5"));
        auto controller = first->controller();
        QVERIFY(waitFor([&] { return controller->rows.size() == 1; }));
        // Page 2 of vehicle 5 is still on its way when the panel closes.
        platform::async::fireAndForget(controller->loadMoreData());
        QVERIFY(env.server->waitForHeld(kHistory, 1));
        first.reset();

        auto second = openVehicle(QStringLiteral("9"));
        // Both panels work on the same controller object, which is why opening vehicle 9 has to
        // clear the rows of vehicle 5 first.
        QCOMPARE(second->controller(), controller);
        QVERIFY(env.server->waitForHeld(kHistory, 2));
        // With both replies held, this is the moment between the two vehicles: no old rows, no new
        // ones yet, and the spinner in view.
        QCOMPARE(controller->rows.size(), 0);
        QVERIFY(second->showsSpinner());
        // Releasing the newest first turns the order round: vehicle 9 gets its page before the
        // older reply for vehicle 5 arrives.
        QVERIFY(env.server->releaseNewestHeld(kHistory));
        QVERIFY(waitFor([&] { return controller->rows.size() == 1; }));
        QCOMPARE(datesOf(*controller), QStringList({"v9-a"}));
        QVERIFY(second->showsRows());

        // The late page 2 of vehicle 5 changes nothing.
        QVERIFY(env.server->releaseHeld(kHistory));
        // Without the round trip the comparison could run before the late reply was handled, and
        // would pass without having tested anything.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(datesOf(*controller), QStringList({"v9-a"}));
        // The late reply must not count as a loaded page of vehicle 9 either, or its next request
        // would skip page 2.
        QCOMPARE(controller->currentPage.get(), 1);
    }

    void emptyHistoryAndFailures() {
        Environment env;
        env.server->setAnswer(kHistory, FakeAnswer::json(panelstest::repairs({})));
        auto panel = openVehicle(QStringLiteral("5"));
        // The empty state is waited for, since it depends on the server's answer and not just on
        // the panel being open.
        QVERIFY(waitFor([&] { return panel->showsEmptyState(); }));
        auto* title = panel->findChild<QLabel*>(QStringLiteral("emptyTitle"));
        QVERIFY(title != nullptr);
        QCOMPARE(title->text(), QStringLiteral("No Repair History"));
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("emptyText"))->text(),
                 QStringLiteral("No repair history found"));

        // A failed refresh keeps the rows and stops the spinners.
        env.server->setAnswer(kHistory, FakeAnswer::json(panelstest::repairs({"d1"})));
        // F5 on the panel is a second way to refresh, beside the button and refresh(). It takes
        // the panel from the empty state to one row.
        QTest::keyClick(panel.get(), Qt::Key_F5);
        QVERIFY(waitFor([&] { return panel->controller()->rows.size() == 1; }));
        env.server->setAnswer(kHistory, FakeAnswer::json(R"({"message":"down"})", 500));
        panel->refresh();
        // Three requests are the opening, the F5 refresh and this failing one.
        QVERIFY(env.server->waitForRequestsTo(kHistory, 3));
        // The wait above proves only that the request reached the server. The round trip leaves
        // room for the 500 answer to come back before the flags are read.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(panel->controller()->rows.size(), 1);
        QVERIFY(!panel->controller()->isLoading.get());
        QVERIFY(!panel->controller()->isLoadingMore.get());
    }

    // An empty text for the days and 0 for the kilometres count as missing, just like an absent
    // value. An absent amount reads as ₹0, and amounts show no trailing zeros: 1500.0 gives ₹1500,
    // while 1250.75 keeps both decimals.
    void cardTexts_data() {
        QTest::addColumn<Opt>("dueDays");
        QTest::addColumn<OptKm>("km");
        QTest::addColumn<OptAmount>("amount");
        QTest::addColumn<QString>("reminder");
        QTest::addColumn<QString>("amountText");
        QTest::newRow("days and km")
            << Opt("5") << OptKm(12000) << OptAmount(1500.0) << "Due Days: 5 - KM: 12000"
            << "₹1500";
        QTest::newRow("days only") << Opt("5") << OptKm(0) << OptAmount(99.5) << "Due Days: 5"
                                   << "₹99.5";
        // The separator belongs to the pair, so with one part missing the other stands alone
        // without " - ".
        QTest::newRow("km only") << Opt("") << OptKm(8000) << OptAmount(0.0) << "KM: 8000"
                                 << "₹0";
        QTest::newRow("neither") << Opt("") << OptKm(0) << OptAmount() << ""
                                 << "₹0";
        QTest::newRow("absent") << Opt() << OptKm() << OptAmount(1250.75) << ""
                                << "₹1250.75";
    }
    void cardTexts() {
        QFETCH(Opt, dueDays);
        QFETCH(OptKm, km);
        QFETCH(OptAmount, amount);
        QFETCH(QString, reminder);
        QFETCH(QString, amountText);
        // Date and reading are left empty in each row, so their "N/A" texts are checked beside
        // every reminder. No invoice is given, so the button is absent, not just hidden.
        GenericHistoryCard card({.date = std::nullopt,
                                 .reading = std::nullopt,
                                 .amount = amount,
                                 .dueDays = dueDays,
                                 .nextReminderKm = km},
                                [] {});
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("reminderText"))->text(), reminder);
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("amountText"))->text(), amountText);
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("dateText"))->text(),
                 QStringLiteral("N/A"));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("readingText"))->text(),
                 QStringLiteral("N/A"));
        QVERIFY(card.viewInvoiceButton() == nullptr);
    }

    // Both cards share one counter. The second card gets the same click at the same point and
    // raises it to 1, which shows that the first click was ignored for want of an invoice and not
    // because it missed.
    void cardWithoutInvoiceIgnoresClicks() {
        int opened = 0;
        GenericHistoryCard card({.date = QStringLiteral("01-05-2024")}, [&opened] { ++opened; });
        card.resize(300, 120);
        card.show();
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(opened, 0);
        GenericHistoryCard invoiced({.invoiceUrl = QStringLiteral("bill.pdf")},
                                    [&opened] { ++opened; });
        invoiced.resize(300, 160);
        invoiced.show();
        QTest::mouseClick(&invoiced, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(opened, 1);
    }

    void opensAsASheetAndCloses() {
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(kHistory, FakeAnswer::json(panelstest::repairs({"d1"})));
        HistoryWidget::open(&app.window, QStringLiteral("5"), QStringLiteral("MH12"));
        HistoryWidget* panel = nullptr;
        // open() is not asked for the panel here; the test looks it up among the window's
        // children, and waits because it may not be visible at once.
        QVERIFY(waitFor([&] {
            panel = app.window.findChild<HistoryWidget*>();
            return panel != nullptr && panel->isVisible();
        }));
        // The sheet takes 85 percent of the window height, with the fraction cut off: a window 801
        // high would give 680.85 and so 680.
        QCOMPARE(panel->height(), static_cast<int>(app.window.height() * 0.85));
        QVERIFY(waitFor([&] { return panel->showsRows(); }));
        QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
        QVERIFY(waitFor([&] { return app.overlays->modalCount() == 0; }));
    }

    void viewInvoiceOpensTheViewer() {
        Environment env;
        QList<QVariantMap> pushed;
        platform::nav::RouteEntry viewer;
        viewer.name = QStringLiteral("/pdf-viewer");
        // The route stands in for the real viewer: it records the arguments of each push and
        // returns a plain widget, so no PDF is loaded.
        viewer.page = [&pushed](const platform::nav::RouteSettings& settings) {
            pushed.append(settings.arguments.toMap());
            return new QWidget;
        };
        logouttest::AppWindow app({viewer});
        env.server->setAnswer(kHistory, FakeAnswer::json(panelstest::invoicedRepair()));
        auto panel = openVehicle(QStringLiteral("5"));
        // Cards exist only once the rows have arrived, so cardAt(0) is null until then.
        QVERIFY(waitFor([&] { return panel->list()->cardAt(0) != nullptr; }));
        auto* button =
            panel->list()->cardAt(0)->findChild<QPushButton*>(QStringLiteral("viewInvoice"));
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(waitFor([&] { return !pushed.isEmpty(); }));
        QCOMPARE(pushed.first().value(QStringLiteral("pdfUrl")).toString(),
                 QStringLiteral("https://api.example/bill.pdf"));
        // The title includes the same vehicle number that openVehicle() gives the panel.
        QCOMPARE(pushed.first().value(QStringLiteral("title")).toString(),
                 QStringLiteral("INV 17 MH12 AB 1234"));
        QCOMPARE(pushed.first().value(QStringLiteral("phoneNumber")).toString(),
                 QStringLiteral("98"));
    }
};

VELKORA_TEST(HistoryPanelsTest)
#include "tst_history_panels.moc"
