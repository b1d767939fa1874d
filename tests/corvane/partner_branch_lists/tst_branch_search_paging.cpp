// The branch list pages and keeps its search: against a server of 25 branches that pages ten
// at a time and honours "page" and "search", every page names its number, the branches arrive
// once each and in order, an empty page ends the paging, the later pages and the refresh carry
// the search text, and of searches typed while a slow first page is held the list ends with
// the rows of the last.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "list_answers.h"

#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "support/run_task.h"

#include <QTest>

using corvane::BranchProfileController;
using listanswers::kBranchRoute;
using listanswers::pageOf;
using listanswers::searchOf;
using testsupport::FakeAnswer;

namespace {

constexpr int kBranchPageSize = 10;
constexpr int kBranchCount = 25;

QString branchNameOf(int id) {
    return QStringLiteral("%1 Hub %2").arg(id % 2 == 1 ? u"North"_qs : u"South"_qs).arg(id);
}

// Page `page` of the branches whose name holds `search`; a held answer when asked to.
struct BranchServer {
    bool holdNext = false;

    FakeAnswer operator()(const testsupport::RecordedRequest& request) {
        const boost::json::object body = hometest::bodyOf(request);
        const qint64 page = qMax<qint64>(1, pageOf(body));
        const QString search = searchOf(body) == u"<none>"_qs ? QString() : searchOf(body);
        QStringList rows;
        int matched = 0;
        for (int id = 1; id <= kBranchCount; ++id) {
            if (!search.isEmpty() && !branchNameOf(id).contains(search, Qt::CaseInsensitive))
                continue;
            ++matched;
            if (matched > (page - 1) * kBranchPageSize && matched <= page * kBranchPageSize)
                rows.append(QStringLiteral(R"json({"id":%1,"business_name":"%2"})json")
                                .arg(id)
                                .arg(branchNameOf(id)));
        }
        FakeAnswer answer = FakeAnswer::json((QStringLiteral(R"json({"status":1,"branchs":[)json") +
                                              rows.join(QLatin1Char(',')) + QStringLiteral("]}"))
                                                 .toUtf8());
        if (holdNext) {
            holdNext = false;
            return answer.heldBack();
        }
        return answer;
    }
};

QStringList names(const BranchProfileController& c) {
    QStringList out;
    for (const auto& branch : c.branchList.get())
        out.append(branch.businessName.value_or(QString()));
    return out;
}

QStringList expectedBranches(const QString& search) {
    QStringList out;
    for (int id = 1; id <= kBranchCount; ++id)
        if (search.isEmpty() || branchNameOf(id).contains(search, Qt::CaseInsensitive))
            out.append(branchNameOf(id));
    return out;
}

} // namespace

class BranchSearchPagingTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::shared_ptr<BranchServer> server;

    QList<boost::json::object> bodies() const {
        QList<boost::json::object> out;
        for (const auto& request : env->requestsTo(u"branch_list"_qs))
            out.append(hometest::bodyOf(request));
        return out;
    }

    // Scrolls to the end: the next page until one comes back empty.
    void pageToTheEnd(BranchProfileController& c) {
        while (c.hasMore.get()) {
            const int before = bodies().size();
            platform::async::fireAndForget(c.loadMoreBranches());
            QVERIFY(env->server.waitForRequestsTo(kBranchRoute, before + 1));
            QTRY_VERIFY(!c.isLoadingMore.get());
        }
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        server = std::make_shared<BranchServer>();
        env->server.setHandler(
            kBranchRoute, [s = server](const testsupport::RecordedRequest& r) { return (*s)(r); });
    }
    void cleanup() { env.reset(); }

    void everyBranchOnceInOrder() {
        BranchProfileController c;
        testsupport::runTask(c.fetchBranchList());
        QCOMPARE(c.branchList.size(), qsizetype(kBranchPageSize));
        pageToTheEnd(c);
        QCOMPARE(names(c), expectedBranches(QString()));
        QCOMPARE(c.currentPage.get(), 4); // pages 1 to 3 of rows, page 4 empty
        QVERIFY(!c.hasMore.get());
        QList<qint64> pages;
        for (const auto& body : bodies())
            pages.append(pageOf(body));
        QCOMPARE(pages, (QList<qint64>{1, 2, 3, 4}));
        // At the end nothing more is asked for.
        platform::async::fireAndForget(c.loadMoreBranches());
        QCoreApplication::processEvents();
        QCOMPARE(bodies().size(), 4);
    }

    void laterPagesAndRefreshKeepTheSearch_data() {
        QTest::addColumn<QString>("search");
        QTest::newRow("North: two pages") << u"North"_qs;
        QTest::newRow("Hub 2: one page") << u"Hub 2"_qs;
        QTest::newRow("no search") << QString();
    }
    void laterPagesAndRefreshKeepTheSearch() {
        QFETCH(QString, search);
        BranchProfileController c;
        c.updateSearch(search);
        QVERIFY(env->server.waitForRequestsTo(kBranchRoute, 1));
        QTRY_VERIFY(!c.isLoading.get());
        pageToTheEnd(c);
        QCOMPARE(names(c), expectedBranches(search));
        const QString sentSearch = search.isEmpty() ? u"<none>"_qs : search;
        for (const auto& body : bodies()) {
            QCOMPARE(searchOf(body), sentSearch);
            QVERIFY(pageOf(body) >= 1);
        }
        testsupport::runTask(c.refreshBranchList());
        QCOMPARE(searchOf(bodies().constLast()), sentSearch);
        QCOMPARE(pageOf(bodies().constLast()), 1);
        QCOMPARE(names(c), expectedBranches(search).mid(0, kBranchPageSize));
        QCOMPARE(c.searchText.get(), search);
    }

    // Two searches typed while the first page is held: the list shows the last one's rows, and
    // the one between never needs a request of its own.
    void newestFirstPageWins() {
        BranchProfileController c;
        server->holdNext = true;
        platform::async::fireAndForget(c.fetchBranchList());
        QVERIFY(env->server.waitForHeld(kBranchRoute, 1));
        c.updateSearch(u"North"_qs);
        c.updateSearch(u"Hub 2"_qs);
        QVERIFY(env->server.releaseHeld(kBranchRoute));
        QVERIFY(env->server.waitForRequestsTo(kBranchRoute, 2));
        QTRY_VERIFY(!c.isLoading.get() && names(c) == expectedBranches(u"Hub 2"_qs));
        env->server.roundTrip();
        QCoreApplication::processEvents();
        const auto sent = bodies();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(searchOf(sent.at(0)), u"<none>"_qs);
        QCOMPARE(searchOf(sent.at(1)), u"Hub 2"_qs);
        QCOMPARE(names(c), expectedBranches(u"Hub 2"_qs));
        QVERIFY(!c.isLoading.get());
    }
};

VELKORA_TEST(BranchSearchPagingTest)
#include "tst_branch_search_paging.moc"
