/*
 * Runs a business's public page: it takes the record from the route or loads it by id, derives the
 * rated reviews and their average, and sends review writes and draft list searches. A record
 * reaches the page through showRecord, which keeps `garage`, `reviews` and the statistics in step.
 * Loads by id pass through garageLoads_, while the salesman's own lists, bound from outside,
 * replace that path during a refresh when they are active. An accepted review write ends in such a
 * refresh, so the page shows what the server holds. Code that resumes after an await checks that
 * the controller still exists before touching its state.
 */
#include "corvane/widget/screen/garage_shop_detail/controller/garage_shop_profile_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/customer_draft_job_card_list_entity.h"
#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"

#include <QUrl>

#include <cmath>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

// The size is passed along with the UTF-8 bytes, so the copy does not depend on a terminating zero
// and text with an embedded zero is kept whole.
boost::json::string text(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QString ratingText(double value) {
    return QString::fromStdString(platform::json::decimalText(value));
}

// One slot shared by every controller in the process. As a function-local static it is built on
// first use, so a reader that comes before any binding finds a set of empty functions, not an
// unbuilt object.
GarageShopProfileController::SalesmanLists& salesmanListsSlot() {
    static GarageShopProfileController::SalesmanLists lists;
    return lists;
}

// A review record's field by the key the page reads entries by.
std::optional<Json> recordValue(const ReviewListReview& review, std::string_view key) {
    // Each test needs both the key and a set field, so an unset field falls through to the same
    // empty answer as an unknown key.
    if (key == "id" && review.id)
        return Json(*review.id);
    if (key == "rating" && review.rating)
        return Json(*review.rating);
    if (key == "message" && review.message)
        return platform::json::toJsonString(*review.message);
    return std::nullopt;
}

} // namespace

const QString GarageShopProfileController::kGarageListEndpoint = QStringLiteral("user_garage_list");
const QString GarageShopProfileController::kReviewAddEndpoint = QStringLiteral("garage_review_add");
const QString GarageShopProfileController::kReviewUpdateEndpoint =
    QStringLiteral("garage_shop_review_replay_update");
const QString GarageShopProfileController::kReviewDeleteEndpoint =
    QStringLiteral("garage_shop_review_replay_delete");
const QString GarageShopProfileController::kDraftListEndpoint =
    QStringLiteral("customer_job_draft_list");

// Replaces the whole set, so a member left empty in the new set does not keep its earlier
// function. Binding a default-made SalesmanLists undoes a binding.
void GarageShopProfileController::bindSalesmanLists(SalesmanLists lists) {
    salesmanListsSlot() = std::move(lists);
}

const GarageShopProfileController::SalesmanLists& GarageShopProfileController::salesmanLists() {
    return salesmanListsSlot();
}

// The runner is a member and its callback captures `this`; loadGarage is meant to be reached
// through it, since a direct call would bypass the one-at-a-time order of loads.
GarageShopProfileController::GarageShopProfileController(QObject* parent)
    : Controller(parent)
    , garageLoads_([this](QString id) { return loadGarage(std::move(id)); },
                   QStringLiteral("business load")) {}

GarageShopProfileController::~GarageShopProfileController() = default;

// Without a navigator the arguments are an empty map, which starts no load and leaves the state at
// its defaults. This also suits a controller that is used for its draft list alone.
void GarageShopProfileController::onInit() {
    const auto* navigator = platform::nav::Navigator::current();
    initializeFromArguments(navigator ? navigator->arguments().toMap() : QVariantMap());
}

// --- Start-up ----------------------------------------------------------------------------------

void GarageShopProfileController::initializeFromArguments(const QVariantMap& arguments) {
    // A missing, null or non-numeric value gives no tab instead of 0, because toInt answers 0 on
    // failure and 0 is a real tab. For example, 2 and the text "2" both give 2, while "abc" gives
    // none.
    const auto tabOf = [&arguments]() -> std::optional<int> {
        const QVariant value = arguments.value(QStringLiteral("tabIndex"));
        bool ok = false;
        const int index = value.toInt(&ok);
        if (!value.isValid() || value.isNull() || !ok)
            return std::nullopt;
        return index;
    };
    const QVariant record = arguments.value(QStringLiteral("garage"));
    if (record.isValid() && record.canConvert<Garage>()) {
        tabIndex.set(tabOf());
        showRecord(record.value<Garage>());
        loadCurrentUserId();
        loadLoginType();
        return;
    }
    // Only a text id is accepted: the text "42" starts a load, but the number 42 is treated as no
    // id. In that case the method returns before it sets the tab, the user id or the login type.
    const QVariant id = arguments.value(QStringLiteral("garageId"));
    const QString idText = id.typeId() == QMetaType::QString ? id.toString() : QString();
    if (idText.isEmpty())
        return;
    tabIndex.set(tabOf());
    loadCurrentUserId();
    loadLoginType();
    // The load runs on after this method returns, so the caller must not expect `garage` to be
    // filled yet. The tab, user id and login type are already set by then.
    platform::async::fireAndForget(fetchGarageById(idText), this);
}

// A failure to read the login type is swallowed and leaves the value as it was. While it is unset,
// the role checks below all answer false, so the page opens without the rights of any role.
void GarageShopProfileController::loadLoginType() {
    try {
        if (const auto type = LoginTypeHelper::getLoginType())
            loginType.set(type);
    } catch (...) {
    }
}

void GarageShopProfileController::loadCurrentUserId() {
    try {
        const qint64 id = Session::userId();
        // An id of 0 or less counts as no signed-in user and leaves `currentUserId` as it was.
        // While that is unset, neither ownReviewIndex nor isOwner can find a match.
        if (id > 0)
            currentUserId.set(id);
    } catch (...) {
    }
}

// The order matters: the reviews are read before the record is moved from, and the statistics are
// computed from `reviews` after it has been replaced. Setting `garage` elsewhere without these
// steps would leave the reviews and average of the previous record.
void GarageShopProfileController::showRecord(Garage record) {
    reviews.assignAll(filterValidReviews(record.garageReviews));
    garage.set(std::move(record));
    recomputeStats();
}

// --- Loads -------------------------------------------------------------------------------------

QCoro::Task<> GarageShopProfileController::fetchGarageById(QString id) {
    auto loading = garageLoads_.request(std::move(id));
    co_await std::move(loading);
}

// Asks for page 1 of the business list narrowed to one profile id and shows the first record. A
// failed request, an unreadable answer or an empty list leaves the record on show untouched.
QCoro::Task<> GarageShopProfileController::loadGarage(QString id) {
    const QString logPrefix = QStringLiteral("Error fetching garage by ID: ");
    isLoading.set(true);
    boost::json::object body;
    body["profile_id"] = text(id);
    body["page"] = 1;
    auto sending = ControllerRequest::post(this, kGarageListEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    // The controller is gone here, so not even `isLoading` may be lowered; every other outcome
    // runs on to the end, where it is.
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
    } else if (result.isHttpOk()) {
        const auto entity =
            ControllerRequest::read(result, logPrefix, &SalesGarageAddListEntity::fromJson);
        if (entity) {
            const QList<Garage> found = entity->garage.value_or(QList<Garage>{});
            if (found.isEmpty())
                AppLogger::e(QStringLiteral("No garage found with ID: ") + id);
            else
                showRecord(found.first());
        }
    }
    // When this load is the refresh at the end of a review write, the indicator drops here,
    // slightly before the write itself ends; writingReview_ still refuses a second write until
    // then.
    isLoading.set(false);
}

// Does nothing until a record is on show, as its id is what gets reloaded. With active salesman
// lists the direct load is never used, even when those lists do not hold the business.
QCoro::Task<> GarageShopProfileController::refreshGarageData() {
    if (!garage.get())
        co_return;
    const SalesmanLists& lists = salesmanLists();
    if (lists.isActive && lists.isActive()) {
        if (const auto id = garage.get()->id) {
            auto reloading = reloadFromSalesmanLists(*id);
            co_await std::move(reloading);
        }
        co_return;
    }
    const auto id = garage.get()->id;
    if (!id)
        co_return;
    auto loading = fetchGarageById(QString::number(*id));
    co_await std::move(loading);
}

// Refreshes the lists, looks the business up, and only if it is missing fetches it by id and looks
// again. Each of the bound functions is optional and is tested before its call.
QCoro::Task<> GarageShopProfileController::reloadFromSalesmanLists(qint64 id) {
    const platform::async::Guard alive(this);
    // A copy, not a reference: the shared slot can be rebound while this coroutine waits, and the
    // functions in use must outlive the awaits.
    const SalesmanLists lists = salesmanLists();
    try {
        if (lists.refresh) {
            auto refreshing = lists.refresh();
            co_await std::move(refreshing);
            if (!alive)
                co_return;
        }
        std::optional<Garage> found = lists.find ? lists.find(id) : std::nullopt;
        if (!found && lists.fetchBusiness) {
            try {
                auto fetching = lists.fetchBusiness(QString::number(id));
                co_await std::move(fetching);
                if (!alive)
                    co_return;
                found = lists.find ? lists.find(id) : std::nullopt;
            } catch (...) {
                ControllerRequest::logCaught(QStringLiteral("Error fetching garage by ID: "));
                // A failed single fetch is treated as not found and not passed to the outer
                // handler. As `found` is then empty, showRecord is not reached, which matters
                // because this path has not checked that the controller still exists.
                found.reset();
            }
        }
        // Not found: the page keeps the record it shows.
        if (found)
            showRecord(std::move(*found));
    } catch (...) {
        if (alive)
            ControllerRequest::logCaught(QStringLiteral("Error refreshing garage data: "));
    }
}

QCoro::Task<> GarageShopProfileController::fetchDraftJobList(std::optional<QString> search,
                                                             bool silent) {
    const QString logPrefix = QStringLiteral("Error fetching Draft Job List: ");
    // Counts the loads that show the indicator, since searches can overlap. With two running, the
    // first answer brings the count from 2 to 1 and the indicator stays; the second brings it to 0
    // and clears it.
    if (!silent) {
        ++draftLoadsShown_;
        isDraftLoading.set(true);
    }
    boost::json::object body;
    if (search && !search->isEmpty())
        body["search"] = text(*search);
    auto sending =
        ControllerRequest::post({this, draftGeneration_}, kDraftListEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    // This must come before the check for a newer search. An overtaken load would otherwise return
    // without giving back its count, and the indicator would stay up for good.
    if (!silent) {
        --draftLoadsShown_;
        if (draftLoadsShown_ <= 0) {
            draftLoadsShown_ = 0;
            isDraftLoading.set(false);
        }
    }
    if (result.overtaken())
        co_return; // a newer search was sent: its answer decides
    // Failures are logged without a toast, and the list shown before stays in place.
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const auto entity =
        ControllerRequest::read(result, logPrefix, &CustomerDraftJobCardListEntity::fromJson);
    // An answer that was read but carries no list empties the draft list, whereas an answer that
    // could not be read leaves it alone.
    if (entity)
        draftJobList.assignAll(
            entity->jobsheetList.value_or(QList<CustomerDraftJobCardListJobsheetList>{}));
}

// --- Reviews -----------------------------------------------------------------------------------

std::optional<Json> GarageShopProfileController::reviewValue(const Review& entry,
                                                             std::string_view key) {
    // For a JSON object, a missing key gives nothing, but a key holding JSON null gives a value
    // that is null. Callers that need real content therefore test for both.
    if (const auto* object = std::get_if<JsonObject>(&entry)) {
        const Json* value = platform::json::find(*object, key);
        if (!value)
            return std::nullopt;
        return *value;
    }
    return recordValue(std::get<ReviewListReview>(entry), key);
}

std::optional<Json> GarageShopProfileController::getReviewRating(const Review& entry) {
    return reviewValue(entry, "rating");
}

// The id is handed out as text whatever its JSON type, which is the form updateReview and
// deleteReview take.
std::optional<QString> GarageShopProfileController::getReviewId(const Review& entry) {
    const auto value = reviewValue(entry, "id");
    if (!value || value->is_null())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

std::optional<QString> GarageShopProfileController::getReviewMessage(const Review& entry) {
    const auto value = reviewValue(entry, "message");
    if (!value || value->is_null())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

// Accepts whole numbers and texts that parse fully as one: 17 and "17" both give 17, while "17a",
// a decimal number, a boolean or null gives none.
std::optional<qint64> GarageShopProfileController::getReviewUserId(const Review& entry) {
    const auto value = reviewValue(entry, "userId");
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->as_int64();
    if (value->is_uint64())
        return static_cast<qint64>(value->as_uint64());
    if (value->is_string()) {
        bool ok = false;
        const qint64 parsed = platform::json::toQString(value->as_string()).toLongLong(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

double GarageShopProfileController::ratingNumber(const std::optional<Json>& value) {
    if (!value)
        return 0.0;
    if (value->is_int64())
        return double(value->as_int64());
    if (value->is_uint64())
        return double(value->as_uint64());
    if (value->is_double())
        return value->as_double();
    if (value->is_string()) {
        bool ok = false;
        const double parsed = platform::json::toQString(value->as_string()).trimmed().toDouble(&ok);
        return ok && std::isfinite(parsed) ? parsed : 0.0;
    }
    return 0.0;
}

// Only JSON objects with a rating are kept. The rating need not be a number: the text "abc" passes
// this filter and later counts as 0 in the average.
QList<GarageShopProfileController::Review>
GarageShopProfileController::filterValidReviews(const std::optional<QList<Json>>& entries) {
    QList<Review> valid;
    if (!entries)
        return valid;
    for (const Json& entry : *entries) {
        if (!entry.is_object())
            continue;
        const Review review = entry.as_object();
        const auto value = getReviewRating(review);
        if (!value || value->is_null())
            continue;
        // The server's word "null" sent as text is dropped like a real null; the test above
        // catches only the latter.
        if (platform::json::anyAsText(*value) == QLatin1String("null"))
            continue;
        valid.append(review);
    }
    return valid;
}

// Must run after each change of `reviews`. The ratings 5, "4" and "abc" add up to 9 over three
// entries, so the average is 3.0 and the count 3.
void GarageShopProfileController::recomputeStats() {
    // Without this branch an empty list would divide 0 by 0 and publish a value that is not a
    // number.
    if (reviews.isEmpty()) {
        averageRating.set(0.0);
        reviewCount.set(0);
        return;
    }
    double sum = 0.0;
    for (const Review& entry : reviews)
        sum += ratingNumber(getReviewRating(entry));
    averageRating.set(sum / double(reviews.size()));
    reviewCount.set(reviews.size());
}

std::optional<qsizetype> GarageShopProfileController::ownReviewIndex() const {
    const auto me = currentUserId.get();
    // Comparing two empty optionals gives true, so without this return an unknown viewer would
    // match the first review that has no user id. If several reviews are the viewer's, the first
    // one wins.
    if (!me)
        return std::nullopt;
    for (qsizetype i = 0; i < reviews.size(); ++i) {
        if (getReviewUserId(reviews.at(i)) == me)
            return i;
    }
    return std::nullopt;
}

// --- Roles -------------------------------------------------------------------------------------

bool GarageShopProfileController::isOwner() const {
    // Ownership needs two things: a business login type, and the viewer's id among the partners of
    // the record on show. The answer can therefore change when another record is shown, and it is
    // false while no record is loaded.
    const auto type = loginType.get();
    if (!type)
        return false;
    if (*type != QLatin1String("garage") && *type != QLatin1String("shop") &&
        *type != QLatin1String("vendor"))
        return false;
    const auto me = currentUserId.get();
    const auto& record = garage.get();
    if (!me || !record || !record->partner)
        return false;
    for (const auto& partner : *record->partner) {
        if (partner.id == me)
            return true;
    }
    return false;
}

bool GarageShopProfileController::isSalesman() const {
    // An unset login type compares unequal to any text, so no separate test for it is needed; the
    // same holds for the customer check.
    return loginType.get() == QStringLiteral("salesman");
}

bool GarageShopProfileController::isCustomer() const {
    return loginType.get() == QStringLiteral("customer");
}

bool GarageShopProfileController::isGarageInMyList() const {
    // An unset tab is not equal to 0, so a page opened without a tab index does not count as
    // opened from the viewer's own list.
    return tabIndex.get() == 0;
}

// --- Review checks and writes ------------------------------------------------------------------

bool GarageShopProfileController::isValidRating(double value) {
    // Above 0 and up to 5: 0.5 and 5 pass, 0 and 5.1 do not. Zero has to fail because it is the
    // value `rating` holds before anything is chosen and after an accepted review clears the
    // input.
    return std::isfinite(value) && value > 0.0 && value <= 5.0;
}

bool GarageShopProfileController::validateRating() {
    const bool ok = isValidRating(rating.get());
    ratingError.set(!ok);
    return ok;
}

bool GarageShopProfileController::validateMessage() {
    // Surrounding spaces do not count towards the minimum: "  ok " has two characters left and is
    // refused.
    const bool ok = message.get().trimmed().size() >= 3;
    messageError.set(!ok);
    return ok;
}

bool GarageShopProfileController::validateFields() {
    // The return on a bad rating skips the message check, so `messageError` keeps its earlier
    // state until the rating is valid.
    if (!validateRating()) {
        ModernToast::showError(QStringLiteral("Please select a rating"));
        return false;
    }
    if (!validateMessage()) {
        ModernToast::showError(QStringLiteral("Please enter a review message (min 3 chars)"));
        return false;
    }
    return true;
}

// Clears the error without checking the new value; the check takes place when the review is sent.
void GarageShopProfileController::setRating(double value) {
    rating.set(value);
    ratingError.set(false);
}

// Two checks must pass: the rating given as an argument, which is only logged when refused, and
// validateFields, which reads `rating` and `message` and shows a toast. A caller must therefore
// have those two fields filled, not just pass the arguments.
QCoro::Task<bool> GarageShopProfileController::addReview(QString garageId, QString messageText,
                                                         double ratingValue) {
    if (!isValidRating(ratingValue)) {
        AppLogger::w(QStringLiteral("Invalid rating: ") + ratingText(ratingValue));
        co_return false;
    }
    if (!validateFields())
        co_return false;
    const QString trimmed = messageText.trimmed();
    ReviewWrite write;
    write.endpoint = kReviewAddEndpoint;
    write.body["profile_id"] = text(garageId);
    write.body["message"] = text(trimmed);
    // The rating is sent as text, not as a JSON number, and updateReview does the same.
    write.body["rating"] = text(ratingText(ratingValue));
    write.debugLine = QStringLiteral("Adding review - Garage ID: ") + garageId +
                      QStringLiteral(", Rating: ") + ratingText(ratingValue) +
                      QStringLiteral(", Message: ") + messageText;
    write.successToast = QStringLiteral("Review added successfully");
    write.successLog = QStringLiteral("Review added");
    write.failureToast = QStringLiteral("Failed to add review");
    write.warningPrefix = QStringLiteral("Failed to add review. Status: ");
    write.errorPrefix = QStringLiteral("Error adding review: ");
    write.clearsInput = true;
    auto writing = writeReview(std::move(write));
    const bool done = co_await std::move(writing);
    co_return done;
}

QCoro::Task<bool> GarageShopProfileController::updateReview(QString reviewId, QString messageText,
                                                            double ratingValue) {
    if (!isValidRating(ratingValue)) {
        AppLogger::w(QStringLiteral("Invalid rating: ") + ratingText(ratingValue));
        co_return false;
    }
    if (!validateFields())
        co_return false;
    ReviewWrite write;
    write.endpoint = kReviewUpdateEndpoint;
    // Each endpoint has its own name for its id: "profile_id" when adding, "replay_id" here and
    // "review_id" when deleting. They are not interchangeable.
    write.body["replay_id"] = text(reviewId);
    write.body["message"] = text(messageText.trimmed());
    write.body["rating"] = text(ratingText(ratingValue));
    write.debugLine = QStringLiteral("Updating review - Review ID: ") + reviewId +
                      QStringLiteral(", Rating: ") + ratingText(ratingValue) +
                      QStringLiteral(", Message: ") + messageText;
    write.successToast = QStringLiteral("Review updated successfully");
    write.failureToast = QStringLiteral("Failed to update review");
    write.warningPrefix = QStringLiteral("Failed to update review. Status: ");
    write.errorPrefix = QStringLiteral("Error updating review: ");
    write.clearsInput = true;
    // Shows the success toast before the input is cleared, while addReview clears first. With no
    // success log text set, writeReview logs no success line for an update.
    write.toastFirst = true;
    auto writing = writeReview(std::move(write));
    const bool done = co_await std::move(writing);
    co_return done;
}

// Needs no field checks and leaves `clearsInput` off, so a review being typed survives the
// deletion.
QCoro::Task<bool> GarageShopProfileController::deleteReview(QString reviewId) {
    ReviewWrite write;
    write.endpoint = kReviewDeleteEndpoint;
    write.body["review_id"] = text(reviewId);
    write.debugLine = QStringLiteral("Deleting review - Review ID: ") + reviewId;
    write.successToast = QStringLiteral("Review deleted successfully");
    write.successLog = QStringLiteral("Review deleted");
    write.failureToast = QStringLiteral("Failed to delete review");
    write.warningPrefix = QStringLiteral("Failed to delete review. Status: ");
    write.errorPrefix = QStringLiteral("Error deleting review: ");
    write.toastFirst = true;
    auto writing = writeReview(std::move(write));
    const bool done = co_await std::move(writing);
    co_return done;
}

QCoro::Task<bool> GarageShopProfileController::writeReview(ReviewWrite write) {
    // One review write at a time: a second press while one runs is not sent.
    if (writingReview_)
        co_return false;
    // Set before the first await, so no other call on the same thread can slip in between the test
    // and this line.
    writingReview_ = true;
    isLoading.set(true);
    AppLogger::d(write.debugLine);
    auto sending = ControllerRequest::post(this, write.endpoint, std::move(write.body));
    const ApiResult result = co_await std::move(sending);
    // `finish` writes to members and so cannot be used here. The false means only that the outcome
    // is unknown to the caller; the server may have taken the write.
    if (result.ownerGone())
        co_return false;
    // While the controller exists, every return after this point must go through here. A path that
    // skipped it would leave writingReview_ up, and all later review writes would be refused.
    const auto finish = [this](bool done) {
        writingReview_ = false;
        isLoading.set(false);
        return done;
    };
    // From here the answer is tested in three steps: the request failed, the HTTP status is not
    // OK, or the body's "status" is not 1. Each step shows an error and returns before the input
    // is cleared or the business reloaded.
    if (result.failed()) {
        AppLogger::e(write.errorPrefix + result.failureLog());
        ModernToast::showError(SaveGuard::failureText(result, write.failureToast));
        co_return finish(false);
    }
    if (!result.isHttpOk()) {
        AppLogger::w(write.warningPrefix + QString::number(result.httpStatus()));
        ModernToast::showError(result.plainMessageOr(write.failureToast));
        co_return finish(false);
    }
    // An HTTP 200 whose "status" is not 1 is a refusal: what was typed stays.
    if (!isStatusOne(result)) {
        AppLogger::w(write.warningPrefix + QString::number(result.httpStatus()));
        ModernToast::showError(result.plainMessageOr(write.failureToast));
        co_return finish(false);
    }
    if (write.toastFirst)
        ModernToast::showSuccess(write.successToast);
    // Clearing happens only after the server's acceptance and before the reload, so the fields are
    // empty while the page refreshes.
    if (write.clearsInput) {
        message.set(QString());
        rating.set(0.0);
    }
    if (!write.toastFirst)
        ModernToast::showSuccess(write.successToast);
    if (!write.successLog.isEmpty())
        AppLogger::d(write.successLog);
    // The reload can outlast the page. If it does, the result is still true, because the write was
    // accepted, but the flags are left alone. Otherwise they stay up until the reload ends, so a
    // second write is refused during that time too.
    const platform::async::Guard alive(this);
    auto reloading = refreshGarageData();
    co_await std::move(reloading);
    if (!alive)
        co_return true;
    co_return finish(true);
}

// --- Address, map and photos -------------------------------------------------------------------

bool GarageShopProfileController::hasText(const std::optional<QString>& value) {
    if (!value)
        return false;
    const QString trimmed = value->trimmed();
    // The word is matched after trimming and in any case, so "null" and " NULL " are both treated
    // as missing.
    return !trimmed.isEmpty() && trimmed.toLower() != QLatin1String("null");
}

QString GarageShopProfileController::safe(const std::optional<QString>& value,
                                          const QString& fallback) {
    return hasText(value) ? value->trimmed() : fallback;
}

// A location text is used alone and as it was sent. Otherwise the parts that have text are joined:
// city "Austin", no state and country "USA" give "Austin, USA".
QString GarageShopProfileController::buildFullAddress(const Garage& record) {
    if (hasText(record.businessLocation))
        return *record.businessLocation;
    QStringList parts;
    // Walks pointers to the three optional fields to avoid copying them, hence the double
    // dereference: one for the pointer, one for the optional that hasText has just confirmed.
    for (const auto* part :
         {&record.businessCity, &record.businessState, &record.businessCountry}) {
        if (hasText(*part))
            parts << **part;
    }
    if (parts.isEmpty())
        return QStringLiteral("Location not available");
    return parts.join(QStringLiteral(", "));
}

QString GarageShopProfileController::mapLinkFor(const Garage& record) {
    const QString base = platform::config::AppConfig::mapsWebBaseUrl();
    // An empty link is the sign for "not configured", which openMap turns into its error toast.
    if (base.isEmpty())
        return {};
    QString query;
    // Both coordinates are needed; 12.9 and 77.5 give the query "12.9,77.5". With only one of them
    // the address is used, percent-encoded so that its spaces and commas cannot break the link.
    if (hasText(record.businessLatitude) && hasText(record.businessLongitude)) {
        query = *record.businessLatitude + QLatin1Char(',') + *record.businessLongitude;
    } else {
        // As a URI component: letters, digits and -_.!~*'() stay as they are.
        query = QString::fromLatin1(
            QUrl::toPercentEncoding(buildFullAddress(record), QByteArrayLiteral("!*'()")));
    }
    return base + QStringLiteral("/maps/search/?api=1&query=") + query;
}

QCoro::Task<> GarageShopProfileController::openMap() {
    const auto& record = garage.get();
    if (!record)
        co_return;
    // The link is built before the await. `record` refers into `garage`, which a load may replace
    // while the browser is being opened, so it is not used after that point.
    const QString link = mapLinkFor(*record);
    const platform::async::Guard alive(this);
    try {
        // Thrown so that a missing address ends in the same handler as a failed opening, with one
        // log line and one toast.
        if (link.isEmpty())
            throw std::runtime_error("no maps web address is set for this build");
        auto opening = CardActionHelper::openUrlInChrome(link);
        co_await std::move(opening);
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error opening map: "));
        // The log line is written in either case, but the toast only while the controller exists,
        // so a page already left shows no late error.
        if (alive)
            ModernToast::showError(QStringLiteral("Unable to open map"));
    }
}

// Keeps the order of the record's images and drops entries without a usable address, so an index
// in the result may differ from the index in `businessImage`.
QStringList GarageShopProfileController::getImageUrls(const Garage& record) {
    QStringList urls;
    if (!record.businessImage)
        return urls;
    for (const auto& image : *record.businessImage) {
        if (hasText(image.imageUrl))
            urls << *image.imageUrl;
    }
    return urls;
}

} // namespace corvane
