// The salesman's lead form, "Garage & Shop" on the route "/salesgarageeditlist": the shared
// business form bound to the salesman controller's lead state, in one of three modes chosen by
// the route's arguments: a garage added with its owner's mobile and e-mail verified by OTP
// (the owner block shown, "Submit" once both are verified), a lead added without OTP (the
// lead's own phone, name and e-mail fields), or a stored business edited (loaded by its id or
// its owner's, keeping the OTP or lead path its arguments name).
//
// The screen owns nothing of the lead: it registers the photo check and, with OTP, what follows
// a save on the controller, and takes both back when it closes, together with the owner block,
// so nothing of this form reaches the next one.
#pragma once

#include "corvane/widget/country_initializer.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class GenericGarageShopForm;
class GenericSalesmenHomeController;
class NormalButton;

class GarageShopAddUpdate final : public QWidget {
    Q_OBJECT
public:
    static const QString kRoute; // "/salesgarageeditlist"
    static constexpr int kMaxImageRetries = 10;

    // The route's arguments; a flag counts only when it is exactly true.
    struct Arguments {
        QString garageId;
        QString partnerId;
        bool withoutOtp = false;
        bool isFromAccessRequest = false;
        bool isFromAlreadyAddedTab = false;
        [[nodiscard]] static Arguments from(const QVariantMap& map);
    };

    explicit GarageShopAddUpdate(QVariantMap arguments = {}, QWidget* parent = nullptr);
    ~GarageShopAddUpdate() override;

    [[nodiscard]] const Arguments& arguments() const { return args_; }
    [[nodiscard]] bool isEditMode() const { return isEditMode_; }
    [[nodiscard]] std::optional<QString> garageId() const { return garageId_; }
    [[nodiscard]] GenericGarageShopForm* form() const;
    [[nodiscard]] NormalButton* submitButton() const;
    [[nodiscard]] GenericSalesmenHomeController& controller() const { return *controller_; }

    // The id the save names: the route's partner, the route's business, the loaded business,
    // the verified owner; none for a new lead.
    [[nodiscard]] QString chosenUserId() const;
    // "Submit": the photos, the user id, then the check and the save of the mode.
    QCoro::Task<> submit();
    // What follows a save with OTP: the form closes once both contacts are verified; otherwise
    // the owner block moves on to its next code.
    QCoro::Task<> leadSaved(QString garageId);
    // Puts the loaded business's photos into the form, again later while it is not built.
    void loadImagesFromApiWithRetry(int retryCount = 0);
    // The answer of the place search: none changes nothing, a cleared place empties the
    // place and the lead's position, any other is taken.
    void applyPlace(std::optional<QVariantMap> result);
    // The number of photo retries scheduled so far.
    [[nodiscard]] int imageRetries() const { return imageRetries_; }

private:
    void buildForm();
    void registerCallbacks();
    void releaseCallbacks();
    QCoro::Task<> loadAfterFirstFrame();
    QCoro::Task<> searchPlace();
    void refreshSubmitVisibility();

    Arguments args_;
    bool isEditMode_ = false;
    std::optional<QString> garageId_;
    std::shared_ptr<GenericSalesmenHomeController> controller_;
    CountryInitializer countryInitializer_;
    QPointer<GenericGarageShopForm> form_;
    QPointer<NormalButton> submit_;
    int imageRetries_ = 0;
    // Marks the callbacks this screen put on the controller, to take back only its own.
    std::shared_ptr<int> callbackToken_ = std::make_shared<int>(0);
};

} // namespace corvane
