// The state and operations of a business's public page ("/garageShopProfile"): the business
// record, its rated reviews with their average and count, the viewer's login type and user id,
// the review being written, and the loads and review writes behind the page. The customer's
// draft job card list registers the same controller type for its draft list alone.
//
// A review write counts as done only when the answer's "status" is 1; a refusal shows the
// answer's "message" (else a fixed text) and keeps what was typed. While a review write runs a
// second one is refused at once. Loads of the business go one at a time and the newest asked
// for is the one that ends up shown; an older draft list answer never replaces a newer one.
#pragma once

#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list.h"
#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/widget/review/review_card.h"
#include "platform/async/coalescing_runner.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <string_view>

namespace corvane {

class GarageShopProfileController final : public platform::state::Controller {
    Q_OBJECT

public:
    using Garage = SalesGarageAddListGarage;
    using Review = ReviewCard::Review;

    static const QString kGarageListEndpoint;   // "user_garage_list"
    static const QString kReviewAddEndpoint;    // "garage_review_add"
    static const QString kReviewUpdateEndpoint; // "garage_shop_review_replay_update"
    static const QString kReviewDeleteEndpoint; // "garage_shop_review_replay_delete"
    static const QString kDraftListEndpoint;    // "customer_job_draft_list"

    // The salesman app's business lists, which live in a higher layer: the salesman home binds
    // them while it exists (see bindSalesmanLists). Every member may be left empty.
    struct SalesmanLists {
        // True while the salesman home is registered.
        std::function<bool()> isActive;
        // Reloads "My List", "Near me" and "Lead" from page 1.
        std::function<QCoro::Task<>()> refresh;
        // The first record with the id in "My List", then "Near me", then "Lead".
        std::function<std::optional<Garage>(qint64 id)> find;
        // Loads one business into the salesman's lists by id (the lead form's loader).
        std::function<QCoro::Task<>(QString id)> fetchBusiness;
        // The salesman's way into a business he has no access to: one of its partners, then a
        // code sent to that partner or a request the partner accepts later. `onAccessGranted`
        // is given the partner's id once a code is accepted.
        std::function<QCoro::Task<>(QString garageId, std::function<void(QString)> onAccessGranted,
                                    std::function<void()> onRequestSent,
                                    QList<SalesGarageAddListGaragePartner> partners)>
            showAccessChoice;
    };
    static void bindSalesmanLists(SalesmanLists lists);
    [[nodiscard]] static const SalesmanLists& salesmanLists();

    explicit GarageShopProfileController(QObject* parent = nullptr);
    ~GarageShopProfileController() override;

    // --- State ---------------------------------------------------------------------------------

    // The review being written or edited.
    platform::state::Rx<QString> message;
    platform::state::Rx<double> rating{0.0};
    platform::state::Rx<bool> messageError{false};
    platform::state::Rx<bool> ratingError{false};
    // Up while a load by id or a review write runs.
    platform::state::Rx<bool> isLoading{false};

    platform::state::RxList<CustomerDraftJobCardListJobsheetList> draftJobList;
    platform::state::Rx<bool> isDraftLoading{false};

    platform::state::Rx<std::optional<Garage>> garage;
    // The salesman list tab the page was opened from: 0 "My List", 1 "Near me", 2 "Lead".
    platform::state::Rx<std::optional<int>> tabIndex;
    // The business's reviews that carry a rating, as the server sent them.
    platform::state::RxList<Review> reviews;
    platform::state::Rx<double> averageRating{0.0};
    platform::state::Rx<qint64> reviewCount{0};
    platform::state::Rx<std::optional<qint64>> currentUserId;
    platform::state::Rx<std::optional<QString>> loginType;

    // --- Start-up ------------------------------------------------------------------------------

    // Reads the route's arguments: a `garage` record wins (no load), else a non-empty `garageId`
    // is loaded; `tabIndex` is kept in both cases.
    void initializeFromArguments(const QVariantMap& arguments);
    void loadLoginType();
    void loadCurrentUserId();

    // --- Loads ---------------------------------------------------------------------------------

    // Loads one business ("user_garage_list" by "profile_id") into `garage` and `reviews`.
    QCoro::Task<> fetchGarageById(QString id);
    // Reloads the business on show from where it came from (the salesman's lists, else by id).
    QCoro::Task<> refreshGarageData();
    // The customer's draft job cards; "search" is sent only when not empty. A silent load leaves
    // `isDraftLoading` alone.
    QCoro::Task<> fetchDraftJobList(std::optional<QString> search = std::nullopt,
                                    bool silent = false);

    // --- Reviews -------------------------------------------------------------------------------

    // The entries whose rating is present and not the text "null", in order.
    [[nodiscard]] static QList<Review>
    filterValidReviews(const std::optional<QList<platform::json::Json>>& entries);
    void recomputeStats();
    // The four values an entry is read for: a JSON object's key, or a record's field.
    [[nodiscard]] static std::optional<platform::json::Json> reviewValue(const Review& entry,
                                                                         std::string_view key);
    [[nodiscard]] static std::optional<platform::json::Json> getReviewRating(const Review& entry);
    [[nodiscard]] static std::optional<QString> getReviewId(const Review& entry);
    [[nodiscard]] static std::optional<QString> getReviewMessage(const Review& entry);
    [[nodiscard]] static std::optional<qint64> getReviewUserId(const Review& entry);
    // A rating value as a number: integers and decimals as they are, a text parsed, else 0.
    [[nodiscard]] static double ratingNumber(const std::optional<platform::json::Json>& value);
    // The index of the viewer's own review in `reviews` (its user id equals `currentUserId`).
    [[nodiscard]] std::optional<qsizetype> ownReviewIndex() const;

    // --- Roles ---------------------------------------------------------------------------------

    [[nodiscard]] bool isOwner() const;
    [[nodiscard]] bool isSalesman() const;
    [[nodiscard]] bool isCustomer() const;
    [[nodiscard]] bool isGarageInMyList() const;

    // --- Review checks and writes --------------------------------------------------------------

    [[nodiscard]] static bool isValidRating(double value);
    bool validateRating();
    bool validateMessage();
    // The rating first, then the message; the first failure shows its toast.
    bool validateFields();
    void setRating(double value);

    QCoro::Task<bool> addReview(QString garageId, QString messageText, double ratingValue);
    QCoro::Task<bool> updateReview(QString reviewId, QString messageText, double ratingValue);
    QCoro::Task<bool> deleteReview(QString reviewId);
    [[nodiscard]] bool isWritingReview() const { return writingReview_; }

    // --- Address, map and photos ---------------------------------------------------------------

    [[nodiscard]] static QString buildFullAddress(const Garage& record);
    // The maps search link for the record; empty when no maps address is configured.
    [[nodiscard]] static QString mapLinkFor(const Garage& record);
    QCoro::Task<> openMap();
    [[nodiscard]] static QStringList getImageUrls(const Garage& record);
    // The trimmed text when it has text, else `fallback`.
    [[nodiscard]] static QString safe(const std::optional<QString>& text,
                                      const QString& fallback = {});
    // Present, not blank and not the word "null".
    [[nodiscard]] static bool hasText(const std::optional<QString>& text);

protected:
    void onInit() override;

private:
    struct ReviewWrite {
        QString endpoint;
        boost::json::object body;
        QString debugLine;
        QString successToast;
        QString successLog;
        QString failureToast;
        QString warningPrefix;
        QString errorPrefix;
        bool clearsInput = false;
        bool toastFirst = false;
    };
    QCoro::Task<bool> writeReview(ReviewWrite write);
    QCoro::Task<> loadGarage(QString id);
    QCoro::Task<> reloadFromSalesmanLists(qint64 id);
    void showRecord(Garage record);

    bool writingReview_ = false;
    platform::async::CoalescingRunner<QString> garageLoads_;
    platform::async::RequestGeneration draftGeneration_;
    int draftLoadsShown_ = 0;
};

} // namespace corvane
