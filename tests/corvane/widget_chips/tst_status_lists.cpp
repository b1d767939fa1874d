// The status vocabulary: every list with its order, icons, colours and disabled entries; the
// allowed order transitions; the count mappers over the dashboard's count groups; the request
// colour and the reminder list of a login type.
#include "support/test_registry.h"

#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "platform/json/json.h"

#include <QTest>

#include <functional>
#include <map>

using corvane::GarageShopDashBoardOverViewEntity;
using corvane::StatusCountMap;
using corvane::StatusEntry;
using corvane::StatusListHelper;

namespace {

using Getter = std::function<QList<StatusEntry>()>;

// Names the list getters so that a table row can pick one by string, since the "getter" column of
// lists_data holds text. The map is a function-local static, built on the first call and then
// shared by later rows. A new list needs an entry here before a row can name it.
const std::map<QString, Getter>& getters() {
    static const std::map<QString, Getter> all{
        {"job card", &StatusListHelper::getJobCardStatusList},
        {"shop job card", &StatusListHelper::getShopJobCardStatusList},
        {"product job card", &StatusListHelper::getProductJobCardStatusList},
        {"laundry job card", &StatusListHelper::getLaundryJobCardStatusList},
        {"garage reminder", &StatusListHelper::getGarageReminderStatusList},
        {"shop reminder", &StatusListHelper::getShopReminderStatusList},
        {"reminder", &StatusListHelper::getReminderStatusList},
        {"garage shop", &StatusListHelper::getGarageShopStatusList},
        {"garage lead", &StatusListHelper::getGarageLeadStatusList},
        {"shop lead", &StatusListHelper::getShopLeadStatusList},
        {"lead", &StatusListHelper::getLeadStatusList},
        {"order", &StatusListHelper::getOrderStatusList},
        {"request", &StatusListHelper::getPendingAcceptRejectStatusList},
        {"employee", &StatusListHelper::getEmployeeStatusList},
    };
    return all;
}

// Reduces a list to its value strings and keeps their order and duplicates, so a comparison with
// the result checks the sequence as well as the contents.
QStringList valuesOf(const QList<StatusEntry>& list) {
    QStringList values;
    for (const StatusEntry& entry : list)
        values.append(entry.value);
    return values;
}

// "all=6 pending=1 ..." in map order, or "none".
QString describe(const std::optional<StatusCountMap>& map) {
    // A missing map and a map full of zeros are different results, and this keeps them apart: no
    // map gives "none", while an empty count group gives text such as "all=0 pending=0 ...".
    if (!map)
        return QStringLiteral("none");
    QStringList parts;
    // The pairs are taken in the order entries() yields them, so the expected strings in
    // countMaps_data also pin the order of the keys.
    for (const auto& [key, count] : map->entries())
        parts.append(key + QLatin1Char('=') + QString::number(count));
    return parts.join(QLatin1Char(' '));
}

// Serves two rows of lists_data: the garage reminder list as it is, and the garage lead list,
// where it stands between "New Lead" and "Canceled". A change here moves both expectations.
const QStringList kGarageReminders{"Not Connected",      "Not Interested",   "Callback Scheduled",
                                   "Appointment Booked", "Ready for Pickup", "Vehicle Received",
                                   "Job Created",        "Service Done"};
// Shares its first four statuses with the garage list and then differs: it goes from "Appointment
// Booked" straight to "Job Created" and ends in "Technician Assigned" and "Service Completed".
const QStringList kShopReminders{"Not Connected",      "Not Interested", "Callback Scheduled",
                                 "Appointment Booked", "Job Created",    "Technician Assigned",
                                 "Service Completed"};
// Expected for the shop list and for the product list alike. The sample indices in lists_data
// count into this order from 0, so 9 is "In Testing" and 13 is "Rework"; inserting a status
// earlier shifts both.
const QStringList kShopJobCards{"New Lead",
                                "Job Created",
                                "Engineer Assigned",
                                "Inspection",
                                "Estimate Given",
                                "Approval Pending",
                                "In Progress",
                                "Products Requested",
                                "Parts Pending",
                                "In Testing",
                                "Ready",
                                "Awaiting Customer Pickup",
                                "Closed Job",
                                "Rework",
                                "Cancelled"};
// The order matters beyond the full comparison: the "reminder" getter must return exactly the
// first eight entries, "Ready for Pickup" to "Rework", and the "garage shop" getter the whole
// thirteen.
const QStringList kFollowUps{
    "Ready for Pickup",   "Booked Appointment",  "Not Interested",  "Service Done",
    "Callback Next Week", "Callback Next Month", "No Response",     "Rework",
    "Interested",         "Follow Up Required",  "Visit Scheduled", "Quote Sent",
    "Will Decide Later"};

} // namespace

// Qt Test runs a private slot once per row of the slot with the same name plus "_data", or once if
// there is none. The slots keep no members and call static functions of the helper, so they don't
// depend on the order they run in. Expectations sit in the tables and the checks in the plain
// slots.
class StatusListsTest : public QObject {
    Q_OBJECT

private slots:
    // Each list: its values in order, the entries that refuse a pick, and one sample entry's
    // icon and colour.
    void lists_data() {
        // Column names and types have to agree with the QFETCH lines in lists(), as Qt Test looks
        // the values up by name and checks the type at run time. The same goes for the values
        // streamed into a row, which is why the colours are unsigned literals for a quint32
        // column.
        QTest::addColumn<QString>("getter");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<int>("sample");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<quint32>("color");
        // The number after the disabled entries is the sample index, counted from 0: 3 is "In
        // Bodywork", whose icon must be directions_car. Values are compared exactly, so this
        // list's "Canceled" and the "Cancelled" of the shop, laundry and order lists are not
        // interchangeable.
        QTest::newRow("garage job card")
            << "job card" << QStringList{"Created", "In Process", "Parts Pending", "In Bodywork",
                                         "Ready",   "Delivered",  "Rework",        "Canceled"}
            << QStringList{"Delivered", "Rework"} << 3 << "directions_car" << 0xFF3B82F6u;
        QTest::newRow("shop job card") << "shop job card" << kShopJobCards
                                       << QStringList{"Awaiting Customer Pickup", "Closed Job"}
                                       << 13 << "refresh" << 0xFFD97706u;
        // Expects the same constant as the row before but samples index 9, "In Testing", so the
        // two rows together check icon and colour at two places of the shared list.
        QTest::newRow("product job card is the shop list")
            << "product job card" << kShopJobCards
            << QStringList{"Awaiting Customer Pickup", "Closed Job"} << 9 << "science"
            << 0xFF0D9488u;
        // "Delivered" refuses a pick here while "Cancelled", the sample at index 8, can still be
        // picked.
        QTest::newRow("laundry job card")
            << "laundry job card"
            << QStringList{"Received", "Sorting", "Washing",   "Drying",   "Ironing",
                           "Packing",  "Ready",   "Delivered", "Cancelled"}
            << QStringList{"Delivered"} << 8 << "cancel_outlined" << 0xFFDC2626u;
        QTest::newRow("garage reminder") << "garage reminder" << kGarageReminders << QStringList()
                                         << 7 << "build_circle" << 0xFF4F46E5u;
        QTest::newRow("shop reminder") << "shop reminder" << kShopReminders << QStringList() << 5
                                       << "person_add" << 0xFF3F51B5u;
        // first(8) requires a list of at least eight entries. Sample 0 is "Ready for Pickup", and
        // this row and the next use the schedule icon with different colours, so the icon alone
        // doesn't identify a status.
        QTest::newRow("follow-up, first eight")
            << "reminder" << kFollowUps.first(8) << QStringList() << 0 << "schedule" << 0xFF10B981u;
        QTest::newRow("follow-up, all thirteen")
            << "garage shop" << kFollowUps << QStringList() << 12 << "schedule" << 0xFF64748Bu;
        // The expected list is put together from the reminder constant: one entry in front, eight
        // reminders, one behind, ten in all. Sample 0 checks the added "New Lead", which the
        // reminder rows can't cover.
        QTest::newRow("garage lead")
            << "garage lead"
            << (QStringList{"New Lead"} + kGarageReminders + QStringList{"Canceled"})
            << QStringList() << 0 << "fiber_new" << 0xFF0D9488u;
        // With seven shop reminders between the two added entries, index 8 is the closing
        // "Canceled".
        QTest::newRow("shop lead")
            << "shop lead" << (QStringList{"New Lead"} + kShopReminders + QStringList{"Canceled"})
            << QStringList() << 8 << "cancel" << 0xFFEF4444u;
        QTest::newRow("general lead")
            << "lead" << QStringList{"New", "Contacted", "Qualified", "Converted", "Lost"}
            << QStringList() << 2 << "check_circle_outline" << 0xFF4F46E5u;
        // This order is also the one in which the rows of allowedOrderStatuses_data expect their
        // results, for example "Cancelled" before "Returned" for an order out for delivery.
        QTest::newRow("order") << "order" << QStringList{"Add to Cart",        "Order Placed",
                                                         "Order Received",     "Order Confirmed",
                                                         "Payment Pending",    "Payment Received",
                                                         "Ready for Dispatch", "Out for Delivery",
                                                         "Delivered",          "Cancelled",
                                                         "Returned",           "Replacement"}
                               << QStringList() << 6 << "inventory_2_outlined" << 0xFF0891B2u;
        // The sampled "Accept" entry has the colour 0xFF388E3C, while requestColor_data expects
        // 0xFF10B981 for the same word. List entry and colour function are separate expectations,
        // so changing one does not carry over to the other.
        QTest::newRow("request") << "request" << QStringList{"Created", "Accept", "Reject"}
                                 << QStringList() << 1 << "check_circle" << 0xFF388E3Cu;
        QTest::newRow("employee") << "employee" << QStringList{"Active", "Inactive"}
                                  << QStringList() << 1 << "cancel" << 0xFFEF4444u;
    }

    // Takes one list through four checks: values in order, an icon and a colour on each entry, the
    // refused entries, and the sample. A failed QCOMPARE or QVERIFY leaves the slot at once, so
    // later lines can rely on what was checked before.
    void lists() {
        QFETCH(QString, getter);
        QFETCH(QStringList, values);
        QFETCH(QStringList, disabled);
        QFETCH(int, sample);
        QFETCH(QString, icon);
        QFETCH(quint32, color);
        // at() throws std::out_of_range for a name missing from the map, so a mistyped getter name
        // in a row can't pass unnoticed.
        const Getter& get = getters().at(getter);
        QList<StatusEntry> list = get();
        QCOMPARE(valuesOf(list), values);
        // Collected in list order, so the "disabled" column has to name its entries in that order
        // too, such as "Awaiting Customer Pickup" before "Closed Job".
        QStringList refused;
        for (const StatusEntry& entry : list) {
            // The colour is optional, and this check is what makes the dereference of the sample's
            // colour further down valid. The message carries the entry's value, because the loop
            // would otherwise not tell which entry failed.
            QVERIFY2(!entry.icon.isEmpty() && entry.color.has_value(), qPrintable(entry.value));
            if (entry.disabled)
                refused.append(entry.value);
        }
        QCOMPARE(refused, disabled);
        // The index is within range at this point, since the list already matched the expected
        // values and the sample index of each row lies inside them.
        QCOMPARE(list.at(sample).icon, icon);
        QCOMPARE(*list.at(sample).color, QRgb(color));

        // The caller's copy is its own: the next call gives the list afresh.
        const QList<StatusEntry> untouched = list;
        // Changes a value, a flag and the length, so the comparison after it would notice if any
        // of the three reached the helper's own data. The copy named untouched keeps the original
        // contents because QList detaches on the first write.
        list[0].value = QStringLiteral("Edited");
        list[0].disabled = true;
        list.removeLast();
        QCOMPARE(get(), untouched);
    }

    // Compares whole entries instead of value strings, which lists() does not do between two
    // getters.
    void lead_lists_reuse_the_reminder_entries() {
        const auto garage = StatusListHelper::getGarageLeadStatusList();
        // mid(1, 8) skips "New Lead" at index 0 and stops before "Canceled" at index 9, which
        // leaves the eight reminder entries.
        QCOMPARE(garage.mid(1, 8), StatusListHelper::getGarageReminderStatusList());
        const auto shop = StatusListHelper::getShopLeadStatusList();
        // The shop side has seven reminders, so the slice is one shorter than for the garage.
        QCOMPARE(shop.mid(1, 7), StatusListHelper::getShopReminderStatusList());
        QCOMPARE(StatusListHelper::getReminderStatusList(),
                 StatusListHelper::getGarageShopStatusList().first(8));
    }

    // The statuses an order may move to, on the seller side and on the buyer side.
    void allowedOrderStatuses_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("isBuyer");
        QTest::addColumn<QStringList>("allowed");
        // Named constants keep the rows readable and still stream as bool, the type of the
        // "isBuyer" column.
        const bool seller = false;
        const bool buyer = true;
        // The current status comes first in the result, so a picker can still show it, followed by
        // the next step and the way out. The seller moves an order forward one step at a time from
        // here.
        QTest::newRow("placed, seller")
            << "Order Placed" << seller
            << QStringList{"Order Placed", "Order Received", "Cancelled"};
        // Up to "Ready for Dispatch" the buyer side can keep the status or cancel, and gets none
        // of the seller's forward steps.
        QTest::newRow("placed, buyer")
            << "Order Placed" << buyer << QStringList{"Order Placed", "Cancelled"};
        QTest::newRow("received, seller")
            << "Order Received" << seller
            << QStringList{"Order Received", "Order Confirmed", "Cancelled"};
        QTest::newRow("received, buyer")
            << "Order Received" << buyer << QStringList{"Order Received", "Cancelled"};
        // The one status with two ways forward: through "Payment Pending", or past payment
        // straight to "Ready for Dispatch".
        QTest::newRow("confirmed, seller")
            << "Order Confirmed" << seller
            << QStringList{"Order Confirmed", "Payment Pending", "Ready for Dispatch", "Cancelled"};
        QTest::newRow("confirmed, buyer")
            << "Order Confirmed" << buyer << QStringList{"Order Confirmed", "Cancelled"};
        QTest::newRow("payment pending, seller")
            << "Payment Pending" << seller
            << QStringList{"Payment Pending", "Payment Received", "Cancelled"};
        QTest::newRow("payment pending, buyer")
            << "Payment Pending" << buyer << QStringList{"Payment Pending", "Cancelled"};
        QTest::newRow("payment received, seller")
            << "Payment Received" << seller
            << QStringList{"Payment Received", "Ready for Dispatch", "Cancelled"};
        QTest::newRow("payment received, buyer")
            << "Payment Received" << buyer << QStringList{"Payment Received", "Cancelled"};
        QTest::newRow("ready for dispatch, seller")
            << "Ready for Dispatch" << seller
            << QStringList{"Ready for Dispatch", "Out for Delivery", "Cancelled"};
        QTest::newRow("ready for dispatch, buyer")
            << "Ready for Dispatch" << buyer << QStringList{"Ready for Dispatch", "Cancelled"};
        // Once the goods are on their way "Returned" joins the seller's choices, while the buyer
        // row below loses "Cancelled" and keeps just the current status.
        QTest::newRow("out for delivery, seller")
            << "Out for Delivery" << seller
            << QStringList{"Out for Delivery", "Delivered", "Cancelled", "Returned"};
        QTest::newRow("out for delivery, buyer")
            << "Out for Delivery" << buyer << QStringList{"Out for Delivery"};
        // After delivery cancelling is gone and both sides get the same three statuses, so the
        // buyer can act again here after having had no choice one step earlier.
        QTest::newRow("delivered, seller")
            << "Delivered" << seller << QStringList{"Delivered", "Returned", "Replacement"};
        QTest::newRow("delivered, buyer")
            << "Delivered" << buyer << QStringList{"Delivered", "Returned", "Replacement"};
        // These three are final: each allows itself alone, on either side. The loop makes six rows
        // with tags such as "Cancelled, seller"; newRow copies the tag, so the temporary string
        // behind qPrintable may go away after the statement.
        for (const char* end : {"Cancelled", "Returned", "Replacement"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, seller").arg(QLatin1String(end))))
                << end << seller << QStringList{end};
            QTest::newRow(qPrintable(QStringLiteral("%1, buyer").arg(QLatin1String(end))))
                << end << buyer << QStringList{end};
        }
        // Without a known status the seller gets the starting choices "Order Placed" and
        // "Cancelled", and the buyer gets an empty list.
        QTest::newRow("empty, seller") << "" << seller << QStringList{"Order Placed", "Cancelled"};
        QTest::newRow("empty, buyer") << "" << buyer << QStringList();
        // "Add to Cart" is in the order list, so it is kept in front of the same two starting
        // choices. For the buyer, who has no starting choices, it stands alone.
        QTest::newRow("add to cart, seller")
            << "Add to Cart" << seller << QStringList{"Add to Cart", "Order Placed", "Cancelled"};
        QTest::newRow("add to cart, buyer") << "Add to Cart" << buyer << QStringList{"Add to Cart"};
        // Case matters here: a lower-cased status is no table status and no order status.
        QTest::newRow("lower case, seller")
            << "order confirmed" << seller << QStringList{"Order Placed", "Cancelled"};
        QTest::newRow("lower case, buyer") << "order placed" << buyer << QStringList();
        // Unknown text behaves like the empty status and is not added to the result, as there is
        // no order entry to show for it.
        QTest::newRow("no status, seller")
            << "Shipped somewhere" << seller << QStringList{"Order Placed", "Cancelled"};
        QTest::newRow("no status, buyer") << "Shipped somewhere" << buyer << QStringList();
    }

    void allowedOrderStatuses() {
        QFETCH(QString, current);
        QFETCH(bool, isBuyer);
        QFETCH(QStringList, allowed);
        const QList<StatusEntry> entries =
            StatusListHelper::getAllowedOrderStatuses(current, isBuyer);
        // Compares in sequence, so a result with the right statuses in another order fails.
        QCOMPARE(valuesOf(entries), allowed);
        // The entries are those of the order list, icons and colours included.
        const QList<StatusEntry> orders = StatusListHelper::getOrderStatusList();
        // For the rows that expect an empty list this loop has nothing to check, and the
        // comparison of values above carries the test alone.
        for (const StatusEntry& entry : entries)
            QVERIFY(orders.contains(entry));
    }

    // The count mappers over the groups of one overview answer.
    void countMaps_data() {
        // "mapper" selects the function and the count group in countMaps(), and "flags" is a text
        // searched for the words laundry and product, so "laundry product" sets both. The login
        // type is an optional because a missing one is a case of its own.
        QTest::addColumn<QString>("mapper");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<std::optional<QString>>("loginType");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("counts");
        using Login = std::optional<QString>;
        // The counts differ from one another, so a mapper that reads the wrong key shows up in the
        // expected text. "All" and "Callback" are there to be ignored. One answer serves garage,
        // shop, laundry and product rows, each of which picks its own keys from it.
        const QByteArray jobs = R"({"jobsheet_status_counts":{
            "All":99,"Pending":1,"In Process":2,"Products Pending":3,"In Bodywork":4,"Ready":5,
            "Delivered":6,"Callback":50,"Canceled":7,"Processing":8,"Job Done":9,"Hold":10,
            "Closed Job":11,"New Lead":12,"Job Created":13,"Engineer Assigned":14,"Inspection":15,
            "Estimate Given":16,"Approval Pending":17,"In Progress":18,"Products Requested":19,
            "In Testing":20,"Awaiting Customer Pickup":21,"Rework":22,"Cancelled":23,
            "Received":24,"Sorting":25,"Washing":26,"Drying":27,"Ironing":28,"Packing":29}})";
        // The total is computed from the mapped counts: 1+2+3+4+5+6+7 = 28. Taking the server's
        // "All" would give 99, and adding "Callback" would give 78.
        QTest::newRow("garage: no callback, not the server's all")
            << "job"
            << "" << Login(QStringLiteral("garage")) << jobs
            << "all=28 pending=1 in process=2 products pending=3 in bodywork=4 ready=5 "
               "delivered=6 canceled=7";
        QTest::newRow("no login type is the garage side")
            << "job"
            << "" << Login() << jobs
            << "all=28 pending=1 in process=2 products pending=3 in bodywork=4 ready=5 "
               "delivered=6 canceled=7";
        // The login type matches regardless of case. The fifteen counts add up to 229, and
        // "products pending" sits in the place where the status list has "Parts Pending".
        QTest::newRow("shop in another case")
            << "job"
            << "" << Login(QStringLiteral("Shop")) << jobs
            << "all=229 new lead=12 job created=13 engineer assigned=14 inspection=15 "
               "estimate given=16 approval pending=17 in progress=18 products requested=19 "
               "products pending=3 in testing=20 ready=5 awaiting customer pickup=21 "
               "closed job=11 rework=22 cancelled=23";
        // The laundry flag takes precedence over the shop login type, which alone would give the
        // shop keys. The sum is 24+25+26+27+28+29+5+6+23 = 193.
        QTest::newRow("laundry")
            << "job"
            << "laundry" << Login(QStringLiteral("shop_employee")) << jobs
            << "all=193 received=24 sorting=25 washing=26 drying=27 ironing=28 packing=29 ready=5 "
               "delivered=6 cancelled=23";
        // With both flags set the product keys win, giving 1+8+9+6+11+10+7 = 52.
        QTest::newRow("product beats laundry")
            << "job"
            << "laundry product" << Login(QStringLiteral("shop")) << jobs
            << "all=52 pending=1 processing=8 job done=9 delivered=6 closed job=11 hold=10 "
               "canceled=7";
        // Keys missing from a group that is present count as 0, and the total follows the mapped
        // counts: 2, not the 40 the answer claims.
        QTest::newRow("partial group gives zeros")
            << "job"
            << "" << Login(QStringLiteral("garage_employee"))
            << QByteArray(R"({"jobsheet_status_counts":{"All":40,"Ready":2}})")
            << "all=2 pending=0 in process=0 products pending=0 in bodywork=0 ready=2 "
               "delivered=0 canceled=0";
        // A group that is present but empty still yields a map with its full set of keys. The
        // product keys appear without any login type, so the flag alone decides.
        QTest::newRow("empty group is all zeros")
            << "job"
            << "product" << Login() << QByteArray(R"({"jobsheet_status_counts":{}})")
            << "all=0 pending=0 processing=0 job done=0 delivered=0 closed job=0 hold=0 "
               "canceled=0";
        // The answer is wrapped in QByteArray because Qt Test turns a bare string literal into a
        // QString, which would not fit the column. An absent group gives no map at all, unlike the
        // empty group above.
        QTest::newRow("absent job group") << "job"
                                          << "" << Login() << QByteArray("{}") << "none";
        // Holds the keys of both sides at once, so each of the next two rows also shows that the
        // other side's keys are left out. "All" is far above any real sum and must not come
        // through.
        const QByteArray reminders = R"({"remaining_jobsheet_status_counts":{
            "All":1000,"Not Connected":1,"Not Interested":2,"Callback Scheduled":3,
            "Appointment Booked":4,"Ready for Pickup":5,"Vehicle Received":6,"Job Created":7,
            "Service Done":8,"Technician Assigned":9,"Service Completed":10}})";
        // A login type that is neither garage nor shop falls to the garage side: 1 to 8 add up to
        // 36.
        QTest::newRow("reminders, garage side")
            << "reminder"
            << "" << Login(QStringLiteral("customer")) << reminders
            << "all=36 not connected=1 not interested=2 callback scheduled=3 appointment booked=4 "
               "ready for pickup=5 vehicle received=6 job created=7 service done=8";
        // The total is 36 here as well, from 1+2+3+4+7+9+10, so the sum doesn't tell the two sides
        // apart and the listed keys have to.
        QTest::newRow("reminders, shop side")
            << "reminder"
            << "" << Login(QStringLiteral("SHOP_EMPLOYEE")) << reminders
            << "all=36 not connected=1 not interested=2 callback scheduled=3 appointment booked=4 "
               "job created=7 technician assigned=9 service completed=10";
        QTest::newRow("absent reminder group") << "reminder"
                                               << "" << Login() << QByteArray("{}") << "none";
        // "All" is 0 here, so a mapper that passed it on would stand out against the sums 55 and
        // 56.
        const QByteArray leads = R"({"lead_status_counts":{
            "All":0,"New Lead":1,"Not Connected":2,"Not Interested":3,"Callback Scheduled":4,
            "Appointment Booked":5,"Ready for Pickup":6,"Vehicle Received":7,"Job Created":8,
            "Service Done":9,"Canceled":10,"Technician Assigned":11,"Service Completed":12}})";
        QTest::newRow("leads, garage side")
            << "lead"
            << "" << Login(QStringLiteral("garage")) << leads
            << "all=55 new lead=1 not connected=2 not interested=3 callback scheduled=4 "
               "appointment booked=5 ready for pickup=6 vehicle received=7 job created=8 "
               "service done=9 canceled=10";
        // "canceled" closes the map after the shop's own keys, although its count of 10 comes
        // before theirs in the answer: 1+2+3+4+5+8+11+12+10 = 56.
        QTest::newRow("leads, shop side")
            << "lead"
            << "" << Login(QStringLiteral("shop")) << leads
            << "all=56 new lead=1 not connected=2 not interested=3 callback scheduled=4 "
               "appointment booked=5 job created=8 technician assigned=11 service completed=12 "
               "canceled=10";
        QTest::newRow("absent lead group") << "lead"
                                           << "" << Login() << QByteArray("{}") << "none";
        // One mapper serves three groups of the same shape, and these rows feed it each of them.
        // Here the total is 4+2+0 = 6 in place of the server's 1, and the missing "Reject" becomes
        // 0.
        QTest::newRow("salesman map over orders")
            << "orders"
            << "" << Login() << QByteArray(R"({"order_counts":{"All":1,"Pending":4,"Accept":2}})")
            << "all=6 pending=4 accept=2 reject=0";
        QTest::newRow("salesman map over appointments")
            << "appointments"
            << "" << Login()
            << QByteArray(R"({"book_appointment_counts":{"Pending":1,"Accept":1,"Reject":3}})")
            << "all=5 pending=1 accept=1 reject=3";
        QTest::newRow("salesman map over access requests")
            << "access"
            << "" << Login() << QByteArray(R"({"salesman_access_counts":{"Reject":2}})")
            << "all=2 pending=0 accept=0 reject=2";
        QTest::newRow("absent request group") << "orders"
                                              << "" << Login() << QByteArray("{}") << "none";
    }

    void countMaps() {
        QFETCH(QString, mapper);
        QFETCH(QString, flags);
        QFETCH(std::optional<QString>, loginType);
        QFETCH(QByteArray, answer);
        QFETCH(QString, counts);
        // The counts pass through the entity's own JSON parsing, so the rows cover the key names
        // of the answer as well as the mapping.
        const auto overview =
            GarageShopDashBoardOverViewEntity::fromJson(platform::json::parseJsonObject(answer));
        std::optional<StatusCountMap> map;
        // The last branch takes whatever name is left, which for the present rows is "access". A
        // new mapper name needs its own branch before it, or its rows would silently run on the
        // access counts.
        if (mapper == QLatin1String("job"))
            map = StatusListHelper::mapJobStatusCounts(overview.jobsheetStatusCounts, loginType,
                                                       flags.contains(QLatin1String("laundry")),
                                                       flags.contains(QLatin1String("product")));
        else if (mapper == QLatin1String("reminder"))
            map = StatusListHelper::mapReminderStatusCounts(overview.remainingJobsheetStatusCounts,
                                                            loginType);
        else if (mapper == QLatin1String("lead"))
            map = StatusListHelper::mapLeadStatusCounts(overview.leadStatusCounts, loginType);
        else if (mapper == QLatin1String("orders"))
            map = StatusListHelper::mapSalesmenStatusCounts(overview.orderCounts);
        else if (mapper == QLatin1String("appointments"))
            map = StatusListHelper::mapSalesmenStatusCounts(overview.bookAppointmentCounts);
        else
            map = StatusListHelper::mapSalesmenStatusCounts(overview.salesmanAccessCounts);
        // Comparing text lets a failure print both maps in readable form.
        QCOMPARE(describe(map), counts);
    }

    void requestColor_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<quint32>("color");
        // Accept and reject match in any case and with the ending "ed". The remaining inputs
        // below, including "Created" and the empty text, share one fallback colour, 0xFFF59E0B.
        QTest::newRow("Accept") << "Accept" << 0xFF10B981u;
        QTest::newRow("ACCEPTED") << "ACCEPTED" << 0xFF10B981u;
        QTest::newRow("reject") << "reject" << 0xFFEF4444u;
        QTest::newRow("Rejected") << "Rejected" << 0xFFEF4444u;
        QTest::newRow("Created") << "Created" << 0xFFF59E0Bu;
        QTest::newRow("Pending") << "Pending" << 0xFFF59E0Bu;
        // Blanks are not trimmed, so " accept " counts as unknown text and gets the fallback
        // colour.
        QTest::newRow("accept with blanks") << " accept " << 0xFFF59E0Bu;
        QTest::newRow("empty") << "" << 0xFFF59E0Bu;
    }

    void requestColor() {
        QFETCH(QString, status);
        QFETCH(quint32, color);
        QCOMPARE(StatusListHelper::getPendingAcceptRejectStatusColor(status), QRgb(color));
    }

    void reminderListForLoginType_data() {
        QTest::addColumn<std::optional<QString>>("loginType");
        QTest::addColumn<bool>("shop");
        // Without a login type the garage list is expected, as in the count mappers, so list and
        // counts of a user stay on the same side.
        QTest::newRow("none") << std::optional<QString>() << false;
        QTest::newRow("customer") << std::optional<QString>(QStringLiteral("customer")) << false;
        QTest::newRow("salesman") << std::optional<QString>(QStringLiteral("salesman")) << false;
        QTest::newRow("garage_employee")
            << std::optional<QString>(QStringLiteral("garage_employee")) << false;
        // An employee gets the list of the employer's side, and the last row shows that case
        // doesn't matter.
        QTest::newRow("shop_employee")
            << std::optional<QString>(QStringLiteral("shop_employee")) << true;
        QTest::newRow("Shop") << std::optional<QString>(QStringLiteral("Shop")) << true;
    }

    void reminderListForLoginType() {
        QFETCH(std::optional<QString>, loginType);
        QFETCH(bool, shop);
        // Compares whole entries with the list of the expected side. The two lists differ in
        // length, eight against seven, so a mix-up can't pass.
        QCOMPARE(StatusListHelper::getReminderStatusListForLoginType(loginType),
                 shop ? StatusListHelper::getShopReminderStatusList()
                      : StatusListHelper::getGarageReminderStatusList());
    }
};

VELKORA_TEST(StatusListsTest)
#include "tst_status_lists.moc"
