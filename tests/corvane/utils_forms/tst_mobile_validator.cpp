/*
 * Tables of inputs check how a phone number is judged against a country's rule and how a country
 * is found from a calling code or ISO code. The validator rows pin the order of the checks through
 * the message that wins, as well as the limits for codes without a rule. The lookup tests use the
 * built-in catalogue or replace it through a static loader, which cleanup() puts back after each
 * test.
 */
#include "support/test_registry.h"

#include "corvane/utils/helper/country_code_helper.h"
#include "corvane/utils/mobile_validator.h"

#include <QTest>

#include <optional>
#include <stdexcept>

using corvane::CountryInfo;
using corvane::MobileValidator;

namespace {
// Fills only the name, which appears in the messages, and the calling code, which selects the
// rule. The ISO code and the last field stay empty.
CountryInfo country(const QString& name, const QString& code) {
    return CountryInfo{name, QString(), code, QString()};
}
} // namespace

// Lets QTest carry the optional through QVariant, so a row can also say that no country was
// chosen.
Q_DECLARE_METATYPE(std::optional<CountryInfo>)

class MobileValidatorTest : public QObject {
    Q_OBJECT
private slots:
    void validateMobile_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<std::optional<CountryInfo>>("country");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        const auto india = std::optional(country(QStringLiteral("India"), QStringLiteral("+91")));
        const auto korea =
            std::optional(country(QStringLiteral("South Korea"), QStringLiteral("+82")));
        const auto usa =
            std::optional(country(QStringLiteral("United States"), QStringLiteral("+1")));
        const auto nepal = std::optional(country(QStringLiteral("Nepal"), QStringLiteral("+977")));
        const QString generic = QStringLiteral("Mobile number must be between 7-15 digits");

        QTest::newRow("+91 valid") << "9876543210" << india << true << QString();
        // Ten digits, so the length is right and the refusal comes from the first digit.
        QTest::newRow("+91 starts with 5")
            << "5876543210" << india << false << "Invalid mobile number format for India";
        QTest::newRow("+91 nine digits")
            << "987654321" << india << false << "Mobile number must be 10 digits for India";
        // Stripping removes the plus, spaces, brackets and dash but keeps the digits of the
        // calling code. 919876543210 is left, with 12 digits instead of 10. A number has to be
        // entered without its country code.
        QTest::newRow("+91 separators stripped") << "+91 (987) 654-3210" << india << false
                                                 << "Mobile number must be 10 digits for India";
        QTest::newRow("+91 spaces and dashes") << " 98765-43210 " << india << true << QString();
        // The number is one digit too long, and the message must name the length and not the
        // format.
        QTest::newRow("+82 ten digits refused for length")
            << "1012345678" << korea << false << "Mobile number must be 9 digits for South Korea";
        QTest::newRow("+1 first digit 1")
            << "1234567890" << usa << false << "Invalid mobile number format for United States";
        // The first digit is fine here; the 0 after 234 alone makes the format wrong.
        QTest::newRow("+1 fourth digit 0")
            << "2340567890" << usa << false << "Invalid mobile number format for United States";
        QTest::newRow("+1 valid") << "2345678901" << usa << true << QString();
        // This code has no rule of its own, so the general range applies. The four rows stand on
        // both sides of each limit: 6 and 7, 15 and 16.
        QTest::newRow("unknown code 6 digits") << "123456" << nepal << false << generic;
        QTest::newRow("unknown code 7 digits") << "1234567" << nepal << true << QString();
        QTest::newRow("unknown code 15 digits") << "123456789012345" << nepal << true << QString();
        QTest::newRow("unknown code 16 digits") << "1234567890123456" << nepal << false << generic;
        QTest::newRow("empty") << "" << india << false << "Mobile number cannot be empty";
        // Emptiness is judged after the separators are stripped, so this counts as no number at
        // all.
        QTest::newRow("only separators")
            << " - + " << india << false << "Mobile number cannot be empty";
        // Neither a number nor a country is given, and the missing number is reported first.
        QTest::newRow("empty without country")
            << "" << std::optional<CountryInfo>() << false << "Mobile number cannot be empty";
        QTest::newRow("no country")
            << "9876543210" << std::optional<CountryInfo>() << false << "Please select a country";
    }
    void validateMobile() {
        QFETCH(QString, number);
        QFETCH(std::optional<CountryInfo>, country);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        const auto result = MobileValidator::validateMobile(number, country);
        QCOMPARE(result.isValid, valid);
        // A valid result must carry no message at all, not even an empty one. For the others a
        // missing message turns into an empty text, which no failing row expects.
        if (valid)
            QVERIFY(!result.errorMessage.has_value());
        else
            QCOMPARE(result.errorMessage.value_or(QString()), message);
    }

    void tableHoldsThirtyNineCodes() {
        // Adding or removing a code has to change this count too, so the table cannot grow or
        // shrink unnoticed.
        QCOMPARE(MobileValidator::rules().size(), 39);
        QCOMPARE(MobileValidator::rules().value(QStringLiteral("+358")).length, 8);
        QCOMPARE(MobileValidator::rules().value(QStringLiteral("+55")).length, 11);
    }

    void lengths() {
        const auto india = std::optional(country(QStringLiteral("India"), QStringLiteral("+91")));
        const auto nepal = std::optional(country(QStringLiteral("Nepal"), QStringLiteral("+977")));
        // The two functions differ when there is no rule or no country: the expected length is
        // then empty, while the maximum falls back to 15, the top of the general range.
        QCOMPARE(MobileValidator::getExpectedLength(india), std::optional<int>(10));
        QCOMPARE(MobileValidator::getMaxLength(india), 10);
        QCOMPARE(MobileValidator::getExpectedLength(nepal), std::nullopt);
        QCOMPARE(MobileValidator::getMaxLength(nepal), 15);
        QCOMPARE(MobileValidator::getExpectedLength(std::nullopt), std::nullopt);
        QCOMPARE(MobileValidator::getMaxLength(std::nullopt), 15);
    }
};

class CountryCodeHelperTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test, failed ones included. The loader is static, so a small or throwing
    // catalogue would otherwise reach the next test; an empty loader brings back the built-in one.
    void cleanup() { corvane::CountryList::setLoader({}); }

    void catalogueHasEveryCountry() {
        const auto all = corvane::CountryList::all();
        QVERIFY(all.size() >= 240);
        // Given in lower case to show that the search ignores case.
        const auto india = corvane::CountryList::byIsoCode(QStringLiteral("in"));
        QVERIFY(india);
        QCOMPARE(india->name, QStringLiteral("India"));
        QCOMPARE(india->callingCode, QStringLiteral("+91"));
        for (const CountryInfo& c : all) {
            // The ISO code is the failure text, so the faulty entry can be found among the many.
            QVERIFY2(c.callingCode.startsWith(QLatin1Char('+')), qPrintable(c.isoCode));
            QCOMPARE(c.isoCode.size(), 2);
            QVERIFY(!c.name.isEmpty());
        }
    }

    void getCountryFromCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("iso");
        QTest::newRow("+91") << "+91"
                             << "IN";
        QTest::newRow("91") << "91"
                            << "IN";
        // Letters are looked up as an ISO code, digits as a calling code with or without the plus.
        QTest::newRow("us") << "us"
                            << "US";
        // Several countries share +1, and others share +44. These rows fix which one is chosen, so
        // that it does not depend on the order of the catalogue.
        QTest::newRow("+1 is the United States") << "+1"
                                                 << "US";
        QTest::newRow("+44 is the United Kingdom") << "+44"
                                                   << "GB";
        QTest::newRow("+971") << "+971"
                              << "AE";
        // Surrounding spaces are dropped before the lookup.
        QTest::newRow("padded") << "  +977 "
                                << "NP";
        // From here on the input matches nothing, and each row expects India as the default
        // instead of an empty result.
        QTest::newRow("empty") << ""
                               << "IN";
        QTest::newRow("abcd") << "abcd"
                              << "IN";
        QTest::newRow("unknown letters") << "zz"
                                         << "IN";
        QTest::newRow("four digits") << "1234"
                                     << "IN";
    }
    void getCountryFromCode() {
        QFETCH(QString, code);
        QFETCH(QString, iso);
        const auto found = corvane::CountryCodeHelper::getCountryFromCode(code);
        QVERIFY(found);
        QCOMPARE(found->isoCode, iso);
    }

    void unknownCallingCodeFallsBackToFirstCountry() {
        // The direct search by calling code has another fallback than getCountryFromCode(): it
        // gives the first entry of the catalogue, whichever that is, and not India.
        const auto all = corvane::CountryList::all();
        const auto found =
            corvane::CountryCodeHelper::getCountryByCallingCode(QStringLiteral("999"));
        QVERIFY(found);
        QCOMPARE(found->isoCode, all.first().isoCode);
    }

    void catalogueWithoutPlusIsMatched() {
        // The catalogue here writes calling codes without the plus while the query has one, so the
        // two forms must be treated as equal.
        corvane::CountryList::setLoader([] {
            return QList<CountryInfo>{
                {QStringLiteral("Testland"), QStringLiteral("TL"), QStringLiteral("670"),
                 QString()},
                {QStringLiteral("India"), QStringLiteral("IN"), QStringLiteral("91"), QString()}};
        });
        const auto found = corvane::CountryCodeHelper::getCountryFromCode(QStringLiteral("+670"));
        QVERIFY(found);
        QCOMPARE(found->isoCode, QStringLiteral("TL"));
    }

    void unreadableCatalogueGivesNothing() {
        // The return type is spelled out because the body only throws and would otherwise be
        // deduced as void.
        corvane::CountryList::setLoader(
            []() -> QList<CountryInfo> { throw std::runtime_error("broken"); });
        // The exception must not reach the caller. There is no India default here either, and both
        // ways in, by calling code and by ISO code, give an empty result.
        QVERIFY(!corvane::CountryCodeHelper::getCountryFromCode(QStringLiteral("91")));
        QVERIFY(!corvane::CountryCodeHelper::getCountryFromCode(QStringLiteral("us")));
    }
};

VELKORA_TEST(MobileValidatorTest)
VELKORA_TEST(CountryCodeHelperTest)
#include "tst_mobile_validator.moc"
