// The real "/customerlist" offscreen against the API double with the fake clock: the spinner,
// empty state and refresh, the row rules and actions, the filter sheet's apply and reset, the
// debounced search with a late older answer, the import flag and the add and open actions.
#include "support/log_capture.h"
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"
#include "customer_rows.h"

#include "corvane/core/constants.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/customer/generic/generic_customer_list.h"
#include "corvane/widget/screen/customer/ui/customer_form.h"
#include "corvane/widget/screen/customer/ui/customer_list.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using corvane::CustomerList;
using corvane::GenericCustomerList;
using corvane::PagedListView;
using testsupport::FakeAnswer;

namespace {

// Drives the customer list page through a navigator, with canned server answers and a clock the
// tests advance by hand. A test usually sets an answer, opens the page, acts on its widgets, then
// waits for a request count and checks the body that was sent or what the list shows. Those counts
// are cumulative within a test and include the load made on opening, so the first request after it
// is number 2. The display rules for names, status and groups are also checked directly, without
// opening a page.
const QString kList = QStringLiteral("/api/customer_list");

// Gives a marker for a key that is absent or not a string, so a test can tell a filter that was
// not sent from one sent as an empty string.
QString textOf(const boost::json::object& body, const char* key) {
    const auto* value = body.if_contains(key);
    if (value == nullptr || !value->is_string())
        return QStringLiteral("<none>");
    return QString::fromStdString(std::string(value->as_string()));
}

} // namespace

class CustomerListTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    // The same controller instance that init() registers, kept here so tests can read the applied
    // filters and rows and set flags while the page is open.
    std::shared_ptr<corvane::CustomListController> lists;

    CustomerList* page() const { return qobject_cast<CustomerList*>(app->navigator.currentPage()); }
    // Null until the customer list is the current page. body() does not check for that, so wait
    // for list() before using it.
    GenericCustomerList* list() const { return page() ? page()->list() : nullptr; }
    PagedListView* body() const { return list()->body(); }
    // Opens the page and returns once the first load has settled, whether into rows, the empty
    // state or an error. It waits for request number 1, so it suits only the first load of a test;
    // tests that need to see the spinner push the route themselves.
    bool open(const QByteArray& firstAnswer) {
        env->server.setAnswer(kList, FakeAnswer::json(firstAnswer));
        if (!app->navigator.pushNamed(u"/customerlist"_qs))
            return false;
        // The request reaching the server does not mean its answer has been shown, so a second
        // wait runs until the spinner has gone.
        return env->server.waitForRequestsTo(kList, 1) && QTest::qWaitFor([this] {
                   return list() && list()->body()->shown() != PagedListView::Shown::Spinner;
               });
    }
    // Adds to the text already in the field instead of replacing it: typing "r", "a" and "v" in
    // three calls leaves "rav".
    void typeSearch(const QString& text) {
        QLineEdit* editor = list()->searchRow()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }
    // Lays the list out before asking for the card. The result is null when the widget at that
    // index is not a customer card, so check it before use where that is in doubt.
    corvane::CustomerCard* cardAt(int index) {
        body()->layoutNow();
        return qobject_cast<corvane::CustomerCard*>(body()->cardAt(index));
    }
    static QStringList buttonNames(corvane::CustomerCard* card) {
        QStringList out;
        for (auto* button : card->card()->actionButtons())
            out.append(button->objectName());
        return out;
    }

private slots:
    // Runs before each test and each data row. The controller is registered before the page's
    // route can be pushed, so the page finds this instance, and the customer list is left for the
    // test to open once its answer is set.
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        platform::nav::RouteEntry route;
        route.name = u"/customerlist"_qs;
        route.page = [](const platform::nav::RouteSettings&) { return new CustomerList; };
        app = std::make_unique<logouttest::AppWindow>(QList<platform::nav::RouteEntry>{route});
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    // Takes things down in the reverse order of init(): the window with its pages first, then this
    // reference to the controller, and the environment they ran in last.
    void cleanup() {
        app.reset();
        lists.reset();
        env.reset();
    }

    void emptyFirstPageThenRefresh() {
        // The answer is held back so that the spinner can be observed; with an immediate answer
        // the page could pass through that state before the check.
        env->server.setAnswer(kList, FakeAnswer::json(custlisttest::kEmpty).heldBack());
        QVERIFY(app->navigator.pushNamed(u"/customerlist"_qs));
        QVERIFY(env->server.waitForHeld(kList, 1));
        QTRY_VERIFY(list());
        QCOMPARE(body()->shown(), PagedListView::Shown::Spinner);
        const auto first = hometest::bodyOf(env->requestsTo(u"customer_list"_qs).constFirst());
        QCOMPARE(textOf(first, "type"), u"customer"_qs);
        QVERIFY(env->server.releaseHeld());
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(body()->emptyState()->shownText(), u"No customers found"_qs);
        // Still one request after the empty answer: an empty first page does not make the list ask
        // for another.
        QCOMPARE(env->requestsTo(u"customer_list"_qs).size(), 1);

        env->server.setAnswer(kList, FakeAnswer::json(custlisttest::kEmpty));
        // The F5 key and the refresh button both have to reach the server, as requests 2 and 3.
        QTest::keyClick(body(), Qt::Key_F5);
        QVERIFY(env->server.waitForRequestsTo(kList, 2));
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Empty);
        QTest::mouseClick(body()->refreshButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(kList, 3));

        // The clock is not advanced after typing, so the wording changes with the search text and
        // does not depend on the search delays running out.
        typeSearch(u"zz"_qs);
        QTRY_COMPARE(body()->emptyState()->shownText(), u"No Data found"_qs);
    }

    // A first page that fails shows the failure with its reason, not "No customers found";
    // Retry loads.
    void aFailedFirstPageSaysWhy_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("reason");
        // The body is not JSON, so the reason shown comes from the HTTP status: 500 gives "Server
        // error: 500".
        QTest::newRow("HTML 500") << 500 << QByteArray("<html>Internal Server Error</html>")
                                  << QByteArray("text/html") << "Server error: 500";
        // Here HTTP succeeds and the failure is in the body, so the reason is the server's own
        // message.
        QTest::newRow("status 0") << 200
                                  << QByteArray(R"({"status":0,"message":"Database is down"})")
                                  << QByteArray("application/json") << "Database is down";
    }
    void aFailedFirstPageSaysWhy() {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, type);
        QFETCH(QString, reason);
        env->server.setAnswer(kList, FakeAnswer::raw(answer, type, status));
        QVERIFY(app->navigator.pushNamed(u"/customerlist"_qs));
        QTRY_VERIFY(list());
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Error);
        QCOMPARE(body()->findChild<QLabel*>(u"listErrorText"_qs)->text(),
                 u"Could not load the list."_qs);
        QCOMPARE(body()->findChild<QLabel*>(u"listErrorReason"_qs)->text(), reason);
        // The good answer has to be in place before the click, or the retry would be given the
        // failure again.
        env->server.setAnswer(kList, FakeAnswer::json(custlisttest::kRows));
        QTest::mouseClick(body()->retryButton(), Qt::LeftButton);
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Rows);
    }

    void rowRules_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("name");
        // The name is the first usable value of username, company and phone, trimmed. The
        // placeholder counts as no name whatever its case, so "UNNAMED customer" with company "
        // Acme " gives "Acme".
        QTest::newRow("placeholder in any case, company")
            << QByteArray(R"({"username":"UNNAMED customer","company_name":" Acme "})") << "Acme";
        QTest::newRow("name trimmed") << QByteArray(R"({"username":"  Ravi "})") << "Ravi";
        QTest::newRow("mobile") << QByteArray(R"({"username":"","phoneno":" 98 "})") << "98";
        // The placeholder is refused as a company name too; with no phone either, the result is
        // "--".
        QTest::newRow("nothing usable")
            << QByteArray(R"({"username":"unnamed customer","company_name":"Unnamed Customer"})")
            << "--";
    }
    void rowRules() {
        QFETCH(QByteArray, record);
        QFETCH(QString, name);
        const auto json = boost::json::parse(std::string_view(record.constData(), record.size()));
        const auto customer = corvane::CustomerListData::fromJson(json.as_object());
        QCOMPARE(GenericCustomerList::displayName(customer), name);
    }

    void statusAndGroups() {
        const auto parse = [](const char* text) {
            return corvane::CustomerListData::fromJson(boost::json::parse(text).as_object());
        };
        // A follow-up wins over an inquiry when both are set. In the next check follow_up is
        // present but empty, which counts as not set, so the inquiry decides.
        QCOMPARE(GenericCustomerList::statusOf(parse(R"({"follow_up":"x","inquery":"y"})")),
                 u"Follow-up"_qs);
        QCOMPARE(GenericCustomerList::statusOf(parse(R"({"follow_up":"","inquery":"y"})")),
                 u"Inquiry"_qs);
        QCOMPARE(GenericCustomerList::statusOf(parse(R"({})")), u"New"_qs);
        // Number and brand are joined with "||". A customer without vehicles gives no value at
        // all, not an empty string.
        QCOMPARE(GenericCustomerList::vehicleSummary(
                     parse(R"({"vehicle_list":[{"vehicle_number":"N","company_brand":"B"}]})")),
                 std::optional<QString>(u"N||B"_qs));
        QVERIFY(!GenericCustomerList::vehicleSummary(parse(R"({})")));
        // Group names are matched without regard to case; the rows use "Bank Accounts" for the
        // same group.
        QVERIFY(!GenericCustomerList::shouldShowMobileActions(u"BANK ACCOUNTS"_qs));
        QVERIFY(!GenericCustomerList::shouldShowMobileActions(u"misc. expenses (asset)"_qs));
        // "Office Expenses" and the other indirect expense accounts.
        QVERIFY(!GenericCustomerList::shouldShowMobileActions(u"Expenses (Indirect)"_qs));
        QVERIFY(GenericCustomerList::shouldShowMobileActions(u" bank"_qs)); // no trimming
        QVERIFY(GenericCustomerList::shouldShowMobileActions(u"Wholesale"_qs));
        // A customer with no group keeps the mobile actions; only a listed group takes them away.
        QVERIFY(GenericCustomerList::shouldShowMobileActions(std::nullopt));
    }

    void rowsOnScreen() {
        QVERIFY(open(custlisttest::kRows));
        QCOMPARE(body()->shown(), PagedListView::Shown::Rows);
        corvane::CustomerCard* bank = cardAt(0);
        QVERIFY(bank);
        // The card's vehicle number input carries the customer's display name here. Row 0 also has
        // a phone number, so this shows that the company comes before the phone.
        QCOMPARE(bank->card()->inputs().getVehicleNumber(),
                 std::optional<QString>(u"Acme Tools"_qs));
        // The row has the phone number 98450, yet both buttons are missing: its group hides them.
        QVERIFY(!buttonNames(bank).contains(u"callButton"_qs));
        QVERIFY(!buttonNames(bank).contains(u"whatsAppButton"_qs));
        QVERIFY(bank->findChildren<QLabel*>(u"statusBadge"_qs).size() == 1);

        corvane::CustomerCard* other = cardAt(1);
        // Two spaces as username, no company and an empty phone leave nothing to show, hence "--".
        // The call and WhatsApp buttons are still there, because the group decides about them and
        // not the number.
        QCOMPARE(other->card()->inputs().getVehicleNumber(), std::optional<QString>(u"--"_qs));
        QVERIFY(buttonNames(other).contains(u"callButton"_qs));
        QVERIFY(buttonNames(other).contains(u"whatsAppButton"_qs));
        QCOMPARE(other->findChild<QLabel*>(u"statusBadge"_qs)->text(), u"Follow-up"_qs);
        // The first vehicle's brand is shown and the others are counted: two vehicles give "+1
        // more".
        QCOMPARE(other->findChild<QLabel*>(u"vehicleDetails"_qs)->text(), u"Hero"_qs);
        QCOMPARE(other->findChild<QLabel*>(u"vehicleMore"_qs)->text(), u"+1 more"_qs);
        app->snapshot(u"customer_list_rows"_qs);
    }

    // The record says "ADMIN" in capitals and must still be recognised, both for opening the row
    // and for deleting it.
    void adminPartyIsRefused() {
        QVERIFY(open(custlisttest::kRows));
        corvane::CustomerCard* admin = cardAt(2);
        QVERIFY(admin);
        const int depth = app->navigator.depth();
        QTest::mouseClick(admin->card(), Qt::LeftButton, {}, QPoint(20, 20));
        // Waiting for the message first shows that the click has been handled; only then does an
        // unchanged depth mean that no form was opened.
        QTRY_COMPARE(app->toastText(), u"You cannot edit an account created by admin"_qs);
        QCOMPARE(app->navigator.depth(), depth);
        QAbstractButton* remove = admin->card()->findChild<QAbstractButton*>(u"deleteButton"_qs);
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_COMPARE(app->toastText(), u"You cannot delete an account created by admin"_qs);
        QVERIFY(env->requestsTo(u"customer_delete"_qs).isEmpty());
    }

    // Row 1 has no account_created_by, so the click is not refused as it is for the admin row.
    void rowOpensTheForm() {
        QVERIFY(open(custlisttest::kRows));
        QTest::mouseClick(cardAt(1)->card(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(qobject_cast<corvane::CustomerForm*>(app->navigator.currentPage()));
        QCOMPARE(app->navigator.currentRoute(), u"CustomerForm"_qs);
    }

    void filters() {
        QVERIFY(open(custlisttest::kEmpty));
        GenericCustomerList* l = list();
        env->server.setAnswer(kList, FakeAnswer::json(custlisttest::kEmpty));

        // Two kinds ticked: the first applies, with the trimmed location filters.
        l->syncFilters();
        l->tempSelectedType()->assignAll({u"account_customer"_qs, u"customer_lead"_qs});
        l->cityField()->setText(u" Pune "_qs);
        l->applyFilters();
        QVERIFY(env->server.waitForRequestsTo(kList, 2));
        auto sent = hometest::bodyOf(env->server.lastRequest());
        QCOMPARE(textOf(sent, "type"), u"account_customer"_qs);
        QCOMPARE(textOf(sent, "city"), u"Pune"_qs);
        // The trimmed value is also kept in the controller. The reset at the end must clear this
        // same field.
        QCOMPARE(lists->customerCityFilter.get(), u"Pune"_qs);

        // None ticked: every kind, no type key.
        QTRY_VERIFY(list());
        list()->syncFilters();
        list()->tempSelectedType()->clear();
        list()->applyFilters();
        QVERIFY(env->server.waitForRequestsTo(kList, 3));
        // Checks the key itself, since textOf() would give the same marker for a type that was
        // sent but was not a string.
        QVERIFY(!hometest::keysOf(env->server.lastRequest()).contains(u"type"_qs));

        // Then a search: type and query, no filters.
        env->clock.advance(3000);
        typeSearch(u"ra"_qs);
        // Two waits follow one another, the search field's and then the controller's, so the
        // request leaves only after both steps of 500 ms.
        env->clock.advance(500);
        env->clock.advance(500);
        QVERIFY(env->server.waitForRequestsTo(kList, 4));
        sent = hometest::bodyOf(env->server.lastRequest());
        QCOMPARE(textOf(sent, "search"), u"ra"_qs); // the search box capitalises
        // The test has not reset the city applied earlier, so its absence shows that a search
        // leaves the filters out of the request.
        QCOMPARE(textOf(sent, "city"), u"<none>"_qs);

        // Reset: back to customers, the sheet's fields cleared.
        list()->resetFilters();
        // The reset selects "customer" again instead of leaving nothing ticked, which would ask
        // for every kind. Its request goes out without the clock being advanced.
        QCOMPARE(list()->tempSelectedType()->get(), QList<QString>{u"customer"_qs});
        QCOMPARE(list()->cityField()->text(), QString());
        QCOMPARE(lists->customerCityFilter.get(), QString());
        QVERIFY(env->server.waitForRequestsTo(kList, 5));
        QCOMPARE(textOf(hometest::bodyOf(env->server.lastRequest()), "type"), u"customer"_qs);
    }

    void searchBurstSendsOnceAndKeepsTheNewest() {
        // Started before the page opens. The log is the only sign that the late answer was read,
        // because the rows must not change when it arrives.
        testsupport::LogCapture log;
        QVERIFY(open(custlisttest::kEmpty));
        // Set after opening, so that the first load is answered at once and only the search for
        // "rav" is held.
        env->server.setAnswer(kList, FakeAnswer::json(custlisttest::kOld).heldBack());
        for (const QChar key : u"rav"_qs) {
            typeSearch(QString(key));
            env->clock.advance(200);
        }
        // The keys fall at 0, 200 and 400 ms and the clock now stands at 600. A wait counted from
        // the first key would have ended at 500, so a count of 1 shows that later keys restart it.
        QCOMPARE(env->requestsTo(u"customer_list"_qs).size(), 1);
        env->clock.advance(300); // 500 ms after the last key: the controller's own wait starts
        QCOMPARE(env->requestsTo(u"customer_list"_qs).size(), 1);
        env->clock.advance(500);
        QVERIFY(env->server.waitForHeld(kList, 1));
        QCOMPARE(textOf(hometest::bodyOf(env->server.lastRequest()), "search"), u"rav"_qs);

        // Applies to requests from now on; the held one keeps the older answer it was given.
        env->server.setAnswer(kList, FakeAnswer::json(custlisttest::kNew));
        // The field now reads "ravi". Advancing 1000 ms covers both waits, which makes this
        // request 3, after the opening load and "rav".
        typeSearch(u"i"_qs);
        env->clock.advance(1000);
        QVERIFY(env->server.waitForRequestsTo(kList, 3));
        // The row count is checked first so that reading row 0 is valid. The newer rows must be in
        // place before the older answer is released, or the late arrival would not be tested.
        QTRY_COMPARE(lists->customerList.size(), 1);
        QTRY_COMPARE(lists->customerList.at(0).username, std::optional<QString>(u"New answer"_qs));
        QVERIFY(env->server.releaseHeld());
        // The older answer is read by the client; the newer rows stay.
        QTRY_VERIFY(log.texts().join(u'\n').contains(u"Old answer"_qs));
        // Lets work queued by the late answer run, so the last check cannot pass merely because
        // the rows had not been replaced yet.
        QCoreApplication::processEvents();
        QCOMPARE(lists->customerList.at(0).username, std::optional<QString>(u"New answer"_qs));
    }

    void importFlagAndAddPermission() {
        QVERIFY(open(custlisttest::kEmpty));
        // The buttons do not exist while the flag is off, so their getters return null; they are
        // not merely hidden.
        QVERIFY(!list()->addBulkButton());
        QVERIFY(!list()->exportButton());
        // Changed on the controller while the page is open: the list has to add both buttons
        // without being reopened.
        lists->isCustomerImport.set(true);
        QTRY_VERIFY(list()->addBulkButton());
        QCOMPARE(list()->addBulkButton()->text(), u"+ Add Bulk"_qs);
        QVERIFY(list()->exportButton());
    }

    void employeeWithoutPermissionCannotAdd() {
        // Set before the page is opened, so that it is built for an employee. The preferences
        // belong to the environment, which is new for the next test.
        env->fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                          u"garage_employee"_qs);
        QVERIFY(open(custlisttest::kEmpty));
        QVERIFY(page()->isEmployee());
        const int depth = app->navigator.depth();
        QTest::mouseClick(list()->addButton(), Qt::LeftButton);
        QTRY_VERIFY(app->toastText().contains(u"add customers"_qs));
        // Read after the message has appeared, so the click has been handled and the unchanged
        // depth means no form was pushed.
        QCOMPARE(app->navigator.depth(), depth);
    }
};

VELKORA_TEST(CustomerListTest)
#include "tst_customer_list.moc"
