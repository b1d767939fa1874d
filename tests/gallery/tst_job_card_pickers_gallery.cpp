// Renders the job card pickers to PNG files under gallery/ beside this test program, for people
// to look at: the product list with one chosen, the new-product form, a page of nearby garages,
// the picked garage, and the draft job cards with one chosen.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/jobsheet/jobsheet_fixture.h"

#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/screen/jobsheet/draft_jobsheet_selection_widget.h"
#include "corvane/widget/screen/jobsheet/garage/ui/product_and_service_selection_card.h"
#include "corvane/widget/screen/jobsheet/garage_selection_widget.h"
#include "corvane/widget/screen/jobsheet/selected_garage_card.h"
#include "corvane/widget/text_editing_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using corvane::DraftJobsheetSelectionWidget;
using corvane::GarageSelectionWidget;
using corvane::ProductAndServiceSelectionCard;
using corvane::SelectedGarageCard;
using gallerytest::galleryDir;

namespace {

// Hosts one picker in a real window for as long as the page lives. The layout makes `content` a
// child of `window`, so it is deleted with the page; pass a widget made with new and don't delete
// it elsewhere. Anything the widget points to must be declared before the page, so that it is
// destroyed after it.
struct PickerPage {
    QWidget window;
    explicit PickerPage(QWidget* content) {
        window.setObjectName(QStringLiteral("galleryPage"));
        // The name selector limits the background to this window. A bare background rule would be
        // inherited by the picker's child widgets and change their looks.
        window.setStyleSheet(QStringLiteral("#galleryPage { background: #F7F6F2; }"));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(12, 12, 12, 12);
        layout->addWidget(content);
        // The stretch takes up the spare height, so a short picker stays at its natural size at
        // the top and isn't pulled to 900 pixels.
        layout->addStretch(1);
        window.resize(480, 900);
        window.show();
        QTest::qWait(60);
    }
    void save(const QString& name) {
        // Fits the height to what the content asks for now, while the width stays 480. It is
        // worked out at each save, because one page is saved in several states of different
        // height. The wait lets the new size be laid out before the grab.
        window.resize(480, window.sizeHint().height());
        QTest::qWait(30);
        QVERIFY(
            window.grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

corvane::CustomerListDataProductList owned(qint64 id, const QString& name, const QString& brand) {
    corvane::CustomerListDataProductList p;
    p.productId = id;
    p.name = name;
    p.brandManufacturer = brand;
    return p;
}

// One garage as the server would describe it. Distance and ratings are strings, while the id is a
// number, so the parser has to accept both forms.
const char* const kGarage =
    "{\"id\":7,\"business_name\":\"Speed Motors\",\"business_location\":\"MG Road, Pune\","
    "\"business_city\":\"Pune\",\"business_state\":\"Maharashtra\",\"distance_km\":\"2.4 km\","
    "\"category_name\":\"Garage\",\"sub_category_name\":\"Four wheeler\","
    "\"business_image\":[{\"image_url\":\"\"}],"
    "\"business_service\":[{\"service_name\":\"Car wash\"},{\"service_name\":\"Engine "
    "oil\"},{\"service_name\":\"Wheel alignment\"}],"
    "\"garage_reviews\":[{\"rating\":\"4\"},{\"rating\":\"5\"},{\"rating\":\"4\"}]}";

} // namespace

class JobCardPickersGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void productCard() {
        jobsheettest::Fixture f;
        // A reference to the controller that the fixture keeps, not a copy: what is set on `c`
        // reaches the card, which is built from f.c.
        auto& c = f.make(QStringLiteral("shop"));
        c.loginType.set(QStringLiteral("shop"));
        c.coreBusiness.set(QStringLiteral("HOME APPLIANCES"));
        corvane::SubCategoryServiceListData repair;
        repair.id = 3;
        repair.name = QStringLiteral("Repair");
        c.coreServiceList.assignAll({repair});
        c.selectedCoreService.set(repair);
        c.serviceOptionSuccess.set(true);
        corvane::CustomerListData customer;
        customer.id = 4;
        customer.productList = QList<corvane::CustomerListDataProductList>{
            owned(1, QStringLiteral("Refrigerator"), QStringLiteral("Cool Co")),
            owned(2, QStringLiteral("Washing Machine"), QStringLiteral("Clean Ltd"))};
        c.selectedCustomer.set(customer);
        // Repeats the id, name and brand of the first owned product, so the choice matches an
        // entry of the customer's list. An id other than 1 or 2 would match none.
        corvane::DashboardShopProductListItems chosen;
        chosen.id = 1;
        chosen.name = QStringLiteral("Refrigerator");
        chosen.brandManufacturer = QStringLiteral("Cool Co");
        c.selectedProduct().set(chosen);
        c.productNameError().set(false);
        // Built after the state is complete, so the first picture shows what the card makes of
        // existing values. The second picture instead changes the state under the same live card.
        PickerPage page(new ProductAndServiceSelectionCard(f.c));
        page.save(QStringLiteral("product_card_chosen"));

        // The chosen product is cleared before the form is filled, so the picture shows a new
        // product and not one laid over the earlier choice.
        c.selectedProduct().set(std::nullopt);
        c.productNameController().setText(QStringLiteral("Microwave"));
        c.brandNameController().setText(QStringLiteral("Heat Co"));
        c.productModelController.setText(QStringLiteral("MW-200"));
        c.isAddingNewProduct.set(true);
        // The success flags are set directly, in place of the input checks that would follow a
        // user's typing, so the fields appear as accepted.
        c.productNameSuccess().set(true);
        c.brandNameSuccess().set(true);
        QTest::qWait(30);
        page.save(QStringLiteral("product_card_new_product"));
    }

    void garagePicker() {
        jobsheettest::Fixture f;
        QByteArray items;
        for (int i = 1; i <= 7; ++i) {
            // The comma goes before each item but the first, so the text is a valid JSON array:
            // {...1},{...2} up to 7, with none at the end.
            if (i > 1)
                items += ',';
            items += "{\"id\":" + QByteArray::number(i) + ",\"business_name\":\"Garage " +
                     QByteArray::number(i) + "\",\"business_city\":\"Pune\"}";
        }
        // Seven garages with a total of 2 pages: the picker is told that more can follow the page
        // it shows.
        f.answer(QStringLiteral("user_garage_list"),
                 "{\"status\":1,\"garage\":[" + items + "],\"total_pages\":2}");
        auto home = std::make_shared<corvane::GenericUserHomeController>();
        // The list is fetched before the picker is built, so the first picture already has garages
        // to show.
        testsupport::runTask(home->fetchUserGarageList({.reset = true, .silent = true}));
        // The source below holds plain pointers to these five values. They are declared before
        // `page` and so outlive the widget that reads them; moving them after it would leave the
        // widget with dangling pointers while it is destroyed.
        platform::state::Rx<std::optional<corvane::SalesGarageAddListGarage>> selected;
        platform::state::Rx<QString> searchText;
        platform::state::Rx<bool> isSelected{false};
        platform::state::Rx<bool> loading{false};
        platform::state::Rx<int> pageIndex{0};
        GarageSelectionWidget::Source source;
        source.selectedGarage = &selected;
        source.garageSearchText = &searchText;
        source.isGarageSelected = &isSelected;
        source.isLoadingGarages = &loading;
        source.garagePageIndex = &pageIndex;
        source.home = home;
        PickerPage page(new GarageSelectionWidget(source));
        page.save(QStringLiteral("garage_picker_list"));
        // Selects by changing the shared value while the picker is on show, without a click. The
        // short wait then gives the widget time to swap the list for the picked garage.
        selected.set(corvane::SalesGarageAddListGarage::fromJson(
            platform::json::parseJsonObject(QByteArray(kGarage))));
        QTest::qWait(30);
        page.save(QStringLiteral("garage_picker_selected"));
    }

    void draftPicker() {
        platform::state::RxList<DraftJobsheetSelectionWidget::Draft> drafts;
        platform::state::Rx<std::optional<QString>> chosen;
        DraftJobsheetSelectionWidget::Draft a;
        a.id = 17;
        a.vehicleNumber = QStringLiteral("MH12AB1234");
        a.vehicleName = QStringLiteral("SEDAN");
        a.serviceName = QStringLiteral("General service");
        // Only the id is set, so the list also shows how a draft without vehicle or service
        // details looks.
        DraftJobsheetSelectionWidget::Draft b;
        b.id = 18;
        drafts.assignAll({a, b});
        // The choice is kept as text while the draft's id is the number 17, so the two match only
        // when the id is written out as "17".
        chosen.set(QStringLiteral("17"));
        PickerPage page(new DraftJobsheetSelectionWidget({&drafts, &chosen, {}}, {}));
        QTest::qWait(250);
        page.save(QStringLiteral("draft_picker_chosen"));
    }
};

VELKORA_TEST(JobCardPickersGalleryTest)
#include "tst_job_card_pickers_gallery.moc"
