// The catalogue item form, offscreen: which sections show for which item and GST setting,
// the app bar's GST switch, the marks while an item loads, the unit chips, the price input,
// the HSN suggestion texts and the submit button.
#include "catalogue_form_fixture.h"

#include "corvane/models/entity/hsn_code_data.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>
#include <QVariantAnimation>

using catformtest::FormFixture;
using corvane::GenericProductServiceForm;

// Drives a FormFixture in each test that needs a form: the form is opened as service or product,
// add or edit, and widgets found by object name are compared with the controller's fields and the
// requests the API double received. Slots ending in _data supply the rows, and Qt Test runs each
// row as a separate call with its own fixture. Server answers are set before the action that needs
// them. Tests let the event loop settle before reading what follows from a change, because
// sections may be rebuilt in between.
class CatalogueFormTest : public QObject {
    Q_OBJECT

private slots:
    // The submit flag is reached through a static function and so outlives the form of one test.
    // Qt Test calls init() before each test function and each data row, so a submit in one of them
    // cannot mark fields in the next.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    // Two kinds, two modes and three GST settings give twelve rows. The details card is expected
    // only where both settings are 1.
    void sections_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("gst");
        QTest::addColumn<int>("subGst");
        QTest::addColumn<bool>("gstDetails");
        for (const bool service : {true, false}) {
            for (const bool edit : {false, true}) {
                // Starting from a QByteArray makes + join text; the two parts chosen by ?: are
                // plain character pointers, which cannot be added to each other.
                const QByteArray name =
                    QByteArray(service ? "service" : "product") + (edit ? ", edit" : ", add");
                // Sub-GST stays on here, so the row shows that switching GST off is enough to hide
                // the details card.
                QTest::newRow(name + ", GST off") << service << edit << 0 << 1 << false;
                QTest::newRow(name + ", sub-GST off") << service << edit << 1 << 0 << false;
                QTest::newRow(name + ", GST and sub-GST on") << service << edit << 1 << 1 << true;
            }
        }
    }
    void sections() {
        QFETCH(bool, service);
        QFETCH(bool, edit);
        QFETCH(int, gst);
        QFETCH(int, subGst);
        QFETCH(bool, gstDetails);
        FormFixture t;
        t.open(service, edit, gst, subGst);
        QVERIFY(t.form);
        // Comparing presence with a bool checks both directions: for a service the expected value
        // is false, so find() must return null, and for a product it must not.
        QCOMPARE(t.find("skuSection") != nullptr, !service);
        QVERIFY(t.find("nameField"));
        QVERIFY(t.find("purchasePriceField"));
        QVERIFY(t.find("sellingPriceField"));
        QVERIFY(t.find("unitField"));
        QCOMPARE(t.find("reverseChargeField") != nullptr, service);
        QCOMPARE(t.find("gstDetailsCard") != nullptr, gstDetails);
        // The switch follows GST alone. With GST 1 and sub-GST 0 it is there while the details
        // card is not, which is the state gstSwitch() starts from.
        QCOMPARE(t.find("gstSwitch") != nullptr, gst == 1);
        QCOMPARE(t.form->submitButton()->text(),
                 edit ? QStringLiteral("Update") : QStringLiteral("Submit"));
        // The name field's label follows the kind.
        auto* name = t.find<corvane::SuggestionFieldCore>("nameField");
        QVERIFY(name);
        // The label is read only where the switch is expected, because find() returns null for a
        // missing widget and text() would then be called on null.
        if (gst == 1)
            QCOMPARE(t.find<QLabel>("gstSwitchLabel")->text(),
                     subGst == 1 ? QStringLiteral("GST ON") : QStringLiteral("GST OFF"));
    }

    // A refusal comes in two forms: HTTP 200 with status 0 in the body, and HTTP 500. Code that
    // looked at the HTTP status alone would fail the middle row.
    void gstSwitch_data() {
        QTest::addColumn<int>("http");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("kept");
        QTest::newRow("accepted") << 200 << 1 << true;
        QTest::newRow("refused by the answer") << 200 << 0 << false;
        QTest::newRow("refused") << 500 << 0 << false;
    }
    // The state is checked twice: straight after the click, when the new value is already applied,
    // and after the update has ended, when a refused row must be back at sub-GST 0 and "Without
    // GST".
    void gstSwitch() {
        QFETCH(int, http);
        QFETCH(int, status);
        QFETCH(bool, kept);
        FormFixture t;
        t.f.env.answer(
            QStringLiteral("account_setting_update"),
            QStringLiteral(R"({"status":%1,"message":"Not allowed"})").arg(status).toUtf8(), http);
        t.open(true, true, 1, 0);
        // Both modes get a known value before the click, so that the final check can tell a
        // restored mode from one that was never touched.
        t.f.c->sellingPriceGstMode.set(QStringLiteral("Without GST"));
        t.f.c->purchasePriceGstMode.set(QStringLiteral("Without GST"));
        QVERIFY(!t.find("gstDetailsCard"));
        auto* toggle = t.find<corvane::CustomSwitch>("gstSwitch");
        QVERIFY(toggle);
        // The click is delivered directly and nothing waits before the next two checks, so a
        // change made only after the server's answer would fail them.
        QTest::mouseClick(toggle, Qt::LeftButton);
        // The local effects come at once.
        QCOMPARE(t.f.settings().isSubGst.get(), 1);
        QCOMPARE(t.f.c->sellingPriceGstMode.get(), QStringLiteral("With GST"));
        QVERIFY(t.f.env.waitFor(QStringLiteral("account_setting_update"), 1));
        QCOMPARE(t.f.sent(QStringLiteral("account_setting_update"), "is_sub_gst"),
                 QStringLiteral("1"));
        // The request reaching the server is not the end of the update. Reading the setting before
        // isUpdating drops could still find the early 1 in a refused row.
        QVERIFY(customertest::spinUntil([&] { return !t.f.settings().isUpdating.get(); }));
        customertest::settle();
        QCOMPARE(t.f.settings().isSubGst.get(), kept ? 1 : 0);
        QCOMPARE(t.find("gstDetailsCard") != nullptr, kept);
        const QString mode = kept ? QStringLiteral("With GST") : QStringLiteral("Without GST");
        QCOMPARE(t.f.c->sellingPriceGstMode.get(), mode);
        QCOMPARE(t.f.c->purchasePriceGstMode.get(), mode);
        QCOMPARE(t.find<QLabel>("gstSwitchLabel")->text(),
                 kept ? QStringLiteral("GST ON") : QStringLiteral("GST OFF"));
    }

    void addFlowTakesTheModesFromTheSettings_data() {
        QTest::addColumn<int>("gst");
        QTest::addColumn<int>("subGst");
        QTest::addColumn<QString>("mode");
        QTest::newRow("both on") << 1 << 1 << "With GST";
        QTest::newRow("sub-GST off") << 1 << 0 << "Without GST";
        QTest::newRow("GST off") << 0 << 1 << "Without GST";
    }
    // No mode is set by the test itself, so the values compared must come from opening the add
    // form. GST 1 with sub-GST 0 gives "Without GST" for both prices.
    void addFlowTakesTheModesFromTheSettings() {
        QFETCH(int, gst);
        QFETCH(int, subGst);
        QFETCH(QString, mode);
        FormFixture t;
        t.open(false, false, gst, subGst);
        QCOMPARE(t.f.c->sellingPriceGstMode.get(), mode);
        QCOMPARE(t.f.c->purchasePriceGstMode.get(), mode);
    }

    // Loading hides the error marks without clearing the flags behind them: the flags are set
    // once, stay unseen while isItemLoading is true, and show when it turns false without being
    // set again.
    void noMarksWhileAnItemLoads() {
        FormFixture t;
        t.open(false, true, 1, 1, true);
        t.f.c->nameError.set(true);
        t.f.c->sellingPriceError.set(true);
        t.f.c->hsnCodeError.set(true);
        auto* name = t.find<corvane::SuggestionFieldCore>("nameField");
        auto* selling = t.find<corvane::BorderTextField>("sellingPriceField");
        auto* hsn = t.find<corvane::SuggestionFieldCore>("hsnCodeField");
        QVERIFY(name && selling && hsn);
        QVERIFY(!name->isError());
        QVERIFY(!selling->hasError());
        QVERIFY(!hsn->isError());
        // The load ends: the flags show.
        t.f.c->isItemLoading.set(false);
        customertest::settle();
        // Looked up again because the end of a load can rebuild the content, and the earlier
        // pointer would then belong to a deleted widget.
        name = t.find<corvane::SuggestionFieldCore>("nameField");
        QVERIFY(name->isError());
        QVERIFY(t.find<corvane::BorderTextField>("sellingPriceField")->hasError());
    }

    void unitChips_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("service") << true << QStringList{"Hour", "Day", "Visit", "Job", "Service"};
        QTest::newRow("product") << false
                                 << QStringList{"Piece", "Set", "Box", "Pack", "Meter", "Kg"};
    }
    // In the service row units.at(1) is "Day": the first press stores "Day", the second stores an
    // empty text, and the host callback has recorded exactly these two. The chip order is compared
    // too.
    void unitChips() {
        QFETCH(bool, service);
        QFETCH(QStringList, units);
        FormFixture t;
        t.open(service, false);
        QCOMPARE(t.chipLabels("unitField"), units);
        t.press("unitField", units.at(1));
        QCOMPARE(t.f.c->unitOfMeasure.get(), units.at(1));
        // The chosen chip again clears the unit and sends the empty text.
        t.press("unitField", units.at(1));
        QCOMPARE(t.f.c->unitOfMeasure.get(), QString());
        QCOMPARE(t.unitCalls, (QStringList{units.at(1), QString()}));
    }

    void reverseChargeReClickSendsNothingChosen() {
        FormFixture t;
        t.open(true, false);
        t.press("reverseChargeField", QStringLiteral("Yes"));
        t.press("reverseChargeField", QStringLiteral("Yes"));
        QCOMPARE(t.reverseChargeCalls, (QStringList{QStringLiteral("Yes"), QString()}));
    }

    // Refused characters are dropped one by one and typing goes on. In "1.2.3" the second point is
    // lost but the 3 still lands as the second decimal, giving "1.23".
    void priceInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("paise kept") << "99.50"
                                    << "99.50";
        QTest::newRow("a letter refused") << "12a"
                                          << "12";
        QTest::newRow("third decimal refused") << "1.505"
                                               << "1.50";
        QTest::newRow("second point refused") << "1.2.3"
                                              << "1.23";
    }
    void priceInput() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FormFixture t;
        t.open(false, false);
        t.type("sellingPriceField", typed);
        QCOMPARE(t.textOf("sellingPriceField"), shown);
        QCOMPARE(t.f.c->sellingPriceController.text(), shown);
    }

    void hsnSuggestionText_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("with type") << "8708"
                                   << "Goods"
                                   << "8708 [Goods]";
        QTest::newRow("without type") << "9987"
                                      << ""
                                      << "9987";
    }
    // An empty type in the row stands for no type at all and is passed as nullopt. The function is
    // static, so no form is opened.
    void hsnSuggestionText() {
        QFETCH(QString, code);
        QFETCH(QString, type);
        QFETCH(QString, text);
        QCOMPARE(GenericProductServiceForm::hsnText(
                     code, type.isEmpty() ? std::nullopt : std::optional<QString>(type)),
                 text);
    }

    void blockedSubmitOnlyExplains() {
        FormFixture t;
        t.open(true, false);
        t.blocked = true;
        t.clickSubmit();
        customertest::settle();
        // The round trip gives a request sent by mistake time to reach the server, so the zero
        // count below means more than "not yet".
        QVERIFY(t.f.env.server->roundTrip());
        QCOMPARE(t.blockedExplained, 1);
        QVERIFY(!t.f.c->validationStarted.get() || t.f.env.app->toastText().isEmpty());
        QCOMPARE(t.f.count(QStringLiteral("service_create")), 0);
    }

    void failedCheckShakesAndOpensTheSection() {
        FormFixture t;
        t.open(false, false);
        t.type("nameField", QStringLiteral("Brake Pad"));
        t.type("sellingPriceField", QStringLiteral("450"));
        t.press("unitField", QStringLiteral("Piece"));
        t.f.c->nameController.clear();
        t.clickSubmit();
        // A shake runs only for a moment, so its running state is polled for; a fixed wait could
        // end after it.
        QVERIFY(customertest::spinUntil(
            [&] { return t.form->shakeKey()->animation()->state() == QAbstractAnimation::Running; },
            2000));
        QCOMPARE(t.f.count(QStringLiteral("product_create")), 0);
        QVERIFY(t.f.c->nameError.get());
    }

    // The price must arrive as typed, "350.50" with its last zero. After the success answer the
    // form closes its page with the value true.
    void validServiceIsPosted() {
        FormFixture t;
        t.f.env.answer(QStringLiteral("service_create"),
                       R"({"status":1,"message":"Service Created"})");
        t.open(true, false);
        t.type("nameField", QStringLiteral("wheel alignment"));
        t.type("sellingPriceField", QStringLiteral("350.50"));
        t.press("unitField", QStringLiteral("Job"));
        t.clickSubmit();
        QVERIFY(t.f.env.waitFor(QStringLiteral("service_create"), 1));
        QCOMPARE(t.f.sent(QStringLiteral("service_create"), "name"),
                 QStringLiteral("wheel alignment"));
        QCOMPARE(t.f.sent(QStringLiteral("service_create"), "selling_price"),
                 QStringLiteral("350.50"));
        QCOMPARE(t.f.sent(QStringLiteral("service_create"), "unit_of_measure"),
                 QStringLiteral("Job"));
        QVERIFY(customertest::spinUntil([&] { return t.page->isDone(); }));
        QCOMPARE(t.page->value(), QVariant(true));
    }
};

VELKORA_TEST(CatalogueFormTest)
#include "tst_catalogue_form.moc"
