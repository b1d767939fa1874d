// Renders the privacy policy, the terms, a page the server had no text for, and "Refer & Earn
// Rewards" with points and without, to PNG files under gallery/ beside this test program; every
// focus stop of each has a name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/legal_pages/legal_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/controllers/referral_controller.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;
using gallerytest::saveAfterEvents;
using legaltest::PageHost;

namespace {

// One row for each of two point types. The second name is much longer than the first, so the
// picture shows how a long name fits its row.
const QByteArray kPoints = R"({"status":1,"referral_point_list":[
    {"id":1,"created_date":"02-12-2026","referral_user_name":"Shree Auto Works",
     "point_type":"Earned","points":100},
    {"id":2,"created_date":"28-11-2026","referral_user_name":"Sai Laundry and Dry Cleaners of Baner",
     "point_type":"Pending","points":50}]})";

} // namespace

class LegalGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    // Each row pairs a route with the endpoint that feeds it. The privacy page appears twice, with
    // and without text, so the picture names must differ or the later row would overwrite the
    // earlier file.
    void pages_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("withText");
        QTest::addColumn<QString>("picture");
        QTest::newRow("privacy") << "/privacy"
                                 << "privacy-policy" << true << "legal_privacy";
        QTest::newRow("terms") << "/terms"
                               << "terms-conditions" << true << "legal_terms";
        QTest::newRow("no text") << "/privacy"
                                 << "privacy-policy" << false << "legal_empty";
    }
    void pages() {
        QFETCH(QString, route);
        QFETCH(QString, endpoint);
        QFETCH(bool, withText);
        QFETCH(QString, picture);
        // A new host for each data row keeps one row's answers out of the next.
        PageHost h;
        // Status 0 with only a message gives the page nothing to show. Either answer must be set
        // before open().
        if (withText)
            h.env.answer(endpoint, legaltest::pageAnswer(h.env.server.baseUrl()));
        else
            h.env.answer(endpoint, R"({"status":0,"message":"none"})");
        auto* page = h.open<corvane::LegalPageScreen>(route, endpoint);
        QVERIFY(page);
        // The picture is saved before the names are checked, so a page that fails the check can
        // still be looked at.
        saveAfterEvents(page, picture);
        checkFocusStopsAreNamed(page);
    }

    void referEarn_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("picture");
        // Both rows answer with status 1. The second one has an empty list, so it shows a
        // successful answer with no points, not a refused one.
        QTest::newRow("with points") << kPoints << "refer_earn";
        QTest::newRow("no points")
            << QByteArray(R"({"status":1,"referral_point_list":[]})") << "refer_earn_empty";
    }
    void referEarn() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, picture);
        PageHost h;
        h.env.answer(QStringLiteral("referral_point_list"), answer);
        // The referral code is not part of the points answer. It is set on the registered
        // controller before the screen is built.
        platform::state::Registry::instance()
            .put<corvane::ReferralController>(
                [] { return std::make_shared<corvane::ReferralController>(); })
            ->referralCode.set(QStringLiteral("VK1024"));
        auto* screen = h.open<corvane::ReferEarnScreen>(QStringLiteral("/referEarn"),
                                                        QStringLiteral("referral_point_list"));
        QVERIFY(screen);
        // Moves the test clock past the fade by its full length without any real waiting.
        // Otherwise the picture could catch the screen half faded in.
        h.env.clock.advance(corvane::ReferEarnScreen::kFadeMs);
        saveAfterEvents(screen, picture);
        checkFocusStopsAreNamed(screen);
    }
};

VELKORA_TEST(LegalGalleryTest)
#include "tst_legal_gallery.moc"
