// The customer home's "Reminder Card" tab: the card's values, the history action of a vehicle
// and of a shop reminder, the partner's phone behind call and WhatsApp, a status saved through
// the card's remark panel, and dates kept apart from the "Job Card" tab's.
#include "user_home_fixture.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/cards/reminder/reminders_card.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/remark/generic_remark_screen.h"
#include "corvane/widget/screen/remark/remark_screen_panel.h"
#include "platform/json/json.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using corvane::UserHome;
using userhometest::HomeWindow;

namespace {

// Two rows that differ in what they leave out. Row 51 has a vehicle, kilometres and a business
// name but no reminder_status; row 52 has a status and a shop product but no vehicle_id,
// kilometres or business_name. The gaps matter: the first test checks the fallback shown for them,
// so filling one in here changes what it proves.
QByteArray reminders() {
    return R"json({"status":1,"total_page":1,"data":[
{"id":51,"vehicle_id":7,"job_card_number":"JC-51","next_reminder_km":"4500",
 "days_until_reminder":"12","vehicle_info":{"vehicle_number":"GJ01 KL 4455"},
 "profile_info":{"business_name":"Shree Auto Works"}},
{"id":52,"reminder_status":"Call Back","shopproduct":{"name":"Mixer Grinder"},
 "profile_info":{"partners":[{"username":"Mehul","phoneno":"9000000003"}]}}]})json";
}

// One reminder row as the list answers it.
QByteArray oneReminder(const QByteArray& row) {
    // The row is spliced in as raw text, so it has to be one complete JSON object. The tail closes
    // the data array and then the outer object.
    return QByteArray(R"json({"status":1,"total_page":1,"data":[)json") + row + "]}";
}

// The reminder card shown on the tab once its list has come (null when it did not).
corvane::RemindersCard* shownCard(HomeWindow& w) {
    // The switch comes first because the loop below only looks for the card and does nothing to
    // bring it up.
    UserHome::changeSubTab(UserHome::ReminderCard);
    corvane::RemindersCard* card = nullptr;
    userhometest::spinUntil([&] {
        w.settle();
        const auto cards = w.home()->findChildren<corvane::RemindersCard*>();
        // Reset to null on each pass unless exactly one card exists, so a pointer found in an
        // earlier pass is not kept after its card has gone.
        card = cards.size() == 1 ? cards.first() : nullptr;
        return card != nullptr;
    });
    return card;
}

} // namespace

// Each test builds its own HomeWindow and sets the canned answers before loaded(), so no list or
// tab state carries over. Slots ending in _data feed the test of the same name, which Qt Test runs
// once per row.
class CustomerRemindersTest : public QObject {
    Q_OBJECT
private slots:
    void cardsShowTheReminderValues() {
        HomeWindow w;
        w.env.answer("customer_reminder_jobsheet_list", reminders());
        QVERIFY(w.loaded());
        // The tab is addressed by its bare index here, and the title check that follows ties that
        // index to the reminder tab.
        UserHome::changeSubTab(3);
        QCOMPARE(w.page(3)->tab().title, QStringLiteral("Reminder Card"));
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.home()->findChildren<corvane::RemindersCard*>().size() == 2;
        }));
        // The two cards are told apart by id, not by their place in the search result. Whatever is
        // not 51 counts as the shop card, so if neither card were 51, vehicle would stay null and
        // the check after the loop would fail.
        const auto cards = w.home()->findChildren<corvane::RemindersCard*>();
        corvane::RemindersCard* vehicle = nullptr;
        corvane::RemindersCard* shop = nullptr;
        for (auto* card : cards)
            (card->id() == QStringLiteral("51") ? vehicle : shop) = card;
        QVERIFY(vehicle && shop);
        QCOMPARE(vehicle->statusText(), QStringLiteral("Unknown"));
        QCOMPARE(shop->statusText(), QStringLiteral("Call Back"));
        const auto& vehicleInputs = vehicle->card()->inputs();
        // The answer holds the kilometres as the text "4500" and the getter gives the number 4500.
        // The shop row has no such key and gives 0, not an empty optional.
        QCOMPARE(vehicleInputs.getNextReminderKm(), std::optional<qint64>(4500));
        QCOMPARE(shop->card()->inputs().getNextReminderKm(), std::optional<qint64>(0));
        QCOMPARE(shop->card()->inputs().getOwnerName(),
                 std::optional<QString>(QStringLiteral("Unknown Business")));
        QCOMPARE(vehicleInputs.getVehicleNumber(),
                 std::optional<QString>(QStringLiteral("GJ01 KL 4455")));
        // With no vehicle_info in the row, the product's name takes the place of the vehicle
        // number.
        QCOMPARE(shop->card()->inputs().getVehicleNumber(),
                 std::optional<QString>(QStringLiteral("Mixer Grinder")));
        // The history: the vehicle's, none for a shop reminder (nothing opens, no toast).
        const auto& list = w.controller().reminderList;
        // Relies on the controller keeping the rows in the answer's order: index 0 is row 51,
        // whose numeric vehicle_id 7 comes back as the text "7", and index 1 is row 52, which has
        // none.
        QCOMPARE(UserHome::reminderHistoryVehicleId(list.at(0)),
                 std::optional<QString>(QStringLiteral("7")));
        QCOMPARE(UserHome::reminderHistoryVehicleId(list.at(1)), std::nullopt);
        // Compared with the count after the action, so requests made earlier do not affect the
        // result.
        const int before = w.requests("repair_history_list");
        // The callback is set for a shop reminder too; it is running it that must have no effect.
        QVERIFY(shop->card()->inputs().onHistory);
        testsupport::runTask(shop->card()->inputs().onHistory());
        w.settle();
        QCOMPARE(w.requests("repair_history_list"), before);
        QVERIFY(w.toast().isEmpty());
    }

    // The kilometres line as the card shows it, from a text or a number, none without them;
    // call and WhatsApp reach the first partner's phone, and do nothing without partners.
    void reminderLineAndPartner_data() {
        // Column names and types must match the QFETCH calls in the test, because Qt looks them up
        // by name at run time.
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("phone");
        QTest::newRow("km as text, no partners")
            << QByteArray(R"({"id":51,"next_reminder_km":"4500","days_until_reminder":"12",
"profile_info":{"business_name":"Shree Auto Works"}})")
            << "Due Days: 12 • KM: 4500"
            << "";
        // Differs from the first row in two ways: the kilometres are a JSON number and partners is
        // present but empty. Both rows must give the same line and no phone.
        QTest::newRow("km as a number, empty partners")
            << QByteArray(R"({"id":51,"next_reminder_km":4500,"days_until_reminder":"12",
"profile_info":{"business_name":"Shree Auto Works","partners":[]}})")
            << "Due Days: 12 • KM: 4500"
            << "";
        QTest::newRow("no km, a partner")
            << QByteArray(R"({"id":51,"days_until_reminder":"12","profile_info":{"partners":[
{"username":"Mehul","countryCode":"+91","phoneno":"9000000003"}]}})")
            << "Due Days: 12"
            << "9000000003";
    }
    void reminderLineAndPartner() {
        QFETCH(QByteArray, row);
        QFETCH(QString, line);
        QFETCH(QString, phone);
        HomeWindow w;
        w.env.answer("customer_reminder_jobsheet_list", oneReminder(row));
        // Answered for the rows without a phone as well, so a count of zero there comes from the
        // callback itself and not from a lacking answer.
        w.env.answer("direct_whatsapp_send_message", R"json({"status":1})json");
        QVERIFY(w.loaded());
        corvane::RemindersCard* card = shownCard(w);
        QVERIFY(card != nullptr);
        // Found by object name, so renaming the label in the card breaks this test.
        auto* shown = card->findChild<QLabel*>(QStringLiteral("reminderLine"));
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->text(), line);
        const auto& inputs = card->card()->inputs();
        // A missing number and an empty one are treated alike here, which lets both rows without a
        // partner share one expectation.
        QCOMPARE(inputs.getOwnerMobileNumber().value_or(QString()), phone);

        QVERIFY(inputs.onCall && inputs.onWhatsApp);
        // Call runs before WhatsApp because the check below takes the first launched address to be
        // the dialled one.
        testsupport::runTask(inputs.onCall());
        testsupport::runTask(inputs.onWhatsApp());
        w.settle();
        const auto launched = w.env.fakes.urlLauncher->launched();
        if (phone.isEmpty()) {
            QVERIFY(launched.isEmpty());
            QCOMPARE(w.requests("direct_whatsapp_send_message"), 0);
            QVERIFY(w.toast().isEmpty());
        } else {
            QVERIFY(!launched.isEmpty());
            // The row keeps the country code and number apart, so for "9000000003" the address
            // must read tel:+919000000003. Later launches are left unchecked.
            QCOMPARE(launched.first().toString(), QStringLiteral("tel:+91") + phone);
            QCOMPARE(w.requests("direct_whatsapp_send_message"), 1);
            QCOMPARE(hometest::textOf(w.last("direct_whatsapp_send_message"), "id"),
                     QStringLiteral("51"));
            QCOMPARE(hometest::textOf(w.last("direct_whatsapp_send_message"), "type"),
                     QStringLiteral("inquiry"));
        }
    }

    // A status picked in the card's remark panel is sent by nothing of the tab's; once the
    // panel saved a remark with it, the card and its row show it (in memory: nothing else is
    // asked). A remark saved without a status, or refused, leaves the status as it was.
    void statusSavedInThePanel_data() {
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QByteArray>("saveAnswer");
        QTest::addColumn<bool>("shown");
        // The card changes only when a status was picked and the save was accepted. The other two
        // rows each drop one of these conditions.
        QTest::newRow("saved with a status") << true << QByteArray(R"({"status":1})") << true;
        QTest::newRow("saved without a status") << false << QByteArray(R"({"status":1})") << false;
        QTest::newRow("refused") << true << QByteArray(R"({"status":0,"message":"No"})") << false;
    }
    void statusSavedInThePanel() {
        QFETCH(bool, pick);
        QFETCH(QByteArray, saveAnswer);
        QFETCH(bool, shown);
        // The app's remark panel, as the start-up installs it.
        corvane::RemarkPanelFactory::setBuilder(&corvane::buildRemarkScreenPanel);
        // The builder is static state shared with other tests. The guard resets it even when a
        // failed QVERIFY returns early, and being declared before the window, it runs after the
        // window is destroyed.
        const auto restore = qScopeGuard([] { corvane::RemarkPanelFactory::resetBuilder(); });
        HomeWindow w;
        w.env.answer("customer_reminder_jobsheet_list",
                     oneReminder(R"({"id":51,"vehicle_id":7,"days_until_reminder":"12"})"));
        w.env.answer("garage_shop_customer_jobsheet_remark_list",
                     R"json({"status":1,"data":[]})json");
        w.env.answer("garage_shop_customer_jobsheet_remark_add_update", saveAnswer);
        QVERIFY(w.loaded());
        // A QPointer turns null if the card is deleted, so the later check on it detects a rebuilt
        // card instead of reading freed memory.
        QPointer<corvane::RemindersCard> card = shownCard(w);
        QVERIFY(card);
        QCOMPARE(card->statusText(), QStringLiteral("Unknown"));
        QVERIFY(card->statusButton() != nullptr);
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        QVERIFY(card->isPanelOpen());
        // Jumps the unfolding to its end instead of waiting for it, so the panel is at its final
        // size before its widgets are clicked. There may be no animation, hence the null test.
        if (QPropertyAnimation* unfolding = card->panel()->animation())
            unfolding->setCurrentTime(unfolding->duration());
        // The cast succeeds only if the panel's content came from the builder installed above.
        auto* screen = qobject_cast<corvane::GenericRemarkScreen*>(card->panel()->content());
        QVERIFY(screen != nullptr);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("garage_shop_customer_jobsheet_remark_list") >= 1;
        }));
        corvane::StatusDropDownChip* chip = nullptr;
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            // Looked up afresh on each pass, and accepted only once it has a height, since a click
            // needs a laid-out widget to land on.
            chip = screen->findChild<corvane::StatusDropDownChip*>();
            return chip != nullptr && chip->height() > 0;
        }));
        QString status;
        // Taken before picking because it serves twice: as the list that must be unchanged after
        // the pick, and as the offset that separates later calls from earlier ones.
        const QStringList before = w.env.endpointsCalled();
        if (pick) {
            QTest::mouseClick(chip, Qt::LeftButton);
            // The dialog opens after a delay, so the test clock is moved on by that amount instead
            // of waiting in real time.
            w.env.clock.advance(corvane::StatusDropDownChip::openDelayMs);
            corvane::StatusSelectionDialog* dialog = nullptr;
            QVERIFY(userhometest::spinUntil([&] {
                w.settle();
                dialog = qobject_cast<corvane::StatusSelectionDialog*>(w.top());
                return dialog != nullptr;
            }));
            corvane::StatusGridCell* picked = nullptr;
            // Takes the first cell whose value is not time related; the null test keeps later
            // matches from replacing it.
            for (auto* cell : dialog->cells())
                if (picked == nullptr &&
                    !corvane::GenericRemarkScreen::isTimeRelated(cell->entry().value))
                    picked = cell;
            QVERIFY(picked != nullptr);
            // Copied before the click, because the click closes the dialog that owns the cell.
            status = picked->entry().value;
            QTest::mouseClick(picked, Qt::LeftButton);
            QVERIFY(userhometest::spinUntil([&] {
                w.settle();
                return qobject_cast<corvane::StatusSelectionDialog*>(w.top()) == nullptr;
            }));
            // Picked, not saved: nothing was sent and the card keeps its status.
            QCOMPARE(w.env.endpointsCalled(), before);
            QVERIFY(card);
            QCOMPARE(card->statusText(), QStringLiteral("Unknown"));
        }
        QTest::keyClicks(screen->remarkField()->editor(), QStringLiteral("Will come on Monday"));
        QTest::mouseClick(screen->sendButton(), Qt::LeftButton);
        // The request count alone is not enough: the request can be counted while its answer is
        // still being handled, so the wait also needs the submitting state to end.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("garage_shop_customer_jobsheet_remark_add_update") == 1 &&
                   !screen->isSubmitting();
        }));
        w.settle();
        QCOMPARE(
            hometest::textOf(w.last("garage_shop_customer_jobsheet_remark_add_update"), "status"),
            status);
        // Only the panel's own save (and its reload of the thread after a save) went out.
        QStringList sent = w.env.endpointsCalled().mid(before.size());
        // Removes the two expected endpoints however often they occur; a call to another one stays
        // in the list and fails the comparison.
        sent.removeAll(QStringLiteral("garage_shop_customer_jobsheet_remark_add_update"));
        sent.removeAll(QStringLiteral("garage_shop_customer_jobsheet_remark_list"));
        QCOMPARE(sent, QStringList{});
        const QString expected = shown ? status : QStringLiteral("Unknown");
        // The row came without a status, so the unsaved cases compare the same "Unknown" that the
        // card shows for a missing one.
        QCOMPARE(w.controller().reminderList.at(0).reminderStatus.value_or("Unknown"), expected);
        // Searched for again instead of using the earlier pointer, since the card may have been
        // replaced after the save.
        corvane::RemindersCard* now = nullptr;
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            const auto cards = w.home()->findChildren<corvane::RemindersCard*>();
            now = cards.size() == 1 ? cards.first() : nullptr;
            return now != nullptr;
        }));
        QCOMPARE(now->statusText(), expected);
        QCOMPARE(now->card()->inputs().getStatus(), expected);
    }

    void datesStayWithTheirTab() {
        HomeWindow w;
        w.env.answer("customer_reminder_jobsheet_list", reminders());
        QVERIFY(w.loaded());
        UserHome::changeSubTab(3);
        const int before = w.requests("customer_reminder_jobsheet_list");
        // Calls the tab's preset handler directly, without going through the widget that offers
        // the presets.
        w.page(3)->tab().onPresetSelected(QStringLiteral("Last 7 Days"));
        // The tab's own first load may still go out after the count was taken: wait for the
        // preset's request, the newest one with the dates.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_reminder_jobsheet_list") > before &&
                   hometest::keysOf(w.last("customer_reminder_jobsheet_list"))
                       .contains(QStringLiteral("start_date"));
        }));
        UserHome::changeSubTab(1);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_jobsheet_dashboard_list") >= 1;
        }));
        // Separation is checked twice: the job card request carries no start date, and the
        // controller's stored preset for that tab is still empty.
        QVERIFY(!hometest::keysOf(w.last("customer_jobsheet_dashboard_list"))
                     .contains(QStringLiteral("start_date")));
        QVERIFY(w.controller().jobDatePreset.get().isEmpty());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
VELKORA_TEST(CustomerRemindersTest)
#include "tst_customer_reminders.moc"
