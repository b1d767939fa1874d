/*
 * Checks the searches and form fields that feed a job sheet: vehicle search, product name and
 * brand typing, the code field, and saving a laundry garment line. Each test scripts the server's
 * answers in a Fixture, makes a garage or shop controller, drives it, and then compares both its
 * state and the requests recorded. Typing delays run on the fixture's clock, so time passes only
 * when a test advances it. Shop tests that use the product handlers first wait for
 * isShopUserSync(), because those handlers do nothing without a shop login.
 */
#include "support/test_registry.h"

#include "jobsheet_fixture.h"
#include "jobsheet_metatypes.h"

#include <QTest>

using jobsheettest::Fixture;

namespace {

// Bare endpoint names, as the fixture's answer() and count() take them. The server's calls for
// held requests need the full path with "/api/" in front.
const QString kVehicles = QStringLiteral("garage_shop_vehicle_list");
const QString kProducts = QStringLiteral("product_list");
const QString kBrands = QStringLiteral("product_brand_suggestion");

// The number is pasted into the JSON without escaping, so it must not contain quotes or
// backslashes. The single row lets a test tell by its number which answer was applied.
QByteArray vehiclesAnswer(const char* number) {
    return QByteArray(R"({"status":1,"vehicle":[{"id":1,"user_id":4,"vehicle_number":")") + number +
           "\"}]}";
}

// The id is optional because a chosen product without one follows other rules in edit mode.
corvane::DashboardShopProductListItems product(std::optional<qint64> id, const QString& name) {
    corvane::DashboardShopProductListItems item;
    item.id = id;
    item.name = name;
    return item;
}

// An empty id stands for a line that the server does not have yet, which makes a save go to
// garment_create instead of garment_update.
corvane::LaundryGarmentItem::Options withGarmentId(const QString& id) {
    corvane::LaundryGarmentItem::Options options;
    options.initialGarmentId = id;
    return options;
}

// The multipart fields of a request as "name=value" joined by "&", in the order sent.
QString joinedFieldsOf(const testsupport::RecordedRequest& request) {
    // Joining in the order sent lets one comparison check the names, the values, the order and the
    // absence of further fields.
    QStringList out;
    for (const auto& part : request.parts)
        out << part.name + QLatin1Char('=') + part.text();
    return out.join(QLatin1Char('&'));
}

} // namespace

class JobsheetLookupsTest : public QObject {
    Q_OBJECT

private slots:
    // Row, status and loading flag are filled beforehand so that the clearing can be seen. An
    // empty query has to reset all three by itself, as no answer will come to do it.
    void emptyVehicleQueryClearsWithoutARequest() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        c.vehicleList.add(jobsheettest::vehicle(1, 4, QStringLiteral("AB1")));
        c.vehicleSearchStatus().set(1);
        c.isLoading.set(true);
        testsupport::runTask(c.searchVehicleList(QString()));
        QVERIFY(c.vehicleList.isEmpty());
        QCOMPARE(c.vehicleSearchStatus().get(), qint64(0));
        QVERIFY(!c.isLoading.get());
        QCOMPARE(f.count(kVehicles), 0);
    }

    // The search starts at three characters: "AB" is handled as a reset, "ABC" sends one request.
    void vehicleByNumber_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("requests");
        QTest::newRow("two characters clear") << "AB" << 0;
        QTest::newRow("three characters search") << "ABC" << 1;
    }
    void vehicleByNumber() {
        QFETCH(QString, number);
        QFETCH(int, requests);
        Fixture f;
        f.answer(kVehicles, vehiclesAnswer("ABC123"));
        auto& c = f.make(QStringLiteral("garage"));
        // An old vehicle and an old job card are in place before the search, since the short
        // number has to remove them along with the results.
        c.selectedVehicle().set(jobsheettest::vehicle(9, 4, QStringLiteral("OLD")));
        c.jobListDetail.add(corvane::GenericJobsheetController::JobCard{});
        testsupport::runTask(c.searchVehicleByNumber(number));
        QCOMPARE(f.count(kVehicles), requests);
        if (requests == 0) {
            QVERIFY(c.vehicleList.isEmpty());
            QVERIFY(c.jobListDetail.isEmpty());
            QVERIFY(!c.selectedVehicle().get());
        } else {
            QCOMPARE(hometest::textOf(f.last(kVehicles), "search"), number);
            QCOMPARE(c.vehicleList.size(), qsizetype(1));
            QCOMPARE(c.vehicleSearchStatus().get(), qint64(1));
            QVERIFY(!c.isLoading.get());
        }
    }

    // Fault fix: an older search never overwrites a newer one, and the loading flag ends with
    // the newest search, whichever answers first.
    void olderVehicleSearchChangesNothing_data() {
        // Both orders of arrival must end in the same state; the rows differ in what is checked
        // between the two answers.
        QTest::addColumn<bool>("newerAnswersFirst");
        QTest::newRow("older answers last") << true;
        QTest::newRow("older answers while the newer runs") << false;
    }
    void olderVehicleSearchChangesNothing() {
        QFETCH(bool, newerAnswersFirst);
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        const QString path = QStringLiteral("/api/") + kVehicles;
        // Answers are handed out in the order of the requests, so the first search gets OLDER1 and
        // the second NEWER1.
        f.queueHeld(kVehicles, vehiclesAnswer("OLDER1"));
        f.queueHeld(kVehicles, vehiclesAnswer("NEWER1"));
        // A row from before both searches shows whether an outdated answer touches the list.
        c.vehicleList.add(jobsheettest::vehicle(7, 4, QStringLiteral("SHOWN")));
        auto older = c.searchVehicleList(QStringLiteral("OLD"));
        // Waiting until the first request has arrived before starting the second fixes which
        // search gets which answer. Without it the two could reach the server in either order.
        QVERIFY(f.env.server.waitForHeld(path, 1));
        auto newer = c.searchVehicleList(QStringLiteral("NEW"));
        QVERIFY(f.env.server.waitForHeld(path, 2));
        const auto numbers = [&c] {
            QStringList out;
            for (const auto& row : c.vehicleList.get())
                out << row.vehicleNumber.value_or(QString());
            return out;
        };
        if (newerAnswersFirst) {
            // The newest held request is released first here; releaseHeld() then lets go of the
            // older one that is left.
            QVERIFY(f.env.server.releaseNewestHeld(path));
            testsupport::runTask(std::move(newer));
            QCOMPARE(numbers(), QStringList{"NEWER1"});
            QVERIFY(!c.isLoading.get());
            QVERIFY(f.env.server.releaseHeld(path));
            testsupport::runTask(std::move(older));
        } else {
            QVERIFY(f.env.server.releaseHeld(path));
            testsupport::runTask(std::move(older));
            // The older answer is dropped completely: the list still shows the earlier row, and
            // the loading flag stays on because the newer search is still running.
            QCOMPARE(numbers(), QStringList{"SHOWN"});
            QVERIFY(c.isLoading.get());
            QVERIFY(f.env.server.releaseHeld(path));
            testsupport::runTask(std::move(newer));
        }
        // In the first row this comes after the late older answer, so it proves that OLDER1 did
        // not replace the result.
        QCOMPARE(numbers(), QStringList{"NEWER1"});
        QCOMPARE(c.vehicleSearchStatus().get(), qint64(1));
        QVERIFY(!c.isLoading.get());
    }

    // The name search waits for 500 ms without typing. The keystrokes are 200 ms apart, so each
    // one restarts the wait. After the last one 200 + 299 = 499 ms pass without a request, and one
    // more millisecond sends it.
    void productNameBurstSendsOneRequest() {
        Fixture f;
        f.answer(kProducts, R"({"status":1,"data":{"data":[]}})");
        auto& c = f.make(QStringLiteral("shop"));
        // The login is picked up asynchronously. Typing before that would be ignored, and the test
        // would count no request at all.
        QVERIFY(hometest::spinUntil([&] { return c.isShopUserSync(); }));
        for (const char* typed : {"s", "sh", "sho", " shoe "}) {
            c.onProductNameChanged(QString::fromLatin1(typed));
            f.env.clock.advance(200);
        }
        f.env.clock.advance(299);
        QCOMPARE(f.count(kProducts), 0);
        QVERIFY(c.productNameTyping().get());
        // The success mark is already on before any request was made, so it follows the typed text
        // and not the server's answer.
        QVERIFY(c.productNameSuccess().get());
        f.env.clock.advance(1);
        QVERIFY(f.waitForRequests(1));
        QCOMPARE(f.count(kProducts), 1);
        // The last text was " shoe ": the search sends it trimmed, and the earlier, shorter texts
        // are not sent.
        QCOMPARE(hometest::textOf(f.last(kProducts), "search"), QStringLiteral("shoe"));
        // Waiting for the search to end keeps the answer from arriving while the fixture is being
        // taken down.
        QVERIFY(hometest::spinUntil([&] { return !c.isSearchingProducts.get(); }));
    }

    void closingCancelsPendingSuggestionSearches() {
        Fixture f;
        auto& c = f.make(QStringLiteral("shop"));
        QVERIFY(hometest::spinUntil([&] { return c.isShopUserSync(); }));
        // Name and brand are both typed, so two delayed searches are pending when the controller
        // is closed.
        c.onProductNameChanged(QStringLiteral("shoe"));
        c.onProductBrandChanged(QStringLiteral("acme"));
        platform::state::Registry::instance().remove<corvane::GenericJobsheetController>();
        QVERIFY(c.isClosed());
        // 1000 ms is well past the 500 ms wait of the name search, so a search that was still
        // pending would be sent now. The event loop then runs once, so that queued work gets its
        // chance before the count.
        f.env.clock.advance(1000);
        QCoreApplication::processEvents();
        QCOMPARE(f.count(kProducts) + f.count(kBrands), 0);
    }

    // A garage login makes both typing handlers and selectProduct() do nothing: no typing mark, no
    // chosen product and, even after the delay, no request.
    void productHandlersNeedAShopLogin() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        c.onProductNameChanged(QStringLiteral("shoe"));
        c.onProductBrandChanged(QStringLiteral("acme"));
        c.selectProduct(product(3, QStringLiteral("Shoe")));
        f.env.clock.advance(1000);
        QCoreApplication::processEvents();
        QVERIFY(!c.productNameTyping().get());
        QVERIFY(!c.selectedProduct().get());
        QCOMPARE(f.count(kProducts) + f.count(kBrands), 0);
    }

    // In a new entry, or in edit mode without an id, the chosen product is dropped as soon as the
    // typed name differs from it. In edit mode with an id the product survives a rename and is
    // dropped only when the name is emptied.
    void typedNameAndTheChosenProduct_data() {
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("new: other name drops")
            << false << std::optional<qint64>(3) << "Shoes" << false;
        // Names are compared without surrounding spaces and without regard to case, so " RED SHOE
        // " still matches "Red Shoe".
        QTest::newRow("new: same name in capitals keeps")
            << false << std::optional<qint64>(3) << " RED SHOE " << true;
        QTest::newRow("edit with id: other name keeps")
            << true << std::optional<qint64>(3) << "Blue" << true;
        // Two spaces count as an emptied name.
        QTest::newRow("edit with id: emptied drops")
            << true << std::optional<qint64>(3) << "  " << false;
        QTest::newRow("edit without id: other name drops")
            << true << std::optional<qint64>() << "Blue" << false;
    }
    void typedNameAndTheChosenProduct() {
        QFETCH(bool, editMode);
        QFETCH(std::optional<qint64>, id);
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        Fixture f;
        auto& c = f.make(QStringLiteral("shop"));
        QVERIFY(hometest::spinUntil([&] { return c.isShopUserSync(); }));
        // The mode is set before the product is chosen and the name typed, because it decides what
        // the typing does to the choice.
        c.isEditMode.set(editMode);
        c.selectProduct(product(id, QStringLiteral("Red Shoe")));
        c.onProductNameChanged(typed);
        QCOMPARE(c.selectedProduct().get().has_value(), kept);
    }

    // The manufacturer comes first, then the brand name, each trimmed. A text of spaces counts as
    // missing, and when both are missing the field keeps what the user typed.
    void brandOfTheChosenProduct_data() {
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("brandName");
        QTest::addColumn<QString>("brand");
        QTest::newRow("manufacturer wins") << " Acme "
                                           << "Other"
                                           << "Acme";
        QTest::newRow("blank manufacturer: brand name") << "  "
                                                        << " Zeta "
                                                        << "Zeta";
        QTest::newRow("neither: unchanged") << ""
                                            << ""
                                            << "typed";
    }
    void brandOfTheChosenProduct() {
        QFETCH(QString, manufacturer);
        QFETCH(QString, brandName);
        QFETCH(QString, brand);
        Fixture f;
        auto& c = f.make(QStringLiteral("shop"));
        QVERIFY(hometest::spinUntil([&] { return c.isShopUserSync(); }));
        c.brandNameController().setText(QStringLiteral("typed"));
        auto item = product(3, QStringLiteral("Red Shoe"));
        item.brandManufacturer = manufacturer;
        item.brandName = brandName;
        // The list must not be empty beforehand, or the check that a tap clears the suggestions
        // would prove nothing.
        c.productSuggestions().add(item);
        c.onProductNameSuggestionTap(item);
        QCOMPARE(c.brandNameController().text(), brand);
        QCOMPARE(c.productNameController().text(), QStringLiteral("Red Shoe"));
        QVERIFY(c.productNameSuccess().get());
        QVERIFY(c.productSuggestions().isEmpty());
    }

    // Once a validation was triggered, typing a code does not remove the error, so error and
    // success can be on together. Without a triggered validation the error is cleared, even by a
    // blank text, while the success mark needs text that is not blank.
    void skuFieldKeepsItsErrorAfterAValidation() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        c.skuCodeError.set(true);
        c.isValidationTriggered.set(true);
        c.onSkuProductServiceCodeBarcodeChanged(QStringLiteral("SKU1"));
        QVERIFY(c.skuCodeError.get());
        QVERIFY(c.skuCodeSuccess.get());
        c.isValidationTriggered.set(false);
        c.onSkuProductServiceCodeBarcodeChanged(QStringLiteral(" "));
        QVERIFY(!c.skuCodeError.get());
        QVERIFY(!c.skuCodeSuccess.get());
    }

    // The line starts as "Shirt" at price 100 and quantity 2, and each row changes some of its
    // fields. An empty endpoint means that no request is expected. An update carries the id and
    // the changed value, a create carries all the values.
    void garmentSave_data() {
        QTest::addColumn<QString>("garmentId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<qint64>("savedQuantity");
        // The price does differ from the saved 100, but a change to 0 alone is not sent.
        QTest::newRow("price alone changed at rate 0: nothing") << "5"
                                                                << "Shirt"
                                                                << "0"
                                                                << "2"
                                                                << ""
                                                                << "" << qint64(2);
        // No id leads to a create. The name is trimmed, and the price goes out as the text typed,
        // so "120.50" keeps its last zero.
        QTest::newRow("new line with an edited name: create with all four")
            << ""
            << " Shirt XL "
            << "120.50"
            << "2"
            << "garment_create"
            << "name=Shirt XL&price=120.50&quantity=2&fabric_type=Cotton" << qint64(2);
        QTest::newRow("quantity alone: garment_id and quantity")
            << "5"
            << "Shirt"
            << "100"
            << "3"
            << "garment_update"
            << "garment_id=5&quantity=3" << qint64(3);
        // An empty quantity is read as 1, which differs from the saved 2 and is therefore sent.
        // The saved value has to become the same 1.
        QTest::newRow("emptied quantity: 1 sent and saved")
            << "5"
            << "Shirt"
            << "100"
            << ""
            << "garment_update"
            << "garment_id=5&quantity=1" << qint64(1);
        QTest::newRow("price changed above 0: garment_id and price")
            << "5"
            << "Shirt"
            << "99.99"
            << "2"
            << "garment_update"
            << "garment_id=5&price=99.99" << qint64(2);
        QTest::newRow("untouched line: nothing") << "5"
                                                 << "Shirt"
                                                 << "100"
                                                 << "2"
                                                 << ""
                                                 << "" << qint64(2);
    }
    void garmentSave() {
        QFETCH(QString, garmentId);
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(QString, endpoint);
        QFETCH(QString, fields);
        QFETCH(qint64, savedQuantity);
        Fixture f;
        // Both save endpoints accept, so a save sent to the wrong one shows up as a wrong request
        // and not as a failed call.
        f.answer(QStringLiteral("garment_update"), R"({"status":1})");
        f.answer(QStringLiteral("garment_create"), R"({"status":1})");
        f.answer(QStringLiteral("garment_list"), R"({"status":1,"data":[]})");
        auto& c = f.make(QStringLiteral("shop"));
        // The constructor's values become the saved state that later edits are compared with, so
        // the three fields are changed only after it.
        auto line = std::make_shared<corvane::LaundryGarmentItem>(
            QStringLiteral("1"), QStringLiteral("Cotton"), QStringLiteral("2"),
            QStringLiteral("Shirt"), 2, 100.0, [] {}, withGarmentId(garmentId));
        line->garmentNameController.set(name);
        line->priceController.set(price);
        line->quantityController.set(quantity);
        testsupport::runTask(c.handlePriceUpdatePublic(line));
        // Counting both endpoints together catches a save that is sent twice or to both of them.
        const int sent =
            f.count(QStringLiteral("garment_update")) + f.count(QStringLiteral("garment_create"));
        QCOMPARE(sent, endpoint.isEmpty() ? 0 : 1);
        if (!endpoint.isEmpty()) {
            QCOMPARE(joinedFieldsOf(f.last(endpoint)), fields);
            QCOMPARE(line->savedName.get(), name.trimmed());
            // A successful save also loads the garment list again. That is the second request, and
            // it may reach the server after the save task has ended, so it is waited for before it
            // is counted.
            QVERIFY(f.waitForRequests(2));
            QCOMPARE(f.count(QStringLiteral("garment_list")), 1);
        }
        QCOMPARE(line->savedQuantity.get(), savedQuantity);
    }

    // The field reads 4, but the refused save leaves the saved quantity at 2, so the line still
    // counts as changed. A refusal does not reload the list either.
    void garmentSaveRefusedKeepsTheSavedValues() {
        Fixture f;
        f.answer(QStringLiteral("garment_update"), R"({"status":0,"message":"No"})");
        auto& c = f.make(QStringLiteral("shop"));
        auto line = std::make_shared<corvane::LaundryGarmentItem>(
            QStringLiteral("1"), QStringLiteral("Cotton"), QStringLiteral("2"),
            QStringLiteral("Shirt"), 2, 100.0, [] {}, withGarmentId(QStringLiteral("5")));
        line->quantityController.set(QStringLiteral("4"));
        testsupport::runTask(c.handlePriceUpdatePublic(line));
        QCOMPARE(f.count(QStringLiteral("garment_update")), 1);
        QCOMPARE(line->savedQuantity.get(), qint64(2));
        QCOMPARE(f.count(QStringLiteral("garment_list")), 0);
    }
};

// As this class too is declared in a .cpp file, its moc output is included after it.
VELKORA_TEST(JobsheetLookupsTest)
#include "tst_jobsheet_lookups.moc"
