// The gateway chat list against a gateway double and the fake clock: the link test, paging,
// the search's wait, older answers dropped, failures and the reloads from other parts.
#include "corvane/whatsapp_connect/gateway_fixture.h"

#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/whatsapp_chat/controllers/whatsapp_chat_list_controller.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::WhatsAppChatListController;
using gatewaytest::gw;
using gatewaytest::kChats;
using gatewaytest::kStatus;
using testsupport::FakeAnswer;

namespace {

// Builds the JSON by joining texts without escaping, so a name must hold no quote or backslash.
// hasMore and totalPages are set separately, which lets a test make them disagree.
QByteArray chatsPage(const QStringList& names, bool hasMore, int totalPages) {
    QByteArray chats;
    for (const QString& name : names)
        chats += (chats.isEmpty() ? "" : ",") + QByteArray(R"({"id":")") + name.toUtf8() +
                 R"(@c.example","name":")" + name.toUtf8() + R"("})";
    return R"({"success":true,"chats":[)" + chats + R"(],"hasMore":)" +
           (hasMore ? "true" : "false") + R"(,"totalPages":)" + QByteArray::number(totalPages) +
           "}";
}

// Reads the loaded list itself, before the search filter of filteredChats() is applied.
QStringList names(const WhatsAppChatListController& c) {
    QStringList out;
    for (const auto& chat : c.chats.get())
        out << chat.name;
    return out;
}

} // namespace

// Runs the controller against a gateway double whose answers are set per test. The answers for a
// load must be in place before the call that starts it. Time-driven steps are triggered by
// advancing the fake clock, while the answers themselves arrive through the event loop and are
// waited for in real time.
class ChatListControllerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gatewaytest::Environment> env;

    // Returns once the first load has ended, whether it succeeded or not, so callers check
    // errorMessage or the list themselves. The lambda takes the plain return of the QTRY macro,
    // which would not compile in a function with a result.
    std::shared_ptr<WhatsAppChatListController> started() {
        auto c = std::make_shared<WhatsAppChatListController>();
        c->initialize();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.get(), 5000); }();
        return c;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so requests are counted from
    // zero and the gateway starts out linked.
    void init() {
        env = std::make_unique<gatewaytest::Environment>();
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"ready":true})"));
    }
    void cleanup() { env.reset(); }

    // A status of QR_READY counts as not linked, so the load stops after the status request and
    // the chat list is never asked for.
    void notConnectedAsksForNoChats() {
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"QR_READY"})"));
        const auto c = started();
        QCOMPARE(c->errorMessage.get(), QStringLiteral("WhatsApp is not connected."));
        QVERIFY(!c->isConnected.get());
        QCOMPARE(env->gateway.requestsTo(kChats).size(), 0);
        // The 4 s test finds the link and loads the chats.
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"connection_status":"connected"})"));
        // The chat answer is set before the clock moves, because finding the link starts the load
        // at once.
        env->gateway.setAnswer(kChats,
                               FakeAnswer::json(chatsPage({QStringLiteral("Ravi")}, false, 1)));
        // Advancing by exactly one interval fires the check without a real wait; the answer then
        // needs the event loop, hence the QTRY below.
        env->clock.advance(WhatsAppChatListController::kStatusCheckMs);
        QTRY_COMPARE_WITH_TIMEOUT(names(*c), QStringList{QStringLiteral("Ravi")}, 5000);
        QCOMPARE(c->errorMessage.get(), QString());
        c->close();
    }

    // With the profile id gone from the preferences, even the status request is left out, yet the
    // message is the same as for an unlinked account.
    void withoutAProfileNothingIsAsked() {
        env->fakes.preferences->remove(corvane::Constants::kBussinessProfileId);
        const auto c = started();
        QCOMPARE(c->errorMessage.get(), QStringLiteral("WhatsApp is not connected."));
        // The round trip gives a request already on its way the time to arrive, so the count of 0
        // below means something.
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(env->gateway.requests().size(), 0);
        c->close();
    }

    void pagesAndSearch() {
        env->gateway.setAnswer(kChats,
                               FakeAnswer::json(chatsPage({QStringLiteral("A")}, false, 3)));
        const auto c = started();
        auto first = env->gateway.requestsTo(kChats);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0].query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(first[0].query.queryItemValue(QStringLiteral("limit")), QStringLiteral("20"));
        // "hasMore" false but more pages in all: there is more.
        QVERIFY(c->hasMore.get());
        // The second page reports 2 pages in all. With page 2 loaded and "hasMore" false, nothing
        // is left, whereas page 1 of 3 above still had more.
        env->gateway.setAnswer(kChats,
                               FakeAnswer::json(chatsPage({QStringLiteral("B")}, false, 2)));
        testsupport::runTask(c->loadMore());
        // loadMore() appends to the list; it does not replace it.
        QCOMPARE(names(*c), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QVERIFY(!c->hasMore.get());
        QCOMPARE(
            env->gateway.requestsTo(kChats).last().query.queryItemValue(QStringLiteral("page")),
            QStringLiteral("2"));

        // Three bursts of typing 300 ms apart: one request, 400 ms after the last.
        env->gateway.setAnswer(kChats,
                               FakeAnswer::json(chatsPage({QStringLiteral("Ravi K")}, false, 1)));
        // Two pages have been requested by now, so the search is measured against this count and
        // not against zero.
        const int before = int(env->gateway.requestsTo(kChats).size());
        c->onSearchChanged(QStringLiteral("Ra"));
        env->clock.advance(300);
        c->onSearchChanged(QStringLiteral("Rav"));
        env->clock.advance(300);
        c->onSearchChanged(QStringLiteral(" Ravi K "));
        // The typing falls at 0, 300 and 600 ms, and this brings the clock to 999. A wait that was
        // not restarted by later typing would have fired at 400, so no request yet shows that
        // typing restarts it. The next millisecond completes the 400.
        env->clock.advance(399);
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(int(env->gateway.requestsTo(kChats).size()), before);
        env->clock.advance(1);
        QVERIFY(env->gateway.waitForRequestsTo(kChats, before + 1));
        const auto searched = env->gateway.requestsTo(kChats).last();
        // The blanks around the typed text are trimmed before it is sent.
        QCOMPARE(searched.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded),
                 QStringLiteral("Ravi K"));
        // The inner space has to go out as %20, which the decoded value above can't show.
        QVERIFY(searched.query.toString(QUrl::FullyEncoded)
                    .contains(QStringLiteral("search=Ravi%20K")));
        // A search starts over from the first page, so its result replaces A and B.
        QTRY_COMPARE_WITH_TIMEOUT(names(*c), QStringList{QStringLiteral("Ravi K")}, 5000);
        QCOMPARE(c->filteredChats().size(), 1);
        c->close();
    }

    // The first page says there is more, so loadMore() really asks for page 2 and meets the
    // failure.
    void serviceFailureKeepsTheList() {
        env->gateway.setAnswer(kChats, FakeAnswer::json(chatsPage({QStringLiteral("A")}, true, 3)));
        const auto c = started();
        env->gateway.setAnswer(kChats, FakeAnswer::json("{}", 500));
        testsupport::runTask(c->loadMore());
        QCOMPARE(c->errorMessage.get(),
                 QStringLiteral("WhatsApp service is not running. Contact support."));
        QCOMPARE(names(*c), QStringList{QStringLiteral("A")});
        // The failed page is asked for again next time.
        QCOMPARE(c->currentPage.get(), 1);
        c->close();
    }

    // Two searches overlap and the earlier one is answered last. Its answer must neither replace
    // the newer list nor disturb the loading flag.
    void olderSearchAnswerIsDropped() {
        env->gateway.setAnswer(kChats,
                               FakeAnswer::json(chatsPage({QStringLiteral("All")}, false, 1)));
        const auto c = started();
        env->gateway.setAnswer(
            kChats, FakeAnswer::json(chatsPage({QStringLiteral("Old")}, false, 1)).heldBack());
        // The query is set directly and fetchChats(true) called by hand, so the typing wait plays
        // no part in the order of the requests.
        c->searchQuery.set(QStringLiteral("o"));
        QCoro::Task<> older = c->fetchChats(true);
        // The first request must have reached the gateway before the answer is changed, or it
        // could be given "New" as well.
        QVERIFY(env->gateway.waitForHeld(kChats, 1));
        env->gateway.setAnswer(kChats,
                               FakeAnswer::json(chatsPage({QStringLiteral("New")}, false, 1)));
        c->searchQuery.set(QStringLiteral("n"));
        testsupport::runTask(c->fetchChats(true));
        QCOMPARE(names(*c), QStringList{QStringLiteral("New")});
        // The old answer is let go only after the new one is shown. Running the older task to its
        // end then makes sure its answer was handled before the list is compared again.
        QVERIFY(env->gateway.releaseHeld(kChats));
        testsupport::runTask(std::move(older));
        QCOMPARE(names(*c), QStringList{QStringLiteral("New")});
        QVERIFY(!c->isLoading.get());
        c->close();
    }

    // The list empties during the emit itself, so it is checked without waiting. A sent message
    // then reloads the chats although isConnected was false, as the gateway still reports the
    // account ready.
    void logoutEmptiesAndASendReloads() {
        env->gateway.setAnswer(kChats,
                               FakeAnswer::json(chatsPage({QStringLiteral("A")}, false, 1)));
        const auto c = started();
        emit corvane::WhatsAppGatewayEvents::instance().accountLoggedOut();
        QVERIFY(c->chats.isEmpty());
        QVERIFY(!c->isConnected.get());
        const int before = int(env->gateway.requestsTo(kChats).size());
        emit corvane::DirectWhatsappWebSendHelper::events().messageSent();
        QVERIFY(env->gateway.waitForRequestsTo(kChats, before + 1));
        QTRY_COMPARE_WITH_TIMEOUT(names(*c), QStringList{QStringLiteral("A")}, 5000);
        c->close();
    }

    // A status check while linked asks nothing.
    void linkedCheckWithoutForceAsksNothing() {
        env->gateway.setAnswer(kChats, FakeAnswer::json(chatsPage({}, false, 1)));
        const auto c = started();
        const int before = int(env->gateway.requestsTo(kStatus).size());
        // The true comes from the link remembered at the start, as the unchanged request count
        // shows.
        QVERIFY(testsupport::runTask(c->checkWhatsAppConnected(false)));
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(int(env->gateway.requestsTo(kStatus).size()), before);
        // With force the gateway is asked again, and a failed status request counts as not linked,
        // clearing the remembered state.
        env->gateway.setAnswer(kStatus, FakeAnswer::json("{}", 500));
        QVERIFY(!testsupport::runTask(c->checkWhatsAppConnected(true)));
        QVERIFY(!c->isConnected.get());
        c->close();
    }

    // The shown chats: those whose name, phone, raw phone, title, summary or last message,
    // lowered, hold the lowered search. ASCII texts are compared case blind in place; any other
    // text is lowered first, so a letter that only folds to an ASCII one matches nothing.
    void filterHoldsTheLoweredSearch_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        // The expected lists hold the first word of each shown name, in list order: "Ravi" stands
        // for "Ravi Kumar".
        QTest::newRow("no search: all") << QString() << QStringList{"Ravi", "Élan", "Suresh"};
        QTest::newRow("upper case name") << "RAVI" << QStringList{"Ravi"};
        QTest::newRow("blanks trimmed") << "  ravi " << QStringList{"Ravi"};
        QTest::newRow("phone") << "98765" << QStringList{"Ravi"};
        // Found in "+91 44444 55555" with its plus sign and space; Suresh has no plain phone to
        // match.
        QTest::newRow("raw phone") << "+91 4444" << QStringList{"Suresh"};
        QTest::newRow("summary") << "INVOICE" << QStringList{"Élan"};
        QTest::newRow("last message") << "Pickup" << QStringList{"Suresh"};
        // The search lowers to "élan", which is found in the lowered name "élan motors".
        QTest::newRow("non-ASCII name, upper case search") << "ÉLAN" << QStringList{"Élan"};
        QTest::newRow("ASCII search in a non-ASCII name") << "lan" << QStringList{"Élan"};
        QTest::newRow("long s is not s") << QStringLiteral("\u017Furesh") << QStringList{};
        // Lowering U+212A gives a plain k, so the search becomes "kumar" and matches "Ravi Kumar".
        // The long s above is already lower case and stays as it is, so it does not match
        // "suresh".
        QTest::newRow("Kelvin sign lowers to k")
            << QStringLiteral("\u212Aumar") << QStringList{"Ravi"};
        QTest::newRow("no match") << "zzz" << QStringList{};
    }
    void filterHoldsTheLoweredSearch() {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        WhatsAppChatListController c; // never started: nothing is asked
        corvane::WhatsAppChatData ravi;
        ravi.id = QStringLiteral("ravi@c.example");
        ravi.name = QStringLiteral("Ravi Kumar");
        ravi.phone = QStringLiteral("919876543210");
        corvane::WhatsAppChatData elan;
        elan.id = QStringLiteral("elan@c.example");
        elan.name = QStringLiteral("Élan Motors");
        elan.lastMessageSummary = QStringLiteral("Invoice sent");
        corvane::WhatsAppChatData suresh;
        suresh.id = QStringLiteral("suresh@c.example");
        suresh.name = QStringLiteral("Suresh");
        suresh.rawPhone = QStringLiteral("+91 44444 55555");
        suresh.lastMessage =
            corvane::LastMessage{QStringLiteral("m1"), QStringLiteral("Ready for pickup")};
        // The chats are put straight into the list, so the filter is tested without a gateway
        // answer or a wait.
        c.chats.assignAll({ravi, elan, suresh});
        c.searchQuery.set(search);
        QStringList firstWords;
        for (const auto& chat : c.filteredChats())
            firstWords << chat.name.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(firstWords, shown);
    }
};

VELKORA_TEST(ChatListControllerTest)
#include "tst_chat_list_controller.moc"
