// What the customer booking form looks up while it is filled: the business search (debounced,
// failures quiet), the category ticks, product name and brand suggestions (only the newest
// request fills its list), the product pick, and the texts and marks of the ticks.
#include "support/test_registry.h"

#include "booking_fixture.h"

#include <QTest>

using bookingtest::Booking;
using corvane::UserJobSheetController;

namespace {

// These names key both the answers a test prepares and the requests it counts, and the tests with
// held answers put "/api/" before them to form the server path. A name that no longer matches what
// the controller requests would leave its count unchanged, so checks for "no request" would pass
// without proving anything.
const QString kGarages = QStringLiteral("user_garage_list");
const QString kProducts = QStringLiteral("product_list");
const QString kBrands = QStringLiteral("product_brand_suggestion");
const QString kCategories = QStringLiteral("categorylist");

// Ids follow the position, starting at 1, so {"Mouse", "Mobile"} gives ids 1 and 2. Names go into
// the JSON unescaped and must therefore hold no quote or backslash. An empty list gives a valid
// answer with an empty products array.
QByteArray productsAnswer(const QStringList& names) {
    QByteArray items;
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0)
            items += ',';
        items +=
            "{\"id\":" + QByteArray::number(i + 1) + ",\"name\":\"" + names.at(i).toUtf8() + "\"}";
    }
    return "{\"status\":1,\"products\":[" + items + "]}";
}

// A count of 0 skips the loop and leaves an empty data array, which is how a successful load
// without categories is played.
QByteArray categoriesAnswer(int count) {
    QByteArray items;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            items += ',';
        items += "{\"id\":" + QByteArray::number(i) + ",\"name\":\"Category " +
                 QByteArray::number(i) + "\"}";
    }
    return "{\"status\":1,\"data\":[" + items + "]}";
}

// An item without a name becomes an empty string instead of being skipped, so a comparison also
// notices nameless or surplus items.
QStringList names(const QList<corvane::DashboardShopProductListItems>& items) {
    QStringList out;
    for (const auto& item : items)
        out << item.name.value_or(QString());
    return out;
}

// The searches sent to the business list (requests without a search are "").
QStringList garageSearches(const Booking& f) {
    // One entry is kept per request, in the order of the requests, so an index here lines up with
    // f.count(kGarages). That lets a test drop the earlier requests with mid(before).
    QStringList out;
    for (const auto& request : f.env.requestsTo(kGarages))
        out << hometest::textOf(request, "search");
    return out;
}

} // namespace

// Each test builds its own Booking, prepares answers on it and gets the controller from make().
// Waiting times of the searches are moved on with f.advance(), while answers from the test server
// need spinUntil() or settle() before their effect can be checked. A function ending in _data
// supplies the rows for the test of the same name, and QFETCH reads one row per run.
class BookingLookupsTest : public QObject {
    Q_OBJECT

private slots:
    // --- Business search ---

    void garageSearchWaitsForTheLastText() {
        Booking f;
        f.answer(kGarages, R"({"status":1,"garage":[]})");
        auto& c = f.make();
        // Creating the controller can already request the business list, so counts are compared
        // with this baseline and not with 0.
        const int before = f.count(kGarages);
        testsupport::runTask(c.fetchGarages(QStringLiteral("ab")));
        f.advance(300);
        // The second text restarts the wait. At 499 after "abc", which is 799 after "ab", nothing
        // has been sent, and one more step reaches 500 and sends the search. Without the restart,
        // "ab" would have gone out 200 after this call.
        testsupport::runTask(c.fetchGarages(QStringLiteral("abc")));
        f.advance(499);
        QCOMPARE(f.count(kGarages), before);
        f.advance(1);
        QVERIFY(hometest::spinUntil([&] { return f.count(kGarages) == before + 1; }));
        QVERIFY(hometest::spinUntil([&] { return !c.isLoadingGarages.get(); }));
        QCOMPARE(garageSearches(f).mid(before), QStringList{"abc"});
        // Moving well past another full wait shows that the search for "ab" was dropped and not
        // just postponed.
        f.advance(1000);
        QCOMPARE(f.count(kGarages), before + 1);
    }

    void emptyGarageSearchRunsAtOnceAndDropsAWaitingOne() {
        Booking f;
        f.answer(kGarages, R"({"status":1,"garage":[{"id":4,"business_name":"Demo Garage"}]})");
        auto& c = f.make();
        const int before = f.count(kGarages);
        // A page other than 0 is set first, so that the reset to the first page by the empty
        // search can be seen.
        c.garagePage.set(3);
        testsupport::runTask(c.fetchGarages(QStringLiteral("dem")));
        testsupport::runTask(c.fetchGarages(QString()));
        // No time was advanced, so the request can only come from the empty search, which skips
        // the wait. It leaves the search key out altogether instead of sending it empty, and its
        // result goes into the business list of the home controller.
        QCOMPARE(f.count(kGarages), before + 1);
        QVERIFY(!hometest::keysOf(f.last(kGarages)).contains(QStringLiteral("search")));
        QCOMPARE(c.garagePage.get(), 0);
        QVERIFY(!c.isLoadingGarages.get());
        QCOMPARE(f.home().userGarageList.size(), qsizetype(1));
        // The text typed before the field was cleared is not searched afterwards.
        f.advance(1000);
        QCOMPARE(f.count(kGarages), before + 1);
    }

    void failedGarageSearchIsQuiet_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("no route") << 404;
    }
    void failedGarageSearchIsQuiet() {
        QFETCH(int, status);
        Booking f;
        auto& c = f.make();
        f.answer(kGarages, R"({"status":0})", status);
        // Called without a text, the search runs at once. After a failure the loading flag must
        // still be cleared, or the form would go on showing a running search, and no toast may
        // appear.
        testsupport::runTask(c.fetchGarages());
        QVERIFY(!c.isLoadingGarages.get());
        QCOMPARE(f.window.toast(), QString());
    }

    void initSearchesOnlyWhenTheHomeFoundNoBusiness_data() {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("searches");
        QTest::newRow("home list filled") << true << 0;
        QTest::newRow("home list empty") << false << 1;
    }
    void initSearchesOnlyWhenTheHomeFoundNoBusiness() {
        QFETCH(bool, filled);
        QFETCH(int, searches);
        Booking f;
        f.answer(kGarages, R"({"status":1,"garage":[]})");
        // The home controller is registered before make(), so that the form picks up this very
        // instance, as the comparison of the two below confirms. Its own first load has to end
        // before the list is filled and the baseline is taken, otherwise its requests could be
        // counted as searches of the form.
        auto home = platform::state::Registry::instance().put<corvane::GenericUserHomeController>(
            [] { return std::make_shared<corvane::GenericUserHomeController>(); });
        QVERIFY(hometest::spinUntil([&] { return !home->isInitialLoading.get(); }));
        bookingtest::settle();
        if (filled)
            home->userGarageList.assignAll({bookingtest::garage(1, QStringLiteral("Demo"))});
        const int before = f.count(kGarages);
        auto& c = f.make();
        QCOMPARE(c.userHomeController, home);
        // The result is ignored on purpose, as the count below decides. When one search is
        // expected, the wait ends as soon as it arrives. When none is expected, the whole 300 is
        // spent giving a wrong request time to show up.
        hometest::spinUntil([&] { return f.count(kGarages) > before; }, searches > 0 ? 5000 : 300);
        bookingtest::settle(20);
        QCOMPARE(f.count(kGarages), before + searches);
    }

    void selectingAGarage_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("named") << "Demo Garage";
        QTest::newRow("without a name") << "";
    }
    void selectingAGarage() {
        QFETCH(QString, name);
        Booking f;
        auto& c = f.make();
        c.garageError.set(true);
        corvane::SalesGarageAddListGarage garage;
        garage.id = 3;
        // For the empty row the name stays unset instead of being set to an empty text. The field
        // must then lose "old", and the business still counts as a successful pick.
        if (!name.isEmpty())
            garage.businessName = name;
        c.garageNameController.setText(QStringLiteral("old"));
        c.selectGarage(garage);
        QCOMPARE(c.selectedGarage.get()->id, std::optional<qint64>(3));
        QCOMPARE(c.garageNameController.text(), name);
        QVERIFY(!c.garageError.get());
        QVERIFY(c.garageSuccess.get());
    }

    // --- Categories ---

    void categoryTicksFollowTheListLength_data() {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QList<bool>>("ticks");
        // The ticks start as {false, true, true}. Three loaded categories leave them alone, while
        // two give {false, false} and not the shortened {false, true}, because old ticks could
        // belong to other categories in a list of another length.
        QTest::newRow("same length keeps ticks") << 3 << QList<bool>({false, true, true});
        QTest::newRow("another length starts over") << 2 << QList<bool>({false, false});
        QTest::newRow("no categories") << 0 << QList<bool>();
    }
    void categoryTicksFollowTheListLength() {
        QFETCH(int, loaded);
        QFETCH(QList<bool>, ticks);
        Booking f;
        f.answer(kCategories, categoriesAnswer(loaded));
        auto& c = f.make();
        c.categorySelectionList.assignAll({false, true, true});
        testsupport::runTask(c.fetchBusinessCategories());
        QCOMPARE(f.count(kCategories), 1);
        QCOMPARE(c.categorySelectionList.get(), ticks);
        QVERIFY(!c.isLoading.get());
    }

    void failedCategoryLoadClearsTheFlag() {
        Booking f;
        f.answer(kCategories, R"({"status":0})", 500);
        auto& c = f.make();
        f.shared().businessCategoryList.assignAll(
            {bookingtest::category(1, QStringLiteral("Garage"))});
        // Two ticks against one category force a resize even though the load fails. The first tick
        // is true so that a fresh start, {false}, can be told from a mere shortening, which would
        // give {true}.
        c.categorySelectionList.assignAll({true, false});
        testsupport::runTask(c.fetchBusinessCategories());
        QVERIFY(!c.isLoading.get());
        // Sized to what the shared list still holds.
        QCOMPARE(c.categorySelectionList.get(), QList<bool>({false}));
    }

    // --- Product name suggestions ---

    void nameSuggestionsFromTwoCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("requests");
        QTest::newRow("one character") << "m" << 0;
        // The length is taken after trimming, so these three typed characters count as one and
        // send nothing.
        QTest::newRow("one character with spaces") << " m " << 0;
        QTest::newRow("two characters") << "mo" << 1;
    }
    void nameSuggestionsFromTwoCharacters() {
        QFETCH(QString, typed);
        QFETCH(int, requests);
        Booking f;
        f.answer(kProducts, productsAnswer({QStringLiteral("Mobile")}));
        auto& c = f.make();
        // The old product makes it visible that a text which is too short empties the shared
        // product list.
        f.shared().dashboardProductList.assignAll({bookingtest::product(9, QStringLiteral("Old"))});
        c.onProductNameChanged(typed);
        // No f.advance() is needed here, since the name search does not wait for a pause in typing
        // as the brand search does. For rows without a request, the wait runs its full 300 to
        // catch one sent by mistake.
        hometest::spinUntil([&] { return f.count(kProducts) > 0; }, requests > 0 ? 5000 : 300);
        QVERIFY(c.isTypingProductName().get());
        QCOMPARE(f.count(kProducts), requests);
        if (requests == 0) {
            QVERIFY(f.shared().dashboardProductList.isEmpty());
            return;
        }
        // A counted request only proves that the search was sent, so the suggestions need a wait
        // of their own.
        QVERIFY(hometest::spinUntil([&] { return !c.productSuggestions().isEmpty(); }));
        QCOMPARE(hometest::textOf(f.last(kProducts), "search"), typed.trimmed());
        QCOMPARE(hometest::textOf(f.last(kProducts), "page"), QStringLiteral("1"));
        QCOMPARE(names(c.productSuggestions().get()), QStringList{"Mobile"});
    }

    void onlyTheNewestNameSearchFillsTheSuggestions() {
        Booking f;
        auto& c = f.make();
        const QString path = QStringLiteral("/api/") + kProducts;
        // Held answers are handed out in the order they were queued, so "mo" gets Mouse and "mob"
        // gets Mobile. Waiting for the first request to be held before typing again keeps that
        // pairing fixed.
        f.queueHeld(kProducts, productsAnswer({QStringLiteral("Mouse")}));
        f.queueHeld(kProducts, productsAnswer({QStringLiteral("Mobile")}));
        c.onProductNameChanged(QStringLiteral("mo"));
        QVERIFY(f.env.server.waitForHeld(path, 1));
        c.onProductNameChanged(QStringLiteral("mob"));
        QVERIFY(f.env.server.waitForHeld(path, 2));
        // The newer answer first, then the older one: the older fills nothing.
        QVERIFY(f.env.server.releaseNewestHeld(path));
        QVERIFY(hometest::spinUntil([&] { return !c.productSuggestions().isEmpty(); }));
        QCOMPARE(names(c.productSuggestions().get()), QStringList{"Mobile"});
        QVERIFY(f.env.server.releaseHeld(path));
        // The late answer needs time to reach the controller. Without this pause the next check
        // could pass merely because Mouse had not been handled yet.
        bookingtest::settle(20);
        QCOMPARE(names(c.productSuggestions().get()), QStringList{"Mobile"});
    }

    void anAnswerAfterTheNameWasDeletedFillsNothing() {
        Booking f;
        auto& c = f.make();
        const QString path = QStringLiteral("/api/") + kProducts;
        f.queueHeld(kProducts, productsAnswer({QStringLiteral("Mobile")}));
        c.onProductNameChanged(QStringLiteral("mob"));
        QVERIFY(f.env.server.waitForHeld(path, 1));
        c.onProductNameChanged(QString());
        QVERIFY(c.productSuggestions().isEmpty());
        QVERIFY(f.env.server.releaseHeld(path));
        // The late answer still fills the shared product list, which serves here as the sign that
        // it was handled. Only after that does an empty suggestion list prove that the answer was
        // kept out of it.
        QVERIFY(hometest::spinUntil([&] { return !f.shared().dashboardProductList.isEmpty(); }));
        bookingtest::settle(20);
        QVERIFY(c.productSuggestions().isEmpty());
    }

    void typingKeepsOrDropsThePick_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("another name") << "Fridge X" << false;
        // The typed text is compared with the picked name without regard to case or outer spaces,
        // so "  fridge " still means Fridge and keeps the pick.
        QTest::newRow("same name in another case, spaced") << "  fridge " << true;
        QTest::newRow("emptied") << "   " << false;
    }
    void typingKeepsOrDropsThePick() {
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        Booking f;
        // Typing a name of two or more characters sends a search, so an empty product answer is
        // prepared for it.
        f.answer(kProducts, productsAnswer({}));
        auto& c = f.make();
        c.selectProduct(bookingtest::product(4, QStringLiteral("Fridge")));
        // A suggestion is put in so that clearing it can be seen. Blank text must remove it along
        // with the pick.
        c.productSuggestions().add(bookingtest::product(5, QStringLiteral("Fan")));
        c.productNameError().set(true);
        c.onProductNameChanged(typed);
        QCOMPARE(c.selectedProduct().get().has_value(), kept);
        QVERIFY(!c.productNameError().get());
        if (typed.trimmed().isEmpty())
            QVERIFY(c.productSuggestions().isEmpty());
        // A search started by the typed text gets time to finish before the fixture goes away.
        bookingtest::settle(20);
    }

    void pickingAProduct_data() {
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("brandName");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<bool>("brandMarked");
        // The manufacturer wins over the brand name, and the brand name is used only when the
        // manufacturer is empty. Both are trimmed, so " LG " becomes "LG". With neither, the typed
        // brand stays and gets no success mark, since the pick did not confirm it.
        QTest::newRow("maker") << " LG "
                               << "Lucky"
                               << "LG" << true;
        QTest::newRow("only brand name") << ""
                                         << " Lucky "
                                         << "Lucky" << true;
        QTest::newRow("neither keeps the typed brand") << ""
                                                       << ""
                                                       << "typed brand" << false;
    }
    void pickingAProduct() {
        QFETCH(QString, manufacturer);
        QFETCH(QString, brandName);
        QFETCH(QString, brand);
        QFETCH(bool, brandMarked);
        Booking f;
        auto& c = f.make();
        c.productBrandController().setText(QStringLiteral("typed brand"));
        c.productNameError().set(true);
        const auto picked =
            bookingtest::product(4, QStringLiteral("Fridge"), manufacturer, brandName);
        // The tap goes through the base type to check that code knowing only
        // GenericJobsheetController still fills the fields and marks of the booking form.
        corvane::GenericJobsheetController& base = c;
        base.onProductNameSuggestionTap(picked);
        QCOMPARE(c.productNameController().text(), QStringLiteral("Fridge"));
        QCOMPARE(c.selectedProduct().get()->id, std::optional<qint64>(4));
        QVERIFY(!c.productNameError().get());
        QVERIFY(c.productNameSuccess().get());
        QCOMPARE(c.productBrandController().text(), brand);
        QCOMPARE(c.productBrandSuccess().get(), brandMarked);
    }

    void searchAllAndByServiceIgnoreTheLength() {
        Booking f;
        f.answer(kProducts, productsAnswer({QStringLiteral("Mobile")}));
        auto& c = f.make();
        // Loading all items sends the service id with neither a search text nor a core service id.
        testsupport::runTask(c.fetchAllItems(QStringLiteral("7")));
        QCOMPARE(f.count(kProducts), 1);
        const auto request = f.last(kProducts);
        QVERIFY(!hometest::keysOf(request).contains(QStringLiteral("search")));
        QVERIFY(!hometest::keysOf(request).contains(QStringLiteral("core_service_id")));
        QCOMPARE(hometest::textOf(request, "service_id"), QStringLiteral("7"));
        // With fetchAll set, even the single character "a" is searched, although typing one
        // character into the name field sends nothing.
        testsupport::runTask(c.searchProductServiceList(
            corvane::ProductServiceSearch{.query = QStringLiteral("a"), .fetchAll = true}));
        QCOMPARE(f.count(kProducts), 2);
        QCOMPARE(hometest::textOf(f.last(kProducts), "search"), QStringLiteral("a"));
    }

    // --- Brand suggestions ---

    void brandSuggestionsWaitForTheLastKey() {
        Booking f;
        f.answer(kBrands, R"({"status":1,"brand":[{"brand_manufacturer":"Bosch"}]})");
        auto& c = f.make();
        // Every key restarts the wait, so the keys at 0, 200 and 400 lead to one request at 900.
        // At 899 nothing has been sent, though the typing flag is already set. The last text "bos
        // " is trimmed to "bos" before it is sent.
        c.onProductBrandChanged(QStringLiteral("b"));
        f.advance(200);
        c.onProductBrandChanged(QStringLiteral("bo"));
        f.advance(200);
        c.onProductBrandChanged(QStringLiteral("bos "));
        f.advance(499);
        QCOMPARE(f.count(kBrands), 0);
        QVERIFY(c.isTypingProductBrand().get());
        f.advance(1);
        QVERIFY(hometest::spinUntil([&] { return !c.brandSuggestions.isEmpty(); }));
        QCOMPARE(f.count(kBrands), 1);
        QCOMPARE(hometest::textOf(f.last(kBrands), "search"), QStringLiteral("bos"));
        QVERIFY(!hometest::keysOf(f.last(kBrands)).contains(QStringLiteral("core_service_id")));
        QCOMPARE(c.brandSuggestions.get().first().brandManufacturer, QStringLiteral("Bosch"));
    }

    void failedBrandRequestKeepsTheSuggestions() {
        Booking f;
        f.answer(kBrands, R"({"status":0})", 500);
        auto& c = f.make();
        corvane::ProductBrand shown;
        shown.brandManufacturer = QStringLiteral("Bosch");
        c.brandSuggestions.add(shown);
        c.onProductBrandChanged(QStringLiteral("li"));
        f.advance(500);
        // This only shows that the request reached the server. The pause after it lets the failure
        // be handled, so that the remaining suggestion proves something.
        QVERIFY(hometest::spinUntil([&] { return f.count(kBrands) == 1; }));
        bookingtest::settle(20);
        QCOMPARE(c.brandSuggestions.size(), qsizetype(1));
    }

    void onlyTheNewestBrandRequestFills() {
        Booking f;
        auto& c = f.make();
        const QString path = QStringLiteral("/api/") + kBrands;
        f.queueHeld(kBrands, R"({"status":1,"brand":[{"brand_manufacturer":"Old"}]})");
        f.queueHeld(kBrands, R"({"status":1,"brand":[{"brand_manufacturer":"New"}]})");
        c.onProductBrandChanged(QStringLiteral("ol"));
        // The full wait has to pass after each text. Otherwise "ne" would replace the waiting
        // "ol", and there would be no older request whose answer could arrive late.
        f.advance(500);
        QVERIFY(f.env.server.waitForHeld(path, 1));
        c.onProductBrandChanged(QStringLiteral("ne"));
        f.advance(500);
        QVERIFY(f.env.server.waitForHeld(path, 2));
        // The answer "New" is released first and fills the list. "Old" follows and must not
        // replace it, although its request also succeeded.
        QVERIFY(f.env.server.releaseNewestHeld(path));
        QVERIFY(hometest::spinUntil([&] { return !c.brandSuggestions.isEmpty(); }));
        QVERIFY(f.env.server.releaseHeld(path));
        QVERIFY(hometest::spinUntil([&] { return f.env.server.requests().size() > 0; }));
        bookingtest::settle(20);
        QCOMPARE(c.brandSuggestions.get().first().brandManufacturer, QStringLiteral("New"));
    }

    void brandErrorStaysWhileValidationShows() {
        Booking f;
        auto& c = f.make();
        c.productBrandError().set(true);
        // While validation is showing, typing a brand does not clear its error. Once the flag is
        // off, the next change clears it.
        c.isValidationTriggered.set(true);
        c.onProductBrandChanged(QStringLiteral("x"));
        QVERIFY(c.productBrandError().get());
        c.isValidationTriggered.set(false);
        c.onProductBrandChanged(QStringLiteral("xy"));
        QVERIFY(!c.productBrandError().get());
    }

    void tappingABrand_data() {
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("text");
        QTest::newRow("named") << " Bosch "
                               << "Bosch";
        // A manufacturer of only spaces is empty after trimming, so the tap leaves the typed text
        // in place and sets no success mark.
        QTest::newRow("blank keeps the text") << "  "
                                              << "typed";
    }
    void tappingABrand() {
        QFETCH(QString, manufacturer);
        QFETCH(QString, text);
        Booking f;
        auto& c = f.make();
        c.productBrandController().setText(QStringLiteral("typed"));
        corvane::ProductBrand brand;
        brand.brandManufacturer = manufacturer;
        c.onProductBrandSuggestionTap(brand);
        QCOMPARE(c.productBrandController().text(), text);
        // The expected mark is derived from the text, which works only as long as no row expects a
        // brand that is itself called "typed".
        QCOMPARE(c.productBrandSuccess().get(), text != QLatin1String("typed"));
    }

    // --- Ticks, texts and marks ---

    void noTickedSubCategoryReturnsToTheGarageFlow() {
        Booking f;
        auto& c = f.make();
        f.shared().businessSubCategoryList.assignAll(
            {bookingtest::subCategory(1, QStringLiteral("HOME APPLIANCES")),
             bookingtest::subCategory(2, QStringLiteral("SOLAR SERVICE"))});
        // Ticks belong to subcategories by index, so {false, true} picks the second one, SOLAR
        // SERVICE, and switches the form to the product flow.
        c.subCategorySelectionList.assignAll({false, true});
        c.updateCoreBusinessController();
        QCOMPARE(c.coreBusiness.get(), QStringLiteral("SOLAR SERVICE"));
        QVERIFY(c.isCoreBusinessProductFlow());
        QVERIFY(c.coreBusinessSuccess.get());
        // With every tick removed, the value, the shown text and the success mark must all be
        // reset. The form then falls back to the garage flow and does not stay in the product flow
        // of the last choice.
        c.subCategorySelectionList.assignAll({false, false});
        c.updateCoreBusinessController();
        QCOMPARE(c.coreBusiness.get(), QString());
        QCOMPARE(c.coreBusinessController.text(), QString());
        QVERIFY(!c.coreBusinessSuccess.get());
        QVERIFY(c.isCoreBusinessGarageFlow());
    }

    void categoryNamesJoinInListOrder() {
        Booking f;
        auto& c = f.make();
        corvane::CategoryData unnamed;
        unnamed.id = 3;
        f.shared().businessCategoryList.assignAll(
            {bookingtest::category(1, QStringLiteral("Garage")),
             bookingtest::category(2, QStringLiteral("Shop")), unnamed});
        // The ticked third category has no name but still takes part in the join, so "Garage", the
        // separator and an empty name give "Garage, ". The unticked Shop adds neither a name nor a
        // separator.
        c.categorySelectionList.assignAll({true, false, true});
        c.natureOfBusinessError.set(true);
        c.updateNatureOfBusinessController();
        QCOMPARE(c.natureOfBusinessController.text(), QStringLiteral("Garage, "));
        QVERIFY(c.natureOfBusinessSuccess.get());
        QVERIFY(!c.natureOfBusinessError.get());
    }

    void serviceTextAndMarks_data() {
        QTest::addColumn<QList<qint64>>("chosen");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("success");
        QTest::addColumn<qint64>("draftService");
        // The text follows the order of the shared list, 5 before 7, although 7 was chosen first.
        // The draft service is 7, the first id in the chosen list.
        QTest::newRow("two chosen, shared order")
            << QList<qint64>({7, 5}) << ""
            << "Fitting, Balancing" << false << true << qint64(7);
        // An empty choice is an error only if a service text was showing before. In the next row
        // the field holds a single space, which counts as nothing shown, so neither mark is set.
        QTest::newRow("last one removed while shown") << QList<qint64>() << "Fitting"
                                                      << "" << true << false << qint64(0);
        QTest::newRow("none chosen, nothing shown") << QList<qint64>() << " "
                                                    << "" << false << false << qint64(0);
    }
    void serviceTextAndMarks() {
        QFETCH(QList<qint64>, chosen);
        QFETCH(QString, shownBefore);
        QFETCH(QString, text);
        QFETCH(bool, error);
        QFETCH(bool, success);
        QFETCH(qint64, draftService);
        Booking f;
        auto& c = f.make();
        f.shared().businessServiceList.assignAll(
            {bookingtest::service(5, QStringLiteral("Fitting")),
             bookingtest::service(6, QStringLiteral("Alignment")),
             bookingtest::service(7, QStringLiteral("Balancing"))});
        // The old text must be in place before the update, because the update looks at it to
        // decide whether an empty choice is an error.
        c.serviceNameController.setText(shownBefore);
        // No service has the id 99, so a draft id that was not replaced or cleared would show up.
        // The check below reads an unset id as 0, which is what the rows without a choice expect.
        c.draftServiceId = 99;
        c.selectedServiceIds.assignAll(chosen);
        c.updateServiceNameController();
        QCOMPARE(c.serviceNameController.text(), text);
        QCOMPARE(c.serviceNameError.get(), error);
        QCOMPARE(c.serviceNameSuccess.get(), success);
        QCOMPARE(c.draftServiceId.value_or(0), draftService);
    }

    void servicesLoadSizesTicksAndChecksTheText() {
        Booking f;
        f.answer(QStringLiteral("register_servicelist"),
                 R"({"status":1,"data":[{"id":5,"name":"Fitting"},{"id":6,"name":"Wash"}]})");
        f.answer(QStringLiteral("sub_categorylist"),
                 R"({"status":1,"data":[{"id":9,"name":"TYRE SHOP"}]})");
        auto& c = f.make();
        // A service text is shown while no service is chosen. Loading the services runs the same
        // check as removing the last choice, so the error mark appears although the load itself
        // succeeds.
        c.serviceNameController.setText(QStringLiteral("Fitting"));
        testsupport::runTask(c.fetchBusinessServices(9));
        QCOMPARE(
            hometest::textOf(f.last(QStringLiteral("register_servicelist")), "sub_category_id"),
            QStringLiteral("9"));
        // The two loaded services give two unset ticks. The text "Fitting" matches one of them by
        // name, but that does not tick it.
        QCOMPARE(c.serviceSelectionList.get(), QList<bool>({false, false}));
        QVERIFY(c.serviceNameError.get());
        QVERIFY(!c.isLoading.get());
        // The subcategories are requested by the id of their category, here 2, and get a tick list
        // of their own, sized to the single entry in the answer.
        testsupport::runTask(c.fetchBusinessSubCategories(2));
        QCOMPARE(hometest::textOf(f.last(QStringLiteral("sub_categorylist")), "category_id"),
                 QStringLiteral("2"));
        QCOMPARE(c.subCategorySelectionList.get(), QList<bool>({false}));
        QVERIFY(!c.isLoading.get());
    }
};

// The test class is defined in this source file and not in a header, so the .moc file has to be
// included after it to bring in the code that Q_OBJECT needs.
VELKORA_TEST(BookingLookupsTest)
#include "tst_booking_lookups.moc"
