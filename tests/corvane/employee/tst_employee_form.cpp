// The employee form and its page: what shows before and after both contacts are verified, the
// marks of the fields, what the keys do to the typed fields, the commission row, the
// experience slider, the form's own check, the files and labels it sends, the picked place,
// the add and edit roads against the API double, the question before typed input goes, and
// the add-employee actions that open it.
#include "support/test_registry.h"

#include "corvane/employee/employee_fixture.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/models/entity/search_location_places.h"
#include "corvane/my_app.h"
#include "corvane/screens/garage/garage_job_card_item.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/selection_error_widget.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/chips/employee_form_opener.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/imagesection/document_image.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/imagesection/generic_profile_image_section.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/employee/generic/generic_employee_form.h"
#include "corvane/widget/screen/employee/ui/employee_form.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using corvane::BorderTextField;
using corvane::EmployeeForm;
using corvane::GenericEmployeeController;
using corvane::GenericEmployeeForm;
using corvane::GenericOtpController;
using platform::state::Registry;
using MarkKind = GenericEmployeeForm::MarkKind;

// Lets the enum be stored in a test data column, as marks_data() does. The macro has to stand at
// global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(GenericEmployeeForm::MarkKind)

namespace {

// Serves as the answer for both the mobile and the e-mail code request. The user id 55 in these
// answers is the one addRoad() later expects as "employee_id" in the saved record.
const QByteArray kSent = R"({"status":1,"message":"OTP sent","user_id":55})";
// "verify_email" 0 means the e-mail step is still to come, so the name and e-mail fields appear
// after the mobile code.
const QByteArray kMobileVerified = R"({"status":1,"message":"Mobile verified","user_id":55,)"
                                   R"("verify_email":0,"user":{"id":55}})";
// Here the server already knows the e-mail as verified and sends name and address along, so the
// mobile code alone verifies both contacts.
const QByteArray kMobileAndEmailVerified =
    R"({"status":1,"message":"Mobile verified","user_id":55,"verify_email":1,)"
    R"("user":{"id":55,"username":"Kiran Rao","email":"kiran@example.com"}})";
const QByteArray kEmailVerified = R"({"status":1,"message":"Email verified","user_id":55})";

// Builds a place with just the parts that are given. An argument left as nullopt leaves its part
// unset, which is a different case from an empty text. The postal component is added when at least
// one of its two texts is there.
corvane::SearchLocationPlaces placeWith(std::optional<QString> formatted,
                                        std::optional<QString> display,
                                        std::optional<QString> postalLong,
                                        std::optional<QString> postalShort) {
    corvane::SearchLocationPlaces place;
    place.formattedAddress = formatted;
    if (display) {
        corvane::SearchLocationPlacesDisplayName name;
        name.text = display;
        place.displayName = name;
    }
    if (postalLong || postalShort) {
        corvane::SearchLocationPlacesAddressComponents postal;
        postal.longText = postalLong;
        postal.shortText = postalShort;
        postal.types = QList<QString>{QStringLiteral("postal_code")};
        place.addressComponents = QList<corvane::SearchLocationPlacesAddressComponents>{postal};
    }
    return place;
}

} // namespace

// The tests drive a real page inside a window with a navigator, while an API double answers the
// requests. page(), form() and c() look the page up afresh on each call, because pages open and
// close during a test and a kept pointer could outlive its page.
class EmployeeFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    // Lasts as long as the test object, not just one test, so the same file names are written
    // again from row to row. The folder is removed with the object.
    QTemporaryDir files;

    // Null when no page is open or when another kind of page lies on top, such as the place
    // search. Tests therefore use a null result for "the form has closed" and wait for a non-null
    // one after coming back.
    EmployeeForm* page() const { return qobject_cast<EmployeeForm*>(app->navigator.currentPage()); }
    GenericEmployeeForm* form() const { return page() ? page()->form() : nullptr; }
    // Goes through page() without a check, so it may be called only while the employee page is the
    // top one.
    GenericEmployeeController& c() const { return *page()->controller(); }

    // Without an id the page adds a new employee, with one it edits that employee. True once the
    // page is on top and visible; callers have to check it before they use form() or c().
    bool open(std::optional<QString> id = std::nullopt) {
        app->navigator.push(
            [id](const platform::nav::RouteSettings&) { return new EmployeeForm(id); },
            EmployeeForm::kPageName);
        return QTest::qWaitFor([this] { return page() != nullptr && page()->isVisible(); });
    }
    // A new employee's page with both contacts marked verified and the lists loaded.
    bool openVerified() {
        if (!open())
            return false;
        // The lists have to be there before the form is filled, since fillValid() takes the first
        // job title and the first type of the first permission group.
        testsupport::runTask(c().initialLoads());
        // Sets the flags directly and skips the codes. No user id comes in on this way, so a test
        // that needs one, such as oneSaveAtATime(), sets verifiedUserId itself.
        c().isMobileVerified.set(true);
        c().isEmailVerified.set(true);
        logouttest::drainEvents();
        return form()->sectionsShown();
    }
    // Finds a field by the label the user sees. The label is read as UTF-8 because some hold the
    // rupee sign. A wrong label gives a warning and null, which names the culprit before the
    // caller uses the result.
    BorderTextField* field(const char* label) const {
        BorderTextField* found = form()->field(QString::fromUtf8(label));
        if (!found)
            qWarning() << "no field" << label;
        return found;
    }
    // Sends real key events, so the field's filters and marks work as they do for a user. It does
    // not clear the field first; text that is there stays unless the test selects it.
    void type(const char* label, const QString& text) {
        BorderTextField* f = field(label);
        f->editor()->setFocus();
        QTest::keyClicks(f->editor(), text);
    }
    // The marks are dynamic properties of the field. A property that was never set reads as false,
    // so a field not yet marked counts as unmarked.
    static bool errorMark(QWidget* w) { return w->property("errorMark").toBool(); }
    static bool validMark(QWidget* w) { return w->property("validMark").toBool(); }
    // Creates a small real file, so that a picked path points at something that exists. The
    // content is no picture. Asking for the same name again overwrites the file and gives the same
    // path.
    QString file(const char* name) {
        const QString path = files.filePath(QString::fromLatin1(name));
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write("data");
        return path;
    }
    // Every field the form's check reads, filled so that it passes.
    void fillValid() {
        // Needs the loaded lists. Aadhaar, PAN, licence, salary and incentive stay empty, because
        // the check lets them be empty and objects only to bad content. The permission call is a
        // toggle: a second one with the same indexes takes the permission away again, which
        // eachRuleAlone() uses.
        GenericEmployeeController& e = c();
        e.setProfileImage(file("photo.jpg"));
        e.locationController.setText(u"Market Road, Pune"_qs);
        e.addressController.setText(u"12 Market Road"_qs);
        e.selectedJobTitle.set(e.jobTitleList.get().first());
        e.togglePermissionTypeSelected(0, 0);
        e.setCommissionYesNo(u"no"_qs);
    }
    QCoro::Task<> pressSubmit() {
        form()->submit();
        co_return;
    }
    void clickChip(const QString& label) {
        // A rebuilt palette's old chips go on the next turns.
        logouttest::drainEvents();
        for (auto* chip : form()->commissionPalette()->findChildren<corvane::ChoiceChip*>())
            if (chip->label() == label) {
                QTest::mouseClick(chip, Qt::LeftButton);
                // The palette acts on a click after a delay, and the fake clock does not move by
                // itself. Without this step the choice would not reach the controller. The return
                // right after it matters too, since the choice can rebuild the palette and leave
                // the list of chips stale.
                env->clock.advance(corvane::FormUIHelper::paletteClickDelayMs);
                return;
            }
        QFAIL("no such chip");
    }
    // Types both codes through the verification block.
    void verifyContacts(bool emailKnown) {
        // Walks the verification block as a user would. The four answers are set first because the
        // block sends its requests while the keys are still being typed.
        env->answer(u"send_resend_otp"_qs, kSent);
        env->answer(u"verify_phone"_qs, emailKnown ? kMobileAndEmailVerified : kMobileVerified);
        env->answer(u"send_resend_email_otp"_qs, kSent);
        env->answer(u"verify_email"_qs, kEmailVerified);
        corvane::GenericOtpVerificationView* view = form()->otpView();
        view->mobileField()->editor()->setFocus();
        QTest::keyClicks(view->mobileField()->editor(), u"9876543210"_qs);
        view->actionButton()->click();
        // The answers come in through the event loop, so each next field is waited for and not
        // expected at once.
        QTRY_VERIFY(view->phoneOtpInput()->isVisible());
        view->phoneOtpInput()->editor()->setFocus();
        QTest::keyClicks(view->phoneOtpInput()->editor(), u"1234"_qs);
        // The fourth digit completes the code: no button is pressed between typing it and the
        // verified flag.
        QTRY_VERIFY(c().isMobileVerified.get());
        if (emailKnown)
            return;
        // One verified contact is not enough to show the sections, and this is the moment on the
        // road where just the mobile is verified.
        QVERIFY(!form()->sectionsShown());
        QTRY_VERIFY(view->nameField()->isVisible());
        view->nameField()->editor()->setFocus();
        QTest::keyClicks(view->nameField()->editor(), u"Kiran Rao"_qs);
        view->emailField()->editor()->setFocus();
        QTest::keyClicks(view->emailField()->editor(), u"kiran@example.com"_qs);
        view->actionButton()->click();
        QTRY_VERIFY(view->emailOtpInput()->isVisible());
        // Returns after the last digit without waiting for the answer. The caller has to wait for
        // the sections, as addRoad() does.
        view->emailOtpInput()->editor()->setFocus();
        QTest::keyClicks(view->emailOtpInput()->editor(), u"5678"_qs);
    }

private slots:
    // The answers are in place before any page opens, because the controller starts loading both
    // lists on its own. The garage page goes underneath, so that closing the form has a page to
    // return to and page() turns null.
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        env->answer(u"employee_permission_list"_qs, employeetest::kPermissionAnswer);
        env->answer(u"employee_job_title_list"_qs, employeetest::kJobTitleAnswer);
        app = std::make_unique<logouttest::AppWindow>();
        QVERIFY(app->navigator.pushNamed(u"/garage"_qs));
    }
    // The window goes before the API double, so pages that are still open are torn down while the
    // double they talk to exists. The dialog lock and the two openers are static and would
    // otherwise carry over into the next test.
    void cleanup() {
        corvane::AppDialogHelper::resetLock();
        app.reset();
        env.reset();
        corvane::EmployeeFormOpener::install({});
        corvane::GarageJobCardItem::setEmployeeFormOpener({});
    }

    // Only the block until both contacts are verified; then the sections and the button.
    void sectionsFollowBothFlags() {
        // Walks through the flags one at a time. With just the mobile verified nothing is built;
        // the second flag builds the sections and shows the button. Taking a flag back hides them
        // again but does not destroy them, so input typed there is not lost with them.
        QVERIFY(open());
        bool titled = false;
        for (const QLabel* label : form()->findChildren<QLabel*>())
            titled = titled || label->text() == u"Add Employee"_qs;
        QVERIFY(titled);
        // The verification controller is registered under a tag of its own while the page is open.
        // The end of the test waits for it to go, since a page is deleted some event loop turns
        // after it leaves the navigator.
        QVERIFY(Registry::instance().isRegistered<GenericOtpController>(EmployeeForm::kOtpTag));
        QVERIFY(form()->otpView()->isVisible());
        QVERIFY(form()->sections() == nullptr);
        QVERIFY(!form()->submitButton()->isVisible());
        c().isMobileVerified.set(true);
        QVERIFY(form()->sections() == nullptr);
        QVERIFY(!form()->submitButton()->isVisible());
        // The next checks run without any event loop turn between, so the form has to react to the
        // flag within set() itself.
        c().isEmailVerified.set(true);
        QVERIFY(form()->sections()->isVisible());
        QVERIFY(form()->submitButton()->isVisible());
        QCOMPARE(form()->submitButton()->text(), u"Add Employee"_qs);
        QVERIFY(!page()->isEditMode());
        c().isMobileVerified.set(false);
        QVERIFY(!form()->sections()->isVisible());
        QVERIFY(!form()->submitButton()->isVisible());
        // The block goes with the page.
        app->navigator.back();
        QTRY_VERIFY(
            !Registry::instance().isRegistered<GenericOtpController>(EmployeeForm::kOtpTag));
    }

    // A touched kind shows its error once the field was touched or a submit was attempted, an
    // untouched kind only after an attempt, and a date not at all. When the error is shown it wins
    // over the valid mark. The valid mark does not wait for a touch or a submit.
    void marks_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("touched");
        QTest::addColumn<bool>("attempted");
        QTest::addColumn<MarkKind>("kind");
        QTest::addColumn<bool>("errorMark");
        QTest::addColumn<bool>("validMark");
        // error, valid, touched, attempted
        QTest::newRow("touched kind: untouched error before a submit")
            << true << false << false << false << MarkKind::touched << false << false;
        QTest::newRow("touched kind: touched error")
            << true << false << true << false << MarkKind::touched << true << false;
        QTest::newRow("touched kind: error after a submit")
            << true << false << false << true << MarkKind::touched << true << false;
        QTest::newRow("touched kind: valid")
            << false << true << true << false << MarkKind::touched << false << true;
        QTest::newRow("touched kind: valid and error")
            << true << true << true << false << MarkKind::touched << true << false;
        QTest::newRow("untouched kind: touched is ignored")
            << true << false << true << false << MarkKind::untouched << false << false;
        QTest::newRow("untouched kind: error after a submit")
            << true << false << false << true << MarkKind::untouched << true << false;
        QTest::newRow("untouched kind: valid before a submit")
            << false << true << false << false << MarkKind::untouched << false << true;
        QTest::newRow("date: never an error")
            << true << false << true << true << MarkKind::date << false << false;
        QTest::newRow("date: valid")
            << false << true << false << true << MarkKind::date << false << true;
        QTest::newRow("nothing set")
            << false << false << false << true << MarkKind::touched << false << false;
    }
    // marksOf() is a static function of its five arguments, so no page is opened and the table
    // checks the rule alone.
    void marks() {
        QFETCH(bool, error);
        QFETCH(bool, valid);
        QFETCH(bool, touched);
        QFETCH(bool, attempted);
        QFETCH(MarkKind, kind);
        QFETCH(bool, errorMark);
        QFETCH(bool, validMark);
        const GenericEmployeeForm::Marks marks =
            GenericEmployeeForm::marksOf(error, valid, touched, attempted, kind);
        QCOMPARE(marks.error, errorMark);
        QCOMPARE(marks.valid, validMark);
    }

    // What the keys do to the typed fields, and the marks they show while typing.
    void keysInTheTypedFields() {
        QVERIFY(openVerified());
        // Thirteen digits go in and twelve stay: the field refuses the last one rather than
        // marking the number as too long.
        type("Aadhaar Number", u"1234123412349"_qs);
        QCOMPARE(c().aadharController.text(), u"123412341234"_qs);
        QVERIFY(validMark(field("Aadhaar Number")));

        // The field turns small letters into capitals while typing, so the PAN passes its check
        // without the user holding Shift.
        type("PAN Number", u"abcde1234f"_qs);
        QCOMPARE(field("PAN Number")->editor()->text(), u"ABCDE1234F"_qs);
        QVERIFY(c().panValid.get());
        QVERIFY(!errorMark(field("PAN Number")));

        // Unlike the Aadhaar number, the pincode is not cut at its full length. Five digits are an
        // error, six are valid, and a seventh makes it an error again, so the mark has to follow
        // every key in both directions.
        type("Pincode", u"41100"_qs);
        QVERIFY(errorMark(field("Pincode")));
        QTest::keyClicks(field("Pincode")->editor(), u"1"_qs);
        QVERIFY(!errorMark(field("Pincode")));
        QVERIFY(validMark(field("Pincode")));
        QTest::keyClicks(field("Pincode")->editor(), u"2"_qs);
        QVERIFY(errorMark(field("Pincode")));

        // Letters are dropped wherever they come and the digits after them are kept, so "18a0b00"
        // leaves 18000.
        type("Salary (\u20B9)", u"18a0b00"_qs);
        QCOMPARE(c().salaryController.text(), u"18000"_qs);
        QVERIFY(validMark(field("Salary (\u20B9)")));

        // A bad licence is marked as soon as it is typed.
        type("Driving License No.", u"mh12"_qs);
        QCOMPARE(c().drivingLicenceController.text(), u"MH12"_qs);
        QVERIFY(errorMark(field("Driving License No.")));
        // Four more digits make MH123456, which passes. The error from "MH12" has to give way to
        // the valid mark without the field being left.
        QTest::keyClicks(field("Driving License No.")->editor(), u"3456"_qs);
        QVERIFY(validMark(field("Driving License No.")));
    }

    // "No" leaves the incentive alone in the left half; "Yes" with no amount fails the submit.
    void commissionRow() {
        // The row holds the commission and the incentive side by side. When the commission is
        // hidden, a spacer takes its half, so the incentive does not stretch across the whole row.
        QVERIFY(openVerified());
        QWidget* row = form()->findChild<QWidget*>(u"commissionRow"_qs);
        QWidget* spacer = form()->findChild<QWidget*>(u"commissionRowSpacer"_qs);
        clickChip(u"No"_qs);
        QCOMPARE(c().commissionYesNo.get(), u"no"_qs);
        QVERIFY(!field("Commission (%)")->isVisible());
        QVERIFY(field("Incentive (\u20B9)")->isVisible());
        QVERIFY(spacer->isVisible());
        // The right edge may pass the middle by one pixel, because halving an odd width rounds.
        QVERIFY(field("Incentive (\u20B9)")->geometry().right() <= row->width() / 2 + 1);

        clickChip(u"Yes"_qs);
        QCOMPARE(c().commissionYesNo.get(), u"yes"_qs);
        QVERIFY(field("Commission (%)")->isVisible());
        QVERIFY(!spacer->isVisible());
        // fillValid() ends by choosing "no", so "yes" has to be set again after it. The form is
        // then valid but for the empty commission amount, and the submit must stop before any
        // request is sent.
        fillValid();
        c().setCommissionYesNo(u"yes"_qs);
        form()->submit();
        QTRY_VERIFY(!form()->isSubmitting());
        QVERIFY(env->requestsTo(u"employee_add_update"_qs).isEmpty());
        QVERIFY(c().commissionError.get());
        QVERIFY(errorMark(field("Commission (%)")));
        // Choosing again clears the choice.
        clickChip(u"Yes"_qs);
        QCOMPARE(c().commissionYesNo.get(), QString());
    }

    // One slider step is half a year: three steps give 1.5, and four years stand at slider value
    // 8. The controller holds the years as a text with one decimal when the slider sets them, so
    // two years read "2.0".
    void experienceSlider() {
        QVERIFY(openVerified());
        QSlider* slider = form()->experienceSlider();
        slider->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(c().workExperience.get(), u"1.5"_qs);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(c().workExperience.get(), u"2.0"_qs);
        auto* years = form()->findChild<QLabel*>(u"experienceYears"_qs);
        QVERIFY(years->text().contains(u"<b>2.0</b> Years"_qs));
        // A click at the far end gives thirty years.
        QTest::mouseClick(slider, Qt::LeftButton, {},
                          QPoint(slider->width() - 1, slider->height() / 2));
        QCOMPARE(c().workExperience.get(), u"30.0"_qs);
        QTest::mouseClick(slider, Qt::LeftButton, {},
                          QPoint(slider->width() / 2, slider->height() / 2));
        QCOMPARE(c().workExperience.get(), u"15.0"_qs);
        // The binding works the other way too: a value set on the controller moves the slider.
        // Text that is no number puts it at zero, and a value without decimals such as "4" is read
        // as well.
        c().setWorkExperience(u"several"_qs);
        QCOMPARE(slider->value(), 0);
        c().setWorkExperience(u"4"_qs);
        QCOMPARE(slider->value(), 8);
    }

    // Each rule failing alone sets its flags; the press of Save says why with the rule's own
    // message, and the focus lands in the first marked field without opening its picker.
    void eachRuleAlone_data() {
        // The rule number picks the case in eachRuleAlone(). An empty focus column means the rule
        // has no field to look up by label, as with the photo and the question whether commission
        // applies; the focus check is then skipped.
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("message");
        QTest::newRow("photo") << 1 << QString() << u"Please upload profile image"_qs;
        QTest::newRow("location") << 2 << u"Search Location"_qs
                                  << u"Please select your location"_qs;
        QTest::newRow("address") << 3 << u"Full Address"_qs << u"Please enter your address"_qs;
        QTest::newRow("job title") << 4 << u"Job Title"_qs << u"Please select a job title"_qs;
        QTest::newRow("permissions")
            << 5 << u"Permissions"_qs << u"Please select at least one permission"_qs;
        QTest::newRow("aadhaar") << 6 << u"Aadhaar Number"_qs
                                 << u"Please enter a valid 12-digit Aadhar number"_qs;
        QTest::newRow("pan") << 7 << u"PAN Number"_qs
                             << u"Please enter a valid PAN number (e.g., ABCDE1234F)"_qs;
        QTest::newRow("licence") << 8 << u"Driving License No."_qs
                                 << u"Please enter a valid driving licence number"_qs;
        QTest::newRow("salary") << 9 << u"Salary (\u20B9)"_qs
                                << u"Please enter a valid salary amount"_qs;
        QTest::newRow("commission applicable")
            << 10 << QString() << u"Please select if commission is applicable"_qs;
        QTest::newRow("commission")
            << 11 << u"Commission (%)"_qs << u"Please enter a valid commission amount"_qs;
        QTest::newRow("incentive")
            << 12 << u"Incentive (\u20B9)"_qs << u"Please enter a valid incentive amount"_qs;
    }
    // Starts from a form that passes and breaks a single rule, so the message, the flag and the
    // focus can come from that rule alone. The values go straight into the controllers, past what
    // typing does to the fields.
    void eachRuleAlone() {
        QFETCH(int, rule);
        QFETCH(QString, focused);
        QFETCH(QString, message);
        QVERIFY(openVerified());
        fillValid();
        GenericEmployeeController& e = c();
        platform::state::Rx<bool>* flag = nullptr;
        switch (rule) {
        case 1:
            e.setProfileImage(std::nullopt);
            flag = &e.profileImageError;
            break;
        // Blanks alone count as no location, so the text is trimmed before it is judged.
        case 2:
            e.locationController.setText(u"  "_qs);
            flag = &e.locationError;
            break;
        case 3:
            e.addressController.clear();
            flag = &e.addressError;
            break;
        case 4:
            e.selectedJobTitle.set(std::nullopt);
            flag = &e.jobTitleError;
            break;
        // fillValid() granted this one permission; toggling it again leaves none.
        case 5:
            e.togglePermissionTypeSelected(0, 0);
            flag = &e.permissionError;
            break;
        case 6:
            e.aadharController.setText(u"12345678901"_qs);
            flag = &e.aadharError;
            break;
        // Ten characters as required, but the last one is a digit where a PAN ends with a letter.
        case 7:
            e.panController.setText(u"ABCDE12345"_qs);
            flag = &e.panError;
            break;
        // One digit short of the MH123456 that keysInTheTypedFields() shows as valid.
        case 8:
            e.drivingLicenceController.setText(u"MH12345"_qs);
            flag = &e.drivingLicenceError;
            break;
        case 9:
            e.salaryController.setText(u"12.5.1"_qs);
            flag = &e.salaryError;
            break;
        case 10:
            e.setCommissionYesNo(QString());
            flag = &e.commissionYesNoError;
            break;
        // The amount counts only when commission applies, so "yes" comes first. A negative number
        // is refused just like an empty one.
        case 11:
            e.setCommissionYesNo(u"yes"_qs);
            e.commissionController.setText(u"-4"_qs);
            flag = &e.commissionError;
            break;
        case 12:
            e.incentiveController.setText(u"abc"_qs);
            flag = &e.incentiveError;
            break;
        }
        QWidget* save = form()->submitButton();
        QVERIFY(save);
        // Presses the real button, so its wiring to the form's check is covered as well. The check
        // runs on past the click, so the test waits for it to end before reading any flag.
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!form()->isSubmitting());
        QVERIFY(flag->get());
        QVERIFY(e.validationAttempted.get());
        QCOMPARE(app->toastText(), message);
        QVERIFY(env->requestsTo(u"employee_add_update"_qs).isEmpty());
        // The other rules passed.
        int raised = 0;
        // Counts the raised flags of all twelve rules. Exactly one shows that breaking one rule
        // does not drag another along, and that fillValid() still satisfies the rest. A new rule
        // needs its flag added to this list.
        for (auto* other :
             {&e.profileImageError, &e.locationError, &e.addressError, &e.jobTitleError,
              &e.permissionError, &e.aadharError, &e.panError, &e.drivingLicenceError,
              &e.salaryError, &e.commissionYesNoError, &e.commissionError, &e.incentiveError})
            raised += other->get() ? 1 : 0;
        QCOMPARE(raised, 1);
        // The focus can arrive after the message, so it is waited for. A field with its own
        // dropdown open counts as reached too.
        if (!focused.isEmpty())
            QTRY_VERIFY(form()->field(focused)->editor()->hasFocus() ||
                        form()->field(focused)->isDropdownOpen());
        // Nothing opened over the form: no place search page, no permission sheet.
        logouttest::drainEvents();
        QVERIFY(page() != nullptr);
        QVERIFY(!app->overlays->topModalContent());
    }

    // The server matches files and labels by position, so both lists have to come out in the same
    // order and with the same length.
    void filesAndLabels_data() {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("labels");
        QTest::newRow("photo only")
            << QStringList{u"profile"_qs} << QStringList{u"photo.jpg"_qs} << u"profile"_qs;
        // Image and PDF of one document share a place. The later pick replaces the earlier one,
        // whichever kind it is, so a single file goes out under a single label.
        QTest::newRow("image then PDF of one document: the PDF")
            << QStringList{u"aadhar image"_qs, u"aadhar pdf"_qs} << QStringList{u"aadhar.pdf"_qs}
            << u"aadhar"_qs;
        QTest::newRow("PDF then image: the image") << QStringList{u"pan pdf"_qs, u"pan image"_qs}
                                                   << QStringList{u"pan.jpg"_qs} << u"pan"_qs;
        // Picked back to front on purpose: the order sent is fixed and does not follow the order
        // of picking.
        QTest::newRow("every kind in order")
            << QStringList{u"light bill"_qs, u"licence image"_qs, u"pan image"_qs,
                           u"aadhar image"_qs, u"profile"_qs}
            << QStringList{u"photo.jpg"_qs, u"aadhar.jpg"_qs, u"pan.jpg"_qs, u"dl.jpg"_qs,
                           u"bill.jpg"_qs}
            << u"profile,aadhar,pan,driving_licence,light_bill"_qs;
        // Three documents are added but two are sent, because the stored one has just a web
        // address and no new file. The label is repeated once per file to keep the two lists in
        // step.
        QTest::newRow("other documents: stored skipped, new sent")
            << QStringList{u"stored other"_qs, u"new other"_qs, u"new other pdf"_qs}
            << QStringList{u"other.jpg"_qs, u"other.pdf"_qs} << u"Other Document,Other Document"_qs;
    }
    void filesAndLabels() {
        QFETCH(QStringList, picks);
        QFETCH(QStringList, sent);
        QFETCH(QString, labels);
        QVERIFY(openVerified());
        for (const QString& pick : picks) {
            if (pick == u"profile"_qs)
                c().setProfileImage(file("photo.jpg"));
            else if (pick == u"aadhar image"_qs)
                page()->onDocumentImagePicked(file("aadhar.jpg"),
                                              corvane::EmployeeDocumentType::aadhar);
            else if (pick == u"aadhar pdf"_qs)
                page()->onDocumentPdfPicked(file("aadhar.pdf"),
                                            corvane::EmployeeDocumentType::aadhar);
            else if (pick == u"pan image"_qs)
                page()->onDocumentImagePicked(file("pan.jpg"), corvane::EmployeeDocumentType::pan);
            else if (pick == u"pan pdf"_qs)
                page()->onDocumentPdfPicked(file("pan.pdf"), corvane::EmployeeDocumentType::pan);
            else if (pick == u"licence image"_qs)
                page()->onDocumentImagePicked(file("dl.jpg"),
                                              corvane::EmployeeDocumentType::drivingLicense);
            else if (pick == u"light bill"_qs)
                c().setLightBillImage(file("bill.jpg"));
            else {
                // Other documents are kept in a list of their own, and each carries one of three
                // things: an address when it is stored already, an image file or a PDF file when
                // it is new.
                corvane::DocumentImage other;
                if (pick == u"stored other"_qs)
                    other.imageUrl = u"https://files.example/u/old.jpg"_qs;
                else if (pick == u"new other"_qs)
                    other.file = file("other.jpg");
                else
                    other.pdfFile = file("other.pdf");
                form()->documentSection()->getOtherDocumentsList().add(other);
            }
        }
        const auto [paths, joined] = form()->collectFiles();
        QStringList names;
        // Compares bare file names, since the temporary folder has a different path on each run.
        for (const QString& path : paths)
            names.append(QFileInfo(path).fileName());
        QCOMPARE(names, sent);
        QCOMPARE(joined, labels);
    }

    // Each row is an answer of the place search as a map, with the address and pincode the form
    // should take from it. The last column tells whether a place was chosen or the field was
    // cleared.
    void pickedPlace_data() {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("pincode");
        QTest::addColumn<bool>("placed");
        // Adds the same city, state, country and coordinates to every answer with a place. A key
        // passed in extra under another name, such as the pincode, stays as it is.
        const auto withPlace = [](const corvane::SearchLocationPlaces& place, QVariantMap extra) {
            extra.insert(u"place"_qs, QVariant::fromValue(place));
            extra.insert(u"city"_qs, u"Pune"_qs);
            extra.insert(u"state"_qs, u"Maharashtra"_qs);
            extra.insert(u"country"_qs, u"India"_qs);
            extra.insert(u"lat"_qs, 18.52);
            extra.insert(u"lng"_qs, 73.85);
            return extra;
        };
        // Both texts are given for the address and for the postal code, so the row shows which
        // goes first: the formatted address before the display name, and the long postal text
        // before the short one.
        QTest::newRow("formatted address, postal code long text")
            << withPlace(placeWith(u"Market Road, Pune"_qs, u"Market"_qs, u"411001"_qs, u"411"_qs),
                         {})
            << u"Market Road, Pune"_qs << u"411001"_qs << true;
        QTest::newRow("display name only, short text only")
            << withPlace(placeWith(std::nullopt, u"Shivaji Nagar"_qs, std::nullopt, u"411005"_qs),
                         {})
            << u"Shivaji Nagar"_qs << u"411005"_qs << true;
        QTest::newRow("a pincode key wins")
            << withPlace(placeWith(u"Camp, Pune"_qs, std::nullopt, u"411001"_qs, std::nullopt),
                         {{u"pincode"_qs, u"411040"_qs}})
            << u"Camp, Pune"_qs << u"411040"_qs << true;
        // A pick without a postal code has to empty the field. Keeping the old pincode would pair
        // it with an address it does not belong to.
        QTest::newRow("no postal code: pincode emptied")
            << withPlace(placeWith(u"Somewhere"_qs, std::nullopt, std::nullopt, std::nullopt), {})
            << u"Somewhere"_qs << QString() << true;
        // The answer has no place, so the address comes from its own key. The latitude is there
        // but holds no value, and it must end as an empty text and not as "0".
        QTest::newRow("no place: its formatted address")
            << QVariantMap{{u"formattedAddress"_qs, u"Typed Street 4"_qs},
                           {u"city"_qs, u"Pune"_qs},
                           {u"state"_qs, u"Maharashtra"_qs},
                           {u"country"_qs, u"India"_qs},
                           {u"lat"_qs, QVariant()}}
            << u"Typed Street 4"_qs << QString() << true;
        QTest::newRow("cleared") << QVariantMap{{u"cleared"_qs, true}} << QString() << QString()
                                 << false;
    }
    void pickedPlace() {
        QFETCH(QVariantMap, answer);
        QFETCH(QString, address);
        QFETCH(QString, pincode);
        QFETCH(bool, placed);
        QVERIFY(openVerified());
        // The old values differ from what any row expects, so a field that the pick forgets to
        // overwrite is noticed.
        GenericEmployeeController& e = c();
        // What an earlier pick left.
        e.pincodeController.setText(u"999999"_qs);
        e.pincodeValid.set(true);
        e.cityController.setText(u"Old"_qs);
        e.latitude.set(u"1"_qs);
        page()->onLocationPicked(answer);
        QCOMPARE(e.locationController.text(), address);
        QCOMPARE(e.addressController.text(), address);
        QCOMPARE(e.pincodeController.text(), pincode);
        // An emptied pincode is neither valid nor an error: the field goes back to unmarked and
        // does not block the save.
        QCOMPARE(e.pincodeValid.get(), !pincode.isEmpty());
        QVERIFY(!e.pincodeError.get());
        QCOMPARE(e.locationValid.get(), placed);
        QCOMPARE(e.addressValid.get(), placed);
        QCOMPARE(e.cityController.text(), placed ? u"Pune"_qs : QString());
        QCOMPARE(e.selectedState.get(), placed ? u"Maharashtra"_qs : QString());
        QCOMPARE(e.countryController.text(), placed ? u"India"_qs : QString());
        // The coordinates arrive as numbers and are kept as texts, 18.52 as "18.52". Without a
        // place the latitude of the earlier pick has to go as well.
        if (answer.contains(u"place"_qs)) {
            QCOMPARE(e.latitude.get(), u"18.52"_qs);
            QCOMPARE(e.longitude.get(), u"73.85"_qs);
        } else {
            QCOMPARE(e.latitude.get(), QString());
        }
    }

    // A new employee from the first code to the saved record, against the API double.
    void addRoad_data() {
        QTest::addColumn<bool>("emailKnown");
        QTest::newRow("mobile then e-mail code") << false;
        QTest::newRow("e-mail already verified") << true;
    }
    void addRoad() {
        QFETCH(bool, emailKnown);
        env->answer(u"employee_add_update"_qs, R"({"status":1,"message":"Employee added"})");
        QVariant closedWith;
        bool closed = false;
        // open() returns a task that ends when the page closes and carries the page's result. It
        // has to run beside the test, because the test itself fills in the page in the meantime.
        auto opening = EmployeeForm::open();
        // The task and both pointers are passed as parameters and not captured. Parameters are
        // moved into the coroutine's own frame, while captures would belong to the temporary
        // lambda and be gone after the first suspension. The two locals pointed at are written
        // when the page closes.
        platform::async::fireAndForget([](auto task, QVariant* out, bool* done) -> QCoro::Task<> {
            *out = co_await std::move(task);
            *done = true;
        }(std::move(opening), &closedWith, &closed));
        QTRY_VERIFY(page() != nullptr && page()->isVisible());
        // Both job titles of the canned answer have to be in before the dropdown is used further
        // down.
        QTRY_VERIFY(c().jobTitleList.get().size() == 2);
        verifyContacts(emailKnown);
        QTRY_VERIFY(form()->sectionsShown());
        QCOMPARE(c().verifiedUserId.get(), u"55"_qs);

        // The form, by keys and clicks.
        c().setProfileImage(file("photo.jpg"));
        BorderTextField* title = field("Job Title");
        QTest::mouseClick(title->editor(), Qt::LeftButton);
        QTRY_VERIFY(title->isDropdownOpen());
        // One step down and Return take the first entry, Mechanic with id 4, which the sent
        // "job_title_id" confirms.
        QTest::keyClick(title->editor(), Qt::Key_Down);
        QTest::keyClick(title->editor(), Qt::Key_Return);
        QTRY_VERIFY(c().selectedJobTitle.get().has_value());

        QTest::mouseClick(field("Search Location")->editor(), Qt::LeftButton);
        QTRY_VERIFY(corvane::LocationSearchScreen::isOpen());
        auto* search = qobject_cast<corvane::LocationSearchScreen*>(app->navigator.currentPage());
        QVERIFY(search);
        // Chooses a place as if it had been tapped in the results, so no search request is needed.
        // The search page then closes with its answer, and until it has gone page() is null; hence
        // the wait before the form is used again.
        search->selectPlace(
            placeWith(u"Market Road, Pune"_qs, std::nullopt, u"411001"_qs, std::nullopt));
        QTRY_COMPARE(c().locationController.text(), u"Market Road, Pune"_qs);
        QTRY_VERIFY(page() != nullptr);

        QTest::mouseClick(field("Permissions")->editor(), Qt::LeftButton);
        QWidget* card = nullptr;
        // The card is looked up in the window because the sheet lies over the page and is not part
        // of the form. The name holds the group and type index: 0 and 0 are group 1 and type 11,
        // sent below as "permission_id". The assignment is repeated until the card exists.
        QTRY_VERIFY((card = app->window.findChild<QWidget*>(u"permissionCard_0_0"_qs)) != nullptr);
        QTest::mouseClick(card, Qt::LeftButton);
        QTRY_COMPARE(c().selectedPermissionNames.get().size(), 1);
        if (auto* done = app->window.findChild<QAbstractButton*>(u"permissionsDone"_qs))
            done->click();
        // Moves the fake clock past the delay after which the dialog helper lets go of its lock,
        // which would not pass by itself.
        env->clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        QTRY_COMPARE(field("Permissions")->editor()->text(), u"1 permissions selected"_qs);

        type("Salary (\u20B9)", u"18000"_qs);
        clickChip(u"No"_qs);
        type("Aadhaar Number", u"123412341234"_qs);

        form()->submitButton()->click();
        QTRY_COMPARE(env->requestsTo(u"employee_add_update"_qs).size(), 1);
        const testsupport::RecordedRequest sentRequest =
            env->requestsTo(u"employee_add_update"_qs).first();
        // The record is saved under the user id that came with the verified codes, even though the
        // employee is new.
        QCOMPARE(sentRequest.field(u"employee_id"_qs), u"55"_qs);
        QCOMPARE(sentRequest.field(u"phoneno"_qs), u"9876543210"_qs);
        QCOMPARE(sentRequest.field(u"countryCode"_qs), u"+91"_qs);
        QCOMPARE(sentRequest.field(u"job_title_id"_qs), u"4"_qs);
        QCOMPARE(sentRequest.field(u"pin_code"_qs), u"411001"_qs);
        QCOMPARE(sentRequest.field(u"salary"_qs), u"18000"_qs);
        QCOMPARE(sentRequest.field(u"commission_yes_no"_qs), u"no"_qs);
        QCOMPARE(sentRequest.field(u"permission_id"_qs), u"[{\"1\":[\"11\"]}]"_qs);
        // The "status" field carries the file labels, so one label goes with the one image part
        // counted below.
        QCOMPARE(sentRequest.field(u"status"_qs), u"profile"_qs);
        QCOMPARE(sentRequest.partsNamed(u"image[]"_qs).size(), 1);
        // Name and e-mail are typed in the verification block on this road. On the other one they
        // come from the server's answer and are not checked here.
        if (!emailKnown) {
            QCOMPARE(sentRequest.field(u"username"_qs), u"Kiran Rao"_qs);
            QCOMPARE(sentRequest.field(u"email"_qs), u"kiran@example.com"_qs);
        }
        // A successful save closes the page by itself and hands true to whoever opened it.
        QTRY_VERIFY(closed);
        QCOMPARE(closedWith, QVariant(true));
        QTRY_VERIFY(page() == nullptr);

        // Opening again starts empty.
        QVERIFY(open());
        QVERIFY(!form()->sectionsShown());
        QCOMPARE(c().salaryController.text(), QString());
        QVERIFY(!c().profileImage.get().has_value());
        QCOMPARE(GenericOtpController::textOf(page()->otpController()->mobile), QString());
    }

    // A second press while the save is held sends nothing more.
    void oneSaveAtATime() {
        // The server receives the request but keeps back its answer until releaseHeld(). That
        // holds the form in the middle of a save for as long as the test needs.
        env->server.setAnswer(u"/api/employee_add_update"_qs,
                              testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        QVERIFY(openVerified());
        fillValid();
        c().verifiedUserId.set(u"55"_qs);
        form()->submitButton()->click();
        QVERIFY(env->server.waitForHeld(1));
        QVERIFY(!form()->submitButton()->isPressable());
        // While the save runs the place search does not open.
        QTest::mouseClick(field("Search Location")->editor(), Qt::LeftButton);
        logouttest::drainEvents();
        QVERIFY(!corvane::LocationSearchScreen::isOpen());
        // Calls submit() directly as well as clicking. The disabled button stops a click, but the
        // form needs its own guard for a submit that does not come through the button.
        form()->submit();
        form()->submitButton()->click();
        logouttest::drainEvents();
        QVERIFY(env->server.releaseHeld());
        QTRY_VERIFY(page() == nullptr);
        // Counted after the answer was released and the page closed, so a second save that had
        // merely been queued behind the first would show up here.
        QCOMPARE(env->requestsTo(u"employee_add_update"_qs).size(), 1);
    }

    // Editing: the stored contacts verified, the sections and their marks at once.
    void editRoad() {
        // Set before the page opens, because opening with an id starts the load.
        env->answer(u"garage_shop_employee_list"_qs,
                    employeetest::employeeAnswer(employeetest::storedEmployee()));
        QVERIFY(open(u"42"_qs));
        QVERIFY(page()->isEditMode());
        // No code is typed: the stored contacts count as verified, which is enough to show the
        // sections.
        QTRY_VERIFY(form()->sectionsShown());
        QCOMPARE(form()->submitButton()->text(), u"Update Employee"_qs);
        bool titled = false;
        for (const QLabel* label : form()->findChildren<QLabel*>())
            titled = titled || label->text() == u"Edit Employee"_qs;
        QVERIFY(titled);
        corvane::GenericOtpVerificationView* view = form()->otpView();
        QTRY_VERIFY(view->mobileBadge()->isVisible());
        QVERIFY(view->emailBadge()->isVisible());
        QCOMPARE(page()->otpController()->userId.get(), u"42"_qs);
        // Loading a stored employee counts as an attempted check, so the fields show their marks
        // at once instead of waiting for a first submit.
        QTRY_VERIFY(c().validationAttempted.get());
        QVERIFY(validMark(field("Aadhaar Number")));
        QVERIFY(validMark(field("Search Location")));
        QVERIFY(validMark(form()->dateField(u"Birth Date"_qs)));
        // The stored address has blanks around it and is trimmed. A later image, also labelled as
        // profile but with a blank address, must not replace the photo.
        QCOMPARE(c().profileImageUrl.get(), u"https://files.example/u/photo.jpg"_qs);
        QCOMPARE(c().aadharImageUrl.get(), u"https://files.example/u/aadhar-front.jpg"_qs);
        // Counts the types granted in groups the catalogue knows: 12 and 21. Type 11 is false, 22
        // is null, and 91 sits in a group that the catalogue lacks.
        QCOMPARE(field("Permissions")->editor()->text(), u"2 permissions selected"_qs);
        QTRY_VERIFY(form()->profileSection()->hasPhoto());
        // The three slots show what is stored.
        QTRY_COMPARE(form()->documentSection()->getImageCount(), 3);

        // A bad PAN is marked while it is typed.
        BorderTextField* pan = field("PAN Number");
        pan->editor()->setFocus();
        // Selecting first makes the keys replace the stored PAN; otherwise they would be added to
        // it.
        pan->editor()->selectAll();
        QTest::keyClicks(pan->editor(), u"abc"_qs);
        QVERIFY(errorMark(pan));
        QVERIFY(c().panError.get());
    }

    // Two ways to end without an employee: a failed request, and a successful one whose list is
    // empty. Both have to be told to the user in the same way.
    void failedEditLoad_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":0})") << 500;
        QTest::newRow("empty data") << QByteArray(R"({"status":1,"data":[]})") << 200;
    }
    void failedEditLoad() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        env->answer(u"garage_shop_employee_list"_qs, answer, status);
        QVERIFY(open(u"12"_qs));
        QTRY_COMPARE(app->toastText(), u"Failed to load employee data"_qs);
        QVERIFY(!form()->sectionsShown());
        // The sections are not built at all, so an employee that could not be loaded cannot be
        // overwritten with an empty form. The verification block stays as the only content.
        QVERIFY(form()->sections() == nullptr);
        QVERIFY(!form()->submitButton()->isVisible());
        QVERIFY(form()->otpView()->isVisible());
    }

    // The add-employee actions: the chip's "Add New" and the job card's.
    // A field typed into makes Esc and the arrow ask "Discard changes?", where "Keep Editing"
    // stays with the input; an untouched form leaves at once.
    void backAsksBeforeTypedInputGoes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byArrow");
        QTest::newRow("typed, Esc") << "12 Market Road" << false;
        QTest::newRow("typed, the arrow") << "12 Market Road" << true;
        QTest::newRow("untouched, the arrow") << "" << true;
    }
    void backAsksBeforeTypedInputGoes() {
        QFETCH(QString, typed);
        QFETCH(bool, byArrow);
        // The flags and lists set while opening do not count as typed input, or the untouched row
        // would be asked as well.
        QVERIFY(openVerified());
        if (!typed.isEmpty())
            type("Full Address", typed);
        if (byArrow) {
            auto* arrow = page()->findChild<QToolButton*>(u"appBarBack"_qs);
            QVERIFY(arrow);
            QTest::mouseClick(arrow, Qt::LeftButton);
        } else {
            // The key goes to the field that has the input, so it has to find its way from there
            // up to the page.
            QTest::keyClick(field("Full Address")->editor(), Qt::Key_Escape);
        }
        // Nothing was typed, so the page closes without a question and there is no dialog to look
        // for.
        if (typed.isEmpty()) {
            QTRY_VERIFY(page() == nullptr);
            return;
        }
        const QString name = QString::fromLatin1(corvane::UnsavedInputGuard::dialogName);
        corvane::CustomLogoutDialog* dialog = nullptr;
        // The dialog appears some event loop turns after the key or click, so it is looked up by
        // name until it is there.
        QTRY_VERIFY((dialog = app->window.findChild<corvane::CustomLogoutDialog*>(name)) !=
                    nullptr);
        QCOMPARE(dialog->confirmButton()->text(), u"Discard"_qs);
        QCOMPARE(dialog->cancelButton()->text(), u"Keep Editing"_qs);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        // Looked up again by name, because the pointer from before may not be used once the dialog
        // has been deleted.
        QTRY_VERIFY(app->window.findChild<corvane::CustomLogoutDialog*>(name) == nullptr);
        QVERIFY(page() != nullptr);
        QCOMPARE(c().addressController.text(), typed);
    }

    void openersOpenTheForm() {
        // Installs the openers for both places that offer the action. They are hooks, so the chip
        // and the job card need not know the form; cleanup() takes them out again.
        corvane::MyApp::installEmployeeFormOpeners();
        QVERIFY(corvane::EmployeeFormOpener::opener());
        corvane::EmployeeFormOpener::opener()();
        QTRY_VERIFY(page() != nullptr);
        QVERIFY(!page()->isEditMode());
        // The first page has to be gone before the second action runs, or its page would be
        // mistaken for the one the job card opens.
        app->navigator.back();
        QTRY_VERIFY(page() == nullptr);

        const corvane::GarageJobCardItem item(corvane::GarageJobCardItem::Context{});
        // Started without waiting for its end, since the test has to look at the page while it is
        // open.
        platform::async::fireAndForget(item.addEmployee());
        QTRY_VERIFY(page() != nullptr);
        // The route has the same name as when the form is opened directly, so both roads lead to
        // the same page.
        QCOMPARE(app->navigator.currentRoute(), EmployeeForm::kPageName);
    }
};

VELKORA_TEST(EmployeeFormTest)
#include "tst_employee_form.moc"
