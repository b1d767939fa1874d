#include "support/test_registry.h"

#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/nav/route_middleware.h"
#include "platform/state/controller.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

using platform::async::PendingResult;
using platform::nav::Navigator;
using platform::nav::RouteEntry;
using platform::nav::RouteMiddleware;
using platform::nav::RouteSettings;

namespace {

void drainEvents() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Sends every route to `target` unless the route is `target` itself.
class RedirectTo final : public RouteMiddleware {
public:
    explicit RedirectTo(QString target)
        : m_target(std::move(target)) {}
    std::optional<QString> redirect(const QString& route) const override {
        if (route == m_target) {
            return std::nullopt;
        }
        return m_target;
    }

private:
    QString m_target;
};

class PageController final : public platform::state::Controller {
    Q_OBJECT
public:
    int closes = 0;
    std::function<void()> closing;

protected:
    void onClose() override {
        ++closes;
        if (closing)
            closing();
    }
};

RouteEntry labelRoute(const QString& name) {
    RouteEntry entry;
    entry.name = name;
    entry.page = [](const RouteSettings& settings) -> QWidget* {
        auto* label = new QLabel(settings.name);
        label->setObjectName(settings.path);
        return label;
    };
    return entry;
}

QCoro::Task<> collect(std::shared_ptr<PendingResult> pending, QVariant* into, bool* done) {
    *into = co_await PendingResult::wait(std::move(pending));
    *done = true;
}

// A coroutine whose frame the test destroys itself while it waits.
struct OwnedWait {
    struct promise_type {
        OwnedWait get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

OwnedWait waitOwned(PendingResult* pending, QVariant* into, bool* done) {
    *into = co_await *pending;
    *done = true;
}

} // namespace

class NavigatorTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        platform::state::Registry::instance().removeAll();
        drainEvents();
    }

    void routeSettingsParseTheQuery_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::newRow("plain") << "/garage"
                               << "/garage" << QVariantMap{};
        QTest::newRow("two") << "/personalLedger?accountId=12&accountName=Cash"
                             << "/personalLedger"
                             << QVariantMap{{"accountId", "12"}, {"accountName", "Cash"}};
        QTest::newRow("decoded") << "/x?name=Cash%20Book&who=a+b"
                                 << "/x" << QVariantMap{{"name", "Cash Book"}, {"who", "a b"}};
        QTest::newRow("empty value and key only") << "/x?a=&b"
                                                  << "/x" << QVariantMap{{"a", ""}, {"b", ""}};
        QTest::newRow("last wins") << "/x?a=1&a=2"
                                   << "/x" << QVariantMap{{"a", "2"}};
        QTest::newRow("empty query") << "/x?"
                                     << "/x" << QVariantMap{};
    }
    void routeSettingsParseTheQuery() {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QVariantMap, parameters);
        const RouteSettings settings = RouteSettings::make(name);
        QCOMPARE(settings.name, name);
        QCOMPARE(settings.path, path);
        QVariantMap got;
        for (auto it = settings.parameters.cbegin(); it != settings.parameters.cend(); ++it) {
            got.insert(it.key(), it.value());
        }
        QCOMPARE(got, parameters);
    }

    void argumentMapIsEmptyForNonMaps() {
        QCOMPARE(RouteSettings::make("/a", QVariant(5)).argumentMap(), QVariantMap{});
        QCOMPARE(RouteSettings::make("/a", QVariantMap{{"k", 1}}).argumentMap().value("k"), 1);
    }

    void stackOperations_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("push") << QStringList{"push /a", "push /b"} << QStringList{"/a", "/b"};
        QTest::newRow("replace top")
            << QStringList{"push /a", "push /b", "replace /c"} << QStringList{"/a", "/c"};
        QTest::newRow("replace all")
            << QStringList{"push /a", "push /b", "all /c"} << QStringList{"/c"};
        QTest::newRow("back") << QStringList{"push /a", "push /b", "back"} << QStringList{"/a"};
        QTest::newRow("back keeps the root")
            << QStringList{"push /a", "back", "back"} << QStringList{"/a"};
        QTest::newRow("back until")
            << QStringList{"push /a", "push /b", "push /c", "until /a"} << QStringList{"/a"};
        QTest::newRow("unknown route changes nothing")
            << QStringList{"push /a", "push /nowhere", "replace /nowhere", "all /nowhere"}
            << QStringList{"/a"};
        QTest::newRow("query kept in the name")
            << QStringList{"push /a?x=1"} << QStringList{"/a?x=1"};
    }
    void stackOperations() {
        QFETCH(QStringList, script);
        QFETCH(QStringList, stack);
        Navigator navigator;
        navigator.setRoutes({labelRoute("/a"), labelRoute("/b"), labelRoute("/c")});
        for (const QString& step : script) {
            const QString op = step.section(' ', 0, 0);
            const QString arg = step.section(' ', 1);
            if (op == "push") {
                navigator.pushNamed(arg);
            } else if (op == "replace") {
                navigator.replaceNamed(arg);
            } else if (op == "all") {
                navigator.replaceAllNamed(arg);
            } else if (op == "back") {
                navigator.back();
            } else if (op == "until") {
                navigator.backUntilNamed(arg);
            }
        }
        QCOMPARE(navigator.stackNames(), stack);
        QCOMPARE(navigator.currentRoute(), stack.constLast());
        QCOMPARE(navigator.host()->pageCount() >= 1, true);
        drainEvents();
        QCOMPARE(navigator.host()->pageCount(), stack.size());
        QCOMPARE(navigator.host()->currentPage(), navigator.currentPage());
    }

    // A flow that awaited closes its own page by identity, wherever it is in the stack; once
    // that page has left the stack (or for the root page) nothing is closed.
    void closeTakesThePageItNames_data() {
        QTest::addColumn<QStringList>("pushed");
        QTest::addColumn<int>("named");
        QTest::addColumn<bool>("child");
        QTest::addColumn<bool>("leftBefore");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("top page") << QStringList{"/a", "/b", "/c"} << 2 << false << false << true
                                  << QStringList{"/a", "/b"};
        QTest::newRow("a covered page, the one above stays")
            << QStringList{"/a", "/b", "/c"} << 1 << false << false << true
            << QStringList{"/a", "/c"};
        QTest::newRow("a widget on the page")
            << QStringList{"/a", "/b"} << 1 << true << false << true << QStringList{"/a"};
        QTest::newRow("a page that left already")
            << QStringList{"/a", "/b"} << 1 << false << true << false << QStringList{"/a"};
        QTest::newRow("the root page")
            << QStringList{"/a", "/b"} << 0 << false << false << false << QStringList{"/a", "/b"};
    }
    void closeTakesThePageItNames() {
        QFETCH(QStringList, pushed);
        QFETCH(int, named);
        QFETCH(bool, child);
        QFETCH(bool, leftBefore);
        QFETCH(bool, closed);
        QFETCH(QStringList, stack);
        Navigator navigator;
        navigator.setRoutes({labelRoute("/a"), labelRoute("/b"), labelRoute("/c")});
        QList<QPointer<QWidget>> pages;
        // Outlive the test function: a route still open completes when the navigator goes.
        static QVariant value;
        static bool done = false;
        value = QVariant();
        done = false;
        for (int i = 0; i < pushed.size(); ++i) {
            auto pending = navigator.pushNamed(pushed.at(i));
            if (i == named)
                collect(pending, &value, &done);
            pages.append(navigator.currentPage());
        }
        QWidget* target = pages.at(named);
        if (child)
            target = new QWidget(target);
        QVERIFY(navigator.isOpen(target));
        if (leftBefore) {
            navigator.back();
            QVERIFY(!navigator.isOpen(target));
        }
        QCOMPARE(navigator.close(target, 7), closed);
        QCOMPARE(navigator.stackNames(), stack);
        drainEvents();
        if (closed) {
            QVERIFY(done);
            QCOMPARE(value, QVariant(7));
        }
        QCOMPARE(navigator.host()->pageCount(), stack.size());
        QCOMPARE(navigator.host()->currentPage(), navigator.currentPage());
    }

    void middlewareRedirectsAndLoopsFail() {
        Navigator navigator;
        RouteEntry guarded = labelRoute("/guarded");
        guarded.middlewares.append(std::make_shared<RedirectTo>("/login"));
        RouteEntry ping = labelRoute("/ping");
        ping.middlewares.append(std::make_shared<RedirectTo>("/pong"));
        RouteEntry pong = labelRoute("/pong");
        pong.middlewares.append(std::make_shared<RedirectTo>("/ping"));
        int built = 0;
        RouteEntry counted = labelRoute("/counted");
        counted.middlewares.append(std::make_shared<RedirectTo>("/login"));
        counted.page = [&built](const RouteSettings&) -> QWidget* {
            ++built;
            return new QLabel();
        };
        navigator.setRoutes({labelRoute("/login"), guarded, ping, pong, counted});

        QVERIFY(navigator.pushNamed("/guarded", QVariantMap{{"k", 1}}) != nullptr);
        QCOMPARE(navigator.currentRoute(), QString("/login"));
        QCOMPARE(navigator.arguments().toMap().value("k"), 1);
        QVERIFY(navigator.pushNamed("/ping") == nullptr);
        QCOMPARE(navigator.stackNames(), QStringList{"/login"});
        navigator.pushNamed("/counted");
        QCOMPARE(built, 0);
    }

    void failingBuilderLeavesTheStack() {
        Navigator navigator;
        RouteEntry broken = labelRoute("/broken");
        broken.page = [](const RouteSettings&) -> QWidget* { throw std::runtime_error("boom"); };
        RouteEntry empty = labelRoute("/empty");
        empty.page = [](const RouteSettings&) -> QWidget* { return nullptr; };
        navigator.setRoutes({labelRoute("/a"), broken, empty});
        navigator.pushNamed("/a");
        QVERIFY(navigator.replaceNamed("/broken") == nullptr);
        QVERIFY(navigator.replaceAllNamed("/empty") == nullptr);
        QCOMPARE(navigator.stackNames(), QStringList{"/a"});
    }

    void pageReadsItsOwnRouteWhileBuilt() {
        Navigator navigator;
        QString seen;
        RouteEntry entry = labelRoute("/b");
        entry.page = [&navigator, &seen](const RouteSettings&) -> QWidget* {
            seen = navigator.currentRoute();
            return new QLabel();
        };
        navigator.setRoutes({labelRoute("/a"), entry});
        navigator.pushNamed("/a");
        navigator.pushNamed("/b?q=1");
        QCOMPARE(seen, QString("/b?q=1"));
        QCOMPARE(navigator.previousRoute(), QString("/a"));
    }

    void controllersLeaveWithTheirRoute() {
        auto& registry = platform::state::Registry::instance();
        Navigator navigator;
        std::weak_ptr<PageController> made;
        RouteEntry entry = labelRoute("/withController");
        entry.binding = [&made, &registry] {
            made = registry.put<PageController>(std::make_shared<PageController>(), "t");
        };
        navigator.setRoutes({labelRoute("/a"), entry});
        navigator.pushNamed("/a");
        navigator.pushNamed("/withController");
        QVERIFY(registry.isRegistered<PageController>("t"));
        const std::shared_ptr<PageController> held = made.lock();
        navigator.back();
        QVERIFY(!registry.isRegistered<PageController>("t"));
        QCOMPARE(held->closes, 1);

        // Replacing the stack removes them too.
        navigator.pushNamed("/withController");
        QVERIFY(registry.isRegistered<PageController>("t"));
        navigator.replaceAllNamed("/a");
        QVERIFY(!registry.isRegistered<PageController>("t"));
    }

    // A navigator that goes (its window closing) takes each page down before the controllers
    // of its route close: a close hook that changes what a page draws finds no page left.
    void pagesGoBeforeTheirControllersWhenTheNavigatorGoes() {
        auto& registry = platform::state::Registry::instance();
        auto navigator = std::make_unique<Navigator>();
        QPointer<QWidget> page;
        bool pageAliveAtClose = true;
        RouteEntry entry = labelRoute("/withController");
        entry.binding = [&registry, &page, &pageAliveAtClose] {
            auto controller = registry.put<PageController>(std::make_shared<PageController>(), "t");
            controller->closing = [&page, &pageAliveAtClose] { pageAliveAtClose = !page.isNull(); };
        };
        navigator->setRoutes({entry});
        navigator->pushNamed("/withController");
        page = navigator->currentPage();
        QVERIFY(page != nullptr);
        QVERIFY(registry.isRegistered<PageController>("t"));
        navigator.reset();
        QVERIFY(!registry.isRegistered<PageController>("t"));
        QVERIFY(page.isNull());
        QVERIFY(!pageAliveAtClose);
    }

    // A page that replaces the page which registered a controller, and puts the same
    // controller while it is built, is handed the live instance: it must not be closed when the
    // replaced page goes (the new page would hold a dead controller), and it goes with the new
    // page. A page that failed to build, or was popped before, takes nothing over.
    void replacingPageKeepsTheControllerItPuts_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("keptAfterReplace");
        QTest::newRow("replace") << "replace" << true;
        QTest::newRow("replace all") << "replaceAll" << true;
        QTest::newRow("replace all from a page above") << "replaceAllFromAbove" << true;
        QTest::newRow("replaced by a page that does not put it") << "replaceByOther" << false;
        QTest::newRow("sharer pushed and popped first") << "pushPopThenReplace" << false;
        QTest::newRow("sharer failed to build") << "failedSharer" << true;
    }
    void replacingPageKeepsTheControllerItPuts() {
        QFETCH(QString, how);
        QFETCH(bool, keptAfterReplace);
        auto& registry = platform::state::Registry::instance();
        Navigator navigator;
        std::vector<std::shared_ptr<PageController>> handed;
        const auto putting = [&registry, &handed](const QString& name) {
            RouteEntry entry = labelRoute(name);
            entry.binding = [&registry, &handed] {
                handed.push_back(
                    registry.put<PageController>(std::make_shared<PageController>(), "t"));
            };
            return entry;
        };
        RouteEntry broken = putting("/brokenSharer");
        broken.page = [](const RouteSettings&) -> QWidget* { throw std::runtime_error("boom"); };
        navigator.setRoutes(
            {labelRoute("/a"), labelRoute("/form"), putting("/owner"), putting("/sharer"), broken});
        navigator.pushNamed("/a");
        navigator.pushNamed("/owner");
        QCOMPARE(handed.size(), std::size_t(1));
        const std::shared_ptr<PageController> owned = handed.front();

        if (how == "replace") {
            navigator.replaceNamed("/sharer");
        } else if (how == "replaceAll") {
            navigator.replaceAllNamed("/sharer");
        } else if (how == "replaceAllFromAbove") {
            navigator.pushNamed("/form");
            navigator.replaceAllNamed("/sharer");
        } else if (how == "replaceByOther") {
            navigator.replaceNamed("/a");
        } else if (how == "pushPopThenReplace") {
            navigator.pushNamed("/sharer");
            navigator.back();
            QCOMPARE(owned->closes, 0); // still the page below's
            navigator.replaceNamed("/a");
        } else if (how == "failedSharer") {
            QVERIFY(navigator.replaceNamed("/brokenSharer") == nullptr);
            QCOMPARE(navigator.stackNames(), (QStringList{"/a", "/owner"}));
        }
        drainEvents();
        QCOMPARE(registry.isRegistered<PageController>("t"), keptAfterReplace);
        QCOMPARE(owned->closes, keptAfterReplace ? 0 : 1);
        for (const auto& instance : handed)
            QCOMPARE(instance.get(), owned.get());
        if (!keptAfterReplace)
            return;
        QCOMPARE(registry.find<PageController>("t").get(), owned.get());

        // It now goes with the page that holds it.
        navigator.replaceAllNamed("/a");
        QVERIFY(!registry.isRegistered<PageController>("t"));
        QCOMPARE(owned->closes, 1);
    }

    void resultReachesTheCaller() {
        Navigator navigator;
        navigator.setRoutes({labelRoute("/a"), labelRoute("/b")});
        navigator.pushNamed("/a");
        QVariant value;
        bool done = false;
        collect(navigator.pushNamed("/b"), &value, &done);
        QVERIFY(!done);
        navigator.back(true);
        QVERIFY(!done); // resumed on the next turn, not inside back()
        drainEvents();
        QVERIFY(done);
        QCOMPARE(value, QVariant(true));

        // A route removed by a replacement completes with no value.
        done = false;
        collect(navigator.pushNamed("/b"), &value, &done);
        navigator.replaceNamed("/a");
        drainEvents();
        QVERIFY(done);
        QVERIFY(!value.isValid());
    }

    // A caller whose coroutine is destroyed while it waits is never resumed: the result
    // completes without touching it, and the other callers still get the value.
    void destroyedWaiterIsNotResumed_data() {
        QTest::addColumn<bool>("destroyAfterComplete");
        QTest::newRow("destroyed before the result") << false;
        QTest::newRow("destroyed between result and resumption") << true;
    }
    void destroyedWaiterIsNotResumed() {
        QFETCH(bool, destroyAfterComplete);
        auto pending = std::make_shared<PendingResult>();
        QVariant destroyedValue;
        bool destroyedDone = false;
        OwnedWait destroyed = waitOwned(pending.get(), &destroyedValue, &destroyedDone);
        QVariant kept;
        bool keptDone = false;
        auto keptTask = collect(pending, &kept, &keptDone);
        if (!destroyAfterComplete)
            destroyed.handle.destroy();
        pending->complete(QStringLiteral("saved"));
        if (destroyAfterComplete)
            destroyed.handle.destroy();
        drainEvents();
        QVERIFY(!destroyedDone);
        QVERIFY(keptDone);
        QCOMPARE(kept.toString(), QStringLiteral("saved"));
    }

    void unnamedPagesArePushedWithAName() {
        Navigator navigator;
        navigator.setRoutes({labelRoute("/a")});
        navigator.pushNamed("/a");
        navigator.push([](const RouteSettings&) { return new QLabel("x"); }, "EditPage",
                       QVariantMap{{"id", 3}});
        QCOMPARE(navigator.currentRoute(), QString("EditPage"));
        QCOMPARE(navigator.arguments().toMap().value("id"), 3);
        navigator.replace([](const RouteSettings&) { return new QLabel("y"); }, "Other");
        QCOMPARE(navigator.stackNames(), (QStringList{"/a", "Other"}));
    }

    void backHandlerDecides_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<int>("depthAfter");
        QTest::addColumn<bool>("exitAsked");
        QTest::newRow("inner page kept") << 2 << false << 2 << false;
        QTest::newRow("inner page left") << 2 << true << 1 << false;
        QTest::newRow("root kept") << 1 << false << 1 << false;
        QTest::newRow("root lets the app close") << 1 << true << 1 << true;
    }
    void backHandlerDecides() {
        QFETCH(int, depth);
        QFETCH(bool, allow);
        QFETCH(int, depthAfter);
        QFETCH(bool, exitAsked);
        Navigator navigator;
        navigator.setRoutes({labelRoute("/a"), labelRoute("/b")});
        navigator.pushNamed("/a");
        if (depth == 2) {
            navigator.pushNamed("/b");
        }
        int asked = 0;
        navigator.setBackHandler(navigator.currentPage(), [&asked, allow]() -> QCoro::Task<bool> {
            ++asked;
            co_return allow;
        });
        bool exited = false;
        connect(&navigator, &Navigator::exitRequested, this, [&exited] { exited = true; });
        navigator.requestBack();
        drainEvents();
        QCOMPARE(asked, 1);
        QCOMPARE(navigator.depth(), depthAfter);
        QCOMPARE(exited, exitAsked);
    }

    void rootWithoutHandlerStays() {
        Navigator navigator;
        navigator.setRoutes({labelRoute("/a")});
        navigator.pushNamed("/a");
        bool exited = false;
        connect(&navigator, &Navigator::exitRequested, this, [&exited] { exited = true; });
        navigator.requestBack();
        drainEvents();
        QCOMPARE(navigator.depth(), 1);
        QVERIFY(!exited);
    }

    void desktopBackKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    }
    void desktopBackKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QMainWindow window;
        Navigator navigator;
        navigator.setRoutes({labelRoute("/a"), labelRoute("/b")});
        window.setCentralWidget(navigator.host());
        platform::ui::OverlayHost* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        navigator.pushNamed("/a");
        navigator.pushNamed("/b");

        // With a dialog open, the key closes the dialog first.
        overlays->showDialog(new QLabel("dialog"));
        QCOMPARE(overlays->modalCount(), 1);
        QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        drainEvents();
        QCOMPARE(overlays->modalCount(), 0);
        QCOMPARE(navigator.currentRoute(), QString("/b"));

        QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        drainEvents();
        QCOMPARE(navigator.currentRoute(), QString("/a"));
        window.takeCentralWidget();
    }
};

VELKORA_TEST(NavigatorTest)
#include "tst_navigator.moc"
