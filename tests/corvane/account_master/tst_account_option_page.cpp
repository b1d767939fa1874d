// The account list page offscreen against the API double with the fake clock: the account
// type set after the first frame whatever type was set before, the refresh without the search
// text, the form opened on a copy of a row (a saved form reloads, a form left does not), the
// admin rows refused, the group block of each row and the import's delayed reload.
#include "support/test_registry.h"

#include "account_rows.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/generic/account_option_page.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/customer/generic/generic_customer_list.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using corvane::AccountOptionPage;
using corvane::PagedListView;
using testsupport::FakeAnswer;

namespace {

// Runs the account list page in a window of its own and checks what reaches the server against
// what the page, the controllers and the toast show. Each test starts from init(), which builds
// the API double, the two controllers and the window afresh, and then calls open(), which pushes
// the page and lets its first load land. Delays are run off by stepping the fake clock between
// rounds of event processing, while answers are waited for in the real event loop. Tests that
// expect a reload, or none, count the list requests before the action and compare afterwards.
const QString kList = QStringLiteral("/api/customer_list");

// Gives an absent key and a JSON null different marks, so a test can tell "not sent" from "sent as
// null". Numbers and texts both come out as text, so page 1 compares equal to "1" in either form.
QString textOf(const boost::json::object& body, const char* key) {
    const auto* value = body.if_contains(key);
    if (value == nullptr)
        return QStringLiteral("<none>");
    if (value->is_null())
        return QStringLiteral("<null>");
    return platform::json::anyAsText(*value);
}

} // namespace

// The fixture's members are rebuilt for each test, so request counts start from nothing and no
// state set on a controller is meant to carry over.
class AccountOptionPageTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    // The tests keep handles on both controllers to set state behind the page's back and to read
    // the rows and loading flag directly.
    std::shared_ptr<corvane::CustomListController> lists;
    std::shared_ptr<corvane::GenericCustomerController> customers;

    // Null while another page, such as the form, is on top. The tests use that as the sign that
    // the list is back, and must not call body() before then.
    AccountOptionPage* page() const {
        return qobject_cast<AccountOptionPage*>(app->navigator.currentPage());
    }
    PagedListView* body() const { return page()->list()->body(); }
    // Opens the page and lets its first load through (the controller's 500 ms wait).
    bool open(const QByteArray& answer) {
        // The answer has to stand before the push, because the push starts the first load.
        env->server.setAnswer(kList, FakeAnswer::json(answer));
        if (!app->navigator.pushNamed(u"/accountOption"_qs))
            return false;
        // Four steps of 200 ms make 800 ms, past the 500 ms wait. Events run before each step so
        // that a timer started by queued work exists before the clock moves on.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            env->clock.advance(200);
        }
        // The request's arrival alone is not enough: the rows come with the answer, so the loading
        // flag must fall as well.
        return env->server.waitForRequestsTo(kList, 1) &&
               QTest::qWaitFor([this] { return !lists->isCustomerLoading.get(); });
    }
    corvane::CustomerCard* cardAt(int index) {
        // The layout is forced so that the card for the index is looked up in an up-to-date list
        // and not in one still waiting for its layout pass.
        body()->layoutNow();
        return qobject_cast<corvane::CustomerCard*>(body()->cardAt(index));
    }
    boost::json::object lastList() const {
        const auto requests = env->requestsTo(u"customer_list"_qs);
        return requests.isEmpty() ? boost::json::object() : hometest::bodyOf(requests.last());
    }
    // Moves the clock 1200 ms in all, enough for a 500 ms wait to end. It does not wait for the
    // server, so a test that expects a request still has to wait for it afterwards.
    void settle() {
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::processEvents();
            env->clock.advance(200);
        }
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        customers = platform::state::Registry::instance().put<corvane::GenericCustomerController>(
            [] { return std::make_shared<corvane::GenericCustomerController>(); });
        platform::nav::RouteEntry route;
        route.name = u"/accountOption"_qs;
        route.page = [](const platform::nav::RouteSettings&) { return new AccountOptionPage; };
        app = std::make_unique<logouttest::AppWindow>(QList<platform::nav::RouteEntry>{route});
        app->window.resize(700, 900);
        // A root page goes underneath first, so the account page is opened on top of another one
        // as in normal navigation.
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    // The window goes before the list controller and the environment, so the page is torn down
    // while both are still held here.
    void cleanup() {
        customers.reset();
        app.reset();
        lists.reset();
        env.reset();
    }

    void opensOnTheAccountsWhateverTypeWasSet() {
        // A different type is set beforehand; a page that left the type alone would send
        // "customer" and fail below.
        customers->partyType.set(u"customer"_qs);
        QVERIFY(open(accountrowstest::kAccounts));
        settle();
        QCOMPARE(customers->partyType.get(), u"account_customer"_qs);
        const auto requests = env->requestsTo(u"customer_list"_qs);
        // settle() has already moved the clock another 1200 ms, so a second, delayed load would be
        // counted here.
        QCOMPARE(requests.size(), 1);
        const auto sent = hometest::bodyOf(requests.first());
        QCOMPARE(textOf(sent, "type"), u"account_customer"_qs);
        QCOMPARE(textOf(sent, "page"), u"1"_qs);
        QCOMPARE(body()->shown(), PagedListView::Shown::Rows);
    }

    void refreshDropsTheSearchButTheFieldKeepsIt() {
        QVERIFY(open(accountrowstest::kAccounts));
        const int opened = int(env->requestsTo(u"customer_list"_qs).size());
        QLineEdit* search = page()->list()->searchRow()->searchField()->editor();
        search->setFocus();
        // No clock step falls between the letters; the search's wait only runs off in settle(),
        // and the request must carry the whole word.
        QTest::keyClicks(search, u"shree"_qs);
        settle();
        QVERIFY(env->server.waitForRequestsTo(kList, opened + 1));
        auto sent = lastList();
        QCOMPARE(textOf(sent, "search"), u"shree"_qs);
        // Moves past the list's two-second guard, which would otherwise swallow a refresh so soon
        // after the search's fetch.
        env->clock.advance(3000);
        const int before = int(env->requestsTo(u"customer_list"_qs).size());
        QTest::keyClick(body(), Qt::Key_F5);
        QVERIFY(env->server.waitForRequestsTo(kList, before + 1));
        sent = lastList();
        QCOMPARE(textOf(sent, "type"), u"account_customer"_qs);
        QCOMPARE(textOf(sent, "page"), u"1"_qs);
        QCOMPARE(textOf(sent, "search"), u"<none>"_qs);
        QCOMPARE(search->text(), u"shree"_qs);
        QCOMPARE(page()->searchText(), u"shree"_qs);
    }

    void aRowOpensTheFormOnACopy() {
        QVERIFY(open(accountrowstest::kAccounts));
        const int before = int(env->requestsTo(u"customer_list"_qs).size());
        // The point is given because mouseClick() otherwise aims at the centre of the widget.
        QTest::mouseClick(cardAt(0)->card(), Qt::LeftButton, {}, QPoint(20, 20));
        corvane::AccountCustomerForm* form = nullptr;
        // The assignment sits inside the macro because the expression is tried again until it
        // holds; the form pointer is then left set for the checks below.
        QTRY_VERIFY((form = qobject_cast<corvane::AccountCustomerForm*>(
                         app->navigator.currentPage())) != nullptr);
        QCOMPARE(form->args().customer->id, std::optional<qint64>(11));
        QCOMPARE(form->args().customer->groupName, std::optional<QString>(u"Sundry Creditors"_qs));
        QCOMPARE(form->args().entryType, std::optional<QString>(u"Account"_qs));
        QVERIFY(!form->args().isCashBankEntry && !form->args().isExpenseAccount);
        settle();
        // Typing on the form leaves the row alone.
        customers->ownerName().setText(u"Changed Name"_qs);
        // The text was set through the customer controller, while the row lives in the list
        // controller. Had the form been given the row itself, the new name would show here.
        QCOMPARE(lists->customerList.at(0).username,
                 std::optional<QString>(u"Shree Auto Parts"_qs));
        // Esc leaves without a result: nothing reloads.
        QTest::keyClick(app->window.focusWidget() ? app->window.focusWidget() : form,
                        Qt::Key_Escape);
        // If the form is still on top after the key, it is left through the navigator, also
        // without a result.
        if (qobject_cast<corvane::AccountCustomerForm*>(app->navigator.currentPage()))
            app->navigator.back();
        QTRY_VERIFY(page() != nullptr);
        settle();
        // The count is compared after settle(), so a reload delayed by half a second would have
        // been seen.
        QCOMPARE(int(env->requestsTo(u"customer_list"_qs).size()), before);
        QCOMPARE(lists->customerList.at(0).username,
                 std::optional<QString>(u"Shree Auto Parts"_qs));
    }

    void aSavedFormReloadsWithTheSearch() {
        QVERIFY(open(accountrowstest::kAccounts));
        QLineEdit* search = page()->list()->searchRow()->searchField()->editor();
        search->setFocus();
        QTest::keyClicks(search, u"Sh"_qs);
        settle();
        QTRY_COMPARE(textOf(lastList(), "search"), u"Sh"_qs);
        // The search's page has landed: a reload asked while it is on its way is left to it.
        QTRY_VERIFY(!lists->isCustomerLoading.get());
        const int before = int(env->requestsTo(u"customer_list"_qs).size());
        auto* add = page()->findChild<QAbstractButton*>(u"addCustomerButton"_qs);
        QVERIFY(add);
        add->click();
        QTRY_VERIFY(qobject_cast<corvane::AccountCustomerForm*>(app->navigator.currentPage()));
        // Nothing is filled in or saved: the form is closed with true, the result on which the
        // list reloads.
        app->navigator.back(QVariant(true));
        QTRY_VERIFY(page() != nullptr);
        settle();
        QVERIFY(env->server.waitForRequestsTo(kList, before + 1));
        QCOMPARE(textOf(lastList(), "search"), u"Sh"_qs);
    }

    void adminAccountsAreRefused() {
        QVERIFY(open(accountrowstest::kAccounts));
        corvane::CustomerCard* admin = cardAt(3);
        QVERIFY(admin);
        // The depth is taken before the click and compared once the toast is up, when the click
        // has surely been handled. An unchanged depth means no form was pushed.
        const int depth = app->navigator.depth();
        QTest::mouseClick(admin->card(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(app->toastText(), u"You cannot edit an account created by admin"_qs);
        QCOMPARE(app->navigator.depth(), depth);
        auto* remove = admin->card()->findChild<QAbstractButton*>(u"deleteButton"_qs);
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_COMPARE(app->toastText(), u"You cannot delete an account created by admin"_qs);
        // The refusal comes before any request, so the delete call must not have been sent at all.
        QVERIFY(env->requestsTo(u"account_party_delete"_qs).isEmpty());
    }

    void theGroupStandsAtTheRowsEnd() {
        QVERIFY(open(accountrowstest::kAccounts));
        auto* supplier = cardAt(0);
        auto* group = supplier->findChild<QLabel*>(u"accountGroupName"_qs);
        QVERIFY(group);
        QCOMPARE(group->text(), u"Sundry Creditors"_qs);
        QCOMPARE(supplier->findChild<QLabel*>(u"accountGroupCaption"_qs)->text(), u"Group"_qs);
        // The third row has no group label at all, not an empty one, so code looking for it must
        // expect null.
        QVERIFY(!cardAt(2)->findChild<QLabel*>(u"accountGroupName"_qs));
        app->snapshot(u"account_list_rows"_qs);
    }

    void importReloadsHalfASecondAfterItsDone() {
        QTemporaryDir dir;
        const QString sheet = dir.filePath(u"accounts.xlsx"_qs);
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PK-sheet-bytes");
        // The file is closed before the import so that its bytes are on disk when the upload reads
        // them.
        file.close();
        QVERIFY(open(accountrowstest::kAccounts));
        env->answer(u"customer_import"_qs, R"({"status":1,"message":"Imported 3 rows"})");
        // The path is queued before the click, so the file picker answers at once and no dialog
        // has to be driven.
        env->fakes.filePicker->queueResult({sheet});
        lists->isCustomerImport.set(true);
        QTRY_VERIFY(page()->list()->addBulkButton());
        // Past the list's two-second guard against a repeated fetch.
        env->clock.advance(3000);
        const int before = int(env->requestsTo(u"customer_list"_qs).size());
        QTest::mouseClick(page()->list()->addBulkButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(u"/api/customer_import"_qs, 1));
        // The toast marks the end of the import, from which the half second runs; moving the clock
        // earlier would spend the time before the delay had begun.
        QTRY_COMPARE(app->toastText(), u"Imported 3 rows"_qs);
        env->clock.advance(400);
        QCoreApplication::processEvents();
        // At 400 ms the reload must not have gone out. Another 150 ms make 550 ms, just past the
        // half second, and then it must.
        QCOMPARE(int(env->requestsTo(u"customer_list"_qs).size()), before);
        env->clock.advance(150);
        QVERIFY(env->server.waitForRequestsTo(kList, before + 1));
        const auto sent = lastList();
        QCOMPARE(textOf(sent, "type"), u"account_customer"_qs);
        QCOMPARE(textOf(sent, "page"), u"1"_qs);
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a source file
// needs its generated code in the same unit.
VELKORA_TEST(AccountOptionPageTest)
#include "tst_account_option_page.moc"
