/*
 * Resolves a stored code in two stages: getCountryFromCode cleans the text and picks a lookup by
 * its shape, then getCountryByCallingCode searches the catalogue for digit codes. Exceptions
 * raised during the lookups are caught and turned into a fallback country or nothing, so callers
 * need to handle only an empty result.
 */
#include "corvane/utils/helper/country_code_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"

#include <QHash>

#include <exception>

namespace corvane {

namespace {

// Accepts ASCII digits only, where QChar::isDigit would also take digits of other scripts. Empty
// text is not a number.
bool isAllDigits(const QString& text) {
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return !text.isEmpty();
}

} // namespace

std::optional<CountryInfo> CountryCodeHelper::getCountryByCallingCode(const QString& digits) {
    // Calling codes shared by several countries: the app's own choice of country.
    static const QHash<QString, QString> fixed{
        {QStringLiteral("91"), QStringLiteral("IN")},
        {QStringLiteral("1"), QStringLiteral("US")},
        {QStringLiteral("44"), QStringLiteral("GB")},
        {QStringLiteral("92"), QStringLiteral("PK")},
        {QStringLiteral("880"), QStringLiteral("BD")},
        {QStringLiteral("94"), QStringLiteral("LK")},
        {QStringLiteral("975"), QStringLiteral("BT")},
        {QStringLiteral("977"), QStringLiteral("NP")},
    };
    QList<CountryInfo> countries;
    try {
        countries = CountryList::all();
    } catch (...) {
        if (digits.size() == 2) {
            try {
                return CountryList::byIsoCode(digits.toUpper());
            } catch (...) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
    // Runs before the general search because that returns whichever match is listed first: "1"
    // gives US here even if another "+1" country precedes it. If the catalogue lacks the fixed
    // country, the search below still runs.
    if (const auto iso = fixed.constFind(digits); iso != fixed.constEnd()) {
        for (const CountryInfo& country : countries) {
            if (country.isoCode == iso.value())
                return country;
        }
    }
    for (const CountryInfo& country : countries) {
        QString code = country.callingCode;
        if (code.startsWith(QLatin1Char('+')))
            code.remove(0, 1);
        if (code == digits)
            return country;
    }
    for (const CountryInfo& country : countries) {
        if (country.callingCode == QStringLiteral("+") + digits)
            return country;
    }
    if (countries.isEmpty())
        return std::nullopt;
    // An unmatched code still yields a country from a non-empty catalogue, so the caller's India
    // default does not apply to it.
    return countries.first();
}

std::optional<CountryInfo> CountryCodeHelper::getCountryFromCode(const QString& code) {
    // Catches its own exceptions because it is also called from the catch block below, where a new
    // one would escape the method.
    const auto india = []() -> std::optional<CountryInfo> {
        try {
            return CountryList::byIsoCode(QStringLiteral("IN"));
        } catch (...) {
            return std::nullopt;
        }
    };
    try {
        QString wanted = code.trimmed();
        if (wanted.startsWith(QLatin1Char('+')))
            wanted.remove(0, 1);
        std::optional<CountryInfo> found;
        // The length is measured after the trim and the removal of "+": " +91 " becomes "91" and
        // goes to the calling-code lookup, "us" becomes "US" for the ISO lookup, and "+1234" fits
        // neither and falls to India.
        if (wanted.size() >= 1 && wanted.size() <= 3 && isAllDigits(wanted))
            found = getCountryByCallingCode(wanted);
        else if (wanted.size() == 2)
            found = CountryList::byIsoCode(wanted.toUpper());
        if (!found)
            found = india();
        if (found) {
            AppLogger::d(QStringLiteral("Country found: %1 (%2) from code: %3")
                             .arg(found->name, found->callingCode, code));
        }
        return found;
    } catch (...) {
        AppLogger::e(QStringLiteral("Error getting country from code: ") +
                     ControllerRequest::errorText(std::current_exception()));
        return india();
    }
}

} // namespace corvane
