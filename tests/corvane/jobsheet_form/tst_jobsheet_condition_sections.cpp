// The condition sections of the job card form: who sees them, the "KM" badge's look, the
// meter reading and fuel range as typed or pasted, the fuel level slider and its lock, the
// insurance choice, and a delivered card that locks every field until rework.
#include "support/test_registry.h"

#include "corvane/jobsheet_form/money_test_support.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/jobsheet/garage/generic/fuel_level_slider.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_condition_sections.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using corvane::FuelLevelSlider;
using corvane::JobsheetConditionSections;
using jobformtest::FormHost;
using jobformtest::GenericJobsheetForm;
using jobformtest::GenericJobsheetFormOptions;
using jobformtest::settle;
using moneytest::shown;

namespace {

// The customer app's booking controller: its garage-flow test is the chosen business's.
class BookingController final : public corvane::GenericJobsheetController {
public:
    // Answers true without consulting a stored business, so customerDraftOfAGarage can open its
    // form with no business set up. Together with the customer view option this gives the same
    // case as the first row of visibilityRule.
    [[nodiscard]] bool isCoreBusinessGarageFlow() const override { return true; }
};

// Sends the text through the system clipboard and a real Ctrl+V on the inner editor, so it arrives
// as a user's paste would instead of being set on the controller. The clipboard's former content
// is overwritten, and the paste lands at the cursor, so the exact results expected by callers
// assume an empty field.
void paste(corvane::BorderTextField* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->editor()->setFocus();
    QTest::keyClick(field->editor(), Qt::Key_V, Qt::ControlModifier);
    // Callers read the controller right after this returns, so pending work gets its turn first.
    settle();
}

// The name may be nullopt: jobCardTypeChoice needs a type that has an id but no name. Members not
// set here keep their defaults.
corvane::JobCardTypeData cardType(qint64 id, std::optional<QString> name) {
    corvane::JobCardTypeData type;
    type.id = id;
    type.name = std::move(name);
    return type;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies rows:
// the slot of the same name without the suffix then runs once per row and reads the columns by
// name through QFETCH. Tests that need a form build their own host or fixture, so none relies on
// an earlier one having run.
class JobsheetConditionSectionsTest : public QObject {
    Q_OBJECT

private slots:
    // The two sections are decided separately. A garage login gets the condition section alone, a
    // tyre shop gets both, and a mobile repair shop gets neither, so for a shop login the business
    // decides.
    void visibility_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("business");
        QTest::addColumn<bool>("condition");
        QTest::addColumn<bool>("details");
        // Values are streamed in the order the columns were added and must match their types;
        // QString columns accept these literals, while the flags must be real bools.
        QTest::newRow("garage") << "garage"
                                << "" << true << false;
        QTest::newRow("shop, tyre shop") << "shop"
                                         << "TYRE SHOP" << true << true;
        QTest::newRow("shop, mobile repair") << "shop"
                                             << "MOBILE REPAIR" << false << false;
    }
    void visibility() {
        QFETCH(QString, login);
        QFETCH(QString, business);
        QFETCH(bool, condition);
        QFETCH(bool, details);
        FormHost f(login);
        // Set before the form opens, so the sections are built for this business from the start.
        f.c->coreBusiness.set(business);
        GenericJobsheetForm& form = f.open();
        settle();
        // A null result stands for a section that is not on show, so one comparison serves the
        // rows that expect it and the rows that don't.
        QCOMPARE(shown<QWidget>(&form, QStringLiteral("vehicleConditionSection")) != nullptr,
                 condition);
        QCOMPARE(shown<QWidget>(&form, QStringLiteral("jobDetailsSection")) != nullptr, details);
        if (condition)
            QVERIFY(shown<corvane::EmployeeAssignChip>(&form, QStringLiteral("employeeChip")));
        if (details) {
            auto* jobType = shown<corvane::BorderTextField>(&form, QStringLiteral("jobTypeField"));
            QVERIFY(jobType && jobType->editor()->isReadOnly());
        }
    }

    // The first row differs from the second only in garageFlow and from the third only in
    // customerView, which shows that both are needed when the login is neither garage nor shop.
    // The last row shows that being a shop does not make up for a missing garage flow in customer
    // view.
    void visibilityRule_data() {
        QTest::addColumn<bool>("garage");
        QTest::addColumn<bool>("shop");
        QTest::addColumn<bool>("garageFlow");
        QTest::addColumn<bool>("customerView");
        QTest::addColumn<bool>("shown");
        QTest::newRow("customer view of a garage") << false << false << true << true << true;
        QTest::newRow("customer view, no garage flow") << false << false << false << true << false;
        QTest::newRow("plain customer screen") << false << false << true << false << false;
        QTest::newRow("shop in customer view, no flow") << false << true << false << true << false;
    }
    void visibilityRule() {
        QFETCH(bool, garage);
        QFETCH(bool, shop);
        QFETCH(bool, garageFlow);
        QFETCH(bool, customerView);
        // This local bool hides the imported shown() helper for the rest of the function, so
        // widgets can't be looked up with it here.
        QFETCH(bool, shown);
        QCOMPARE(
            JobsheetConditionSections::isConditionShown(garage, shop, garageFlow, customerView),
            shown);
    }

    // The customer app's draft form for a garage: the meter reading and the insurance; no fuel,
    // no job card type, no employee chip.
    void customerDraftOfAGarage() {
        jobsheettest::Fixture fx;
        hometest::AppWindow window;
        fx.login(QStringLiteral("customer"));
        // Registered under the base type, so a lookup for the base controller yields this
        // subclass. The returned pointer is also kept in the fixture and passed to the form below,
        // so all of them use one instance.
        fx.c = platform::state::Registry::instance().put<corvane::GenericJobsheetController>(
            [] { return std::make_shared<BookingController>(); });
        settle();
        GenericJobsheetFormOptions o;
        o.title = QStringLiteral("Book");
        o.controller = fx.c;
        o.isCustomerView = true;
        // A coroutine that finishes at once; the test never submits.
        o.onSubmit = []() -> QCoro::Task<> { co_return; };
        QPointer<GenericJobsheetForm> form = new GenericJobsheetForm(std::move(o));
        form->resize(600, 1400);
        form->show();
        settle();
        QVERIFY(shown<QWidget>(form, QStringLiteral("vehicleConditionSection")));
        QVERIFY(shown<QWidget>(form, QStringLiteral("meterReadingField")));
        // Uses findChild instead of shown, so a widget that exists but is hidden also fails: these
        // must not be built at all. The name is passed as the failure message to tell which one
        // turned up.
        for (const char* absent : {"fuelRangeField", "fuelLevelSlider", "jobCardTypeField",
                                   "employeePlaceholder", "employeeChip"})
            QVERIFY2(form->findChild<QWidget*>(QString::fromLatin1(absent)) == nullptr, absent);
        QVERIFY(!shown<QWidget>(form, QStringLiteral("employeeChip")));
        // The form was created without a parent, so the test frees it, while the window and the
        // fixture declared above are still alive.
        delete form.data();
    }

    void badgeLook_data() {
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("text");
        // QColor ignores the alpha byte of an RGB number and starts opaque, so the 30% has to be
        // set separately. Alpha counts in the comparison, so an opaque red border would not match.
        QColor red30(0xFFEF4444);
        red30.setAlphaF(0.3F);
        QColor green30(0xFF10B981);
        green30.setAlphaF(0.3F);
        QTest::newRow("error") << false << true << false << QColor(0xFFFEF2F2) << red30
                               << QColor(0xFFEF4444);
        QTest::newRow("valid") << false << false << true << QColor(0xFFF0FDF4) << green30
                               << QColor(0xFF10B981);
        QTest::newRow("disabled") << true << false << false << QColor(0xFFF3F4F6)
                                  << QColor(0xFFE5E7EB) << QColor(0xFF4B5563);
        // The two flags split the look: disabled decides the background, while error still decides
        // the border and the text.
        QTest::newRow("disabled with error")
            << true << true << false << QColor(0xFFF3F4F6) << red30 << QColor(0xFFEF4444);
        // Border and text are the same as in the disabled row; only the background tells the two
        // apart.
        QTest::newRow("plain") << false << false << false << QColor(0xFFF5F5F4)
                               << QColor(0xFFE5E7EB) << QColor(0xFF4B5563);
    }
    void badgeLook() {
        QFETCH(bool, disabled);
        QFETCH(bool, error);
        QFETCH(bool, valid);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        QFETCH(QColor, text);
        const auto look = JobsheetConditionSections::kmBadgeLook(disabled, error, valid);
        QCOMPARE(look.background, background);
        QCOMPARE(look.border, border);
        QCOMPARE(look.text, text);
    }

    void meterAndRangeKeepDigits() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        auto* meter = shown<corvane::BorderTextField>(&form, QStringLiteral("meterReadingField"));
        QVERIFY(meter);
        // Letters are dropped before the length is cut: the digits are 1234567890 and the first
        // seven stay, giving 1234567. Cutting to seven characters first would leave "ab12cd3" and
        // so only 123.
        paste(meter, QStringLiteral("ab12cd34567890"));
        QCOMPARE(f.c->meterReadingController.text(), QStringLiteral("1234567"));
        QVERIFY(f.c->meterReadingTyping.get());
        QVERIFY(f.c->meterReadingSuccess.get());
        // The badge follows the valid state.
        auto* badge = shown<QWidget>(&form, QStringLiteral("kmBadge"));
        QVERIFY(badge);
        // The same green that badgeLook expects as the text colour of the valid state.
        QCOMPARE(badge->property("badgeText").value<QColor>(), QColor(0xFF10B981));

        auto* range = shown<corvane::BorderTextField>(&form, QStringLiteral("fuelRangeField"));
        QVERIFY(range);
        // The range allows more digits than the meter: 13 digits remain after the x, and the first
        // ten are kept.
        paste(range, QStringLiteral("x1234567890123"));
        QCOMPARE(f.c->fuelKmController.text(), QStringLiteral("1234567890"));
        QVERIFY(f.c->fuelKmTyping.get());
        QVERIFY(f.c->fuelKmSuccess.get());
    }

    void lockedFuelRange() {
        FormHost f;
        // Value and lock are both in place before the form opens, as for a card whose range was
        // entered earlier.
        f.c->fuelKmController.setText(QStringLiteral("300"));
        f.c->isFuelKmLocked.set(true);
        GenericJobsheetForm& form = f.open();
        auto* range = shown<corvane::BorderTextField>(&form, QStringLiteral("fuelRangeField"));
        QVERIFY(range);
        QVERIFY(range->editor()->isReadOnly());
        // A read-only editor still receives the press, and that press is what brings up the toast.
        QTest::mouseClick(range->editor(), Qt::LeftButton);
        settle();
        QCOMPARE(f.window.toast(), QStringLiteral("Cannot change Fuel Range once added"));
        QCOMPARE(f.c->fuelKmController.text(), QStringLiteral("300"));
        // The refused click must not count as an edit.
        QVERIFY(!f.c->fuelKmTyping.get());
    }

    void lockedFuelLevel() {
        FormHost f;
        f.c->fuelLevel.set(40);
        f.c->isFuelLevelLocked.set(true);
        GenericJobsheetForm& form = f.open();
        auto* slider = shown<FuelLevelSlider>(&form, QStringLiteral("fuelLevelSlider"));
        QVERIFY(slider);
        // Pressed four pixels from the right edge, where an unlocked slider would jump close to
        // 100, so a level still at 40 proves that the press was refused.
        QTest::mouseClick(slider, Qt::LeftButton, {},
                          QPoint(slider->width() - 4, slider->height() / 2));
        settle();
        QCOMPARE(f.window.toast(), QStringLiteral("Cannot change Fuel Level once added"));
        QCOMPARE(f.c->fuelLevel.get(), 40);
        // The keyboard is a second way to move the slider, so the lock has to hold there too.
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        settle();
        QCOMPARE(f.c->fuelLevel.get(), 40);
        QCOMPARE(shown<QLabel>(&form, QStringLiteral("fuelLevelValue"))->text(),
                 QStringLiteral("40%"));
    }

    void newCardFuelLevelMoves() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        auto* slider = shown<FuelLevelSlider>(&form, QStringLiteral("fuelLevelSlider"));
        QVERIFY(slider);
        // The level is a whole number and moveTo rounds to the nearest: 62.6 becomes 63.
        slider->moveTo(62.6);
        settle();
        QCOMPARE(f.c->fuelLevel.get(), 63);
        QCOMPARE(shown<QLabel>(&form, QStringLiteral("fuelLevelValue"))->text(),
                 QStringLiteral("63%"));
        // Goes to 62, which rules out rounding up in every case. It also leaves the slider at 62,
        // so the single arrow step below ends on 63.
        slider->moveTo(62.4);
        settle();
        QCOMPARE(f.c->fuelLevel.get(), 62);
        // Arrow keys move it on the desktop.
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        settle();
        QCOMPARE(f.c->fuelLevel.get(), 63);
        // A press at the far end moves the thumb there.
        QTest::mouseClick(slider, Qt::LeftButton, {},
                          QPoint(slider->width() - 1, slider->height() / 2));
        settle();
        QCOMPARE(f.c->fuelLevel.get(), 100);
    }

    void insuranceToggles() {
        FormHost f;
        f.open();
        QVERIFY(moneytest::clickChip(f, QStringLiteral("Yes")));
        QCOMPARE(f.c->insurance.get(), QStringLiteral("Yes"));
        QVERIFY(moneytest::chip(f.form, QStringLiteral("Yes"))->isChosen());
        // A second click on the chosen chip clears the answer to an empty string, so unanswered is
        // a third state beside Yes and No.
        QVERIFY(moneytest::clickChip(f, QStringLiteral("Yes")));
        QCOMPARE(f.c->insurance.get(), QString());
        // A stored value in another case still shows as chosen.
        f.c->insurance.set(QStringLiteral("no"));
        settle();
        QVERIFY(moneytest::chip(f.form, QStringLiteral("No"))->isChosen());
    }

    void jobCardTypeChoice() {
        FormHost f;
        // The second type has no name, yet it must keep its place in the list and be selectable by
        // its id.
        f.lists().jobCardTypeList.assignAll(
            {cardType(1, QStringLiteral("Paid")), cardType(2, std::nullopt)});
        GenericJobsheetForm& form = f.open();
        auto* field = shown<corvane::BorderTextField>(&form, QStringLiteral("jobCardTypeField"));
        QVERIFY(field);
        field->toggleDropdown();
        settle();
        // Two presses of Down end on the second entry, and Return picks it.
        QTest::keyClick(field->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(field->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(field->dropdownPanel(), Qt::Key_Return);
        settle();
        // Checked before the next line dereferences it; a failed QVERIFY leaves the slot at once.
        QVERIFY(f.lists().selectedJobCardType.get());
        QCOMPARE(f.lists().selectedJobCardType.get()->id, std::optional<qint64>(2));
    }

    // A delivered garage card without rework: everything read-only; rework unlocks it.
    void deliveredCardLocksUntilRework() {
        FormHost f;
        f.lists().jobCardTypeList.assignAll({cardType(1, QStringLiteral("Paid"))});
        GenericJobsheetForm& form = f.open();
        // Edit mode and status change while the form is already open, so the fields have to lock
        // in place and not only when they are built.
        f.c->isEditMode.set(true);
        f.c->jobStatus.set(QStringLiteral("Delivered"));
        settle();
        QVERIFY(f.c->shouldDisableFields.get());
        QVERIFY(shown<corvane::BorderTextField>(&form, QStringLiteral("meterReadingField"))
                    ->editor()
                    ->isReadOnly());
        QVERIFY(shown<corvane::BorderTextField>(&form, QStringLiteral("fuelRangeField"))
                    ->editor()
                    ->isReadOnly());
        // Here the slider is disabled as a whole, unlike in lockedFuelLevel, where a press still
        // reaches it and raises a toast.
        QVERIFY(!shown<FuelLevelSlider>(&form, QStringLiteral("fuelLevelSlider"))->isEnabled());
        QVERIFY(shown<corvane::EmployeeAssignChip>(&form, QStringLiteral("employeeChip"))
                    ->setup()
                    .isDisabled);
        QCOMPARE(shown<QWidget>(&form, QStringLiteral("kmBadge"))
                     ->property("badgeBackground")
                     .value<QColor>(),
                 QColor(0xFFF3F4F6));
        // The helper's true result does not mean that the value changed: on the locked card it
        // returns true while the insurance stays empty.
        QVERIFY(moneytest::clickChip(f, QStringLiteral("Yes")));
        QCOMPARE(f.c->insurance.get(), QString());
        auto* type = shown<corvane::BorderTextField>(&form, QStringLiteral("jobCardTypeField"));
        type->toggleDropdown();
        settle();
        // The locked field may or may not open its panel; both are accepted. If it opens, Down and
        // Return try to pick the only type, and the selection must still stay empty.
        if (type->dropdownPanel()) {
            QTest::keyClick(type->dropdownPanel(), Qt::Key_Down);
            QTest::keyClick(type->dropdownPanel(), Qt::Key_Return);
            settle();
        }
        QVERIFY(!f.lists().selectedJobCardType.get());

        auto* rework = form.findChild<QWidget*>(QStringLiteral("reworkCard"));
        QVERIFY(rework);
        QTest::mouseClick(rework, Qt::LeftButton);
        settle();
        // Rework alone lifts the lock; the status set above is left untouched.
        QVERIFY(f.c->isReworkAfterDelivery.get());
        QVERIFY(!f.c->shouldDisableFields.get());
        // The widgets are looked up again instead of reusing earlier pointers, so the checks hold
        // even if the form rebuilt them.
        QVERIFY(!shown<corvane::BorderTextField>(&form, QStringLiteral("meterReadingField"))
                     ->editor()
                     ->isReadOnly());
        QVERIFY(shown<FuelLevelSlider>(&form, QStringLiteral("fuelLevelSlider"))->isEnabled());
        QVERIFY(!shown<corvane::EmployeeAssignChip>(&form, QStringLiteral("employeeChip"))
                     ->setup()
                     .isDisabled);
        // The same click that had no effect on the locked card now takes. The insurance was still
        // empty, so the toggle ends on Yes.
        QVERIFY(moneytest::clickChip(f, QStringLiteral("Yes")));
        QCOMPARE(f.c->insurance.get(), QStringLiteral("Yes"));
    }

    void employeeChipReplacesTheList() {
        FormHost f;
        platform::state::RxList<corvane::EmployeeListData> employees;
        corvane::EmployeeListData a;
        a.id = 3;
        a.username = QStringLiteral("Ravi");
        corvane::EmployeeListData b;
        b.id = 4;
        b.username = QStringLiteral("Meena");
        employees.assignAll({a, b});
        // Starts with one person selected, so that replacing the selection can be told from adding
        // to it.
        f.c->selectedEmployees.assignAll({a});
        GenericJobsheetFormOptions o = FormHost::pickers();
        // The options hold a plain pointer to the local list, which must therefore outlive the
        // form.
        o.employeeList = &employees;
        o.jobSheetId = QStringLiteral("42");
        GenericJobsheetForm& form = f.open(std::move(o));
        auto* chip = shown<corvane::EmployeeAssignChip>(&form, QStringLiteral("employeeChip"));
        QVERIFY(chip);
        QCOMPARE(chip->setup().jobsheetId, QStringLiteral("42"));
        QCOMPARE(chip->setup().getEmployees().size(), 2);
        QVERIFY(!chip->setup().singleSelect);
        // Calls the chip's callback directly, without going through the dialog. The selection
        // becomes exactly what was passed: [3] turns into [4], whereas adding would give two
        // entries.
        chip->setup().onChanged({std::any(b)});
        settle();
        QCOMPARE(f.c->selectedEmployees.size(), 1);
        QCOMPARE(f.c->selectedEmployees.get().first().id, std::optional<qint64>(4));
        // Locals are destroyed in reverse order, so the employee list would go before the host
        // declared above it. Deleting the form first keeps it from outliving the list it points
        // to.
        delete f.form.data();
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output is included below, after the full
// class definition it needs.
VELKORA_TEST(JobsheetConditionSectionsTest)
#include "tst_jobsheet_condition_sections.moc"
