// The reviews section of the business page: the summary and its texts, the write button by
// "review_add_by_check", the empty list, and the list part following the observable list.
#include "support/test_registry.h"

#include "corvane/widget/review/reviews_card.h"
#include "platform/json/json.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::ReviewCard;
using corvane::ReviewsCard;

namespace {

// Holds the values that the card's getters read. The lambdas from params() capture this, so the
// Page must outlive the card and must not be moved or copied in its place; the tests declare it
// before the card.
struct Page {
    ReviewsCard::ReviewList reviews;
    std::optional<QString> addByCheck;
    double average = 0.0;
    qint64 total = 0;
    QStringList calls;

    ReviewsCard::Params params() {
        ReviewsCard::Params params;
        // The reference return type hands the card this very list, which is what lets later
        // additions reach it.
        params.getReviews = [this]() -> ReviewsCard::ReviewList& { return reviews; };
        params.getReviewAddByCheck = [this] { return addByCheck; };
        params.currentUserId = 7;
        params.getAverageRating = [this] { return average; };
        params.getTotalReviews = [this] { return total; };
        params.onWriteReview = [this] { calls << "write"; };
        params.onEditReview = [this] { calls << "edit"; };
        params.onDeleteReview = [this](QWidget*, const ReviewCard::Review& review) {
            // A review is either a JSON object or a record; a record would be logged as -1. For an
            // object, an integer "id" is expected.
            const auto* object = std::get_if<platform::json::JsonObject>(&review);
            calls << QStringLiteral("delete %1").arg(object ? object->at("id").as_int64() : -1);
        };
        return params;
    }
};

ReviewCard::Review reviewOf(const char* json) {
    return platform::json::parseJsonObject(std::string_view(json));
}

} // namespace

class ReviewsCardTest : public QObject {
    Q_OBJECT

private slots:
    void summary_data() {
        QTest::addColumn<double>("average");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("averageText");
        QTest::addColumn<QString>("count");
        QTest::newRow("whole average") << 4.0 << qint64(3) << "4.0"
                                       << "3 reviews";
        // 4.25 is exact in binary, so this is a true tie: rounding half to even would give 4.2,
        // while the expected text is 4.3.
        QTest::newRow("tie goes away from zero") << 4.25 << qint64(4) << "4.3"
                                                 << "4 reviews";
        QTest::newRow("one review") << 5.0 << qint64(1) << "5.0"
                                    << "1 review";
    }
    void summary() {
        QFETCH(double, average);
        QFETCH(qint64, total);
        QFETCH(QString, averageText);
        QFETCH(QString, count);
        Page page;
        page.average = average;
        page.total = total;
        const ReviewsCard card(page.params());
        QVERIFY(card.showsSummary());
        QCOMPARE(card.averageText(), averageText);
        QCOMPARE(card.summaryStars(), corvane::reviewStarMarks(average));
        QCOMPARE(ReviewsCard::countText(total), count);
        QCOMPARE(card.findChild<QLabel*>("reviewCount")->text(), count);
    }

    // The total alone decides: it stays 0 while the average is 4.0 and the list has one review,
    // and the summary is hidden but the review is still listed.
    void zeroTotalHidesTheSummary() {
        Page page;
        page.average = 4.0;
        page.reviews.add(reviewOf(R"({"id":1,"rating":4,"userName":"Ravi"})"));
        const ReviewsCard card(page.params());
        QVERIFY(!card.showsSummary());
        QCOMPARE(card.reviewCards().size(), 1);
    }

    // The value "1" removes the button. Having no value at all counts like "0" and keeps it.
    void writeButtonByReviewAddByCheck_data() {
        QTest::addColumn<QString>("check"); // "none": no value
        QTest::addColumn<bool>("shown");
        QTest::newRow("1") << "1" << false;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("none") << "none" << true;
    }
    void writeButtonByReviewAddByCheck() {
        QFETCH(QString, check);
        QFETCH(bool, shown);
        Page page;
        if (check != QLatin1String("none"))
            page.addByCheck = check;
        ReviewsCard card(page.params());
        QCOMPARE(card.writeButton() != nullptr, shown);
        // With "1" there is no button to click, so the handler is called directly. It must then
        // take the edit path instead of the write path.
        if (shown)
            card.writeButton()->click();
        else
            card.handleWriteReview();
        QCOMPARE(page.calls, QStringList{shown ? "write" : "edit"});
    }

    void emptyListTexts() {
        Page page;
        const ReviewsCard card(page.params());
        QVERIFY(card.reviewCards().isEmpty());
        QCOMPARE(card.emptyTexts(),
                 (QStringList{"No reviews yet", "Be the first to review this business"}));
    }

    // The card is built over an empty list and must pick up both additions by itself. The cards
    // are read straight after the additions, without running the event loop, so the update has to
    // happen within add().
    void listFollowsTheObservableList() {
        Page page;
        page.total = 1;
        page.average = 4.0;
        const ReviewsCard card(page.params());
        QVERIFY(card.reviewCards().isEmpty());
        page.reviews.add(reviewOf(R"({"id":5,"rating":4,"user_id":7,"userName":"Ravi"})"));
        page.reviews.add(reviewOf(R"({"id":6,"rating":2,"user_id":8,"userName":"Asha"})"));
        const auto cards = card.reviewCards();
        QCOMPARE(cards.size(), 2);
        QVERIFY(card.emptyTexts().isEmpty());
        QCOMPARE(cards[0]->params().userName, QStringLiteral("Ravi"));
        // The page's current user is 7, which matches the first review's user_id and not the
        // second's.
        QVERIFY(cards[0]->isOwnReview());
        QVERIFY(!cards[1]->isOwnReview());
        // Deleting passes the review along, so its id 5 shows up in the log; editing passes
        // nothing.
        cards[0]->findChild<QToolButton*>("deleteIcon")->click();
        cards[0]->findChild<QToolButton*>("editIcon")->click();
        QCOMPARE(page.calls, (QStringList{"delete 5", "edit"}));
    }
};

VELKORA_TEST(ReviewsCardTest)
#include "tst_reviews_card.moc"
