// The checks a lead passes before it is sent: the order of the steps on each path (one toast,
// one mark, earlier marks as their steps set them, typed values kept), the patterns, where the
// paths differ, the call-status rules, the demo cap and the first marks of a blank form.
#include "lead_fixture.h"

#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using namespace leadtest;
using corvane::GenericOtpController;
using Flag = corvane::SalesmenLeadForm::Flag;

namespace {

// One way to break the passing lead, and the mark its step raises.
struct Break {
    std::function<void(Home&)> apply;
    // Returns a reference so that a test can raise the flag as well as read it. The lambdas below
    // spell out Flag& because a deduced return type would drop the reference.
    std::function<Flag&(Home&)> mark;
};

// The table is const, so operator[] returns a copy, and for an unknown key an empty Break whose
// functions throw when called. Each name in the order lists below must therefore have an entry
// here. The marks stay valid after the copy is gone, since they refer into the controller.
const QMap<QString, Break>& breaks() {
    static const QMap<QString, Break> table = {
        {"username",
         {[](Home& h) { h.loginUsername()->setText(QStringLiteral("  ")); },
          [](Home& h) -> Flag& { return h.usernameError(); }}},
        {"mobile",
         {[](Home& h) { h.mobile()->setText(QStringLiteral("980000050")); },
          [](Home& h) -> Flag& { return h.mobileError(); }}},
        {"email",
         {[](Home& h) { h.loginEmail()->setText(QStringLiteral("ravi@patel.e")); },
          [](Home& h) -> Flag& { return h.loginEmailError(); }}},
        {"photo",
         {[](Home& h) { h.boardImageChecker = [] { return false; }; },
          [](Home& h) -> Flag& { return h.boardImageError; }}},
        {"name",
         {[](Home& h) { h.businessNameController->clear(); },
          [](Home& h) -> Flag& { return h.businessNameError; }}},
        {"nature",
         {[](Home& h) { h.selectedBusinessCategoryId.reset(); },
          [](Home& h) -> Flag& { return h.natureOfBusinessError; }}},
        {"core",
         {[](Home& h) { h.selectedBusinessSubCategoryId.reset(); },
          [](Home& h) -> Flag& { return h.coreBusinessError; }}},
        {"service",
         {[](Home& h) { h.selectedServiceIds.clear(); },
          [](Home& h) -> Flag& { return h.serviceNameError; }}},
        {"location",
         {[](Home& h) { h.businessLocationController->clear(); },
          [](Home& h) -> Flag& { return h.businessLocationError; }}},
        {"pan",
         {[](Home& h) { h.panNumberController->setText(QStringLiteral("abcde1234f")); },
          [](Home& h) -> Flag& { return h.panNumberError; }}},
        {"status",
         {[](Home& h) { h.selectedCallStatuses.clear(); },
          [](Home& h) -> Flag& { return h.callStatusError; }}},
        {"remark",
         {[](Home& h) { h.remarkController->clear(); },
          [](Home& h) -> Flag& { return h.remarkError; }}},
        {"cap",
         {[](Home& h) {
              // The cap step needs both values: the count is typed into the form, while the limit
              // is saved through Constants, outside the controller. 3 against 2 gives the "(3)
              // exceeds maximum allowed (2)" toast.
              h.createJobsheetController->setText(QStringLiteral("3"));
              corvane::Constants::saveMaxEmployeeJobSheetCreate(2);
          },
          [](Home& h) -> Flag& { return h.createJobsheetError; }}},
    };
    return table;
}

// The steps of each path in their order.
const QStringList kOtpOrder = {"username", "mobile", "email",   "photo",    "name",
                               "nature",   "core",   "service", "location", "pan",
                               "status",   "remark", "cap"};
// Against the OTP path, the photo comes first, the mobile number comes before the username, and
// there is no location step: 12 steps instead of 13. A step added to or moved in a validator must
// be changed in its list too, as runStep derives the earlier marks from it.
const QStringList kLeadOrder = {"photo", "mobile",  "username", "email",  "name",   "nature",
                                "core",  "service", "pan",      "status", "remark", "cap"};

// Both validators are coroutines; runTask drives the chosen one to its end and hands back whether
// the lead passed.
bool check(Home& home, bool withOtp) {
    return testsupport::runTask(withOtp ? home.validateFields() : home.validateEditLeadFields());
}

// Builds the rows for runStep: one that breaks nothing, then one for each step of the path. Only
// the username and mobile texts depend on the path, so a single table holds the toasts for both.
void stepColumns(bool withOtp) {
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("toast");
    const QMap<QString, QString> toasts = {
        {"username", withOtp ? "Please enter username" : "Please enter Your Full Name"},
        {"mobile", withOtp ? "Please enter a valid 10-digit Phone Number"
                           : "Mobile number must be 10 digits for India"},
        {"email", "Please enter a valid email address"},
        {"photo", "Please add Card/Board Image"},
        {"name", "Please enter Business Name"},
        {"nature", "Please select Nature of Business"},
        {"core", "Please select Core Business"},
        {"service", "Please select Service Name"},
        {"location", "Please enter location"},
        {"pan", "Please enter a valid PAN Number"},
        {"status", "Please select Call Status."},
        {"remark", "Remark is required for the selected status"},
        {"cap", "Demo Jobcard Provide (3) exceeds maximum allowed (2)"},
    };
    // An empty step name stands for the untouched lead, and an empty toast for no message at all.
    QTest::newRow("passes") << QString() << QString();
    for (const QString& step : withOtp ? kOtpOrder : kLeadOrder)
        QTest::newRow(qPrintable(step)) << step << toasts.value(step);
}

// Breaks one step and checks: the toast, its mark up, the marks of every step before it
// cleared by their own pass, the typed business name still there.
void runStep(bool withOtp) {
    QFETCH(QString, broken);
    QFETCH(QString, toast);
    Environment env;
    auto home = salesmentest::placedController();
    fillPassingLead(*home);
    const QStringList order = withOtp ? kOtpOrder : kLeadOrder;
    // Raising the marks first is what makes the later look at them useful: a mark that is down
    // afterwards was cleared by its step, not just never set.
    for (const QString& step : order)
        breaks()[step].mark(*home).set(true);
    // Applied after the lead is filled, so this step is the only one that can stop the check.
    if (!broken.isEmpty())
        breaks()[broken].apply(*home);
    const bool passed = check(*home, withOtp);
    QCOMPARE(passed, broken.isEmpty());
    QCOMPARE(env.app->toastText(), toast);
    // The passing row ends here, because an empty name has no entry in the table and no place in
    // the order.
    if (broken.isEmpty())
        return;
    // Only steps before the broken one are looked at. With "email" broken on the OTP path, mid(0,
    // 2) gives username and mobile, whose marks must both be down; with "cap" broken, twelve steps
    // come before it and only the PAN mark is still up.
    QVERIFY(breaks()[broken].mark(*home).get());
    // A passing PAN leaves its mark as it was; every other passed step clears its own.
    for (const QString& step : order.mid(0, order.indexOf(broken)))
        QVERIFY2(breaks()[step].mark(*home).get() == (step == QLatin1String("pan")),
                 qPrintable(step));
    // The "name" break empties this field itself, so that row is left out.
    if (broken != QLatin1String("name"))
        QCOMPARE(home->businessNameController->text(), QStringLiteral("Patel Motors"));
    // Covers both directions at once: the remark is empty in the row that cleared it and still
    // filled in the others.
    QCOMPARE(home->remarkController->text().isEmpty(), broken == QLatin1String("remark"));
}

} // namespace

// Nearly every test starts from fillPassingLead, changes one thing and runs check(), so a refusal
// can be put down to that change. An empty expected toast means the lead must pass. Paths that
// share a rule are run in one loop, and paths that differ have a toast column each; the blank-form
// test calls triggerInitialValidation instead.
class LeadChecksTest : public QObject {
    Q_OBJECT

private slots:
    void otpPathSteps_data() { stepColumns(true); }
    void otpPathSteps() { runStep(true); }
    void leadPathSteps_data() { stepColumns(false); }
    void leadPathSteps() { runStep(false); }

    // The e-mail pattern on both paths; the PAN upper case only, empty allowed; the loaded
    // Aadhaar and driving-licence numbers (no field on the form) are not checked.
    void patterns_data() {
        // The e-mail is required and the PAN is optional, so an empty text fails in the first
        // column and passes in the second. The e-mail rows leave the PAN empty, and the PAN rows
        // use an accepted e-mail, so one field decides each row.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("pan");
        QTest::addColumn<bool>("passes");
        QTest::newRow("one-letter ending") << "ravi@patel.e"
                                           << "" << false;
        QTest::newRow("no at sign") << "ravi.patel.example"
                                    << "" << false;
        QTest::newRow("empty e-mail") << ""
                                      << "" << false;
        QTest::newRow("PAN lower case") << "ravi@patel.example"
                                        << "abcde1234f" << false;
        QTest::newRow("PAN upper case") << "ravi@patel.example"
                                        << "ABCDE1234F" << true;
        QTest::newRow("PAN empty") << "ravi@patel.example"
                                   << "" << true;
    }
    void patterns() {
        QFETCH(QString, email);
        QFETCH(QString, pan);
        QFETCH(bool, passes);
        // Each path gets a fresh environment and controller, so no toast or mark from the first
        // run can reach the second.
        for (bool withOtp : {true, false}) {
            Environment env;
            auto home = salesmentest::placedController();
            fillPassingLead(*home);
            home->loginEmail()->setText(email);
            home->panNumberController->setText(pan);
            // Set in every row, so the passing rows also show that these two values do not stop a
            // lead.
            home->aadharNumberController->setText(QStringLiteral("12345"));
            home->drivingLicenceNumberController->setText(QStringLiteral("GJ0123456"));
            QCOMPARE(check(*home, withOtp), passes);
        }
    }

    // Where the paths differ: the nature of business without its options, the location, the
    // owner's country.
    void pathDifferences_data() {
        // The two toast columns hold the expected result for each path, and an empty one means
        // that path accepts the lead. In the last row both refuse and only the wording differs.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("otpToast");
        QTest::addColumn<QString>("leadToast");
        QTest::newRow("nature options not loaded") << "no nature options"
                                                   << ""
                                                   << "Please select Nature of Business";
        QTest::newRow("empty location") << "no location"
                                        << "Please enter location"
                                        << "";
        QTest::newRow("UAE owner, 9 digits") << "uae"
                                             << ""
                                             << "";
        QTest::newRow("India owner, 9 digits") << "india9"
                                               << "Please enter a valid 10-digit Phone Number"
                                               << "Mobile number must be 10 digits for India";
    }
    void pathDifferences() {
        QFETCH(QString, change);
        QFETCH(QString, otpToast);
        QFETCH(QString, leadToast);
        for (bool withOtp : {true, false}) {
            Environment env;
            auto home = salesmentest::placedController();
            fillPassingLead(*home);
            // The owner's loaded phone, which the form does not show, plays no part.
            home->ownerPhoneController->setText(QStringLiteral("123"));
            if (change == QLatin1String("no nature options")) {
                // Options and choice are both removed. With no options to choose from, the OTP
                // path lets the missing choice through, while the lead path still asks for it. The
                // "nature" break in the table removes only the choice, and there both paths
                // refuse.
                home->customListController->businessCategoryList.clear();
                home->selectedBusinessCategoryId.reset();
            } else if (change == QLatin1String("no location")) {
                home->businessLocationController->clear();
            } else if (change == QLatin1String("uae")) {
                // The owner's country decides the accepted length: nine digits pass for AE, while
                // the nine digits of the last row are refused for the country the lead is filled
                // with.
                home->loginSelectedCountry().set(
                    corvane::CountryList::byIsoCode(QStringLiteral("AE")));
                home->mobile()->setText(QStringLiteral("501234567"));
            } else {
                home->mobile()->setText(QStringLiteral("980000050"));
            }
            const QString expected = withOtp ? otpToast : leadToast;
            QCOMPARE(check(*home, withOtp), expected.isEmpty());
            QCOMPARE(env.app->toastText(), expected);
        }
    }

    // The needs of the chosen statuses, and which toast comes first with remark, follow-up
    // date and demo count all empty.
    void callStatusRules_data() {
        // The whole label counts, not a part of it: "Call back" stops at the remark, but "Not
        // available - call back" stops at the follow-up date. One status that needs nothing does
        // not excuse another, so "Ringing/Busy" passes alone and is refused together with
        // "Interested".
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("toast");
        QTest::newRow("ringing/busy alone") << QStringList{"Ringing/Busy"} << "";
        QTest::newRow("call back alone")
            << QStringList{"Call back"} << "Remark is required for the selected status";
        QTest::newRow("not available, call back")
            << QStringList{"Not available - call back"}
            << "Follow-up Date is required for the selected status";
        QTest::newRow("demo jobcard provided, no response")
            << QStringList{"No response / Demo Jobcard Provided"}
            << "Please provide Demo Jobcard count";
        QTest::newRow("a status without a name")
            << QStringList{QString()} << "Remark is required for the selected status";
        QTest::newRow("any one status needing a remark")
            << QStringList{"Ringing/Busy", "Interested"}
            << "Remark is required for the selected status";
    }
    void callStatusRules() {
        QFETCH(QStringList, names);
        QFETCH(QString, toast);
        // A lead passing every other check, its remark left empty.
        Environment env;
        auto home = salesmentest::placedController();
        fillPassingLead(*home);
        home->remarkController->clear();
        QList<corvane::TelecallerStatusTelecallerCallStatus> chosen;
        // A null QString marks the status without a name, which is built with an id only. Named
        // ones take the next position as their id, so two names get 1 and 2.
        for (const QString& name : names)
            chosen.append(name.isNull() ? corvane::TelecallerStatusTelecallerCallStatus{.id = 9}
                                        : status(chosen.size() + 1, name));
        home->selectedCallStatuses.assignAll(chosen);
        QCOMPARE(check(*home, false), toast.isEmpty());
        QCOMPARE(env.app->toastText(), toast);
    }

    // A follow-up date is one picked in this form: a loaded last follow-up date is not enough.
    void followUpNeedsAPickedDate() {
        Environment env;
        auto home = salesmentest::placedController();
        fillPassingLead(*home);
        home->selectedCallStatuses.assignAll({status(5, QStringLiteral("Follow Up"))});
        // With the remark filled, the missing date is the only thing left to stop the check.
        home->remarkController->setText(QStringLiteral("r"));
        home->lastFollowUpDate.set(QStringLiteral("2025-03-01"));
        QVERIFY(!check(*home, false));
        QCOMPARE(env.app->toastText(),
                 QStringLiteral("Follow-up Date is required for the selected status"));
        QVERIFY(home->followUpDateError.get());
        // Nothing else changes between the two checks, so the picked date alone turns the refusal
        // into a pass.
        home->setFollowUpDateTime(QDateTime(QDate(2025, 3, 20), QTime(11, 0)));
        QVERIFY(check(*home, false));
    }

    // The demo cap, read again at every check, whatever the statuses.
    void demoCap_data() {
        // A cap of 0 means no limit, so 50 passes. Otherwise only a count above the cap is
        // refused: 2 against 2 passes and 3 does not. Text that is not a number is not compared,
        // and " 3 " is trimmed before it is compared and shown.
        QTest::addColumn<int>("cap");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("statusName");
        QTest::addColumn<QString>("toast");
        QTest::newRow("cap 0") << 0 << "50"
                               << "Demo Jobcard Provided"
                               << "";
        QTest::newRow("count equal to the cap") << 2 << "2"
                                                << "Demo Jobcard Provided"
                                                << "";
        QTest::newRow("above the cap") << 2 << "3"
                                       << "Demo Jobcard Provided"
                                       << "Demo Jobcard Provide (3) exceeds maximum allowed (2)";
        QTest::newRow("not a number") << 2 << "abc"
                                      << "Demo Jobcard Provided"
                                      << "";
        QTest::newRow("above the cap, no demo status")
            << 2 << " 3 "
            << "Interested"
            << "Demo Jobcard Provide (3) exceeds maximum allowed (2)";
    }
    void demoCap() {
        QFETCH(int, cap);
        QFETCH(QString, count);
        QFETCH(QString, statusName);
        QFETCH(QString, toast);
        Environment env;
        auto home = salesmentest::placedController();
        fillPassingLead(*home);
        home->selectedCallStatuses.assignAll({status(7, statusName)});
        home->createJobsheetController->setText(count);
        corvane::Constants::maxEmployeeJobSheetCreate = 99; // the stored value is read again
        corvane::Constants::saveMaxEmployeeJobSheetCreate(cap);
        // Set back to 99 after the save, so the in-memory value is wrong when the check starts. A
        // count of 3 would pass against 99; the refusal with "(2)" shows that the stored cap was
        // read.
        corvane::Constants::maxEmployeeJobSheetCreate = 99;
        QCOMPARE(check(*home, false), toast.isEmpty());
        QCOMPARE(env.app->toastText(), toast);
        // The mark must agree with the toast, so an accepted count leaves the field unmarked.
        QCOMPARE(home->createJobsheetError.get(), !toast.isEmpty());
    }

    // The first marks of a blank form: every required field marked, optional ones left plain;
    // a location whose parts are known keeps its marks.
    void initialPass_data() {
        QTest::addColumn<bool>("partsKnown");
        QTest::newRow("nothing known") << false;
        QTest::newRow("city, state and country set") << true;
    }
    void initialPass() {
        QFETCH(bool, partsKnown);
        Environment env;
        auto home = salesmentest::placedController();
        if (partsKnown) {
            // Only the three parts are filled and the location text stays empty, so the parts
            // alone decide the location marks.
            home->businessCity.set(QStringLiteral("Ahmedabad"));
            home->businessState.set(QStringLiteral("Gujarat"));
            home->businessCountry.set(QStringLiteral("India"));
        }
        // Raised beforehand so that both rows tell something: with nothing known the pass must
        // take it down and raise the error, and with the parts known it must leave it up.
        home->businessLocationSuccess.set(true);
        // The first pass does not apply the PAN pattern: this text ends with the success mark and
        // no error.
        home->panNumberController->setText(QStringLiteral("abc"));
        home->triggerInitialValidation();
        QVERIFY(home->showValidation.get());
        QVERIFY(home->businessNameError.get() && !home->businessNameSuccess.get());
        QVERIFY(home->usernameError().get() && home->mobileError().get());
        QVERIFY(home->loginEmailError().get() && home->callStatusError.get());
        QVERIFY(home->ownerPhoneError.get() && home->natureOfBusinessError.get());
        // A blank optional field gets neither mark, unlike a required one, which gets the error.
        QVERIFY(!home->businessEmailError.get() && !home->businessEmailSuccess.get());
        QVERIFY(!home->websiteError.get() && !home->websiteSuccess.get());
        QVERIFY(!home->panNumberError.get() && home->panNumberSuccess.get());
        QCOMPARE(home->businessLocationError.get(), !partsKnown);
        QCOMPARE(home->businessLocationSuccess.get(), partsKnown);
        // The first pass only sets marks; a toast belongs to the checks made on sending.
        QVERIFY(!env.app->toastText().size());
    }
};

VELKORA_TEST(LeadChecksTest)
#include "tst_lead_checks.moc"
