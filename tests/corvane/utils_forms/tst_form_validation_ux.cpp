/*
 * Drives a submit that fails validation and checks what the user gets: one toast, a shaking
 * button, a scroll to the topmost faulty field and the focus there. Form supplies the window and
 * scroll area, FakeField the errors; tests fill the column, call show(), run the validation, then
 * step events, animations or a fake clock by hand. The submit flag, toast suppression and toast
 * counter are static and outlive a test, so they are reset, drained or compared by difference. The
 * last two classes cover the flag that resists being cleared during a failed submit, and the curve
 * of the shake.
 */
#include "support/test_registry.h"

#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/selection_error_widget.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/utils/validation_target.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/async/fake_clock.h"
#include "platform/async/next_turn.h"
#include "platform/async/scoped_clock.h"
#include "platform/state/rx.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <qcoro/qcorotask.h>

using corvane::FormValidationUX;

namespace {

// It is both a widget, so it can be found in the window's tree, and a ValidationTarget whose
// answer the test fixes at construction. That lets a test place errors without any real validation
// rule.
class FakeField final : public QLineEdit, public corvane::ValidationTarget {
public:
    explicit FakeField(bool error, QWidget* parent = nullptr)
        : QLineEdit(parent)
        , error_(error) {
        // A known height makes positions in the column simple sums.
        setFixedHeight(40);
    }
    [[nodiscard]] bool isError() const override { return error_; }
    [[nodiscard]] bool focusesOnError() const override { return true; }
    // Focus is passed on with a neutral reason, so it does not look like a Tab press.
    void requestFocus() override { setFocus(Qt::OtherFocusReason); }
    bool error_;
};

// Returned without a parent; the layout or wrapper it is handed to takes it over.
QWidget* spacer(int height) {
    auto* w = new QWidget;
    w->setFixedHeight(height);
    return w;
}

// A window of 400 x 500 with one scroll area whose column is built by the caller.
struct Form {
    // The window is a plain member and the widgets reach it through their layouts, so it deletes
    // them with the Form. The raw pointers below own nothing and are valid for the Form's
    // lifetime.
    QWidget window;
    QScrollArea* area = nullptr;
    QWidget* column = nullptr;
    QVBoxLayout* layout = nullptr;
    corvane::ShakeWidget* shake = nullptr;

    Form() {
        window.resize(400, 500);
        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        area = new QScrollArea;
        // The column then follows the viewport's width and grows to the height its layout needs.
        // The scroll range thus comes straight from the widgets a test adds.
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        column = new QWidget;
        layout = new QVBoxLayout(column);
        // Without margins and spacing a widget's top equals the sum of the heights above it, which
        // the scroll tests count on.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        area->setWidget(column);
        outer->addWidget(area);
        // The button sits below the scroll area and takes its height from it. The viewport is
        // therefore lower than the 500 px window, and tests read its real height instead of
        // assuming one.
        shake = new corvane::ShakeWidget(new QPushButton(QStringLiteral("Save")));
        outer->addWidget(shake);
    }
    void show() {
        // Call this after the column is filled: showing and processing the events lets the layouts
        // run, and before that widgets have no usable positions.
        window.show();
        QCoreApplication::processEvents();
    }
    // The animation is looked up by name below the vertical scroll bar. A null result means that
    // no scroll has been started, and several tests use it as exactly that check.
    [[nodiscard]] QVariantAnimation* scrollAnimation() const {
        return area->verticalScrollBar()->findChild<QVariantAnimation*>(
            QString::fromLatin1(FormValidationUX::scrollAnimationName));
    }
    void finishScroll() const {
        // Jumping to the end puts the scroll bar on its target and stops the animation as if it
        // had run out, without real waiting. With no animation it does nothing.
        if (auto* animation = scrollAnimation())
            animation->setCurrentTime(animation->duration());
    }
};

void flushFrames() {
    // Work handled in one pass may queue more for the next, so a single pass could stop halfway
    // through a chain of deferred steps.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The text of the toast shown in `window` now; empty when none.
QString toastIn(QWidget* window) {
    // A window without a host and a host without a toast both give the empty string, so "no toast"
    // is compared as QString().
    platform::ui::OverlayHost* host = platform::ui::OverlayHost::of(window);
    platform::ui::ToastBar* bar = host ? host->toast() : nullptr;
    return bar ? bar->text() : QString();
}

// What the validator of a failing (or passing) check does about messages.
enum class Speaks { TwoMessages, Nothing, AfterAWait, Forced, Passes };

// The arguments are copied into the coroutine's frame, so they survive the wait in AfterAWait. The
// widget behind context is not copied and must outlive the task.
QCoro::Task<bool> checkThat(Speaks speaks, QWidget* context) {
    using corvane::ModernToast;
    switch (speaks) {
    case Speaks::TwoMessages:
        // Both messages are raised before any wait and so are held back. Only the first may appear
        // once the check has failed.
        ModernToast::showError(QStringLiteral("Please add Card/Board photo"), context);
        ModernToast::showError(QStringLiteral("Please enter Business Name"), context);
        co_return false;
    case Speaks::Nothing:
        co_return false;
    case Speaks::AfterAWait:
        // The wait ends the part in which messages are held back. The error below is therefore
        // shown directly, and the general line must not follow it.
        co_await platform::async::nextTurn();
        ModernToast::showError(QStringLiteral("Vehicle number is taken"), context);
        co_return false;
    case Speaks::Forced: {
        corvane::ToastOptions options;
        // A forced message goes out even while others are held back, and it has to count as the
        // one explanation for the failure.
        options.forceShow = true;
        ModernToast::showError(QStringLiteral("Please select Payment Type"), context, options);
        co_return false;
    }
    case Speaks::Passes:
        // Raised by a check that then succeeds: the held message must be dropped, so the table
        // expects an empty text and a count of 0.
        ModernToast::showError(QStringLiteral("A note the check raised"), context);
        co_return true;
    }
    // Reached only if no case matches; it keeps each path of the coroutine ending in a value.
    co_return true;
}

} // namespace

Q_DECLARE_METATYPE(Speaks)

namespace {} // namespace

class FormValidationUXTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each test function and each data row. The flag is static, so a failed
    // submit in one test would otherwise still count as attempted in the next.
    void init() { FormValidationUX::submitAttempted().set(false); }

    void validFormGivesTrueWithoutFeedback() {
        Form form;
        form.layout->addWidget(new FakeField(false));
        form.show();
        // waitFor() runs a nested event loop until the task is done, which lets an ordinary test
        // slot use a coroutine.
        const bool valid = QCoro::waitFor(
            FormValidationUX::runValidation(&form.window, form.shake, [] { return true; }));
        QVERIFY(valid);
        flushFrames();
        QVERIFY(!FormValidationUX::submitAttempted().get());
        QCOMPARE(form.shake->animation()->state(), QAbstractAnimation::Stopped);
        QVERIFY(!form.scrollAnimation());
    }

    void invalidFormShakesScrollsAndFocusesTheHighestField() {
        Form form;
        // Tree order: the lower field comes first; the upper one must still win.
        auto* lower = new FakeField(true);
        auto* upper = new FakeField(true);
        auto* top = new QWidget;
        auto* topLayout = new QVBoxLayout(top);
        topLayout->setContentsMargins(0, 0, 0, 0);
        topLayout->addWidget(spacer(900));
        topLayout->addWidget(upper);
        topLayout->addWidget(spacer(800));
        form.layout->addWidget(lower);
        form.layout->addWidget(spacer(10));
        // Move the lower field below the upper one on screen by putting it after the block.
        form.layout->removeWidget(lower);
        // Taking the field out of the layout did not change its parent, so it is still the first
        // child of the column. On screen it now starts at 10 + 1740 = 1750, while the upper one
        // starts at 10 + 900 = 910.
        form.layout->addWidget(top);
        form.layout->addWidget(lower);
        form.layout->addWidget(spacer(600));
        form.show();
        // The list comes in tree order, with the lower field first. Picking the highest one must
        // therefore happen later, by position, which is what this test is about.
        QCOMPARE(FormValidationUX::faultyFields(&form.window).first(), lower);

        const bool valid = QCoro::waitFor(
            FormValidationUX::runValidation(&form.window, form.shake, [] { return false; }));
        QVERIFY(!valid);
        QVERIFY(FormValidationUX::submitAttempted().get());
        // The feedback is looked at only after the event loop has turned, so that steps deferred
        // by the submit have run.
        flushFrames();
        QCOMPARE(form.shake->animation()->state(), QAbstractAnimation::Running);
        QVERIFY(form.scrollAnimation());
        form.finishScroll();
        // The upper field's top (about 900 px into the column) sits at a quarter of the 500-px
        // view.
        const int viewport = form.area->viewport()->height();
        const int upperTop = upper->mapTo(form.column, QPoint()).y();
        QVERIFY(upperTop >= 900);
        // The upper field starts at 910. With a viewport 460 high, for example, the bar must stand
        // at 910 - 115 = 795. The blocks below leave enough range that the value is not cut off at
        // the maximum.
        QCOMPARE(form.area->verticalScrollBar()->value(), upperTop - qRound(viewport * 0.25));
        // focusWidget() names the focus within this window even when the window is not active, so
        // the test does not have to wait for activation.
        QCOMPARE(form.window.focusWidget(), upper);
    }

    void fieldInsideCollapsedSectionOpensThenScrollsAfter350ms() {
        // The clock is installed before the form exists and removed after it is gone. Time then
        // moves only through advance(), and the 350 ms cost no real waiting.
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Form form;
        platform::state::Rx<bool> expanded(false);
        auto* field = new FakeField(true);
        auto* card = new QWidget;
        auto* cardLayout = new QVBoxLayout(card);
        cardLayout->addWidget(field);
        form.layout->addWidget(spacer(1200));
        auto* section = new corvane::ExpandableSectionMeta(corvane::BoolFlagRef::of(expanded), card,
                                                           form.column);
        form.layout->addWidget(section);
        form.layout->addWidget(spacer(800));
        form.show();
        // While the section is collapsed the field has no position to scroll to, so the section
        // must open first.
        QVERIFY(!field->isVisible());

        // Enters the flow after the validator, as if a check had just failed.
        FormValidationUX::handleInvalidSubmit(&form.window, form.shake);
        // The flag flips during the call itself, but the field becomes visible only once events
        // have been processed.
        QVERIFY(expanded.get());
        flushFrames();
        QVERIFY(field->isVisible());
        // The two steps pin the delay from both sides: nothing at 349 ms, the scroll at 350 ms. An
        // earlier scroll would measure the field before the section has finished opening.
        clock.advance(349);
        QVERIFY(!form.scrollAnimation());
        clock.advance(1);
        QVERIFY(form.scrollAnimation());
        form.finishScroll();
        QCOMPARE(form.window.focusWidget(), field);
        // Measured against the viewport and not the column, so after the scroll the result is the
        // distance from the visible top edge, a quarter of its height.
        const int fieldTop = field->mapTo(form.area->viewport(), QPoint()).y();
        QCOMPARE(fieldTop, qRound(form.area->viewport()->height() * 0.25));
    }

    void fieldThatIsNotLaidOutIsSkipped() {
        Form form;
        auto* hidden = new FakeField(true);
        auto* shown = new FakeField(true);
        form.layout->addWidget(hidden);
        form.layout->addWidget(spacer(700));
        form.layout->addWidget(shown);
        form.layout->addWidget(spacer(700));
        form.show();
        // Hidden only after the window was shown, so it has been laid out once and is still in
        // error. It comes first in the tree and stood highest, and yet the second field must win.
        hidden->hide();
        FormValidationUX::scrollToFirstError(&form.window);
        form.finishScroll();
        QCOMPARE(form.window.focusWidget(), shown);
    }

    void selectionErrorWidgetCountsAndTakesNoFocus() {
        Form form;
        // The marker wraps a plain widget and starts without an error. Changing its state alone
        // must bring it into the list, with no rebuild of the form.
        auto* marker = new corvane::SelectionErrorWidget(spacer(30), false);
        form.layout->addWidget(marker);
        form.layout->addWidget(spacer(400));
        form.show();
        QVERIFY(FormValidationUX::faultyFields(&form.window).isEmpty());
        marker->setError(true);
        QCOMPARE(FormValidationUX::faultyFields(&form.window), QList<QWidget*>{marker});
        FormValidationUX::scrollToFirstError(&form.window);
        // The marker has nothing to type in, so pointing at it must not give it the focus.
        QVERIFY(form.window.focusWidget() != marker);
    }

    // A refused check says why, once: its first held-back message, else the general line; a
    // message it showed itself (forced, or after a wait) is the one; a passing check says
    // nothing.
    void aFailedCheckSaysWhyOnce_data() {
        QTest::addColumn<Speaks>("speaks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("toasts");
        QTest::newRow("two held messages: the first")
            << Speaks::TwoMessages << u"Please add Card/Board photo"_qs << 1;
        // Compares with the constant itself, so the general line can be reworded without touching
        // this test.
        QTest::newRow("no message: the general line")
            << Speaks::Nothing << FormValidationUX::markedFieldsMessage << 1;
        QTest::newRow("a message after a wait: that one")
            << Speaks::AfterAWait << u"Vehicle number is taken"_qs << 1;
        QTest::newRow("a forced message: that one")
            << Speaks::Forced << u"Please select Payment Type"_qs << 1;
        QTest::newRow("passes: nothing") << Speaks::Passes << QString() << 0;
    }
    void aFailedCheckSaysWhyOnce() {
        QFETCH(Speaks, speaks);
        QFETCH(QString, shown);
        QFETCH(int, toasts);
        Form form;
        // Toasts are shown through the host of the window, and toastIn() reads the same one. It
        // has to be there before the check raises a message.
        platform::ui::OverlayHost::install(&form.window);
        // The field's state agrees with the result of the check, so a failing submit also has
        // something to point at.
        form.layout->addWidget(new FakeField(speaks != Speaks::Passes));
        form.show();
        QWidget* context = &form.window;
        // The counter runs for the whole process, so only the difference counts. It catches a
        // second toast that replaced the first, which the visible text alone would not show.
        const quint64 before = corvane::ModernToast::errorToastsShown();
        // The lambda is no coroutine itself: it hands its captures to checkThat(), which copies
        // them into its own frame. Nothing then depends on the lambda living through the wait.
        const bool valid = QCoro::waitFor(FormValidationUX::runValidation(
            context, form.shake, std::function<QCoro::Task<bool>()>([speaks, context] {
                return checkThat(speaks, context);
            })));
        QCOMPARE(valid, speaks == Speaks::Passes);
        flushFrames();
        QCOMPARE(toastIn(&form.window), shown);
        QCOMPARE(corvane::ModernToast::errorToastsShown() - before, quint64(toasts));
    }

    // A photo slot in error is a field in error: the submit scrolls to it.
    void aPhotoSlotInErrorIsScrolledTo() {
        Form form;
        corvane::CommonImageThumbnail::Params empty;
        empty.label = QStringLiteral("Card/Board");
        form.layout->addWidget(spacer(900));
        // A slot without an error stands above the faulty one, so going to the first photo slot
        // instead of the first faulty one would fail.
        auto* clean = new corvane::CommonImageThumbnail(empty);
        form.layout->addWidget(clean);
        corvane::CommonImageThumbnail::Params missing = empty;
        missing.hasError = true;
        auto* slot = new corvane::CommonImageThumbnail(missing);
        form.layout->addWidget(slot);
        form.layout->addWidget(spacer(900));
        form.show();
        QCOMPARE(FormValidationUX::faultyFields(&form.window), QList<QWidget*>{slot});
        FormValidationUX::scrollToFirstError(&form.window);
        QVERIFY(form.scrollAnimation());
        form.finishScroll();
        const int slotTop = slot->mapTo(form.area->viewport(), QPoint()).y();
        QCOMPARE(slotTop, qRound(form.area->viewport()->height() * 0.25));
    }

    // Focus given to point at an error never opens the page or sheet a field opens when the
    // keyboard brings focus to it; Tab still opens it.
    void focusThatShowsAnErrorOpensNoPicker_data() {
        QTest::addColumn<bool>("byTab");
        QTest::newRow("focused to show the error") << false;
        QTest::newRow("reached by Tab") << true;
    }
    void focusThatShowsAnErrorOpensNoPicker() {
        QFETCH(bool, byTab);
        Form form;
        auto* before = new QLineEdit;
        form.layout->addWidget(before);
        auto* location = new corvane::BorderTextField;
        location->setLabel(QStringLiteral("Search Location"));
        // Read-only with a tap handler: such a field opens a page instead of taking text. The
        // counter stands for that page.
        location->setReadOnly(true);
        int pageOpened = 0;
        location->setOnTap([&pageOpened] { ++pageOpened; });
        location->setHasError(true);
        form.layout->addWidget(location);
        int stopOpened = 0;
        auto* stop = new corvane::KeyboardFocusHelper(spacer(40), [&stopOpened] { ++stopOpened; });
        stop->setOpenOnFocus(true);
        form.layout->addWidget(stop);
        form.layout->addStretch(1);
        form.show();
        // The checks use hasFocus(), which is true only in an active window.
        form.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        if (byTab) {
            // Starts just before the field, then sends a real Tab key, so that Qt moves the focus
            // itself and reports the keyboard as the reason.
            before->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
            QTRY_VERIFY(location->editor()->hasFocus());
            QTest::keyClick(location->editor(), Qt::Key_Tab);
            QTRY_VERIFY(stop->hasFocus());
        } else {
            // The location field is the only one in error and so gets the focus. The scroll may
            // not be needed in this short form, in which case finishScroll() does nothing.
            FormValidationUX::scrollToFirstError(&form.window);
            form.finishScroll();
            QTRY_VERIFY(location->editor()->hasFocus());
            // This stop has no error for the submit to find, so its focus is given directly, by
            // the call meant for pointing at an error.
            corvane::KeyboardFocusHelper::focusToShowError(stop);
            QVERIFY(stop->hasFocus());
        }
        QCOMPARE(pageOpened, byTab ? 1 : 0);
        QCOMPARE(stopOpened, byTab ? 1 : 0);
    }

    void toastsAreHeldBackUntilTheValidatorFirstWaits() {
        // Both start with the opposite of the expected value, so a validator that was not run, or
        // not to its end, fails the test.
        bool duringSyncPart = false;
        bool afterWait = true;
        // A QCoro task starts at once and runs to its first wait before the call returns. The
        // first flag is therefore already written here, before waitFor(). The null window and null
        // shake show that neither is needed for a passing check.
        auto task = FormValidationUX::runValidation(
            nullptr, nullptr, std::function<QCoro::Task<bool>()>([&]() -> QCoro::Task<bool> {
                duringSyncPart = FormValidationUX::toastsSuppressed();
                co_await platform::async::nextTurn();
                afterWait = FormValidationUX::toastsSuppressed();
                co_return true;
            }));
        QVERIFY(duringSyncPart);
        // The validator is still suspended at this point, but suppression has already ended.
        // Toasts from other code are not held back during a long wait.
        QVERIFY(!FormValidationUX::toastsSuppressed());
        QVERIFY(QCoro::waitFor(std::move(task)));
        QVERIFY(!afterWait);
    }

    void errorToastsAskTheFlag() {
        // A QVERIFY inside the lambda leaves only the lambda, though the failure is still recorded
        // for the test.
        FormValidationUX::suppressToasts([] { QVERIFY(corvane::ModernToast::errorsSuppressed()); });
        QVERIFY(!corvane::ModernToast::errorsSuppressed());
    }

    void suppressionRestoresTheValueItFound() {
        FormValidationUX::suppressToasts([] {
            QVERIFY(FormValidationUX::toastsSuppressed());
            // The inner call must put back true, the value it found, and not simply false;
            // otherwise the rest of the outer part would show its messages.
            FormValidationUX::suppressToasts([] {});
            QVERIFY(FormValidationUX::toastsSuppressed());
        });
        QVERIFY(!FormValidationUX::toastsSuppressed());
        try {
            // Suppression has to end while the exception passes through. If it were lifted only on
            // a normal return, one throwing validator would silence the errors that follow.
            FormValidationUX::suppressToasts([]() -> int { throw 1; });
        } catch (int) {
        }
        QVERIFY(!FormValidationUX::toastsSuppressed());
    }

    void resetClearsTheFlagAfterTheNextFrame() {
        FormValidationUX::submitAttempted().set(true);
        FormValidationUX::reset();
        // Still set right after the call: the reset waits for a turn of the event loop, so the
        // current handler sees the old value to its end.
        QVERIFY(FormValidationUX::submitAttempted().get());
        flushFrames();
        QVERIFY(!FormValidationUX::submitAttempted().get());
    }
};

class ValidationRxBoolTest : public QObject {
    Q_OBJECT
private slots:
    void cannotBeSwitchedOffWhileAFailedSubmitShows() {
        // The first flush drains resets left by earlier tests, the second the one that creating
        // the flag schedules. A pending reset running later could clear submitAttempted.
        flushFrames();
        corvane::ValidationRxBool flag;
        flushFrames();
        flag.set(true);
        FormValidationUX::submitAttempted().set(true);
        // Ignored, because a failed submit is being shown: the error mark must stay. Once the
        // submit flag is cleared below, the same call takes effect.
        flag.set(false);
        QVERIFY(flag.get());
        FormValidationUX::submitAttempted().set(false);
        flag.set(false);
        QVERIFY(!flag.get());
        FormValidationUX::submitAttempted().set(true);
        // Only switching off is blocked; a new error may be marked during a failed submit.
        flag.set(true);
        QVERIFY(flag.get());
        // The flag is static and this class has no init(), so the test clears it itself.
        FormValidationUX::submitAttempted().set(false);
    }

    void creatingOneSchedulesAReset() {
        FormValidationUX::submitAttempted().set(true);
        // The reset is only scheduled here, so the flag reads true until the event loop has
        // turned.
        corvane::ValidationRxBool flag(true);
        QVERIFY(FormValidationUX::submitAttempted().get());
        flushFrames();
        QVERIFY(!FormValidationUX::submitAttempted().get());
    }
};

class ShakeWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void offsetsFollowTheSegments() {
        QCOMPARE(corvane::ShakeWidget::offsetAt(0.0), 0.0);
        QCOMPARE(corvane::ShakeWidget::offsetAt(1.0), 0.0);
        // The turning points of the sequence, sampled finely.
        QList<int> peaks;
        // Looks for changes of direction between neighbouring samples. The value before a change
        // is the turning point, rounded to a whole pixel.
        qreal previous = 0;
        int direction = 0;
        for (int i = 1; i <= 5000; ++i) {
            const qreal value = corvane::ShakeWidget::offsetAt(i / 5000.0);
            // Equal samples keep the last direction, so a flat stretch is not taken for a turn.
            const int now = value > previous ? 1 : (value < previous ? -1 : direction);
            if (direction != 0 && now != direction)
                peaks.append(qRound(previous));
            direction = now;
            previous = value;
        }
        // Three swings to both sides that grow smaller. The last segment runs from -8 back to 0
        // without turning, so six points are found and the end adds none.
        QCOMPARE(peaks, (QList<int>{15, -15, 12, -12, 8, -8}));
        for (int i = 0; i <= 100; ++i)
            QVERIFY(qAbs(corvane::ShakeWidget::offsetAt(i / 100.0)) <= 15.0);
    }

    void shakeMovesTheChildSidewaysOnly() {
        auto* button = new QPushButton(QStringLiteral("Send OTP"));
        corvane::ShakeWidget shake(button);
        shake.resize(200, 50);
        QCOMPARE(shake.animation()->duration(), 500);
        shake.shake();
        // Setting the time by hand gives 250 / 500 = 0.5 of the run, whatever the real clock says;
        // 100 below gives 0.2.
        shake.animation()->setCurrentTime(250);
        QCOMPARE(button->x(), qRound(corvane::ShakeWidget::offsetAt(0.5)));
        QCOMPARE(button->y(), 0);
        shake.animation()->setCurrentTime(100);
        QCOMPARE(button->x(), qRound(corvane::ShakeWidget::offsetAt(0.2)));
        QVERIFY(button->x() != 0);
        // A second shake restarts from the beginning.
        shake.shake();
        // The run stood at 100 ms, so a second shake neither carries on nor is ignored. It begins
        // at 0 again.
        QCOMPARE(shake.animation()->currentTime(), 0);
        // At the end the child is back at 0 with its full width, so a shake leaves no lasting
        // offset.
        shake.animation()->setCurrentTime(500);
        QCOMPARE(button->x(), 0);
        QCOMPARE(button->width(), 200);
    }
};

VELKORA_TEST(FormValidationUXTest)
VELKORA_TEST(ValidationRxBoolTest)
VELKORA_TEST(ShakeWidgetTest)
#include "tst_form_validation_ux.moc"
