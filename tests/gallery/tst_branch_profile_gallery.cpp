// Renders the branch profile screen to PNG files under gallery/ beside this test program, for
// people to look at: a new branch with its empty fields marked, and an existing branch whose
// manager shows both verified badges, with its save button. Both are read the way assistive
// tools read them: every focus stop of the form has a name and a role.
#include "support/test_registry.h"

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

namespace {

QString galleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

void save(QWidget* widget, const QString& name) {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// The form's own focus stops; the tiles of the two shared upload sections are left to those
// sections.
void checkFocusStopsAreNamed(BranchProfile* page) {
    const QList<QWidget*> sections{page->photoSection(), page->documentSection()};
    const auto inSection = [&sections](const QWidget* widget) {
        for (const QWidget* section : sections)
            if (section != nullptr && section->isAncestorOf(widget))
                return true;
        return false;
    };
    int checked = 0;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisible() || inSection(widget))
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(info != nullptr, widget->metaObject()->className());
        const QString what =
            QStringLiteral("%1 \"%2\"")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: ") + what));
        QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                 qPrintable(QStringLiteral("no role: ") + what));
        ++checked;
    }
    QVERIFY2(checked > 0, "the page has no focus stop");
}

} // namespace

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
        save(screen, QStringLiteral("branch_profile_new_marks"));
        checkFocusStopsAreNamed(screen);
    }

    void existingBranchWithBadges() {
        QByteArray record = branchtest::kFullBranch;
        record.replace("https://f.example", env->server.baseUrl().toUtf8());
        BranchProfile* screen = open(branchtest::branchOf(record));
        QVERIFY(screen);
        QVERIFY(screen->saveButton() != nullptr);
        save(screen, QStringLiteral("branch_profile_existing"));
        checkFocusStopsAreNamed(screen);
    }
};

VELKORA_TEST(BranchProfileGalleryTest)
#include "tst_branch_profile_gallery.moc"
