// The list side of the catalogue controller against the API double: reload with the owner
// tag, paging, search, delete with its confirmation, and the master data of the form.
#include "catalogue_fixture.h"

#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QTest>

using catalogtest::Fixture;
using catalogtest::ids;
using catalogtest::kProducts;
using corvane::DashboardShopProductListItems;
using corvane::GenericProductServiceController;

namespace {

const QString kServices = QStringLiteral("service_list");

// A page of catalogue rows {"id": first..} under `key`, with extra top-level members.
QByteArray page(const char* key, int n, int first = 1, const QByteArray& extra = {}) {
    // Ids run upwards from `first`: page("items", 2, 10) holds the rows 10 and 11. `extra` is raw
    // JSON text such as "\"total_page\":3", which the paging tests use to tell the controller how
    // many pages there are.
    return customertest::pageOf(key, n, first, extra);
}

void chooseServices(const QList<int>& chosen) {
    // Tests call this only when a profile is wanted. Until then no profile controller is
    // registered here, which is a different case from one with an empty selection; coreServiceId()
    // covers both.
    auto profile = platform::state::Registry::instance().put<corvane::ProfileDetailController>(
        [] { return std::make_shared<corvane::ProfileDetailController>(); });
    profile->selectedServiceIds.assignAll(chosen);
}

DashboardShopProductListItems itemWithId(qint64 id) {
    DashboardShopProductListItems item;
    item.id = id;
    return item;
}

} // namespace

// Each test function builds its own Fixture, so no controller or request count carries over from
// one data row to the next. The Fixture destructor closes the controller before its environment
// member is destroyed. Requests are judged by what the double recorded, results by the list the
// controller shows.
class CatalogueListSideTest : public QObject {
    Q_OBJECT

private slots:
    void gettersFollowTheKind() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // The addresses are compared, not the contents: the getters must hand out the very state
        // held by the list controller, and a copy would fail. Flipping isService after onInit must
        // redirect all three at once, so the kind has to be looked up on each call.
        QCOMPARE(&c.productServiceList(), &f.lists().dashboardProductList);
        QCOMPARE(&c.isLoading(), &f.lists().isDashboardProductLoading);
        QCOMPARE(&c.isLoadingMoreProductServices(), &f.lists().isDashboardProductLoadingMore);
        c.isService.set(true);
        QCOMPARE(&c.productServiceList(), &f.lists().accountServiceList);
        QCOMPARE(&c.isLoading(), &f.lists().isAccountServiceLoading);
        QCOMPARE(&c.isLoadingMoreProductServices(), &f.lists().isAccountServiceLoadingMore);
    }

    void reloadBody_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("kept");  // the tag the manage screen chose last
        QTest::addColumn<QString>("given"); // "-": none given
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("coreServiceId"); // "-": not sent
        // The tag is settled in steps: a given tag wins, otherwise the kept one is used, and an
        // empty kept tag becomes "All". In the row with chosen services "Own" is given over a kept
        // "All", so "Own" is sent, and the services 3 and 7 go out as "3,7". The last row chooses
        // service 3 as well, but the service list must not send it.
        QTest::newRow("product, kept Own") << false << "Own"
                                           << "-" << QList<int>{} << "Own"
                                           << "-";
        QTest::newRow("product, fresh start") << false << "All"
                                              << "-" << QList<int>{} << "All"
                                              << "-";
        QTest::newRow("product, kept tag emptied") << false << ""
                                                   << "-" << QList<int>{} << "All"
                                                   << "-";
        QTest::newRow("product, chosen services") << false << "All"
                                                  << "Own" << QList<int>{3, 7} << "Own"
                                                  << "3,7";
        QTest::newRow("service, kept Own") << true << "Own"
                                           << "-" << QList<int>{3} << "Own"
                                           << "-";
    }
    void reloadBody() {
        QFETCH(bool, service);
        QFETCH(QString, kept);
        QFETCH(QString, given);
        QFETCH(QList<int>, chosen);
        QFETCH(QString, tag);
        QFETCH(QString, coreServiceId);
        Fixture f;
        if (!chosen.isEmpty())
            chooseServices(chosen);
        GenericProductServiceController& c = f.make(service);
        // lists() goes through the controller, so this can only come after make(). It must also
        // come before the reload, which reads the kept tag when none is given.
        f.lists().ownerTag.set(kept);
        const QString endpoint = service ? kServices : kProducts;
        f.env.answer(endpoint, page(service ? "services" : "items", 2));
        // The "-" marker becomes nullopt, which keeps "no tag given" apart from a tag given as an
        // empty string.
        f.run(c.refreshProductServiceData(
            given == QLatin1String("-") ? std::nullopt : std::optional<QString>(given)));
        // The count comes first because sent() and keys() read the last recorded request and need
        // at least one. A failing QCOMPARE leaves the function, so they are not reached with an
        // empty list.
        QCOMPARE(f.count(endpoint), 1);
        QCOMPARE(f.sent(endpoint, "page"), QStringLiteral("1"));
        QCOMPARE(f.sent(endpoint, "owner_tag"), tag);
        // Absence is checked on the keys themselves, so a core_service_id sent with an empty value
        // fails here too.
        QCOMPARE(f.keys(endpoint).contains(QStringLiteral("core_service_id")),
                 coreServiceId != QLatin1String("-"));
        if (coreServiceId != QLatin1String("-"))
            QCOMPARE(f.sent(endpoint, "core_service_id"), coreServiceId);
        QVERIFY(!f.keys(endpoint).contains(QStringLiteral("search")));
        QCOMPARE(ids(c.productServiceList().get()), QList<qint64>({1, 2}));
    }

    // The product list asks for the services chosen in the profile.
    void coreServiceId() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        f.env.answer(kProducts, page("items", 1));
        // Reloads on each call and reads the newest request, so the three checks below each see
        // their own reload. nullopt means the key was left out altogether, not that it was sent
        // empty.
        const auto sentId = [&]() -> std::optional<QString> {
            f.run(c.refreshProductServiceData());
            if (!f.keys(kProducts).contains(QStringLiteral("core_service_id")))
                return std::nullopt;
            return f.sent(kProducts, "core_service_id");
        };
        QCOMPARE(sentId(), std::nullopt); // no profile registered
        chooseServices({});
        QCOMPARE(sentId(), std::nullopt);
        // The ids are deliberately not ascending: the expected "12,4" shows that they are joined
        // in the order chosen, without sorting.
        chooseServices({12, 4});
        QCOMPARE(sentId(), std::optional<QString>(QStringLiteral("12,4")));
    }

    void searchThenNextPage_data() {
        QTest::addColumn<bool>("service");
        QTest::newRow("products") << false;
        QTest::newRow("services") << true;
    }
    void searchThenNextPage() {
        QFETCH(bool, service);
        Fixture f;
        GenericProductServiceController& c = f.make(service);
        const QString endpoint = service ? kServices : kProducts;
        const char* key = service ? "services" : "items";
        // Queued answers are used up one per request, in order: row 1 for the empty search, row 2
        // for "filter", row 3 for its next page. With total_page 3 the controller still has pages
        // left when the test asks for page 2.
        f.env.queue(endpoint, page(key, 1, 1, "\"total_page\":3"));
        f.env.queue(endpoint, page(key, 1, 2, "\"total_page\":3"));
        f.env.queue(endpoint, page(key, 1, 3, "\"total_page\":3"));
        // A search is started, not awaited: there is no task to run, so the test has to wait for
        // the request and then for the loading flag to drop before it searches again.
        c.updateSearchProductService(QString());
        QVERIFY(f.env.waitFor(endpoint, 1));
        QVERIFY(!f.keys(endpoint).contains(QStringLiteral("search")));
        QVERIFY(customertest::spinUntil([&] { return !c.isLoading().get(); }));

        c.updateSearchProductService(QStringLiteral("filter"), QStringLiteral("Own"));
        QCOMPARE(c.searchQuery.get(), QStringLiteral("filter"));
        QVERIFY(f.env.waitFor(endpoint, 2));
        QCOMPARE(f.sent(endpoint, "search"), QStringLiteral("filter"));
        QCOMPARE(f.sent(endpoint, "owner_tag"), QStringLiteral("Own"));
        // A list of just row 2 proves that a new search replaces the rows of the previous one. The
        // wait is also needed before paging, since the next page builds on the first page of this
        // search.
        QVERIFY(customertest::spinUntil([&] {
            return c.productServiceList().size() == 1 && c.productServiceList().at(0).id == 2;
        }));

        // Only the tag is passed. The search text must come from searchQuery, and losing it would
        // mix unfiltered rows into a filtered list. Here rows are appended, so the list grows from
        // {2} to {2, 3}.
        f.run(c.loadMoreProductServices(QStringLiteral("Own")));
        QCOMPARE(f.count(endpoint), 3);
        QCOMPARE(f.sent(endpoint, "page"), QStringLiteral("2"));
        QCOMPARE(f.sent(endpoint, "search"), QStringLiteral("filter"));
        QCOMPARE(f.sent(endpoint, "owner_tag"), QStringLiteral("Own"));
        QCOMPARE(ids(c.productServiceList().get()), QList<qint64>({2, 3}));
    }

    void newestSearchWins() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // The older search gets the held answer with rows 10 and 11, the newer one gets row 20 at
        // once, so the answers arrive in the opposite order to the requests.
        f.env.queueHeld(kProducts, page("items", 2, 10));
        f.env.queue(kProducts, page("items", 1, 20));
        c.updateSearchProductService(QStringLiteral("oil"));
        // The first request must have reached the double before the second search starts;
        // otherwise the newer search could take the held answer and the order under test would be
        // lost.
        QVERIFY(f.env.waitForHeld(kProducts));
        c.updateSearchProductService(QStringLiteral("oil filter"));
        QVERIFY(f.env.waitFor(kProducts, 2));
        QCOMPARE(f.sent(kProducts, "search"), QStringLiteral("oil filter"));
        QVERIFY(customertest::spinUntil(
            [&] { return ids(c.productServiceList().get()) == QList<qint64>({20}); }));
        QVERIFY(f.env.release(kProducts));
        // Without settling, the next check could pass simply because the late answer had not been
        // read yet. After it, rows 10 and 11 have had their chance to overwrite row 20, and the
        // loading flag must be down as well.
        QVERIFY(f.settle());
        QCOMPARE(ids(c.productServiceList().get()), QList<qint64>({20}));
        QVERIFY(!c.isLoading().get());
    }

    void pagingEnds_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        // Paging can end in two ways: a page without rows when no total is given, or a page number
        // that has reached total_page, here page 2 of 2 although that page does hold a row.
        QTest::newRow("product page without rows")
            << false << page("items", 2) << QByteArray("{\"status\":1,\"items\":[]}");
        QTest::newRow("service page equal to total_page")
            << true << page("services", 1, 1, "\"total_page\":2")
            << page("services", 1, 2, "\"total_page\":2");
    }
    void pagingEnds() {
        QFETCH(bool, service);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        Fixture f;
        GenericProductServiceController& c = f.make(service);
        const QString endpoint = service ? kServices : kProducts;
        f.env.queue(endpoint, first);
        f.env.queue(endpoint, second);
        f.run(c.refreshProductServiceData());
        f.run(c.loadMoreProductServices(QStringLiteral("All")));
        QCOMPARE(f.count(endpoint), 2);
        // The end is known by now, so this call must finish without a request: the count stays at
        // 2.
        f.run(c.loadMoreProductServices(QStringLiteral("All")));
        QVERIFY(f.settle());
        QCOMPARE(f.count(endpoint), 2);
    }

    void deleteItem_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QByteArray>("answer"); // empty: HTTP 500 without a body
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("reload");
        QTest::newRow("No") << false << false << QByteArray() << ""
                            << "" << false;
        // The server's message is shown when there is one, otherwise a default text that names the
        // kind on success. The number 1, the text "true" and the boolean true all count as
        // success. Only success reloads the list; after a failure the rows stay as they are.
        QTest::newRow("status 1 with message")
            << false << true << QByteArray("{\"status\":1,\"message\":\"Part removed\"}")
            << "Part removed"
            << "success" << true;
        QTest::newRow("text true, product") << false << true << QByteArray("{\"status\":\"true\"}")
                                            << "Product Deleted successfully"
                                            << "success" << true;
        QTest::newRow("true, service")
            << true << true << QByteArray("{\"status\":true}") << "Service Deleted successfully"
            << "success" << true;
        QTest::newRow("status 0 with message")
            << false << true << QByteArray("{\"status\":0,\"message\":\"In use\"}") << "In use"
            << "error" << false;
        QTest::newRow("status 0 without message")
            << true << true << QByteArray("{\"status\":0}") << "Failed to delete"
            << "error" << false;
        QTest::newRow("no answer") << false << true << QByteArray() << "Failed to delete"
                                   << "error" << false;
    }
    void deleteItem() {
        QFETCH(bool, service);
        QFETCH(bool, yes);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(QString, kind);
        QFETCH(bool, reload);
        Fixture f;
        GenericProductServiceController& c = f.make(service);
        const QString endpoint =
            service ? QStringLiteral("service_delete") : QStringLiteral("product_delete");
        const QString list = service ? kServices : kProducts;
        f.lists().ownerTag.set(QStringLiteral("Own"));
        if (answer.isEmpty())
            f.env.answer(endpoint, "{}", 500);
        else
            f.env.answer(endpoint, answer);
        f.env.answer(list, page(service ? "services" : "items", 1));
        // Started rather than run to its end, because the task waits for the dialog and the test
        // has to press the button meanwhile.
        const auto deleting = catalogtest::start(c.deleteProductService(itemWithId(42)));
        QVERIFY(customertest::spinUntil([&f] { return f.dialog() != nullptr; }));
        const QString title =
            service ? QStringLiteral("Delete Service") : QStringLiteral("Delete Product");
        QStringList shown;
        for (const QLabel* label : f.dialog()->findChildren<QLabel*>())
            shown.append(label->text());
        QVERIFY2(shown.contains(title), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY(
            shown.contains(QStringLiteral("Are you sure you want to delete this ") +
                           (service ? QStringLiteral("service?") : QStringLiteral("product?"))));
        QVERIFY(f.answerDialog(yes));
        QVERIFY(customertest::spinUntil([&] { return deleting->done; }));
        // The rows that expect no delete or no reload rely on this: a count of 0 means something
        // only once any late request would have arrived.
        QVERIFY(f.settle());
        QCOMPARE(f.count(endpoint), yes ? 1 : 0);
        if (yes)
            QCOMPARE(f.sent(endpoint, service ? "service_id" : "product_id"), QStringLiteral("42"));
        QCOMPARE(f.env.app->toastText(), toast);
        if (!kind.isEmpty())
            QCOMPARE(f.env.app->toastKind(), kind);
        QCOMPARE(f.count(list), reload ? 1 : 0);
        if (reload)
            QCOMPARE(f.sent(list, "owner_tag"), QStringLiteral("Own"));
    }

    void oneDeleteAtATime() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        f.env.answer(QStringLiteral("product_delete"), "{\"status\":1}");
        f.env.answer(kProducts, page("items", 1));
        const auto first = catalogtest::start(c.deleteProductService(itemWithId(1)));
        // The first dialog has to be open before the second delete starts, since that is the state
        // in which the second must be turned away.
        QVERIFY(customertest::spinUntil([&f] { return f.dialog() != nullptr; }));
        // A second press while the dialog is open ends at once and asks nothing.
        const auto second = catalogtest::start(c.deleteProductService(itemWithId(2)));
        // Checked without running the event loop in between, so the refused delete must end before
        // it ever suspends. The id sent later is 1, which shows that the second item did not
        // replace the first.
        QVERIFY(second->done);
        QVERIFY(f.answerDialog(true));
        QVERIFY(customertest::spinUntil([&] { return first->done; }));
        QCOMPARE(f.count(QStringLiteral("product_delete")), 1);
        QCOMPARE(f.sent(QStringLiteral("product_delete"), "product_id"), QStringLiteral("1"));
        // Once it ended, the next delete asks again.
        corvane::AppDialogHelper::resetLock();
        const auto third = catalogtest::start(c.deleteProductService(itemWithId(3)));
        QVERIFY(f.answerDialog(false));
        QVERIFY(customertest::spinUntil([&] { return third->done; }));
    }

    void deleteWithoutAWindowIsCaught() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // From here on the fixture's dialog() and answerDialog() must not be used, as they go
        // through env.app.
        f.env.app.reset(); // no overlay host: the dialog cannot open
        testsupport::LogCapture log;
        f.run(c.deleteProductService(itemWithId(5)));
        QCOMPARE(log.withStart(QStringLiteral("Error deleting: ")).size(), qsizetype(1));
        QCOMPARE(f.count(QStringLiteral("product_delete")), 0);
    }

    void masterData_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("business");
        QTest::addColumn<int>("settingsStatus");
        QTest::addColumn<QStringList>("expected");
        const QStringList vehicle = {
            "account_setting_list",   "fuel_typelist",           "gear_typelist",
            "gst_tax_list",           "number_plate_color_list", "product_category_list",
            "shop_product_type_list", "vehicle_categorylist",    "vehicle_colorlist"};
        // The business name is matched without regard to case or surrounding spaces, and only a
        // match adds the vehicle lists. A service needs just the settings and the tax slabs, even
        // for a tyre shop. Failing settings must not stop the other loads.
        QTest::newRow("tyre shop in other letters") << false << " tyre shop " << 200 << vehicle;
        QTest::newRow("other business")
            << false << "GARAGE" << 200
            << QStringList{"account_setting_list", "gst_tax_list", "product_category_list",
                           "shop_product_type_list"};
        QTest::newRow("service") << true << "TYRE SHOP" << 200
                                 << QStringList{"account_setting_list", "gst_tax_list"};
        QTest::newRow("settings failing") << false << " tyre shop " << 500 << vehicle;
    }
    void masterData() {
        QFETCH(bool, service);
        QFETCH(QString, business);
        QFETCH(int, settingsStatus);
        QFETCH(QStringList, expected);
        Fixture f;
        GenericProductServiceController& c = f.make(service);
        c.coreBusinessName.set(business);
        f.env.answer(QStringLiteral("account_setting_list"),
                     "{\"status\":1,\"account_setting\":{\"is_gst\":\"on\",\"is_sub_gst\":1}}",
                     settingsStatus);
        f.env.answer(QStringLiteral("gst_tax_list"),
                     "{\"status\":1,\"data\":[{\"id\":1,\"gst_percentage\":\"18.00\"}]}");
        f.run(c.ensureMasterDataLoaded());
        QStringList called;
        for (const auto& request : f.env.server->requests())
            called.append(request.path.mid(QStringLiteral("/api/").size()));
        // Sorted because the order of the loads is not part of what is checked; the expected lists
        // are therefore written in alphabetical order.
        called.sort();
        QCOMPARE(called, expected);
        QCOMPARE(f.settings().isGstEnabled(), settingsStatus == 200);
        // Nothing is selected for a new item with an empty GST text.
        QCOMPARE(c.selectedGstTax.get(), std::nullopt);
    }

    void masterDataSelectsTheSlabOfAnItem() {
        Fixture f;
        GenericProductServiceController& c = f.make(false, true);
        // Set before the load, which looks for the slab matching this text. "18" must find
        // "18.00", so the values are compared as numbers, and the field then takes the slab's own
        // spelling. The 5 slab stands first in the answer so that merely taking the first one
        // would fail.
        c.gstTaxController.setText(QStringLiteral("18"));
        f.env.answer(QStringLiteral("account_setting_list"), "{\"status\":1}");
        f.env.answer(QStringLiteral("gst_tax_list"),
                     "{\"status\":1,\"data\":[{\"id\":1,\"gst_percentage\":\"5\"},"
                     "{\"id\":2,\"gst_percentage\":\"18.00\"}]}");
        f.run(c.ensureMasterDataLoaded());
        QVERIFY(c.selectedGstTax.get().has_value());
        QCOMPARE(c.selectedGstTax.get()->id, std::optional<qint64>(2));
        QCOMPARE(c.gstTaxController.text(), QStringLiteral("18.00"));
        // Loaded once: a second form sends neither the settings nor the slabs again.
        const qsizetype before = f.env.server->requests().size();
        f.run(c.ensureMasterDataLoaded());
        QVERIFY(f.settle());
        // Loads are skipped by what is already there. Product types and categories got no rows the
        // first time, so these two are asked for again, while the settings and slabs are not.
        QCOMPARE(f.env.server->requests().size(), before + 2); // types, categories still empty
        QCOMPARE(f.count(QStringLiteral("account_setting_list")), 1);
        QCOMPARE(f.count(QStringLiteral("gst_tax_list")), 1);
    }

    void fetchServicesSendsNothing() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // The task must still complete normally. Settling afterwards gives a request sent late the
        // time to show up before the list is checked for being empty.
        f.run(c.fetchServices(7));
        QVERIFY(f.settle());
        QVERIFY(f.env.server->requests().isEmpty());
    }
};

VELKORA_TEST(CatalogueListSideTest)
#include "tst_catalogue_list_side.moc"
