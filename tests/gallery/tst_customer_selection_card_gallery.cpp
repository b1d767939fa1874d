// Renders the customer selection card to PNG files under gallery/ beside this test program, for
// people to look at: the empty card, a filled self-registered customer, and the laundry address
// parts.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/cards/customer/customer_selection_card.h"
#include "corvane/widget_cards_customer/customer_selection_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using corvane::CategoryData;
using corvane::CustomerSelectionCard;
using corvane::CustomerSelectionCardOptions;
using gallerytest::galleryDir;

namespace {

// A customer who registered themselves, as the customer book stores it.
constexpr const char* kSelfRegistered =
    "{\"id\":41,\"username\":\"Ravi Kumar\",\"company_name\":\"Kumar "
    "Traders\",\"email\":\"ravi@example.com\",\"phoneno\":\"9876543210\",\"add_by\":\"user\","
    "\"countryCode\":\"+91\",\"business_countrycode\":\"+91\",\"business_phoneno2\":null,"
    "\"business_countrycode2\":null,\"business_phoneno3\":null,\"business_countrycode3\":null,"
    "\"city\":\"Pune\",\"state\":\"Maharashtra\",\"country\":\"India\",\"address\":\"12 Station "
    "Road\",\"location\":\"Station Road, "
    "Pune\",\"flat_house_number\":\"4B\",\"building_society_name\":\"Green "
    "Park\",\"wing\":\"C\",\"area\":\"Shivaji "
    "Nagar\",\"pin_code\":\"411005\",\"birthday_date\":\"1990-05-17\",\"anniversary_date\":null,"
    "\"customer_grade_id\":7,\"customer_grade_name\":\"Gold\",\"tag_id\":\"3,5\",\"tags_name\":"
    "\"Regular,Wholesale\",\"pan_number\":\"ABCDE1234F\",\"aadhar_number\":\"123456789012\",\"gst_"
    "number\":\"27ABCDE1234F1Z5\"}";

CategoryData grade(qint64 id, const QString& name, const QString& color) {
    CategoryData out;
    out.id = id;
    out.name = name;
    out.color = color;
    return out;
}

struct CardPage {
    QWidget window;
    CustomerSelectionCard* card = nullptr;

    CardPage(corvane::CustomerSelectionController& controller,
             CustomerSelectionCardOptions options) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        card = new CustomerSelectionCard(controller, std::move(options), &window);
        layout->addWidget(card);
        layout->addStretch(1);
        window.resize(560, 1500);
        window.show();
        QTest::qWait(60);
    }
    void save(const QString& name) {
        window.resize(560, window.sizeHint().height());
        QTest::qWait(30);
        QVERIFY(
            window.grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

} // namespace

class CustomerSelectionCardGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void emptyCard() {
        custseltest::Fixture f;
        custseltest::WithUi ui;
        f.env.server.setAnswer(QStringLiteral("/api/customer_grade_list"),
                               testsupport::FakeAnswer::json("{\"status\":1,\"data\":[]}"));
        f.lists->customerGradeList.assignAll(
            {grade(1, "A", "#3B6D11"), grade(2, "B", "#185FA5"), grade(3, "C", "#854F0B"),
             grade(4, "Dormant", "#A32D2D"), grade(5, "Loyal", "#6A1B9A")});
        CardPage page(*f.c, {});
        page.save(QStringLiteral("customer_selection_card_empty"));
    }

    void selfRegisteredCustomer() {
        custseltest::Fixture f;
        custseltest::WithUi ui;
        f.lists->customerGradeList.assignAll(
            {grade(7, "Gold", "#C9A227"), grade(8, "B", "#185FA5")});
        const std::string stored = kSelfRegistered;
        QVERIFY(f.search(QStringLiteral("9876543210"),
                         custseltest::customers({boost::json::parse(stored).as_object()})));
        CardPage page(*f.c, {.resetOnInit = true});
        page.save(QStringLiteral("customer_selection_card_self_registered"));
    }

    void laundryAddressParts() {
        custseltest::Fixture f;
        custseltest::WithUi ui;
        f.env.server.setAnswer(QStringLiteral("/api/customer_grade_list"),
                               testsupport::FakeAnswer::json("{\"status\":1,\"data\":[]}"));
        f.c->isLaundryFlow.set(true);
        CardPage page(*f.c, {.isContactSectionFixed = true});
        f.c->flatHouseNumberController.setText(QStringLiteral("4B"));
        f.c->buildingSocietyNameController.setText(QStringLiteral("Green Park"));
        f.c->wingController.setText(QStringLiteral("C"));
        f.c->areaController.setText(QStringLiteral("Shivaji Nagar"));
        f.c->selectedTagNames.assignAll({QStringLiteral("Regular"), QStringLiteral("Wholesale")});
        page.save(QStringLiteral("customer_selection_card_laundry"));
    }
};

VELKORA_TEST(CustomerSelectionCardGalleryTest)
#include "tst_customer_selection_card_gallery.moc"
