/*
 * Opens the logout, yes/no, location and action dialogs in a real window, presses their buttons
 * and checks what runs, what closes and which value comes back. Most tests go the same way: build
 * the dialog, pass it to open(), which shows it and drains the event queue, then click and drain
 * again before looking at the Opened record. That record is filled by track() when the dialog's
 * task ends, so a test can tell a dialog that is still open from one that closed without a value.
 * The dialog lock and the shortcut registry are shared by the whole process, so they are reset
 * around the tests.
 */
#include "support/test_registry.h"

#include "app_window_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/custom_action_dialog.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/location_disclosure_dialog.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/fakes/fake_services.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using corvane::AppDialogHelper;
using corvane::CustomActionDialog;
using corvane::CustomLogoutDialog;
using corvane::LocationDisclosureDialog;
using corvane::WebShortcutConfig;
using corvane::WebShortcutHelper;
using corvane::YesNoDialog;
using logouttest::AppWindow;
using BusyFlag = std::shared_ptr<platform::state::Rx<bool>>;

namespace {

// What a test knows of a dialog's end. `done` is a field of its own because an invalid `value` has
// two meanings: the dialog is still open, or it closed with no result, as a plain cancel does.
struct Opened {
    bool done = false;
    QVariant value;
};

// Suspends until the dialog closes, then stores the value before it sets `done`, so a true `done`
// means `value` is final. The pointer is written long after open() has returned, which is why the
// record belongs to the test body. The task is moved because a QCoro task cannot be copied.
QCoro::Task<> track(QCoro::Task<QVariant> task, Opened* into) {
    into->value = co_await std::move(task);
    into->done = true;
}

// Opens `content` as a dialog through the app's lock and records the value it closes with.
void open(QWidget* content, Opened* into, bool barrierDismissible = true) {
    // The task ends when the dialog closes, so waiting for it here would block the test before it
    // could click anything. It is started and left to run instead.
    platform::async::fireAndForget(
        track(AppDialogHelper::getDialog(content, barrierDismissible), into));
    // Lets the posted layout and show events run, so that callers can read sizes, visibility and
    // the modal count straight away.
    logouttest::drainEvents();
}

// The common starting point: two buttons, no callbacks, no busy flags and no extra content. Tests
// change their own copy before building the dialog, since the parameters go in through the
// constructor.
CustomLogoutDialog::Params deleteParams() {
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Delete Payment");
    params.message = QStringLiteral("Are you sure you want to delete this payment?");
    params.icon = QStringLiteral("delete");
    params.color = QColor(0xF4, 0x43, 0x36);
    params.confirmText = QStringLiteral("Delete");
    params.cancelText = QStringLiteral("Cancel");
    params.showCancel = true;
    return params;
}

// A spinner that exists but is hidden counts as not shown. isVisible() is also false while a
// parent is hidden, so the answer means something only once the dialog is on screen.
bool spinnerShown(QPushButton* button) {
    auto* spinner = button->findChild<corvane::ScrollToLoadSpinner*>();
    return spinner != nullptr && spinner->isVisible();
}

} // namespace

// Qt Test runs init() and cleanup() around each test slot, and again for each row of a slot that
// has a matching _data() slot. Tests therefore do not rely on one another's dialogs or shortcuts.
class ConfirmDialogsTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;

private slots:
    // Without these resets, a dialog that the test before left open, or shortcuts it registered,
    // could change the outcome of this one.
    void init() {
        fakes = platform::services::Services::installFakes();
        AppDialogHelper::resetLock();
        WebShortcutHelper::instance().reset();
    }
    void cleanup() {
        // Drains first, so that widgets waiting for deferred deletion are gone before the shortcut
        // entries are wiped.
        logouttest::drainEvents();
        WebShortcutHelper::instance().reset();
    }

    void buttonRow_data() {
        QTest::addColumn<bool>("showCancel");
        QTest::newRow("two buttons") << true;
        QTest::newRow("one full-width button") << false;
    }
    void buttonRow() {
        QFETCH(bool, showCancel);
        AppWindow app;
        auto params = deleteParams();
        params.showCancel = showCancel;
        if (!showCancel) {
            params.title = QStringLiteral("Notice");
            params.confirmText = QStringLiteral("Close");
            params.color = QColor(0x3E, 0x3C, 0x98);
            params.icon = QStringLiteral("info");
        }
        auto* dialog = new CustomLogoutDialog(params);
        Opened opened;
        open(dialog, &opened);
        // The message wraps, so the right height depends on the width. The dialog must have been
        // given the height that goes with the width it really got, or text would be cut off or
        // leave a gap.
        QCOMPARE(dialog->height(), dialog->heightForWidth(dialog->width()));
        QVERIFY(dialog->height() > 100);
        QCOMPARE(dialog->cancelButton() != nullptr, showCancel);
        QVERIFY(dialog->findChildren<QPushButton*>().size() == (showCancel ? 2 : 1));
        const int bodyWidth = dialog->confirmButton()->parentWidget()->width();
        if (showCancel) {
            QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
            // Cancel on the left, both halves of the row.
            QVERIFY(dialog->cancelButton()->x() < dialog->confirmButton()->x());
            // One pixel of difference is allowed because a row with an odd width cannot be halved
            // evenly.
            QVERIFY(qAbs(dialog->cancelButton()->width() - dialog->confirmButton()->width()) <= 1);
        } else {
            // The margin leaves room for padding: with a body 400 wide the button must be wider
            // than 300, which a half-width button of about 200 would fail.
            QVERIFY(dialog->confirmButton()->width() > bodyWidth * 3 / 4);
        }
        app.snapshot(showCancel ? QStringLiteral("confirm_dialog_two_buttons")
                                : QStringLiteral("confirm_dialog_one_button"));
    }

    // With no onCancel given, the cancel button closes the dialog by itself. The result is an
    // invalid QVariant, and onConfirm must not have run on the way.
    void cancelWithoutActionClosesWithNoResult() {
        AppWindow app;
        bool confirmed = false;
        auto params = deleteParams();
        params.onConfirm = [&confirmed] { confirmed = true; };
        auto* dialog = new CustomLogoutDialog(params);
        Opened opened;
        open(dialog, &opened);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        logouttest::drainEvents();
        QVERIFY(opened.done);
        QVERIFY(!opened.value.isValid());
        QVERIFY(!confirmed);
    }

    // Confirm just runs its callback; the dialog stays on the overlay stack until someone closes
    // it. Code that builds on this dialog has to close it in onConfirm, or wrap it as the yes/no
    // and location dialogs do.
    void confirmDoesNotCloseByItself() {
        AppWindow app;
        int confirms = 0;
        auto params = deleteParams();
        params.onConfirm = [&confirms] { ++confirms; };
        auto* dialog = new CustomLogoutDialog(params);
        Opened opened;
        open(dialog, &opened);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        logouttest::drainEvents();
        QCOMPARE(confirms, 1);
        QVERIFY(!opened.done);
        QCOMPARE(app.overlays->modalCount(), 1);
    }

    void busyButtonsAreIndependent() {
        AppWindow app;
        // Confirm starts out busy, so the dialog must read the flag's present value when it is
        // built and not merely react to later changes.
        const BusyFlag confirmBusy = std::make_shared<platform::state::Rx<bool>>(true);
        const BusyFlag cancelBusy = std::make_shared<platform::state::Rx<bool>>(false);
        int confirms = 0;
        int cancels = 0;
        auto params = deleteParams();
        params.confirmLoading = confirmBusy;
        params.cancelLoading = cancelBusy;
        params.onConfirm = [&confirms] { ++confirms; };
        params.onCancel = [&cancels] { ++cancels; };
        auto* dialog = new CustomLogoutDialog(params);
        Opened opened;
        open(dialog, &opened);
        app.snapshot(QStringLiteral("confirm_dialog_busy"));

        QVERIFY(dialog->isConfirmBusy());
        QVERIFY(spinnerShown(dialog->confirmButton()));
        // The spinner stands in for the label on screen; the button keeps its name.
        QVERIFY(!dialog->confirmButton()->isEnabled());
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Delete"));
        // Both buttons are clicked while one is busy. The disabled confirm button swallows its
        // click, so the counts are 0 and 1; a shared busy state would have given 0 and 0.
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QCOMPARE(confirms, 0);
        QCOMPARE(cancels, 1);

        // Swaps the two flags on the open dialog. No events are drained before the next checks, so
        // the dialog has to update its buttons within set() itself. The second pair of clicks then
        // raises confirms to 1 and leaves cancels at 1.
        confirmBusy->set(false);
        cancelBusy->set(true);
        QVERIFY(!spinnerShown(dialog->confirmButton()));
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Delete"));
        QVERIFY(spinnerShown(dialog->cancelButton()));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QCOMPARE(confirms, 1);
        QCOMPARE(cancels, 1);
    }

    void aBusyFlagMayOutliveItsDialog() {
        AppWindow app;
        const BusyFlag busy = std::make_shared<platform::state::Rx<bool>>(false);
        auto params = deleteParams();
        params.confirmLoading = busy;
        Opened opened;
        open(new CustomLogoutDialog(params), &opened);
        QTest::mouseClick(app.topDialog<CustomLogoutDialog>()->cancelButton(), Qt::LeftButton);
        // The drain carries out the dialog's deferred deletion. The flag lives on through the
        // test's own shared pointer, so a listener left behind would be called on a deleted dialog
        // by the set() below.
        logouttest::drainEvents();
        QVERIFY(opened.done);
        busy->set(true); // nobody listens any more
        QCOMPARE(busy->listenerCount(), 0);
    }

    void longContentScrolls() {
        AppWindow app;
        app.window.resize(600, 420);
        auto params = deleteParams();
        // Twenty characters repeated 80 times make 1600, and the extra label adds at least 200
        // pixels, so the content cannot fit in a window 420 high.
        params.message = QStringLiteral("A long explanation. ").repeated(80);
        auto* extra = new QLabel(QStringLiteral("Extra content"));
        extra->setObjectName(QStringLiteral("extraContent"));
        extra->setMinimumHeight(200);
        params.content = extra;
        auto* dialog = new CustomLogoutDialog(params);
        Opened opened;
        open(dialog, &opened);
        QVERIFY(dialog->height() > 200);
        QVERIFY(dialog->height() <= app.window.height());
        // A maximum above 0 means the content is taller than the visible area. Together with the
        // height limit above, it shows that the dialog scrolls instead of growing past the window.
        QVERIFY(dialog->scrollArea()->verticalScrollBar()->maximum() > 0);
        QVERIFY(dialog->findChild<QLabel*>("extraContent") != nullptr);
        app.snapshot(QStringLiteral("confirm_dialog_scrolling"));
    }

    void yesNo_data() {
        QTest::addColumn<bool>("customTexts");
        QTest::addColumn<bool>("pressYes");
        QTest::newRow("default texts, yes") << false << true;
        QTest::newRow("default texts, no") << false << false;
        QTest::newRow("own texts, yes") << true << true;
    }
    void yesNo() {
        QFETCH(bool, customTexts);
        QFETCH(bool, pressYes);
        AppWindow app;
        auto* dialog =
            customTexts
                ? new YesNoDialog(QStringLiteral("Delete Vehicle"), QStringLiteral("Are you sure?"),
                                  QStringLiteral("Delete"), QStringLiteral("Cancel"))
                : new YesNoDialog(QStringLiteral("Delete Customer"),
                                  QStringLiteral("Are you sure?"));
        Opened opened;
        open(dialog, &opened);
        CustomLogoutDialog* body = dialog->dialog();
        QCOMPARE(body->confirmButton()->text(),
                 customTexts ? QStringLiteral("Delete") : QStringLiteral("Yes"));
        QCOMPARE(body->cancelButton()->text(),
                 customTexts ? QStringLiteral("Cancel") : QStringLiteral("No"));
        QCOMPARE(body->color(), YesNoDialog::accent);
        // One row takes the picture, so the other rows do not overwrite the same file.
        if (!customTexts && pressYes)
            app.snapshot(QStringLiteral("yes_no_dialog"));
        QTest::mouseClick(pressYes ? body->confirmButton() : body->cancelButton(), Qt::LeftButton);
        logouttest::drainEvents();
        QVERIFY(opened.done);
        // No gives a valid QVariant holding false, unlike the invalid value of a cancelled logout
        // dialog. A caller can thus tell a clear No from a dialog that closed without an answer.
        QCOMPARE(opened.value, QVariant(pressYes));
    }

    void locationDisclosureRunsTheActionThenCloses_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accept") << true;
        QTest::newRow("no thanks") << false;
    }
    void locationDisclosureRunsTheActionThenCloses() {
        QFETCH(bool, accept);
        AppWindow app;
        QStringList calls;
        // Stays -1 if neither action runs. The actions store the modal count they see: 1 means the
        // dialog was still open when the action ran, 0 would mean it had closed first.
        int openWhenCalled = -1;
        auto* dialog = new LocationDisclosureDialog(
            [&] {
                calls << "accept";
                openWhenCalled = app.overlays->modalCount();
            },
            [&] {
                calls << "decline";
                openWhenCalled = app.overlays->modalCount();
            });
        Opened opened;
        open(dialog, &opened, false);
        CustomLogoutDialog* body = dialog->dialog();
        QCOMPARE(body->findChild<QLabel*>("dialogTitle")->text(),
                 QStringLiteral("Location Access"));
        QCOMPARE(body->confirmButton()->text(), QStringLiteral("Accept"));
        QCOMPARE(body->cancelButton()->text(), QStringLiteral("No thanks"));
        if (accept)
            app.snapshot(QStringLiteral("location_disclosure_dialog"));
        QTest::mouseClick(accept ? body->confirmButton() : body->cancelButton(), Qt::LeftButton);
        logouttest::drainEvents();
        // Comparing the whole list also proves that the other action did not run and that this one
        // ran once.
        QCOMPARE(calls, QStringList{accept ? "accept" : "decline"});
        QCOMPARE(openWhenCalled, 1);
        QVERIFY(opened.done);
        // Both answers close with no value, so the choice reaches the caller through the two
        // callbacks and not through the dialog's result.
        QVERIFY(!opened.value.isValid());
    }

    void actionDialogAddsItsSubmitToTheScreensShortcuts() {
        AppWindow app;
        QStringList calls;
        QObject screen;
        WebShortcutConfig screenConfig;
        screenConfig.onRefresh = [&calls] { calls << "refresh"; };
        screenConfig.onSubmit = [&calls] { calls << "screen submit"; };
        screenConfig.isFormPage = true;
        // The screen's shortcuts must be registered before the dialog opens, because the dialog's
        // own are laid over whatever is active then.
        WebShortcutHelper::instance().registerConfig(&screen, screenConfig);

        auto* dialog = new CustomActionDialog(
            QStringLiteral("Complete Your Business Profile, so that your customers find you"),
            QStringLiteral("Add Profile"), [&calls] { calls << "add profile"; },
            QStringLiteral("assets/images/boy.png"));
        Opened opened;
        open(dialog, &opened, false);
        QVERIFY(dialog->hasRegisteredShortcuts());
        app.snapshot(QStringLiteral("action_dialog"));
        // The active configuration is a blend: onSubmit comes from the dialog, while onRefresh and
        // isFormPage still come from the screen. Hence the expected calls are "add profile" and
        // then "refresh", with no "screen submit".
        const auto& active = WebShortcutHelper::instance().activeConfig();
        QVERIFY(active.has_value());
        QVERIFY(active->isDialog);
        QVERIFY(active->isFormPage);
        active->onSubmit();
        active->onRefresh();
        QCOMPARE(calls, (QStringList{"add profile", "refresh"}));

        // The button runs its action; the dialog stays until the action closes it.
        QTest::mouseClick(dialog->button(), Qt::LeftButton);
        QCOMPARE(app.overlays->modalCount(), 1);
        app.overlays->closeTop();
        logouttest::drainEvents();
        QVERIFY(opened.done);
        // Closing the dialog must take its entry away and bring the screen's configuration back,
        // so the last submit reaches the screen again.
        QVERIFY(!WebShortcutHelper::instance().activeConfig()->isDialog);
        calls.clear();
        WebShortcutHelper::instance().activeConfig()->onSubmit();
        QCOMPARE(calls, QStringList{"screen submit"});
    }

    void actionDialogGoneBeforeItsFirstFrameNeverRegisters() {
        {
            // The dialog lives on the stack and dies at the end of the block, before the event
            // loop has run. A registration made in the constructor or in show() would be counted
            // below, and one posted for later must not fire on the destroyed dialog.
            CustomActionDialog dialog(QStringLiteral("Title"), QStringLiteral("Go"), {}, QString());
            dialog.show();
        }
        logouttest::drainEvents();
        QCOMPARE(WebShortcutHelper::instance().entryCount(), 0);
        QVERIFY(!WebShortcutHelper::instance().activeConfig().has_value());
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
VELKORA_TEST(ConfirmDialogsTest)
#include "tst_confirm_dialogs.moc"
