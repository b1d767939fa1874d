// The partner and branch lists of a signed-in owner: no partners on any page before any is
// added (adding them: tst_standin_contact_verification.cpp), the business
// itself as its one branch on the first page, filtered by the search text.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A stand-in in this process, signed in through the phone steps.
struct ListFixture : SignedInStandin {
    // The number comes back as business_phoneno in the branch row checked below, so the two have
    // to change together.
    ListFixture() { signIn(QStringLiteral("9123456783")); }
};

// Keeps the order of the answer, so comparing the result with a list checks the names, their count
// and their order at once. The key is spelled "branchs" in the answer.
QStringList branchNames(const JsonObject& answer) {
    QStringList out;
    for (const Json& row : answer.at("branchs").as_array())
        out.append(textAt(row.as_object(), "business_name"));
    return out;
}

} // namespace

class StandinPartnerBranchTest : public QObject {
    Q_OBJECT

private slots:
    void partnersAreEmptyOnEveryPage() {
        ListFixture f;
        // A later page is asked as well as the first, each with a body of its own.
        for (const qint64 page : {1, 2}) {
            JsonObject body;
            body["page"] = page;
            const JsonObject answer = f.client->post(QStringLiteral("partner_list"), body);
            QCOMPARE(answer.at("status").to_number<qint64>(), 1);
            QVERIFY(answer.at("partners").as_array().empty());
        }
    }

    // The stored name is "Sharma Motors", so "MOTORS" finds it only when letter case is ignored,
    // and "bakery" finds nothing. The second page is empty because the one branch already stands
    // on the first.
    void theBusinessIsItsOneBranch_data() {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("first page") << qint64(1) << QString() << QStringList{"Sharma Motors"};
        QTest::newRow("any letter case") << qint64(1) << "MOTORS" << QStringList{"Sharma Motors"};
        QTest::newRow("no match") << qint64(1) << "bakery" << QStringList{};
        QTest::newRow("second page") << qint64(2) << QString() << QStringList{};
    }
    void theBusinessIsItsOneBranch() {
        QFETCH(qint64, page);
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        ListFixture f;
        // There is no WHERE, so every user in the store gets this name and login type. It has to
        // run before the request, since the expected branch name and the "garage" in is_branch
        // both come from here.
        f.server.store().exec(QStringLiteral(
            "UPDATE users SET business_name = 'Sharma Motors', login_type = 'garage'"));
        JsonObject body;
        // Page 1 is asked by leaving the key out, so the first three rows also check that a
        // request without a page gets the first one.
        if (page > 1)
            body["page"] = page;
        if (!search.isEmpty())
            body["search"] = platform::json::toJsonString(search);
        const JsonObject answer = f.client->post(QStringLiteral("branch_list"), body);
        QCOMPARE(answer.at("status").to_number<qint64>(), 1);
        QCOMPARE(branchNames(answer), names);
        // Rows that expect no branch have no first element to read.
        if (!names.isEmpty()) {
            const JsonObject branch = answer.at("branchs").as_array().at(0).as_object();
            QCOMPARE(textAt(branch, "is_branch"), u"garage"_qs);
            QCOMPARE(textAt(branch, "business_phoneno"), u"9123456783"_qs);
        }
    }
};

VELKORA_TEST(StandinPartnerBranchTest)
#include "tst_standin_partner_branch.moc"
