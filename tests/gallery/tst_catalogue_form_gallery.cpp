// Renders the catalogue item form to PNG files under gallery/ beside this test program, for
// people to look at: a product add form of a business that charges GST (GST details shown) and
// the edit form of a service.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/productservice_form/catalogue_form_fixture.h"

#include "corvane/models/entity/hsn_code_data.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::galleryDir;

namespace {

// Each test opens a form through FormFixture, fills it, and grabs the form widget itself and not
// its window. Values go in by two routes: some are typed or pressed in fields found by name, as a
// user would do, and the rest are written to the controller's texts and observables. Before the
// grab, events settle and deferred deletions are carried out, so that widgets already replaced do
// not show. A failed QVERIFY in this helper leaves only the helper, but still marks the test as
// failed.
void saveCatalogueForm(QWidget* widget, const QString& name) {
    customertest::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// The percentage is kept as text, so "5" stays "5" and is not turned into a number on the way.
corvane::GstTaxData slab(qint64 id, const char* percentage) {
    corvane::GstTaxData one;
    one.id = id;
    one.gstPercentage = QString::fromLatin1(percentage);
    return one;
}

} // namespace

class CatalogueFormGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // The flag is reached through a static function and so outlives a single form. Clearing it
    // before each test keeps an earlier submit attempt from affecting how the next form shows its
    // fields.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void productAddFormWithGstDetails() {
        catformtest::FormFixture t;
        t.open(false, false, 1, 1);
        auto& lists = t.f.lists();
        // assignAll replaces the whole list, so these four slabs are the complete choice whatever
        // the list held before.
        lists.gstTaxList.assignAll({slab(1, "5"), slab(2, "12"), slab(3, "18"), slab(4, "28")});
        t.type("nameField", QStringLiteral("brake pads front"));
        t.type("sellingPriceField", QStringLiteral("1850.50"));
        t.press("unitField", QStringLiteral("Set"));
        t.f.c->hsnCodeController.setText(QStringLiteral("8708"));
        t.f.c->hsnDescription.set(QStringLiteral("Parts and accessories of motor vehicles"));
        // This is a new object with the same id and percentage as the fourth slab in the list, not
        // a reference into it. If the two differed, the form would hold a choice that its list
        // does not offer.
        t.f.c->selectedGstTax.set(slab(4, "28"));
        t.form->skuExpanded.set(true);
        saveCatalogueForm(t.form, QStringLiteral("catalogue_form_product_add_gst"));
    }

    void productSectionsOpen() {
        catformtest::FormFixture t;
        t.open(false, false);
        t.f.c->nameController.setText(QStringLiteral("Valve Cap Set"));
        t.f.c->sellingPriceController.setText(QStringLiteral("25.50"));
        t.f.c->serialNoFlag.set(QStringLiteral("Yes"));
        t.f.c->stockQtyController.setText(QStringLiteral("2"));
        // The quantity is passed to the controller as well as set as text. Both must carry the
        // same "2", or the field and the controller's stock state would disagree.
        t.f.c->updateStockQtyFromText(QStringLiteral("2"));
        t.f.c->warrantyController.setText(QStringLiteral("12"));
        // One row is added so that the specifications are not pictured without any entry.
        t.f.c->addSpecificationRow();
        // The array holds pointers to the form's own observables, so set(true) opens the five
        // sections themselves and not copies of their flags.
        for (auto* flag :
             {&t.form->skuExpanded, &t.form->stockExpanded, &t.form->marketplaceExpanded,
              &t.form->detailsExpanded, &t.form->descriptionExpanded})
            flag->set(true);
        // With all five sections open the form is very tall. The window is enlarged before saving,
        // because the save step lets the new layout settle and then grabs the form at that size.
        t.f.env.app->window.resize(560, 2600);
        saveCatalogueForm(t.form, QStringLiteral("catalogue_form_product_sections_open"));
    }

    void tyreShopAddProduct() {
        catformtest::FormFixture t;
        t.f.settings();
        t.openVehicleFlow(QStringLiteral("TYRE SHOP"));
        auto& lists = t.f.lists();
        corvane::FuelTypeFuelType petrol;
        petrol.id = 1;
        petrol.name = QStringLiteral("Petrol");
        corvane::FuelTypeFuelType diesel;
        diesel.id = 2;
        diesel.name = QStringLiteral("Diesel");
        // The choices are put in after the form has been opened, so it has to follow changes in
        // these lists and cannot rely on what they held at the start.
        lists.fuelTypeList.assignAll({petrol, diesel});
        corvane::VehicleColorVehicleColor white;
        white.id = 1;
        white.name = QStringLiteral("White");
        corvane::VehicleColorVehicleColor red;
        red.id = 2;
        red.name = QStringLiteral("Red");
        lists.vehicleColorList.assignAll({white, red});
        t.f.c->vehicleNameController.setText(QStringLiteral("Activa"));
        t.f.env.app->window.resize(560, 2400);
        saveCatalogueForm(t.form, QStringLiteral("catalogue_form_tyre_shop_add_product"));
    }

    void serviceEditForm() {
        catformtest::FormFixture t;
        t.open(true, true);
        // The values are written after the form has opened in edit mode, so they replace whatever
        // opening put into these fields.
        t.f.c->nameController.setText(QStringLiteral("Wheel Alignment"));
        t.f.c->sellingPriceController.setText(QStringLiteral("499.50"));
        t.f.c->purchasePriceController.setText(QStringLiteral("300"));
        t.f.c->unitOfMeasure.set(QStringLiteral("Job"));
        t.f.c->reverseCharge.set(QStringLiteral("No"));
        saveCatalogueForm(t.form, QStringLiteral("catalogue_form_service_edit"));
    }
};

VELKORA_TEST(CatalogueFormGalleryTest)
#include "tst_catalogue_form_gallery.moc"
