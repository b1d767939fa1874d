// The job sheet card: the view taken from the stored login type, the delete offer, the remark
// panel's status list and one-open-panel rule, and the delete flow against the API double.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "jobsheet_fixture.h"
#include "support/run_task.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card_config.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/cards/remark_panel_group.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using corvane::JobsheetCard;
using corvane::RemarkPanelGroup;
using corvane::RemarkPanelRequest;
using jobsheettest::Job;
using jobsheettest::values;

namespace {

using JobsheetConfig = corvane::JobsheetCardConfig<Job>;

// The smallest config all tests here start from. It sets no onTap, onPdfView or onDelete, so a
// test that needs one adds it before the card is made.
JobsheetConfig jobsheetConfig(std::shared_ptr<const Job> record) {
    JobsheetConfig c;
    c.item = std::move(record);
    c.getId = [](const Job& j) { return j.id; };
    c.getStatus = [](const Job& j) { return j.status; };
    c.getCoreBusiness = [](const Job& j) { return j.coreBusiness; };
    c.getVehicleNumber = [](const Job& j) { return j.number; };
    c.getBillAmount = [](const Job& j) { return j.amount; };
    // Stands in for the real status dropdown. The label shows the status text it was given, which
    // lets noStatusShowsUnknown() read what the card passed on, and its object name tells the
    // tests whether the card used the builder at all.
    c.buildStatusDropdown = [](QString status, QString) {
        auto* chip = new QLabel(status);
        chip->setObjectName(QStringLiteral("statusDropdownStub"));
        return chip;
    };
    return c;
}

// All job sheet cards share this group and its open id, also across tests, so each test must leave
// it with no id.
RemarkPanelGroup& jobGroup() {
    return RemarkPanelGroup::of(RemarkPanelGroup::Kind::JobSheet);
}

void setLogin(hometest::ApiEnvironment& env, const QString& type) {
    if (type != QLatin1String("<none>"))
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType, type);
}

} // namespace

// Rules that can be checked on a card with no window. Each test makes its own environment before
// the card, so the card, held by a unique_ptr without a parent, is destroyed first.
class JobsheetCardRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Four login types count as business, whatever their letter case. Everything else gets the
    // customer view, including a type nobody knows and no stored type at all, so the delete button
    // is never offered by default.
    void view_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("customer");
        QTest::newRow("garage") << "garage" << false;
        QTest::newRow("shop, upper case") << "SHOP" << false;
        QTest::newRow("garage employee") << "garage_employee" << false;
        QTest::newRow("shop employee") << "Shop_Employee" << false;
        QTest::newRow("customer") << "customer" << true;
        QTest::newRow("salesman") << "salesman" << true;
        QTest::newRow("nothing stored") << "<none>" << true;
        QTest::newRow("unknown type") << "manager" << true;
    }
    void view() {
        QFETCH(QString, login);
        QFETCH(bool, customer);
        hometest::ApiEnvironment env;
        setLogin(env, login);
        std::unique_ptr<JobsheetCard> card(
            corvane::makeJobsheetCard(jobsheetConfig(jobsheettest::job(u"5"_qs, u"Created"_qs))));
        QCOMPARE(card->isCustomerView(), customer);
        const auto& inputs = card->card()->inputs();
        // The config always supplies the builder, so its absence from the inputs shows that the
        // customer view dropped it; that view has a status pill with a panel in its place.
        QCOMPARE(static_cast<bool>(inputs.buildStatusDropdown), !customer);
        QCOMPARE(card->card()->findChild<QLabel*>(u"statusDropdownStub"_qs) != nullptr, !customer);
        QCOMPARE(card->statusPill() != nullptr, customer);
        QCOMPARE(card->panel() != nullptr, customer);
        // The single button is the delete offer, present because the status "Created" allows it. A
        // customer gets none, whatever the status.
        QCOMPARE(inputs.customActionButtons.size(), customer ? 0 : 1);
        QVERIFY(!inputs.onDelete);
    }

    // The status is compared as a whole, after trimming and without regard to case. So " closed
    // job " blocks the delete, while "Delivered late" does not, although it begins with a blocking
    // status.
    void deleteOffer_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Delivered") << "Delivered" << false;
        QTest::newRow("closed job with blanks") << " closed job " << false;
        QTest::newRow("CLOSED JOB") << "CLOSED JOB" << false;
        QTest::newRow("only contains delivered") << "Delivered late" << true;
        // A null string becomes std::nullopt below: a job without a status can still be deleted.
        QTest::newRow("no status") << QString() << true;
    }
    void deleteOffer() {
        QFETCH(QString, status);
        QFETCH(bool, offered);
        hometest::ApiEnvironment env;
        setLogin(env, u"garage"_qs);
        const std::optional<QString> given =
            status.isNull() ? std::nullopt : std::optional<QString>(status);
        // The static rule is checked first and then the built card, so a card that ignored the
        // rule would fail as well.
        QCOMPARE(JobsheetCard::offersDelete(given), offered);
        std::unique_ptr<JobsheetCard> card(
            corvane::makeJobsheetCard(jobsheetConfig(jobsheettest::job(u"5"_qs, given))));
        const auto buttons = card->card()->inputs().customActionButtons;
        QCOMPARE(buttons.size(), offered ? 1 : 0);
        if (offered) {
            QCOMPARE(buttons.constFirst().icon, u"delete_outline"_qs);
            QCOMPARE(buttons.constFirst().color, QColor(JobsheetCard::kDeleteColor));
        }
    }

    // The core business is looked at before the kind of sheet. Only when it names neither laundry
    // nor a product business does the shopSheet flag choose between the shop and the garage list.
    void statusList_data() {
        QTest::addColumn<QString>("coreBusiness");
        QTest::addColumn<bool>("shopSheet");
        QTest::addColumn<QStringList>("expected");
        const QStringList laundry =
            values(corvane::StatusListHelper::getLaundryJobCardStatusList());
        const QStringList product =
            values(corvane::StatusListHelper::getProductJobCardStatusList());
        const QStringList shop = values(corvane::StatusListHelper::getShopJobCardStatusList());
        const QStringList garage = values(corvane::StatusListHelper::getJobCardStatusList());
        // shopSheet is true here, yet the laundry list wins over the shop list.
        QTest::newRow("LAUNDRY") << "LAUNDRY" << true << laundry;
        // A part of the text is enough and case does not matter, so "Express laundry" selects the
        // laundry list even on a garage sheet.
        QTest::newRow("contains laundry") << "Express laundry" << false << laundry;
        QTest::newRow("product flow") << "HOME APPLIANCES" << true << product;
        QTest::newRow("shop sheet") << QString() << true << shop;
        QTest::newRow("garage") << QString() << false << garage;
        // The word SHOP in the business name has no effect: with the flag false this is still a
        // garage sheet.
        QTest::newRow("garage flow key") << "TYRE SHOP" << false << garage;
    }
    void statusList() {
        QFETCH(QString, coreBusiness);
        QFETCH(bool, shopSheet);
        QFETCH(QStringList, expected);
        const std::optional<QString> cb =
            coreBusiness.isNull() ? std::nullopt : std::optional<QString>(coreBusiness);
        QCOMPARE(values(JobsheetCard::statusListFor(cb, shopSheet)), expected);
    }

    void noStatusShowsUnknown_data() {
        QTest::addColumn<QString>("login");
        QTest::newRow("business") << "garage";
        QTest::newRow("customer") << "customer";
    }
    // A missing status reaches the generic card as "Unknown" in both views, but only the business
    // chip displays that word. The customer's pill shows the prompt "Select Status" on a
    // transparent background.
    void noStatusShowsUnknown() {
        QFETCH(QString, login);
        hometest::ApiEnvironment env;
        setLogin(env, login);
        std::unique_ptr<JobsheetCard> card(
            corvane::makeJobsheetCard(jobsheetConfig(jobsheettest::job(u"5"_qs))));
        QCOMPARE(card->card()->inputs().getStatus(), u"Unknown"_qs);
        if (card->isCustomerView()) {
            QCOMPARE(card->statusPill()->text(), u"Select Status"_qs);
            QVERIFY(card->statusPill()->styleSheet().contains(u"background: transparent"_qs));
        } else {
            auto* chip = card->card()->findChild<QLabel*>(u"statusDropdownStub"_qs);
            QVERIFY(chip);
            QCOMPARE(chip->text(), u"Unknown"_qs);
        }
    }

    // In the customer view a tap opens the PDF when the config can do that, and falls back to
    // onTap otherwise. Exactly one of the two runs.
    void customerTap_data() {
        QTest::addColumn<bool>("withPdf");
        QTest::newRow("with onPdfView") << true;
        QTest::newRow("without") << false;
    }
    void customerTap() {
        QFETCH(bool, withPdf);
        hometest::ApiEnvironment env;
        setLogin(env, u"customer"_qs);
        int taps = 0;
        int views = 0;
        JobsheetConfig c = jobsheetConfig(jobsheettest::job(u"5"_qs, u"Created"_qs));
        // The body reads taps through the lambda's capture, so the function object holding the
        // lambda has to stay alive until the task has ended; the config and the card both outlive
        // the run below.
        c.onTap = [&taps](JobsheetConfig::Record) -> QCoro::Task<> {
            ++taps;
            co_return;
        };
        if (withPdf)
            c.onPdfView = [&views](JobsheetConfig::Record) -> QCoro::Task<> {
                ++views;
                co_return;
            };
        std::unique_ptr<JobsheetCard> card(corvane::makeJobsheetCard(c));
        // Runs the handler the card bound into its inputs, not the one in the config; the choice
        // between the two callbacks is made there.
        testsupport::runTask(card->card()->inputs().onTap());
        QCOMPARE(views, withPdf ? 1 : 0);
        QCOMPARE(taps, withPdf ? 0 : 1);
    }

    // The same config as in customerTap() with both callbacks set, but for a business login:
    // onPdfView is ignored and the tap stays with onTap.
    void businessTapStaysOnTap() {
        hometest::ApiEnvironment env;
        setLogin(env, u"garage"_qs);
        int taps = 0;
        JobsheetConfig c = jobsheetConfig(jobsheettest::job(u"5"_qs, u"Created"_qs));
        c.onTap = [&taps](JobsheetConfig::Record) -> QCoro::Task<> {
            ++taps;
            co_return;
        };
        c.onPdfView = [](JobsheetConfig::Record) -> QCoro::Task<> { co_return; };
        std::unique_ptr<JobsheetCard> card(corvane::makeJobsheetCard(c));
        testsupport::runTask(card->card()->inputs().onTap());
        QCOMPARE(taps, 1);
    }
};

// Works with real clicks in a shown window under a customer login, because only that view has the
// pill and the panel. A stub replaces the remark screen, and the requests it receives show what a
// card asks for when its panel opens.
class JobsheetCardPanelTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<QWidget> window;
    // One entry for each panel content built, in order of opening.
    QList<RemarkPanelRequest> panelRequests;

    // The window owns the card, so cleanup() destroys it. Needs the layout made in init().
    JobsheetCard* showCard(const QString& id, std::optional<QString> status = std::nullopt,
                           std::optional<QString> coreBusiness = std::nullopt) {
        JobsheetCard* card = corvane::makeJobsheetCard(
            jobsheetConfig(jobsheettest::job(id, std::move(status), std::move(coreBusiness))),
            window.get());
        window->layout()->addWidget(card);
        card->show();
        return card;
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        // Stored before any card is made; with a business type statusPill() and panel() would be
        // null and the clicks below would have no target.
        setLogin(*env, u"customer"_qs);
        window = std::make_unique<QWidget>();
        new QVBoxLayout(window.get());
        window->resize(600, 1200);
        window->show();
        panelRequests.clear();
        // The builder is shared by the whole process and this lambda captures the fixture, so
        // cleanup() must put the standard one back before the fixture is gone.
        corvane::RemarkPanelFactory::setBuilder(
            [this](const RemarkPanelRequest& request, QWidget* parent) {
                panelRequests.append(request);
                auto* stub = new QLabel(u"stub remarks "_qs + request.ownerId, parent);
                stub->setObjectName(u"stubRemarkScreen"_qs);
                // Gives the panel something to unfold to: panelRequest() waits for a height above
                // 100, which this minimum of 120 makes reachable.
                stub->setMinimumHeight(120);
                return stub;
            });
    }
    void cleanup() {
        // Destroys the cards first, so that a card still open gives up its id. The last line
        // checks that nothing remains in the shared group, and it stands at the end because a
        // failed check returns at once and would skip the rest of the teardown.
        window.reset();
        corvane::RemarkPanelFactory::resetBuilder();
        env.reset();
        QVERIFY(!jobGroup().openId());
    }

    void onePanelOpen_data() {
        QTest::addColumn<int>("cards");
        QTest::newRow("two cards") << 2;
        QTest::newRow("three cards") << 3;
    }
    // Opens the cards one after another without closing any by hand. With three cards, the click
    // on the second must leave "2" as the open id, with the first closed and the third untouched.
    void onePanelOpen() {
        QFETCH(int, cards);
        QList<JobsheetCard*> shown;
        // Ids count from 1, so the card at index i is expected under the id i + 1 in the loop
        // below.
        for (int i = 0; i < cards; ++i)
            shown.append(showCard(QString::number(i + 1), u"Created"_qs));
        for (int i = 0; i < cards; ++i) {
            QTest::mouseClick(shown.at(i)->statusPill(), Qt::LeftButton);
            QVERIFY(shown.at(i)->isPanelOpen());
            QCOMPARE(jobGroup().openId(), std::optional<QString>(QString::number(i + 1)));
            for (int j = 0; j < cards; ++j) {
                if (j != i)
                    QVERIFY(!shown.at(j)->isPanelOpen());
            }
        }
        // The loop has left this card open, so one more click on its pill closes it and empties
        // the group.
        JobsheetCard* last = shown.constLast();
        QTest::mouseClick(last->statusPill(), Qt::LeftButton);
        QVERIFY(!last->isPanelOpen());
        QVERIFY(!jobGroup().openId());
        // The panel counts as closed at once, but its content is dropped and the widget hidden
        // only later, so both are waited for.
        QTRY_VERIFY(!last->panel()->content());
        QTRY_VERIFY(last->panel()->isHidden());
    }

    void panelRequest() {
        JobsheetCard* card = showCard(u"12"_qs, u"In Process"_qs, u"LAUNDRY"_qs);
        QCOMPARE(card->statusPill()->text(), u"In Process"_qs);
        // A real status gives the pill a filled look; the transparent one belongs to the prompt
        // shown when there is no status.
        QVERIFY(!card->statusPill()->styleSheet().contains(u"transparent"_qs));
        QTest::mouseClick(card->statusPill(), Qt::LeftButton);
        QCOMPARE(panelRequests.size(), 1);
        // A reference into the list, valid only while no further request is appended, so no other
        // panel may be opened in this test.
        const RemarkPanelRequest& request = panelRequests.constFirst();
        QCOMPARE(request.ownerId, u"12"_qs);
        QCOMPARE(request.ownerKind, corvane::RemarkOwnerKind::JobSheet);
        // The tag is built from the record's id, so each job sheet gets a tag of its own: id 12
        // gives "jobsheet_12".
        QCOMPARE(request.controllerTag, u"jobsheet_12"_qs);
        QCOMPARE(request.currentStatus, std::optional<QString>(u"In Process"_qs));
        QCOMPARE(values(request.statusList),
                 values(corvane::StatusListHelper::getLaundryJobCardStatusList()));
        QVERIFY(card->panel()->content());
        // The content is there as soon as the panel opens, but the height grows over time, hence
        // the wait before the upper limit is checked.
        QTRY_VERIFY(card->panel()->height() > 100);
        QVERIFY(card->panel()->maximumHeight() <= corvane::RemarkFoldPanel::kMaxHeight);
    }

    // A card deleted while its panel is open has to release the group's id on its way out.
    // Otherwise the group would go on naming a card that no longer exists.
    void destroyingTheOpenCardClearsTheOpenId() {
        JobsheetCard* a = showCard(u"1"_qs);
        JobsheetCard* b = showCard(u"2"_qs);
        QTest::mouseClick(a->statusPill(), Qt::LeftButton);
        // Deleting a child directly is allowed in Qt: it takes itself out of its parent and
        // layout, so the window will not delete it again.
        delete a;
        QVERIFY(!jobGroup().openId());
        QTest::mouseClick(b->statusPill(), Qt::LeftButton);
        QCOMPARE(jobGroup().openId(), std::optional<QString>(u"2"_qs));
        QTest::mouseClick(b->statusPill(), Qt::LeftButton);
    }

    // A card can be given another record while its panel is open. The id decides what happens: the
    // same id keeps the panel open, a different one closes it, because the remarks shown belong to
    // the earlier job.
    void newRecordValues() {
        JobsheetCard* card = showCard(u"1"_qs, u"Created"_qs);
        QTest::mouseClick(card->statusPill(), Qt::LeftButton);
        // Same id, new status: the pill follows and the panel stays.
        card->setInputs(
            corvane::bindJobsheetCard(jobsheetConfig(jobsheettest::job(u"1"_qs, u"Ready"_qs))));
        QCOMPARE(card->currentStatus(), u"Ready"_qs);
        QCOMPARE(card->statusPill()->text(), u"Ready"_qs);
        QVERIFY(card->isPanelOpen());
        // Another id: the panel folds.
        card->setInputs(
            corvane::bindJobsheetCard(jobsheetConfig(jobsheettest::job(u"2"_qs, u"Ready"_qs))));
        QVERIFY(!card->isPanelOpen());
        QVERIFY(!jobGroup().openId());
        // The next click must register the new id "2"; a card that had kept the id from its
        // construction would open as "1".
        QTest::mouseClick(card->statusPill(), Qt::LeftButton);
        QCOMPARE(jobGroup().openId(), std::optional<QString>(u"2"_qs));
        QTest::mouseClick(card->statusPill(), Qt::LeftButton);
    }
};

// Runs the whole delete flow in an app window: button, confirm dialog, loading overlay, request to
// the API double, refresh of the home lists and the caller's onDelete.
class JobsheetCardDeleteTest : public QObject {
    Q_OBJECT
private:
    // The bare endpoint name as answer() and requestsTo() take it. Calls made on env->server
    // directly need "/api/" put in front.
    const QString kDelete = QStringLiteral("garage_shop_jobcard_delete");
    const QString kJobList = QStringLiteral("garage_shop_jobcard_list");
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;
    // A QPointer turns null when the page is destroyed, so the comparison with the current page
    // cannot pass on a stale address.
    QPointer<QWidget> page;
    int deleted = 0;

    // Puts the card on a page of its own, so that a flow which closes one layer too many would
    // remove that page and be noticed.
    JobsheetCard* showCard(const QString& id, bool withOnDelete = true) {
        JobsheetConfig c = jobsheetConfig(jobsheettest::job(id, u"Created"_qs));
        if (withOnDelete)
            c.onDelete = [this](JobsheetConfig::Record) -> QCoro::Task<> {
                ++deleted;
                co_return;
            };
        // Made without a parent and filled before the push; the route builder then just hands over
        // this one ready widget.
        auto* holder = new QWidget;
        new QVBoxLayout(holder);
        JobsheetCard* card = corvane::makeJobsheetCard(c, holder);
        holder->layout()->addWidget(card);
        (void)app->navigator.push([holder](const platform::nav::RouteSettings&) { return holder; },
                                  u"cardPage"_qs);
        page = holder;
        return card;
    }

    // The business home, its first load marked done so that only the card's refresh loads.
    static void registerHome() {
        auto home = std::make_shared<corvane::GarageEmpHomeController>();
        home->isDataInitialized = true;
        // Registered under its type in the shared registry, which is where a card that was never
        // given the controller can find it.
        platform::state::Registry::instance().put<corvane::GarageEmpHomeController>(home);
    }

    // Presses the delete button and returns the confirm dialog. The result is null when the card
    // does not offer exactly one button or no dialog turns up, so callers check it before using
    // it.
    corvane::CustomLogoutDialog* startDelete(JobsheetCard* card) {
        // A copy, which keeps the pressed callback alive while the events below are processed,
        // even if the card's inputs change meanwhile.
        const auto buttons = card->card()->inputs().customActionButtons;
        if (buttons.size() != 1)
            return nullptr;
        buttons.constFirst().onPressed();
        corvane::CustomLogoutDialog* dialog = nullptr;
        // The dialog is not expected right after the press, so events run until it exists and is
        // visible enough to be clicked.
        hometest::spinUntil([&] {
            dialog = app->window.findChild<corvane::CustomLogoutDialog*>();
            return dialog != nullptr && dialog->isVisible();
        });
        return dialog;
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        setLogin(*env, u"garage"_qs);
        app = std::make_unique<hometest::AppWindow>();
        app->window.resize(600, 900);
        app->window.show();
        // The lock is static and outlives each test. It is cleared here and again in cleanup(), so
        // a dialog left over from a failed test cannot disturb the next one.
        corvane::AppDialogHelper::resetLock();
        deleted = 0;
        // Answers for the two requests a refresh of the home may send. The delete endpoint gets
        // none here: each test that confirms sets its own.
        env->answer(kJobList, R"({"status":1,"data":[]})");
        env->answer(u"garage_shop_dashboard_overview"_qs, R"({"status":1})");
    }
    void cleanup() {
        corvane::AppDialogHelper::resetLock();
        // The window with its overlays and pages goes before the environment, the reverse of the
        // order in init().
        app.reset();
        env.reset();
    }

    void confirmDeletesAndRefreshes() {
        registerHome();
        env->answer(kDelete, R"({"status":1})");
        JobsheetCard* card = showCard(u"88"_qs);
        auto* dialog = startDelete(card);
        QVERIFY(dialog);
        QCOMPARE(dialog->confirmButton()->text(), u"Delete"_qs);
        QCOMPARE(dialog->cancelButton()->text(), u"Cancel"_qs);
        QVERIFY(dialog->findChild<QLabel*>() != nullptr);
        // Counted before confirming, so that only requests caused by the delete make the
        // difference below.
        const int listsBefore = int(env->requestsTo(kJobList).size());
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        // onDelete is the signal that the flow is through. The list request is checked right after
        // it without another wait, so the refresh has to be started before onDelete is called.
        QVERIFY(hometest::spinUntil([&] { return deleted == 1; }));
        const auto requests = env->requestsTo(kDelete);
        QCOMPARE(requests.size(), 1);
        // The request carries the job's id and nothing else.
        QCOMPARE(hometest::keysOf(requests.constFirst()), QStringList{u"jobsheet_id"_qs});
        QVERIFY(env->requestsTo(kJobList).size() > listsBefore);
        // By now both the confirm dialog and the loading overlay must be gone.
        QCOMPARE(app->overlays->modalCount(), 0);
    }

    void cancelSendsNothing() {
        JobsheetCard* card = showCard(u"88"_qs);
        auto* dialog = startDelete(card);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([&] { return app->overlays->modalCount() == 0; }));
        // One more round of events, so that a request sent in spite of the cancel would be seen by
        // the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(env->requestsTo(kDelete).size(), 0);
        QCOMPARE(deleted, 0);
    }

    void refusalRefreshesNothing() {
        registerHome();
        // The request itself succeeds, but status 0 in the body means refused. The user must get a
        // message, and neither the refresh nor onDelete may follow.
        env->answer(kDelete, R"({"status":0,"message":"Not allowed"})");
        JobsheetCard* card = showCard(u"88"_qs);
        auto* dialog = startDelete(card);
        QVERIFY(dialog);
        const int listsBefore = int(env->requestsTo(kJobList).size());
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kDelete, 1));
        // Waits for both signs of the end, the closed overlay and the toast; the request reaching
        // the server does not yet mean that its answer was handled.
        QVERIFY(hometest::spinUntil(
            [&] { return app->overlays->modalCount() == 0 && !app->toast().isEmpty(); }));
        QCoreApplication::processEvents();
        QCOMPARE(int(env->requestsTo(kJobList).size()), listsBefore);
        QCOMPARE(deleted, 0);
    }

    // registerHome() is left out here: with no home controller there is nothing to refresh, so no
    // list request goes out, yet the caller still learns of the delete.
    void withoutHomeOnDeleteStillRuns() {
        env->answer(kDelete, R"({"status":1})");
        JobsheetCard* card = showCard(u"88"_qs);
        auto* dialog = startDelete(card);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([&] { return deleted == 1; }));
        QCOMPARE(env->requestsTo(kJobList).size(), 0);
    }

    void closesOnlyItsOwnOverlay() {
        // The answer is held back, so the request stays open and the loading overlay stays up
        // until releaseHeld() is called.
        env->server.setAnswer(u"/api/"_qs + kDelete,
                              testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        JobsheetCard* card = showCard(u"88"_qs);
        auto* dialog = startDelete(card);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForHeld(1));
        // The loading overlay is up; another dialog opens over it meanwhile.
        QCOMPARE(app->overlays->modalCount(), 1);
        // Watches the foreign dialog: the pointer turns null if the delete flow destroys it.
        QPointer<QLabel> mine = new QLabel(u"mine"_qs);
        app->overlays->showDialog(mine);
        QCOMPARE(app->overlays->modalCount(), 2);
        // The card's overlay now lies below the other dialog. Closing simply the topmost one would
        // take away "mine" and leave the loading overlay behind.
        QVERIFY(env->server.releaseHeld());
        QVERIFY(hometest::spinUntil([&] { return deleted == 1; }));
        QVERIFY(mine);
        // From two down to one: the loading overlay is gone and the foreign dialog remains.
        QCOMPARE(app->overlays->modalCount(), 1);
        // The card's page is still the current one, so the flow did not pop a route in place of
        // its overlay.
        QCOMPARE(app->navigator.currentPage(), page.data());
    }
};

// Each of the three classes is registered by itself, since they need different fixtures: none, a
// plain window, and a full app window.
VELKORA_TEST(JobsheetCardRulesTest)
VELKORA_TEST(JobsheetCardPanelTest)
VELKORA_TEST(JobsheetCardDeleteTest)

#include "tst_jobsheet_card.moc"
