// Everything the business form shows and reports, all owned by its caller and never replaced:
// the frame, each field's text and flags, the countries of the phone fields, the form-wide
// flags, the option lists with their selection flags, the five KYC document slots, the
// callbacks and the getters. Null pointers and empty functions are allowed: the part they
// feed is then left plain or does nothing.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage_last_followup.h"
#include "corvane/utils/country_list.h"
#include "corvane/widget/imagesection/document_type.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace corvane {

class CountryInitializer;
class TextEditingController;
class ValidationRxBool;

struct GenericGarageShopFormBindings {
    using Flag = platform::state::Rx<bool>;
    using TextRx = platform::state::Rx<QString>;
    using FileRx = platform::state::Rx<std::optional<QString>>;
    using CountryRx = platform::state::Rx<std::optional<CountryInfo>>;
    using TextChanged = std::function<void(const QString&)>;
    using Toggle = std::function<void(int index)>;

    // A field's text and its error and valid flags.
    struct Field {
        TextEditingController* text = nullptr;
        Flag* error = nullptr;
        Flag* valid = nullptr;
    };
    // The options of a sheet (their names, read when the sheet opens) and one selection flag
    // per option.
    struct Options {
        std::function<QStringList()> names;
        platform::state::RxList<bool>* selected = nullptr;
    };
    // A KYC document: the stored copy's address and file name, the picked image or PDF.
    struct DocumentSlot {
        TextRx* url = nullptr;
        FileRx* image = nullptr;
        FileRx* pdf = nullptr;
        TextRx* fileName = nullptr;
    };

    // --- Frame ---
    QString title;
    // Lead mode: the three lead fields instead of the caller's OTP block.
    bool withoutOtp = false;
    // Ready-built by the caller; the form takes them over.
    QWidget* otpBlock = nullptr;
    QWidget* submit = nullptr;
    CountryInitializer* countryInitializer = nullptr;

    // --- Fields ---
    Field businessName;
    Field businessEmail;
    Field natureOfBusiness;
    Field coreBusiness;
    Field serviceName;
    Field location;
    Field address;
    Field website;
    Field about;
    Field pan;
    Field gst;
    Field demoJobCard;
    Field phone1;
    Field leadPhone;
    Field leadName;
    Field leadEmail;
    TextEditingController* phone2 = nullptr;
    TextEditingController* phone3 = nullptr;
    TextEditingController* remark = nullptr;
    Flag* remarkError = nullptr;
    Flag* callStatusError = nullptr;
    Flag* callStatusValid = nullptr;
    Flag* followUpError = nullptr;
    Flag* followUpValid = nullptr;

    CountryRx* phone1Country = nullptr;
    CountryRx* phone2Country = nullptr;
    CountryRx* phone3Country = nullptr;
    CountryRx* leadPhoneCountry = nullptr;

    // --- Form-wide flags ---
    ValidationRxBool* showValidation = nullptr;
    // True while the caller fills the form from a loaded record.
    Flag* prefill = nullptr;
    Flag* cardBoardError = nullptr;
    Flag* busy = nullptr;

    // --- Other observables ---
    platform::state::Rx<std::optional<QDateTime>>* followUpDate = nullptr;
    // The owner's dates: a pick or a typed date is stored here, an emptied field empties it.
    platform::state::Rx<std::optional<QDateTime>>* birthDate = nullptr;
    platform::state::Rx<std::optional<QDateTime>>* anniversaryDate = nullptr;
    platform::state::Rx<std::optional<SalesGarageAddListGarageLastFollowup>>* lastFollowup =
        nullptr;
    TextRx* city = nullptr;
    TextRx* state = nullptr;
    TextRx* country = nullptr;
    TextRx* latitude = nullptr;
    TextRx* longitude = nullptr;

    // --- Option lists ---
    Options natureOptions;
    Options coreOptions;
    Options serviceOptions;
    Options callStatusOptions;

    // --- Documents ---
    DocumentSlot gstDocument;
    DocumentSlot panDocument;
    DocumentSlot lightBillDocument;
    DocumentSlot aadharDocument;
    DocumentSlot drivingLicenceDocument;

    // --- Callbacks ---
    TextChanged onBusinessNameChanged;
    TextChanged onBusinessEmailChanged;
    TextChanged onAddressChanged;
    TextChanged onPanChanged;
    TextChanged onGstChanged;
    TextChanged onRemarkChanged;
    TextChanged onPhone1Changed;
    TextChanged onPhone2Changed;
    TextChanged onPhone3Changed;
    Toggle onNatureToggle;
    Toggle onCoreToggle;
    Toggle onServiceToggle;
    Toggle onCallStatusToggle;
    std::function<void()> onLocationTap;
    std::function<void(DocumentType, QString)> onDocumentImagePicked;
    std::function<void(DocumentType, QString)> onDocumentPdfPicked;
    std::function<void(std::optional<QDateTime>)> onFollowUpPicked;
    std::function<void()> onLeadPhoneChanged;

    // --- Getters ---
    std::function<bool()> natureShown;
    std::function<bool()> coreShown;
    std::function<bool()> serviceShown;
    std::function<QStringList()> selectedCallStatusNames;
    std::function<int()> expectedLeadPhoneLength;
};

} // namespace corvane
