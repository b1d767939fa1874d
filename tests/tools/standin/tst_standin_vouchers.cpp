// The stand-in's vouchers: the numbering settings every voucher type reads.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/voucher_number_setting_list_entity.h"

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
                              "debit_note_without_stock"}));
    }
};

VELKORA_TEST(StandinVouchersTest)
#include "tst_standin_vouchers.moc"
