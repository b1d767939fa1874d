// The "Account Setting" page offscreen against the API double: the fresh load with its spinner,
// the two rows by mouse and keyboard with the bodies they send, a change held at the server
// that refuses a second one, and a refused change that goes back.
#include "corvane/account_settings/setting_routes.h"
#include "corvane/controllers_customer/customer_fixture.h"

#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/generic/account_setting_page.h"
#include "platform/state/registry.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QTest>

using accountsettingtest::kList;
using accountsettingtest::kUpdate;
using corvane::AccountSettingController;
using corvane::AccountSettingPage;
using customertest::spinUntil;

namespace {

// GST goes in as text and the other two as numbers. settingsAnswer("on", 1, 0) gives
// "is_gst":"on", "is_sub_gst":1 and "check_dd_number":0.
QByteArray settingsAnswer(const char* gst, int subGst, int cheque) {
    return QByteArray(R"({"status":1,"message":"","account_setting":{"id":4,"profile_id":4,)") +
           R"("is_gst":")" + gst + R"(","is_sub_gst":)" + QByteArray::number(subGst) +
           R"(,"check_dd_number":)" + QByteArray::number(cheque) + "}}";
}

// The page in the window, its first load answered.
struct PageFixture {
    customertest::Environment env;
    AccountSettingPage* page = nullptr;

    // These are the standing answers. One that a test queues is used ahead of them, so a case can
    // hold or refuse a single request and leave the rest as set here.
    explicit PageFixture(const QByteArray& settings = settingsAnswer("0", 0, 0)) {
        env.answer(kList, settings);
        env.answer(kUpdate, R"({"status":1,"message":"Account settings updated successfully"})");
    }
    ~PageFixture() {
        // The page goes first, while its controller and the environment with its window still
        // exist. The registry outlives the fixture, so a controller left in it would bring its
        // switches into the next test. If open was not called, the pointer is null and the delete
        // does nothing.
        delete page;
        platform::state::Registry::instance().remove<AccountSettingController>({}, true);
    }
    PageFixture(const PageFixture&) = delete;
    PageFixture& operator=(const PageFixture&) = delete;

    // Kept apart from the constructor so that a test can register a controller or queue an answer
    // before the page sends its load.
    void open() {
        page = new AccountSettingPage(&env.app->window);
        page->setGeometry(0, 0, 600, 560);
        page->show();
    }
    bool loaded() {
        return spinUntil([this] { return !page->showsSpinner(); });
    }
    AccountSettingController& settings() const { return page->controller(); }
    bool updateDone() {
        // This also holds when no update has begun, so the tests first wait for the request to be
        // sent and only then call it.
        return spinUntil([this] { return !settings().isUpdating.get(); });
    }
    // The body of the n-th update sent, as "key=value" pairs in order.
    QString sent(int index) const {
        // The index counts from 0 while waitFor takes a number of requests, so the body to read
        // after waitFor(kUpdate, 1) is sent(0). The request must already have been sent, since
        // at() does not allow an index past the end.
        QStringList pairs;
        const auto request = env.requestsTo(kUpdate).at(index);
        for (const QString& key : customertest::keysOf(request))
            pairs.append(key + QLatin1Char('=') +
                         customertest::valueOf(request, key.toUtf8().constData()));
        return pairs.join(QLatin1Char(','));
    }
    static void click(QWidget* widget) {
        // The point is 12 pixels from the left edge at half height, where a mouseClick without a
        // position would hit the centre.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(12, widget->height() / 2));
    }
};

} // namespace

class AccountSettingPageTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function, also after a failed one, so a dialog lock left behind does
    // not reach the next test.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // Opening always asks the server, also when the settings were loaded before, and shows
    // the spinner until the answer.
    void openingFetchesAfresh() {
        PageFixture f;
        const auto loadedBefore =
            platform::state::Registry::instance().put<AccountSettingController>(
                [] { return std::make_shared<AccountSettingController>(); });
        // Registered before the page is opened and marked as loaded. An unforced load would send
        // nothing in this state, so the request awaited below shows that the page forces one.
        loadedBefore->hasFetched = true;
        // Holding the answer keeps the page in its loading state long enough to check the spinner.
        // The values differ from the fixture's standing "0", 0, 0, so the switches checked at the
        // end can only have come from this answer.
        f.env.queueHeld(kList, settingsAnswer("on", 1, 1));
        f.open();
        // The page has to use the registered controller and not make its own, or the flag set
        // above would test nothing.
        QCOMPARE(&f.settings(), loadedBefore.get());
        QVERIFY(f.env.waitForHeld(kList));
        QVERIFY(f.page->showsSpinner());
        QVERIFY(f.env.release(kList));
        QVERIFY(f.loaded());
        QCOMPARE(f.env.countOf(kList), 1);
        QVERIFY(f.page->gstSwitch()->value());
        QVERIFY(f.page->chequeSwitch()->value());
        QCOMPARE(f.settings().isSubGst.get(), 1);
    }

    void gstByRowThenBySwitch() {
        PageFixture f;
        f.open();
        QVERIFY(f.loaded());
        QVERIFY(!f.page->gstSwitch()->value());
        PageFixture::click(f.page->gstRow()->child());
        // Applied before the answer.
        QCOMPARE(f.settings().isGst.get(), 1);
        // The second GST switch follows the first: one click sets both, and the update carries
        // both keys. Switching off below does the same with 0.
        QCOMPARE(f.settings().isSubGst.get(), 1);
        QVERIFY(f.env.waitFor(kUpdate, 1));
        QVERIFY(f.updateDone());
        QCOMPARE(f.sent(0), QStringLiteral("is_gst=1,is_sub_gst=1"));
        QVERIFY(f.page->gstSwitch()->value());

        QTest::mouseClick(f.page->gstSwitch(), Qt::LeftButton);
        QVERIFY(f.env.waitFor(kUpdate, 2));
        QVERIFY(f.updateDone());
        QCOMPARE(f.sent(1), QStringLiteral("is_gst=0,is_sub_gst=0"));
        QCOMPARE(f.settings().isGst.get(), 0);
        QVERIFY(!f.page->gstSwitch()->value());
        QCOMPARE(f.env.app->toastText(),
                 QStringLiteral("Success: Account settings updated successfully"));
    }

    void chequeByKeyboard() {
        PageFixture f;
        f.open();
        QVERIFY(f.loaded());
        // A widget gets the keyboard focus only in an active window, so this comes before setFocus
        // and the focus checks.
        f.env.app->window.activateWindow();
        f.page->gstRow()->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), f.page->gstRow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A single Tab leads from one row to the next, so the switch inside the first row is not a
        // stop of its own.
        QCOMPARE(QApplication::focusWidget(), f.page->chequeRow());
        QCOMPARE(f.page->chequeRow()->accessibleName(), QStringLiteral("Show Cheque Number"));

        // Space, Return and the keypad's Enter each toggle the row, so the values sent run 1, 0,
        // 1. Qt reports Return and Enter as different keys, hence a press for each. The bodies
        // hold the cheque key alone, and GST stays at 0.
        QTest::keyClick(f.page->chequeRow(), Qt::Key_Space);
        QVERIFY(f.env.waitFor(kUpdate, 1));
        QVERIFY(f.updateDone());
        QCOMPARE(f.sent(0), QStringLiteral("check_dd_number=1"));
        QVERIFY(f.page->chequeSwitch()->value());
        QTest::keyClick(f.page->chequeRow(), Qt::Key_Return);
        QVERIFY(f.env.waitFor(kUpdate, 2));
        QVERIFY(f.updateDone());
        QCOMPARE(f.sent(1), QStringLiteral("check_dd_number=0"));
        QTest::keyClick(f.page->chequeRow(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(f.env.waitFor(kUpdate, 3));
        QVERIFY(f.updateDone());
        QCOMPARE(f.sent(2), QStringLiteral("check_dd_number=1"));
        QVERIFY(!f.settings().isGst.get());
    }

    // While a change is at the server, the row and the switch send nothing more; the server
    // then refuses it and everything that follows the setting sees the old value again.
    void heldThenRefusedChange() {
        PageFixture f;
        f.open();
        QVERIFY(f.loaded());
        QList<int> seen;
        // The handle is kept in a local so that the listening lasts to the end of the test. `seen`
        // collects the changes only, not the value of 0 that the setting has at this point.
        const auto watching = f.settings().isGst.listen([&seen](int gst) { seen.append(gst); });
        f.env.queueHeld(kUpdate, R"({"status":0,"message":"GST number missing"})");
        PageFixture::click(f.page->gstRow()->child());
        // From here until the release the update is under way, so the three inputs below, on the
        // same row, its switch and the other row, all fall within it.
        QVERIFY(f.env.waitForHeld(kUpdate));
        QVERIFY(f.page->gstSwitch()->value());
        PageFixture::click(f.page->gstRow()->child());
        QTest::mouseClick(f.page->gstSwitch(), Qt::LeftButton);
        QTest::keyClick(f.page->chequeRow(), Qt::Key_Space);
        customertest::settle();
        // Together with the settling before it, the round trip gives an update sent by mistake
        // time to reach the server, so that the count of 1 means something.
        QVERIFY(f.env.server->roundTrip());
        QCOMPARE(f.env.countOf(kUpdate), 1);
        QCOMPARE(f.settings().isGst.get(), 1);

        QVERIFY(f.env.release(kUpdate));
        QVERIFY(f.updateDone());
        // Waited for and not compared at once, because the old value may come back a moment after
        // isUpdating is cleared.
        QVERIFY(spinUntil([&f] { return f.settings().isGst.get() == 0; }));
        QCOMPARE(f.settings().isSubGst.get(), 0);
        QVERIFY(!f.page->gstSwitch()->value());
        QVERIFY(!f.settings().showChequeNumber.get());
        // One step up with the click and one back with the refusal. A further entry would mean
        // that one of the inputs made in between had changed the setting.
        QCOMPARE(seen, (QList<int>{1, 0}));
        QCOMPARE(f.env.app->toastText(), QStringLiteral("Error: GST number missing"));
    }
};

VELKORA_TEST(AccountSettingPageTest)
#include "tst_account_setting_page.moc"
