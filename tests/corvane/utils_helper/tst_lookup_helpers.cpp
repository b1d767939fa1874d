// The lookup tables of the activity cards and of the vehicle forms.
#include "utils_helper_metatypes.h"

#include "support/test_registry.h"

#include "corvane/utils/helper/activity_action_helper.h"
#include "corvane/utils/helper/vehicle_field_helper.h"

#include <QColor>
#include <QTest>

#include <optional>

using corvane::ActionIconAndColor;
using corvane::ActivityActionHelper;
using corvane::VehicleFieldHelper;

namespace {

// Pins the fixed tables that turn texts into labels, icons and colours, with the expected values
// written out here and not read from the helpers. Action texts are first tried in many spellings
// against the known keys, then with texts outside the table, which fall back to a label built from
// the text itself. Vehicle names are matched whole or by a word they contain, so many rows exist
// only to fix which word wins. The last tests cover whole maps and changes made to them by a
// caller.
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kOrange(0xFF, 0x98, 0x00);
const QColor kRed(0xF4, 0x43, 0x36);
// Doubles as the fallback for unknown actions and unknown vehicle colours, so a row that expects
// it may simply mean "no match". Unknown plates get transparent instead.
const QColor kPrimary(0x3E, 0x3C, 0x98);

} // namespace

class ActivityActionHelperTest : public QObject {
    Q_OBJECT
private slots:
    void normalizeAction_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("worded") << "Call Back"
                                << "call_back";
        // The outer blanks go before the inner ones are replaced; otherwise they would turn into
        // leading and trailing underscores.
        QTest::newRow("surrounding blanks") << "  Price Issue "
                                            << "price_issue";
        // Blanks are replaced one by one and runs are not merged, so a doubled blank misses a key
        // written with one underscore.
        QTest::newRow("each blank") << "a  b"
                                    << "a__b";
        QTest::newRow("already a key") << "payment_added"
                                       << "payment_added";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks only") << "   "
                                     << "";
    }
    void normalizeAction() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(ActivityActionHelper::normalizeAction(text), key);
    }

    // Every row of the table, reached through its key in other spellings.
    void knownActions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("color");
        // The key serves as both row name and data, so a failure names the action.
        const auto row = [](const char* key, const char* label, const char* icon, QColor color) {
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(label)
                               << QString::fromLatin1(icon) << color;
        };
        row("created", "Created", "add_circle_outline", kGreen);
        row("updated", "Updated", "mode_edit_outline", kBlue);
        row("payment_added", "Payment Added", "payment", kGreen);
        row("payment_updated", "Payment Updated", "payment", kGreen);
        row("payment_deleted", "Payment Deleted", "payment", kOrange);
        row("payment_discount", "Payment Discount", "payment", kOrange);
        row("status_changed", "Status Changed", "swap_horiz", kBlue);
        row("reminder_updated", "Reminder Updated", "notifications_active", kOrange);
        row("image_deleted", "Image Deleted", "delete_outline", kRed);
        row("employee_assigned", "Employee Assigned", "person_add", kGreen);
        row("work_check", "Work Check", "check_circle_outline", kGreen);
        // This label can't be built from its key: splitting at the underscores would give "Remark
        // Add Update". Such rows show that the table is used and not the fallback.
        row("remark_add_update", "Remark Added/Updated", "comment", kBlue);
        row("remark_delete", "Remark Deleted", "comment", kRed);
        row("service_part_employee_change", "Service/Part/Employee Changed",
            "swap_horizontal_circle", kBlue);
        row("remark_created", "Remark Created", "comment", kBlue);
        row("remark_updated", "Remark Updated", "comment", kBlue);
        row("call_back", "Call Back", "phone_callback", kBlue);
        row("price_issue", "Price Issue", "price_change", kOrange);
        row("registration_done", "Registration Done", "verified_user", kGreen);
        row("live_app_demo", "Live App Demo", "verified_user", kGreen);
    }
    void knownActions() {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        QFETCH(QColor, color);
        QString worded = key;
        worded.replace(QLatin1Char('_'), QLatin1Char(' '));
        // For "call_back" these are "call_back", "CALL_BACK", "call back", "CALL BACK" and "  call
        // back ". Label and look must agree on all of them. A one-word key yields some spellings
        // twice, which does no harm.
        const QStringList spellings{key, key.toUpper(), worded, worded.toUpper(),
                                    QStringLiteral("  ") + worded + QStringLiteral(" ")};
        for (const QString& spelling : spellings) {
            QCOMPARE(ActivityActionHelper::formatActionText(spelling), label);
            const ActionIconAndColor look = ActivityActionHelper::getActionIconAndColor(spelling);
            QCOMPARE(look.icon, icon);
            QCOMPARE(look.color, color);
        }
    }

    void tableIsComplete() {
        // Matches the twenty rows of knownActions_data(); a new action needs a row there and a new
        // number here.
        QCOMPARE(ActivityActionHelper::knownActions().size(), 20);
        // A key has to be its own normalised form. One stored as "Call Back" would not equal the
        // "call_back" that typed texts are turned into.
        for (const auto& action : ActivityActionHelper::knownActions())
            QCOMPARE(ActivityActionHelper::normalizeAction(action.key), action.key);
    }

    void otherActions_data() {
        QTest::addColumn<std::optional<QString>>("action");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("color");
        const QString info = QStringLiteral("info_outline");
        const QString bell = QStringLiteral("notifications_none");
        QTest::newRow("missing") << std::optional<QString>() << "Activity" << info
                                 << QColor(0x75, 0x75, 0x75);
        // An optional that holds an empty string is treated like one that holds nothing.
        QTest::newRow("empty") << std::optional<QString>(QString()) << "Activity" << info
                               << QColor(0x75, 0x75, 0x75);
        // Each piece gets a capital first letter and the rest in lower case, so "VISIT" becomes
        // "Visit".
        QTest::newRow("underscores")
            << std::optional<QString>("site_VISIT_done") << "Site Visit Done" << bell << kPrimary;
        // Not normalised for the label: blanks stay, only "_" splits.
        QTest::newRow("blanks") << std::optional<QString>("follow up call") << "Follow up call"
                                << bell << kPrimary;
        // The split keeps empty pieces: "a", "" and "b" joined with blanks give two blanks in a
        // row.
        QTest::newRow("empty pieces")
            << std::optional<QString>("a__b") << "A  B" << bell << kPrimary;
        // The empty piece before the underscore leaves a leading blank in the label.
        QTest::newRow("leading underscore")
            << std::optional<QString>("_note") << " Note" << bell << kPrimary;
        // Blanks alone are not taken as missing, although they normalise to an empty key: the text
        // comes back unchanged, with the look of an unknown action.
        QTest::newRow("blanks only") << std::optional<QString>("  ") << "  " << bell << kPrimary;
    }
    void otherActions() {
        QFETCH(std::optional<QString>, action);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        QFETCH(QColor, color);
        // The optional is handed over as it is, so the helper itself has to deal with the missing
        // case.
        QCOMPARE(ActivityActionHelper::formatActionText(action), label);
        const ActionIconAndColor look = ActivityActionHelper::getActionIconAndColor(action);
        QCOMPARE(look.icon, icon);
        QCOMPARE(look.color, color);
    }
};

class VehicleFieldHelperTest : public QObject {
    Q_OBJECT
private slots:
    void vehicleColor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        // Exact names.
        QTest::newRow("WHITE") << "WHITE" << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("BLACK") << "BLACK" << QColor(0, 0, 0);
        QTest::newRow("SILVER") << "SILVER" << QColor(0xE5, 0xE7, 0xEB);
        QTest::newRow("GREY") << "GREY" << QColor(0x9E, 0x9E, 0x9E);
        QTest::newRow("BLUE") << "BLUE" << kBlue;
        QTest::newRow("RED") << "RED" << kRed;
        QTest::newRow("BROWN") << "BROWN" << QColor(0x79, 0x55, 0x48);
        QTest::newRow("GREEN") << "GREEN" << kGreen;
        QTest::newRow("YELLOW") << "YELLOW" << QColor(0xFF, 0xEB, 0x3B);
        // Case is ignored for whole names as well: "silver" gets the light silver, not the darker
        // one of contained names.
        QTest::newRow("lower case") << "silver" << QColor(0xE5, 0xE7, 0xEB);
        // Contained names: the darker silver, the compound names before the single ones.
        QTest::newRow("Silky Silver") << "Silky Silver" << QColor(0xD1, 0xD5, 0xDB);
        // The name is not trimmed, so one trailing blank is enough to miss the exact "SILVER" and
        // land on the darker shade.
        QTest::newRow("silver with a blank") << "SILVER " << QColor(0xD1, 0xD5, 0xDB);
        // A compound name has its own shade; "Dark Blue" below has none and falls through to the
        // plain blue.
        QTest::newRow("Metallic Blue") << "Metallic Blue" << QColor(0x1E, 0x3A, 0x8A);
        QTest::newRow("Olive Green") << "olive green" << QColor(0x3F, 0x62, 0x12);
        QTest::newRow("Steel Grey") << "Steel Grey" << QColor(0x4B, 0x55, 0x63);
        // Neither plain silver nor plain blue: the pair must be tried before either word alone,
        // since both are contained in it.
        QTest::newRow("Silver Blue") << "Silver Blue" << QColor(0x94, 0xA3, 0xB8);
        // The order of the checks decides, not the order of the words: "White" comes first in the
        // text, yet black wins.
        QTest::newRow("black before white") << "White Black" << QColor(0, 0, 0);
        QTest::newRow("blue before green") << "Green Blue" << kBlue;
        QTest::newRow("Dark Blue") << "Dark Blue" << kBlue;
        // The other spelling gives the same colour as "GREY" and not the fallback.
        QTest::newRow("GRAY") << "GRAY" << QColor(0x9E, 0x9E, 0x9E);
        QTest::newRow("Pearl White") << "Pearl White" << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("Fiery Red") << "Fiery Red" << kRed;
        QTest::newRow("Sunny Yellow") << "Sunny Yellow" << QColor(0xFF, 0xEB, 0x3B);
        QTest::newRow("Coffee Brown") << "Coffee Brown" << QColor(0x79, 0x55, 0x48);
        QTest::newRow("Orange") << "Orange" << kOrange;
        QTest::newRow("unknown") << "Maroon" << kPrimary;
        QTest::newRow("empty") << "" << kPrimary;
    }
    void vehicleColor() {
        QFETCH(QString, name);
        QFETCH(QColor, color);
        QCOMPARE(VehicleFieldHelper::getVehicleColor(name), color);
    }

    void plateColor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        QTest::newRow("white") << "White" << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("yellow") << "YELLOW" << QColor(0xFF, 0xEB, 0x3B);
        QTest::newRow("green") << "Green (EV)" << kGreen;
        QTest::newRow("black") << "black" << QColor(0, 0, 0);
        QTest::newRow("blue") << "Blue" << kBlue;
        QTest::newRow("red") << "Red" << kRed;
        // Yellow is tried before black, so the plate takes its ground colour and not that of the
        // letters.
        QTest::newRow("black on yellow") << "Black on Yellow" << QColor(0xFF, 0xEB, 0x3B);
        // White is tried before yellow, so here the word for the ground comes last and still wins.
        QTest::newRow("white before yellow") << "Yellow on White" << QColor(0xFF, 0xFF, 0xFF);
        // Found by its own word, with the same shade as an olive green vehicle.
        QTest::newRow("military") << "Military" << QColor(0x3F, 0x62, 0x12);
        // An unknown plate stays invisible instead of taking the primary colour that unknown
        // vehicle colours get.
        QTest::newRow("unknown") << "Pink" << QColor(Qt::transparent);
        QTest::newRow("empty") << "" << QColor(Qt::transparent);
    }
    void plateColor() {
        QFETCH(QString, name);
        QFETCH(QColor, color);
        const QColor got = VehicleFieldHelper::getPlateColor(name);
        QCOMPARE(got, color);
        // Qt::transparent is black with alpha 0, so alpha alone tells an unknown plate from a
        // black one.
        QCOMPARE(got.alpha(), color.alpha());
    }

    void gearAndFuelMaps() {
        // Whole maps are compared, so an added, dropped or respelled key fails as surely as a
        // changed colour. The keys are upper case and include the text in brackets.
        const QMap<QString, QColor> gear{
            {"MANUAL", QColor(0x60, 0x7D, 0x8B)},
            {"AUTOMATIC", kPrimary},
            {"SEMI-AUTOMATIC/AMT", QColor(0x67, 0x3A, 0xB7)},
            {"DCT (DUAL CLUTCH TRANSMISSION)", QColor(0xFF, 0x52, 0x52)},
        };
        QCOMPARE(VehicleFieldHelper::getGearColorMap(), gear);
        const QMap<QString, QColor> fuel{
            {"PETROL", kOrange},
            {"DIESEL", kBlue},
            {"CNG", kGreen},
            {"HYBRID", QColor(0x00, 0x96, 0x88)},
            {"ELECTRIC", QColor(0x00, 0xBC, 0xD4)},
            {"LPG", QColor(0xFF, 0x57, 0x22)},
            {"HYDROGEN", QColor(0x3F, 0x51, 0xB5)},
        };
        QCOMPARE(VehicleFieldHelper::getFuelColorMap(), fuel);
    }

    void changedMapsDoNotLeak() {
        // auto takes the map by value, so these edits touch a local map, and a fresh call must
        // still return the full table.
        auto gear = VehicleFieldHelper::getGearColorMap();
        gear[QStringLiteral("MANUAL")] = Qt::magenta;
        gear.remove(QStringLiteral("AUTOMATIC"));
        QCOMPARE(VehicleFieldHelper::getGearColorMap().value(QStringLiteral("MANUAL")),
                 QColor(0x60, 0x7D, 0x8B));
        // Covers the removed key, as the check before covers the overwritten one.
        QVERIFY(VehicleFieldHelper::getGearColorMap().contains(QStringLiteral("AUTOMATIC")));
        auto fuel = VehicleFieldHelper::getFuelColorMap();
        fuel.clear();
        // Seven is the number of fuels listed in gearAndFuelMaps(), so a new fuel changes both
        // places.
        QCOMPARE(VehicleFieldHelper::getFuelColorMap().size(), 7);
    }
};

VELKORA_TEST(ActivityActionHelperTest)
VELKORA_TEST(VehicleFieldHelperTest)
#include "tst_lookup_helpers.moc"
