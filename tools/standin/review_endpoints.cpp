/*
 * Keeps reviews and the replies to them in the store and answers both sides from it: a customer
 * writes a review, the business is notified and replies, and one list endpoint serves whichever of
 * the two asks. Replying, editing and deleting first count the rows that match both the id and the
 * calling user, because the UPDATE and DELETE statements that follow name a row by its id alone. A
 * refusal is thrown as RequestRefused before anything is written. Ratings may have a fraction,
 * which takes extra care on the way out of the list.
 */
#include "standin/review_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_words.h"
#include "standin/model_shape.h"
#include "standin/notification_endpoints.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/review_list_entity.h"

#include <cmath>

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;

// The spelling "replay" belongs to the endpoint names that requests are matched by, so it has to
// stay as it is. The handlers keep `this`, which must outlive their use by the table.
void ReviewEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_review_add"),
              [this](EndpointCall& c) { return addReview(c); });
    table.add(QStringLiteral("garage_shop_review_list"),
              [this](EndpointCall& c) { return list(c); });
    table.add(QStringLiteral("garage_shop_review_replay_add"),
              [this](EndpointCall& c) { return addReply(c); });
    table.add(QStringLiteral("garage_shop_review_replay_update"),
              [this](EndpointCall& c) { return updateReply(c); });
    table.add(QStringLiteral("garage_shop_review_replay_delete"),
              [this](EndpointCall& c) { return remove(c); });
}

// An id without a users row is not a customer, so list() then treats it as a business id and finds
// the reviews by that column.
bool ReviewEndpoints::isCustomer(qint64 userId) {
    const auto rows = m_server.store().rows(
        QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {userId});
    return !rows.isEmpty() &&
           rows.first().value(QStringLiteral("login_type")).toString() == QLatin1String("customer");
}

JsonObject ReviewEndpoints::list(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 userId = call.userId();
    const bool customer = isCustomer(userId);
    JsonArray reviews;
    QList<platform::json::Json> ratings;
    // Both queries take the caller's id as their only parameter; just the column differs. A
    // customer thus sees the reviews they wrote, any other account the reviews it received, newest
    // first.
    for (const QVariantMap& row : store.rows(
             customer
                 ? QStringLiteral("SELECT * FROM reviews WHERE customer_id = ? ORDER BY id DESC")
                 : QStringLiteral("SELECT * FROM reviews WHERE business_id = ? ORDER BY id DESC"),
             {userId})) {
        const qint64 reviewId = row.value(QStringLiteral("id")).toLongLong();
        JsonObject review;
        review["id"] = reviewId;
        review["user_name"] = RowJson::value(row.value(QStringLiteral("user_name")));
        // RowJson::value has no case for doubles and would send 4.5 as the text "4.5". A double is
        // therefore made a JSON number here, while an integer or null rating takes the common
        // path.
        const QVariant rating = row.value(QStringLiteral("rating"));
        review["rating"] = rating.typeId() == QMetaType::Double
                               ? platform::json::Json(rating.toDouble())
                               : RowJson::value(rating);
        // Kept in step with the rows, one entry for each review in the same order, because the
        // ratings are put back by position after shaping.
        ratings.append(review["rating"]);
        review["message"] = RowJson::value(row.value(QStringLiteral("message")));
        review["created_date"] = RowJson::value(row.value(QStringLiteral("created_at")));
        review["time_ago"] = platform::json::toJsonString(words::wordedAgeOfStored(
            row.value(QStringLiteral("created_at")).toString(), m_server.now()));
        JsonArray replies;
        bool repliedByMe = false;
        // The LEFT JOIN keeps a reply whose business has no users row; its "garage_name" is then
        // null. Replies run from oldest to newest, the reverse of the reviews.
        for (const QVariantMap& reply :
             store.rows(QStringLiteral("SELECT r.id, r.business_id, r.message, r.created_at,"
                                       " u.business_name FROM review_replies r"
                                       " LEFT JOIN users u ON u.id = r.business_id"
                                       " WHERE r.review_id = ? ORDER BY r.id"),
                        {reviewId})) {
            // Becomes true at the first reply that carries the caller's id and stays true for the
            // rest of the replies.
            repliedByMe =
                repliedByMe || reply.value(QStringLiteral("business_id")).toLongLong() == userId;
            JsonObject item;
            item["id"] = reply.value(QStringLiteral("id")).toLongLong();
            item["garage_name"] = RowJson::value(reply.value(QStringLiteral("business_name")));
            item["message"] = RowJson::value(reply.value(QStringLiteral("message")));
            item["created_at"] = RowJson::value(reply.value(QStringLiteral("created_at")));
            item["time_ago"] = platform::json::toJsonString(words::wordedAgeOfStored(
                reply.value(QStringLiteral("created_at")).toString(), m_server.now()));
            replies.push_back(std::move(item));
        }
        review["replay_add_by_check"] = repliedByMe ? "1" : "0";
        review["reply_list"] = std::move(replies);
        reviews.push_back(std::move(review));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["total_page"] = 1; // every review in one page
    raw["review"] = std::move(reviews);
    // Has to come before the ratings are restored, since shaping replaces them. The loop after it
    // pairs entry i of the shaped list with ratings[i], so it relies on the model keeping the
    // order of the reviews.
    JsonObject shaped = shapedAs<corvane::ReviewListEntity>(raw);
    // Each rating as it was given ("4.5"): the model keeps whole stars, the app cuts it itself.
    if (platform::json::Json* list = shaped.if_contains("review"); list && list->is_array())
        for (qsizetype i = 0; i < ratings.size() && i < qsizetype(list->as_array().size()); ++i)
            if (list->as_array()[std::size_t(i)].is_object())
                list->as_array()[std::size_t(i)].as_object()["rating"] = ratings.at(i);
    return shaped;
}

// Spaces around the number are trimmed, so " 4.5 " passes. Text that is no number is refused with
// the same message as one out of range.
double ReviewEndpoints::ratingOf(EndpointCall& call) {
    bool ok = false;
    const double rating = call.fields.requiredText("rating").trimmed().toDouble(&ok);
    if (!ok || !(rating >= 1.0 && rating <= 5.0))
        throw RequestRefused(QStringLiteral("\"rating\" must be from 1 to 5"));
    // Kept as sent ("4.5" stays 4.5): the app cuts it for its stars itself.
    return rating;
}

// A review of a garage or shop by the signed-in user: one per user and business, never of the
// user's own business.
JsonObject ReviewEndpoints::addReview(EndpointCall& call) {
    const qint64 businessId = call.fields.requiredInteger("profile_id");
    const QString message = call.fields.requiredText("message").trimmed();
    if (message.isEmpty())
        throw RequestRefused(QStringLiteral("\"message\" is required"));
    const double rating = ratingOf(call);
    const qint64 userId = call.userId();
    StandinStore& store = m_server.store();
    // Only accounts of type garage or shop can be reviewed, so the id of a customer or a salesman
    // is answered as not found.
    if (store.number(QStringLiteral("SELECT count(*) FROM users WHERE id = ? AND login_type IN"
                                    " ('garage', 'shop')"),
                     {businessId}) == 0)
        throw RequestRefused(QStringLiteral("Business not found"));
    if (businessId == userId)
        throw RequestRefused(QStringLiteral("You cannot review your own business"));
    // Counted before the insert: one existing row for this business and customer is enough to
    // refuse the request.
    if (store.number(QStringLiteral(
                         "SELECT count(*) FROM reviews WHERE business_id = ? AND customer_id = ?"),
                     {businessId, userId}) > 0)
        throw RequestRefused(QStringLiteral("You have already reviewed this business"));
    // The name is copied into the review, and list() reads that copy, so a later change of the
    // username does not alter reviews already written. Without a users row the name is stored as
    // null.
    const auto writer =
        store.row(QStringLiteral("SELECT username FROM users WHERE id = ?"), {userId});
    store.insert(QStringLiteral("INSERT INTO reviews (business_id, customer_id, user_name, rating,"
                                " message, created_at) VALUES (?, ?, ?, ?, ?, ?)"),
                 {businessId, userId,
                  writer ? writer->value(QStringLiteral("username")) : QVariant(), rating, message,
                  m_server.nowText()});
    // Sent after the insert, so the business hears only of a review that was stored. A rating of
    // 4.5 prints as "4.5" and 4.0 as "4".
    NotificationEndpoints::notify(
        m_server, businessId, QStringLiteral("New review"),
        QStringLiteral("%1 rated your business %2: %3")
            .arg(writer ? writer->value(QStringLiteral("username")).toString()
                        : QStringLiteral("A customer"))
            .arg(rating)
            .arg(message));
    return StandinServer::envelope(1, QStringLiteral("Review added successfully"));
}

JsonObject ReviewEndpoints::addReply(EndpointCall& call) {
    const qint64 reviewId = call.fields.requiredInteger("review_id");
    const QString message = call.fields.requiredText("message").trimmed();
    if (message.isEmpty())
        throw RequestRefused(QStringLiteral("\"message\" is required"));
    StandinStore& store = m_server.store();
    // A review of another business and an id that does not exist get the same answer. Earlier
    // replies are not looked at, so a business may reply to one review more than once.
    if (store.number(
            QStringLiteral("SELECT count(*) FROM reviews WHERE id = ? AND business_id = ?"),
            {reviewId, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Review not found"));
    store.insert(QStringLiteral("INSERT INTO review_replies (review_id, business_id, message,"
                                " created_at) VALUES (?, ?, ?, ?)"),
                 {reviewId, call.userId(), message, m_server.nowText()});
    return StandinServer::envelope(1, QStringLiteral("Reply added"));
}

// Serves two kinds of edit, told apart by who owns the row. "replay_id" is first tried as a reply
// of the caller and then as a review by the caller, so an id that fits both changes the reply.
JsonObject ReviewEndpoints::updateReply(EndpointCall& call) {
    const qint64 replyId = call.fields.requiredInteger("replay_id");
    const QString message = call.fields.requiredText("message").trimmed();
    if (message.isEmpty())
        throw RequestRefused(QStringLiteral("\"message\" is required"));
    StandinStore& store = m_server.store();
    if (store.number(QStringLiteral("SELECT count(*) FROM review_replies WHERE id = ?"
                                    " AND business_id = ?"),
                     {replyId, call.userId()}) == 0) {
        // Not a reply of the caller's business: the id may be the caller's own review, whose
        // text and rating change.
        if (store.number(QStringLiteral("SELECT count(*) FROM reviews WHERE id = ?"
                                        " AND customer_id = ?"),
                         {replyId, call.userId()}) == 0)
            throw RequestRefused(QStringLiteral("Reply not found"));
        // ratingOf runs while the parameters are being gathered, so a bad rating throws before the
        // UPDATE and the old message stays as well. "rating" is required only on this path;
        // editing a reply does not read it.
        store.exec(QStringLiteral("UPDATE reviews SET message = ?, rating = ? WHERE id = ?"),
                   {message, ratingOf(call), replyId});
        return StandinServer::envelope(1, QStringLiteral("Review updated successfully"));
    }
    // "created_at" is left alone, so the age shown in the list still counts from when the reply
    // was first written.
    store.exec(QStringLiteral("UPDATE review_replies SET message = ? WHERE id = ?"),
               {message, replyId});
    return StandinServer::envelope(1, QStringLiteral("Reply updated"));
}

// "replay_id" deletes the business's reply; "review_id" deletes the customer's own review
// with its replies.
JsonObject ReviewEndpoints::remove(EndpointCall& call) {
    StandinStore& store = m_server.store();
    // A filled "replay_id" decides the case, even when "review_id" is sent along with it.
    if (!call.fields.text("replay_id").isEmpty()) {
        const qint64 replyId = call.fields.requiredInteger("replay_id");
        if (store.number(QStringLiteral("SELECT count(*) FROM review_replies WHERE id = ?"
                                        " AND business_id = ?"),
                         {replyId, call.userId()}) == 0)
            throw RequestRefused(QStringLiteral("Reply not found"));
        store.exec(QStringLiteral("DELETE FROM review_replies WHERE id = ?"), {replyId});
        return StandinServer::envelope(1, QStringLiteral("Reply deleted"));
    }
    const qint64 reviewId = call.fields.requiredInteger("review_id");
    if (store.number(
            QStringLiteral("SELECT count(*) FROM reviews WHERE id = ? AND customer_id = ?"),
            {reviewId, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Review not found"));
    // The replies go first, so at no point does a reply refer to a review that is already gone.
    store.exec(QStringLiteral("DELETE FROM review_replies WHERE review_id = ?"), {reviewId});
    store.exec(QStringLiteral("DELETE FROM reviews WHERE id = ?"), {reviewId});
    return StandinServer::envelope(1, QStringLiteral("Review deleted"));
}

} // namespace standin
