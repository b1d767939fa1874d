// The account group answer that fills the shared group list: flat and grouped forms, the flag
// and sequence rules, the failures and the hierarchy texts.
#include "corvane/models/entity/account_master_entity.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::AccountMasterData;
using corvane::AccountMasterEntity;

namespace {

// Parses the text and reads the answer from it. A ModelTypeError passes through to the caller,
// which failures() relies on.
AccountMasterEntity read(const QByteArray& json) {
    return AccountMasterEntity::fromJson(platform::json::parseJsonObject(json));
}

} // namespace

class AccountMasterModelTest : public QObject {
    Q_OBJECT
private slots:
    // The flat form has one element for each group. Its main group may come as main_group_name, as
    // in the first row, or as main_group, as in the second, and both end up in mainGroupName.
    void flatForm() {
        const auto entity =
            read("{\"status\":1,\"message\":\"ok\",\"total_page\":2,\"data\":[{\"id\":1,"
                 "\"name\":\"Cash\",\"main_group_name\":\"Assets\",\"super_group_name\":\"Current "
                 "Assets\",\"under_group_id\":7,\"sequence\":\"3\"},{\"id\":2,"
                 "\"main_group\":\"Income\"}]}");
        QCOMPARE(entity.status, std::optional<qint64>(1));
        QCOMPARE(entity.totalPage, std::optional<qint64>(2));
        QCOMPARE(entity.data->size(), qsizetype(2));
        const AccountMasterData& cash = entity.data->at(0);
        QCOMPARE(cash.mainGroupName, std::optional<QString>(QStringLiteral("Assets")));
        QCOMPARE(cash.underGroupId, std::optional<qint64>(7));
        // The sequence was sent as the text "3" and comes out as a number.
        QCOMPARE(cash.sequence, std::optional<qint64>(3));
        QCOMPARE(entity.data->at(1).mainGroupName,
                 std::optional<QString>(QStringLiteral("Income")));
    }

    // In the grouped form an element holds the main group's text and a list of groups, and reading
    // flattens these into one list. Here the three elements give 2 + 0 + 1 = 3 groups: the null
    // list of Liabilities adds nothing and is no error.
    void groupedForm() {
        const auto entity =
            read("{\"status\":1,\"data\":[{\"main_group\":\"Assets\",\"group\":[{\"id\":1,\"name\":"
                 "\"Cash\",\"main_group_name\":\"Other\"},{\"id\":2,\"name\":\"Bank\"}]},"
                 "{\"main_group\":\"Liabilities\",\"group\":null},{\"main_group\":null,\"group\":"
                 "[{\"id\":3,\"main_group_name\":\"Kept?\"}]}]}");
        QCOMPARE(entity.data->size(), qsizetype(3));
        // Cash carries its own main_group_name, Other, and loses it to the enclosing Assets.
        QCOMPARE(entity.data->at(0).mainGroupName,
                 std::optional<QString>(QStringLiteral("Assets")));
        QCOMPARE(entity.data->at(1).mainGroupName,
                 std::optional<QString>(QStringLiteral("Assets")));
        // The main group's text replaces the group's own, even when empty.
        QCOMPARE(entity.data->at(2).mainGroupName, std::optional<QString>(QString()));
    }

    // Callers can use data without checking it: an absent, null, non-list or empty value gives an
    // empty list, not an absent one. Even an object that looks like a group is not taken as one.
    void dataAlwaysAList_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("absent") << QByteArray("{\"status\":1}");
        QTest::newRow("null") << QByteArray("{\"data\":null}");
        QTest::newRow("object") << QByteArray("{\"data\":{\"id\":1}}");
        QTest::newRow("empty") << QByteArray("{\"data\":[]}");
    }
    void dataAlwaysAList() {
        QFETCH(QByteArray, json);
        const auto entity = read(json);
        QVERIFY(entity.data.has_value());
        QVERIFY(entity.data->isEmpty());
    }

    // A wrong type inside the list does fail the read, unlike a wrong type for data itself. The
    // path column shows how the error names the place: list positions count from 0, so the second
    // entry of the first element's group is data[0].group[1].
    void failures_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        QTest::newRow("element not an object") << QByteArray("{\"data\":[1]}") << "data[0]";
        QTest::newRow("group not a list")
            << QByteArray("{\"data\":[{\"main_group\":\"A\",\"group\":{}}]}") << "data[0].group";
        QTest::newRow("group entry not an object")
            << QByteArray("{\"data\":[{\"main_group\":\"A\",\"group\":[{\"id\":1},2]}]}")
            << "data[0].group[1]";
        QTest::newRow("id as text") << QByteArray("{\"data\":[{\"id\":\"1\"}]}") << "data[0].id";
        QTest::newRow("status as text") << QByteArray("{\"status\":\"1\"}") << "status";
    }
    void failures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        try {
            read(json);
            // Reached when read() returned normally; QFAIL records the failure and leaves the
            // test.
            QFAIL("the read should fail");
        } catch (const platform::json::ModelTypeError& error) {
            QCOMPARE(error.path(), path);
        }
    }

    // The values true, 1 and the text "true" mean editable. The text "1" does not, although the
    // number 1 does, so the two must not be merged into one text comparison.
    void editableFlag_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("editable");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("text true") << QByteArray("\"true\"") << true;
        QTest::newRow("text 1") << QByteArray("\"1\"") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("yes") << QByteArray("\"yes\"") << false;
    }
    void editableFlag() {
        QFETCH(QByteArray, value);
        QFETCH(bool, editable);
        const auto entity = read("{\"data\":[{\"is_editable\":" + value + "}]}");
        QCOMPARE(entity.data->at(0).isEditable, std::optional<bool>(editable));
        // An absent flag gives false, not an empty optional.
        QCOMPARE(read("{\"data\":[{}]}").data->at(0).isEditable, std::optional<bool>(false));
    }

    // An expected value of -1 means that no sequence is read. Whole numbers count both as numbers
    // and as text, while a value with a decimal point is dropped without an error, even "3.0".
    void sequence_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("integer") << QByteArray("4") << qint64(4);
        QTest::newRow("text") << QByteArray("\"3\"") << qint64(3);
        QTest::newRow("decimal") << QByteArray("3.5") << qint64(-1);
        QTest::newRow("decimal text") << QByteArray("\"3.0\"") << qint64(-1);
        QTest::newRow("word") << QByteArray("\"x\"") << qint64(-1);
    }
    void sequence() {
        QFETCH(QByteArray, value);
        QFETCH(qint64, expected);
        const auto entity = read("{\"data\":[{\"sequence\":" + value + "}]}");
        const auto& sequence = entity.data->at(0).sequence;
        QCOMPARE(sequence.has_value(), expected >= 0);
        if (sequence)
            QCOMPARE(*sequence, expected);
    }

    // The main group stands in square brackets after the super group. The full text puts the name
    // first, with " - " before a super group but a plain space before a lone main group. That
    // space stays even without a name, hence " [Assets]", while a super group without a name gets
    // no dash.
    void hierarchy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("superGroup");
        QTest::addColumn<QString>("mainGroup");
        QTest::addColumn<QString>("withoutName");
        QTest::addColumn<QString>("full");
        QTest::newRow("all") << "Cash"
                             << "Current Assets"
                             << "Assets"
                             << "Current Assets [Assets]"
                             << "Cash - Current Assets [Assets]";
        QTest::newRow("main group only") << ""
                                         << ""
                                         << "Assets"
                                         << "[Assets]"
                                         << " [Assets]";
        QTest::newRow("name and main group") << "Cash"
                                             << ""
                                             << "Assets"
                                             << "[Assets]"
                                             << "Cash [Assets]";
        QTest::newRow("super group only") << ""
                                          << "Current Assets"
                                          << ""
                                          << "Current Assets"
                                          << "Current Assets";
        QTest::newRow("none") << ""
                              << ""
                              << ""
                              << ""
                              << "";
    }
    void hierarchy() {
        QFETCH(QString, name);
        QFETCH(QString, superGroup);
        QFETCH(QString, mainGroup);
        QFETCH(QString, withoutName);
        QFETCH(QString, full);
        AccountMasterData group;
        group.name = name;
        group.superGroupName = superGroup;
        group.mainGroupName = mainGroup;
        QCOMPARE(group.displayHierarchyWithoutName(), withoutName);
        QCOMPARE(group.displayNameWithFullHierarchy(), full);
    }

    // Absent fields still get their key: total_page was not in the answer yet is written, and
    // toString() shows null for the missing texts and ids. The text comparison also fixes the
    // order of the keys, so moving a field in the writer breaks this test.
    void writesItsFields() {
        const auto entity = read("{\"status\":1,\"data\":[{\"id\":1,\"name\":\"Cash\"}]}");
        const auto json = entity.toJson();
        QVERIFY(json.contains("data"));
        QVERIFY(json.contains("total_page"));
        QCOMPARE(entity.data->at(0).toString(),
                 QStringLiteral("{\"id\":1,\"name\":\"Cash\",\"group_display_name\":null,"
                                "\"under_group_id\":null,\"under_group_name\":null,\"sequence\":"
                                "null,\"is_editable\":false,\"main_group_name\":null,"
                                "\"super_group_name\":null}"));
    }
};

VELKORA_TEST(AccountMasterModelTest)
#include "tst_account_master.moc"
