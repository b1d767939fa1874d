// The chat inbox's controller against the API double and the fake clock: the request body,
// the total pages, paging until an empty page, the order of a page, the search's wait, the
// newest load winning, a failed further page, the error texts and the reload after linking.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/whatsapp_integration/controllers/whatsapp_chat_contact_list_controller.h"
#include "support/run_task.h"

#include <QTest>

using corvane::WhatsAppChatContactListController;
using corvane::WhatsAppContact;
using testsupport::FakeAnswer;

namespace {

const QString kContactListPath = QStringLiteral("/api/whatsapp_chat_contact_list");

// A page of contacts named `names`, with "total_page" written as given (empty: none).
QByteArray page(const QStringList& names, const QByteArray& totalPage = {}) {
    // A comma goes in only once something is already written, so {"A","B"} gives two items with
    // one comma and an empty list gives "contacts":[]. The names are pasted in unescaped, so they
    // must hold no quote or backslash. The uid is the name itself, so two contacts of one page
    // need different names.
    QByteArray items;
    for (const QString& name : names)
        items += (items.isEmpty() ? "" : ",") + QByteArray(R"({"uid":")") + name.toUtf8() +
                 R"(","name":")" + name.toUtf8() + R"("})";
    QByteArray answer =
        R"({"success":1,"message":"ok","data":{"data":{"contacts":[)" + items + "]}}";
    // The braces closed so far end both "data" objects, which puts "total_page" at the top level
    // beside "success". It is pasted as raw JSON, so a test can send 3.7 as a number or "3" with
    // its quotes as a text.
    if (!totalPage.isEmpty())
        answer += R"(,"total_page":)" + totalPage;
    return answer + "}";
}

// A contact without a name shows as an empty text instead of being left out, so the result has one
// entry for each contact, in the list's order.
QStringList names(const WhatsAppChatContactListController& c) {
    QStringList out;
    for (const WhatsAppContact& contact : c.contacts.get())
        out << contact.contactName.value_or(QString());
    return out;
}

QString field(const testsupport::RecordedRequest& request, const char* key) {
    const auto& body = request.json().as_object();
    const auto* value = body.if_contains(key);
    return value ? QString::fromStdString(std::string(value->as_string()))
                 : QStringLiteral("<none>");
}

} // namespace

// Each test sets the answers on the double, drives the controller and then compares its public
// state and the requests the double recorded. Time passes for the controller by advancing the
// environment's clock, while the QTRY macros wait in real time for the loads.
class ChatContactControllerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<hometest::ApiEnvironment> env;

    // Gives a controller whose first load has ended, well or badly: the totalPages row with a
    // refused answer comes through here too. The answer for page 1 must be set on the server
    // before the call.
    std::shared_ptr<WhatsAppChatContactListController> started() {
        auto c = std::make_shared<WhatsAppChatContactListController>();
        c->initialize();
        // The QTRY macro leaves its function with a plain return when it fails, which a function
        // returning a pointer cannot hold, hence the lambda. After a timeout the failure is
        // recorded and started() still returns the controller.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.get(), 5000); }();
        return c;
    }

private slots:
    // QTest runs this before each test function and each data row, so the recorded requests start
    // from none and the counts below can be exact.
    void init() { env = std::make_unique<hometest::ApiEnvironment>(); }
    // The test's own pointer to the controller is a local and is gone by now, so the environment
    // is taken down after it.
    void cleanup() { env.reset(); }

    void totalPages_data() {
        QTest::addColumn<QByteArray>("totalPage");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("error");
        // With no total, or 0, a page that holds contacts counts as having one more after it: page
        // 1 loaded gives 2.
        QTest::newRow("absent") << QByteArray() << 2 << "";
        QTest::newRow("0") << QByteArray("0") << 2 << "";
        // A fraction is cut off, not rounded: 3.7 gives 3.
        QTest::newRow("3.7") << QByteArray("3.7") << 3 << "";
        // A total given as a text fails the load as a whole: the count stays 1 and the two
        // contacts of the answer are not shown.
        QTest::newRow("text 3") << QByteArray(R"("3")") << 1
                                << WhatsAppChatContactListController::kSomethingWrong;
    }
    void totalPages() {
        QFETCH(QByteArray, totalPage);
        QFETCH(int, pages);
        QFETCH(QString, error);
        env->server.setAnswer(kContactListPath,
                              FakeAnswer::json(page({"Ravi", "Priya"}, totalPage)));
        const auto c = started();
        QCOMPARE(c->totalPages.get(), pages);
        QCOMPARE(c->errorMessage.get(), error);
        QCOMPARE(c->contacts.size(), error.isEmpty() ? 2 : 0);
        const auto first = env->server.requestsTo(kContactListPath).at(0);
        QCOMPARE(field(first, "page"), QStringLiteral("1"));
        // An empty search is left out of the body.
        QCOMPARE(field(first, "search"), QStringLiteral("<none>"));
        c->close();
    }

    void pagesUntilAnEmptyPageAndAFailedPageIsAskedAgain() {
        // One answer is used up by each request, in this order: page 1, page 2 failing with status
        // 500, page 2 again, and page 3 without contacts.
        env->server.queueAnswers(kContactListPath,
                                 {FakeAnswer::json(page({"A"})), FakeAnswer::json("{}", 500),
                                  FakeAnswer::json(page({"B"})), FakeAnswer::json(page({}))});
        const auto c = started();
        testsupport::runTask(c->loadMore());
        QCOMPARE(c->errorMessage.get(), WhatsAppChatContactListController::kSomethingWrong);
        // The page number moves on only with a page that was read. It stays 1 here, which is why
        // the next loadMore() asks for page 2 again and does not skip to 3.
        QCOMPARE(c->currentPage.get(), 1);
        testsupport::runTask(c->loadMore());
        // Index 2 is the third request: page 1, the failed page 2, then page 2 once more.
        QCOMPARE(field(env->server.requestsTo(kContactListPath).at(2), "page"),
                 QStringLiteral("2"));
        QCOMPARE(names(*c), (QStringList{"A", "B"}));
        testsupport::runTask(c->loadMore());
        // Pages 1 and 2 each held a contact, so a further one was expected; page 3 came empty, and
        // total and current page now meet at 3.
        QCOMPARE(c->totalPages.get(), 3);
        QCOMPARE(c->currentPage.get(), 3);
        // The empty page ended the paging.
        testsupport::runTask(c->loadMore());
        QCOMPARE(env->server.requestsTo(kContactListPath).size(), 4);
        c->close();
    }

    // Three ways to be refused, each with its own text: the server's message when it sends one,
    // kLoadFailed when "success" is 1 but "data" is missing, and kSomethingWrong when a field has
    // the wrong type, as "success" does when it is true and not a number.
    void refusedAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("success 0 with message")
            << QByteArray(R"({"success":0,"message":"No access"})") << "No access";
        QTest::newRow("no data") << QByteArray(R"({"success":1})")
                                 << WhatsAppChatContactListController::kLoadFailed;
        QTest::newRow("success true") << QByteArray(R"({"success":true,"data":{"data":{}}})")
                                      << WhatsAppChatContactListController::kSomethingWrong;
    }
    void refusedAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, error);
        // The first load must succeed, so that there is a list which the failing refresh could
        // wrongly clear.
        env->server.setAnswer(kContactListPath, FakeAnswer::json(page({"Ravi"})));
        const auto c = started();
        env->server.setAnswer(kContactListPath, FakeAnswer::json(answer));
        testsupport::runTask(c->refreshContacts());
        QCOMPARE(c->errorMessage.get(), error);
        QCOMPARE(names(*c), QStringList{"Ravi"});
        c->close();
    }

    // Each row: name=time pairs in the answer's order ("name=" without a time), and the names
    // newest first; equal times keep the answer's order.
    void newestFirstOrder_data() {
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<QStringList>("order");
        // Three readable forms are mixed: with a T, with a blank, and with milliseconds and a Z.
        // An unreadable time ranks below the readable ones but above a missing one, so "bad"
        // precedes "none" although "none" comes first in the answer.
        QTest::newRow("mixed forms, none and unreadable")
            << QStringList{"none=", "old=2026-01-02T10:00:00", "new=2026-03-01 09:00:00",
                           "bad=yesterday", "mid=2026-02-01T08:00:00.000Z"}
            << QStringList{"new", "mid", "old", "bad", "none"};
        QTest::newRow("already in order, ties and none at the end")
            << QStringList{"a=2026-03-01 09:00:00",
                           "b=2026-03-01 09:00:00",
                           "c=2026-02-01 09:00:00",
                           "d=yesterday",
                           "e=",
                           "f="}
            << QStringList{"a", "b", "c", "d", "e", "f"};
        // Only the last contact is out of place, so a check for an already sorted page has to look
        // as far as the last pair.
        QTest::newRow("in order but the last two")
            << QStringList{"a=2026-03-03 09:00:00", "b=2026-03-02 09:00:00",
                           "c=2026-03-01 09:00:00", "d=2026-03-04 09:00:00"}
            << QStringList{"d", "a", "b", "c"};
        QTest::newRow("one without a time before one with")
            << QStringList{"a=2026-03-03 09:00:00", "b=", "c=2026-03-01 09:00:00"}
            << QStringList{"a", "c", "b"};
        // b and d share the later time and a and c the earlier one; within each pair the answer's
        // order must hold, so the sort has to be stable.
        QTest::newRow("ties out of order keep the answer's order")
            << QStringList{"a=2026-03-01 09:00:00", "b=2026-03-02 09:00:00",
                           "c=2026-03-01 09:00:00", "d=2026-03-02 09:00:00"}
            << QStringList{"b", "d", "a", "c"};
        QTest::newRow("oldest first")
            << QStringList{"a=2026-03-01 09:00:00", "b=2026-03-02 09:00:00",
                           "c=2026-03-03 09:00:00"}
            << QStringList{"c", "b", "a"};
        QTest::newRow("oldest first, four")
            << QStringList{"a=2026-03-01 09:00:00", "b=2026-03-02 09:00:00",
                           "c=2026-03-03 09:00:00", "d=2026-03-04 09:00:00"}
            << QStringList{"d", "c", "b", "a"};
        // Here a and b change places with e and f while c and d stay at positions 2 and 3, so
        // moving the contacts has to cope with some that do not move.
        QTest::newRow("pairs swapped across the page, two in place")
            << QStringList{"a=2026-03-02 09:00:00", "b=2026-03-01 09:00:00",
                           "c=2026-03-04 09:00:00", "d=2026-03-03 09:00:00",
                           "e=2026-03-06 09:00:00", "f=2026-03-05 09:00:00"}
            << QStringList{"e", "f", "c", "d", "a", "b"};
        // The reordering is one chain through the five places: e goes to the front and a to d move
        // back by one.
        QTest::newRow("newest last, all moved one place")
            << QStringList{"a=2026-03-04 09:00:00", "b=2026-03-03 09:00:00",
                           "c=2026-03-02 09:00:00", "d=2026-03-01 09:00:00",
                           "e=2026-03-05 09:00:00"}
            << QStringList{"e", "a", "b", "c", "d"};
        QTest::newRow("one") << QStringList{"a="} << QStringList{"a"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void newestFirstOrder() {
        QFETCH(QStringList, page);
        QFETCH(QStringList, order);
        corvane::WhatsAppChatContacts answer;
        for (const QString& entry : page) {
            WhatsAppContact c;
            c.contactName = entry.section(QLatin1Char('='), 0, 0);
            // section() from 1 gives what follows the "=". For "e=" that is empty, and
            // latestMessage is left unset, which makes it a contact without a time and not one
            // with an empty time.
            if (const QString at = entry.section(QLatin1Char('='), 1); !at.isEmpty())
                c.latestMessage = at;
            answer.contacts.append(c);
            // The key is built from the name, so the loop below can tell whether a key moved
            // together with its contact.
            answer.keys.append(QLatin1Char('k') + *c.contactName);
        }
        // The page is sorted in place, its keys with it, once on its own and once while another
        // list holds its contacts (which keeps the answer's order).
        for (const bool shared : {false, true}) {
            // The copy shares its storage with `answer` until it is detached. Without the two
            // detach() calls the lists would be shared in both rounds, and the round with a single
            // holder would not be tested.
            corvane::WhatsAppChatContacts sorting = answer;
            sorting.contacts.detach();
            sorting.keys.detach();
            const QList<WhatsAppContact> other =
                shared ? sorting.contacts : QList<WhatsAppContact>();
            const QList<WhatsAppContact> sorted =
                WhatsAppChatContactListController::newestFirst(sorting);
            QStringList got;
            for (qsizetype i = 0; i < sorting.contacts.size(); ++i) {
                got << *sorting.contacts.at(i).contactName;
                QCOMPARE(sorting.keys.at(i), QLatin1Char('k') + got.last());
            }
            QCOMPARE(got, order);
            QCOMPARE(sorted.constData(), sorting.contacts.constData()); // shared, not copied
            // Runs in the shared round only: the second holder must still see the contacts in the
            // order they were given.
            for (qsizetype i = 0; shared && i < page.size(); ++i)
                QCOMPARE(*other.at(i).contactName, page.at(i).section(QLatin1Char('='), 0, 0));
        }
    }

    void searchWaitsAndTheNewestLoadWins() {
        env->server.setAnswer(kContactListPath, FakeAnswer::json(page({"Ravi", "Priya"})));
        const auto c = started();
        env->server.setAnswer(kContactListPath, FakeAnswer::json(page({"Slow"})).heldBack());
        // The task is kept and not run to its end here, because its answer is held back and it
        // could not finish. This is request 2, after the first load.
        auto refreshing = c->refreshContacts();
        QVERIFY(env->server.waitForHeld(kContactListPath, 1));
        // Applies to requests from now on; the one being held keeps its "Slow" answer.
        env->server.setAnswer(kContactListPath, FakeAnswer::json(page({"Priya"})));
        c->updateSearch(QStringLiteral("ab"));
        // These 300 ms must stay below kSearchDebounceMs. Otherwise the search for "ab" would go
        // out and the count below would be 3.
        env->clock.advance(300);
        c->updateSearch(QStringLiteral("abc"));
        // The second text starts the wait anew, so one millisecond before its end there are still
        // just the two earlier requests.
        env->clock.advance(WhatsAppChatContactListController::kSearchDebounceMs - 1);
        QVERIFY(env->server.roundTrip());
        QCOMPARE(env->server.requestsTo(kContactListPath).size(), 2);
        env->clock.advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(names(*c), QStringList{"Priya"}, 5000);
        QCOMPARE(field(env->server.requestsTo(kContactListPath).last(), "search"),
                 QStringLiteral("abc"));
        // The older answer arrives after the newer one is on show. It must neither replace the
        // list nor leave isLoading set.
        QVERIFY(env->server.releaseHeld(kContactListPath));
        testsupport::runTask(std::move(refreshing));
        QCOMPARE(names(*c), QStringList{"Priya"});
        QVERIFY(!c->isLoading.get());
        c->close();
    }

    void linkingReloadsPageOne() {
        env->server.queueAnswers(kContactListPath,
                                 {FakeAnswer::json(page({"A"})), FakeAnswer::json(page({"B"})),
                                  FakeAnswer::json(page({"A2"}))});
        const auto c = started();
        testsupport::runTask(c->loadMore());
        QCOMPARE(names(*c), (QStringList{"A", "B"}));
        // The reload starts from the signal, so the test has no task to run and waits for the list
        // instead. Both loaded pages give way to the new page 1, and the paging starts over from
        // there.
        emit corvane::WhatsAppGatewayEvents::instance().accountLinked();
        QTRY_COMPARE_WITH_TIMEOUT(names(*c), QStringList{"A2"}, 5000);
        QCOMPARE(field(env->server.requestsTo(kContactListPath).last(), "page"),
                 QStringLiteral("1"));
        QCOMPARE(c->currentPage.get(), 1);
        c->close();
    }

    void closingCancelsAPendingSearch() {
        env->server.setAnswer(kContactListPath, FakeAnswer::json(page({"A"})));
        const auto c = started();
        c->updateSearch(QStringLiteral("x"));
        c->close();
        // Twice the wait has passed, so a search still pending would have been sent; the one
        // request counted is the first load.
        env->clock.advance(WhatsAppChatContactListController::kSearchDebounceMs * 2);
        QVERIFY(env->server.roundTrip());
        QCOMPARE(env->server.requestsTo(kContactListPath).size(), 1);
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so its moc file has to be included
// here, below the complete class.
VELKORA_TEST(ChatContactControllerTest)
#include "tst_chat_contact_controller.moc"
