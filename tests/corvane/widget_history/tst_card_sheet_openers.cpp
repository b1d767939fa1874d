/*
 * Checks the CardActionHelper calls that open a history or activity sheet from a card. Each test
 * hands over a Card with accessors that read its fields, then follows one of two paths: a sheet of
 * the expected type opens with the right subtitle and request body, or nothing opens and at most a
 * toast explains why. The data rows choose the path by an empty subtitle or body. The last test
 * covers the dialog lock, which keeps a second sheet from opening over the first.
 */
#include "support/test_registry.h"

#include "history_metatypes.h"
#include "panels_fixture.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/screen/history/activity_widget.h"
#include "corvane/widget/screen/history/customer_history_widget.h"
#include "corvane/widget/screen/history/history_widget.h"
#include "support/fake_answer.h"

#include <QTest>

using corvane::ActivityWidget;
using corvane::CardActionHelper;
using corvane::CustomerHistoryWidget;
using corvane::HistoryWidget;
using corvane::PagedSheet;
using panelstest::Environment;
using panelstest::waitFor;
using testsupport::FakeAnswer;

namespace {

using Opt = std::optional<QString>;

// A card's record: every accessor reads one of these.
struct Card {
    // The data rows use designated initialisers, which must follow the order of declaration, so
    // moving a member here can stop them compiling.
    Opt id{};
    Opt title{};
    Opt activityId{};
    Opt jobsheetId{};
    Opt leadId{};
    Opt orderId{};
};

// The member pointer is captured by value, so the accessor depends on no particular card and can
// be kept after this call returns.
CardActionHelper::TextOf<Card> field(Opt Card::*member) {
    return [member](const Card& card) { return card.*member; };
}

// The customer path is the same as panelstest::kHistory: vehicle and customer history differ in
// the id key of the body, not in the endpoint.
const QString kSalesHistory = QStringLiteral("/api/salesman_user_history");
const QString kSalesActivity = QStringLiteral("/api/salesman_user_activity");
const QString kCustomerHistory = QStringLiteral("/api/repair_history_list");

// The sheet of type T that opened in the window, once it shows; null when none opens.
template <typename T>
T* openedSheet(logouttest::AppWindow& app) {
    // Searched again on every poll, because the sheet may appear only while the event loop runs.
    // The wait gives up after five seconds.
    T* sheet = nullptr;
    waitFor([&] {
        sheet = app.window.findChild<T*>();
        return sheet != nullptr && sheet->isVisible();
    });
    return sheet;
}

// Nothing opened and nothing is on its way: a sheet takes the dialog lock as it is asked for,
// so a free lock means none is being opened. The round trip brings in whatever the app sent.
bool nothingOpens(Environment& env, logouttest::AppWindow& app) {
    // The round trip has to come first: it gives a sheet or request under way time to show itself
    // before the lock, the overlays and the window are looked at.
    return env.server->roundTrip() && !corvane::AppDialogHelper::isLocked() &&
           app.overlays->modalCount() == 0 && app.window.findChild<PagedSheet*>() == nullptr;
}

} // namespace

// Lets whole cards stand in the data table of the activity test.
Q_DECLARE_METATYPE(Card)

class CardSheetOpenersTest : public QObject {
    Q_OBJECT
private slots:
    // The id decides whether a sheet opens; the title only fills the subtitle and has a default.
    // Without an id, the error message is shown if one was given, and otherwise the refusal is
    // silent.
    void vehicleHistory_data() {
        QTest::addColumn<Opt>("id");
        QTest::addColumn<Opt>("title");
        QTest::addColumn<Opt>("errorMessage");
        QTest::addColumn<QString>("subtitle"); // empty: nothing opens
        QTest::addColumn<QString>("toast");
        const Opt none;
        const Opt error(QStringLiteral("No vehicle data available for this report"));
        QTest::newRow("id and title") << Opt("5") << Opt("MH12 AB 1234") << error << "MH12 AB 1234"
                                      << "";
        QTest::newRow("no title: default") << Opt("5") << none << none << "Unknown Vehicle"
                                           << "";
        QTest::newRow("no id, message given") << none << Opt("MH12") << error << ""
                                              << "No vehicle data available for this report";
        QTest::newRow("no id, no message") << none << Opt("MH12") << none << ""
                                           << "";
    }
    void vehicleHistory() {
        QFETCH(Opt, id);
        QFETCH(Opt, title);
        QFETCH(Opt, errorMessage);
        QFETCH(QString, subtitle);
        QFETCH(QString, toast);
        Environment env;
        // Created after the environment and so destroyed before it: an open sheet goes while the
        // server still exists, and the environment then resets the dialog lock for the next row.
        logouttest::AppWindow app;
        env.server->setAnswer(panelstest::kHistory, FakeAnswer::json(panelstest::repairs({})));
        CardActionHelper::handleHistory<Card>(&app.window, Card{.id = id, .title = title},
                                              field(&Card::id), field(&Card::title), errorMessage);
        if (subtitle.isEmpty()) {
            QVERIFY(nothingOpens(env, app));
            QCOMPARE(env.server->requests().size(), 0);
        } else {
            auto* sheet = openedSheet<HistoryWidget>(app);
            QVERIFY(sheet != nullptr);
            QCOMPARE(sheet->subtitle(), subtitle);
            QVERIFY(env.server->waitForRequestsTo(panelstest::kHistory, 1));
            QCOMPARE(env.server->lastRequest().body, QByteArray(R"({"vehicle_id":"5","page":1})"));
        }
        // Every text contains the empty string, so this line proves nothing for rows without a
        // toast; the check below covers them by asking for no toast at all.
        QCOMPARE(app.toastText().contains(toast), true);
        if (toast.isEmpty())
            QCOMPARE(app.toastText(), QString());
    }

    // Unlike the vehicle call, this one is given no error message here: the toast for a missing id
    // is the helper's own.
    void customerHistory_data() {
        QTest::addColumn<Opt>("id");
        QTest::addColumn<Opt>("name");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("toast");
        QTest::newRow("named") << Opt("44") << Opt("Asha") << "Asha"
                               << "";
        QTest::newRow("no name: default") << Opt("44") << Opt() << "Unknown Customer"
                                          << "";
        QTest::newRow("no id") << Opt() << Opt("Asha") << ""
                               << "No customer data available for this report";
    }
    void customerHistory() {
        QFETCH(Opt, id);
        QFETCH(Opt, name);
        QFETCH(QString, subtitle);
        QFETCH(QString, toast);
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(kCustomerHistory, FakeAnswer::json(panelstest::repairs({})));
        // The card's id and title serve as customer id and name; what they mean depends on the
        // helper that reads them.
        CardActionHelper::handleHistoryForCustomer<Card>(&app.window, Card{.id = id, .title = name},
                                                         field(&Card::id), field(&Card::title));
        if (subtitle.isEmpty()) {
            QVERIFY(nothingOpens(env, app));
            QVERIFY(app.toastText().contains(toast));
            return;
        }
        auto* sheet = openedSheet<CustomerHistoryWidget>(app);
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->subtitle(), subtitle);
        QVERIFY(env.server->waitForRequestsTo(kCustomerHistory, 1));
        QCOMPARE(env.server->lastRequest().body, QByteArray(R"({"customer_id":"44","page":1})"));
    }

    // The readsEveryId column tells whether the helper gets accessors for all the ids or only for
    // the order id.
    void activity_data() {
        QTest::addColumn<QString>("actionModal");
        QTest::addColumn<Card>("card");
        QTest::addColumn<bool>("readsEveryId");
        QTest::addColumn<Opt>("errorMessage");
        QTest::addColumn<QByteArray>("body"); // empty: nothing opens
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("toast");
        const Opt error(QStringLiteral("No data available for activity"));
        // The card does hold a job sheet id, 3, but no accessor for it is handed over, so the body
        // must carry order_id alone.
        QTest::newRow("only the order id given")
            << "order" << Card{.title = Opt("Order 9"), .jobsheetId = Opt("3"), .orderId = Opt("9")}
            << false << error << QByteArray(R"({"action_modal":"order","order_id":"9","page":1})")
            << "Order 9"
            << "";
        QTest::newRow("job sheet, no title: default")
            << "job_sheet" << Card{.jobsheetId = Opt("12")} << true << error
            << QByteArray(R"({"action_modal":"job_sheet","jobsheet_id":"12","page":1})")
            << "Activity"
            << "";
        // A title alone is not enough to open a sheet: all four ids are absent.
        QTest::newRow("no id, message given") << "lead" << Card{.title = Opt("Lead")} << true
                                              << error << QByteArray() << "" << *error;
        QTest::newRow("no id, no message")
            << "lead" << Card{.title = Opt("Lead")} << true << Opt() << QByteArray() << ""
            << "";
    }
    void activity() {
        QFETCH(QString, actionModal);
        QFETCH(Card, card);
        QFETCH(bool, readsEveryId);
        QFETCH(Opt, errorMessage);
        QFETCH(QByteArray, body);
        QFETCH(QString, subtitle);
        QFETCH(QString, toast);
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(panelstest::kActivity, FakeAnswer::json(panelstest::days({})));
        CardActionHelper::ActivityAccessors<Card> accessors;
        accessors.errorMessage = errorMessage;
        // The other id accessors stay unset unless the row asks for them, and the helper must take
        // an unset one as an id that isn't there.
        accessors.getOrderId = field(&Card::orderId);
        if (readsEveryId) {
            accessors.getActivityId = field(&Card::activityId);
            accessors.getJobsheetId = field(&Card::jobsheetId);
            accessors.getLeadId = field(&Card::leadId);
        }
        CardActionHelper::handleActivity<Card>(actionModal, &app.window, card, field(&Card::title),
                                               accessors);
        // An empty body marks the rows where nothing may open; their toast is either absent or
        // holds the given message.
        if (body.isEmpty()) {
            QVERIFY(nothingOpens(env, app));
            QCOMPARE(env.server->requests().size(), 0);
            if (toast.isEmpty())
                QCOMPARE(app.toastText(), QString());
            else
                QVERIFY(app.toastText().contains(toast));
            return;
        }
        auto* sheet = openedSheet<ActivityWidget>(app);
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->subtitle(), subtitle);
        QVERIFY(env.server->waitForRequestsTo(panelstest::kActivity, 1));
        QCOMPARE(env.server->lastRequest().body, body);
    }

    // An empty profile id counts as none. Neither case shows a toast, unlike a missing customer
    // id.
    void salesmanViews_data() {
        QTest::addColumn<bool>("history");
        QTest::addColumn<Opt>("profileId");
        QTest::addColumn<Opt>("name");
        QTest::addColumn<QString>("subtitle"); // empty: nothing opens
        QTest::newRow("activity") << false << Opt("31") << Opt("Ravi Motors") << "Ravi Motors";
        QTest::newRow("history, no name: default") << true << Opt("31") << Opt() << "Unknown";
        QTest::newRow("empty profile id") << true << Opt("") << Opt("Ravi Motors") << "";
        QTest::newRow("no profile id") << false << Opt() << Opt("Ravi Motors") << "";
    }
    void salesmanViews() {
        QFETCH(bool, history);
        QFETCH(Opt, profileId);
        QFETCH(Opt, name);
        QFETCH(QString, subtitle);
        Environment env;
        logouttest::AppWindow app;
        // Both helpers open an ActivityWidget, so the endpoint that receives the request is what
        // tells history from activity.
        const QString path = history ? kSalesHistory : kSalesActivity;
        env.server->setAnswer(path, FakeAnswer::json(panelstest::days({})));
        const Card card{.id = profileId, .title = name};
        // These helpers take the title accessor before the id accessor, the reverse of
        // handleHistory. Both have the same type, so swapped arguments would still compile and
        // send the name as the profile id.
        if (history)
            CardActionHelper::handleSalesmanUserHistory<Card>(
                &app.window, card, field(&Card::title), field(&Card::id));
        else
            CardActionHelper::handleSalesmanUserActivity<Card>(
                &app.window, card, field(&Card::title), field(&Card::id));
        if (subtitle.isEmpty()) {
            QVERIFY(nothingOpens(env, app));
            QCOMPARE(env.server->requests().size(), 0);
            QCOMPARE(app.toastText(), QString());
            return;
        }
        auto* sheet = openedSheet<ActivityWidget>(app);
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->subtitle(), subtitle);
        QVERIFY(env.server->waitForRequestsTo(path, 1));
        // These requests carry no action_modal; the endpoint and the profile id are enough to name
        // the subject.
        QCOMPARE(env.server->lastRequest().body, QByteArray(R"({"profile_id":"31","page":1})"));
    }

    // A sheet asked for while another is open is refused by the dialog lock.
    void lockHeldOpensNothing() {
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(panelstest::kHistory, FakeAnswer::json(panelstest::repairs({})));
        // The card has an id and a title, so it would open either sheet: a refusal of the second
        // can't come from missing data.
        const Card card{.id = Opt("5"), .title = Opt("MH12")};
        CardActionHelper::handleHistory<Card>(&app.window, card, field(&Card::id),
                                              field(&Card::title));
        // The first sheet must be up before the second is asked for, or the test would not show an
        // open sheet holding the lock.
        QVERIFY(openedSheet<HistoryWidget>(app) != nullptr);
        CardActionHelper::handleHistoryForCustomer<Card>(&app.window, card, field(&Card::id),
                                                         field(&Card::title));
        QVERIFY(env.server->roundTrip());
        // The one modal left is the vehicle sheet. The next line looks for the customer sheet by
        // type, in case it was built without being counted as a modal.
        QCOMPARE(app.overlays->modalCount(), 1);
        QVERIFY(app.window.findChild<CustomerHistoryWidget*>() == nullptr);
    }
};

VELKORA_TEST(CardSheetOpenersTest)
#include "tst_card_sheet_openers.moc"
