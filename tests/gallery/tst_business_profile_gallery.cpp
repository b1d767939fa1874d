// Renders the business profile screen to PNG files under gallery/ beside this test program, for
// people to look at: a loaded business with its form filled, and the form opened from the
// profile-completion dialog with the missing fields marked. Both are read the way assistive
// tools read them: every focus stop of the form has a name and a role.
#include "support/test_registry.h"

#include "corvane/business_profile/business_screen_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using bizprofiletest::ScreenHost;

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
// sections (their tile stops carry no name yet).
void checkFocusStopsAreNamed(corvane::BusinessProfile* page) {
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

class BusinessProfileGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void filledForm() {
        ScreenHost h;
        h.answerProfile(bizprofiletest::laundryBusiness(h.env.server.baseUrl()));
        corvane::BusinessProfile* screen = h.open();
        QVERIFY(screen);
        save(screen, QStringLiteral("business_profile_filled"));
        checkFocusStopsAreNamed(screen);
    }

    void formWithMarks() {
        ScreenHost h;
        h.answerProfile(std::nullopt);
        corvane::BusinessProfile* screen =
            h.open({{QStringLiteral("showInitialValidation"), true}});
        QVERIFY(screen);
        QVERIFY(!bizprofiletest::fieldsInError(screen).isEmpty());
        save(screen, QStringLiteral("business_profile_marks"));
        checkFocusStopsAreNamed(screen);
    }
};

VELKORA_TEST(BusinessProfileGalleryTest)
#include "tst_business_profile_gallery.moc"
