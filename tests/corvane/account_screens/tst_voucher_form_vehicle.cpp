// A sale's vehicle on the voucher form: when the section shows, the rows of the chosen customer's
// vehicles, choosing and clearing one, and "Add Vehicle" through the real vehicle form (a saved
// vehicle is chosen on the re-read customer, a refused one leaves the vehicle form open).
#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/core/constants.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "corvane/widget/suggestion_field_core.h"
#include "corvane/widget/suggestion_overlay.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using voucherformtest::Host;
using voucherformtest::okWith;
using voucherformtest::run;
using voucherformtest::searchesOf;
using voucherformtest::shows;

namespace {

// A null argument leaves its key out of the object instead of writing an empty string, so the rows
// are tested against fields that are truly absent: vehicleJson(13, "GJ01AA1") holds an id and a
// number and no brand or variant.
boost::json::object vehicleJson(qint64 id, const char* number, const char* brand = nullptr,
                                const char* variant = nullptr) {
    boost::json::object v{{"vehicle_id", id}};
    if (number != nullptr)
        v["vehicle_number"] = number;
    if (brand != nullptr)
        v["company_brand"] = brand;
    if (variant != nullptr)
        v["vehicle_variant"] = variant;
    return v;
}

// Used both for the party chosen on the form and for the customer_list answer in addVehicle, so
// the re-read customer has the same id 5 and phone. The re-read search is checked against this
// phone, so the two must change together.
boost::json::object customerJson(const boost::json::array& vehicles) {
    return boost::json::object{{"id", 5},
                               {"username", "Asha Rao"},
                               {"phoneno", "9876543210"},
                               {"countryCode", "91"},
                               {"email", "asha@example.com"},
                               {"vehicle_list", vehicles}};
}

// Goes through fromJson instead of setting fields, so the vehicle list arrives in its parsed form.
// The result is a plain value that a test may alter before choosing it, as
// chooseClearAndPartyChange does with the id.
CustomerListData customer(const boost::json::array& vehicles) {
    return CustomerListData::fromJson(customerJson(vehicles));
}

// Counts a row when nothing between it and the form hides it, whether or not the form itself is on
// screen. The order is that of findChildren, which the tests index as list order. Callers ask
// again after each click instead of keeping pointers, so a rebuilt list does no harm.
QList<QPushButton*> vehicleRows(QWidget* form) {
    QList<QPushButton*> rows;
    for (auto* row : form->findChildren<QPushButton*>(QStringLiteral("vehicleRow")))
        if (row->isVisibleTo(form))
            rows.append(row);
    return rows;
}

QString labelIn(QWidget* row, const char* name) {
    auto* label = row->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<none>");
}

// Null while another page is on top, so it serves both as the condition to wait on and as the
// check that the same page is still open.
VehicleForm* vehicleForm(Host& host) {
    return qobject_cast<VehicleForm*>(host.navigator.currentPage());
}

// The name may belong to either kind of field, so the plain text field is tried first and the
// suggestion field next. Text goes in as key presses and therefore passes through the editor's own
// formatting, which setting the text directly could skip.
void typeInto(QWidget* page, const char* name, const QString& text) {
    FormattedLineEdit* editor = nullptr;
    if (auto* field = page->findChild<BorderTextField*>(QString::fromLatin1(name)))
        editor = field->editor();
    else if (auto* core = page->findChild<SuggestionFieldCore*>(QString::fromLatin1(name)))
        editor = core->editor();
    // A failure returns from this helper before the null editor is used; the calling test itself
    // carries on.
    QVERIFY2(editor != nullptr, name);
    editor->setFocus();
    QTest::keyClicks(editor, text);
}

} // namespace

// Every test slot builds its own Host, so request counts and the chosen vehicle start afresh for
// each data row. A slot ending in _data supplies the rows for the slot named without that ending.
class VoucherFormVehicleTest : public QObject {
    Q_OBJECT

private slots:
    // The section: a sale with a chosen customer only.
    void sectionShows_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withParty");
        QTest::addColumn<bool>("section");
        // The first two rows differ in the party alone and the last two in the kind alone, so a
        // section that looked at just one of the two conditions would fail a row.
        QTest::newRow("sale, no party") << "Sales" << false << false;
        QTest::newRow("sale, party") << "Sales" << true << true;
        QTest::newRow("order, party") << "Estimate/Sales Order" << true << false;
    }
    void sectionShows() {
        QFETCH(QString, kind);
        QFETCH(bool, withParty);
        QFETCH(bool, section);
        Host host;
        const auto controller = vouchertest::makeKind(host.f, kind);
        auto* form = host.open(controller);
        QVERIFY(form);
        if (withParty)
            form->chooseParty(customer({}));
        customertest::settle();
        QCOMPARE(shows(form, "vehicleSelection"), section);
        // The title is found by its text among all visible labels, and must be missing when the
        // section is, so a heading left behind on its own fails too.
        bool titled = false;
        for (auto* label : form->findChildren<QLabel*>())
            titled = titled || (label->isVisibleTo(form) &&
                                label->text() == QStringLiteral("VEHICLE (OPTIONAL)"));
        QCOMPARE(titled, section);
        if (section) {
            // No vehicles: the grey text above the add row.
            QVERIFY(shows(form, "noVehiclesText"));
            QCOMPARE(form->findChild<QLabel*>("noVehiclesText")->text(),
                     QStringLiteral("No vehicles found for this customer."));
            QVERIFY(shows(form, "addVehicleButton"));
            QVERIFY(vehicleRows(form).isEmpty());
        }
    }

    // Rows in list order: the number in bold ("Unknown" without one), brand and variant below
    // when either is set.
    void rowTexts() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form);
        // Three shapes of vehicle: all fields, a variant without number or brand, and a number
        // alone.
        form->chooseParty(
            customer({vehicleJson(11, "MH12AB1234", "MARUTI", "VXI"),
                      vehicleJson(12, nullptr, nullptr, "ZX"), vehicleJson(13, "GJ01AA1")}));
        customertest::settle();
        const QList<QPushButton*> rows = vehicleRows(form);
        QCOMPARE(rows.size(), 3);
        const QStringList numbers{labelIn(rows[0], "vehicleNumberText"),
                                  labelIn(rows[1], "vehicleNumberText"),
                                  labelIn(rows[2], "vehicleNumberText")};
        QCOMPARE(numbers, (QStringList{"MH12AB1234", "Unknown", "GJ01AA1"}));
        const QStringList models{labelIn(rows[0], "vehicleModelText"),
                                 labelIn(rows[1], "vehicleModelText"),
                                 labelIn(rows[2], "vehicleModelText")};
        // Brand and variant are joined with a space when both are set; one alone stands without a
        // stray space, so the second row gives "ZX". The third row has no model label at all, not
        // an empty one.
        QCOMPARE(models, (QStringList{"MARUTI VXI", "ZX", "<none>"}));
        QVERIFY(!shows(form, "noVehiclesText"));
        // Covers the row without a number as well, which still needs a name for screen readers.
        for (auto* row : rows)
            QVERIFY(!row->accessibleName().isEmpty());
    }

    // A click chooses the row's vehicle, a click on the chosen row clears it; another party
    // clears the choice.
    void chooseClearAndPartyChange() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form);
        form->chooseParty(customer({vehicleJson(11, "MH12AB1234"), vehicleJson(12, "GJ01AA1")}));
        customertest::settle();
        // Row 1 holds vehicle 12, so the id expected below shows that the click is matched to its
        // own row and not to the first.
        QTest::mouseClick(vehicleRows(form).at(1), Qt::LeftButton);
        customertest::settle();
        QCOMPARE(sales->selectedVehicleId.get(), std::optional<qint64>(12));
        QVERIFY(vehicleRows(form).at(1)->property("chosen").toBool());
        QVERIFY(!vehicleRows(form).at(0)->property("chosen").toBool());
        // Clicking another row moves the choice from 12 to 11 directly, with no clearing click
        // between; the same row clicked once more then empties it.
        QTest::mouseClick(vehicleRows(form).at(0), Qt::LeftButton);
        customertest::settle();
        QCOMPARE(sales->selectedVehicleId.get(), std::optional<qint64>(11));
        QTest::mouseClick(vehicleRows(form).at(0), Qt::LeftButton);
        customertest::settle();
        QVERIFY(!sales->selectedVehicleId.get());

        // A vehicle is chosen again first, as otherwise the party change would have nothing to
        // clear.
        QTest::mouseClick(vehicleRows(form).at(1), Qt::LeftButton);
        customertest::settle();
        QCOMPARE(sales->selectedVehicleId.get(), std::optional<qint64>(12));
        // customerJson gives id 5 to everyone, so the id is changed to 6 to make this a different
        // party.
        CustomerListData other = customer({vehicleJson(21, "KA01")});
        other.id = 6;
        form->chooseParty(other);
        customertest::settle();
        QVERIFY(!sales->selectedVehicleId.get());
        QCOMPARE(vehicleRows(form).size(), 1);
    }

    // "Add Vehicle" opens the vehicle form for the customer (its own owner block hidden, the
    // customer's phone given). A saved vehicle: the vehicle form closes once, the voucher form
    // stays, the customer is read again by phone and its newest vehicle chosen. A refused one:
    // the vehicle form stays open with what was typed and nothing is read again.
    void addVehicle_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("refused") << false;
    }
    void addVehicle() {
        QFETCH(bool, saved);
        Host host;
        host.f.env.fakes.preferences->setString(Constants::kSelectedLoginType,
                                                QStringLiteral("garage"));
        host.f.env.answer(QStringLiteral("registration_type_list"),
                          R"({"status":1,"data":[{"id":1,"name":"Unregistered Consumer"}]})");
        host.f.env.answer(QStringLiteral("garage_shop_vehicle_list"),
                          R"({"status":1,"vehicle":[]})");
        // Both cases take the same path up to this answer; its status, 1 or 0, decides which
        // branch at the end applies.
        host.f.env.answer(QStringLiteral("vehicle_registration"),
                          saved ? QByteArray(R"({"status":1,"message":"Vehicle registered"})")
                                : QByteArray(R"({"status":0,"message":"Vehicle already exists"})"));
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form);
        form->chooseParty(customer({vehicleJson(11, "MH12AB1234")}));
        // Vehicle 11 is chosen beforehand so that both outcomes can be told apart: a save moves
        // the choice to 12, a refusal leaves it at 11.
        sales->selectedVehicleId.set(11);
        customertest::settle();
        // The re-read customer has the new vehicle 12 after the old 11. The party chosen above has
        // one vehicle, so a list of two can come only from this answer.
        host.f.env.answer(QStringLiteral("customer_list"),
                          okWith(boost::json::array{customerJson(
                              {vehicleJson(11, "MH12AB1234"), vehicleJson(12, "GJ05CD6789")})}));

        auto* add = form->findChild<QPushButton*>(QStringLiteral("addVehicleButton"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(vehicleForm(host) != nullptr);
        VehicleForm* page = vehicleForm(host);
        QTRY_VERIFY(page->isOpened());
        run(host, 600);
        QVERIFY(host.f.env.waitUntilAnswered()); // the vehicle form's own loads
        // The owner block may be either not built or built and hidden; both pass.
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("customerSelectionCard")) == nullptr ||
                !page->findChild<QWidget*>(QStringLiteral("customerSelectionCard"))->isVisible());
        // Counted after the vehicle form's own loads are answered, so that these are not taken for
        // a re-read in the refused case.
        const int searchesBefore = int(searchesOf(host, "account_customer").size());

        typeInto(page, "vehicleNumberField", QStringLiteral("gj05cd6789"));
        typeInto(page, "vehicle_name_field", QStringLiteral("swift"));
        auto* save = page->findChild<NormalButton*>(QStringLiteral("saveVehicleButton"));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        // The exact count also fails if one click sends the registration twice.
        QTRY_COMPARE(host.f.env.requestsTo(QStringLiteral("vehicle_registration")).size(), 1);
        run(host, 300);
        QVERIFY(host.f.env.waitUntilAnswered());

        if (saved) {
            QTRY_VERIFY(host.formShown());
            // Waited for, because the choice can change only after the customer search has been
            // answered.
            QTRY_COMPARE(sales->selectedVehicleId.get(), std::optional<qint64>(12));
            QCOMPARE(searchesOf(host, "account_customer").last(), QStringLiteral("9876543210"));
            QCOMPARE(sales->selectedParty.get()->vehicleList->size(), 2);
            // The voucher form is still open under its caller.
            QVERIFY(!host.pending->isDone());
            QCOMPARE(vehicleRows(form).size(), 2);
            QVERIFY(vehicleRows(form).at(1)->property("chosen").toBool());
        } else {
            // Comparing the pointer shows that the page was never replaced, which a check of its
            // type alone would not.
            QCOMPARE(vehicleForm(host), page);
            auto* number = page->findChild<BorderTextField*>(QStringLiteral("vehicleNumberField"));
            QVERIFY(number);
            // Typed in lower case and kept in upper case: the field's formatting holds and the
            // refusal has not cleared it.
            QCOMPARE(number->editor()->text(), QStringLiteral("GJ05CD6789"));
            QCOMPARE(int(searchesOf(host, "account_customer").size()), searchesBefore);
            QCOMPARE(sales->selectedVehicleId.get(), std::optional<qint64>(11));
            QVERIFY(!host.pending->isDone());
        }
    }
};

// Q_OBJECT stands in a source file here, so the .moc include below is needed and has to come after
// the class.
VELKORA_TEST(VoucherFormVehicleTest)
#include "tst_voucher_form_vehicle.moc"
