// The customer home's "Job Card" tab and "View Job Card": the card's values, what a tap opens
// for a customer and for a business user, the dates and search of the list, its next page and
// refresh button, the status control that saves nothing, and the shop job card's load, body and
// update.
#include "user_home_fixture.h"

#include "corvane/screens/user/user_home/customer_job_card_values.h"
#include "corvane/screens/user/user_home/jobsheet/controller/customer_shop_jobcard_controller.h"
#include "corvane/screens/user/user_home/jobsheet/customer_shop_jobcard_form.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "corvane/widget/screen/remark/remark_screen_panel.h"
#include "platform/async/pending_result.h"
#include "platform/json/json.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using corvane::CustomerJobCardValues;
using corvane::CustomerShopJobcardController;
using corvane::CustomerShopJobcardForm;
using corvane::UserHome;
using userhometest::HomeWindow;
using Job = CustomerJobCardValues::Job;

namespace {

// Expects a valid JSON object, as the parse result is used at once. The optional fields of Job are
// then filled by its own fromJson.
Job jobOf(const QByteArray& json) {
    const auto parsed = platform::json::tryParseJson(json.toStdString());
    return Job::fromJson(parsed->as_object());
}

// A page of the customer's job cards: ids `first`..`last`, each with complaint 7.
QByteArray page(int first, int last, int totalPages) {
    // The first card on a page gets complaint 8 beside 7 and the rest get 9, so page(41, 42, 1)
    // gives 41 the pair 7 and 8, and 42 the pair 7 and 9. One arg(id) fills each %1: the id, the
    // file name and the card number.
    QStringList cards;
    for (int id = first; id <= last; ++id)
        cards.append(QStringLiteral(R"json({"id":%1,"status":"In Process","bill_amount":1250.5,
"invoice_url":"files.example.com/inv-%1.pdf","job_card_number":"JC-%1",
"profile_info":{"business_name":"Spare Hub","partners":[{"username":"Mehul","countryCode":"+91",
"phoneno":"9000000003","email":"hub@example.com"}]},
"shopproduct":{"name":"Mixer Grinder","brand_manufacturer":"Bajaj"},
"jobsheet_complaint":[{"id":1,"complaint_id":7,"complaint_name":"Noise","is_check":1},
{"id":2,"complaint_id":%2,"complaint_name":"Leak","is_check":0}]})json")
                         .arg(id)
                         .arg(id == first ? 8 : 9));
    // The page count goes in first and the joined cards second, matching %1 and %2.
    return QStringLiteral(R"json({"status":1,"total_page":%1,"data":[%2]})json")
        .arg(totalPages)
        .arg(cards.join(QLatin1Char(',')))
        .toUtf8();
}

// Null until the list has built its cards, so callers poll. They ask again after the list may have
// changed instead of keeping an old pointer.
corvane::JobsheetCard* firstCard(HomeWindow& w) {
    const auto cards = w.home()->findChildren<corvane::JobsheetCard*>();
    return cards.isEmpty() ? nullptr : cards.first();
}

} // namespace

// The value tests need no window and the tab tests run on a HomeWindow. The shop job card tests
// use a bare API environment, with a plain application window where a toast or a route is
// involved.
class CustomerJobCardTest : public QObject {
    Q_OBJECT
private slots:
    // The opener is static, and the ones installed here capture a local list by reference. Left in
    // place, it would write to a list that no longer exists.
    void cleanup() { UserHome::setShopJobCardOpener({}); }

    // --- Card values -----------------------------------------------------------------------------

    void cardValues_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("numberLine");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("bill");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("phone");     // "-": none
        QTest::addColumn<QString>("assignees"); // "-": none
        // The product has a brand but no name, so the activity title is the word "Product" and
        // neither the brand nor the vehicle takes its place. The number line still comes from the
        // vehicle, and an absent bill reads "0".
        QTest::newRow("shop product without name")
            << QByteArray(R"json({"shopproduct":{"brand_manufacturer":" Bajaj "},
"vehicle_info":{"vehicle_number":"GJ01 KL 4455"},"job_card_number":"JC-1"})json")
            << "GJ01 KL 4455"
            << "JC-1"
            << "0"
            << "Product"
            << "-"
            << "-";
        // An empty invoice number counts as none, and the estimate comes before the job card
        // number. With no product, the vehicle number serves as the title.
        QTest::newRow("estimate when no invoice")
            << QByteArray(R"json({"invoice_number":"","estimate_number":"EST-4",
"job_card_number":"JC-2","bill_amount":1250.5,"vehicle_info":{"vehicle_number":"GJ01"}})json")
            << "GJ01"
            << "EST-4"
            << "1250.5"
            << "GJ01"
            << "-"
            << "-";
        // With both numbers empty, the job card number is the last choice. A whole amount shows no
        // decimals, and without product or vehicle the title is "Vehicle".
        QTest::newRow("both numbers empty")
            << QByteArray(R"json({"invoice_number":"","estimate_number":"","job_card_number":"JC-3",
"bill_amount":900})json")
            << ""
            << "JC-3"
            << "900"
            << "Vehicle"
            << "-"
            << "-";
        // The invoice number wins when it is filled. An assignee without a name still takes a
        // place in the joined text, which is why it ends in a comma and a space.
        QTest::newRow("partner and assignees")
            << QByteArray(R"json({"invoice_number":"INV-9","profile_info":{"partners":[
{"username":"Ravi","phoneno":"9000000001"}]},"assigneemployee":[{"employee_name":"Asha"},
{"employee_id":4}]})json")
            << ""
            << "INV-9"
            << "0"
            << "Vehicle"
            << "9000000001"
            << "Asha, ";
    }
    void cardValues() {
        QFETCH(QByteArray, json);
        QFETCH(QString, numberLine);
        QFETCH(QString, number);
        QFETCH(QString, bill);
        QFETCH(QString, activity);
        QFETCH(QString, phone);
        QFETCH(QString, assignees);
        const Job job = jobOf(json);
        QCOMPARE(CustomerJobCardValues::numberLine(job), numberLine);
        QCOMPARE(CustomerJobCardValues::jobCardNumber(job).value_or(QString()), number);
        QCOMPARE(CustomerJobCardValues::billAmount(job), bill);
        QCOMPARE(CustomerJobCardValues::activityTitle(job), activity);
        // The dash stands in for an absent value, so a phone that is present but empty would not
        // pass as none.
        QCOMPARE(CustomerJobCardValues::partnerPhone(job).value_or(QStringLiteral("-")), phone);
        QCOMPARE(CustomerJobCardValues::assignedEmployeeNames(job).value_or(QStringLiteral("-")),
                 assignees);
        // None of the rows gives a business name, so they check the fallback; a row added with one
        // would be compared with that name.
        QCOMPARE(CustomerJobCardValues::ownerName(job),
                 job.profileInfo && job.profileInfo->businessName
                     ? *job.profileInfo->businessName
                     : QStringLiteral("Unknown Business"));
    }

    // --- The tab ---------------------------------------------------------------------------------

    void tapOpensByLoginType_data() {
        // The login type alone decides between the form and the PDF; both rows use the same list
        // answer.
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<bool>("opensForm");
        QTest::newRow("customer") << "customer" << false;
        QTest::newRow("garage owner in customer mode") << "garage" << true;
    }
    void tapOpensByLoginType() {
        QFETCH(QString, loginType);
        QFETCH(bool, opensForm);
        HomeWindow w(loginType);
        w.env.answer("customer_jobsheet_dashboard_list", page(41, 41, 1));
        QVERIFY(w.loaded());
        QStringList opened;
        UserHome::setShopJobCardOpener([&opened](QString id) -> QCoro::Task<QVariant> {
            opened.append(id);
            co_return QVariant(true);
        });
        // The tab is counted from the end of the tab list here. The tests that build a HomeWindow
        // without a login type reach it as index 1.
        UserHome::changeSubTab(w.generic()->tabCount() - 5);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return firstCard(w) != nullptr;
        }));
        // Counted once the card is on screen, so the load that brought it is not taken for the
        // reload after the tap.
        const int before = w.requests("customer_jobsheet_dashboard_list");
        corvane::JobsheetCard* card = firstCard(w);
        QCOMPARE(card->isCustomerView(), !opensForm);
        // The tap handler is a coroutine and is run directly, which avoids depending on where in
        // the card a click would land.
        testsupport::runTask(card->card()->inputs().onTap());
        w.settle();
        if (opensForm) {
            QCOMPARE(opened, QStringList{"41"});
            // Closed with true: page 1 again.
            QVERIFY(userhometest::spinUntil([&] {
                w.settle();
                return w.requests("customer_jobsheet_dashboard_list") == before + 1;
            }));
            QCOMPARE(hometest::textOf(w.last("customer_jobsheet_dashboard_list"), "page"),
                     QStringLiteral("1"));
        } else {
            // A customer never reaches the opener: the tap leads to the PDF viewer route for the
            // card's invoice.
            QVERIFY(opened.isEmpty());
            QVERIFY(userhometest::spinUntil([&] {
                w.settle();
                return w.navigator.currentRoute() == QStringLiteral("/pdf-viewer");
            }));
        }
    }

    void emptyIdShowsTheToastAndOpensNothing() {
        HomeWindow w(QStringLiteral("garage"));
        QVERIFY(w.loaded());
        QStringList opened;
        UserHome::setShopJobCardOpener([&opened](QString id) -> QCoro::Task<QVariant> {
            opened.append(id);
            co_return QVariant(true);
        });
        // Called directly, since a card from page() has an id. The check comes before the opener,
        // so the list of opened ids stays empty.
        testsupport::runTask(w.home()->openShopJobCard(QString()));
        QCOMPARE(w.toast(), QStringLiteral("Invalid jobsheet ID"));
        QVERIFY(opened.isEmpty());
    }

    void datesAndSearchReachTheList() {
        HomeWindow w;
        QVERIFY(w.loaded());
        UserHome::changeSubTab(1);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_jobsheet_dashboard_list") >= 1;
        }));
        const corvane::HomeTab& tab = w.page(1)->tab();
        QCOMPARE(tab.title, QStringLiteral("Job Card"));
        QVERIFY(tab.showDatePicker);
        int before = w.requests("customer_jobsheet_dashboard_list");
        // The tab's callbacks are called the way the filter bar would call them. The range ends on
        // 29 February 2024, and both days must arrive in year-month-day form.
        tab.onCustomRangeSelected(QDate(2024, 2, 1), QDate(2024, 2, 29));
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_jobsheet_dashboard_list") == before + 1;
        }));
        // A range picked by hand also moves the preset to its "Custom Range" label.
        QCOMPARE(w.controller().jobDatePreset.get(), QStringLiteral("Custom Range"));
        auto request = w.last("customer_jobsheet_dashboard_list");
        QCOMPARE(hometest::textOf(request, "start_date"), QStringLiteral("2024-02-01"));
        QCOMPARE(hometest::textOf(request, "end_date"), QStringLiteral("2024-02-29"));
        // A new filter starts again at page 1.
        QCOMPARE(hometest::textOf(request, "page"), QStringLiteral("1"));
        // A search goes at once, with the dates.
        before = w.requests("customer_jobsheet_dashboard_list");
        // The baseline was taken afresh just before, because each change has to cause exactly one
        // further request.
        tab.onSearchChanged(QStringLiteral("GJ01"));
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_jobsheet_dashboard_list") == before + 1;
        }));
        request = w.last("customer_jobsheet_dashboard_list");
        QCOMPARE(hometest::textOf(request, "search"), QStringLiteral("GJ01"));
        QCOMPARE(hometest::textOf(request, "start_date"), QStringLiteral("2024-02-01"));
        // Clearing the dates keeps the search only.
        before = w.requests("customer_jobsheet_dashboard_list");
        tab.onClearDateFilter();
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_jobsheet_dashboard_list") == before + 1;
        }));
        request = w.last("customer_jobsheet_dashboard_list");
        // The key must be absent, not sent with an empty value. The search set earlier has to
        // survive the clearing.
        QVERIFY(!hometest::keysOf(request).contains(QStringLiteral("start_date")));
        QCOMPARE(hometest::textOf(request, "search"), QStringLiteral("GJ01"));
    }

    // The end of the list asks page 2 with the search and dates in place; the refresh button
    // asks page 1 again and shows the list loading over the rows it holds (not silent).
    void loadMoreAndRefreshButton() {
        HomeWindow w;
        // This answer serves each page asked for, so page 2 brings the same ten ids again. The
        // list then holds 20 rows, as rows are appended without being merged by id.
        w.env.answer("customer_jobsheet_dashboard_list", page(1, 10, 2));
        QVERIFY(w.loaded());
        UserHome::changeSubTab(1);
        const corvane::HomeTab& tab = w.page(1)->tab();
        tab.onCustomRangeSelected(QDate(2024, 2, 1), QDate(2024, 2, 29));
        tab.onSearchChanged(QStringLiteral("Hub"));
        // The tab change, the dates and the search each may start a request. Waiting for the last
        // one to finish keeps a late request out of the count taken next.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return hometest::textOf(w.last("customer_jobsheet_dashboard_list"), "search") ==
                       QStringLiteral("Hub") &&
                   !w.controller().jobs.loading.get() && w.controller().jobList.size() == 10;
        }));
        int before = w.requests("customer_jobsheet_dashboard_list");
        corvane::PagedListView* list = w.page(1)->list();
        // The scroll bar's maximum is right only after the rows have been laid out. Without this
        // the jump to the end could stop short of the real end.
        list->layoutNow();
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_jobsheet_dashboard_list") == before + 1;
        }));
        auto request = w.last("customer_jobsheet_dashboard_list");
        QCOMPARE(hometest::textOf(request, "page"), QStringLiteral("2"));
        QCOMPARE(hometest::textOf(request, "search"), QStringLiteral("Hub"));
        QCOMPARE(hometest::textOf(request, "start_date"), QStringLiteral("2024-02-01"));
        QCOMPARE(hometest::textOf(request, "end_date"), QStringLiteral("2024-02-29"));
        // Ten rows of page 1 and ten of page 2 make 20, and the flag must have dropped as well.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return !w.controller().isLoadingMoreJobs.get() && w.controller().jobList.size() == 20;
        }));

        const QString path = QStringLiteral("/api/customer_jobsheet_dashboard_list");
        // Queued for the coming refresh, so that its loading state can be seen while the reply is
        // withheld.
        w.env.server.queueAnswer(path, testsupport::FakeAnswer::json(page(1, 10, 2)).heldBack());
        before = w.requests("customer_jobsheet_dashboard_list");
        QTest::mouseClick(w.page(1)->refreshButton(), Qt::LeftButton);
        QVERIFY(w.env.server.waitForHeld(path, 1));
        QCOMPARE(w.requests("customer_jobsheet_dashboard_list"), before + 1);
        QCOMPARE(hometest::textOf(w.last("customer_jobsheet_dashboard_list"), "page"),
                 QStringLiteral("1"));
        // The loading flag is what tells this refresh from a silent one.
        QVERIFY(w.controller().jobs.loading.get());
        QVERIFY(w.env.server.releaseHeld(path));
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            // The count falls from 20 to 10: page 1 replaces the list instead of being added to
            // it.
            return !w.controller().jobs.loading.get() && w.controller().jobList.size() == 10;
        }));
    }

    // The status control of a card is its remark panel's, opened by the status pill: a status
    // picked there is never sent (nothing is saved from this tab), and the card and its row
    // keep the server's status. A business login in customer mode gets the same control (the
    // list is the customer's), while its card keeps opening the shop job sheet.
    void statusPickSendsNothing() {
        {
            // The inner block destroys the business window before the customer's is built. The
            // static changeSubTab names no window, so there should be one home at a time.
            HomeWindow business(QStringLiteral("garage"));
            business.env.answer("customer_jobsheet_dashboard_list", page(41, 41, 1));
            QVERIFY(business.loaded());
            UserHome::changeSubTab(business.generic()->tabCount() - 5);
            QVERIFY(userhometest::spinUntil([&] {
                business.settle();
                return firstCard(business) != nullptr;
            }));
            QVERIFY(!firstCard(business)->isCustomerView());
            QVERIFY(firstCard(business)->hasStatusButton());
            QVERIFY(userhometest::spinUntil([&] {
                business.settle();
                // isVisibleTo() asks whether the pill would show if the card did, so the result
                // does not depend on the window being on screen.
                return firstCard(business)->statusPill() &&
                       firstCard(business)->statusPill()->isVisibleTo(firstCard(business));
            }));
            QCOMPARE(firstCard(business)->currentStatus(), QStringLiteral("In Process"));
        }
        // The app's remark panel, as the start-up installs it.
        corvane::RemarkPanelFactory::setBuilder(&corvane::buildRemarkScreenPanel);
        // A failing QVERIFY returns from the function early, and the guard resets the builder then
        // too. It is declared before the window, so it runs after the window is gone.
        const auto restore = qScopeGuard([] { corvane::RemarkPanelFactory::resetBuilder(); });
        HomeWindow w;
        w.env.answer("customer_jobsheet_dashboard_list", page(41, 41, 1));
        QVERIFY(w.loaded());
        UserHome::changeSubTab(1);
        // The list may replace its cards while events run. The QPointer turns null in that case,
        // and the checks below notice it instead of using a deleted card.
        QPointer<corvane::JobsheetCard> card;
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            card = firstCard(w);
            return card && card->statusPill() && card->statusPill()->isVisibleTo(card);
        }));
        QCOMPARE(card->currentStatus(), QStringLiteral("In Process"));
        QTest::mouseClick(card->statusPill(), Qt::LeftButton);
        QVERIFY(card->isPanelOpen());
        corvane::StatusDropDownChip* chip = nullptr;
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            // The panel's content may not exist yet on the first passes, so it is tested before it
            // is searched.
            chip = card && card->panel()->content()
                       ? card->panel()->content()->findChild<corvane::StatusDropDownChip*>()
                       : nullptr;
            return chip != nullptr && chip->isVisibleTo(card);
        }));
        // The panel unfolds with an animation: it is taken to its end, and the chip laid out.
        if (QPropertyAnimation* unfolding = card->panel()->animation())
            unfolding->setCurrentTime(unfolding->duration());
        // A chip of height zero cannot be hit by the click that follows.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return chip->height() > 0;
        }));
        QTest::mouseClick(chip, Qt::LeftButton);
        // The chip opens its dialog after a delay measured on the test clock, so the clock is
        // moved by exactly that delay.
        w.env.clock.advance(corvane::StatusDropDownChip::openDelayMs);
        corvane::StatusSelectionDialog* dialog = nullptr;
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            dialog = qobject_cast<corvane::StatusSelectionDialog*>(w.top());
            return dialog != nullptr;
        }));
        corvane::StatusGridCell* picked = nullptr;
        // Takes the first status that differs from the current one. Picking "In Process" again
        // would prove nothing, as the status would be the same either way.
        for (auto* cell : dialog->cells())
            if (picked == nullptr && cell->entry().value != QLatin1String("In Process"))
                picked = cell;
        QVERIFY(picked);
        w.settle();
        // The whole list of called endpoints is kept, not one count, so a request to any address
        // after the pick would show up as a difference.
        const QStringList before = w.env.endpointsCalled();
        QTest::mouseClick(picked, Qt::LeftButton);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return qobject_cast<corvane::StatusSelectionDialog*>(w.top()) == nullptr;
        }));
        w.settle();
        QCOMPARE(w.env.endpointsCalled(), before);
        // The row in the controller and the card on screen are checked separately, since either
        // could have taken the picked status on its own.
        QCOMPARE(w.controller().jobList.at(0).status, std::optional<QString>("In Process"));
        QVERIFY(card);
        QCOMPARE(card->currentStatus(), QStringLiteral("In Process"));
    }

    // --- The shop job card -----------------------------------------------------------------------

    void updateBodyAndAnswers_data() {
        // "accepted" is what updateJobcard returns. Its toast is empty on success because the
        // success message is expected only in the test that goes through the form.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("status 1") << QByteArray(R"json({"status":1})json") << 200 << true << "";
        // The server may send the status as text, and "1" counts as much as the number.
        QTest::newRow("status text 1")
            << QByteArray(R"json({"status":"1"})json") << 200 << true << "";
        QTest::newRow("refused with a message")
            << QByteArray(R"json({"status":0,"message":"Job card is closed"})json") << 200 << false
            << "Job card is closed";
        // Without a message from the server, a fixed text is shown.
        QTest::newRow("refused without a message")
            << QByteArray(R"json({"status":0})json") << 200 << false << "Failed to update jobcard";
        // On an HTTP error the message in the body is ignored: the toast is the fixed text, not
        // "x".
        QTest::newRow("HTTP 500") << QByteArray(R"json({"status":0,"message":"x"})json") << 500
                                  << false << "Failed to update jobcard";
    }
    void updateBodyAndAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        hometest::ApiEnvironment env;
        hometest::AppWindow window;
        env.answer("customer_shop_jobcard_update", answer, httpStatus);
        // The controller is put in the shared registry instead of being made on the stack, and the
        // builder runs through put().
        auto c = platform::state::Registry::instance().put<CustomerShopJobcardController>(
            [] { return std::make_shared<CustomerShopJobcardController>(); });
        // The second complaint has neither id nor tick, which leads to the two zeros in the body
        // expected below.
        c->populateFormFromJobcard(jobOf(R"json({"id":41,"jobsheet_complaint":[
{"complaint_id":7,"complaint_name":"Noise","is_check":1},{"complaint_name":"Other"}]})json"));
        // A complaint the customer adds has no tick.
        corvane::ComplainListComplaints added;
        added.id = 12;
        added.name = QStringLiteral("Rattle");
        // Added straight to the selection, as a pick in the service sheet would be, so no tick was
        // ever recorded for id 12.
        c->serviceSelectionController->selectedComplaints.add(added);
        QCOMPARE(testsupport::runTask(c->updateJobcard(QStringLiteral("41"))), accepted);
        QCOMPARE(window.toast(), toast);
        // The flag has to drop after a refusal or an HTTP error too, or the form would stay busy.
        QVERIFY(!c->isUpdating.get());
        const auto request = env.requestsTo(QStringLiteral("customer_shop_jobcard_update")).last();
        QCOMPARE(hometest::textOf(request, "jobsheet_id"), QStringLiteral("41"));
        // The list travels as JSON text in one field, with ids and ticks as strings and in
        // selection order: 7 ticked, the one without id as 0, then 12 unticked.
        QCOMPARE(hometest::textOf(request, "jobsheet_complaint"),
                 QStringLiteral(R"json([{"complaint_id":"7","is_check":"1"},)json"
                                R"json({"complaint_id":"0","is_check":"0"},)json"
                                R"json({"complaint_id":"12","is_check":"0"}])json"));
    }

    void noComplaintSendsNothing() {
        hometest::ApiEnvironment env;
        hometest::AppWindow window;
        auto c = platform::state::Registry::instance().put<CustomerShopJobcardController>(
            [] { return std::make_shared<CustomerShopJobcardController>(); });
        // The empty selection is made explicit. The update must stop before the request, return
        // false and say why.
        c->serviceSelectionController->selectedComplaints.clear();
        QVERIFY(!testsupport::runTask(c->updateJobcard(QStringLiteral("41"))));
        QCOMPARE(window.toast(), QStringLiteral("Please select at least one complaint"));
        QVERIFY(env.requestsTo(QStringLiteral("customer_shop_jobcard_update")).isEmpty());
    }

    void secondJobCardKeepsOnlyItsOwnTicks() {
        hometest::ApiEnvironment env;
        auto c = platform::state::Registry::instance().put<CustomerShopJobcardController>(
            [] { return std::make_shared<CustomerShopJobcardController>(); });
        // Both complaints of the first card are ticked, so ticks carried over would be visible on
        // 7 and 8.
        c->populateFormFromJobcard(jobOf(R"json({"id":1,"jobsheet_complaint":[
{"complaint_id":7,"is_check":1},{"complaint_id":8,"is_check":1}]})json"));
        // Complaint 8 is on both cards but has no tick here, which is the case where an old tick
        // could survive under the same id.
        c->populateFormFromJobcard(jobOf(R"json({"id":2,"jobsheet_complaint":[
{"complaint_id":8},{"complaint_id":9,"is_check":1}]})json"));
        QCOMPARE(c->selectedJobsheetId.get(), std::optional<QString>(QStringLiteral("2")));
        QVERIFY(c->isEditMode.get());
        // Complaint 7 is not on the second card and reads 0, the same as an unticked one.
        QCOMPARE(c->getComplaintCheckStatus(7), 0);
        QCOMPARE(c->getComplaintCheckStatus(8), 0);
        QCOMPARE(c->getComplaintCheckStatus(9), 1);
        // Two entries, 8 and 9: the selection is replaced, where adding to it would have kept 7 as
        // well.
        QCOMPARE(c->serviceSelectionController->selectedComplaints.size(), 2);
    }

    // "pagesAsked" is the exact number of list requests, so the search must stop at the page that
    // has the card and must not go past the last page.
    void jobCardBeyondPageOneIsFound_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("pagesAsked");
        // Each page holds two ids: 41 and 42, 43 and 44, 45 and 46. Card 45 is therefore found
        // with the third request.
        QTest::newRow("on page 3 of 3") << "45" << true << 3;
        // No page has 99, so the search ends after the three pages the server announces.
        QTest::newRow("on no page") << "99" << false << 3;
        QTest::newRow("on page 1") << "41" << true << 1;
    }
    void jobCardBeyondPageOneIsFound() {
        QFETCH(QString, id);
        QFETCH(bool, found);
        QFETCH(int, pagesAsked);
        hometest::ApiEnvironment env;
        hometest::AppWindow window;
        window.window.show();
        env.server.setHandler(QStringLiteral("/api/customer_jobsheet_dashboard_list"),
                              [](const testsupport::RecordedRequest& request) {
                                  const QString asked = hometest::textOf(request, "page");
                                  const int number = asked.toInt();
                                  // For page 3 this gives 41 + (3 - 1) * 2 = 45, and the page
                                  // holds 45 and 46.
                                  const int first = 41 + (number - 1) * 2;
                                  return testsupport::FakeAnswer::json(page(first, first + 1, 3));
                              });
        env.answer("customer_shop_jobcard_update", R"json({"status":1})json");
        CustomerShopJobcardForm* form = nullptr;
        // The builder runs inside push(), so the pointer is set by the time the next line checks
        // it. The form is handed to the navigator and is not deleted here.
        window.navigator.push(
            [&form, id](const platform::nav::RouteSettings&) -> QWidget* {
                form = new CustomerShopJobcardForm(id, false);
                return form;
            },
            QStringLiteral("CustomerShopJobcardForm"));
        QVERIFY(form);
        QVERIFY(userhometest::spinUntil([&] {
            QCoreApplication::processEvents();
            // isLoadDone() turns true whether or not the card was found, which makes it the right
            // thing to wait for in both cases; isLoaded() tells them apart.
            return form->isLoadDone();
        }));
        QCOMPARE(form->isLoaded(), found);
        QCOMPARE(int(env.requestsTo(QStringLiteral("customer_jobsheet_dashboard_list")).size()),
                 pagesAsked);
        auto& complaints = form->controller()->serviceSelectionController->selectedComplaints;
        if (!found) {
            QCOMPARE(window.toast(), QStringLiteral("Invalid jobsheet ID"));
            // A submit after a failed load must send nothing, since there is no job card behind
            // the form.
            testsupport::runTask(form->handleSubmit());
            QVERIFY(env.requestsTo(QStringLiteral("customer_shop_jobcard_update")).isEmpty());
            return;
        }
        // Each card from page() has two complaints, and "Noise" comes first as in the record.
        QCOMPARE(complaints.size(), 2);
        QCOMPARE(complaints.at(0).name, std::optional<QString>(QStringLiteral("Noise")));
    }

    void submitSendsOnceAndClosesWithTrue() {
        hometest::ApiEnvironment env;
        hometest::AppWindow window;
        window.window.show();
        env.answer("customer_jobsheet_dashboard_list", page(41, 41, 1));
        const QString update = QStringLiteral("/api/customer_shop_jobcard_update");
        // Held back so that a second press can be made while the first update is still running.
        env.server.setAnswer(update,
                             testsupport::FakeAnswer::json(R"json({"status":1})json").heldBack());
        CustomerShopJobcardForm* form = nullptr;
        auto pending = window.navigator.push(
            [&form](const platform::nav::RouteSettings&) -> QWidget* {
                form = new CustomerShopJobcardForm(QStringLiteral("41"), false);
                return form;
            },
            QStringLiteral("CustomerShopJobcardForm"));
        QVERIFY(form && pending);
        // The wait on the route's result starts before the form can close; the task is finished at
        // the end of the test, where it yields the value the form closed with.
        auto closing = platform::async::PendingResult::wait(pending);
        QVERIFY(userhometest::spinUntil([&] {
            QCoreApplication::processEvents();
            return form->isLoaded();
        }));
        // Moves the test clock past the form's validation delay, so that the submit comes after
        // it.
        env.clock.advance(CustomerShopJobcardForm::kValidationDelayMs);
        QCoreApplication::processEvents();
        QCOMPARE(form->form()->submitLabel().isEmpty(), false);
        // A QCoro task starts running when it is called, so the update is already under way. The
        // task is kept, to be finished after the reply is released.
        auto submitting = form->handleSubmit();
        QCoreApplication::processEvents();
        QVERIFY(form->controller()->isUpdating.get());
        // A press while the update runs sends nothing.
        form->form()->submit();
        QCoreApplication::processEvents();
        QCOMPARE(window.toast(), QStringLiteral("Please fill all required fields"));
        QVERIFY(env.server.waitForHeld(update, 1));
        // One more exchange with the server gives a second update request time to arrive before
        // the count.
        QVERIFY(env.server.roundTrip());
        QCOMPARE(int(env.server.requestsTo(update).size()), 1);
        QVERIFY(env.server.releaseHeld(update));
        // The task cannot be copied, so it is moved into runTask, which carries the submission
        // through to its end.
        testsupport::runTask(std::move(submitting));
        // Counted again after the reply, in case the second press had only been put off until the
        // first was done.
        QCOMPARE(int(env.server.requestsTo(update).size()), 1);
        // The form closes with true, the value on which the tab asks for page 1 again in
        // tapOpensByLoginType.
        QCOMPARE(testsupport::runTask(std::move(closing)), QVariant(true));
        QCOMPARE(window.toast(), QStringLiteral("Jobcard updated successfully"));
    }
};

VELKORA_TEST(CustomerJobCardTest)
#include "tst_customer_job_card.moc"
