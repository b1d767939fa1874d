/*
 * Lays out a column of customer input fields that edit the text controllers of a shared
 * CustomerSelectionController directly, so the section holds no copy of the values. The hide flags
 * are read once, during construction, and decide which fields exist. Error and success flags are
 * then followed live through listeners kept in `subscriptions_`. Those listeners and the mobile
 * callback refer to the selection controller, which therefore has to outlive the section.
 */
#include "corvane/widget/screen/customer/generic/customer_fields_section.h"

#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "platform/async/fire_and_forget.h"

#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The number of digits from which the mobile number is looked up.
constexpr int kSearchLength = 10;

} // namespace

CustomerFieldsSection::CustomerFieldsSection(CustomerSelectionController& selection,
                                             CustomerFieldsOptions options, QWidget* parent)
    : QWidget(parent) {
    // Given the section as parent, the layout installs itself, and the fields are stacked in the
    // order they are added below.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    const QPointer<QWidget> self(this);
    // Ties a field's look to its flags. The `auto*` parameter lets one lambda serve both the
    // mobile and the plain text field, which are separate types.
    const auto follow = [this, &selection](auto* field, platform::state::Rx<bool>& error,
                                           platform::state::Rx<bool>& success) {
        // Captures the field pointer by value because `field` is a parameter that ends with this
        // call, while the Rx objects belong to the selection and can be held by reference.
        const auto refresh = [field, &selection, &error, &success] {
            const bool shown = selection.validationActive.get();
            // Nothing is marked until validation is active. From then on an error wins over
            // success: with both flags true, the field shows the error and not the valid state.
            field->setHasError(shown && error.get());
            field->setShowValidState(shown && !error.get() && success.get());
        };
        // Sets the initial look, since validation may already be active when the section is built.
        refresh();
        subscriptions_.push_back(error.listen([refresh](const bool&) { refresh(); }));
        subscriptions_.push_back(success.listen([refresh](const bool&) { refresh(); }));
        subscriptions_.push_back(
            selection.validationActive.listen([refresh](const bool&) { refresh(); }));
    };

    if (!selection.hideMobile.get()) {
        auto* mobile = new BorderMobileTextField(&selection.mobile, &selection.mobileCountry, this);
        mobile->setObjectName(QStringLiteral("customerMobileField"));
        mobile->setLabel(QStringLiteral("Mobile Number"));
        mobile->setHint(QStringLiteral("Enter mobile number"));
        mobile->setReadOnly(options.readOnly);
        CustomerSelectionController* owner = &selection;
        mobile->setOnChanged([owner](const QString& text) {
            // The length is taken after trimming, so outer spaces don't count. Nine characters
            // start no search, the tenth does, and each further change at or above that length
            // starts another.
            const QString number = text.trimmed();
            if (number.size() >= kSearchLength)
                platform::async::fireAndForget(owner->searchCustomerByPhone(number), owner);
        });
        follow(mobile, selection.mobileError, selection.mobileSuccess);
        layout->addWidget(mobile);
    }

    // Builds, binds and places one plain field. The `[&]` capture is fine because the lambda is
    // called only inside this constructor.
    const auto addField = [&](const char* name, const QString& label, const QString& hint,
                              TextEditingController& text, platform::state::Rx<bool>& error,
                              platform::state::Rx<bool>& success) {
        auto* field = new BorderTextField(this);
        field->setObjectName(QString::fromLatin1(name));
        field->setLabel(label);
        field->setHint(hint);
        field->setController(&text);
        field->setReadOnly(options.readOnly);
        follow(field, error, success);
        layout->addWidget(field);
        return field;
    };
    if (!selection.hideOwnerName.get())
        addField("customerNameField", QStringLiteral("Customer Name"),
                 QStringLiteral("Enter customer name"), selection.ownerName,
                 selection.ownerNameError, selection.ownerNameSuccess);
    if (!selection.hideEmail.get())
        addField("customerEmailField", QStringLiteral("Email"), QStringLiteral("Enter email"),
                 selection.email, selection.emailError, selection.emailSuccess);
    // Company has no hide flag, so this field is present in every configuration.
    addField("customerCompanyField", QStringLiteral("Company / Party"),
             QStringLiteral("Enter company name"), selection.companyNameController,
             selection.companyNameError, selection.companyNameSuccess);
    // Extra fields sit between company and the identity section. Adding them to the layout
    // reparents them to this section, which then deletes them with its other children.
    for (QWidget* extra : options.extraFields)
        layout->addWidget(extra);
    if (!selection.hideIdentitySection.get()) {
        addField("customerGstField", QStringLiteral("GSTIN"), QStringLiteral("Enter GSTIN"),
                 selection.gstController, selection.gstError, selection.gstSuccess);
        addField("customerPanField", QStringLiteral("PAN"), QStringLiteral("Enter PAN"),
                 selection.panController, selection.panError, selection.panSuccess);
    }
    if (!selection.hideLocationSection.get()) {
        addField("customerAddressField", QStringLiteral("Address"), QStringLiteral("Enter address"),
                 selection.addressController, selection.addressError, selection.addressSuccess);
        addField("customerCityField", QStringLiteral("City"), QStringLiteral("Enter city"),
                 selection.cityController, selection.cityError, selection.citySuccess);
        addField("customerStateField", QStringLiteral("State"), QStringLiteral("Enter state"),
                 selection.stateController, selection.stateError, selection.stateSuccess);
        addField("customerPincodeField", QStringLiteral("Pincode"), QStringLiteral("Enter pincode"),
                 selection.pincodeController, selection.pincodeError, selection.pincodeSuccess);
    }
}

// Members are destroyed before the QWidget base deletes its children, so `subscriptions_` goes
// while the fields its listeners point to still exist.
CustomerFieldsSection::~CustomerFieldsSection() = default;

} // namespace corvane
