// The rebuilding container: one rebuild per change of any watched value, the old child gone
// only after the event that changed the value, nothing built once the container is gone.
#include "support/test_registry.h"

#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using platform::state::Rx;
using platform::state::RxList;
using platform::ui::RxRebuilder;

namespace {

// Counts the focus-in events of the widget it filters.
class FocusInCounter final : public QObject {
public:
    FocusInCounter(int* count, QObject* parent)
        : QObject(parent)
        , count_(count) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            ++*count_;
        return QObject::eventFilter(watched, event);
    }

private:
    int* count_;
};

} // namespace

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

    // A choice made with the keyboard keeps the focus on the same stop of the new child; the
    // focus never passes to the widget after the container on the way.
    void focusStaysOnTheSameStop() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        Rx<int> chosen(0);
        RxRebuilder* box = new RxRebuilder([&] {
            auto* row = new QWidget;
            auto* layout = new QHBoxLayout(row);
            for (int i = 0; i < 3; ++i) {
                auto* chip = new QPushButton(i == chosen.get() ? QStringLiteral("[%1]").arg(i)
                                                               : QString::number(i));
                QObject::connect(chip, &QPushButton::clicked, [&chosen, i] { chosen.set(i); });
                layout->addWidget(chip);
            }
            return row;
        });
        box->watch(chosen);
        auto* before = new QLineEdit;
        column->addWidget(before);
        column->addWidget(box);
        auto* after = new QLineEdit;
        column->addWidget(after);
        int afterFocused = 0;
        after->installEventFilter(new FocusInCounter(&afterFocused, after));
        window.show();
        QApplication::setActiveWindow(&window);

        auto chips = [&] { return box->child()->findChildren<QPushButton*>(); };
        chips().at(2)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chips().at(2), Qt::Key_Space);
        QCOMPARE(chosen.get(), 2);
        QCOMPARE(chips().at(2)->text(), QStringLiteral("[2]"));
        QVERIFY(chips().at(2)->hasFocus());
        QCOMPARE(afterFocused, 0);

        // The rebuilt stops keep the container's place in the Tab order.
        QTest::keyClick(chips().at(2), Qt::Key_Tab);
        QVERIFY(after->hasFocus());
        QTest::keyClick(after, Qt::Key_Backtab);
        QVERIFY(chips().at(2)->hasFocus());
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(chips().at(0)->hasFocus());

        // Without the focus inside, a rebuild leaves the focus where it is.
        after->setFocus(Qt::TabFocusReason);
        chosen.set(1);
        QVERIFY(after->hasFocus());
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
