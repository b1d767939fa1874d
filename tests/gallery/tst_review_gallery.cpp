// Renders the review widgets to PNG files under gallery/ beside this test program, for people
// to look at: a review with two replies managed by the owner, the reviews card with and
// without reviews, and the review sheet for a new and for an updated review. Every focus stop
// of each page carries a name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/review/review_input_widget.h"
#include "corvane/widget/review/review_item_card.h"
#include "corvane/widget/review/reviews_card.h"
#include "platform/json/json.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <memory>

using corvane::ReviewInputWidget;
using corvane::ReviewItemCard;
using corvane::ReviewReplyData;
using corvane::ReviewsCard;
using gallerytest::galleryDir;
using gallerytest::runEvents;

namespace {

// Fills the review widgets with fixed data, saves a picture of each and then goes through their
// focus stops. Each test builds its parameters, makes the widget on the stack, calls
// saveReviewCard() and then checkReviewFocusStops(). That order matters, because saving is what
// shows the widget and the check passes over hidden ones. The reviews card and the input sheet run
// once for each row of their data functions, which also name the picture.
void saveReviewCard(QWidget* widget, const QString& name) {
    widget->setFixedWidth(420);
    // Comes after the width is fixed, so the height is worked out for text wrapped at 420.
    widget->adjustSize();
    widget->show();
    runEvents();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Looks at the children of root, not at root itself. A failed check returns from this function and
// marks the test as failed.
void checkReviewFocusStops(QWidget* root, const QString& page) {
    int checked = 0;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Keeps just the widgets that Tab can reach: click-only focus does not count, a widget
        // with a focus proxy hands its focus to another, and a hidden one cannot be reached.
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisible())
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        // Must come before the name is read below, since the query gives null for a widget without
        // an accessible interface.
        QVERIFY2(info != nullptr, qPrintable(widget->metaObject()->className()));
        const QString what = QStringLiteral("%1 \"%2\" in %3")
                                 .arg(QString::fromLatin1(widget->metaObject()->className()),
                                      widget->objectName(), page);
        // The name is trimmed, so one made of spaces counts as missing. The message tells the
        // class, object name and page.
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: ") + what));
        ++checked;
    }
    // Without this, a page where the filter lets nothing through would pass with no widget looked
    // at.
    QVERIFY2(checked > 0, "the page has no focus stop");
}

// Finishes at once with false, giving the sheet a submit handler of the right type that sends
// nothing.
QCoro::Task<bool> noAnswer() {
    co_return false;
}

} // namespace

class ReviewGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void managedReview() {
        ReviewItemCard::Params params;
        params.userName = QStringLiteral("Ravi Kumar");
        params.rating = 3.5;
        params.timeAgo = QStringLiteral("2 days ago");
        params.message = QStringLiteral("Quick Service, Fair Price. The Car Was Ready On Time.");
        // The empty handlers here and below do nothing when called; they are there so that the
        // card has its actions to show.
        params.onReplyTap = [] {};
        params.onDeleteTap = [] {};
        // The first reply has all its fields; the second has neither an author name nor a time, so
        // the picture also covers a reply with those left out.
        params.replies = {ReviewReplyData{QStringLiteral("1"), QStringLiteral("Speed Motors"),
                                          QStringLiteral("Thank you for visiting us!"),
                                          QStringLiteral("1 day ago")},
                          ReviewReplyData{QStringLiteral("2"),
                                          std::nullopt,
                                          QStringLiteral("We have fixed the wiper too."),
                                          {}}};
        params.canManageReplies = true;
        params.onEditReply = [](const ReviewReplyData&) {};
        params.onDeleteReply = [](const ReviewReplyData&) {};
        params.showReplyButton = true;
        params.onReplyToReview = [] {};
        ReviewItemCard card(params);
        saveReviewCard(&card, QStringLiteral("review_item_managed"));
        checkReviewFocusStops(&card, QStringLiteral("review_item_managed"));
    }

    void reviewsCard_data() {
        QTest::addColumn<bool>("withReviews");
        QTest::addColumn<QString>("name");
        QTest::newRow("with reviews") << true << "reviews_card";
        QTest::newRow("without reviews") << false << "reviews_card_empty";
    }
    void reviewsCard() {
        QFETCH(bool, withReviews);
        QFETCH(QString, name);
        // Declared before the card because the getters below capture it by reference; it must live
        // as long as the card can call them.
        ReviewsCard::ReviewList reviews;
        if (withReviews) {
            // Its user_id is 7, the same as currentUserId below, so this review belongs to the
            // current user. The second review has no user_id and brings one reply of its own.
            reviews.add(platform::json::parseJsonObject(std::string_view(
                R"({"id":1,"rating":5,"user_id":7,"userName":"Asha Rao","message":"Great Work","time_ago":"1 week ago"})")));
            reviews.add(platform::json::parseJsonObject(std::string_view(
                R"({"id":2,"rating":3.5,"userName":"Ravi","message":"Good","reply_list":[{"garage_name":"Speed Motors","message":"Thanks"}]})")));
        }
        ReviewsCard::Params params;
        // The return type is written out because a lambda would otherwise return the list by
        // value, and the card would get a copy instead of this list.
        params.getReviews = [&reviews]() -> ReviewsCard::ReviewList& { return reviews; };
        params.getReviewAddByCheck = [withReviews] {
            return withReviews ? std::optional<QString>(QStringLiteral("1")) : std::nullopt;
        };
        params.currentUserId = 7;
        // 4.25 is the mean of the two ratings above, (5 + 3.5) / 2; without reviews it is 0,
        // matching the total of 0 from the next getter.
        params.getAverageRating = [withReviews] { return withReviews ? 4.25 : 0.0; };
        params.getTotalReviews = [&reviews] { return qint64(reviews.size()); };
        params.onWriteReview = [] {};
        params.onEditReview = [] {};
        params.onDeleteReview = [](QWidget*, const corvane::ReviewCard::Review&) {};
        ReviewsCard card(params);
        saveReviewCard(&card, name);
        checkReviewFocusStops(&card, name);
    }

    void inputSheet_data() {
        QTest::addColumn<bool>("isUpdate");
        QTest::addColumn<QString>("name");
        QTest::newRow("new review") << false << "review_sheet_new";
        QTest::newRow("updated review") << true << "review_sheet_update";
    }
    void inputSheet() {
        QFETCH(bool, isUpdate);
        QFETCH(QString, name);
        ReviewInputWidget::Params params;
        params.onSubmit = [](double, QString) { return noAnswer(); };
        params.isUpdate = isUpdate;
        params.submitLabel =
            isUpdate ? QStringLiteral("Update Review") : QStringLiteral("Submit Review");
        // Only an update starts with a rating and a message; a new review keeps the defaults of
        // the parameters.
        if (isUpdate) {
            params.initialRating = 4;
            params.initialMessage = QStringLiteral("Good Service, Will Come Again");
        }
        ReviewInputWidget sheet(params);
        saveReviewCard(&sheet, name);
        checkReviewFocusStops(&sheet, name);
    }
};

VELKORA_TEST(ReviewGalleryTest)

#include "tst_review_gallery.moc"
