// The account groups and registration types: the grouped and flat answers, the sequence and
// flag rules, the hierarchy texts, the written forms, and the account deletion answer.
#include "corvane/models/entity/account_master_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "corvane/widget/screen/account/models/delete_account_entity.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using corvane::AccountMasterData;
using corvane::AccountMasterEntity;
using corvane::DeleteAccountEntity;
using modeltest::object;

namespace {

// "name/main group" of each group, joined by "; ".
QString groupsOf(const AccountMasterEntity& answer) {
    QStringList out;
    for (const AccountMasterData& group : *answer.data)
        out.append(group.name.value_or(QStringLiteral("-")) + QLatin1Char('/') +
                   group.mainGroupName.value_or(QStringLiteral("<none>")));
    return out.join(QStringLiteral("; "));
}

} // namespace

// Each slot ending in _data fills a table, and Qt Test then runs the slot of the same name once
// for each row of it. Slots without such a partner run once.
class AccountGroupsTest final : public QObject {
    Q_OBJECT

private slots:
    void groupList_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("groups");

        // The enclosing main group wins over the group's own "main_group_name", so Cash comes out
        // under Assets and not under Other. Liabilities with a null list and Income with no list
        // add no entries, so two groups remain from three elements.
        QTest::newRow("grouped, a main group without groups")
            << R"({"status": 1, "data": [{"main_group": "Assets", "group": [)"
               R"({"id": 1, "name": "Cash", "main_group_name": "Other"}, {"id": 2, "name": "Bank"}]},)"
               R"( {"main_group": "Liabilities", "group": null}, {"main_group": "Income"}]})"
            << "Cash/Assets; Bank/Assets";
        QTest::newRow("grouped, a null main group replaces the group's own")
            << R"({"data": [{"main_group": null, "group": [{"name": "Cash", "main_group_name": "X"}]}]})"
            << "Cash/";
        // Without nested lists each element is itself a group. Its main group may stand under
        // either "main_group_name" or "main_group", and stays absent when neither key is there.
        QTest::newRow("flat")
            << R"({"data": [{"name": "Cash", "main_group_name": "Assets"},)"
               R"( {"name": "Loan", "main_group": "Liabilities"}, {"name": "Misc"}]})"
            << "Cash/Assets; Loan/Liabilities; Misc/<none>";
        // A main group on a later element does not switch the list to the grouped form. Bank is
        // read as a group of its own and its nested "group" list is left out of the answer.
        QTest::newRow("flat when only later elements have a main group")
            << R"({"data": [{"name": "Cash"}, {"name": "Bank", "main_group": "Assets",)"
               R"( "group": [{"name": "ignored"}]}]})"
            << "Cash/<none>; Bank/Assets";
        // A "data" that is text reads as an empty list, not as a failure and not as an absent
        // value. The test relies on this, as it verifies that the list exists before reading it.
        QTest::newRow("data not a list") << R"({"status": 1, "data": "none"})"
                                         << "";
        QTest::newRow("data absent") << R"({"status": 1})"
                                     << "";
        // Registration types arrive in the same envelope as flat groups, so the same entity reads
        // them and their main group stays absent.
        QTest::newRow("registration types")
            << R"({"status": 1, "data": [{"id": 1, "name": "Regular"}, {"id": 2, "name": "Composition"}]})"
            << "Regular/<none>; Composition/<none>";
    }

    void groupList() {
        QFETCH(QString, input);
        const AccountMasterEntity answer = AccountMasterEntity::fromJson(object(input));
        // This has to come before groupsOf, which dereferences the list. QVERIFY leaves the test
        // function when it fails, so the next line is not reached with an empty optional.
        QVERIFY(answer.data);
        QTEST(groupsOf(answer), "groups");
    }

    void registrationTypeHasNothingElse() {
        const AccountMasterEntity answer =
            AccountMasterEntity::fromJson(object(R"({"data": [{"id": 1, "name": "Regular"}]})"));
        // front() needs at least one element, which the literal input guarantees. The reference
        // points into answer, so answer has to outlive it.
        const AccountMasterData& type = answer.data->front();
        QCOMPARE(type.id, std::optional<qint64>(1));
        QVERIFY(!type.groupDisplayName && !type.underGroupId && !type.underGroupName &&
                !type.sequence && !type.mainGroupName && !type.superGroupName);
        // The flag is the exception among the unset fields: with no "is_editable" key it reads as
        // false and not as absent, so code may dereference it for such a record.
        QCOMPARE(type.isEditable, std::optional<bool>(false));
    }

    void groupListFailures_data() {
        QTest::addColumn<QString>("input");
        // The expected path names the place where reading stopped: keys joined by dots, list
        // positions in brackets counted from zero.
        QTest::addColumn<QString>("path");
        // The envelope's numbers are strict. Text "1" is refused here, while a group's "sequence"
        // accepts number text.
        QTest::newRow("text status") << R"({"status": "1", "data": []})"
                                     << "status";
        QTest::newRow("text page count") << R"({"total_page": "2"})"
                                         << "total_page";
        // An object in place of the list fails, although a null or missing "group" is accepted as
        // a main group without groups.
        QTest::newRow("group not a list")
            << R"({"data": [{"main_group": "A", "group": {"id": 1}}]})"
            << "data[0].group";
        // The first element makes the list grouped, so the 5 is met while reading main groups and
        // is reported by its position in "data".
        QTest::newRow("grouped element not an object")
            << R"({"data": [{"main_group": "A", "group": []}, 5]})"
            << "data[1]";
        // The path carries both positions: element 0 of "data", then entry 1 of its "group" list.
        QTest::newRow("group entry not an object")
            << R"({"data": [{"main_group": "A", "group": [{"id": 1}, "x"]}]})"
            << "data[0].group[1]";
        // A null element counts as a wrong type and is not skipped, even though null is accepted
        // for some fields.
        QTest::newRow("flat element not an object") << R"({"data": [{"id": 1}, null]})"
                                                    << "data[1]";
        // Ids are not converted from text. Both the group's own id and its parent id fail on a
        // quoted number.
        QTest::newRow("text group id") << R"({"data": [{"id": "1"}]})"
                                       << "data[0].id";
        QTest::newRow("text parent id") << R"({"data": [{"under_group_id": "3"}]})"
                                        << "data[0].under_group_id";
    }

    void groupListFailures() {
        QFETCH(QString, input);
        // The helper runs the reading and returns the path of the type error as text, which is
        // compared with the row's "path" column.
        QTEST(modeltest::failurePathOf<AccountMasterEntity>(input), "path");
    }

    void sequenceAndEditable_data() {
        // The cell holds raw JSON, quotes included, so 7 and "7" are different inputs.
        QTest::addColumn<QString>("value"); // empty: absent
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("editable");
        QTest::newRow("7") << "7"
                           << "7" << false;
        QTest::newRow("text 7") << "\"7\""
                                << "7" << false;
        // Number text must be written as an integer: "7" gives 7, but "7.0" gives no sequence,
        // though its value is whole.
        QTest::newRow("text 7.0") << "\"7.0\""
                                  << "<none>" << false;
        // A fraction gives no sequence at all; it is not cut down to 7.
        QTest::newRow("7.5") << "7.5"
                             << "<none>" << false;
        QTest::newRow("x") << "\"x\""
                           << "<none>" << false;
        QTest::newRow("absent") << ""
                                << "<none>" << false;
        // A boolean is no sequence, so true sets the flag and does not turn into the number 1.
        QTest::newRow("true") << "true"
                              << "<none>" << true;
        QTest::newRow("1") << "1"
                           << "1" << true;
        QTest::newRow("text true") << "\"true\""
                                   << "<none>" << true;
        // The two rules part here. Text "1" is a valid sequence, but the flag accepts the number
        // 1, the boolean true and the text "true", not the text "1".
        QTest::newRow("text 1") << "\"1\""
                                << "1" << false;
        QTest::newRow("0") << "0"
                           << "0" << false;
        QTest::newRow("yes") << "\"yes\""
                             << "<none>" << false;
    }

    // One value under both "sequence" and "is_editable".
    void sequenceAndEditable() {
        QFETCH(QString, value);
        // One arg call fills both %1 markers, so the two keys receive the same JSON value. An
        // empty cell gives an object with neither key.
        const QString input =
            value.isEmpty() ? QStringLiteral("{}")
                            : QStringLiteral("{\"sequence\": %1, \"is_editable\": %1}").arg(value);
        const AccountMasterData group = AccountMasterData::fromJson(object(input));
        QTEST(group.sequence ? QString::number(*group.sequence) : QStringLiteral("<none>"),
              "sequence");
        // The dereference needs the flag to hold a value in every row, including the one where the
        // key is absent and false is expected.
        QTEST(*group.isEditable, "editable");
    }

    void hierarchyTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("superGroup");
        QTest::addColumn<QString>("mainGroup");
        QTest::addColumn<QString>("withoutName");
        QTest::addColumn<QString>("withName");
        // The name is joined to the super group by " - ", and the main group follows in square
        // brackets after a space.
        QTest::newRow("all") << "Cash"
                             << "Current Assets"
                             << "Assets"
                             << "Current Assets [Assets]"
                             << "Cash - Current Assets [Assets]";
        // An empty super group takes its separator with it, so the name is followed directly by "
        // [Assets]" with no dash.
        QTest::newRow("name and main group") << "Cash"
                                             << ""
                                             << "Assets"
                                             << "[Assets]"
                                             << "Cash [Assets]";
        // The two texts differ in their first character. The form with the name keeps the space
        // before the bracket even when the name is empty, while the form without it starts at the
        // bracket.
        QTest::newRow("main group only") << ""
                                         << ""
                                         << "Assets"
                                         << "[Assets]"
                                         << " [Assets]";
        // With no name in front, the " - " is dropped too, and both forms give the bare super
        // group.
        QTest::newRow("super group only") << ""
                                          << "Current Assets"
                                          << ""
                                          << "Current Assets"
                                          << "Current Assets";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
    }

    void hierarchyTexts() {
        QFETCH(QString, name);
        QFETCH(QString, superGroup);
        QFETCH(QString, mainGroup);
        // Designated initializers must follow the order in which the fields are declared, so
        // reordering the struct breaks this line. Empty cells arrive here as present but empty
        // texts, not as absent values.
        const AccountMasterData group{
            .name = name, .mainGroupName = mainGroup, .superGroupName = superGroup};
        QTEST(group.displayHierarchyWithoutName(), "withoutName");
        QTEST(group.displayNameWithFullHierarchy(), "withName");
    }

    void writtenForms() {
        // The input is deliberately unlike the output: its keys stand in another order, "sequence"
        // is the text "3", "is_editable" is the number 1, and the group sits inside a main group.
        const AccountMasterEntity answer = AccountMasterEntity::fromJson(
            object(R"({"total_page": 1, "data": [{"main_group": "Assets", "group": [{"id": 4,)"
                   R"( "name": "Cash", "group_display_name": "Cash A/c", "under_group_id": 2,)"
                   R"( "under_group_name": "Current Assets", "sequence": "3", "is_editable": 1,)"
                   R"( "super_group_name": "Current Assets"}]}], "message": "ok", "status": 1})"));
        // The comparison is on the exact text, so it fixes the key order as well as the values.
        // "3" is written as 3, 1 as true, and the enclosing "Assets" moves into the group as
        // "main_group_name", which makes the written list flat.
        QCOMPARE(modeltest::compact(answer.toJson()),
                 QStringLiteral(R"({"status":1,"message":"ok","data":[{"id":4,"name":"Cash",)"
                                R"("group_display_name":"Cash A/c","under_group_id":2,)"
                                R"("under_group_name":"Current Assets","sequence":3,)"
                                R"("is_editable":true,"main_group_name":"Assets",)"
                                R"("super_group_name":"Current Assets"}],"total_page":1})"));
        QCOMPARE(answer.data->front().toString(),
                 modeltest::compact(answer.data->front().toJson()));
        // Written flat, the groups read back the same.
        QCOMPARE(modeltest::compact(AccountMasterEntity::fromJson(answer.toJson()).toJson()),
                 modeltest::compact(answer.toJson()));
    }

    void deleteAnswer_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written"); // or the failure path
        QTest::newRow("done") << R"({"success": true, "message": "Account deleted"})"
                              << R"({"success":true,"message":"Account deleted"})";
        // The message accepts a number and turns it into text, so 5 is written as "5".
        QTest::newRow("refused, number message") << R"({"success": false, "message": 5})"
                                                 << R"({"success":false,"message":"5"})";
        // Absent keys are written out as null and not left out, so the written answer has both
        // keys in each successful row.
        QTest::newRow("empty") << R"({})"
                               << R"({"success":null,"message":null})";
        // The success flag takes a real boolean. Both "true" and 1 fail here, although a group's
        // "is_editable" accepts them.
        QTest::newRow("text flag fails") << R"({"success": "true"})"
                                         << "success";
        QTest::newRow("number flag fails") << R"({"success": 1})"
                                           << "success";
    }

    void deleteAnswer() {
        QFETCH(QString, input);
        QString result;
        // Parsing stands outside the try block, so the catch below deals with errors from reading
        // and writing the entity.
        const json::JsonObject json = object(input);
        try {
            result = DeleteAccountEntity::fromJson(json).toString();
        } catch (const json::ModelTypeError& error) {
            // A failure path and a written answer share one column. They cannot be confused, as a
            // written answer starts with a brace.
            result = error.path();
        }
        QTEST(result, "written");
    }
};

// The class is declared in a .cpp, so its moc output has to be included at the end, after the
// class is complete.
VELKORA_TEST(AccountGroupsTest)
#include "tst_account_groups.moc"
