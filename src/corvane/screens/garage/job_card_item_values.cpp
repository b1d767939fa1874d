/*
 * Turns the optional fields of a Job into values for display, without changing the job or keeping
 * state. Most methods pass absence on as nullopt so the caller can decide what to show; status(),
 * idText() and billAmountText() return a plain string with a fallback instead.
 */
#include "corvane/screens/garage/job_card_item_values.h"

#include "platform/number/amount.h"

#include <QStringList>

namespace corvane {

std::optional<QString> JobCardItemValues::customerName(const Job& job) {
    return job.shopcustomer ? job.shopcustomer->username : std::nullopt;
}

std::optional<QString> JobCardItemValues::customerPhone(const Job& job) {
    return job.shopcustomer ? job.shopcustomer->phoneno : std::nullopt;
}

std::optional<QString> JobCardItemValues::customerCountryCode(const Job& job) {
    return job.shopcustomer ? job.shopcustomer->countryCode : std::nullopt;
}

std::optional<QString> JobCardItemValues::customerEmail(const Job& job) {
    return job.shopcustomer ? job.shopcustomer->email : std::nullopt;
}

std::optional<QString> JobCardItemValues::vehicleNumber(const Job& job) {
    return job.vehicleInfo ? job.vehicleInfo->vehicleNumber : std::nullopt;
}

// Only an absent status becomes "Unknown"; an empty one is returned as it is.
QString JobCardItemValues::status(const Job& job) {
    return job.status.value_or(QStringLiteral("Unknown"));
}

QString JobCardItemValues::idText(const Job& job) {
    return job.id ? QString::number(*job.id) : QString();
}

// The most advanced document wins: invoice, then estimate, then job card. With an empty invoice
// number and estimate "E-7" the result is "E-7". The job card number is returned unchecked, so it
// may be absent or empty.
std::optional<QString> JobCardItemValues::documentNumber(const Job& job) {
    if (job.invoiceNumber && !job.invoiceNumber->isEmpty())
        return job.invoiceNumber;
    if (job.estimateNumber && !job.estimateNumber->isEmpty())
        return job.estimateNumber;
    return job.jobCardNumber;
}

std::optional<QString> JobCardItemValues::ownerImage(const Job& job) {
    if (!job.shopcustomer || !job.shopcustomer->userImages ||
        job.shopcustomer->userImages->isEmpty())
        return std::nullopt;
    // Only the first image is considered; if it has no URL, later ones are not tried.
    return job.shopcustomer->userImages->first().imageUrl;
}

std::optional<QString> JobCardItemValues::assignedEmployeeNames(const Job& job) {
    if (!job.assigneemployee || job.assigneemployee->isEmpty())
        return std::nullopt;
    QStringList names;
    for (const auto& entry : *job.assigneemployee) {
        if (entry.employeeName && !entry.employeeName->isEmpty())
            names.append(*entry.employeeName);
    }
    // Unnamed entries are skipped: "Ana", an empty name and "Raj" give "Ana, Raj". If no entry has
    // a name the result is an empty string, not nullopt.
    return names.join(QStringLiteral(", "));
}

// An absent amount reads as "0", not as blank.
QString JobCardItemValues::billAmountText(const Job& job) {
    return job.billAmount ? platform::number::textWithoutPointZero(*job.billAmount)
                          : QStringLiteral("0");
}

} // namespace corvane
