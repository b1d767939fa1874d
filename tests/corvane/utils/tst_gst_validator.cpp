/*
 * Table-driven tests pin down two static functions of GstValidator. validateGst checks a GST
 * number against a state name and gives a verdict with a message; determineGstType turns the
 * business state and the party's data into "GST" or "IGST". A data slot fills a table, and QTest
 * then runs the slot of the same name once per row. The second table takes its codes from the
 * position of names in a list, so that order is part of the test.
 */
#include "support/test_registry.h"

#include "corvane/utils/gst_validator.h"

#include <QTest>

using corvane::GstValidator;

// QTest runs the private slots as tests and takes a slot ending in _data as the table for the slot
// named without that ending, so both names have to change together. Q_OBJECT in a .cpp file also
// needs the .moc include at the very end, after the full class.
class GstValidatorTest : public QObject {
    Q_OBJECT
private slots:
    // Rows stream their values in column order: number, state, verdict, message. QTest reads plain
    // string literals as UTF-8 into QString columns, so the file has to stay UTF-8 for the rows in
    // Indian scripts.
    void validateGst_data() {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");

        // The messages are compared word for word. Which of the two a row expects tells which
        // check refused the number.
        const QString format = QStringLiteral("Invalid GST format");
        const QString wrongState = QStringLiteral("Entered GST number is not valid for this state");
        // A missing number is accepted, even beside a known state; it does not count as a format
        // error.
        QTest::newRow("empty gstin, any state") << ""
                                                << "Kerala" << true << "";
        // The sample number has 15 characters: 24 (state code), AAACB, 1234, C, 1, Z, 5. The rows
        // below mostly vary the code or one character of it.
        QTest::newRow("well formed, matching state") << "24AAACB1234C1Z5"
                                                     << "Gujarat" << true << "";
        QTest::newRow("lower case accepted") << "24aaacb1234c1z5"
                                             << "gujarat" << true << "";
        // The blank makes 16 characters and is not trimmed away. The state is treated more
        // loosely: " Gujarat State " further down passes with its blanks.
        QTest::newRow("trailing blank refused") << "24AAACB1234C1Z5 "
                                                << "Gujarat" << false << format;
        // This has 14 characters. The empty state leaves nothing to compare, so the refusal can
        // come from the format alone.
        QTest::newRow("too short") << "24AAACB1234C1Z"
                                   << "" << false << format;
        QTest::newRow("zero in 13th place") << "24AAACB1234C0Z5"
                                            << "" << false << format;
        QTest::newRow("no Z in 14th place") << "24AAACB1234C1Y5"
                                            << "" << false << format;
        // Format and code are fine here, so the second message is due: 24 is Gujarat, while the
        // upper-case name is still recognised as Maharashtra, code 27.
        QTest::newRow("state mismatch") << "24AAACB1234C1Z5"
                                        << "MAHARASHTRA" << false << wrongState;
        // Code 99 goes with a state that has its own code, here Kerala with 32, so no mismatch is
        // reported.
        QTest::newRow("centre jurisdiction (99), any state") << "99AAACB1234C1Z5"
                                                             << "Kerala" << true << "";
        // An unknown code counts as a format error, although the shape of the number is right.
        QTest::newRow("a code no state has: 00") << "00AAACB1234C1Z5"
                                                 << "" << false << format;
        // Kerala is a known state with another code, yet the format message is expected. An
        // unknown code therefore has to be reported ahead of a state mismatch.
        QTest::newRow("a code no state has: 40") << "40AAACB1234C1Z5"
                                                 << "Kerala" << false << format;
        // Unlike 40, code 97 gets past the format check; unlike 99, it does not match every state.
        QTest::newRow("other territory (97) is no Indian state")
            << "97AAACB1234C1Z5"
            << "Gujarat" << false << wrongState;
        // Dadra and Nagar Haveli and Daman and Diu: one territory, 26, since 26 January 2020;
        // 25 stays for older Daman and Diu registrations.
        QTest::newRow("26 with Daman and Diu") << "26AABFD9090N1ZZ"
                                               << "Daman and Diu" << true << "";
        // Together with the list further down, code 26 has to accept three names: Daman and Diu,
        // Dadra and Nagar Haveli, and the joint name.
        QTest::newRow("26 with the merged territory")
            << "26AABFD9090N1ZZ"
            << "Dadra and Nagar Haveli and Daman and Diu" << true << "";
        // Daman and Diu goes with both 25 and 26, so a lookup from name to code must allow several
        // codes. The "&" has to count as "and".
        QTest::newRow("25 with Daman and Diu") << "25AABFD9090N1ZZ"
                                               << "Daman & Diu" << true << "";
        // Taking several names does not make 26 a wildcard.
        QTest::newRow("26 with Goa") << "26AABFD9090N1ZZ"
                                     << "Goa" << false << wrongState;
        // State names in Indian scripts, vowel signs and all.
        QTest::newRow("Gujarat in Devanagari") << "24AAACB1234C1Z5"
                                               << "गुजरात" << true << "";
        QTest::newRow("Gujarat in Gujarati") << "24AAACB1234C1Z5"
                                             << "ગુજરાત" << true << "";
        // A name that cannot be placed would pass, as "Atlantis" does below. The refusal here
        // shows that the Devanagari name really is recognised, as a state other than 24.
        QTest::newRow("Maharashtra in Devanagari is not 24") << "24AAACB1234C1Z5"
                                                             << "महाराष्ट्र" << false << wrongState;
        QTest::newRow("Chandigarh with its nukta") << "04AAACB1234C1Z5"
                                                   << "चंडीगढ़" << true << "";
        // A state made of blanks counts as no state, so code 27 is not compared with anything.
        QTest::newRow("blank state") << "27AAACB1234C1Z5"
                                     << "   " << true << "";
        QTest::newRow("state with extra words") << "24AAACB1234C1Z5"
                                                << " Gujarat State " << true << "";
        // The two names share the word "Pradesh", which must not be enough for a match: 09 is
        // Uttar Pradesh, Madhya Pradesh is 23.
        QTest::newRow("Madhya Pradesh is not Uttar Pradesh")
            << "09AAACB1234C1Z5"
            << "Madhya Pradesh" << false << wrongState;
        QTest::newRow("Uttar Pradesh") << "09AAACB1234C1Z5"
                                       << "Uttar Pradesh" << true << "";
        // Andhra Pradesh has two codes, 28 and 37, and both have to be accepted.
        QTest::newRow("old Andhra code") << "28AAACB1234C1Z5"
                                         << "Andhra Pradesh" << true << "";
        QTest::newRow("new Andhra code") << "37AAACB1234C1Z5"
                                         << "andhra pradesh" << true << "";
        // Telangana has its own code, 36, and must not be taken for part of Andhra Pradesh.
        QTest::newRow("Telangana is not Andhra") << "37AAACB1234C1Z5"
                                                 << "Telangana" << false << wrongState;
        // Former names count as the present state: Orissa for Odisha (21), and Uttaranchal for
        // Uttarakhand (05) in the next row.
        QTest::newRow("alias Orissa") << "21AAACB1234C1Z5"
                                      << "Orissa" << true << "";
        QTest::newRow("alias Uttaranchal") << "05AAACB1234C1Z5"
                                           << "Uttaranchal" << true << "";
        QTest::newRow("ampersand") << "01AAACB1234C1Z5"
                                   << "Jammu & Kashmir" << true << "";
        // A state name that cannot be placed is no reason to refuse; the number then passes on its
        // format and code.
        QTest::newRow("unplaceable state name") << "24AAACB1234C1Z5"
                                                << "Atlantis" << true << "";
    }
    void validateGst() {
        QFETCH(QString, gstin);
        QFETCH(QString, state);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        const auto result = GstValidator::validateGst(gstin, state);
        // The message is checked for accepted rows too, where it has to be empty.
        QCOMPARE(result.isValid, valid);
        QCOMPARE(result.message, message);
    }

    // Every code of the table accepts its own state's name.
    void everyStateCodeAcceptsItsState_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("state");
        // The position gives the code: index 0 is 01, index 23 (Gujarat) is 24. A name inserted or
        // moved shifts the codes of those after it. Andhra Pradesh stands twice on purpose, at
        // indexes 27 and 36 for codes 28 and 37.
        const char* names[] = {"Jammu and Kashmir",
                               "Himachal Pradesh",
                               "Punjab",
                               "Chandigarh",
                               "Uttarakhand",
                               "Haryana",
                               "Delhi",
                               "Rajasthan",
                               "Uttar Pradesh",
                               "Bihar",
                               "Sikkim",
                               "Arunachal Pradesh",
                               "Nagaland",
                               "Manipur",
                               "Mizoram",
                               "Tripura",
                               "Meghalaya",
                               "Assam",
                               "West Bengal",
                               "Jharkhand",
                               "Odisha",
                               "Chhattisgarh",
                               "Madhya Pradesh",
                               "Gujarat",
                               "Daman and Diu",
                               "Dadra and Nagar Haveli",
                               "Maharashtra",
                               "Andhra Pradesh",
                               "Karnataka",
                               "Goa",
                               "Lakshadweep",
                               "Kerala",
                               "Tamil Nadu",
                               "Puducherry",
                               "Andaman and Nicobar Islands",
                               "Telangana",
                               "Andhra Pradesh",
                               "Ladakh"};
        // The bound has to equal the number of names above; a larger one would read past the end
        // of the array.
        for (int i = 0; i < 38; ++i) {
            // Width 2, base 10 and "0" as fill give two digits: i = 0 becomes "01", i = 37 becomes
            // "38".
            const QString code = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(code)) << code << QString::fromLatin1(names[i]);
        }
    }
    void everyStateCodeAcceptsItsState() {
        QFETCH(QString, code);
        QFETCH(QString, state);
        // The two digits and this tail of 13 characters make a well-formed number of 15, so the
        // state code is what varies between rows.
        QVERIFY(GstValidator::validateGst(code + QStringLiteral("AAACB1234C1Z5"), state).isValid);
        // ... and a neighbouring state's name is refused.
        const QString other =
            code == QLatin1String("24") ? QStringLiteral("Kerala") : QStringLiteral("Gujarat");
        // Gujarat is wrong for every code in the list but 24, which gets Kerala (32) instead. Both
        // names are known ones, since an unknown name would be accepted and the check would fail.
        QVERIFY(!GstValidator::validateGst(code + QStringLiteral("AAACB1234C1Z5"), other).isValid);
    }

    // The expected type is "GST" when both sides are in the same state and "IGST" when they
    // differ. The party's side comes from its typed state or from the first two digits of its
    // number.
    void determineGstType_data() {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("partyGstin");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("type");

        // An empty business state is taken as Gujarat, so a party in Gujarat is in the same state.
        QTest::newRow("empty business state defaults to Gujarat") << ""
                                                                  << ""
                                                                  << "Gujarat"
                                                                  << "GST";
        // Without a typed state the code decides: 27 is Maharashtra, not Gujarat.
        QTest::newRow("party state from GSTIN") << "Gujarat"
                                                << "27AAACB1234C1Z5"
                                                << ""
                                                << "IGST";
        QTest::newRow("party state from GSTIN, same state") << "gujarat"
                                                            << "24AAACB1234C1Z5"
                                                            << ""
                                                            << "GST";
        // With nothing known about the party, the same state is assumed.
        QTest::newRow("no party data") << "Gujarat"
                                       << ""
                                       << ""
                                       << "GST";
        // Code 99 names no state, so the result is the same as without party data. Code 97 in the
        // next row does count as a place outside Gujarat.
        QTest::newRow("centre jurisdiction GSTIN and no state") << "Gujarat"
                                                                << "99AAACB1234C1Z5"
                                                                << ""
                                                                << "GST";
        QTest::newRow("other territory GSTIN and no state") << "Gujarat"
                                                            << "97AAACB1234C1Z5"
                                                            << ""
                                                            << "IGST";
        // The merged territory and its former parts count as one state, whether the party gives a
        // name or, as in the next row, a number starting with 26.
        QTest::newRow("Daman and Diu in the merged territory")
            << "Dadra and Nagar Haveli and Daman and Diu"
            << ""
            << "Daman and Diu"
            << "GST";
        QTest::newRow("Dadra party GSTIN in the merged territory")
            << "Dadra and Nagar Haveli and Daman and Diu"
            << "26AABFD9090N1ZZ"
            << ""
            << "GST";
        // The name has to be recognised here: two names that cannot be placed and do not match
        // give "IGST", as the last row shows.
        QTest::newRow("party state in Devanagari") << "Gujarat"
                                                   << ""
                                                   << "गुजरात"
                                                   << "GST";
        QTest::newRow("party state in Gujarati") << "Gujarat"
                                                 << ""
                                                 << "ગુજરાત"
                                                 << "GST";
        QTest::newRow("Maharashtra in Devanagari") << "Gujarat"
                                                   << ""
                                                   << "महाराष्ट्र"
                                                   << "IGST";
        // "Ahmedabad" is not a state name, so the number is used after all: 24 is Gujarat. In the
        // next row 27 leads to the other result.
        QTest::newRow("an unplaced state beside a known GSTIN: the code, same state")
            << "Gujarat"
            << "24AAACB1234C1Z5"
            << "Ahmedabad"
            << "GST";
        QTest::newRow("an unplaced state beside a known GSTIN: the code, other state")
            << "Gujarat"
            << "27AAACB1234C1Z5"
            << "Mumbai"
            << "IGST";
        // A recognised state name goes before the number. Code 27 alone would give "IGST".
        QTest::newRow("a typed state wins over the GSTIN") << "Gujarat"
                                                           << "27AAACB1234C1Z5"
                                                           << "Gujarat"
                                                           << "GST";
        // The next few pairs share a word or a beginning, such as "Pradesh" or "Uttar", and still
        // have to be told apart.
        QTest::newRow("Uttar vs Madhya Pradesh") << "Uttar Pradesh"
                                                 << ""
                                                 << "Madhya Pradesh"
                                                 << "IGST";
        QTest::newRow("Himachal vs Uttarakhand") << "Himachal Pradesh"
                                                 << ""
                                                 << "Uttarakhand"
                                                 << "IGST";
        QTest::newRow("Uttarakhand vs Uttar Pradesh") << "Uttarakhand"
                                                      << ""
                                                      << "Uttar Pradesh"
                                                      << "IGST";
        QTest::newRow("Himachal vs Uttar Pradesh") << "Himachal Pradesh"
                                                   << ""
                                                   << "Uttar Pradesh"
                                                   << "IGST";
        // Here the code has to keep the two apart: 09 is Uttar Pradesh, Uttarakhand is 05.
        QTest::newRow("GSTIN 09 against Uttarakhand") << "Uttarakhand"
                                                      << "09AAACB1234C1Z5"
                                                      << ""
                                                      << "IGST";
        QTest::newRow("GSTIN 05 against Uttaranchal") << "Uttaranchal"
                                                      << "05AAACB1234C1Z5"
                                                      << ""
                                                      << "GST";
        QTest::newRow("Andhra vs Telangana") << "Andhra Pradesh"
                                             << ""
                                             << "Telangana"
                                             << "IGST";
        // The short form "Andhra" means Andhra Pradesh, while Telangana in the row above is a
        // different state.
        QTest::newRow("Andhra Pradesh vs Andhra") << "Andhra Pradesh"
                                                  << ""
                                                  << "Andhra"
                                                  << "GST";
        QTest::newRow("case and blanks") << "  GUJARAT "
                                         << ""
                                         << "gujarat"
                                         << "GST";
        QTest::newRow("Orissa alias") << "Odisha"
                                      << ""
                                      << "Orissa"
                                      << "GST";
        QTest::newRow("different states") << "Gujarat"
                                          << ""
                                          << "Maharashtra"
                                          << "IGST";
        // The extra word does not make it another state: "gujarat state" contains "gujarat".
        QTest::newRow("unknown name inside the other") << "Gujarat"
                                                       << ""
                                                       << "gujarat state"
                                                       << "GST";
        // Neither name can be placed and neither contains the other, so they count as different
        // states. validateGst, by contrast, lets an unknown name pass.
        QTest::newRow("two unknown names") << "Atlantis"
                                           << ""
                                           << "Lemuria"
                                           << "IGST";
    }
    void determineGstType() {
        QFETCH(QString, business);
        QFETCH(QString, partyGstin);
        QFETCH(QString, party);
        QFETCH(QString, type);
        QCOMPARE(GstValidator::determineGstType(business, partyGstin, party), type);
    }
};

VELKORA_TEST(GstValidatorTest)
#include "tst_gst_validator.moc"
