// Catalogue items made from the selection: quick creation by name (the new id, a second
// reload, the row made from the answer, the pick by name, refusals and transport failures),
// and the catalogue form opened as a page, its controller registered under its tag only while
// it is open, with the added item picked and an edited one refreshed among the picks.
#include "selection_rows.h"
#include "selection_test_env.h"
#include "selection_toast_window.h"

#include "corvane/core/constants.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "support/refused_port.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::CatalogueFormPage;
using corvane::GenericProductServiceController;
using corvane::GenericServiceSelectionController;
using selectiontest::Env;
using selectiontest::ids;
using selectiontest::kParts;
using selectiontest::kServices;
using selectiontest::page;
using selectiontest::row;
using selectiontest::services;

namespace {

// These are bare endpoint names; Env puts /api/ in front of them both when setting answers and
// when counting requests.
const QString kServiceCreate = QStringLiteral("service_create");
const QString kPartCreate = QStringLiteral("product_create");

// Part rows are listed under vehicle_parts, although the endpoint asked for them is product_list.
QByteArray parts(const QList<QByteArray>& rows) {
    return page("vehicle_parts", rows);
}

} // namespace

// Quick creation runs to its end in one call: create, reload the list, pick the item. The form
// tests instead start an open call, wait until the builder has recorded the page, act on that
// page, and close it through AppNavigation before they await the call. A toast window gives both
// kinds a navigator to push onto and a place to read messages from.
class SelectionCatalogueTest : public QObject {
    Q_OBJECT
private:
    Env env;
    // Created after env is set up and destroyed before env is torn down, so the window and its
    // navigator live only while the fakes do.
    std::unique_ptr<selectiontest::ToastWindow> window;
    // The pages the selection asked for, newest last.
    QList<CatalogueFormPage> pages;
    // Goes through env because one test below replaces the controller halfway.
    GenericServiceSelectionController& selection() { return *env.selection; }

    // Runs the event loop until the form page was pushed (`count` pages in all).
    bool waitForPage(int count = 1) {
        // The count is a total since init, not the number of further pages, so waiting for a
        // second page needs count 2.
        return QTest::qWaitFor([this, count] { return pages.size() >= count; }, 5000);
    }
    // Looks up both the controller type and the tag, as the add and edit forms register the same
    // type under different tags.
    static bool tagged(const QString& tag) {
        return platform::state::Registry::instance().isRegistered<GenericProductServiceController>(
            tag);
    }

private slots:
    void init() {
        QVERIFY(env.setUp());
        window = std::make_unique<selectiontest::ToastWindow>();
        // A page under the form, so that the form can close.
        window->navigator.replaceAllNamed(QStringLiteral("/"));
        // Cleared for each data row too, since init runs before each of them and waitForPage
        // counts from zero.
        pages.clear();
        // The builder is static and so outlives any one controller. It captures this test object,
        // which is why cleanup must put an empty one back.
        GenericServiceSelectionController::setCatalogueFormPageBuilder(
            [this](const CatalogueFormPage& page) -> QWidget* {
                // A copy is kept so that a test can reach the form's controller and flags, while
                // the page on screen is only a blank widget.
                pages.append(page);
                return new QWidget;
            });
    }
    void cleanup() {
        // Removed first, so that nothing can build a page for a window that is about to go.
        GenericServiceSelectionController::setCatalogueFormPageBuilder({});
        window.reset();
        env.tearDown();
    }

    // ---- Quick creation ----

    void createdServiceIsPickedById() {
        // The new id stands at the top level of the answer, and the reloaded list contains it, so
        // one reload is enough.
        env.answer(kServiceCreate, R"({"status":1,"service_id":57})");
        env.answer(kServices, services({row(12, "Wash"), row(57, "Polish")}));
        // A search left over from earlier must not narrow the reload, or a new item that does not
        // match it would be missing from the list.
        selection().lastServiceSearch = QStringLiteral("pol");
        selection().newServiceController.get()->setText(QStringLiteral("Polish"));
        env.run(selection().serviceAdd(QStringLiteral("Polish")));
        QCOMPARE(Env::textAt(env.body(kServiceCreate), "name"), QStringLiteral("Polish"));
        QCOMPARE(env.count(kServices), 1);
        const auto reload = env.body(kServices);
        QCOMPARE(Env::textAt(reload, "page"), QStringLiteral("1"));
        const QString search = Env::textAt(reload, "search");
        // Both forms of no search are accepted: the key left out, or sent as null.
        QVERIFY(search == QStringLiteral("<absent>") || search == QStringLiteral("null"));
        QCOMPARE(ids(selection().selectedServices.get()), QList<qint64>{57});
        // The input is emptied after success, ready for the next name.
        QCOMPARE(selection().newServiceController.get()->text(), QString());
    }

    void createdItemMissingFromTwoReloadsIsMadeFromTheAnswer() {
        // The id comes as text here and must still be read as 57. The service object supplies what
        // is needed to build a row.
        env.answer(kServiceCreate,
                   R"({"status":1,"service_id":"57","service":{"id":57,"name":"Polish"}})");
        env.answer(kServices, services({row(12, "Wash")}));
        // Typed in lower case on purpose: the finished row must carry the answer's spelling,
        // Polish, not the typed one.
        env.run(selection().serviceAdd(QStringLiteral("polish")));
        // The first reload lacks id 57, so the list is asked for once more before the row is made
        // from the answer.
        QCOMPARE(env.count(kServices), 2);
        QCOMPARE(ids(selection().selectedServices.get()), QList<qint64>{57});
        const auto made = selection().selectedServices.get().constFirst();
        QCOMPARE(made.name, std::optional(QStringLiteral("Polish")));
        // The answer names no price, so the made row gets 0 rather than an empty value.
        QCOMPARE(made.price, std::optional(0.0));
        // The made row joins the end of the list as well as the picks, so the list shows what is
        // picked.
        QCOMPARE(ids(selection().serviceList.get()), (QList<qint64>{12, 57}));
    }

    void createdPartMadeFromTheAnswer() {
        // The id is found only inside the part object. That object has no name, so the row takes
        // the typed one, Brake pad, and stock_quantity 4 becomes the quantity text 4.
        env.answer(kPartCreate,
                   R"({"status":1,"part":{"id":81,"stock_quantity":4,"stock_maintain":"Yes"}})");
        env.answer(kParts, parts({row(12, "Filter")}));
        env.run(selection().vehicleProductsAdd(QStringLiteral("Brake pad")));
        QCOMPARE(ids(selection().selectedVehicleProducts.get()), QList<qint64>{81});
        // The made row is read from the end of the list, behind row 12 from the reload.
        const auto made = selection().vehicleproductList.get().constLast();
        QCOMPARE(made.name, std::optional(QStringLiteral("Brake pad")));
        QCOMPARE(made.price, std::optional(0.0));
        QCOMPARE(made.isFavourite, std::optional(QStringLiteral("0")));
        QCOMPARE(made.quantity, std::optional(QStringLiteral("4")));
        QCOMPARE(made.stockMaintain, std::optional(QStringLiteral("Yes")));
    }

    void answerWithoutIdPicksByName_data() {
        QTest::addColumn<bool>("part");
        QTest::newRow("service") << false;
        QTest::newRow("part") << true;
    }
    void answerWithoutIdPicksByName() {
        QFETCH(bool, part);
        env.answer(part ? kPartCreate : kServiceCreate, R"({"status":1})");
        // The spaces and capitals differ from the typed name on both sides, so the match succeeds
        // only if both names are trimmed and compared without case.
        env.answer(kServices, services({row(12, "Wash"), row(13, " Brake Check ")}));
        env.answer(kParts, parts({row(12, "Filter"), row(13, " Brake Check ")}));
        // The conditional evaluates one branch only, so a single creation is started even though
        // both lists have answers ready.
        auto adding = part ? selection().vehicleProductsAdd(QStringLiteral("brake check  "))
                           : selection().serviceAdd(QStringLiteral("brake check  "));
        env.run(std::move(adding));
        if (part)
            QCOMPARE(ids(selection().selectedVehicleProducts.get()), QList<qint64>{13});
        else
            QCOMPARE(ids(selection().selectedServices.get()), QList<qint64>{13});
    }

    void refusalsAndFailures_data() {
        QTest::addColumn<bool>("part");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("service refused with message")
            << false << QByteArray(R"({"status":0,"message":"Name taken"})") << 200 << "Name taken";
        QTest::newRow("service refused without message")
            << false << QByteArray(R"({"status":0})") << 200 << "Failed to add service";
        QTest::newRow("part refused without message")
            << true << QByteArray(R"({"status":0})") << 200 << "Failed to add part";
        // A refusal says so whatever its status: nothing is added.
        QTest::newRow("HTTP 500 says it failed")
            << true << QByteArray(R"({"status":1,"product_id":3})") << 500 << "Failed to add part";
        // The server's own reason is shown for an error status too. The HTTP 500 row has no
        // message and falls back to the general text, despite its status of 1 and its product id.
        QTest::newRow("HTTP 422 gives its reason")
            << false << QByteArray(R"({"status":0,"message":"Name is too long"})") << 422
            << "Name is too long";
    }
    void refusalsAndFailures() {
        QFETCH(bool, part);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, toast);
        env.answer(part ? kPartCreate : kServiceCreate, answer, status);
        env.run(part ? selection().vehicleProductsAdd(QStringLiteral("X"))
                     : selection().serviceAdd(QStringLiteral("X")));
        QCOMPARE(window->toastText(), toast);
        // A refused creation must not even reload; the sum covers both lists, whichever kind was
        // added.
        QCOMPARE(env.count(kServices) + env.count(kParts), 0);
        QVERIFY(selection().selectedServices.isEmpty());
        QVERIFY(selection().selectedVehicleProducts.isEmpty());
    }

    void transportFailureIsShown() {
        testsupport::RefusedPort port;
        // Replaces the API address from setUp for this test alone. Being a local, it ends before
        // cleanup resets the outer override.
        platform::config::AppConfig::ScopedOverride api(port.baseUrl(), port.baseUrl());
        env.run(selection().vehicleProductsAdd(QStringLiteral("X")));
        // Only the prefix is compared, because the rest is the network layer's wording. The size
        // check then makes sure that some reason follows it.
        QVERIFY2(window->toastText().startsWith(QStringLiteral("Failed to add part: ")),
                 qPrintable(window->toastText()));
        QVERIFY(window->toastText().size() > QStringLiteral("Failed to add part: ").size());
    }

    // ---- The catalogue form ----

    void addedServiceIsPickedUnderItsNewName() {
        // Set before the form opens, since the form's controller is expected to have received it,
        // as the text 6, by the time the page exists.
        selection().selectedEmployeeId.set(6);
        // The task is kept, not awaited: it finishes only after the form closes, so running it
        // here would wait for a back() that never comes.
        auto opening = selection().openAddService(nullptr, QStringLiteral("Brake"));
        QVERIFY(waitForPage());
        const CatalogueFormPage page = pages.constLast();
        QVERIFY(page.isService);
        QVERIFY(!page.isEdit);
        QVERIFY(tagged(GenericServiceSelectionController::kAddServiceTag));
        QCOMPARE(page.controller->nameController.text(), QStringLiteral("Brake"));
        QVERIFY(page.controller->isNamePrefilled);
        QCOMPARE(page.controller->employeeId, QStringLiteral("6"));
        // Renamed in the form and saved.
        page.controller->nameController.setText(QStringLiteral("Brake Service"));
        // The answer has to be in place before the form closes, because closing it as saved starts
        // the reload. The row differs from the name in the form by a space and by case, and must
        // still match.
        env.answer(kServices, services({row(12, "Wash"), row(31, " brake service")}));
        // The true result tells the waiting call that something was saved. The item is then looked
        // up by the form's final name, Brake Service, not by Brake, with which it was opened.
        QVERIFY(corvane::AppNavigation::back(true));
        env.run(std::move(opening));
        QCOMPARE(ids(selection().selectedServices.get()), QList<qint64>{31});
        // Once the call has ended the tag must be free again, or the next form could find the old
        // controller.
        QVERIFY(!tagged(GenericServiceSelectionController::kAddServiceTag));
    }

    void cancelledFormRemovesItsController_data() {
        QTest::addColumn<int>("kind"); // 0 add service, 1 add product, 2 edit service, 3 edit part
        QTest::addColumn<QString>("tag");
        QTest::newRow("add service") << 0 << GenericServiceSelectionController::kAddServiceTag;
        QTest::newRow("add product") << 1 << GenericServiceSelectionController::kAddProductTag;
        QTest::newRow("edit service") << 2 << GenericServiceSelectionController::kEditServiceTag;
        QTest::newRow("edit product") << 3 << GenericServiceSelectionController::kEditProductTag;
    }
    void cancelledFormRemovesItsController() {
        QFETCH(int, kind);
        QFETCH(QString, tag);
        // Only the chosen call is started. The kinds share one task type, so the steps after it
        // are the same for all four.
        QCoro::Task<> opening = [&]() {
            switch (kind) {
            case 0:
                return selection().openAddService(nullptr);
            case 1:
                return selection().openAddProduct(nullptr);
            case 2:
                return selection().openEditService(nullptr, selectiontest::serviceRow(10));
            default:
                return selection().openEditProduct(nullptr, selectiontest::partRow(20));
            }
        }();
        QVERIFY(waitForPage());
        QVERIFY(tagged(tag));
        // Closing without a result counts as cancelled, in contrast to back(true).
        QVERIFY(corvane::AppNavigation::back());
        env.run(std::move(opening));
        QVERIFY(!tagged(tag));
        // Nothing was saved, so neither list is fetched again.
        QCOMPARE(env.count(kServices) + env.count(kParts), 0);
    }

    void employeeWithoutTheRightOpensNothing() {
        // Signs in as an employee with no right granted, so the check has to stop the call before
        // a form is made.
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                         QStringLiteral("shop_employee"));
        // This can be awaited at once, as the refused call ends without a page to close.
        env.run(selection().openAddProduct(window->navigator.host(), QStringLiteral("Pad")));
        QVERIFY(pages.isEmpty());
        QVERIFY(!tagged(GenericServiceSelectionController::kAddProductTag));
        QVERIFY(window->toastText().contains(QStringLiteral("permission")));
    }

    void editedItemFollowsTheCatalogue_data() {
        QTest::addColumn<bool>("part");
        QTest::addColumn<double>("picked");
        QTest::addColumn<QString>("priceInput");
        QTest::addColumn<double>("after");
        // A service keeps its picked price; a part takes the catalogue's.
        QTest::newRow("service") << false << 450.0 << "450.0" << 450.0;
        // Picked at 450 against a catalogue price of 600, the part moves to 600 in both the item
        // and its input, while the service row above stays at 450.
        QTest::newRow("part") << true << 450.0 << "600.0" << 600.0;
    }
    void editedItemFollowsTheCatalogue() {
        QFETCH(bool, part);
        QFETCH(double, picked);
        QFETCH(QString, priceInput);
        QFETCH(double, after);
        int changes = 0;
        // Closed by hand before it is replaced, since tearDown closes only the controller held at
        // the end.
        env.selection->close();
        env.selection = Env::make({.onSelectionChanged = [&changes] { ++changes; }});
        const auto service = selectiontest::serviceRow(10, picked);
        const auto spare = selectiontest::partRow(20, picked);
        selection().serviceList.assignAll({service});
        selection().vehicleproductList.assignAll({spare});
        // Picked through the toggle, as a user would, instead of being added to the picks
        // directly. Settling afterwards runs what was deferred, so the inputs can be edited next.
        if (part)
            selection().toggleVehicleProductsSelection(spare);
        else
            selection().toggleServiceSelection(service);
        Env::settle();
        // The HSN input is then overwritten with 1111, a code neither catalogue row has, so that a
        // refreshed input can be told from an untouched one.
        const qint64 id = part ? 20 : 10;
        (part ? selection().getProductHsnController(id, {})
              : selection().getServiceHsnController(id, {}))
            ->setText(QStringLiteral("1111"));

        auto opening = part ? selection().openEditProduct(nullptr, spare)
                            : selection().openEditService(nullptr, service);
        QVERIFY(waitForPage());
        const CatalogueFormPage page = pages.constLast();
        QVERIFY(page.isEdit);
        QCOMPARE(page.isService, !part);
        // The id is handed to the form as text, so 10 arrives as the string 10.
        QCOMPARE(page.productServiceId, std::optional(QString::number(id)));
        QVERIFY(page.onFetchProductServiceDetail);
        // The changed rows are set only now, while the form is open, as if the edit had just been
        // saved.
        env.answer(kServices, services({row(10, "Service 10",
                                            R"("price":600,"hsn_code":"9987","gst_tax":"18")")}));
        env.answer(kParts,
                   parts({row(20, "Part 20", R"("price":600,"hsn_code":"8708","gst_tax":"28")")}));
        // Picking the item has already called the callback, so the count starts over here and
        // covers the refresh alone.
        changes = 0;
        QVERIFY(corvane::AppNavigation::back(true));
        env.run(std::move(opening));
        Env::settle();
        QVERIFY(!tagged(part ? GenericServiceSelectionController::kEditProductTag
                             : GenericServiceSelectionController::kEditServiceTag));
        const std::optional<double> price =
            part ? selection().selectedVehicleProducts.get().constFirst().price
                 : selection().selectedServices.get().constFirst().price;
        QCOMPARE(price, std::optional(after));
        const auto& inputs =
            part ? selection().vehicleProductPriceControllers : selection().priceControllers;
        // The input must agree with the item's price and is written with one decimal, so 600 reads
        // 600.0.
        QCOMPARE(inputs.value(id)->text(), priceInput);
        const auto& hsn =
            part ? selection().productHsnControllers : selection().serviceHsnControllers;
        // Unlike the price, the HSN code follows the catalogue for services too: 1111 gives way to
        // 9987, or to 8708 for the part.
        QCOMPARE(hsn.value(id)->text(), part ? QStringLiteral("8708") : QStringLiteral("9987"));
        // The owner has to hear of the refresh at least once; how many calls it takes is left
        // open.
        QVERIFY(changes >= 1);
    }
};

VELKORA_TEST(SelectionCatalogueTest)

#include "tst_selection_catalogue.moc"
