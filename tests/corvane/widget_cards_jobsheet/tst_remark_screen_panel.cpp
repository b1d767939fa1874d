// The app's remark panel content: a card's request becomes an embedded remark screen for the
// right owner, under the card's tag, and a status picked there reaches the card's update.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "support/run_task.h"

#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/controllers/generic_remark_controller.h"
#include "corvane/widget/screen/remark/generic_remark_screen.h"
#include "corvane/widget/screen/remark/remark_screen_panel.h"
#include "platform/state/registry.h"

#include <QTest>

#include <memory>

using corvane::GenericRemarkController;
using corvane::RemarkOwnerKind;

// Fills a panel request by hand for each owner kind, turns it into a widget and casts that back to
// the concrete screen, so that owner, family and tag can be read from it. The controller is then
// looked up in the registry under the same tag. Last, a status is picked on the screen and the
// request's callback writes it into a local list.
class RemarkScreenPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Enum values travel as int, which QTest stores and prints directly; the test body casts the
    // kind back.
    void ownerAndTag_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("family");
        QTest::newRow("job sheet") << int(RemarkOwnerKind::JobSheet) << "jobsheet_5"
                                   << int(GenericRemarkController::Family::JobSheet);
        QTest::newRow("lead") << int(RemarkOwnerKind::Lead) << "lead_5"
                              << int(GenericRemarkController::Family::Lead);
    }
    void ownerAndTag() {
        QFETCH(int, kind);
        QFETCH(QString, tag);
        QFETCH(int, family);
        hometest::ApiEnvironment env;
        QStringList updates;
        corvane::RemarkPanelRequest request;
        request.ownerId = QStringLiteral("5");
        request.ownerKind = RemarkOwnerKind(kind);
        request.controllerTag = tag;
        request.statusList = {corvane::StatusEntry{QStringLiteral("Ready")}};
        // The coroutine takes id and status by value, so its frame owns them. The list is captured
        // by reference and must outlive the panel.
        request.onStatusUpdate = [&updates](QString id, QString status) -> QCoro::Task<> {
            updates.append(id + QLatin1Char(':') + status);
            co_return;
        };
        QWidget parent;
        // The panel has both a parent and a unique_ptr. Declared after the parent, it is destroyed
        // first and leaves the parent's child list, so it is deleted once.
        std::unique_ptr<QWidget> panel(corvane::buildRemarkScreenPanel(request, &parent));
        auto* screen = qobject_cast<corvane::GenericRemarkScreen*>(panel.get());
        QVERIFY(screen);
        QCOMPARE(screen->ownerId(), QStringLiteral("5"));
        QCOMPARE(int(screen->family()), family);
        QCOMPARE(screen->controllerTag(), tag);
        QVERIFY(platform::state::Registry::instance().isRegistered<GenericRemarkController>(tag));
        // The pick is run to its end before the list is read: owner 5 and status Ready give
        // "5:Ready".
        QVERIFY(testsupport::runTask(screen->pickStatus(QStringLiteral("Ready"))));
        QCOMPARE(updates, QStringList{QStringLiteral("5:Ready")});
    }
};

VELKORA_TEST(RemarkScreenPanelTest)

#include "tst_remark_screen_panel.moc"
