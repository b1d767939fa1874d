// The reminders card: its generic card values, the locked status button, the reminder kind's
// one-open-panel rule and the panel's statuses by the remark controller's login type.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "jobsheet_fixture.h"

#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/cards/remark_panel_group.h"
#include "corvane/widget/cards/reminder/reminders_card.h"
#include "corvane/widget/cards/reminder/reminders_card_config.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/generic_remark_controller.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using corvane::RemarkPanelGroup;
using corvane::RemarkPanelRequest;
using corvane::RemindersCard;
using jobsheettest::Job;
using jobsheettest::values;

namespace {

using RemindersConfig = corvane::RemindersCardConfig<Job>;

// Drives reminders cards with mouse clicks in a visible window and reads the outcome from the
// card, from the group that holds the open id, and from a list of captured panel requests. Before
// each test the remark panel builder is replaced by one that records its request and returns a
// plain label, so opening a panel here builds no real remark screen. Cards get their values from a
// Job through the getters set here. Builder and group are reached through static functions and can
// carry state from one test to the next, so the teardown restores the builder and checks that no
// id is still open.
RemindersConfig remindersConfig(std::shared_ptr<const Job> record) {
    RemindersConfig c;
    c.item = std::move(record);
    c.getId = [](const Job& j) { return j.id; };
    c.getStatus = [](const Job& j) { return j.status; };
    c.getVehicleNumber = [](const Job& j) { return j.number; };
    c.getBillAmount = [](const Job& j) { return j.amount; };
    c.getDaysUntilReminder = [](const Job&) { return std::optional<QString>(u"5"_qs); };
    return c;
}

RemarkPanelGroup& reminderGroup() {
    return RemarkPanelGroup::of(RemarkPanelGroup::Kind::Reminder);
}

} // namespace

class RemindersCardTest : public QObject {
    Q_OBJECT
private:
    // Created before the window and released after it, so the cards in the window are gone before
    // the environment is.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<QWidget> window;
    // Gains one entry for each builder call in the current test, so its size counts the panels
    // built.
    QList<RemarkPanelRequest> panelRequests;

    // The window owns the card. A child added to a window that is already visible is not shown at
    // once, so show() is called here to make the card ready for the clicks that follow.
    RemindersCard* showCard(RemindersConfig c) {
        RemindersCard* card = corvane::makeRemindersCard(c, window.get());
        window->layout()->addWidget(card);
        card->show();
        return card;
    }
    RemindersCard* showCard(const QString& id) {
        return showCard(remindersConfig(jobsheettest::job(id, u"Called"_qs)));
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        window = std::make_unique<QWidget>();
        // Given the window as parent, the layout installs itself there; without it
        // window->layout() in showCard() would be null.
        new QVBoxLayout(window.get());
        window->resize(600, 1200);
        window->show();
        panelRequests.clear();
        // The lambda holds this test object, so cleanup() has to put the default builder back.
        corvane::RemarkPanelFactory::setBuilder(
            [this](const RemarkPanelRequest& request, QWidget* parent) {
                panelRequests.append(request);
                auto* stub = new QLabel(u"stub remarks "_qs + request.ownerId, parent);
                stub->setMinimumHeight(120);
                return stub;
            });
    }
    // The window goes first, so the cards are destroyed while the stub builder and the environment
    // still exist. The check comes last because destroying an open card must also release its id;
    // a failure here counts against the test that has just run.
    void cleanup() {
        window.reset();
        corvane::RemarkPanelFactory::resetBuilder();
        env.reset();
        QVERIFY(!reminderGroup().openId());
    }

    // The job is made from an id alone, and its missing status reads differently in three places:
    // the generic inputs say Unknown, the button says Select Status, and statusText() is empty.
    void genericValues() {
        RemindersConfig c = remindersConfig(jobsheettest::job(u"3"_qs));
        RemindersCard* card = showCard(c);
        const auto& inputs = card->card()->inputs();
        QCOMPARE(inputs.getStatus(), u"Unknown"_qs);
        QVERIFY(inputs.preferExpiryInHeader);
        QVERIFY(!inputs.onTap);
        QVERIFY(inputs.customActionButtons.isEmpty());
        QCOMPARE(card->statusButton()->text(), u"Select Status"_qs);
        QCOMPARE(card->statusText(), QString());
    }

    void onePanelOpen_data() {
        QTest::addColumn<int>("cards");
        QTest::newRow("two cards") << 2;
        QTest::newRow("three cards") << 3;
    }
    // A click on card i must open it and close the one before. With three cards the open id goes
    // 1, 2, 3, and after each click the other two cards are checked to be closed.
    void onePanelOpen() {
        QFETCH(int, cards);
        QList<RemindersCard*> shown;
        for (int i = 0; i < cards; ++i)
            shown.append(showCard(QString::number(i + 1)));
        for (int i = 0; i < cards; ++i) {
            QTest::mouseClick(shown.at(i)->statusButton(), Qt::LeftButton);
            QVERIFY(shown.at(i)->isPanelOpen());
            QCOMPARE(reminderGroup().openId(), std::optional<QString>(QString::number(i + 1)));
            for (int j = 0; j < cards; ++j) {
                if (j != i)
                    QVERIFY(!shown.at(j)->isPanelOpen());
            }
        }
        RemindersCard* last = shown.constLast();
        // A second click on the open card closes it and leaves no open id. It builds nothing, so
        // the request count stays equal to the number of cards.
        QTest::mouseClick(last->statusButton(), Qt::LeftButton);
        QVERIFY(!last->isPanelOpen());
        QVERIFY(!reminderGroup().openId());
        QCOMPARE(panelRequests.size(), cards);
        QCOMPARE(panelRequests.constFirst().controllerTag, u"jobsheet_1"_qs);
        QCOMPARE(panelRequests.constFirst().ownerKind, corvane::RemarkOwnerKind::JobSheet);
        // The content may go later than the panel reports itself closed, so this keeps processing
        // events until it is gone or the wait runs out.
        QTRY_VERIFY(!last->panel()->content());
    }

    void destroyingTheOpenCardClearsTheOpenId() {
        RemindersCard* a = showCard(u"1"_qs);
        RemindersCard* b = showCard(u"2"_qs);
        QTest::mouseClick(a->statusButton(), Qt::LeftButton);
        // Card a is deleted with its panel still open, so only its destruction can release id 1.
        // Card b must then open as usual.
        delete a;
        QVERIFY(!reminderGroup().openId());
        QTest::mouseClick(b->statusButton(), Qt::LeftButton);
        QVERIFY(b->isPanelOpen());
        QTest::mouseClick(b->statusButton(), Qt::LeftButton);
    }

    void newIdClosesThePanel() {
        RemindersCard* card = showCard(u"1"_qs);
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        // The id stays 1 and only the status changes, so the panel stays open while the status
        // text follows.
        card->setInputs(
            corvane::bindRemindersCard(remindersConfig(jobsheettest::job(u"1"_qs, u"Done"_qs))));
        QVERIFY(card->isPanelOpen());
        QCOMPARE(card->statusText(), u"Done"_qs);
        // Now only the id changes, from 1 to 9. The open panel belongs to the former record, so it
        // must close and release its id.
        card->setInputs(
            corvane::bindRemindersCard(remindersConfig(jobsheettest::job(u"9"_qs, u"Done"_qs))));
        QVERIFY(!card->isPanelOpen());
        QVERIFY(!reminderGroup().openId());
    }

    void lockedButton_data() {
        QTest::addColumn<bool>("withTap");
        QTest::newRow("with onStatusDisabledTap") << true;
        QTest::newRow("without") << false;
    }
    // Two clicks would open and close an unlocked panel, ending in the same closed state. The
    // empty request list shows that it was not opened in between, and the handler has to count
    // both clicks.
    void lockedButton() {
        QFETCH(bool, withTap);
        int locked = 0;
        RemindersConfig c = remindersConfig(jobsheettest::job(u"4"_qs));
        c.isStatusDisabled = true;
        if (withTap)
            c.onStatusDisabledTap = [&locked] { ++locked; };
        RemindersCard* card = showCard(c);
        QCOMPARE(card->statusButton()->text(), u"Select Status"_qs);
        // A property that was never set reads as false, so this also fails if the button lacks it.
        QCOMPARE(card->statusButton()->property("locked").toBool(), true);
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        QVERIFY(!card->isPanelOpen());
        QVERIFY(!reminderGroup().openId());
        QVERIFY(panelRequests.isEmpty());
        QCOMPARE(locked, withTap ? 2 : 0);
    }

    // The controller is registered under jobsheet_6, the tag that goes with id 6, before the card
    // exists. Its choice starts as Called and must be empty once the panel opens.
    void openingClearsTheSharedChoice() {
        auto controller =
            platform::state::Registry::instance().put<corvane::GenericRemarkController>(
                [] { return std::make_shared<corvane::GenericRemarkController>(); },
                u"jobsheet_6"_qs);
        controller->selectedStatus.set(u"Called"_qs);
        RemindersCard* card = showCard(u"6"_qs);
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        QCOMPARE(controller->selectedStatus.get(), QString());
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
    }

    void statusesByLogin_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("shop");
        QTest::newRow("shop") << "shop" << true;
        QTest::newRow("shop employee") << "shop_employee" << true;
        QTest::newRow("garage") << "garage" << false;
        QTest::newRow("garage employee") << "garage_employee" << false;
        QTest::newRow("customer") << "customer" << false;
        QTest::newRow("no controller") << "<none>" << false;
    }
    void statusesByLogin() {
        QFETCH(QString, login);
        QFETCH(bool, shop);
        if (login != QLatin1String("<none>")) {
            auto controller =
                platform::state::Registry::instance().put<corvane::GenericRemarkController>(
                    [] { return std::make_shared<corvane::GenericRemarkController>(); },
                    u"jobsheet_7"_qs);
            // Set before the card is shown and opened, so the login is in place whenever the
            // status list is worked out.
            controller->loginType = login;
        }
        RemindersCard* card = showCard(u"7"_qs);
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        QCOMPARE(panelRequests.size(), 1);
        // The list arrives as a function, so it is checked to be set before it is called below.
        QVERIFY(panelRequests.constFirst().getStatusList);
        const QStringList expected =
            values(shop ? corvane::StatusListHelper::getShopReminderStatusList()
                        : corvane::StatusListHelper::getGarageReminderStatusList());
        QCOMPARE(values(panelRequests.constFirst().getStatusList()), expected);
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
    }
};

VELKORA_TEST(RemindersCardTest)

#include "tst_reminders_card.moc"
