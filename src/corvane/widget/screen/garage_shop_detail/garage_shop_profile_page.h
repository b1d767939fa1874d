// The public page of a garage or shop ("/garageShopProfile"): photos, name, category, the time
// since it opened, four status cards, the address with a map link, services, contacts, the
// description and, for customers, the reviews; the bottom bar offers what fits the viewer:
// "Edit Profile" and "Activity" (partner, or salesman from "My List"), "Request Access" and
// "Activity" (other salesmen), else "Book Appointment". Everything shown and done goes through
// GarageShopProfileController, which the page registers (an existing one is reused).
//
// Only the viewer's own review is edited: a viewer marked as having reviewed, whose review is
// not among the listed ones, writes a new review.
#pragma once

#include "corvane/widget/screen/garage_shop_detail/controller/garage_shop_profile_controller.h"

#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GarageAccessController;

class GarageShopProfilePage final : public QWidget {
    Q_OBJECT

public:
    using Garage = SalesGarageAddListGarage;
    using Review = GarageShopProfileController::Review;

    // The booking form lives in a higher layer; it binds how "Book Appointment" opens it for a
    // business. Unbound, the button does nothing.
    using BookAppointment = std::function<void(QWidget* context, const Garage& business)>;
    static void bindBookAppointment(BookAppointment open);
    // The viewer's favourites live in a higher layer too; it binds how the heart adds the
    // business (`isFavourite` false) or takes it out, true when the server took the change.
    // Unbound, the heart only shows.
    using FavouriteToggle = std::function<QCoro::Task<bool>(QString garageId, bool isFavourite)>;
    static void bindFavouriteToggle(FavouriteToggle toggle);

    explicit GarageShopProfilePage(QWidget* parent = nullptr);
    ~GarageShopProfilePage() override;

    [[nodiscard]] GarageShopProfileController* controller() const { return controller_.get(); }

    // --- What the page shows -------------------------------------------------------------------

    // `business_name` as stored; else the first partner's name; else "Garage".
    [[nodiscard]] static QString titleOf(const Garage& business);
    // Category, " • ", sub-category (each trimmed; empty when missing).
    [[nodiscard]] static QString categoryLineOf(const Garage& business);
    // The rating card's value and footer.
    [[nodiscard]] static QString ratingValueText(double average);
    [[nodiscard]] static QString ratingFooterText(qint64 count);
    // A partner's shown name and avatar letter.
    [[nodiscard]] static QString partnerNameOf(const std::optional<QString>& username);
    [[nodiscard]] static QString avatarLetterOf(const QString& shownName);
    // The bottom bar's buttons by the viewer's role, left to right.
    [[nodiscard]] QStringList bottomBarLabels() const;

    // --- Actions -------------------------------------------------------------------------------

    // Write or edit the viewer's review (refused with a toast when the business does not take
    // reviews from this viewer).
    void showWriteReviewDialog();
    void showDeleteReviewDialog(QWidget* context, const Review& review);
    QCoro::Task<> navigateToEdit();
    // "Request Access": a salesman chooses the partner and the way (a code or a request); once a
    // code is accepted the lead form opens for the business (openLeadFormAfterAccess). Without
    // the salesman's app, a request goes to the first partner.
    QCoro::Task<> requestAccess();
    // The lead form for the business and `partnerId`; the page reloads when it closes saved.
    QCoro::Task<> openLeadFormAfterAccess(QString partnerId);
    void bookAppointment();
    void showActivitiesDialog();
    // The heart: the business joins the viewer's favourites, or leaves them; the heart follows
    // what the server took.
    QCoro::Task<> toggleFavourite();

    // The review sheet's submit: true when the review was stored (the sheet then closes).
    QCoro::Task<bool> submitReview(double rating, QString message, bool editMode,
                                   std::optional<QString> reviewId);
    // After a delete the server took: the entry leaves the list when it is still there.
    void afterReviewDeleted(const QString& reviewId);

private:
    // The salesman's lead form for this business; the page reloads when it closes saved.
    QCoro::Task<> openLeadForm(QVariantMap arguments);
    QWidget* buildPage();
    QWidget* buildEmpty();
    QWidget* buildPhotos(const Garage& business, QWidget* parent);
    QWidget* buildContent(const Garage& business, QWidget* parent);
    QWidget* buildInfoCard(const QColor& accent, const QString& icon, const QString& footer,
                           const QString& label, const QString& value, const QString& name,
                           QWidget* parent);
    QWidget* buildPillTag(const QString& text, const QColor& background, const QColor& border,
                          const QColor& textColor, const QString& icon, QWidget* parent);
    QWidget* buildLocation(const Garage& business, QWidget* parent);
    QWidget* buildServices(const Garage& business, QWidget* parent);
    QWidget* buildContacts(const Garage& business, QWidget* parent);
    QWidget* buildAbout(const Garage& business, QWidget* parent);
    QWidget* buildReviews(QWidget* parent);
    QWidget* buildBottomBar();
    QPushButton* barButton(const QString& text, const QString& icon, const QString& name,
                           bool filled, QWidget* parent);

    std::shared_ptr<GarageShopProfileController> controller_;
    std::shared_ptr<GarageAccessController> access_;
    platform::ui::RxRebuilder* page_ = nullptr;
    // A click of the heart waits for its answer: the heart takes no second one meanwhile.
    bool favouriteToggling_ = false;
};

} // namespace corvane
