// Renders the account group screens to gallery/account_groups_*.png beside this test program: the
// list with three sections, and the group form new and edited. Every shown control has an
// accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/account/controllers/account_group_controller.h"
#include "corvane/widget/screen/account/ui/account_group_screens.h"
#include "platform/nav/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <boost/json.hpp>

using namespace corvane;
using gallerytest::unnamedControls;

namespace {

// Pushes the account group screens onto a test navigator, fills their controllers with fixed
// groups and grabs the window. init() builds a new environment and window for each test and
// answers both group requests with empty lists, so the rows in the pictures come from groups() and
// not from the server. save() works on whichever page is on top of the navigator, so a test pushes
// a page first and saves afterwards.
QString accountGroupsPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("account_groups_") + name);
}

// Parses the array and converts it row by row, as an answer from the server would be. Five groups
// share three main group names: Assets twice, Liabilities once and Expenses twice. Only the last
// row is marked editable and has a parent, under_group_id 9, which is the row before it. Tests
// rely on that row staying last.
QList<AccountMasterData> groups() {
    const auto answer = boost::json::parse(R"json([
        {"id":4,"name":"Bank Accounts","super_group_name":"Current Assets","main_group_name":"Assets"},
        {"id":5,"name":"Cash-in-hand","super_group_name":"Current Assets","main_group_name":"Assets"},
        {"id":3,"name":"Sundry Creditors","super_group_name":"Current Liabilities",
         "main_group_name":"Liabilities"},
        {"id":9,"name":"Expenses (Indirect)","main_group_name":"Expenses"},
        {"id":1001,"name":"WORKSHOP TOOLS","super_group_name":"Expenses (Indirect)",
         "main_group_name":"Expenses","is_editable":1,"sequence":"3","under_group_id":9,
         "under_group_name":"Expenses (Indirect)"}])json");
    QList<AccountMasterData> out;
    for (const auto& value : answer.as_array())
        out.append(AccountMasterData::fromJson(value.as_object()));
    return out;
}

} // namespace

class AccountGroupsGalleryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;

    // Returns false for an unnamed control or a failed write, so the caller's QVERIFY stops the
    // test at that point. Events are processed several times first, because handling one event can
    // post others, such as layout and paint requests.
    bool save(const QString& name) {
        app->window.show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QWidget* page = app->navigator.currentPage();
        const QStringList unnamed = unnamedControls(page);
        if (!unnamed.isEmpty()) {
            qWarning() << "unnamed controls" << unnamed;
            return false;
        }
        return app->window.grab().save(accountGroupsPath(name));
    }

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        app->window.resize(480, 640);
        const QByteArray none = R"({"status":1,"data":[]})";
        env->answer(QStringLiteral("group_name_list"), none);
        env->answer(QStringLiteral("under_group_name_list"), none);
    }
    // The window and its pages go first, while the environment they were created in still exists.
    void cleanup() {
        app.reset();
        env.reset();
    }

    void listWithSections() {
        app->navigator.push(
            [](const platform::nav::RouteSettings&) { return new AccountGroupListScreen(); },
            QStringLiteral("const AccountGroupListScreen()"));
        auto* screen = qobject_cast<AccountGroupListScreen*>(app->navigator.currentPage());
        QVERIFY(screen);
        app->window.show();
        QTRY_VERIFY(env->server.roundTrip());
        // The groups are assigned only after the request has ended; otherwise its empty answer
        // could arrive later and replace them.
        QTRY_VERIFY(!screen->controller().customListController->isGroupNameLoading.get());
        screen->controller().customListController->groupNameList.assignAll(groups());
        // The five rows fall into three sections, as many as there are different main group names.
        QCOMPARE(screen->list()->sections().size(), 3);
        QVERIFY(save(QStringLiteral("list")));
    }

    void formNewAndEdited() {
        // The controller is registered, initialized and given its parent groups before either form
        // is built.
        auto controller = platform::state::Registry::instance().put<AccountGroupController>(
            [] { return std::make_shared<AccountGroupController>(); });
        controller->initialize();
        controller->underGroups.assignAll(groups());
        app->navigator.push([](const platform::nav::RouteSettings&) { return new GroupForm(); },
                            QStringLiteral("/groupForm"));
        QVERIFY(save(QStringLiteral("form_new")));
        // This is the editable group 1001, "WORKSHOP TOOLS". The route's builder captures a copy
        // of it and does not depend on this local variable. The edit form is pushed on top of the
        // new form, so save() checks and pictures the second one.
        const AccountMasterData tools = groups().last();
        app->navigator.push(
            [tools](const platform::nav::RouteSettings&) { return new GroupForm(tools); },
            QStringLiteral("/groupForm"));
        QVERIFY(save(QStringLiteral("form_edit")));
    }
};

VELKORA_TEST(AccountGroupsGalleryTest)
#include "tst_account_groups_gallery.moc"
