// The stand-in's chart of account groups: the chart's system groups for every business, its
// own groups added, changed and deleted, listed with their main group and parent; a duplicate
// name, a system group, another business's group and a group in use refused.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/chart.h"

#include "corvane/models/entity/account_master_entity.h"

#include <QTest>

using corvane::AccountMasterData;
using corvane::AccountMasterEntity;
using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::statusOf;

namespace {

// Every business has them.
const qsizetype kSystemGroups = qsizetype(standin::Chart::systemGroups().size());

struct AccountGroupsFixture : SignedInStandin {
    explicit AccountGroupsFixture(const char* phone = "9123456793") {
        signIn(QString::fromLatin1(phone));
    }

    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
    QList<AccountMasterData> groups() {
        return AccountMasterEntity::fromJson(post("group_name_list"))
            .data.value_or(QList<AccountMasterData>{});
    }
    std::optional<AccountMasterData> named(const QString& name) {
        for (const AccountMasterData& group : groups())
            if (group.name == name)
                return group;
        return std::nullopt;
    }
    std::string add(const char* name, const char* parent = "9") {
        const JsonObject answer =
            post("group_name_add_update", {{"name", name}, {"under_group_id", parent}});
        return std::to_string(answer.at("group_id").to_number<qint64>());
    }
};

} // namespace

class StandinAccountGroupsTest : public QObject {
    Q_OBJECT
private slots:
    void ownGroupsJoinTheSystemGroups() {
        AccountGroupsFixture f;
        QCOMPARE(f.groups().size(), kSystemGroups);
        QVERIFY(!f.groups().first().isEditable.value_or(false));
        const std::string id = f.add("WORKSHOP TOOLS");
        const auto tools = f.named(QStringLiteral("WORKSHOP TOOLS"));
        QVERIFY(tools);
        QVERIFY(tools->isEditable.value_or(false));
        QCOMPARE(tools->underGroupName,
                 std::optional<QString>(QStringLiteral("Expenses (Indirect)")));
        QCOMPARE(tools->mainGroupName, std::optional<QString>(QStringLiteral("Expenses")));
        // Listed within its main group's block, after that block's system group.
        const auto all = f.groups();
        const auto indexOf = [&all](const QString& name) {
            for (qsizetype k = 0; k < all.size(); ++k)
                if (all.at(k).name == name)
                    return k;
            return qsizetype(-1);
        };
        const qsizetype own = indexOf(QStringLiteral("WORKSHOP TOOLS"));
        QVERIFY(own > indexOf(QStringLiteral("Expenses (Indirect)")));
        QCOMPARE(all.at(own - 1).mainGroupName, std::optional<QString>(QStringLiteral("Expenses")));
        QCOMPARE(AccountMasterEntity::fromJson(f.post("under_group_name_list")).data->size(),
                 kSystemGroups + 1);

        QCOMPARE(statusOf(f.post("group_name_add_update",
                                 {{"group_id", id}, {"name", "SHOP TOOLS"}, {"sequence", "2"}})),
                 1);
        QVERIFY(f.named(QStringLiteral("SHOP TOOLS")));
        QCOMPARE(statusOf(f.post("group_name_delete", {{"group_id", id}})), 1);
        QCOMPARE(f.groups().size(), kSystemGroups);
    }

    void refusals_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("duplicate name in another case") << "duplicate";
        QTest::newRow("change a system group") << "system change";
        QTest::newRow("delete a system group") << "system delete";
        QTest::newRow("delete a parent of another") << "in use";
        QTest::newRow("sequence not a number") << "sequence";
        QTest::newRow("unknown parent") << "parent";
    }
    void refusals() {
        QFETCH(QString, what);
        AccountGroupsFixture f;
        const std::string id = f.add("TOOLS");
        JsonObject answer;
        if (what == QLatin1String("duplicate")) {
            answer = f.post("group_name_add_update", {{"name", "bank accounts"}});
        } else if (what == QLatin1String("system change")) {
            answer = f.post("group_name_add_update", {{"group_id", "4"}, {"name", "BANKS"}});
        } else if (what == QLatin1String("system delete")) {
            answer = f.post("group_name_delete", {{"group_id", "4"}});
        } else if (what == QLatin1String("in use")) {
            f.add("SPANNERS", id.c_str());
            answer = f.post("group_name_delete", {{"group_id", id}});
        } else if (what == QLatin1String("sequence")) {
            answer = f.post("group_name_add_update", {{"name", "X"}, {"sequence", "1.5"}});
        } else {
            answer = f.post("group_name_add_update", {{"name", "X"}, {"under_group_id", "777"}});
        }
        QCOMPARE(statusOf(answer), 0);
        QVERIFY(!answer.at("message").as_string().empty());
    }

    void anotherBusinessesGroupIsNotFound() {
        AccountGroupsFixture f;
        const std::string id = f.add("TOOLS");
        AccountGroupsFixture other("9123456794");
        QCOMPARE(statusOf(other.post("group_name_delete", {{"group_id", id}})), 0);
        QCOMPARE(other.groups().size(), kSystemGroups);
    }
};

VELKORA_TEST(StandinAccountGroupsTest)
#include "tst_standin_account_groups.moc"
