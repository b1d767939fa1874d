// The real partner list page offscreen against the API double: first page, reopening without a
// request, search per keystroke and clearing, paging by wheel, refresh, the empty texts, the
// card rules and the add and open actions.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"
#include "list_answers.h"

#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/profile/ui/partner_list_screen.h"
#include "corvane/widget/screen/profile/ui/partner_profile.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using corvane::PagedListView;
using corvane::PartnerListScreen;
using corvane::PartnerProfileController;
using listanswers::kPartnerRoute;
using testsupport::FakeAnswer;

// Drives the real page through a navigator, with the controller kept in the state registry instead
// of the page. Tests call open() first, since body() and the helpers built on it need the partner
// list to be the current page.
class PartnerListScreenTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    // Null whenever another page is on top, so the tests also use it to wait until the list has
    // been left or has come back.
    PartnerListScreen* page() const {
        return qobject_cast<PartnerListScreen*>(app->navigator.currentPage());
    }
    PagedListView* body() const { return page()->body(); }
    QList<boost::json::object> bodies() const {
        QList<boost::json::object> out;
        for (const auto& request : env->requestsTo(u"partner_list"_qs))
            out.append(hometest::bodyOf(request));
        return out;
    }
    static QString searchOf(const boost::json::object& body) {
        const auto* value = body.if_contains("search");
        return value && value->is_string() ? QString::fromUtf8(value->as_string().c_str())
                                           : u"<none>"_qs;
    }
    // Gives -1 for a missing or non-integer page, a value that matches no page the tests expect.
    static qint64 pageOf(const boost::json::object& body) {
        const auto* value = body.if_contains("page");
        return value && value->is_int64() ? value->as_int64() : -1;
    }
    // The answer is set before the page is pushed because opening it sends the first request. True
    // means that the request arrived, the controller is idle and the spinner has gone, so rows or
    // the empty text can be read at once. `requestsBefore` is the number of requests the route has
    // already had.
    bool open(const QByteArray& firstAnswer, int requestsBefore = 0) {
        env->server.setAnswer(kPartnerRoute, FakeAnswer::json(firstAnswer));
        if (!app->navigator.pushNamed(u"/partnerlist"_qs))
            return false;
        return env->server.waitForRequestsTo(kPartnerRoute, requestsBefore + 1) &&
               QTest::qWaitFor([this] {
                   // page() is tested first because it can be null while the navigator is still
                   // switching; the rest of the condition would then dereference it.
                   return page() && !page()->controller()->isLoading.get() &&
                          body()->shown() != PagedListView::Shown::Spinner;
               });
    }
    // Forces the layout before looking the card up, so that the result does not hang on a pending
    // layout pass. Null if the row has no card or one of another type.
    corvane::AllCustomCard* cardAt(int index) {
        body()->layoutNow();
        return qobject_cast<corvane::AllCustomCard*>(body()->cardAt(index));
    }
    void wheelDown() {
        QWidget* viewport = body()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        // A wheel notch is 120 units, so -1200 is ten notches down in a single event, aimed at the
        // middle of the viewport.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, QPoint(0, -1200), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        // Moves the environment's clock on after each turn, so that whatever is timed by it has
        // progressed before the caller looks again.
        env->clock.advance(2000);
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        platform::nav::RouteEntry route;
        route.name = u"/partnerlist"_qs;
        // Builds a new screen on each push. Rows that survive a reopening must therefore come from
        // the controller, not from an old page.
        route.page = [](const platform::nav::RouteSettings&) { return new PartnerListScreen; };
        app = std::make_unique<logouttest::AppWindow>(QList<platform::nav::RouteEntry>{route});
        // Puts a page beneath the list, which gives navigator.back() somewhere to return to.
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    // The order matters: the window and its pages go first, then the controller they use, and last
    // the environment that answers its requests.
    void cleanup() {
        app.reset();
        // The controller stays registered after its page has closed. Left in place, it would hand
        // the next test a filled list, and the first request that open() waits for would never be
        // sent.
        platform::state::Registry::instance().remove<PartnerProfileController>(QString(), true);
        env.reset();
    }

    void firstOpenThenReopenWithoutRequest() {
        QVERIFY(open(listanswers::partners(1, 3)));
        const auto first = bodies().constFirst();
        QCOMPARE(pageOf(first), 1);
        QCOMPARE(searchOf(first), u"<none>"_qs);
        QCOMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(body()->rowCount(), 3);

        // Leaves the page and pushes it again; the controller has to stay registered in between,
        // with its three rows.
        QVERIFY(app->navigator.back());
        QTRY_VERIFY(!page());
        QVERIFY(platform::state::Registry::instance().isRegistered<PartnerProfileController>());
        QVERIFY(app->navigator.pushNamed(u"/partnerlist"_qs));
        QTRY_VERIFY(page());
        QCOMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(body()->rowCount(), 3);
        QCoreApplication::processEvents();
        // Still the one request of the first opening: a list that already holds rows is shown
        // without asking again.
        QCOMPARE(env->requestsTo(u"partner_list"_qs).size(), 1);
    }

    void searchPerKeystrokeAndClear() {
        QVERIFY(open(listanswers::partners(1, 3)));
        // From here on the server has no partners, so both the search and the clearing end on the
        // empty state and differ in its wording.
        env->server.setAnswer(kPartnerRoute, FakeAnswer::json(listanswers::kNoPartners));
        QLineEdit* editor = page()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"Ra"_qs);
        // Request 1 is the opening, 2 is "R" and 3 is "Ra". Both keystrokes get a request, since
        // "Ra" is the last text typed and is sent even if "R" is still running.
        QVERIFY(env->server.waitForRequestsTo(kPartnerRoute, 3));
        const auto typed = bodies();
        QCOMPARE(searchOf(typed.at(1)), u"R"_qs);
        QCOMPARE(searchOf(typed.at(2)), u"Ra"_qs);
        QCOMPARE(pageOf(typed.at(1)), 1);
        QCOMPARE(pageOf(typed.at(2)), 1);
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(body()->emptyState()->shownText(), u"No Partners match your search criteria"_qs);

        QTest::mouseClick(page()->searchField()->clearButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(kPartnerRoute, 4));
        QCOMPARE(searchOf(bodies().at(3)), u"<none>"_qs);
        QCOMPARE(pageOf(bodies().at(3)), 1);
        QCOMPARE(page()->controller()->searchQuery.get(), QString());
        // The empty state is already showing from the search, so the wait has to be for its text
        // to change.
        QTRY_COMPARE(body()->emptyState()->shownText(), u"No Partners Found"_qs);
        QCoreApplication::processEvents();
        // One click on the clear button makes one request, not one for each change it causes in
        // the field and the controller.
        QCOMPARE(env->requestsTo(u"partner_list"_qs).size(), 4);
    }

    void emptyWithoutSearch() {
        QVERIFY(open(listanswers::kNoPartners));
        QCOMPARE(body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(body()->emptyState()->shownText(), u"No Partners Found"_qs);
    }

    void wheelToTheEndAsksForPage2() {
        // A small window keeps twenty cards from fitting, so there is something to scroll.
        app->window.resize(420, 640);
        QVERIFY(open(listanswers::partners(1, 20)));
        // Set after open() so that page 1 arrives normally and page 2 is held, which keeps the
        // loading row on screen long enough to be checked.
        env->server.setAnswer(kPartnerRoute,
                              FakeAnswer::json(listanswers::partners(21, 5)).heldBack());
        // Stops at the second request, or after 40 turns so that a list that never asks fails the
        // test instead of looping.
        for (int turn = 0; turn < 40 && env->requestsTo(u"partner_list"_qs).size() < 2; ++turn)
            wheelDown();
        QVERIFY(env->server.waitForHeld(kPartnerRoute, 1));
        QCOMPARE(pageOf(bodies().at(1)), 2);
        QCOMPARE(searchOf(bodies().at(1)), u"<none>"_qs);
        QTRY_VERIFY(body()->showsLoadingMore());
        // Further turns while the page loads send nothing.
        wheelDown();
        QCOMPARE(env->requestsTo(u"partner_list"_qs).size(), 2);
        // A further page asked for once these rows are in comes back empty.
        env->server.setAnswer(kPartnerRoute, FakeAnswer::json(listanswers::kNoPartners));
        QVERIFY(env->server.releaseHeld());
        // 20 rows from page 1 and 5 from page 2: the new rows are appended.
        QTRY_COMPARE(body()->rowCount(), 25);
        QTRY_VERIFY(!body()->showsLoadingMore());
    }

    void refreshButtonAndF5ReloadPage1() {
        QVERIFY(open(listanswers::partners(1, 2)));
        QTest::mouseClick(page()->refreshButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(kPartnerRoute, 2));
        // The button's reload has to finish before F5 is pressed, so that the third request is
        // known to come from the key.
        QTRY_VERIFY(!page()->controller()->isLoading.get());
        // The key is sent with the focus in the search field, so F5 has to work while the user is
        // typing there.
        page()->searchField()->editor()->setFocus();
        QTest::keyClick(page()->searchField()->editor(), Qt::Key_F5);
        QVERIFY(env->server.waitForRequestsTo(kPartnerRoute, 3));
        for (const auto& sent : bodies())
            QCOMPARE(pageOf(sent), 1);
    }

    void cardRules_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("actionsEnabled");
        // A register_status of 1 reads "Registered"; 0 and a missing value both read "Pending".
        QTest::newRow("registered") << QByteArray(R"({"id":4,"username":"Asha","phoneno":"98",)"
                                                  R"("register_status":1})")
                                    << "Asha"
                                    << "Registered" << true;
        QTest::newRow("status 0") << QByteArray(R"({"id":5,"username":"Ravi","phoneno":"97",)"
                                                R"("register_status":0})")
                                  << "Ravi"
                                  << "Pending" << true;
        QTest::newRow("no status, no name")
            << QByteArray(R"({"id":6,"phoneno":"96"})") << "Unknown Partner"
            << "Pending" << true;
        // Without a phone number there is nobody to call or message, so both action buttons are
        // disabled.
        QTest::newRow("no phone") << QByteArray(R"({"id":7,"username":"Mina"})") << "Mina"
                                  << "Pending" << false;
    }
    void cardRules() {
        QFETCH(QByteArray, record);
        QFETCH(QString, title);
        QFETCH(QString, status);
        QFETCH(bool, actionsEnabled);
        QVERIFY(open(R"({"status":1,"partners":[)" + record + "]}"));
        corvane::AllCustomCard* card = cardAt(0);
        QVERIFY(card);
        QCOMPARE(card->findChild<QLabel*>(u"cardTitle"_qs)->text(), title);
        QCOMPARE(card->status(), status);
        QVERIFY(card->findChild<QWidget*>(u"statusChip"_qs));
        const QLabel* subtitle = card->findChild<QLabel*>(u"cardSubtitle"_qs);
        // A card without a subtitle may lack the label, hide it or leave it empty; the test
        // accepts all three.
        QVERIFY(!subtitle || subtitle->isHidden() || subtitle->text().isEmpty());
        QVERIFY(!card->findChild<QWidget*>(u"meterReading"_qs));
        QVERIFY(!card->findChild<QWidget*>(u"ownerName"_qs));
        QVERIFY(!card->findChild<QWidget*>(u"cardHeaderValue"_qs));
        QStringList names;
        for (corvane::ActionIconButton* button : card->actionButtons()) {
            names.append(button->objectName());
            QCOMPARE(button->params().isDisabled, !actionsEnabled);
        }
        // Compares the order too: the call button comes before the WhatsApp button, and there is
        // no third.
        QCOMPARE(names, (QStringList{u"callButton"_qs, u"whatsAppButton"_qs}));
    }

    void addAndCardOpenThePartnerScreen() {
        QVERIFY(open(listanswers::partners(1, 2)));
        const int depth = app->navigator.depth();
        QTest::mouseClick(page()->addButton(), Qt::LeftButton);
        QTRY_COMPARE(app->navigator.depth(), depth + 1);
        auto* added = qobject_cast<corvane::PartnerProfile*>(app->navigator.currentPage());
        QVERIFY(added);
        // The add button opens the same screen as a card does, but with no partner data.
        QVERIFY(!added->partnerData());
        QVERIFY(app->navigator.back());
        // cardAt() reads the current page, so the list has to be back on top first.
        QTRY_VERIFY(page());

        corvane::AllCustomCard* card = cardAt(1);
        QVERIFY(card);
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(app->navigator.depth(), depth + 1);
        auto* opened = qobject_cast<corvane::PartnerProfile*>(app->navigator.currentPage());
        QVERIFY(opened);
        QVERIFY(opened->partnerData());
        // Card index 1 is the second row, and the ids start at 1, so the opened partner has id 2.
        QCOMPARE(opened->partnerData()->id, std::optional<qint64>(2));
    }
};

VELKORA_TEST(PartnerListScreenTest)
#include "tst_partner_list_screen.moc"
