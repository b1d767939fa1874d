/*
 * Checks how a garage record becomes the texts, picture, badge and buttons of a SalesGarageCard.
 * JSON goes through garageOf to a record, the SalesGarageGetters read single values from it or
 * gather them with cardValues, and businessParams wraps those values for a card in the business
 * layout. The later tests skip the JSON and fill Values by hand, so that they fix what the card
 * does with given values. Each test builds its own cards, so there is no shared state and no order
 * to keep between them.
 */
#include "salesmen_lists_fixture.h"

#include "corvane/screens/salesmen/widgets/sales_garage_getters.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>

using corvane::SalesGarageCard;
using corvane::SalesGarageGetters;
using salesmenlists::garageOf;

namespace {

// A missing label and a hidden one both come back as an empty text, so a comparison with a
// non-empty text also proves that the label is shown. isVisibleTo is asked instead of isVisible
// because the card may never have been shown, and isVisible would then be false for every child.
QString labelText(const SalesGarageCard& card, const char* name) {
    const auto* label = card.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr && label->isVisibleTo(&card) ? label->text() : QString();
}

// Both callbacks are set, to coroutines that finish at once, because a card without a callback
// leaves the button out, as pictureAndButtons shows for WhatsApp. A test that wants a button gone
// resets its callback afterwards.
SalesGarageCard::Params businessParams(SalesGarageCard::Values values) {
    SalesGarageCard::Params params;
    params.layout = SalesGarageCard::Layout::Business;
    params.values = std::move(values);
    params.onCall = []() -> QCoro::Task<> { co_return; };
    params.onWhatsApp = []() -> QCoro::Task<> { co_return; };
    return params;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data fills the table for
// the slot of the same name, which then runs once for each row.
class SalesGarageValuesTest : public QObject {
    Q_OBJECT

private slots:
    // The getters: partner first, the business as fallback.
    void getters() {
        const auto full = garageOf(salesmenlists::kFullBusiness);
        QCOMPARE(SalesGarageGetters::id(full), QStringLiteral("11"));
        QCOMPARE(SalesGarageGetters::phone(full), QStringLiteral("9811000001"));
        QCOMPARE(SalesGarageGetters::countryCode(full), QStringLiteral("+971"));
        QCOMPARE(SalesGarageGetters::email(full), QStringLiteral("Ramesh@Example.com"));
        QCOMPARE(SalesGarageGetters::services(full), QStringLiteral("Wheel Alignment, AC Repair"));
        QCOMPARE(SalesGarageGetters::images(full),
                 QStringList{QStringLiteral("https://img.example.com/a.jpg")});
        QCOMPARE(SalesGarageGetters::reviewCount(full), 4);
        // The divisor is the review count, 4, although only three ratings add to the sum: 13.08 /
        // 4 = 3.27. The "full record" row of cardTexts shows the same value rounded to one
        // decimal, "3.3".
        QCOMPARE(SalesGarageGetters::rating(full), (5 + 4 + 4.08) / 4);
        QCOMPARE(SalesGarageGetters::repairCount(full), 12);

        // This record has no partner name, yet phone, country code and email still have values,
        // which come from the business. The name itself has no such fallback and stays empty.
        const auto bare = garageOf(salesmenlists::kBareBusiness);
        QCOMPARE(SalesGarageGetters::phone(bare), QStringLiteral("9822000000"));
        QCOMPARE(SalesGarageGetters::countryCode(bare), QStringLiteral("+91"));
        QCOMPARE(SalesGarageGetters::email(bare), QStringLiteral("krishna@example.com"));
        QCOMPARE(SalesGarageGetters::partnerName(bare), QString());
        QCOMPARE(SalesGarageGetters::services(bare), QString());
        QCOMPARE(SalesGarageGetters::images(bare), QStringList{});
        // No reviews must give a plain 0, not the NaN of a division of zero by zero. QCOMPARE
        // allows doubles a relative tolerance, which shrinks to nothing at zero, so the match here
        // is exact.
        QCOMPARE(SalesGarageGetters::rating(bare), 0.0);
        QCOMPARE(SalesGarageGetters::reviewCount(bare), 0);
    }

    // The count arrives as text in the JSON. Text that is no number, empty text and a missing key
    // all count as 0 instead of failing. The qint64(...) casts are needed because the type of each
    // value must match its column exactly, and a plain 7 would be an int.
    void repairCountText_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("count");
        QTest::newRow("7") << QByteArray(R"({"vehicle_repair_count":"7"})") << qint64(7);
        QTest::newRow("empty") << QByteArray(R"({"vehicle_repair_count":""})") << qint64(0);
        QTest::newRow("not a number") << QByteArray(R"({"vehicle_repair_count":"x"})") << qint64(0);
        QTest::newRow("missing") << QByteArray("{}") << qint64(0);
    }
    void repairCountText() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, count);
        QCOMPARE(SalesGarageGetters::repairCount(garageOf(json)), count);
    }

    // The business card's texts.
    void cardTexts_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("reviews");
        QTest::addColumn<QString>("repairs");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("place");
        QTest::newRow("full record") << salesmenlists::kFullBusiness << "Shree Ganesh Auto Works"
                                     << "3.3"
                                     << "(4 Reviews)"
                                     << "12 Repairs"
                                     << "Garage • Car Service"
                                     << "2.5 km • Pune, India";
        // 4.36 is rounded to one decimal, "4.4". The reviews text has no singular form, so one
        // review reads "(1 Reviews)".
        QTest::newRow("rating 4.36")
            << QByteArray(R"({"garage_reviews":[{"rating":4.36}]})") << "Garage name unavailable"
            << "4.4"
            << "(1 Reviews)"
            << ""
            << ""
            << "";
        // Name, rating and reviews have a text even without data, while repairs, category and
        // place stay empty.
        QTest::newRow("no values") << QByteArray("{}") << "Garage name unavailable"
                                   << "0.0"
                                   << "(0 Reviews)"
                                   << ""
                                   << ""
                                   << "";
        // The word null counts as no value in capitals too, so the name falls back to the
        // placeholder. A repair count of 0 gives no text at all, not "0 Repairs".
        QTest::newRow("name NULL, repairs 0")
            << QByteArray(R"({"business_name":"NULL","vehicle_repair_count":"0"})")
            << "Garage name unavailable"
            << "0.0"
            << "(0 Reviews)"
            << ""
            << ""
            << "";
        // Values are trimmed before the check for null, so " null " is dropped together with its
        // separator and the category is "Shop" without a trailing bullet.
        QTest::newRow("padded name, blank sub-category")
            << QByteArray(
                   R"({"business_name":"  Om Sai  ","category_name":"Shop","sub_category_name":" null "})")
            << "Om Sai"
            << "0.0"
            << "(0 Reviews)"
            << ""
            << "Shop"
            << "";
        // With no city, state or country key in the record, the address takes the place of the
        // region, after the distance and a bullet.
        QTest::newRow("no region: the address after the distance")
            << QByteArray(R"({"business_address":"12 Station Road","distance_km":"1.2 km"})")
            << "Garage name unavailable"
            << "0.0"
            << "(0 Reviews)"
            << ""
            << ""
            << "1.2 km • 12 Station Road";
        // The joined lines are made in place from their parts: padding and "null" parts are
        // dropped with their separators, wherever they stand.
        QTest::newRow("padded and null parts, no distance")
            << QByteArray(
                   R"({"category_name":" null ","sub_category_name":" Car Service ","business_city":" Pune ","business_state":"NULL","business_country":"India  "})")
            << "Garage name unavailable"
            << "0.0"
            << "(0 Reviews)"
            << ""
            << "Car Service"
            << "Pune, India";
        // Dropping the first part must leave no leading comma: "null", " Maharashtra" and "India"
        // become "Maharashtra, India", and the trimmed distance goes before them with a bullet.
        QTest::newRow("padded distance, the first place part null")
            << QByteArray(
                   R"({"category_name":" Garage ","sub_category_name":"Car Service","distance_km":" 2.5 km ","business_city":"null","business_state":" Maharashtra","business_country":"India"})")
            << "Garage name unavailable"
            << "0.0"
            << "(0 Reviews)"
            << ""
            << "Garage • Car Service"
            << "2.5 km • Maharashtra, India";
        QTest::newRow("distance alone")
            << QByteArray(R"({"distance_km":"800 m","business_city":"","business_state":" "})")
            << "Garage name unavailable"
            << "0.0"
            << "(0 Reviews)"
            << ""
            << ""
            << "800 m";
        // An empty city is not the same as a missing one. Here the key is present, so the address
        // is not used as it is in the "no region" row, and nothing remains to show.
        QTest::newRow("empty city alone: no place")
            << QByteArray(R"({"business_address":"12 Station Road","business_city":""})")
            << "Garage name unavailable"
            << "0.0"
            << "(0 Reviews)"
            << ""
            << ""
            << "";
    }
    void cardTexts() {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QFETCH(QString, rating);
        QFETCH(QString, reviews);
        QFETCH(QString, repairs);
        QFETCH(QString, category);
        QFETCH(QString, place);
        // The whole path from JSON to card runs here, and the texts are read with lineText without
        // showing the card.
        SalesGarageCard card(businessParams(SalesGarageGetters::cardValues(garageOf(json))));
        using Line = SalesGarageCard::Line;
        QCOMPARE(card.lineText(Line::Name), name);
        QCOMPARE(card.lineText(Line::Rating), rating);
        QCOMPARE(card.lineText(Line::Reviews), reviews);
        QCOMPARE(card.lineText(Line::Repairs), repairs);
        QCOMPARE(card.lineText(Line::Category), category);
        QCOMPARE(card.lineText(Line::Place), place);
        // businessParams sets no callback for History, and the action must be there all the same.
        QVERIFY(card.hasAction(SalesGarageCard::CardAction::History));
        // The badge is there for every business, rated or not.
        QVERIFY(!card.badgeRect().isEmpty());
    }

    void pictureAndButtons() {
        // A first picture address that is empty shows the placeholder.
        SalesGarageCard::Values values;
        // Only the first address decides: the usable second one does not replace it.
        values.images = {QString(), QStringLiteral("https://img.example.com/b.jpg")};
        SalesGarageCard empty(businessParams(values));
        QVERIFY(empty.showsPlaceholder());
        // No phone: call and WhatsApp shown disabled.
        using CardAction = SalesGarageCard::CardAction;
        // Missing and disabled are two states. With a callback but no phone the button stays and
        // is disabled; without a callback, as for WhatsApp on the second card, it is not there at
        // all.
        QVERIFY(empty.hasAction(CardAction::Call) && empty.isActionDisabled(CardAction::Call));
        QVERIFY(empty.isActionDisabled(CardAction::WhatsApp));
        QVERIFY(!empty.isActionDisabled(CardAction::History));

        values.images = {QStringLiteral("https://img.example.com/b.jpg")};
        values.phone = QStringLiteral("9800000000");
        SalesGarageCard::Params params = businessParams(values);
        params.onWhatsApp = nullptr;
        SalesGarageCard pictured(std::move(params));
        QVERIFY(!pictured.showsPlaceholder());
        QVERIFY(!pictured.isActionDisabled(CardAction::Call));
        QVERIFY(!pictured.hasAction(CardAction::WhatsApp));
        // Over the picture the badge is a child of its own, so that it stays above it.
        QVERIFY(pictured.findChild<QWidget*>(QStringLiteral("ratingBadge")) != nullptr);
        // Without a picture there is no badge child, though cardTexts finds a badge rectangle on
        // cards without images too. To ask whether a card has a badge, use badgeRect and not this
        // child.
        QVERIFY(empty.findChild<QWidget*>(QStringLiteral("ratingBadge")) == nullptr);
    }

    // The business card's height follows its width (wrapped lines), and its children sit in
    // their places at that height: the badge in the picture's top-right corner, the buttons in
    // one row below the texts, above the foot.
    void businessLayoutFollowsWidth() {
        SalesGarageCard::Values values;
        values.name = QStringLiteral("Shree Ganesh Auto Works");
        // The list is long so that it needs more lines at 200 than at 480; a short text could give
        // both widths the same height.
        values.services = QStringLiteral(
            "Wheel Alignment, AC Repair, Denting and Painting, Battery, Tyres, Car Wash");
        values.city = QStringLiteral("Pune");
        values.repairCount = 12;
        SalesGarageCard card(businessParams(values));
        const int wide = card.heightForWidth(480);
        const int narrow = card.heightForWidth(200);
        QVERIFY2(narrow > wide, qPrintable(QStringLiteral("%1 %2").arg(narrow).arg(wide)));

        // The height depends on the values as well as the width: with only a city the card is
        // lower at the same 480.
        SalesGarageCard::Values bare;
        bare.city = QStringLiteral("Pune");
        SalesGarageCard fewer(businessParams(bare));
        QVERIFY(fewer.heightForWidth(480) < wide);

        // Qt holds back the resize event of a hidden widget until it is shown, so the card is
        // shown first and each resize below places the children at once.
        card.show();
        // One card is resized from wide to narrow, so the second pass also proves that children
        // already placed are moved.
        for (const int width : {480, 200}) {
            card.resize(width, card.heightForWidth(width));
            using CardAction = SalesGarageCard::CardAction;
            // QRect counts its right edge as the last pixel inside it. At width 480 the card's
            // last column is 479, so a badge ending at 471 leaves 8 pixels free, the same as above
            // it.
            QCOMPARE(card.badgeRect().topRight(), QPoint(width - 9, 8));
            const QRect call = card.actionRect(CardAction::Call);
            const QRect history = card.actionRect(CardAction::History);
            QCOMPARE(history.top(), call.top());
            QVERIFY(call.right() < card.actionRect(CardAction::WhatsApp).left());
            QVERIFY(call.top() > 120 + 16);
            // The bottom edge is also the last row inside: a button ending at height - 11 leaves
            // 10 rows free below it.
            QCOMPARE(history.bottom(), card.height() - 11);
        }
    }

    // The branch layout keeps its own texts (no badge without a rating, address in the place).
    void branchLayoutUnchanged() {
        // The layout is left at its default, so this test also relies on the branch layout being
        // that default.
        SalesGarageCard::Params params;
        params.values.name = QStringLiteral("Main Branch");
        params.values.address = QStringLiteral("12 Station Road");
        params.values.city = QStringLiteral("Pune");
        SalesGarageCard card(std::move(params));
        QVERIFY(card.findChild<QWidget*>(QStringLiteral("ratingBadge")) == nullptr);
        QVERIFY(!card.hasAction(SalesGarageCard::CardAction::History));
        QVERIFY(card.badgeRect().isEmpty());
        // Here the address stands before the city, whereas the business card uses the address only
        // when there is no region. The text is read from the label itself, on a card that was
        // never shown.
        QCOMPARE(labelText(card, "cardPlace"), QStringLiteral("12 Station Road • Pune"));
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the .moc file must be included after
// it, or its meta-object code would be missing at link time.
VELKORA_TEST(SalesGarageValuesTest)
#include "tst_sales_garage_values.moc"
