/*
 * Feeds small JSON texts through the access list's fromJson and checks which C++ values come out,
 * then writes entries back with toJson to see what survives the trip. Each test builds its own
 * answer, so the tests share no state and can run in any order. Numbers, absent parts and a
 * wrongly typed id are covered.
 */
#include "corvane/models/salesmen/salesmen_accsess_list_entity.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::SalesmenAccsessListEntity;
using corvane::SalesmenAccsessListSalesmen;

namespace {

platform::json::JsonObject object(const char* json) {
    return platform::json::parseJsonObject(std::string_view(json));
}

} // namespace

// The answer of the salesman access list, as the business home reads it.
class SalesmenAccessModelTest : public QObject {
    Q_OBJECT
private slots:
    void readsAnswer() {
        const auto answer = SalesmenAccsessListEntity::fromJson(
            object("{\"status\":1,\"total_pages\":2,\"salesmen\":[{\"id\":12.7,\"status\":1,"
                   "\"salesmen_detail\":{\"employee_name\":\"Ravi\"},\"business_detail\":"
                   "{\"business_phoneno\":9824012345,\"business_images\":[{\"id\":1}]},"
                   "\"user_detail\":{\"countryCode\":\"+91\"}}]}"));
        QCOMPARE(answer.status, std::optional<qint64>(1));
        QCOMPARE(answer.totalPages, std::optional<qint64>(2));
        QCOMPARE(answer.salesmen->size(), 1);
        const SalesmenAccsessListSalesmen& entry = answer.salesmen->at(0);
        // A fractional id is cut, not refused: 12.7 becomes 12.
        QCOMPARE(entry.id, std::optional<qint64>(12));
        // The entry's status is text, so the number 1 is read as "1", while the answer's own
        // status above stays an integer.
        QCOMPARE(entry.status, std::optional<QString>(QStringLiteral("1")));
        QVERIFY(!entry.timeAgo);
        QCOMPARE(entry.salesmenDetail->employeeName,
                 std::optional<QString>(QStringLiteral("Ravi")));
        QCOMPARE(entry.userDetail->countryCode, std::optional<QString>(QStringLiteral("+91")));
        // A phone number sent as a number is written back as a number.
        const auto written = entry.toJson();
        QCOMPARE(platform::json::compactJson(
                     written.at("business_detail").as_object().at("business_phoneno")),
                 QStringLiteral("9824012345"));
    }

    void absentParts() {
        const auto answer = SalesmenAccsessListEntity::fromJson(object("{\"status\":1}"));
        QVERIFY(!answer.salesmen);
        const auto entry = SalesmenAccsessListSalesmen::fromJson(object("{\"id\":3}"));
        // The key is written even when the part is absent; at() would throw on a missing key.
        QVERIFY(entry.toJson().at("business_detail").is_null());
    }

    // A text id in one entry fails the whole answer, since the error leaves fromJson instead of
    // dropping the entry.
    void textIdFailsTheAnswer() {
        QVERIFY_THROWS_EXCEPTION(
            platform::json::ModelTypeError,
            SalesmenAccsessListEntity::fromJson(object("{\"salesmen\":[{\"id\":\"12\"}]}")));
    }
};

VELKORA_TEST(SalesmenAccessModelTest)
#include "tst_salesmen_access_model.moc"
