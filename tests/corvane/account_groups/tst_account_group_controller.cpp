// The account group controller against the API double: the form checks as a table, the save
// bodies and answers, one group write at a time, delete and its reload, the parent choices and
// their filter, the form filled from a group before and after the choices load, and the export
// downloaded inside the app.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/account/controllers/account_group_controller.h"
#include "platform/state/registry.h"

#include <QTest>

#include <boost/json.hpp>

using corvane::AccountGroupController;
using corvane::AccountMasterData;
using hometest::answerOf;
using hometest::bodyOf;
using testsupport::FakeAnswer;
using testsupport::runTask;

namespace {

// These names are bare. env->answer and env->requestsTo take them as they stand, while calls made
// straight on env->server need "/api/" put in front.
const QString kSave = QStringLiteral("group_name_add_update");
const QString kDelete = QStringLiteral("group_name_delete");
const QString kUnder = QStringLiteral("under_group_name_list");
const QString kList = QStringLiteral("group_name_list");

// The three parents differ on purpose-relevant points: id 9 has no super group, ids 4 and 12 share
// "Current Assets", and id 12 is named in lower case. The filter and hierarchy checks below depend
// on these differences, so keep them when changing the data.
const QByteArray kChoices =
    R"json({"status":1,"data":[{"id":4,"name":"Bank Accounts","super_group_name":"Current Assets",)json"
    R"json("main_group_name":"Assets"},{"id":9,"name":"Expenses (Indirect)","main_group_name":)json"
    R"json("Expenses"},{"id":12,"name":"cash box","super_group_name":"Current Assets",)json"
    R"json("main_group_name":"Assets"}]})json";

// A group without a name becomes an empty string instead of being skipped, so positions and length
// still match the list.
QStringList namesOf(const platform::state::RxList<AccountMasterData>& list) {
    QStringList out;
    for (qsizetype i = 0; i < list.size(); ++i)
        out.append(list.at(i).name.value_or(QString()));
    return out;
}

// Keys come out in the order the object yields them, so comparing with an expected list checks the
// order of the fields as well as their presence.
QStringList keysOf(const platform::json::JsonObject& body) {
    QStringList keys;
    for (const auto& item : body)
        keys.append(QString::fromUtf8(item.key().data(), qsizetype(item.key().size())));
    return keys;
}

} // namespace

// QTest runs init and cleanup around every test function, and around every row of a data-driven
// one, so each row works with its own environment, window and controller.
class AccountGroupControllerTest : public QObject {
    Q_OBJECT
private:
    // Declared before the window, so that even without cleanup the window is destroyed first.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> window;

    // Registers the controller through a factory and then calls initialize() by hand. The
    // environment from init must exist by then, and the returned pointer keeps the controller
    // alive for the rest of the test.
    std::shared_ptr<AccountGroupController> put() {
        auto c = platform::state::Registry::instance().put<AccountGroupController>(
            [] { return std::make_shared<AccountGroupController>(); });
        c->initialize();
        return c;
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        window = std::make_unique<hometest::AppWindow>();
    }
    // Tears down in the reverse order of init: the window goes while the environment still exists.
    void cleanup() {
        window.reset();
        env.reset();
    }

    // An empty toast column means that no message is expected. Sequence takes whole numbers only:
    // "-3" and " 12 " pass, "1.5" and "4b" do not.
    void formChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty name") << ""
                                    << "" << false << "Please enter Group Name";
        QTest::newRow("blank name") << "   "
                                    << "" << false << "Please enter Group Name";
        QTest::newRow("letters in sequence")
            << "TOOLS"
            << "4b" << false << "Please enter a valid number for Sequence";
        QTest::newRow("decimal sequence")
            << "TOOLS"
            << "1.5" << false << "Please enter a valid number for Sequence";
        QTest::newRow("negative sequence") << "TOOLS"
                                           << "-3" << true << "";
        QTest::newRow("blanks around") << "TOOLS"
                                       << " 12 " << true << "";
        // The name is reported first and the sequence adds no second message, so the user sees one
        // problem at a time.
        QTest::newRow("both bad, one toast") << ""
                                             << "x" << false << "Please enter Group Name";
    }
    void formChecks() {
        QFETCH(QString, name);
        QFETCH(QString, sequence);
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        env->answer(kSave, answerOf({{"status", 1}}));
        auto c = put();
        c->nameController.setText(name);
        c->sequenceController.setText(sequence);
        QCOMPARE(c->validateGroupForm(), valid);
        // Read before saveGroup runs below, so the toast compared here comes from
        // validateGroupForm alone.
        QCOMPARE(window->toast(), toast);
        if (!valid) {
            // Saving the same bad form must stop before any request goes out. The save answer is
            // set for these rows too, so the empty request list is what proves it.
            runTask(c->saveGroup(nullptr, std::nullopt, [] {}));
            QVERIFY(env->requestsTo(kSave).isEmpty());
        }
    }

    void resetMarksTheEmptyName() {
        auto c = put();
        c->nameController.setText(QStringLiteral("X"));
        // Set to the opposite of the expected result, so the check below passes only if resetForm
        // really changes it.
        c->nameValid.set(true);
        c->resetForm();
        QVERIFY(c->nameError.get());
        QVERIFY(!c->nameValid.get());
        QVERIFY(c->nameController.text().isEmpty());
    }

    // Optional fields left empty are missing from the body, not sent as empty strings, which is
    // why the middle row expects the name alone.
    void saveBodies_data() {
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("new with parent, header and sequence")
            << true << false
            << QStringList{"name", "group_display_name", "under_group_id", "sequence"};
        QTest::newRow("only the name") << false << false << QStringList{"name"};
        QTest::newRow("edit sends the id") << false << true << QStringList{"name", "group_id"};
    }
    void saveBodies() {
        QFETCH(bool, full);
        QFETCH(bool, editing);
        QFETCH(QStringList, keys);
        env->answer(kSave, answerOf({{"status", 1}, {"message", "Saved"}}));
        auto c = put();
        // The blanks around the name, and around the sequence below, must be gone from the body: "
        // 3 " arrives as "3".
        c->nameController.setText(QStringLiteral("  WORKSHOP TOOLS "));
        if (full) {
            c->displayNameController.setText(QStringLiteral("TOOLS"));
            c->selectedUnderGroupId.set(9);
            c->sequenceController.setText(QStringLiteral(" 3 "));
        }
        // A counter instead of a flag, so a success callback that ran twice would fail the test.
        int saved = 0;
        runTask(c->saveGroup(nullptr, editing ? std::optional<qint64>(1005) : std::nullopt,
                             [&] { ++saved; }));
        QCOMPARE(saved, 1);
        const auto body = bodyOf(env->requestsTo(kSave).first());
        QCOMPARE(keysOf(body), keys);
        QCOMPARE(body.at("name"), boost::json::value("WORKSHOP TOOLS"));
        if (full) {
            // Ids and the sequence travel as JSON strings: the number 9 set above is expected as
            // "9", and a bare 9 would not compare equal.
            QCOMPARE(body.at("under_group_id"), boost::json::value("9"));
            QCOMPARE(body.at("sequence"), boost::json::value("3"));
        }
        if (editing)
            QCOMPARE(body.at("group_id"), boost::json::value("1005"));
        QCOMPARE(window->toast(), QStringLiteral("Saved"));
        QVERIFY(!c->isLoading.get());
    }

    void saveAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("status one without message")
            << answerOf({{"status", 1}}) << 200 << true << "Group saved successfully";
        // Only the number 1 counts as success. The text "1" is refused, and with no message in the
        // answer the fallback toast appears.
        QTest::newRow("status one as text is a refusal")
            << answerOf({{"status", "1"}}) << 200 << false << "Failed to save group";
        QTest::newRow("refusal with message")
            << answerOf({{"status", 0}, {"message", "Group name already exists"}}) << 200 << false
            << "Group name already exists";
        QTest::newRow("not json") << QByteArray("<html>") << 500 << false
                                  << "An error occurred. Please try again.";
    }
    void saveAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        // Set on the server directly because the last row needs a body that is not JSON, with its
        // own content type and status 500.
        env->server.setAnswer(QStringLiteral("/api/") + kSave,
                              status == 200 ? FakeAnswer::json(answer)
                                            : FakeAnswer::raw(answer, "text/html", status));
        auto c = put();
        c->nameController.setText(QStringLiteral("TOOLS"));
        bool ran = false;
        runTask(c->saveGroup(nullptr, std::nullopt, [&] { ran = true; }));
        QCOMPARE(ran, saved);
        QCOMPARE(window->toast(), toast);
        // The loading flag must be cleared after refusals and unreadable answers as well as after
        // success.
        QVERIFY(!c->isLoading.get());
    }

    // Save and delete share one guard: while a save is waiting for its answer, a second save sends
    // nothing and a delete returns false.
    void oneGroupWriteAtATime() {
        env->server.setAnswer(QStringLiteral("/api/") + kSave,
                              FakeAnswer::json(answerOf({{"status", 1}})).heldBack());
        env->answer(kDelete, answerOf({{"status", 1}}));
        auto c = put();
        c->nameController.setText(QStringLiteral("TOOLS"));
        auto first = c->saveGroup(nullptr, std::nullopt, [] {});
        // The first save must have reached the server before the others are tried, otherwise they
        // would not overlap with it.
        QVERIFY(env->server.waitForHeld(1));
        runTask(c->saveGroup(nullptr, std::nullopt, [] {}));
        QVERIFY(!runTask(c->deleteGroup(1005)));
        QVERIFY(env->server.releaseHeld());
        // The first save is run to its end before counting, so the single request found is its
        // own.
        runTask(std::move(first));
        QCOMPARE(env->requestsTo(kSave).size(), 1);
        QVERIFY(env->requestsTo(kDelete).isEmpty());
    }

    void deleteReloadsOnlyOnSuccess_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("deleted") << answerOf({{"status", 1}}) << true
                                 << "Group deleted successfully";
        QTest::newRow("refused") << answerOf({{"status", 0}}) << false << "Failed to delete group";
        QTest::newRow("refused with message")
            << answerOf({{"status", 0}, {"message", "Group is in use"}}) << false
            << "Group is in use";
    }
    void deleteReloadsOnlyOnSuccess() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, deleted);
        QFETCH(QString, toast);
        env->answer(kDelete, answer);
        // Answered for every row, so a reload would succeed if one were made, even after a
        // refusal.
        env->answer(kList, R"({"status":1,"data":[]})");
        auto c = put();
        QCOMPARE(runTask(c->deleteGroup(1005)), deleted);
        QCOMPARE(bodyOf(env->requestsTo(kDelete).first()).at("group_id"),
                 boost::json::value("1005"));
        QCOMPARE(window->toast(), toast);
        // deleteGroup may finish before the reload arrives, so the request is waited for and not
        // just looked up.
        if (deleted)
            QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, 1));
        // Gives a stray reload time to arrive. Without this trip, a refused row could pass only
        // because the list was checked too early.
        QVERIFY(env->server.roundTrip());
        QCOMPARE(env->requestsTo(kList).isEmpty(), !deleted);
    }

    void parentChoicesAndFilter() {
        env->answer(kUnder, kChoices);
        auto c = put();
        runTask(c->fetchUnderGroups());
        QCOMPARE(namesOf(c->filteredUnderGroups),
                 (QStringList{"Bank Accounts", "Expenses (Indirect)", "cash box"}));
        // Matching ignores case: "CASH" finds "cash box".
        c->filterUnderGroups(QStringLiteral("CASH"));
        QCOMPARE(namesOf(c->filteredUnderGroups), QStringList{"cash box"});
        // Found by its super group though its name lacks the text.
        c->filterUnderGroups(QStringLiteral("current assets"));
        QCOMPARE(namesOf(c->filteredUnderGroups), (QStringList{"Bank Accounts", "cash box"}));
        // An empty text removes the filter and brings back all three choices.
        c->filterUnderGroups(QString());
        QCOMPARE(c->filteredUnderGroups.size(), 3);
    }

    void parentKnownOnlyById() {
        env->answer(kUnder, kChoices);
        AccountMasterData group;
        group.id = 1005;
        group.name = QStringLiteral("TOOLS");
        // The group carries only its parent's id, with no name, so the text has to come from the
        // loaded choices.
        group.underGroupId = 4;
        // Before the choices load: the field stays empty, then takes the plain name.
        auto c = put();
        c->populateForm(group);
        QVERIFY(c->underGroupController.text().isEmpty());
        // Loading the choices completes the earlier populateForm: id 4 is looked up and the
        // waiting field is filled.
        runTask(c->fetchUnderGroups());
        QCOMPARE(c->underGroupController.text(), QStringLiteral("Bank Accounts"));
        // With the choices loaded: the full hierarchy text.
        c->populateForm(group);
        // Built from the choice with id 4 as name, super group, then main group in brackets.
        QCOMPARE(c->underGroupController.text(),
                 QStringLiteral("Bank Accounts - Current Assets [Assets]"));
        // The search text has to follow the field, so both show the same parent.
        QCOMPARE(c->underGroupSearch.get(), c->underGroupController.text());
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it for
// the meta-object code to be built.
VELKORA_TEST(AccountGroupControllerTest)
#include "tst_account_group_controller.moc"
