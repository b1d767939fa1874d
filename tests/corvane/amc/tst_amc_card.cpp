// The AMC plan card: purchase and status badges, the price and the struck list price, the
// price formatter reading exact amounts, taps in and out of the choosing, the pictures, the
// selection circle and accent, and the details.
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/amc/amc_card.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "platform/json/json.h"
#include "support/test_registry.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

using corvane::AmcCard;
using corvane::AmcListPlans;

namespace {

// The plan goes through the model's own fromJson, so a row covers the wire form as well, such as
// "is_active" sent as 1 or a price sent as the text "1,200".
AmcListPlans planOf(const QByteArray& json) {
    return AmcListPlans::fromJson(platform::json::parseJsonObject(json));
}

QString labelText(const QWidget* card, const char* name) {
    const auto* label = card->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

class AmcCardTest : public QObject {
    Q_OBJECT
private slots:
    void badges_data() {
        QTest::addColumn<QByteArray>("plan");
        QTest::addColumn<QString>("purchased");
        QTest::addColumn<QString>("status");
        // A held plan with a status of its own: the purchased badge stands alone and the status
        // gets no badge beside it.
        QTest::newRow("bought, inactive")
            << QByteArray("{\"is_active\":1,\"status\":\"inactive\"}") << "PURCHASED"
            << "<none>";
        // The second way to be held: "customer_active_plan" is enough without "is_active", and its
        // capital A does not matter.
        QTest::newRow("held by the customer")
            << QByteArray("{\"customer_active_plan\":\"Active\"}") << "PURCHASED"
            << "<none>";
        QTest::newRow("draft") << QByteArray("{\"status\":\"draft\"}") << "<none>"
                               << "DRAFT";
        // The status is compared without regard to case, and an active plan gets no badge. The row
        // above shows the other half: a status that is shown is written in capitals.
        QTest::newRow("active in capitals") << QByteArray("{\"status\":\"ACTIVE\"}") << "<none>"
                                            << "<none>";
        QTest::newRow("no status") << QByteArray("{}") << "<none>"
                                   << "<none>";
    }
    void badges() {
        QFETCH(QByteArray, plan);
        AmcCard card(planOf(plan), false, false, [] {});
        QTEST(labelText(&card, "amcPlanPurchasedBadge"), "purchased");
        QTEST(labelText(&card, "amcPlanStatusBadge"), "status");
    }

    void prices_data() {
        QTest::addColumn<QByteArray>("plan");
        QTest::addColumn<bool>("formatted");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("struck");
        // The comma is a thousands separator and is dropped, with a formatter or without one: both
        // rows for "1,200" expect ₹1200.
        QTest::newRow("list price with a comma")
            << QByteArray("{\"price_inr\":\"1,200\"}") << false << "₹1200"
            << "<none>";
        QTest::newRow("list price with a comma, formatted")
            << QByteArray("{\"price_inr\":\"1,200\"}") << true << "₹1200"
            << "<none>";
        // The struck price needs both the offer flag and an effective price. The next two rows
        // take away one of them each, and nothing is struck in either.
        QTest::newRow("on offer") << QByteArray("{\"is_on_offer\":true,\"effective_price\":\"999\","
                                                "\"price_inr\":\"1299\"}")
                                  << true << "₹999"
                                  << "₹1299";
        // Without an effective price the list price moves into the main place. Striking it as well
        // would show 1299 twice.
        QTest::newRow("on offer without an effective price")
            << QByteArray("{\"is_on_offer\":true,\"price_inr\":\"1299\"}") << true << "₹1299"
            << "<none>";
        QTest::newRow("not on offer") << QByteArray("{\"effective_price\":\"999\",\"price_inr\":"
                                                    "\"1299\"}")
                                      << true << "₹999"
                                      << "<none>";
        // As a double 1.005 lies slightly below its written value and would round to 1.00. The
        // expected 1.01 holds when the text is read exactly, as 100.5 paise, and the half is
        // rounded away from zero to 101.
        QTest::newRow("a half paisa, formatted")
            << QByteArray("{\"effective_price\":\"1.005\"}") << true << "₹1.01"
            << "<none>";
        QTest::newRow("unreadable, formatted")
            << QByteArray("{\"effective_price\":\"abc\"}") << true << "₹0"
            << "<none>";
        QTest::newRow("nothing") << QByteArray("{}") << false << "₹0"
                                 << "<none>";
    }
    void prices() {
        QFETCH(QByteArray, plan);
        QFETCH(bool, formatted);
        // Stays empty in the unformatted rows, so the card has to write the price itself there.
        AmcCard::PriceFormat format;
        if (formatted)
            format = &corvane::AmcController::formatCurrency;
        AmcCard card(
            planOf(plan), false, false, [] {}, format);
        QTEST(labelText(&card, "amcPlanCardPrice"), "price");
        QTEST(labelText(&card, "amcPlanCardRegularPrice"), "struck");
    }

    void taps_data() {
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("purchased");
        QTest::addColumn<bool>("tapped");
        // A plan already held cannot be chosen again, so its tap is dropped while choosing. The
        // same card in the plain list still answers, as the next row shows.
        QTest::newRow("purchased, choosing") << true << true << false;
        QTest::newRow("purchased, plan list") << false << true << true;
        QTest::newRow("open, choosing") << true << false << true;
    }
    void taps() {
        QFETCH(bool, selection);
        QFETCH(bool, purchased);
        QFETCH(bool, tapped);
        int taps = 0;
        AmcCard card(planOf(purchased ? "{\"is_active\":1}" : "{\"is_active\":0}"), false,
                     selection, [&taps] { ++taps; });
        // The card is not shown or laid out here, so it gets a size that surely holds the clicked
        // point (10, 10).
        card.resize(300, 120);
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(taps, tapped ? 1 : 0);
    }

    // Pictures: an object's "image_url", any other entry's text; empty addresses left out.
    void images_data() {
        QTest::addColumn<QByteArray>("plan");
        QTest::addColumn<QStringList>("urls");
        // Six entries give two addresses, in their order: the empty "image_url", the empty text,
        // the object without an "image_url" and the null all drop out.
        QTest::newRow("objects and texts")
            << QByteArray(R"json({"images":[{"image_url":"images/a.png"},"images/b.png",)json"
                          R"json({"image_url":""},"",{"id":4},null]})json")
            << QStringList{"images/a.png", "images/b.png"};
        QTest::newRow("none") << QByteArray("{}") << QStringList{};
        // An address of blanks counts as empty, so the card builds no strip for it.
        QTest::newRow("only empty")
            << QByteArray(R"json({"images":[{"image_url":"  "}]})json") << QStringList{};
    }
    void images() {
        QFETCH(QByteArray, plan);
        QFETCH(QStringList, urls);
        const corvane::AmcListPlans read = planOf(plan);
        // The static reading is compared before a card is built, which tells a wrong reading of
        // the entries from a wrong drawing of them.
        QCOMPARE(AmcCard::imageUrls(read), urls);
        AmcCard card(read, false, false, [] {});
        // Without pictures the strip must be absent, not just empty, or the card would keep room
        // for it.
        QCOMPARE(card.findChild<QWidget*>(QStringLiteral("amcPlanCardImageStrip")) != nullptr,
                 !urls.isEmpty());
        QCOMPARE(card.findChildren<QWidget*>(QStringLiteral("amcPlanCardImage")).size(),
                 urls.size());
        // Tiles 200 x 140 with rounded corners.
        for (auto* tile :
             card.findChildren<corvane::CustomNetworkImage*>(QStringLiteral("amcPlanCardImage"))) {
            QCOMPARE(tile->size(), QSize(200, 140));
            QCOMPARE(tile->cornerRadius(), 8);
        }
    }

    // The selection circle shows only while choosing, filled when chosen; a chosen card is
    // outlined and lifted in its accent (green for a held plan, else violet).
    void selectionLook_data() {
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("purchased");
        QTest::newRow("plan list") << false << false << false;
        QTest::newRow("choosing, not chosen") << true << false << false;
        QTest::newRow("choosing, chosen") << true << true << false;
        // A tap cannot bring about this state, because a held plan ignores taps while choosing. It
        // is passed to the constructor to see the green accent on a chosen card.
        QTest::newRow("held, chosen") << true << true << true;
    }
    void selectionLook() {
        QFETCH(bool, selection);
        QFETCH(bool, selected);
        QFETCH(bool, purchased);
        const corvane::AmcListPlans plan =
            planOf(purchased ? "{\"is_active\":1}" : "{\"is_active\":0}");
        AmcCard card(plan, selected, selection, [] {});
        auto* mark = card.findChild<QLabel*>(QStringLiteral("amcPlanSelectionMark"));
        // Outside the choosing the circle is not built, which is why a null pointer is expected
        // and not a hidden label.
        QCOMPARE(mark != nullptr, selection);
        if (mark)
            QCOMPARE(mark->property("checked").toBool(), selected);
        const QColor accent = AmcCard::accentOf(plan);
        QCOMPARE(accent, purchased ? QColor(corvane::StandardShades::green)
                                   : corvane::ThemeColors::accent());
        // QColor::name() gives the form "#rrggbb", so the style sheet has to write the accent in
        // that form for this check to find it.
        QVERIFY(card.findChild<QLabel*>(QStringLiteral("amcPlanCardPrice"))
                    ->styleSheet()
                    .contains(accent.name()));
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(card.graphicsEffect());
        QCOMPARE(shadow != nullptr, selected);
        // Compared by rgb(), which leaves out the alpha: the shadow may be more transparent than
        // the accent.
        if (shadow)
            QCOMPARE(shadow->color().rgb(), accent.rgb());
    }

    // A change of choice on a card: the mark at once, the outline, fill and shadow over 200 ms
    // (the animation stepped by hand, not waited for), and back the same way.
    void choiceChangesOverTheAnimation() {
        const corvane::AmcListPlans plan = planOf("{\"is_active\":0}");
        AmcCard card(plan, false, true, [] {});
        auto* mark = card.findChild<QLabel*>(QStringLiteral("amcPlanSelectionMark"));
        QVERIFY(mark);
        QCOMPARE(card.graphicsEffect(), nullptr);
        // Kept for the end of the test, where the card must have returned to exactly this sheet.
        const QString plainSheet = card.styleSheet();

        card.setSelected(true);
        QVERIFY(card.isSelected());
        QVERIFY(mark->property("checked").toBool());
        QVariantAnimation* animation = card.lookAnimation();
        QVERIFY(animation);
        QCOMPARE(animation->duration(), AmcCard::kLookChangeMs);
        // Paused so that real time cannot move it; setCurrentTime then gives exact values. At 100
        // of 200 ms the card is half chosen, 0.5, and the blur is half of its full 12, which is 6.
        animation->pause();
        animation->setCurrentTime(AmcCard::kLookChangeMs / 2);
        QCOMPARE(card.drawnChosen(), 0.5);
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(card.graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 6.0);
        // The effect found at the halfway point is read again after this step, so one shadow has
        // to last through the whole change.
        animation->setCurrentTime(AmcCard::kLookChangeMs);
        QCOMPARE(card.drawnChosen(), 1.0);
        QCOMPARE(shadow->blurRadius(), 12.0);
        // The same look as a card made chosen.
        AmcCard chosen(plan, true, true, [] {});
        QCOMPARE(card.styleSheet(), chosen.styleSheet());

        // The way back also runs forward in time, from 1.0 down to 0.0. Its end is therefore again
        // at kLookChangeMs and not at 0.
        card.setSelected(false);
        QVERIFY(!mark->property("checked").toBool());
        animation->pause();
        animation->setCurrentTime(AmcCard::kLookChangeMs);
        QCOMPARE(card.drawnChosen(), 0.0);
        // The effect is taken off the card at the end and not left on it with no blur. The pointer
        // in `shadow` must not be used from here on.
        QCOMPARE(card.graphicsEffect(), nullptr);
        QCOMPARE(card.styleSheet(), plainSheet);
    }

    void detailsListServicesAndBlocks() {
        // The second service has just an id, to show what stands in for the rest: N/A, a quantity
        // of 1 and ₹0. The description is an object and not a text, and still has to get its
        // block.
        AmcCard card(
            planOf("{\"services\":[{\"service_id\":1,\"service_name\":\"Wash\","
                   "\"quantity\":2,\"price\":\"1,500.5\"},{\"service_id\":2}],"
                   "\"included_services\":\"Pickup\",\"excluded_services\":\"\","
                   "\"description\":{\"note\":\"x\"}}"),
            false, false, [] {}, &corvane::AmcController::formatCurrency);
        QCOMPARE(card.detailsButton()->text(), QStringLiteral("View Details"));
        card.setExpanded(true);
        QCOMPARE(card.detailsButton()->text(), QStringLiteral("Show Less"));
        QStringList lines;
        for (const QLabel* label :
             card.findChildren<QLabel*>(QStringLiteral("amcPlanCardServiceLine")))
            lines << label->text();
        // The labels come back in the order they were built, so this also checks that the services
        // keep the plan's order.
        QCOMPARE(lines, (QStringList{"• Wash (x2)", "• N/A (x1)"}));
        QStringList prices;
        for (const QLabel* label :
             card.findChildren<QLabel*>(QStringLiteral("amcPlanCardServicePrice")))
            prices << label->text();
        // "1,500.5" loses its comma and keeps its single decimal: the formatter does not pad it to
        // 1500.50.
        QCOMPARE(prices, (QStringList{"₹1500.5", "₹0"}));
        QVERIFY(card.findChild<QWidget*>(QStringLiteral("amcPlanCardBenefits")) != nullptr);
        // An empty text counts as no exclusions, so the block is missing altogether.
        QVERIFY(card.findChild<QWidget*>(QStringLiteral("amcPlanCardExclusions")) == nullptr);
        QVERIFY(card.findChild<QWidget*>(QStringLiteral("amcPlanCardDescription")) != nullptr);
    }
};

VELKORA_TEST(AmcCardTest)
#include "tst_amc_card.moc"
