// The vehicle details form on its own, bound to a vehicle controller's data, with the host's
// callbacks recorded by each test.
#include "support/test_registry.h"

#include "vehicle_form_fixture.h"

#include "platform/async/completion.h"

#include <QTest>

using corvane::FuelTypeFuelType;
using corvane::GenericVehicleForm;
using corvane::RemindermonthListReminderMonth;
using corvane::VehicleCategoryVehicleCategory;
using corvane::VehicleColorVehicleColor;
using vehformtest::dataOf;
using vehformtest::Host;
using vehformtest::master;
using vehformtest::settle;

namespace {

using Look = GenericVehicleForm::FieldLook;

// A host that has its controller ready from the start and remembers the form it shows. The
// QPointer turns null when the form is deleted.
struct FormHost : Host {
    QPointer<GenericVehicleForm> form;

    // The controller must exist before dataOf(*c) can read it, so it is made here and not in
    // open().
    FormHost() { ready(); }
    // The options are moved into the form, which is why the lambda is mutable. The builder is good
    // for one call; a second would pass on options already moved from.
    void open(corvane::GenericVehicleFormOptions o) {
        push(
            [this, o]() mutable {
                form = new GenericVehicleForm(std::move(o));
                return form.data();
            },
            QStringLiteral("GenericVehicleForm"));
    }
    // For tests that need no callbacks of their own. The others take dataOf(), change it and use
    // the overload above.
    void open() { open(dataOf(*c)); }
};

// Reads the look back from the widget. The error is asked first, so a field that reports both
// counts as an error.
Look lookOf(const corvane::BorderTextField* field) {
    if (field->hasError())
        return Look::Error;
    return field->validLook() ? Look::Valid : Look::Plain;
}

// The same for suggestion fields, which have their own name for the error query.
Look lookOf(const corvane::SuggestionFieldCore* field) {
    if (field->isError())
        return Look::Error;
    return field->validLook() ? Look::Valid : Look::Plain;
}

} // namespace

// Lets the look be used as a test data column. It has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(GenericVehicleForm::FieldLook)

class GenericVehicleFormTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The flag is shared by the whole process and a
    // failed save leaves it set, so without this the result would depend on the order of the
    // tests.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void vehicleNumberIsCapitalsWithoutSpacesAtMostTen() {
        FormHost f;
        f.open();
        // 13 characters are typed, and 10 remain once the three spaces are dropped. The limit
        // therefore applies to the cleaned text.
        f.type(QStringLiteral("vehicleNumberField"), QStringLiteral("mh 12 ab 1234"));
        QCOMPARE(f.c->vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
        // This would be the eleventh character, so it is refused and the number stays whole.
        f.type(QStringLiteral("vehicleNumberField"), QStringLiteral("5"));
        QCOMPARE(f.c->vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
    }

    void vehicleNameRefusesPunctuationAndUpperCases() {
        FormHost f;
        f.open();
        // The hyphen and the full stop are dropped, while the space and the digit stay.
        f.type(QStringLiteral("vehicle_name_field"), QStringLiteral("swi-ft. 2"));
        QCOMPARE(f.c->vehicleNameController.text(), QStringLiteral("SWIFT 2"));
    }

    // The rows set the precedence: populating hides everything, then an error counts if the user
    // typed or validation is shown, then success, then plain.
    void errorDisplay_data() {
        QTest::addColumn<bool>("populating");
        QTest::addColumn<bool>("showValidation");
        QTest::addColumn<bool>("typing");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("success");
        QTest::addColumn<Look>("look");
        // Typing and show-validation are both on, and either would show the error; populating
        // still wins.
        QTest::newRow("populating hides an error")
            << true << true << true << true << false << Look::Plain;
        QTest::newRow("populating hides the valid state")
            << true << false << false << false << true << Look::Plain;
        QTest::newRow("error while typing")
            << false << false << true << true << false << Look::Error;
        QTest::newRow("error on show-validation")
            << false << true << false << true << false << Look::Error;
        // The error is known but the user has neither typed nor tried to save, so the field stays
        // plain.
        QTest::newRow("error neither typed nor shown")
            << false << false << false << true << false << Look::Plain;
        QTest::newRow("valid") << false << false << false << false << true << Look::Valid;
        // Both flags are up. The error can win because validation is shown.
        QTest::newRow("error wins over success")
            << false << true << false << true << true << Look::Error;
        QTest::newRow("untouched") << false << false << false << false << false << Look::Plain;
    }
    // Checks the rule twice: first as a plain function, then through two fields of different
    // widget classes bound to the same kind of flags.
    void errorDisplay() {
        QFETCH(bool, populating);
        QFETCH(bool, showValidation);
        QFETCH(bool, typing);
        QFETCH(bool, error);
        QFETCH(bool, success);
        QFETCH(Look, look);
        QCOMPARE(
            GenericVehicleForm::displayState(populating, showValidation, typing, error, success),
            look);
        FormHost f;
        f.open();
        corvane::GenericVehicleController& c = *f.c;
        // A field shows its valid state once the user has touched it.
        f.type(QStringLiteral("vehicleNumberField"), QStringLiteral("MH1"));
        f.type(QStringLiteral("vehicle_name_field"), QStringLiteral("A"));
        // Set after the typing above, because the controller's listeners raise flags of their own
        // and would overwrite the row's values.
        c.isPopulating.set(populating);
        c.showValidation.set(showValidation);
        c.vehicleNumberTyping.set(typing);
        c.vehicleNumberError.set(error);
        c.vehicleNumberSuccess.set(success);
        c.vehicleNameTyping.set(typing);
        c.vehicleNameError.set(error);
        c.vehicleNameSuccess.set(success);
        // Gives the fields time to take over the new flags before their looks are read.
        settle(2);
        QCOMPARE(lookOf(f.find<corvane::BorderTextField>(QStringLiteral("vehicleNumberField"))),
                 look);
        QCOMPARE(lookOf(f.find<corvane::SuggestionFieldCore>(QStringLiteral("vehicle_name_field"))),
                 look);
    }

    // Clicking the chosen fuel again is silent, whereas a colour reports each click, even on the
    // colour already chosen.
    void chipsIgnoreTheChosenOneAndSwatchesReportEveryClick() {
        FormHost f;
        corvane::CustomListController& l = f.lists();
        l.fuelTypeList.assignAll({master<FuelTypeFuelType>(1, QStringLiteral("PETROL")),
                                  master<FuelTypeFuelType>(2, QStringLiteral("DIESEL"))});
        l.selectedFuelType.set(master<FuelTypeFuelType>(1, QStringLiteral("PETROL")));
        l.vehicleColorList.assignAll(
            {master<VehicleColorVehicleColor>(3, QStringLiteral("RED")),
             master<VehicleColorVehicleColor>(4, QStringLiteral("WHITE"))});
        l.selectedVehicleColor.set(master<VehicleColorVehicleColor>(3, QStringLiteral("RED")));
        QStringList fuels;
        QStringList colours;
        auto o = dataOf(*f.c);
        // The name is optional and is read unchecked, so the entries of this test must all have
        // one.
        o.onFuelTypeSelected = [&](const FuelTypeFuelType& t) { fuels.append(*t.name); };
        o.onVehicleColorSelected = [&](const VehicleColorVehicleColor& t) {
            colours.append(*t.name);
        };
        f.open(std::move(o));
        // Chips are found by their caption, "Petrol", while the callback delivers the entry with
        // its stored name, "PETROL".
        f.clickChip(QStringLiteral("fuelTypeField"), QStringLiteral("Petrol"));
        QCOMPARE(fuels, QStringList());
        f.clickChip(QStringLiteral("fuelTypeField"), QStringLiteral("Diesel"));
        QCOMPARE(fuels, QStringList{QStringLiteral("DIESEL")});
        f.clickChip(QStringLiteral("vehicleColorField"), QStringLiteral("Red"));
        // Red was selected from the start, so two clicks must give two reports.
        f.clickChip(QStringLiteral("vehicleColorField"), QStringLiteral("Red"));
        QCOMPARE(colours, (QStringList{QStringLiteral("RED"), QStringLiteral("RED")}));
    }

    // Category names are shown with capitals at the start of words, reminder names as they are
    // stored. An entry without a name is still listed, as N/A.
    void dropdownCaptions() {
        FormHost f;
        corvane::CustomListController& l = f.lists();
        l.vehicleCategoryList.assignAll(
            {master<VehicleCategoryVehicleCategory>(1, QStringLiteral("FOUR WHEELER")),
             master<VehicleCategoryVehicleCategory>(2, std::nullopt)});
        l.reminderMonthList.assignAll(
            {master<RemindermonthListReminderMonth>(1, QStringLiteral("3 MONTHS")),
             master<RemindermonthListReminderMonth>(2, std::nullopt)});
        f.open();
        QCOMPARE(f.captions(QStringLiteral("vehicleCategoryField")),
                 (QStringList{QStringLiteral("Four Wheeler"), QStringLiteral("N/A")}));
        QCOMPARE(f.captions(QStringLiteral("reminderMonthField")),
                 (QStringList{QStringLiteral("3 MONTHS"), QStringLiteral("N/A")}));
    }

    // The block is asked before the check. Since validate would return true here, nothing but the
    // block can keep the submit count at 0.
    void saveBlockedCallsItsActionOnly() {
        FormHost f;
        int validations = 0;
        int submits = 0;
        int blocked = 0;
        auto o = dataOf(*f.c);
        o.isSaveBlocked = [] { return true; };
        o.onSaveBlocked = [&] { ++blocked; };
        o.validate = [&] {
            ++validations;
            return true;
        };
        o.onSubmit = [&](std::optional<QString>, std::optional<QString>) -> QCoro::Task<> {
            ++submits;
            co_return;
        };
        f.open(std::move(o));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        settle();
        QCOMPARE(blocked, 1);
        QCOMPARE(validations, 0);
        QCOMPARE(submits, 0);
        // A blocked save must not leave the button busy, or the user could not try again.
        QVERIFY(!f.saveButton()->isBusy());
    }

    // A failed check stops before onSubmit. It starts the shake and marks the form as submitted
    // once, so that errors may be shown from then on.
    void failedCheckShakesAndSendsNothing() {
        FormHost f;
        int submits = 0;
        auto o = dataOf(*f.c);
        o.validate = [] { return false; };
        o.onSubmit = [&](std::optional<QString>, std::optional<QString>) -> QCoro::Task<> {
            ++submits;
            co_return;
        };
        f.open(std::move(o));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        settle();
        QCOMPARE(submits, 0);
        QCOMPARE(f.form->shakeKey()->animation()->state(), QAbstractAnimation::Running);
        QVERIFY(corvane::FormValidationUX::submitAttempted().get());
    }

    void aDoubleClickSubmitsOnceWithTheIds() {
        FormHost f;
        // Keeps the submit unfinished until the test opens the gate, so the later clicks arrive
        // while the first save is still running.
        auto gate = std::make_shared<platform::async::detail::Completion>();
        QList<std::pair<std::optional<QString>, std::optional<QString>>> submits;
        auto o = dataOf(*f.c);
        o.vehicleId = QStringLiteral("11");
        o.customerId = QStringLiteral("40");
        o.validate = [] { return true; };
        // The gate is captured by value as a shared pointer, so the waiting coroutine keeps it
        // alive.
        o.onSubmit = [&submits, gate](std::optional<QString> vehicle,
                                      std::optional<QString> customer) -> QCoro::Task<> {
            submits.append({vehicle, customer});
            co_await platform::async::detail::Completion::wait(gate);
        };
        f.open(std::move(o));
        // A double click and one more click, all before the gate opens; a single submit may come
        // out of them.
        QTest::mouseDClick(f.saveButton(), Qt::LeftButton);
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        settle();
        QCOMPARE(submits.size(), 1);
        QCOMPARE(submits.first().first, std::optional<QString>(QStringLiteral("11")));
        QCOMPARE(submits.first().second, std::optional<QString>(QStringLiteral("40")));
        QVERIFY(f.saveButton()->isBusy());
        // Opening the gate only lets the coroutine go on. The events that follow finish the save
        // and free the button.
        gate->complete();
        settle();
        QVERIFY(!f.saveButton()->isBusy());
        // The controller's busy flag keeps the button busy too.
        f.c->isLoading.set(true);
        // Read without a turn of the event loop: the button follows the controller's flag at once.
        QVERIFY(f.saveButton()->isBusy());
        f.c->isLoading.set(false);
    }

    void embeddedOrPage_data() {
        QTest::addColumn<bool>("embedded");
        QTest::newRow("page") << false;
        QTest::newRow("embedded") << true;
    }
    void embeddedOrPage() {
        QFETCH(bool, embedded);
        FormHost f;
        auto o = dataOf(*f.c);
        o.isEmbedded = embedded;
        f.open(std::move(o));
        // Only a page has its own app bar; an embedded form leaves it out.
        QCOMPARE(f.find(QStringLiteral("vehicleAppBar")) != nullptr, !embedded);
        QWidget* reminders = f.find(QStringLiteral("reminderCard"));
        corvane::NormalButton* button = f.saveButton();
        QVERIFY(reminders && button);
        // Embedded: inside the form after the reminders; a page: the bottom bar.
        const QWidget* bar = f.find(QStringLiteral("vehicleBottomBar"));
        // Without a bottom bar this is false before isAncestorOf() is called, which is what the
        // embedded row expects.
        QCOMPARE(bar != nullptr && bar->isAncestorOf(button), !embedded);
        // Both positions are mapped to the form, because the button and the card may have
        // different parents and their own coordinates could not be compared.
        if (embedded)
            QVERIFY(button->mapTo(f.form, QPoint()).y() > reminders->mapTo(f.form, QPoint()).y());
        QCOMPARE(button->text(), QStringLiteral("Save Vehicle"));
        // The caption has to follow the edit mode on a form that is already open, not just when it
        // is built.
        f.c->isEditMode.set(true);
        QCOMPARE(button->text(), QStringLiteral("Update Vehicle"));
    }
};

VELKORA_TEST(GenericVehicleFormTest)

#include "tst_generic_vehicle_form.moc"
