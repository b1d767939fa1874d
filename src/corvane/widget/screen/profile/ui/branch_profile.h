// The owner's form of one branch ("/branchprofile"): the manager, whose mobile number and
// e-mail are verified by codes in an embedded verification block, the branch photos, its
// identity (name, nature and core business, services, description), contact and location (up
// to three phones, e-mail, website, address, the place search), and the KYC documents and
// numbers. Without a record a new branch is added ("Submit Branch"); with one that branch is
// edited ("Update Branch"). The save button shows once both contacts of the manager are
// verified; a successful save returns to the branch list.
//
// All form state lives in the shared BranchProfileController, which the screen empties when it
// opens. Each opening registers its own verification block under "branch_otp" and removes it
// by force when the screen goes.
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QScrollArea;

namespace corvane {

class BorderTextField;
class GenericOtpController;
class GenericOtpVerificationView;
class NormalButton;
class ShakeWidget;
class TextEditingController;

class BranchProfile final : public platform::ui::ControllerPage<BranchProfileController> {
    Q_OBJECT
public:
    static constexpr int resetDelayMs = 50;
    static constexpr int validationDelayMs = 100;
    static inline const QString kOtpTag = QStringLiteral("branch_otp");

    // The uploads of a save: the newly picked files, each with its status.
    struct Uploads {
        QStringList files;
        QStringList statuses;
    };

    explicit BranchProfile(std::optional<GetBranchListBranchs> branchData = std::nullopt,
                           QWidget* parent = nullptr);
    // The record under "branchData" when the value holds one.
    [[nodiscard]] static std::optional<GetBranchListBranchs> recordOf(const QVariant& branchData);
    ~BranchProfile() override;

    [[nodiscard]] const std::optional<GetBranchListBranchs>& branchData() const {
        return branchData_;
    }
    [[nodiscard]] GenericOtpController* otpController() const { return otp_.get(); }
    [[nodiscard]] GenericOtpVerificationView* otpView() const { return view_; }
    [[nodiscard]] GenericBusinessImageSection* photoSection() const { return photos_; }
    [[nodiscard]] GenericDocumentImageSection* documentSection() const { return documents_; }
    // The save button while it is offered; null until both contacts are verified.
    [[nodiscard]] NormalButton* saveButton() const;
    [[nodiscard]] ShakeWidget* shakeKey() const { return shakeKey_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }
    [[nodiscard]] bool showPhone2() const { return showPhone2_.get(); }
    [[nodiscard]] bool showPhone3() const { return showPhone3_.get(); }
    // The shown field with this label (object name "branchProfileField:" and the label).
    [[nodiscard]] QWidget* field(const QString& label) const;
    [[nodiscard]] QAbstractButton* addPhoneButton() const;
    [[nodiscard]] QAbstractButton* removePhoneButton(int row) const;

    // --- What the taps run ---

    // A garage or shop owner cannot change a nature or core business that holds a value.
    void tapNatureOfBusiness();
    void tapCoreBusiness();
    void tapServices();
    QCoro::Task<> tapLocation();
    // A place search's answer: none changes nothing; "cleared" empties the location.
    void applyLocationResult(const std::optional<QVariantMap>& result);
    // Empties city, state, country, position and location text; the address stays.
    void clearLocationData();
    void addAnotherPhone();
    void removePhone(int row);
    // The save button: checks, then the save; nothing while one runs.
    void submit();
    QCoro::Task<> handleUpdateProfile();
    // The stored images of the loaded branch (or of the record) into both sections.
    void loadImagesFromApi();
    [[nodiscard]] Uploads collectUploads() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void afterFirstFrame();
    void resetFormOnInit();
    QCoro::Task<> loadRecord();
    void registerOtpBlock();
    QWidget* buildManagerSection();
    QWidget* buildPhotoSection();
    QWidget* buildIdentitySection();
    QWidget* buildPickers();
    QWidget* buildContactSection();
    QWidget* buildPhoneRows();
    QWidget* buildKycSection();
    QWidget* buildBottomBar();
    BorderTextField* textField(const QString& label, const QString& hint,
                               TextEditingController& text);
    BorderTextField* pickerField(const QString& label, const QString& hint,
                                 TextEditingController& text, std::function<void()> onTap);
    QWidget* phoneField(const QString& label, TextEditingController& text,
                        BranchProfileController::Country& country, int row);
    // Keeps a field's marks in step with the controller (either flag may be null). With
    // `whileLoading` the success mark shows during a load too.
    void followMarks(QWidget* field, platform::state::Rx<bool>* error,
                     platform::state::Rx<bool>* success, bool whileLoading = false);
    void watch(platform::state::Subscription subscription);
    void openPicker(bool core);
    void refreshBottomBar();
    // The inputs' own rules: a typed phone is valid for its country, a typed e-mail is one.
    [[nodiscard]] bool formIsValid() const;

    std::optional<GetBranchListBranchs> branchData_;
    CountryInitializer countryInitializer_;
    std::shared_ptr<GenericOtpController> otp_;
    GenericOtpVerificationView* view_ = nullptr;
    platform::state::Rx<bool> showPhone2_{false};
    platform::state::Rx<bool> showPhone3_{false};
    // Busy from the press until the save ends.
    platform::state::Rx<bool> submitting_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    bool opened_ = false;
    QPointer<GenericBusinessImageSection> photos_;
    QPointer<GenericDocumentImageSection> documents_;
    NormalButton* saveButton_ = nullptr;
    ShakeWidget* shakeKey_ = nullptr;
    QWidget* bottomBar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
