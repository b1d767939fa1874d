// The WhatsApp message settings controller against the API double: the load over the shapes
// the server answers in and its gate (nothing changes or is sent until a load succeeded), the
// whole-state request, the operations and their refusals, and the saves: 400 ms after the
// last change on the fake clock, the appointment at once, one at a time, and a pending save
// sent when the controller closes.
#include "support/test_registry.h"

#include "whatsapp_setting_answers.h"

#include "support/refused_port.h"
#include "support/run_task.h"

#include <QTest>

using corvane::WhatsAppSettingController;
using platform::json::JsonArray;
using platform::json::JsonObject;
using wsettest::Fixture;
using wsettest::sent;

namespace {

// The field names of the save request in sending order. The request test compares the whole list,
// so a key that is added, dropped or moved in the request has to be changed here as well.
const QStringList kKeys{"whatsapp_status_type",
                        "whatsapp_selected_statuses",
                        "whatsapp_service_reminder",
                        "whatsapp_service_reminder_days",
                        "service_repeat_reminder_every_day",
                        "due_payment_reminder",
                        "due_send_first_reminder",
                        "due_repeat_reminder_every",
                        "appointment",
                        "order",
                        "order_after_received",
                        "order_after_dispatch",
                        "order_after_delivery",
                        "payment_received",
                        "inquiry_received",
                        "inquiry_status_update",
                        "puc_reminder",
                        "puc_reminder_days",
                        "puc_repeat_reminder_every_day",
                        "insurance_reminder",
                        "insurance_reminder_days",
                        "insurance_repeat_reminder_every_day"};

// Puts the settings beside "status" at the top level of the answer. The record is copied first, so
// the caller's one stays as it was and can serve further rows.
QByteArray flatAnswer(const JsonObject& record) {
    JsonObject out = record;
    out["status"] = 1;
    return hometest::jsonText(out);
}

// Here "status" stays outside and the record sits one level down, under the given key.
QByteArray answerUnder(const char* key, const JsonObject& record) {
    JsonObject out;
    out["status"] = 1;
    out[key] = record;
    return hometest::jsonText(out);
}

// A record with one key changed.
JsonObject withValue(const char* key, const boost::json::value& value) {
    // Starts again from the fixture's record on each call, so a row differs from the usual answer
    // in one key and the other expected values still hold. The assignment replaces the key or adds
    // it.
    JsonObject s = wsettest::settings();
    s[key] = value;
    return s;
}

} // namespace

// Most tests build a Fixture, get a controller that has already loaded from it, change something
// and then read the requests in f.saves(). The save delay runs on the fixture's clock, so a test
// decides when the pause is over. A Fixture is declared before its controller, so the local
// pointer goes first at the end of a test.
class WhatsAppSettingControllerTest : public QObject {
    Q_OBJECT

private slots:
    // The rows that fail to load expect the controller's starting values: payment off, first
    // reminder after 1 day, no statuses. The fixture's record has payment on, 5 days and three
    // statuses, so a load that took effect can be told from one that did not.
    void load_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("payment");
        QTest::addColumn<int>("dueFirst");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<int>("templates");
        const QStringList three{"Created", "Ready", "Estimate Given"};
        const JsonObject s = wsettest::settings();
        // The two sample templates come with the fixture's own answer and not with the settings
        // record, which is why the rows built by answerUnder() and flatAnswer() expect 0 of them.
        QTest::newRow("under data") << wsettest::answer() << 200 << true << true << 5 << three << 2;
        QTest::newRow("under whatsapp_setting")
            << answerUnder("whatsapp_setting", s) << 200 << true << true << 5 << three << 0;
        QTest::newRow("under setting")
            << answerUnder("setting", s) << 200 << true << true << 5 << three << 0;
        QTest::newRow("flat in the answer")
            << flatAnswer(s) << 200 << true << true << 5 << three << 0;
        JsonObject blanks = s;
        // The plain key has to go first. If it stayed, it would turn payment on by itself and the
        // row would prove nothing about the key with blanks.
        blanks.erase("payment_received");
        blanks["payment _received "] = 1;
        QTest::newRow("key with blanks")
            << wsettest::answer(blanks) << 200 << true << true << 5 << three << 2;
        // A number sent as text is read as that number: "7" gives 7 days.
        QTest::newRow("integers as text")
            << wsettest::answer(withValue("due_send_first_reminder", "7")) << 200 << true << true
            << 7 << three << 2;
        // The fraction is dropped, not rounded: 2.9 gives 2, where rounding would give 3.
        QTest::newRow("decimal cut") << wsettest::answer(withValue("due_send_first_reminder", 2.9))
                                     << 200 << true << true << 2 << three << 2;
        // A JSON true is not taken for the number 1 here. The load still succeeds and the setting
        // stays off.
        QTest::newRow("flag counts as missing")
            << wsettest::answer(withValue("payment_received", true)) << 200 << true << false << 5
            << three << 2;
        // The list arrives as a string that itself holds JSON, so it has to be parsed a second
        // time. The one status in it replaces the usual three.
        QTest::newRow("list as JSON text")
            << wsettest::answer(withValue(
                   "whatsapp_selected_statuses",
                   boost::json::string(
                       hometest::jsonText(wsettest::selection({{"Washing", true}})).toStdString())))
            << 200 << true << true << 5 << QStringList{"Washing"} << 2;
        // The body is that of the first row apart from its status, so the differing results come
        // from the status alone.
        QTest::newRow("status 0 keeps the settings, takes the templates")
            << wsettest::answer(s, 0) << 200 << false << false << 1 << QStringList() << 2;
        // The body would load with HTTP 200. That not even its templates are taken shows that the
        // HTTP code rules out the whole body.
        QTest::newRow("HTTP 500") << wsettest::answer() << 500 << false << false << 1
                                  << QStringList() << 0;
        // Valid JSON whose top level is a list: it counts as a failed load, with neither settings
        // nor templates taken.
        QTest::newRow("no object")
            << QByteArray("[1,2]") << 200 << false << false << 1 << QStringList() << 0;
    }
    void load() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, loaded);
        QFETCH(bool, payment);
        QFETCH(int, dueFirst);
        QFETCH(QStringList, statuses);
        QFETCH(int, templates);
        Fixture f;
        // The answer has to be in place before f.controller(), because the load is over when that
        // call returns and the next line already checks its result.
        f.env.answer(wsettest::kList, answer, http);
        auto c = f.controller();
        QCOMPARE(c->isSettingsLoaded.get(), loaded);
        QCOMPARE(c->isPaymentReceivedEnabled.get(), payment);
        QCOMPARE(c->dueFirstReminderDays.get(), dueFirst);
        QCOMPARE(c->availableStatuses.get(), statuses);
        QCOMPARE(c->sampleTemplates.size(), templates);
        // Until a load succeeded every operation is refused silently and nothing is sent.
        c->togglePaymentReceived(!payment);
        // This one saves at once, while the toggle above waits for the pause, hence two requests
        // after a successful load.
        c->setAppointmentEnabled(true);
        if (loaded) {
            // Waits for the two saves rather than for a fixed time.
            QVERIFY(f.saved(2));
        } else {
            // The full pause has to pass before the count below. Without it, a save scheduled by
            // mistake would still be waiting and the 0 would prove nothing.
            f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs);
            f.idle();
        }
        QCOMPARE(c->isPaymentReceivedEnabled.get(), loaded ? !payment : payment);
        QCOMPARE(f.saves().size(), loaded ? 2 : 0);
    }

    void readsEverySetting() {
        Fixture f;
        auto c = f.controller();
        // "Ready" is offered with false, so it is missing here. The extra parentheses are needed
        // because QCOMPARE is a macro and would take the comma inside the braces for one between
        // its arguments.
        QCOMPARE(c->selectedStatuses.get(), (QStringList{"Created", "Estimate Given"}));
        QCOMPARE(c->statusType.get(), QStringLiteral("specific"));
        QVERIFY(c->isMasterStatusAlertsEnabled.get());
        // The offered days keep the order of the answer, and "Same Day" stays among them although
        // it is not selected.
        QCOMPARE(c->availableServiceReminderDays.get(),
                 (QStringList{"Before 7 Days", "Same Day", "After 3 Days"}));
        QCOMPARE(c->selectedServiceReminderDays.get(),
                 (QStringList{"Before 7 Days", "After 3 Days"}));
        QVERIFY(c->isServiceReminderEnabled.get());
        QVERIFY(!c->isPucReminderEnabled.get());
        QCOMPARE(c->selectedPucReminderDays.get(), QStringList());
        // The offered days are read even while the reminder is off and none of them is selected;
        // otherwise there would be nothing to choose from when it is switched on.
        QCOMPARE(c->availablePucReminderDays.size(), 2);
        QCOMPARE(c->dueRepeatReminderDays.get(), 10);
        QVERIFY(c->isOrderNotificationEnabled.get());
        QVERIFY(c->isOrderReceivedEnabled.get());
        QVERIFY(!c->isOrderDispatchEnabled.get());
        QVERIFY(c->isOrderDeliveryEnabled.get());
        QVERIFY(c->isInquiryStatusUpdateEnabled.get());
        QVERIFY(!c->isInquiryReceivedEnabled.get());
        QCOMPARE(c->insuranceRepeatDay.get(), 45);
    }

    // An empty or missing list empties the selection only: what was offered stays.
    void anEmptyListKeepsWhatWasOffered() {
        Fixture f;
        auto c = f.controller();
        JsonObject s = wsettest::settings();
        // Covers both cases in one load: the statuses come as an empty list, the service days are
        // missing altogether.
        s["whatsapp_selected_statuses"] = JsonArray();
        s.erase("whatsapp_service_reminder_days");
        f.env.answer(wsettest::kList, wsettest::answer(s));
        // This is the second load on the same controller. The first one filled the offered lists,
        // and those are the entries that have to survive this one.
        testsupport::runTask(c->fetchWhatsAppSettings());
        QCOMPARE(c->availableStatuses.size(), 3);
        QCOMPARE(c->selectedStatuses.size(), 0);
        QCOMPARE(c->availableServiceReminderDays.size(), 3);
        QCOMPARE(c->selectedServiceReminderDays.size(), 0);
        // "specific" with nothing selected: alerts off.
        QVERIFY(!c->isMasterStatusAlertsEnabled.get());
    }

    void selectionReader() {
        // The entries cover the odd shapes: two names in one object, flags that are not JSON
        // booleans, a bare text, an empty object, an explicit false and a repeated name.
        const QList<platform::json::Json> list{boost::json::parse(R"json({"A":true,"B":true})json"),
                                               boost::json::parse(R"json({"C":1})json"),
                                               boost::json::parse(R"json({"D":"true"})json"),
                                               boost::json::parse(R"json("E")json"),
                                               boost::json::parse(R"json({})json"),
                                               boost::json::parse(R"json({"F":false})json"),
                                               boost::json::parse(R"json({"A":true})json")};
        const auto read = WhatsAppSettingController::readSelection(list);
        // One name is taken from each object, so "B" is lost. "E" and the empty object are
        // skipped, and the repeated "A" is offered twice, as doubles are not removed here.
        QCOMPARE(read.offered, (QStringList{"A", "C", "D", "F", "A"}));
        // Only a JSON true selects: "C" with 1 and "D" with "true" are offered but not selected.
        // The repeated "A" is selected once.
        QCOMPARE(read.selected, (QStringList{"A"}));
        // The first list decides names and order, the second only the flags. "Z" and "X" come out
        // in offered order, "Y" gets false, and "Q" is dropped because it is not offered.
        QCOMPARE(hometest::jsonText(
                     WhatsAppSettingController::formatToSend({"X", "Y", "Z"}, {"Z", "X", "Q"})),
                 QByteArray(R"json([{"X":true},{"Y":false},{"Z":true}])json"));
        // With nothing offered the result is an empty list, even though a name is selected.
        QCOMPARE(hometest::jsonText(WhatsAppSettingController::formatToSend({}, {"X"})),
                 QByteArray("[]"));
    }

    void masterFlag_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("anySelected");
        QTest::addColumn<bool>("on");
        // The type "all" turns the alerts on by itself, even when no entry is true.
        QTest::newRow("all, none true") << "all" << false << true;
        QTest::newRow("specific with one") << "specific" << true << true;
        QTest::newRow("specific without") << "specific" << false << false;
        // A type other than the two known ones leaves the alerts off, although a status is
        // selected.
        QTest::newRow("another text") << "some" << true << false;
    }
    void masterFlag() {
        QFETCH(QString, type);
        QFETCH(bool, anySelected);
        QFETCH(bool, on);
        JsonObject s = wsettest::settings();
        s["whatsapp_status_type"] = type.toStdString();
        // "Ready" is false in every row, so anySelected alone decides whether there is a
        // selection.
        s["whatsapp_selected_statuses"] =
            wsettest::selection({{"Created", anySelected}, {"Ready", false}});
        Fixture f(wsettest::answer(s));
        auto c = f.controller();
        QCOMPARE(c->isMasterStatusAlertsEnabled.get(), on);
    }

    // One stored number holds both the switch and the count. A positive number means on with that
    // count, 0 or less means off with the count at 1, and a missing number means on with 1.
    void repeat_data() {
        QTest::addColumn<std::optional<int>>("stored");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("days");
        QTest::newRow("absent") << std::optional<int>() << true << 1;
        QTest::newRow("0") << std::optional<int>(0) << false << 1;
        QTest::newRow("3") << std::optional<int>(3) << true << 3;
        QTest::newRow("-2") << std::optional<int>(-2) << false << 1;
    }
    void repeat() {
        QFETCH(std::optional<int>, stored);
        QFETCH(bool, on);
        QFETCH(int, days);
        JsonObject s = wsettest::settings();
        for (const char* key :
             {"service_repeat_reminder_every_day", "puc_repeat_reminder_every_day",
              "insurance_repeat_reminder_every_day"}) {
            // The absent case removes the key instead of writing a null, since a missing key is
            // what the row is about.
            if (stored)
                s[key] = *stored;
            else
                s.erase(key);
        }
        Fixture f(wsettest::answer(s));
        auto c = f.controller();
        // Holds pointers to the controller's fields, so the three reminders go through the same
        // checks without copying a field. The braces need pairs of one type, so the switches have
        // to share a type, and so do the counts.
        for (auto [enabled, count] :
             {std::pair{&c->isServiceRepeatEnabled, &c->serviceRepeatDay},
              std::pair{&c->isPucRepeatEnabled, &c->pucRepeatDay},
              std::pair{&c->isInsuranceRepeatEnabled, &c->insuranceRepeatDay}}) {
            QCOMPARE(enabled->get(), on);
            QCOMPARE(count->get(), days);
        }
    }

    void requestCarriesTheWholeStateInOrder() {
        Fixture f;
        auto c = f.controller();
        // Calls the save directly, so no pause has to pass and exactly one request is expected.
        testsupport::runTask(c->updateWhatsAppSettings());
        QCOMPARE(f.saves().size(), 1);
        const auto save = f.saves().first();
        QCOMPARE(hometest::keysOf(save), kKeys);
        // sent() gives the value as JSON text: a string keeps its quotes, a number has none.
        QCOMPARE(sent(save, "whatsapp_status_type"), QStringLiteral("\"specific\""));
        QCOMPARE(sent(save, "whatsapp_selected_statuses"),
                 QStringLiteral(
                     R"json([{"Created":true},{"Ready":false},{"Estimate Given":true}])json"));
        // Sending turns switch and count back into one number, the reverse of what repeat()
        // checks: a repeat that is on sends its count, here 3, and one that is off sends 0.
        QCOMPARE(sent(save, "service_repeat_reminder_every_day"), QStringLiteral("3"));
        QCOMPARE(sent(save, "puc_repeat_reminder_every_day"), QStringLiteral("0"));
        // Days that are not selected go along with false instead of being left out, so the request
        // still carries the full offered list.
        QCOMPARE(sent(save, "puc_reminder_days"),
                 QStringLiteral(R"json([{"Before 15 Days":false},{"After 3 Days":false}])json"));
        QCOMPARE(sent(save, "insurance_repeat_reminder_every_day"), QStringLiteral("45"));
        QCOMPARE(sent(save, "due_send_first_reminder"), QStringLiteral("5"));
        QCOMPARE(sent(save, "order_after_received"), QStringLiteral("1"));
        QCOMPARE(sent(save, "order_after_dispatch"), QStringLiteral("0"));
        QCOMPARE(sent(save, "appointment"), QStringLiteral("0"));
    }

    void alertsOffAndOrdersOffInTheRequest() {
        Fixture f;
        auto c = f.controller();
        // The three switches are turned within one pause, so the first request has to show all of
        // them.
        c->toggleMasterStatusAlerts(false);
        c->toggleOrderNotification(false);
        c->toggleDuePaymentReminder(false);
        QVERIFY(f.saved(1));
        const auto save = f.saves().first();
        QCOMPARE(sent(save, "whatsapp_status_type"), QStringLiteral("\"specific\""));
        // Turning the alerts off clears the selection but not the offered names, so each name
        // still goes, with false.
        QCOMPARE(sent(save, "whatsapp_selected_statuses"),
                 QStringLiteral(
                     R"json([{"Created":false},{"Ready":false},{"Estimate Given":false}])json"));
        QCOMPARE(sent(save, "order"), QStringLiteral("0"));
        // The stages stay on in the controller, and go as 0 while orders are off.
        QVERIFY(c->isOrderReceivedEnabled.get());
        for (const char* key :
             {"order_after_received", "order_after_dispatch", "order_after_delivery"})
            QCOMPARE(sent(save, key), QStringLiteral("0"));
        // The due counts go whether or not their reminder is on.
        QCOMPARE(sent(save, "due_send_first_reminder"), QStringLiteral("5"));
    }

    // The type follows from the selection: with all three offered names selected it becomes "all",
    // with fewer it is "specific".
    void statusOperations_data() {
        QTest::addColumn<QStringList>("selected"); // before, with alerts on when not empty
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("refused");
        QTest::newRow("select one more")
            << QStringList{"Created"} << "Ready" << true << QStringList{"Created", "Ready"}
            << "specific" << true << false;
        QTest::newRow("select the last offered: all")
            << QStringList{"Created", "Ready"} << "Estimate Given" << true
            << QStringList{"Created", "Ready", "Estimate Given"} << "all" << true << false;
        // Selecting a name twice adds nothing to the list, but it is not a refusal: a save is
        // still scheduled and sent.
        QTest::newRow("select again: no double")
            << QStringList{"Created"} << "Created" << true << QStringList{"Created"} << "specific"
            << true << false;
        QTest::newRow("deselect one of two")
            << QStringList{"Created", "Ready"} << "Ready" << false << QStringList{"Created"}
            << "specific" << true << false;
        // While the alerts are on, the last status cannot be removed. The selection stays, a toast
        // explains it and no save follows.
        QTest::newRow("deselect the last: refused")
            << QStringList{"Ready"} << "Ready" << false << QStringList{"Ready"} << "specific"
            << true << true;
        // With the alerts off, selecting a status also turns them on; no separate switch is
        // needed.
        QTest::newRow("alerts off, select one")
            << QStringList{} << "Ready" << true << QStringList{"Ready"} << "specific" << true
            << false;
    }
    void statusOperations() {
        QFETCH(QStringList, selected);
        QFETCH(QString, status);
        QFETCH(bool, select);
        QFETCH(QStringList, after);
        QFETCH(QString, type);
        QFETCH(bool, on);
        QFETCH(bool, refused);
        JsonObject s = wsettest::settings();
        JsonArray list;
        // All three names go into the record in a fixed order, with true for those in the row's
        // list. The offered list is thus the same in each row and only the selection differs.
        for (const char* name : {"Created", "Ready", "Estimate Given"}) {
            JsonObject entry;
            entry[name] = selected.contains(QLatin1String(name));
            list.push_back(entry);
        }
        s["whatsapp_selected_statuses"] = list;
        Fixture f(wsettest::answer(s));
        auto c = f.controller();
        // Checks the starting point. The record's type is "specific", so the alerts are on exactly
        // when something is selected.
        QCOMPARE(c->isMasterStatusAlertsEnabled.get(), !selected.isEmpty());
        c->toggleIndividualStatus(status, select);
        QCOMPARE(c->selectedStatuses.get(), after);
        QCOMPARE(c->isMasterStatusAlertsEnabled.get(), on);
        // A refused row leaves the type out of its checks and looks at the selection, the switch
        // and the toast.
        if (!refused)
            QCOMPARE(c->statusType.get(), type);
        // Has to be read before the clock moves, because the question is whether a save is
        // waiting.
        QCOMPARE(c->hasScheduledSave(), !refused);
        // The toast text begins with its title and ends with the message, so the two are checked
        // from either end. In an accepted row the message must be absent.
        QCOMPARE(f.window.toast().endsWith(
                     QStringLiteral("At least one status alert must be selected.")),
                 refused);
        if (refused)
            QVERIFY(f.window.toast().startsWith(QStringLiteral("Validation Required")));
        f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs);
        f.idle();
        QCOMPARE(f.saves().size(), refused ? 0 : 1);
    }

    void masterSwitchSelectsAllOrNone() {
        Fixture f;
        auto c = f.controller();
        // The fixture starts with two of three statuses selected, so this has to add the missing
        // "Ready" and change the type to "all".
        c->toggleMasterStatusAlerts(true);
        QCOMPARE(c->selectedStatuses.get(), c->availableStatuses.get());
        QCOMPARE(c->statusType.get(), QStringLiteral("all"));
        c->toggleMasterStatusAlerts(false);
        QCOMPARE(c->selectedStatuses.size(), 0);
        // Off has no type of its own: it is "specific" with nothing selected, which a later load
        // reads as alerts off.
        QCOMPARE(c->statusType.get(), QStringLiteral("specific"));
        // Alerts off: the last status may go too (none is left to remove), selecting turns on.
        c->toggleIndividualStatus(QStringLiteral("Ready"), true);
        QVERIFY(c->isMasterStatusAlertsEnabled.get());
    }

    // A step is "on", "off-on", or a sign followed by a day: "+Same Day" selects that day and
    // "-Same Day" removes it.
    void reminderOperations_data() {
        QTest::addColumn<int>("reminder"); // 0 service, 1 PUC, 2 insurance
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("refused");
        // Service: on, "Before 7 Days" and "After 3 Days" selected.
        QTest::newRow("service: deselect one of two")
            << 0 << "-Before 7 Days" << QStringList{"After 3 Days"} << false;
        // A newly selected day goes to the end of the selection. "Same Day" is second among the
        // offered days but comes last here; the request follows the offered order anyway.
        QTest::newRow("service: select")
            << 0 << "+Same Day" << QStringList{"Before 7 Days", "After 3 Days", "Same Day"}
            << false;
        // Insurance: on with one day.
        QTest::newRow("insurance: deselect the last")
            << 2 << "-Same Day" << QStringList{"Same Day"} << true;
        // PUC: off with none; turning on selects every offered day.
        QTest::newRow("puc: on selects all")
            << 1 << "on" << QStringList{"Before 15 Days", "After 3 Days"} << false;
        QTest::newRow("puc off: selecting then removing the last")
            << 1 << "+After 3 Days" << QStringList{"After 3 Days"} << false;
        // Turning a reminder off keeps its selected days. Turning it on again finds two of them
        // and leaves them alone, unlike the PUC row above, where an empty selection is filled with
        // all offered days.
        QTest::newRow("service: off then on keeps the choice")
            << 0 << "off-on" << QStringList{"Before 7 Days", "After 3 Days"} << false;
    }
    void reminderOperations() {
        QFETCH(int, reminder);
        QFETCH(QString, step);
        QFETCH(QStringList, after);
        QFETCH(bool, refused);
        Fixture f;
        auto c = f.controller();
        WhatsAppSettingController* raw = c.get();
        // The three arrays share one order, service, PUC, insurance, and the row's number indexes
        // all of them. The lambdas hold a raw pointer, which stays valid because c lives until the
        // test ends.
        const std::function<void(const QString&, bool)> toggleDay[] = {
            [raw](const QString& d, bool on) { raw->toggleReminderDay(d, on); },
            [raw](const QString& d, bool on) { raw->togglePucReminderDay(d, on); },
            [raw](const QString& d, bool on) { raw->toggleInsuranceReminderDay(d, on); }};
        const std::function<void(bool)> toggle[] = {
            [raw](bool on) { raw->toggleServiceReminder(on); },
            [raw](bool on) { raw->togglePucReminder(on); },
            [raw](bool on) { raw->toggleInsuranceReminder(on); }};
        platform::state::RxList<QString>* selected[] = {&c->selectedServiceReminderDays,
                                                        &c->selectedPucReminderDays,
                                                        &c->selectedInsuranceReminderDays};
        if (step == QLatin1String("on")) {
            toggle[reminder](true);
        } else if (step == QLatin1String("off-on")) {
            toggle[reminder](false);
            toggle[reminder](true);
        } else {
            // Drops the sign to get the day name and takes "+" as select. The fixed words have to
            // be tested before this, or "on" would be read as a day named "n".
            toggleDay[reminder](step.mid(1), step.startsWith(u'+'));
        }
        QCOMPARE(selected[reminder]->get(), after);
        QCOMPARE(f.window.toast().endsWith(
                     QStringLiteral("At least one reminder day must be selected.")),
                 refused);
        f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs);
        f.idle();
        // Also covers "off-on", where two changes within one pause make a single request.
        QCOMPARE(f.saves().size(), refused ? 0 : 1);
        // This row goes one step further. The PUC reminder is still off, since selecting a day
        // does not turn it on, so the rule that refuses the insurance row does not apply.
        if (step == QLatin1String("+After 3 Days")) {
            // Off: the last day may go.
            toggleDay[reminder](QStringLiteral("After 3 Days"), false);
            QCOMPARE(selected[reminder]->size(), 0);
        }
    }

    void repeatAndDueDays() {
        Fixture f;
        auto c = f.controller();
        // The first argument is the switch, the second the count, and nullopt leaves that part as
        // it is. The PUC reminder itself is off in the fixture, yet its repeat count of 9 is sent.
        c->updatePucRepeatDay(true, 9);
        c->updateServiceRepeatDay(false, std::nullopt);
        // Changes the count alone. The repeat was on with 45 days and stays on, so 12 is sent.
        c->updateInsuranceRepeatDay(std::nullopt, 12);
        // Takes the days of the first reminder and of the repeat, in this order. The first is left
        // out and keeps its 5, the repeat goes from 10 to 2.
        c->updateDuePaymentDays(std::nullopt, 2);
        QVERIFY(f.saved(1));
        const auto save = f.saves().first();
        QCOMPARE(sent(save, "puc_repeat_reminder_every_day"), QStringLiteral("9"));
        QCOMPARE(sent(save, "service_repeat_reminder_every_day"), QStringLiteral("0"));
        // Turning the repeat off sends 0 but keeps the count of 3 in the controller, so the number
        // is still there when the repeat is turned on again.
        QCOMPARE(c->serviceRepeatDay.get(), 3);
        QCOMPARE(sent(save, "insurance_repeat_reminder_every_day"), QStringLiteral("12"));
        QCOMPARE(sent(save, "due_send_first_reminder"), QStringLiteral("5"));
        QCOMPARE(sent(save, "due_repeat_reminder_every"), QStringLiteral("2"));
    }

    void orderOperations_data() {
        QTest::addColumn<QList<bool>>("stages"); // received, dispatch, delivery before
        QTest::addColumn<bool>("orders");        // before
        QTest::addColumn<QString>("step");       // "on", "off" or stage=0/1
        QTest::addColumn<QList<bool>>("afterStages");
        QTest::addColumn<bool>("afterOrders");
        // Orders without a stage would notify about nothing, so turning them on with none selected
        // turns on all three.
        QTest::newRow("on with no stage: all three")
            << QList<bool>{false, false, false} << false << "on" << QList<bool>{true, true, true}
            << true;
        QTest::newRow("on with a stage: kept") << QList<bool>{false, true, false} << false << "on"
                                               << QList<bool>{false, true, false} << true;
        QTest::newRow("off keeps the stages") << QList<bool>{true, false, true} << true << "off"
                                              << QList<bool>{true, false, true} << false;
        // The same rule from the other side: when the last stage goes off, the orders go off with
        // it.
        QTest::newRow("last stage off: orders off")
            << QList<bool>{false, false, true} << true << "delivery=0"
            << QList<bool>{false, false, false} << false;
        // The link works in one direction: a stage can be chosen while orders are off and leaves
        // them off.
        QTest::newRow("a stage on never turns orders on")
            << QList<bool>{false, false, false} << false << "dispatch=1"
            << QList<bool>{false, true, false} << false;
        // A name that is no stage leaves the stages and the order switch alone, but a save is
        // still scheduled, as the last check of orderOperations() expects in each row.
        QTest::newRow("unknown stage changes none")
            << QList<bool>{true, false, false} << true << "shipped=0"
            << QList<bool>{true, false, false} << true;
    }
    void orderOperations() {
        QFETCH(QList<bool>, stages);
        QFETCH(bool, orders);
        QFETCH(QString, step);
        QFETCH(QList<bool>, afterStages);
        QFETCH(bool, afterOrders);
        JsonObject s = wsettest::settings();
        s["order"] = orders ? 1 : 0;
        s["order_after_received"] = stages.at(0) ? 1 : 0;
        s["order_after_dispatch"] = stages.at(1) ? 1 : 0;
        s["order_after_delivery"] = stages.at(2) ? 1 : 0;
        Fixture f(wsettest::answer(s));
        auto c = f.controller();
        // A stage step is split at "=": "delivery=0" gives the stage "delivery", and as it does
        // not end in 1 the stage is turned off.
        if (step == QLatin1String("on") || step == QLatin1String("off"))
            c->toggleOrderNotification(step == QLatin1String("on"));
        else
            c->toggleOrderSubStatus(step.section(u'=', 0, 0), step.endsWith(u'1'));
        QCOMPARE((QList<bool>{c->isOrderReceivedEnabled.get(), c->isOrderDispatchEnabled.get(),
                              c->isOrderDeliveryEnabled.get()}),
                 afterStages);
        QCOMPARE(c->isOrderNotificationEnabled.get(), afterOrders);
        QVERIFY(c->hasScheduledSave());
    }

    void threeChangesWithinThePauseSendOnce() {
        Fixture f;
        auto c = f.controller();
        c->togglePaymentReceived(false);
        // Each change starts the pause again. The last one comes at 300 ms, so with a pause of 400
        // ms the save is due at 700.
        f.env.clock.advance(150);
        c->toggleInquiryReceived(true);
        f.env.clock.advance(150);
        c->togglePucReminder(true);
        // Stops 1 ms short, at 699. A pause counted from the first change would have ended at 400
        // and the check for 0 requests would fail.
        f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs - 1);
        f.idle();
        QCOMPARE(f.saves().size(), 0);
        f.env.clock.advance(1);
        QVERIFY(hometest::spinUntil([&f] { return f.saves().size() == 1; }));
        f.idle();
        // Counts again after the first request has arrived, so a second save left over from the
        // earlier changes would show.
        QCOMPARE(f.saves().size(), 1);
        const auto save = f.saves().first();
        QCOMPARE(sent(save, "payment_received"), QStringLiteral("0"));
        QCOMPARE(sent(save, "inquiry_received"), QStringLiteral("1"));
        QCOMPARE(sent(save, "puc_reminder"), QStringLiteral("1"));
    }

    void theAppointmentSavesAtOnce() {
        Fixture f;
        auto c = f.controller();
        c->togglePaymentReceived(false);
        c->setAppointmentEnabled(true);
        // The clock has not moved since the changes, so a request arriving here cannot come from
        // the pause.
        QVERIFY(hometest::spinUntil([&f] { return f.saves().size() == 1; }));
        QCOMPARE(sent(f.saves().first(), "appointment"), QStringLiteral("1"));
        // The debounced save still follows with its own pause.
        QVERIFY(f.saved(2));
        QCOMPARE(f.saves().size(), 2);
    }

    void aChangeDuringAHeldSaveIsSentOnceAfterIt() {
        Fixture f;
        auto c = f.controller();
        // The held answer keeps the first save open after its request has reached the server,
        // until the test releases it.
        f.env.server.setAnswer(wsettest::kUpdatePath,
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        c->togglePaymentReceived(false);
        f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs);
        // Waits until the request is at the server. Without this, the changes below could still
        // get into the first save and the test would miss its case.
        QVERIFY(f.env.server.waitForHeld(wsettest::kUpdatePath, 1));
        // A debounced save and an immediate one both fall due while the first is open. Neither may
        // start a request of its own; together they become one that follows.
        c->toggleInquiryReceived(true);
        f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs);
        c->setAppointmentEnabled(true);
        f.idle();
        QCOMPARE(f.saves().size(), 1);
        f.env.server.releaseHeld(wsettest::kUpdatePath);
        // The follow-up is held as well, since the answer set above still applies, so it needs its
        // own release.
        QVERIFY(f.env.server.waitForHeld(wsettest::kUpdatePath, 1));
        f.env.server.releaseHeld(wsettest::kUpdatePath);
        f.idle();
        QCOMPARE(f.saves().size(), 2);
        // The first body was fixed before the inquiry switch changed. The second is built from the
        // state after both changes and therefore carries the two of them.
        QCOMPARE(sent(f.saves().at(0), "inquiry_received"), QStringLiteral("0"));
        QCOMPARE(sent(f.saves().at(1), "inquiry_received"), QStringLiteral("1"));
        QCOMPARE(sent(f.saves().at(1), "appointment"), QStringLiteral("1"));
    }

    void aPendingSaveIsSentWhenTheControllerCloses() {
        Fixture f;
        auto c = f.controller();
        c->togglePaymentReceived(false);
        // The clock does not move between the change and this call, so the save that arrives next
        // comes from closing the controller and not from the end of the pause.
        platform::state::Registry::instance().remove<WhatsAppSettingController>();
        QVERIFY(hometest::spinUntil([&f] { return f.saves().size() == 1; }));
        QCOMPARE(sent(f.saves().first(), "payment_received"), QStringLiteral("0"));
        // No timer outlives the controller.
        f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs * 2);
        f.idle();
        QCOMPARE(f.saves().size(), 1);
    }

    // When the server gives a message, the toast shows it after "Error: "; without one a fixed
    // text takes its place.
    void saveFailures_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Plan expired"})") << 200
                                 << "Error: Plan expired";
        QTest::newRow("refused without message")
            << QByteArray(R"({"status":0})") << 200 << "Error: Failed to save settings";
        // A save needs the number 1 as its status. The text "1" counts as a refusal, although the
        // load accepts numbers sent as text for the settings.
        QTest::newRow("status as text")
            << QByteArray(R"({"status":"1"})") << 200 << "Error: Failed to save settings";
        // The body reports success, but the HTTP code decides, and this case has a text of its
        // own.
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":1})") << 500
                                  << "Error: Failed to save settings. Server error.";
        QTest::newRow("no object") << QByteArray("ok") << 200 << "Error: Failed to save settings";
    }
    void saveFailures() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QString, toast);
        Fixture f;
        auto c = f.controller();
        // Set after the controller has loaded, and for the update call alone, so the load is not
        // affected by the failing answer.
        f.env.answer(wsettest::kUpdate, answer, http);
        c->togglePaymentReceived(false);
        // Runs the save directly and checks its result. The clock stays still, so the save
        // scheduled by the toggle does not mix in.
        QVERIFY(!testsupport::runTask(c->updateWhatsAppSettings()));
        QCOMPARE(f.window.toast(), toast);
        // The choice stays on screen; the next change sends it again.
        QVERIFY(!c->isPaymentReceivedEnabled.get());
        f.env.answer(wsettest::kUpdate, R"({"status":1})");
        // The same controller can save again once the server accepts, so a failure does not block
        // later saves.
        QVERIFY(testsupport::runTask(c->updateWhatsAppSettings()));
    }

    void aRefusedPortToasts() {
        Fixture f;
        auto c = f.controller();
        testsupport::RefusedPort refused;
        QVERIFY(refused.port() != 0);
        // The address is changed only after the load, because without a successful load the toggle
        // would be refused and no save would be tried.
        platform::config::AppConfig::ScopedOverride api(refused.baseUrl());
        c->togglePaymentReceived(false);
        f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs);
        // The failure is reported some time after the clock has moved, so the test waits for the
        // toast instead of reading it at once.
        QVERIFY(hometest::spinUntil([&f] { return !f.window.toast().isEmpty(); }));
        QCOMPARE(f.window.toast(), QStringLiteral("Error: Failed to save settings"));
    }
};

VELKORA_TEST(WhatsAppSettingControllerTest)
#include "tst_whatsapp_setting_controller.moc"
