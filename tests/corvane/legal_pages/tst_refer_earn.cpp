// "Refer & Earn Rewards": the code box, copy and share, the points table and its empty card,
// the reload, and the fade of the steps once per visit on the fake clock.
#include "support/test_registry.h"

#include "legal_fixture.h"

#include "corvane/widget/controllers/referral_controller.h"
#include "corvane/widget/elided_label.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QShortcut>
#include <QTest>
#include <QToolButton>

using corvane::ReferEarnScreen;
using legaltest::labelTexts;
using legaltest::PageHost;

namespace {

// Three rows that between them reach the branches pointsTable checks: two "Earned" and one
// "pending", with the third lacking both referral_user_name and points so that the fallbacks
// "Unknown" and "0" show. Adding a name or points to that row would leave the fallbacks untested.
const QByteArray kPoints = R"({"status":1,"referral_point_list":[
    {"id":1,"created_date":"02-12-2026","referral_user_name":"Shree Auto Works",
     "point_type":"Earned","points":100},
    {"id":2,"created_date":"28-11-2026","referral_user_name":"Sai Laundry",
     "point_type":"pending","points":50},
    {"id":3,"created_date":"15-11-2026","point_type":"Earned"}]})";

// Registers the controller and sets its code before the page is opened, so the screen already
// finds the code when it is built. Callers hold the returned pointer in `keep`, which keeps the
// controller alive until the test function ends.
std::shared_ptr<corvane::ReferralController> referral(const QString& code) {
    auto controller = platform::state::Registry::instance().put<corvane::ReferralController>(
        [] { return std::make_shared<corvane::ReferralController>(); });
    controller->referralCode.set(code);
    return controller;
}

ReferEarnScreen* openScreen(PageHost& h) {
    return h.open<ReferEarnScreen>(QStringLiteral("/referEarn"),
                                   QStringLiteral("referral_point_list"));
}

} // namespace

// Qt Test runs the private slots as tests and feeds them the rows of the matching _data slots.
// Each test makes its own PageHost, so answers, toasts and the clock start anew, while the
// clipboard and the registry are shared by the whole process.
class ReferEarnTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. share() takes any text on the clipboard as a sign
    // that sharing is done, so text left by an earlier test would end its wait too soon.
    void init() { QApplication::clipboard()->clear(); }

    // Without a code the box says "Loading..." and copying still puts the (empty) code and
    // toasts; with one, the code is shown and copied as it is.
    void codeBoxAndCopy_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no code yet") << ""
                                     << "Loading...";
        QTest::newRow("a code") << "VK42"
                                << "VK42";
    }
    void codeBoxAndCopy() {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        PageHost h;
        h.env.answer(QStringLiteral("referral_point_list"), kPoints);
        const auto keep = referral(code);
        // After init the clipboard is empty, so in the row without a code a click that copied
        // nothing would still match "". Other text put there first makes the comparison prove that
        // the click wrote.
        QApplication::clipboard()->setText(QStringLiteral("something else"));
        auto* screen = openScreen(h);
        QVERIFY(screen);
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("referralCode"))->text(), shown);
        auto* copy = screen->findChild<QToolButton*>(QStringLiteral("copyCodeButton"));
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), code);
        QCOMPARE(h.toast(), QStringLiteral("Referral code copied to clipboard"));
    }

    // On this desktop the share puts the message with the download link carrying the code on
    // the clipboard; a share sheet that fails shows "Share Error".
    void share_data() {
        QTest::addColumn<bool>("sheetFails");
        QTest::newRow("no share sheet: clipboard") << false;
        QTest::newRow("share sheet fails") << true;
    }
    void share() {
        QFETCH(bool, sheetFails);
        PageHost h;
        h.env.answer(QStringLiteral("referral_point_list"), kPoints);
        const auto keep = referral(QStringLiteral("VK42"));
        // The failure is set before share() is called; without it the same call takes the
        // clipboard path.
        if (sheetFails)
            h.env.fakes.hostChannels->setOtherFailure(
                QString(platform::services::host_channel::nativeShare), QStringLiteral("share"),
                QStringLiteral("share sheet closed"));
        auto* screen = openScreen(h);
        QVERIFY(screen);
        screen->share();
        // The result may come after share() has returned, so this waits for either outcome: a
        // toast or text on the clipboard.
        QTRY_VERIFY(!h.toast().isEmpty() || !QApplication::clipboard()->text().isEmpty());
        if (sheetFails) {
            QTRY_COMPARE(h.toast(),
                         QStringLiteral("Share Error: Failed to share app. Please try again."));
        } else {
            const QString message = QApplication::clipboard()->text();
            QVERIFY2(message.contains(QStringLiteral("/download-app/ref/VK42")),
                     qPrintable(message));
        }
    }

    // The table: every row in order, the earned badge green, another grey, no name "Unknown",
    // no points 0; an empty list shows the card instead.
    void pointsTable() {
        PageHost h;
        h.env.answer(QStringLiteral("referral_point_list"), kPoints);
        const auto keep = referral(QStringLiteral("VK42"));
        auto* screen = openScreen(h);
        QVERIFY(screen);
        QStringList names;
        // findChildren follows the order of children in the object tree, so comparing whole lists
        // checks the order of the rows as well as their text.
        for (const auto* name :
             screen->findChildren<corvane::ElidedLabel*>(QStringLiteral("referralName")))
            names << name->text();
        QCOMPARE(names, (QStringList{"Shree Auto Works", "Sai Laundry", "Unknown"}));
        QStringList points;
        for (const auto* label : screen->findChildren<QLabel*>(QStringLiteral("referralPoints")))
            points << label->text();
        QCOMPARE(points, (QStringList{"100", "50", "0"}));
        // Rows 1 and 3 are "Earned"; the third counts although it has no points.
        QCOMPARE(screen->findChildren<QLabel*>(QStringLiteral("earnedBadge")).size(), 2);
        const auto others = screen->findChildren<QLabel*>(QStringLiteral("otherBadge"));
        QCOMPARE(others.size(), 1);
        QCOMPARE(others.first()->text(), QStringLiteral("pending"));
        QVERIFY(!labelTexts(screen).contains(QStringLiteral("No referrals yet")));
    }

    void emptyCard() {
        PageHost h;
        // The status is 1, so the card is tested for a successful answer with no rows, not for a
        // failed request.
        h.env.answer(QStringLiteral("referral_point_list"),
                     R"({"status":1,"referral_point_list":[]})");
        auto* screen = openScreen(h);
        QVERIFY(screen);
        const QStringList texts = labelTexts(screen);
        QVERIFY(texts.contains(QStringLiteral("No referrals yet")));
        QVERIFY(texts.contains(QStringLiteral("Your referral history will appear here.")));
    }

    // F5 shows the spinner while the points load again, then the table.
    void reloadShowsTheSpinner() {
        PageHost h;
        h.env.answer(QStringLiteral("referral_point_list"), kPoints);
        auto* screen = openScreen(h);
        QVERIFY(screen);
        // Queued only after the page has opened, so the first load gets kPoints and the reload
        // gets the silent answer. That keeps the reload pending long enough for the spinner to be
        // seen.
        h.env.server.queueAnswer(QStringLiteral("/api/referral_point_list"),
                                 testsupport::FakeAnswer::silent());
        // Qt matches shortcuts against the active window and the focus widget, so both are set
        // before the key is sent.
        screen->activateWindow();
        screen->setFocus();
        QTest::keyClick(screen, Qt::Key_F5);
        QTRY_VERIFY(screen->controller()->isLoading.get());
        QVERIFY(screen->findChild<QWidget*>(QStringLiteral("referEarnLoading")));
        // One request from opening the page and one from F5.
        QTRY_COMPARE(h.env.requestsTo(QStringLiteral("referral_point_list")).size(), 2);
    }

    // The steps fade in over 800 ms once per visit: a reload's rebuild does not start it again.
    void fadeOncePerVisit() {
        PageHost h;
        h.env.answer(QStringLiteral("referral_point_list"), kPoints);
        h.navigator.pushNamed(QStringLiteral("/referEarn"));
        auto* screen = qobject_cast<ReferEarnScreen*>(h.navigator.currentPage());
        QVERIFY(screen);
        QCOMPARE(screen->fadeOpacity(), 0.0);
        // 400 of 800 ms is half the fade, so the opacity must lie within 0.05 of 0.5.
        h.env.clock.advance(400);
        QVERIFY(qAbs(screen->fadeOpacity() - 0.5) < 0.05);
        QTRY_VERIFY(!screen->controller()->isLoading.get());
        // 400 + 500 = 900 ms is past the end of the fade, so the opacity must stop at exactly 1.0.
        h.env.clock.advance(500);
        QCOMPARE(screen->fadeOpacity(), 1.0);
        auto* steps = screen->findChild<QWidget*>(QStringLiteral("referSteps"));
        QVERIFY(steps);
        // Once the fade is over the steps carry no graphics effect at all, not one left at full
        // opacity.
        QVERIFY(steps->graphicsEffect() == nullptr);
        screen->refresh();
        QTRY_VERIFY(!screen->controller()->isLoading.get());
        // Looked up again because the rebuild may have deleted the earlier widget, leaving the old
        // pointer dangling.
        steps = screen->findChild<QWidget*>(QStringLiteral("referSteps"));
        QVERIFY(steps && steps->graphicsEffect() == nullptr);
        // The clock has not been advanced since the refresh, so a fade started again would read
        // near 0.0 here.
        QCOMPARE(screen->fadeOpacity(), 1.0);
    }
};

VELKORA_TEST(ReferEarnTest)
#include "tst_refer_earn.moc"
