// The stand-in behind the public business page: one business by "profile_id" with its reviews'
// writers and the viewer's review flags, a review written once per user and business (never of
// the own business), and the writer changing the stars and text of that review.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QTest>

using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Signed in as a customer; business 1 is a garage and business 2 a shop of other users.
struct BusinessPageFixture : SignedInStandin {
    // Both ids stay 0 until the constructor has inserted the two businesses, and tests use them as
    // the profile_id of a request.
    qint64 garage = 0;
    qint64 shop = 0;

    BusinessPageFixture() {
        // Signing in has to come first, because the update below finds its row by me. The name
        // Meera set there is the one expected later as the writer of a review.
        signIn(QStringLiteral("9123456785"));
        auto& store = server.store();
        store.exec(QStringLiteral("UPDATE users SET login_type = 'customer', username = 'Meera'"
                                  " WHERE id = ?"),
                   {me});
        const QString now = server.nowText();
        // The two businesses are written straight into the store, so they belong to users other
        // than the signed-in one without a second sign-in. The id that insert returns is kept for
        // the requests.
        garage = store.insert(QStringLiteral("INSERT INTO users (phone, country_code, username,"
                                             " login_type, business_name, created_at) VALUES"
                                             " ('9000000701', '+91', 'Ravi', 'garage',"
                                             " 'Star Motors', ?)"),
                              {now});
        shop = store.insert(QStringLiteral("INSERT INTO users (phone, country_code, username,"
                                           " login_type, business_name, created_at) VALUES"
                                           " ('9000000702', '+91', 'Nisha', 'shop',"
                                           " 'Nisha Spares', ?)"),
                            {now});
    }

    JsonObject post(const QString& endpoint, JsonObject body) {
        return client->post(endpoint, body);
    }
    // The rating is passed as text and not as a number, so that tests can send values such as
    // "good" or "6.0" unchanged. The request names no writer; the server has to take that from the
    // session.
    JsonObject review(qint64 business, const char* rating, const char* message = "Good work") {
        return post(QStringLiteral("garage_review_add"),
                    JsonObject{{"profile_id", std::to_string(business)},
                               {"message", message},
                               {"rating", rating}});
    }
    // The row is returned only when exactly one came back. None or several give an empty object,
    // so a lookup that ignored profile_id would not pass by happening to list the right business
    // first.
    JsonObject business(qint64 id) {
        const JsonObject answer = post(QStringLiteral("user_garage_list"),
                                       JsonObject{{"profile_id", std::to_string(id)}, {"page", 1}});
        const auto& list = answer.at("garage").as_array();
        return list.size() == 1 ? list.at(0).as_object() : JsonObject{};
    }
};

} // namespace

class StandinBusinessPageTest : public QObject {
    Q_OBJECT
private slots:
    void oneBusinessById() {
        BusinessPageFixture f;
        const JsonObject found = f.business(f.shop);
        QCOMPARE(textAt(found, "business_name"), QStringLiteral("Nisha Spares"));
        // The two flags answer different questions in different forms: "0" or "1" for whether the
        // viewer has already written a review, and "true" or "false" for whether the viewer may
        // write one here.
        QCOMPARE(textAt(found, "review_add_by_check"), QStringLiteral("0"));
        QCOMPARE(textAt(found, "customer_review_add_check"), QStringLiteral("true"));
        QVERIFY(found.at("garage_reviews").as_array().empty());
    }

    void writeAReview_data() {
        // The accepted rows cover a rating with and without decimals, and 5 as a value still
        // allowed. The refused ones lie on either side of the range, 0.0 and 6.0, or are no number
        // at all; a message of three spaces counts as blank.
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("four stars") << "4.0"
                                    << "Good work" << true;
        QTest::newRow("five") << "5"
                              << "Great" << true;
        QTest::newRow("zero") << "0.0"
                              << "Good work" << false;
        QTest::newRow("six") << "6.0"
                             << "Good work" << false;
        QTest::newRow("not a number") << "good"
                                      << "Good work" << false;
        QTest::newRow("blank message") << "4.0"
                                       << "   " << false;
    }
    void writeAReview() {
        QFETCH(QString, rating);
        QFETCH(QString, message);
        QFETCH(bool, accepted);
        BusinessPageFixture f;
        // The byte arrays made by toUtf8() live until the end of this full statement, so the
        // pointers from constData() stay valid during the call. Storing such a pointer in a
        // variable first would leave it dangling.
        const JsonObject answer =
            f.review(f.garage, rating.toUtf8().constData(), message.toUtf8().constData());
        QCOMPARE(standintest::intAt(answer, "status"), accepted ? 1 : 0);
        // The business is read again after the attempt, so the checks see what was stored and not
        // just what the save answered. A refused review must leave both the list and the flag
        // untouched.
        const JsonObject found = f.business(f.garage);
        const auto& reviews = found.at("garage_reviews").as_array();
        // The size is cast to int because QCOMPARE needs both sides to have the same type.
        QCOMPARE(int(reviews.size()), accepted ? 1 : 0);
        QCOMPARE(textAt(found, "review_add_by_check"), QString(accepted ? "1" : "0"));
        // Refused rows end here, since their review list is empty and has no element 0 to read.
        if (!accepted)
            return;
        const JsonObject& mine = reviews.at(0).as_object();
        // The writer's id was not part of the request, so a match with me shows that the review
        // was credited to the signed-in user.
        QCOMPARE(standintest::intAt(mine, "userId"), f.me);
        QCOMPARE(textAt(mine, "user_name"), QStringLiteral("Meera"));
        QCOMPARE(textAt(mine, "message"), message);
    }

    void refusals_data() {
        // The number selects the branch in refusals(): 0 repeats a review, 1 names an id without a
        // business, and any other value reviews the user's own business.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("twice") << 0 << "You have already reviewed this business";
        QTest::newRow("no such business") << 1 << "Business not found";
        QTest::newRow("own business") << 2 << "You cannot review your own business";
    }
    void refusals() {
        QFETCH(int, which);
        QFETCH(QString, message);
        BusinessPageFixture f;
        JsonObject answer;
        if (which == 0) {
            // The first review must succeed, or the next one would not be a repeat. The second has
            // 3.0 stars instead of 4.0, so the refusal depends on the user and business and not on
            // identical content.
            QCOMPARE(standintest::intAt(f.review(f.garage, "4.0"), "status"), 1);
            answer = f.review(f.garage, "3.0");
        } else if (which == 1) {
            // The shop was the last user the fixture inserted, so an id 100 above it belongs to no
            // business.
            answer = f.review(f.shop + 100, "4.0");
        } else {
            // The signed-in user starts as a customer and is turned into a garage here, so that
            // the id names an existing business and the refusal can only be about who owns it.
            f.server.store().exec(QStringLiteral("UPDATE users SET login_type = 'garage',"
                                                 " business_name = 'My Garage' WHERE id = ?"),
                                  {f.me});
            answer = f.review(f.me, "4.0");
            // The page of the own business also says beforehand that no review may be written, the
            // opposite of the "true" seen for the shop.
            QCOMPARE(textAt(f.business(f.me), "customer_review_add_check"),
                     QStringLiteral("false"));
        }
        QCOMPARE(standintest::intAt(answer, "status"), 0);
        QCOMPARE(textAt(answer, "message"), message);
    }

    // The writer changes the stars and text of the own review; another user's id is refused.
    void changeTheOwnReview() {
        BusinessPageFixture f;
        QCOMPARE(standintest::intAt(f.review(f.garage, "4.0"), "status"), 1);
        // The review's id is taken from the business page, the same place a viewer's client would
        // find it, and is then sent as replay_id.
        const qint64 id = standintest::intAt(
            f.business(f.garage).at("garage_reviews").as_array().at(0).as_object(), "id");
        const JsonObject changed = f.post(QStringLiteral("garage_shop_review_replay_update"),
                                          JsonObject{{"replay_id", std::to_string(id)},
                                                     {"message", "Better now"},
                                                     {"rating", "2.0"}});
        QCOMPARE(standintest::intAt(changed, "status"), 1);
        // The answer is kept in a named variable because mine refers into it; a reference into a
        // temporary answer would be left dangling after the statement.
        const JsonObject after = f.business(f.garage);
        const JsonObject& mine = after.at("garage_reviews").as_array().at(0).as_object();
        QCOMPARE(textAt(mine, "message"), QStringLiteral("Better now"));
        // The stars were sent as the text "2.0" and are read back as the whole number 2.
        QCOMPARE(standintest::intAt(mine, "rating"), 2);
        // This review goes directly into the store under customer 999, because a review posted
        // through the client would belong to the signed-in user.
        const qint64 other = f.server.store().insert(
            QStringLiteral("INSERT INTO reviews (business_id, customer_id, user_name, rating,"
                           " message, created_at) VALUES (?, 999, 'Arjun', 5, 'Nice', ?)"),
            {f.shop, f.server.nowText()});
        // The message and the stars are as valid as in the accepted change above, so the writer is
        // what makes the difference.
        const JsonObject refused = f.post(QStringLiteral("garage_shop_review_replay_update"),
                                          JsonObject{{"replay_id", std::to_string(other)},
                                                     {"message", "Mine now"},
                                                     {"rating", "1.0"}});
        QCOMPARE(standintest::intAt(refused, "status"), 0);
    }
};

VELKORA_TEST(StandinBusinessPageTest)
#include "tst_standin_business_page.moc"
