/*
 * Runs ActivityWidget against a fake API server and checks the request each subject sends, paging,
 * refresh, and the change from one subject to another. The panel asks its ActivityListController
 * for rows; the controller is registered under a tag made from the endpoint, so panels on the same
 * endpoint share one. That sharing is why late answers matter here. The remaining tests need no
 * server: they feed JSON to the parser that groups salesman visits into days, and to the visit
 * model itself.
 */
#include "support/test_registry.h"

#include "panels_fixture.h"

#include "corvane/models/salesmen/salesmen_garage_activities_entity.h"
#include "corvane/widget/cards/activity/activity_card.h"
#include "corvane/widget/screen/history/activity_widget.h"
#include "platform/async/fire_and_forget.h"
#include "support/fake_answer.h"
#include "support/log_capture.h"

#include <QLabel>
#include <QTest>

#include <boost/json/parse.hpp>

#include <memory>

using corvane::ActivityListController;
using corvane::ActivityWidget;
using corvane::GenericActivityCard;
using panelstest::Environment;
using panelstest::kActivity;
using panelstest::waitFor;
using testsupport::FakeAnswer;

namespace {

using Options = ActivityWidget::Options;

// Labels in row order, with "-" for a day that has none, so that a missing label still takes its
// place in the comparison.
QStringList labelsOf(const ActivityListController& controller) {
    QStringList labels;
    for (const auto& day : controller.rows.get())
        labels << day.dateLabel.value_or(QStringLiteral("-"));
    return labels;
}

// The panel gets a size and is shown so that its list has room to build cards, which the paging
// test looks up. The caller owns it, and resetting the pointer closes the panel.
std::unique_ptr<ActivityWidget> open(Options options) {
    auto panel = std::make_unique<ActivityWidget>(
        QStringLiteral("Record"), [] {}, options);
    panel->resize(480, 640);
    panel->show();
    return panel;
}

// Returned by value, because as_object only refers into the temporary that parse returns.
platform::json::JsonObject objectOf(const char* text) {
    return boost::json::parse(text).as_object();
}

} // namespace

// Lets Options travel through a QTest data column. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Options)

class ActivityPanelsTest : public QObject {
    Q_OBJECT
private slots:
    // Bodies are compared byte for byte, so the order of the keys counts too: the subject first,
    // then page, with ids as strings and page as a number. Rows that name no endpoint must reach
    // the default one, kActivity.
    void requestBodies_data() {
        QTest::addColumn<Options>("options");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title");
        QTest::newRow("job sheet")
            << Options{.actionModal = "job_sheet", .jobsheetId = "12"} << kActivity
            << QByteArray(R"({"action_modal":"job_sheet","jobsheet_id":"12","page":1})")
            << "Activity";
        QTest::newRow("order") << Options{.actionModal = "order", .orderId = "31"} << kActivity
                               << QByteArray(R"({"action_modal":"order","order_id":"31","page":1})")
                               << "Activity";
        QTest::newRow("lead") << Options{.actionModal = "customer_lead", .leadId = "8"} << kActivity
                              << QByteArray(
                                     R"({"action_modal":"customer_lead","lead_id":"8","page":1})")
                              << "Activity";
        // The request still goes out, although the only id given is left out of its body.
        QTest::newRow("salesman access: the activity id is not sent")
            << Options{.actionModal = "salesmen_access", .activityId = "77"} << kActivity
            << QByteArray(R"({"action_modal":"salesmen_access","page":1})") << "Activity";
        QTest::newRow("salesman activity")
            << Options{.endpoint = "salesman_user_activity", .profileId = "9"}
            << "/api/salesman_user_activity" << QByteArray(R"({"profile_id":"9","page":1})")
            << "Activity";
        // The same profile id as in the row above; the endpoint alone changes the title to
        // History.
        QTest::newRow("salesman history")
            << Options{.endpoint = "salesman_user_history", .profileId = "9"}
            << "/api/salesman_user_history" << QByteArray(R"({"profile_id":"9","page":1})")
            << "History";
    }
    void requestBodies() {
        QFETCH(Options, options);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        // Declared before the panel so that it is destroyed after it: the server must outlive the
        // widget that talks to it, and the registry is emptied last.
        Environment env;
        env.server->setAnswer(path, FakeAnswer::json(panelstest::days({})));
        auto panel = open(options);
        QVERIFY(env.server->waitForRequestsTo(path, 1));
        QCOMPARE(env.server->lastRequest().body, body);
        QCOMPARE(panel->title(), title);
        QVERIFY(platform::state::Registry::instance().isRegistered<ActivityListController>(
            ActivityWidget::tagFor(options.endpoint)));
        QVERIFY(waitFor([&] { return panel->showsEmptyState(); }));
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("emptyTitle"))->text(),
                 QStringLiteral("No Activity"));
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("emptyText"))->text(),
                 QStringLiteral("No activity found for this item"));
        // The round trip brings in whatever else was sent, so a second fetch would show up in the
        // count below.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.server->requestsTo(path).size(), 1);
    }

    void aSubjectWithoutIdsFetchesNothing() {
        Environment env;
        auto panel = open(Options{.actionModal = "job_sheet"});
        // A count of zero proves something only once a request already on its way has had time to
        // arrive.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.server->requests().size(), 0);
        QVERIFY(panel->showsEmptyState());
    }

    void pagingAndDaysSpanningPages() {
        Environment env;
        // Handed out in this order: page 1, page 2, an empty page 3 that ends the paging, and the
        // first page again for the refresh.
        env.server->queueAnswers(kActivity,
                                 {FakeAnswer::json(panelstest::days({"Today", "Yesterday"})),
                                  FakeAnswer::json(panelstest::days({"Yesterday"})),
                                  FakeAnswer::json(panelstest::days({})),
                                  FakeAnswer::json(panelstest::days({"Today"}))});
        auto panel = open(Options{.actionModal = "job_sheet", .jobsheetId = "12"});
        auto controller = panel->controller();
        QVERIFY(waitFor([&] { return controller->rows.size() == 2; }));
        platform::async::fireAndForget(controller->loadMoreData());
        QVERIFY(waitFor([&] { return controller->rows.size() == 3; }));
        // A day spanning two pages shows as two strips.
        QCOMPARE(labelsOf(*controller), QStringList({"Today", "Yesterday", "Yesterday"}));
        // The rows change before the list has built their cards, so the third card is waited for
        // and not read at once.
        QVERIFY(waitFor([&] { return panel->list()->cardAt(2) != nullptr; }));
        QCOMPARE(panel->list()->cardAt(2)->findChild<QLabel*>(QStringLiteral("dayStrip"))->text(),
                 QStringLiteral("YESTERDAY"));
        // These answers carry no total_page, so it is the page without days that clears hasMore.
        platform::async::fireAndForget(controller->loadMoreData());
        QVERIFY(waitFor([&] { return !controller->hasMore.get(); }));
        QCOMPARE(env.server->lastRequest().body,
                 QByteArray(R"({"action_modal":"job_sheet","jobsheet_id":"12","page":3})"));
        // With hasMore cleared, this call must send nothing: the count stays at 3.
        platform::async::fireAndForget(controller->loadMoreData());
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.server->requestsTo(kActivity).size(), 3);
        // A refresh replaces the three rows by the one it receives, starts again at page 1 and
        // sets hasMore, so that paging can go on.
        panel->refresh();
        QVERIFY(waitFor([&] { return controller->rows.size() == 1; }));
        QVERIFY(controller->hasMore.get());
        QCOMPARE(env.server->lastRequest().body,
                 QByteArray(R"({"action_modal":"job_sheet","jobsheet_id":"12","page":1})"));
    }

    void aLeadAfterAJobSheetNeverShowsTheJobSheetsRows() {
        Environment env;
        // The first answer comes at once; the other two are held until released, which lets the
        // test choose the order in which they arrive.
        env.server->queueAnswers(kActivity,
                                 {FakeAnswer::json(panelstest::days({"job-1"})),
                                  FakeAnswer::json(panelstest::days({"job-2"})).heldBack(),
                                  FakeAnswer::json(panelstest::days({"lead-1"})).heldBack()});
        auto first = open(Options{.actionModal = "job_sheet", .jobsheetId = "12"});
        auto controller = first->controller();
        QVERIFY(waitFor([&] { return controller->rows.size() == 1; }));
        // Page 2 of the job sheet is still unanswered when its panel is destroyed.
        platform::async::fireAndForget(controller->loadMoreData());
        QVERIFY(env.server->waitForHeld(kActivity, 1));
        first.reset();

        // The id is again 12, so only the kind of subject and the name of the id differ. The
        // controller is the same object, still holding job-1 until the new subject clears it.
        auto second = open(Options{.actionModal = "customer_lead", .leadId = "12"});
        QCOMPARE(second->controller(), controller);
        QVERIFY(env.server->waitForHeld(kActivity, 2));
        QCOMPARE(controller->rows.size(), 0);
        QVERIFY(second->showsSpinner());
        // The lead's answer is let through first and the older job sheet answer after it. The late
        // one must be dropped: if it were taken in, job-2 would appear among the labels.
        QVERIFY(env.server->releaseNewestHeld(kActivity));
        QVERIFY(waitFor([&] { return controller->rows.size() == 1; }));
        QVERIFY(env.server->releaseHeld(kActivity));
        QVERIFY(env.server->roundTrip());
        QCOMPARE(labelsOf(*controller), QStringList({"lead-1"}));
    }

    void salesmanVisitsGroupByDay() {
        // Visits 1 and 3 share a date and visit 2 has none, so the days come in order of first
        // appearance: 2025-01-15 with ids 1 and 3, then Unknown Date with id 2.
        const auto answer = ActivityWidget::parseAnswer(objectOf(
            R"({"status":1,"total_page":4,"salesman_activities":[)"
            R"({"id":1,"remark":"Met owner","sales_man_name":"Ravi","callstatus":"Interested",)"
            R"("visited_date":"2025-01-15 10:30:00"},)"
            R"({"id":2,"remark":5,"sales_man_name":"Ravi","callstatus":"Callback",)"
            R"("visited_date":""},)"
            R"({"id":3,"sales_man_name":"Ravi","callstatus":"Visited",)"
            R"("visited_date":"2025-01-15 16:00:00"}]})"));
        QCOMPARE(answer.status, 1);
        // The answer holds neither a message nor a current page; Success and 1 are the defaults.
        QCOMPARE(answer.message, QStringLiteral("Success"));
        QCOMPARE(answer.totalPage, 4);
        QCOMPARE(answer.currentPage, 1);
        const auto& days = *answer.data;
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0).dateLabel, QStringLiteral("2025-01-15"));
        QCOMPARE(days.at(0).activities->size(), 2);
        QCOMPARE(days.at(0).activities->at(1).id, 3);
        // A visit is mapped onto an ordinary activity: callstatus becomes the action, remark the
        // description, sales_man_name the user and visited_date the creation time.
        const auto& first = days.at(0).activities->at(0);
        QCOMPARE(first.loginType, QStringLiteral("Salesman"));
        QCOMPARE(first.action, QStringLiteral("Interested"));
        QCOMPARE(first.description, QStringLiteral("Met owner"));
        QCOMPARE(first.userInfo->username, QStringLiteral("Ravi"));
        QCOMPARE(first.createdDate, QStringLiteral("2025-01-15 10:30:00"));
        QCOMPARE(days.at(1).dateLabel, QStringLiteral("Unknown Date"));
        // The remark was the number 5 in the JSON and is read as text.
        QCOMPARE(days.at(1).activities->at(0).description, QStringLiteral("5"));

        // Built without a parent, so the test has to own the widget.
        std::unique_ptr<QWidget> strip(ActivityWidget::buildDateGroupCard(days.at(1)));
        QCOMPARE(strip->findChild<QLabel*>(QStringLiteral("dayStrip"))->text(),
                 QStringLiteral("UNKNOWN DATE"));
        std::unique_ptr<QWidget> group(ActivityWidget::buildDateGroupCard(days.at(0)));
        const auto cards = group->findChildren<GenericActivityCard*>();
        QCOMPARE(cards.size(), 2);
        QVERIFY(cards.at(0)->isFirst() && !cards.at(0)->isLast());
        QVERIFY(!cards.at(1)->isFirst() && cards.at(1)->isLast());
    }

    void unreadableSalesmanVisitsGiveNoDays() {
        testsupport::LogCapture logs;
        // A string where a list is expected is logged and gives an empty list of days, not an
        // absent one, so callers can still read data.
        const auto answer = ActivityWidget::parseAnswer(
            objectOf(R"({"salesman_activities":"none","total_page":1})"));
        QVERIFY(answer.data && answer.data->isEmpty());
        QVERIFY(logs.joined().contains(QStringLiteral("Error parsing salesman activity keys: ")));
    }

    void visitModelRoundTrip() {
        const auto visits = corvane::SalesmenGarageActivitiesEntity::fromJson(objectOf(
            R"({"salesman_activities":[{"id":1,"remark":null,"sales_man_name":7,)"
            R"("next_follow_up_date":"2025-02-01","callstatus":"Busy","time_ago":"2 days ago",)"
            R"("visited_date":"2025-01-15"}],"total_page":2.0})"));
        // The total arrives as 2.0 and is written back as 2, the name 7 becomes "7", and the null
        // remark is written as null instead of being dropped.
        QCOMPARE(visits.totalPage, 2);
        QCOMPARE(visits.salesmanActivities->at(0).salesManName, QStringLiteral("7"));
        QCOMPARE(visits.toString(),
                 QStringLiteral(R"({"salesman_activities":[{"id":1,"remark":null,)"
                                R"("sales_man_name":"7","next_follow_up_date":"2025-02-01",)"
                                R"("callstatus":"Busy","time_ago":"2 days ago",)"
                                R"("visited_date":"2025-01-15"}],"total_page":2})"));
        // A missing list stays absent, which keeps it apart from an empty one.
        const auto missing = corvane::SalesmenGarageActivitiesEntity::fromJson(objectOf("{}"));
        QVERIFY(!missing.salesmanActivities);
    }
};

VELKORA_TEST(ActivityPanelsTest)
#include "tst_activity_panels.moc"
