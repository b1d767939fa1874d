// The owner's business profile form ("/businessprofile"): the business photos, its identity
// (name, nature of business, core business, services, description), contact and location (up
// to three phones, e-mail, website, address, the place search), and the KYC documents and
// numbers, saved with "Update Business Profile". The data lives in the shared
// ProfileDetailController; the screen resets the form when it opens and loads the profile
// again. Opened with {"showInitialValidation": true} (the profile-completion dialog) it marks
// the missing fields at once.
#pragma once

#include "corvane/models/entity/get_all_profile_profile.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QScrollArea;

namespace corvane {

class BorderTextField;
class NormalButton;
class ProfileDetailController;
class ShakeWidget;
class TextEditingController;

class BusinessProfile final : public QWidget {
    Q_OBJECT
public:
    // The uploads of a save: the newly picked files, each with its status.
    struct Uploads {
        QStringList files;
        QStringList statuses;
    };

    // Finds the registered ProfileDetailController, or registers one (not permanently).
    explicit BusinessProfile(QVariantMap arguments = {}, QWidget* parent = nullptr);
    ~BusinessProfile() override;

    [[nodiscard]] ProfileDetailController& controller() const { return *controller_; }
    [[nodiscard]] bool showPhone2() const { return showPhone2_.get(); }
    [[nodiscard]] bool showPhone3() const { return showPhone3_.get(); }
    [[nodiscard]] GenericBusinessImageSection* photoSection() const { return photos_; }
    [[nodiscard]] GenericDocumentImageSection* documentSection() const { return documents_; }
    [[nodiscard]] NormalButton* saveButton() const { return saveButton_; }
    [[nodiscard]] ShakeWidget* shakeKey() const { return shakeKey_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }
    // The shown field with this label (object name "businessProfileField:" and the label).
    [[nodiscard]] QWidget* field(const QString& label) const;
    // The shown "Add another phone number" button; null while both extra rows are shown.
    [[nodiscard]] QAbstractButton* addPhoneButton() const;
    // The shown remove button of phone row 2 or 3.
    [[nodiscard]] QAbstractButton* removePhoneButton(int row) const;

    // --- What the taps run ---

    // The two refuse, with a toast, to a garage or shop owner without a business mode.
    void tapNatureOfBusiness();
    void tapCoreBusiness();
    void tapServices();
    QCoro::Task<> tapLocation();
    // A place of the place search: area, city, state, country, position and the address.
    void updateLocationData(const QVariantMap& result);
    // The place search was emptied: the location goes.
    void clearLocationData();
    // "Add another phone number": row 2 when it is hidden, else row 3.
    void addAnotherPhone();
    // A row's remove button: empties the phone and hides the row.
    void removePhone(int row);
    // "Update Business Profile": the checks, then the save; nothing while one runs.
    void submit();
    QCoro::Task<> handleUpdateProfile();
    // The stored photos and documents of the loaded profile into both sections.
    void loadImagesFromApi();
    // The newly picked photos and documents, with their statuses, aligned.
    [[nodiscard]] Uploads collectUploads() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    QCoro::Task<> loadProfile();
    // The second and third phone rows show when the loaded business has those phones.
    void openStoredPhoneRows(const GetAllProfileProfile& profile);
    QWidget* buildPhotoSection();
    QWidget* buildIdentitySection();
    QWidget* buildContactSection();
    QWidget* buildKycSection();
    QWidget* buildPickers();
    QWidget* buildPhoneRows();
    BorderTextField* textField(const QString& label, const QString& hint,
                               TextEditingController& text);
    BorderTextField* pickerField(const QString& label, const QString& hint,
                                 TextEditingController& text, std::function<void()> onTap);
    QWidget* phoneField(const QString& label, TextEditingController& text,
                        platform::state::Rx<std::optional<CountryInfo>>& country, int row);
    // Keeps a field's marks in step with its flags (either may be null).
    void followMarks(QWidget* field, platform::state::Rx<bool>* error,
                     platform::state::Rx<bool>* success);
    void watch(platform::state::Subscription subscription);
    void openPicker(bool core);
    void refreshButtonBusy();

    QVariantMap arguments_;
    std::shared_ptr<ProfileDetailController> controller_;
    CountryInitializer countryInitializer_;
    platform::state::Rx<bool> showPhone2_{false};
    platform::state::Rx<bool> showPhone3_{false};
    // Busy from the press until the save ends, and while the controller loads.
    platform::state::Rx<bool> submitting_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    bool opened_ = false;
    QPointer<GenericBusinessImageSection> photos_;
    QPointer<GenericDocumentImageSection> documents_;
    NormalButton* saveButton_ = nullptr;
    ShakeWidget* shakeKey_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
