// Renders the user's own profile screen to PNG files under gallery/ beside this test program,
// for people to look at: the verification stage of a new user, a customer's full form, an
// employee's form with the KYC section, and the account deletion's confirmation. Each is read
// the way assistive tools read it: every focus stop has a name and a role.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/profile_screen/profile_screen_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/normal_button.h"

#include <QAbstractButton>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsOutsideAreNamed;
using gallerytest::galleryDir;
using gallerytest::saveAfterEvents;

namespace {

void checkScreen(corvane::Profile* screen) {
    // The screen's own focus stops; the tiles of the shared upload sections and of the photo
    // are left to those sections.
    checkFocusStopsOutsideAreNamed(
        screen, {screen->photoSection(), screen->kycSection(), screen->gstSection()});
}

} // namespace

class ProfileGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void verificationStage() {
        profilescreentest::ScreenHost h;
        h.answerProfile(profilescreentest::newUser());
        h.env.answer(QStringLiteral("change_mobile"), R"({"status":1})");
        corvane::Profile* screen = h.open();
        QVERIFY(screen);
        corvane::ProfileDetailController& c = screen->controller();
        c.mobile.setText(QStringLiteral("9822001100"));
        QTest::mouseClick(screen->bottomButton(), Qt::LeftButton);
        QVERIFY(h.waitFor([&] { return c.showMobileOtpSection.get() && !c.isLoading.get(); }));
        saveAfterEvents(screen, QStringLiteral("profile_verification"));
        checkScreen(screen);
    }

    void customerForm() {
        profilescreentest::ScreenHost h(QStringLiteral("customer"));
        profilescreentest::JsonObject personal;
        personal["company_name"] = "Kumar Logistics";
        personal["business_phoneno"] = "9822001100";
        personal["business_phoneno2"] = "9822001101";
        personal["gst_number"] = "27ABCDE1234F1Z5";
        personal["address"] = "12 MG Road, Pune";
        personal["location"] = "Baner, Pune";
        h.answerProfile(profilescreentest::verifiedUser(), personal);
        corvane::Profile* screen = h.open();
        QVERIFY(screen);
        QVERIFY(screen->sectionHeader(QStringLiteral("Customer Details")) != nullptr);
        saveAfterEvents(screen, QStringLiteral("profile_customer"));
        checkScreen(screen);
    }

    void employeeFormWithMarks() {
        profilescreentest::ScreenHost h(QStringLiteral("garage_employee"));
        auto nameless = profilescreentest::verifiedUser();
        nameless.erase("username");
        h.answerProfile(nameless);
        corvane::Profile* screen = h.open({{QStringLiteral("showInitialValidation"), true}});
        QVERIFY(screen);
        QVERIFY(screen->sectionHeader(QStringLiteral("Professional / KYC Details")) != nullptr);
        saveAfterEvents(screen, QStringLiteral("profile_employee"));
        checkScreen(screen);
    }

    void deleteConfirmation() {
        profilescreentest::ScreenHost h;
        h.answerProfile(profilescreentest::verifiedUser());
        corvane::Profile* screen = h.open();
        QVERIFY(screen);
        QTest::mouseClick(screen->deleteLink(), Qt::LeftButton);
        auto* dialog = qobject_cast<corvane::CustomLogoutDialog*>(h.overlays->topModalContent());
        QVERIFY(dialog);
        saveAfterEvents(&h.window, QStringLiteral("profile_delete_confirmation"));
        checkFocusStopsOutsideAreNamed(dialog, {});
    }
};

VELKORA_TEST(ProfileGalleryTest)
#include "tst_profile_gallery.moc"
