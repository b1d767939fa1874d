// Renders the customer list and the customer card to gallery/customer_list_*.png beside this
// test program, for people to check the looks: the list with rows, its empty state, the open
// filter sheet, and a card with grade and status with its remark panel open (a stub panel).
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/customer_list/customer_rows.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/customer/customer_card_config.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/customer/generic/generic_customer_list.h"
#include "corvane/widget/screen/customer/ui/customer_list.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using corvane::CustomerList;
using corvane::PagedListView;
using testsupport::FakeAnswer;

namespace {

QString customerListPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("customer_list_") + name);
}

// A minimal item type for the card test. The card gets its values through the functions in its
// config, so any type will do and no model class is needed.
struct Lead {
    QString id;
    QString name;
    QString grade;
    QString status;
};

} // namespace

// The list tests go through open, which sets the answer, pushes the page and waits for it, and
// then save the whole window. The card test uses the same fake server but puts its card in a plain
// widget of its own, so the navigator plays no part in it.
class CustomerListGalleryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    CustomerList* page() const { return qobject_cast<CustomerList*>(app->navigator.currentPage()); }
    // The answer is set under the full path here, unlike env->answer, which takes the bare name.
    // Gives false when the route is refused or when the list is still loading at the end of the
    // wait.
    bool open(const QByteArray& answer) {
        env->server.setAnswer(QStringLiteral("/api/customer_list"), FakeAnswer::json(answer));
        if (!app->navigator.pushNamed(QStringLiteral("/customerlist")))
            return false;
        return QTest::qWaitFor([this] {
            // Null checks come first because the page, and then its list, may not exist yet on the
            // first tries. Any state other than the spinner ends the wait, so rows and the empty
            // state both count as loaded.
            return page() && page()->list() &&
                   page()->list()->body()->shown() != PagedListView::Shown::Spinner;
        });
    }
    void save(const QString& name) {
        logouttest::drainEvents();
        QVERIFY(app->window.grab().save(customerListPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        // The controller is registered before any page is made, so a customer list finds it when
        // it is built.
        platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        platform::nav::RouteEntry route;
        route.name = QStringLiteral("/customerlist");
        route.page = [](const platform::nav::RouteSettings&) { return new CustomerList; };
        // The route for the customer list has to be handed over when the window is made, as open
        // reaches the page by name.
        app = std::make_unique<logouttest::AppWindow>(QList<platform::nav::RouteEntry>{route});
        app->window.resize(420, 760);
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/")));
    }
    void cleanup() {
        // The window and its pages go before the fake server and clock they depend on.
        app.reset();
        env.reset();
    }

    void rows() {
        QVERIFY(open(custlisttest::kRows));
        save(QStringLiteral("rows"));
    }

    void emptyState() {
        QVERIFY(open(custlisttest::kEmpty));
        save(QStringLiteral("empty"));
    }

    void filterSheet() {
        QVERIFY(open(custlisttest::kEmpty));
        page()->list()->openFilterSheet();
        // The sheet opens as an overlay on top of the page, so the test waits for the modal count
        // and not for a change in the list.
        QTRY_VERIFY(app->overlays->modalCount() > 0);
        save(QStringLiteral("filter_sheet"));
    }

    void cardWithRemarkPanel() {
        // The builder is set for the whole program, not for one card, so the last line of the test
        // has to undo it. The stub stands in for the real panel and shows the owner's id, which
        // tells that the card passed on the right lead.
        corvane::RemarkPanelFactory::setBuilder([](const corvane::RemarkPanelRequest& request,
                                                   QWidget* parent) {
            auto* stub = new QLabel(QStringLiteral("Remarks of lead ") + request.ownerId, parent);
            // The check further down waits for a height above 130, so the stub has to stay taller
            // than that.
            stub->setMinimumHeight(140);
            stub->setAlignment(Qt::AlignCenter);
            return stub;
        });
        // The status here is "Interested" while the lead itself says "New". The comparison below
        // can therefore succeed only after the card has taken over the status from the latest
        // remark.
        env->answer(QStringLiteral("garage_shop_customer_lead_remark_list"),
                    R"({"status":1,"data":[{"id":1,"remark":"Called","status":"Interested"}]})");
        QWidget host;
        host.resize(420, 520);
        auto* column = new QVBoxLayout(&host);
        corvane::CustomerCardConfig<Lead> config;
        config.item =
            std::make_shared<const Lead>(Lead{QStringLiteral("31"), QStringLiteral("Ravi Kumar"),
                                              QStringLiteral("a"), QStringLiteral("New")});
        config.getId = [](const Lead& l) { return l.id; };
        // Most getters return an optional, so a lead without a value can say so instead of giving
        // an empty text. The id is always required and is a plain string.
        config.getName = [](const Lead& l) { return std::optional<QString>(l.name); };
        config.getStatus = [](const Lead& l) { return std::optional<QString>(l.status); };
        config.getCustomerGrade = [](const Lead& l) { return std::optional<QString>(l.grade); };
        config.getTimeAgo = [](const Lead&) {
            return std::optional<QString>(QStringLiteral("2 days ago"));
        };
        config.getLocation = [](const Lead&) {
            return std::optional<QString>(QStringLiteral("Pune"));
        };
        config.getVehicleSummary = [](const Lead&) {
            return std::optional<QString>(QStringLiteral("MH12AB1234|Plus|Hero"));
        };
        config.getVehicleCount = [](const Lead&) { return std::optional<qint64>(2); };
        config.showRemark = true;
        // The host is the card's parent and deletes it at the end of the test, so the pointer must
        // not be deleted here.
        corvane::CustomerCard* card = corvane::makeCustomerCard(config, &host);
        column->addWidget(card);
        column->addStretch(1);
        host.show();
        // Must come before the first picture, or the card could be drawn with the old status.
        QTRY_COMPARE(card->currentStatus(), QStringLiteral("Interested"));
        QVERIFY(host.grab().save(customerListPath(QStringLiteral("card"))));
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        // The panel has grown to its full height (300 ms).
        QTRY_VERIFY(card->findChild<QWidget*>(QStringLiteral("remarkPanel"))->height() > 130);
        QVERIFY(host.grab().save(customerListPath(QStringLiteral("card_remark_panel"))));
        corvane::RemarkPanelFactory::resetBuilder();
    }
};

VELKORA_TEST(CustomerListGalleryTest)
#include "tst_customer_list_gallery.moc"
