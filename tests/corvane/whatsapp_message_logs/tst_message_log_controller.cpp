// The message log controller against the API double: what opening sends, the body of every
// filter, paging until an empty page, a failure ending paging until a refresh, an older search
// overtaken by a newer one, and the date presets on the fake clock.
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/whatsapp_integration/controllers/whatsapp_message_log_controller.h"
#include "platform/state/registry.h"
#include "support/fake_answer.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::WhatsAppMessageLogController;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// The calls on env take this name as it stands, while those on env.server need "/api/" put before
// it.
const QString kLogs = QStringLiteral("whatsapp_message_log_list");

// A page of log rows numbered from `first`.
QByteArray page(int count, int first = 1, const char* prefix = "91") {
    // The number is the prefix followed by the counter, without padding: page(2) gives 911 and
    // 912, page(1, 3) gives 913 and page(1, 1, "abc") gives abc1. A count of 0 leaves messageLogs
    // an empty array, which is the answer that ends paging.
    JsonArray rows;
    for (int i = 0; i < count; ++i) {
        JsonObject row;
        row["send_number"] =
            QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(first + i).toStdString();
        row["status"] = "sent";
        rows.push_back(row);
    }
    JsonObject logs;
    logs["messageLogs"] = rows;
    JsonObject inner;
    inner["data"] = logs;
    JsonObject out;
    // Success has to be the number 1, since the strict reading of the list refuses the flag true.
    out["success"] = 1;
    out["data"] = inner;
    return hometest::jsonText(out);
}

// A row without a number is kept as an empty text, so the result has one entry for each row shown.
QStringList numbersOf(const WhatsAppMessageLogController& c) {
    QStringList out;
    for (const auto& row : c.logs.get())
        out.append(row.sendNumber.value_or(QString()));
    return out;
}

// The answers are in place before open() makes the controller, because opening sends both requests
// by itself. Anything else the first requests depend on must likewise be set before open().
struct Fixture {
    hometest::ApiEnvironment env;

    Fixture() {
        env.answer(kLogs, page(2));
        env.answer(QStringLiteral("whatsapp_template_list"),
                   R"({"status":1,"data":[{"id":1,"template_name":"bill_ready"}]})");
    }
    std::shared_ptr<WhatsAppMessageLogController> open() {
        auto c = platform::state::Registry::instance().put<WhatsAppMessageLogController>(
            [] { return std::make_shared<WhatsAppMessageLogController>(); });
        // Opening starts two independent requests, so both flags must drop before a test counts
        // requests or changes the answers.
        hometest::spinUntil([&c] { return !c->isLoading.get() && !c->isTemplatesLoading.get(); });
        return c;
    }
    // Needs at least one recorded list request. The tests compare the whole body as text, so a key
    // that should have been left out fails them as much as a wrong value.
    [[nodiscard]] QString lastBody() const {
        return platform::json::compactJson(env.requestsTo(kLogs).last().json());
    }
};

} // namespace

class MessageLogControllerTest : public QObject {
    Q_OBJECT
private slots:
    void openingSendsThePageAndOneTemplateRequest() {
        Fixture f;
        auto c = f.open();
        QCOMPARE(f.env.requestsTo(kLogs).size(), 1);
        QCOMPARE(f.lastBody(), QStringLiteral(R"({"page":1})"));
        const auto templates = f.env.requestsTo(QStringLiteral("whatsapp_template_list"));
        QCOMPARE(templates.size(), 1);
        QCOMPARE(platform::json::compactJson(templates.first().json()),
                 QStringLiteral(R"({"page":1})"));
        QCOMPARE(c->templates.size(), 1);
        QCOMPARE(numbersOf(*c), QStringList({"911", "912"}));
        // This is the page to ask for next, not the one shown: page 1 has arrived, so it reads 2.
        QCOMPARE(c->currentPage.get(), 2);
    }

    // The number picks the case in filterBodies(), and the text is the complete body expected
    // last. The preset dates are counted from 15 March 2028, the day set on the fake clock.
    void filterBodies_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("body");
        QTest::newRow("read and failed") << 0 << R"({"page":1,"status":"read,failed"})";
        QTest::newRow("type outgoing") << 1 << R"({"page":1,"type":"outgoing"})";
        QTest::newRow("All alone sends no key") << 2 << R"({"page":1})";
        QTest::newRow("All with others sends no key") << 3 << R"({"page":1})";
        QTest::newRow("name trimmed, search as typed")
            << 4 << R"({"page":1,"search":" ab ","template_name":"name"})";
        QTest::newRow("custom range")
            << 5 << R"({"page":1,"start_date":"2028-03-01","end_date":"2028-03-05"})";
        // 2028 is a leap year, so the month before March has to end on the 29th.
        QTest::newRow("last month in a leap year")
            << 6 << R"({"page":1,"start_date":"2028-02-01","end_date":"2028-02-29"})";
        QTest::newRow("this month")
            << 7 << R"({"page":1,"start_date":"2028-03-01","end_date":"2028-03-15"})";
        // Today counts as one of the seven days: the 9th to the 15th, both included.
        QTest::newRow("last 7 days")
            << 8 << R"({"page":1,"start_date":"2028-03-09","end_date":"2028-03-15"})";
        QTest::newRow("unknown label clears") << 9 << R"({"page":1})";
    }
    void filterBodies() {
        QFETCH(int, setup);
        QFETCH(QString, body);
        Fixture f;
        f.env.clock.setDateTime(QDateTime(QDate(2028, 3, 15), QTime(18, 0)));
        auto c = f.open();
        switch (setup) {
        case 0:
            // The labels are set capitalised but sent in lower case and joined by a comma, here
            // "read,failed".
            c->selectedStatuses.assignAll({QStringLiteral("Read"), QStringLiteral("Failed")});
            c->applyFilters();
            break;
        case 1:
            c->selectedTypes.assignAll({QStringLiteral("Outgoing")});
            c->applyFilters();
            break;
        case 2:
            c->selectedStatuses.assignAll({QStringLiteral("All")});
            c->applyFilters();
            break;
        case 3:
            c->selectedTypes.assignAll({QStringLiteral("Incoming"), QStringLiteral("All")});
            c->applyFilters();
            break;
        case 4:
            c->templateNameController.setText(QStringLiteral(" name "));
            // The search sends its request without applyFilters() and takes the waiting template
            // name along with it.
            c->updateSearch(QStringLiteral(" ab "));
            break;
        case 5:
            testsupport::runTask(c->applyCustomRange(QDate(2028, 3, 1), QDate(2028, 3, 5)));
            QCOMPARE(c->selectedPreset.get(), QStringLiteral("Custom Range"));
            break;
        case 6:
            testsupport::runTask(c->applyPreset(QStringLiteral("Last Month")));
            break;
        case 7:
            testsupport::runTask(c->applyPreset(QStringLiteral("This Month")));
            break;
        case 8:
            testsupport::runTask(c->applyPreset(QStringLiteral("Last 7 Days")));
            break;
        case 9:
            // The first preset puts dates in place, so that the unknown label has something to
            // clear.
            testsupport::runTask(c->applyPreset(QStringLiteral("Last 7 Days")));
            testsupport::runTask(c->applyPreset(QStringLiteral("Someday")));
            break;
        }
        // Opening accounts for one request and a filter for one more; case 9 applies two presets
        // and so expects three. The wait comes before lastBody(), which would otherwise still show
        // the opening request.
        QVERIFY(
            f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kLogs, setup == 9 ? 3 : 2));
        QCOMPARE(f.lastBody(), body);
    }

    void resetSendsOneRequestWithoutFilters() {
        Fixture f;
        auto c = f.open();
        // Setting these values sends nothing by itself, so the second request counted below is the
        // one from resetFilters().
        c->selectedStatuses.assignAll({QStringLiteral("Read")});
        c->selectedTypes.assignAll({QStringLiteral("Incoming")});
        c->templateNameController.setText(QStringLiteral("bill"));
        c->startDate.set(QDate(2028, 1, 1));
        c->endDate.set(QDate(2028, 1, 2));
        c->selectedPreset.set(QStringLiteral("Custom Range"));
        testsupport::runTask(c->resetFilters());
        // The round trip comes before the count, so that a surplus request would have time to show
        // up in it.
        f.env.server.roundTrip();
        QCOMPARE(f.env.requestsTo(kLogs).size(), 2);
        QCOMPARE(f.lastBody(), QStringLiteral(R"({"page":1})"));
        QCOMPARE(c->selectedPreset.get(), QString());
    }

    void pagesUntilAnEmptyPage() {
        Fixture f;
        auto c = f.open();
        // The queued answers are used in order: page 2 brings the row 913, page 3 is empty.
        f.env.server.queueAnswers(
            QStringLiteral("/api/") + kLogs,
            {testsupport::FakeAnswer::json(page(1, 3)), testsupport::FakeAnswer::json(page(0))});
        testsupport::runTask(c->fetchLogs());
        testsupport::runTask(c->fetchLogs());
        QCOMPARE(numbersOf(*c), QStringList({"911", "912", "913"}));
        QVERIFY(!c->hasMore.get());
        QCOMPARE(hometest::valueOf(f.env.requestsTo(kLogs).at(2), "page"), QStringLiteral("3"));
        // With hasMore down the fetch returns without a request, so the count stays at three.
        testsupport::runTask(c->fetchLogs());
        f.env.server.roundTrip();
        QCOMPARE(f.env.requestsTo(kLogs).size(), 3);
    }

    void failureEndsPagingUntilARefresh_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        // The body is a good page with rows 913 and 914. Only the HTTP status makes it a failure,
        // and those rows must not be added.
        QTest::newRow("500") << page(2, 3) << 500;
        QTest::newRow("unreadable") << QByteArray(R"({"success":true})") << 200;
        QTest::newRow("a number as the number")
            << QByteArray(R"({"success":1,"data":{"data":{"messageLogs":[{"send_number":91}]}}})")
            << 200;
    }
    void failureEndsPagingUntilARefresh() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        Fixture f;
        auto c = f.open();
        f.env.answer(kLogs, answer, http);
        testsupport::runTask(c->fetchLogs());
        QVERIFY(!c->hasMore.get());
        QVERIFY(!c->isLoading.get());
        // A failed page leaves the rows already loaded alone.
        QCOMPARE(numbersOf(*c), QStringList({"911", "912"}));
        testsupport::runTask(c->fetchLogs());
        f.env.server.roundTrip();
        QCOMPARE(f.env.requestsTo(kLogs).size(), 2);
        f.env.answer(kLogs, page(1, 7));
        // A refresh goes ahead although hasMore is down. It replaces the old rows instead of
        // adding to them, so only 917 remains, and a page with rows raises hasMore again.
        testsupport::runTask(c->fetchLogs(true));
        QCOMPARE(numbersOf(*c), QStringList({"917"}));
        QVERIFY(c->hasMore.get());
    }

    void olderSearchIsDropped() {
        Fixture f;
        auto c = f.open();
        const QString path = QStringLiteral("/api/") + kLogs;
        // The rows carry the search text as their prefix, which shows whose answer reached the
        // list: ab1 and ab2 from the older search, abc1 from the newer.
        f.env.server.setAnswer(path, testsupport::FakeAnswer::json(page(2, 1, "ab")).heldBack());
        c->updateSearch(QStringLiteral("ab"));
        // The first request must have been caught before the answer is changed, or it could be
        // served the second answer and nothing would be overtaken.
        QVERIFY(f.env.server.waitForHeld(path, 1));
        f.env.server.setAnswer(path, testsupport::FakeAnswer::json(page(1, 1, "abc")));
        c->updateSearch(QStringLiteral("abc"));
        QVERIFY(hometest::spinUntil([&c] { return numbersOf(*c) == QStringList{"abc1"}; }));
        f.env.server.releaseHeld(path);
        f.env.server.roundTrip();
        // The late answer has to get through the event loop before the check; otherwise the rows
        // would look right merely because it had not been handled yet.
        QCoreApplication::processEvents();
        QCOMPARE(numbersOf(*c), QStringList{"abc1"});
        QVERIFY(!c->isLoading.get());
    }
};

VELKORA_TEST(MessageLogControllerTest)
#include "tst_message_log_controller.moc"
