// Renders the branch profile screen to PNG files under gallery/ beside this test program, for
// people to look at: a new branch with its empty fields marked, and an existing branch whose
// manager shows both verified badges, with its save button. Both are read the way assistive
// tools read them: every focus stop of the form has a name and a role.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/branch_profile/branch_fixture.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/screen/profile/ui/branch_profile.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using corvane::BranchProfile;
using gallerytest::checkFocusStopsOutsideAreNamed;
using gallerytest::galleryDir;
using gallerytest::saveAfterEvents;

class BranchProfileGalleryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    BranchProfile* open(std::optional<corvane::GetBranchListBranchs> branch) {
        app->navigator.push(
            [branch](const platform::nav::RouteSettings&) { return new BranchProfile(branch); },
            u"/branchprofile"_qs);
        if (!QTest::qWaitFor([this] { return current() != nullptr && current()->isVisible(); }))
            return nullptr;
        branchtest::BranchProfileController& c = *current()->controller();
        const bool settled = hometest::spinWithClock(
            env->clock,
            [&c, &branch] {
                return (!branch && c.showInitialValidation.get()) ||
                       (branch && c.selectedBranch.get() && !c.isLoadingBranchData.get());
            },
            50);
        return settled ? current() : nullptr;
    }
    BranchProfile* current() const {
        return qobject_cast<BranchProfile*>(app->navigator.currentPage());
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        corvane::FormValidationUX::submitAttempted().set(false);
        env = std::make_unique<hometest::ApiEnvironment>();
        branchtest::answerMasterLists(*env);
        app = std::make_unique<logouttest::AppWindow>();
        app->window.resize(900, 2000);
        QVERIFY(app->navigator.pushNamed(u"/garage"_qs));
        // Registering the shared controller loads the categories the pickers offer.
        const auto branches = branchtest::BranchProfileController::findOrPut();
        QTRY_VERIFY(!branches->customListController->businessCategoryList.isEmpty());
    }
    void cleanup() {
        app.reset();
        env.reset();
    }

    void newBranchWithMarks() {
        BranchProfile* screen = open(std::nullopt);
        QVERIFY(screen);
        saveAfterEvents(screen, QStringLiteral("branch_profile_new_marks"));
        // The form's own focus stops; the tiles of the two shared upload sections are left to
        // those sections.
        checkFocusStopsOutsideAreNamed(screen, {screen->photoSection(), screen->documentSection()});
    }

    void existingBranchWithBadges() {
        QByteArray record = branchtest::kFullBranch;
        record.replace("https://f.example", env->server.baseUrl().toUtf8());
        BranchProfile* screen = open(branchtest::branchOf(record));
        QVERIFY(screen);
        QVERIFY(screen->saveButton() != nullptr);
        saveAfterEvents(screen, QStringLiteral("branch_profile_existing"));
        checkFocusStopsOutsideAreNamed(screen, {screen->photoSection(), screen->documentSection()});
    }
};

VELKORA_TEST(BranchProfileGalleryTest)
#include "tst_branch_profile_gallery.moc"
