// The review widgets: the star rule, the item card's actions and replies, and how the review
// card reads a review given as a JSON object or as a record.
#include "support/test_registry.h"

#include "corvane/widget/review/review_card.h"
#include "corvane/widget/review/review_item_card.h"
#include "corvane/widget/review/review_reply_item.h"
#include "corvane/widget/review/review_stars.h"
#include "corvane/widget/review/reviews_card.h"
#include "platform/json/json.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::ReviewCard;
using corvane::ReviewItemCard;
using corvane::ReviewReplyData;
using corvane::ReviewReplyItem;
using corvane::ReviewStarMark;

namespace {

// Five marks as letters: F full, H half, E empty.
QString marksText(const std::array<ReviewStarMark, 5>& marks) {
    QString text;
    for (const ReviewStarMark mark : marks)
        text += mark == ReviewStarMark::Full ? 'F' : mark == ReviewStarMark::Half ? 'H' : 'E';
    return text;
}

// With both actions set here, whether the edit and delete icons appear depends on ownership alone.
// The text is read up to its terminating null and is expected to hold one JSON object.
ReviewCard::Params cardOf(const char* json, std::optional<qint64> currentUserId = {}) {
    ReviewCard::Params params;
    params.review = platform::json::parseJsonObject(std::string_view(json));
    params.currentUserId = currentUserId;
    params.onEdit = [] {};
    params.onDelete = [] {};
    return params;
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name with _data at the end,
// and once if there is no such partner. No test here calls show(); children are looked up by
// object name, so a child renamed in a widget must be renamed here too.
class ReviewWidgetsTest : public QObject {
    Q_OBJECT

private slots:
    // The whole part of the rating gives the full stars and a remaining fraction gives one half
    // star, whatever its size: 3.2 is three full and one half, and 4.9 stays at four full and one
    // half instead of rounding up to five. Ratings outside 0 to 5 are held to the nearest end.
    void starRule_data() {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("marks");
        QTest::newRow("0") << 0.0 << "EEEEE";
        QTest::newRow("whole 3") << 3.0 << "FFFEE";
        QTest::newRow("3.2") << 3.2 << "FFFHE";
        QTest::newRow("0.5") << 0.5 << "HEEEE";
        QTest::newRow("4.9") << 4.9 << "FFFFH";
        QTest::newRow("5") << 5.0 << "FFFFF";
        QTest::newRow("above 5") << 7.5 << "FFFFF";
        QTest::newRow("negative") << -1.0 << "EEEEE";
    }
    // Sends one rating through the free function, the item card and the reviews card, so the three
    // can't drift apart without a failing row.
    void starRule() {
        QFETCH(double, rating);
        QFETCH(QString, marks);
        QCOMPARE(marksText(corvane::reviewStarMarks(rating)), marks);
        ReviewItemCard::Params params;
        params.rating = rating;
        const ReviewItemCard card(params);
        QCOMPARE(marksText(card.starMarks()), marks);
        QStringList icons;
        // The row has five star labels for any rating, including 0 and 7.5. Only their number is
        // checked here; which mark each one stands for is compared through starMarks().
        for (const QLabel* star : card.findChildren<QLabel*>(QStringLiteral("star")))
            icons << star->text();
        QCOMPARE(icons.size(), 5);
        // The reviews card's summary draws its average by the same rule.
        corvane::ReviewsCard::ReviewList reviews;
        corvane::ReviewsCard::Params summary;
        // The written return type matters: without it the lambda would return a copy of the list
        // instead of the list itself. The list is declared before the card, so it is destroyed
        // after it.
        summary.getReviews = [&reviews]() -> corvane::ReviewsCard::ReviewList& { return reviews; };
        summary.getAverageRating = [rating] { return rating; };
        // A total of 0 would hide the summary, so one review is reported although the list is
        // empty.
        summary.getTotalReviews = [] { return qint64(1); };
        const corvane::ReviewsCard reviewsCard(summary);
        QCOMPARE(marksText(reviewsCard.summaryStars()), marks);
    }

    // The letter is the first one left after trimming, in upper case: "  asha" gives "A". When
    // trimming leaves nothing, the letter is "U".
    void avatarLetter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::newRow("name") << "ravi kumar"
                              << "R";
        QTest::newRow("padded") << "  asha"
                                << "A";
        QTest::newRow("blank") << "   "
                               << "U";
        QTest::newRow("empty") << ""
                               << "U";
    }
    void avatarLetter() {
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QCOMPARE(ReviewItemCard::avatarLetterOf(name), letter);
    }

    void actionsShowOnlyWhenGiven_data() {
        QTest::addColumn<bool>("given");
        QTest::newRow("all given") << true;
        QTest::newRow("none given") << false;
    }
    // Covers both directions: a given action creates its button and a click reaches that action,
    // while a missing action leaves the button out altogether.
    void actionsShowOnlyWhenGiven() {
        QFETCH(bool, given);
        QStringList calls;
        ReviewItemCard::Params params;
        params.userName = QStringLiteral("Ravi");
        // Set in both rows, so in the "none given" row it is the missing action, not the flag,
        // that keeps the reply-to-review button away.
        params.showReplyButton = true;
        if (given) {
            params.onEdit = [&] { calls << "edit"; };
            params.onDelete = [&] { calls << "delete"; };
            params.onReplyTap = [&] { calls << "reply"; };
            params.onDeleteTap = [&] { calls << "deleteTap"; };
            params.onReplyToReview = [&] { calls << "replyToReview"; };
        }
        ReviewItemCard card(params);
        // The order matters, because the buttons are clicked in this order and the recorded calls
        // are compared as a sequence below.
        const QStringList names{"editIcon", "deleteIcon", "replyButton", "deleteButton",
                                "replyToReviewButton"};
        for (const QString& name : names) {
            // The names belong to tool buttons and push buttons alike, so the lookup goes through
            // their common base class. findChild also finds hidden children, so null means the
            // button was not created, not merely hidden.
            auto* button = card.findChild<QAbstractButton*>(name);
            QCOMPARE(button != nullptr, given);
            if (button != nullptr)
                button->click();
        }
        if (given) {
            // The extra parentheses are needed because the preprocessor would otherwise split the
            // macro's arguments at the commas inside the braces.
            QCOMPARE(calls, (QStringList{"edit", "delete", "reply", "deleteTap", "replyToReview"}));
            QCOMPARE(card.findChild<QPushButton*>("deleteButton")->text(),
                     QStringLiteral("Delete"));
        }
        // No time, message or replies were set in either row, so the card must leave out these
        // labels and the divider instead of creating empty ones.
        QVERIFY(card.findChild<QLabel*>("timeAgo") == nullptr);
        QVERIFY(card.findChild<QLabel*>("message") == nullptr);
        QVERIFY(card.findChild<QFrame*>("divider") == nullptr);
    }

    // The other half of the condition: here the action is given but the flag keeps its default,
    // and the button is still missing. The "none given" row above has the flag without the action.
    void replyButtonNeedsTheFlagAndTheAction() {
        ReviewItemCard::Params params;
        params.onReplyToReview = [] {};
        const ReviewItemCard card(params);
        QVERIFY(card.findChild<QPushButton*>("replyToReviewButton") == nullptr);
    }

    void managedRepliesOfferTheirActions() {
        QList<QString> edited;
        QList<QString> deleted;
        ReviewItemCard::Params params;
        params.userName = QStringLiteral("Ravi");
        params.timeAgo = QStringLiteral("2 days ago");
        params.message = QStringLiteral("Good work");
        // The first reply has all its fields and the second only an id, so one card shows both the
        // given texts and what replaces missing ones.
        params.replies = {ReviewReplyData{QStringLiteral("1"), QStringLiteral("Speed Motors"),
                                          QStringLiteral("Thanks"), QStringLiteral("1 day ago")},
                          ReviewReplyData{QStringLiteral("2"), std::nullopt, std::nullopt, {}}};
        params.canManageReplies = true;
        // The callback receives the whole reply. Recording its id shows later which reply an
        // action was called for.
        params.onEditReply = [&](const ReviewReplyData& r) { edited << r.id.value_or(""); };
        params.onDeleteReply = [&](const ReviewReplyData& r) { deleted << r.id.value_or(""); };
        ReviewItemCard card(params);
        QVERIFY(card.findChild<QFrame*>("divider") != nullptr);
        QCOMPARE(card.findChild<QLabel*>("timeAgo")->text(), QStringLiteral("2 days ago"));
        const auto items = card.replyItems();
        // QCOMPARE leaves the slot when it fails, so the indexed reads below are reached only with
        // two items.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->shownName(), QStringLiteral("Speed Motors"));
        // A reply without a garage name is shown as "Garage", while a missing time has no
        // replacement and its label is left out.
        QCOMPARE(items[1]->shownName(), QStringLiteral("Garage"));
        QVERIFY(items[1]->findChild<QLabel*>("replyTime") == nullptr);
        QCOMPARE(items[0]->menuEntries(), (QStringList{"Edit", "Delete"}));
        // Each entry is triggered on a different reply. Ending with "1" edited and "2" deleted
        // proves that an item's menu acts on its own reply and that the two actions aren't
        // swapped.
        QVERIFY(items[1]->triggerMenuEntry(QStringLiteral("Delete")));
        QVERIFY(items[0]->triggerMenuEntry(QStringLiteral("Edit")));
        QCOMPARE(edited, (QList<QString>{"1"}));
        QCOMPARE(deleted, (QList<QString>{"2"}));
    }

    // Permission comes first: without canManage there are no entries even though both actions are
    // given. With it, an entry appears only for an action that is set.
    void replyMenu_data() {
        QTest::addColumn<bool>("canManage");
        QTest::addColumn<bool>("withEdit");
        QTest::addColumn<bool>("withDelete");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("not managed") << false << true << true << QStringList{};
        QTest::newRow("edit only") << true << true << false << QStringList{"Edit"};
        QTest::newRow("delete only") << true << false << true << QStringList{"Delete"};
    }
    void replyMenu() {
        QFETCH(bool, canManage);
        QFETCH(bool, withEdit);
        QFETCH(bool, withDelete);
        QFETCH(QStringList, entries);
        ReviewReplyItem::Params params;
        params.canManage = canManage;
        if (withEdit)
            params.onEdit = [] {};
        if (withDelete)
            params.onDelete = [] {};
        const ReviewReplyItem item(params);
        QCOMPARE(item.menuEntries(), entries);
        // The menu button is missing when replies can't be managed, so no empty menu is offered
        // there.
        QCOMPARE(item.findChild<QToolButton*>("replyMenu") != nullptr, canManage);
    }

    // Names and user ids are read from camel case or snake case keys. A missing or null name
    // becomes "Anonymous", and a missing rating becomes 0.
    void reviewCardReading_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("currentUserId"); // -1: none
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("integer rating")
            << R"({"rating":4,"userName":"Ravi"})" << qint64(-1) << 4.0 << "Ravi" << false;
        QTest::newRow("real rating")
            << R"({"rating":3.5,"user_name":"Asha"})" << qint64(-1) << 3.5 << "Asha" << false;
        // Ratings and user ids differ in strictness: the text "4" is not converted and counts as
        // 0, while the user id "7" further down is converted and matches 7.
        QTest::newRow("text rating counts 0")
            << R"({"rating":"4","userName":"Ravi"})" << qint64(-1) << 0.0 << "Ravi" << false;
        QTest::newRow("user_id integer, own")
            << R"({"rating":5,"user_id":7})" << qint64(7) << 5.0 << "Anonymous" << true;
        QTest::newRow("user_id text, own")
            << R"({"user_id":"7","userName":"A"})" << qint64(7) << 0.0 << "A" << true;
        QTest::newRow("someone else's")
            << R"({"userId":8,"userName":"A"})" << qint64(7) << 0.0 << "A" << false;
        QTest::newRow("no current user")
            << R"({"user_id":7,"userName":"A"})" << qint64(-1) << 0.0 << "A" << false;
        QTest::newRow("user id not a number")
            << R"({"userId":"x7","userName":"A"})" << qint64(7) << 0.0 << "A" << false;
        QTest::newRow("null name")
            << R"({"userName":null})" << qint64(-1) << 0.0 << "Anonymous" << false;
        // Only a missing or null name is replaced; blanks are a value and are passed on untrimmed.
        QTest::newRow("blank name kept")
            << R"({"userName":"  "})" << qint64(-1) << 0.0 << "  " << false;
    }
    void reviewCardReading() {
        QFETCH(QString, json);
        QFETCH(qint64, currentUserId);
        QFETCH(double, rating);
        QFETCH(QString, name);
        QFETCH(bool, own);
        // Holds the bytes that constData() points to while cardOf parses them.
        const QByteArray utf8 = json.toUtf8();
        const ReviewCard card(cardOf(utf8.constData(), currentUserId < 0
                                                           ? std::nullopt
                                                           : std::optional<qint64>(currentUserId)));
        QCOMPARE(card.params().rating, rating);
        QCOMPARE(card.params().userName, name);
        QCOMPARE(card.isOwnReview(), own);
        // Since cardOf sets both actions, these icons must follow ownership exactly. Someone
        // else's review gets neither, although the actions exist.
        QCOMPARE(card.findChild<QToolButton*>("editIcon") != nullptr, own);
        QCOMPARE(card.findChild<QToolButton*>("deleteIcon") != nullptr, own);
        QVERIFY(card.findChild<QPushButton*>("replyButton") == nullptr);
        QVERIFY(!card.params().showReplyButton && !card.params().canManageReplies);
    }

    // Entries of one list may use different key spellings, and a numeric id such as 3 is turned
    // into the text "3".
    void reviewCardReplies() {
        const ReviewCard card(cardOf(R"({"reply_list":[
            {"id":3,"garageName":"Speed Motors","message":"Thanks","timeAgo":"1 day ago"},
            {"replyId":"9","garage_name":"Auto Hub","time_ago":"now"},
            "not an object"], "time_ago":"2 days ago","message":"Good"})"));
        const auto& replies = card.params().replies;
        QCOMPARE(replies.size(), 3);
        QCOMPARE(replies[0].id, std::optional<QString>("3"));
        QCOMPARE(replies[0].garageName, std::optional<QString>("Speed Motors"));
        QCOMPARE(replies[0].message, std::optional<QString>("Thanks"));
        QCOMPARE(replies[0].timeAgo, std::optional<QString>("1 day ago"));
        QCOMPARE(replies[1].id, std::optional<QString>("9"));
        QCOMPARE(replies[1].garageName, std::optional<QString>("Auto Hub"));
        QCOMPARE(replies[1].timeAgo, std::optional<QString>("now"));
        // An entry that isn't an object is not dropped: it becomes a reply with no fields, which
        // keeps the count at 3 and is shown under the name "Garage".
        QVERIFY(!replies[2].id && !replies[2].garageName && !replies[2].message);
        QCOMPARE(card.replyItems()[2]->shownName(), QStringLiteral("Garage"));
        QCOMPARE(card.params().timeAgo, QStringLiteral("2 days ago"));
        QCOMPARE(card.params().message, QStringLiteral("Good"));
    }

    void reviewCardFromRecord() {
        corvane::ReviewListReview record;
        record.rating = 4;
        record.userName = QStringLiteral("Ravi");
        record.message = QStringLiteral("Quick service");
        record.timeAgo = QStringLiteral("3 days ago");
        corvane::ReviewListReviewReplyList reply;
        reply.id = 12;
        reply.garageName = QStringLiteral("Speed Motors");
        reply.message = QStringLiteral("Thank you");
        record.replyList = QList<corvane::ReviewListReviewReplyList>{reply};
        ReviewCard::Params params;
        params.review = record;
        // A user id and an edit action are both present, so the missing icon below can only come
        // from the record having no owner.
        params.currentUserId = 7;
        params.onEdit = [] {};
        const ReviewCard card(params);
        QCOMPARE(card.params().rating, 4.0);
        QCOMPARE(card.params().userName, QStringLiteral("Ravi"));
        QCOMPARE(card.params().message, QStringLiteral("Quick service"));
        QCOMPARE(card.params().timeAgo, QStringLiteral("3 days ago"));
        QCOMPARE(card.params().replies.size(), 1);
        // The record's numeric id 12 arrives as text, in the same form as an id read from JSON.
        QCOMPARE(card.params().replies[0].id, std::optional<QString>("12"));
        QCOMPARE(card.params().replies[0].garageName, std::optional<QString>("Speed Motors"));
        // The record carries no user id, so it is never the user's own.
        QVERIFY(!card.isOwnReview());
        QVERIFY(card.findChild<QToolButton*>("editIcon") == nullptr);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file, and it must come after the class.
VELKORA_TEST(ReviewWidgetsTest)
#include "tst_review_widgets.moc"
