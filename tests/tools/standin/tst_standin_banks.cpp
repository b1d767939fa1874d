#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/screen/account/models/account_customer_data.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A stand-in in this process, signed in as a garage through the sign-in steps.
struct BanksFixture : SignedInStandin {
    BanksFixture() { signIn(QStringLiteral("9123456784")); }

    // Serves both adding and changing: a body with customer_id updates that account, and one
    // without it makes a new account.
    JsonObject save(JsonObject body) {
        return client->post(QStringLiteral("account_party_add_update"), body);
    }
    // Gives a body that would be accepted as it is. The UPI ids are passed as JSON text, empty for
    // none. Each body asks for the payments mark, so the account saved last takes it.
    JsonObject account(const char* holder, const char* bank, const char* number, const char* upi) {
        JsonObject body;
        body["name"] = holder;
        body["bank_name"] = bank;
        body["ifsc_code"] = "HDFC0001234";
        body["branch_name"] = "Andheri";
        body["bank_account_number"] = number;
        body["upi_id"] = upi;
        body["use_for_bank"] = 1;
        return body;
    }
    // The type is what selects bank accounts; without it the same endpoint lists customers. Only
    // the first page is read, which is enough for the one or two accounts saved here.
    JsonArray bankRows() {
        JsonObject body;
        body["search"] = "";
        body["page"] = 1;
        body["type"] = "bank_list";
        return client->post(QStringLiteral("customer_list"), body).at("data").as_array();
    }
};

// The UPI list as text, in the form in which it is posted; the answer holds it as a real JSON
// array.
const char* const kUpi = R"([{"upi_id":"ravi@hdfc","is_primary":true}])";

} // namespace

class StandinBanksTest : public QObject {
    Q_OBJECT
private slots:
    void savedAccountsAreListedWithTheirBankDetails() {
        BanksFixture f;
        // A new garage has no bank accounts, so the rows counted below are the ones saved here.
        QVERIFY(f.bankRows().empty());
        const JsonObject first = f.save(f.account("Ravi Kumar", "HDFC Bank", "501002345678", kUpi));
        QCOMPARE(textAt(first, "status"), QStringLiteral("1"));
        // The holder is the same as before, but no id is sent, so this adds a second account and
        // leaves the first in place.
        f.save(f.account("Ravi Kumar", "ICICI Bank", "912000777888", ""));

        const JsonArray rows = f.bankRows();
        QCOMPARE(rows.size(), std::size_t(2));
        // Rows come in the order of saving, so index 0 is the HDFC account and index 1 the ICICI
        // one.
        const JsonObject& one = rows.at(0).as_object();
        const JsonObject& detail = one.at("user_bank_detail").as_object();
        QCOMPARE(textAt(detail, "bank_name"), QStringLiteral("HDFC Bank"));
        QCOMPARE(textAt(detail, "bank_account_number"), QStringLiteral("501002345678"));
        // The holder is posted as name and comes back under this key in the bank details.
        QCOMPARE(textAt(detail, "bank_holder_name"), QStringLiteral("Ravi Kumar"));
        // The stored list comes back as a list.
        const JsonArray& upi = detail.at("upi_id").as_array();
        QCOMPARE(upi.size(), std::size_t(1));
        QCOMPARE(textAt(upi.at(0).as_object(), "upi_id"), QStringLiteral("ravi@hdfc"));
        QVERIFY(upi.at(0).as_object().at("is_primary").as_bool());
        QCOMPARE(textAt(one, "group_name"), QStringLiteral("Bank Accounts"));
        // The account saved last is the one used for payments.
        QCOMPARE(textAt(detail, "use_for_bank"), QStringLiteral("0"));
        // Checked on both rows, since the mark has to leave the first account as well as reach the
        // second.
        QCOMPARE(textAt(rows.at(1).as_object().at("user_bank_detail").as_object(), "use_for_bank"),
                 QStringLiteral("1"));

        // Saving the first again by its id moves the payments account back to it.
        JsonObject update = f.account("Ravi K", "HDFC Bank", "501002345678", kUpi);
        // The id from the list makes this save an update, and the shortened holder name shows that
        // the fields are rewritten too.
        update["customer_id"] = textAt(one, "id").toLongLong();
        QCOMPARE(textAt(f.save(update), "status"), QStringLiteral("1"));
        const JsonArray after = f.bankRows();
        // Still two rows: the update neither added an account nor changed the order, so index 0 is
        // the same account.
        QCOMPARE(after.size(), std::size_t(2));
        QCOMPARE(textAt(after.at(0).as_object().at("user_bank_detail").as_object(), "use_for_bank"),
                 QStringLiteral("1"));
        QCOMPARE(
            textAt(after.at(0).as_object().at("user_bank_detail").as_object(), "bank_holder_name"),
            QStringLiteral("Ravi K"));

        // The other party types still list the customers, not the bank accounts.
        JsonObject customers;
        customers["page"] = 1;
        QVERIFY(f.client->post(QStringLiteral("customer_list"), customers)
                    .at("data")
                    .as_array()
                    .empty());
    }

    void refusedSaves_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // An id that does not exist is refused; it does not fall back to adding a new account.
        QTest::newRow("unknown account") << "customer_id"
                                         << "999";
        QTest::newRow("letters in the account number") << "bank_account_number"
                                                       << "50100ab";
        // Plain text where a JSON list is expected, although the text itself looks like a UPI id.
        QTest::newRow("UPI ids not a list") << "upi_id"
                                            << "ravi@hdfc";
        // This one is a proper list, but its entry lacks the upi_id key, so the entries are
        // checked as well as the outer form.
        QTest::newRow("UPI entry without an id") << "upi_id"
                                                 << R"([{"is_primary":true}])";
    }
    void refusedSaves() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        BanksFixture f;
        JsonObject body = f.account("Ravi", "HDFC Bank", "501002345678", kUpi);
        // Held in a variable because the string_view below only points at its bytes and needs them
        // to stay alive.
        const QByteArray key = field.toLatin1();
        // Overwrites a field of a good body, or adds customer_id, which the body does not have.
        // The rest stays valid, so the refusal is due to this one value.
        body[std::string_view(key.constData(), std::size_t(key.size()))] =
            platform::json::toJsonString(value);
        QCOMPARE(textAt(f.save(body), "status"), QStringLiteral("0"));
        // A refused save must not leave a partly filled account in the list.
        QVERIFY(f.bankRows().empty());
    }

    // The account form reads the stand-in's bank and party rows as accounts: as the rows are
    // sent, and through the party record the screens hold.
    void partyRowsReadAsAccounts() {
        using corvane::AccountCustomerData;
        BanksFixture f;
        f.save(f.account("Ravi Kumar", "HDFC Bank", "501002345678", kUpi));
        JsonObject customer;
        customer["name"] = "Anil Rao";
        customer["mobile_number"] = "9876543211";
        customer["countryCode"] = "+91";
        QCOMPARE(textAt(f.client->post(QStringLiteral("customer_add_update"), customer), "status"),
                 QStringLiteral("1"));
        JsonObject query;
        query["page"] = 1;
        const JsonArray customers =
            f.client->post(QStringLiteral("customer_list"), query).at("data").as_array();
        const JsonArray banks = f.bankRows();
        QCOMPARE(customers.size(), std::size_t(1));
        QCOMPARE(banks.size(), std::size_t(1));

        // Reads one row in two ways, straight into the account model and by way of the party
        // record, and returns both so that the same checks can run on each.
        const auto asAccounts = [](const Json& row) {
            try {
                return std::pair{AccountCustomerData::fromJson(row.as_object()),
                                 AccountCustomerData::fromCustomerListData(
                                     corvane::CustomerListData::fromJson(row.as_object()))};
            } catch (const platform::json::ModelTypeError& error) {
                // The text of the exception is logged before it is passed on, so the test output
                // says what could not be read.
                qWarning("%s", error.what());
                throw;
            }
        };
        const auto [bankAsSent, bankAsParty] = asAccounts(banks.at(0));
        for (const AccountCustomerData& bank : {bankAsSent, bankAsParty}) {
            QCOMPARE(bank.bankName, std::optional<QString>(QStringLiteral("HDFC Bank")));
            QCOMPARE(bank.ifscCode, std::optional<QString>(QStringLiteral("HDFC0001234")));
            QCOMPARE(bank.bankAccountNumber,
                     std::optional<QString>(QStringLiteral("501002345678")));
            QCOMPARE(bank.groupName, std::optional<QString>(QStringLiteral("Bank Accounts")));
            // This account is the only one saved, so it still holds the payments mark.
            QCOMPARE(bank.useForBank, std::optional<qint64>(1));
            // Only the id has to be in there; the exact text form of the list is left open.
            QVERIFY(bank.upiId && bank.upiId->contains(QStringLiteral("ravi@hdfc")));
            // Compares the two readings with each other: trivially true for the first, it shows
            // that the way through the party record keeps the id.
            QCOMPARE(bank.id, bankAsSent.id);
        }
        const auto [customerAsSent, customerAsParty] = asAccounts(customers.at(0));
        for (const AccountCustomerData& party : {customerAsSent, customerAsParty}) {
            QCOMPARE(party.username, std::optional<QString>(QStringLiteral("Anil Rao")));
            QCOMPARE(party.countryCode, std::optional<QString>(QStringLiteral("+91")));
            QCOMPARE(party.displayName(), QStringLiteral("Anil Rao"));
        }
    }

    void bankSuggestionsMatchAnyPartOfTheName() {
        BanksFixture f;
        JsonObject body;
        // Lower case, and found inside a word too: Indian Bank matches as well as Bank of India.
        body["search"] = "india";
        const JsonObject answer = f.client->post(QStringLiteral("bank_suggestion"), body);
        QStringList names;
        for (const Json& bank : answer.at("bank").as_array())
            names.append(textAt(bank.as_object(), "name"));
        // The whole list is compared, so a missing bank, an extra one or a different order fails;
        // the expected order is alphabetical.
        QCOMPARE(names, (QStringList{"Bank of India", "Indian Bank", "State Bank of India",
                                     "Union Bank of India"}));
    }
};

VELKORA_TEST(StandinBanksTest)
#include "tst_standin_banks.moc"
