// The partner list keeps matching its search: against a server of 23 partners that pages ten
// at a time and honours "page" and "search", the later pages and the refresh carry the search
// text, and of three quick keystrokes whose first answer is held the list ends with the rows of
// the third.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "list_answers.h"

#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "support/run_task.h"

#include <QTest>

using corvane::PartnerProfileController;
using listanswers::kPartnerRoute;
using listanswers::searchOf;
using testsupport::FakeAnswer;

namespace {

constexpr int kPartnerPageSize = 10;

// The first name follows id % 5, so 1 is "Rani 1", 2 is "Raman 2" and 5 is "Ravi 5". Among ids 1
// to 23, "Ra" matches 14 names (4 Ravi, 5 Rani, 5 Raman), which takes two pages, and "Ram" or
// "Raman" matches 5, which fit on one.
QString partnerNameOf(int id) {
    static const char* const firsts[] = {"Ravi", "Rani", "Raman", "Meena", "Mohan"};
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(firsts[id % 5])).arg(id);
}

// 23 partners; page `page` of those whose name holds `search`.
struct PartnerServer {
    // Holds back one answer and then clears itself.
    bool holdNext = false;

    FakeAnswer operator()(const testsupport::RecordedRequest& request) {
        const boost::json::object body = hometest::bodyOf(request);
        const auto* pageValue = body.if_contains("page");
        // A body without an integer page is served as page 1.
        const qint64 page = pageValue && pageValue->is_int64() ? pageValue->as_int64() : 1;
        const QString search = searchOf(body) == u"<none>"_qs ? QString() : searchOf(body);
        QStringList rows;
        int matched = 0;
        for (int id = 1; id <= 23; ++id) {
            if (!search.isEmpty() && !partnerNameOf(id).contains(search, Qt::CaseInsensitive))
                continue;
            // Counts matches on other pages too, because the page is cut from the matches and not
            // from the ids. Page 2 takes matches 11 to 20: for "Ra" that is 11 to 14, and page 3
            // comes back with no rows but still with status 1.
            ++matched;
            if (matched > (page - 1) * kPartnerPageSize && matched <= page * kPartnerPageSize)
                rows.append(
                    QStringLiteral(R"({"id":%1,"username":"%2"})").arg(id).arg(partnerNameOf(id)));
        }
        FakeAnswer answer = FakeAnswer::json((QStringLiteral(R"({"status":1,"partners":[)") +
                                              rows.join(QLatin1Char(',')) + QStringLiteral("]}"))
                                                 .toUtf8());
        if (holdNext) {
            holdNext = false;
            return answer.heldBack();
        }
        return answer;
    }
};

// A partner without a username gives an empty string, so the row still counts in the comparison.
QStringList names(const PartnerProfileController& c) {
    QStringList out;
    for (const auto& partner : c.partnerList.get())
        out.append(partner.username.value_or(QString()));
    return out;
}

// Uses the server's matching rule without its paging, so a row lost, repeated or out of order
// between pages shows up as a difference.
QStringList expectedPartners(const QString& search) {
    QStringList out;
    for (int id = 1; id <= 23; ++id)
        if (search.isEmpty() || partnerNameOf(id).contains(search, Qt::CaseInsensitive))
            out.append(partnerNameOf(id));
    return out;
}

} // namespace

class PartnerSearchPagingTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    // Shared with the handler, which keeps its own reference, so that a test can set holdNext on
    // the very object that answers the requests.
    std::shared_ptr<PartnerServer> server;

    QList<boost::json::object> bodies() const {
        QList<boost::json::object> out;
        for (const auto& request : env->requestsTo(u"partner_list"_qs))
            out.append(hometest::bodyOf(request));
        return out;
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        server = std::make_shared<PartnerServer>();
        env->server.setHandler(
            kPartnerRoute, [s = server](const testsupport::RecordedRequest& r) { return (*s)(r); });
    }
    void cleanup() { env.reset(); }

    void laterPagesKeepTheSearch_data() {
        QTest::addColumn<QString>("search");
        QTest::newRow("no search") << QString();
        QTest::newRow("Ra: two pages") << u"Ra"_qs;
        QTest::newRow("Raman: one page") << u"Raman"_qs;
    }
    void laterPagesKeepTheSearch() {
        QFETCH(QString, search);
        PartnerProfileController c;
        // An empty search on a new controller still sends a request, so the "no search" row needs
        // no separate fetch.
        c.updateSearch(search);
        QVERIFY(env->server.waitForRequestsTo(kPartnerRoute, 1));
        QTRY_VERIFY(!c.isLoading.get());
        // A short page does not end the paging, an empty one does. Without a search that makes
        // four requests, with 10, 10, 3 and 0 rows; "Ra" takes three and "Raman" two.
        while (c.hasMore.get()) {
            // Counted before the load starts, so that the wait below is for this page's own
            // request.
            const int before = bodies().size();
            platform::async::fireAndForget(c.loadMorePartners());
            QVERIFY(env->server.waitForRequestsTo(kPartnerRoute, before + 1));
            QTRY_VERIFY(!c.isLoadingMore.get());
        }
        QCOMPARE(names(c), expectedPartners(search));
        const auto sent = bodies();
        for (qsizetype i = 0; i < sent.size(); ++i)
            QCOMPARE(searchOf(sent.at(i)), search.isEmpty() ? u"<none>"_qs : search);

        // The refresh asks for page 1 of the same search.
        testsupport::runTask(c.refreshPartnerList());
        QCOMPARE(searchOf(bodies().constLast()), search.isEmpty() ? u"<none>"_qs : search);
        // The refresh drops the later pages: the 14 rows of "Ra" shrink to the first 10, while the
        // 5 of "Raman" stay as they are.
        QCOMPARE(names(c), expectedPartners(search).mid(0, kPartnerPageSize));
    }

    // "R", "Ra", "Ram" typed while the answer for "R" is held: the list shows "Ram"'s rows, and
    // "Ra" never needs a request of its own.
    void newestSearchWins() {
        PartnerProfileController c;
        server->holdNext = true;
        c.updateSearch(u"R"_qs);
        QVERIFY(env->server.waitForHeld(kPartnerRoute, 1));
        c.updateSearch(u"Ra"_qs);
        c.updateSearch(u"Ram"_qs);
        // The controller already holds the last text typed while the request for "R" is still
        // unanswered.
        QCOMPARE(c.searchQuery.get(), u"Ram"_qs);
        QVERIFY(env->server.releaseHeld(kPartnerRoute));
        QVERIFY(env->server.waitForRequestsTo(kPartnerRoute, 2));
        // Waits for the rows as well as the flag, because the 14 rows of "R" may show before the 5
        // of "Ram" replace them.
        QTRY_VERIFY(!c.isLoading.get() && names(c) == expectedPartners(u"Ram"_qs));
        // Gives a third request the time to reach the server, so that the count of two below means
        // "Ra" was skipped and not merely late.
        env->server.roundTrip();
        QCoreApplication::processEvents();
        const auto sent = bodies();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(searchOf(sent.at(0)), u"R"_qs);
        QCOMPARE(searchOf(sent.at(1)), u"Ram"_qs);
        QCOMPARE(names(c), expectedPartners(u"Ram"_qs));
    }
};

VELKORA_TEST(PartnerSearchPagingTest)
#include "tst_partner_search_paging.moc"
