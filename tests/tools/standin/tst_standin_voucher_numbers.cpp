// The stand-in's voucher numbering records: the types it lists with the two the settings page
// hides, the locked year and the bank voucher without cheque fields; an update kept per
// business, a locked part kept locked, and the refusals of an unknown record or a start below 1.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/voucher_number_setting_list_entity.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;

namespace {

// Fetches the whole list on every call, so a record read after an update is the stored one. A type
// that is not listed gives nullopt; callers that dereference at once rely on the type being
// listed.
std::optional<corvane::VoucherNumberSettingData> recordOf(SignedInStandin& s, const char* type) {
    const auto list = corvane::VoucherNumberSettingListEntity::fromJson(
        s.client->post(QStringLiteral("voucher_number_setting_list")));
    for (const auto& record :
         list.voucherNumberSettings.value_or(QList<corvane::VoucherNumberSettingData>{}))
        if (record.voucherType == QString::fromLatin1(type))
            return record;
    return std::nullopt;
}

// Sends every field of the form, numbers as text. The year switch has a parameter of its own
// because one test tries to turn it on where it is locked.
JsonObject body(qint64 id, const char* prefix, const char* start, const char* year = "on") {
    JsonObject out;
    out["voucher_number_setting_id"] = std::to_string(id);
    out["prefix"] = prefix;
    out["start_number"] = start;
    out["show_prefix"] = "on";
    out["show_year"] = year;
    out["show_voucher_number"] = "on";
    out["show_document_number_date"] = "off";
    out["cheque_number"] = "off";
    out["cheque_date"] = "off";
    return out;
}

} // namespace

class StandinVoucherNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheTypes() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456901"));
        QVERIFY(recordOf(s, "sales_invoice"));
        QVERIFY(recordOf(s, "gst_expenses"));
        QVERIFY(recordOf(s, "inquiry_reference_no"));
        // "disable" is a third value beside "on" and "off" and marks the part as locked.
        QCOMPARE(recordOf(s, "journal_voucher")->showYear, QStringLiteral("disable"));
        // The cheque fields have to be absent from the bank record, which is different from being
        // there with "off".
        const auto bank = recordOf(s, "bank_voucher");
        QVERIFY(bank && !bank->chequeNumber && !bank->chequeDate);
    }

    void updateKeptPerBusiness() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456902"));
        // The arrow binds before the star, so this copies the id out of the record. The copy is
        // needed because the record is a temporary that ends with the statement.
        const qint64 id = *recordOf(s, "sales_invoice")->id;
        QCOMPARE(intAt(s.client->post(QStringLiteral("voucher_number_setting_update"),
                                      body(id, "", "12")),
                       "status"),
                 1);
        const auto stored = recordOf(s, "sales_invoice");
        // The emptied prefix has to be kept as empty and not replaced by a default one. The start
        // sent as "12" is read back as the number 12.
        QCOMPARE(stored->prefix, QString());
        QCOMPARE(stored->startNumber, 12);
        QCOMPARE(stored->showYear, QStringLiteral("on"));
        // A locked part stays locked.
        const qint64 journal = *recordOf(s, "journal_voucher")->id;
        // The body asks for show_year "on" and is still accepted with status 1: a locked part is
        // passed over, it does not make the update fail.
        QCOMPARE(intAt(s.client->post(QStringLiteral("voucher_number_setting_update"),
                                      body(journal, "JV", "1", "on")),
                       "status"),
                 1);
        QCOMPARE(recordOf(s, "journal_voucher")->showYear, QStringLiteral("disable"));

        SignedInStandin other;
        other.signInGarage(QStringLiteral("9123456903"));
        // Another garage, which changed nothing, still starts at 1 and not at 12.
        QCOMPARE(recordOf(other, "sales_invoice")->startNumber, 1);
    }

    // The first row has a good start with an id that is not listed. The other two need id 1 to
    // name an existing record, so that the refusal comes from the start number.
    void refusals_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("start");
        QTest::newRow("unknown record") << qint64(999) << "1";
        QTest::newRow("start 0") << qint64(1) << "0";
        QTest::newRow("start not a number") << qint64(1) << "abc";
    }
    void refusals() {
        QFETCH(qint64, id);
        QFETCH(QString, start);
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456904"));
        // The temporary behind start.toLatin1() lives until the end of this statement, so the
        // pointer stays valid while the body is built and sent.
        const JsonObject answer = s.client->post(QStringLiteral("voucher_number_setting_update"),
                                                 body(id, "X", start.toLatin1().constData()));
        QCOMPARE(intAt(answer, "status"), 0);
        // The wording is left open; a refusal just has to say something.
        QVERIFY(!standintest::textAt(answer, "message").isEmpty());
    }
};

VELKORA_TEST(StandinVoucherNumbersTest)
#include "tst_standin_voucher_numbers.moc"
