// Renders the contact verification block on the partner screen to
// gallery/contact_verification_*.png beside this test program, for people to check the looks:
// the partner screen as it opens to add a partner, the code sent with its countdown, both
// contacts verified as badges, and the mobile edit open. Each state also checks that every
// control a user can reach has a name for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"
#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"
#include "corvane/widget/screen/profile/ui/partner_profile.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using corvane::PartnerProfile;

namespace {

QString contactVerificationPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("contact_verification_") + name);
}

// The shown controls of `root` that have no accessible name.
QStringList unnamedVerificationControls(QWidget* root) {
    // An empty result means that the check passed. Otherwise each entry has the form
    // class#objectName, for instance "QPushButton#saveButton", which is enough to find the widget
    // from the failure message.
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // isVisible is false for a widget inside a hidden parent too, so controls belonging to
        // another state of the block are not reported until that state is shown.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        // Restricts the check to buttons, line edits and the code input. Other widgets that take
        // focus, such as a scroll area, are passed over.
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<corvane::CustomOtpInput*>(widget) != nullptr;
        // A name made of blanks counts as missing because it is trimmed first.
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

} // namespace

// Each test starts with a new fake server and window from init, with the partner page pushed on
// top of "/garage". The single test, states, then takes one page through four states in a fixed
// order, and save checks the names and writes a picture after each. A new state has to be added
// with the state before it in mind, since nothing is rebuilt in between.
class ContactVerificationGalleryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    // Gives null while another page is on top, because the cast fails. The wait in init relies on
    // that.
    PartnerProfile* page() const {
        return qobject_cast<PartnerProfile*>(app->navigator.currentPage());
    }
    // Pending events are handled first so that layout and visibility are up to date for both the
    // check and the picture. A failed check marks the test as failed and returns from this helper
    // only, so the steps after the call still run.
    void save(const QString& name) {
        logouttest::drainEvents();
        const QStringList unnamed = unnamedVerificationControls(page());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_qs)));
        QVERIFY(app->window.grab().save(contactVerificationPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<logouttest::AppWindow>();
        app->window.resize(420, 760);
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/garage")));
        app->navigator.push([](const platform::nav::RouteSettings&) { return new PartnerProfile; },
                            QStringLiteral("/partnerprofile"));
        QVERIFY(QTest::qWaitFor([this] { return page() != nullptr && page()->isVisible(); }));
        // Moves the fake clock by the page's own delay constant, so work the page put off for that
        // long is done before the test types anything. Using the constant keeps the two in step if
        // the delay changes.
        env->clock.advance(PartnerProfile::resetDelayMs);
    }
    void cleanup() {
        // The window goes first, while the fake server and clock that its page uses still exist.
        app.reset();
        env.reset();
    }

    void states() {
        corvane::GenericOtpVerificationView* view = page()->otpView();
        corvane::GenericOtpController* block = page()->otpController();
        save(QStringLiteral("entry"));

        // The answer has to be in place before the click below, which sends the request. The code
        // input becoming visible is the sign that it was accepted.
        env->answer(QStringLiteral("send_resend_otp"), R"({"status":1,"user_id":5})");
        view->mobileField()->editor()->setFocus();
        QTest::keyClicks(view->mobileField()->editor(), QStringLiteral("9876543210"));
        QTest::mouseClick(view->actionButton(), Qt::LeftButton);
        QTRY_VERIFY(view->phoneOtpInput()->isVisible());
        // Four seconds pass on the fake clock without a real wait, so the countdown is drawn at
        // the same point on each run.
        env->clock.advance(4000);
        save(QStringLiteral("code_sent"));

        // Clears what the previous state left, the typed number and the sent code, before the
        // stored contacts are loaded.
        block->resetAll();
        // Both contacts come in already verified, so badges are shown without another code being
        // sent. Designated initializers must keep the order in which the struct declares its
        // members, and members not named here keep their defaults.
        block->loadExistingData({.countryCode = QStringLiteral("+91"),
                                 .email = QStringLiteral("meena.rao@example.com"),
                                 .emailVerified = true,
                                 .existingUserId = QStringLiteral("5"),
                                 .mobile = QStringLiteral("9876543210"),
                                 .mobileVerified = true,
                                 .name = QStringLiteral("Meena Rao")});
        save(QStringLiteral("both_verified"));

        // Works on the verified mobile loaded above. The update button shows up only in the edit
        // state, so its visibility is what the test waits for before the last picture.
        QTest::mouseClick(view->mobileEditButton(), Qt::LeftButton);
        QTRY_VERIFY(view->mobileUpdateButton()->isVisible());
        save(QStringLiteral("edit_open"));
    }
};

VELKORA_TEST(ContactVerificationGalleryTest)
#include "tst_contact_verification_gallery.moc"
