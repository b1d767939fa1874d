/*
 * Turns one customer job sheet into the texts, ids and action records that the cards use. Nearly
 * every value depends on one question, whether the job carries a shop product: if so the product
 * supplies the text, otherwise the vehicle does. Small file-local helpers handle absent nested
 * data, so a job without vehicle, profile or partners yields an empty optional or a fallback text.
 * The functions are static and keep no state, so they can be called in any order. The records at
 * the end bundle these values into getters that hold their own copies.
 */
#include "corvane/screens/user/user_home/customer_job_card_values.h"

#include "platform/number/amount.h"

#include <QStringList>

namespace corvane {

namespace {

using Job = CustomerJobCardValues::Job;

// Missing, empty and whitespace-only text all count as blank: "  " trims to "" and gives true.
// Callers may dereference the optional only after this has returned false.
bool blank(const std::optional<QString>& text) {
    return !text || text->trimmed().isEmpty();
}

// Decides for nameLine, variantLine and companyLine together: when it yields a brand, the first
// shows it and the other two yield nothing, so a product's brand is never mixed with vehicle
// details.
std::optional<QString> productBrand(const Job& job) {
    if (!job.shopproduct || blank(job.shopproduct->brandManufacturer))
        return std::nullopt;
    return job.shopproduct->brandManufacturer->trimmed();
}

// The pointer to member lets callers choose the field while the check for a missing vehicle stays
// in one place. The field is returned as stored, so an empty string remains a present value and a
// caller's value_or does not replace it.
std::optional<QString> vehicleValue(
    const Job& job,
    std::optional<QString> GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo::*field) {
    if (!job.vehicleInfo)
        return std::nullopt;
    return (*job.vehicleInfo).*field;
}

// The getter captures its own copy of the value, so a record stays usable after the job it was
// made from is gone.
CardRecord::Text fixed(std::optional<QString> value) {
    return [value] { return value; };
}

} // namespace

// Presence alone decides, even if the product's fields are all missing. Other methods dereference
// `shopproduct` on the strength of this result.
bool CustomerJobCardValues::isShopJobsheet(const Job& job) {
    return job.shopproduct.has_value();
}

std::optional<CustomerJobCardValues::Partner> CustomerJobCardValues::partner(const Job& job) {
    // The order matters: each test guards the dereference in the next, and the empty test guards
    // constFirst, which needs at least one element.
    if (!job.profileInfo || !job.profileInfo->partners || job.profileInfo->partners->isEmpty())
        return std::nullopt;
    return job.profileInfo->partners->constFirst();
}

QString CustomerJobCardValues::idText(const Job& job) {
    return job.id ? QString::number(*job.id) : QString();
}

// A shop job whose product name is blank still falls through to the vehicle: name "  " with
// vehicle number "AB12" gives "AB12".
QString CustomerJobCardValues::numberLine(const Job& job) {
    if (isShopJobsheet(job) && !blank(job.shopproduct->name))
        return job.shopproduct->name->trimmed();
    return vehicleValue(
               job, &GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo::vehicleNumber)
        .value_or(QString());
}

std::optional<QString> CustomerJobCardValues::nameLine(const Job& job) {
    if (const auto brand = productBrand(job))
        return brand;
    return vehicleValue(job,
                        &GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo::vehicleName);
}

std::optional<QString> CustomerJobCardValues::variantLine(const Job& job) {
    if (productBrand(job))
        return std::nullopt;
    return vehicleValue(
        job, &GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo::vehicleVariant);
}

std::optional<QString> CustomerJobCardValues::companyLine(const Job& job) {
    if (productBrand(job))
        return std::nullopt;
    return vehicleValue(
        job, &GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo::companyBrand);
}

// Only emptiness is tested, without trimming: invoice "" and estimate "E-7" give "E-7", while an
// invoice number of one space would be chosen. The last fallback is returned as stored, so it may
// be missing or empty.
std::optional<QString> CustomerJobCardValues::jobCardNumber(const Job& job) {
    if (job.invoiceNumber && !job.invoiceNumber->isEmpty())
        return job.invoiceNumber;
    if (job.estimateNumber && !job.estimateNumber->isEmpty())
        return job.estimateNumber;
    return job.jobCardNumber;
}

// The fallback is for a missing name only; a name present but empty is returned empty.
QString CustomerJobCardValues::ownerName(const Job& job) {
    if (job.profileInfo && job.profileInfo->businessName)
        return *job.profileInfo->businessName;
    return QStringLiteral("Unknown Business");
}

std::optional<QString> CustomerJobCardValues::ownerImage(const Job& job) {
    if (!job.profileInfo || !job.profileInfo->images || job.profileInfo->images->isEmpty())
        return std::nullopt;
    return job.profileInfo->images->constFirst().imageUrl;
}

QString CustomerJobCardValues::billAmount(const Job& job) {
    return job.billAmount ? platform::number::textWithoutPointZero(*job.billAmount)
                          : QStringLiteral("0");
}

// The two kinds of job do not back each other up: a shop job without assignees gives none even
// when `garageEmployeeId` is set.
std::optional<qint64> CustomerJobCardValues::assignedEmployeeId(const Job& job) {
    if (isShopJobsheet(job)) {
        if (!job.assigneemployee || job.assigneemployee->isEmpty())
            return std::nullopt;
        return job.assigneemployee->constFirst().employeeId;
    }
    return job.garageEmployeeId;
}

// A missing list gives none, but an empty list gives a present "". Missing names keep their place:
// "Ann", none, "Raj" becomes "Ann, , Raj".
std::optional<QString> CustomerJobCardValues::assignedEmployeeNames(const Job& job) {
    if (!job.assigneemployee)
        return std::nullopt;
    QStringList names;
    for (const auto& assignee : *job.assigneemployee)
        names.append(assignee.employeeName.value_or(QString()));
    return names.join(QStringLiteral(", "));
}

// Unlike numberLine, this neither trims nor falls back to the vehicle: a shop job without a
// product name gives none.
std::optional<QString> CustomerJobCardValues::titleVehicle(const Job& job) {
    if (isShopJobsheet(job))
        return job.shopproduct->name;
    return vehicleValue(
        job, &GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo::vehicleNumber);
}

QString CustomerJobCardValues::activityTitle(const Job& job) {
    if (isShopJobsheet(job))
        return job.shopproduct->name.value_or(QStringLiteral("Product"));
    return vehicleValue(
               job, &GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo::vehicleNumber)
        .value_or(QStringLiteral("Vehicle"));
}

std::optional<QString> CustomerJobCardValues::partnerPhone(const Job& job) {
    const auto found = partner(job);
    return found ? found->phoneno : std::nullopt;
}

std::optional<QString> CustomerJobCardValues::partnerCountryCode(const Job& job) {
    const auto found = partner(job);
    return found ? found->countryCode : std::nullopt;
}

std::optional<QString> CustomerJobCardValues::partnerEmail(const Job& job) {
    const auto found = partner(job);
    return found ? found->email : std::nullopt;
}

CardRecord CustomerJobCardValues::pdfViewRecord(const Job& job) {
    CardRecord record;
    record.getInvoiceUrl = fixed(job.invoiceUrl);
    record.getJobCardNumber = fixed(job.jobCardNumber);
    const auto found = partner(job);
    std::optional<QString> owner = found ? found->username : std::nullopt;
    // The business name steps in only when there is no partner or the partner has no username. It
    // is read directly and not through ownerName, so the "Unknown Business" text does not enter
    // the record.
    if (!owner && job.profileInfo)
        owner = job.profileInfo->businessName;
    record.getUsername = fixed(owner);
    record.getStatus = fixed(job.status);
    record.getVehicleNumber = fixed(titleVehicle(job));
    record.getInvoiceNumber = fixed(job.invoiceNumber);
    record.getInvoiceDownloadUrl = fixed(job.invoiceDownloadUrl);
    record.getCountryCode = fixed(partnerCountryCode(job));
    record.getPhoneNumber = fixed(partnerPhone(job));
    record.getQrUrl = fixed(job.qrUrl);
    return record;
}

CardRecord CustomerJobCardValues::pdfShareRecord(const Job& job) {
    CardRecord record;
    record.getCountryCode = fixed(partnerCountryCode(job));
    record.getEstimateNumber = fixed(job.estimateNumber);
    record.getInvoiceNumber = fixed(job.invoiceNumber);
    record.getInvoiceUrl = fixed(job.invoiceUrl);
    record.getJobCardNumber = fixed(job.jobCardNumber);
    record.getPhoneNumber = fixed(partnerPhone(job));
    record.getStatus = fixed(job.status);
    const auto found = partner(job);
    // Here the username comes from the partner alone; the business name is not used as in
    // pdfViewRecord.
    record.getUsername = fixed(found ? found->username : std::nullopt);
    record.getVehicleNumber = fixed(titleVehicle(job));
    return record;
}

CardRecord CustomerJobCardValues::contactRecord(const Job& job) {
    CardRecord record;
    record.getCountryCode = fixed(partnerCountryCode(job));
    record.getPhoneNumber = fixed(partnerPhone(job));
    record.getEmail = fixed(partnerEmail(job));
    // idText returns a plain string, so a missing id reaches the record as a present "", not as
    // none.
    record.getId = fixed(idText(job));
    record.getStatus = fixed(job.status);
    return record;
}

} // namespace corvane
