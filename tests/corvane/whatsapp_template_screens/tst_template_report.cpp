// The delivery report: its strict answer, the controller's loads (a refused or failed answer
// keeps the last report) and its sync with the snackbars and the reload, and the report
// screen (spinner while loading, the cards' texts, the sync button, an opening per tag).
#include "report_answers.h"
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/whatsapp/templates/whatsapp_template_report_screen.h"
#include "corvane/screens/whatsapp/widgets/whatsapp_report_summary_widget.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_badge_colours.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QTest>
#include <QToolButton>

using corvane::WhatsAppTemplateReportController;
using corvane::WhatsAppTemplateReportData;
using corvane::WhatsAppTemplateReportScreen;
using testsupport::FakeAnswer;

namespace {

// Both names stand without the "/api/" prefix: env->answer() and requestsTo() are given them as
// they are, while the tests that talk to env->server directly put "/api/" in front.
const QString kReport = QStringLiteral("whatsapp_template_campaign_user_report_list");
const QString kUserSyncStatus = QStringLiteral("whatsapp_template_user_sync_status");

// Keeps the order of the list and gives a row without a username an empty string, so a nameless
// row still counts in a comparison instead of dropping out of it.
QStringList namesOf(const WhatsAppTemplateReportController& c) {
    QStringList out;
    for (const auto& row : c.reportList.get())
        out << row.username.value_or(QString());
    return out;
}

} // namespace

// init() gives each test, and each data row of a test, a fresh server environment and window, so
// request counts start from zero and no toast or open page carries over. Controller tests go
// through loaded(); the screen tests push a page on the window's navigator and let it load by
// itself.
class TemplateReportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<hometest::ApiEnvironment> env;
    // Declared after env, so even without cleanup() the window would be destroyed before the
    // environment.
    std::unique_ptr<hometest::AppWindow> app;

    // Runs one fetch to its end before returning, so one request to kReport is already on record.
    // The campaign comes first here, as in the controller's constructor; the screen's constructor
    // takes the template first.
    std::shared_ptr<WhatsAppTemplateReportController> loaded(std::optional<qint64> campaign,
                                                             std::optional<qint64> tmpl) {
        auto c = std::make_shared<WhatsAppTemplateReportController>(campaign, tmpl);
        testsupport::runTask(c->fetchReport());
        return c;
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        app->window.resize(480, 800);
        app->window.show();
        // The default answer for every test. A test that needs another one for a later load sets
        // it after its first load has finished.
        env->answer(kReport, reporttest::kTwoRows);
    }
    // Takes down in the reverse order of init(), so pages still open on the window go while the
    // environment exists.
    void cleanup() {
        app.reset();
        env.reset();
    }

    void bodyNamesOneId_data() {
        QTest::addColumn<qint64>("campaign");
        QTest::addColumn<qint64>("templateId");
        QTest::addColumn<QString>("body");
        // A negative number stands for "no id", since the columns are plain qint64. The ids are
        // expected as JSON strings, "5" and not 5.
        QTest::newRow("both: the campaign") << qint64(5) << qint64(9) << R"({"campaign_id":"5"})";
        QTest::newRow("template only") << qint64(-1) << qint64(9) << R"({"template_id":"9"})";
        QTest::newRow("neither") << qint64(-1) << qint64(-1) << "{}";
    }
    void bodyNamesOneId() {
        QFETCH(qint64, campaign);
        QFETCH(qint64, templateId);
        QFETCH(QString, body);
        // Turns the column back into the controller's argument: -1 becomes nullopt, 9 becomes an
        // optional holding 9.
        const auto of = [](qint64 v) { return v < 0 ? std::nullopt : std::optional<qint64>(v); };
        loaded(of(campaign), of(templateId));
        const auto requests = env->requestsTo(kReport);
        QCOMPARE(requests.size(), 1);
        // The whole body is compared, so with campaign 5 and template 9 a template_id sent next to
        // the campaign_id would fail. With neither id a request still goes out, with an empty
        // object.
        QCOMPARE(hometest::jsonText(hometest::bodyOf(requests.first())), body.toUtf8());
    }

    void aGoodAnswerFillsTheReport() {
        auto c = loaded(std::nullopt, 4);
        QCOMPARE(namesOf(*c), QStringList({"Ravi", "Asha"}));
        QVERIFY(c->summary.get().has_value());
        QCOMPARE(c->summary.get()->total, std::optional<qint64>(2));
        QCOMPARE(c->reportList.at(0).userId, std::optional<qint64>(7));
        QVERIFY(!c->isLoading.get());
        // Without a summary the rows still come, and the summary is none.
        env->answer(kReport, reporttest::kOneRowNoSummary);
        // A second load on the same controller replaces the rows rather than adding to them: two
        // names become one. It must also clear the summary, or the total of 2 from the first load
        // would stand over rows it doesn't belong to.
        testsupport::runTask(c->fetchReport());
        QCOMPARE(namesOf(*c), QStringList({"Kiran"}));
        QVERIFY(!c->summary.get().has_value());
    }

    void aRefusedOrFailedAnswerKeepsTheReport_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("HTTP 500") << reporttest::kTwoRows << 500;
        // From here on the HTTP status is 200, so the refusal has to come from reading the body.
        // One field of the wrong type is enough to refuse the whole answer, not just its row.
        QTest::newRow("success 0") << reporttest::kRefused << 200;
        QTest::newRow("success a boolean") << reporttest::kSuccessTrue << 200;
        QTest::newRow("total_page a text") << reporttest::kTotalPageText << 200;
        QTest::newRow("user_id a text") << reporttest::kUserIdText << 200;
        QTest::newRow("wamid a number") << reporttest::kWamidNumber << 200;
        QTest::newRow("no JSON") << QByteArray("<html>") << 200;
    }
    void aRefusedOrFailedAnswerKeepsTheReport() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        auto c = loaded(std::nullopt, 4);
        env->answer(kReport, answer, status);
        testsupport::runTask(c->fetchReport());
        QCOMPARE(namesOf(*c), QStringList({"Ravi", "Asha"}));
        QCOMPARE(c->summary.get()->total, std::optional<qint64>(2));
        // The loading flag has to fall on the failing path too, or the screen would stay on its
        // spinner.
        QVERIFY(!c->isLoading.get());
    }

    // The older load is to bring Kiran and the newer one Ravi and Asha. The newer finishes first,
    // then the older answer is let go and must be dropped, leaving Ravi and Asha.
    void anOlderLoadNeverLandsAfterANewerOne() {
        auto c = std::make_shared<WhatsAppTemplateReportController>(std::nullopt, 4);
        const QString path = QStringLiteral("/api/") + kReport;
        env->server.queueAnswer(path, FakeAnswer::json(reporttest::kOneRowNoSummary).heldBack());
        env->server.queueAnswer(path, FakeAnswer::json(reporttest::kTwoRows));
        auto older = c->fetchReport();
        // Queued answers go out in the order of the requests. Waiting until the first request is
        // held makes sure the newer load gets the second answer and not the held one.
        QVERIFY(env->server.waitForHeld(path, 1));
        auto newer = c->fetchReport();
        testsupport::runTask(std::move(newer));
        QCOMPARE(namesOf(*c), QStringList({"Ravi", "Asha"}));
        QVERIFY(c->isLoading.get()); // the older load still runs
        QVERIFY(env->server.releaseHeld(path));
        testsupport::runTask(std::move(older));
        QCOMPARE(namesOf(*c), QStringList({"Ravi", "Asha"}));
        QVERIFY(!c->isLoading.get());
    }

    void syncOutcomes_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("reloads");
        QTest::newRow("status 0, success 1")
            << reporttest::kSyncStatusZeroSuccessOne << 200 << "Success: Statuses refreshed" << 1;
        // A default message fills in when the answer has none, and the refused row below has its
        // own. The expected toast is the snackbar's title and message joined by a colon.
        QTest::newRow("success without message")
            << reporttest::kSyncOkNoMessage << 200 << "Success: Sync successful" << 1;
        QTest::newRow("refused without message")
            << reporttest::kSyncFailedNoMessage << 200 << "Error: Sync failed" << 0;
        // The same body succeeds with status 200 above, so here the HTTP status alone turns it
        // into an error without a reload.
        QTest::newRow("HTTP 500") << reporttest::kSyncOkNoMessage << 500
                                  << "Error: Server error: 500" << 0;
        QTest::newRow("no JSON") << QByteArray("oops") << 200 << "Error: Something went wrong" << 0;
    }
    void syncOutcomes() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(int, reloads);
        auto c = loaded(std::nullopt, 4);
        env->answer(kUserSyncStatus, answer, status);
        testsupport::runTask(c->syncStatus());
        QCOMPARE(app->toast(), toast);
        // The 1 is the request made by loaded(). A successful sync gives 1 + 1 = 2, a refused one
        // 1 + 0 = 1. The count can be taken at once because syncStatus() ends only after its
        // reload.
        QCOMPARE(int(env->requestsTo(kReport).size()), 1 + reloads);
        QCOMPARE(hometest::jsonText(hometest::bodyOf(env->requestsTo(kUserSyncStatus).first())),
                 QByteArray(R"({"template_id":"4"})"));
        QVERIFY(!c->isSyncing.get());
        QCOMPARE(namesOf(*c), QStringList({"Ravi", "Asha"}));
    }

    void aSuccessfulSyncWhoseReloadFailsKeepsTheReport() {
        auto c = loaded(std::nullopt, 4);
        env->answer(kUserSyncStatus, reporttest::kSyncOkNoMessage);
        // Set after loaded(), so the first load still gets its two rows and only the reload is
        // refused. The toast keeps the sync's success, as the refused reload puts up no message of
        // its own over it.
        env->answer(kReport, reporttest::kRefused);
        testsupport::runTask(c->syncStatus());
        QCOMPARE(app->toast(), QStringLiteral("Success: Sync successful"));
        QCOMPARE(namesOf(*c), QStringList({"Ravi", "Asha"}));
    }

    // The screen: while a sync runs a second tap sends nothing; the body shows only the
    // spinner until the reload after the sync has ended.
    void screenWhileSyncing() {
        app->navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new WhatsAppTemplateReportScreen(4, std::nullopt, QStringLiteral("promo"));
            },
            QStringLiteral("/report"));
        auto* screen = qobject_cast<WhatsAppTemplateReportScreen*>(app->navigator.currentPage());
        QVERIFY(screen);
        // The screen starts its first load itself. It has to end before the held answer is set
        // below, or that load would be the one held.
        QVERIFY(hometest::spinUntil([screen] { return !screen->controller()->isLoading.get(); }));
        QVERIFY(!screen->showsSpinner());
        QVERIFY(screen->syncButton()->isVisible());
        env->answer(kUserSyncStatus, reporttest::kSyncOkNoMessage);
        // Holding the reload keeps the sync running for as long as the checks in between need.
        env->server.setAnswer(QStringLiteral("/api/") + kReport,
                              FakeAnswer::json(reporttest::kOneRowNoSummary).heldBack());
        screen->syncButton()->click();
        QVERIFY(hometest::spinUntil([screen] { return screen->showsSpinner(); }));
        QVERIFY(!screen->syncButton()->isVisible());
        QVERIFY(screen->syncSpinner()->isVisible());
        // A second sync while one runs: nothing.
        platform::async::fireAndForget(screen->controller()->syncStatus());
        // Gives a wrongly sent second sync time to reach the server, so that a count of 1 doesn't
        // merely mean it was counted too early.
        env->server.roundTrip();
        QCOMPARE(int(env->requestsTo(kUserSyncStatus).size()), 1);
        QVERIFY(screen->controller()->isSyncing.get());
        // The report the sync asks for next is held before it is let go: released earlier, an
        // answer that was not yet asked for would stay held.
        QVERIFY(env->server.waitForHeld(QStringLiteral("/api/") + kReport, 1));
        env->server.releaseHeld();
        QVERIFY(hometest::spinUntil([screen] { return !screen->controller()->isSyncing.get(); }));
        QVERIFY(!screen->showsSpinner());
        QVERIFY(screen->syncButton()->isVisible());
        QCOMPARE(namesOf(*screen->controller()), QStringList({"Kiran"}));
        // No summary: every tile reads 0.
        QCOMPARE(screen->summary()->tile(QStringLiteral("Total"))->value(), QStringLiteral("0"));
    }

    // Each opening registers its own controller under its tag and removes it on close, so a
    // campaign whose id equals an earlier template's id loads its own report.
    void twoOpeningsWithTheSameNumberLoadTheirOwnData() {
        // Takes the template first and the campaign second, like the screen's constructor, so
        // open(4, nullopt) is template 4 and open(nullopt, 4) is campaign 4.
        const auto open = [this](std::optional<qint64> tmpl, std::optional<qint64> campaign) {
            app->navigator.push(
                [tmpl, campaign](const platform::nav::RouteSettings&) -> QWidget* {
                    return new WhatsAppTemplateReportScreen(tmpl, campaign, QStringLiteral("x"));
                },
                QStringLiteral("/report"));
            auto* screen =
                qobject_cast<WhatsAppTemplateReportScreen*>(app->navigator.currentPage());
            hometest::spinUntil([screen] { return !screen->controller()->isLoading.get(); });
            return screen;
        };
        WhatsAppTemplateReportScreen* first = open(4, std::nullopt);
        QCOMPARE(namesOf(*first->controller()), QStringList({"Ravi", "Asha"}));
        QVERIFY(
            platform::state::Registry::instance().isRegistered<WhatsAppTemplateReportController>(
                QStringLiteral("4")));
        app->navigator.back();
        // The controller may leave the registry only once the event loop has run, hence the
        // polling. The second opening waits for this, because its tag would be the same "4".
        QTRY_VERIFY(
            !platform::state::Registry::instance().isRegistered<WhatsAppTemplateReportController>(
                QStringLiteral("4")));
        env->answer(kReport, reporttest::kOneRowNoSummary);
        WhatsAppTemplateReportScreen* second = open(std::nullopt, 4);
        QCOMPARE(namesOf(*second->controller()), QStringList({"Kiran"}));
        QCOMPARE(hometest::jsonText(hometest::bodyOf(env->requestsTo(kReport).last())),
                 QByteArray(R"({"campaign_id":"4"})"));
    }

    void cardTexts_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shownStatus");
        QTest::addColumn<bool>("green");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("updated");
        QTest::addColumn<QString>("errorLine");
        QTest::newRow("READ upper case") << "READ" << true << ""
                                         << "READ" << true << "Ravi"
                                         << "+91 900"
                                         << "Updated: 10:00"
                                         << "";
        QTest::newRow("pending, nothing else") << "pending" << false << ""
                                               << "pending" << false << "Unknown"
                                               << "-"
                                               << "Updated: -"
                                               << "";
        QTest::newRow("no status, an error") << "" << false << "Bad number"
                                             << "Unknown" << false << "Unknown"
                                             << "-"
                                             << "Updated: -"
                                             << "Error: Bad number";
    }
    void cardTexts() {
        QFETCH(QString, status);
        QFETCH(bool, named);
        QFETCH(QString, error);
        QFETCH(QString, shownStatus);
        QFETCH(bool, green);
        WhatsAppTemplateReportData row;
        // An empty column means no status at all: the field stays unset, so the row tests the
        // fallback "Unknown" and not an empty status.
        if (!status.isEmpty())
            row.status = status;
        if (named) {
            row.username = QStringLiteral("Ravi");
            row.phoneNumber = QStringLiteral("+91 900");
            row.lastUpdated = QStringLiteral("10:00");
        }
        // Set even when empty, so the first two rows check that an empty error gives an empty line
        // rather than a bare "Error: " prefix.
        row.errorInfo = error;
        const WhatsAppTemplateReportScreen::CardText text =
            WhatsAppTemplateReportScreen::cardText(row);
        QCOMPARE(text.status, shownStatus);
        QTEST(text.name, "name");
        QTEST(text.phone, "phone");
        QTEST(text.updated, "updated");
        QTEST(text.error, "errorLine");
        // The colours are looked up from the raw status and compared with those of "read". "READ"
        // must match them whatever its case, while "pending" and an empty status must differ.
        const auto colours = corvane::WhatsAppBadgeColours::ofDeliveryStatus(status);
        QCOMPARE(colours == corvane::WhatsAppBadgeColours::ofDeliveryStatus(QStringLiteral("read")),
                 green);
    }
};

VELKORA_TEST(TemplateReportTest)
#include "tst_template_report.moc"
