// The real branch list page offscreen against the API double: first page, reopening without a
// request, a search matching nothing and clearing it, the empty first answer, paging by wheel
// with the spinner row, the business card values and the add and open actions.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"
#include "list_answers.h"

#include "corvane/pages/route_arguments.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/cards/branch/branch_card.h"
#include "corvane/widget/cards/branch/branch_list_screen.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using corvane::BranchCard;
using corvane::BranchListScreen;
using corvane::BranchProfileController;
using corvane::GetBranchListBranchs;
using corvane::PagedListView;
using corvane::SalesGarageCard;
using listanswers::kBranchRoute;
using testsupport::FakeAnswer;

namespace {

// Malformed JSON or a root that is not an object throws here, so a mistyped literal ends the test
// instead of giving an empty branch.
GetBranchListBranchs branchOf(const char* json) {
    return GetBranchListBranchs::fromJson(boost::json::parse(json).as_object());
}

// The page of "/branchprofile" in these tests: shows what it was given.
class BranchProfileStub final : public QLabel {
public:
    explicit BranchProfileStub(const platform::nav::RouteSettings& route) {
        const QVariant data = corvane::BranchProfileRouteArgs::from(route).branchData;
        // An invalid variant means the route was opened without a branch. That is how the tests
        // tell the add button from a tapped card.
        given = data.isValid();
        if (given)
            branchId = data.value<GetBranchListBranchs>().id.value_or(-1);
    }
    bool given = false;
    // Stays -1 without a branch and also for a branch without an id, so check given first.
    qint64 branchId = -1;
};

} // namespace

class BranchListScreenTest : public QObject {
    Q_OBJECT
private:
    // Declared before app so that implicit destruction also takes the window down first, the same
    // order as in cleanup().
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    // Null while another page is on top. body() dereferences the result unchecked, so a test waits
    // for page() after navigating before it uses the list.
    BranchListScreen* page() const {
        return qobject_cast<BranchListScreen*>(app->navigator.currentPage());
    }
    PagedListView* body() const { return page()->body(); }
    int requests() const { return int(env->requestsTo(u"branch_list"_qs).size()); }
    // Meant for the first opening in a test: it waits for a request count of one, which an earlier
    // request would already satisfy. The answer is set before the push because opening the page
    // sends the request.
    bool open(const QByteArray& firstAnswer) {
        env->server.setAnswer(kBranchRoute, FakeAnswer::json(firstAnswer));
        if (!app->navigator.pushNamed(u"/branchlist"_qs))
            return false;
        // A request that reached the server says nothing about the screen yet, so the second wait
        // lasts until the controller is idle and the spinner has given way to rows or the empty
        // state.
        return env->server.waitForRequestsTo(kBranchRoute, 1) && QTest::qWaitFor([this] {
                   return page() && !page()->controller()->isLoading.get() &&
                          body()->shown() != PagedListView::Shown::Spinner;
               });
    }
    // Forces the layout before the lookup, so the result does not hang on a pending layout pass.
    // Null when there is no such row or it holds no card, which callers must check.
    SalesGarageCard* cardAt(int index) {
        body()->layoutNow();
        QWidget* row = body()->cardAt(index);
        return row ? row->findChild<SalesGarageCard*>() : nullptr;
    }
    void wheelDown() {
        QWidget* viewport = body()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        // The angle delta counts eighths of a degree and a usual wheel notch is 120, so -1200 is
        // ten notches towards the end of the list. The pixel delta stays empty.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, QPoint(0, -1200), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent returns only after the viewport has handled the wheel, so the clock moves on
        // after the scroll, not before it.
        QCoreApplication::sendEvent(viewport, &wheel);
        env->clock.advance(2000);
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        platform::nav::RouteEntry list;
        list.name = u"/branchlist"_qs;
        list.page = [](const platform::nav::RouteSettings&) { return new BranchListScreen; };
        platform::nav::RouteEntry profile;
        profile.name = u"/branchprofile"_qs;
        profile.page = [](const platform::nav::RouteSettings& route) {
            return new BranchProfileStub(route);
        };
        app = std::make_unique<logouttest::AppWindow>(
            QList<platform::nav::RouteEntry>{list, profile});
        // Puts a page beneath the list, so that back() in the reopening test has somewhere to go.
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    // The window goes first, while the controller and the server double still exist. The registry
    // is a process-wide singleton: a controller left there would carry its rows into the next
    // test, where open() waits for a first request.
    void cleanup() {
        app.reset();
        platform::state::Registry::instance().remove<BranchProfileController>(QString(), true);
        env.reset();
    }

    void firstOpenThenReopenWithoutRequest() {
        QVERIFY(open(listanswers::branches(1, 3)));
        QCOMPARE(
            hometest::bodyOf(env->requestsTo(u"branch_list"_qs).constFirst()).contains("search"),
            false);
        QCOMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(body()->rowCount(), 3);
        QVERIFY(app->navigator.back());
        // The old page has to be gone before the second push, or the next wait could be met by it.
        QTRY_VERIFY(!page());
        QVERIFY(app->navigator.pushNamed(u"/branchlist"_qs));
        QTRY_VERIFY(page());
        QCOMPARE(body()->rowCount(), 3);
        // Lets queued work run before counting, so a request posted by the reopened page would
        // show up.
        QCoreApplication::processEvents();
        QCOMPARE(requests(), 1);
    }

    void searchMatchingNothingThenClear() {
        QVERIFY(open(listanswers::branches(1, 3)));
        // The double answers by route and does not look at the search text, so the result of each
        // step is set beforehand.
        env->server.setAnswer(kBranchRoute, FakeAnswer::json(listanswers::kNoBranches));
        QLineEdit* editor = page()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"Z"_qs);
        QVERIFY(env->server.waitForRequestsTo(kBranchRoute, 2));
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(body()->emptyState()->shownText(), u"No Branches match your search criteria"_qs);

        env->server.setAnswer(kBranchRoute, FakeAnswer::json(listanswers::branches(1, 3)));
        QTest::mouseClick(page()->searchField()->clearButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(kBranchRoute, 3));
        // Index 2 is the third request, after opening and typing. Clearing must leave the key out
        // altogether; an empty "search" would fail here.
        QVERIFY(!hometest::bodyOf(env->requestsTo(u"branch_list"_qs).at(2)).contains("search"));
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(body()->rowCount(), 3);
    }

    // Same answer as the fruitless search above, but with no search text the page shows a
    // different message.
    void emptyFirstAnswer() {
        QVERIFY(open(listanswers::kNoBranches));
        QCOMPARE(body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(body()->emptyState()->shownText(), u"No Branches Found"_qs);
    }

    void wheelToTheEndAsksForTheNextPage() {
        app->window.resize(420, 640);
        QVERIFY(open(listanswers::branches(1, 12)));
        // Held back so that the spinner row stays long enough to be seen.
        env->server.setAnswer(kBranchRoute,
                              FakeAnswer::json(listanswers::branches(13, 2)).heldBack());
        // Stops at the second request. Running out of turns does not fail by itself; the wait for
        // the held answer below does.
        for (int turn = 0; turn < 40 && requests() < 2; ++turn)
            wheelDown();
        QVERIFY(env->server.waitForHeld(kBranchRoute, 1));
        QTRY_VERIFY(body()->showsLoadingMore());
        QCOMPARE(hometest::bodyOf(env->requestsTo(u"branch_list"_qs).at(1)).at("page").as_int64(),
                 2);
        // A further page asked for once these rows are in comes back empty.
        env->server.setAnswer(kBranchRoute, FakeAnswer::json(listanswers::kNoBranches));
        // The held answer keeps the two rows it was created with, although the route has a new
        // answer by now: 12 + 2 = 14.
        QVERIFY(env->server.releaseHeld());
        QTRY_COMPARE(body()->rowCount(), 14);
        QTRY_VERIFY(!body()->showsLoadingMore());
    }

    void refreshButtonAndF5() {
        QVERIFY(open(listanswers::branches(1, 2)));
        QTest::mouseClick(page()->refreshButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(kBranchRoute, 2));
        // F5 is pressed only once the button's refresh has finished, so the third request comes
        // from an idle page.
        QTRY_VERIFY(!page()->controller()->isLoading.get());
        QTest::keyClick(page()->searchField()->editor(), Qt::Key_F5);
        QVERIFY(env->server.waitForRequestsTo(kBranchRoute, 3));
    }

    // Known types are matched whatever their case, an unknown one passes through unchanged, and a
    // null string stands for a branch without a type.
    void typeLabel_data() {
        QTest::addColumn<QString>("isBranch");
        QTest::addColumn<QString>("label");
        QTest::newRow("Garage") << "Garage"
                                << "Service Center";
        QTest::newRow("SHOP") << "SHOP"
                              << "Retail Location";
        QTest::newRow("franchise") << "franchise"
                                   << "franchise";
        QTest::newRow("none") << QString() << QString();
    }
    void typeLabel() {
        QFETCH(QString, isBranch);
        QFETCH(QString, label);
        // The column holds a plain QString, so null is turned into nullopt here. An empty but
        // non-null string would still be passed as a value.
        QCOMPARE(BranchCard::typeLabel(isBranch.isNull() ? std::nullopt
                                                         : std::optional<QString>(isBranch)),
                 label);
    }

    // Numbers become text, the service without a name leaves no stray comma, the blank picture
    // address is dropped and the padded one trimmed.
    void cardValues() {
        const SalesGarageCard::Values v = BranchCard::values(branchOf(listanswers::kFullBranch));
        QCOMPARE(v.id, u"9"_qs);
        QCOMPARE(v.phone, u"98765"_qs);
        QCOMPARE(v.typeLabel, u"Retail Location"_qs);
        QCOMPARE(v.services, u"Wash, Paint"_qs);
        QCOMPARE(v.images, QStringList{u"http://x/a.png"_qs});
        QCOMPARE(SalesGarageCard::placeLine(v), u"Baner"_qs);
        // Figures missing from the answer stay unset and are not shown as zero.
        QVERIFY(!v.rating && !v.reviewCount && !v.repairCount && v.address.isEmpty());
        QCOMPARE(BranchCard::values(branchOf(R"({})")).id, QString());
    }

    void cardWithoutPhoneOrPictures() {
        QVERIFY(open(R"({"status":1,"branchs":[{"id":3,"business_name":"Bare"}]})"));
        SalesGarageCard* card = cardAt(0);
        QVERIFY(card);
        QVERIFY(card->showsPlaceholder());
        QVERIFY(card->callButton()->params().isDisabled);
        QVERIFY(card->whatsAppButton()->params().isDisabled);
        QCOMPARE(card->findChild<QLabel*>(u"cardName"_qs)->text(), u"Bare"_qs);
    }

    void cardAndAddOpenTheBranchProfile() {
        QVERIFY(open(listanswers::branches(1, 2)));
        // Taken with the list on top, so both ways of opening the profile must add exactly one
        // page to it.
        const int depth = app->navigator.depth();
        // Ids start at 1, so the card at index 1 is branch 2, the id expected below.
        SalesGarageCard* card = cardAt(1);
        QVERIFY(card);
        QVERIFY(card->showsPlaceholder());
        QVERIFY(!card->callButton()->params().isDisabled);
        // Clicks near the corner instead of the default centre of the card.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_COMPARE(app->navigator.depth(), depth + 1);
        // The stub has no Q_OBJECT, so qobject_cast cannot be used on it.
        auto* opened = dynamic_cast<BranchProfileStub*>(app->navigator.currentPage());
        QVERIFY(opened);
        QVERIFY(opened->given);
        QCOMPARE(opened->branchId, 2);
        QVERIFY(app->navigator.back());
        QTRY_VERIFY(page());

        QTest::mouseClick(page()->addButton(), Qt::LeftButton);
        QTRY_COMPARE(app->navigator.depth(), depth + 1);
        auto* added = dynamic_cast<BranchProfileStub*>(app->navigator.currentPage());
        QVERIFY(added);
        QVERIFY(!added->given);
    }
};

VELKORA_TEST(BranchListScreenTest)
#include "tst_branch_list_screen.moc"
