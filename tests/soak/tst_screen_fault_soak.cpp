// The garage owner's forms driven through the real main window against a stand-in that fails
// requests on purpose, the way a user at a shop counter meets a bad network: the customer form
// ("Register Customer"), the vehicle form ("Save Vehicle") and the job card form (the vehicle
// found by its number with its owner, a meter reading, a service ticked on the selection page,
// an advance payment in cash, "Create Job Card"); then the job card moved to its next status by
// its chip on the home's list, and the customer list searched by the pass's phone and scrolled
// to its second page. When the app shows a failure the user looks at the form and presses the
// button again; a list that did not come is refreshed or scrolled again. What it must survive:
// - no crash and no sanitizer report (the sanitizer build runs this test too);
// - no input lost: after every failed save what was typed is still in the form (or, for a job
//   card, in the draft the auto-save keeps on the service);
// - no failure shown as success: every save and status move the screen reported done is on the
//   service, and a list shown as loaded holds the rows the service has for it;
// - no failure left unshown: a save that did not end with the form closed shows an error;
// - no duplicate from a double answer: a save pressed once is stored once;
// - no save stored twice because the user pressed again after what the screen showed;
// - a save whose answer the stand-in sent late beyond the limit, cut short or dropped (its
//   fault log says so) ends in its success (the check found it), "The save did not go
//   through" with nothing stored, or the unconfirmed text; never in another failure text;
// - a list whose first page failed shows the failure with Retry, never the empty list.
//
// The sign-in itself runs before the faults start (the request-path soak drives it under
// faults); from the garage's first screen on every request may fail. The app's clock is a
// FakeClock moved on while the test waits, so late answers and the client's time limit come
// without real waiting. The short form (a fixed seed, one pass) runs with the other tests;
// the long form runs for VELKORA_SOAK_MINUTES minutes (scripts/soak) with VELKORA_SOAK_SEED and
// VELKORA_SOAK_RATE, and prints the counts.
#include "support/test_registry.h"

#include "soak_run.h"

#include "application_setup.h"
#include "main_app_window.h"

#include "corvane/api/save_guard.h"
#include "corvane/app_startup.h"
#include "corvane/my_app.h"
#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/screens/register/login.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/otp_code_panel.h"
#include "corvane/screens/shells/first_screen_garage.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/bottomsheets/services/generic/selection_list_tab.h"
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_row.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/menu_grid_card.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/customer/generic/generic_customer_list.h"
#include "corvane/widget/screen/customer/ui/customer_form.h"
#include "corvane/widget/screen/customer/ui/customer_list.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form_state.h"
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_list.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_list.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/nav/navigator.h"
#include "platform/number/money.h"
#include "platform/services/fakes/fake_secure_store.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"
#include "standin/fault_mode.h"
#include "standin/party_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"
#include "support/status_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using platform::number::Money;
using standin::StandinServer;

namespace {

// Each turn of a wait processes the app's events for a few real milliseconds and moves the
// app's clock on by this much: the client's 30-second limit passes in about two seconds.
constexpr qint64 kClockStepMs = 100;
constexpr int kRealTurnMs = 5;
// How long (on the app's clock) a user waits for one step before acting again.
constexpr qint64 kStepWaitMs = 60'000;
// How often a user presses a save button before giving the step up.
constexpr int kSaveAttempts = 10;
// The customers a page of the customer list brings, and those seeded before the first pass so
// that the list has a second page from the start.
constexpr int kCustomerPageSize = standin::PartyEndpoints::kPageSize;
constexpr int kSeededCustomers = kCustomerPageSize + 5;

const QString kOwnerPhone = QStringLiteral("9123456780");

struct ScreenCounts {
    int passes = 0;
    int savesPressed = 0;
    int failuresShown = 0;
    int failuresNotShown = 0; // the button came back, the form stayed open, no error showed
    int savesDone = 0;
    int inputLost = 0;
    int missingSaves = 0;       // reported done, not on the service
    int doubleAnswerCopies = 0; // stored twice though pressed once
    int savedAgainAfterFailure = 0;
    // Presses that ended in "The save did not go through" or an unconfirmed text.
    int unknownOutcomesShown = 0;
    // Presses whose save the stand-in answered late beyond the limit, cut or dropped: the
    // check found the record (the save's success), found nothing, or could not be made.
    int checksFound = 0;
    int checksNothing = 0;
    int checksNotPossible = 0;
    // Such a press that ended otherwise (another failure text, nothing shown, or "did not go
    // through" with the record stored).
    int unknownEndedOtherwise = 0;
    int unfinishedSteps = 0;          // a step still failing after every retry
    int advancesLeftOut = 0;          // the form had no account for the advance
    int paymentsShownNotRecorded = 0; // "... could not be recorded. Please add it again."
    int paymentsUnconfirmed = 0;      // "We could not confirm that the ... was recorded."
    // The screen said the advance was not recorded, and the service holds it.
    int paymentsShownNotRecordedButStored = 0;
    int statusMovesPressed = 0;
    int statusMovesDone = 0;
    int listLoadsRetried = 0; // a list or page that did not come, asked for again
    int listRowsMissing = 0;  // a list shown as loaded without rows the service holds
    // A first page that failed shown as the empty list ("No customers found") while the service
    // holds customers (must be 0: a failed first page shows its failure and Retry).
    int emptyListAfterFailure = 0;
    int listFailuresShown = 0; // a first page's failure shown, and Retry pressed
};

// Every toast the window shows, as it shows (a toast lasts a few turns of the fake clock).
class ToastLog final : public QObject {
public:
    struct Shown {
        QString text;
        bool error = false;
    };

    ToastLog() { qApp->installEventFilter(this); }
    ~ToastLog() override { qApp->removeEventFilter(this); }

    QList<Shown> shown;

    [[nodiscard]] bool anyError() const {
        return std::any_of(shown.begin(), shown.end(), [](const Shown& s) { return s.error; });
    }
    [[nodiscard]] bool anySuccess() const {
        return std::any_of(shown.begin(), shown.end(), [](const Shown& s) { return !s.error; });
    }
    [[nodiscard]] QString texts() const {
        QStringList all;
        for (const Shown& s : shown)
            all << (s.error ? QStringLiteral("error: ") : QStringLiteral("shown: ")) + s.text;
        return all.join(QStringLiteral(" | "));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* bar = qobject_cast<platform::ui::ToastBar*>(watched)) {
                static const QString errorIcon = corvane::ModernToast::errorSpec({}, {}).icon;
                shown.append({bar->text(), bar->spec().icon == errorIcon});
            }
        }
        return false;
    }
};

} // namespace

class ScreenFaultSoakTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    std::unique_ptr<platform::async::FakeClock> clock_;
    std::unique_ptr<platform::async::ScopedClock> clockScope_;
    std::unique_ptr<StandinServer> standin_;
    std::unique_ptr<QSignalSpy> codes_;
    QStringList standinLog_;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> api_;
    std::shared_ptr<platform::services::FakeSecureStore> secureStore_;
    std::unique_ptr<host::MainAppWindow> window_;
    std::unique_ptr<ToastLog> toasts_;
    ScreenCounts counts_;
    qint64 garageId_ = 0;

    [[nodiscard]] platform::nav::Navigator* navigator() const {
        auto* app = window_ ? window_->findChild<corvane::MyApp*>() : nullptr;
        return app != nullptr ? &app->navigator() : nullptr;
    }

    template <typename Page>
    [[nodiscard]] Page* current() const {
        platform::nav::Navigator* nav = navigator();
        return nav != nullptr ? qobject_cast<Page*>(nav->currentPage()) : nullptr;
    }

    // What a step that went wrong prints: where the app is and what the stand-in last said.
    [[nodiscard]] QByteArray where() const {
        platform::nav::Navigator* nav = navigator();
        const QString stack = nav != nullptr ? nav->stackNames().join(QStringLiteral(" > "))
                                             : QStringLiteral("(no navigator)");
        return (QStringLiteral("stack: ") + stack + QStringLiteral("; stand-in: ") +
                standinLog_.mid(qMax(0, int(standinLog_.size()) - 6)).join(QStringLiteral(" | ")) +
                QStringLiteral("; toasts: ") + toasts_->texts())
            .toUtf8();
    }

    [[nodiscard]] qint64 stored(const QString& sql, const QVariantList& values) const {
        return standin_->store().number(sql, values);
    }

    // Waits, moving the app's clock on, until `done` holds or `clockMs` have passed on the
    // app's clock (a real-time guard keeps a hung app from hanging the run).
    template <typename Done>
    bool waitFor(Done done, qint64 clockMs = kStepWaitMs) {
        QElapsedTimer guard;
        guard.start();
        const qint64 until = clock_->nowMs() + clockMs;
        while (!done()) {
            if (clock_->nowMs() >= until || guard.elapsed() > 180'000)
                return false;
            QTest::qWait(kRealTurnMs);
            if (!done())
                clock_->advance(kClockStepMs);
        }
        return true;
    }

    // A user clicks a control once it shows, takes input and is not busy.
    bool click(QWidget* widget, QPoint at = {}) {
        if (widget == nullptr)
            return false;
        const QPointer<QWidget> target(widget);
        const auto ready = [target] {
            const auto* button = qobject_cast<const corvane::AppButton*>(target.data());
            return target && target->isVisible() && target->isEnabled() &&
                   (button == nullptr || !button->isBusy());
        };
        if (!waitFor(ready))
            return false;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          at.isNull() ? widget->rect().center() : at);
        return true;
    }

    // Clicks into a field and types `text` after what it holds.
    bool typeInto(QWidget* editor, const QString& text) {
        if (!click(editor) || !editor->hasFocus())
            return false;
        QTest::keyClicks(QApplication::focusWidget(), text);
        return true;
    }

    // Empties a field the way a user does (select all, delete) and types `text`.
    bool retype(QLineEdit* editor, const QString& text) {
        if (!click(editor) || !editor->hasFocus())
            return false;
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        return true;
    }

    [[nodiscard]] static corvane::MenuGridCard* tileNamed(QWidget* root, const QString& text) {
        if (root == nullptr)
            return nullptr;
        for (auto* tile : root->findChildren<corvane::MenuGridCard*>())
            if (tile->text() == text && tile->isVisible())
                return tile;
        return nullptr;
    }

    [[nodiscard]] corvane::FirstScreenGarage* shell() {
        waitFor([this] { return current<corvane::FirstScreenGarage>() != nullptr; });
        return current<corvane::FirstScreenGarage>();
    }

    // Back to the garage's first screen, however deep the user is.
    bool backToShell() {
        for (int i = 0; i < 6 && current<corvane::FirstScreenGarage>() == nullptr; ++i) {
            if (navigator() == nullptr || !navigator()->back())
                break;
            waitFor([] { return false; }, 500);
        }
        return shell() != nullptr;
    }

    // The Dashboard by the shell's bar, then its menu entry `entry`.
    bool openFromDashboard(const QString& entry) {
        corvane::FirstScreenGarage* home = shell();
        if (home == nullptr || !click(home->navBar()->itemButton(4)))
            return false;
        corvane::MenuGridCard* tile = nullptr;
        const auto shown = [home, &entry, &tile] {
            return home->currentIndex() == 4 &&
                   (tile = tileNamed(home->screenAt(4), entry)) != nullptr;
        };
        return waitFor(shown) && click(tile);
    }

    // A list screen of `Page` opened from the Dashboard's `entry`, then its add button; the
    // form `Form` once it shows. Opened again (as a user goes back and taps again) when a step
    // never showed.
    template <typename Page, typename Form>
    Form* openAddForm(const QString& entry) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (!backToShell() || !openFromDashboard(entry))
                continue;
            if (!waitFor([this] {
                    return current<Page>() != nullptr && current<Page>()->list() != nullptr;
                }))
                continue;
            if (!click(current<Page>()->list()->addButton()))
                continue;
            if (waitFor([this] { return current<Form>() != nullptr; })) {
                // The user types once the form has shown: its first frame starts it afresh.
                waitFor([] { return false; }, 1'000);
                return current<Form>();
            }
        }
        return nullptr;
    }

    // What became of one press of a save button.
    enum class Outcome { Done, FailureShown, NotStored, Unconfirmed, NothingShown };

    // The outcome of a press that showed a failure, by its text.
    [[nodiscard]] Outcome failureKind() const {
        for (const ToastLog::Shown& shown : toasts_->shown) {
            if (!shown.error)
                continue;
            if (shown.text == corvane::SaveGuard::kNotStored ||
                shown.text.endsWith(QStringLiteral(" could not be recorded. Please add it again.")))
                return Outcome::NotStored;
            if (shown.text.startsWith(QStringLiteral("We could not confirm")))
                return Outcome::Unconfirmed;
        }
        return Outcome::FailureShown;
    }

    // Whether the last fault the stand-in's log from `from` on shows for one of `endpoints`
    // answered late beyond the limit, cut short or dropped: that request's outcome was unknown
    // to the app. A later fault that answered (HTML 500, status 0) ends the press with that
    // answer; a draft's auto-save shares the create's endpoint.
    [[nodiscard]] bool unknownFaultSince(qsizetype from, const QStringList& endpoints) const {
        static const QStringList unknown{standin::faultName(standin::FaultKind::LateBeyondLimit),
                                         standin::faultName(standin::FaultKind::CutBody),
                                         standin::faultName(standin::FaultKind::DropConnection)};
        bool last = false;
        for (qsizetype i = from; i < standinLog_.size(); ++i) {
            const QString& line = standinLog_.at(i);
            for (const QString& endpoint : endpoints) {
                const QString suffix = QStringLiteral(" on ") + endpoint;
                if (!line.startsWith(QStringLiteral("fault: ")) || !line.endsWith(suffix))
                    continue;
                const QString kind = line.mid(7, line.size() - 7 - suffix.size());
                last = unknown.contains(kind);
            }
        }
        return last;
    }

    // Presses `save` until the screen reports it done (`closed`), as a user presses again after
    // a failure. After each failure `typed` must still read `expected`, or `keptElsewhere`
    // must hold (the draft); `storedCount` is how many records the save made on the service.
    struct Save {
        QString what;
        std::function<QWidget*()> button;
        std::function<bool()> closed;
        std::function<QString()> typed;
        std::function<bool()> keptElsewhere;
        std::function<qint64()> storedCount;
        // What the service holds of it, for the message of a save reported done but missing.
        std::function<QString()> storedRows;
        // The endpoints of its creates (a lost answer of one is checked).
        QStringList endpoints;
    };

    bool saveUntilDone(const Save& save) {
        const QString expected = save.typed();
        for (int attempt = 1; attempt <= kSaveAttempts; ++attempt) {
            toasts_->shown.clear();
            const qsizetype logFrom = standinLog_.size();
            QWidget* button = save.button();
            if (!click(button)) {
                qWarning().noquote()
                    << "screen soak:" << save.what << "button never ready;" << where();
                break;
            }
            ++counts_.savesPressed;
            const QPointer<QWidget> pressed(button);
            const auto busy = [pressed] {
                const auto* b = qobject_cast<const corvane::AppButton*>(pressed.data());
                return b != nullptr && b->isBusy();
            };
            Outcome outcome = Outcome::NothingShown;
            const bool ended = waitFor(
                [&] {
                    if (save.closed()) {
                        outcome = Outcome::Done;
                        return true;
                    }
                    // A save reported done may still say that its payment could not be
                    // recorded: it is done once the form closes.
                    if (toasts_->anyError() && !toasts_->anySuccess() && !busy()) {
                        outcome = Outcome::FailureShown;
                        return true;
                    }
                    return false;
                },
                2 * kStepWaitMs);
            if (!ended)
                outcome = save.closed() ? Outcome::Done : Outcome::NothingShown;
            if (outcome == Outcome::FailureShown)
                outcome = failureKind();
            if (outcome == Outcome::NotStored || outcome == Outcome::Unconfirmed)
                ++counts_.unknownOutcomesShown;
            const bool unknown = unknownFaultSince(logFrom, save.endpoints);
            if (unknown) {
                switch (outcome) {
                case Outcome::Done:
                    ++counts_.checksFound;
                    break;
                case Outcome::NotStored:
                    if (save.storedCount() > 0) {
                        ++counts_.unknownEndedOtherwise;
                        qWarning().noquote() << "screen soak:" << save.what
                                             << "said not stored, but it is;" << where();
                    } else {
                        ++counts_.checksNothing;
                    }
                    break;
                case Outcome::Unconfirmed:
                    ++counts_.checksNotPossible;
                    break;
                case Outcome::FailureShown:
                case Outcome::NothingShown:
                    ++counts_.unknownEndedOtherwise;
                    qWarning().noquote()
                        << "screen soak:" << save.what << "lost answer ended otherwise;" << where();
                    break;
                }
            }
            if (outcome == Outcome::Done) {
                ++counts_.savesDone;
                const qint64 records = save.storedCount();
                if (records < 1) {
                    ++counts_.missingSaves;
                    qWarning().noquote()
                        << "screen soak:" << save.what << "reported done but not stored ("
                        << (save.storedRows ? save.storedRows() : QString()) << ");" << where();
                } else if (records > 1 && attempt == 1) {
                    ++counts_.doubleAnswerCopies;
                    qWarning().noquote() << "screen soak:" << save.what << "stored" << records
                                         << "times from one press;" << where();
                } else if (records > 1) {
                    ++counts_.savedAgainAfterFailure;
                }
                return true;
            }
            if (outcome != Outcome::NothingShown) {
                ++counts_.failuresShown;
            } else {
                ++counts_.failuresNotShown;
                qWarning().noquote()
                    << "screen soak:" << save.what << "neither saved nor failed visibly (busy"
                    << busy() << ", form" << save.typed() << ");" << where();
            }
            // The user looks at the form before pressing again: it still holds what was typed.
            const QString now = save.typed();
            if (now != expected && !(save.keptElsewhere && save.keptElsewhere())) {
                ++counts_.inputLost;
                qWarning().noquote() << "screen soak:" << save.what << "lost input: typed"
                                     << expected << "now" << now << ";" << where();
                return false;
            }
            if (qEnvironmentVariableIsSet("VELKORA_SOAK_VERBOSE"))
                qInfo().noquote() << "screen soak:" << save.what << "failed:" << toasts_->texts();
        }
        ++counts_.unfinishedSteps;
        return false;
    }

    // The garage the run signs in as: a complete business profile (name, place, board photo),
    // so that its Job Card tab opens.
    void seedGarage() {
        garageId_ = standin_->store().insert(
            QStringLiteral("INSERT INTO users (phone, country_code, username, email, verify_sms,"
                           " verify_email, category_id, sub_category_id, login_type, service_ids,"
                           " business_name, created_at) VALUES (?, '+91', 'Soak Owner',"
                           " 'soak.owner@example.com', 1, 1, 1, 1, 'garage', '1,2',"
                           " 'Soak Garage', ?)"),
            {kOwnerPhone, standin_->nowText()});
        standin_->callAs(garageId_, QStringLiteral("update_business_profile"),
                         {{"business_name", "Soak Garage"},
                          {"business_location", "MG Road, Pune"},
                          {"business_city", "Pune"},
                          {"business_state", "Maharashtra"},
                          {"business_country", "India"}});
        standin_->store().insert(
            QStringLiteral("INSERT INTO business_images (user_id, status, file_name, created_at)"
                           " VALUES (?, 'Card/Board', 'board.jpg', ?)"),
            {garageId_, standin_->nowText()});
        for (int i = 1; i <= kSeededCustomers; ++i)
            standin_->store().insert(
                QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone,"
                               " created_at) VALUES (?, ?, '+91', ?, ?)"),
                {garageId_, QStringLiteral("Seeded Customer %1").arg(i),
                 QStringLiteral("96%1").arg(i, 8, 10, QLatin1Char('0')), standin_->nowText()});
    }

    // Signs in by the phone's code (the stand-in not failing yet) and waits for the garage's
    // home.
    bool signIn() {
        if (!waitFor([this] { return current<corvane::Login>() != nullptr; }))
            return false;
        corvane::Login* login = current<corvane::Login>();
        if (!typeInto(login->mobileField()->editor(), kOwnerPhone) || !click(login->sendButton()))
            return false;
        if (!waitFor([this] { return codes_->size() == 1 && current<corvane::LoginOtp>(); }))
            return false;
        corvane::CustomOtpInput* input = current<corvane::LoginOtp>()->panel()->codeInput();
        if (!click(input, input->boxRect(0).center()) || !input->editor()->hasFocus())
            return false;
        QTest::keyClicks(QApplication::focusWidget(), codes_->at(0).at(1).toString());
        if (!waitFor([this] {
                auto* home = current<corvane::FirstScreenGarage>();
                return home != nullptr && home->initialTabHandled() && home->currentIndex() == 0;
            }))
            return false;
        auto business =
            platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
        business->suppressProfileDialog.set(true);
        return waitFor([&business] { return business->currentStep == std::optional<qint64>(4); });
    }

    // --- One pass -------------------------------------------------------------------------------

    bool addCustomer(const QString& phone, const QString& name, const QString& email) {
        auto* form =
            openAddForm<corvane::CustomerList, corvane::CustomerForm>(QStringLiteral("Customer"));
        if (form == nullptr) {
            ++counts_.unfinishedSteps;
            return false;
        }
        const QPointer<corvane::CustomerForm> page(form);
        const std::shared_ptr<corvane::GenericCustomerController> customers = form->controller();
        const auto editorOf = [page](const char* field) -> QLineEdit* {
            auto* box = page ? page->findChild<QWidget*>(QString::fromLatin1(field)) : nullptr;
            return box != nullptr ? box->findChild<QLineEdit*>() : nullptr;
        };
        // The number is looked up first; a lookup that failed leaves the form as it was.
        if (!typeInto(editorOf("customerMobileField"), phone))
            return false;
        waitFor([&customers] { return customers->customerSelectionController->hasSearched.get(); },
                10'000);

        if (!typeInto(editorOf("customerNameField"), name) ||
            !typeInto(editorOf("customerEmailField"), email))
            return false;
        Save save;
        save.what = QStringLiteral("customer form");
        save.endpoints = {QStringLiteral("customer_add_update")};
        save.button = [page]() -> QWidget* {
            return page ? page->findChild<corvane::NormalButton*>(
                              QStringLiteral("saveCustomerButton"))
                        : nullptr;
        };
        save.closed = [this, page] { return !page || current<corvane::CustomerForm>() != page; };
        save.typed = [editorOf] {
            QStringList texts;
            for (const char* field :
                 {"customerMobileField", "customerNameField", "customerEmailField"}) {
                QLineEdit* editor = editorOf(field);
                texts << (editor != nullptr ? editor->text() : QStringLiteral("<no field>"));
            }
            return texts.join(QLatin1Char('|'));
        };
        save.storedCount = [this, phone, name] {
            return stored(QStringLiteral("SELECT count(*) FROM customers WHERE owner_id = ? AND"
                                         " phone = ? AND name = ?"),
                          {garageId_, phone, name});
        };
        const bool done = saveUntilDone(save);
        backToShell();
        platform::state::Registry::instance().remove<corvane::GenericCustomerController>();
        return done;
    }

    bool addVehicle(const QString& phone, const QString& name, const QString& plate) {
        auto* form =
            openAddForm<corvane::VehicleList, corvane::VehicleForm>(QStringLiteral("Vehicle"));
        if (form == nullptr) {
            ++counts_.unfinishedSteps;
            return false;
        }
        const QPointer<corvane::VehicleForm> page(form);
        const std::shared_ptr<corvane::GenericVehicleController> vehicles = page->controller();
        waitFor([page] { return !page || page->isOpened(); });
        const auto editorOf = [page](const char* field) -> QLineEdit* {
            auto* box = page ? page->findChild<QWidget*>(QString::fromLatin1(field)) : nullptr;
            return box != nullptr ? box->findChild<QLineEdit*>() : nullptr;
        };
        // The number typed finds the customer; when the lookup failed the user types it again.
        bool found = false;
        for (int attempt = 0; attempt < 8 && !found; ++attempt) {
            if (!retype(editorOf("mobileField"), phone))
                return false;
            found = waitFor(
                [&vehicles, &name] {
                    return vehicles->customerSelection->selectedCustomer.get().has_value() &&
                           vehicles->ownerName().text() == name;
                },
                15'000);
        }
        if (!found) {
            qWarning().noquote() << "screen soak: the vehicle form never found" << phone << where();
            ++counts_.unfinishedSteps;
            backToShell();
            return false;
        }
        if (!typeInto(editorOf("vehicleNumberField"), plate) ||
            !typeInto(editorOf("vehicle_name_field"), QStringLiteral("SWIFT")))
            return false;
        Save save;
        save.what = QStringLiteral("vehicle form");
        save.endpoints = {QStringLiteral("vehicle_registration")};
        save.button = [page]() -> QWidget* {
            return page ? page->findChild<corvane::NormalButton*>(
                              QStringLiteral("saveVehicleButton"))
                        : nullptr;
        };
        save.closed = [this, page] { return !page || current<corvane::VehicleForm>() != page; };
        save.typed = [editorOf, vehicles] {
            QStringList texts;
            for (const char* field : {"mobileField", "vehicleNumberField", "vehicle_name_field"}) {
                QLineEdit* editor = editorOf(field);
                texts << (editor != nullptr ? editor->text() : QStringLiteral("<no field>"));
            }
            texts << vehicles->ownerName().text();
            const auto& customer = vehicles->customerSelection->selectedCustomer.get();
            texts << (customer && customer->id ? QString::number(*customer->id) : QString());
            return texts.join(QLatin1Char('|'));
        };
        save.storedCount = [this, phone, plate] {
            return stored(QStringLiteral("SELECT count(*) FROM vehicles v JOIN customers c"
                                         " ON c.id = v.customer_id WHERE v.owner_id = ? AND"
                                         " v.vehicle_number = ? AND c.phone = ?"),
                          {garageId_, plate, phone});
        };
        const bool done = saveUntilDone(save);
        backToShell();
        platform::state::Registry::instance().remove<corvane::GenericVehicleController>();
        return done;
    }

    // The Job Card tab of the shell, once its form shows a new, clean job card.
    corvane::JobSheetForm* openJobCardTab() {
        for (int attempt = 0; attempt < 4; ++attempt) {
            corvane::FirstScreenGarage* home = shell();
            if (home == nullptr || !click(home->navBar()->itemButton(2)))
                continue;
            corvane::JobSheetForm* form = nullptr;
            if (waitFor([home, &form] {
                    form = home->currentIndex() == 2
                               ? qobject_cast<corvane::JobSheetForm*>(home->screenAt(2))
                               : nullptr;
                    return form != nullptr && form->state()->genericForm() != nullptr &&
                           form->state()->isSetUp() &&
                           !form->params().controller->isEditMode.get() &&
                           !form->params().controller->selectedVehicle().get().has_value();
                }))
                return form;
        }
        return nullptr;
    }

    // Types part of the number into the job card's vehicle search and clicks the row of
    // `plate`; the owner's name then fills in. Typed again when the search failed.
    bool pickVehicle(corvane::JobSheetForm* page, const QString& plate, const QString& owner) {
        corvane::GenericJobsheetController& jobsheet = *page->params().controller;
        auto* card = page->findChild<corvane::VehicleSelectionCard*>();
        if (card == nullptr || card->searchField() == nullptr)
            return false;
        for (int attempt = 0; attempt < 8; ++attempt) {
            QLineEdit* editor = card->searchField()->editor();
            if (!retype(editor, plate.left(8)))
                return false;
            QWidget* row = nullptr;
            const auto shown = [card, &plate, &row] {
                for (QWidget* each : card->resultRows())
                    if (each->accessibleName() == plate && each->isVisible())
                        row = each;
                return row != nullptr;
            };
            if (!waitFor(shown, 15'000) || !click(row))
                continue;
            if (waitFor(
                    [&jobsheet, &owner] {
                        return jobsheet.selectedVehicle().get().has_value() &&
                               jobsheet.ownerName().text() == owner;
                    },
                    15'000))
                return true;
        }
        return false;
    }

    // The services card's add button opens the selection page; the first service is ticked
    // and "Save" brings it back. The page is opened again when its list failed to load.
    bool pickService(corvane::JobSheetForm* page) {
        corvane::GenericJobsheetController& jobsheet = *page->params().controller;
        corvane::GenericJobsheetForm* jobForm = page->state()->genericForm();
        for (int attempt = 0; attempt < 4; ++attempt) {
            auto* servicesCard = jobForm->findChild<corvane::ServicesPartsCard*>();
            if (servicesCard == nullptr)
                return false;
            QPushButton* add = nullptr;
            for (const char* name : {"servicesPartsAddBandButton", "servicesPartsAddButton"})
                for (auto* button :
                     servicesCard->findChildren<QPushButton*>(QString::fromLatin1(name)))
                    if (add == nullptr && button->isVisible())
                        add = button;
            if (!click(add) || !waitFor([this] {
                    return current<corvane::GenericServiceSelectionScreen>() != nullptr;
                }))
                continue;
            auto* selection = current<corvane::GenericServiceSelectionScreen>();
            selection->redirectToTab(QStringLiteral("Services"));
            auto* tab = qobject_cast<corvane::SelectionListTab*>(
                selection->tabBody(QStringLiteral("Services")));
            corvane::SelectionItemRow* row = nullptr;
            const auto firstRow = [tab, &row] {
                row = nullptr;
                if (tab == nullptr)
                    return false;
                tab->list()->layoutNow();
                for (auto* each : tab->list()->findChildren<corvane::SelectionItemRow*>())
                    if (row == nullptr && each->isVisible() && each->key().startsWith("service_"))
                        row = each;
                return row != nullptr;
            };
            const bool listed = waitFor(firstRow, 20'000);
            const bool picked = listed && click(row->middle()) &&
                                waitFor([&] { return firstRow() && row->isPicked(); }, 5'000);
            const bool saved =
                picked && click(selection->saveButton()) && waitFor([this] {
                    return current<corvane::GenericServiceSelectionScreen>() == nullptr;
                });
            if (saved && jobsheet.serviceSelectionController->selectedServices.size() == 1)
                return true;
            qInfo().noquote() << "screen soak: service pick" << attempt << "listed" << listed
                              << "picked" << picked << "saved" << saved << "services"
                              << jobsheet.serviceSelectionController->selectedServices.size()
                              << where();
            if (current<corvane::GenericServiceSelectionScreen>() != nullptr)
                navigator()->back();
            waitFor(
                [this] { return current<corvane::GenericServiceSelectionScreen>() == nullptr; });
        }
        return false;
    }

    // The advance payment: the cash account picked from its field's list and the amount typed.
    // A list that is still empty (its load failed) is opened, which asks for it again, and
    // looked at until it fills.
    bool typeAdvance(corvane::JobSheetForm* page, const QString& amount) {
        corvane::GenericJobsheetController& jobsheet = *page->params().controller;
        corvane::GenericJobsheetForm* jobForm = page->state()->genericForm();
        corvane::CashBankAccountDropdown* account = nullptr;
        for (int attempt = 0; attempt < 4 && !jobsheet.advancePaymentAccountName.get(); ++attempt) {
            const bool shown = waitFor(
                [jobForm, &account] {
                    account = jobForm->findChild<corvane::CashBankAccountDropdown*>(
                        QStringLiteral("advanceAccountDropdown"));
                    return account != nullptr && account->isVisible();
                },
                20'000);
            if (!shown)
                break;
            if (jobsheet.advancePaymentAccountName.get())
                break;
            corvane::BorderTextField* field = account->field();
            if (!field->isDropdownOpen())
                field->toggleDropdown();
            const QPointer<corvane::CashBankAccountDropdown> watched(account);
            const bool listed = waitFor(
                [field, watched] {
                    return watched && field->isDropdownOpen() && !watched->choices().isEmpty();
                },
                20'000);
            if (!listed) {
                if (watched && field->isDropdownOpen())
                    field->closeDropdown();
                continue;
            }
            if (jobsheet.advancePaymentAccountName.get())
                break;
            const QList<corvane::DropdownItem> choices = account->choices();
            int cash = 0;
            for (int i = 0; i < choices.size(); ++i)
                if (choices.at(i).name == QLatin1String(corvane::CashBankAccountDropdown::kCash))
                    cash = i;
            for (int i = 0; i <= cash; ++i)
                QTest::keyClick(field->dropdownPanel(), Qt::Key_Down);
            QTest::keyClick(field->dropdownPanel(), Qt::Key_Return);
            waitFor([&jobsheet] { return jobsheet.advancePaymentAccountName.get().has_value(); },
                    5'000);
        }
        // The list was a window of its own: the main window takes the keys again.
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        if (!jobsheet.advancePaymentAccountName.get())
            return false;
        auto* field =
            jobForm->findChild<corvane::BorderTextField*>(QStringLiteral("advanceAmountField"));
        return field != nullptr && typeInto(field->editor(), amount);
    }

    bool addJobCard(const QString& plate, const QString& owner, const QString& meter,
                    const QString& advance) {
        corvane::JobSheetForm* page = openJobCardTab();
        if (page == nullptr) {
            ++counts_.unfinishedSteps;
            return false;
        }
        corvane::GenericJobsheetController& jobsheet = *page->params().controller;
        corvane::GenericJobsheetForm* jobForm = page->state()->genericForm();
        if (!pickVehicle(page, plate, owner)) {
            qWarning().noquote() << "screen soak: the job card never found" << plate << where();
            ++counts_.unfinishedSteps;
            return false;
        }
        auto* meterField =
            jobForm->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
        if (meterField == nullptr || !typeInto(meterField->editor(), meter))
            return false;
        if (!pickService(page)) {
            qWarning().noquote() << "screen soak: the job card's service never took;" << where();
            ++counts_.unfinishedSteps;
            jobsheet.resetForm();
            return false;
        }
        // When the accounts could not be loaded however often the field was opened, the advance
        // has no account to go to, and the job card is saved without it.
        qint64 advancePaise = Money::fromTextOrZero(advance).paise();
        if (!typeAdvance(page, advance)) {
            ++counts_.advancesLeftOut;
            advancePaise = 0;
            jobsheet.advancePaymentController.clear();
            if (qEnvironmentVariableIsSet("VELKORA_SOAK_VERBOSE"))
                qInfo().noquote() << "screen soak: no account for the advance (accounts"
                                  << jobsheet.genericCustomerController->cashBankList.size() << ");"
                                  << where();
        }
        const qint64 vehicleId = jobsheet.selectedVehicle().get()->id.value_or(0);
        // What was typed is still there when the user presses the button the first time (late
        // answers of the lookups land meanwhile).
        const bool intact =
            vehicleId > 0 && jobsheet.meterReadingController.text() == meter &&
            jobsheet.serviceSelectionController->selectedServices.size() == 1 &&
            Money::fromTextOrZero(jobsheet.advancePaymentController.text()).paise() == advancePaise;
        if (!intact) {
            ++counts_.inputLost;
            qWarning().noquote() << "screen soak: the job card lost input before its save (typed"
                                 << meter << advancePaise << ", form"
                                 << jobsheet.meterReadingController.text()
                                 << jobsheet.serviceSelectionController->selectedServices.size()
                                 << jobsheet.advancePaymentController.text() << ");" << where();
            jobsheet.resetForm();
            backToShell();
            return false;
        }
        const QPointer<corvane::JobSheetForm> form(page);
        const QPointer<corvane::GenericJobsheetForm> body(jobForm);
        Save save;
        save.what = QStringLiteral("job card form");
        // A drafted job card is saved by its update.
        save.endpoints = {QStringLiteral("garage_shop_jobcard_create"),
                          QStringLiteral("garage_shop_jobcard_update"),
                          QStringLiteral("garage_shop_jobcard_payment_add")};
        save.button = [body]() -> QWidget* { return body ? body->submitButton() : nullptr; };
        save.closed = [this, form] {
            auto* home = current<corvane::FirstScreenGarage>();
            return !form || (home != nullptr && home->currentIndex() == 0);
        };
        save.typed = [&jobsheet] {
            const auto& vehicle = jobsheet.selectedVehicle().get();
            QStringList services;
            for (const auto& service : jobsheet.serviceSelectionController->selectedServices.get())
                services << QString::number(service.id.value_or(0));
            return QStringList{
                vehicle && vehicle->id ? QString::number(*vehicle->id) : QString(),
                jobsheet.vehicleNumberController.text(),
                jobsheet.ownerName().text(),
                jobsheet.mobile().text(),
                jobsheet.meterReadingController.text(),
                services.join(QLatin1Char(',')),
                QString::number(
                    Money::fromTextOrZero(jobsheet.advancePaymentController.text()).paise()),
                jobsheet.advancePaymentAccountName.get().value_or(QString())}
                .join(QLatin1Char('|'));
        };
        // A draft the auto-save stored with the vehicle and the meter reading keeps the input.
        save.keptElsewhere = [this, vehicleId, meter] {
            return stored(QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ? AND"
                                         " vehicle_id = ? AND meter_reading = ? AND"
                                         " draft_tag = 'draft'"),
                          {garageId_, vehicleId, meter}) > 0;
        };
        // The job card with its advance, as the service holds them: a card stored without the
        // advance is no save. A draft's job card is updated and its advance recorded by a
        // request of its own; when the screen said that advance was not recorded (or could not
        // be confirmed) and the service holds none, the card alone counts.
        save.storedCount = [this, vehicleId, meter, advancePaise] {
            const QString cards = QStringLiteral(
                "SELECT count(*) FROM job_cards j WHERE j.owner_id = ? AND j.vehicle_id = ? AND"
                " j.meter_reading = ? AND (j.draft_tag IS NULL OR j.draft_tag <> 'draft')");
            const QVariantList card{garageId_, vehicleId, meter};
            if (advancePaise == 0)
                return stored(cards, card);
            const qint64 withAdvance =
                stored(cards + QStringLiteral(" AND EXISTS (SELECT 1 FROM payments p WHERE"
                                              " p.job_card_id = j.id AND"
                                              " p.payment_type = 'Advance Payment' AND"
                                              " p.amount_paise = ?)"),
                       card + QVariantList{advancePaise});
            const QString shown = toasts_->texts();
            const bool notRecorded = shown.contains(QStringLiteral("could not be recorded"));
            const bool unconfirmed =
                shown.contains(QStringLiteral("We could not confirm that the Advance Payment"));
            if (notRecorded)
                ++counts_.paymentsShownNotRecorded;
            if (unconfirmed)
                ++counts_.paymentsUnconfirmed;
            if (withAdvance > 0) {
                if (notRecorded)
                    ++counts_.paymentsShownNotRecordedButStored;
                return withAdvance;
            }
            return notRecorded || unconfirmed ? stored(cards, card) : 0;
        };
        save.storedRows = [this] {
            QStringList rows;
            for (const QVariantMap& row : standin_->store().rows(
                     QStringLiteral("SELECT j.id, j.vehicle_id, j.meter_reading, j.draft_tag,"
                                    " j.status, p.payment_type, p.amount_paise FROM job_cards j"
                                    " LEFT JOIN payments p ON p.job_card_id = j.id WHERE"
                                    " j.owner_id = ? ORDER BY j.id DESC LIMIT 4"),
                     {garageId_})) {
                QStringList values;
                for (auto it = row.begin(); it != row.end(); ++it)
                    values << it.key() + QLatin1Char('=') + it.value().toString();
                rows << values.join(QLatin1Char(' '));
            }
            return rows.join(QStringLiteral("; "));
        };
        const bool done = saveUntilDone(save);
        if (!done) {
            // A job card given up on is not left half typed for the next pass.
            jobsheet.resetForm();
        }
        backToShell();
        return done;
    }

    // --- The job card's status, moved from the home's list ---------------------------------------

    // The card of job card `id` on the home's job card list, with its status chip idle.
    [[nodiscard]] corvane::JobsheetCard* homeCard(qint64 id) {
        corvane::FirstScreenGarage* home = current<corvane::FirstScreenGarage>();
        QWidget* page = home != nullptr && home->currentIndex() == 0 ? home->screenAt(0) : nullptr;
        if (page == nullptr)
            return nullptr;
        for (auto* card : page->findChildren<corvane::JobsheetCard*>())
            if (card->isVisibleTo(page) && card->id() == QString::number(id))
                return card;
        return nullptr;
    }

    // Shows the home's first tab; when the card is not listed (the list's load failed) the
    // user presses the list's refresh button and looks again.
    corvane::JobsheetCard* showHomeCard(qint64 id) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            corvane::FirstScreenGarage* home = shell();
            if (home == nullptr)
                return nullptr;
            if (home->currentIndex() != 0 && !click(home->navBar()->itemButton(0)))
                continue;
            corvane::JobsheetCard* card = nullptr;
            if (waitFor([this, id, &card] { return (card = homeCard(id)) != nullptr; }, 15'000))
                return card;
            ++counts_.listLoadsRetried;
            corvane::HomeTabPage* tab = nullptr;
            for (auto* each : home->screenAt(0)->findChildren<corvane::HomeTabPage*>())
                if (each->isVisible() && each->refreshButton() != nullptr)
                    tab = each;
            if (tab != nullptr)
                click(tab->refreshButton());
        }
        return nullptr;
    }

    // The status that follows the card's own in its chip's list.
    [[nodiscard]] static QString nextStatus(const corvane::StatusDropDownChip& chip) {
        const QList<corvane::StatusEntry>& list = chip.fields().statusList;
        const int at = chip.selectedIndex();
        return at >= 0 && at + 1 < list.size() ? list.at(at + 1).value : QString();
    }

    // Clicks the chip and the cell of `status` in the dialog it opens; false when either never
    // showed (the home rebuilt its cards meanwhile).
    bool pickStatus(corvane::StatusDropDownChip* chip, const QString& status) {
        if (!waitFor([] { return !corvane::AppDialogHelper::isLocked(); }) || !click(chip))
            return false;
        corvane::StatusGridCell* cell = nullptr;
        const auto offered = [this, &status, &cell] {
            return (cell = testsupport::offeredStatusCell(window_.get(), status)) != nullptr;
        };
        return waitFor(offered, 5'000) && click(cell);
    }

    // The pass's job card moved to the status after its own, by its chip on the home's list, as
    // a user does; picked again after a failure was shown. A move the screen reported done
    // (its success toast, or the card showing the new status once idle) must be stored.
    bool moveStatus(const QString& plate) {
        const qint64 id = stored(
            QStringLiteral("SELECT coalesce(max(j.id), 0) FROM job_cards j JOIN vehicles v ON"
                           " v.id = j.vehicle_id WHERE j.owner_id = ? AND v.vehicle_number = ?"
                           " AND (j.draft_tag IS NULL OR j.draft_tag <> 'draft')"),
            {garageId_, plate});
        if (id == 0)
            return false;
        const auto storedStatus = [this, id] {
            const auto row = standin_->store().row(
                QStringLiteral("SELECT status FROM job_cards WHERE id = ?"), {id});
            return row ? row->value(QStringLiteral("status")).toString() : QString();
        };
        const QString from = storedStatus();
        QString target;
        const auto reportedDone = [this, &target, &storedStatus](const char* how) {
            ++counts_.statusMovesDone;
            if (storedStatus() != target) {
                ++counts_.missingSaves;
                qWarning().noquote() << "screen soak: status move to" << target << "reported done ("
                                     << how << ") but stored" << storedStatus() << ";" << where();
            }
            return true;
        };
        for (int attempt = 1; attempt <= kSaveAttempts; ++attempt) {
            corvane::JobsheetCard* card = showHomeCard(id);
            auto* chip =
                card != nullptr ? card->findChild<corvane::StatusDropDownChip*>() : nullptr;
            if (chip == nullptr ||
                !waitFor([chip = QPointer(chip)] { return chip && !chip->isBusy(); }))
                continue;
            if (target.isEmpty()) {
                target = nextStatus(*chip);
                if (target.isEmpty()) {
                    qWarning().noquote() << "screen soak: no status after" << from << where();
                    return false;
                }
            } else if (chip->fields().currentStatus == target) {
                // The list (refreshed after a failure was shown) has the card moved already.
                return reportedDone("listed");
            }
            toasts_->shown.clear();
            if (!pickStatus(chip, target))
                continue;
            ++counts_.statusMovesPressed;
            Outcome outcome = Outcome::NothingShown;
            waitFor(
                [&] {
                    if (toasts_->anySuccess()) {
                        outcome = Outcome::Done;
                        return true;
                    }
                    auto* now = homeCard(id);
                    auto* idle =
                        now != nullptr ? now->findChild<corvane::StatusDropDownChip*>() : nullptr;
                    if (toasts_->anyError() && (idle == nullptr || !idle->isBusy())) {
                        outcome = Outcome::FailureShown;
                        return true;
                    }
                    return false;
                },
                2 * kStepWaitMs);
            if (outcome == Outcome::Done)
                return reportedDone("toast");
            if (outcome == Outcome::FailureShown) {
                ++counts_.failuresShown;
                continue;
            }
            ++counts_.failuresNotShown;
            qWarning().noquote() << "screen soak: status move to" << target
                                 << "neither done nor failed visibly;" << where();
        }
        ++counts_.unfinishedSteps;
        return false;
    }

    // --- The customer list: searched, then paged ---------------------------------------------

    // The customer list's rows are what the service holds for the page shown: the phone's
    // customer when searched, the newest customers in order when paged.
    [[nodiscard]] QList<qint64> listedIds() const {
        const auto lists =
            platform::state::Registry::instance().tryFind<corvane::CustomListController>();
        QList<qint64> ids;
        if (lists)
            for (const auto& row : lists->customerList.get())
                ids << row.id.value_or(0);
        return ids;
    }

    // The ids the service's `sql` selects (a column "id"), in its order.
    [[nodiscard]] QList<qint64> storedIds(const QString& sql, const QVariantList& values) const {
        QList<qint64> ids;
        for (const QVariantMap& row : standin_->store().rows(sql, values))
            ids << row.value(QStringLiteral("id")).toLongLong();
        return ids;
    }

    // The newest `limit` customers, as the list's pages bring them.
    [[nodiscard]] QList<qint64> storedCustomerIds(int limit) const {
        return storedIds(QStringLiteral("SELECT id FROM customers WHERE owner_id = ? ORDER BY id"
                                        " DESC LIMIT ?"),
                         {garageId_, limit});
    }

    // The list's first page, once it shows rows; its refresh button pressed while it shows
    // none (a failed first page leaves it empty).
    bool firstPageShown(corvane::CustomerList* page) {
        corvane::PagedListView* rows = page->list()->body();
        for (int attempt = 0; attempt < 6; ++attempt) {
            const auto settled = [rows, this] {
                const auto lists =
                    platform::state::Registry::instance().tryFind<corvane::CustomListController>();
                return lists && !lists->isCustomerLoading.get() &&
                       lists->hasFetchedCustomers.get() &&
                       rows->shown() != corvane::PagedListView::Shown::Spinner;
            };
            if (!waitFor(settled, 40'000))
                continue;
            if (rows->shown() == corvane::PagedListView::Shown::Rows && !listedIds().isEmpty())
                return true;
            if (rows->shown() == corvane::PagedListView::Shown::Empty)
                ++counts_.emptyListAfterFailure;
            ++counts_.listLoadsRetried;
            if (rows->shown() == corvane::PagedListView::Shown::Error) {
                ++counts_.listFailuresShown;
                click(rows->retryButton());
            } else if (rows->refreshButton() != nullptr && rows->refreshButton()->isVisible())
                click(rows->refreshButton());
            else
                QTest::keyClick(rows, Qt::Key_F5);
            waitFor([] { return false; }, 500);
        }
        return false;
    }

    bool searchAndPageCustomers(const QString& phone, const QString& name) {
        corvane::CustomerList* page = nullptr;
        for (int attempt = 0; attempt < 4 && page == nullptr; ++attempt) {
            if (!backToShell() || !openFromDashboard(QStringLiteral("Customer")))
                continue;
            waitFor([this] {
                return current<corvane::CustomerList>() != nullptr &&
                       current<corvane::CustomerList>()->list() != nullptr;
            });
            page = current<corvane::CustomerList>();
        }
        if (page == nullptr || !firstPageShown(page)) {
            ++counts_.unfinishedSteps;
            return false;
        }
        const QPointer<corvane::CustomerList> alive(page);
        const auto lists =
            platform::state::Registry::instance().find<corvane::CustomListController>();
        corvane::PagedListView* rows = page->list()->body();
        QLineEdit* search = page->list()->searchRow()->searchField()->editor();

        // The search by the pass's phone finds its customer; typed again when the list did not
        // change to it (the search failed). The customers of that phone, newest first: two when a
        // save the user pressed again after a failure had been carried out the first time too.
        const QList<qint64> customerIds =
            storedIds(QStringLiteral("SELECT id FROM customers WHERE owner_id = ? AND phone = ?"
                                     " ORDER BY id DESC"),
                      {garageId_, phone});
        bool found = false;
        for (int attempt = 0; attempt < 8 && !found && alive; ++attempt) {
            toasts_->shown.clear();
            if (!retype(search, phone))
                break;
            found = waitFor(
                [&] {
                    const QList<qint64> ids = listedIds();
                    return ids == customerIds &&
                           rows->shown() == corvane::PagedListView::Shown::Rows;
                },
                20'000);
            if (found) {
                rows->layoutNow();
                const auto* card = rows->cardAt(0);
                found = card != nullptr &&
                        lists->customerList.at(0).username == std::optional<QString>(name);
                break;
            }
            // A list that shows nothing for the search while the customer is stored, and no
            // failure was shown: the screen claimed an answer it did not have.
            if (rows->shown() == corvane::PagedListView::Shown::Empty && !toasts_->anyError()) {
                ++counts_.listRowsMissing;
                qWarning().noquote()
                    << "screen soak: the search for" << phone << "shows no customer;" << where();
            }
            ++counts_.listLoadsRetried;
        }
        if (!found) {
            qWarning().noquote() << "screen soak: the customer list never found" << phone
                                 << "(listed" << listedIds() << "for" << customerIds << ", shown"
                                 << int(rows->shown()) << ", loading"
                                 << lists->isCustomerLoading.get() << ");" << where();
            ++counts_.unfinishedSteps;
            return false;
        }

        // The search emptied, the whole list again; scrolled to its end it brings its second
        // page, scrolled again when that page did not come.
        bool whole = false;
        for (int attempt = 0; attempt < 8 && !whole && alive; ++attempt) {
            if (attempt > 0) {
                ++counts_.listLoadsRetried;
                QTest::keyClick(rows, Qt::Key_F5);
            } else if (!retype(search, QString())) {
                break;
            }
            whole = waitFor([this] { return listedIds() == storedCustomerIds(kCustomerPageSize); },
                            40'000);
        }
        if (!whole) {
            qWarning().noquote() << "screen soak: the whole customer list never showed"
                                 << listedIds() << ";" << where();
            ++counts_.unfinishedSteps;
            return false;
        }
        bool paged = false;
        for (int attempt = 0; attempt < 8 && !paged && alive; ++attempt) {
            QScrollBar* bar = rows->verticalScrollBar();
            bar->setValue(0);
            rows->layoutNow();
            bar->setValue(bar->maximum());
            waitFor([&lists] { return lists->isCustomerLoadingMore.get(); }, 3'000);
            waitFor([&lists] { return !lists->isCustomerLoadingMore.get(); }, 2 * kStepWaitMs);
            paged = listedIds().size() > kCustomerPageSize;
            if (!paged)
                ++counts_.listLoadsRetried;
        }
        if (!paged) {
            ++counts_.unfinishedSteps;
            return false;
        }
        const QList<qint64> expected = storedCustomerIds(2 * kCustomerPageSize);
        if (listedIds() != expected) {
            ++counts_.listRowsMissing;
            qWarning().noquote() << "screen soak: the second page shows" << listedIds() << "for"
                                 << expected << ";" << where();
        }
        backToShell();
        return true;
    }

    void pass(int n) {
        const QString phone = QStringLiteral("97%1").arg(n, 8, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("Soak Customer %1").arg(n);
        const QString plate = QStringLiteral("KA05SK%1").arg(n, 4, 10, QLatin1Char('0'));
        if (!addCustomer(phone, name, QStringLiteral("soak%1@example.com").arg(n)))
            return;
        if (!addVehicle(phone, name, plate))
            return;
        if (!addJobCard(plate, name, QString::number(10'000 + n), QStringLiteral("250.50")))
            return;
        if (!moveStatus(plate))
            return;
        if (!searchAndPageCustomers(phone, name))
            return;
        ++counts_.passes;
    }

    // The app's clock moves on until no request of the app is on its way (the client's time
    // limit ends one whose answer the stand-in holds back). A request left waiting when the
    // program ends keeps its coroutine and all that it holds (a controller, its lists) for
    // good, which the sanitizer reports as leaked at exit.
    void endRequestsInFlight() {
        const auto settled = [] {
            const QList<QNetworkReply*> replies = qApp->findChildren<QNetworkReply*>();
            return std::none_of(replies.begin(), replies.end(),
                                [](const QNetworkReply* reply) { return reply->isRunning(); });
        };
        const qint64 limit = corvane::ApiHelper::requestTimeLimit().count();
        if (!waitFor(settled, 2 * limit + 5'000))
            qWarning().noquote() << "screen soak: requests still on their way at the end";
    }

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home_.path());
    }

    void formsKeepInputThroughFaults() {
        const qint64 minutes = soaktest::minutes();
        const standin::FaultPlan plan = soaktest::plan();

        clock_ = std::make_unique<platform::async::FakeClock>();
        clockScope_ = std::make_unique<platform::async::ScopedClock>(*clock_);
        toasts_ = std::make_unique<ToastLog>();
        standin_ = std::make_unique<StandinServer>(standin::StandinOptions{
            .databasePath = QStringLiteral(":memory:"), .filesFolder = {}, .printConsole = false});
        codes_ = std::make_unique<QSignalSpy>(standin_.get(), &StandinServer::codeSent);
        connect(standin_.get(), &StandinServer::consoleLine, this,
                [this](const QString& line) { standinLog_.append(line); });
        QString error;
        QVERIFY2(standin_->start(0, &error), qPrintable(error));
        seedGarage();
        api_ = std::make_unique<platform::config::AppConfig::ScopedOverride>(standin_->baseUrl());

        host::configureApplication();
        QApplication::setQuitOnLastWindowClosed(false);
        window_ = std::make_unique<host::MainAppWindow>();
        secureStore_ = std::make_shared<platform::services::FakeSecureStore>();
        secureStore_->setAnswersLater(true);
        platform::services::Services::instance().setSecureStore(secureStore_);
        host::MainAppWindow* window = window_.get();
        platform::async::fireAndForget(corvane::AppStartup::main([window] {
            new corvane::MyApp(window, [window](QWidget* page) { window->setRootPage(page); });
        }));
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QVERIFY2(signIn(), where());
        // From the garage's first screen on, the stand-in fails requests by the plan: the
        // seed's faults start with the first request of the first pass.
        standin_->faults() = standin::FaultMode(plan);

        QElapsedTimer elapsed;
        elapsed.start();
        int n = 0;
        do {
            pass(++n);
        } while (minutes > 0 ? elapsed.elapsed() < minutes * 60'000 : n < 1);

        const ScreenCounts& c = counts_;
        int total = 0;
        const QString injected = soaktest::injected(standin_->faults(), &total);
        const QString report =
            QStringLiteral("screen soak: seed %1 rate %2 passes %3 saves-pressed %4"
                           " failures-shown %5 failures-not-shown %6 saves-done %7 input-lost %8"
                           " missing-saves %9 double-answer-copies %10"
                           " saved-again-after-failure %11 unfinished-steps %12")
                .arg(plan.seed)
                .arg(plan.rate)
                .arg(c.passes)
                .arg(c.savesPressed)
                .arg(c.failuresShown)
                .arg(c.failuresNotShown)
                .arg(c.savesDone)
                .arg(c.inputLost)
                .arg(c.missingSaves)
                .arg(c.doubleAnswerCopies)
                .arg(c.savedAgainAfterFailure)
                .arg(c.unfinishedSteps) +
            QStringLiteral(" unknown-outcomes-shown %1 checks-found %2 checks-nothing %3"
                           " checks-not-possible %4 unknown-ended-otherwise %5")
                .arg(c.unknownOutcomesShown)
                .arg(c.checksFound)
                .arg(c.checksNothing)
                .arg(c.checksNotPossible)
                .arg(c.unknownEndedOtherwise) +
            QStringLiteral(" advances-left-out %1 payments-shown-not-recorded %2"
                           " payments-unconfirmed %3 payments-shown-not-recorded-but-stored %4")
                .arg(c.advancesLeftOut)
                .arg(c.paymentsShownNotRecorded)
                .arg(c.paymentsUnconfirmed)
                .arg(c.paymentsShownNotRecordedButStored) +
            QStringLiteral(" status-moves-pressed %1 status-moves-done %2 list-loads-retried %3"
                           " list-failures-shown %4 list-rows-missing %5"
                           " empty-list-after-failure %6")
                .arg(c.statusMovesPressed)
                .arg(c.statusMovesDone)
                .arg(c.listLoadsRetried)
                .arg(c.listFailuresShown)
                .arg(c.listRowsMissing)
                .arg(c.emptyListAfterFailure) +
            QStringLiteral(" | injected: ") + injected;
        soaktest::print(report);

        QCOMPARE(c.inputLost, 0);
        QCOMPARE(c.missingSaves, 0);
        QCOMPARE(c.failuresNotShown, 0);
        QCOMPARE(c.doubleAnswerCopies, 0);
        QCOMPARE(c.savedAgainAfterFailure, 0);
        QCOMPARE(c.unknownEndedOtherwise, 0);
        QCOMPARE(c.paymentsShownNotRecordedButStored, 0);
        QCOMPARE(c.listRowsMissing, 0);
        QCOMPARE(c.emptyListAfterFailure, 0);
        QVERIFY2(c.passes > 0, where());
        QVERIFY2(total > 0, "no fault was injected");
    }

    void cleanupTestCase() {
        if (clock_)
            endRequestsInFlight();
        if (window_) {
            for (auto* overlays : window_->findChildren<platform::ui::OverlayHost*>())
                for (int i = 0; i < 8 && overlays->closeTop(); ++i) {
                }
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
            window_->close();
        }
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // What the closed screens still had on its way.
        if (clock_)
            endRequestsInFlight();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
        secureStore_.reset();
        api_.reset();
        codes_.reset();
        standin_.reset();
        toasts_.reset();
        clockScope_.reset();
        clock_.reset();
    }
};

VELKORA_TEST(ScreenFaultSoakTest)
#include "tst_screen_fault_soak.moc"
