/*
 * Checks how NavigationHelper brings the user back to the first tab of a home shell, and which
 * routes it takes for shells. Six TestShell types stand in for the shell controllers and record
 * tab switches in a list shared by the tests. Each row stores a login type, builds a route stack,
 * registers, unbinds or breaks shells, and runs the navigation. The recorded switches, the
 * remaining stack and the window's initial tab are then compared.
 */
#include "support/test_registry.h"

#include "context_fixture.h"
#include "context_metatypes.h"

#include "corvane/utils/helper/navigation_helper.h"
#include "support/run_task.h"

#include <QSet>
#include <QTest>

#include <stdexcept>

using contexttest::ApiEnvironment;
using contexttest::AppWindow;
using corvane::Constants;
using corvane::NavigationHelper;
using platform::state::Registry;
using testsupport::runTask;

namespace {

// The shells whose tab was switched to 0, by login type, in order.
QStringList& switched() {
    // Entries look like "garage:0". The list outlives a single test, so init has to empty it, or a
    // row would see the switches of the row before.
    static QStringList list;
    return list;
}

// The shells whose changeIndex throws.
QSet<QString>& throwing() {
    // Holds login types. It is read at the moment of the switch, so a test can fill it after the
    // shells have been registered.
    static QSet<QString> set;
    return set;
}

// A shell controller of the login type at `N` in the table.
template <int N>
class TestShell final : public platform::state::Controller {
public:
    // N must be a valid position in the helper's table. The template makes each position a
    // distinct type, which the Registry needs to tell the shells apart.
    static QString loginType() { return NavigationHelper::shellLoginTypes().at(N); }
    void changeIndex(int index) {
        // The throw comes before the entry is written, so a failing shell leaves no trace in
        // switched().
        if (throwing().contains(loginType()))
            throw std::runtime_error("shell is closing");
        switched().append(QStringLiteral("%1:%2").arg(loginType()).arg(index));
    }
};

// Calls f with the TestShell of the login type at `index`.
template <typename F>
void withShell(int index, F f) {
    // Turns a runtime index into a compile-time type. The null pointer carries just the type, so f
    // must not dereference it. Callers have to pass 0 to 5, because the default branch takes
    // whatever the cases above do not.
    switch (index) {
    case 0:
        f(static_cast<TestShell<0>*>(nullptr));
        break;
    case 1:
        f(static_cast<TestShell<1>*>(nullptr));
        break;
    case 2:
        f(static_cast<TestShell<2>*>(nullptr));
        break;
    case 3:
        f(static_cast<TestShell<3>*>(nullptr));
        break;
    case 4:
        f(static_cast<TestShell<4>*>(nullptr));
        break;
    default:
        f(static_cast<TestShell<5>*>(nullptr));
        break;
    }
}

void bindAllShells() {
    // The count has to match the branches of withShell. The lambda deduces T from the pointer and
    // captures i to look up the login type bound to it.
    for (int i = 0; i < 6; ++i)
        withShell(i, [i]<typename T>(T*) {
            NavigationHelper::bindShell<T>(NavigationHelper::shellLoginTypes().at(i));
        });
}

void unbindAllShells() {
    for (const QString& type : NavigationHelper::shellLoginTypes())
        NavigationHelper::unbindShell(type);
}

void registerShell(const QString& loginType) {
    // Registering a shell is what makes it alive for the helper. The login type has to be in the
    // table, since its position selects the controller type.
    withShell(int(NavigationHelper::shellLoginTypes().indexOf(loginType)), []<typename T>(T*) {
        Registry::instance().put<T>([] { return std::make_shared<T>(); });
    });
}

} // namespace

class NavigationHelperTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, so a shell unbound by one row is bound
    // again before the next.
    void init() {
        switched().clear();
        throwing().clear();
        bindAllShells();
    }
    void cleanup() {
        unbindAllShells();
        throwing().clear();
    }

    void returnsToTheHomeTab_data() {
        QTest::addColumn<std::optional<QString>>("loginType");
        QTest::addColumn<QStringList>("alive");
        QTest::addColumn<QStringList>("unbound");
        QTest::addColumn<QStringList>("throws");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QStringList>("expectedSwitches");
        QTest::addColumn<QStringList>("expectedStack");
        // An initial tab of 0 means that the helper opened a shell route afresh. In the rows with
        // -1 it kept a route that was already in the stack.
        QTest::addColumn<int>("initialTab");

        const auto type = [](const char* text) { return std::optional<QString>(text); };
        const QStringList none;
        QTest::newRow("on its shell")
            << type("garage") << QStringList{"garage", "shop"} << none << none
            << QStringList{"/garage"} << QStringList{"garage:0"} << QStringList{"/garage"} << -1;
        QTest::newRow("a page above its shell")
            << type("garage") << QStringList{"garage"} << none << none
            << QStringList{"/garage", "/jobsheet"} << QStringList{"garage:0"}
            << QStringList{"/garage"} << -1;
        // The stored type is trimmed and lowered before it is compared, so " Shop_Employee " finds
        // the shell of shop_employee.
        QTest::newRow("stored with capitals")
            << type(" Shop_Employee ") << QStringList{"shop_employee"} << none << none
            << QStringList{"/shopEmployee", "/jobsheet"} << QStringList{"shop_employee:0"}
            << QStringList{"/shopEmployee"} << -1;
        // A living garage shell is not used for a shop employee. The role's own route replaces the
        // whole stack instead.
        QTest::newRow("role's shell gone")
            << type("shop_employee") << QStringList{"garage"} << none << none
            << QStringList{"/garage", "/jobsheet"} << none << QStringList{"/shopEmployee"} << 0;
        // Being registered is not enough: without a binding the helper cannot reach the shell and
        // opens the route anew. The stack looks the same as after a simple return, so the initial
        // tab 0 tells the two apart.
        QTest::newRow("role's shell unbound")
            << type("customer") << QStringList{"customer"} << QStringList{"customer"} << none
            << QStringList{"/customer", "/jobsheet"} << none << QStringList{"/customer"} << 0;
        QTest::newRow("salesman with nothing alive")
            << type("salesman") << none << none << none << QStringList{"/jobsheet"} << none
            << QStringList{"/salesmen"} << 0;
        // Shop is registered last and still wins, so the order of preference is the helper's and
        // not that of registration.
        QTest::newRow("unknown type: shop before garage")
            << type("admin") << QStringList{"customer", "garage", "shop"} << none << none
            << QStringList{"/shop", "/jobsheet"} << QStringList{"shop:0"} << QStringList{"/shop"}
            << -1;
        // The switched shell and the remaining page may differ. The stack is unwound to the shell
        // route found in it, here /customer, although the garage tab was switched.
        QTest::newRow("unknown type: garage before customer")
            << type("admin") << QStringList{"customer", "garage"} << none << none
            << QStringList{"/customer", "/jobsheet"} << QStringList{"garage:0"}
            << QStringList{"/customer"} << -1;
        QTest::newRow("no type, garage alive on its shell")
            << std::optional<QString>() << QStringList{"garage"} << none << none
            << QStringList{"/garage"} << QStringList{"garage:0"} << QStringList{"/garage"} << -1;
        QTest::newRow("no type, nothing alive")
            << std::optional<QString>() << none << none << none
            << QStringList{"/garage", "/jobsheet"} << none << QStringList{"/garage"} << -1;
        QTest::newRow("a throwing candidate is skipped")
            << std::optional<QString>() << QStringList{"shop", "garage_employee"} << none
            << QStringList{"shop"} << QStringList{"/employee", "/jobsheet"}
            << QStringList{"garage_employee:0"} << QStringList{"/employee"} << -1;
        // A shell that throws is treated differently from one that is gone: the search goes on to
        // the salesman shell, and /shop is not opened.
        QTest::newRow("the role's shell throws")
            << type("shop") << QStringList{"shop", "salesman"} << none << QStringList{"shop"}
            << QStringList{"/salesmen", "/jobsheet"} << QStringList{"salesman:0"}
            << QStringList{"/salesmen"} << -1;
        // Even when no tab could be switched, the pages above the shell are removed.
        QTest::newRow("every shell throws")
            << std::optional<QString>() << QStringList{"shop", "garage"} << none
            << QStringList{"shop", "garage"} << QStringList{"/garage", "/jobsheet"} << none
            << QStringList{"/garage"} << -1;
    }
    void returnsToTheHomeTab() {
        QFETCH(std::optional<QString>, loginType);
        QFETCH(QStringList, alive);
        QFETCH(QStringList, unbound);
        QFETCH(QStringList, throws);
        QFETCH(QStringList, stack);
        QFETCH(QStringList, expectedSwitches);
        QFETCH(QStringList, expectedStack);
        QFETCH(int, initialTab);

        ApiEnvironment env;
        // For a missing type the preference is left unset, which is not the same as storing an
        // empty text.
        if (loginType)
            env.fakes.preferences->setString(Constants::kSelectedLoginType, *loginType);
        // The first route is the window's start page and the others are pushed on top, so a row
        // must give at least one.
        AppWindow app(stack.first());
        for (qsizetype i = 1; i < stack.size(); ++i)
            app.navigator.pushNamed(stack.at(i));
        for (const QString& type : alive)
            registerShell(type);
        // Unbinding comes after registration, which leaves a shell that exists but that the helper
        // has no binding for.
        for (const QString& type : unbound)
            NavigationHelper::unbindShell(type);
        for (const QString& type : throws)
            throwing().insert(type);

        runTask(NavigationHelper::navigateToFirstScreenWithIndex0());

        // The whole list is compared, so a second switch would fail the row just as a missing one
        // would.
        QCOMPARE(switched(), expectedSwitches);
        QCOMPARE(app.navigator.stackNames(), expectedStack);
        QCOMPARE(app.initialTab(), initialTab);
    }

    void shellRoutes_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("shell");
        for (const char* route :
             {"/garage", "/shop", "/employee", "/shopEmployee", "/customer", "/salesmen"})
            QTest::newRow(route) << QString::fromLatin1(route) << true;
        // A query after the path must not keep the route from being recognised.
        QTest::newRow("query") << QStringLiteral("/garage?tab=2") << true;
        QTest::newRow("form") << QStringLiteral("/jobsheet") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void shellRoutes() {
        QFETCH(QString, route);
        QFETCH(bool, shell);
        QCOMPARE(NavigationHelper::isShellRoute(route), shell);
    }
};

VELKORA_TEST(NavigationHelperTest)
#include "tst_navigation_helper.moc"
