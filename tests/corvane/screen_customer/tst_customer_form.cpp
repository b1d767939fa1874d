/*
 * Drives the customer form through its real widgets against a fake server, then checks what it
 * shows, which requests it sent and whether its page closed. A case first sets the answers for the
 * save and list paths, then types and presses, and reads the outcome from the page, the toast and
 * the recorded requests. The form asks the list path for three things: to load a customer by id,
 * to match a typed mobile, and to learn whether a save with no usable answer was stored. Held
 * answers and a movable clock let a case stop at a chosen moment, so the order of queueing,
 * pressing, releasing and waiting matters.
 */
#include "support/discard_dialog.h"
#include "support/lost_answer_rows.h"
#include "support/test_registry.h"

#include "customer_form_fixture.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/save_guard.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/speech_text_field.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

using custbooktest::entry;
using custbooktest::FormFixture;
using custbooktest::kList;
using custbooktest::kSave;
using custbooktest::settle;
using testsupport::FakeAnswer;

namespace {

// Builds a list answer with status 1 and a single row. The id is the number 41, while the edit
// right travels as text: add_by is "user" or "business" and add_update_check is "true" or "false".
QByteArray oneCustomer(const char* addBy, const char* addUpdateCheck) {
    boost::json::object row;
    row["id"] = 41;
    row["username"] = "Ravi Kumar";
    row["phoneno"] = "9876543210";
    row["add_by"] = addBy;
    row["add_update_check"] = addUpdateCheck;
    boost::json::object answer;
    answer["status"] = 1;
    answer["data"] = boost::json::array{row};
    return hometest::jsonText(answer);
}

// A missing key and a value that is not text both give an empty string, so a customer_id sent as
// the number 41 would not compare equal to "41". The request must carry a JSON object as its body.
QString bodyText(const testsupport::RecordedRequest& request, const char* key) {
    const auto* value = request.jsonBody->as_object().if_contains(key);
    return value && value->is_string() ? QString::fromStdString(std::string(value->as_string()))
                                       : QString();
}

} // namespace

class CustomerFormTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row. The state reset
    // here is reached through static calls and not through the fixture, so what one row left
    // behind would otherwise reach the next.
    void init() {
        corvane::FormValidationUX::submitAttempted().set(false);
        corvane::SaveGuard::reset();
        // A dialog's lock is let go on the clock after it closes; each case starts free.
        corvane::AppDialogHelper::resetLock();
    }

    void titlesAndBlocks_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("inquiry");
        QTest::newRow("with inquiry") << "Add Customer & Inquiry" << true;
        QTest::newRow("customer only") << "Add Customer" << false;
    }
    void titlesAndBlocks() {
        QFETCH(QString, title);
        QFETCH(bool, inquiry);
        FormFixture f(title);
        QCOMPARE(f.pageTitle(), title);
        // The title is the sole input that differs between the rows, so it is the title that
        // decides whether the inquiry block is built.
        QCOMPARE(f.find("inquiryBlock") != nullptr, inquiry);
        QVERIFY(f.find("customerFormRefresh") != nullptr);
        QCOMPARE(f.saveButton()->text(), QStringLiteral("Register Customer"));
        // An add form opens with the required fields marked.
        QVERIFY(f.s().mobileError.get());
        QVERIFY(f.find<corvane::BorderTextField>("customerNameField")->hasError());
    }

    void editFormLoadsTheCustomer() {
        // The last argument, false, leaves the form unopened. Opening it with an id sends the list
        // request at once, so the answer has to be queued before openForm is called.
        FormFixture f(QStringLiteral("Add Customer"), std::nullopt, false);
        const QString path = QStringLiteral("/api/") + kList;
        f.env.server.queueAnswer(path,
                                 FakeAnswer::json(oneCustomer("business", "true")).heldBack());
        f.openForm(QStringLiteral("Add Customer"), QStringLiteral("41"));
        QVERIFY(f.env.server.waitForHeld(path, 1));
        // The title passed in was "Add Customer"; the id "41" turns both the page title and the
        // button into "Edit Customer".
        QCOMPARE(f.pageTitle(), QStringLiteral("Edit Customer"));
        QCOMPARE(f.saveButton()->text(), QStringLiteral("Edit Customer"));
        QVERIFY(f.find("customerFormRefresh") == nullptr);
        QCOMPARE(bodyText(f.env.requestsTo(kList).first(), "customer_id"), QStringLiteral("41"));
        // Can be relied on because the answer is still held. With a free answer, loading might be
        // over before this check ran.
        QVERIFY(f.c->isLoading.get());
        f.env.server.releaseHeld(path);
        QVERIFY(QTest::qWaitFor([&f] { return !f.c->isLoading.get(); }, 5000));
        QCOMPARE(f.s().ownerName.text(), QStringLiteral("Ravi Kumar"));
    }

    void typingAndSavingAddsTheCustomer() {
        FormFixture f;
        f.answer(kSave, R"({"status":1,"message":"Customer added successfully"})");
        // A typed mobile can be looked up in the list. Empty data gives that lookup nobody to
        // select, so the save stays an add.
        f.answer(kList, R"({"status":1,"data":[]})");
        f.type("customerNameField", QStringLiteral("Ravi Kumar"));
        f.type("customerEmailField", QStringLiteral("ravi@mail.com"));
        f.type("customerMobileField", QStringLiteral("9876543210"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        // Nothing waits between the two clicks, so this one arrives while the first save is still
        // under way. The single recorded save below shows that it sent nothing.
        QTest::mouseClick(f.saveButton(), Qt::LeftButton); // a quick second click
        QVERIFY(QTest::qWaitFor([&f] { return f.page->isDone(); }, 5000));
        QCOMPARE(f.page->value(), QVariant(true));
        const auto saves = f.env.requestsTo(kSave);
        QCOMPARE(saves.size(), 1);
        QCOMPARE(bodyText(saves.first(), "mobile_number"), QStringLiteral("9876543210"));
        QCOMPARE(bodyText(saves.first(), "name"), QStringLiteral("Ravi Kumar"));
        QCOMPARE(bodyText(saves.first(), "email"), QStringLiteral("ravi@mail.com"));
        // An add differs from an edit by having no customer_id key at all. The object is asked
        // directly, because bodyText would also give an empty string for a key that is present but
        // holds a number.
        QVERIFY(!saves.first().jsonBody->as_object().contains("customer_id"));
    }

    // Esc or the arrow on the customer page: a name typed makes it ask "Discard changes?",
    // where "Keep Editing" stays with the input and "Discard" leaves; an empty form leaves at
    // once.
    void backAsksBeforeTypedInputIsDropped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("by");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("left");
        QTest::newRow("empty form, Esc: leaves") << ""
                                                 << "Esc"
                                                 << "" << true;
        QTest::newRow("name typed, Esc, Keep Editing") << "Ravi"
                                                       << "Esc"
                                                       << "Keep Editing" << false;
        QTest::newRow("name typed, Esc, Discard") << "Ravi"
                                                  << "Esc"
                                                  << "Discard" << true;
        QTest::newRow("name typed, the arrow, Keep Editing") << "Ravi"
                                                             << "arrow"
                                                             << "Keep Editing" << false;
        QTest::newRow("empty form, the arrow: leaves") << ""
                                                       << "arrow"
                                                       << "" << true;
    }
    void backAsksBeforeTypedInputIsDropped() {
        QFETCH(QString, typed);
        QFETCH(QString, by);
        QFETCH(QString, choice);
        QFETCH(bool, left);
        // Opening is put off so that another page can be pushed first; the form then lies on top
        // of it and has somewhere to go back to.
        FormFixture f(QStringLiteral("Add Customer"), std::nullopt, false);
        // The page the form was opened from.
        f.window->navigator.push([](const platform::nav::RouteSettings&) { return new QWidget; },
                                 QStringLiteral("below"));
        f.openForm(QStringLiteral("Add Customer"));
        // Keys go to the active window.
        f.window->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window->window));
        auto* name = f.find<corvane::BorderTextField>("customerNameField");
        QVERIFY(name);
        if (!typed.isEmpty())
            f.type("customerNameField", typed);
        if (by == QLatin1String("arrow")) {
            auto* arrow = f.find<QToolButton>("appBarBack");
            QVERIFY(arrow && arrow->isVisible());
            QTest::mouseClick(arrow, Qt::LeftButton);
        } else {
            // Esc is sent to the inner line edit, as it would be with the cursor in the field, so
            // the key has to get from there to the page.
            QTest::keyClick(name->findChild<QLineEdit*>(), Qt::Key_Escape);
        }
        settle();
        testsupport::answerDiscardDialog(&f.window->window, choice);
        // A failed check inside a helper returns from the helper alone. Without this test the case
        // would run on and report later failures that hide the first one.
        if (QTest::currentTestFailed())
            return;
        settle();
        if (left) {
            QTRY_VERIFY(f.page->isDone());
        } else {
            QVERIFY(!f.page->isDone());
            // Staying means more than an open page: the same form must be on top again, with the
            // dialog gone and the typed name untouched.
            QCOMPARE(f.window->navigator.currentPage(), f.form.data());
            QCOMPARE(f.s().ownerName.text(), typed);
        }
    }

    // The mobile is valid, so the two-letter name "Ra" is what stops the save. The fault must show
    // in the shake, on the field, in the list of faulty fields and in the toast, with no request
    // sent.
    void aShortNameShakesAndSendsNothing() {
        FormFixture f;
        f.type("customerMobileField", QStringLiteral("9876543210"));
        f.type("customerNameField", QStringLiteral("Ra"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        settle();
        auto* shake = f.form->form()->shakeKey();
        // The shake may have ended while the events settled. A finished animation is no longer
        // running but keeps its current time, so a time above 0 also proves that it started.
        QVERIFY(shake->animation()->state() == QAbstractAnimation::Running ||
                shake->animation()->currentTime() > 0);
        auto* name = f.find<corvane::BorderTextField>("customerNameField");
        QVERIFY(name->hasError());
        QVERIFY(corvane::FormValidationUX::faultyFields(f.form).contains(name));
        QCOMPARE(f.count(kSave), 0);
        QVERIFY(f.page && !f.page->isDone());
        // The check's toast, held back while it ran, is said once it failed.
        QVERIFY(!f.toast().isEmpty());
        // The toast must give the failed check's own reason and not the general message about
        // marked fields.
        QVERIFY(f.toast() != corvane::FormValidationUX::markedFieldsMessage);
    }

    // No name is typed here. Choosing the customer the list returns for the mobile is enough for
    // the save to pass, and it turns the add form into an edit of that customer.
    void aMatchedMobileEditsThatCustomer() {
        FormFixture f;
        f.answer(kList, oneCustomer("business", "true"));
        f.answer(kSave, R"({"status":1})");
        f.type("customerMobileField", QStringLiteral("9876543210"));
        // The lookup does not go out on the keystroke itself but after a delay on the test clock.
        // Moving the clock by 500 makes it due without a real wait.
        f.env.clock.advance(500);
        QVERIFY(QTest::qWaitFor([&f] { return f.s().selectedCustomer.get().has_value(); }, 5000));
        settle();
        QCOMPARE(f.saveButton()->text(), QStringLiteral("Edit Customer"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&f] { return f.count(kSave) == 1; }, 5000));
        // The row's numeric id 41 goes back to the server as the text "41".
        QCOMPARE(bodyText(f.env.requestsTo(kSave).first(), "customer_id"), QStringLiteral("41"));
    }

    // Either condition is enough for the right to edit: "user" with "false" may edit, "business"
    // with "true" may edit, and "business" with "false" may not.
    void editRight_data() {
        QTest::addColumn<QByteArray>("addBy");
        QTest::addColumn<QByteArray>("check");
        QTest::addColumn<bool>("editable");
        QTest::newRow("added by the customer, check false")
            << QByteArray("user") << QByteArray("false") << true;
        QTest::newRow("added by the business, check false")
            << QByteArray("business") << QByteArray("false") << false;
        QTest::newRow("added by the business, check true")
            << QByteArray("business") << QByteArray("true") << true;
    }
    void editRight() {
        QFETCH(QByteArray, addBy);
        QFETCH(QByteArray, check);
        QFETCH(bool, editable);
        FormFixture f(QStringLiteral("Add Customer & Inquiry"), std::nullopt, false);
        f.answer(kList, oneCustomer(addBy.constData(), check.constData()));
        f.openForm(QStringLiteral("Add Customer & Inquiry"), QStringLiteral("41"));
        QVERIFY(QTest::qWaitFor([&f] { return f.c->selectedCustomer.get().has_value(); }, 5000));
        settle();
        QCOMPARE(f.form->canEdit(), editable);
        auto* name = f.find<corvane::BorderTextField>("customerNameField");
        // The right has to reach each widget as well as canEdit(): for "business" with "false" the
        // name field is read-only and the status chip is locked.
        QCOMPARE(name->editor()->isReadOnly(), !editable);
        auto* status = f.find<corvane::StatusDropDownChip>("leadStatusChip");
        QVERIFY(status);
        QCOMPARE(status->isLocked(), !editable);

        // A chip can be removed whether or not the block may be edited.
        f.c->inquiryList.assignAll({QStringLiteral("OIL CHANGE")});
        settle();
        auto* remove = f.find<QToolButton>("removeInquiryButton");
        QVERIFY(remove);
        // click() does nothing on a disabled button, so the emptied list below also shows that the
        // button stays enabled when the form may not be edited.
        remove->click();
        settle();
        QVERIFY(f.c->inquiryList.get().isEmpty());
    }

    // Walks through four states in one form: no group shows the registration type, "Duties &
    // Taxes" shows the tax type instead and drops the customer name, "Cash-in-hand" shows neither
    // type field, and clearing the group brings back the opening state.
    void groupDecidesTheRegistrationBlock() {
        FormFixture f;
        // Groups and types are put straight into the observable lists, so this case needs no
        // server answers. The settle that follows lets the widgets catch up before they are looked
        // for.
        f.lists->groupNameList.assignAll(custbooktest::fixtureGroups());
        f.c->registrationTypes.assignAll(custbooktest::fixtureTypes());
        settle();
        QVERIFY(f.find("registrationTypeField"));
        QVERIFY(!f.find("taxTypeField"));

        f.c->onGroupNameSuggestionTap(entry(5, QStringLiteral("Duties & Taxes")));
        settle();
        // This pointer is good only until the next group is chosen, since the tax field then
        // leaves the form. Look fields up again after each change.
        auto* tax = f.find<corvane::BorderTextField>("taxTypeField");
        QVERIFY(tax);
        QVERIFY(!f.find("registrationTypeField"));
        QVERIFY(!f.find("customerNameField"));

        // Goes from one group to another without clearing in between, so the change itself has to
        // take the tax field away.
        f.c->onGroupNameSuggestionTap(entry(8, QStringLiteral("Cash-in-hand")));
        settle();
        QVERIFY(!f.find("taxTypeField"));
        QVERIFY(!f.find("registrationTypeField"));

        auto* clear = f.find<QToolButton>("groupClearButton");
        QVERIFY(clear && clear->isVisible());
        clear->click();
        settle();
        QVERIFY(!f.c->selectedGroupId.get());
        QVERIFY(f.find("registrationTypeField"));
        QVERIFY(f.find("customerNameField"));
    }

    void inquiryBlockAddsWithTheButton() {
        FormFixture f(QStringLiteral("Add Customer & Inquiry"));
        f.type("inquiryField", QStringLiteral("oil change"));
        // The text is already in capitals while it is being typed, before the button adds it; the
        // list then receives it in that form.
        QCOMPARE(f.c->inquiryController.text(), QStringLiteral("OIL CHANGE"));
        QTest::mouseClick(f.find<QToolButton>("addInquiryButton"), Qt::LeftButton);
        settle();
        QCOMPARE(f.c->inquiryList.get(), QStringList{QStringLiteral("OIL CHANGE")});
        QVERIFY(f.find("inquiryChip"));
    }
    // A form closed while its save runs owns that save's answer alone: a form opened and
    // typed in meanwhile is another form. Its own save goes at once, the late answer (a
    // success or a refusal) changes none of its fields, its page or the toast, and its own
    // answer closes it.
    void aLateAnswerLeavesTheNextFormAlone_data() {
        QTest::addColumn<QByteArray>("late");
        QTest::newRow("saved") << QByteArray(
            R"({"status":1,"message":"Customer added successfully"})");
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Mobile already used"})");
    }
    void aLateAnswerLeavesTheNextFormAlone() {
        QFETCH(QByteArray, late);
        FormFixture f;
        const QString path = QStringLiteral("/api/") + kSave;
        f.answer(kList, R"({"status":1,"data":[]})");
        // Both answers are held and are handed out in queue order: the first form's save gets the
        // late one, the second form's save gets "Second saved".
        f.env.server.queueAnswer(path, FakeAnswer::json(late).heldBack());
        f.env.server.queueAnswer(
            path, FakeAnswer::json(R"({"status":1,"message":"Second saved"})").heldBack());
        f.type("customerNameField", QStringLiteral("First Customer"));
        f.type("customerMobileField", QStringLiteral("9876543210"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QVERIFY(f.env.server.waitForHeld(path, 1));

        // Kept aside because f.page stands for the second form's page once openForm has run.
        const auto firstPage = f.page;
        // A name has been typed, yet no discard dialog is answered here: while its save is
        // running, the form closes on Esc at once.
        QTest::keyClick(&f.window->window, Qt::Key_Escape);
        QTRY_VERIFY(firstPage->isDone());
        settle();
        f.openForm(QStringLiteral("Add Customer"));
        f.type("customerNameField", QStringLiteral("Second Customer"));
        f.type("customerMobileField", QStringLiteral("9123456780"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        // Two held requests mean the second form's save reached the server while the first was
        // still unanswered, so a running save blocks its own form and not the next one.
        QVERIFY(f.env.server.waitForHeld(path, 2));
        // The page stack and the toast are noted before the release, so that any change the late
        // answer makes shows up as a difference.
        const QStringList stack = f.window->navigator.stackNames();
        const QString toast = f.toast();

        // Releases the older held answer, which belongs to the closed form; the second release
        // further down lets the open form's own answer through.
        QVERIFY(f.env.server.releaseHeld(path));
        // The checks below expect nothing to change, so they would also pass if the late answer
        // had not arrived yet. A full round trip after the release gives it time to come in.
        QVERIFY(f.env.server.roundTrip());
        settle();
        QCOMPARE(f.s().ownerName.text(), QStringLiteral("Second Customer"));
        QCOMPARE(f.s().mobile.text(), QStringLiteral("9123456780"));
        QCOMPARE(f.window->navigator.stackNames(), stack);
        QVERIFY(f.form && !f.page->isDone());
        QCOMPARE(f.toast(), toast);

        QVERIFY(f.env.server.releaseHeld(path));
        QTRY_VERIFY(f.page->isDone());
        QCOMPARE(f.page->value(), QVariant(true));
        QCOMPARE(f.toast(), QStringLiteral("Second saved"));
        const auto saves = f.env.requestsTo(kSave);
        QCOMPARE(saves.size(), 2);
        QCOMPARE(bodyText(saves.last(), "name"), QStringLiteral("Second Customer"));
    }
    // A status the save's test neither accepts nor reads as refused ("1" as text, true,
    // "true", none) says nothing of what was stored: the list is asked, and the customer it
    // lists is the save's own success, stored once; no toast with an empty reason or a success
    // text shown as an error. A refusal keeps its message, and the next press sends at once.
    void anUnreadableStatusIsChecked_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("savesAfterPressingAgain");
        // Shorter than the "Customer added successfully" in some of the answers, so this text
        // shows that the toast comes from the check of the list and not from the unreadable
        // answer.
        const QString added = QStringLiteral("Customer added");
        QTest::newRow("status 1 as text")
            << QByteArray(R"({"status":"1","message":"Customer added successfully"})") << added
            << 1;
        QTest::newRow("status true") << QByteArray(R"({"status":true})") << added << 1;
        QTest::newRow("status true as text") << QByteArray(R"({"status":"true"})") << added << 1;
        QTest::newRow("no status")
            << QByteArray(R"({"message":"Customer added successfully"})") << added << 1;
        QTest::newRow("refused") << QByteArray(
                                        R"({"status":0,"message":"Mobile already registered"})")
                                 << QStringLiteral("Mobile already registered") << 2;
    }
    void anUnreadableStatusIsChecked() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(int, savesAfterPressingAgain);
        corvane::SaveGuard::reset();
        FormFixture f;
        // The queued answer serves the first save and the answer set on the next line serves later
        // ones. A save wrongly repeated would therefore meet a refusal and also raise the count.
        f.env.server.queueAnswer(QStringLiteral("/api/") + kSave, FakeAnswer::json(answer));
        f.answer(kSave, R"({"status":0,"message":"Mobile already registered"})");
        // The row carries the same name and mobile that are typed below, so the check recognises
        // the customer as stored. The clock is not moved after the typing, unlike in
        // aMatchedMobileEditsThatCustomer, where that turns the form into an edit.
        f.answer(kList, oneCustomer("business", "true"));
        f.type("customerNameField", QStringLiteral("Ravi Kumar"));
        f.type("customerMobileField", QStringLiteral("9876543210"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QTRY_COMPARE(f.toast(), toast);
        QTRY_VERIFY(!f.c->isLoading.get());
        QCOMPARE(f.count(kSave), 1);
        // A count of 1 marks the rows where the check settled the save: the page is closed and
        // there is no button left to press. The refused row expects 2, the first save plus the
        // second press.
        if (savesAfterPressingAgain == 1) {
            QTRY_VERIFY(f.page->isDone());
            QCOMPARE(f.page->value(), QVariant(true));
            return;
        }
        QVERIFY(!f.page->isDone());
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QTRY_COMPARE(f.count(kSave), savesAfterPressingAgain);
    }

    // A new customer's save whose answer never came is not called failed: the list is asked
    // whether the customer is stored. Found: the save's own success. Nothing: the form keeps
    // what was typed, and pressing again sends once more. No check possible: the press sends
    // nothing again (the double counts 1, 2, 1 saves).
    // The list refused the check (status 0, with an empty "data"): that says nothing of what is
    // stored, so the save is unconfirmed, never "did not go through" (pressing again then would
    // store it twice).
    void aRefusedCheckCannotTell() {
        corvane::SaveGuard::reset();
        FormFixture f;
        const QString path = QStringLiteral("/api/") + kSave;
        const FakeAnswer saved =
            FakeAnswer::json(R"({"status":1,"message":"Customer added successfully"})");
        f.env.server.queueAnswer(path, saved.cutShortInstead());
        // A second save, if one were sent, would succeed and close the page, so both the count of
        // 1 and the open page below would catch it.
        f.env.server.setAnswer(path, saved);
        f.answer(kList, R"({"status":0,"message":"Database is down","data":[]})");
        f.type("customerNameField", QStringLiteral("Ravi Kumar"));
        f.type("customerMobileField", QStringLiteral("9876543210"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QTRY_COMPARE(f.toast(), corvane::SaveGuard::kUnconfirmed);
        QTRY_VERIFY(!f.c->isLoading.get());
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.c->isLoading.get());
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.count(kSave), 1);
        QVERIFY(!f.page->isDone());
    }

    void aLostAnswerIsCheckedNotRepeated_data() {
        // These names must match the texts compared in the test body. A name that matches neither
        // "time limit" nor "cut body" falls through to the dropped connection.
        testsupport::addLostAnswerRows({QStringLiteral("time limit"), QStringLiteral("cut body"),
                                        QStringLiteral("dropped connection")});
    }
    void aLostAnswerIsCheckedNotRepeated() {
        QFETCH(QString, fault);
        QFETCH(QString, check);
        corvane::SaveGuard::reset();
        FormFixture f;
        const QString path = QStringLiteral("/api/") + kSave;
        const FakeAnswer saved =
            FakeAnswer::json(R"({"status":1,"message":"Customer added successfully"})");
        if (fault == QLatin1String("time limit"))
            f.env.server.queueAnswer(path, FakeAnswer::silent());
        else if (fault == QLatin1String("cut body"))
            f.env.server.queueAnswer(path, saved.cutShortInstead());
        else
            f.env.server.queueAnswer(path, saved.droppedInstead());
        f.env.server.setAnswer(path, saved);
        // Three outcomes of the check: a matching row, a readable list with status 1 and no rows,
        // and an error page with status 500 that cannot be read as a list. Only the second one
        // proves that nothing was stored.
        if (check == QLatin1String("found"))
            f.answer(kList, oneCustomer("business", "true"));
        else if (check == QLatin1String("nothing"))
            f.answer(kList, R"({"status":1,"data":[]})");
        else
            f.env.server.setAnswer(QStringLiteral("/api/") + kList,
                                   FakeAnswer::raw("<html>down</html>", "text/html", 500));
        f.type("customerNameField", QStringLiteral("Ravi Kumar"));
        f.type("customerMobileField", QStringLiteral("9876543210"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        // The request must have reached the server before the clock moves. If the clock moved
        // first, the limit would not run out for this request, and the silent answer would never
        // end it.
        QVERIFY(f.env.server.waitForRequestsTo(path, 1));
        if (fault == QLatin1String("time limit"))
            f.env.clock.advance(corvane::ApiHelper::kRequestTimeLimit.count());

        if (check == QLatin1String("found")) {
            QTRY_VERIFY(f.page->isDone());
            QCOMPARE(f.page->value(), QVariant(true));
            QCOMPARE(f.toast(), QStringLiteral("Customer added"));
            // The list alone proves the success; the save was not sent a second time to get it.
            QCOMPARE(f.count(kSave), 1);
            return;
        }
        const QString said = check == QLatin1String("nothing") ? corvane::SaveGuard::kNotStored
                                                               : corvane::SaveGuard::kUnconfirmed;
        QTRY_COMPARE(f.toast(), said);
        QVERIFY(!f.page->isDone());
        QCOMPARE(f.s().ownerName.text(), QStringLiteral("Ravi Kumar"));
        QCOMPARE(f.s().mobile.text(), QStringLiteral("9876543210"));
        // The toast can appear before loading has ended, and a press during a running save sends
        // nothing, so the second press waits for this.
        QTRY_VERIFY(!f.c->isLoading.get());

        // Puts another text in the toast. Without it, the later check for kUnconfirmed would pass
        // on the message left by the first press.
        corvane::ModernToast::showSuccess(QStringLiteral("marker"));
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        if (check == QLatin1String("nothing")) {
            QTRY_VERIFY(f.page->isDone());
            // The first save lost its answer and the list showed nothing stored, so the second
            // press sends again, gets the success set for later saves and closes the page: 2 in
            // all.
            QCOMPARE(f.count(kSave), 2);
            return;
        }
        QTRY_VERIFY(!f.c->isLoading.get());
        QTRY_COMPARE(f.toast(), corvane::SaveGuard::kUnconfirmed);
        // A save sent by the second press might still be on its way. The round trip gives it time
        // to be recorded before the count is taken.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.count(kSave), 1);
        QVERIFY(!f.page->isDone());
    }
};

// Registers the class with the test runner. The .moc include that follows is needed because a
// Q_OBJECT class is declared in this source file and not in a header.
VELKORA_TEST(CustomerFormTest)
#include "tst_customer_form.moc"
