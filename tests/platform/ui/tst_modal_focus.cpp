// The keyboard inside dialogs and sheets: Tab and Shift+Tab stay in the topmost one, code
// cannot hand the focus to the page behind it, and the focus goes back where it was when the
// dialog closes.
#include "support/test_registry.h"

#include "drain_events.h"

#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::OverlayHost;
using platformuitest::drainEvents;

namespace {

// A page with two fields and a button, and a dialog of a field, a check box, a label (no
// stop) and two buttons.
struct Fixture {
    QWidget window;
    OverlayHost* host = nullptr;
    QLineEdit* pageFirst = new QLineEdit;
    QLineEdit* pageSecond = new QLineEdit;
    QPushButton* pageButton = new QPushButton(QStringLiteral("Open"));

    Fixture() {
        window.resize(800, 600);
        auto* column = new QVBoxLayout(&window);
        pageFirst->setObjectName(QStringLiteral("pageFirst"));
        pageSecond->setObjectName(QStringLiteral("pageSecond"));
        pageButton->setObjectName(QStringLiteral("pageButton"));
        column->addWidget(pageFirst);
        column->addWidget(pageSecond);
        column->addWidget(pageButton);
        host = OverlayHost::install(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        drainEvents();
    }

    QWidget* openDialog() {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        const auto add = [column](QWidget* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            column->addWidget(w);
        };
        add(new QLineEdit, "name");
        add(new QCheckBox(QStringLiteral("Remember")), "remember");
        add(new QLabel(QStringLiteral("Not a stop")), "note");
        add(new QPushButton(QStringLiteral("Cancel")), "cancel");
        add(new QPushButton(QStringLiteral("Save")), "save");
        host->showDialog(content);
        drainEvents();
        return content;
    }

    [[nodiscard]] QString focused() const {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr ? w->objectName() : QStringLiteral("(none)");
    }
};

} // namespace

class ModalFocusTest : public QObject {
    Q_OBJECT
private slots:
    // Keys pressed one after the other from the dialog's first stop, and the stop that has the
    // focus after each: the cycle wraps both ways and never reaches the page.
    void tabCyclesInsideTheOpenDialog_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("Tab through and around")
            << "TTTTT" << QStringList{"remember", "cancel", "save", "name", "remember"};
        QTest::newRow("Shift+Tab wraps to the last")
            << "BBB" << QStringList{"save", "cancel", "remember"};
        QTest::newRow("back and forth at the edge") << "BT" << QStringList{"save", "name"};
    }
    void tabCyclesInsideTheOpenDialog() {
        QFETCH(QString, keys);
        QFETCH(QStringList, stops);
        Fixture fixture;
        fixture.pageSecond->setFocus();
        fixture.openDialog();
        QCOMPARE(fixture.focused(), QStringLiteral("name"));
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QWidget* at = QApplication::focusWidget();
            QVERIFY(at != nullptr);
            if (keys.at(i) == QLatin1Char('T'))
                QTest::keyClick(at, Qt::Key_Tab);
            else
                QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(fixture.focused(), stops.at(i));
        }
    }

    void focusReturnsWhereItWasWhenTheDialogCloses() {
        Fixture fixture;
        fixture.pageSecond->setFocus(Qt::TabFocusReason);
        QWidget* content = fixture.openDialog();
        QVERIFY(content->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        fixture.host->closeTop();
        drainEvents();
        QCOMPARE(fixture.focused(), QStringLiteral("pageSecond"));
        // Not as a keyboard move: a field that opens a picker on keyboard focus stays shut.
        QVERIFY(fixture.pageSecond->hasFocus());
    }

    void stackedDialogsGiveTheFocusBackInTurn() {
        Fixture fixture;
        fixture.pageFirst->setFocus();
        fixture.openDialog();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(fixture.focused(), QStringLiteral("remember"));
        auto* inner = new QPushButton(QStringLiteral("OK"));
        inner->setObjectName(QStringLiteral("innerOk"));
        fixture.host->showDialog(inner);
        QCOMPARE(fixture.focused(), QStringLiteral("innerOk"));
        // The lower dialog is behind the barrier too.
        QTest::keyClick(inner, Qt::Key_Tab);
        QCOMPARE(fixture.focused(), QStringLiteral("innerOk"));
        fixture.host->closeTop();
        QCOMPARE(fixture.focused(), QStringLiteral("remember"));
        fixture.host->closeTop();
        QCOMPARE(fixture.focused(), QStringLiteral("pageFirst"));
    }

    // Code that focuses the page while a dialog is open does not get the keys out of it.
    void focusGivenToThePageComesBack() {
        Fixture fixture;
        fixture.openDialog();
        fixture.pageButton->setFocus(Qt::OtherFocusReason);
        QCOMPARE(fixture.focused(), QStringLiteral("name"));
        fixture.host->closeTop();
        drainEvents();
        fixture.pageButton->setFocus(Qt::OtherFocusReason);
        QCOMPARE(fixture.focused(), QStringLiteral("pageButton"));
    }

    // The widget that had the focus is gone when the dialog closes: the focus is nowhere
    // rather than on some page widget the user did not choose, and nothing breaks.
    void aVanishedFocusOwnerIsNotRestored() {
        Fixture fixture;
        fixture.pageSecond->setFocus();
        fixture.openDialog();
        delete fixture.pageSecond;
        fixture.pageSecond = nullptr;
        fixture.host->closeTop();
        drainEvents();
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now != fixture.pageFirst && now != fixture.pageButton);
    }

    // A dialog without any focus stop still keeps the keys from the page.
    void aDialogWithoutStopsHoldsTheKeys() {
        Fixture fixture;
        fixture.pageFirst->setFocus();
        fixture.host->showDialog(new QLabel(QStringLiteral("Please wait")));
        QVERIFY(!fixture.pageFirst->hasFocus());
        QTest::keyClick(&fixture.window, Qt::Key_Tab);
        QVERIFY(!fixture.pageFirst->hasFocus());
        QVERIFY(!fixture.pageSecond->hasFocus());
        QVERIFY(!fixture.pageButton->hasFocus());
    }
};

VELKORA_TEST(ModalFocusTest)
#include "tst_modal_focus.moc"
