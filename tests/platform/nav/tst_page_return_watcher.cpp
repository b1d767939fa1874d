// The page return notice: a widget inside a page hears when its page becomes the current page
// (first check, and again when a page above it is popped) and when another page covers it.
#include "support/test_registry.h"

#include "platform/nav/navigator.h"
#include "platform/nav/page_return_watcher.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using platform::nav::Navigator;
using platform::nav::PageReturnWatcher;
using platform::nav::RouteEntry;

class PageReturnWatcherTest : public QObject {
    Q_OBJECT
private slots:
    void reportsEachChange() {
        Navigator navigator;
        QWidget* inner = nullptr;
        RouteEntry list;
        list.name = QStringLiteral("/list");
        list.page = [&inner](const platform::nav::RouteSettings&) {
            auto* page = new QWidget;
            auto* layout = new QVBoxLayout(page);
            inner = new QLabel(QStringLiteral("inside"), page);
            layout->addWidget(inner);
            return page;
        };
        RouteEntry other;
        other.name = QStringLiteral("/other");
        other.page = [](const platform::nav::RouteSettings&) { return new QLabel; };
        navigator.setRoutes({list, other});
        QVERIFY(navigator.pushNamed(QStringLiteral("/list")));
        QVERIFY(inner);

        QList<bool> heard;
        auto* watcher = new PageReturnWatcher(
            inner, [&heard](bool current) { heard.append(current); }, inner, &navigator);
        QVERIFY(watcher->isCurrent());
        watcher->check();
        watcher->check(); // no change, no report
        QCOMPARE(heard, QList<bool>{true});

        QVERIFY(navigator.pushNamed(QStringLiteral("/other")));
        QCOMPARE(heard, (QList<bool>{true, false}));
        QVERIFY(navigator.back());
        QCOMPARE(heard, (QList<bool>{true, false, true}));
    }

    void withoutNavigatorNeverCurrent() {
        QWidget alone;
        bool called = false;
        PageReturnWatcher watcher(
            &alone, [&called](bool) { called = true; }, nullptr, nullptr);
        // No navigator is current in this test program unless one was made current.
        if (Navigator::current() == nullptr) {
            QVERIFY(!watcher.isCurrent());
            watcher.check();
            QVERIFY(!called);
        }
    }
};

VELKORA_TEST(PageReturnWatcherTest)
#include "tst_page_return_watcher.moc"
