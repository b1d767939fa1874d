// Renders the salesman's business lists to PNG files under gallery/ beside this test program: a
// full business card and one with its fallbacks, the garage list with rows, and a tab searched
// without a match ("No Data found"). Every shown control has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_customer/customer_fixture.h"
#include "corvane/salesmen_lists/follow_up_fixture.h"
#include "corvane/salesmen_lists/salesmen_lists_fixture.h"

#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/generic_follow_up_list.h"
#include "corvane/screens/salesmen/sales_garage_list_screen.h"
#include "corvane/screens/salesmen/widgets/follow_up_garage_card.h"
#include "corvane/screens/salesmen/widgets/sales_garage_getters.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/sales/generic_sales_garage_list.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using corvane::SalesGarageCard;
using corvane::SalesGarageGetters;
using corvane::SalesGarageListScreen;
using gallerytest::unnamedControls;
using salesmenlists::garageOf;

namespace {

// Only the prefix is added here: "garage_list" is passed on as "salesman_garage_list". It keeps
// these pictures apart from those of the other gallery programs.
QString salesmanPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("salesman_") + name);
}

// Returns a card created without a parent, so the caller owns it. The text on it comes from the
// JSON by way of garageOf and cardValues; none is set by hand.
SalesGarageCard* businessCard(const QByteArray& json) {
    SalesGarageCard::Params params;
    params.layout = SalesGarageCard::Layout::Business;
    params.values = SalesGarageGetters::cardValues(garageOf(json));
    // The co_return makes the lambda a coroutine that finishes at once. Without it the body would
    // be a plain function that returns no task.
    params.onCall = []() -> QCoro::Task<> { co_return; };
    params.onWhatsApp = []() -> QCoro::Task<> { co_return; };
    params.onHistory = [](QWidget*) {};
    return new SalesGarageCard(std::move(params));
}

} // namespace

class SalesmanListsGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void cards() {
        customertest::Environment env;
        // Both pairs must have the same type for the braced list to be deduced, which is why the
        // second JSON is wrapped in a QByteArray. Its business name is the four-letter string
        // "null", not a JSON null, and the other keys are absent.
        for (const auto& [name, json] :
             {std::pair{QStringLiteral("card_full"), salesmenlists::kFullBusiness},
              std::pair{QStringLiteral("card_fallbacks"),
                        QByteArray("{\"business_name\":\"null\"}")}}) {
            std::unique_ptr<SalesGarageCard> card(businessCard(json));
            // The width is fixed and the height follows the card's own size hint, so the full card
            // and the sparse one may give pictures of different heights.
            card->resize(380, card->sizeHint().height());
            card->show();
            customertest::settle();
            QVERIFY2(unnamedControls(card.get()).isEmpty(),
                     qPrintable(unnamedControls(card.get()).join(QLatin1Char(' '))));
            QVERIFY(card->grab().save(salesmanPath(name)));
        }
    }

    void garageList() {
        customertest::Environment env;
        // The screen is constructed without arguments, so its data is placed in the registered
        // controller beforehand: coordinates, two added businesses and one lead.
        auto home =
            platform::state::Registry::instance().put<corvane::GenericSalesmenHomeController>(
                [] { return std::make_shared<corvane::GenericSalesmenHomeController>(); });
        home->latitude.set(QStringLiteral("23.02"));
        home->longitude.set(QStringLiteral("72.57"));
        home->addGarageList.assignAll(
            {garageOf(salesmenlists::kFullBusiness), garageOf(salesmenlists::kBareBusiness)});
        home->leadGarageList.assignAll({garageOf(salesmenlists::kBareBusiness)});
        SalesGarageListScreen screen;
        screen.resize(480, 900);
        screen.show();
        customertest::settle();
        QVERIFY2(unnamedControls(&screen).isEmpty(),
                 qPrintable(unnamedControls(&screen).join(QLatin1Char(' '))));
        QVERIFY(screen.grab().save(salesmanPath(QStringLiteral("garage_list"))));

        screen.list()->selectTab(2);
        // The text is typed as key events into the editor instead of being set, so it passes
        // through the same input handling as a user's typing.
        QTest::keyClicks(screen.list()->searchField()->editor(), QStringLiteral("zzz"));
        // The labels are collected afresh on each call, because one may be created after the
        // search. Visibility is checked as well as the text, so a hidden label with the same words
        // does not count.
        const auto noData = [&screen] {
            const auto labels = screen.findChildren<QLabel*>();
            return std::any_of(labels.cbegin(), labels.cend(), [](const QLabel* label) {
                return label->isVisible() && label->text() == QLatin1String("No Data found");
            });
        };
        // Polls while events run, so the message may appear some time after the last key; it fails
        // if the message has not shown up within the time limit.
        QTRY_VERIFY(noData());
        customertest::settle();
        QVERIFY(screen.grab().save(salesmanPath(QStringLiteral("garage_list_searched"))));
    }

    // The follow-up list with one card's status thread open.
    void followUps() {
        customertest::Environment env;
        // The answer with no remarks is registered before the click that opens the thread, so it
        // is ready when the request comes.
        env.answer(QStringLiteral("salesman_garage_shop_remark_list"),
                   QByteArray("{\"status\":1,\"data\":[]}"));
        auto home =
            platform::state::Registry::instance().put<corvane::GenericSalesmenHomeController>(
                [] { return std::make_shared<corvane::GenericSalesmenHomeController>(); });
        home->followUpList.assignAll({garageOf(salesmenlists::kFollowUpFull),
                                      garageOf(salesmenlists::kFollowUpPartnerPhoneOnly)});
        corvane::GenericFollowUpList list(QStringLiteral("Follow Up"));
        list.resize(480, 1100);
        list.show();
        customertest::settle();
        corvane::FollowUpGarageCard* card = nullptr;
        // Repeats the search until a visible card exists. The null test keeps the first match, so
        // with two follow-ups on the list a later card does not replace it.
        QVERIFY(customertest::spinUntil([&] {
            for (auto* each : list.findChildren<corvane::FollowUpGarageCard*>())
                if (each->isVisible() && card == nullptr)
                    card = each;
            return card != nullptr;
        }));
        QTest::mouseClick(card->statusPill(), Qt::LeftButton);
        // Checked straight after the click with no events run in between, so the form has to open
        // within the click's own handling and not wait for the remarks.
        QVERIFY(card->isRemarkFormOpen());
        // The thread's remarks have been asked for and read.
        QVERIFY(env.waitUntilAnswered());
        customertest::settle();
        QVERIFY2(unnamedControls(&list).isEmpty(),
                 qPrintable(unnamedControls(&list).join(QLatin1Char(' '))));
        QVERIFY(list.grab().save(salesmanPath(QStringLiteral("follow_up_list"))));
    }
};

VELKORA_TEST(SalesmanListsGalleryTest)
#include "tst_salesman_lists_gallery.moc"
