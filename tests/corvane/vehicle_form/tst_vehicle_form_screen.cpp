// The vehicle registration screen against the API double: the pre-filled owner and number, the
// customer login, the employee permissions, the host callbacks and the owner's vehicle list.
#include "support/test_registry.h"

#include "vehicle_form_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/screen/vehicle/widgets/vehicle_list_widget.h"
#include "corvane/widget/suggestion_field_core.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/ui/overlay_host.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using corvane::VehicleCategoryVehicleCategory;
using vehformtest::Host;
using vehformtest::master;
using vehformtest::settle;
using vehformtest::VehicleForm;
using vehformtest::VehicleFormOptions;

namespace {

// Endpoint names as the API double knows them. Each constant serves both to stage an answer and to
// count or read the requests, so the two sides of a test can't drift apart.
const QString kCustomers = QStringLiteral("customer_list");
const QString kVehicles = QStringLiteral("garage_shop_vehicle_list");
const QString kRegister = QStringLiteral("vehicle_registration");
const QString kDelete = QStringLiteral("garage_vehicle_delete");
const QString kTypes = QStringLiteral("vehicle_typelist");

// The id and phone must agree with user_id and phoneno in kAshaVehicles: tests that pre-fill
// 9876543210 expect customer 40 together with these vehicles.
const QByteArray kAsha =
    R"({"status":1,"data":[{"id":40,"phoneno":"9876543210","username":"Asha Rao","add_by":"business"}]})";
const QByteArray kNobody = R"({"status":1,"data":[]})";
// The order matters: tests act on the first row and expect id 11, MH12AB1234, SWIFT. The second
// record leaves out name, brand and owner name, so a sparse record must still give a row.
const QByteArray kAshaVehicles =
    R"({"status":1,"vehicle":[{"id":11,"user_id":40,"vehicle_number":"MH12AB1234","vehicle_name":"SWIFT","company_brand":"MARUTI","phoneno":"9876543210","username":"Asha Rao"},{"id":12,"user_id":40,"vehicle_number":"MH14ZZ1","phoneno":"9876543210"}]})";
// A successful answer with an empty list, not a failure: the form has to reach its "none found"
// state through the normal path.
const QByteArray kNoVehicles = R"({"status":1,"vehicle":[]})";

// The main permission stays true in both cases and only the "ADD VEHICLES" entry varies, so a
// refusal can come only from the sub-permission.
QByteArray permissions(bool addVehicles) {
    boost::json::array types{
        boost::json::object{{"name", "ADD VEHICLES"}, {"check_sub_permission", addVehicles}}};
    boost::json::object group{{"check_main_permission", true}, {"permission_type", types}};
    return hometest::jsonText(
        boost::json::object{{"status", 1}, {"permission", boost::json::array{group}}});
}

// A Host that opens one VehicleForm and finds its parts. The screen is held by a QPointer, which
// turns null once the form is destroyed, for example after the user leaves it.
struct ScreenHost : Host {
    QPointer<VehicleForm> screen;

    // The role is set before ready(). The default is a garage login, which sees the owner's block;
    // tests pass "customer" or "garage_employee" for the other roles.
    explicit ScreenHost(const QString& login = QStringLiteral("garage")) {
        this->login(login);
        ready();
    }
    // Pushes the form as a page and returns once it reports itself opened. Answers the form needs
    // while opening must be staged before this call, since its first requests may go out during
    // it.
    void open(bool showOwner, const QString& vehicleId, VehicleFormOptions options = {}) {
        const std::shared_ptr<corvane::GenericVehicleController> controller = c;
        // Everything but this is captured by value, so the page builder doesn't depend on the
        // arguments of open(), and the copied shared pointer keeps the controller alive for as
        // long as the builder exists.
        push(
            [this, controller, showOwner, vehicleId, options] {
                screen = new VehicleForm(controller, corvane::CountryInitializer{}, showOwner,
                                         vehicleId, options);
                return screen.data();
            },
            QStringLiteral("VehicleForm"));
        // The null check covers the time before the builder has run, when screen is not set yet.
        QVERIFY(QTest::qWaitFor([this] { return screen && screen->isOpened(); }, 5000));
        vehformtest::settle();
    }
    [[nodiscard]] corvane::VehicleListWidget* vehicleList() const {
        return find<corvane::VehicleListWidget>(QStringLiteral("VehicleListWidget"));
    }
    // Needs at least one request to the endpoint, because constLast() on an empty list is invalid;
    // callers first wait for a request or its result.
    [[nodiscard]] QString lastSearch(const QString& endpoint) const {
        return hometest::textOf(env.requestsTo(endpoint).constLast(), "search");
    }
    // Sends real key presses to the focused editor instead of setting the text, so the field
    // handles each character as it would for a user.
    void typeMobile(const QString& text) {
        auto* mobile = find<corvane::BorderMobileTextField>(QStringLiteral("mobileField"));
        QVERIFY(mobile);
        mobile->editor()->setFocus();
        QTest::keyClicks(mobile->editor(), text);
        vehformtest::settle(3);
    }
    // The confirmation shown now, or null.
    [[nodiscard]] corvane::CustomLogoutDialog* dialog() const {
        // The top modal may be the confirmation itself or a wrapper around it, so both are tried.
        // Null means either that nothing modal is open or that the top one holds no such dialog.
        QWidget* top = window->overlays->topModalContent();
        if (!top)
            return nullptr;
        if (auto* dialog = qobject_cast<corvane::CustomLogoutDialog*>(top))
            return dialog;
        return top->findChild<corvane::CustomLogoutDialog*>();
    }
};

} // namespace

// Each test builds its own ScreenHost and stages its answers before opening the form. Qt Test
// pairs a slot with the one of the same name ending in _data and runs it once per row.
class VehicleFormScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row. Both values are static and outlive
    // a ScreenHost: a save attempted in one row, or a dialog lock not yet released, would
    // otherwise reach into the next.
    void init() {
        corvane::FormValidationUX::submitAttempted().set(false);
        corvane::AppDialogHelper::resetLock();
    }

    // The phone alone has to lead to the customer, the owner name and the vehicles: it is looked
    // up in the customer list, and the same phone is the search text of the vehicle list.
    void prefilledPhoneOfARegisteredCustomer() {
        ScreenHost f;
        f.answer(kCustomers, kAsha);
        f.answer(kVehicles, kAshaVehicles);
        VehicleFormOptions o;
        o.preFilledCustomerPhone = QStringLiteral("9876543210");
        f.open(true, QString(), o);
        // This waits for the data, not the widgets; the settle after it gives the list widget time
        // to build the rows counted at the end.
        QVERIFY(QTest::qWaitFor([&f] { return f.lists().vehicleList.size() == 2; }, 5000));
        vehformtest::settle();
        QCOMPARE(f.lastSearch(kVehicles), QStringLiteral("9876543210"));
        QVERIFY(f.screen->selectedCustomer.get().has_value());
        QCOMPARE(f.screen->selectedCustomer.get()->id, std::optional<qint64>(40));
        QCOMPARE(f.owner().ownerName.text(), QStringLiteral("Asha Rao"));
        QVERIFY(f.vehicleList());
        QCOMPARE(f.vehicleList()->findChildren<QWidget*>(QStringLiteral("vehicleRow")).size(), 2);
    }

    // An unknown phone still triggers the vehicle search, and the list block is shown with its
    // empty text instead of being left out.
    void prefilledPhoneWithoutACustomer() {
        ScreenHost f;
        f.answer(kCustomers, kNobody);
        f.answer(kVehicles, kNoVehicles);
        VehicleFormOptions o;
        o.preFilledCustomerPhone = QStringLiteral("9000000001");
        f.open(true, QString(), o);
        // The list stays empty here, so its size can't tell "answered" from "not asked yet"; the
        // request count is the signal to wait for.
        QVERIFY(QTest::qWaitFor([&f] { return f.count(kVehicles) > 0; }, 5000));
        vehformtest::settle();
        QCOMPARE(f.lastSearch(kVehicles), QStringLiteral("9000000001"));
        QVERIFY(!f.screen->selectedCustomer.get().has_value());
        QVERIFY(f.vehicleList());
        auto* empty = f.vehicleList()->findChild<QLabel*>(QStringLiteral("noVehiclesText"));
        QVERIFY(empty);
        QCOMPARE(empty->text(), QStringLiteral("No vehicles found for this customer"));
    }

    // The customer answer is held back by the server double while the vehicle answer is free,
    // which puts the typing between the lookup's request and its answer.
    void aLateOwnerAnswerNeverReplacesATypedOwner() {
        ScreenHost f;
        f.queueHeld(kCustomers, kAsha);
        f.answer(kVehicles, kAshaVehicles);
        VehicleFormOptions o;
        o.preFilledCustomerPhone = QStringLiteral("9876543210");
        f.open(true, QString(), o);
        // The lookup must have reached the server before the fields change. Otherwise it could go
        // out with the new number, and no outdated answer would be tested.
        QVERIFY(f.env.server.waitForHeld(1));
        // The user replaces the number before the answer comes.
        f.owner().mobile.setText(QStringLiteral("9123456780"));
        f.owner().ownerName.setText(QStringLiteral("Typed Owner"));
        vehformtest::settle();
        f.env.server.releaseHeld();
        // The checks below expect nothing to happen, so the released answer gets a longer settle
        // to arrive and be handled first.
        settle(10);
        QVERIFY(!f.screen->selectedCustomer.get().has_value());
        QCOMPARE(f.owner().ownerName.text(), QStringLiteral("Typed Owner"));
        QCOMPARE(f.owner().mobile.text(), QStringLiteral("9123456780"));
        // The screen and the controller each hold a selected customer, and the late answer may
        // fill neither of them.
        QVERIFY(!f.c->selectedCustomer.get().has_value());
    }

    // The rows sit around the minimum of three characters. " ab " has four as given but two after
    // trimming, so it is invalid: the length counts after the trim. Twelve characters must pass
    // without being cut.
    void prefilledVehicleNumber_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("valid");
        QTest::newRow("three characters") << "ab1"
                                          << "AB1" << true;
        QTest::newRow("two characters") << " ab "
                                        << "AB" << false;
        QTest::newRow("twelve characters stay whole") << "mh12ab123456"
                                                      << "MH12AB123456" << true;
    }
    void prefilledVehicleNumber() {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QFETCH(bool, valid);
        ScreenHost f;
        VehicleFormOptions o;
        o.preFilledVehicleNumber = given;
        f.open(true, QString(), o);
        QCOMPARE(f.c->vehicleNumberController.text(), shown);
        // Success and error must be opposites as soon as the form is open, without a save attempt:
        // "AB1" gives success true and error false, "AB" the reverse.
        QCOMPARE(f.c->vehicleNumberSuccess.get(), valid);
        // The opening validation marks what is too short.
        QCOMPARE(f.c->vehicleNumberError.get(), !valid);
    }

    // A refused save of Add Vehicle says why: the message of the first rule that fails, shown
    // once, and nothing is sent.
    void aRefusedSaveSaysWhy_data() {
        // Each row gets one rule further than the row before, which fixes the order of the checks:
        // mobile number, then vehicle number, then vehicle name. The second row also lacks a name,
        // yet only the number is reported.
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing typed") << ""
                                       << ""
                                       << ""
                                       << "Please enter a valid mobile number (at least 10 digits)";
        QTest::newRow("owner only") << "9000000001"
                                    << "ravi kumar"
                                    << ""
                                    << "Please enter a valid Vehicle Number";
        QTest::newRow("no vehicle name") << "9000000001"
                                         << "ravi kumar"
                                         << "mh12ab1234"
                                         << "Please enter Vehicle Name";
    }
    void aRefusedSaveSaysWhy() {
        QFETCH(QString, mobile);
        QFETCH(QString, owner);
        QFETCH(QString, number);
        QFETCH(QString, message);
        ScreenHost f;
        f.answer(kCustomers, kNobody);
        f.answer(kVehicles, kNoVehicles);
        f.open(true, QString());
        // An empty column leaves its field untouched, so "nothing typed" is a form that got no
        // input at all, not one where empty text was entered.
        if (!mobile.isEmpty())
            f.typeMobile(mobile);
        if (!owner.isEmpty())
            f.type(QStringLiteral("ownerNameField"), owner);
        if (!number.isEmpty())
            f.type(QStringLiteral("vehicleNumberField"), number);
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QTRY_COMPARE(f.window->toast(), message);
        // A full exchange with the server double comes before the count, so a registration sent by
        // mistake would have arrived and the zero means something.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.count(kRegister), 0);
    }

    // A customer's form: his own vehicles in the owner's block (his own list, loaded by the
    // form), no owner asked, and a variant typed before the type is picked is what is sent.
    void customerLoginSavesWithoutOwner() {
        ScreenHost f(QStringLiteral("customer"));
        // A customer's vehicles come from an endpoint of their own, not from kVehicles, which the
        // garage logins use.
        f.answer(
            QStringLiteral("customer_vehicle_list"),
            R"({"status":1,"vehicle":[{"id":7,"user_id":3,"vehicle_number":"GJ01 KL 4455"}]})");
        f.answer(kRegister, R"({"status":1,"message":"Vehicle registered"})");
        f.answer(kTypes, R"({"status":1,"vehicle_type":[{"id":5,"name":"Scooter"}]})");
        // The category is put straight into the list so that index 0 can be picked; the types are
        // left to load from the server once the category is chosen.
        f.lists().vehicleCategoryList.assignAll(
            {master<VehicleCategoryVehicleCategory>(2, QStringLiteral("BIKE"))});
        f.open(true, QString());
        QVERIFY(f.c->isCustomerLogin.get());
        // Only the owner selection is missing for a customer; the vehicle list has to be there all
        // the same.
        QVERIFY(!f.find(QStringLiteral("customerSelectionCard")));
        QVERIFY(f.vehicleList());
        QVERIFY(QTest::qWaitFor(
            [&f] {
                return f.vehicleList() &&
                       f.vehicleList()
                               ->findChildren<QWidget*>(QStringLiteral("vehicleRow"))
                               .size() == 1;
            },
            5000));
        f.type(QStringLiteral("vehicleNumberField"), QStringLiteral("mh12ab1234"));
        f.type(QStringLiteral("vehicle_name_field"), QStringLiteral("activa"));
        // Typed before the category and type on purpose: picking a category clears the chosen
        // type, and the variant must survive both picks.
        f.type(QStringLiteral("vehicleVariantField"), QStringLiteral("6g"));
        f.pick(QStringLiteral("vehicleCategoryField"), 0);
        // The types arrive only after the category pick, so index 0 of the type field doesn't
        // exist until this list is filled.
        QVERIFY(QTest::qWaitFor([&f] { return !f.lists().vehicleTypeList.get().isEmpty(); }, 5000));
        f.pick(QStringLiteral("vehicleTypeField"), 0);
        QVERIFY(f.lists().selectedVehicleType.get().has_value());
        QCOMPARE(f.c->variantController.text(), QStringLiteral("6G"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&f] { return f.count(kRegister) == 1; }, 5000));
        const auto body = f.lastBody(kRegister);
        // as_string() throws on any other JSON kind, so these checks also require the values to be
        // sent as text: type id 5 goes out as "5".
        const auto textOf = [&body](const char* key) {
            return QString::fromStdString(std::string(body.at(key).as_string()));
        };
        QCOMPARE(textOf("vehicle_number"), QStringLiteral("MH12AB1234"));
        QCOMPARE(textOf("vehicle_variant"), QStringLiteral("6G"));
        QCOMPARE(textOf("vehicle_type"), QStringLiteral("5"));
    }

    // Escape on the form: an open suggestion list (also "No Data Found") closes first and the
    // page stays; then a form holding typed input asks "Discard changes?", where "Keep
    // Editing" stays with the input and "Discard" leaves; an empty form leaves at once.
    void escapeNeverDropsTypedInput_data() {
        // choice is the button to press in the dialog, empty when no dialog may appear. A leading
        // "arrow" means the back arrow is used instead of Escape. left tells whether the page must
        // be gone at the end.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("left");
        QTest::newRow("empty form: leaves at once") << ""
                                                    << "" << true;
        QTest::newRow("list open: only the list closes") << "swift"
                                                         << "" << false;
        QTest::newRow("filled form, Keep Editing") << "swift"
                                                   << "Keep Editing" << false;
        QTest::newRow("filled form, Discard") << "swift"
                                              << "Discard" << true;
        QTest::newRow("filled form, the back arrow, Keep Editing")
            << "swift"
            << "arrow, Keep Editing" << false;
        QTest::newRow("empty form, the back arrow: leaves at once") << ""
                                                                    << "arrow" << true;
    }
    void escapeNeverDropsTypedInput() {
        QFETCH(QString, typed);
        QFETCH(QString, choice);
        QFETCH(bool, left);
        ScreenHost f;
        f.answer(kCustomers, kNobody);
        f.answer(kVehicles, kNoVehicles);
        // The page the form was opened from.
        f.window->navigator.push([](const platform::nav::RouteSettings&) { return new QWidget; },
                                 QStringLiteral("below"));
        f.open(true, QString());
        auto* name = f.find<corvane::SuggestionFieldCore>(QStringLiteral("vehicle_name_field"));
        QVERIFY(name);
        // With typed text the first Escape belongs to the suggestion list. The checks after it
        // prove that this key press neither opened the dialog nor closed the page.
        if (!typed.isEmpty()) {
            f.type(QStringLiteral("vehicle_name_field"), typed);
            // The search runs after the quiet time and its list ("No Data Found") shows.
            f.env.clock.advance(name->debounceDuration() + 1);
            QTRY_VERIFY(name->isOverlayShown() && !name->isLoading());
            QTest::keyClick(name->editor(), Qt::Key_Escape);
            vehformtest::settle(4);
            QVERIFY(!name->isOverlayShown());
            QVERIFY(!f.dialog());
            QVERIFY(!f.page->isDone());
        }
        const bool byArrow = choice.startsWith(QLatin1String("arrow"));
        if (byArrow) {
            // Cuts seven characters: "arrow, Keep Editing" becomes "Keep Editing". The bare
            // "arrow" is shorter than that, and mid() past the end gives an empty string, which
            // below means that no dialog is expected.
            choice = choice.mid(int(qstrlen("arrow, ")));
            auto* arrow = f.find<QToolButton>(QStringLiteral("appBarBack"));
            QVERIFY(arrow);
            QTest::mouseClick(arrow, Qt::LeftButton);
            vehformtest::settle(4);
        } else if (typed.isEmpty() || !choice.isEmpty()) {
            // The only Escape for an empty form, the second one for a filled form. The row with
            // "swift" and no choice skips it, so that row ends with just the list closed.
            QTest::keyClick(name->editor(), Qt::Key_Escape);
            vehformtest::settle(4);
        }
        if (!choice.isEmpty()) {
            QVERIFY(f.dialog());
            // The delete confirmation uses the same dialog class, so the object name is what
            // proves that this is the question about unsaved input.
            QCOMPARE(f.dialog()->objectName(),
                     QString::fromLatin1(corvane::UnsavedInputGuard::dialogName));
            QCOMPARE(f.dialog()->confirmButton()->text(), QStringLiteral("Discard"));
            QCOMPARE(f.dialog()->cancelButton()->text(), QStringLiteral("Keep Editing"));
            QPushButton* button = choice == QLatin1String("Discard") ? f.dialog()->confirmButton()
                                                                     : f.dialog()->cancelButton();
            QTest::mouseClick(button, Qt::LeftButton);
            vehformtest::settle(6);
        } else {
            QVERIFY(!f.dialog());
        }
        // Leaving may take a moment, so it is polled; staying is checked at once, after the
        // settles above.
        if (left) {
            QTRY_VERIFY(f.page->isDone());
        } else {
            QVERIFY(!f.page->isDone());
            QCOMPARE(f.window->navigator.currentPage(), f.screen.data());
            // The input must still be there after staying, in the upper case the field turns it
            // into: "swift" is kept as "SWIFT".
            QCOMPARE(f.c->vehicleNameController.text(), typed.toUpper());
        }
    }

    // A save remembers the vehicle it wrote, for the opener that picks it afterwards: the
    // answer's record when it has one, else the number sent; a refused save remembers none.
    void aSavedVehicleIsRemembered_data() {
        // An id of -1 stands for nothing remembered and 0 for a vehicle remembered without an id.
        // The "32" row has no number in its record, so the id comes from the answer and the number
        // from what was sent.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("number");
        QTest::newRow("the answer's record")
            << QByteArray(R"({"status":1,"vehicle":{"id":31,"vehicle_number":"MH12AB1234"}})")
            << 31LL << "MH12AB1234";
        QTest::newRow("an id as text")
            << QByteArray(R"({"status":1,"vehicle":{"id":"32"}})") << 32LL << "MH12AB1234";
        QTest::newRow("no record: the number sent")
            << QByteArray(R"({"status":1})") << 0LL << "MH12AB1234";
        QTest::newRow("refused: none")
            << QByteArray(R"({"status":0,"message":"No"})") << -1LL << "";
    }
    void aSavedVehicleIsRemembered() {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, id);
        QFETCH(QString, number);
        // A customer login needs no owner, so the number and the name are enough for the save to
        // go out.
        ScreenHost f(QStringLiteral("customer"));
        f.answer(QStringLiteral("customer_vehicle_list"), kNoVehicles);
        f.answer(kRegister, answer);
        f.open(true, QString());
        f.type(QStringLiteral("vehicleNumberField"), QStringLiteral("mh12ab1234"));
        f.type(QStringLiteral("vehicle_name_field"), QStringLiteral("swift"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QTRY_COMPARE(f.count(kRegister), 1);
        // The answer has been read once its toast shows.
        QTRY_VERIFY(!f.window->toast().isEmpty());
        // Whether anything is remembered is compared first, so a missing vehicle fails here and
        // the block below can't skip its checks unnoticed.
        const auto& saved = f.c->lastSavedVehicle();
        QCOMPARE(saved.has_value(), id >= 0);
        if (saved) {
            // With the bare {"status":1} answer there is no id, which value_or turns into the 0 of
            // that row, while the number is still MH12AB1234.
            QCOMPARE(saved->id.value_or(0), id);
            QCOMPARE(saved->vehicleNumber, number);
        }
    }

    void employeePermission_data() {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("without add vehicles") << false;
        QTest::newRow("with add vehicles") << true;
    }
    // Both rows fill in the same complete form, so the permission alone decides between a refusal
    // and a registration.
    void employeePermission() {
        QFETCH(bool, allowed);
        ScreenHost f(QStringLiteral("garage_employee"));
        f.answer(QStringLiteral("check_permission"), permissions(allowed));
        f.answer(kCustomers, kNobody);
        f.answer(kVehicles, kNoVehicles);
        f.answer(kRegister, R"({"status":1,"message":"Vehicle registered"})");
        f.open(true, QString());
        const auto permission = corvane::EmployeePermissionController::registered();
        QVERIFY(permission);
        // The permissions load from the server. Saving before they are in would make the outcome
        // depend on timing.
        QVERIFY(QTest::qWaitFor([&] { return !permission->isLoading.get(); }, 5000));
        f.type(QStringLiteral("vehicleNumberField"), QStringLiteral("mh12ab1234"));
        f.type(QStringLiteral("vehicle_name_field"), QStringLiteral("swift"));
        f.typeMobile(QStringLiteral("9000000001"));
        f.type(QStringLiteral("ownerNameField"), QStringLiteral("ravi kumar"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        vehformtest::settle();
        if (!allowed) {
            QCOMPARE(
                f.window->toast(),
                QStringLiteral(
                    "Permission Denied: You do not have permission to add vehicles. Please contact "
                    "your administrator."));
            // Validation marks stay off although save was pressed: the permission is checked
            // before the form's own rules, and nothing is sent.
            QVERIFY(!f.c->showValidation.get());
            QCOMPARE(f.count(kRegister), 0);
            return;
        }
        QVERIFY(QTest::qWaitFor([&f] { return f.count(kRegister) == 1; }, 5000));
        const auto body = f.lastBody(kRegister);
        const auto text = [&body](const char* key) {
            return QString::fromStdString(std::string(body.at(key).as_string()));
        };
        // The number and name were typed in lower case and must be sent in upper case; the mobile
        // number goes out as typed.
        QCOMPARE(text("vehicle_number"), QStringLiteral("MH12AB1234"));
        QCOMPARE(text("vehicle_name"), QStringLiteral("SWIFT"));
        QCOMPARE(text("mobile_number"), QStringLiteral("9000000001"));
    }

    void categoryClearsTheTypeAndReloadsTypes() {
        ScreenHost f;
        f.lists().vehicleCategoryList.assignAll(
            {master<VehicleCategoryVehicleCategory>(2, QStringLiteral("CAR"))});
        f.answer(kTypes, R"({"status":1,"vehicle_type":[{"id":5,"name":"Sedan"}]})");
        f.open(true, QString());
        // The second round picks the category that is already chosen. It must clear the type and
        // ask for the types again all the same, so the request count has to equal the round.
        for (int round = 1; round <= 2; ++round) {
            // Set again in each round, because the previous pick cleared it and clearing an empty
            // type would prove nothing.
            f.lists().selectedVehicleType.set(
                master<corvane::VehicleTypeVehicleType>(5, QStringLiteral("Sedan")));
            f.pick(QStringLiteral("vehicleCategoryField"), 0);
            QVERIFY(!f.lists().selectedVehicleType.get().has_value());
            QVERIFY(QTest::qWaitFor([&f, round] { return f.count(kTypes) == round; }, 5000));
            // A load still on its way would be shared by the next pick: let it end first.
            QVERIFY(QTest::qWaitFor([&f] { return !f.lists().isVehicleTypeLoading.get(); }, 5000));
        }
        QCOMPARE(f.lists().selectedVehicleCategory.get()->id, std::optional<qint64>(2));
    }

    void aTaxGroupAsksForTaxType() {
        ScreenHost f;
        f.open(true, QString());
        QVERIFY(f.find(QStringLiteral("registrationTypeField")));
        // The two flags are set directly on the controller, without picking a tax group, so this
        // covers only how the screen reacts: one field is replaced by the other while the form is
        // open.
        f.c->hideRegistrationType.set(true);
        f.c->showTaxType.set(true);
        vehformtest::settle();
        QVERIFY(!f.find(QStringLiteral("registrationTypeField")));
        QVERIFY(f.find(QStringLiteral("taxTypeField")));
        QCOMPARE(f.captions(QStringLiteral("taxTypeField")),
                 (QStringList{QStringLiteral("GST"), QStringLiteral("TDS")}));
    }

    // Goes through the dialog twice, first cancelling and then confirming, so that one form shows
    // both that Cancel sends nothing and that Delete sends a single request.
    void deleteAsksFirst() {
        ScreenHost f;
        f.answer(kCustomers, kAsha);
        f.answer(kVehicles, kAshaVehicles);
        f.answer(kDelete, R"({"status":1,"message":"Vehicle deleted successfully"})");
        VehicleFormOptions o;
        o.preFilledCustomerPhone = QStringLiteral("9876543210");
        f.open(true, QString(), o);
        QVERIFY(QTest::qWaitFor(
            [&f] {
                return f.vehicleList() &&
                       !f.vehicleList()
                            ->findChildren<QWidget*>(QStringLiteral("vehicleRow"))
                            .isEmpty();
            },
            5000));
        // The row is looked up anew at each press, so no widget pointer is kept across a dialog,
        // when the list may have been rebuilt.
        const auto pressDelete = [&f] {
            QWidget* row =
                f.vehicleList()->findChildren<QWidget*>(QStringLiteral("vehicleRow")).first();
            QTest::mouseClick(row->findChild<QToolButton*>(QStringLiteral("deleteVehicleButton")),
                              Qt::LeftButton);
            settle();
        };
        pressDelete();
        QVERIFY(f.dialog());
        QCOMPARE(f.dialog()->confirmButton()->text(), QStringLiteral("Delete"));
        f.dialog()->cancelButton()->click();
        settle(10);
        // The dialog lock lets go a moment after the dialog closes.
        f.env.clock.advance(corvane::AppDialogHelper::releaseDelayMs + 1);
        settle();
        // The cancelled round must leave no request behind; it also makes the count of 1 below
        // belong to the confirmed round alone.
        QCOMPARE(f.count(kDelete), 0);
        pressDelete();
        QVERIFY(f.dialog());
        f.dialog()->confirmButton()->click();
        QVERIFY(QTest::qWaitFor([&f] { return f.count(kDelete) == 1; }, 5000));
        // The request must name the vehicle of the pressed row: 11 is the first record of
        // kAshaVehicles.
        QCOMPARE(hometest::textOf(f.env.requestsTo(kDelete).constLast(), "vehicle_id"),
                 QStringLiteral("11"));
    }

    // Picking the radio button of a listed vehicle turns the open registration form into an edit
    // form for that vehicle, without a new page.
    void choosingAListedVehicleLoadsIt() {
        ScreenHost f;
        f.answer(kCustomers, kAsha);
        f.answer(kVehicles, kAshaVehicles);
        VehicleFormOptions o;
        o.preFilledCustomerPhone = QStringLiteral("9876543210");
        f.open(true, QString(), o);
        QVERIFY(QTest::qWaitFor(
            [&f] {
                return f.vehicleList() &&
                       !f.vehicleList()
                            ->findChildren<QWidget*>(QStringLiteral("vehicleRow"))
                            .isEmpty();
            },
            5000));
        const int before = f.count(kVehicles);
        QWidget* row =
            f.vehicleList()->findChildren<QWidget*>(QStringLiteral("vehicleRow")).first();
        QTest::mouseClick(row->findChild<QRadioButton*>(), Qt::LeftButton);
        // The name field starts empty, so its text shows that the vehicle was loaded; the number
        // and the edit state are read only after that.
        QVERIFY(QTest::qWaitFor(
            [&f] { return f.c->vehicleNameController.text() == QLatin1String("SWIFT"); }, 5000));
        QVERIFY(f.count(kVehicles) >= before);
        QCOMPARE(f.c->vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
        QVERIFY(f.c->isEditMode.get());
        QCOMPARE(f.screen->title(), QStringLiteral("Edit Vehicle"));
        QCOMPARE(f.saveButton()->text(), QStringLiteral("Update Vehicle"));
        // The id is a number in the answer but is kept as text by the screen, so 11 becomes "11".
        QCOMPARE(f.screen->selectedVehicleId.get(), std::optional<QString>(QStringLiteral("11")));
    }
};

// Hands the class to the test registry, so no main() is needed here. The moc file is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
VELKORA_TEST(VehicleFormScreenTest)

#include "tst_vehicle_form_screen.moc"
