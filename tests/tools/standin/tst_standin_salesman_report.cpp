// The demo salesman's commission report: his tree as the app reads it (his own rows counted as
// the register report counts them, the seeded team with commissions in paise), narrowed to a
// team leader or a salesman, searched, limited by dates; another account gets "status" 0.
#include "support/test_registry.h"

#include "signed_in_standin.h"
#include "standin_client.h"

#include "corvane/models/salesmen/salesmen_commission_report_entity.h"
#include "corvane/screens/salesmen/report/sales_report_figures.h"
#include "platform/number/money.h"
#include "standin/standin_store.h"

#include <QTest>

using corvane::SalesmenCommissionReportEntity;
using platform::json::JsonObject;
using platform::number::Money;
using standintest::SignedInStandin;

namespace {

const QString kReport = QStringLiteral("salesman_employee_commission_report");

// The body is raw JSON text, so a test sends exactly the keys and quoting it wants. The reply goes
// through the app's own model, where a part left out of the answer reads as an empty optional.
SalesmenCommissionReportEntity ask(SignedInStandin& s, const QString& body) {
    return SalesmenCommissionReportEntity::fromJson(
        s.client->post(kReport, platform::json::parseJsonObject(body.toStdString())));
}

// Flattens the manager's tree into one list in report order, with the level kept as a prefix:
// leaders bare, their salesmen indented by two spaces, direct ones marked "direct ". Vikram Singh
// with Amit Shah under him gives "Vikram Singh", "  Amit Shah", so one comparison checks names,
// nesting and order.
QStringList teamNames(const SalesmenCommissionReportEntity& report) {
    QStringList out;
    if (!report.manager || !report.manager->teamLeaders)
        return out;
    for (const auto& leader : *report.manager->teamLeaders) {
        out.append(leader.name.value_or(QString()));
        // value_or returns the list by value and the range-for keeps that temporary alive for the
        // loop; an absent list simply gives no rounds.
        for (const auto& member : leader.teamLeaderSalesman.value_or(
                 QList<corvane::SalesmenCommissionReportManagerTeamLeadersTeamLeaderSalesman>{}))
            out.append(u"  "_qs + member.name.value_or(QString()));
    }
    for (const auto& direct : report.manager->directSalesman.value_or(
             QList<corvane::SalesmenCommissionReportManagerDirectSalesman>{}))
        out.append(u"direct "_qs + direct.name.value_or(QString()));
    return out;
}

} // namespace

class StandinSalesmanReportTest : public QObject {
    Q_OBJECT
private slots:
    void wholeTree() {
        SignedInStandin s;
        s.signIn(u"9000000003"_qs);
        const auto report = ask(s, u"{\"page\":1}"_qs);
        QCOMPARE(report.status, std::optional<qint64>(1));
        // The model has three possible roots. An unfiltered request must fill only the manager's,
        // with the salesman himself as that root.
        QVERIFY(report.manager && !report.teamLeader && !report.directSalesman);
        QCOMPARE(report.manager->name, std::optional(u"Demo Salesman"_qs));
        QCOMPARE(report.manager->id, std::optional(s.server.store().number(QStringLiteral(
                                         "SELECT id FROM users WHERE phone = '9000000003'"))));
        QCOMPARE(teamNames(report),
                 (QStringList{u"Priya Nair"_qs, u"  Rahul Verma"_qs, u"  Sneha Patil"_qs,
                              u"Vikram Singh"_qs, u"  Amit Shah"_qs, u"direct Neha Joshi"_qs}));
        // His own categories are those of the register report, commission for commission.
        const JsonObject counts = s.client->post(QStringLiteral("salesman_register_report"), {});
        // Summed as Money rather than double, so the comparisons below are exact and not upset by
        // binary fractions.
        Money registered;
        qint64 registeredCount = 0;
        for (const auto& row : counts.at("category").as_array()) {
            registered +=
                Money::fromNumberOrZero(row.as_object().at("com_price").to_number<double>());
            registeredCount += row.as_object().at("count").as_int64();
        }
        // Without this check, an empty register report would let the count and amount comparisons
        // pass as zero against zero.
        QVERIFY(registeredCount > 0);
        QCOMPARE(corvane::sales_report::totalJobsheet(report), std::optional(registeredCount));
        QCOMPARE(corvane::sales_report::totalAmount(report), std::optional(registered));
        // The count and the amount equal his own rows alone, while the commission total exceeds
        // them by 15025 paise: a register sum of ₹1000.00 would have to show ₹1150.25 here.
        QCOMPARE(corvane::sales_report::totalCommission(report),
                 std::optional(registered + Money::fromPaise(15025)));
        // The team's commissions keep their paise.
        const auto& rahul = report.manager->teamLeaders->at(0).teamLeaderSalesman->at(0);
        // 300.5 has an exact binary form, so comparing doubles with == is sound; rounding to whole
        // rupees would give 300 or 301 and fail.
        QCOMPARE(rahul.category->at(0).comPrice, std::optional(300.5));
        QCOMPARE(rahul.teamLeaderId, std::optional<qint64>(90011));
    }

    // "root" names the one top-level member expected in the answer. It also decides the form of
    // "names": only manager rows carry the prefixes of teamNames, the others list plain names.
    void narrowed_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("a team leader")
            << u"{\"employee_id\":\"90011\",\"page\":1}"_qs << u"team_leader"_qs
            << QStringList{u"Priya Nair"_qs, u"Rahul Verma"_qs, u"Sneha Patil"_qs};
        QTest::newRow("a salesman") << u"{\"employee_id\":\"90023\",\"page\":1}"_qs
                                    << u"direct_salesman"_qs << QStringList{u"Amit Shah"_qs};
        // The upper-case search must match "Amit Shah". His leader stays as the path to him, while
        // the other leader, her salesmen and the direct salesman drop out.
        QTest::newRow("search reaches a salesman through his leader")
            << u"{\"search\":\"AMIT\",\"page\":1}"_qs << u"manager"_qs
            << QStringList{u"Vikram Singh"_qs, u"  Amit Shah"_qs};
    }
    void narrowed() {
        QFETCH(QString, body);
        QFETCH(QString, root);
        QFETCH(QStringList, names);
        SignedInStandin s;
        s.signIn(u"9000000003"_qs);
        const auto report = ask(s, body);
        QCOMPARE(report.status, std::optional<qint64>(1));
        QStringList got;
        if (root == u"manager") {
            got = teamNames(report);
        } else if (root == u"team_leader") {
            // A failed QVERIFY returns from the test, so the dereferences below are not reached
            // with an empty root.
            QVERIFY(report.teamLeader && !report.manager);
            got.append(report.teamLeader->name.value_or(QString()));
            for (const auto& member : *report.teamLeader->teamLeaderSalesman)
                got.append(member.name.value_or(QString()));
        } else {
            QVERIFY(report.directSalesman && !report.manager);
            got.append(report.directSalesman->name.value_or(QString()));
        }
        QCOMPARE(got, names);
    }

    void datesLimitTheRows() {
        SignedInStandin s;
        s.signIn(u"9000000003"_qs);
        const auto report = ask(s, u"{\"start_date\":\"2001-01-01\",\"end_date\":\"2001-01-31\","
                                   "\"page\":1}"_qs);
        // With no rows in the window the count must be a present zero, not an empty optional, and
        // the commission must print as "₹0" without decimals.
        QCOMPARE(corvane::sales_report::totalJobsheet(report), std::optional<qint64>(0));
        QCOMPARE(corvane::sales_report::rupees(corvane::sales_report::totalCommission(report)),
                 u"₹0"_qs);
        QVERIFY(corvane::sales_report::callStatusTotals(report).isEmpty());
    }

    void otherAccountsGetNoReport() {
        SignedInStandin s;
        s.signInGarage(u"9812345678"_qs);
        const auto report = ask(s, u"{\"page\":1}"_qs);
        QCOMPARE(report.status, std::optional<qint64>(0));
        QVERIFY(!report.manager);
        const auto unknown = [] {
            SignedInStandin t;
            t.signIn(u"9000000003"_qs);
            return ask(t, u"{\"employee_id\":\"12\",\"page\":1}"_qs);
        }();
        QCOMPARE(unknown.status, std::optional<qint64>(0));
    }
};

VELKORA_TEST(StandinSalesmanReportTest)
#include "tst_standin_salesman_report.moc"
