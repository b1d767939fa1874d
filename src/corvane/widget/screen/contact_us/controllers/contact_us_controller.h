// The service's contact data ("contact_us": the office helpline, the relationship manager and
// the user's own contact data) and the "Contact Us" form, shared through the registry by the
// menus' "Helpline" block and the "/contactus" page. Registering it starts the first load; the
// form is pre-filled by a load, checked field by field and sent to "contact_us_store".
#pragma once

#include "corvane/models/entity/contact_us_list_entity.h"
#include "corvane/utils/country_list.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace corvane {

class ContactUsController final : public platform::state::Controller {
    Q_OBJECT

public:
    static constexpr QLatin1String kEndpoint{"contact_us"};
    static constexpr QLatin1String kStoreEndpoint{"contact_us_store"};

    explicit ContactUsController(QObject* parent = nullptr);
    ~ContactUsController() override;

    // The last contact data loaded; nothing until a load succeeds.
    platform::state::Rx<std::optional<ContactUsListEntity>> contactUsData;

    TextEditingController nameController;
    TextEditingController mobileController;
    TextEditingController emailController;
    TextEditingController messageController;
    TextEditingController businessNameController;
    platform::state::Rx<std::optional<CountryInfo>> selectedCountry;

    platform::state::Rx<bool> nameError{false}, mobileError{false}, emailError{false},
        messageError{false}, businessNameError{false}, feedbackTypeError{false};
    platform::state::Rx<bool> nameValid{false}, mobileValid{false}, emailValid{false},
        messageValid{false}, businessNameValid{false}, feedbackTypeValid{false};
    platform::state::Rx<QString> mobileErrorMessage;
    platform::state::Rx<bool> countryPickerEnabled{false};
    // True while the contact data loads.
    platform::state::Rx<bool> isLoading{false};
    // True from the press of "Send Message" until its send has ended; a press meanwhile does
    // nothing (the load's flag alone let a second press send twice).
    platform::state::Rx<bool> isSending{false};

    const QStringList feedbackTypes{QStringLiteral("General"), QStringLiteral("Support"),
                                    QStringLiteral("Complaint"), QStringLiteral("Suggestion")};
    platform::state::Rx<std::optional<QString>> selectedFeedbackType{QStringLiteral("General")};

    // POSTs "contact_us" (no body, no status test: the whole answer is the data) and pre-fills
    // the form: name, mobile and e-mail from the "user" block, the business name from the
    // profile. A field the user edited since the controller was made or last cleared keeps
    // what was typed. True when the data was loaded.
    QCoro::Task<bool> fetchContactUsData();

    // Each rule sets its field's error flag to the opposite of its valid flag.
    void validateName();
    void validateMobile();
    void validateEmail();
    void validateMessage();
    void validateBusinessName();
    void validateFeedbackType();
    [[nodiscard]] static bool isEmailAddress(const QString& text);

    [[nodiscard]] std::optional<int> getExpectedMobileLength() const;
    void setFeedbackType(const QString& type);
    // What the page's change handler of a field does after a user's edit: for the mobile
    // number the rule again; for the others the error cleared and valid = text not blank.
    void userEdited(TextEditingController& field);

    // All six rules; the mobile message as an error toast (on `context`'s window) when set.
    bool validateAllFields(QWidget* context = nullptr);
    // Checks again and sends; on success the form is cleared and the page closed.
    QCoro::Task<> submitContactForm(QPointer<QWidget> context);
    void clearForm();

protected:
    void onInit() override;
    void onClose() override;

private:
    void setupTextFieldListeners();
    // Writes a pre-filled value unless the user edited the field.
    void prefill(TextEditingController& field, const QString& value);
    QCoro::Task<> fillBusinessName();

    QList<const TextEditingController*> edited_;
};

} // namespace corvane
