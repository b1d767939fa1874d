// The real "/duepaymentlist" offscreen against the API double with the fake clock: the spinner
// of a first opening, the search and its clearing, the empty texts, the card titles, editing a
// job sheet from its card, the export menu, paging, the card actions and a payment received
// from the open form; and pictures of the screen for people to look at.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/logout/app_window_fixture.h"
#include "corvane/logout/fake_answer_metatype.h"
#include "due_payment_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/payment/due_payment_card.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/due_payment/generic/generic_due_payment_list.h"
#include "corvane/widget/screen/due_payment/generic/receive_payment_form.h"
#include "corvane/widget/screen/due_payment/ui/due_payments.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using corvane::DuePayments;
using corvane::GenericDuePaymentList;
using corvane::PagedListView;
using testsupport::FakeAnswer;
using Item = corvane::DuePayments::Item;

namespace {

// Builds an Item from a JSON literal. Text that does not parse, or whose top value is not an
// object, throws, so a typing mistake in a table row stops the test instead of giving an empty
// item.
Item itemOf(const char* json) {
    return Item::fromJson(boost::json::parse(json).as_object());
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// "_data", with init() before and cleanup() after every row. The helpers stay outside the slots
// section so that they are not taken for tests.
class DuePaymentsScreenTest : public QObject {
    Q_OBJECT
private:
    // Outlives the window and the pages in it: cleanup() resets app first and this last, so that
    // requests and timers of the pages still have their server and clock while the pages go away.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    std::shared_ptr<corvane::CustomListController> lists;

    // Null while another page is on top, such as the job sheet form. A test that goes there and
    // back has to keep what it needs from the screen beforehand.
    DuePayments* page() const { return qobject_cast<DuePayments*>(app->navigator.currentPage()); }
    GenericDuePaymentList* list() const { return page() ? page()->list() : nullptr; }
    // Dereferences list() without a check, so it may be called only while the due payments page is
    // the current one.
    PagedListView* body() const { return list()->body(); }
    // The list requests recorded so far, in a new list on each call. The tests count them to prove
    // that a fetch did or did not happen, and read the newest with constLast(), which needs at
    // least one entry.
    QList<testsupport::RecordedRequest> fetches() const { return env->requestsTo(duetest::kList); }
    // Pushes the route and waits until the first load is over. True means only that the spinner is
    // gone: an empty page or a failed one ends the wait as well, so a test that cares checks
    // shown() itself. QVERIFY would leave just this helper, which is why it reports by its return
    // value and the caller verifies that.
    bool open(const QByteArray& answer) {
        env->answer(duetest::kList, answer);
        if (!app->navigator.pushNamed(QString(DuePayments::kRoute)))
            return false;
        // list() is tested first because the page may not be the current one yet, and body() would
        // then go through a null pointer.
        return QTest::qWaitFor(
            [this] { return list() && body()->shown() != PagedListView::Shown::Spinner; });
    }
    // The layout is brought up to date before the card is looked up. The result is null when there
    // is no card at the index or it is of another type.
    corvane::DuePaymentCard* cardAt(int index) {
        body()->layoutNow();
        return qobject_cast<corvane::DuePaymentCard*>(body()->cardAt(index));
    }
    // Lets the search delay pass without real waiting. Events are handled before the clock moves,
    // so that what the typing queued has taken effect, and again afterwards, so that what fell due
    // gets to run.
    void passSearchDelay() {
        logouttest::drainEvents();
        env->clock.advance(DuePayments::kSearchDelayMs);
        logouttest::drainEvents();
    }
    void snapshot(const QString& name) { app->snapshot(name); }
    // A press and a release at the same place of the window, with the events between them
    // handled, as a hand on the mouse gives them: what the press moves away is not clicked.
    void pressAndRelease(QWidget* target) {
        // The events go to the native window and not to the widget, so Qt itself picks the widget
        // under the point, once for the press and once for the release. This needs a window that
        // has been shown: without a native window the handle is null.
        QWindow* handle = app->window.windowHandle();
        // Worked out once, before the press, and used for the release too. If the press makes the
        // layout move, the release lands on whatever is at that place by then.
        const QPoint at = target->mapTo(&app->window, target->rect().center());
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
        logouttest::drainEvents();
        body()->layoutNow();
        logouttest::drainEvents();
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
        logouttest::drainEvents();
    }
    // The open form of the first card (of a job sheet due 1000) at the issue's window size,
    // with the cash account picked; null when it never showed.
    corvane::ReceivePaymentForm* openPaymentForm() {
        // Replaces the empty account list set by init(), and has to come before open(), since the
        // accounts are requested once the screen is up.
        env->answer(
            duetest::kAccounts,
            R"({"status":1,"data":[{"id":5,"username":"Counter Cash","group_name":"Cash-in-hand"}]})");
        // Lower than the 900 by 1000 window of init(), so the open form does not simply fit and
        // the tests have to scroll to its fields and its button.
        app->window.resize(1366, 768);
        if (!open(duetest::pageOf({1, 2})))
            return nullptr;
        app->window.show();
        // Keys are later sent to QApplication::focusWidget(), which is null as long as no window
        // of the application is active. Activation is asynchronous, hence the wait after it.
        QApplication::setActiveWindow(&app->window);
        if (!QTest::qWaitForWindowActive(&app->window))
            return nullptr;
        // The accounts arrive by a request of their own, apart from the list that open() waited
        // for. "Counter Cash" can be picked only once it is there.
        const auto customers = page()->jobsheetController()->genericCustomerController;
        if (!QTest::qWaitFor([&] { return customers->cashBankList.size() == 1; }))
            return nullptr;
        corvane::DuePaymentCard* card = cardAt(0);
        if (card == nullptr)
            return nullptr;
        QTest::mouseClick(card->toggleButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([card] { return card->isFormShown(); }))
            return nullptr;
        card->selectPaymentMethod(u"Counter Cash"_qs);
        corvane::ReceivePaymentForm* form = nullptr;
        // The form is looked up on every round instead of being kept from before the choice,
        // because the card may show a different form object once the account is picked. The
        // pointer returned is the one whose account field already holds "Counter Cash".
        if (!QTest::qWaitFor([&] {
                form = qobject_cast<corvane::ReceivePaymentForm*>(card->formContent());
                return form != nullptr &&
                       form->accountField()->selectedAccount() == std::optional(u"Counter Cash"_qs);
            }))
            return nullptr;
        // Folded open.
        if (!QTest::qWaitFor(
                [&] { return card->formArea()->height() >= form->sizeHint().height(); }))
            return nullptr;
        // The folding changed the height of the card, so the rows are laid out once more before
        // anyone computes positions from them.
        body()->layoutNow();
        return form;
    }
    // Scrolls the list so that `widget` shows near the bottom of the view.
    void scrollToShow(QWidget* widget) {
        // Works only for a widget inside the list's viewport, because mapTo() needs an ancestor.
        QScrollBar* bar = body()->verticalScrollBar();
        const int inView = widget->mapTo(body()->viewport(), QPoint(0, 0)).y();
        // Puts the lower edge of the widget 40 pixels above the bottom of the view. With the bar
        // at 0, a widget 30 high at y 700 and a view 600 high, the value becomes 0 + 700 + 30 + 40
        // - 600 = 170; the widget then ends at 560. The scroll bar clamps results outside its
        // range, so a widget near the top just gives the minimum.
        bar->setValue(bar->value() + inView + widget->height() + 40 - body()->viewport()->height());
        body()->layoutNow();
        logouttest::drainEvents();
    }
    // Clicks into a field of the form and types `keys` into it.
    void typeInto(corvane::BorderTextField* field, const QString& keys) {
        // The press goes to a point of the window, so a field scrolled out of view would not be
        // the one hit.
        scrollToShow(field);
        // This press is what gives the editor the focus; the keys below go to whichever widget has
        // it.
        pressAndRelease(field->editor());
        // One key a character: the rupee sign is no key of the test's keyboard table.
        for (const QChar ch : keys)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(ch), Qt::NoModifier);
        logouttest::drainEvents();
    }

private slots:
    void init() {
        // Comes first, because the controller, the answers and the window set up below all run
        // against this environment.
        env = std::make_unique<hometest::ApiEnvironment>();
        // The lock is shared by the whole process, so what an earlier test left behind would reach
        // into this one. cleanup() resets it again for the tests of other classes.
        corvane::AppDialogHelper::resetLock();
        // Each test gets a new list controller in the registry, put there before any page is
        // created, so lists loaded by one test are not seen by the next.
        lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        // A default for the tests that need no account. Those that pay set their own answer before
        // they open the screen.
        env->answer(duetest::kAccounts, R"({"status":1,"data":[]})");
        platform::nav::RouteEntry route;
        route.name = QString(DuePayments::kRoute);
        // Built with Opening::Route, the way the application's route opens the screen. The reload
        // on a second visit, checked further down, belongs to this way of opening.
        route.page = [](const platform::nav::RouteSettings&) {
            return new DuePayments(DuePayments::Opening::Route);
        };
        platform::nav::RouteEntry viewer;
        viewer.name = u"/pdf-viewer"_qs;
        // A bare widget in place of the viewer: a push of this route has somewhere to go without a
        // PDF being rendered.
        viewer.page = [](const platform::nav::RouteSettings&) { return new QWidget; };
        app = std::make_unique<logouttest::AppWindow>(
            QList<platform::nav::RouteEntry>{route, viewer});
        app->window.resize(900, 1000);
        // A home page lies under the due payments, so back() has a page to return to. It also
        // counts in the stack: home, list and form make the 3 that the card click test expects.
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    // Also runs after a failed row, so it cannot rely on how far the test came. The order is the
    // reverse of init().
    void cleanup() {
        // The builder is static state outside the objects reset below, so it has to be cleared by
        // hand.
        corvane::CardActionHelper::setPdfViewerPageBuilder({});
        app.reset();
        lists.reset();
        env.reset();
        corvane::AppDialogHelper::resetLock();
    }

    void firstOpeningShowsTheSpinnerUntilLoaded() {
        // The answer is held back so that the load stays in flight for as long as the checks need.
        // With an immediate answer the spinner could be gone before it is looked at.
        env->server.setAnswer(u"/api/"_qs + duetest::kList,
                              FakeAnswer::json(duetest::pageOf({1, 2})).heldBack());
        QVERIFY(app->navigator.pushNamed(QString(DuePayments::kRoute)));
        // Once the server holds the request, the load has certainly started and cannot have ended.
        QVERIFY(env->server.waitForHeld(1));
        QCOMPARE(body()->shown(), PagedListView::Shown::Spinner);
        // A silent first load: the screen's own flag stays down, the shared list is not loaded.
        QVERIFY(!page()->controller()->isLoading.get());
        QVERIFY(env->server.releaseHeld());
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(body()->rowCount(), 2);
        QVERIFY(cardAt(0) != nullptr);
        QCOMPARE(cardAt(0)->id(), u"1"_qs);
        // One opening sends one request; a second would mean that the screen and its list both
        // started the load.
        QCOMPARE(fetches().size(), 1);
        app->window.show();
        snapshot(u"due_payments_list"_qs);
    }

    void searchWaitsForTheLastKeystroke() {
        QVERIFY(open(duetest::pageOf({1, 2})));
        app->window.show();
        // Changed before the first key, so that a search sent too early would already get the
        // one-row page and the count below would still expose it.
        env->answer(duetest::kList, duetest::pageOf({2}));
        QLineEdit* editor = list()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"abc"_qs);
        // The query follows the typing at once; only the request waits for the delay.
        QCOMPARE(page()->searchQuery().get(), u"abc"_qs);
        passSearchDelay();
        // The first request is from the opening, the second stands for all three keys together.
        QTRY_COMPARE(fetches().size(), 2);
        logouttest::drainEvents();
        // Two more seconds of the fake clock bring out any timer that an earlier key left running.
        // Without this, a late extra request would go unnoticed.
        env->clock.advance(2000);
        logouttest::drainEvents();
        QCOMPARE(fetches().size(), 2);
        QCOMPARE(hometest::textOf(fetches().constLast(), "search"), u"abc"_qs);
        QCOMPARE(hometest::textOf(fetches().constLast(), "page"), u"1"_qs);
        QTRY_COMPARE(body()->rowCount(), 1);

        // The clear button: the whole list again, page 1 without "search".
        env->answer(duetest::kList, duetest::pageOf({1, 2}));
        QTest::mouseClick(list()->searchField()->clearButton(), Qt::LeftButton);
        QCOMPARE(page()->searchQuery().get(), QString());
        passSearchDelay();
        // Clearing goes through the same delay as typing, so this third request is sent only after
        // the clock has moved.
        QTRY_COMPARE(fetches().size(), 3);
        // The key must be missing altogether; an empty "search" would fail here.
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
        QTRY_COMPARE(body()->rowCount(), 2);
    }

    void openedAgainByItsRouteReloads() {
        QVERIFY(open(duetest::pageOf({1, 2})));
        QCOMPARE(fetches().size(), 1);
        // Leaves the screen, while the list controller that init() put in the registry stays. That
        // is what makes the next opening a second one.
        QVERIFY(app->navigator.back());
        logouttest::drainEvents();
        // The due list has been loaded once: its route reloads it.
        env->answer(duetest::kList, duetest::pageOf({2}));
        QVERIFY(app->navigator.pushNamed(QString(DuePayments::kRoute)));
        QTRY_COMPARE(fetches().size(), 2);
        QTRY_COMPARE(body()->rowCount(), 1);
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
    }

    void emptyTexts_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing due") << ""
                                     << "All"
                                     << "No due payments found";
        QTest::newRow("a search") << "zz"
                                  << "All"
                                  << "No Data found";
        QTest::newRow("a status filter") << ""
                                         << "Delivered"
                                         << "No Data found";
    }
    // Calls the static function directly, with no window. Only an empty search together with the
    // filter "All" gives "No due payments found"; either one narrowing the list turns it into "No
    // Data found".
    void emptyTexts() {
        QFETCH(QString, search);
        QFETCH(QString, filter);
        QFETCH(QString, text);
        QCOMPARE(GenericDuePaymentList::emptyText(search, filter), text);
    }

    void emptyListAndEmptySearch() {
        QVERIFY(open(duetest::pageOf({})));
        QCOMPARE(body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(body()->emptyState()->shownText(), u"No due payments found"_qs);
        app->window.show();
        snapshot(u"due_payments_empty"_qs);
        QLineEdit* editor = list()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"zz"_qs);
        passSearchDelay();
        // The answer was not changed, so the second page is just as empty as the first. The text
        // differs only because a search is now set.
        QTRY_COMPARE(fetches().size(), 2);
        QTRY_COMPARE(body()->emptyState()->shownText(), u"No Data found"_qs);
    }

    // A first page that fails shows the failure and its reason, never the empty text; Retry asks
    // again and shows what comes. An accepted empty page keeps the empty text (above).
    void aFailedFirstPageSaysWhy_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("reason");
        const QByteArray html = "<html><body>Internal Server Error</body></html>";
        // The rows go from the least to the most the service says. An HTML body with an error
        // status leaves only the code to show; an HTML body with 200 cannot be read; a JSON body
        // gives its own message, even with a 403, where "Forbidden" wins over a text with the
        // code; a dropped connection has no answer at all.
        QTest::newRow("HTML 500") << FakeAnswer::raw(html, "text/html", 500) << "Server error: 500";
        QTest::newRow("HTML 401") << FakeAnswer::raw(html, "text/html", 401) << "Server error: 401";
        QTest::newRow("HTML 200") << FakeAnswer::raw(html, "text/html")
                                  << "The service's answer could not be read.";
        QTest::newRow("status 0") << FakeAnswer::json(
                                         R"({"status":0,"message":"Database is down"})")
                                  << "Database is down";
        QTest::newRow("JSON 403") << FakeAnswer::json(R"({"status":0,"message":"Forbidden"})", 403)
                                  << "Forbidden";
        QTest::newRow("no answer")
            << FakeAnswer::json(duetest::pageOf({1})).droppedInstead() << "Network Error";
    }
    void aFailedFirstPageSaysWhy() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, reason);
        env->server.setAnswer(u"/api/"_qs + duetest::kList, answer);
        QVERIFY(app->navigator.pushNamed(QString(DuePayments::kRoute)));
        // Has to come before the labels are looked up: they are used without a null check, so they
        // must be there by then.
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Error);
        const auto* title = body()->findChild<QLabel*>(u"listErrorText"_qs);
        const auto* why = body()->findChild<QLabel*>(u"listErrorReason"_qs);
        QCOMPARE(title->text(), u"Could not load the list."_qs);
        QCOMPARE(why->text(), reason);

        env->answer(duetest::kList, duetest::pageOf({1, 2}));
        // Counted here and not assumed to be 1, so the check at the end is about Retry alone: one
        // press, one more request.
        const qsizetype sent = fetches().size();
        QTest::mouseClick(body()->retryButton(), Qt::LeftButton);
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(body()->rowCount(), 2);
        QCOMPARE(fetches().size(), sent + 1);
    }

    // A refresh that fails over rows keeps them and says why.
    void aFailedRefreshKeepsTheRows() {
        QVERIFY(open(duetest::pageOf({1, 2})));
        app->window.show();
        // A refusal inside a readable answer: "status" is 0 and the message becomes the reason in
        // the toast.
        env->answer(duetest::kList, R"({"status":0,"message":"Database is down"})");
        body()->refresh();
        // Waiting for the toast also means that the refresh has ended, so the two checks after it
        // see the final state and not the rows from before the failure.
        QTRY_COMPARE(app->toastText(), u"Could not refresh the list: Database is down"_qs);
        QCOMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(body()->rowCount(), 2);
    }

    void titles_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QString>("title");
        // The expected title has lost the spaces around the name. The vehicle number "MH12" is
        // there as well but must not show, although the core is "TYRE SHOP".
        QTest::newRow("product name wins over the vehicle")
            << R"({"id":1,"vehicle_id":4,"shopproduct":{"name":" Split AC "},
                  "vehicle_info":{"vehicle_number":"MH12"}})"
            << "TYRE SHOP"
            << "Split AC";
        QTest::newRow("garage flow without anything") << R"({"id":2})"
                                                      << "TYRE SHOP"
                                                      << "No Vehicle";
        QTest::newRow("vehicle id without vehicle") << R"({"id":3,"vehicle_id":9})"
                                                    << ""
                                                    << "No Vehicle";
        // The core decides which fallback is allowed. The same kind of record, a vehicle id and
        // nothing else, gives "No Vehicle" without a core but an empty title for "OTHER SERVICE",
        // and for "HOME APPLIANCES" below.
        QTest::newRow("service-only without service name") << R"({"id":4,"vehicle_id":9})"
                                                           << "OTHER SERVICE"
                                                           << "";
        QTest::newRow("service name") << R"({"id":5,"service_name":" Deep clean "})"
                                      << "OTHER SERVICE"
                                      << "Deep clean";
        QTest::newRow("product flow without product") << R"({"id":6,"vehicle_id":9})"
                                                      << "HOME APPLIANCES"
                                                      << "";
        // The number is enough by itself: neither a vehicle id nor a core is needed.
        QTest::newRow("vehicle number") << R"({"id":7,"vehicle_info":{"vehicle_number":"GJ01"}})"
                                        << ""
                                        << "GJ01";
    }
    void titles() {
        QFETCH(QString, json);
        QFETCH(QString, core);
        QFETCH(QString, title);
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid while itemOf() parses it.
        const Item item = itemOf(json.toUtf8().constData());
        // An empty core in the table stands for no core at all and is passed as nullopt, which is
        // not the same as an empty string.
        QCOMPARE(DuePayments::titleOf(item, core.isEmpty() ? std::nullopt : std::optional(core)),
                 title);
    }

    void readers() {
        // The brand here is only blanks, so it counts as missing and brandOf() falls back to the
        // vehicle name "Swift".
        const Item garage = itemOf(R"({"id":1,"due_amount":1500,
            "shopproduct":{"brand_manufacturer":"  "},
            "vehicle_info":{"vehicle_name":"Swift","vehicle_variant":"VXI","company_brand":"Maruti"}})");
        const std::optional<QString> none;
        // A whole number is read as a double and written with one decimal, so 1500 gives "1500.0".
        // The card shows the same amount as "₹1500", so this text is not the one on display.
        QCOMPARE(DuePayments::dueAmountTextOf(garage), std::optional<QString>(u"1500.0"_qs));
        QCOMPARE(DuePayments::brandOf(garage, none), std::optional<QString>(u"Swift"_qs));
        QCOMPARE(DuePayments::variantOf(garage, none), std::optional<QString>(u"VXI"_qs));
        QCOMPARE(DuePayments::companyBrandOf(garage, none), std::optional<QString>(u"Maruti"_qs));
        const Item product =
            itemOf(R"({"id":2,"shopproduct":{"name":"AC","brand_manufacturer":" LG "},
            "vehicle_info":{"vehicle_name":"Swift","vehicle_variant":"VXI"}})");
        // With a product that has a brand, " LG " comes out trimmed and the vehicle's name is not
        // used. Its variant "VXI" is left out as well, so no product is shown with the variant of
        // a vehicle.
        QCOMPARE(DuePayments::brandOf(product, none), std::optional<QString>(u"LG"_qs));
        QCOMPARE(DuePayments::variantOf(product, none), none);
        // A record without "due_amount" gives nullopt and not "0.0", so a missing amount stays
        // distinct from a zero one.
        QCOMPARE(DuePayments::dueAmountTextOf(product), none);
        QCOMPARE(DuePayments::documentTitleOf(product), std::optional<QString>(u"AC"_qs));
    }

    // What the card shows of a due amount, as the answer writes it: an amount that does not read
    // as money shows "--" (never ₹0, never nothing); minus zero and an underflow are ₹0.
    void dueAmountsOnTheCard_data() {
        // The column holds the raw JSON token and not a value, so text rows carry their own
        // quotes.
        QTest::addColumn<QByteArray>("due");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amount") << QByteArray("1500") << u"₹1500"_qs;
        QTest::newRow("30 digits") << QByteArray("123456789012345678901234567890") << u"--"_qs;
        QTest::newRow("30 digits as text")
            << QByteArray("\"123456789012345678901234567890\"") << u"--"_qs;
        QTest::newRow("NaN as text") << QByteArray("\"NaN\"") << u"--"_qs;
        QTest::newRow("text with a NUL") << QByteArray("\"12\\u00003\"") << u"--"_qs;
        // The largest double is about 1.8e308, so this number cannot be held. The smallest is
        // about 4.9e-324, so 1e-400 further down becomes 0 and shows as ₹0.
        QTest::newRow("beyond a double") << QByteArray("1e309") << u"--"_qs;
        QTest::newRow("minus zero") << QByteArray("-0") << u"₹0"_qs;
        QTest::newRow("underflow") << QByteArray("1e-400") << u"₹0"_qs;
    }
    void dueAmountsOnTheCard() {
        QFETCH(QByteArray, due);
        QFETCH(QString, shown);
        // Written into the answer as it is: some of these no JSON writer makes.
        QByteArray answer = duetest::page({duetest::record(1, "777")});
        // 777 is a mark to be replaced. QByteArray::replace() does nothing when the text is not
        // found, so without this check a change in how the record is written would leave 777 in
        // every row.
        QVERIFY(answer.contains("\"due_amount\":777"));
        answer.replace("\"due_amount\":777", "\"due_amount\":" + due);
        QVERIFY(open(answer));
        corvane::DuePaymentCard* card = cardAt(0);
        QVERIFY(card != nullptr);
        auto* value = card->findChild<QLabel*>(u"cardHeaderValue"_qs);
        QVERIFY(value != nullptr);
        QCOMPARE(value->text(), shown);
    }

    void cardClickOpensTheJobSheetForm() {
        QVERIFY(open(duetest::pageOf({1, 2})));
        app->window.show();
        // Taken while the screen is on top, because page() gives null once the form covers it. The
        // same goes for the screen pointer below.
        const auto jobsheet = page()->jobsheetController();
        QVERIFY(jobsheet->serviceSelectionController != nullptr);
        // One service is left selected on purpose; the check for an empty selection after the form
        // opens would prove nothing otherwise.
        jobsheet->serviceSelectionController->selectedServices.assignAll(
            {corvane::ServiceListVehicleService{}});
        DuePayments* screen = page();
        // The second card, so the id expected in the form is "2" and not that of the first row.
        corvane::DuePaymentCard* card = cardAt(1);
        QVERIFY(card != nullptr);
        // A double click opens one form.
        QTest::mouseClick(card->card(), Qt::LeftButton);
        QTest::mouseClick(card->card(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<corvane::JobSheetForm*>(app->navigator.currentPage()) != nullptr);
        auto* form = qobject_cast<corvane::JobSheetForm*>(app->navigator.currentPage());
        QCOMPARE(form->params().jobSheetId, std::optional<QString>(u"2"_qs));
        // Home, the due list and one form. A second form from the second click would make it 4.
        QCOMPARE(app->navigator.stackNames().size(), 3);
        QVERIFY(jobsheet->isEditMode.get());
        QVERIFY(jobsheet->serviceSelectionController->selectedServices.isEmpty());
        QCOMPARE(jobsheet->selectedJobsheetId.get(), std::optional<QString>(u"2"_qs));

        // Back without a save: no reload.
        const int before = int(fetches().size());
        QVERIFY(app->navigator.back());
        QTRY_COMPARE(app->navigator.currentPage(), static_cast<QWidget*>(screen));
        // A reload that must not happen cannot be waited for, so the pending events are handled
        // before the count is compared.
        logouttest::drainEvents();
        QCOMPARE(int(fetches().size()), before);

        // Saved: page 1 again.
        QTest::mouseClick(cardAt(0)->card(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<corvane::JobSheetForm*>(app->navigator.currentPage()) != nullptr);
        // The result true is how the form tells the screen that something was saved; the plain
        // back() above carries no result.
        QVERIFY(app->navigator.back(QVariant(true)));
        QTRY_COMPARE(int(fetches().size()), before + 1);
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
    }

    void exportMenu_data() {
        // The label in the menu, the key behind it, and the format and action which that key has
        // to be turned into.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("action");
        QTest::newRow("excel") << "Excel File"
                               << "excel"
                               << "excel"
                               << "download";
        QTest::newRow("pdf") << "PDF File"
                             << "pdf"
                             << "pdf"
                             << "download";
        // Print and Whatsapp are no formats of their own: both ask for a PDF and differ only in
        // the action.
        QTest::newRow("print") << "Print"
                               << "print"
                               << "pdf"
                               << "print";
        QTest::newRow("whatsapp") << "Whatsapp"
                                  << "whatsapp"
                                  << "pdf"
                                  << "whatsapp";
    }
    void exportMenu() {
        QFETCH(QString, entry);
        QFETCH(QString, choice);
        QFETCH(QString, format);
        QFETCH(QString, action);
        const auto [f, a] = DuePayments::exportChoice(choice);
        QCOMPARE(f, format);
        QCOMPARE(a, action);
        // The other rows end with the check of the mapping. Only the Excel row goes through the
        // real menu, the request and the saved file.
        if (choice != u"excel"_qs)
            return;
        // "Excel File" from the menu: saved in Downloads and opened, no browser.
        env->fakes.secureStore->setEntry(corvane::Constants::kAccessToken, u"t0k"_qs);
        // In the literal, "\x04" ends only because "s" is no hex digit. A body such as "\x04data"
        // would take "da" into the escape and give other bytes.
        env->server.setAnswer(
            u"/api/"_qs + duetest::kExport,
            FakeAnswer::raw("PK\x03\x04sheet",
                            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
        QVERIFY(open(duetest::pageOf({1})));
        app->window.show();
        QTest::mouseClick(list()->exportButton(), Qt::LeftButton);
        auto* menu = list()->exportButton()->findChild<QMenu*>(u"exportMenu"_qs);
        QVERIFY(menu);
        QAction* chosen = nullptr;
        for (QAction* item : menu->actions())
            if (item->text() == entry)
                chosen = item;
        QVERIFY(chosen);
        // The entry is clicked at its place in the open menu and not triggered by code, so this
        // also proves that the button opened the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        QTRY_COMPARE(env->server.requestsTo(u"/api/"_qs + duetest::kExport).size(), 1);
        // Waits for the file itself, since the request is recorded before its answer has been
        // written to disk.
        QTRY_COMPARE(
            QDir(env->fakes.desktopPaths->downloadsDirectory()).entryList(QDir::Files).size(), 1);
        QCOMPARE(env->fakes.urlLauncher->launched().size(), 1);
        QVERIFY(env->fakes.urlLauncher->launched().at(0).isLocalFile());
    }

    void failingExportSaysWhy() {
        env->server.setAnswer(u"/api/"_qs + duetest::kExport, FakeAnswer::json("{}", 502));
        QVERIFY(open(duetest::pageOf({1})));
        page()->exportChosen(u"excel"_qs);
        // Only the start is compared, so the wording of the reason after it is left open.
        QTRY_VERIFY(app->toastText().startsWith(u"Could not open export: "_qs));
    }

    void pagingAsksForTheNextPageWithTheSearch() {
        platform::json::JsonArray rows;
        for (int id = 1; id <= 10; ++id)
            rows.push_back(duetest::record(id));
        QVERIFY(open(duetest::page(rows, 3)));
        app->window.show();
        // Set directly and without moving the clock, so the delayed search does not go out by
        // itself. The request held below is then the one for page 2, and it has to pick up the
        // query as it is now.
        page()->searchQuery().set(u"MH"_qs);
        env->server.setAnswer(u"/api/"_qs + duetest::kList,
                              FakeAnswer::json(duetest::pageOf({11}, 3)).heldBack());
        body()->layoutNow();
        QScrollBar* bar = body()->verticalScrollBar();
        // Scrolling to the end is what asks for the next page; ten rows are loaded to have
        // something to scroll.
        bar->setValue(bar->maximum());
        QVERIFY(env->server.waitForHeld(1));
        QVERIFY(body()->showsLoadingMore());
        const auto sent = fetches().constLast();
        QCOMPARE(hometest::textOf(sent, "page"), u"2"_qs);
        QCOMPARE(hometest::textOf(sent, "search"), u"MH"_qs);
        snapshot(u"due_payments_loading_more"_qs);
        QVERIFY(env->server.releaseHeld());
        // The new row is added to the ten already there, 10 + 1, and does not replace them.
        QTRY_COMPARE(body()->rowCount(), 11);
        QTRY_VERIFY(!body()->showsLoadingMore());
    }

    void cardActions() {
        platform::json::JsonArray rows;
        // Only an id and an amount: no phone, no vehicle id, so both actions below meet their
        // missing value.
        platform::json::JsonObject bare;
        bare["id"] = 5;
        bare["due_amount"] = 10;
        rows.push_back(bare);
        QVERIFY(open(duetest::page(rows)));
        app->window.show();
        // WhatsApp without a phone does nothing.
        const int requestsBefore = int(env->server.requests().size());
        corvane::DuePaymentCard* card = cardAt(0);
        QVERIFY(card != nullptr);
        // Runs the card's own callback through to its end, so that the unchanged count and the
        // empty toast are not read too early.
        testsupport::runTask(card->card()->inputs().onWhatsApp());
        QCOMPARE(int(env->server.requests().size()), requestsBefore);
        QCOMPARE(app->toastText(), QString());
        // History without a vehicle id says so.
        testsupport::runTask(card->card()->inputs().onHistory());
        QCOMPARE(app->toastText(), u"No vehicle data available for this due payment"_qs);
    }

    void paymentFromTheOpenFormReloadsAndCloses() {
        env->answer(
            duetest::kAccounts,
            R"({"status":1,"data":[{"id":5,"username":"Counter Cash","group_name":"Cash-in-hand"}]})");
        QVERIFY(open(duetest::pageOf({1, 2})));
        app->window.show();
        const auto customers = page()->jobsheetController()->genericCustomerController;
        QTRY_COMPARE(customers->cashBankList.size(), 1);
        corvane::DuePaymentCard* card = cardAt(0);
        QVERIFY(card != nullptr);
        QTest::mouseClick(card->toggleButton(), Qt::LeftButton);
        QTRY_VERIFY(card->isFormShown());
        auto* form = qobject_cast<corvane::ReceivePaymentForm*>(card->formContent());
        QVERIFY(form != nullptr);
        card->selectPaymentMethod(u"Counter Cash"_qs);
        // Casts again after the choice, because the pointer taken before it may no longer be the
        // form on show.
        QTRY_VERIFY((form = qobject_cast<corvane::ReceivePaymentForm*>(card->formContent())) !=
                    nullptr);
        form->amountField()->editor()->setFocus();
        QTest::keyClicks(form->amountField()->editor(), u"250.50"_qs);
        // The form has folded open and the list made room for it.
        QTRY_VERIFY(card->formArea()->height() >= form->sizeHint().height());
        body()->layoutNow();
        // The second row has to start at least a card's height below the first; otherwise the open
        // form would lie over it.
        QTRY_VERIFY(body()->rowTop(1) - body()->rowTop(0) >= card->height());
        app->snapshot(u"due_payments_form_open"_qs);
        // Both answers are set before the click, because a recorded payment is followed at once by
        // a reload of the list.
        env->answer(duetest::kAdd, R"({"status":1,"message":"Payment recorded"})");
        env->answer(duetest::kList, duetest::pageOf({2}));
        const int before = int(fetches().size());
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(env->requestsTo(duetest::kAdd).size(), 1);
        const auto sent = env->requestsTo(duetest::kAdd).at(0);
        // Sent as typed, with its last zero: a detour over a number would give "250.5".
        QCOMPARE(hometest::textOf(sent, "payment_amount"), u"250.50"_qs);
        QCOMPARE(hometest::textOf(sent, "payment_by"), u"Cash"_qs);
        // The id of the account that was picked by name, from the answer at the start of the test.
        QCOMPARE(hometest::textOf(sent, "account_id"), u"5"_qs);
        // A fixed date can be expected only because the time comes from the test's clock and not
        // from the machine's.
        QCOMPARE(hometest::textOf(sent, "payment_date"), u"01-03-2024 10:00 AM"_qs);
        QTRY_COMPARE(int(fetches().size()), before + 1);
        QTRY_COMPARE(app->toastText(), u"Payment recorded"_qs);
        QVERIFY(!page()->controller()->isFormVisible(u"1"_qs));
        QTRY_COMPARE(body()->rowCount(), 1);
    }

    // The amount typed, then one press of "Receipt Payment" where it shows at the bottom of
    // the view: one request with what the field shows.
    void onePressSendsWhatTheFieldShows() {
        corvane::ReceivePaymentForm* form = openPaymentForm();
        QVERIFY(form != nullptr);
        typeInto(form->amountField(), u"250.50"_qs);
        QCOMPARE(form->amountField()->text(), u"250.50"_qs);
        env->answer(duetest::kAdd, R"({"status":1,"message":"Payment recorded"})");
        env->answer(duetest::kList, duetest::pageOf({2}));
        scrollToShow(form->submitButton());
        // Makes sure the list really is scrolled past the top of the first row. From the
        // unscrolled position, the check that the press moves nothing would say little.
        QVERIFY(body()->rowTop(0) < body()->verticalScrollBar()->value());
        const int scrolled = body()->verticalScrollBar()->value();
        pressAndRelease(form->submitButton());
        // The press left the list where it was.
        QCOMPARE(body()->verticalScrollBar()->value(), scrolled);
        QTRY_COMPARE(env->requestsTo(duetest::kAdd).size(), 1);
        QCOMPARE(hometest::textOf(env->requestsTo(duetest::kAdd).at(0), "payment_amount"),
                 u"250.50"_qs);
        QTRY_COMPARE(app->toastText(), u"Payment recorded"_qs);
        // An exchange with the server gives a second payment, if one was sent, time to arrive
        // before the count is taken again.
        QVERIFY(env->server.roundTrip());
        QCOMPARE(env->requestsTo(duetest::kAdd).size(), 1);
    }

    // Enter in the amount field sends the open form as its button does; a second Enter while
    // the first payment waits for its answer sends nothing more.
    void enterSendsTheFormOnce() {
        corvane::ReceivePaymentForm* form = openPaymentForm();
        QVERIFY(form != nullptr);
        typeInto(form->amountField(), u"250.50"_qs);
        // The server's own functions take the whole path, while requestsTo() of the environment
        // takes the part without "/api/".
        const QString add = QStringLiteral("/api/") + duetest::kAdd;
        env->server.setAnswer(
            add, FakeAnswer::json(R"({"status":1,"message":"Payment recorded"})").heldBack());
        env->answer(duetest::kList, duetest::pageOf({2}));
        // A QPointer turns null when the widget is deleted, so the check before the second key can
        // tell whether sending the form took its field away.
        QPointer<QWidget> field = QApplication::focusWidget();
        QVERIFY(field != nullptr && form->isAncestorOf(field));
        QTest::keyClick(field, Qt::Key_Return);
        // The second Enter may come only after the first payment has reached the server and hangs
        // there; earlier, it would not test the time of waiting.
        QVERIFY(env->server.waitForHeld(add, 1));
        QVERIFY(field != nullptr);
        // The Enter of the keypad is a different key code from Return, so the two presses cover
        // both.
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        logouttest::drainEvents();
        QVERIFY(env->server.roundTrip());
        QCOMPARE(env->requestsTo(duetest::kAdd).size(), 1);
        QCOMPARE(hometest::textOf(env->requestsTo(duetest::kAdd).at(0), "payment_amount"),
                 u"250.50"_qs);
        QVERIFY(env->server.releaseHeld(add));
        QTRY_COMPARE(app->toastText(), u"Payment recorded"_qs);
        QCOMPARE(env->requestsTo(duetest::kAdd).size(), 1);
    }

    // What the amount and discount fields keep of the keys typed, and whether the press pays
    // or says why not (the job sheet is due 1000).
    void amountsAgainstThePendingPayment_data() {
        QTest::addColumn<QString>("amountKeys");
        QTest::addColumn<QString>("discountKeys");
        QTest::addColumn<QString>("amountShown");
        QTest::addColumn<QString>("refusal"); // empty: sent
        const QString over = u"Amount cannot be greater than the pending payment"_qs;
        // The discount counts towards the limit: 950 + 50 = 1000 is exactly what is due and goes
        // through.
        QTest::newRow("all of it") << "950"
                                   << "50"
                                   << "950" << QString();
        QTest::newRow("a paisa over") << "1000.01"
                                      << ""
                                      << "1000.01" << over;
        // The amount alone would pass, but 900 + 100.50 = 1000.50 is more than 1000.
        QTest::newRow("over with the discount") << "900"
                                                << "100.50"
                                                << "900" << over;
        // The field drops the rupee sign and the commas, whatever the grouping, and keeps the
        // digits and the point. The escape takes exactly four hex digits, so the 9 after it is
        // already part of the amount.
        QTest::newRow("grouped crores") << "\u20B999,99,99,999.99"
                                        << ""
                                        << "999999999.99" << over;
        QTest::newRow("more digits than an amount holds") << "123456789012345678901234"
                                                          << ""
                                                          << "123456789012345678901234" << over;
    }
    void amountsAgainstThePendingPayment() {
        QFETCH(QString, amountKeys);
        QFETCH(QString, discountKeys);
        QFETCH(QString, amountShown);
        QFETCH(QString, refusal);
        corvane::ReceivePaymentForm* form = openPaymentForm();
        QVERIFY(form != nullptr);
        typeInto(form->amountField(), amountKeys);
        // With no discount in the row the field is left untouched, which also covers a form whose
        // discount is never entered.
        if (!discountKeys.isEmpty())
            typeInto(form->discountField(), discountKeys);
        // Kept whole: never cut to what an amount can hold.
        QCOMPARE(form->amountField()->text(), amountShown);
        env->answer(duetest::kAdd, R"({"status":1,"message":"Payment recorded"})");
        scrollToShow(form->submitButton());
        pressAndRelease(form->submitButton());
        if (refusal.isEmpty()) {
            QTRY_COMPARE(env->requestsTo(duetest::kAdd).size(), 1);
            // The answer is read before the case ends: its toast, shown late, would otherwise
            // land on the next case's window, over the refusal that case waits for.
            QTRY_COMPARE(app->toastText(), u"Payment recorded"_qs);
            return;
        }
        // The toast shows that the press was handled, so the count of 0 below is not merely taken
        // too early.
        QTRY_COMPARE(app->toastText(), refusal);
        QVERIFY(env->server.roundTrip());
        QCOMPARE(env->requestsTo(duetest::kAdd).size(), 0);
        // The field is marked and keeps its text; the form stays open.
        corvane::DuePaymentCard* card = cardAt(0);
        QVERIFY(card->amountError.get());
        // Read from the card again, so the checks concern the form shown after the refusal and not
        // the one typed into.
        auto* shown = qobject_cast<corvane::ReceivePaymentForm*>(card->formContent());
        QVERIFY(shown != nullptr);
        QVERIFY(shown->amountField()->hasError());
        QCOMPARE(shown->amountField()->text(), amountShown);
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included here, after the
// class. Without it the meta-object by which Qt Test finds the slots would be missing.
VELKORA_TEST(DuePaymentsScreenTest)
#include "tst_due_payments_screen.moc"
