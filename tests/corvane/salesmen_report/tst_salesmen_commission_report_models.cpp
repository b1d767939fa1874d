// The report tree read from answers: the per-class rules of its link ids, counts cut toward zero,
// commissions kept with their paise, absent and empty lists kept apart, errors naming the key
// path, and a realistic report written and read back unchanged.
#include "support/test_registry.h"

#include "corvane/salesmen_report/sales_report_answers.h"

#include "corvane/models/salesmen/salesmen_commission_report_entity.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <QRegularExpression>
#include <QTest>

using corvane::SalesmenCommissionReportEntity;
using salesreporttest::readReport;

namespace {

// The compact JSON at a path of the written tree ("manager.team_leaders[0].team_leader_id").
QString writtenAt(const SalesmenCommissionReportEntity& report, const QString& path) {
    // Walks the written JSON one dot-separated step at a time. A step that cannot be taken returns
    // a marker in angle brackets, which cannot be mistaken for a written value: a key written as
    // null gives "null", a key that is not there gives "<absent>".
    platform::json::Json at = report.toJson();
    // One step is a key with an optional index: "team_leaders[0]" gives "team_leaders" and "0",
    // while "manager" leaves the second capture empty. Keys may hold only lower-case letters and
    // underscores.
    static const QRegularExpression step(QStringLiteral("^([a-z_]+)(?:\\[(\\d+)\\])?$"));
    for (const QString& part : path.split(u'.')) {
        const QRegularExpressionMatch m = step.match(part);
        // This also ends a path that goes on below a null, a number or a list given without an
        // index.
        if (!m.hasMatch() || !at.is_object())
            return QStringLiteral("<no path>");
        const auto* next = at.as_object().if_contains(m.captured(1).toStdString());
        if (next == nullptr)
            return QStringLiteral("<absent>");
        at = *next;
        if (!m.captured(2).isEmpty()) {
            const auto index = static_cast<std::size_t>(m.captured(2).toInt());
            // The size is checked before the access, so index 1 in a list of one element gives a
            // marker instead of an exception.
            if (!at.is_array() || at.as_array().size() <= index)
                return QStringLiteral("<no element>");
            at = at.as_array().at(index);
        }
    }
    // JSON text keeps the type visible: the text "12" comes back with its quotes, the number 12
    // without them.
    return platform::json::compactJson(at);
}

} // namespace

// The two tables belong together: several values accepted in one place of the tree are refused
// under the same key in another, so a change to a reading rule usually touches a row in each.
class SalesmenCommissionReportModelsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyStatusAndMessage() {
        // Parts missing from the answer are read as empty, yet all of them are written, as null
        // and in a fixed key order.
        const auto report = readReport(R"json({"status":1,"message":"ok"})json");
        QVERIFY(!report.teamLeader && !report.manager && !report.directSalesman);
        QCOMPARE(report.toString(),
                 u"{\"status\":1,\"message\":\"ok\",\"team_leader\":null,\"manager\":null,"
                 "\"direct_salesman\":null}"_qs);
    }

    void readsAndWritesBack_data() {
        // Each row gives an answer, a path in the written tree and the JSON text expected there.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("null team leader")
            << QByteArray(R"json({"team_leader":null})json") << u"team_leader"_qs << u"null"_qs;
        QTest::newRow("count 3.7 cut")
            << QByteArray(R"json({"manager":{"call_status":[{"name":"A","count":3.7}]}})json")
            << u"manager.call_status[0].count"_qs << u"3"_qs;
        // The sign is what this row adds: rounding down would turn -2.9 into -3, cutting gives -2.
        QTest::newRow("count -2.9 cut toward zero")
            << QByteArray(R"json({"manager":{"call_status":[{"name":"A","count":-2.9}]}})json")
            << u"manager.call_status[0].count"_qs << u"-2"_qs;
        // Here the text "12" is accepted and written back as text. The same key in a salesman
        // below a root team leader refuses it, as the refused table shows.
        QTest::newRow("team_leader_id text kept under a manager's team leader")
            << QByteArray(R"json({"manager":{"team_leaders":[{"team_leader_id":"12"}]}})json")
            << u"manager.team_leaders[0].team_leader_id"_qs << u"\"12\""_qs;
        // The counterpart is the manager's own referral employee, where the text "7" is an error.
        QTest::newRow("manager_id text kept in the team leader's referral employee")
            << QByteArray(R"json({"team_leader":{"referral_category":[{"referral_employees":
                 [{"manager_id":"7"}]}]}})json")
            << u"team_leader.referral_category[0].referral_employees[0].manager_id"_qs
            << u"\"7\""_qs;
        // Text fields are lenient: a number is turned into its text, so 15 comes back as "15" with
        // quotes. Counts and prices do not convert text the other way.
        QTest::newRow("name as a number")
            << QByteArray(R"json({"direct_salesman":{"name":15}})json")
            << u"direct_salesman.name"_qs << u"\"15\""_qs;
        // This row and the next form a pair: a missing list is written as null and an empty one as
        // [], so a reader of the written report can still tell them apart.
        QTest::newRow("absent category written null")
            << QByteArray(R"json({"direct_salesman":{"id":4}})json")
            << u"direct_salesman.category"_qs << u"null"_qs;
        QTest::newRow("empty category kept empty")
            << QByteArray(R"json({"direct_salesman":{"category":[]}})json")
            << u"direct_salesman.category"_qs << u"[]"_qs;
        // Unlike a count, a price is not cut, and it is written in plain decimal form.
        QTest::newRow("com_price keeps its paise")
            << QByteArray(R"json({"manager":{"category":[{"com_price":12.5}]}})json")
            << u"manager.category[0].com_price"_qs << u"12.5"_qs;
        QTest::newRow("referral commission keeps its paise")
            << QByteArray(
                   R"json({"manager":{"referral_category":[{"ref_cat_commission":1250.5}]}})json")
            << u"manager.referral_category[0].ref_cat_commission"_qs << u"1250.5"_qs;
        // The key "direct_salesman" has two shapes: one object at the root and a list under the
        // manager. The refused table holds the swapped shapes.
        QTest::newRow("direct_salesman an object at the root")
            << QByteArray(R"json({"direct_salesman":{"id":9,"name":"Neha"}})json")
            << u"direct_salesman.id"_qs << u"9"_qs;
        QTest::newRow("direct_salesman a list under the manager")
            << QByteArray(R"json({"manager":{"direct_salesman":[{"id":9}]}})json")
            << u"manager.direct_salesman[0].id"_qs << u"9"_qs;
        // This field has no type of its own, so even a boolean passes through and is written as
        // the same boolean.
        QTest::newRow("raw reference id as received")
            << QByteArray(R"json({"manager":{"team_leaders":[{"team_leader_salesman":
                 [{"reference_id":true}]}]}})json")
            << u"manager.team_leaders[0].team_leader_salesman[0].reference_id"_qs << u"true"_qs;
    }
    void readsAndWritesBack() {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(writtenAt(readReport(json), path), written);
    }

    void refusedValuesNameTheirPath_data() {
        // The path must lead to the refused value itself, list indexes included, so that an error
        // deep in a large report can be found.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        // null is accepted for this key, but an array is not taken as "nothing there", even when
        // it is empty.
        QTest::newRow("empty array as team leader")
            << QByteArray(R"json({"team_leader":[]})json") << u"team_leader"_qs;
        // The digits would convert to 3, but text is refused for a count.
        QTest::newRow("count as text")
            << QByteArray(R"json({"manager":{"call_status":[{"name":"A","count":"3"}]}})json")
            << u"manager.call_status[0].count"_qs;
        QTest::newRow("team_leader_id text under a team leader's salesman")
            << QByteArray(
                   R"json({"team_leader":{"team_leader_salesman":[{"team_leader_id":"12"}]}})json")
            << u"team_leader.team_leader_salesman[0].team_leader_id"_qs;
        // The same shape below the root team leader is accepted with the text kept, so the link id
        // rule depends on the class that holds the employee.
        QTest::newRow("manager_id text in the manager's referral employee")
            << QByteArray(R"json({"manager":{"referral_category":[{"referral_employees":
                 [{"manager_id":"7"}]}]}})json")
            << u"manager.referral_category[0].referral_employees[0].manager_id"_qs;
        QTest::newRow("com_price as text")
            << QByteArray(R"json({"manager":{"category":[{"com_price":"12.5"}]}})json")
            << u"manager.category[0].com_price"_qs;
        // The error names the element and not the list: 3 is the first entry, so the path ends in
        // [0].
        QTest::newRow("list element not an object")
            << QByteArray(R"json({"manager":{"category":[3]}})json") << u"manager.category[0]"_qs;
        QTest::newRow("direct_salesman an array at the root")
            << QByteArray(R"json({"direct_salesman":[]})json") << u"direct_salesman"_qs;
        // A single object is not wrapped into a list of one.
        QTest::newRow("direct_salesman an object under the manager")
            << QByteArray(R"json({"manager":{"direct_salesman":{"id":1}}})json")
            << u"manager.direct_salesman"_qs;
    }
    void refusedValuesNameTheirPath() {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        // Only ModelTypeError is caught, so another kind of exception does not count as the
        // expected refusal.
        try {
            (void)readReport(json);
            // QFAIL records the failure and leaves the slot, so an answer that was read does not
            // reach the comparison below.
            QFAIL("the answer was read");
        } catch (const platform::json::ModelTypeError& error) {
            QCOMPARE(error.path(), path);
        }
    }

    void realisticReportRoundTrips() {
        const auto report = readReport(salesreporttest::kManagerReport);
        // Both levels are checked before they are dereferenced; a missing part ends the test here.
        QVERIFY(report.manager && report.manager->teamLeaders);
        QCOMPARE(report.manager->teamLeaders->size(), 2);
        QCOMPARE(report.manager->category->at(0).comPrice, std::optional<double>(1250.5));
        // The report is read again from its own output, so whatever toJson() writes, the nulls for
        // absent parts included, has to be accepted by fromJson().
        const auto again = SalesmenCommissionReportEntity::fromJson(report.toJson());
        // Comparing the two texts covers all written fields without naming them one by one.
        QCOMPARE(again.toString(), report.toString());
    }
};

VELKORA_TEST(SalesmenCommissionReportModelsTest)
#include "tst_salesmen_commission_report_models.moc"
