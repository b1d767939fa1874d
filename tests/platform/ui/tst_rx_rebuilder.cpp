// The rebuilding container: one rebuild per change of any watched value, the old child gone
// only after the event that changed the value, nothing built once the container is gone.
#include "support/test_registry.h"

#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/ui/rx_rebuilder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using platform::state::Rx;
using platform::state::RxList;
using platform::ui::RxRebuilder;

class RxRebuilderTest : public QObject {
    Q_OBJECT

private slots:
    void rebuildsOncePerChangeOfAnyWatchedValue() {
        Rx<QString> name(QStringLiteral("Ravi"));
        RxList<int> picks;
        int builds = 0;
        RxRebuilder box([&] {
            ++builds;
            return new QLabel(QStringLiteral("%1 %2").arg(name.get()).arg(picks.size()));
        });
        box.watch(name);
        box.watch(picks);
        QCOMPARE(builds, 1);

        name.set(QStringLiteral("Asha"));
        QCOMPARE(builds, 2);
        name.set(QStringLiteral("Asha")); // unchanged: no notification, no rebuild
        QCOMPARE(builds, 2);
        picks.add(4);
        QCOMPARE(builds, 3);
        QCOMPARE(qobject_cast<QLabel*>(box.child())->text(), QStringLiteral("Asha 1"));
    }

    void oldChildLeavesAtOnceButIsDeletedLater() {
        Rx<int> count(0);
        RxRebuilder box([&] {
            auto* button = new QPushButton(QString::number(count.get()));
            // The change comes from inside the child, as a chip's click does.
            QObject::connect(button, &QPushButton::clicked, [&] { count.set(count.get() + 1); });
            return button;
        });
        box.watch(count);
        box.show();

        QPointer<QPushButton> first = qobject_cast<QPushButton*>(box.child());
        first->click(); // must not delete the button while its click runs
        QVERIFY(first);
        QVERIFY(first->isHidden());
        QVERIFY(box.child() != first.data());
        QVERIFY(box.child()->isVisible());
        QCOMPARE(qobject_cast<QPushButton*>(box.child())->text(), QStringLiteral("1"));

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QCOMPARE(box.findChildren<QPushButton*>().size(), 1);
    }

    void nothingIsBuiltAfterTheContainerIsGone() {
        Rx<int> value(0);
        int builds = 0;
        {
            RxRebuilder box([&]() -> QWidget* {
                ++builds;
                return nullptr; // a builder may show nothing
            });
            box.watch(value);
            QCOMPARE(box.child(), nullptr);
            value.set(1);
            QCOMPARE(builds, 2);
        }
        value.set(2);
        QCOMPARE(builds, 2);
        QCOMPARE(value.listenerCount(), 0);
    }
};

VELKORA_TEST(RxRebuilderTest)
#include "tst_rx_rebuilder.moc"
