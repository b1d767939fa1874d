// The campaign controller: the first load and the templates it offers, the list's acceptance
// and paging, the search, the pause or start toggle and its outcomes, the recipients and
// "select all users", and the create request with its outcomes.
#include "campaign_fixture.h"

#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using campaigntest::customer;
using campaigntest::customerPage;
using campaigntest::Fixture;
using campaigntest::kCustomers;
using campaigntest::kList;
using campaigntest::listAnswer;
using campaigntest::titlesOf;
using corvane::CampaignToggle;
using corvane::WhatsAppCampaignController;

namespace {

// The server double's setAnswer(), queueAnswers(), waitForHeld() and releaseHeld() are given the
// full path, while env.answer() and requestsTo() take the bare endpoint. For example,
// "campaign_list" becomes "/api/campaign_list".
QString path(const QString& endpoint) {
    return QStringLiteral("/api/") + endpoint;
}

// The whole body as one line of JSON. Comparing against it fails on an extra key as well as on a
// wrong value, which is how the tests prove that unset fields are left out.
QString bodyText(const testsupport::RecordedRequest& request) {
    return platform::json::compactJson(request.json());
}

} // namespace

// The slots get their controller from Fixture::controller(), which returns after campaigns and
// templates have loaded, so one campaign_list request is already on record. runTask() drives a
// call to its end. Where two calls must overlap, the first task is kept in a variable with its
// answer held back, and is finished only after the second has been tried.
class CampaignControllerTest : public QObject {
    Q_OBJECT
private slots:
    void openingLoadsCampaignsAndApprovedTemplates() {
        Fixture f;
        auto c = f.controller();
        QCOMPARE(titlesOf(*c), QStringList({"c1", "c2"}));
        QCOMPARE(c->summary.get()->total, 2);
        // Only the exactly written "APPROVED" rows are offered.
        QCOMPARE(c->templates.size(), 1);
        QCOMPARE(c->templates.at(0).templateName, QStringLiteral("a"));
        // An empty search is not sent: only the page.
        QCOMPARE(hometest::keysOf(f.env.requestsTo(kList).first()), QStringList({"page"}));
        QCOMPARE(bodyText(f.env.requestsTo(QStringLiteral("whatsapp_template_list")).first()),
                 QStringLiteral("{}"));
        // Asking again returns the registered controller and not a second one, so its state is
        // shared by whoever looks it up.
        QCOMPARE(WhatsAppCampaignController::findOrPut(), c);
    }

    // Each row is the answer to a request for page 2, made when c1 and c2 are loaded as page 1 of
    // 2. An accepted answer adds c3 and moves to page 2; a rejected one leaves rows, page and
    // "more" untouched, so the same page can be asked for again.
    void listAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("more");
        const QStringList kept{"c1", "c2"};
        const QStringList added{"c1", "c2", "c3"};
        // The 200 here is the "status" inside the body, accepted just like 1. With 3 pages in
        // total, page 2 leaves one more to load.
        QTest::newRow("status 200 accepted")
            << listAnswer(campaigntest::campaigns(1, 3), 3, 200) << 200 << added << 2 << true;
        QTest::newRow("pages as text")
            << QByteArray(
                   R"({"status":1,"data":[{"id":3,"campaign_title":"c3"}],"total_page":"3"})")
            << 200 << added << 2 << true;
        // The row is still added, but the total falls back to 1, and page 2 is already past that,
        // so no more pages are due.
        QTest::newRow("pages no number is one page")
            << QByteArray(
                   R"({"status":1,"data":[{"id":3,"campaign_title":"c3"}],"total_page":"x"})")
            << 200 << added << 2 << false;
        QTest::newRow("status 0 keeps the rows")
            << listAnswer(campaigntest::campaigns(1, 3), 3, 0) << 200 << kept << 1 << true;
        QTest::newRow("no data keeps the rows")
            << QByteArray(R"({"status":1,"total_page":3})") << 200 << kept << 1 << true;
        // The body alone would be accepted; it is the HTTP code that rejects it.
        QTest::newRow("HTTP 500 keeps the rows")
            << listAnswer(campaigntest::campaigns(1, 3), 3) << 500 << kept << 1 << true;
        // Its data is empty, so the titles would look the same either way; that the page stays at
        // 1 shows the rejection. The toggle and create requests do accept a boolean success.
        QTest::newRow("boolean success keeps the rows")
            << QByteArray(R"({"success":true,"data":[]})") << 200 << kept << 1 << true;
    }
    void listAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QStringList, titles);
        QFETCH(int, page);
        QFETCH(bool, more);
        Fixture f;
        f.env.answer(kList, listAnswer(campaigntest::campaigns(2), 2));
        auto c = f.controller();
        QVERIFY(c->hasMore.get());
        f.env.answer(kList, answer, http);
        // Raised by hand because fetchCampaigns() is called directly here. The check further down
        // shows that the fetch lowers it after a rejected answer too; left up, it would stop
        // further paging.
        c->isLoadingMore.set(true);
        testsupport::runTask(c->fetchCampaigns(c->currentPage.get() + 1, false, true));
        QCOMPARE(titlesOf(*c), titles);
        QCOMPARE(c->currentPage.get(), page);
        QCOMPARE(c->hasMore.get(), more);
        QVERIFY(!c->isLoadingMore.get());
        // A failed page stays silent, unlike a failed toggle, submission or "select all", which
        // show a toast.
        QCOMPARE(f.window.toast(), QString());
    }

    // A page 2 asked for before the search must not be added to the search result, even when it
    // arrives last.
    void searchReloadsOnceAndDropsOlderPages() {
        Fixture f;
        f.env.answer(kList, listAnswer(campaigntest::campaigns(2), 3));
        auto c = f.controller();
        f.env.server.setAnswer(
            path(kList),
            testsupport::FakeAnswer::json(listAnswer(campaigntest::campaigns(2, 3), 3)).heldBack());
        c->isLoadingMore.set(true);
        auto nextPage = c->fetchCampaigns(2, false, true);
        // The request has to reach the server before the answer is replaced below, or page 2 would
        // get the "found" rows instead of the held ones.
        QVERIFY(f.env.server.waitForHeld(1));
        f.env.answer(kList, listAnswer(campaigntest::campaigns(1, 9, "found"), 1));
        c->updateSearch(QStringLiteral("fo"));
        // The second word comes 200 ms after the first, before the delay has run out, and starts
        // the delay anew; "fo" is therefore never sent.
        f.env.clock.advance(200);
        c->updateSearch(QStringLiteral("found"));
        f.env.clock.advance(WhatsAppCampaignController::kSearchDelayMs);
        QVERIFY(hometest::spinUntil([&c] { return titlesOf(*c) == QStringList{"found9"}; }));
        // The old page 2 is let go only after the search result is in place. If it were accepted,
        // c3 and c4 would follow found9.
        f.env.server.releaseHeld(path(kList));
        testsupport::runTask(std::move(nextPage));
        f.settle();
        QCOMPARE(titlesOf(*c), QStringList{"found9"});
        const auto requests = f.env.requestsTo(kList);
        // Three requests: the opening load, the held page 2 and one search for "found", which
        // starts again at page 1.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(hometest::textOf(requests.last(), "search"), QStringLiteral("found"));
        QCOMPARE(hometest::valueOf(requests.last(), "page"), QStringLiteral("1"));
    }

    void toggleMapping_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("none");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("requested");
        const int orange = int(CampaignToggle::Tone::orange);
        const int green = int(CampaignToggle::Tone::green);
        // For the rows without a toggle, the remaining columns are fillers that toggleMapping()
        // doesn't compare.
        QTest::newRow("Completed") << "Completed" << true << "" << 0 << ""
                                   << "";
        // A null QString stands for a missing status; toggleMapping() turns it into std::nullopt.
        // An empty but non-null text would be passed on as a word.
        QTest::newRow("no status") << QString() << true << "" << 0 << ""
                                   << "";
        // Upper and lower case don't matter. "start" and "running" both count as running and offer
        // Pause; any other word but "completed" offers Start, even an unknown one.
        QTest::newRow("START") << "START" << false << "pause" << orange << "Pause"
                               << "pause";
        QTest::newRow("Running") << "Running" << false << "pause" << orange << "Pause"
                                 << "pause";
        QTest::newRow("pause") << "Pause" << false << "play_arrow" << green << "Start"
                               << "start";
        QTest::newRow("paused") << "PAUSED" << false << "play_arrow" << green << "Start"
                                << "start";
        QTest::newRow("pending") << "pending" << false << "play_arrow" << green << "Start"
                                 << "start";
        QTest::newRow("unknown") << "queued" << false << "play_arrow" << green << "Start"
                                 << "start";
    }
    void toggleMapping() {
        QFETCH(QString, status);
        QFETCH(bool, none);
        QFETCH(QString, icon);
        QFETCH(int, tone);
        QFETCH(QString, verb);
        QFETCH(QString, requested);
        // campaignToggle() is static and depends on the word alone, so no Fixture or server is
        // needed.
        const auto toggle = WhatsAppCampaignController::campaignToggle(
            status.isNull() ? std::nullopt : std::optional<QString>(status));
        QCOMPARE(!toggle.has_value(), none);
        if (toggle) {
            QCOMPARE(toggle->icon, icon);
            QCOMPARE(int(toggle->tone), tone);
            QCOMPARE(toggle->verb, verb);
            QCOMPARE(toggle->requested, requested);
        }
    }

    // rowStatus is what campaign 2 holds afterwards: the requested word after a success, its old
    // "running" after any failure.
    void toggleOutcome_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("rowStatus");
        QTest::newRow("status 1") << QByteArray(R"({"status":1})") << 200 << false
                                  << "Status updated successfully"
                                  << "pause";
        QTest::newRow("success true")
            << QByteArray(R"({"success":true,"message":"Campaign paused"})") << 200 << false
            << "Campaign paused"
            << "pause";
        // When both keys are present, "status" decides: 0 is a failure although "success" is 1.
        // The server's message is shown for failures as well.
        QTest::newRow("status 0 with message")
            << QByteArray(R"({"status":0,"success":1,"message":"Already done"})") << 200 << false
            << "Already done"
            << "running";
        QTest::newRow("status 0 without message")
            << QByteArray(R"({"status":0})") << 200 << false << "Failed to update status"
            << "running";
        QTest::newRow("500") << QByteArray("{}") << 500 << false << "Server error: 500"
                             << "running";
        // The answer and the HTTP code of this row are not used, because the request goes to a
        // port that refuses the connection. The toast is only the start of the real text, as the
        // rest describes the network error.
        QTest::newRow("refused") << QByteArray() << 200 << true
                                 << "Error updating status: Exception: "
                                 << "running";
    }
    void toggleOutcome() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        QFETCH(QString, rowStatus);
        Fixture f;
        auto c = f.controller();
        f.env.answer(QStringLiteral("whatsapp_campaign_status_update"), answer, http);
        testsupport::RefusedPort port;
        // Optional so that the override begins only for the refused row, and only after the first
        // load has gone through to the server double.
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        if (refused)
            offline.emplace(port.baseUrl());
        // The request is worked out from the word passed in: "Running" asks for "pause". Id 2 is
        // the campaign at index 1.
        testsupport::runTask(c->updateCampaignStatus(2, QStringLiteral("Running"), f.page));
        offline.reset();
        QVERIFY2(f.window.toast().startsWith(toast), qPrintable(f.window.toast()));
        if (!refused)
            QCOMPARE(f.window.toast(), toast);
        QCOMPARE(c->campaigns.at(1).status, rowStatus);
        QCOMPARE(c->campaigns.at(0).status, QStringLiteral("running"));
        QVERIFY(!c->isStatusUpdating.get());
        // Both the flag and the id are cleared after every outcome; a flag left up would block
        // further toggles.
        QVERIFY(!c->updatingCampaignId.get().has_value());
        // A refused request never reaches the double, so there would be no first request to read.
        if (!refused)
            QCOMPARE(
                bodyText(
                    f.env.requestsTo(QStringLiteral("whatsapp_campaign_status_update")).first()),
                QStringLiteral(R"({"campaign_id":2,"status":"pause"})"));
    }

    void toggleEdges() {
        Fixture f;
        auto c = f.controller();
        const QString update = QStringLiteral("whatsapp_campaign_status_update");
        // A completed campaign sends nothing.
        testsupport::runTask(c->updateCampaignStatus(1, QStringLiteral("COMPLETED"), f.page));
        // A round trip to the server gives a request sent by mistake time to be recorded before
        // zero is expected.
        f.settle();
        QCOMPARE(f.requestsTo(update), 0);
        // A second press while one runs sends nothing; a page closed before the answer sees no
        // toast and its row keeps its word.
        f.env.server.setAnswer(path(update),
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        // The call runs up to its first wait at once, so the flag and the id are already set when
        // the next lines read them, before any event is processed.
        auto first = c->updateCampaignStatus(1, QStringLiteral("pause"), f.page);
        QVERIFY(c->isStatusUpdating.get());
        QCOMPARE(c->updatingCampaignId.get(), 1);
        // This press is for another campaign, yet it sends nothing: a running change blocks
        // toggles for the whole controller, not just for its own row.
        testsupport::runTask(c->updateCampaignStatus(2, QStringLiteral("running"), f.page));
        QVERIFY(f.env.server.waitForHeld(path(update), 1));
        // Deleting the child widget takes it out of its window, and the QPointer turns null, so
        // nothing deletes it twice. The request must already be held by then, so that the page
        // closes while its answer is still due.
        delete f.page.data();
        f.env.server.releaseHeld(path(update));
        testsupport::runTask(std::move(first));
        f.settle();
        QCOMPARE(f.requestsTo(update), 1);
        QCOMPARE(hometest::textOf(f.env.requestsTo(update).first(), "status"),
                 QStringLiteral("start"));
        QCOMPARE(f.window.toast(), QString());
        // The server accepted "start", but with the page gone the row isn't changed. The busy flag
        // is still lowered, or the next page could toggle nothing.
        QCOMPARE(c->campaigns.at(0).status, QStringLiteral("running"));
        QVERIFY(!c->isStatusUpdating.get());
    }

    // The setup number picks the branch in createBody() that fills the form. Bodies are compared
    // whole, so a field that isn't set has to be absent rather than empty.
    void createBody_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("body");
        // resetForm() preselects "customer", so that type is sent although nothing was ticked. The
        // spaces around the title are trimmed in the request only.
        QTest::newRow("nothing chosen")
            << 0
            << R"({"campaign_title":"Diwali offer","template_id":"1","customer_type":"customer",)"
               R"("schedule_type":"now"})";
        // Tata and Honda are both ticked, but the body carries just the first of them.
        QTest::newRow("every filter and two recipients")
            << 1
            << R"({"campaign_title":"Diwali offer","template_id":"1","company_brand":"Tata",)"
               R"("vehicle_type":"2","fuel_type":"3","gear_type":"1","customer_group_id":"8",)"
               R"("customer_type":"account_customer","direct_contact":"5,9","schedule_type":"now"})";
        // An empty string as the ticked type means all types, and customer_type is then left out
        // of the body.
        QTest::newRow("all types")
            << 2 << R"({"campaign_title":"Diwali offer","template_id":"1","schedule_type":"now"})";
        QTest::newRow("scheduled in the evening")
            << 3
            << R"({"campaign_title":"Diwali offer","template_id":"1","customer_type":"customer",)"
               R"("schedule_type":"later","schedule_at":"2025-03-07 21:05:00"})";
    }
    void createBody() {
        QFETCH(int, setup);
        QFETCH(QString, body);
        Fixture f;
        f.env.answer(QStringLiteral("campaign_create"), R"({"status":1})");
        auto c = f.controller();
        c->resetForm();
        c->titleController.setText(QStringLiteral("  Diwali offer "));
        c->selectedTemplateId.set(QStringLiteral("1"));
        if (setup == 1) {
            c->selectedCompanyBrands.assignAll({QStringLiteral("Tata"), QStringLiteral("Honda")});
            c->selectedVehicleTypes.assignAll({QStringLiteral("2")});
            c->selectedFuelTypes.assignAll({QStringLiteral("3")});
            c->selectedGearTypes.assignAll({QStringLiteral("1")});
            c->selectedCustomerTypes.assignAll({QStringLiteral("account_customer")});
            // Takes the ticked lists over into the single values of the form;
            // resetFormClearsTheForm() checks two of them, gearType and customerType.
            c->applyFilters();
            c->customerGroupId.set(QStringLiteral("8"));
            c->addDirectContact(customer(5));
            c->addDirectContact(customer(9));
            // A repeated id and a customer without an id are both ignored, so 5, 9, 5 and none
            // give "5,9".
            c->addDirectContact(customer(5));
            c->addDirectContact(customer(std::nullopt));
        } else if (setup == 2) {
            c->selectedCustomerTypes.assignAll({QString()});
            c->applyFilters();
        } else if (setup == 3) {
            c->isScheduled.set(true);
            // The 42 seconds are dropped: 21:05:42 is sent as 21:05:00, on the 24-hour clock.
            c->scheduledAt.set(QDateTime(QDate(2025, 3, 7), QTime(21, 5, 42)));
        }
        QVERIFY(testsupport::runTask(c->submitCampaign(f.page)));
        QCOMPARE(bodyText(f.env.requestsTo(QStringLiteral("campaign_create")).first()), body);
        QCOMPARE(f.window.toast(), QStringLiteral("Campaign created successfully!"));
        // The form is not cleared by a submission.
        QCOMPARE(c->titleController.text(), QStringLiteral("  Diwali offer "));
    }

    // "accepted" is what submitCampaign() returns to its caller. The server's message takes
    // precedence over the built-in text, for a success and for a refusal.
    void createOutcome_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("message first") << QByteArray(R"({"status":1,"message":"Scheduled"})") << 200
                                       << false << "Scheduled" << true;
        QTest::newRow("success true") << QByteArray(R"({"success":true})") << 200 << false
                                      << "Campaign created successfully!" << true;
        QTest::newRow("refusal") << QByteArray(R"({"status":0,"message":"No credit"})") << 200
                                 << false << "No credit" << false;
        QTest::newRow("refusal without message") << QByteArray(R"({"status":0})") << 200 << false
                                                 << "Failed to create campaign." << false;
        QTest::newRow("500") << QByteArray("{}") << 500 << false << "Server error: 500" << false;
        QTest::newRow("refused") << QByteArray() << 200 << true << "Error: Exception: " << false;
    }
    void createOutcome() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        QFETCH(bool, accepted);
        Fixture f;
        auto c = f.controller();
        // No template is chosen, and the request goes out all the same: submitCampaign() doesn't
        // stop on an incomplete form.
        c->titleController.setText(QStringLiteral("t"));
        f.env.answer(QStringLiteral("campaign_create"), answer, http);
        testsupport::RefusedPort port;
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        if (refused)
            offline.emplace(port.baseUrl());
        QCOMPARE(testsupport::runTask(c->submitCampaign(f.page)), accepted);
        QVERIFY2(f.window.toast().startsWith(toast), qPrintable(f.window.toast()));
        if (!refused)
            QCOMPARE(f.window.toast(), toast);
        // Must be down after a failure as well, since a submission is turned away while another
        // one runs.
        QVERIFY(!c->isSubmitting.get());
    }

    // Both ways of getting false without an error: a second call while one runs, and a page closed
    // before its answer.
    void createWhilePageClosesOrRuns() {
        Fixture f;
        auto c = f.controller();
        const QString create = QStringLiteral("campaign_create");
        f.env.server.setAnswer(path(create),
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        auto first = c->submitCampaign(f.page);
        QVERIFY(!testsupport::runTask(c->submitCampaign(f.page)));
        QVERIFY(f.env.server.waitForHeld(path(create), 1));
        delete f.page.data();
        f.env.server.releaseHeld(path(create));
        // False although the server answered with status 1, so a false result doesn't prove that
        // no campaign was created.
        QVERIFY(!testsupport::runTask(std::move(first)));
        f.settle();
        QCOMPARE(f.requestsTo(create), 1);
        QCOMPARE(f.window.toast(), QString());
        QVERIFY(!c->isSubmitting.get());
    }

    // Pages of 2, 1 and 2 customers have to end up as one selection of 5, in the order they were
    // loaded.
    void selectAllPagesInOrder() {
        Fixture f;
        auto c = f.controller();
        c->selectedCompanyBrands.assignAll({QStringLiteral("Tata")});
        c->applyFilters();
        // Queued answers are handed out one per request. The total of 3 in the answers is what
        // tells the controller to go on to page 3 and stop there.
        f.env.server.queueAnswers(path(kCustomers),
                                  {testsupport::FakeAnswer::json(customerPage({1, 2}, 3)),
                                   testsupport::FakeAnswer::json(customerPage({3}, 3)),
                                   testsupport::FakeAnswer::json(customerPage({4, 5}, 3))});
        testsupport::runTask(
            c->toggleAllUsers(f.page, QStringLiteral("VIP"), QStringLiteral("ra")));
        const auto requests = f.env.requestsTo(kCustomers);
        QCOMPARE(requests.size(), 3);
        // Customer type and brand come from the filters of the form, while the search text and
        // group name come from the arguments. Filters that aren't set are left out, as they are in
        // the create request.
        QCOMPARE(bodyText(requests.at(0)),
                 QStringLiteral(R"({"search":"ra","page":1,"type":"customer","group_name":"VIP",)"
                                R"("company_brand":"Tata"})"));
        QCOMPARE(hometest::valueOf(requests.at(2), "page"), QStringLiteral("3"));
        QCOMPARE(c->directContact.get(), QStringLiteral("1,2,3,4,5"));
        QVERIFY(c->allUsersSelected.get());
        QCOMPARE(f.window.toast(), QStringLiteral("Selected 5 users."));
        QVERIFY(!c->isSubmitting.get());
        // Removing one clears "all selected"; pressing again while all are selected clears all.
        c->removeDirectContact(customer(3));
        QVERIFY(!c->allUsersSelected.get());
        QCOMPARE(c->directContact.get(), QStringLiteral("1,2,4,5"));
        // Set by hand while 1, 2, 4 and 5 are still selected: it is this flag, not the number of
        // selected users, that makes the next press clear the selection.
        c->allUsersSelected.set(true);
        testsupport::runTask(c->toggleAllUsers(f.page, QString(), QString()));
        QCOMPARE(c->selectedUsers.size(), 0);
        QCOMPARE(c->directContact.get(), QString());
        f.settle();
        // Still the three requests from before, since clearing asks the server for nothing.
        QCOMPARE(f.requestsTo(kCustomers), 3);
    }

    // In none of these cases may part of the customers be taken over: 77, chosen by hand
    // beforehand, has to remain as the sole recipient.
    void selectAllIsAllOrNothing_data() {
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("refused");
        QTest::newRow("page 2 answered 500") << 500 << false;
        // The id on page 2 is the text "3" instead of a number, which makes the whole page
        // unreadable despite its status 1.
        QTest::newRow("page 2 unreadable") << 200 << false;
        // This one already fails at page 1, as no request reaches the server and the queued
        // answers stay unused.
        QTest::newRow("refused") << 200 << true;
    }
    void selectAllIsAllOrNothing() {
        QFETCH(int, http);
        QFETCH(bool, refused);
        Fixture f;
        auto c = f.controller();
        c->addDirectContact(customer(77));
        // Page 1 announces 3 pages, but two answers are enough, because the run ends at the bad
        // page 2. Customers 1 and 2 were read by then and are dropped again.
        f.env.server.queueAnswers(
            path(kCustomers), {testsupport::FakeAnswer::json(customerPage({1, 2}, 3)),
                               testsupport::FakeAnswer::json(
                                   R"({"status":1,"data":[{"id":"3"}],"total_page":3})", http)});
        testsupport::RefusedPort port;
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        if (refused)
            offline.emplace(port.baseUrl());
        testsupport::runTask(c->toggleAllUsers(f.page, QString(), QString()));
        QCOMPARE(c->directContact.get(), QStringLiteral("77"));
        QVERIFY(!c->allUsersSelected.get());
        QCOMPARE(f.window.toast(), QStringLiteral("Failed to select all users."));
        QVERIFY(!c->isSubmitting.get());
    }

    void selectAllPressedWhileRunning() {
        Fixture f;
        auto c = f.controller();
        f.env.server.setAnswer(path(kCustomers),
                               testsupport::FakeAnswer::json(customerPage({1}, 1)).heldBack());
        auto first = c->toggleAllUsers(f.page, QString(), QString());
        // Returns while the first run still waits for its answer, so it neither starts a second
        // run nor clears what is selected.
        testsupport::runTask(c->toggleAllUsers(f.page, QString(), QString()));
        QVERIFY(f.env.server.waitForHeld(path(kCustomers), 1));
        f.env.server.releaseHeld(path(kCustomers));
        testsupport::runTask(std::move(first));
        f.settle();
        // One page in total means one request for one run; a second request could only come from
        // the second press.
        QCOMPARE(f.requestsTo(kCustomers), 1);
        QCOMPARE(c->directContact.get(), QStringLiteral("1"));
    }

    // Fills the form first, so that the checks after resetForm() can't pass merely because the
    // fields were still untouched.
    void resetFormClearsTheForm() {
        Fixture f;
        auto c = f.controller();
        c->titleController.setText(QStringLiteral("x"));
        c->selectedTemplateId.set(QStringLiteral("1"));
        c->customerGroupId.set(QStringLiteral("4"));
        c->selectedGearTypes.assignAll({QStringLiteral("2")});
        c->selectedCustomerTypes.assignAll({QStringLiteral("customer_lead")});
        // Without this step gearType and customerType would still hold their starting values, and
        // clearing them would prove nothing.
        c->applyFilters();
        c->addDirectContact(customer(5));
        c->isScheduled.set(true);
        c->scheduledAt.set(QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
        c->titleError.set(true);
        c->resetForm();
        QCOMPARE(c->titleController.text(), QString());
        QVERIFY(!c->selectedTemplateId.get().has_value());
        QCOMPARE(c->customerGroupId.get(), QString());
        QCOMPARE(c->gearType.get(), QString());
        // The customer type goes back to "customer", not to empty. The ticked list is set to
        // match, so applying the filters right after a reset keeps that type.
        QCOMPARE(c->customerType.get(), QStringLiteral("customer"));
        QCOMPARE(c->selectedCustomerTypes.get(), QList<QString>({"customer"}));
        QCOMPARE(c->directContact.get(), QString());
        QVERIFY(!c->isScheduled.get() && !c->scheduledAt.get().has_value());
        QVERIFY(!c->titleError.get());
        QCOMPARE(c->selectedUsers.size(), 0);
    }
};

// The name in the .moc include below follows this file's name; rename the two together, or the
// code for Q_OBJECT won't be found.
VELKORA_TEST(CampaignControllerTest)
#include "tst_campaign_controller.moc"
