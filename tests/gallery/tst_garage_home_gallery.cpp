// Renders the garage homes to PNG files under gallery/ beside this test program, for people to
// look at (nothing is compared): the owner's home and the employee's over the same answers, an
// owner's job card row and an employee's with its chips locked.
#include "corvane/screens_garage_home/garage_home_fixture.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::settle;

namespace {

QString garageGalleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

class GarageHomeGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void homes_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("name");
        QTest::newRow("owner") << false << "garage_home_owner";
        QTest::newRow("employee") << true << "garage_home_employee";
    }
    void homes() {
        QFETCH(bool, employee);
        QFETCH(QString, name);
        garagehometest::HomeFixture f(employee);
        QVERIFY(f.loaded());
        QVERIFY(garagehometest::spinUntil(
            [&f] { return f.shown<corvane::JobsheetCard>().size() == 2; }));
        settle();
        QVERIFY(f.window.grab().save(garageGalleryDir() + QLatin1Char('/') + name +
                                     QStringLiteral(".png")));
        const auto cards = f.shown<corvane::JobsheetCard>();
        QVERIFY(cards.first()->grab().save(garageGalleryDir() + QLatin1Char('/') +
                                           (employee ? QStringLiteral("garage_card_employee_locked")
                                                     : QStringLiteral("garage_card_owner")) +
                                           QStringLiteral(".png")));
    }
};

VELKORA_TEST(GarageHomeGalleryTest)
#include "tst_garage_home_gallery.moc"
