/*
 * Turns a review of either form into the fields of the item card. The review's own fields are read
 * through valueOf, which answers in JSON whether the review is a JSON object or a record; textOf,
 * userIdOf and itemParams then convert that answer. The public constructor works out the fields
 * and the ownership first and passes both to the private one, which fills the base card.
 */
#include "corvane/widget/review/review_card.h"

#include "platform/json/text_forms.h"

namespace corvane {

namespace pj = platform::json;

namespace {

// A JSON null counts as absent here. The pointer refers into the object, so it must not outlive
// it.
const pj::Json* findNonNull(const pj::JsonObject& object, std::string_view key) {
    const pj::Json* value = pj::find(object, key);
    return value != nullptr && !value->is_null() ? value : nullptr;
}

// A null under the first key does not stop the search: {"userId": null, "user_id": 7} gives 7. The
// result is a copy, independent of the object.
std::optional<pj::Json> firstOf(const pj::JsonObject& object, std::string_view key,
                                std::string_view alternative) {
    if (const pj::Json* value = findNonNull(object, key))
        return *value;
    if (!alternative.empty())
        if (const pj::Json* value = findNonNull(object, alternative))
            return *value;
    return std::nullopt;
}

std::string_view alternativeOf(std::string_view key) {
    if (key == "userId")
        return "user_id";
    if (key == "userName")
        return "user_name";
    if (key == "replyList")
        return "reply_list";
    if (key == "timeAgo")
        return "time_ago";
    // An empty name tells firstOf to skip the second lookup.
    return {};
}

template <typename T>
std::optional<pj::Json> jsonOf(const std::optional<T>& value) {
    if (!value)
        return std::nullopt;
    if constexpr (std::is_same_v<T, QString>)
        return pj::toJsonString(*value);
    else
        return pj::Json(*value);
}

// Uses the key names that replyOf looks up first, so a record's replies go through the same
// reading as JSON ones. An unset field gets no key.
pj::Json replyJson(const ReviewListReviewReplyList& reply) {
    pj::JsonObject object;
    if (auto id = jsonOf(reply.id))
        object["id"] = *id;
    if (auto name = jsonOf(reply.garageName))
        object["garageName"] = *name;
    if (auto message = jsonOf(reply.message))
        object["message"] = *message;
    if (auto time = jsonOf(reply.timeAgo))
        object["timeAgo"] = *time;
    return object;
}

// For a record the key "userId" ends in none, so userIdOf finds no id and a card built from a
// record is never the user's own.
std::optional<pj::Json> recordValue(const ReviewListReview& record, std::string_view key) {
    if (key == "rating")
        return jsonOf(record.rating);
    if (key == "userName")
        return jsonOf(record.userName);
    if (key == "message")
        return jsonOf(record.message);
    if (key == "timeAgo")
        return jsonOf(record.timeAgo);
    if (key == "replyList" && record.replyList) {
        pj::JsonArray replies;
        for (const ReviewListReviewReplyList& reply : *record.replyList)
            replies.push_back(replyJson(reply));
        return pj::Json(std::move(replies));
    }
    // The record carries no user id.
    return std::nullopt;
}

std::optional<QString> textOf(const std::optional<pj::Json>& value) {
    if (!value)
        return std::nullopt;
    return pj::anyAsText(*value);
}

// An entry that is no object reads as an empty one and gives a reply with all four fields unset;
// it is not dropped from the list.
ReviewReplyData replyOf(const pj::Json& entry) {
    static const pj::JsonObject empty;
    const pj::JsonObject& object = entry.is_object() ? entry.get_object() : empty;
    ReviewReplyData reply;
    reply.id = textOf(firstOf(object, "id", "replyId"));
    reply.garageName = textOf(firstOf(object, "garageName", "garage_name"));
    reply.message = textOf(firstOf(object, "message", {}));
    reply.timeAgo = textOf(firstOf(object, "timeAgo", "time_ago"));
    return reply;
}

} // namespace

std::optional<pj::Json> ReviewCard::valueOf(const Review& review, std::string_view key) {
    if (const auto* object = std::get_if<pj::JsonObject>(&review))
        return firstOf(*object, key, alternativeOf(key));
    return recordValue(std::get<ReviewListReview>(review), key);
}

std::optional<qint64> ReviewCard::userIdOf(const Review& review) {
    const std::optional<pj::Json> value = valueOf(review, "userId");
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    // Above the largest qint64 the cast would change the value, so such an id falls through to
    // none.
    if (value->is_uint64() &&
        value->get_uint64() <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
        return static_cast<qint64>(value->get_uint64());
    if (value->is_string()) {
        bool ok = false;
        // The whole text must be a number: "12" gives 12, "12a" gives none.
        const qint64 parsed = pj::toQString(value->get_string()).toLongLong(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

ReviewItemCard::Params ReviewCard::itemParams(const Params& params) {
    ReviewItemCard::Params item;
    const std::optional<pj::Json> rating = valueOf(params.review, "rating");
    // Only JSON numbers count; a rating sent as text, such as "4", leaves the default 0.0.
    if (rating && rating->is_int64())
        item.rating = static_cast<double>(rating->get_int64());
    else if (rating && rating->is_uint64())
        item.rating = static_cast<double>(rating->get_uint64());
    else if (rating && rating->is_double())
        item.rating = rating->get_double();
    item.userName =
        textOf(valueOf(params.review, "userName")).value_or(QStringLiteral("Anonymous"));
    item.timeAgo = textOf(valueOf(params.review, "timeAgo")).value_or(QString());
    item.message = textOf(valueOf(params.review, "message")).value_or(QString());

    const std::optional<qint64> userId = userIdOf(params.review);
    const bool own = params.currentUserId && userId && *userId == *params.currentUserId;
    if (own) {
        item.onEdit = params.onEdit;
        item.onDelete = params.onDelete;
    }

    const std::optional<pj::Json> replies = valueOf(params.review, "replyList");
    if (replies && replies->is_array())
        for (const pj::Json& entry : replies->get_array())
            item.replies << replyOf(entry);
    return item;
}

// The presence check on currentUserId is needed because two empty optionals compare equal: without
// it, a review with no id would count as own when no current user is given. params is only read
// here, so it can serve both arguments whatever their order of evaluation.
ReviewCard::ReviewCard(Params params, QWidget* parent)
    : ReviewCard(itemParams(params),
                 params.currentUserId && userIdOf(params.review) == params.currentUserId, parent) {}

ReviewCard::ReviewCard(ReviewItemCard::Params item, bool own, QWidget* parent)
    : ReviewItemCard(std::move(item), parent)
    , ownReview_(own) {}

} // namespace corvane
