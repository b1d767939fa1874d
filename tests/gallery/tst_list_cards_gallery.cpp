// Renders the order, employee, report, commission and appointment cards, the catalogue item card (a
// product in and out of stock, a service) and the picture slider to gallery/list_card_*.png beside
// this test program, for people to check the looks.
#include "support/fake_api_server.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/cards/appointment/appointment_card_config.h"
#include "corvane/widget/cards/commission/commission_card_config.h"
#include "corvane/widget/cards/employee/employee_card_config.h"
#include "corvane/widget/cards/order/order_card_config.h"
#include "corvane/widget/cards/productservice/product_image_slider.h"
#include "corvane/widget/cards/productservice/product_service_list_card_config.h"
#include "corvane/widget/cards/report/report_card_config.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/rx.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTest>

using testsupport::FakeAnswer;
using testsupport::FakeApiServer;

namespace {

using OptText = std::optional<QString>;

// One record type serves all the people, vehicle and order cards. The names first, second and
// third are neutral because each test's getters give them a meaning: first is the SKU code on the
// order card but the vehicle name on the report card. An optional field left out stays nullopt,
// which is how a sample shows missing data.
struct CardSample {
    QString id{};
    OptText title{};
    OptText first{};
    OptText second{};
    OptText third{};
    OptText owner{};
    QString status{};
    OptText amount{};
    OptText date{};
    OptText employee{};
};

// Prices, stock and tax are optional text, so unset stock and a stock of "0" are different cases.
// Designated initialisers must name the fields in this order, so moving a field means checking the
// samples below.
struct Product {
    OptText name{};
    OptText brand{};
    OptText type{};
    OptText sku{};
    OptText selling{};
    OptText mrp{};
    OptText stock{};
    OptText gst{};
    OptText description{};
    QStringList images{};
    bool service = false;
    bool wished = false;
};

QString listCardPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("list_card_") + name);
}

// Draws a top-to-bottom gradient with a translucent panel in the middle and returns it as PNG
// bytes in memory, so the test needs no image files on disk.
QByteArray cardPicturePng(QColor top, QColor bottom) {
    // A new QImage has undefined pixels. The fillRect over the whole image is what makes every one
    // of them defined.
    QImage image(480, 300, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, 300);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(image.rect(), fill);
    p.setBrush(QColor(255, 255, 255, 90));
    p.setPen(Qt::NoPen);
    // Centred in the picture: (480 - 200) / 2 = 140 from the left and (300 - 120) / 2 = 90 from
    // the top.
    p.drawRoundedRect(QRect(140, 90, 200, 120), 20, 20);
    // Painting is ended explicitly so that the image is complete before it is encoded.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Gives a config a real handler that finishes at once. The co_return is needed: it makes the
// function a coroutine, and so able to return a QCoro::Task without building one by hand.
template <typename T>
QCoro::Task<> noCardAction(std::shared_ptr<const T>) {
    co_return;
}

// The widget on the list's grey page, 420 wide, once its pictures are in.
bool saveListCard(QWidget* card, const QString& name) {
    // The page is a local and becomes the card's parent, so the card is deleted with it on return.
    // Callers hand over a heap-allocated card and must not use it afterwards.
    QWidget page;
    // Without auto fill, the palette's Window colour set below would not be sure to be painted
    // behind the card.
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF4, 0xF6));
    page.setPalette(palette);
    // The parent is set before page.show(), which shows its children too. A child added to a page
    // already on screen stays hidden until it is shown itself.
    card->setParent(&page);
    // The width of 396 is the page's 420 less a margin of 12 on each side. Cards whose height
    // depends on their width are asked for it at exactly that width; others use their size hint. A
    // card 200 high gives a page 224 high.
    const int height =
        card->hasHeightForWidth() ? card->heightForWidth(396) : card->sizeHint().height();
    page.resize(420, height + 24);
    card->setGeometry(12, 12, 396, height);
    page.show();
    // Waits up to five seconds for the pictures. Only the Loading state holds it up, so a picture
    // that failed also ends the wait, and a card with no network pictures passes at once.
    const bool loaded = QTest::qWaitFor(
        [card] {
            // The search is repeated on each poll, so an image widget created while waiting is
            // included.
            for (auto* image : card->findChildren<corvane::CustomNetworkImage*>())
                if (image->state() == corvane::CustomNetworkImage::State::Loading)
                    return false;
            return true;
        },
        5000);
    // Lets layout and repaint events caused by the last picture run before the grab.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // When the wait timed out nothing is written, so a picture with images still loading never
    // replaces an earlier one.
    return loaded && page.grab().save(listCardPath(name));
}

// Wires a Product to the card through getters that each read one field, so a test only has to fill
// in the sample. Fields left out reach the card as nullopt, an empty list or false.
corvane::ProductServiceListCardConfig<Product> productConfig(Product product) {
    using Config = corvane::ProductServiceListCardConfig<Product>;
    // The product is moved into a shared const object that the config holds, so the parameter must
    // not be read after this. The category getter reads description, which is how the service
    // sample gets its line of text. The cart answers are fixed, not in the cart with a quantity of
    // 2, while the wishlist answer follows the sample.
    Config config{
        .item = std::make_shared<const Product>(std::move(product)),
        .getName = [](const Product& p) { return p.name; },
        .getCategoryName = [](const Product& p) { return p.description; },
        .getProductTypeName = [](const Product& p) { return p.type; },
        .getBrandName = [](const Product& p) { return p.brand; },
        .getSkuCode = [](const Product& p) { return p.sku; },
        .getSellingPrice = [](const Product& p) { return p.selling; },
        .getMrp = [](const Product& p) { return p.mrp; },
        .getStockQuantity = [](const Product& p) { return p.stock; },
        .getImageUrls = [](const Product& p) { return p.images; },
        .getGstTax = [](const Product& p) { return p.gst; },
        .isService = [](const Product& p) { return p.service; },
        .onEdit = [](std::shared_ptr<const Product>) {},
        .onDelete = [](std::shared_ptr<const Product>) {},
        .onOrderNow = [](std::shared_ptr<const Product>, int) {},
        .isInCart = [](const Product&) { return false; },
        .getCartQuantity = [](const Product&) { return 2; },
        .isInWishlist = [](const Product& p) { return p.wished; },
        .onCartToggle = [](std::shared_ptr<const Product>, int) {},
    };
    return config;
}

} // namespace

class ListCardsGalleryTest : public QObject {
    Q_OBJECT

private:
    platform::services::FakeServices fakes;
    // Declared before config, so if cleanupTestCase() does not run, the override is still dropped
    // before the server whose address it uses.
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;
    // The configs take pointers to these flags under names that start with "hide", so shown holds
    // false and hidden holds true. As members of the test object they outlive every card that
    // points to them.
    platform::state::Rx<bool> shown{false};
    platform::state::Rx<bool> hidden{true};

    // The path must match the ones registered in initTestCase(), which are pic0 to pic2. The
    // server must already be running, since its base address is part of the result.
    QString picture(int i) const { return server->baseUrl() + QStringLiteral("/pic%1.png").arg(i); }

private slots:
    // The order matters: the server has to be up before its address can go into the app config,
    // and both must be in place before a card asks for a picture.
    void initTestCase() {
        corvane::AppTheme::apply(*qApp);
        fakes = platform::services::Services::installFakes();
        server = std::make_unique<FakeApiServer>();
        // A failure here stops the run before any card test, as Qt Test skips the test functions
        // when initTestCase() fails.
        QVERIFY(server->isListening());
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        // Blue, orange and green, in that order, so it can be seen in a picture which image is on
        // show.
        const QList<QPair<QColor, QColor>> colours{
            {QColor(0x64, 0xB5, 0xF6), QColor(0x1E, 0x88, 0xE5)},
            {QColor(0xFF, 0xB7, 0x4D), QColor(0xF5, 0x7C, 0x00)},
            {QColor(0x81, 0xC7, 0x84), QColor(0x38, 0x8E, 0x3C)}};
        // The loop index ties a colour pair to its path: pair 0 is served as /pic0.png, the one
        // that the in-stock product uses.
        for (int i = 0; i < colours.size(); ++i)
            server->setAnswer(
                QStringLiteral("/pic%1.png").arg(i),
                FakeAnswer::raw(cardPicturePng(colours[i].first, colours[i].second), "image/png"));
        // The cache belongs to the class and outlives any one test object, so pictures loaded
        // earlier in the same program could otherwise be used in place of these.
        corvane::CustomNetworkImage::clearCache();
    }
    void cleanupTestCase() {
        // The override goes before the server, so the app config never points at a server that has
        // been destroyed. The cache is then emptied because its pictures came from that server.
        config.reset();
        server.reset();
        corvane::CustomNetworkImage::clearCache();
    }

    void orderCard() {
        corvane::OrderCardConfig<CardSample> order;
        // The third, date and employee fields are left out because no getter on this card reads
        // them.
        order.item = std::make_shared<const CardSample>(CardSample{.id = "5012",
                                                                   .title = "Brake Pad Set",
                                                                   .first = "BP-204",
                                                                   .second = "Bosch",
                                                                   .owner = "Ravi Kumar",
                                                                   .status = "Pending",
                                                                   .amount = "1250.0"});
        order.getOrderId = [](const CardSample& s) { return s.id; };
        order.getProductName = [](const CardSample& s) { return s.title; };
        order.getSkuCode = [](const CardSample& s) { return s.first; };
        order.getBrandName = [](const CardSample& s) { return s.second; };
        order.getOwnerName = [](const CardSample& s) { return s.owner; };
        order.getStatus = [](const CardSample& s) { return s.status; };
        order.getBillAmount = [](const CardSample& s) { return s.amount; };
        // The phone number is not part of CardSample, so this getter ignores the record and
        // returns a constant. The employee, report, commission and appointment cards do the same.
        order.getOwnerMobileNumber = [](const CardSample&) { return OptText("9876512345"); };
        order.onCall = noCardAction<CardSample>;
        order.onWhatsApp = noCardAction<CardSample>;
        order.onHistory = noCardAction<CardSample>;
        order.onActivity = noCardAction<CardSample>;
        // The flag behind shown is false, so the subtitle is not hidden.
        order.hideSubtitle = &shown;
        QVERIFY(saveListCard(corvane::makeOrderCard(order), QStringLiteral("order")));
    }

    void employeeCard() {
        corvane::EmployeeCardConfig<CardSample> employee;
        employee.item = std::make_shared<const CardSample>(CardSample{
            .id = "12", .title = "Senior Mechanic", .owner = "Vikram Singh", .status = "Active"});
        employee.getId = [](const CardSample& s) { return s.id; };
        employee.getHeadline = [](const CardSample& s) { return s.title; };
        employee.getOwnerName = [](const CardSample& s) { return s.owner; };
        // CardSample keeps status as a plain QString, while this getter is optional, so the value
        // is wrapped. The order, report and appointment getters return it as it is.
        employee.getStatus = [](const CardSample& s) { return OptText(s.status); };
        employee.getOwnerMobileNumber = [](const CardSample&) { return OptText("9822012345"); };
        employee.onCall = noCardAction<CardSample>;
        employee.onWhatsApp = noCardAction<CardSample>;
        employee.onTap = noCardAction<CardSample>;
        // Points at the flag that holds true, so the meter reading is left off this card.
        employee.hideMeterReading = &hidden;
        QVERIFY(saveListCard(corvane::makeEmployeeCard(employee), QStringLiteral("employee")));
    }

    // The fullest of the CardSample tests: every field of the record is set and each one is read
    // by a getter, so the picture shows the card with nothing missing.
    void reportCard() {
        corvane::ReportCardConfig<CardSample> report;
        report.item = std::make_shared<const CardSample>(CardSample{.id = "900",
                                                                    .title = "MH12AB1000",
                                                                    .first = "Splendor Plus",
                                                                    .second = "Self Start",
                                                                    .third = "Hero",
                                                                    .owner = "Ravi Kumar",
                                                                    .status = "Delivered",
                                                                    .amount = "4600.0",
                                                                    .date = "10-06-2024",
                                                                    .employee = "Vikram"});
        report.getId = [](const CardSample& s) { return s.id; };
        report.getStatus = [](const CardSample& s) { return s.status; };
        // Here title carries the vehicle number, and first, second and third carry the name, model
        // and brand. The appointment card uses the same mapping.
        report.getVehicleNumber = [](const CardSample& s) { return s.title; };
        report.getVehicleName = [](const CardSample& s) { return s.first; };
        report.getVehicleModel = [](const CardSample& s) { return s.second; };
        report.getCompanyBrand = [](const CardSample& s) { return s.third; };
        report.getOwnerName = [](const CardSample& s) { return s.owner; };
        report.getOwnerMobileNumber = [](const CardSample&) { return OptText("9876512345"); };
        report.getBillAmount = [](const CardSample& s) { return s.amount; };
        report.getBillingDate = [](const CardSample& s) { return s.date; };
        report.getAssignedEmployeeName = [](const CardSample& s) { return s.employee; };
        report.onCall = noCardAction<CardSample>;
        report.onWhatsApp = noCardAction<CardSample>;
        report.onPdfView = noCardAction<CardSample>;
        report.onPdfShare = noCardAction<CardSample>;
        report.onHistory = noCardAction<CardSample>;
        report.onEmail = noCardAction<CardSample>;
        // The two flags point opposite ways on purpose: the meter block is hidden while the
        // vehicle block stays visible.
        report.hideMeterInfo = &hidden;
        report.hideVehicleInfo = &shown;
        // Replaces the label by the bill amount for this one card; the other tests leave their
        // labels alone.
        report.billAmountLabel = QStringLiteral("Job Value");
        QVERIFY(saveListCard(corvane::makeReportCard(report), QStringLiteral("report")));
    }

    void commissionRow() {
        // The designated initialiser must follow the order in which the config declares its
        // members. The phone number, call handlers and row flag are assigned afterwards.
        corvane::CommissionCardConfig<CardSample> row{
            .buildCustomSection =
                [](const CardSample&) {
                    auto* label = new QLabel(QStringLiteral("General service 10% · Painting 5%"));
                    label->setStyleSheet(QStringLiteral("color: #4B5563; font-size: 12px;"));
                    // The cast makes the lambda's deduced return type QWidget* instead of QLabel*.
                    return static_cast<QWidget*>(label);
                },
            .item = std::make_shared<const CardSample>(CardSample{.id = "7",
                                                                  .title = "Vikram Singh",
                                                                  .first = "Mechanic",
                                                                  .third = "Commission on labour",
                                                                  .status = "Active"}),
            .getCompanyBrand = [](const CardSample& s) { return s.third; },
            .getId = [](const CardSample& s) { return s.id; },
            .getStatus = [](const CardSample& s) { return OptText(s.status); },
            .getVehicleVariant = [](const CardSample& s) { return s.second; },
            .getVehicleName = [](const CardSample& s) { return s.first; },
            .getVehicleNumber = [](const CardSample& s) { return s.title; },
            .onTap = noCardAction<CardSample>,
        };
        row.getOwnerMobileNumber = [](const CardSample&) { return OptText("9822012345"); };
        row.onCall = noCardAction<CardSample>;
        row.onWhatsApp = noCardAction<CardSample>;
        // Set only here, after the initialiser, and before makeCommissionCard() reads the config.
        row.isCommissionRow = true;
        QVERIFY(saveListCard(corvane::makeCommissionCard(row), QStringLiteral("commission")));
    }

    void appointmentCard() {
        // The whole config is given in one initialiser and can therefore be const. A null
        // buildStatusDropdown means that no dropdown builder is supplied, so only the status text
        // "Pending" is passed in.
        const corvane::AppointmentCardConfig<CardSample> appointment{
            .item = std::make_shared<const CardSample>(CardSample{.id = "88",
                                                                  .title = "KA01MX2231",
                                                                  .first = "Activa 6G",
                                                                  .second = "Deluxe",
                                                                  .third = "Honda",
                                                                  .owner = "Priya Nair",
                                                                  .status = "Pending"}),
            .index = 0,
            .getId = [](const CardSample& s) { return s.id; },
            .getVehicleNumber = [](const CardSample& s) { return s.title; },
            .getVehicleName = [](const CardSample& s) { return s.first; },
            .getVehicleModel = [](const CardSample& s) { return s.second; },
            .getCompanyBrand = [](const CardSample& s) { return s.third; },
            .getOwnerName = [](const CardSample& s) { return s.owner; },
            .getStatus = [](const CardSample& s) { return s.status; },
            .getOwnerMobileNumber = [](const CardSample&) { return OptText("9900012345"); },
            .buildStatusDropdown = nullptr,
            .onCall = noCardAction<CardSample>,
            .onWhatsApp = noCardAction<CardSample>,
            .onHistory = noCardAction<CardSample>,
            .onActivity = noCardAction<CardSample>,
            .hideVehicleInfo = &shown,
            .hideMeterInfo = &hidden,
        };
        QVERIFY(
            saveListCard(corvane::makeAppointmentCard(appointment), QStringLiteral("appointment")));
    }

    // The only product sample with a picture, so the only one for which saveListCard() has an
    // image from the test server to wait for. It is also the only one marked as wished.
    void productInStock() {
        QVERIFY(saveListCard(
            corvane::makeProductServiceListCard(productConfig({.name = "Brake Pad Set (Front)",
                                                               .brand = "Bosch",
                                                               .type = "Spare Part",
                                                               .sku = "BP-204",
                                                               .selling = "1250",
                                                               .mrp = "1499.5",
                                                               .stock = "12",
                                                               .gst = "18",
                                                               .images = {picture(0)},
                                                               .wished = true})),
            QStringLiteral("product_in_stock")));
    }

    // Stock is set to "0", not left out, which makes this the out-of-stock case. The tax is given
    // as "28%" here and as "18" on the in-stock card, so both ways of writing it are drawn.
    void productOutOfStock() {
        QVERIFY(
            saveListCard(corvane::makeProductServiceListCard(productConfig({.name = "Engine Oil 1L",
                                                                            .brand = "Castrol",
                                                                            .type = "Lubricant",
                                                                            .sku = "EO-1L",
                                                                            .selling = "450",
                                                                            .mrp = "520",
                                                                            .stock = "0",
                                                                            .gst = "28%"})),
                         QStringLiteral("product_out_of_stock")));
    }

    // Brand, SKU, MRP, stock and tax are all left unset, and service is true. The picture shows
    // how the card looks when it has only a name, a price and a description to work with.
    void service() {
        QVERIFY(saveListCard(corvane::makeProductServiceListCard(productConfig(
                                 {.name = "Full service",
                                  .selling = "999",
                                  .description = "Oil, filter and a forty point check",
                                  .service = true})),
                             QStringLiteral("service")));
    }

    void slider() {
        auto* withPictures = new corvane::ProductImageSlider({picture(0), picture(1), picture(2)});
        // Index 1 is the middle of three pictures, the orange one, so there is a picture on either
        // side of it. It is set before the slider is handed to saveListCard(), which deletes it.
        withPictures->setCurrentIndex(1);
        QVERIFY(saveListCard(withPictures, QStringLiteral("slider")));
        // An empty list covers the slider with nothing to load, saved under its own name so that
        // both pictures are kept.
        QVERIFY(saveListCard(new corvane::ProductImageSlider({}), QStringLiteral("slider_empty")));
    }
};

VELKORA_TEST(ListCardsGalleryTest)
#include "tst_list_cards_gallery.moc"
