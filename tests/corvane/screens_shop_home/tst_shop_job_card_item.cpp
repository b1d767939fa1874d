// A shop job card row by core business and role: its texts and status chip, the status control
// against the API double, the employee's permission gate before each action, the customer
// history of a product seller's row, and the assignment with the shop's record.
#include "corvane/controllers_home/business_home_fixture.h"

#include "corvane/screens/shop/shop_job_card_item.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/screen/history/card_action_sheets.h"
#include "platform/json/json.h"

#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::ShopJobCardItem;
using Flags = ShopJobCardItem::Flags;
using StatusChip = ShopJobCardItem::StatusChip;
using Action = ShopJobCardItem::Action;
using Permission = corvane::EmployeePermissionController::Permission;
using corvane::EmployeeListData;
using hometest::answerOf;
using hometest::denial;
using hometest::textOf;
using testsupport::runTask;

// Test table cells travel as QVariant, so the enums used as columns are registered with Qt's
// meta-type system. The macro specialises a template in Qt's own scope, so it has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(StatusChip)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Permission)

namespace {

// Goes through the same JSON reading as a server record, so a test built on it also depends on the
// key names and on what an absent key leaves in the job.
ShopJobCardItem::Job record(const QByteArray& json) {
    return ShopJobCardItem::Job::fromJson(platform::json::parseJsonObject(json.toStdString()));
}

// At most one flag comes out true. A word that matches none of the four, such as "other" in the
// tables, leaves them all false, which stands for a shop with no special flow.
Flags flagsOf(const QString& flow) {
    Flags flags;
    flags.product = flow == QLatin1String("product");
    flags.serviceOnly = flow == QLatin1String("service");
    flags.garage = flow == QLatin1String("garage");
    flags.itemLaundry = flow == QLatin1String("laundry");
    return flags;
}

// A vehicle with no product, service, garment or bill, for the fallback titles.
const QByteArray kVehicle =
    R"({"id": 1, "vehicle_info": {"vehicle_number": "MH12AB1", "vehicle_name": "City",
        "vehicle_variant": "VX", "company_brand": "Honda"}})";
// Carries a product and a vehicle at once, so the tests show which of them the row prefers. The
// spaces around the name check that titles are trimmed, and 450.0 checks that a whole bill loses
// its decimals ("450").
const QByteArray kBranded =
    R"({"id": 2, "bill_amount": 450.0, "shopproduct": {"name": " Redmi Note ", "brand_manufacturer": "Xiaomi"},
        "vehicle_info": {"vehicle_number": "MH12AB1", "vehicle_name": "City", "vehicle_variant": "VX",
        "company_brand": "Honda"}})";
// The price (70) and the total (150.5) differ on purpose: the expected "Amt: ₹150.5" can come from
// the total alone.
const QByteArray kOneGarment =
    R"({"id": 3, "jobsheet_garment": [{"name": "Shirt", "quantity": 2, "price": 70, "total_amount": 150.5}]})";
// The first garment has no quantity and no total, so its row falls back to "Qty: 1" and to the
// price, shown as "150.0".
const QByteArray kTwoGarments =
    R"({"id": 4, "jobsheet_garment": [{"name": "Shirt", "price": 150}, {"name": "Saree", "quantity": 1}]})";
// Neither price nor total: the amount falls back to 0.0.
const QByteArray kGarmentNoAmount = R"({"id": 5, "jobsheet_garment": [{"name": "Coat"}]})";
const QByteArray kService = R"({"id": 6, "service_name": " Sofa cleaning "})";
// Just an id, to reach the last fallback of each flow.
const QByteArray kNothing = R"({"id": 7})";

// The values of a status list, in order.
QStringList valuesOf(const QList<corvane::StatusEntry>& entries) {
    QStringList out;
    for (const auto& entry : entries)
        out.append(entry.value);
    return out;
}

// The shared row fixture with the shop's row over it, standing on the shop's route.
struct ShopRow {
    // Must stay declared before item: members are built in declaration order, and item's
    // constructor takes *f.item. Destruction runs the other way, so item goes before the fixture
    // it was built on.
    hometest::JobCardItemFixture f;
    ShopJobCardItem item;

    // The role is handed both to the fixture and to the row, and the two must agree. The flags
    // lambda ignores the job it is given and holds its flags by value, because it is kept by the
    // row after the constructor's flow argument is gone.
    ShopRow(bool employee, const QString& flow)
        : f(employee, QStringLiteral("/shop"))
        , item(
              *f.item, [flags = flagsOf(flow)](const ShopJobCardItem::Job&) { return flags; },
              employee) {
        // Fills in what the actions need. Customer 31 and vehicle 8 are different numbers so that
        // a history request shows which id it used, and the country code is kept apart from the
        // phone number so that a dialled number shows whether it was added.
        f.home->jobList.update([](QList<ShopJobCardItem::Job>& jobs) {
            jobs[0].customerId = 31;
            jobs[0].vehicleId = 8;
            jobs[0].invoiceUrl = QStringLiteral("https://files.example/jc5.pdf");
            jobs[0].jobsheetPrintUrl = QStringLiteral("https://files.example/jc5-print.pdf");
            jobs[0].shopcustomer =
                corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer{
                    .username = "Ravi",
                    .countryCode = "91",
                    .phoneno = "9820012345",
                    .email = "ravi@example.in"};
        });
    }
    // Returns a copy, so a test may change the job it passes on without touching the fixture's
    // list. The list must hold at least one job.
    [[nodiscard]] ShopJobCardItem::Job job() const { return f.home->jobList.at(0); }
    [[nodiscard]] QList<QUrl> launched() const { return f.env.fakes.urlLauncher->launched(); }
};

} // namespace

// Calls the static functions of ShopJobCardItem on parsed records; no row, window or API double is
// built here.
class ShopJobCardItemTest : public QObject {
    Q_OBJECT
private slots:
    // parts: the three subtitle parts joined by "|" ("-" for an absent one).
    void texts_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("parts");
        // "-" means that no bill text is given at all, while "0" is a real text. Without a bill
        // amount the owner's row shows "0" and the employee's shows none.
        QTest::addColumn<QString>("bill");
        QTest::addColumn<bool>("hideVehicle");
        QTest::newRow("owner, product with brand") << kBranded << "product" << false << "Redmi Note"
                                                   << "Xiaomi|-|-"
                                                   << "450" << false;
        // A product on the record wins over the vehicle even in the garage flow, for the title and
        // the first part alike.
        QTest::newRow("owner, garage flow, product with brand")
            << kBranded << "garage" << false << "Redmi Note"
            << "Xiaomi|-|-"
            << "450" << false;
        // Same record as the row above, but the employee also gets the vehicle's variant as the
        // second part.
        QTest::newRow("employee, garage flow, product with brand")
            << kBranded << "garage" << true << "Redmi Note"
            << "Xiaomi|VX|-"
            << "450" << false;
        // The product flow does not fall back to the vehicle: the record has one, yet the title is
        // "No Product" and the parts are empty.
        QTest::newRow("owner, product flow without product")
            << kVehicle << "product" << false << "No Product"
            << "-|-|-"
            << "0" << false;
        QTest::newRow("employee, product flow without bill")
            << kVehicle << "product" << true << "No Product"
            << "-|-|-"
            << "-" << false;
        // Unlike the product flow, a service-only shop still shows the vehicle under "No Service".
        QTest::newRow("owner, service-only without service")
            << kVehicle << "service" << false << "No Service"
            << "City|VX|Honda"
            << "0" << false;
        // The employee's row keeps just the company brand in the third part; the owner's row above
        // has name, variant and brand.
        QTest::newRow("employee, service-only without service")
            << kVehicle << "service" << true << "No Service"
            << "-|-|Honda"
            << "-" << false;
        QTest::newRow("owner, service named") << kService << "service" << false << "Sofa cleaning"
                                              << "-|-|-"
                                              << "0" << false;
        QTest::newRow("owner, laundry, one garment") << kOneGarment << "laundry" << false << "Shirt"
                                                     << "Qty: 2|Amt: ₹150.5|-"
                                                     << "0" << true;
        // The owner's title counts the garments after the first: two garments give "(+1)". The
        // quantity and amount are the first garment's, with "& more" added to the quantity.
        QTest::newRow("owner, laundry, two garments")
            << kTwoGarments << "laundry" << false << "Shirt (+1)"
            << "Qty: 1 & more|Amt: ₹150.0|-"
            << "0" << true;
        // The employee's title leaves the count out, though "& more" still tells that there are
        // further garments.
        QTest::newRow("employee, laundry, two garments")
            << kTwoGarments << "laundry" << true << "Shirt"
            << "Qty: 1 & more|Amt: ₹150.0|-"
            << "-" << true;
        QTest::newRow("owner, laundry, amount missing")
            << kGarmentNoAmount << "laundry" << false << "Coat"
            << "Qty: 1|Amt: ₹0.0|-"
            << "0" << true;
        // With no garment to read, the title becomes "Laundry Job" and the parts use the same
        // defaults as a garment without figures.
        QTest::newRow("owner, laundry, no garments")
            << kNothing << "laundry" << false << "Laundry Job"
            << "Qty: 1|Amt: ₹0.0|-"
            << "0" << true;
        QTest::newRow("owner, garage without vehicle")
            << kNothing << "garage" << false << "No Vehicle"
            << "-|-|-"
            << "0" << false;
        QTest::newRow("owner, garage with vehicle") << kVehicle << "garage" << false << "MH12AB1"
                                                    << "City|VX|Honda"
                                                    << "0" << false;
        // No flag is set here, and the row falls back to the vehicle texts as in the garage flow.
        QTest::newRow("owner, another shop with nothing")
            << kNothing << "other" << false << "No Vehicle"
            << "-|-|-"
            << "0" << false;
        // The number is the title as it is for an owner, but name and variant are left out for the
        // employee.
        QTest::newRow("employee, another shop with a vehicle")
            << kVehicle << "other" << true << "MH12AB1"
            << "-|-|Honda"
            << "-" << false;
    }
    void texts() {
        QFETCH(QByteArray, json);
        QFETCH(QString, flow);
        QFETCH(bool, employee);
        QFETCH(QString, title);
        QFETCH(QString, parts);
        QFETCH(QString, bill);
        QFETCH(bool, hideVehicle);
        const auto t = ShopJobCardItem::texts(record(json), flagsOf(flow), employee);
        QCOMPARE(t.title, title);
        // Turns an absent part into "-", so it can't be confused with a part that is present but
        // empty, which would leave nothing between the bars.
        const auto part = [](const std::optional<QString>& text) {
            return text.value_or(QStringLiteral("-"));
        };
        // Joining the parts checks all three and their positions in one comparison, and a failure
        // prints the whole subtitle.
        QCOMPARE(part(t.part1) + "|" + part(t.part2) + "|" + part(t.part3), parts);
        QCOMPARE(part(t.billAmount), bill);
        QCOMPARE(t.hideVehicleLine, hideVehicle);
    }

    void statusChip_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<StatusChip>("chip");
        QTest::addColumn<QString>("recall");
        // The product flow is where the role changes the chip: the owner gets the Product chip and
        // the employee the Shop chip, both recalling to "New Lead".
        QTest::newRow("owner, product") << "product" << false << StatusChip::Product << "New Lead";
        QTest::newRow("employee, product") << "product" << true << StatusChip::Shop << "New Lead";
        QTest::newRow("owner, garage") << "garage" << false << StatusChip::JobCard << "Created";
        QTest::newRow("employee, laundry") << "laundry" << true << StatusChip::JobCard << "Created";
        QTest::newRow("owner, service") << "service" << false << StatusChip::Shop << "New Lead";
        QTest::newRow("owner, other") << "other" << false << StatusChip::Shop << "New Lead";
    }
    void statusChip() {
        QFETCH(QString, flow);
        QFETCH(bool, employee);
        QFETCH(StatusChip, chip);
        QFETCH(QString, recall);
        QCOMPARE(ShopJobCardItem::statusChipFor(flagsOf(flow), employee), chip);
        // The recall status is worked out from the chip kind, not from the flow: JobCard goes back
        // to "Created", Product and Shop to "New Lead".
        QCOMPARE(ShopJobCardItem::recallStatusFor(chip), recall);
    }

    // The assignee list takes precedence: with 9 in the list and 3 in garage_employee_id the
    // answer is 9.
    void assignedEmployeeId() {
        QCOMPARE(ShopJobCardItem::assignedEmployeeId(record(
                     R"({"garage_employee_id": 3, "assigneemployee": [{"employee_id": 9}]})")),
                 std::optional<qint64>(9));
        // An empty list counts as no list, so garage_employee_id (3) is used.
        QCOMPARE(ShopJobCardItem::assignedEmployeeId(
                     record(R"({"garage_employee_id": 3, "assigneemployee": []})")),
                 std::optional<qint64>(3));
        // With neither source the result is an empty optional, not zero.
        QCOMPARE(ShopJobCardItem::assignedEmployeeId(record(kNothing)), std::optional<qint64>());
    }
};

// The status chip a row builds, per flow and role: its list, its lock, and the status its recall
// posts (refused for an employee without CHANGE STATUS).
class ShopJobCardStatusControlTest : public QObject {
    Q_OBJECT
private slots:
    void control_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("employee");
        // Left false in the owner rows, which still expect an accepted recall: the permission does
        // not bind the owner.
        QTest::addColumn<bool>("changeStatus");
        QTest::addColumn<QString>("status");
        // Names the expected status list; control() turns the word into the list itself.
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("locked");
        // The status the recall request must carry. An empty text means that the recall is refused
        // and no request goes out.
        QTest::addColumn<QString>("recallSent");
        QTest::newRow("owner, product, new lead") << "product" << false << false << "New Lead"
                                                  << "shop" << false << "New Lead";
        // The finished status locks the chip, yet the recall still works and posts "New Lead".
        QTest::newRow("owner, product, closed job") << "product" << false << false << "Closed Job"
                                                    << "shop" << true << "New Lead";
        QTest::newRow("owner, garage, delivered") << "garage" << false << false << "Delivered"
                                                  << "garage" << true << "Created";
        QTest::newRow("owner, laundry, washing") << "laundry" << false << false << "Washing"
                                                 << "laundry" << false << "Created";
        // The status is in lower case here and locks the chip just as "Closed Job" does above.
        QTest::newRow("owner, service-only, closed job")
            << "service" << false << false << "closed job"
            << "shop" << true << "New Lead";
        // "Cancelled" is not a locking status in this list.
        QTest::newRow("owner, another shop, cancelled") << "other" << false << false << "Cancelled"
                                                        << "shop" << false << "New Lead";
        QTest::newRow("employee, product, may change") << "product" << true << true << "New Lead"
                                                       << "shop" << false << "New Lead";
        // "New Lead" does not lock by itself, as the row above shows; here the missing permission
        // does.
        QTest::newRow("employee, product, may not change")
            << "product" << true << false << "New Lead"
            << "shop" << true << "";
        QTest::newRow("employee, laundry, may not change")
            << "laundry" << true << false << "Washing"
            << "laundry" << true << "";
        // The permission does not lift the lock of a delivered job, but it does let the recall
        // through.
        QTest::newRow("employee, garage, delivered") << "garage" << true << true << "Delivered"
                                                     << "garage" << true << "Created";
    }
    void control() {
        QFETCH(QString, flow);
        QFETCH(bool, employee);
        QFETCH(bool, changeStatus);
        QFETCH(QString, status);
        QFETCH(QString, list);
        QFETCH(bool, locked);
        QFETCH(QString, recallSent);
        ShopRow row(employee, flow);
        // Set before the chip is built, because the chip's lock is read from the built widget
        // further down.
        row.f.permissions->changeStatusPermission.set(changeStatus);
        row.f.env.answer("garage_shop_jobcard_status_update", answerOf({{"status", 1}}));
        const auto config = row.item.config(0, row.job());
        // The test takes ownership of the widget. Being declared after row, it is destroyed first,
        // while the fixture behind its callbacks still exists.
        std::unique_ptr<QWidget> built(config.buildStatusDropdown(status, QStringLiteral("5")));
        auto* chip = qobject_cast<corvane::StatusDropDownChip*>(built.get());
        // QVERIFY leaves the test on failure, so a widget of another type ends here rather than in
        // a null dereference below.
        QVERIFY(chip);
        using corvane::StatusListHelper;
        // Any word other than "laundry" or "shop" selects the garage list, so a misspelt word in
        // the table would quietly compare against that one.
        const QStringList expected = list == QLatin1String("laundry")
                                         ? valuesOf(StatusListHelper::getLaundryJobCardStatusList())
                                     : list == QLatin1String("shop")
                                         ? valuesOf(StatusListHelper::getShopJobCardStatusList())
                                         : valuesOf(StatusListHelper::getJobCardStatusList());
        // Compares the values in order, so a list with the same statuses in another sequence fails
        // too.
        QCOMPARE(valuesOf(chip->fields().statusList), expected);
        QCOMPARE(chip->isLocked(), locked);
        // The callback must be there on locked chips as well, since several locked rows expect a
        // recall to succeed.
        QVERIFY(chip->fields().onRecall);
        // Calls the recall directly, without going through the widget, and runs the task to its
        // end so that the requests can be read right after.
        const bool accepted = runTask(chip->fields().onRecall(QStringLiteral("5")));
        const auto sent = row.f.env.requestsTo(QStringLiteral("garage_shop_jobcard_status_update"));
        QCOMPARE(accepted, !recallSent.isEmpty());
        // A refusal must stop before the network: the result is false, nothing was posted, and the
        // toast names the missing permission.
        if (recallSent.isEmpty()) {
            QVERIFY(sent.isEmpty());
            QCOMPARE(row.f.window.toast(), denial(QStringLiteral("change status")));
            return;
        }
        // Exactly one post, carrying the id given to the callback and the chip's recall status.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(textOf(sent.last(), "jobsheet_id"), QStringLiteral("5"));
        QCOMPARE(textOf(sent.last(), "status"), recallSent);
    }
};

// The employee's row: each action without its permission shows the refusal with the action's
// words and does nothing; with it the action runs the shop's way.
class ShopJobCardGateTest : public QObject {
    Q_OBJECT
private slots:
    // A history sheet holds the dialog lock until the app clock releases it.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void refused_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("flow");
        // The action's wording inside the refusal toast. Viewing and printing the PDF have
        // different words, so the two refusals can be told apart.
        QTest::addColumn<QString>("words");
        QTest::newRow("call") << Action::Call << "garage"
                              << "call customers";
        QTest::newRow("whatsapp") << Action::WhatsApp << "garage"
                                  << "send WhatsApp messages";
        QTest::newRow("email") << Action::Email << "garage"
                               << "send email";
        QTest::newRow("pdf view") << Action::PdfView << "product"
                                  << "view PDF";
        QTest::newRow("pdf share") << Action::PdfShare << "product"
                                   << "share PDF to customers";
        QTest::newRow("print") << Action::Print << "laundry"
                               << "view job card PDF";
        // History is tried in two flows because each takes its own path once allowed (vehicle or
        // customer); the refusal must be the same on both.
        QTest::newRow("history, garage flow") << Action::History << "garage"
                                              << "view history";
        QTest::newRow("history, product flow") << Action::History << "product"
                                               << "view history";
        QTest::newRow("activity") << Action::Activity << "other"
                                  << "view activity";
    }
    void refused() {
        QFETCH(Action, action);
        QFETCH(QString, flow);
        QFETCH(QString, words);
        // No permission is switched on in this test, so it relies on the fixture leaving them off.
        ShopRow row(true, flow);
        // Installed as in allowed(), so the check for open modals is made with the card's sheets
        // in place.
        corvane::CardActionSheets::install();
        // Counting beforehand leaves out any request made while the row was set up; what matters
        // is that the action adds none.
        const int before = int(row.f.env.server.requests().size());
        runTask(row.item.run(action, row.job()));
        // The toast alone would not prove the gate, so the checks after it rule out each visible
        // effect: a request, a launched link, a change of route and an open modal.
        QCOMPARE(row.f.window.toast(), denial(words));
        QCOMPARE(int(row.f.env.server.requests().size()), before);
        QVERIFY(row.launched().isEmpty());
        QCOMPARE(row.f.window.navigator.currentRoute(), QStringLiteral("/shop"));
        QCOMPARE(row.f.window.overlays->modalCount(), 0);
    }

    // With the permission: the call dials (the owner with the country code, the employee
    // without); a product seller's history is the customer's, any other the vehicle's.
    void allowed_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<Action>("action");
        QTest::addColumn<Permission>("permission");
        QTest::addColumn<QString>("flow");
        // An empty text in this column or in historyKey means that allowed() skips that check.
        QTest::addColumn<QString>("dialled");
        QTest::addColumn<QString>("historyKey");
        QTest::addColumn<QString>("historyId");
        // Country code "91" followed by "9820012345" gives tel:919820012345.
        QTest::newRow("owner call")
            << false << Action::Call << Permission::CallToCustomer << "product"
            << "tel:919820012345"
            << ""
            << "";
        // Same job and action as the owner's call; the role alone drops the "91".
        QTest::newRow("employee call")
            << true << Action::Call << Permission::CallToCustomer << "product"
            << "tel:9820012345"
            << ""
            << "";
        QTest::newRow("owner, product history")
            << false << Action::History << Permission::ViewHistory << "product"
            << ""
            << "customer_id"
            << "31";
        QTest::newRow("employee, product history")
            << true << Action::History << Permission::ViewHistory << "product"
            << ""
            << "customer_id"
            << "31";
        // The job also has customer 31, so sending 8 under vehicle_id shows that the flow decides
        // whose history is asked for.
        QTest::newRow("employee, garage history")
            << true << Action::History << Permission::ViewHistory << "garage"
            << ""
            << "vehicle_id"
            << "8";
    }
    void allowed() {
        QFETCH(bool, employee);
        QFETCH(Action, action);
        QFETCH(Permission, permission);
        QFETCH(QString, flow);
        QFETCH(QString, dialled);
        QFETCH(QString, historyKey);
        QFETCH(QString, historyId);
        ShopRow row(employee, flow);
        corvane::CardActionSheets::install();
        // The answer is registered before the action runs, so the history request finds it when it
        // goes out.
        row.f.env.answer("repair_history_list",
                         answerOf({{"status", 1}, {"data", hometest::rows(0)}}));
        // Switched on for the owner rows too, where it makes no difference to the expected result.
        row.f.permissions->flag(permission).set(true);
        runTask(row.item.run(action, row.job()));
        // Looks just for the refusal's opening words, so some other toast would not fail the row.
        QVERIFY2(!row.f.window.toast().startsWith(QStringLiteral("Permission Denied")),
                 qPrintable(row.f.window.toast()));
        if (!dialled.isEmpty()) {
            QCOMPARE(row.launched().size(), 1);
            QCOMPARE(row.launched().first().toString(), dialled);
        }
        if (!historyKey.isEmpty()) {
            // The request may go out after run() has finished, so the test keeps the event loop
            // turning until it appears instead of reading the list at once.
            QVERIFY(hometest::spinUntil([&row] {
                return !row.f.env.requestsTo(QStringLiteral("repair_history_list")).isEmpty();
            }));
            const auto sent = row.f.env.requestsTo(QStringLiteral("repair_history_list")).first();
            QCOMPARE(textOf(sent, historyKey.toLatin1().constData()), historyId);
            // The right id is not enough: the other key must be absent, or the history would be
            // asked for by customer and vehicle together.
            QVERIFY(!hometest::keysOf(sent).contains(historyKey == QLatin1String("customer_id")
                                                         ? QStringLiteral("vehicle_id")
                                                         : QStringLiteral("customer_id")));
        }
    }

    // A product seller's record without a customer: the customer history's own message.
    void productHistoryWithoutCustomer() {
        // An owner's row, so the permission gate plays no part and the toast can come from the
        // history itself.
        ShopRow row(false, QStringLiteral("product"));
        corvane::CardActionSheets::install();
        auto job = row.job();
        // Clears the customer on the test's copy. The job still has vehicle 8, so the empty
        // request list below also shows that there is no fallback to the vehicle's history.
        job.customerId.reset();
        runTask(row.item.run(Action::History, job));
        QCOMPARE(row.f.window.toast(),
                 QStringLiteral("No customer data available for this report"));
        QVERIFY(row.f.env.requestsTo(QStringLiteral("repair_history_list")).isEmpty());
    }
};

// The shop's assignment goes with its record and reloads nothing; a refusal gives the row its
// previous employees back and tells why.
class ShopJobCardAssignmentTest : public QObject {
    Q_OBJECT
private slots:
    // The builder is static and assign() installs a lambda that refers to its own local variables.
    // Clearing it after each row keeps a later call from reaching variables that are gone, also
    // when a failed check has left assign() early.
    void cleanup() { corvane::CustomAddUpdateController::setCommissionBuilder({}); }

    // after: the row's employees once answered.
    void assign_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QList<EmployeeListData>>("chosen");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("sentIds");
        QTest::addColumn<QList<qint64>>("after");
        QTest::addColumn<QString>("toast");
        using E = EmployeeListData;
        // The ids are deliberately not in ascending order, so "7,3" shows that the order of
        // choosing is kept in the request.
        const QList<E> two{E{.id = 7, .username = "Asha"}, E{.id = 3, .username = "Binu"}};
        const QByteArray accepted = answerOf({{"status", 1}});
        const QByteArray refused = answerOf({{"status", 0}, {"message", "Employee is on leave"}});
        QTest::newRow("owner, two accepted")
            << false << two << accepted << "7,3" << QList<qint64>{7, 3} << "";
        // On refusal the row goes back to employee 2, whom it had before the selection.
        QTest::newRow("owner, two refused")
            << false << two << refused << "7,3" << QList<qint64>{2} << "Employee is on leave";
        QTest::newRow("employee, two accepted")
            << true << two << accepted << "7,3" << QList<qint64>{7, 3} << "";
        QTest::newRow("employee, two refused")
            << true << two << refused << "7,3" << QList<qint64>{2} << "Employee is on leave";
        // Choosing nobody is a valid assignment: it is sent, accepted, and leaves the row without
        // employees.
        QTest::newRow("owner, nothing chosen")
            << false << QList<E>{} << accepted << "" << QList<qint64>{} << "";
        QTest::newRow("employee, nothing chosen")
            << true << QList<E>{} << accepted << "" << QList<qint64>{} << "";
    }
    void assign() {
        QFETCH(bool, employee);
        QFETCH(QList<EmployeeListData>, chosen);
        QFETCH(QByteArray, answer);
        QFETCH(QString, sentIds);
        QFETCH(QList<qint64>, after);
        QFETCH(QString, toast);
        ShopRow row(employee, QStringLiteral("product"));
        // Granted for both roles, so the employee rows test the assignment itself and not its
        // gate.
        row.f.permissions->changeAssignEmployeePermission.set(true);
        row.f.env.answer("garage_shop_jobcard_assign_employee", answer);
        // These three start at the values expected when the builder is not called, which is the
        // case for an empty selection.
        std::optional<qint64> shopRecord;
        bool garageRecord = false;
        bool shopContext = false;
        // Replaces the commission step: it notes which record and context it was given and returns
        // an empty object, so the assignment can go on.
        corvane::CustomAddUpdateController::setCommissionBuilder(
            [&](QList<EmployeeListData>, auto garage, bool shop,
                auto record) -> QCoro::Task<platform::json::JsonObject> {
                garageRecord = garage.has_value();
                shopContext = shop;
                shopRecord = record ? record->id : std::nullopt;
                co_return platform::json::JsonObject{};
            });
        const corvane::GarageJobCardItem& rows = row.item.rows();
        // The selection comes first and the assignment second. The row takes over the chosen
        // employees at once, and a refusal later has to undo exactly this step.
        rows.selectionChanged(QStringLiteral("5"), chosen, {});
        QList<qint64> shown;
        // Reads the id without a check, so each employee in the table needs one.
        for (const EmployeeListData& e : chosen)
            shown.append(*e.id);
        // Checked before assign() runs, to prove that the row changes ahead of the server's
        // answer.
        QCOMPARE(row.f.rowEmployees(), shown);
        const bool accepted = runTask(rows.assign(QStringLiteral("5"), chosen));
        // A toast is expected just in the refused rows, so an empty one doubles as the sign of
        // acceptance.
        QCOMPARE(accepted, toast.isEmpty());
        const auto sent =
            row.f.env.requestsTo(QStringLiteral("garage_shop_jobcard_assign_employee"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(textOf(sent.last(), "jobsheet_id"), QStringLiteral("5"));
        // With nobody chosen the key is left out altogether. The text comparison below could not
        // tell a missing key from an empty value.
        QCOMPARE(hometest::keysOf(sent.last()).contains(QStringLiteral("employee_id")),
                 !sentIds.isEmpty());
        QCOMPARE(textOf(sent.last(), "employee_id"), sentIds);
        // Commissions are worked out with the shop's record whenever employees are chosen.
        QCOMPARE(shopRecord, chosen.isEmpty() ? std::nullopt : std::optional<qint64>(5));
        // The garage's record must not reach the builder along with the shop's.
        QVERIFY(!garageRecord);
        QCOMPARE(shopContext, !chosen.isEmpty());
        // After acceptance the chosen employees stay, {7, 3}; after a refusal the row is back at
        // {2}.
        QCOMPARE(row.f.rowEmployees(), after);
        // The job's single employee id follows the first of the row's employees: 7 when accepted,
        // 2 after a refusal, none when nobody is left.
        QCOMPARE(row.f.home->jobList.at(0).garageEmployeeId,
                 after.isEmpty() ? std::nullopt : std::optional<qint64>(after.first()));
        // The row already shows the answer: nothing is reloaded.
        QVERIFY(row.f.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).isEmpty());
        if (!toast.isEmpty())
            QCOMPARE(row.f.window.toast(), toast);
    }
};

// Each test class needs its own registration line. The moc include that follows is needed because
// the Q_OBJECT classes are defined in a source file, not in a header.
VELKORA_TEST(ShopJobCardItemTest)
VELKORA_TEST(ShopJobCardStatusControlTest)
VELKORA_TEST(ShopJobCardGateTest)
VELKORA_TEST(ShopJobCardAssignmentTest)
#include "tst_shop_job_card_item.moc"
