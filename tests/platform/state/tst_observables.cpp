// Observable values and collections: when they notify, in which order, and that listeners may
// come and go (or destroy the observable) during a notification.
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/rx_map.h"
#include "platform/state/rx_set.h"
#include "support/test_registry.h"

#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

using platform::state::Rx;
using platform::state::RxList;
using platform::state::RxMap;
using platform::state::RxSet;
using platform::state::Subscription;

namespace {

// Has no operator==, so Rx has no means to tell an equal value from a new one and must treat each
// set() as a change.
struct NoEquality {
    int value = 0;
};

using ListOp = std::function<void(RxList<int>&)>;
using MapOp = std::function<void(RxMap<QString, int>&)>;
using SetOp = std::function<void(RxSet<int>&)>;

} // namespace

// QTest keeps column data in QVariant, so addColumn and QFETCH need each alias to be a declared
// metatype. The macro specializes a Qt template and has to stand at global scope, outside the
// unnamed namespace above.
Q_DECLARE_METATYPE(ListOp)
Q_DECLARE_METATYPE(MapOp)
Q_DECLARE_METATYPE(SetOp)

class ObservablesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the values set one after the other on an Rx that starts at 5, and the values
    // a listener should see. Setting 6, 6 reports one 6, because the second set finds 6 already
    // stored. Setting 6, 5 reports both, because the comparison is with the current value and not
    // with the starting one.
    void setNotifiesOnlyOnChange_data() {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<int>>("notified");
        QTest::newRow("equal value") << QList<int>{5} << QList<int>{};
        QTest::newRow("new value") << QList<int>{6} << QList<int>{6};
        QTest::newRow("repeat of a new value") << QList<int>{6, 6} << QList<int>{6};
        QTest::newRow("there and back") << QList<int>{6, 5} << QList<int>{6, 5};
    }
    void setNotifiesOnlyOnChange() {
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, notified);
        Rx<int> rx(5);
        QList<int> seen;
        // The handle has to live through the loop: a discarded Subscription cancels its listener,
        // and seen would stay empty.
        const auto sub = rx.listen([&](const int& v) { seen << v; });
        for (const int v : values)
            rx.set(v);
        QCOMPARE(seen, notified);
        // last() needs a non-empty list, so a new row must set at least one value.
        QCOMPARE(rx.get(), values.last());
        QCOMPARE(rx(), values.last());
    }

    void refreshAndUpdateAlwaysNotify() {
        Rx<QString> rx(QStringLiteral("a"));
        QStringList seen;
        const auto sub = rx.listen([&](const QString& v) { seen << v; });
        // refresh() sends the stored value although nothing changed, which gives the first "a".
        // update() edits the value in place and does not compare before and after, so the callback
        // that does nothing still produces the second "ab".
        rx.refresh();
        rx.update([](QString& v) { v += QLatin1Char('b'); });
        rx.update([](QString&) {});
        QCOMPARE(seen, (QStringList{"a", "ab", "ab"}));
    }

    void typeWithoutEqualityNotifiesEverySet() {
        Rx<NoEquality> rx;
        int count = 0;
        const auto sub = rx.listen([&](const NoEquality&) { ++count; });
        rx.set(NoEquality{1});
        // The same content again is still reported, so the count reaches 2. With an int the second
        // call would be silent.
        rx.set(NoEquality{1});
        QCOMPARE(count, 2);
        QCOMPARE(rx.get().value, 1);
    }

    void listenersRunInRegistrationOrder() {
        Rx<int> rx;
        QList<int> order;
        const auto a = rx.listen([&](const int&) { order << 1; });
        const auto b = rx.listen([&](const int&) { order << 2; });
        const auto c = rx.listen([&](const int&) { order << 3; });
        rx.set(1);
        QCOMPARE(order, (QList<int>{1, 2, 3}));
        QCOMPARE(rx.listenerCount(), 3);
    }

    void listenerChangesDuringNotification() {
        Rx<int> rx;
        QList<QString> calls;
        // Both handles exist before the first listener because its lambda refers to them. second
        // is filled only after that lambda is created, which is early enough, as no listener runs
        // before set(1).
        Subscription second;
        Subscription added;
        const auto first = rx.listen([&](const int& v) {
            calls << QStringLiteral("first %1").arg(v);
            // Changing the listeners only for the value 1 lets set(2) show the settled state:
            // first and added run in registration order, and second stays gone.
            if (v == 1) {
                second.cancel(); // removed before its turn: not called
                added =
                    rx.listen([&](const int& w) { calls << QStringLiteral("added %1").arg(w); });
            }
        });
        second = rx.listen([&](const int& v) { calls << QStringLiteral("second %1").arg(v); });
        rx.set(1);
        QCOMPARE(calls, (QStringList{"first 1"})); // the new listener waits for the next change
        rx.set(2);
        QCOMPARE(calls, (QStringList{"first 1", "first 2", "added 2"}));
    }

    void listenerCancellingItselfKeepsOthersRunning() {
        Rx<int> rx;
        int selfCalls = 0;
        int otherCalls = 0;
        // The lambda cancels its own handle, so the handle has to be declared empty first and
        // assigned from listen() afterwards.
        Subscription self;
        self = rx.listen([&](const int&) {
            ++selfCalls;
            // This removes the listener that is running at that moment. The notification must
            // still go on to the next listener, so set(1) reaches both and set(2) only the other
            // one, giving 1 and 2 calls.
            self.cancel();
        });
        const auto other = rx.listen([&](const int&) { ++otherCalls; });
        rx.set(1);
        rx.set(2);
        QCOMPARE(selfCalls, 1);
        QCOMPARE(otherCalls, 2);
        QVERIFY(!self.isActive());
    }

    void observableDestroyedDuringNotification() {
        auto rx = std::make_unique<Rx<int>>();
        int laterCalls = 0;
        // The callback destroys the Rx while its set() is still on the stack. After each callback
        // the notifying code therefore has to find out whether the observable still exists before
        // it touches a member or calls the next listener. Being registered first, this listener
        // acts before later has had its turn.
        auto first = rx->listen([&](const int&) { rx.reset(); });
        auto later = rx->listen([&](const int&) { ++laterCalls; });
        rx->set(1);
        QVERIFY(!rx);
        QCOMPARE(laterCalls, 0);
        // Handles that outlive their observable stay safe.
        QVERIFY(!later.isActive());
        // An inactive handle accepts a cancel(). The destructors of first and later depend on the
        // same rule, as they also run after the Rx is gone.
        later.cancel();
    }

    void subscriptionHandle() {
        Rx<int> rx;
        int count = 0;
        {
            auto sub = rx.listen([&](const int&) { ++count; });
            // The move hands over the registration, so the emptied source cancels nothing when it
            // is destroyed. The listener now ends with moved, at the close of this block, which is
            // why set(1) counts and set(2) does not.
            Subscription moved = std::move(sub);
            QVERIFY(!sub.isActive());
            QVERIFY(moved.isActive());
            rx.set(1);
        }
        rx.set(2); // the handle went out of scope: listener gone
        QCOMPARE(count, 1);
        QCOMPARE(rx.listenerCount(), 0);

        // count is still 1 from the block above and has to stay there, since this listener is
        // cancelled before set(3).
        auto sub = rx.listen([&](const int&) { ++count; });
        sub = Subscription(); // assigning over a handle cancels its listener
        rx.set(3);
        QCOMPARE(count, 1);
    }

    // Each row runs its operation once on a list of 1, 2, 3 and gives the items left and the
    // number of notifications. An operation that succeeds notifies once however many items it
    // touches. One that finds nothing to remove, or throws for a bad index, leaves the list as it
    // was and stays silent.
    void listOperations_data() {
        QTest::addColumn<ListOp>("op");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<int>("notifications");
        QTest::newRow("assignAll") << ListOp([](auto& l) {
            l.assignAll({7, 8, 9});
        }) << QList<int>{7, 8, 9} << 1;
        // Unlike set() on an Rx<int>, assignAll does not compare contents, so identical items
        // still count as one change.
        QTest::newRow("assignAll of the same items") << ListOp([](auto& l) {
            l.assignAll({1, 2, 3});
        }) << QList<int>{1, 2, 3} << 1;
        QTest::newRow("addAll") << ListOp([](auto& l) {
            l.addAll({4, 5});
        }) << QList<int>{1, 2, 3, 4, 5}
                                << 1;
        QTest::newRow("add") << ListOp([](auto& l) { l.add(4); }) << QList<int>{1, 2, 3, 4} << 1;
        QTest::newRow("insert at front")
            << ListOp([](auto& l) { l.insert(0, 0); }) << QList<int>{0, 1, 2, 3} << 1;
        // Index 3 equals the size, which insert() accepts as an append. Index 4, tried in a later
        // row, is the first one it refuses.
        QTest::newRow("insert at end")
            << ListOp([](auto& l) { l.insert(3, 4); }) << QList<int>{1, 2, 3, 4} << 1;
        QTest::newRow("setAt") << ListOp([](auto& l) { l.setAt(1, 20); }) << QList<int>{1, 20, 3}
                               << 1;
        QTest::newRow("removeAt") << ListOp([](auto& l) { l.removeAt(0); }) << QList<int>{2, 3}
                                  << 1;
        // The predicate matches 1 and 3, so the call returns 2 while listeners are told once. A
        // failing check in here returns only from the lambda, but Qt Test still records the
        // failure for the row.
        QTest::newRow("removeWhere matching")
            << ListOp([](auto& l) { QCOMPARE(l.removeWhere([](int v) { return v != 2; }), 2); })
            << QList<int>{2} << 1;
        QTest::newRow("removeWhere matching none")
            << ListOp([](auto& l) { QCOMPARE(l.removeWhere([](int v) { return v > 9; }), 0); })
            << QList<int>{1, 2, 3} << 0;
        QTest::newRow("removeOne present")
            << ListOp([](auto& l) { QVERIFY(l.removeOne(2)); }) << QList<int>{1, 3} << 1;
        QTest::newRow("removeOne absent")
            << ListOp([](auto& l) { QVERIFY(!l.removeOne(9)); }) << QList<int>{1, 2, 3} << 0;
        QTest::newRow("clear") << ListOp([](auto& l) { l.clear(); }) << QList<int>{} << 1;
        QTest::newRow("update") << ListOp([](auto& l) {
            // The callback gets the plain list, so its two edits raise no notification of their
            // own. The listener sees one change with the finished list.
            l.update([](QList<int>& items) {
                items[0] = 10;
                items.append(4);
            });
        }) << QList<int>{10, 2, 3, 4}
                                << 1;
        QTest::newRow("refresh") << ListOp([](auto& l) { l.refresh(); }) << QList<int>{1, 2, 3}
                                 << 1;
        // With three items setAt() accepts 0 to 2. The size itself is already out of range here,
        // whereas insert() allows it.
        QTest::newRow("setAt out of range")
            << ListOp([](auto& l) { QVERIFY_THROWS_EXCEPTION(std::out_of_range, l.setAt(3, 0)); })
            << QList<int>{1, 2, 3} << 0;
        QTest::newRow("removeAt negative")
            << ListOp([](auto& l) { QVERIFY_THROWS_EXCEPTION(std::out_of_range, l.removeAt(-1)); })
            << QList<int>{1, 2, 3} << 0;
        QTest::newRow("insert past the end")
            << ListOp([](auto& l) { QVERIFY_THROWS_EXCEPTION(std::out_of_range, l.insert(4, 0)); })
            << QList<int>{1, 2, 3} << 0;
        // Reading can also fail on a bad index. std::ignore takes the result so that an unused
        // return value raises no warning; the exception is what matters.
        QTest::newRow("at out of range") << ListOp([](auto& l) {
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, std::ignore = l.at(3));
        }) << QList<int>{1, 2, 3} << 0;
    }
    void listOperations() {
        QFETCH(ListOp, op);
        QFETCH(QList<int>, expected);
        QFETCH(int, notifications);
        RxList<int> list({1, 2, 3});
        int count = 0;
        QList<int> lastSeen;
        // Attached after the list has been filled, so the three starting items are not counted.
        // The listener receives the whole list, not the difference.
        const auto sub = list.listen([&](const QList<int>& items) {
            ++count;
            lastSeen = items;
        });
        op(list);
        QCOMPARE(list.get(), expected);
        QCOMPARE(list.size(), expected.size());
        QCOMPARE(count, notifications);
        // With no notification lastSeen is still empty, so comparing it would fail for a row such
        // as "removeOne absent", where 1, 2, 3 remain.
        if (notifications > 0)
            QCOMPARE(lastSeen, expected);
    }

    // Each row starts from a=1, b=2. The shared check compares keys and not values, so the row
    // that overwrites "a" checks the new value 10 itself.
    void mapOperations_data() {
        QTest::addColumn<MapOp>("op");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("notifications");
        QTest::newRow("insert new")
            << MapOp([](auto& m) { m.insert("c", 3); }) << QStringList{"a", "b", "c"} << 1;
        QTest::newRow("insert existing") << MapOp([](auto& m) {
            m.insert("a", 10);
            QCOMPARE(m.value("a"), 10);
        }) << QStringList{"a", "b"} << 1;
        QTest::newRow("remove present")
            << MapOp([](auto& m) { QVERIFY(m.remove("a")); }) << QStringList{"b"} << 1;
        QTest::newRow("remove absent")
            << MapOp([](auto& m) { QVERIFY(!m.remove("z")); }) << QStringList{"a", "b"} << 0;
        QTest::newRow("assignAll") << MapOp([](auto& m) {
            m.assignAll({{"x", 1}});
        }) << QStringList{"x"} << 1;
        // "b" exists already and "c" is new, so the keys grow by one, and both entries arrive in a
        // single notification.
        QTest::newRow("addAll") << MapOp([](auto& m) {
            m.addAll({{"b", 20}, {"c", 3}});
        }) << QStringList{"a", "b", "c"}
                                << 1;
        QTest::newRow("clear") << MapOp([](auto& m) { m.clear(); }) << QStringList{} << 1;
        // The callback works on the underlying QMap, so its remove() is silent and update()
        // reports the change once.
        QTest::newRow("update") << MapOp([](auto& m) {
            m.update([](QMap<QString, int>& map) { map.remove("a"); });
        }) << QStringList{"b"} << 1;
    }
    void mapOperations() {
        QFETCH(MapOp, op);
        QFETCH(QStringList, keys);
        QFETCH(int, notifications);
        RxMap<QString, int> map({{"a", 1}, {"b", 2}});
        int count = 0;
        const auto sub = map.listen([&](const QMap<QString, int>&) { ++count; });
        op(map);
        // QMap keeps its keys sorted, so the rows can list them in ascending order and compare
        // directly.
        QCOMPARE(map.get().keys(), keys);
        QCOMPARE(count, notifications);
        // A lookup with a default returns that default for an absent key. No row may add a key
        // called "missing".
        QCOMPARE(map.value("missing", -1), -1);
    }

    // Each row starts from 1, 2. add() and remove() return whether the set changed and notify only
    // in that case: adding 2 gives false and no notification, adding 3 gives true and one.
    void setOperations_data() {
        QTest::addColumn<SetOp>("op");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<int>("notifications");
        QTest::newRow("add new") << SetOp([](auto& s) { QVERIFY(s.add(3)); }) << QList<int>{1, 2, 3}
                                 << 1;
        QTest::newRow("add present")
            << SetOp([](auto& s) { QVERIFY(!s.add(2)); }) << QList<int>{1, 2} << 0;
        QTest::newRow("remove present")
            << SetOp([](auto& s) { QVERIFY(s.remove(1)); }) << QList<int>{2} << 1;
        QTest::newRow("remove absent")
            << SetOp([](auto& s) { QVERIFY(!s.remove(9)); }) << QList<int>{1, 2} << 0;
        QTest::newRow("assignAll")
            << SetOp([](auto& s) { s.assignAll({5}); }) << QList<int>{5} << 1;
        // 2 is already present while 3 and 4 are new. The overlap neither fails the call nor
        // splits it into several notifications.
        QTest::newRow("addAll") << SetOp([](auto& s) {
            s.addAll({2, 3, 4});
        }) << QList<int>{1, 2, 3, 4}
                                << 1;
        QTest::newRow("clear") << SetOp([](auto& s) { s.clear(); }) << QList<int>{} << 1;
        QTest::newRow("refresh") << SetOp([](auto& s) { s.refresh(); }) << QList<int>{1, 2} << 1;
    }
    void setOperations() {
        QFETCH(SetOp, op);
        QFETCH(QList<int>, expected);
        QFETCH(int, notifications);
        RxSet<int> set({1, 2});
        int count = 0;
        const auto sub = set.listen([&](const QSet<int>&) { ++count; });
        op(set);
        // QSet has no fixed iteration order, so the values are copied out and sorted. The expected
        // lists in the rows must therefore be ascending.
        auto items = set.get().values();
        std::sort(items.begin(), items.end());
        QCOMPARE(items, expected);
        QCOMPARE(count, notifications);
    }
};

VELKORA_TEST(ObservablesTest)
#include "tst_observables.moc"
