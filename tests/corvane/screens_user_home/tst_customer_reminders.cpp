// The customer home's "Reminder Card" tab: the card's values, the history action of a vehicle
// and of a shop reminder, and dates kept apart from the "Job Card" tab's.
#include "user_home_fixture.h"

#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/reminder/reminders_card.h"
#include "platform/json/json.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::UserHome;
using userhometest::HomeWindow;

namespace {

QByteArray reminders() {
    return R"json({"status":1,"total_page":1,"data":[
{"id":51,"vehicle_id":7,"job_card_number":"JC-51","next_reminder_km":"4500",
 "days_until_reminder":"12","vehicle_info":{"vehicle_number":"GJ01 KL 4455"},
 "profile_info":{"business_name":"Shree Auto Works"}},
{"id":52,"reminder_status":"Call Back","shopproduct":{"name":"Mixer Grinder"},
 "profile_info":{"partners":[{"username":"Mehul","phoneno":"9000000003"}]}}]})json";
}

} // namespace

class CustomerRemindersTest : public QObject {
    Q_OBJECT
private slots:
    void cardsShowTheReminderValues() {
        HomeWindow w;
        w.env.answer("customer_reminder_jobsheet_list", reminders());
        QVERIFY(w.loaded());
        UserHome::changeSubTab(3);
        QCOMPARE(w.page(3)->tab().title, QStringLiteral("Reminder Card"));
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.home()->findChildren<corvane::RemindersCard*>().size() == 2;
        }));
        const auto cards = w.home()->findChildren<corvane::RemindersCard*>();
        corvane::RemindersCard* vehicle = nullptr;
        corvane::RemindersCard* shop = nullptr;
        for (auto* card : cards)
            (card->id() == QStringLiteral("51") ? vehicle : shop) = card;
        QVERIFY(vehicle && shop);
        QCOMPARE(vehicle->statusText(), QStringLiteral("Unknown"));
        QCOMPARE(shop->statusText(), QStringLiteral("Call Back"));
        const auto& vehicleInputs = vehicle->card()->inputs();
        QCOMPARE(vehicleInputs.getNextReminderKm(), std::optional<qint64>(4500));
        QCOMPARE(shop->card()->inputs().getNextReminderKm(), std::optional<qint64>(0));
        QCOMPARE(shop->card()->inputs().getOwnerName(),
                 std::optional<QString>(QStringLiteral("Unknown Business")));
        QCOMPARE(vehicleInputs.getVehicleNumber(),
                 std::optional<QString>(QStringLiteral("GJ01 KL 4455")));
        QCOMPARE(shop->card()->inputs().getVehicleNumber(),
                 std::optional<QString>(QStringLiteral("Mixer Grinder")));
        // The history: the vehicle's, none for a shop reminder (nothing opens, no toast).
        const auto& list = w.controller().reminderList;
        QCOMPARE(UserHome::reminderHistoryVehicleId(list.at(0)),
                 std::optional<QString>(QStringLiteral("7")));
        QCOMPARE(UserHome::reminderHistoryVehicleId(list.at(1)), std::nullopt);
        const int before = w.requests("repair_history_list");
        QVERIFY(shop->card()->inputs().onHistory);
        testsupport::runTask(shop->card()->inputs().onHistory());
        w.settle();
        QCOMPARE(w.requests("repair_history_list"), before);
        QVERIFY(w.toast().isEmpty());
    }

    void datesStayWithTheirTab() {
        HomeWindow w;
        w.env.answer("customer_reminder_jobsheet_list", reminders());
        QVERIFY(w.loaded());
        UserHome::changeSubTab(3);
        const int before = w.requests("customer_reminder_jobsheet_list");
        w.page(3)->tab().onPresetSelected(QStringLiteral("Last 7 Days"));
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_reminder_jobsheet_list") > before;
        }));
        QVERIFY(hometest::keysOf(w.last("customer_reminder_jobsheet_list"))
                    .contains(QStringLiteral("start_date")));
        UserHome::changeSubTab(1);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_jobsheet_dashboard_list") >= 1;
        }));
        QVERIFY(!hometest::keysOf(w.last("customer_jobsheet_dashboard_list"))
                     .contains(QStringLiteral("start_date")));
        QVERIFY(w.controller().jobDatePreset.get().isEmpty());
    }
};

VELKORA_TEST(CustomerRemindersTest)
#include "tst_customer_reminders.moc"
