// The item model over an RxList: each change of the list reaches the view as the rows it
// touches (insert, remove, change, reset), checked by Qt's model tester on every step, and the
// rows read the list's current items.
#include "platform/state/rx_list.h"
#include "platform/state/rx_list_change.h"
#include "platform/ui/rx_list_model.h"
#include "support/test_registry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using platform::state::RxList;
using platform::state::RxListChange;
using platform::ui::RxListModel;

namespace {

using ListOp = std::function<void(RxList<int>&)>;

// What the model told its views, one entry per signal: "insert 2..3", "remove 0..0",
// "change 1..1", "reset".
class ModelJournal final {
public:
    // The model is the context of each connection, so they end with the model, not with the
    // journal. The lambdas hold this, so the journal must stay in place for as long as the model
    // can still signal.
    explicit ModelJournal(QAbstractItemModel& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int first, int last) {
                             // Both ends are inclusive, as Qt passes them: three rows added after
                             // five read as 5..7.
                             entries.append(QStringLiteral("insert %1..%2").arg(first).arg(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) {
                             entries.append(QStringLiteral("remove %1..%2").arg(first).arg(last));
                         });
        // Only the rows are kept; the signal's columns and roles are not recorded.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             entries.append(
                                 QStringLiteral("change %1..%2").arg(from.row()).arg(to.row()));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model,
                         [this] { entries.append(QStringLiteral("reset")); });
    }
    QStringList entries;
};

// Reads through the model's public interface with the default display role, as a view would. A row
// without a value would show up as 0.
QList<int> rowsOf(const QAbstractItemModel& model) {
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.index(row, 0).data().toInt());
    return rows;
}

std::shared_ptr<RxList<int>> listOf(QList<int> items) {
    return std::make_shared<RxList<int>>(std::move(items));
}

// Roles other than display get an invalid QVariant, which Qt's views take as no answer and replace
// with their defaults.
RxListModel<int>::RoleData numbers() {
    return [](const int& item, int role) {
        return role == Qt::DisplayRole ? QVariant(item) : QVariant();
    };
}

} // namespace

// Lets a function travel through a test data column as a QVariant. The macro specialises a Qt
// template, so it stands at global scope, outside the unnamed namespace, and before the first use
// of the type in a column.
Q_DECLARE_METATYPE(ListOp)

class RxListModelTest : public QObject {
    Q_OBJECT

private slots:
    void changesArriveAsRowRanges_data() {
        QTest::addColumn<QList<int>>("start");
        QTest::addColumn<ListOp>("op");
        // The trailing underscore is needed because Qt defines signals as a macro.
        QTest::addColumn<QStringList>("signals_");
        QTest::addColumn<QList<int>>("rows");
        const QList<int> five{1, 2, 3, 4, 5};
        // The lambda is wrapped in ListOp because a data column accepts only its exact type. Five
        // items fill rows 0 to 4, so the new one is row 5.
        QTest::newRow("add appends one row")
            << five << ListOp([](auto& l) { l.add(6); }) << QStringList{"insert 5..5"}
            << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("a page appended is one range") << five << ListOp([](auto& l) {
            l.addAll({6, 7, 8});
        }) << QStringList{"insert 5..7"} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("insert in the middle")
            << five << ListOp([](auto& l) { l.insert(2, 9); }) << QStringList{"insert 2..2"}
            << QList<int>{1, 2, 9, 3, 4, 5};
        // An index equal to the size is valid and acts as an append.
        QTest::newRow("insert at the end")
            << five << ListOp([](auto& l) { l.insert(5, 9); }) << QStringList{"insert 5..5"}
            << QList<int>{1, 2, 3, 4, 5, 9};
        QTest::newRow("removeAt") << five << ListOp([](auto& l) { l.removeAt(0); })
                                  << QStringList{"remove 0..0"} << QList<int>{2, 3, 4, 5};
        // The argument is a value, not a row: 4 sits in row 3.
        QTest::newRow("removeOne") << five << ListOp([](auto& l) { l.removeOne(4); })
                                   << QStringList{"remove 3..3"} << QList<int>{1, 2, 3, 5};
        QTest::newRow("removeOne of a missing item tells nothing")
            << five << ListOp([](auto& l) { l.removeOne(42); }) << QStringList{} << five;
        // The items to drop form three runs: rows 0..1, 3..4 and 6..6. Going from the back keeps
        // the numbers of the earlier runs true; from the front, removing 0..1 would first shift
        // 3..4 to 1..2.
        QTest::newRow("removeWhere: one range per run, the last run first")
            << QList<int>{1, 2, 3, 4, 5, 6, 7}
            << ListOp([](auto& l) { l.removeWhere([](int v) { return v != 3 && v != 6; }); })
            << QStringList{"remove 6..6", "remove 3..4", "remove 0..1"} << QList<int>{3, 6};
        QTest::newRow("removeWhere of nothing tells nothing")
            << five << ListOp([](auto& l) { l.removeWhere([](int v) { return v > 9; }); })
            << QStringList{} << five;
        QTest::newRow("setAt changes one row")
            << five << ListOp([](auto& l) { l.setAt(1, 20); }) << QStringList{"change 1..1"}
            << QList<int>{1, 20, 3, 4, 5};
        // The items stay equal, yet each row is announced as changed, so views read them all
        // again.
        QTest::newRow("refresh changes every row")
            << five << ListOp([](auto& l) { l.refresh(); }) << QStringList{"change 0..4"} << five;
        QTest::newRow("clear removes every row") << five << ListOp([](auto& l) { l.clear(); })
                                                 << QStringList{"remove 0..4"} << QList<int>{};
        // There is no valid range to announce here: the last row would be -1.
        QTest::newRow("clear of an empty list tells nothing")
            << QList<int>{} << ListOp([](auto& l) { l.clear(); }) << QStringList{} << QList<int>{};
        QTest::newRow("addAll of nothing tells nothing")
            << five << ListOp([](auto& l) { l.addAll({}); }) << QStringList{} << five;
        QTest::newRow("assignAll resets") << five << ListOp([](auto& l) {
            l.assignAll({7, 8});
        }) << QStringList{"reset"} << QList<int>{7, 8};
        // The callback gets the whole list and may do anything to it, so no row range is derived,
        // even for this single move of the first item to the end.
        QTest::newRow("update resets") << five << ListOp([](auto& l) {
            l.update([](QList<int>& items) { items.move(0, 4); });
        }) << QStringList{"reset"} << QList<int>{2, 3, 4, 5, 1};
    }
    void changesArriveAsRowRanges() {
        QFETCH(QList<int>, start);
        QFETCH(ListOp, op);
        QFETCH(QStringList, signals_);
        QFETCH(QList<int>, rows);
        const auto list = listOf(start);
        RxListModel<int> model(list, numbers());
        // The tester checks the model's signals against its contents as they come, and a breach
        // fails the running test. It and the journal are attached before the operation, since
        // neither would see earlier signals.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        ModelJournal journal(model);
        op(*list);
        QCOMPARE(journal.entries, signals_);
        QCOMPARE(rowsOf(model), rows);
    }

    // Before a change the list still reads as it was; after it, as it is.
    void eachChangeIsToldBeforeAndAfter() {
        RxList<int> list({1, 2, 3});
        QStringList seen;
        const auto watch = list.listenChanges([&](const RxListChange& change) {
            // The size is read from the live list during the call, which shows on which side of
            // the change the call falls: 3 then 4 for the insert, 4 then 3 for the removal. A Qt
            // model needs both calls, as it must announce a row change before the data moves and
            // close it afterwards.
            seen.append(QStringLiteral("%1 %2..%3 size %4")
                            .arg(change.isBefore() ? "before" : "after")
                            .arg(change.first)
                            .arg(change.last)
                            .arg(list.size()));
        });
        list.insert(1, 9);
        list.removeAt(0);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(seen, (QStringList{"before 1..1 size 3", "after 1..1 size 4", "before 0..0 size 4",
                                    "after 0..0 size 3"}));
    }

    // A view over a long list scrolled to its end keeps its rows when a page is appended.
    void aViewKeepsItsRowsWhenAPageIsAppended() {
        const auto list = listOf({});
        RxListModel<int> model(list, numbers());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<int> page;
        for (int i = 0; i < 10; ++i)
            page.append(i);
        list->addAll(page);
        // Qt moves a persistent index along with its row through inserts and removals, but a reset
        // does not keep it. It therefore stands in for a view's current row or scroll anchor.
        const QPersistentModelIndex fifth = model.index(4, 0);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        for (int more = 1; more <= 3; ++more) {
            // Each page continues the numbers of the last: 10 to 19, 20 to 29, 30 to 39. With the
            // first ten that makes 40 rows, each equal to its row number.
            for (int& v : page)
                v += 10;
            list->addAll(page);
        }
        QCOMPARE(model.rowCount(), 40);
        QCOMPARE(resets.size(), 0);
        QVERIFY(fifth.isValid());
        QCOMPARE(fifth.data().toInt(), 4);
        // Drops 0, 1 and 2 from the front, so the index follows its item from row 4 to row 1.
        list->removeWhere([](int v) { return v < 3; });
        QCOMPARE(fifth.row(), 1);
    }

    void rolesComeFromTheItem() {
        struct Row {
            QString name;
            bool current = false;
        };
        const auto list =
            std::make_shared<RxList<Row>>(QList<Row>{{"Pixel", false}, {"Mac", true}});
        // The return type is spelled out because the branches give a QString, a bool and an empty
        // value, from which no single type can be deduced.
        RxListModel<Row> model(list, [](const Row& row, int role) -> QVariant {
            if (role == Qt::DisplayRole)
                return row.name;
            if (role == Qt::UserRole)
                return row.current;
            return {};
        });
        model.setRoleNames({{Qt::DisplayRole, "name"}, {Qt::UserRole, "current"}});
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Mac"));
        QCOMPARE(model.index(1, 0).data(Qt::UserRole).toBool(), true);
        QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
        // With two items the last row is 1; asking for a row past the end gives an invalid index.
        QVERIFY(!model.index(2, 0).isValid());
        QCOMPARE(model.roleNames().value(Qt::UserRole), QByteArray("current"));
        // itemAt() gives the typed item itself, with no role or QVariant in between.
        QCOMPARE(model.itemAt(0).name, QStringLiteral("Pixel"));
    }

    // The model keeps its list alive; a list dropped by everyone else still reads.
    void theModelHoldsItsList() {
        auto list = listOf({1, 2});
        // A weak pointer watches the list without keeping it alive, so it cannot affect the
        // result.
        const std::weak_ptr<RxList<int>> watch = list;
        auto model = std::make_unique<RxListModel<int>>(list, numbers());
        // From here the model holds the only owning reference.
        list.reset();
        QVERIFY(!watch.expired());
        QCOMPARE(rowsOf(*model), (QList<int>{1, 2}));
        // Destroying the model must free the list as well. A reference cycle between the list and
        // its listeners would leave the pointer unexpired.
        model.reset();
        QVERIFY(watch.expired());
    }
};

// The moc include below is needed because a Q_OBJECT class is defined in a .cpp file, and it has
// to follow the class definition.
VELKORA_TEST(RxListModelTest)
#include "tst_rx_list_model.moc"
