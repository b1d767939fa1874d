// The Appointment, Salesmen Access and Order tabs against the API double: a status picked on a
// card's chip reaches the row only once the server accepted it; filters send the shown search
// and range; the counts; the appointment's customer history; the order chip's allowed statuses.
#include "business_tab_env.h"
#include "business_tab_fixtures.h"

#include "corvane/screens/home/appointment_tab.h"
#include "corvane/screens/home/order_tab.h"
#include "corvane/screens/home/salesmen_access_tab.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/history/card_action_sheets.h"
#include "corvane/widget/screen/history/customer_history_widget.h"
#include "support/run_task.h"
#include "support/test_registry.h"

using bizttest::Appointment;
using bizttest::Order;
using bizttest::recordOf;
using bizttest::Request;
using bizttest::spinUntil;
using bizttest::TabEnv;
using corvane::AppointmentTab;
using corvane::OrderTab;
using corvane::SalesmenAccessTab;
using corvane::StatusDropDownChip;
using hometest::answerOf;
using hometest::textOf;
using testsupport::runTask;

namespace {

// How the server takes a status change.
enum class Answer { Accepted, Refused, RefusedWithMessage, Offline };

// Builds the body the API double returns for a status change. The "status" in it is the success
// flag of the call, 1 or 0, not the status of a row.
QByteArray answerFor(Answer answer) {
    switch (answer) {
    case Answer::Accepted:
        return answerOf({{"status", 1}});
    case Answer::Refused:
        return answerOf({{"status", 0}});
    case Answer::RefusedWithMessage:
        return answerOf({{"status", 0}, {"message", "Request already closed"}});
    // Offline shares the accepting body below. Should a request get through although connectivity
    // is off, the row would change and the case would fail, so the expected failure can come only
    // from the connection.
    case Answer::Offline:
        break;
    }
    return answerOf({{"status", 1}});
}

// Keeps the order of the entries, so comparing the result checks the order of the chip's choices
// as well as their presence.
QStringList valuesOf(const QList<corvane::StatusEntry>& entries) {
    QStringList out;
    for (const auto& entry : entries)
        out.append(entry.value);
    return out;
}

// Works for any list whose rows have an optional status. An empty list gives an empty string
// rather than an out-of-range read, so it can be polled while a reload replaces the rows.
QString statusOfRow(const auto& rows) {
    return rows.isEmpty() ? QString() : rows.at(0).status.value_or(QString());
}

} // namespace

// QFETCH and addColumn carry the enum in a QVariant, which needs this declaration. It has to stand
// at global scope and ahead of the first use of the column type.
Q_DECLARE_METATYPE(Answer)

class BusinessTabFlowsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first case, so the installed sheets are shared by all
    // cases, while each case builds its own TabEnv.
    void initTestCase() { corvane::CardActionSheets::install(); }
    // A dialog left open by a failed case must not lock the next one out.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // The row starts with a blank status, so "Pending" in the failing cases means that the row was
    // left alone. Only the accepted change may fetch the list again, hence one reload against
    // none.
    void appointmentStatus_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("rowStatus");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << Answer::Accepted << "Accept" << 1
                                  << "Status updated successfully";
        QTest::newRow("refused") << Answer::Refused << "Pending" << 0 << "Failed to update status";
        QTest::newRow("offline") << Answer::Offline << "Pending" << 0
                                 << "Something went wrong. Please try again.";
    }
    // Drives the whole path from the click on the chip to the toast and the row. The expected row
    // status is read through AppointmentTab::statusOf, since the raw status of the seeded row is
    // two spaces.
    void appointmentStatus() {
        QFETCH(Answer, answer);
        QFETCH(QString, rowStatus);
        QFETCH(int, reloads);
        QFETCH(QString, toast);
        TabEnv t;
        t.env.answer("garage_shop_book_appointment_status_update", answerFor(answer));
        // The answer to the reload also holds row 8 as "Accept", so the accepted case stays at
        // "Accept" after the list has been replaced by the server's rows.
        t.env.answer("garage_shop_book_appointment_list",
                     R"({"status": 1, "appointment_lists": [{"id": 8, "status": "Accept"}]})");
        const Appointment row = recordOf<Appointment>(bizttest::kAppointmentBlank);
        t.home->appointments.items.assignAll({row});
        const AppointmentTab tab = bizttest::appointmentTab(t.home, &t.app.window);
        QWidget* card = t.place(tab.build(nullptr, 0, row));
        // The connection is cut after the card is built and before the pick, so the change itself
        // is what meets the missing connection.
        if (answer == Answer::Offline)
            t.env.fakes.connectivity->setOnline(false);
        QVERIFY(t.pick(card, QStringLiteral("Accept")));
        QVERIFY(spinUntil([&] { return t.app.toast() == toast; }));
        // Compared at once, without waiting: by the time the toast shows, the reload must already
        // have reached the double, and a refused change must not have caused one.
        QCOMPARE(t.requests("garage_shop_book_appointment_list"), reloads);
        // The list may be empty for a moment during the reload, so the emptiness check must come
        // before at(0).
        QVERIFY(spinUntil([&] {
            return !t.home->appointments.items.isEmpty() &&
                   AppointmentTab::statusOf(t.home->appointments.items.at(0)) == rowStatus;
        }));
        // The size is compared before first() is used, because a failed QCOMPARE returns from the
        // test and so keeps first() off an empty list. It also shows that one pick sends one
        // request.
        if (answer != Answer::Offline) {
            const auto sent =
                t.env.requestsTo(QStringLiteral("garage_shop_book_appointment_status_update"));
            QCOMPARE(sent.size(), 1);
            QCOMPARE(textOf(sent.first(), "appointment_id"), QStringLiteral("8"));
            QCOMPARE(textOf(sent.first(), "status"), QStringLiteral("Accept"));
        }
    }

    // An empty toast stands for "not checked", since an accepted order change is judged by its row
    // alone. A message from the server, "Request already closed", takes the place of the general
    // failure text.
    void orderStatus_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("rowStatus");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << Answer::Accepted << "Ready for Dispatch"
                                  << "";
        QTest::newRow("refused") << Answer::Refused << "Order Confirmed"
                                 << "Failed to update status";
        QTest::newRow("refused with message") << Answer::RefusedWithMessage << "Order Confirmed"
                                              << "Request already closed";
        QTest::newRow("offline") << Answer::Offline << "Order Confirmed"
                                 << "Failed to update status";
    }
    // Unlike the appointment test, no list answer is set up and no reload is counted: the new
    // status is looked for in the seeded row. The pick succeeds only if the chip offers "Ready for
    // Dispatch" for a confirmed order.
    void orderStatus() {
        QFETCH(Answer, answer);
        QFETCH(QString, rowStatus);
        QFETCH(QString, toast);
        TabEnv t;
        t.env.answer("order_status_update", answerFor(answer));
        const Order row = recordOf<Order>(bizttest::kOrderFull);
        t.home->orders.items.assignAll({row});
        const OrderTab tab = bizttest::orderTab(t.home, &t.app.window, OrderTab::Business::Shop);
        QWidget* card = t.place(tab.build(nullptr, 0, row));
        if (answer == Answer::Offline)
            t.env.fakes.connectivity->setOnline(false);
        QVERIFY(t.pick(card, QStringLiteral("Ready for Dispatch")));
        auto* chip = card->findChild<StatusDropDownChip*>();
        // The accepted case has no toast to wait for, so the chip leaving its busy state marks the
        // end of the change. Reading the row earlier could find the old status still there.
        QVERIFY(spinUntil([&] { return !chip->isBusy(); }));
        if (!toast.isEmpty())
            QVERIFY(spinUntil([&] { return t.app.toast() == toast; }));
        QCOMPARE(statusOfRow(t.home->orders.items), rowStatus);
        // The id is sent as the text "31" and the status under the same name the chip shows, with
        // no mapping to another code.
        if (answer != Answer::Offline) {
            const auto sent = t.env.requestsTo(QStringLiteral("order_status_update"));
            QCOMPARE(sent.size(), 1);
            QCOMPARE(textOf(sent.first(), "order_id"), QStringLiteral("31"));
            QCOMPARE(textOf(sent.first(), "status"), QStringLiteral("Ready for Dispatch"));
        }
    }

    // An order without an id posts nothing and keeps its row.
    void orderWithoutIdPostsNothing() {
        TabEnv t;
        // The double would accept the change, so a result of false has to come from the missing id
        // and not from the server's answer.
        t.env.answer("order_status_update", answerOf({{"status", 1}}));
        QCOMPARE(runTask(OrderTab::changeStatus(QString(), QStringLiteral("Cancelled"))), false);
        QCOMPARE(t.requests("order_status_update"), 0);
    }

    // The chip offers the current status and the allowed next ones, for the side of the order;
    // with nothing else allowed it is locked.
    void allowedOrderStatuses_data() {
        // The first value offered is the current status, so a list of one means there is no next
        // step and the chip is locked. The same status can give other choices on the other side of
        // an order, which is why each row names its side.
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("myOrder");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<bool>("locked");
        QTest::newRow("my order, payment pending")
            << "Payment Pending" << true << QStringList{"Payment Pending", "Cancelled"} << false;
        QTest::newRow("received, ready for dispatch")
            << "Ready for Dispatch" << false
            << QStringList{"Ready for Dispatch", "Out for Delivery", "Cancelled"} << false;
        QTest::newRow("received, order confirmed")
            << "Order Confirmed" << false
            << QStringList{"Order Confirmed", "Payment Pending", "Ready for Dispatch", "Cancelled"}
            << false;
        QTest::newRow("my order, out for delivery")
            << "Out for Delivery" << true << QStringList{"Out for Delivery"} << true;
    }
    void allowedOrderStatuses() {
        QFETCH(QString, status);
        QFETCH(bool, myOrder);
        QFETCH(QStringList, offered);
        QFETCH(bool, locked);
        TabEnv t;
        // The side is taken from the home's orderType, "my_order" for orders placed and "order"
        // for those received, so it is set before the card is built.
        t.home->orderType.set(myOrder ? QStringLiteral("my_order") : QStringLiteral("order"));
        Order row = recordOf<Order>(bizttest::kOrderFull);
        // Replaces the fixture's "Order Confirmed"; the rest of the record stays the same in each
        // case, so the choices depend on status and side.
        row.status = status;
        const OrderTab tab = bizttest::orderTab(t.home, &t.app.window);
        // This card is never placed in the window and has no parent, so the unique_ptr is what
        // deletes it. A card given to place() belongs to the window instead.
        std::unique_ptr<QWidget> card(tab.build(nullptr, 0, row));
        auto* chip = card->findChild<StatusDropDownChip*>();
        QVERIFY(chip);
        QCOMPARE(valuesOf(chip->fields().statusList), offered);
        QCOMPARE(chip->isLocked(), locked);
        QCOMPARE(chip->fields().title.value_or(QString()), QStringLiteral("Update Order Status"));
    }

    // The offline text differs from the refused one, "Failed to update status" against "Failed to
    // update access status", so the two failures can be told apart by the toast.
    void accessDecision_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("rowStatus");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << Answer::Accepted << "Accept" << 1
                                  << "Salesmen access accepted successfully";
        QTest::newRow("refused with message")
            << Answer::RefusedWithMessage << "Pending" << 0 << "Request already closed";
        QTest::newRow("refused") << Answer::Refused << "Pending" << 0
                                 << "Failed to update access status";
        QTest::newRow("offline") << Answer::Offline << "Pending" << 0 << "Failed to update status";
    }
    // Same path as the appointment change, but the seeded row has a real "Pending" status, so the
    // raw status can be compared without a fallback.
    void accessDecision() {
        QFETCH(Answer, answer);
        QFETCH(QString, rowStatus);
        QFETCH(int, reloads);
        QFETCH(QString, toast);
        TabEnv t;
        t.env.answer("garage_request_accepted_rejected", answerFor(answer));
        t.env.answer("salesmen_access_list",
                     R"({"status": 1, "salesmen": [{"id": 12, "status": "Accept"}]})");
        const Request row = recordOf<Request>(bizttest::kRequestFull);
        t.home->salesmen.items.assignAll({row});
        const SalesmenAccessTab tab = bizttest::salesmenTab(t.home, &t.app.window);
        QWidget* card = t.place(tab.build(nullptr, 0, row));
        if (answer == Answer::Offline)
            t.env.fakes.connectivity->setOnline(false);
        QVERIFY(t.pick(card, QStringLiteral("Accept")));
        QVERIFY(spinUntil([&] { return t.app.toast() == toast; }));
        // Waiting for the row comes before counting the reloads. After an accepted change the list
        // may be empty while it is fetched, and statusOfRow then gives an empty string, which
        // keeps the wait going.
        QVERIFY(spinUntil([&] { return statusOfRow(t.home->salesmen.items) == rowStatus; }));
        QCOMPARE(t.requests("salesmen_access_list"), reloads);
        // Only the accepted case has a list request to look at; first() on an empty list would be
        // invalid. The reload must start again at page 1.
        if (reloads == 1)
            QCOMPARE(
                textOf(t.env.requestsTo(QStringLiteral("salesmen_access_list")).first(), "page"),
                QStringLiteral("1"));
    }

    // Apply sends the chosen statuses with the shown range (and, for salesmen, the search);
    // Reset empties the statuses and keeps the rest.
    void filterApplyAndReset_data() {
        // One flag runs the same steps on both tabs, so the two filters cannot drift apart
        // unnoticed.
        QTest::addColumn<bool>("salesmen");
        QTest::newRow("appointments") << false;
        QTest::newRow("salesmen") << true;
    }
    void filterApplyAndReset() {
        QFETCH(bool, salesmen);
        TabEnv t;
        auto& home = *t.home;
        const char* endpoint =
            salesmen ? "salesmen_access_list" : "garage_shop_book_appointment_list";
        t.env.answer(QString::fromLatin1(endpoint), answerOf({{"status", 1}}));
        const auto tab = corvane::HomeDateTab::Salesmen;
        const auto dateTab = salesmen ? tab : corvane::HomeDateTab::Appointment;
        // The preset fills the start and end dates of the chosen tab. It runs to its end before
        // anything is counted, so a request it sends itself cannot be mistaken for the one of
        // Apply.
        runTask(home.handlePresetSelection(dateTab, QStringLiteral("Last 7 Days")));
        const auto& start = salesmen ? home.salesmenStartDate : home.appointmentStartDate;
        // The expected date is taken from the home's own value, not computed from today, so the
        // test does not depend on the day it runs. The preset must have set the optional date
        // before it is dereferenced here.
        const QString from = start.get()->toString(QStringLiteral("yyyy-MM-dd"));
        (salesmen ? home.salesmenSearch : home.appointmentSearch).set(QStringLiteral("Sur"));
        auto& selection =
            salesmen ? home.selectedSalesmenStatuses : home.selectedAppointmentStatuses;
        // The two statuses travel in one field, joined by a comma in the order of this list:
        // "Pending,Reject".
        selection.assignAll({QStringLiteral("Pending"), QStringLiteral("Reject")});
        const SalesmenAccessTab access = bizttest::salesmenTab(t.home);
        const AppointmentTab appointments = bizttest::appointmentTab(t.home);
        const auto apply = [&] { salesmen ? access.reloadShown() : appointments.reloadShown(); };
        const auto reset = [&] { salesmen ? access.resetFilters() : appointments.resetFilters(); };
        // Counts are compared with this base rather than with fixed numbers. If the preset made
        // one request, Apply must bring the count to 2 and Reset to 3.
        const int before = t.requests(endpoint);
        apply();
        QVERIFY(spinUntil([&] { return t.requests(endpoint) == before + 1; }));
        // The last request is the one just counted; earlier ones may carry other filters. The
        // search is checked for both tabs.
        auto sent = t.env.requestsTo(QString::fromLatin1(endpoint)).last();
        QCOMPARE(textOf(sent, "status"), QStringLiteral("Pending,Reject"));
        QCOMPARE(textOf(sent, "start_date"), from);
        QVERIFY(!textOf(sent, "end_date").isEmpty());
        QCOMPARE(textOf(sent, "search"), QStringLiteral("Sur"));

        reset();
        // The selection must be empty as soon as the reset returns, while its request is still
        // waited for below.
        QVERIFY(selection.isEmpty());
        QVERIFY(spinUntil([&] { return t.requests(endpoint) == before + 2; }));
        sent = t.env.requestsTo(QString::fromLatin1(endpoint)).last();
        // No status is sent once the selection is empty, yet the range and the search must go out
        // unchanged, so resetting the filter does not widen the list in any other way.
        QCOMPARE(textOf(sent, "status"), QString());
        QCOMPARE(textOf(sent, "start_date"), from);
        QCOMPARE(textOf(sent, "search"), QStringLiteral("Sur"));
    }

    // "All" counts the three statuses, whatever the overview's own "All" says.
    void counts() {
        // The overview's totals are chosen to disagree with the sums: salesmen give 4 + 1 + 0 = 5
        // against 12, and appointments give 2 against 9. Orders have no total at all and a single
        // status, so their sum is 3.
        TabEnv t;
        t.home->dashboardOverview.set(corvane::GarageShopDashBoardOverViewEntity::fromJson(
            boost::json::parse(
                R"({"salesman_access_counts": {"Pending": 4, "Accept": 1, "Reject": 0, "All": 12},
 "book_appointment_counts": {"Pending": 2, "All": 9},
 "order_counts": {"Accept": 3}})")
                .as_object()));
        // Reads the first filter tab, so filterTabs must never be empty. value_or returns the map
        // by value, which lets the result outlive the temporary list of tabs.
        const auto countsOf = [](const QList<corvane::GenericFilterTab>& tabs) {
            return tabs.first().optionCounts.value_or(QMap<QString, int>());
        };
        const auto salesmen = countsOf(bizttest::salesmenTab(t.home).filterTabs());
        // The count keys are lower case, "all" and "pending", while the options shown to the user
        // are capitalised.
        QCOMPARE(salesmen.value(QStringLiteral("all")), 5);
        QCOMPARE(salesmen.value(QStringLiteral("pending")), 4);
        QCOMPARE(salesmen.value(QStringLiteral("reject")), 0);
        QCOMPARE(
            countsOf(bizttest::appointmentTab(t.home).filterTabs()).value(QStringLiteral("all")),
            2);
        QCOMPARE(countsOf(bizttest::orderTab(t.home).filterTabs()).value(QStringLiteral("all")), 3);
        const auto options = bizttest::orderTab(t.home).filterTabs().first().options;
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE(options, (QStringList{"All", "Pending", "Accept", "Reject"}));
    }

    // The appointment's history is its customer's: by customer id, else the customer record's
    // id; without either, the message.
    void appointmentHistory_data() {
        // The full record holds two different ids, customer_id 55 and customer_info.id 56, so the
        // first row proves which one wins. The blank record has only the second.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("customerId");
        QTest::newRow("customer_id") << bizttest::kAppointmentFull << "55";
        QTest::newRow("customer_info.id") << bizttest::kAppointmentBlank << "56";
        QTest::newRow("none") << bizttest::kAppointmentBare << "";
    }
    // Runs the action directly on the tab, without a card or a click. The history is requested by
    // customer, although the message for a missing one speaks of vehicle data.
    void appointmentHistory() {
        QFETCH(QByteArray, record);
        QFETCH(QString, customerId);
        TabEnv t;
        t.env.answer("repair_history_list", answerOf({{"status", 1}}));
        const AppointmentTab tab = bizttest::appointmentTab(t.home, &t.app.window);
        runTask(tab.run(AppointmentTab::Action::History, recordOf<Appointment>(record)));
        if (customerId.isEmpty()) {
            QCOMPARE(t.app.toast(),
                     QStringLiteral("No vehicle data available for this appointment"));
            // A request that was sent by mistake might still be under way when the toast shows.
            // The round trip to the double comes first, so the count of zero is not taken too
            // early.
            QVERIFY(t.env.server.roundTrip());
            QCOMPARE(t.requests("repair_history_list"), 0);
            return;
        }
        // The task can end before the history's request arrives, so the request is waited for, and
        // only then is first() used.
        QVERIFY(spinUntil([&] { return t.requests("repair_history_list") == 1; }));
        QCOMPARE(
            textOf(t.env.requestsTo(QStringLiteral("repair_history_list")).first(), "customer_id"),
            customerId);
        QVERIFY(t.app.window.findChild<corvane::CustomerHistoryWidget*>());
    }

    // The order tab has no date menu and its own empty range: the job card tab's stays.
    void orderTabHasNoDates() {
        TabEnv t;
        // Gives the job card tab a real range first. Without it, both ranges would be empty and a
        // tab that shared or cleared the job dates would go unnoticed.
        runTask(t.home->handlePresetSelection(corvane::HomeDateTab::Job,
                                              QStringLiteral("Last 7 Days")));
        const auto jobStart = t.home->jobStartDate.get();
        const auto c = bizttest::orderTab(t.home).config();
        QVERIFY(!c.showDatePicker);
        QVERIFY(!c.filterStartDate->get().has_value());
        QVERIFY(c.selectedPresetLabel->get().isEmpty());
        // Both callbacks must be set, even though the menu is hidden, and calling them must change
        // neither the job range nor the order tab's empty one.
        c.onPresetSelected(QStringLiteral("Today"));
        c.onClearDateFilter();
        QCOMPARE(t.home->jobStartDate.get(), jobStart);
        QVERIFY(!c.filterStartDate->get().has_value());
    }

    // The order search is stored and sent, also by a later page and a change of order type.
    void orderSearchStays() {
        TabEnv t;
        t.env.answer("order_list", answerOf({{"status", 1}, {"total_pages", 2}}));
        // A different text in the job card search would show up in the order requests if the order
        // tab read the wrong search.
        t.home->jobSearch.set(QStringLiteral("job text"));
        const OrderTab tab = bizttest::orderTab(t.home);
        tab.search(QStringLiteral("pad"));
        QVERIFY(spinUntil([&] { return t.requests("order_list") == 1; }));
        QCOMPARE(t.home->orderSearch.get(), QStringLiteral("pad"));
        // The second request gets no text passed in, so "pad" can reach it only from the stored
        // orderSearch. Waiting for each count in turn keeps the two requests apart.
        tab.reloadShown();
        QVERIFY(spinUntil([&] { return t.requests("order_list") == 2; }));
        for (const auto& sent : t.env.requestsTo(QStringLiteral("order_list")))
            QCOMPARE(textOf(sent, "search"), QStringLiteral("pad"));
    }

    // A shop employee without the permission is refused the call; the owner is not asked.
    void employeeCallNeedsPermission() {
        TabEnv t;
        // A newly made controller, with nothing granted by the test. The employee flag passed
        // below is what makes the tab consult it.
        auto permissions = std::make_shared<corvane::EmployeePermissionController>();
        const OrderTab tab =
            bizttest::orderTab(t.home, &t.app.window, OrderTab::Business::Shop, true, permissions);
        runTask(tab.run(OrderTab::Action::Call, recordOf<Order>(bizttest::kOrderFull)));
        // Only a part of the message is compared, so its wording may change as long as it still
        // names the refused action.
        QVERIFY(t.app.toast().contains(QStringLiteral("call customers")));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it, at the end;
// without that include the meta-object of the class would be missing at link time.
VELKORA_TEST(BusinessTabFlowsTest)
#include "tst_business_tab_flows.moc"
