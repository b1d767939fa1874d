// The scrolling form in which a field salesman registers or edits a garage or shop (with the
// caller's OTP block) or a lead (with the three lead fields instead): identity, phones,
// e-mail, website, address and location, nature of business, core business and services, KYC
// numbers and documents, business photos and the call log. The form owns no data: every value
// lives in the caller's bindings and every edit is reported back; the caller validates and
// saves. The form adds the layout and labels, each field's input rules and live look, the
// option sheets, the two image sections and the collection of newly picked files.
//
// Its own state: whether business phone rows 2 and 3 are open, and the two image sections.
#pragma once

#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_edit_rules.h"
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_field_style.h"
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_image_data.h"
#include "corvane/widget/screen/generic_profile_and_business_new/generic_garage_shop_form_bindings.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QAbstractButton;
class QScrollArea;

namespace corvane {

class BorderTextField;

class GenericGarageShopForm final : public QWidget {
    Q_OBJECT
public:
    using Bindings = GenericGarageShopFormBindings;
    using OptionField = GarageShopEditRules::OptionField;

    static constexpr int followUpLabelWidth = 80;

    explicit GenericGarageShopForm(Bindings bindings, QWidget* parent = nullptr);
    ~GenericGarageShopForm() override;

    // --- For the caller ---

    // The newly picked photos and documents with their statuses; nothing while a section is
    // not built.
    [[nodiscard]] std::optional<GarageShopImageData> getBusinessImageData() const;
    // Fills both sections from the record's stored images (nothing or empty: no change).
    void loadImagesFromApi(std::optional<QList<BusinessImageApiData>> apiBusinessImages);
    // Closes phone rows 2 and 3 and empties both sections.
    void clearImages();
    [[nodiscard]] bool hasCardBoardImage() const;

    // --- The form's own state and actions (also what the taps run) ---

    [[nodiscard]] bool isPhoneRowOpen(int row) const;
    // "Add another phone number": row 2 when it is closed, else row 3.
    void addAnotherPhone();
    // A row's remove button: empties its field and closes it.
    void removePhoneRow(int row);
    void openOptionSheet(OptionField field);
    void tapLocation();

    [[nodiscard]] GenericBusinessImageSection* photoSection() const { return photos_; }
    [[nodiscard]] GenericDocumentImageSection* documentSection() const { return documents_; }
    // The field with this label (its object name is "garageShopField:" and the label).
    [[nodiscard]] QWidget* field(const QString& label) const;
    [[nodiscard]] QAbstractButton* addPhoneButton() const;
    [[nodiscard]] QWidget* busyOverlay() const { return busyOverlay_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Rule = GarageShopFieldStyle::Rule;

    void buildBody(QWidget* content);
    [[nodiscard]] QWidget* buildLeadFields();
    [[nodiscard]] BorderTextField* buildTextField(const QString& label, const Bindings::Field& f,
                                                  Rule rule);
    [[nodiscard]] BorderTextField* buildChoiceField(const QString& label, const Bindings::Field& f,
                                                    Rule rule, int maxLength, OptionField option);
    [[nodiscard]] QWidget*
    buildPhoneField(const QString& label, const Bindings::Field& f, TextEditingController* text,
                    Bindings::CountryRx* country, std::optional<Rule> rule, int maxLength,
                    std::function<void(const QString&)> onEdit, int removableRow);
    [[nodiscard]] QWidget* buildOptionRows();
    [[nodiscard]] QWidget* buildPhoneRows();
    [[nodiscard]] QWidget* buildCallStatusField();
    // A date field bound to `day` (none: drawn unbound).
    [[nodiscard]] QWidget* buildDayField(const QString& label,
                                         platform::state::Rx<std::optional<QDateTime>>* day);
    [[nodiscard]] QWidget* buildFollowUpField();
    [[nodiscard]] QWidget* buildFollowUpCard();
    [[nodiscard]] QWidget* buildPhotoSection();
    [[nodiscard]] QWidget* buildDocumentSection();
    // Keeps `widget`'s look under `rule` in step with the flags and the text.
    void followLook(QWidget* widget, const Bindings::Field& f, Rule rule);
    void watch(platform::state::Subscription subscription);
    void openFilledRows();
    void logEdit(const char* field, const QString& text) const;
    [[nodiscard]] GarageShopEditRules::Flags flagsOf(const Bindings::Field& f) const;

    Bindings b_;
    platform::state::Rx<bool> phone2Open_{false};
    platform::state::Rx<bool> phone3Open_{false};
    // Stand-ins for flags the caller left out, so the sheets always have two flags to set.
    platform::state::Rx<bool> spareError_{false};
    platform::state::Rx<bool> spareValid_{false};
    platform::state::RxList<bool> spareSelection_;
    TextEditingController* callStatusText_ = nullptr;
    QPointer<GenericBusinessImageSection> photos_;
    QPointer<GenericDocumentImageSection> documents_;
    QScrollArea* scroll_ = nullptr;
    QWidget* busyOverlay_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
