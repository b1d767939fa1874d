// Loading a stored business into the lead form: which id to ask for, the request, and how the
// record fills the form (the owner block, the texts, the choices, the place, the phones, the
// last follow-up and the uploaded documents).
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/controllers/lead_loading_hold.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "platform/async/delay.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QPointer>
#include <QStringList>

#include <exception>

namespace corvane {

using platform::async::Guard;

namespace {

using Home = GenericSalesmenHomeController;

// The text form of a stored value; empty when it is missing or null.
QString textOf(const std::optional<platform::json::Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

QString textOf(const std::optional<QString>& value) {
    return value.value_or(QString());
}

bool present(const QString& text) {
    return !text.isEmpty() && text != QLatin1String("null");
}

// The id to ask for: the business whose id is `profileId`, else the business with a partner
// of that id, in My List, Near me and Lead; else `profileId` itself.
QString resolveBusinessId(Home& home, const QString& profileId) {
    const QList<const QList<SalesGarageAddListGarage>*> lists = {
        &home.addGarageList.get(), &home.nearMeGarageList.get(), &home.leadGarageList.get()};
    const SalesGarageAddListGarage* found = nullptr;
    for (const auto* list : lists) {
        for (const auto& garage : *list)
            if (garage.id && QString::number(*garage.id) == profileId) {
                found = &garage;
                break;
            }
        if (found)
            break;
    }
    if (!found) {
        for (const auto* list : lists) {
            for (const auto& garage : *list) {
                for (const auto& partner :
                     garage.partner.value_or(QList<SalesGarageAddListGaragePartner>{}))
                    if (partner.id && QString::number(*partner.id) == profileId) {
                        found = &garage;
                        break;
                    }
                if (found)
                    break;
            }
            if (found)
                break;
        }
    }
    if (found && found->id)
        return QString::number(*found->id);
    return profileId;
}

// After a refused load, the empty form's fields are marked a moment later.
QCoro::Task<> markFieldsLater(QPointer<Home> home) {
    co_await platform::async::delay(100);
    if (home && !home->isClosed())
        home->triggerInitialValidation();
}

} // namespace

QCoro::Task<> GenericSalesmenHomeController::fetcheditBusinessProfile(QString profileId,
                                                                      bool silent,
                                                                      bool isFromNearMeList) {
    profileId = profileId.trimmed();
    if (profileId.isEmpty() || isFetchingEditProfile)
        co_return;
    const Guard alive(this);
    isFetchingEditProfile = true;
    isEditProfileLoading.set(true);
    co_await platform::async::nextTurn();
    if (!alive)
        co_return;
    const LeadLoadingHold busy(this, !silent);

    try {
        clearEditProfileData();
        if (customListController->businessCategoryList.isEmpty()) {
            auto fetching = fetchBusinessCategories();
            co_await std::move(fetching);
            if (!alive)
                co_return;
        }
        if (customListController->telecallerStatusList.isEmpty()) {
            auto fetching = fetchTelecallerStatus();
            co_await std::move(fetching);
            if (!alive)
                co_return;
        }

        const QString id = resolveBusinessId(*this, profileId);
        boost::json::object body;
        body["profile_id"] = platform::json::toJsonString(id);
        auto sending = ControllerRequest::post(
            this, isFromNearMeList ? kNearMeListEndpoint : kAddListEndpoint, std::move(body));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone() || !alive)
            co_return;
        AppLogger::d(QStringLiteral("[fetcheditBusinessProfile] API Response Status: ") +
                     QString::number(result.httpStatus()));
        if (!result.isHttpOk() || result.failed()) {
            ControllerRequest::startLogged(markFieldsLater(this),
                                           QStringLiteral("Error marking the lead form: "), this);
        } else {
            AppLogger::d(
                QStringLiteral("[fetcheditBusinessProfile] Response status 200, parsing data..."));
            const QList<Garage> garages = SalesGarageAddListEntity::fromJson(result.object())
                                              .garage.value_or(QList<Garage>{});
            if (!garages.isEmpty()) {
                auto filling = fillFromBusiness(garages.first(), profileId);
                co_await std::move(filling);
                if (!alive)
                    co_return;
            }
        }
    } catch (...) {
        // Only the kind of failure is written: the record's values (phones, e-mails, KYC
        // numbers) never reach the log.
        AppLogger::e(QStringLiteral("Error loading business profile: ") +
                     ControllerRequest::errorText(std::current_exception()));
        if (alive) {
            resetErrorStates();
            resetSuccessStates();
            showValidation.set(false);
            isEditProfileLoading.set(false);
        }
    }
    if (!alive)
        co_return;
    isFetchingEditProfile = false;
    isEditProfileLoading.set(false);
}

QCoro::Task<> GenericSalesmenHomeController::fillFromBusiness(Garage garage, QString profileId) {
    const Guard alive(this);
    editGarage.set(garage);

    // The owner, from the first partner.
    const QList<SalesGarageAddListGaragePartner> partners =
        garage.partner.value_or(QList<SalesGarageAddListGaragePartner>{});
    const std::optional<SalesGarageAddListGaragePartner> partner =
        partners.isEmpty() ? std::nullopt : std::make_optional(partners.first());
    GenericOtpController::ExistingData owner;
    if (partner) {
        owner.name = textOf(partner->username);
        owner.mobile = textOf(partner->phoneno);
        owner.email = textOf(partner->email);
        owner.countryCode = textOf(partner->countryCode);
    }
    owner.existingUserId =
        partner && partner->id ? QString::number(*partner->id) : std::move(profileId);
    owner.emailVerified = !owner.email.isEmpty();
    owner.mobileVerified = !owner.mobile.isEmpty();
    const QString userId = owner.existingUserId;
    const bool mobileKnown = owner.mobileVerified;
    const bool emailKnown = owner.emailVerified;
    ownerPhoneController->setText(owner.mobile);
    ownerBlock().loadExistingData(std::move(owner));
    isMobileVerified().set(mobileKnown);
    isEmailVerified().set(emailKnown);
    currentPartnerId().set(userId);

    aadharNumberController->setText(partner ? textOf(partner->aadharNumber) : QString());
    const auto day = [](const std::optional<QString>& text) -> std::optional<QDateTime> {
        const QDate date = QDate::fromString(text.value_or(QString()).trimmed(), Qt::ISODate);
        return date.isValid() ? std::optional<QDateTime>(QDateTime(date, QTime(0, 0)))
                              : std::nullopt;
    };
    birthDate.set(partner ? day(partner->birthdayDate) : std::nullopt);
    anniversaryDate.set(partner ? day(partner->anniversaryDate) : std::nullopt);
    panNumberController->setText(textOf(garage.panNumber));
    drivingLicenceNumberController->setText(partner ? textOf(partner->drivingLicenceNumber)
                                                    : QString());
    lightBillNumberController->setText(textOf(garage.lightBillNumber));

    // What the business does.
    co_await platform::async::delay(50);
    if (!alive)
        co_return;
    QStringList serviceIdTexts;
    for (const auto& service :
         garage.businessService.value_or(QList<SalesGarageAddListGarageBusinessService>{}))
        if (!textOf(service.serviceId).isEmpty())
            serviceIdTexts.append(*service.serviceId);
    const std::optional<QString> serviceIds =
        serviceIdTexts.isEmpty() ? std::nullopt
                                 : std::make_optional(serviceIdTexts.join(QLatin1Char(',')));
    auto categories = _loadBusinessCategoryData(garage.categoryId, garage.categoryName, serviceIds,
                                                garage.subCategoryId, garage.subCategoryName);
    co_await std::move(categories);
    if (!alive)
        co_return;

    businessAddressController->setText(textOf(garage.businessAddress));
    businessLocationController->setText(textOf(garage.businessLocation));
    businessCity.set(textOf(garage.businessCity));
    businessState.set(textOf(garage.businessState));
    businessCountry.set(textOf(garage.businessCountry));
    businessLatitude.set(textOf(garage.businessLatitude));
    businessLongitude.set(textOf(garage.businessLongitude));
    businessNameController->setText(textOf(garage.businessName));
    _populateLocationComponents();
    if (const QString email = textOf(garage.businessEmail); !email.isEmpty())
        businessEmailController->setText(email);
    const std::pair<TextEditingController*, QString> phones[] = {
        {businessPhoneController, textOf(garage.businessPhoneno)},
        {businessPhone2Controller, textOf(garage.businessPhoneno2)},
        {businessPhone3Controller, textOf(garage.businessPhoneno3)},
    };
    for (const auto& [field, number] : phones)
        if (!number.isEmpty())
            field->setText(number);
    const std::pair<CountryRx*, QString> codes[] = {
        {&businessPhoneCountry, textOf(garage.businessCountrycode)},
        {&businessPhone2Country, textOf(garage.businessCountrycode2)},
        {&businessPhone3Country, textOf(garage.businessCountrycode3)},
    };
    for (const auto& [country, code] : codes) {
        if (!code.isEmpty())
            ControllerRequest::startLogged(_setCountryFromCode(code, *country),
                                           QStringLiteral("Error setting country from code: "),
                                           this);
        else
            ControllerRequest::startLogged(_initializeDefaultCountries(),
                                           QStringLiteral("Error initializing default countries: "),
                                           this);
    }
    gstNumberController->setText(textOf(garage.gstNumber));
    websiteController->setText(textOf(garage.website));
    aboutBusinessController->setText(textOf(garage.aboutBusiness));
    createJobsheetController->setText(
        garage.createJobsheet ? QString::number(*garage.createJobsheet) : QString());

    // The last follow-up. Its date is shown as the last one; the next follow-up is picked in
    // this form, so a required date is never taken silently from the past.
    lastFollowup.set(garage.lastFollowup);
    const std::optional<QString> callStatus =
        garage.lastFollowup ? garage.lastFollowup->callStatus : std::nullopt;
    auto restoring = _restoreCallStatuses(callStatus);
    co_await std::move(restoring);
    if (!alive)
        co_return;
    if (garage.lastFollowup) {
        if (const QString remark = textOf(garage.lastFollowup->remark); present(remark))
            lastRemark.set(remark);
        if (const QString date = textOf(garage.lastFollowup->followUpDate); present(date))
            lastFollowUpDate.set(date);
    }

    fillDocuments(garage);

    resetErrorStates();
    resetSuccessStates();
    showValidation.set(false);
    co_await platform::async::delay(150);
    if (!alive)
        co_return;
    isEditProfileLoading.set(false);
}

void GenericSalesmenHomeController::fillDocuments(const Garage& garage) {
    struct Kind {
        FileRx& image;
        FileRx& pdf;
        TextRx& url;
        TextRx& name;
    };
    Kind aadhar{aadharImage, aadharPdf, aadharDocUrl, aadharDocName};
    Kind pan{panImage, panPdf, panDocUrl, panDocName};
    Kind licence{drivingLicenceImage, drivingLicencePdf, drivingLicenceDocUrl,
                 drivingLicenceDocName};
    Kind lightBill{lightBillImage, lightBillPdf, lightBillDocUrl, lightBillDocName};
    Kind gst{gstImage, gstPdf, gstDocUrl, gstDocName};
    for (Kind* kind : {&aadhar, &pan, &licence, &lightBill, &gst}) {
        kind->url.set(QString());
        kind->name.set(QString());
    }
    for (const auto& document :
         garage.businessImage.value_or(QList<SalesGarageAddListGarageBusinessImage>{})) {
        const QString url = textOf(document.imageUrl).trimmed();
        if (url.isEmpty())
            continue;
        const QString status = textOf(document.status).trimmed().toLower();
        Kind* kind = nullptr;
        if (status == QLatin1String("gst"))
            kind = &gst;
        else if (status == QLatin1String("pan"))
            kind = &pan;
        else if (status == QLatin1String("light_bill"))
            kind = &lightBill;
        else if (status.contains(QLatin1String("aadhar")))
            kind = &aadhar;
        else if (status.contains(QLatin1String("driving")) ||
                 status.contains(QLatin1String("licence")) ||
                 status == QLatin1String("driving_license"))
            kind = &licence;
        if (kind == nullptr || kind->image.get() || kind->pdf.get())
            continue;
        kind->url.set(url);
        kind->name.set(url.section(QLatin1Char('/'), -1));
    }
}

} // namespace corvane
