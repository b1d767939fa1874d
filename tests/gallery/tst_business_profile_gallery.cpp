// Renders the business profile screen to PNG files under gallery/ beside this test program, for
// people to look at: a loaded business with its form filled, and the form opened from the
// profile-completion dialog with the missing fields marked. Both are read the way assistive
// tools read them: every focus stop of the form has a name and a role.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/business_profile/business_screen_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsOutsideAreNamed;
using gallerytest::galleryDir;
using gallerytest::saveAfterEvents;

class BusinessProfileGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void filledForm() {
        bizprofiletest::ScreenHost h;
        h.answerProfile(bizprofiletest::laundryBusiness(h.env.server.baseUrl()));
        corvane::BusinessProfile* screen = h.open();
        QVERIFY(screen);
        saveAfterEvents(screen, QStringLiteral("business_profile_filled"));
        // The form's own focus stops; the tiles of the two shared upload sections are left to
        // those sections (their tile stops carry no name yet).
        checkFocusStopsOutsideAreNamed(screen, {screen->photoSection(), screen->documentSection()});
    }

    void formWithMarks() {
        bizprofiletest::ScreenHost h;
        h.answerProfile(std::nullopt);
        corvane::BusinessProfile* screen =
            h.open({{QStringLiteral("showInitialValidation"), true}});
        QVERIFY(screen);
        QVERIFY(!bizprofiletest::fieldsInError(screen).isEmpty());
        saveAfterEvents(screen, QStringLiteral("business_profile_marks"));
        checkFocusStopsOutsideAreNamed(screen, {screen->photoSection(), screen->documentSection()});
    }
};

VELKORA_TEST(BusinessProfileGalleryTest)
#include "tst_business_profile_gallery.moc"
