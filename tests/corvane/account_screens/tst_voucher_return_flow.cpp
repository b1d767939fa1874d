// Sale and purchase returns: the note lists read the return arguments once and open a new note,
// the note fills itself from the voucher returned (party, bill reference, notes, every line as a
// product holding what is still returnable), a broken source gives a plain new note, the return
// ends with the form that was opened for it, and the save keeps to the returnable quantities.
#include "corvane/account_screens/voucher_form_host.h"
#include "corvane/account_screens/voucher_list_host.h"

#include "corvane/utils/routing_state.h"
#include "corvane/widget/normal_button.h"
#include "platform/number/amount.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <boost/json/parse.hpp>

#include <QJsonDocument>
#include <QTest>

using namespace corvane;
using voucherlisttest::chooseInMenu;

namespace {

// The navigator lists an open form under this name; the tests count it and look for it at the top
// of the stack.
const QString kForm = QStringLiteral("GenericEntryFormScreen");

// A JSON text as the map a route argument carries.
QVariant mapOf(const QByteArray& json) {
    // Text that does not parse gives an invalid QVariant, not an error, so a typo in a JSON
    // literal looks like a return without a source, the "none" row of aBrokenSourceGivesANewNote.
    return QJsonDocument::fromJson(json).toVariant();
}

// A sold bill: party 5 with its details, bill INV-007 of 10 March 2024, one line per given line.
QByteArray saleJson(const QByteArray& lines = {}, const QByteArray& extra = {}) {
    // The object is left open here and closed at the end, so members can be appended in between.
    // The company name has a space at each end, while the tests expect "Ravi Traders", so the
    // trimming done by the fill is covered too.
    QByteArray json =
        R"({"id":42,"inv_number":"INV-007","inv_date":"2024-03-10",)"
        R"("voucher_date":"2024-03-10","party_user_id":5,)"
        R"("party_detail":{"id":5,"company_name":" Ravi Traders ","username":"ravi"},)"
        R"("payment_type":"Cash","invoice_type":"GST","doc_number":"D-9",)"
        R"("doc_date":"2024-03-09")";
    // `extra` holds bare members such as "notes":"damaged", with no leading comma and no braces;
    // the comma is added here.
    if (!extra.isEmpty())
        json += ',' + extra;
    // Without lines the "items" key is left out altogether rather than sent as an empty array;
    // aBillWithoutLines relies on that. Several lines are passed as one text with commas between
    // the objects.
    if (!lines.isEmpty())
        json += R"(,"items":[)" + lines + ']';
    return json + '}';
}

// The line most tests share: 5 sold and 2 already returned leave 3, which is the quantity and the
// limit expected wherever this line is used. Its type_id 7 is the key of the product in the
// picker's maps.
const QByteArray kPads = R"({"type_id":7,"item_name":"Pads","item_type":"goods","quantity":5,)"
                         R"("already_returned_quantity":2,"rate":300,"hsn_code":"8708",)"
                         R"("gst_tax":"18"})";

// Flag, type and id are taken as QVariant so that a row can pass the wrong kind of value, such as
// 1 or "true" for the flag or "x" for the id.
QVariantMap flowArguments(const QVariant& flag, const QVariant& type, const QVariant& id) {
    QVariantMap arguments;
    arguments.insert(QStringLiteral("is_return_flow"), flag);
    // An invalid type leaves the key out of the map, which is how the "no return type" row is
    // made; inserting it would give a key with an empty value instead.
    if (type.isValid())
        arguments.insert(QStringLiteral("return_type"), type);
    arguments.insert(QStringLiteral("source_entry_type"), QStringLiteral("sales_invoice"));
    arguments.insert(QStringLiteral("source_entry_id"), id);
    arguments.insert(QStringLiteral("source_data"), mapOf(saleJson(kPads)));
    arguments.insert(QStringLiteral("prefill"), QVariantMap{{"party_id", 5}});
    return arguments;
}

// Counts through the whole stack, not just the top page, so a second form opened over the first is
// noticed. The cast gives QCOMPARE an int on both sides.
int formsOpen(const platform::nav::Navigator& navigator) {
    return static_cast<int>(navigator.stackNames().count(kForm));
}

// Null while another page is on top, which lets the tests use it as the condition to wait for as
// well as the way to reach the form.
GenericEntryFormScreen* currentForm(const platform::nav::Navigator& navigator) {
    return qobject_cast<GenericEntryFormScreen*>(navigator.currentPage());
}

// The note lists with the form's own loads answered.
struct ListHost : voucherlisttest::Host {
    // The routing state is shared by the whole process, so it is emptied before a test starts. A
    // test that wants arguments there must record them after building its host, as
    // argumentsOnlyInTheRoutingState does.
    ListHost() {
        RoutingState::record(QVariant());
        for (const char* endpoint : {"voucher_number_setting_list", "account_setting_list",
                                     "credit_note_list", "debit_note_list", "sale_list"})
            f.env.answer(QString::fromLatin1(endpoint), voucherlisttest::kEmptyPage);
    }
    // Emptied again on the way out, because a failed check returns early from the test and would
    // otherwise leave its arguments for the next one.
    ~ListHost() { RoutingState::record(QVariant()); }
    ListHost(const ListHost&) = delete;
    ListHost& operator=(const ListHost&) = delete;

    // Pushes a note list with `arguments` and lets its opening steps run.
    GenericEntryListScreen* openWith(const QString& route, const QVariant& arguments) {
        // Any route that does not start with "/credit" is taken for a debit note list, so another
        // kind of list would wait on the wrong endpoint and come back as null.
        const QString endpoint = route.startsWith(QLatin1String("/credit"))
                                     ? QStringLiteral("credit_note_list")
                                     : QStringLiteral("debit_note_list");
        // Counted before the push, so that waiting for `before + 1` means the request made by this
        // screen and not one from an earlier list on the same host.
        const int before = f.env.countOf(endpoint);
        if (!navigator.pushNamed(route, arguments))
            return nullptr;
        auto* screen = qobject_cast<GenericEntryListScreen*>(navigator.currentPage());
        if (screen == nullptr || !f.env.waitFor(endpoint, before + 1))
            return nullptr;
        // The flag read below is set by the screen's opening steps, so they have to run first. The
        // result of the wait is not checked here: if no form appears, the callers' own count of
        // open forms fails and tells which case it was.
        settle();
        // A return opens its form as the screen takes it; nothing else opens one.
        if (screen->hasProcessedReturnFlow())
            customertest::spinUntil([this] { return formsOpen(navigator) > 0; });
        // With the form now on the stack, this lets it load and fill before the caller looks at
        // its fields.
        settle();
        return screen;
    }
};

// A note opened for the return of `source`.
GenericEntryFormScreen* openReturn(voucherformtest::Host& host, const QVariant& source,
                                   const QString& kind = QStringLiteral("Credit Note"),
                                   const QString& returnType = QStringLiteral("sale_return")) {
    // All return fields are set before the form opens, since the fill happens as it opens. The
    // source id is 42 whatever id the source itself carries, so a test reading sourceEntryId sees
    // this value and not the voucher's.
    const auto c = vouchertest::makeKind(host.f, kind);
    c->isReturnFlow.set(true);
    c->returnType.set(returnType);
    c->sourceEntryType.set(QStringLiteral("sales_invoice"));
    c->sourceEntryId.set(42);
    c->sourceData = source;
    return host.open(c);
}

// What a filled note shows, for comparing two fillings.
QStringList shownFields(GenericEntryFormScreen* form) {
    // An unset choice is shown as "-", which keeps it apart from one set to an empty text.
    GenericEntryController& c = form->controller();
    GenericServiceSelectionController& picker = *c.serviceSelectionController;
    QStringList shown{form->partyTextController().text(),     c.remarkController->text(),
                      c.originalBillNumberController->text(), c.paymentType.get().value_or("-"),
                      c.invoiceType.get().value_or("-"),      c.docNumberController->text()};
    // Each product adds its id, name, quantity text and limit in the order of the picks, so
    // comparing two lists also compares the order of the lines. A missing limit shows as -1 and
    // cannot be mistaken for a limit of 0.
    for (const auto& part : picker.selectedVehicleProducts.get()) {
        const qint64 id = part.id.value_or(0);
        shown << QString::number(id) << part.name.value_or(QString())
              << picker.getVehicleProductQuantityTextController(id)->text()
              << platform::number::textWithoutPointZero(c.maxReturnQuantities.value(id, -1));
    }
    return shown;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot named before the suffix. QVERIFY and QCOMPARE leave the function at the first failure, so
// later checks in a test may rely on earlier ones, such as a pointer found not to be null.
class VoucherReturnFlowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a dialog lock left behind
    // by one row does not reach the next.
    void init() { AppDialogHelper::resetLock(); }

    // ---- The note lists' arguments --------------------------------------------------------

    void argumentsOfTheNoteLists_data() {
        // Where `flow` is false the test stops after the flow checks, so the empty texts in the
        // remaining columns of those rows are never compared.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("flow");
        QTest::addColumn<QString>("returnType");
        QTest::addColumn<QString>("sourceId"); // empty: none
        QTest::addColumn<QString>("title");
        // The id arrives as the text "42" and is expected as the number 42 in the controller.
        QTest::newRow("sale return")
            << "/creditNoteWithStock" << QVariant(flowArguments(true, "sale_return", "42")) << true
            << "sale_return"
            << "42"
            << "Sale Return (Credit Note With Stock)";
        // Only a real boolean true starts the flow. The number 1 and, in the next row, the text
        // "true" are refused, although QVariant would convert both to true; reading the flag with
        // toBool() would break these two rows.
        QTest::newRow("flag 1") << "/creditNoteWithStock"
                                << QVariant(flowArguments(1, "sale_return", "42")) << false << ""
                                << ""
                                << "";
        QTest::newRow("flag text")
            << "/creditNoteWithStock" << QVariant(flowArguments("true", "sale_return", "42"))
            << false << ""
            << ""
            << "";
        // The flag alone is enough to start the flow. Without a type the form keeps the plain
        // title of its kind, and the id is given here as a number rather than a text.
        QTest::newRow("no return type")
            << "/creditNoteWithStock" << QVariant(flowArguments(true, QVariant(), 42)) << true << ""
            << "42"
            << "Credit Note With Stock";
        // An id that is not a number is dropped but does not stop the return: the note still
        // fills, because the fill works from the source data and not from the id.
        QTest::newRow("id not a number")
            << "/creditNoteWithStock" << QVariant(flowArguments(true, "sale_return", "x")) << true
            << "sale_return"
            << ""
            << "Sale Return (Credit Note With Stock)";
        // The argument is a text that equals the flag's key, so code that merely searched the
        // arguments for that word would be caught.
        QTest::newRow("text as arguments")
            << "/creditNoteWithStock" << QVariant(QStringLiteral("is_return_flow")) << false << ""
            << ""
            << "";
        // The debit note counterpart: a different route and title, but the same source map and the
        // same remark on the bill.
        QTest::newRow("purchase return")
            << "/debitNoteWithStock" << QVariant(flowArguments(true, "purchase_return", "7"))
            << true << "purchase_return"
            << "7"
            << "Purchase Return (Debit Note With Stock)";
    }
    void argumentsOfTheNoteLists() {
        QFETCH(QString, route);
        QFETCH(QVariant, arguments);
        QFETCH(bool, flow);
        QFETCH(QString, returnType);
        QFETCH(QString, sourceId);
        QFETCH(QString, title);
        ListHost host;
        GenericEntryListScreen* screen = host.openWith(route, arguments);
        QVERIFY(screen != nullptr);
        GenericEntryController& c = *screen->controller();
        QCOMPARE(screen->hasProcessedReturnFlow(), flow);
        QCOMPARE(c.isReturnFlow.get(), flow);
        // Checked for every row, so the refused ones also prove that no form was opened.
        QCOMPARE(formsOpen(host.navigator), flow ? 1 : 0);
        if (!flow)
            return;
        QCOMPARE(c.returnType.get(), returnType);
        QCOMPARE(c.sourceEntryType.get(), QString("sales_invoice"));
        // A missing id becomes an empty text, matching the empty `sourceId` of the "id not a
        // number" row.
        QCOMPARE(c.sourceEntryId.get() ? QString::number(*c.sourceEntryId.get()) : QString(),
                 sourceId);
        GenericEntryFormScreen* form = currentForm(host.navigator);
        QVERIFY(form != nullptr);
        QCOMPARE(form->screenTitle(), title);
        // Without an entry the form is a new note; the voucher being returned must not be taken
        // for the one being edited.
        QVERIFY(!form->entry().has_value());
        // The note is filled from the source the arguments carried.
        QCOMPARE(c.remarkController->text(), QString("Return against Bill #INV-007"));
    }

    // The pure resolution of the three sources, in order.
    void resolvingTheSources_data() {
        // The candidates stand in order of precedence, and the last place is that of the routing
        // state.
        QTest::addColumn<QVariantList>("candidates");
        QTest::addColumn<int>("winner"); // index of the candidate, -1: none
        const QVariant flow = QVariantMap{{"is_return_flow", true}};
        // A map whose flag is 1 instead of true, which the resolution treats like a map without
        // the flag.
        const QVariant notFlow = QVariantMap{{"is_return_flow", 1}};
        QTest::newRow("first") << QVariantList{flow, QVariant(), QVariant()} << 0;
        QTest::newRow("only the routing state") << QVariantList{QVariant(), QVariant(), flow} << 2;
        QTest::newRow("a map without the flag is passed over")
            << QVariantList{notFlow, flow, QVariant()} << 1;
        // A value that is no map is returned at once, even with two proper flow maps after it.
        // That is why a text given as route arguments starts no return: it is picked here and then
        // found to hold no flag.
        QTest::newRow("a text ends the search") << QVariantList{QVariant("x"), flow, flow} << 0;
        QTest::newRow("none") << QVariantList{QVariant(), notFlow, QVariant()} << -1;
    }
    void resolvingTheSources() {
        QFETCH(QVariantList, candidates);
        QFETCH(int, winner);
        const QVariant resolved = GenericEntryListScreen::resolveReturnFlowArguments(candidates);
        // The candidate has to come back unchanged, as the whole value is compared; when none
        // fits, the result is an invalid QVariant.
        QCOMPARE(resolved, winner < 0 ? QVariant() : candidates.at(winner));
    }

    // Arguments the routing state alone still carries start the flow, and are then taken.
    void argumentsOnlyInTheRoutingState() {
        ListHost host;
        // Recorded after the host is built, because its constructor empties the routing state. The
        // route itself is then pushed without arguments, which leaves this as the one source.
        RoutingState::record(flowArguments(true, "sale_return", "42"));
        GenericEntryListScreen* screen = host.openWith("/creditNoteWithStock", QVariant());
        QVERIFY(screen != nullptr);
        QVERIFY(screen->controller()->isReturnFlow.get());
        QCOMPARE(formsOpen(host.navigator), 1);
        // Had the arguments stayed here, the next note list opened without any of its own would
        // start the same return again.
        QVERIFY(RoutingState::arguments().isNull());
    }

    // Drawn again and asked again, the screen never opens a second form.
    void onlyOnceAScreen() {
        ListHost host;
        GenericEntryListScreen* screen =
            host.openWith("/creditNoteWithStock", flowArguments(true, "sale_return", "42"));
        QVERIFY(screen != nullptr);
        QCOMPARE(formsOpen(host.navigator), 1);
        for (int i = 0; i < 3; ++i) {
            screen->update();
            // The repeated call must return false, meaning that it found nothing left to start,
            // even though the route still carries the arguments.
            QVERIFY(!screen->checkReturnFlowArguments());
        }
        // update() only schedules the repaint, so the events have to run before the count can show
        // whether drawing opened another form.
        voucherlisttest::Host::settle();
        QCOMPARE(formsOpen(host.navigator), 1);
    }

    // A return applies to the one opening: once its form closes, the note list's add button
    // opens a plain new note (it used to return the same bill again).
    void theReturnEndsWithItsForm_data() {
        // The value the form is closed with: nothing when it is just left, true after a save. The
        // return has to end in both cases.
        QTest::addColumn<QVariant>("result");
        QTest::newRow("closed") << QVariant();
        QTest::newRow("saved") << QVariant(true);
    }
    void theReturnEndsWithItsForm() {
        QFETCH(QVariant, result);
        ListHost host;
        GenericEntryListScreen* screen =
            host.openWith("/creditNoteWithStock", flowArguments(true, "sale_return", "42"));
        QVERIFY(screen != nullptr);
        GenericEntryController& c = *screen->controller();
        // Shows that there were limits to begin with; without it, the check for an empty map
        // further down would also pass for a note that was never filled.
        QVERIFY(!c.maxReturnQuantities.isEmpty());
        host.navigator.back(result);
        // The list clears the return some time after the form is popped, so the test waits for the
        // flag before reading the other fields.
        QVERIFY(customertest::spinUntil([&c] { return !c.isReturnFlow.get(); }));
        QCOMPARE(c.returnType.get(), QString());
        QCOMPARE(c.sourceEntryType.get(), QString());
        QVERIFY(!c.sourceEntryId.get());
        QVERIFY(!c.sourceData.isValid());
        QVERIFY(c.maxReturnQuantities.isEmpty());

        // The list hands the same controller to the new form, so anything the return left in it
        // would show up here as a title, a remark, a product or a party.
        QTest::mouseClick(screen->addButton(), Qt::LeftButton);
        QVERIFY(customertest::spinUntil([&host] { return currentForm(host.navigator); }));
        voucherlisttest::Host::settle();
        GenericEntryFormScreen* form = currentForm(host.navigator);
        QCOMPARE(form->screenTitle(), QString("Credit Note With Stock"));
        QCOMPARE(c.remarkController->text(), QString());
        QVERIFY(c.serviceSelectionController->selectedVehicleProducts.isEmpty());
        QVERIFY(form->partyTextController().text().isEmpty());
    }

    // ---- The note's fill ------------------------------------------------------------------

    // What may still be returned of each line becomes its quantity and its limit.
    void returnableQuantities_data() {
        // Each row gives the raw members that are added to the line, so the numbers can be written
        // as whole, decimal or text, or be left out.
        QTest::addColumn<QByteArray>("counts"); // quantity and returned keys of the line
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("limit");
        QTest::newRow("5 with 2 returned")
            << QByteArray(R"("quantity":5,"already_returned_quantity":2)") << "3"
            << "3";
        // A line that does not say how many were sold counts as one.
        QTest::newRow("no quantity") << QByteArray() << "1"
                                     << "1";
        // 2 sold less 3 returned would be -1; the result stops at 0, and the line still becomes a
        // product.
        QTest::newRow("more returned than sold")
            << QByteArray(R"("quantity":2,"already_returned_quantity":3)") << "0"
            << "0";
        QTest::newRow("a half") << QByteArray(R"("quantity":2.5)") << "2.5"
                                << "2.5";
        QTest::newRow("whole as decimal") << QByteArray(R"("quantity":3.0)") << "3"
                                          << "3";
        // The returned count is also read from "returned_qty", and both numbers may be texts: "4"
        // less "1" gives 3.
        QTest::newRow("returned under its other name")
            << QByteArray(R"("quantity":"4","returned_qty":"1")") << "3"
            << "3";
        // Worked in thousandths: the double subtraction gave 1.2999999999999998.
        QTest::newRow("exact decimals")
            << QByteArray(R"("quantity":2.5,"already_returned_quantity":1.2)") << "1.3"
            << "1.3";
    }
    void returnableQuantities() {
        QFETCH(QByteArray, counts);
        QFETCH(QString, shown);
        QFETCH(QString, limit);
        voucherformtest::Host host;
        // The rate is written as 300.0 so that the last check also shows the price text without
        // its decimal part. The brace is left open for the counts of the row.
        QByteArray line = R"({"type_id":7,"item_name":"Pads","rate":300.0)";
        if (!counts.isEmpty())
            line += ',' + counts;
        line += '}';
        GenericEntryFormScreen* form = openReturn(host, mapOf(saleJson(line)));
        QVERIFY(form != nullptr);
        GenericEntryController& c = form->controller();
        GenericServiceSelectionController& picker = *c.serviceSelectionController;
        QCOMPARE(picker.selectedVehicleProducts.size(), 1);
        QCOMPARE(picker.getVehicleProductQuantityTextController(7)->text(), shown);
        // The quantity is held twice, as the text in the field and as the number used for the
        // limit, and the two have to agree.
        QCOMPARE(platform::number::textWithoutPointZero(
                     picker.vehicleProductQuantityControllers.value(7)->get()),
                 shown);
        // The fallback of -1 makes a missing limit fail even in the row that expects 0.
        QCOMPARE(platform::number::textWithoutPointZero(c.maxReturnQuantities.value(7, -1)), limit);
        QCOMPARE(picker.vehicleProductPriceControllers.value(7)->text(), QString("300"));
    }

    // A return of exactly what is open passes the limit; a thousandth more does not.
    void theLimitHoldsExactly() {
        voucherformtest::Host host;
        GenericEntryFormScreen* form = openReturn(
            host,
            mapOf(saleJson(
                R"({"type_id":7,"item_name":"Pads","quantity":2.5,"already_returned_quantity":1.2})")));
        QVERIFY(form != nullptr);
        GenericEntryController& c = form->controller();
        auto quantity = c.serviceSelectionController->vehicleProductQuantityControllers.value(7);
        // 2.5 less 1.2 leaves 1.3. A limit computed in doubles would come out slightly below that
        // and refuse this quantity.
        quantity->set(1.3);
        QVERIFY(c.validateReturnQuantities(&host.f.env.app->window));
        quantity->set(1.301);
        QVERIFY(!c.validateReturnQuantities(&host.f.env.app->window));
        // A limit with decimals is written with two places, here 1.30, while the whole limit in
        // savingTheReturn appears as 3.
        QCOMPARE(host.f.env.app->toastText(),
                 QString("Return quantity for \"Pads\" cannot exceed original quantity (1.30)"));
    }

    // Every line is a product, services too, keyed by its id or by its place; HSN and GST
    // only where given, and the picker's own GST switch stays as it was.
    void linesBecomeProducts() {
        voucherformtest::Host host;
        const auto c = vouchertest::makeKind(host.f, "Credit Note");
        GenericServiceSelectionController& picker = *c->serviceSelectionController;
        // Set before the fill, so the test can tell whether the fill touches the switch: 7 has to
        // keep its value, and -3, which has a GST rate but no switch, must not get one.
        picker.productIsGstOn.insert(7, true);
        c->isReturnFlow.set(true);
        c->returnType.set("sale_return");
        c->sourceData = mapOf(saleJson(
            kPads + R"(,{"item_name":"Wash","item_type":"service","quantity":1,"rate":150.5},)"
                    R"({"item_name":"Oil","quantity":2,"rate":420,"gst_tax":"28"})"));
        GenericEntryFormScreen* form = host.open(c);
        QVERIFY(form != nullptr);
        QVERIFY(picker.selectedServices.isEmpty());
        QStringList parts;
        for (const auto& part : picker.selectedVehicleProducts.get())
            parts << QString::number(part.id.value_or(0)) + ' ' + part.name.value_or(QString());
        // A line without an id gets the negative of its place, counted from 1: the second line
        // becomes -2 and the third -3. Being negative, these keys do not collide with the positive
        // id of the first line. The service "Wash" stands among the products in its original
        // place.
        QCOMPARE(parts, (QStringList{"7 Pads", "-2 Wash", "-3 Oil"}));
        QCOMPARE(c->maxReturnQuantities.keys().size(), 3);
        // No returned count is given for these two lines, so the whole quantity may be returned: 1
        // for the second line and 2 for the third.
        QCOMPARE(c->maxReturnQuantities.value(-2), 1.0);
        QCOMPARE(c->maxReturnQuantities.value(-3), 2.0);
        QCOMPARE(picker.vehicleProductPriceControllers.value(-2)->text(), QString("150.5"));
        // The header takes the first line's HSN and rate.
        QCOMPARE(c->hsnCodeController->text(), QString("8708"));
        QCOMPARE(c->gstRate.get().value_or("-"), QString("18"));
        QCOMPARE(picker.productGstTaxs.get().value(7), QString("18"));
        QCOMPARE(picker.productGstTaxs.get().value(-3), QString("28"));
        // "Wash" has no gst_tax, so it gets no entry at all, rather than an empty one or the rate
        // of the line before.
        QVERIFY(!picker.productGstTaxs.get().contains(-2));
        QCOMPARE(picker.productIsGstOn.value(7), true);
        QVERIFY(!picker.productIsGstOn.contains(-3));
        // The note's lines and totals are computed from the picks (a return keeps no totals).
        QCOMPARE(c->items.size(), 3);
        QVERIFY(c->totalAmount.get().isPositive());
        QVERIFY(!c->isEditMode.get());
    }

    // The header: payment type, party, bill reference, notes and dates.
    void header_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("bill");
        QTest::addColumn<QString>("notes");
        QTest::newRow("bill with notes") << saleJson(kPads, R"("notes":"damaged")") << "Cash"
                                         << "INV-007"
                                         << "Return against Bill #INV-007: damaged";
        // The remark stands in when the bill has no notes, and gives the same text as the row
        // above.
        QTest::newRow("bill with a remark only")
            << saleJson(kPads, R"("remark":"damaged")") << "Cash"
            << "INV-007"
            << "Return against Bill #INV-007: damaged";
        // This bill lacks both a payment type and an inv_number: the payment falls back to Debit,
        // and entry_number serves as the bill reference.
        QTest::newRow("no payment type")
            << QByteArray(R"({"id":3,"entry_number":"S-12","party_user_id":5,"items":[)" + kPads +
                          "]}")
            << "Debit"
            << "S-12"
            << "Return against Bill #S-12";
        // With neither number the reference stays empty, and the remark keeps its wording up to
        // the "#".
        QTest::newRow("no number")
            << QByteArray(R"({"id":3,"party_name":"Walk-in","items":[)" + kPads + "]}") << "Debit"
            << ""
            << "Return against Bill #";
    }
    void header() {
        QFETCH(QByteArray, source);
        QFETCH(QString, payment);
        QFETCH(QString, bill);
        QFETCH(QString, notes);
        voucherformtest::Host host;
        GenericEntryFormScreen* form = openReturn(host, mapOf(source));
        QVERIFY(form != nullptr);
        GenericEntryController& c = form->controller();
        QCOMPARE(c.paymentType.get().value_or("-"), payment);
        QCOMPARE(c.originalBillNumberController->text(), bill);
        QCOMPARE(c.remarkController->text(), notes);
        // The note is dated today, whatever the bill's date.
        QCOMPARE(c.voucherDate.get().value_or(QDateTime()).date(), QDate(2025, 3, 15));
    }

    void partyAndDatesOfTheBill() {
        voucherformtest::Host host(1, 1);
        GenericEntryFormScreen* form = openReturn(host, mapOf(saleJson(kPads)));
        QVERIFY(form != nullptr);
        GenericEntryController& c = form->controller();
        QCOMPARE(form->partyTextController().text(), QString("Ravi Traders"));
        QCOMPARE(c.selectedParty.get().value_or(CustomerListData()).id, std::optional<qint64>(5));
        QCOMPARE(c.invoiceType.get().value_or("-"), QString("GST"));
        // The bill's own date goes into the original bill date, a field apart from the date of the
        // note that header() checks.
        QCOMPARE(c.originalBillDate.get().value_or(QDateTime()).date(), QDate(2024, 3, 10));
        QCOMPARE(c.docNumberController->text(), QString("D-9"));
        QCOMPARE(c.docDate.get().value_or(QDateTime()).date(), QDate(2024, 3, 9));
        QCOMPARE(form->screenTitle(), QString("Sale Return (Credit Note With Stock)"));
    }

    // A return opened before the party lists arrived takes the bill's party when they name it
    // (it used to stay without one, and the save was refused); a party chosen meanwhile stays.
    void thePartyArrivesWithItsList_data() {
        QTest::addColumn<bool>("chosenMeanwhile");
        QTest::newRow("taken from the list") << false;
        QTest::newRow("the user's choice stays") << true;
    }
    void thePartyArrivesWithItsList() {
        QFETCH(bool, chosenMeanwhile);
        voucherformtest::Host host(1, 1);
        const QByteArray parties = voucherformtest::okWith(boost::json::array{boost::json::object{
            {"id", 5}, {"company_name", "Ravi Traders"}, {"state", "Gujarat"}}});
        // The party lists are held until the note is filled.
        for (int i = 0; i < 4; ++i)
            host.f.env.queueHeld(QStringLiteral("customer_list"), parties);
        const auto c = vouchertest::makeKind(host.f, "Credit Note");
        c->isReturnFlow.set(true);
        c->returnType.set("sale_return");
        // The bill calls the party "Ravi" and the list calls it "Ravi Traders", so the text in the
        // field tells which of the two it came from.
        c->sourceData = mapOf(R"({"id":3,"inv_number":"INV-9","party_user_id":5,)"
                              R"("party_name":"Ravi","invoice_type":"IGST","items":[)" +
                              kPads + "]}");
        GenericEntryFormScreen* form = host.open(c);
        QVERIFY(form != nullptr);
        QVERIFY(host.f.env.waitForHeld(QStringLiteral("customer_list")));
        // Until the list arrives there is a name in the field but no selected party behind it.
        QVERIFY(!c->selectedParty.get());
        QCOMPARE(form->partyTextController().text(), QString("Ravi"));
        // Chosen while the lists are still held, so the late answer finds a party in place and
        // must leave it alone, although the bill names party 5.
        if (chosenMeanwhile)
            form->chooseParty(vouchertest::account(8, "Walk-in Customer"));
        QVERIFY(host.f.env.releaseAll(QStringLiteral("customer_list")));
        customertest::settle();
        QCOMPARE(c->selectedParty.get().value_or(CustomerListData()).id,
                 std::optional<qint64>(chosenMeanwhile ? 8 : 5));
        if (!chosenMeanwhile) {
            QCOMPARE(form->partyTextController().text(), QString("Ravi Traders"));
            // The party from the list comes with a state of its own; taking it must not replace
            // the invoice type that the bill gave.
            QCOMPARE(c->invoiceType.get().value_or("-"), QString("IGST"));
        }
    }

    // A bill without lines fills the header and leaves the picks as they were.
    void aBillWithoutLines() {
        voucherformtest::Host host;
        const auto c = vouchertest::makeKind(host.f, "Debit Note");
        GenericServiceSelectionController& picker = *c->serviceSelectionController;
        // A product picked beforehand and not on the bill; it shows whether a fill without lines
        // clears the picks.
        picker.selectedVehicleProducts.add(vouchertest::product(9, "Filter", 80));
        c->isReturnFlow.set(true);
        c->returnType.set("purchase_return");
        c->sourceData = mapOf(saleJson());
        GenericEntryFormScreen* form = host.open(c);
        QVERIFY(form != nullptr);
        QCOMPARE(form->screenTitle(), QString("Purchase Return (Debit Note With Stock)"));
        QCOMPARE(c->remarkController->text(), QString("Return against Bill #INV-007"));
        QCOMPARE(form->partyTextController().text(), QString("Ravi Traders"));
        QCOMPARE(picker.selectedVehicleProducts.size(), 1);
        QCOMPARE(picker.selectedVehicleProducts.at(0).id, std::optional<qint64>(9));
        // The product left in the picks did not come from the bill, so it gets no return limit.
        QVERIFY(c->maxReturnQuantities.isEmpty());
    }

    // The record and its map give the same note.
    void recordAndMapAlike() {
        QStringList fromMap;
        QStringList fromRecord;
        // One line with an id and one without, plus notes, so the comparison also covers the key
        // made from a line's place and the longer remark.
        const QByteArray source = saleJson(
            kPads + R"(,{"item_name":"Wash","quantity":1,"rate":150})", R"("notes":"damaged")");
        {
            // Each filling has its own host and scope, so the second note cannot show anything
            // left over from the first.
            voucherformtest::Host host;
            GenericEntryFormScreen* form = openReturn(host, mapOf(source));
            QVERIFY(form != nullptr);
            fromMap = shownFields(form);
        }
        {
            voucherformtest::Host host;
            // The record is read from the same text as the map, which leaves the way it is passed
            // in as the only difference.
            const AccountingEntryData record =
                voucherformtest::record(boost::json::parse(source.toStdString()).as_object());
            GenericEntryFormScreen* form = openReturn(host, QVariant::fromValue(record));
            QVERIFY(form != nullptr);
            fromRecord = shownFields(form);
        }
        QCOMPARE(fromRecord, fromMap);
        // Two notes that both failed to fill would also be equal, so one known field is checked as
        // well.
        QVERIFY(fromMap.contains("Return against Bill #INV-007: damaged"));
    }

    // A source that is no voucher leaves no stale voucher behind: the note starts new, and
    // the return fields stay.
    void aBrokenSourceGivesANewNote_data() {
        QTest::addColumn<QVariant>("source");
        // None of the three values can be read as a voucher, even though the text is a valid bill
        // number; it is not looked up.
        QTest::newRow("a number") << QVariant(12);
        QTest::newRow("none") << QVariant();
        QTest::newRow("a text") << QVariant(QStringLiteral("INV-007"));
    }
    void aBrokenSourceGivesANewNote() {
        QFETCH(QVariant, source);
        voucherformtest::Host host;
        const auto c = vouchertest::makeKind(host.f, "Credit Note");
        // Remark, party and product are put in beforehand as leftovers of an earlier note; the
        // plain new note has to clear all three.
        c->remarkController->setText("stale remark");
        c->selectedParty.set(vouchertest::party("Gujarat"));
        c->serviceSelectionController->selectedVehicleProducts.add(
            vouchertest::product(9, "Filter", 80));
        c->isReturnFlow.set(true);
        c->returnType.set("sale_return");
        c->sourceEntryId.set(42);
        c->sourceData = source;
        GenericEntryFormScreen* form = host.open(c);
        QVERIFY(form != nullptr);
        QCOMPARE(c->remarkController->text(), QString());
        QVERIFY(!c->selectedParty.get());
        QVERIFY(c->serviceSelectionController->selectedVehicleProducts.isEmpty());
        QVERIFY(c->isReturnFlow.get());
        QCOMPARE(c->returnType.get(), QString("sale_return"));
        QCOMPARE(c->sourceEntryId.get(), std::optional<qint64>(42));
        // The source stays as it was given, so the reset clears the contents of the note but not
        // the description of the return.
        QCOMPARE(c->sourceData, source);
        QCOMPARE(form->screenTitle(), QString("Sale Return (Credit Note With Stock)"));
    }

    // ---- Saving ---------------------------------------------------------------------------

    void savingTheReturn() {
        voucherformtest::Host host;
        GenericEntryFormScreen* form = openReturn(host, mapOf(saleJson(kPads)));
        QVERIFY(form != nullptr);
        GenericEntryController& c = form->controller();
        // These are fields the bill does not fill. They are set up front so that the quantity
        // alone decides between the refused save and the accepted one.
        c.effectOn.set(QStringLiteral("Increase Sales"));
        c.selectedExpenseAccount.set(vouchertest::account(40, "Sales Account"));
        c.voucherNumberController->setText("CN-1");
        c.invNumberController->setText("CN-1");
        host.f.env.answer("credit_note_add", R"({"status":1,"message":"Saved"})");
        auto quantity = c.serviceSelectionController->vehicleProductQuantityControllers.value(7);

        // One more than the 3 still open (5 sold less 2 returned). The save has to stop at this
        // limit before any request goes out, which the count of 0 below confirms.
        quantity->set(4);
        QVERIFY(!testsupport::runTask(c.saveEntry(std::nullopt)));
        QCOMPARE(host.f.env.app->toastText(),
                 QString("Return quantity for \"Pads\" cannot exceed original quantity (3)"));
        QCOMPARE(host.f.env.countOf("credit_note_add"), 0);

        // The old message is taken down before the second attempt, so the refusal is not still
        // showing while the accepted save runs.
        host.f.env.app->overlays->dismissToast();
        quantity->set(2);
        QVERIFY(testsupport::runTask(c.saveEntry(std::nullopt)));
        const auto sent = host.f.env.requestsTo("credit_note_add");
        QCOMPARE(sent.size(), 1);
        const auto valueOf = [&sent](const char* key) {
            return customertest::valueOf(sent.at(0), key);
        };
        // The flag is sent as 1, although the note list accepts nothing but a boolean true for it
        // as a route argument.
        QCOMPARE(valueOf("is_return_flow"), QString("1"));
        QCOMPARE(valueOf("return_type"), QString("sale_return"));
        QCOMPARE(valueOf("source_entry_type"), QString("sales_invoice"));
        QCOMPARE(valueOf("source_entry_id"), QString("42"));
        // The source id goes out twice, once under the general key and once under the one for a
        // sales invoice.
        QCOMPARE(valueOf("sales_invoice_id"), QString("42"));
        QCOMPARE(valueOf("original_bill_date"), QString("2024-03-10"));
    }

    // ---- From the sales list --------------------------------------------------------------

    void saleReturnFromTheSalesCard() {
        ListHost host;
        // Replaces the empty page that the host set for this endpoint, so it has to come before
        // the list is opened.
        host.f.env.answer("sale_list", R"({"status":1,"message":"ok","data":[)" +
                                           saleJson(kPads, R"("notes":"damaged")") + "]}");
        GenericEntryListScreen* sales = host.open("/salesEntry", "sale_list");
        QVERIFY(sales != nullptr);
        QVERIFY(chooseInMenu(voucherlisttest::Host::cardAt(sales, 0), "Sale Return"));
        // The menu choice leads through the credit note list, which then opens the form itself, so
        // the form appears some time after the click.
        QVERIFY(customertest::spinUntil([&host] { return currentForm(host.navigator); }));
        voucherlisttest::Host::settle();
        GenericEntryFormScreen* form = currentForm(host.navigator);
        // The first entry of the stack, below the sales list, is skipped. The note list has to lie
        // between the sales list and the form, as it is the screen that takes the arguments and
        // ends the return.
        QCOMPARE(host.navigator.stackNames().mid(1),
                 (QStringList{"/salesEntry", "/creditNoteWithStock", kForm}));
        QCOMPARE(form->screenTitle(), QString("Sale Return (Credit Note With Stock)"));
        GenericEntryController& c = form->controller();
        QCOMPARE(c.remarkController->text(), QString("Return against Bill #INV-007: damaged"));
        QCOMPARE(c.sourceEntryId.get(), std::optional<qint64>(42));
        // 5 sold less 2 returned, the same 3 as with the source handed over directly, so the sales
        // card passes the lines on with their returned counts.
        QCOMPARE(c.serviceSelectionController->getVehicleProductQuantityTextController(7)->text(),
                 QString("3"));
        QCOMPARE(form->partyTextController().text(), QString("Ravi Traders"));
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated .moc is included below, where the class
// is already complete; without it the program would not link.
VELKORA_TEST(VoucherReturnFlowTest)
#include "tst_voucher_return_flow.moc"
