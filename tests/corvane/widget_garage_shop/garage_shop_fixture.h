// The caller's side of the business form for tests and the gallery: every text, flag, list and
// document slot the form binds, callbacks that record what they hear, and the bindings over
// them.
#pragma once

#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/screen/generic_profile_and_business_new/generic_garage_shop_form.h"
#include "corvane/widget/text_editing_controller.h"

#include <QLabel>
#include <QStringList>

#include <array>
#include <memory>

namespace garageshoptest {

using Bindings = corvane::GenericGarageShopFormBindings;
using Flag = platform::state::Rx<bool>;

// Keeps one text field's controller and its two flags together. Both flags start false, so a fresh
// field counts as neither wrong nor right until an edit or a test sets one.
struct FieldState {
    corvane::TextEditingController text;
    Flag error{false};
    Flag valid{false};
    // Gives out the addresses of the three members in the order text, error, valid. The result
    // owns nothing, so this FieldState must stay where it is for as long as the form uses the
    // field.
    [[nodiscard]] Bindings::Field field() { return {&text, &error, &valid}; }
};

struct DocumentState {
    Bindings::TextRx url;
    Bindings::FileRx image;
    Bindings::FileRx pdf;
    Bindings::TextRx fileName;
    // As with FieldState::field(), only addresses are handed over; the order is address text,
    // image, PDF, file name.
    [[nodiscard]] Bindings::DocumentSlot slot() { return {&url, &image, &pdf, &fileName}; }
};

// The names and the selection are two separate lists matched by index. Nothing here keeps their
// lengths equal, so code that walks them has to check both.
struct OptionState {
    QStringList names;
    platform::state::RxList<bool> selected;
};

// Must outlive each form built from bindings() and must not be copied or moved in between: the
// bindings hold pointers to its members and the callbacks capture `this`.
struct Caller {
    FieldState businessName, businessEmail, nature, core, service, location, address, website,
        about, pan, gst, demo, phone1, leadPhone, leadName, leadEmail;
    // These three are bare controllers without a FieldState, because the form binds no error or
    // valid flag for the extra phones and binds the remark's error flag on its own.
    corvane::TextEditingController phone2, phone3, remark;
    Flag remarkError{false}, callStatusError{false}, callStatusValid{false}, followUpError{false},
        followUpValid{false};
    Bindings::CountryRx phone1Country, phone2Country, phone3Country, leadPhoneCountry;
    corvane::ValidationRxBool showValidation{false};
    Flag prefill{false}, cardBoardError{false}, busy{false};
    platform::state::Rx<std::optional<QDateTime>> followUpDate;
    platform::state::Rx<std::optional<corvane::SalesGarageAddListGarageLastFollowup>> lastFollowup;
    // The place starts filled so that a test can tell emptied values from untouched ones: read
    // before any change, the five join to "PuneMHIndia18.573.8".
    Bindings::TextRx city{QStringLiteral("Pune")}, state{QStringLiteral("MH")},
        country{QStringLiteral("India")}, latitude{QStringLiteral("18.5")},
        longitude{QStringLiteral("73.8")};
    OptionState natureOptions, coreOptions, serviceOptions, callStatusOptions;
    DocumentState gstDoc, panDoc, billDoc, aadharDoc, licenceDoc;
    // Collects what the text, location and lead phone callbacks report, in the order they ran, so
    // a test can compare both content and sequence.
    QStringList heard;

    // Builds a new set of bindings over the same members on each call. Texts and flags may be set
    // before or after the call, since the form reads them through pointers.
    [[nodiscard]] Bindings bindings(bool withoutOtp) {
        Bindings b;
        b.title = QStringLiteral("Garage & Shop");
        b.withoutOtp = withoutOtp;
        // The verification block exists in the owner mode alone. Its object name is what lets a
        // test find it inside the form with findChild.
        if (!withoutOtp) {
            auto* otp = new QLabel(QStringLiteral("Owner verification"));
            otp->setObjectName(QStringLiteral("otpBlock"));
            b.otpBlock = otp;
        }
        b.businessName = businessName.field();
        b.businessEmail = businessEmail.field();
        b.natureOfBusiness = nature.field();
        b.coreBusiness = core.field();
        b.serviceName = service.field();
        b.location = location.field();
        b.address = address.field();
        b.website = website.field();
        b.about = about.field();
        b.pan = pan.field();
        b.gst = gst.field();
        b.demoJobCard = demo.field();
        b.phone1 = phone1.field();
        b.leadPhone = leadPhone.field();
        b.leadName = leadName.field();
        b.leadEmail = leadEmail.field();
        b.phone2 = &phone2;
        b.phone3 = &phone3;
        b.remark = &remark;
        b.remarkError = &remarkError;
        b.callStatusError = &callStatusError;
        b.callStatusValid = &callStatusValid;
        b.followUpError = &followUpError;
        b.followUpValid = &followUpValid;
        b.phone1Country = &phone1Country;
        b.phone2Country = &phone2Country;
        b.phone3Country = &phone3Country;
        b.leadPhoneCountry = &leadPhoneCountry;
        b.showValidation = &showValidation;
        b.prefill = &prefill;
        b.cardBoardError = &cardBoardError;
        b.busy = &busy;
        b.followUpDate = &followUpDate;
        b.lastFollowup = &lastFollowup;
        b.city = &city;
        b.state = &state;
        b.country = &country;
        b.latitude = &latitude;
        b.longitude = &longitude;
        // The inner lambda refers to the OptionState passed in, not to a copy, so names filled in
        // later are seen the next time the form asks. The parameter `state` hides the member of
        // the same name here.
        const auto options = [](OptionState& state) {
            return Bindings::Options{[&state] { return state.names; }, &state.selected};
        };
        b.natureOptions = options(natureOptions);
        b.coreOptions = options(coreOptions);
        b.serviceOptions = options(serviceOptions);
        b.callStatusOptions = options(callStatusOptions);
        b.gstDocument = gstDoc.slot();
        b.panDocument = panDoc.slot();
        b.lightBillDocument = billDoc.slot();
        b.aadharDocument = aadharDoc.slot();
        b.drivingLicenceDocument = licenceDoc.slot();
        // Makes a callback that appends "name=text", for example "pan=ABCDE1234F". The name is
        // kept as a bare pointer, so pass string literals, which live as long as the program.
        const auto record = [this](const char* name) {
            return [this, name](const QString& text) {
                heard.append(QString::fromLatin1(name) + QLatin1Char('=') + text);
            };
        };
        b.onBusinessNameChanged = record("name");
        b.onBusinessEmailChanged = record("email");
        b.onAddressChanged = record("address");
        b.onPanChanged = record("pan");
        b.onGstChanged = record("gst");
        b.onRemarkChanged = record("remark");
        b.onPhone1Changed = record("phone1");
        b.onPhone2Changed = record("phone2");
        b.onPhone3Changed = record("phone3");
        // Reads the five place values at the moment of the call, which makes the entry show
        // whether the form had already emptied them.
        b.onLocationTap = [this] {
            heard.append(QStringLiteral("location:") + city.get() + state.get() + country.get() +
                         latitude.get() + longitude.get());
        };
        b.onLeadPhoneChanged = [this] { heard.append(QStringLiteral("leadPhone")); };
        // The three option fields are shown only when their list has names; with a fresh Caller
        // all three answer false.
        b.natureShown = [this] { return !natureOptions.names.isEmpty(); };
        b.coreShown = [this] { return !coreOptions.names.isEmpty(); };
        b.serviceShown = [this] { return !serviceOptions.names.isEmpty(); };
        b.selectedCallStatusNames = [this] {
            QStringList picked;
            for (qsizetype i = 0; i < callStatusOptions.names.size(); ++i) {
                // The first check guards against a selection list shorter than the names: with
                // three names and one selected entry, indexes 1 and 2 are passed over as not
                // picked.
                if (i < callStatusOptions.selected.size() && callStatusOptions.selected.at(i))
                    picked.append(callStatusOptions.names.at(i));
            }
            return picked;
        };
        b.expectedLeadPhoneLength = [] { return 10; };
        return b;
    }
};

} // namespace garageshoptest
