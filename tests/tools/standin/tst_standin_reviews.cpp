/*
 * Each test builds its own server in this process with fixed review rows, posts to the review
 * endpoints as the signed-in user and checks the answers, counting table rows where the answer
 * alone would not prove the outcome. The same list and delete endpoints serve businesses and
 * customers, so changing the user's login type in the database changes which rows the same calls
 * reach. Write calls answer status "1" when accepted and "0" when refused.
 */
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A stand-in in this process, signed in through the sign-in steps, with one review of the
// signed-in user's business (by user 900) and one review written by the signed-in user about
// business 800, which has replied to it.
struct ReviewsFixture : SignedInStandin {
    // Row ids of the two seeded reviews: `aboutMe` has the signed-in user as its business, `byMe`
    // has them as its customer. The tests choose between them to name a row the user may or may
    // not touch.
    qint64 aboutMe = 0;
    qint64 byMe = 0;

    // Signing in comes first because `me` is bound into both reviews. The reply comes last because
    // it needs `byMe`, the id that `insert` returned for the review it answers.
    ReviewsFixture() {
        signIn(QStringLiteral("9123456784"));
        auto& store = server.store();
        const QString now = server.nowText();
        aboutMe = store.insert(QStringLiteral("INSERT INTO reviews (business_id, customer_id,"
                                              " user_name, rating, message, created_at)"
                                              " VALUES (?, 900, 'Asha', 4, 'Quick', ?)"),
                               {me, now});
        byMe = store.insert(QStringLiteral("INSERT INTO reviews (business_id, customer_id,"
                                           " user_name, rating, message, created_at)"
                                           " VALUES (800, ?, 'Me', 2, 'Slow', ?)"),
                            {me, now});
        store.insert(QStringLiteral("INSERT INTO review_replies (review_id, business_id,"
                                    " message, created_at) VALUES (?, 800, 'Sorry', ?)"),
                     {byMe, now});
    }

    // Changes the role in the users row and keeps the same client. After it the list endpoint
    // gives the reviews the user wrote instead of those about their business.
    void becomeCustomer() {
        server.store().exec(QStringLiteral("UPDATE users SET login_type = 'customer' WHERE id = ?"),
                            {me});
    }
    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
    JsonArray reviews() { return post("garage_shop_review_list").at("review").as_array(); }
};

} // namespace

class StandinReviewsTest : public QObject {
    Q_OBJECT
private slots:
    // A business replies, edits and deletes its reply; the list shows it and its check.
    void businessRepliesToItsReview() {
        ReviewsFixture f;
        JsonArray list = f.reviews();
        QCOMPARE(list.size(), std::size_t{1});
        QCOMPARE(textAt(list.at(0).as_object(), "user_name"), QStringLiteral("Asha"));
        QCOMPARE(textAt(list.at(0).as_object(), "replay_add_by_check"), QStringLiteral("0"));

        // Two spaces count as no message. The check for exactly one reply further down would also
        // fail if this blank one had been stored.
        JsonObject blank{{"review_id", std::to_string(f.aboutMe)}, {"message", "  "}};
        QCOMPARE(textAt(f.post("garage_shop_review_replay_add", blank), "status"),
                 QStringLiteral("0"));
        JsonObject add{{"review_id", std::to_string(f.aboutMe)}, {"message", "Thank you"}};
        QCOMPARE(textAt(f.post("garage_shop_review_replay_add", add), "status"),
                 QStringLiteral("1"));
        list = f.reviews();
        QCOMPARE(textAt(list.at(0).as_object(), "replay_add_by_check"), QStringLiteral("1"));
        // This reference points into `list`, which is assigned again below, so the reply's id is
        // copied out before that.
        const JsonArray& replies = list.at(0).as_object().at("reply_list").as_array();
        QCOMPARE(replies.size(), std::size_t{1});
        const QString replyId = textAt(replies.at(0).as_object(), "id");

        JsonObject update{{"replay_id", replyId.toStdString()}, {"message", "Thanks again"}};
        QCOMPARE(textAt(f.post("garage_shop_review_replay_update", update), "status"),
                 QStringLiteral("1"));
        list = f.reviews();
        QCOMPARE(
            textAt(list.at(0).as_object().at("reply_list").as_array().at(0).as_object(), "message"),
            QStringLiteral("Thanks again"));

        JsonObject remove{{"replay_id", replyId.toStdString()}};
        QCOMPARE(textAt(f.post("garage_shop_review_replay_delete", remove), "status"),
                 QStringLiteral("1"));
        // `at(0)` also needs the review itself to be listed still: deleting by `replay_id` removes
        // the reply and leaves the review.
        QVERIFY(f.reviews().at(0).as_object().at("reply_list").as_array().empty());
    }

    // Nobody writes to a review or a reply that is not theirs.
    void othersRowsAreRefused_data() {
        QTest::addColumn<QByteArray>("endpoint");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("customer");
        QTest::newRow("reply to another business's review")
            << QByteArray("garage_shop_review_replay_add") << QByteArray("review_id") << false;
        QTest::newRow("delete another business's reply")
            << QByteArray("garage_shop_review_replay_delete") << QByteArray("replay_id") << false;
        QTest::newRow("a customer deletes a review about them")
            << QByteArray("garage_shop_review_replay_delete") << QByteArray("review_id") << true;
    }
    void othersRowsAreRefused() {
        QFETCH(QByteArray, endpoint);
        QFETCH(QByteArray, key);
        QFETCH(bool, customer);
        ReviewsFixture f;
        if (customer)
            f.becomeCustomer();
        const qint64 replyOf800 = f.server.store().number(
            QStringLiteral("SELECT id FROM review_replies WHERE business_id = 800"));
        // A `replay_id` row uses the reply of business 800. A `review_id` row uses `aboutMe` for
        // the customer, who did not write it, and `byMe` for the business, since that review
        // belongs to business 800.
        const qint64 id = key == "replay_id" ? replyOf800 : customer ? f.aboutMe : f.byMe;
        JsonObject body{{key.toStdString(), std::to_string(id)}, {"message", "Hi"}};
        QCOMPARE(textAt(f.post(endpoint.constData(), body), "status"), QStringLiteral("0"));
        // The fixture's two reviews and one reply must all remain, so a refusal that still wrote
        // or deleted something fails here.
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM reviews")), 2);
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM review_replies")), 1);
    }

    // A customer lists their own reviews and deletes one with its replies.
    void customerDeletesTheirReview() {
        ReviewsFixture f;
        f.becomeCustomer();
        JsonArray list = f.reviews();
        QCOMPARE(list.size(), std::size_t{1});
        QCOMPARE(textAt(list.at(0).as_object(), "message"), QStringLiteral("Slow"));
        QCOMPARE(list.at(0).as_object().at("reply_list").as_array().size(), std::size_t{1});
        JsonObject remove{{"review_id", std::to_string(f.byMe)}};
        QCOMPARE(textAt(f.post("garage_shop_review_replay_delete", remove), "status"),
                 QStringLiteral("1"));
        QVERIFY(f.reviews().empty());
        // The one seeded reply answered the deleted review, so a count of 0 shows that it went
        // too.
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM review_replies")), 0);
    }
};

// The `.moc` include is needed because a class with `Q_OBJECT` is defined in this source file and
// not in a header.
VELKORA_TEST(StandinReviewsTest)
#include "tst_standin_reviews.moc"
