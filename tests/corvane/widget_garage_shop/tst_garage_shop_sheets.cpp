// The business form's option sheets in a window with the overlay host: a garage or shop login
// without a business mode is refused "Nature of Business" and "Core Business" with a toast;
// other logins and a chosen mode open the sheet with its title and the caller's options, and
// the call-status field shows the chosen names.
#include "support/test_registry.h"

#include "corvane/widget_choices/choices_test_support.h"
#include "corvane/widget_garage_shop/garage_shop_fixture.h"
#include "corvane/widget_garage_shop/garage_shop_metatypes.h"
#include "corvane/widget_history/panels_fixture.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/dropdowns/choice_list_sheet.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/ui/toast_bar.h"

#include <QLabel>
#include <QTest>

using corvane::ChoiceListSheet;
using corvane::GenericGarageShopForm;
using OptionField = corvane::GarageShopEditRules::OptionField;
using Opt = std::optional<QString>;

// Nothing is kept in members: each run builds its own environment, window, caller and form. The
// form gets its data through the caller's bindings, so a test steers it or reads its effect
// through the caller's observables.
class GarageShopSheetsTest : public QObject {
    Q_OBJECT
private slots:
    // An empty title marks a refusal row, and gate() branches on exactly that. A row therefore
    // fills either the title or the toast and leaves the other as QString().
    void gate_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<Opt>("mode");
        QTest::addColumn<OptionField>("field");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("toast");
        const OptionField n = OptionField::NatureOfBusiness;
        const OptionField c = OptionField::CoreBusiness;
        QTest::newRow("shop without mode: core refused")
            << "shop" << Opt() << c << QString() << "Core Business cannot be changed";
        QTest::newRow("garage without mode: nature refused")
            << "garage" << Opt() << n << QString() << "Nature of Business cannot be changed";
        // Same login and field as the first row; the saved mode alone turns the refusal into an
        // open sheet.
        QTest::newRow("shop with a mode: core opens")
            << "shop" << Opt("garage") << c << "Core Business" << QString();
        QTest::newRow("salesman: nature opens")
            << "salesman" << Opt() << n << "Nature of Business" << QString();
        // Login and missing mode are those of the first row, yet the sheet opens: the refusal
        // depends on the field as well as on the login.
        QTest::newRow("shop without mode: services open")
            << "shop" << Opt() << OptionField::ServiceName << "Service Name" << QString();
    }
    void gate() {
        QFETCH(QString, login);
        QFETCH(Opt, mode);
        QFETCH(OptionField, field);
        QFETCH(QString, title);
        QFETCH(QString, toast);
        panelstest::Environment env(login);
        // A row without a mode skips the save altogether instead of saving an empty text. Login
        // and mode are both in place before the form is built.
        if (mode)
            corvane::Constants::saveSelectedBusinessMode(*mode);
        choicetest::TestWindow w;
        garageshoptest::Caller caller;
        caller.natureOptions.names = {QStringLiteral("Automobile"), QStringLiteral("Electronics")};
        // Flags run parallel to the names by index, so the two lists need the same length: two
        // names, two flags, none chosen.
        caller.natureOptions.selected.assignAll({false, false});
        caller.coreOptions.names = {QStringLiteral("Four Wheeler")};
        caller.coreOptions.selected.assignAll({false});
        caller.serviceOptions.names = {QStringLiteral("Servicing"), QStringLiteral("Denting")};
        caller.serviceOptions.selected.assignAll({false, false});
        // Starts as true so that the two outcomes differ: a refusal leaves it true, an opened
        // sheet turns it false. Starting from false, the check after opening would prove nothing.
        caller.showValidation.set(true);
        auto* form = w.add(new GenericGarageShopForm(caller.bindings(false)));
        w.show();

        form->openOptionSheet(field);
        choicetest::drain();
        // The cast gives null both when nothing is on top and when the top widget is of another
        // type, so the refusal branch accepts either.
        auto* sheet = qobject_cast<ChoiceListSheet*>(w.top());
        if (title.isEmpty()) {
            QVERIFY(sheet == nullptr);
            // A failed QVERIFY returns from the test, so the toast text below is read just when
            // there is a toast.
            QVERIFY(w.overlays->toast() != nullptr);
            QCOMPARE(w.overlays->toast()->text(), toast);
            QVERIFY(caller.showValidation.get()); // nothing opened, display kept
        } else {
            QVERIFY(sheet != nullptr);
            QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("choiceTitle"))->text(), title);
            QVERIFY(!caller.showValidation.get()); // released on opening
        }
    }

    void callStatusShowsTheChosenNames() {
        panelstest::Environment env(QStringLiteral("salesman"));
        choicetest::TestWindow w;
        garageshoptest::Caller caller;
        caller.callStatusOptions.names = {QStringLiteral("Interested"),
                                          QStringLiteral("Call back later"),
                                          QStringLiteral("Demo Jobcard Provided")};
        // With no flag set the field's text is expected to be empty, which gives the later change
        // a known start.
        caller.callStatusOptions.selected.assignAll({false, false, false});
        auto* form = w.add(new GenericGarageShopForm(caller.bindings(true)));
        w.show();
        auto* field =
            qobject_cast<corvane::BorderTextField*>(form->field(QStringLiteral("Call Status")));
        QVERIFY(field);
        QVERIFY(field->editor()->text().isEmpty());
        // The flags change after the form is shown, so the field has to follow the observable.
        // {true, false, true} picks names 0 and 2, joined with a comma and a space in list order;
        // "Call back later" drops out.
        caller.callStatusOptions.selected.assignAll({true, false, true});
        QCOMPARE(field->editor()->text(), QStringLiteral("Interested, Demo Jobcard Provided"));
    }
};

VELKORA_TEST(GarageShopSheetsTest)
#include "tst_garage_shop_sheets.moc"
