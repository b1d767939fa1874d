// The real Reminder and Inquiry tabs on the business homes, offscreen against the API double,
// driven with mouse events: the Inquiry tab's floating add button opens the customer form for
// a new customer with an inquiry and the leads reload when it closes; the reminder card's
// status button opens the remark panel, where a picked status is posted and a refused answer
// leaves the card's status; the employee's "Last 7 Days" on the Inquiry tab.
#include "corvane/screens_garage_home/garage_home_fixture.h"
#include "corvane/screens_shop_home/shop_home_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/cards/reminder/reminders_card.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/preset_menu_key.h"
#include "corvane/widget/screen/customer/ui/customer_form.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "corvane/widget/screen/remark/remark_screen_panel.h"
#include "corvane/widget/web_menu_item.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTest>

using garagehometest::HomeFixture;
using garagehometest::spinUntil;
using hometest::answerOf;
using hometest::textOf;

namespace {

// Runs whole home screens against canned API answers and checks both what the user sees and what
// is posted. A test builds a fixture, sets the answers, changes to a tab and waits with spinUntil
// until the records have arrived; then it clicks and waits again for the request, page or dialog
// that follows. Request counts are taken just before the decisive click, so that earlier loads are
// not mistaken for its effect. The remark panel builder and the dialog lock are static state
// shared between tests, which is why they are set and reset around each one.
const QByteArray kReminders = R"({"status": 1, "data": [
 {"id": 4, "reminder_status": "Pending", "bill_amount": 700, "days_until_reminder": 5,
  "vehicle_id": 8, "vehicle_info": {"vehicle_number": "MH12AB4410", "vehicle_name": "City"},
  "shopcustomer": {"username": "Ravi Kumar", "countryCode": "91", "phoneno": "9820012345"}}
]})";
// Holds exactly one lead, so a leadList of size 1 tells the tests that this answer has been taken
// in.
const QByteArray kLeads = R"({"status": 1, "totalPage": 1, "leads": [
 {"id": 3, "name": "Meera Nair", "status": "New Lead", "phoneno": "9820099999"}
]})";

// The page of the tab titled `title`.
corvane::HomeTabPage* pageTitled(corvane::GenericHome* home, const QString& title) {
    // The title must match exactly and the first match wins. Without one the result is null, which
    // callers check before use.
    for (int i = 0; i < home->tabCount(); ++i)
        if (home->page(i)->tab().title == title)
            return home->page(i);
    return nullptr;
}

// Gives -1 when no tab has the title, so a caller that needs the tab should check the result
// before passing it to changeTab.
int indexTitled(corvane::GenericHome* home, const QString& title) {
    for (int i = 0; i < home->tabCount(); ++i)
        if (home->page(i)->tab().title == title)
            return i;
    return -1;
}

// Compares the whole label text, not a part of it. The search covers nested labels and does not
// ask whether they are visible.
bool showsText(const QWidget* page, const QString& text) {
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

} // namespace

class HomeTabsDrivenTest : public QObject {
    Q_OBJECT
private slots:
    // Set before every test, since cleanup resets the builder after each one. The status button
    // test needs it for the panel's content.
    void init() { corvane::RemarkPanelFactory::setBuilder(&corvane::buildRemarkScreenPanel); }
    void cleanup() {
        corvane::RemarkPanelFactory::resetBuilder();
        corvane::AppDialogHelper::resetLock();
    }

    // The floating add button of the Inquiry tab opens "Add Customer & Inquiry"; going back
    // without saving reloads the leads with the shown search and range.
    void inquiryAddButtonOpensTheCustomerForm_data() {
        QTest::addColumn<bool>("shop");
        QTest::addColumn<bool>("employee");
        // Two rows cover both kinds of home and both roles without running all four combinations.
        QTest::newRow("garage owner") << false << false;
        QTest::newRow("shop employee") << true << true;
    }
    void inquiryAddButtonOpensTheCustomerForm() {
        QFETCH(bool, shop);
        QFETCH(bool, employee);
        // Only one of the two fixtures is built. The raw pointers below point into it, so these
        // owners must stay alive to the end of the test.
        std::unique_ptr<HomeFixture> garage;
        std::unique_ptr<shophometest::ShopFixture> shopHome;
        hometest::ApiEnvironment* env = nullptr;
        platform::nav::Navigator* navigator = nullptr;
        corvane::GarageHomeFrame* frame = nullptr;
        if (shop) {
            shopHome = std::make_unique<shophometest::ShopFixture>(employee);
            QVERIFY(shopHome->loaded());
            env = &shopHome->env;
            navigator = &shopHome->navigator;
            frame = shopHome->home();
        } else {
            garage = std::make_unique<HomeFixture>(employee);
            QVERIFY(garage->loaded());
            env = &garage->env;
            navigator = &garage->navigator;
            frame = garage->home();
        }
        // Set before the tab changes, so that the lead request made for the Inquiry tab finds its
        // answer.
        env->answer("lead_list", kLeads);
        env->answer("customer_list", answerOf({{"status", 1}}));
        corvane::GenericHome* home = frame->genericHome();
        const int inquiry = indexTitled(home, QStringLiteral("Inquiry"));
        // Rejects -1 for a missing tab and also 0, so changeTab really has to move away from the
        // first tab.
        QVERIFY(inquiry > 0);
        home->changeTab(inquiry);
        auto& controller = *frame->homeController();
        QVERIFY(spinUntil([&] { return controller.leadList.size() == 1; }));
        // The filters are set to values unlike the defaults so that the later reload can be
        // recognised by them. The range is the whole of February in a leap year, 1 to 29.
        controller.leadSearch.set(QStringLiteral("Meera"));
        controller.leadStartDate.set(QDate(2024, 2, 1));
        controller.leadEndDate.set(QDate(2024, 2, 29));

        QAbstractButton* add = home->floatingAddButton();
        QVERIFY(add);
        // Visibility is asked relative to the home, so the check does not depend on whether the
        // home's own window is shown.
        QVERIFY(spinUntil([&] { return add->isVisibleTo(home); }));
        // Counted after the filters are set and before the click, so only requests made from here
        // on can satisfy the wait after going back.
        const auto before = env->requestsTo(QStringLiteral("lead_list")).size();
        QTest::mouseClick(add, Qt::LeftButton);
        corvane::CustomerForm* form = nullptr;
        QVERIFY(spinUntil([&] {
            // The cast gives null while another page is on top, so the wait ends only once the
            // customer form is the current page.
            form = qobject_cast<corvane::CustomerForm*>(navigator->currentPage());
            return form != nullptr;
        }));
        QVERIFY(showsText(form, QStringLiteral("Add Customer & Inquiry")));

        navigator->back();
        QVERIFY(spinUntil(
            [&] { return env->requestsTo(QStringLiteral("lead_list")).size() > before; }));
        // The last request is the one examined, because the wait accepts any number of new ones.
        // Dates are sent as year-month-day.
        const auto reload = env->requestsTo(QStringLiteral("lead_list")).last();
        QCOMPARE(textOf(reload, "search"), QStringLiteral("Meera"));
        QCOMPARE(textOf(reload, "start_date"), QStringLiteral("2024-02-01"));
        QCOMPARE(textOf(reload, "end_date"), QStringLiteral("2024-02-29"));
    }

    // The status button opens the remark panel; a status picked there is posted; an accepted
    // answer shows the new status, a refused one its message and the old status.
    void reminderStatusThroughThePanel_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        // The toast column stays empty here because the accepted branch returns before it is read.
        QTest::newRow("accepted") << answerOf({{"status", 1}, {"message", "Updated"}}) << true
                                  << "";
        QTest::newRow("refused") << answerOf({{"status", 0}, {"message", "Reminder is locked"}})
                                 << false << "Reminder is locked";
    }
    void reminderStatusThroughThePanel() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        HomeFixture f(false);
        // These answers are in place before the home loads, so no request for them can go out
        // earlier than its answer.
        f.env.answer("garage_shop_jobcard_reminder_list", kReminders);
        f.env.answer("garage_shop_customer_jobsheet_remark_list", answerOf({{"status", 1}}));
        f.env.answer("garage_shop_jobcard_reminder_status_update", answer);
        QVERIFY(f.loaded());
        f.home()->genericHome()->changeTab(indexTitled(f.home()->genericHome(), "Reminder"));
        QVERIFY(spinUntil([&f] { return f.shown<corvane::RemindersCard>().size() == 1; }));
        // A QPointer becomes null if the list rebuilds and deletes the card, and the wait below
        // tests it before reaching for the panel.
        QPointer<corvane::RemindersCard> card = f.shown<corvane::RemindersCard>().first();
        QCOMPARE(card->statusText(), QStringLiteral("Pending"));
        QVERIFY(card->statusButton());

        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        QVERIFY(card->isPanelOpen());
        corvane::StatusDropDownChip* chip = nullptr;
        QVERIFY(spinUntil([&] {
            // The chip is looked up afresh on each try and reset to null when the content is
            // absent, so no pointer from an earlier try is kept.
            chip = card && card->panel()->content()
                       ? card->panel()->content()->findChild<corvane::StatusDropDownChip*>()
                       : nullptr;
            return chip != nullptr && chip->isVisibleTo(card);
        }));
        // The box unfolds with an animation: it is taken to its end, and the chip laid out.
        if (QPropertyAnimation* unfolding = card->panel()->animation())
            unfolding->setCurrentTime(unfolding->duration());
        // QTest clicks the centre of a widget, so the chip must have a real height before it can
        // be hit.
        QVERIFY(spinUntil([&] { return chip->height() > 0; }));
        QTest::mouseClick(chip, Qt::LeftButton);
        // The chip's opening delay is passed by moving the environment's clock, not by waiting in
        // real time.
        f.env.clock.advance(corvane::StatusDropDownChip::openDelayMs);
        corvane::StatusSelectionDialog* dialog = nullptr;
        QVERIFY(spinUntil([&] {
            dialog = qobject_cast<corvane::StatusSelectionDialog*>(f.overlays->topModalContent());
            return dialog != nullptr;
        }));
        QWidget* picked = nullptr;
        QString status;
        // Takes the first cell that differs from the current status, so the pick is a real change
        // and the test does not depend on which statuses the dialog offers or their order.
        for (auto* cell : dialog->cells()) {
            if (cell->entry().value != QLatin1String("Pending")) {
                picked = cell;
                status = cell->entry().value;
                break;
            }
        }
        QVERIFY(picked);
        // Both outcomes are measured against this count: an accepted change must raise it and a
        // refused one must leave it alone.
        const auto listed = f.requests("garage_shop_jobcard_reminder_list");
        QTest::mouseClick(picked, Qt::LeftButton);
        QVERIFY(spinUntil(
            [&f] { return f.requests("garage_shop_jobcard_reminder_status_update") == 1; }));
        const auto sent =
            f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_status_update")).last();
        // 4 is the reminder's own id in kReminders. Its vehicle id is 8, so sending the wrong one
        // would show here.
        QCOMPARE(textOf(sent, "jobsheet_id"), QStringLiteral("4"));
        QCOMPARE(textOf(sent, "reminder_status"), status);
        if (accepted) {
            // The row takes the status and the list reloads quietly.
            QVERIFY(spinUntil([&] {
                return f.controller().reminderList.get().first().reminderStatus == status;
            }));
            QVERIFY(spinUntil(
                [&] { return f.requests("garage_shop_jobcard_reminder_list") > listed; }));
            return;
        }
        // The toast is null until one is shown, so it is tested first. Waiting for it also proves
        // the refusal has arrived; before that, the checks below would pass merely because nothing
        // had happened yet.
        QVERIFY(spinUntil([&f, &toast] {
            return f.overlays->toast() && f.overlays->toast()->text().contains(toast);
        }));
        QCOMPARE(f.controller().reminderList.get().first().reminderStatus,
                 QStringLiteral("Pending"));
        // The cards are fetched again instead of using the earlier pointer, so the check covers
        // what is on screen after the refusal.
        const auto cards = f.shown<corvane::RemindersCard>();
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.first()->statusText(), QStringLiteral("Pending"));
        QCOMPARE(f.requests("garage_shop_jobcard_reminder_list"), listed);
    }

    // The employee picks "Last 7 Days" in the Inquiry tab's date menu: "lead_list" is posted
    // once, with the seven days up to today.
    void employeeLastSevenDays_data() {
        QTest::addColumn<bool>("shop");
        QTest::newRow("garage employee") << false;
        QTest::newRow("shop employee") << true;
    }
    void employeeLastSevenDays() {
        QFETCH(bool, shop);
        std::unique_ptr<HomeFixture> garage;
        std::unique_ptr<shophometest::ShopFixture> shopHome;
        hometest::ApiEnvironment* env = nullptr;
        corvane::GarageHomeFrame* frame = nullptr;
        if (shop) {
            // Passing true builds the employee's home, as the role flag does in the add button
            // test.
            shopHome = std::make_unique<shophometest::ShopFixture>(true);
            QVERIFY(shopHome->loaded());
            env = &shopHome->env;
            frame = shopHome->home();
        } else {
            garage = std::make_unique<HomeFixture>(true);
            QVERIFY(garage->loaded());
            env = &garage->env;
            frame = garage->home();
        }
        env->answer("lead_list", kLeads);
        corvane::GenericHome* home = frame->genericHome();
        home->changeTab(indexTitled(home, QStringLiteral("Inquiry")));
        QVERIFY(spinUntil([&] { return frame->homeController()->leadList.size() == 1; }));
        corvane::HomeTabPage* page = pageTitled(home, QStringLiteral("Inquiry"));
        QVERIFY(page);
        corvane::WebPresetDropdown* dates = nullptr;
        // The dropdown is asked for on every try, since the key may have none yet, and must be
        // visible in the page before its button is clicked.
        QVERIFY(spinUntil([&] {
            dates = page->dateMenuKey()->dropdown();
            return dates && dates->isVisibleTo(page);
        }));
        // The tab's first load is already counted here, so exactly one more request is expected
        // from the menu choice.
        const auto before = env->requestsTo(QStringLiteral("lead_list")).size();
        QTest::mouseClick(dates->calendarButton(), Qt::LeftButton);
        corvane::WebMenuItem* lastSeven = nullptr;
        // The entry is found by its full label, not by position. If there is none the pointer
        // stays null and the check below stops the test before the click.
        for (auto* item : dates->menuItems())
            if (item->label() == QLatin1String("Last 7 Days"))
                lastSeven = item;
        QVERIFY(lastSeven);
        QTest::mouseClick(lastSeven, Qt::LeftButton);
        QVERIFY(spinUntil(
            [&] { return env->requestsTo(QStringLiteral("lead_list")).size() == before + 1; }));
        // Nothing more follows the one request.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // Read again after the events have run, because the wait above ends at the first new
        // request and a second could still follow.
        const auto requests = env->requestsTo(QStringLiteral("lead_list"));
        QCOMPARE(requests.size(), before + 1);
        // The fake clock stands at 1 March 2024.
        QCOMPARE(textOf(requests.last(), "start_date"), QStringLiteral("2024-02-24"));
        // Today counts as one of the seven: 24 to 29 February is six days in a leap year, and 1
        // March is the seventh.
        QCOMPARE(textOf(requests.last(), "end_date"), QStringLiteral("2024-03-01"));
    }
};

VELKORA_TEST(HomeTabsDrivenTest)
#include "tst_home_tabs_driven.moc"
