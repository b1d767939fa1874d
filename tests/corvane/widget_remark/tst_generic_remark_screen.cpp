/*
 * Drives the remark screen against a fake server and checks what it sends, shows and keeps. Most
 * tests set the server's answers first, build a screen through the fixture, wait for its first
 * list request or its bubbles, act on it, and then compare the recorded request bodies with the
 * state left in the input. Two table tests call static helpers of the screen directly and need no
 * server. Answers must be set before the screen is made, because it loads its list on its own.
 * Held-back answers freeze a request midway so that the busy state can be seen.
 */
#include "support/test_registry.h"

#include "remark_fixture.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "support/fake_answer.h"
#include "support/run_task.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <boost/json/parse.hpp>

using corvane::GenericRemarkController;
using corvane::GenericRemarkScreen;
using corvane::RemarkGarageCustomerListData;
using panelstest::Environment;
using panelstest::waitFor;
using remarktest::Kind;
using testsupport::FakeAnswer;
using Family = GenericRemarkController::Family;

namespace {

using Opt = std::optional<QString>;
using OptId = std::optional<qint64>;
using OptDate = std::optional<QDateTime>;

// The job sheet is the fallthrough case here and in savePath, so a new Kind would silently use the
// job sheet paths until it gets a branch.
QString listPath(Kind kind) {
    return kind == Kind::Lead       ? remarktest::kLeadList
           : kind == Kind::Salesman ? remarktest::kSalesList
                                    : remarktest::kJobList;
}

QString savePath(Kind kind) {
    return kind == Kind::Lead       ? remarktest::kLeadSave
           : kind == Kind::Salesman ? remarktest::kSalesSave
                                    : remarktest::kJobSave;
}

// A bubble without a text label yields an empty string instead of being skipped, so positions in
// the result match those in bubbles().
QStringList bubbleTexts(const GenericRemarkScreen& screen) {
    QStringList texts;
    for (QWidget* bubble : screen.bubbles()) {
        auto* text = bubble->findChild<QLabel*>(QStringLiteral("bubbleText"));
        texts << (text != nullptr ? text->text() : QString());
    }
    return texts;
}

// Builds the smallest remark a test needs: a fixed id of 5 and whatever optional fields are
// passed. Fields not passed stay unset, which is different from an empty text or a profile id of
// 0.
RemarkGarageCustomerListData remark(OptId profileId, Opt status = std::nullopt,
                                    std::optional<platform::json::Json> followUp = std::nullopt) {
    RemarkGarageCustomerListData data;
    data.id = 5;
    data.profileId = profileId;
    data.status = std::move(status);
    data.followUp = std::move(followUp);
    return data;
}

} // namespace

// Types used as columns in the data tables go through Qt's meta-type system. The macro specialises
// a Qt template, so it has to stand at global scope, after the anonymous namespace is closed.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Opt)
Q_DECLARE_METATYPE(OptId)
Q_DECLARE_METATYPE(OptDate)
Q_DECLARE_METATYPE(Family)

class GenericRemarkScreenTest : public QObject {
    Q_OBJECT
private slots:
    // The request path leaves empty texts out of a body, so an empty remark or status is not
    // sent at all.
    void submit_data() {
        // The toast and body columns exclude each other. A row with a toast expects a refusal and
        // no request, and its body is unused; a row with an empty toast expects one save with
        // exactly that body.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("status");
        QTest::addColumn<OptDate>("date");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QByteArray>("body");
        const OptDate none;
        // The time of day is not midnight, so a body that dropped the time would fail the
        // comparison.
        const OptDate march(QDateTime(QDate(2025, 3, 1), QTime(15, 30)));
        QTest::newRow("job sheet, remark alone")
            << Kind::JobSheet << "  Called  "
            << "" << none << "" << QByteArray(R"({"jobsheet_id":"55","remark":"Called"})");
        QTest::newRow("job sheet, status alone")
            << Kind::JobSheet << ""
            << "Pending" << none << "" << QByteArray(R"({"jobsheet_id":"55","status":"Pending"})");
        // Three spaces count as no remark, since the text is trimmed before the check, as the
        // first row shows by sending "Called" for "  Called  ".
        QTest::newRow("nothing to send")
            << Kind::JobSheet << "   "
            << "" << none << "Please select a status or enter a remark" << QByteArray();
        // A lead with a time-related status must have a date, even though a remark was entered as
        // well.
        QTest::newRow("lead, time-related without a date")
            << Kind::Lead << "Ring back"
            << "Callback Scheduled" << none << "Please select a follow-up date" << QByteArray();
        // The status is matched without regard to case, but it is sent exactly as it was picked.
        QTest::newRow("lead, time-related in another case, with a date")
            << Kind::Lead << "Ring back"
            << "callback SCHEDULED" << march << ""
            << QByteArray(R"({"lead_id":"55","remark":"Ring back","status":"callback SCHEDULED",)"
                          R"("follow_up":"2025-03-01 15:30:00"})");
        // The date goes out even though "Pending" is not time-related: that rule decides when a
        // date is required, not when one is sent.
        QTest::newRow("job sheet, date with a plain status")
            << Kind::JobSheet << ""
            << "Pending" << march << ""
            << QByteArray(R"({"jobsheet_id":"55","status":"Pending",)"
                          R"("follow_up":"2025-03-01 15:30:00"})");
        // The salesman thread has no follow-up, so a callback status passes without a date where
        // the lead row above is stopped.
        QTest::newRow("salesman, time-related without a date")
            << Kind::Salesman << "Visit again"
            << "Callback Next Week" << none << ""
            << QByteArray(
                   R"({"profile_id":"55","remark":"Visit again","status":"Callback Next Week"})");
        // A date set on the screen is dropped for a salesman: the expected body is the same as in
        // the row above.
        QTest::newRow("salesman, never a follow-up")
            << Kind::Salesman << "Visit again"
            << "Callback Next Week" << march << ""
            << QByteArray(
                   R"({"profile_id":"55","remark":"Visit again","status":"Callback Next Week"})");
    }
    // Runs one row through the whole path: load, fill the input, submit, then check either the
    // refusal or the save and the cleared form.
    void submit() {
        QFETCH(Kind, kind);
        QFETCH(QString, remark);
        QFETCH(QString, status);
        QFETCH(OptDate, date);
        QFETCH(QString, toast);
        QFETCH(QByteArray, body);
        // Locals are destroyed in reverse order, so declaring the environment and the window first
        // keeps both alive until the screen is gone.
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(listPath(kind), FakeAnswer::json(remarktest::noRemarks()));
        env.server->setAnswer(savePath(kind), FakeAnswer::json(remarktest::accepted()));
        auto screen = remarktest::makeScreen(kind, QStringLiteral("55"));
        // Waits until the first load has reached the server, so the input is filled on a screen
        // that has already started up.
        QVERIFY(env.server->waitForRequestsTo(listPath(kind), 1));
        screen->remarkField()->controller()->setText(remark);
        // Rows without a status skip the pick altogether. The fixture passes no status callback
        // here, so a pick is expected to succeed without asking anyone.
        if (!status.isEmpty())
            QVERIFY(testsupport::runTask(screen->pickStatus(status)));
        screen->setFollowUpDate(date);
        const bool saved = testsupport::runTask(screen->submit());
        // A refused submit leaves the picked status in place, so the user can add what is missing
        // and send again.
        if (!toast.isEmpty()) {
            QVERIFY(!saved);
            QCOMPARE(app.toastText(), toast);
            QCOMPARE(env.server->requestsTo(savePath(kind)).size(), 0);
            QCOMPARE(screen->statusText(), status);
            return;
        }
        QVERIFY(saved);
        QCOMPARE(env.server->requestsTo(savePath(kind)).size(), 1);
        // The bodies are compared byte for byte, so the order of the keys counts too: owner id,
        // remark, status, then follow_up.
        QCOMPARE(env.server->requestsTo(savePath(kind)).first().body, body);
        // The input is cleared after a save.
        QCOMPARE(screen->remarkField()->text(), QString());
        QCOMPARE(screen->statusText(), QString());
        // The status is held both in the input and in the controller. Both must be cleared, or the
        // next remark could go out with the old status.
        QCOMPARE(screen->controller()->selectedStatus.get(), QString());
        QVERIFY(!screen->followUpDate());
    }

    void ownOrOther_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<OptId>("profileId");
        QTest::addColumn<bool>("own");
        // The two logins mirror each other. A remark with no profile id or with 0 was written by
        // the customer, any other id by a business, and a remark is one's own when its writer
        // matches the login.
        QTest::newRow("customer, no profile") << "customer" << OptId() << true;
        QTest::newRow("customer, profile 0") << "customer" << OptId(0) << true;
        QTest::newRow("customer, profile 7") << "customer" << OptId(7) << false;
        QTest::newRow("garage, no profile") << "garage" << OptId() << false;
        QTest::newRow("garage, profile 0") << "garage" << OptId(0) << false;
        QTest::newRow("garage, profile 7") << "garage" << OptId(7) << true;
    }
    void ownOrOther() {
        QFETCH(QString, login);
        QFETCH(OptId, profileId);
        QFETCH(bool, own);
        QCOMPARE(GenericRemarkScreen::isOwnRemark(remark(profileId), login), own);
    }

    void followUpLine_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("followUp");
        QTest::addColumn<QString>("line");
        // A time of exactly midnight is taken as a date without a time, so the line ends after the
        // year.
        QTest::newRow("midnight") << Family::JobSheet << "Callback Scheduled"
                                  << "2025-03-01 00:00:00"
                                  << "Follow-up: 01 Mar 2025";
        // The "T" separator is parsed as well as the space, the status matches in lower case, and
        // 15:30 is shown on a 12-hour clock.
        QTest::newRow("afternoon") << Family::Lead << "ready for pickup"
                                   << "2025-03-01T15:30:00"
                                   << "Follow-up: 01 Mar 2025, 03:30 PM";
        // Text that is not a date is shown as it came, so the reader still sees what the server
        // stored.
        QTest::newRow("unparseable") << Family::Lead << "Appointment Booked"
                                     << "next Monday"
                                     << "Follow-up: next Monday";
        QTest::newRow("status not time-related") << Family::JobSheet << "Pending"
                                                 << "2025-03-01 15:30:00"
                                                 << "";
        // The salesman family shows no follow-up line, even with a callback status and a valid
        // date. This matches submit, which sends no date for it.
        QTest::newRow("salesman") << Family::SalesmanBusiness << "Callback Next Week"
                                  << "2025-03-01 15:30:00"
                                  << "";
        QTest::newRow("empty follow-up") << Family::JobSheet << "Callback Scheduled"
                                         << ""
                                         << "";
    }
    void followUpLine() {
        QFETCH(Family, family);
        QFETCH(QString, status);
        QFETCH(QString, followUp);
        QFETCH(QString, line);
        // The remark keeps its follow-up as a JSON value, so the text is wrapped first. The empty
        // row therefore passes a value that is present but blank, not a missing one.
        const platform::json::Json value(followUp.toStdString());
        QCOMPARE(GenericRemarkScreen::followUpLine(remark(7, status, value), family), line);
    }

    // Follows one thread from loading through editing and saving, then opens a remark whose status
    // can't be picked.
    void threadShowsNewestFirstAndEditsOwnRemarks() {
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(remarktest::kJobList, FakeAnswer::json(remarktest::twoRemarks()));
        auto screen = remarktest::makeScreen(Kind::JobSheet, QStringLiteral("55"));
        QVERIFY(waitFor([&] { return screen->bubbles().size() == 2; }));
        // The server sends 7 before 8 and the screen shows them reversed, so bubble 0 is the
        // customer's remark and bubble 1 the business's.
        QCOMPARE(bubbleTexts(*screen), QStringList({"Please hurry", "Called the owner"}));
        QWidget* customers = screen->bubbles().at(0);
        QWidget* business = screen->bubbles().at(1);
        QVERIFY(!customers->property("own").toBool());
        // Remark 7 has profile id 12, so it counts as own here, as in the garage rows of
        // ownOrOther, and only own bubbles are expected to offer the edit button.
        QVERIFY(business->property("own").toBool());
        QVERIFY(customers->findChild<QToolButton*>(QStringLiteral("editRemark")) == nullptr);
        QCOMPARE(customers->findChild<QLabel*>(QStringLiteral("bubbleHeader"))->text(),
                 QStringLiteral("Asha • Archived"));
        // Remark 8 has no time_ago, so its footer falls back to created_date.
        QCOMPARE(customers->findChild<QLabel*>(QStringLiteral("bubbleFooter"))->text(),
                 QStringLiteral("2025-02-27"));
        QCOMPARE(business->findChild<QLabel*>(QStringLiteral("followUpLine"))->text(),
                 QStringLiteral("Follow-up: 01 Mar 2025, 03:30 PM"));

        // Edit the business's remark: its text, status and follow-up come into the input.
        QTest::mouseClick(business->findChild<QToolButton*>(QStringLiteral("editRemark")),
                          Qt::LeftButton);
        QVERIFY(screen->isEditing());
        QCOMPARE(screen->remarkField()->text(), QStringLiteral("Called the owner"));
        QCOMPARE(screen->statusText(), QStringLiteral("Callback Scheduled"));
        // The field shows the date alone, but the time is kept: the save below still sends
        // 15:30:00.
        QCOMPARE(screen->followUpText(), QStringLiteral("01 Mar 2025"));
        QVERIFY(screen->showsFollowUpField());
        QVERIFY(screen->cancelEditButton()->isVisibleTo(screen.get()));
        env.server->setAnswer(remarktest::kJobSave, FakeAnswer::json(remarktest::accepted()));
        QVERIFY(testsupport::runTask(screen->submit()));
        // A save is followed by a reload, and submit finishes only after that, so the last request
        // is for the list and the save has to be looked up by its path.
        QCOMPARE(env.server->lastRequest().path, remarktest::kJobList);
        // Editing uses the same save path as adding. The remark_id key, sent as text, is what
        // marks the request as a change to remark 7.
        QCOMPARE(env.server->requestsTo(remarktest::kJobSave).first().body,
                 QByteArray(R"({"jobsheet_id":"55","remark":"Called the owner",)"
                            R"("status":"Callback Scheduled","remark_id":"7",)"
                            R"("follow_up":"2025-03-01 15:30:00"})"));
        QVERIFY(!screen->isEditing());

        // A remark whose status is not offered clears the status.
        RemarkGarageCustomerListData other = remark(12, QStringLiteral("Archived"));
        other.remark = QStringLiteral("Old");
        screen->startEdit(other);
        QCOMPARE(screen->statusText(), QString());
        QCOMPARE(screen->controller()->selectedStatus.get(), QString());
        // This remark was built without a follow-up, so the date left from an earlier edit must
        // not show up in it.
        QVERIFY(!screen->followUpDate());
        screen->cancelEdit();
        QVERIFY(!screen->isEditing());
        QCOMPARE(screen->remarkField()->text(), QString());
    }

    // Presses the confirm button three times: the first delete is refused, the second is held
    // back, and the third must be swallowed.
    void deleteLeavesEditModeAndAFailureKeepsTheDialog() {
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(remarktest::kJobList, FakeAnswer::json(remarktest::twoRemarks()));
        // Queued answers are used in order, one for each request. Holding back the second keeps
        // the dialog busy for as long as the test needs.
        env.server->queueAnswers(remarktest::kJobDelete,
                                 {FakeAnswer::json(remarktest::refused()),
                                  FakeAnswer::json(remarktest::accepted()).heldBack()});
        auto screen = remarktest::makeScreen(Kind::JobSheet, QStringLiteral("55"));
        QVERIFY(waitFor([&] { return screen->bubbles().size() == 2; }));
        // The controller's list keeps the server's order, so index 0 is remark 7, although its
        // bubble stands last on the screen.
        const RemarkGarageCustomerListData own = screen->controller()->remarkList.get().at(0);
        screen->startEdit(own);
        screen->confirmDelete(own);
        corvane::CustomLogoutDialog* dialog = nullptr;
        // The dialog is looked up repeatedly until it is on top; the pointer is kept so that later
        // checks can tell whether it is still the same dialog.
        QVERIFY(waitFor([&] {
            dialog = app.topDialog<corvane::CustomLogoutDialog>();
            return dialog != nullptr;
        }));
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Delete"));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(waitFor([&] { return app.toastText() == QStringLiteral("Not allowed"); }));
        // The dialog must stop being busy before the next press, or that press would be ignored
        // like the third one below.
        QVERIFY(waitFor([&] { return !dialog->isConfirmBusy(); }));
        QCOMPARE(app.topDialog<corvane::CustomLogoutDialog>(), dialog);
        QVERIFY(screen->isEditing());

        // The second press is busy until the answer: a third press sends nothing.
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(env.server->waitForHeld(remarktest::kJobDelete, 1));
        QVERIFY(dialog->isConfirmBusy());
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        // The two requests are the refused one and the held one, so the third press added none.
        QCOMPARE(env.server->requestsTo(remarktest::kJobDelete).size(), 2);
        QCOMPARE(env.server->lastRequest().body,
                 QByteArray(R"({"jobsheet_id":"55","remark_id":"7"})"));
        env.server->releaseHeld(remarktest::kJobDelete);
        QVERIFY(waitFor([&] { return !screen->isEditing(); }));
        QVERIFY(waitFor([&] { return app.topDialog<corvane::CustomLogoutDialog>() == nullptr; }));
        // The list answer still holds both remarks, so a count of 1 shows that the deleted remark
        // was taken out of the thread without relying on a reload.
        QCOMPARE(screen->bubbles().size(), 1);
    }

    // The status callback has the last word on a pick: the input, the controller and the follow-up
    // field change only when it answers true.
    void aRefusedStatusIsNotTaken() {
        Environment env;
        env.server->setAnswer(remarktest::kLeadList, FakeAnswer::json(remarktest::noRemarks()));
        bool answer = false;
        QStringList asked;
        // The captures are references so that the test can change the answer between two picks.
        // Both variables are declared before the screen, which holds a copy of this callback, and
        // so outlive it.
        auto update = [&answer, &asked](QString id, QString status) -> QCoro::Task<bool> {
            asked << id + QLatin1Char('/') + status;
            co_return answer;
        };
        auto screen = remarktest::makeScreen(Kind::Lead, QStringLiteral("9"),
                                             QStringLiteral("Pending"), update);
        QVERIFY(waitFor([&] { return screen->statusText() == QStringLiteral("Pending"); }));
        QCOMPARE(screen->controller()->selectedStatus.get(), QStringLiteral("Pending"));
        QVERIFY(!testsupport::runTask(screen->pickStatus(QStringLiteral("Callback Scheduled"))));
        QCOMPARE(screen->statusText(), QStringLiteral("Pending"));
        QCOMPARE(screen->controller()->selectedStatus.get(), QStringLiteral("Pending"));
        // "Pending" needs no follow-up, so a visible field here would mean that the refused status
        // had been applied after all.
        QVERIFY(!screen->showsFollowUpField());
        answer = true;
        QVERIFY(testsupport::runTask(screen->pickStatus(QStringLiteral("Callback Scheduled"))));
        QCOMPARE(screen->statusText(), QStringLiteral("Callback Scheduled"));
        QVERIFY(screen->showsFollowUpField());
        // The same status is asked about twice: a refusal is not remembered, and the owner's id is
        // passed along each time.
        QCOMPARE(asked, QStringList({"9/Callback Scheduled", "9/Callback Scheduled"}));
    }

    void registrationFollowsTheScreen() {
        Environment env;
        env.server->setAnswer(remarktest::kJobList, FakeAnswer::json(remarktest::noRemarks()));
        env.server->setAnswer(remarktest::kLeadList, FakeAnswer::json(remarktest::noRemarks()));
        auto& registry = platform::state::Registry::instance();
        {
            // Both owners have the id 3, so only the tag's prefix keeps their controllers apart in
            // the registry.
            auto job = remarktest::makeScreen(Kind::JobSheet, QStringLiteral("3"));
            auto lead = remarktest::makeScreen(Kind::Lead, QStringLiteral("3"));
            QVERIFY(job->controller() != lead->controller());
            QCOMPARE(registry.find<GenericRemarkController>(QStringLiteral("jobsheet_3")),
                     job->controller());
            // The two loads may arrive in either order, so each body is looked up by its path
            // rather than by position.
            QVERIFY(waitFor([&] { return env.server->requests().size() == 2; }));
            QCOMPARE(env.server->requestsTo(remarktest::kJobList).first().body,
                     QByteArray(R"({"jobsheet_id":"3"})"));
            QCOMPARE(env.server->requestsTo(remarktest::kLeadList).first().body,
                     QByteArray(R"({"lead_id":"3"})"));
            auto* empty = job->findChild<QLabel*>(QStringLiteral("emptyTitle"));
            QVERIFY(empty != nullptr);
            QCOMPARE(empty->text(), QStringLiteral("No remarks yet"));

            // Another owner loads its own remarks.
            job->updateOwner({.jobsheetId = QStringLiteral("4")}, std::nullopt);
            // The count includes the first load for id 3, so the second request is the one caused
            // by the change of owner.
            QVERIFY(env.server->waitForRequestsTo(remarktest::kJobList, 2));
            QCOMPARE(env.server->lastRequest().body, QByteArray(R"({"jobsheet_id":"4"})"));
        }
        // The inner block has ended and destroyed both screens, and their controllers have to
        // leave the registry with them.
        QVERIFY(!registry.isRegistered<GenericRemarkController>(QStringLiteral("jobsheet_3")));
        QVERIFY(!registry.isRegistered<GenericRemarkController>(QStringLiteral("lead_3")));
    }

    // Checks that one remark is sent once, however often sending is triggered while the first save
    // is still running.
    void typingAndSendingOnceOnly() {
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(remarktest::kJobList, FakeAnswer::json(remarktest::noRemarks()));
        env.server->setAnswer(remarktest::kJobSave,
                              FakeAnswer::json(remarktest::accepted()).heldBack());
        auto screen = remarktest::makeScreen(Kind::JobSheet, QStringLiteral("55"));
        QVERIFY(env.server->waitForRequestsTo(remarktest::kJobList, 1));
        QVERIFY(!screen->sendButton()->isEnabled());
        // Real key presses go through the editor, unlike setText in the other tests, so this also
        // covers the send button reacting to typing.
        QTest::keyClicks(screen->remarkField()->editor(), QStringLiteral("engine noise"));
        QCOMPARE(screen->remarkField()->text(), QStringLiteral("engine noise"));
        QVERIFY(screen->sendButton()->isEnabled());
        QTest::mouseClick(screen->sendButton(), Qt::LeftButton);
        QVERIFY(env.server->waitForHeld(remarktest::kJobSave, 1));
        QVERIFY(!screen->sendButton()->isEnabled());
        QTest::mouseClick(screen->sendButton(), Qt::LeftButton);
        // The button is disabled by now, so submit is also called directly to check that it guards
        // itself. The task is not awaited, as the held save is still open.
        platform::async::fireAndForget(screen->submit());
        // A round trip to the server gives a wrongly sent second save time to arrive before the
        // requests are counted.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.server->requestsTo(remarktest::kJobSave).size(), 1);
        QCOMPARE(env.server->lastRequest().body,
                 QByteArray(R"({"jobsheet_id":"55","remark":"engine noise"})"));
        // The new list must be in place before the save is released, because the reload follows at
        // once. Its capital letters differ from the typed text, which shows that the bubble comes
        // from the server and not from the input.
        env.server->setAnswer(
            remarktest::kJobList,
            FakeAnswer::json(R"({"status":1,"data":[{"id":9,"remark":"Engine Noise",)"
                             R"("profile_id":4,"time_ago":"just now"}]})"));
        env.server->releaseHeld(remarktest::kJobSave);
        QVERIFY(waitFor([&] { return screen->bubbles().size() == 1; }));
        QCOMPARE(bubbleTexts(*screen), QStringList({"Engine Noise"}));
        // The bubble can appear before submit has finished, so the test waits for the end before
        // it expects an empty field.
        QVERIFY(waitFor([&] { return !screen->isSubmitting(); }));
        QCOMPARE(screen->remarkField()->text(), QString());
    }
};

// The moc file included below is needed because a class with Q_OBJECT is declared in a source
// file, and it must come after that class.
VELKORA_TEST(GenericRemarkScreenTest)
#include "tst_generic_remark_screen.moc"
