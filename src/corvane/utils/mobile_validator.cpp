/*
 * Checks a typed mobile number against the rule for the selected country's calling code.
 * validateMobile reduces the input to its digits, finds the rule through ruleFor and tests the
 * length, then the pattern; a calling code without a rule goes to validateGeneric, which tests the
 * length alone. The length getters read the same table, so a changed entry reaches them and the
 * validation together.
 */
#include "corvane/utils/mobile_validator.h"

#include <QRegularExpression>

namespace corvane {

namespace {

// Null means either no country or a calling code without an entry; a caller that must tell these
// apart tests the country first. The pointer stays valid because the table is static and constant.
const MobileValidationRule* ruleFor(const std::optional<CountryInfo>& country) {
    if (!country)
        return nullptr;
    const auto& table = MobileValidator::rules();
    const auto it = table.constFind(country->callingCode);
    return it == table.constEnd() ? nullptr : &it.value();
}

ValidationResult invalid(const QString& message) {
    return ValidationResult{false, message};
}

} // namespace

const QHash<QString, MobileValidationRule>& MobileValidator::rules() {
    // Keys are compared as whole strings, plus sign included, so "91" finds nothing. Patterns
    // describe the number without its calling code, and none accepts a 0 in front. For +44, one 7
    // and nine more digits give the length 10. A new entry needs a length its pattern can match,
    // since a number must pass both tests.
    static const QHash<QString, MobileValidationRule> table{
        {QStringLiteral("+91"), {QStringLiteral("^[6-9]\\d{9}$"), 10}},
        {QStringLiteral("+1"), {QStringLiteral("^[2-9]\\d{2}[2-9]\\d{2}\\d{4}$"), 10}},
        {QStringLiteral("+44"), {QStringLiteral("^7[0-9]{9}$"), 10}},
        {QStringLiteral("+61"), {QStringLiteral("^4[0-9]{8}$"), 9}},
        {QStringLiteral("+49"), {QStringLiteral("^1[5-7][0-9]{8}$"), 10}},
        {QStringLiteral("+33"), {QStringLiteral("^[67][0-9]{8}$"), 9}},
        {QStringLiteral("+81"), {QStringLiteral("^[789]0[0-9]{8}$"), 10}},
        {QStringLiteral("+86"), {QStringLiteral("^1[3-9][0-9]{9}$"), 11}},
        {QStringLiteral("+82"), {QStringLiteral("^1[0-9]{8,9}$"), 9}},
        {QStringLiteral("+55"), {QStringLiteral("^[1-9][1-9][9][0-9]{8}$"), 11}},
        {QStringLiteral("+7"), {QStringLiteral("^9[0-9]{9}$"), 10}},
        {QStringLiteral("+52"), {QStringLiteral("^[1-9][0-9]{9}$"), 10}},
        {QStringLiteral("+39"), {QStringLiteral("^3[0-9]{8,9}$"), 9}},
        {QStringLiteral("+34"), {QStringLiteral("^[67][0-9]{8}$"), 9}},
        {QStringLiteral("+31"), {QStringLiteral("^6[0-9]{8}$"), 9}},
        {QStringLiteral("+32"), {QStringLiteral("^4[0-9]{8}$"), 9}},
        {QStringLiteral("+41"), {QStringLiteral("^7[0-9]{8}$"), 9}},
        {QStringLiteral("+43"), {QStringLiteral("^6[0-9]{8,9}$"), 9}},
        {QStringLiteral("+46"), {QStringLiteral("^7[0-9]{8}$"), 9}},
        {QStringLiteral("+47"), {QStringLiteral("^[49][0-9]{7}$"), 8}},
        {QStringLiteral("+45"), {QStringLiteral("^[2-9][0-9]{7}$"), 8}},
        {QStringLiteral("+358"), {QStringLiteral("^4[0-9]{7,8}$"), 8}},
        {QStringLiteral("+971"), {QStringLiteral("^5[0-9]{8}$"), 9}},
        {QStringLiteral("+966"), {QStringLiteral("^5[0-9]{8}$"), 9}},
        {QStringLiteral("+65"), {QStringLiteral("^[89][0-9]{7}$"), 8}},
        {QStringLiteral("+60"), {QStringLiteral("^1[0-9]{8,9}$"), 9}},
        {QStringLiteral("+66"), {QStringLiteral("^[689][0-9]{8}$"), 9}},
        {QStringLiteral("+62"), {QStringLiteral("^8[0-9]{8,10}$"), 9}},
        {QStringLiteral("+63"), {QStringLiteral("^9[0-9]{9}$"), 10}},
        {QStringLiteral("+84"), {QStringLiteral("^[389][0-9]{8}$"), 9}},
        {QStringLiteral("+27"), {QStringLiteral("^[67][0-9]{8}$"), 9}},
        {QStringLiteral("+20"), {QStringLiteral("^1[0-9]{9}$"), 10}},
        {QStringLiteral("+90"), {QStringLiteral("^5[0-9]{9}$"), 10}},
        {QStringLiteral("+972"), {QStringLiteral("^5[0-9]{8}$"), 9}},
        {QStringLiteral("+64"), {QStringLiteral("^2[0-9]{7,8}$"), 8}},
        {QStringLiteral("+54"), {QStringLiteral("^9[0-9]{8,10}$"), 9}},
        {QStringLiteral("+56"), {QStringLiteral("^[89][0-9]{8}$"), 9}},
        {QStringLiteral("+57"), {QStringLiteral("^3[0-9]{9}$"), 10}},
        {QStringLiteral("+51"), {QStringLiteral("^9[0-9]{8}$"), 9}},
    };
    return table;
}

ValidationResult MobileValidator::validateMobile(const QString& number,
                                                 const std::optional<CountryInfo>& country) {
    QString digits;
    for (const QChar ch : number) {
        // Spaces, dashes, a plus sign and digits of other scripts drop out. "98765 43210" becomes
        // ten digits starting with 9 and passes for +91. With "+91" typed in front it becomes
        // twelve digits and fails the length test.
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits.append(ch);
    }
    // Tested before the country, so blank input gets this message even when no country is chosen;
    // so does input made of letters alone.
    if (digits.isEmpty())
        return invalid(QStringLiteral("Mobile number cannot be empty"));
    if (!country)
        return invalid(QStringLiteral("Please select a country"));
    const MobileValidationRule* rule = ruleFor(country);
    // The country is known to be set here, so a null rule can only mean an unlisted calling code.
    if (!rule)
        return validateGeneric(digits);
    // Tested before the pattern, so a wrong count is answered with the expected one. The format
    // message is left for numbers of the right length, such as 1234567890 for +91, which starts
    // with the wrong digit.
    if (digits.size() != rule->length) {
        return invalid(QStringLiteral("Mobile number must be %1 digits for %2")
                           .arg(rule->length)
                           .arg(country->name));
    }
    const QRegularExpression pattern(rule->pattern);
    if (pattern.match(digits).hasMatch())
        return ValidationResult{true, std::nullopt};
    return invalid(QStringLiteral("Invalid mobile number format for ") + country->name);
}

std::optional<int> MobileValidator::getExpectedLength(const std::optional<CountryInfo>& country) {
    if (const MobileValidationRule* rule = ruleFor(country))
        return rule->length;
    return std::nullopt;
}

int MobileValidator::getMaxLength(const std::optional<CountryInfo>& country) {
    // The fallback equals the upper bound in validateGeneric; keep the two equal, or the reported
    // maximum and the accepted length drift apart.
    return getExpectedLength(country).value_or(15);
}

ValidationResult MobileValidator::validateGeneric(const QString& digits) {
    // Both bounds are included: 7 and 15 pass, 6 and 16 fail. Only characters are counted, so the
    // caller must have removed everything but digits.
    if (digits.size() >= 7 && digits.size() <= 15)
        return ValidationResult{true, std::nullopt};
    return invalid(QStringLiteral("Mobile number must be between 7-15 digits"));
}

} // namespace corvane
