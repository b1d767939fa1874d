/*
 * Turns the optional fields of one business record into plain texts, numbers and lists, so that
 * callers need no checks for absence. The functions hold no state and read only the record passed
 * in. Contact values go through firstPartner, raw JSON values through rawText and ordinary
 * optional texts through textOf, while the place fields use givenText. cardValues calls the others
 * to fill one struct for a card.
 */
#include "corvane/screens/salesmen/widgets/sales_garage_getters.h"

#include "platform/json/json.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace {

using Garage = SalesGarageAddListGarage;

// The pointer aims into the record's own list, so it holds only while that record lives unchanged.
// Null stands for a missing list and for an empty one alike.
const SalesGarageAddListGaragePartner* firstPartner(const Garage& garage) {
    if (!garage.partner || garage.partner->isEmpty())
        return nullptr;
    return &garage.partner->constFirst();
}

QString textOf(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// A present text stays apart from an absent one even when empty (the card tells them apart).
QString givenText(const std::optional<QString>& text) {
    // An absent text gives a null QString and a present one is never null, so isNull() on the
    // result tells them apart, while isEmpty() is true for both.
    if (!text)
        return QString();
    return text->isNull() ? QStringLiteral("") : *text;
}

// A raw JSON value as text ("" for none or null).
QString rawText(const std::optional<platform::json::Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

} // namespace

bool SalesGarageGetters::hasText(const std::optional<QString>& text) {
    if (!text)
        return false;
    // The whole trimmed text is compared: " NULL " is refused, but "Null Motors" counts as text.
    const QString trimmed = text->trimmed();
    return !trimmed.isEmpty() && trimmed.compare(QLatin1String("null"), Qt::CaseInsensitive) != 0;
}

QString SalesGarageGetters::id(const Garage& garage) {
    return garage.id ? QString::number(*garage.id) : QString();
}

QString SalesGarageGetters::name(const Garage& garage) {
    return textOf(garage.businessName);
}

QString SalesGarageGetters::phone(const Garage& garage) {
    // The presence of a partner settles the choice: one without a phoneno yields "" and the
    // business's number is not consulted. countryCode and email choose in the same way, so a
    // number and its code come from the same source.
    if (const auto* partner = firstPartner(garage))
        return textOf(partner->phoneno);
    return rawText(garage.businessPhoneno);
}

QString SalesGarageGetters::countryCode(const Garage& garage) {
    if (const auto* partner = firstPartner(garage))
        return textOf(partner->countryCode);
    return textOf(garage.businessCountrycode);
}

QString SalesGarageGetters::email(const Garage& garage) {
    if (const auto* partner = firstPartner(garage))
        return textOf(partner->email);
    return rawText(garage.businessEmail);
}

QString SalesGarageGetters::partnerName(const Garage& garage) {
    if (const auto* partner = firstPartner(garage))
        return textOf(partner->username);
    return {};
}

QString SalesGarageGetters::distance(const Garage& garage) {
    return textOf(garage.distanceKm);
}

qint64 SalesGarageGetters::repairCount(const Garage& garage) {
    bool ok = false;
    // toLongLong clears ok for an empty text, for one such as "12.5" and for a value beyond 64
    // bits, and all of these end as 0; " 12 " gives 12.
    const qint64 count = textOf(garage.vehicleRepairCount).trimmed().toLongLong(&ok);
    return ok ? count : 0;
}

QString SalesGarageGetters::category(const Garage& garage) {
    return textOf(garage.categoryName);
}

QString SalesGarageGetters::subCategory(const Garage& garage) {
    return textOf(garage.subCategoryName);
}

QString SalesGarageGetters::services(const Garage& garage) {
    if (!garage.businessService)
        return {};
    // Joined in place: a card is built for every row that comes into view.
    QString names;
    for (const auto& service : *garage.businessService) {
        if (!service.serviceName || service.serviceName->isEmpty())
            continue;
        // Tests the text built so far and not the position, so a skipped first entry leaves no
        // leading comma: "", "Wash", "Tyres" gives "Wash, Tyres".
        if (!names.isEmpty())
            names += QLatin1String(", ");
        names += *service.serviceName;
    }
    return names;
}

QString SalesGarageGetters::address(const Garage& garage) {
    return rawText(garage.businessAddress);
}

double SalesGarageGetters::rating(const Garage& garage) {
    // Read in place: a card is built for every row that comes into view.
    if (!garage.garageReviews || garage.garageReviews->isEmpty())
        return 0.0;
    const QList<platform::json::Json>& reviews = *garage.garageReviews;
    double sum = 0.0;
    for (const platform::json::Json& review : reviews) {
        if (!review.is_object())
            continue;
        const auto* value = review.as_object().if_contains("rating");
        if (value == nullptr)
            continue;
        if (value->is_number())
            sum += value->to_number<double>();
        else if (value->is_string())
            sum += platform::json::toQString(value->as_string()).toDouble();
    }
    // Divides by all entries, skipped ones included: 5, "4" and a missing rating give 9 / 3 = 3.0.
    // The early return keeps the divisor above 0.
    return sum / double(reviews.size());
}

qint64 SalesGarageGetters::reviewCount(const Garage& garage) {
    return garage.garageReviews ? garage.garageReviews->size() : 0;
}

QStringList SalesGarageGetters::images(const Garage& garage) {
    QStringList urls;
    if (!garage.businessImage)
        return urls;
    for (const auto& image : *garage.businessImage) {
        if (!image.imageUrl)
            continue;
        // Trimmed only when it needs to be (a trimmed copy of a clean text is a new text).
        const QStringView url = QStringView(*image.imageUrl).trimmed();
        if (url.isEmpty())
            continue;
        // Equal lengths prove that trimming took nothing off, so the stored QString is appended
        // and shares its buffer; otherwise toString makes a copy, as the view only points into the
        // record.
        urls.append(url.size() == image.imageUrl->size() ? *image.imageUrl : url.toString());
    }
    return urls;
}

QString SalesGarageGetters::city(const Garage& garage) {
    return givenText(garage.businessCity);
}

QString SalesGarageGetters::state(const Garage& garage) {
    return givenText(garage.businessState);
}

QString SalesGarageGetters::country(const Garage& garage) {
    return givenText(garage.businessCountry);
}

// hasText is not applied here, so a blank text or the word "null" reaches the card as it stands.
SalesGarageCard::Values SalesGarageGetters::cardValues(const Garage& garage) {
    SalesGarageCard::Values values;
    values.id = id(garage);
    values.name = name(garage);
    values.phone = phone(garage);
    values.address = address(garage);
    values.repairCount = repairCount(garage);
    values.category = category(garage);
    values.subCategory = subCategory(garage);
    values.services = services(garage);
    values.city = city(garage);
    values.state = state(garage);
    values.country = country(garage);
    values.distance = distance(garage);
    values.rating = rating(garage);
    values.reviewCount = reviewCount(garage);
    values.images = images(garage);
    return values;
}

} // namespace corvane
