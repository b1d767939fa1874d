// The stand-in's vouchers: the numbering settings every voucher type reads, and the journals
// kept in paise, refused when their debit and credit differ.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/voucher_number_setting_list_entity.h"
#include "corvane/widget/screen/account/models/accounting_entry_entity.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::SignedInStandin;

namespace {

struct Fixture : SignedInStandin {
    Fixture() { signIn(QStringLiteral("9123456785")); }

    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
};

} // namespace

class StandinVouchersTest : public QObject {
    Q_OBJECT
private slots:
    void numberSettingsOfEveryVoucherType() {
        Fixture f;
        const auto settings = corvane::VoucherNumberSettingListEntity::fromJson(
            f.post("voucher_number_setting_list"));
        QCOMPARE(settings.status, std::optional<qint64>(1));
        QStringList types;
        for (const corvane::VoucherNumberSettingData& setting :
             settings.voucherNumberSettings.value_or(QList<corvane::VoucherNumberSettingData>{})) {
            types << setting.voucherType.value_or(QString());
            QCOMPARE(setting.startNumber, std::optional<qint64>(1));
            QCOMPARE(setting.lastNumber, std::optional<qint64>(0));
            QCOMPARE(setting.showVoucherNumber, std::optional<QString>("on"));
            QVERIFY(!setting.prefix.value_or(QString()).isEmpty());
        }
        QCOMPARE(types,
                 (QStringList{"sales_invoice", "purchase_voucher", "sales_order_performa_eastimate",
                              "purchase_order", "cash_voucher", "bank_voucher", "journal_voucher",
                              "expense_voucher", "gst_expense_voucher", "credit_note_with_stock",
                              "credit_note_without_stock", "debit_note_with_stock",
                              "debit_note_without_stock", "gst_expenses", "inquiry_reference_no"}));
    }

    void journalsAreKeptAndBalanced() {
        Fixture f;
        const auto line = [](const char* side, std::int64_t account, double debit, double credit) {
            return platform::json::Json(JsonObject{{"party_user_id", account},
                                                   {"entry_type", side},
                                                   {"debit_amount", debit},
                                                   {"credit_amount", credit}});
        };
        JsonObject unbalanced{{"voucher_type", "Journal Entry"},
                              {"voucher_date", "2025-04-07"},
                              {"items", platform::json::JsonArray{line("debit", 7, 500.5, 0),
                                                                  line("credit", 9, 0, 300)}}};
        const JsonObject refused = f.post("journal_add", unbalanced);
        QCOMPARE(standintest::intAt(refused, "status"), 0);
        QVERIFY(!standintest::textAt(refused, "message").isEmpty());

        JsonObject balanced = unbalanced;
        balanced["items"] =
            platform::json::JsonArray{line("debit", 7, 500.5, 0), line("credit", 9, 0, 500.5)};
        const JsonObject added = f.post("journal_add", balanced);
        QCOMPARE(standintest::intAt(added, "status"), 1);
        const qint64 id = standintest::intAt(added, "journal_id");

        balanced["journal_id"] = id;
        balanced["remark"] = "Rent";
        QCOMPARE(standintest::intAt(f.post("journal_update", balanced), "status"), 1);
        const JsonObject listed = f.post("journal_list", JsonObject{{"journal_id", id}});
        const auto entity = corvane::AccountingEntryEntity::fromJson(listed);
        QVERIFY(entity.data && entity.data->size() == 1);
        const corvane::AccountingEntryData& journal = entity.data->first();
        QCOMPARE(journal.remark, std::optional<QString>("Rent"));
        QCOMPARE(journal.items->size(), 2);
        QCOMPARE(journal.items->at(0).itemType, std::optional<QString>("Dr"));
        QCOMPARE(journal.items->at(0).rate, std::optional<double>(500.5));
        QCOMPARE(journal.items->at(1).rate, std::optional<double>(500.5));
    }
};

VELKORA_TEST(StandinVouchersTest)
#include "tst_standin_vouchers.moc"
