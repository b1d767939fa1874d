// The catalogue host screen and the lower sections of its form, offscreen against the API
// double: what the screen loads and in which order, the employee's rights, the screen's change
// handlers, the quantity stepper, the marketplace switch, the product attribute rows, the serial
// numbers and the vehicle details.
#include "catalogue_form_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/imageshandler/image_pipeline.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/bottomsheets/generic_image_picker_bottomsheet.h"
#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/month_picker_dialog.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/productservice/generic/product_service_lower_sections.h"
#include "corvane/widget/screen/productservice/ui/product_service_form.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "support/test_registry.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using corvane::GenericProductServiceController;
using corvane::ProductServiceForm;
using corvane::ProductServiceLowerSections;

namespace {

// Runs the whole host screen: open() builds the options, pushes the screen on the navigator and
// waits until its opening requests are answered, while its callbacks record item loads and answer
// questions about rights. Tests then act through keys and clicks on widgets found by object name,
// or call the screen's handlers and set the controller directly, and read the outcome from the
// controller, the shared lists and the API double. Answers to the opening requests, and useOption,
// must be set before open(). Closed sections are expanded through flags on the form before their
// fields are used.
struct Host {
    catalogtest::Fixture f;
    QPointer<ProductServiceForm> screen;
    std::shared_ptr<platform::async::PendingResult> page;
    // One entry per item load, made of the number of settings requests received by then and the
    // item's id. "1:42" means item 42 was asked for after one settings request.
    QStringList loads;
    // The permission callback reads this set each time it is asked, so a right inserted after
    // open() counts from the next question on.
    QSet<QString> rights;

    bool useOption = true; // false: the screen asks the employee permission controller

    // The login type is stored before the controller and the screen are made, and the business
    // name before the screen is built, so both are in place when the screen first reads them.
    void open(bool service, bool edit, std::optional<QString> id = std::nullopt,
              const QString& business = QStringLiteral("GARAGE"), bool employee = false) {
        if (employee)
            f.env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                               QStringLiteral("garage_employee"));
        f.make(service, edit);
        f.c->coreBusinessName.set(business);
        f.env.app->window.resize(560, 1800);
        f.env.app->navigator.pushNamed(QStringLiteral("/garage"));
        corvane::ProductServiceFormOptions o;
        o.productServiceController = f.c;
        o.isEdit = edit;
        o.isService = service;
        // An absent id and an empty one stay different here; loads_data() has a row for each.
        o.productServiceId = std::move(id);
        o.onFetchProductServiceDetail = [this](QString itemId) -> QCoro::Task<> {
            // The requests the screen had sent by then.
            loads.append(QString::number(f.count(QStringLiteral("account_setting_list"))) +
                         QLatin1Char(':') + itemId);
            // This makes the lambda a coroutine. With no co_await before it, the entry is appended
            // during the call itself, so the request count is the one at that moment.
            co_return;
        };
        if (useOption)
            o.employeeHasPermission = [this](const QString& right) {
                return rights.contains(right);
            };
        // The options are captured by value, so the builder does not depend on the local variables
        // of open().
        page = f.env.app->navigator.push(
            [this, o](const platform::nav::RouteSettings&) {
                screen = new ProductServiceForm(o);
                return screen.data();
            },
            QStringLiteral("ProductServiceForm"));
        // The screen's opening loads have been answered and read.
        QVERIFY(f.env.waitUntilAnswered());
        // Unlike the form fixture's open(), this leaves pending deletions waiting. Tests that
        // count rebuilt widgets must run them first, or they would find old and new ones together.
        customertest::settle();
    }
    template <typename T = QWidget>
    T* find(const char* name) const {
        // The screen is held by a QPointer, so a deleted screen gives null here, just as an
        // unknown name does. Checks for an absent widget rely on that null.
        return screen ? screen->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    // The name belongs to the outer field, and the keys go to the first line edit inside it.
    // Nothing is cleared first. A failed check returns from this helper only, and the test that
    // called it goes on.
    void type(const char* name, const QString& text) {
        QWidget* field = find(name);
        QVERIFY2(field, name);
        auto* edit = field->findChild<QLineEdit*>();
        QVERIFY2(edit, name);
        edit->setFocus();
        QTest::keyClicks(edit, text);
        customertest::settle();
    }
    // Accepts an object whose name ends in "Stop", so it covers different kinds of choice. The
    // label is compared with the accessible name, and a missing box or label gives null.
    QWidget* chip(const char* within, const QString& label) const {
        QWidget* box = find(within);
        if (!box)
            return nullptr;
        for (QWidget* stop : box->findChildren<QWidget*>())
            if (stop->objectName().endsWith(QLatin1String("Stop")) &&
                stop->accessibleName() == label)
                return stop;
        return nullptr;
    }
    void press(const char* within, const QString& label) {
        QWidget* stop = chip(within, label);
        QVERIFY2(stop, qPrintable(label));
        stop->setFocus();
        QTest::keyClick(stop, Qt::Key_Space);
        customertest::settle();
        // Widgets given to deleteLater() stay children until this event runs. Without it, the next
        // chip() could return an old chip with the same label.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Only clicks. What follows a submit runs later, so callers wait for a request, a message or
    // an error flag themselves.
    void submit() {
        QVERIFY(screen && screen->form());
        QTest::mouseClick(screen->form()->submitButton(), Qt::LeftButton);
    }
    // A valid product: name, price, unit.
    void fillProduct() {
        type("nameField", QStringLiteral("Valve Cap"));
        type("sellingPriceField", QStringLiteral("25"));
        press("unitField", QStringLiteral("Piece"));
    }
};

} // namespace

// Each test opens its own Host. Where a request must not have been sent, the test makes a round
// trip to the server or lets the event loop settle before it counts, so that a late request would
// still be seen.
class CatalogueHostTest : public QObject {
    Q_OBJECT

private slots:
    // Several tests here press submit, and the flag is shared by the whole process, so it is put
    // back before each test and each data row.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void loads_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("id"); // "-" for none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("loads");
        QTest::newRow("add without id") << false << "-"
                                        << "Add Product" << QStringList{};
        QTest::newRow("edit with an empty id") << true << ""
                                               << "Edit Product" << QStringList{};
        // The item comes after the settings (and the master lists) were asked for.
        QTest::newRow("edit with an id") << true << "42"
                                         << "Edit Product" << QStringList{"1:42"};
    }
    void loads() {
        QFETCH(bool, edit);
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(QStringList, loads);
        Host h;
        h.f.env.answer(QStringLiteral("account_setting_list"),
                       R"({"status":1,"account_setting":{"is_gst":"0"}})");
        // The row text "-" becomes nullopt, which leaves the empty text free to mean an id that is
        // present but empty.
        h.open(false, edit, id == QLatin1String("-") ? std::nullopt : std::optional<QString>(id));
        // Rows that expect no load meet this condition at once. The settling after it gives an
        // unwanted load time to appear before the lists are compared.
        QVERIFY(customertest::spinUntil([&] { return h.loads.size() == loads.size(); }));
        customertest::settle();
        QCOMPARE(h.loads, loads);
        QCOMPARE(h.f.c->isEdit.get(), edit);
        QCOMPARE(ProductServiceForm::titleFor(edit, false), title);
        // The settings are asked for in the rows without an item load too.
        QVERIFY(h.f.env.waitFor(QStringLiteral("account_setting_list"), 1));
    }

    // The same screen is pressed twice. With no rights the first press shows the message and sends
    // nothing; after the right is added the second press sends the product. A screen that kept its
    // first answer would fail here.
    void employeeRightsAreReadAtThePress() {
        Host h;
        h.f.env.answer(QStringLiteral("product_create"), R"({"status":1})");
        h.open(false, false, std::nullopt, QStringLiteral("GARAGE"), true);
        QVERIFY(h.screen->isEmployee());
        h.fillProduct();
        h.submit();
        customertest::settle();
        QVERIFY(h.f.env.server->roundTrip());
        QCOMPARE(h.f.env.app->toastText(),
                 QStringLiteral("Permission Denied: You do not have permission to add items. "
                                "Please contact your administrator."));
        QCOMPARE(h.f.count(QStringLiteral("product_create")), 0);
        QVERIFY(!h.f.c->nameValid.get()); // nothing validated
        // The rights arrive after the form was built: the next press saves.
        h.rights.insert(ProductServiceForm::kAddItems);
        h.submit();
        QVERIFY(h.f.env.waitFor(QStringLiteral("product_create"), 1));
    }

    // Without a permission test of its own the screen registers the employee permission
    // controller: the server's answer decides, and a refusal shows the controller's message.
    void employeeRightsComeFromThePermissionController_data() {
        QTest::addColumn<QByteArray>("permissions");
        QTest::addColumn<bool>("saves");
        // The grant needs an entry for the item group and, inside it, one named "ADD PRODUCT";
        // both carry a true flag in this row.
        QTest::newRow("add product granted")
            << QByteArray(R"({"status":1,"permission":[{"id":1,"name":"Items",)"
                          R"("check_main_permission":true,"permission_type":[{"id":2,)"
                          R"("name":"ADD PRODUCT","check_sub_permission":true}]}]})")
            << true;
        QTest::newRow("nothing granted") << QByteArray(R"({"status":1,"permission":[]})") << false;
    }
    void employeeRightsComeFromThePermissionController() {
        QFETCH(QByteArray, permissions);
        QFETCH(bool, saves);
        Host h;
        // Must come before open(), which decides there whether the permission callback is handed
        // to the screen.
        h.useOption = false;
        h.f.env.answer(QStringLiteral("check_permission"), permissions);
        h.f.env.answer(QStringLiteral("product_create"), R"({"status":1})");
        h.open(false, false, std::nullopt, QStringLiteral("GARAGE"), true);
        // The press waits until the permission answer has been received and read. An earlier press
        // would test a screen that does not yet know its rights, and the granted row could be
        // refused.
        QVERIFY(h.f.env.waitFor(QStringLiteral("check_permission"), 1));
        QVERIFY(h.f.env.waitUntilAnswered());
        customertest::settle();
        h.fillProduct();
        h.submit();
        if (saves) {
            QVERIFY(h.f.env.waitFor(QStringLiteral("product_create"), 1));
        } else {
            // The message may appear some time after the press, so it is polled for. The round
            // trip after it makes the zero count below meaningful.
            QTRY_VERIFY(h.f.env.app->toastText().startsWith(QStringLiteral("Permission Denied")));
            QVERIFY(h.f.env.server->roundTrip());
            QCOMPARE(h.f.count(QStringLiteral("product_create")), 0);
        }
    }

    // The meaning of the flag column changes with the handler. For "purchase" it is "before" or
    // "after", which says whether validation has already started; for "selling" and "fuel" it is
    // not used.
    void handlers_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("flag"); // marketplace flag, business or GST switch
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("valid");
        QTest::newRow("MRP empty, not sold") << "mrp"
                                             << "No"
                                             << "" << false << false;
        // An optional MRP may be left empty, but once something is typed it must be above zero. So
        // "0" is an error where the empty text in the row above is not.
        QTest::newRow("MRP 0, not sold") << "mrp"
                                         << "No"
                                         << "0" << true << false;
        // Lower case here and "Yes" in the next row: the flag must count as set in either
        // spelling.
        QTest::newRow("MRP empty, sold") << "mrp"
                                         << "yes"
                                         << "" << true << false;
        QTest::newRow("MRP 10, sold") << "mrp"
                                      << "Yes"
                                      << "10" << false << true;
        QTest::newRow("selling price 0") << "selling"
                                         << ""
                                         << "0" << true << false;
        QTest::newRow("selling price 99.50") << "selling"
                                             << ""
                                             << "99.50" << false << true;
        QTest::newRow("purchase before validation") << "purchase"
                                                    << "before"
                                                    << "5" << false << false;
        QTest::newRow("purchase after validation") << "purchase"
                                                   << "after"
                                                   << "5" << false << true;
        // The same cleared text gives two results: a tyre shop must have a category, so it is an
        // error there, while a garage gets neither an error nor a valid mark.
        QTest::newRow("category cleared, tyre shop") << "category"
                                                     << "TYRE SHOP"
                                                     << "" << true << false;
        QTest::newRow("category cleared, garage") << "category"
                                                  << "GARAGE"
                                                  << "" << false << false;
        QTest::newRow("GST slab cleared, GST on") << "gst"
                                                  << "1"
                                                  << "" << true << false;
        QTest::newRow("GST slab cleared, GST off") << "gst"
                                                   << "0"
                                                   << "" << false << false;
        // Fuel is optional, so choosing none counts as valid.
        QTest::newRow("no fuel") << "fuel"
                                 << ""
                                 << "" << false << true;
    }
    // The handlers are called directly, without typing, so each row tests one rule on its own.
    // Only the branch named in the row runs.
    void handlers() {
        QFETCH(QString, handler);
        QFETCH(QString, flag);
        QFETCH(QString, text);
        QFETCH(bool, error);
        QFETCH(bool, valid);
        Host h;
        // The business must be known before the screen opens, so it is worked out first. Only the
        // category rows take it from the flag; the others open as a garage.
        const QString business =
            handler == QLatin1String("category") ? flag : QStringLiteral("GARAGE");
        h.open(false, false, std::nullopt, business);
        GenericProductServiceController& c = *h.f.c;
        ProductServiceForm& s = *h.screen;
        if (handler == QLatin1String("mrp")) {
            c.isSellProduct.set(flag);
            s.onMrpChanged(text);
            QCOMPARE(c.mrpError.get(), error);
            QCOMPARE(c.mrpValid.get(), valid);
        } else if (handler == QLatin1String("selling")) {
            s.onSellingPriceChanged(text);
            QCOMPARE(c.sellingPriceError.get(), error);
            QCOMPARE(c.sellingPriceValid.get(), valid);
        } else if (handler == QLatin1String("purchase")) {
            c.validationStarted.set(flag == QLatin1String("after"));
            // Set to true beforehand so that a handler which cleared the error would be noticed.
            // Only the valid flag may change, and only after validation has started.
            c.purchasePriceError.set(true);
            s.onPurchasePriceChanged(text);
            QVERIFY(c.purchasePriceError.get()); // untouched
            QCOMPARE(c.purchasePriceValid.get(), valid);
        } else if (handler == QLatin1String("category")) {
            // The field starts with text, so the comparison below proves that the handler wrote
            // the empty value and did not just find it.
            c.productCategoryController.setText(QStringLiteral("Two Wheeler"));
            s.onProductCategoryChanged(text);
            QCOMPARE(c.productCategoryController.text(), text);
            QCOMPARE(c.productCategoryError.get(), error);
            QCOMPARE(c.productCategoryValid.get(), valid);
        } else if (handler == QLatin1String("gst")) {
            h.f.settings().isGst.set(flag.toInt());
            // A rate is in the field first, so the check for an empty text shows that clearing the
            // slab also clears what the user sees.
            c.gstTaxController.setText(QStringLiteral("18"));
            s.onGstTaxChanged(std::nullopt);
            QCOMPARE(c.gstTaxController.text(), QString());
            QCOMPARE(c.gstTaxError.get(), error);
            QCOMPARE(c.gstTaxValid.get(), valid);
        } else if (handler == QLatin1String("fuel")) {
            s.onFuelTypeChanged(std::nullopt);
            // The fuel marks are kept in the shared lists and not in the item's controller.
            QCOMPARE(h.f.lists().fuelTypeError.get(), error);
            QCOMPARE(h.f.lists().fuelTypeValid.get(), valid);
        }
    }

    // Two links of a chain are tested. A new category drops the chosen type and asks for the types
    // of that category; a new type empties the variant text and asks for variant suggestions.
    void vehicleChoicesFetchWhatFollows() {
        Host h;
        h.open(false, false, std::nullopt, QStringLiteral("TYRE SHOP"));
        corvane::VehicleTypeVehicleType oldType;
        oldType.id = 3;
        // An old choice is put in place so that its removal can be seen after the category
        // changes.
        h.f.lists().selectedVehicleType.set(oldType);
        corvane::VehicleCategoryVehicleCategory car;
        car.id = 1;
        car.name = QStringLiteral("Car");
        // Opening the screen may already have asked for types, so the count is taken first and the
        // wait is for one more. Waiting for a count of 1 could be met by the earlier request.
        const int before = h.f.count(QStringLiteral("vehicle_typelist"));
        h.screen->onVehicleCategoryChanged(car);
        QVERIFY(!h.f.lists().selectedVehicleType.get().has_value());
        QVERIFY(h.f.env.waitFor(QStringLiteral("vehicle_typelist"), before + 1));
        QCOMPARE(h.f.sent(QStringLiteral("vehicle_typelist"), "vehicle_categorie_id"),
                 QStringLiteral("1"));

        h.f.c->vehicleVariantController.setText(QStringLiteral("VXI"));
        corvane::VehicleTypeVehicleType suv;
        suv.id = 5;
        h.screen->onVehicleTypeChanged(suv);
        QCOMPARE(h.f.c->vehicleVariantController.text(), QString());
        QVERIFY(h.f.env.waitFor(QStringLiteral("vehicle_variant_suggestion"), 1));
    }

    void returningReloadsTheCoreBusiness_data() {
        QTest::addColumn<bool>("edit");
        QTest::newRow("add") << false;
        QTest::newRow("edit") << true;
    }
    // The screen is covered by another page and then shown again with back(). Adding must ask for
    // the profile once more, and editing must still have sent no such request.
    void returningReloadsTheCoreBusiness() {
        QFETCH(bool, edit);
        Host h;
        h.f.env.answer(QStringLiteral("getprofile"), R"({"status":0})");
        // Adding asks for the profile on opening and again on coming back; editing never does.
        const auto expectProfileRequests = [&](int atLeast) {
            // The add rows wait for the number of requests given. The edit rows ignore that
            // number, make a round trip and expect none.
            if (!edit)
                return h.f.env.waitFor(QStringLiteral("getprofile"), atLeast);
            return h.f.env.server->roundTrip() && h.f.count(QStringLiteral("getprofile")) == 0;
        };
        h.open(false, edit);
        QVERIFY(expectProfileRequests(1));
        // A reload joins a profile load still running, waiting on the test clock: let the
        // first one end before leaving.
        const auto profile =
            platform::state::Registry::instance().find<corvane::ProfileDetailController>();
        QVERIFY(profile);
        QVERIFY(QTest::qWaitFor([&] { return !profile->isLoading.get(); }));
        // Counted after the first load has ended, so one more than this can only come from
        // returning to the screen.
        const int first = h.f.count(QStringLiteral("getprofile"));
        h.f.env.app->navigator.pushNamed(QStringLiteral("/shop"));
        customertest::settle();
        QVERIFY(h.f.env.app->navigator.back());
        QVERIFY(expectProfileRequests(first + 1));
    }

    // An empty text counts as 0 and the value never goes below it in these rows. Whole results
    // have no decimals, as 5 plus 1 gives "6"; others get two, as 2.5 minus 1 gives "1.50".
    void stepperRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("result"); // "-" for no change
        QTest::newRow("minus on empty") << "" << -1 << "-";
        QTest::newRow("minus on 0") << "0" << -1 << "-";
        QTest::newRow("plus on empty") << "" << 1 << "1";
        QTest::newRow("plus on 5") << "5" << 1 << "6";
        QTest::newRow("minus on 2.5") << "2.5" << -1 << "1.50";
    }
    void stepperRule() {
        QFETCH(QString, text);
        QFETCH(int, step);
        QFETCH(QString, result);
        // A step that changes nothing returns nullopt, shown as "-" in the rows. That keeps it
        // apart from a step that returns a text.
        const std::optional<QString> next = ProductServiceLowerSections::stepped(text, step);
        QCOMPARE(next.value_or(QStringLiteral("-")), result);
    }

    // The same rule is tested through the real buttons and the keyboard. The stock section is
    // opened first, so that its buttons are on show when they are given the focus.
    void stepperKeys() {
        Host h;
        h.open(false, false);
        h.screen->form()->stockExpanded.set(true);
        customertest::settle();
        auto* field = h.find("openingQtyField");
        QVERIFY(field);
        auto* plus = field->findChild<QToolButton*>(QStringLiteral("stepperPlus"));
        auto* minus = field->findChild<QToolButton*>(QStringLiteral("stepperMinus"));
        QVERIFY(plus && minus);
        // Minus on an empty field: nothing.
        minus->setFocus();
        QTest::keyClick(minus, Qt::Key_Space);
        QCOMPARE(h.f.c->openingQtyController.text(), QString());
        plus->setFocus();
        // Return and Space must both work as a press: the first takes the empty field to 1, the
        // second to 2. The text and the stored number are both checked, since they are kept
        // separately.
        QTest::keyClick(plus, Qt::Key_Return);
        QTest::keyClick(plus, Qt::Key_Space);
        QCOMPARE(h.f.c->openingQtyController.text(), QStringLiteral("2"));
        QCOMPARE(h.f.c->openingQty.get(), 2.0);
    }

    // Switching the marketplace on turns optional fields into required ones: the labels lose
    // "(Optional)", and the empty MRP and stock quantity are marked at once, without a submit.
    void sellProductSwitch() {
        Host h;
        h.open(false, false);
        h.screen->form()->marketplaceExpanded.set(true);
        customertest::settle();
        // The label names the field for assistive tools (its " *" left out there).
        auto labelOf = [&h](const char* name) {
            auto* field = h.find<corvane::BorderTextField>(name);
            return field ? field->editor()->accessibleName() : QString();
        };
        QCOMPARE(labelOf("mrpField"), QStringLiteral("MRP (Optional)"));
        auto* toggle = h.find<corvane::CustomSwitch>("sellProductSwitch");
        QVERIFY(toggle);
        QTest::mouseClick(toggle, Qt::LeftButton);
        customertest::settle();
        // The switch may rebuild the fields. Old ones are removed first, so that labelOf() reads
        // the new label and not the one from before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(h.f.c->isSellProduct.get(), QStringLiteral("Yes"));
        QCOMPARE(labelOf("mrpField"), QStringLiteral("MRP"));
        QCOMPARE(labelOf("stockQtyField"), QStringLiteral("Stock Qty"));
        QVERIFY(h.f.c->mrpError.get());
        QVERIFY(h.f.c->stockQtyError.get());
        // One selling price in both sections.
        h.type("marketplaceSellingPriceField", QStringLiteral("75"));
        // The price is typed in the marketplace section and read from the main one, which shows
        // that both fields share a value.
        QCOMPARE(h.find("sellingPriceField")->findChild<QLineEdit*>()->text(),
                 QStringLiteral("75"));
    }

    // A single row has no remove button, so the last row cannot be taken away by the user. As soon
    // as there are two, each one has its button.
    void specificationRows() {
        Host h;
        h.open(true, false);
        h.screen->form()->descriptionExpanded.set(true);
        customertest::settle();
        QCOMPARE(h.screen->findChildren<QWidget*>(QStringLiteral("specificationRow")).size(), 1);
        QVERIFY(!h.find("removeSpecificationButton"));
        // The row is added through the controller and not by a click, so this also shows that the
        // section follows the controller's list.
        h.f.c->addSpecificationRow();
        customertest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(h.screen->findChildren<QWidget*>(QStringLiteral("specificationRow")).size(), 2);
        QCOMPARE(h.screen->findChildren<QToolButton*>(QStringLiteral("removeSpecificationButton"))
                     .size(),
                 2);
    }

    // Goes the whole way from the calendar icon to the field: open the dialog, turn a page, choose
    // 24 and confirm. The result is read from the controller's text, as the form would send it.
    void warrantyPicker() {
        Host h;
        h.open(false, false);
        h.screen->form()->detailsExpanded.set(true);
        customertest::settle();
        auto* field = h.find<corvane::BorderTextField>("warrantyField");
        QVERIFY(field);
        auto* icon = field->findChild<QToolButton*>(QStringLiteral("calendarIcon"));
        QVERIFY(icon);
        QTest::mouseClick(icon, Qt::LeftButton);
        corvane::MonthPickerDialog* sheet = nullptr;
        // The dialog appears some time after the click, so the search is repeated until one exists
        // and is visible.
        QVERIFY(customertest::spinUntil([&] {
            sheet = h.f.env.app->window.findChild<corvane::MonthPickerDialog*>();
            return sheet != nullptr && sheet->isVisible();
        }));
        QCOMPARE(sheet->selected(), 12); // an empty field opens at 12
        // The dialog opens around 12, so the next page is turned to before the cell for 24 is
        // asked for.
        sheet->navigateNext();
        QTest::mouseClick(sheet->cellFor(24), Qt::LeftButton);
        QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
        // The chosen value comes back after the confirm click has returned, so the field is polled
        // and not read at once.
        QVERIFY(customertest::spinUntil(
            [&] { return h.f.c->warrantyController.text() == QLatin1String("24"); }));
    }

    // The caption is the last part of the address, so ".../img/cap.png" gives "cap.png". A picture
    // without an address gets the general caption, which pictureSection() relies on for a picked
    // file.
    void imageCaptions() {
        QCOMPARE(ProductServiceLowerSections::imageCaption(QString()),
                 QStringLiteral("Other Business"));
        QCOMPARE(ProductServiceLowerSections::imageCaption(QStringLiteral("http://x/img/cap.png")),
                 QStringLiteral("cap.png"));
    }

    void pictureSection_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("shownAtStart");
        QTest::newRow("product: always open") << false << true;
        QTest::newRow("service: collapsible, closed") << true << false;
    }
    // Two kinds of picture are used: a stored one with an address and a picked one with only a
    // local path. They differ in caption and in whether they can be removed.
    void pictureSection() {
        QFETCH(bool, service);
        QFETCH(bool, shownAtStart);
        Host h;
        corvane::ProductServiceImage stored;
        stored.url = QStringLiteral("http://x/img/front.png");
        corvane::ProductServiceImage picked;
        picked.localPath = QStringLiteral("/tmp/picked.jpg");
        h.open(service, false);
        // The flow is built again when a load ends, from the form's list.
        h.f.c->isItemLoading.set(true);
        h.f.c->images.assignAll({stored, picked});
        h.f.c->isItemLoading.set(false);
        customertest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        corvane::GenericBusinessImageSection* section = h.screen->imageSection();
        QVERIFY(section != nullptr);
        // Visibility is asked relative to the screen, so a collapsed section counts as hidden
        // whatever the state of the window. The section exists in both rows; only its being shown
        // differs.
        QCOMPARE(section->isVisibleTo(h.screen), shownAtStart);
        if (service) {
            h.screen->form()->imageExpanded.set(true);
            customertest::settle();
            QVERIFY(section->isVisibleTo(h.screen));
        }
        // No fixed slots: one tile per picture, captioned by its address.
        QCOMPARE(section->getPhotoLabels(), QStringList());
        const auto tiles = section->tiles();
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(tiles.at(0)->params().label, QStringLiteral("front.png"));
        // The picked picture has no address, only a local path, so it gets the general caption.
        QCOMPARE(tiles.at(1)->params().label, QStringLiteral("Other Business"));
        // A stored picture has no server entry here, so no delete badge; a picked one has.
        QVERIFY(!tiles.at(0)->params().onRemove);
        QVERIFY(tiles.at(1)->params().onRemove);
        // Its removal is written back to the form's list member for member.
        QTest::mouseClick(tiles.at(1)->badgeStop()->child(), Qt::LeftButton);
        QCOMPARE(h.f.c->images.get(), QList<corvane::ProductServiceImage>{stored});
    }

    // The list is filled while the loading flag is set, as a real load would do it. The section
    // starts with no tiles and must show the picture once the flag drops.
    void loadedPicturesShowWhenLoadingEnds() {
        Host h;
        h.open(false, true);
        QCOMPARE(h.screen->imageSection()->tiles().size(), 0);
        h.f.c->isItemLoading.set(true);
        corvane::ProductServiceImage stored;
        stored.url = QStringLiteral("http://x/img/side.png");
        h.f.c->images.assignAll({stored});
        h.f.c->isItemLoading.set(false);
        customertest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The section is asked for again and not kept in a variable, because the end of a load
        // builds it anew.
        QCOMPARE(h.screen->imageSection()->tiles().size(), 1);
        QCOMPARE(h.screen->imageSection()->tiles().at(0)->params().label,
                 QStringLiteral("side.png"));
    }

    // Follows a picture through the add tile, the source sheet, the file picker double and a
    // cropper given by the test, into the form's list. No real dialog is involved.
    void pickedPictureIsWrittenBack() {
        Host h;
        h.open(false, false);
        const QString folder = h.f.env.fakes.desktopPaths->temporaryDirectory();
        const QString cropped = folder + QStringLiteral("/cropped.jpg");
        // The cropper is set for the whole process, so the test puts an empty one back when the
        // picture has arrived. This one ignores its input and creates a 2048-byte file at a known
        // path.
        corvane::ImagePipeline::setCropper(
            [cropped](QString) -> QCoro::Task<std::optional<QString>> {
                QFile file(cropped);
                if (file.open(QIODevice::WriteOnly))
                    file.resize(2048);
                co_return std::optional<QString>(cropped);
            });
        // The picked file really exists on disk and is closed before use, so steps that open it or
        // ask for its size get an answer.
        QFile source(folder + QStringLiteral("/picked.jpg"));
        QVERIFY(source.open(QIODevice::WriteOnly) && source.resize(4096));
        source.close();
        // The answer of the file picker is queued before anything is clicked, since it is taken
        // when the gallery is chosen.
        h.f.env.fakes.filePicker->queueResult({source.fileName()});
        corvane::GenericBusinessImageSection* section = h.screen->imageSection();
        QTest::mouseClick(section->addTile()->child(), Qt::LeftButton);
        corvane::GenericImagePickerBottomSheet* sheet = nullptr;
        QVERIFY(customertest::spinUntil([&] {
            // The cast gives null for no sheet or for another kind of content, so the loop goes on
            // until the picture sheet is on top.
            sheet = qobject_cast<corvane::GenericImagePickerBottomSheet*>(
                h.f.env.app->overlays->topModalContent());
            return sheet != nullptr;
        }));
        QTest::mouseClick(sheet->stopOf(QStringLiteral("Gallery"))->child(), Qt::LeftButton);
        customertest::settle();
        // Time in these tests is a clock that moves only when told to. Without this step the delay
        // after the sheet would not pass and the picture would not arrive.
        h.f.env.clock->advance(corvane::AppDialogHelper::releaseDelayMs);
        QVERIFY(customertest::spinUntil([&] { return h.f.c->images.size() == 1; }));
        corvane::ImagePipeline::setCropper({});
        // The list must hold the cropped file and not the one first picked. The empty address
        // marks it as not yet stored on the server.
        QCOMPARE(h.f.c->images.at(0).localPath, cropped);
        QCOMPARE(h.f.c->images.at(0).url, QString());
        QVERIFY(customertest::spinUntil([&] { return h.f.env.app->overlays->modalCount() == 0; }));
    }

    // An opening quantity of 1 and a stock quantity of 2 ask for three serial numbers. With two
    // entered the save is refused; with the third added the numbers go out joined by commas, in
    // field order.
    void serialNumbers() {
        Host h;
        h.f.env.answer(QStringLiteral("product_create"), R"({"status":1})");
        h.open(false, false);
        h.fillProduct();
        h.screen->form()->stockExpanded.set(true);
        customertest::settle();
        h.press("serialNoFlagField", QStringLiteral("Yes"));
        h.type("openingQtyField", QStringLiteral("1"));
        // The stock quantity is given through the controller, as text and as a number, since no
        // keys are typed into its field.
        h.f.c->stockQtyController.setText(QStringLiteral("2"));
        h.f.c->updateStockQtyFromText(QStringLiteral("2"));
        customertest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<corvane::BorderTextField*> fields =
            h.screen->findChildren<corvane::BorderTextField*>(QStringLiteral("serialNoField"));
        QCOMPARE(fields.size(), 3);
        fields.at(0)->editor()->setFocus();
        QTest::keyClicks(fields.at(0)->editor(), QStringLiteral("A"));
        fields.at(1)->editor()->setFocus();
        QTest::keyClicks(fields.at(1)->editor(), QStringLiteral("B"));
        QCOMPARE(h.find<QLabel>("serialNoCount")->text(),
                 QStringLiteral("2 of 3 serial numbers entered"));
        // Two of three: refused, the third field marked and focused.
        h.screen->form()->stockExpanded.set(false);
        h.submit();
        QVERIFY(customertest::spinUntil([&] { return h.f.c->serialNoError.get(); }));
        customertest::settle();
        QVERIFY(h.f.env.server->roundTrip());
        QCOMPARE(h.f.count(QStringLiteral("product_create")), 0);
        QVERIFY(h.screen->form()->stockExpanded.get());
        // Searched for again, as closing, opening and marking the section may have replaced the
        // fields found earlier.
        fields = h.screen->findChildren<corvane::BorderTextField*>(QStringLiteral("serialNoField"));
        QVERIFY(fields.at(2)->hasError());
        // The focus moves some time after the refusal, so it is polled for. The user can then type
        // the missing number straight away.
        QVERIFY(customertest::spinUntil([&] { return fields.at(2)->isFocused(); }, 2000));
        QTest::keyClicks(fields.at(2)->editor(), QStringLiteral("C"));
        h.submit();
        QVERIFY(h.f.env.waitFor(QStringLiteral("product_create"), 1));
        QCOMPARE(h.f.sent(QStringLiteral("product_create"), "product_serial_no"),
                 QStringLiteral("A,B,C"));
    }

    // With only a stock quantity of 2 there are two fields. Pressing the chosen "Yes" again clears
    // the flag, and the fields must go although the test leaves the quantity as it was.
    void serialFieldsGoWithTheFlag() {
        Host h;
        h.open(false, false);
        h.screen->form()->stockExpanded.set(true);
        h.press("serialNoFlagField", QStringLiteral("Yes"));
        h.f.c->updateStockQtyFromText(QStringLiteral("2"));
        customertest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(h.screen->findChildren<QWidget*>(QStringLiteral("serialNoField")).size(), 2);
        h.press("serialNoFlagField", QStringLiteral("Yes")); // cleared
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(h.f.c->serialNoFlag.get(), QString());
        QCOMPARE(h.screen->findChildren<QWidget*>(QStringLiteral("serialNoField")).size(), 0);
    }

    // Both conditions are needed: the item is a product and the business deals with vehicles. The
    // last two rows each break one of them.
    void vehicleSection_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("business");
        QTest::addColumn<bool>("shown");
        QTest::newRow("tyre shop product") << false << "TYRE SHOP" << true;
        QTest::newRow("tyre shop service") << true << "TYRE SHOP" << false;
        QTest::newRow("garage product") << false << "GARAGE" << false;
    }
    void vehicleSection() {
        QFETCH(bool, service);
        QFETCH(QString, business);
        QFETCH(bool, shown);
        Host h;
        h.open(service, false, std::nullopt, business);
        QCOMPARE(h.find("vehicleSection") != nullptr, shown);
        // The rest of the test needs the fuel choice inside the section, so rows without the
        // section end here.
        if (!shown)
            return;
        QCOMPARE(h.find<QLabel>("manufacturingYearField") != nullptr, false);
        // A fuel type with an id but no name must still give a chip that can be chosen, labelled
        // "N/A" and not left blank.
        corvane::FuelTypeFuelType nameless;
        nameless.id = 9;
        h.f.lists().fuelTypeList.assignAll({nameless});
        customertest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(h.chip("fuelTypeField", QStringLiteral("N/A")));
    }
};

VELKORA_TEST(CatalogueHostTest)
#include "tst_catalogue_host.moc"
