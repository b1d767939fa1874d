// The account group screens: sections by main group, system groups refused on click and in the
// menu, the list filled from the service, and the group form (the empty name marked at opening,
// a failed check sending nothing, a save by keys and clicks closing the form and reloading).
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/controllers/account_group_controller.h"
#include "corvane/widget/screen/account/ui/account_group_screens.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"

#include <QLineEdit>
#include <QTest>

#include <boost/json.hpp>

using corvane::AccountGroupListScreen;
using corvane::AccountMasterData;
using corvane::GroupForm;
using hometest::answerOf;

namespace {

// The text must hold a single JSON object; malformed text makes the parse throw, so a typing
// mistake in a row stops the test instead of yielding an empty group.
AccountMasterData groupFrom(const char* json) {
    return AccountMasterData::fromJson(boost::json::parse(json).as_object());
}

// One answer serves both list endpoints. Its three rows fall under two main groups, Sundry Debtors
// with one row and Expenses with two, so the screen should show two sections while the flat list
// of parent groups holds three entries.
const QByteArray kGroups = R"json({"status":1,"data":[
{"id":1,"name":"Customer","super_group_name":"Assets","main_group_name":"Sundry Debtors","is_editable":0},
{"id":9,"name":"Expenses (Indirect)","main_group_name":"Expenses","is_editable":0},
{"id":1001,"name":"WORKSHOP TOOLS","super_group_name":"Expenses (Indirect)",
 "main_group_name":"Expenses","is_editable":1,"sequence":"3"}]})json";

} // namespace

class AccountGroupScreensTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> window;

private slots:
    // Qt Test calls this before each test function and again before each data row, so toasts and
    // recorded requests start from nothing every time.
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        window = std::make_unique<hometest::AppWindow>();
        window->window.resize(480, 700);
    }
    // The window goes first, so its pages are torn down while the API double they talk to still
    // exists.
    void cleanup() {
        window.reset();
        env.reset();
    }

    // The four groups give three sections in order of first appearance: A opens Assets, B has no
    // main group and falls under Other, C opens Income, and D goes back into Assets although
    // Income came in between.
    void sectionsByMainGroup() {
        const QList<AccountMasterData> groups{
            groupFrom(R"({"id":1,"name":"A","main_group_name":"Assets"})"),
            groupFrom(R"({"id":2,"name":"B"})"),
            groupFrom(R"({"id":3,"name":"C","main_group_name":"Income"})"),
            groupFrom(R"({"id":4,"name":"D","main_group_name":"Assets"})")};
        const auto sections = AccountGroupListScreen::sectionsOf(groups);
        QStringList titles;
        for (const auto& section : sections)
            titles.append(section.title);
        QCOMPARE(titles, (QStringList{"[Assets]", "[Other]", "[Income]"}));
        QCOMPARE(sections.at(0).rows.size(), 2);
        QCOMPARE(sections.at(0).rows.at(1).name, std::optional<QString>(QStringLiteral("D")));
    }

    // Marks that count are the JSON true, the number 1 and the text "true"; a missing key or
    // another word such as "yes" leaves the group locked, so an unclear answer falls on the
    // refusing side.
    void editableMarks_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("editable");
        QTest::newRow("true") << QByteArray(R"({"is_editable":true})") << true;
        QTest::newRow("one") << QByteArray(R"({"is_editable":1})") << true;
        QTest::newRow("text true") << QByteArray(R"({"is_editable":"true"})") << true;
        QTest::newRow("false") << QByteArray(R"({"is_editable":false})") << false;
        QTest::newRow("zero") << QByteArray(R"({"is_editable":0})") << false;
        QTest::newRow("missing") << QByteArray(R"({})") << false;
        QTest::newRow("yes") << QByteArray(R"({"is_editable":"yes"})") << false;
    }
    void editableMarks() {
        QFETCH(QByteArray, json);
        QFETCH(bool, editable);
        const AccountMasterData group = groupFrom(json.constData());
        QCOMPARE(AccountGroupListScreen::isEditable(group), editable);
        if (editable)
            return;
        // The screen is built straight on the window, not pushed through the navigator, so no page
        // is popped and the test deletes it itself at the end.
        auto* screen = new AccountGroupListScreen(&window->window);
        screen->onAddEdit(group);
        QCOMPARE(window->toast(), QStringLiteral("System Group Cannot be edited or deleted"));
        screen->onDelete(group);
        QCOMPARE(window->toast(), QStringLiteral("System Group Cannot be edited or deleted"));
        QVERIFY(env->requestsTo(QStringLiteral("group_name_delete")).isEmpty());
        delete screen;
    }

    void listShowsTheServicesGroups() {
        env->answer(QStringLiteral("group_name_list"), kGroups);
        env->answer(QStringLiteral("under_group_name_list"), kGroups);
        window->navigator.push(
            [](const platform::nav::RouteSettings&) { return new AccountGroupListScreen(); },
            QStringLiteral("const AccountGroupListScreen()"));
        auto* screen = qobject_cast<AccountGroupListScreen*>(window->navigator.currentPage());
        QVERIFY(screen);
        window->window.show();
        QTRY_COMPARE(screen->list()->sections().size(), 2);
        QCOMPARE(screen->list()->sections().at(1).title, QStringLiteral("[Expenses]"));
        QTRY_COMPARE(screen->controller().underGroups.size(), 3);
        QCOMPARE(screen->list()->shown(), corvane::PagedListView::Shown::Rows);
    }

    void formSavesByKeysAndCloses() {
        env->answer(QStringLiteral("under_group_name_list"), kGroups);
        env->answer(QStringLiteral("group_name_add_update"),
                    answerOf({{"status", 1}, {"message", "Group added successfully"}}));
        window->window.show();
        QVariant result;
        // The lambda captures nothing and takes the address as a parameter: parameters are copied
        // into the coroutine frame, whereas captures would sit in a temporary closure that is gone
        // once this statement ends. The result stays an invalid QVariant until the page closes.
        platform::async::fireAndForget([](QVariant* out) -> QCoro::Task<> {
            auto opening = corvane::AppNavigation::to(
                [](const platform::nav::RouteSettings&) { return new GroupForm(); },
                QStringLiteral("/groupForm"));
            *out = co_await std::move(opening);
        }(&result));
        QTRY_VERIFY(qobject_cast<GroupForm*>(window->navigator.currentPage()) != nullptr);
        auto* form = qobject_cast<GroupForm*>(window->navigator.currentPage());
        QVERIFY(form->controller().nameError.get());
        QTRY_COMPARE(form->controller().underGroups.size(), 3);

        // An empty name: nothing is sent.
        form->submit();
        // The round trip lets a request sent in spite of the empty name reach the double first;
        // without it an empty record might only mean too early a look.
        QVERIFY(env->server.roundTrip());
        QVERIFY(env->requestsTo(QStringLiteral("group_name_add_update")).isEmpty());

        QLineEdit* name = form->nameField()->findChild<QLineEdit*>();
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("tools"));
        // The field turns typed lower case into capitals, and the controller already holds the
        // converted text.
        QCOMPARE(form->controller().nameController.text(), QStringLiteral("TOOLS"));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // One request in total also shows that the submit with the empty name left nothing behind
        // to be sent later.
        QTRY_COMPARE(env->requestsTo(QStringLiteral("group_name_add_update")).size(), 1);
        // The awaited opening yields its value once the page closes, so true here proves both the
        // closing and the saved outcome.
        QTRY_COMPARE(result, QVariant(true));
        QCOMPARE(window->toast(), QStringLiteral("Group added successfully"));
    }
};

VELKORA_TEST(AccountGroupScreensTest)
#include "tst_account_group_screens.moc"
