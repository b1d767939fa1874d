// The job card host screen: which form body a login and core business get, the silent drafts
// of the lifecycle and of leaving the page, the employee permission gate, the clean start of a
// new job card, the screen's picked vehicle across a rebuilt state, and the submit: the money
// checks as saved, the delivery intent, the vehicle and job card ids and the photos sent.
#include "support/discard_dialog.h"
#include "support/test_registry.h"

#include "corvane/jobsheet_host/jobsheet_host_fixture.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/normal_button.h"
#include "platform/json/text_forms.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using corvane::BusinessImage;
using jobhosttest::Host;
using jobhosttest::JobSheetFormParams;
using jobhosttest::kCreate;
using jobhosttest::kPermission;
using jobhosttest::kUpdate;
using jobhosttest::settle;

namespace {

const QString kAddRefused = QStringLiteral(
    "Permission Denied: You do not have permission to add job cards. Please contact your "
    "administrator.");

QByteArray permissionAnswer(bool addJobCard) {
    const char* granted = addJobCard ? "true" : "false";
    return QByteArray(R"({"status":1,"message":"ok","permission":[{"id":1,"name":"Job Card",)"
                      R"("check_main_permission":false,"permission_type":[{"id":1,)"
                      R"("name":"ADD JOB CARD","check_sub_permission":)") +
           granted + "}]}]}";
}

// A shop form that a draft accepts: a customer name and mobile number.
void fillShop(Host& h) {
    h.c->mobile().setText(QStringLiteral("9876543210"));
    h.c->ownerName().setText(QStringLiteral("Asha"));
    settle();
}

BusinessImage pickedPhoto(const QString& file) {
    BusinessImage image;
    image.file = file;
    return image;
}

} // namespace

class JobSheetFormTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        corvane::FormValidationUX::submitAttempted().set(false);
        // A dialog's lock is let go on the clock after it closes; each case starts free.
        corvane::AppDialogHelper::resetLock();
    }

    void formBodyFollowsLoginAndCoreBusiness_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("coreBusiness");
        QTest::addColumn<QString>("title");
        QTest::newRow("shop laundry") << "shop"
                                      << "LAUNDRY"
                                      << "Laundry Job Card";
        QTest::newRow("shop tyre shop") << "shop"
                                        << "TYRE SHOP"
                                        << "Job Card";
        QTest::newRow("garage laundry") << "garage"
                                        << "LAUNDRY"
                                        << "Job Card";
    }
    void formBodyFollowsLoginAndCoreBusiness() {
        QFETCH(QString, login);
        QFETCH(QString, coreBusiness);
        QFETCH(QString, title);
        Host h(login);
        h.c->coreBusiness.set(coreBusiness);
        h.push();
        QCOMPARE(h.state().bodyTitle(), title);
        const bool laundry = title.startsWith(QLatin1String("Laundry"));
        QCOMPARE(h.state().genericForm() == nullptr, laundry);
        QCOMPARE(h.screen->findChild<QWidget*>(QStringLiteral("laundryJobsheetBody")) != nullptr,
                 laundry);
        if (laundry) {
            // The laundry body has no photos: nothing to send, no status text.
            QVERIFY(h.screen->getImageFiles().isEmpty());
            QCOMPARE(h.screen->getImageStatuses(), QString());
            QVERIFY(h.state().uploadsForSubmit().files.isEmpty());
        }
        // The body follows a later change of the core business once the login is read again.
        h.c->coreBusiness.set(laundry ? QStringLiteral("TYRE SHOP") : QStringLiteral("LAUNDRY"));
        h.state().refreshBody();
        settle();
        QCOMPARE(h.state().showsLaundryBody(), !laundry && login == QLatin1String("shop"));
    }

    void silentDrafts_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("picking");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("forced");
        QTest::newRow("garage, deactivate") << "garage"
                                            << "deactivate" << false << true << false;
        QTest::newRow("shop employee, pop") << "shop_employee"
                                            << "pop" << false << true << true;
        QTest::newRow("customer, pop") << "customer"
                                       << "pop" << false << false << false;
        QTest::newRow("salesman, deactivate") << "salesman"
                                              << "deactivate" << false << false << false;
        QTest::newRow("garage while picking") << "garage"
                                              << "deactivate" << true << false << false;
    }
    void silentDrafts() {
        QFETCH(QString, login);
        QFETCH(QString, trigger);
        QFETCH(bool, picking);
        QFETCH(bool, saved);
        QFETCH(bool, forced);
        Host h(login);
        h.push();
        if (login == QLatin1String("shop_employee")) {
            // An employee's form takes its draft baseline once the employee list is answered:
            // typing before that would become the baseline and leave nothing to save.
            QVERIFY(hometest::spinUntil([&h] {
                return h.count(QStringLiteral("garage_shop_employee_list")) >= 1 &&
                       !h.lists().isEmployeeLoading.get();
            }));
            settle();
            fillShop(h);
        } else
            h.fillGarage();
        // A first draft, so the next one falls within the 5 s spacing.
        h.state().triggerSilentAutoSave(true);
        // Garage and shop logins save this first draft; picking starts only afterwards.
        const bool saves = saved || picking;
        if (saves) {
            QVERIFY(
                hometest::spinUntil([&h] { return h.saves() == 1 && !h.c->isSavingDraft.get(); }));
        }
        settle();
        const int before = h.saves();
        h.c->meterReadingController.setText(QStringLiteral("1300"));
        h.c->remarkController.setText(QStringLiteral("changed"));
        h.c->ownerName().setText(QStringLiteral("Asha Rao"));
        h.c->isPickingImage.set(picking);
        settle();

        const auto fire = [&h, &trigger] {
            if (trigger == QLatin1String("pop")) {
                h.window.navigator.back();
            } else {
                h.state().applicationStateChanged(Qt::ApplicationActive);
                h.state().applicationStateChanged(Qt::ApplicationInactive);
            }
        };
        fire();
        if (forced) {
            QVERIFY(hometest::spinUntil(
                [&h, before] { return h.saves() == before + 1 && !h.c->isSavingDraft.get(); }));
        }
        settle(12);
        QCOMPARE(h.saves(), before + (forced ? 1 : 0));
        if (trigger == QLatin1String("pop") || forced)
            return;
        // Later than 5 s: a draft that is not forced is saved too.
        h.env.clock.advance(6000);
        fire();
        if (saved) {
            QVERIFY(hometest::spinUntil(
                [&h, before] { return h.saves() == before + 1 && !h.c->isSavingDraft.get(); }));
        }
        settle(12);
        QCOMPARE(h.saves(), before + (saved ? 1 : 0));
    }

    // A new job card on a page of its own (opened from the home, not the shell's tab) shows
    // the bar's back arrow, which leaves the untouched form.
    void newJobCardPageShowsTheBackArrow() {
        Host h;
        h.window.window.resize(900, 1400);
        h.window.window.show();
        h.c->isEditMode.set(false);
        jobhosttest::JobSheetForm& page = h.push();
        auto* form = h.state().genericForm();
        QVERIFY(form);
        settle();
        auto* arrow = form->findChild<QToolButton*>(QStringLiteral("appBarBack"));
        QVERIFY(arrow && arrow->isVisible());
        QTest::mouseClick(arrow, Qt::LeftButton);
        settle();
        QTRY_VERIFY(h.window.navigator.currentPage() != &page);
    }

    // Esc or the arrow on a job card page of its own: a field typed into (the meter reading,
    // the multi-line remarks) makes it ask "Discard changes?", where "Keep Editing" stays with
    // the input and "Discard" leaves; with nothing typed the page leaves at once.
    void backAsksBeforeTypedInputIsDropped_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("by");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("left");
        QTest::newRow("nothing typed: leaves") << ""
                                               << ""
                                               << "Esc"
                                               << "" << true;
        QTest::newRow("meter reading, Keep Editing") << "meterReadingField"
                                                     << "1200"
                                                     << "Esc"
                                                     << "Keep Editing" << false;
        QTest::newRow("one digit, its field rebuilt with the valid mark, Keep Editing")
            << "meterReadingField"
            << "7"
            << "Esc"
            << "Keep Editing" << false;
        QTest::newRow("meter reading, Discard") << "meterReadingField"
                                                << "1200"
                                                << "Esc"
                                                << "Discard" << true;
        QTest::newRow("remarks, the arrow, Keep Editing") << "remarksField"
                                                          << "Left door rattles\nCheck the lock"
                                                          << "arrow"
                                                          << "Keep Editing" << false;
        QTest::newRow("remarks typed and emptied again: leaves") << "remarksField"
                                                                 << "x\b"
                                                                 << "Esc"
                                                                 << "" << true;
    }
    void backAsksBeforeTypedInputIsDropped() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, by);
        QFETCH(QString, choice);
        QFETCH(bool, left);
        Host h;
        h.window.window.resize(900, 1400);
        h.window.window.show();
        // Keys go to the active window.
        h.window.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window.window));
        // The arrow shows on a job card being edited.
        h.c->isEditMode.set(by == QLatin1String("arrow"));
        jobhosttest::JobSheetForm& page = h.push();
        auto* form = h.state().genericForm();
        QVERIFY(form);
        form->remarksExpanded.set(true);
        settle();
        // The form rebuilds a field as its marks change: its editor is looked up each time.
        const auto editor = [form, &field]() -> QLineEdit* {
            auto* box = field.isEmpty() ? nullptr : form->findChild<QWidget*>(field);
            return box != nullptr ? box->findChild<QLineEdit*>() : nullptr;
        };
        if (!field.isEmpty()) {
            QVERIFY(editor() && editor()->isVisible());
            QTest::mouseClick(editor(), Qt::LeftButton);
            for (const QChar ch : typed) {
                QVERIFY(editor() && editor()->hasFocus());
                if (ch == QLatin1Char('\b'))
                    QTest::keyClick(editor(), Qt::Key_Backspace);
                else if (ch == QLatin1Char('\n'))
                    QTest::keyClick(editor(), Qt::Key_Return);
                else
                    QTest::keyClicks(editor(), QString(ch));
                settle();
            }
        }
        if (by == QLatin1String("arrow")) {
            auto* arrow = form->findChild<QToolButton*>(QStringLiteral("appBarBack"));
            QVERIFY(arrow && arrow->isVisible());
            QTest::mouseClick(arrow, Qt::LeftButton);
        } else {
            QTest::keyClick(editor() != nullptr ? static_cast<QWidget*>(editor()) : &page,
                            Qt::Key_Escape);
        }
        settle();
        testsupport::answerDiscardDialog(&h.window.window, choice);
        if (QTest::currentTestFailed())
            return;
        settle();
        if (left) {
            QTRY_VERIFY(h.window.navigator.currentPage() != &page);
        } else {
            QVERIFY(h.window.navigator.currentPage() == &page);
            QVERIFY(editor() && !editor()->text().isEmpty());
        }
    }

    // "Discard" on a job card page leaves no draft of it: the draft written on leaving is not
    // sent, a draft create on its way is waited for, and the draft job card the form's
    // auto-save created is deleted. A stored job card the form opened is never deleted.
    void discardLeavesNoDraft_data() {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("deleted");
        QTest::newRow("a draft stored") << "stored"
                                        << "88";
        QTest::newRow("a draft create on its way") << "on its way"
                                                   << "88";
        QTest::newRow("no draft yet") << "none"
                                      << "";
        QTest::newRow("a stored job card opened") << "opened"
                                                  << "";
    }
    void discardLeavesNoDraft() {
        QFETCH(QString, draft);
        QFETCH(QString, deleted);
        const QString remove = QStringLiteral("garage_shop_jobcard_delete");
        Host h;
        h.answer(remove, R"({"status":1,"message":"Deleted"})");
        h.window.window.resize(900, 1400);
        h.window.window.show();
        h.window.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window.window));
        h.push();
        h.fillGarage();
        const QString create = QStringLiteral("/api/") + kCreate;
        if (draft == QLatin1String("opened")) {
            h.c->isEditMode.set(true);
            h.c->selectedJobsheetId.set(QStringLiteral("41"));
        } else if (draft == QLatin1String("stored")) {
            h.state().triggerSilentAutoSave(true);
            QVERIFY(
                hometest::spinUntil([&h] { return h.saves() == 1 && !h.c->isSavingDraft.get(); }));
            QCOMPARE(h.c->ownDraftId(), std::optional(QStringLiteral("88")));
        } else if (draft == QLatin1String("on its way")) {
            h.queueHeld(kCreate, jobhosttest::kCreated);
            h.state().triggerSilentAutoSave(true);
            QVERIFY(h.env.server.waitForHeld(create, 1));
        }
        settle();
        const int before = h.saves();
        auto* form = h.state().genericForm();
        QVERIFY(form);
        // The form rebuilds a field as its marks change: its editor is looked up each time.
        const auto editor = [form]() -> QLineEdit* {
            auto* box = form->findChild<QWidget*>(QStringLiteral("meterReadingField"));
            return box != nullptr ? box->findChild<QLineEdit*>() : nullptr;
        };
        QVERIFY(editor() && editor()->isVisible());
        QTest::mouseClick(editor(), Qt::LeftButton);
        QVERIFY(editor() && editor()->hasFocus());
        QTest::keyClicks(editor(), QStringLiteral("5"));
        settle();
        QVERIFY(editor());
        QTest::keyClick(editor(), Qt::Key_Escape);
        settle();
        testsupport::answerDiscardDialog(&h.window.window, QStringLiteral("Discard"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(h.window.navigator.currentPage() != h.screen.data());
        if (draft == QLatin1String("on its way")) {
            settle(12);
            QVERIFY(h.env.server.releaseHeld(create));
        }
        if (!deleted.isEmpty()) {
            QVERIFY(h.env.server.waitForRequestsTo(QStringLiteral("/api/") + remove, 1));
            QCOMPARE(platform::json::anyAsText(h.last(remove).json().as_object().at("jobsheet_id")),
                     deleted);
        }
        settle(12);
        QVERIFY(h.env.server.roundTrip());
        QCOMPARE(h.saves(), before);
        QCOMPARE(h.count(remove), deleted.isEmpty() ? 0 : 1);
        QVERIFY(!h.c->isSavingDraft.get());
    }

    // A shop's core-business badge in the app bar is as high as its text and lies wholly
    // inside the bar, its text uncut.
    void coreBusinessBadgeFitsTheBar() {
        Host h(QStringLiteral("shop"));
        h.c->coreBusiness.set(QStringLiteral("Mobile Repair"));
        h.window.window.resize(600, 900);
        h.window.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window.window));
        h.push();
        settle();
        auto* bar = h.screen->findChild<QWidget*>(QStringLiteral("jobsheetAppBar"));
        auto* badge = h.screen->findChild<QLabel*>(QStringLiteral("coreBusinessBadge"));
        QVERIFY(bar && badge && badge->isVisible());
        const QRect inBar(badge->mapTo(bar, QPoint()), badge->size());
        QVERIFY2(bar->rect().contains(inBar), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(inBar.x())
                                                             .arg(inBar.y())
                                                             .arg(inBar.width())
                                                             .arg(inBar.height())));
        QCOMPARE(badge->height(), badge->sizeHint().height());
        QVERIFY(badge->width() >= badge->sizeHint().width());
        QVERIFY(inBar.top() > 0 && inBar.bottom() < bar->height() - 1);
    }

    void reactivationReadsTheLoginUnlessPicking_data() {
        QTest::addColumn<bool>("picking");
        QTest::addColumn<QString>("login");
        QTest::newRow("not picking") << false << "shop";
        QTest::newRow("picking") << true << "garage";
    }
    void reactivationReadsTheLoginUnlessPicking() {
        QFETCH(bool, picking);
        QFETCH(QString, login);
        Host h;
        h.push();
        h.state().applicationStateChanged(Qt::ApplicationInactive);
        settle();
        h.c->isPickingImage.set(picking);
        h.login(QStringLiteral("shop"));
        h.state().applicationStateChanged(Qt::ApplicationActive);
        settle(12);
        QCOMPARE(h.c->loginType.get(), login);
    }

    void employeeWithoutAddPermissionIsRefused() {
        Host h(QStringLiteral("garage_employee"));
        h.queueHeld(kPermission, permissionAnswer(false));
        h.push();
        h.fillGarage();
        QVERIFY(h.env.server.waitForHeld(1));
        // Pressed before the permissions are answered: refused, nothing sent.
        QVERIFY(h.state().isSubmitBlocked());
        QTest::mouseClick(h.state().genericForm()->submitButton(), Qt::LeftButton);
        settle();
        QCOMPARE(h.toast(), kAddRefused);
        QCOMPARE(h.count(kCreate), 0);
        // Answered without the permission: still refused, also by the handler itself.
        h.env.server.releaseHeld();
        settle(12);
        QVERIFY(h.state().isSubmitBlocked());
        h.submit();
        QCOMPARE(h.toast(), kAddRefused);
        QCOMPARE(h.count(kCreate), 0);
    }

    void employeeWithAddPermissionCreates() {
        Host h(QStringLiteral("garage_employee"));
        h.answer(kPermission, permissionAnswer(true));
        h.push();
        QVERIFY(hometest::spinUntil([&h] { return !h.state().isSubmitBlocked(); }));
        h.fillGarage();
        h.submit();
        QCOMPARE(h.count(kCreate), 1);
    }

    void ownerIsNeverBlocked() {
        Host h;
        h.push();
        h.fillGarage();
        QVERIFY(!h.state().isEmployee());
        QVERIFY(!h.state().isSubmitBlocked());
        h.submit();
        QCOMPARE(h.count(kCreate), 1);
        QCOMPARE(h.count(kPermission), 0);
    }

    void newJobCardStartsClean_data() {
        QTest::addColumn<bool>("edit");
        QTest::newRow("new job card") << false;
        QTest::newRow("edit mode") << true;
    }
    void newJobCardStartsClean() {
        QFETCH(bool, edit);
        Host h;
        h.c->isEditMode.set(edit);
        const auto vehicle = jobsheettest::vehicle(3, 7, QStringLiteral("KA01X1"));
        h.c->vehicleList.assignAll({vehicle});
        h.c->selectedVehicle().set(vehicle);
        h.push();
        QCOMPARE(h.c->vehicleList.isEmpty(), !edit);
        QCOMPARE(h.c->selectedVehicle().get().has_value(), edit);
        // In edit mode the screen takes over the controller's vehicle.
        QCOMPARE(h.screen->pickedVehicle.get().has_value(), edit);
    }

    void pickedVehicleOutlivesARebuiltState() {
        Host h;
        h.c->isEditMode.set(true);
        h.push();
        h.screen->pickedVehicle.set(jobsheettest::vehicle(77, 7, QStringLiteral("MH12AB7777")));
        h.c->selectedVehicle().set(std::nullopt);
        h.screen->currentJobsheetId.set(QStringLiteral("41"));
        h.screen->rebuildState();
        settle(12);
        QVERIFY(h.c->selectedVehicle().get().has_value());
        QCOMPARE(h.c->selectedVehicle().get()->id, std::optional<qint64>(77));
        QCOMPARE(h.c->vehicleNumberController.text(), QStringLiteral("MH12AB7777"));
        QCOMPARE(h.screen->currentJobsheetId.get(), std::optional<QString>(QStringLiteral("41")));
    }

    void emptiedVehicleListDropsThePickedVehicle_data() {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("idle") << false << true;
        QTest::newRow("job card being saved") << true << false;
    }
    void emptiedVehicleListDropsThePickedVehicle() {
        QFETCH(bool, loading);
        QFETCH(bool, dropped);
        Host h;
        h.push();
        const auto vehicle = jobsheettest::vehicle(3, 7, QStringLiteral("KA01X1"));
        h.c->vehicleList.assignAll({vehicle});
        h.c->selectedVehicle().set(vehicle);
        settle();
        QVERIFY(h.screen->pickedVehicle.get().has_value());
        h.c->isLoading.set(loading);
        h.c->vehicleList.clear();
        settle(12);
        QCOMPARE(!h.screen->pickedVehicle.get().has_value(), dropped);
        h.c->isLoading.set(false);
    }

    // A form whose job card did not load (or has not loaded yet) writes no draft, whichever way
    // the user leaves: the page taken off the navigator, the app losing activation, or losing
    // it again once the clock has passed the draft's time gate. The detail answer is held, so
    // the failure comes at a chosen moment: while it is held, once it failed, or once it
    // failed and the form's state was built again (the first-frame reset of a new card must
    // not take the form for a new one).
    void failedDetailLoadIsNeverSavedOnLeaving_data() {
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<QString>("moment");
        for (const char* leaving : {"page", "activation", "clock gate"})
            for (const char* moment : {"answer held", "answer failed", "failed, state rebuilt"})
                QTest::addRow("%s, %s", leaving, moment) << leaving << moment;
    }
    void failedDetailLoadIsNeverSavedOnLeaving() {
        QFETCH(QString, leaving);
        QFETCH(QString, moment);
        const QString detail = QStringLiteral("/api/garage_shop_jobcard_list");
        Host h;
        JobSheetFormParams p;
        p.jobSheetId = QStringLiteral("9");
        corvane::GenericJobsheetController* c = h.c;
        p.onFetchJobSheetDetail = [c](QString id) -> QCoro::Task<> {
            auto loading = c->fetchJobListDetail(std::move(id));
            co_await std::move(loading);
        };
        h.env.server.setAnswer(detail,
                               testsupport::FakeAnswer::json(R"({"status":0})", 500).heldBack());
        h.push(p);
        QVERIFY(h.env.server.waitForHeld(detail, 1));
        if (moment != QLatin1String("answer held")) {
            QVERIFY(h.env.server.releaseHeld(detail));
            QVERIFY(hometest::spinUntil([c] { return !c->isLoading.get(); }));
            settle(12);
        }
        if (moment == QLatin1String("failed, state rebuilt")) {
            h.screen->rebuildState();
            settle(12);
        }
        h.fillGarage();
        if (leaving == QLatin1String("page")) {
            h.window.navigator.back();
        } else {
            if (leaving == QLatin1String("clock gate"))
                h.env.clock.advance(6000);
            h.state().applicationStateChanged(Qt::ApplicationActive);
            h.state().applicationStateChanged(Qt::ApplicationInactive);
        }
        settle(12);
        QVERIFY(h.env.server.roundTrip());
        QCOMPARE(h.saves(), 0);
        // The late failure changes nothing either.
        if (moment == QLatin1String("answer held") && h.env.server.releaseHeld(detail)) {
            QVERIFY(hometest::spinUntil([c] { return !c->isLoading.get(); }));
            settle(12);
        }
        QVERIFY(h.env.server.roundTrip());
        QCOMPARE(h.saves(), 0);
    }

    // The form closes while its create waits for the answer: the save still ends, and its
    // message goes to the window rather than to the form that is gone.
    void formClosedBeforeTheCreateAnswers() {
        Host h;
        h.push();
        h.fillGarage();
        const QString create = QStringLiteral("/api/") + kCreate;
        h.env.server.setAnswer(create,
                               testsupport::FakeAnswer::json(jobhosttest::kCreated).heldBack());
        auto saving = h.state().handleJobCardSubmit();
        QVERIFY(h.env.server.waitForHeld(create, 1));
        delete h.screen.data();
        settle();
        QVERIFY(h.env.server.releaseHeld(create));
        testsupport::runTask(std::move(saving));
        settle(12);
        QCOMPARE(h.count(kCreate), 1);
    }

    void moneyIsCheckedAsSaved() {
        Host h;
        h.push();
        h.fillGarage();
        h.addService(10, QStringLiteral("1000"));
        h.c->advancePaymentAccountId.set(3);
        h.c->advancePaymentController.setText(QStringLiteral("1,500"));
        h.submit();
        QCOMPARE(h.toast(), QStringLiteral("Advance amount cannot be greater than total"));
        QCOMPARE(h.count(kCreate), 0);
        // Within the bill the advance goes through, with its text as it is saved.
        h.c->advancePaymentController.setText(QStringLiteral("0250.50"));
        h.submit();
        QCOMPARE(h.count(kCreate), 1);
        QCOMPARE(jobhosttest::fieldOf(h.last(kCreate), QStringLiteral("payment_amount")),
                 QStringLiteral("250.5"));
    }

    void deliveryIntent_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QStringList>("moves");
        QTest::newRow("garage ready update")
            << "garage" << true << true << kUpdate << QStringList{"5:Delivered"};
        QTest::newRow("update refused") << "garage" << true << false << kUpdate << QStringList{};
        QTest::newRow("create") << "garage" << false << true << kCreate << QStringList{};
        QTest::newRow("employee refused")
            << "garage_employee" << true << true << QString() << QStringList{};
    }
    void deliveryIntent() {
        QFETCH(QString, login);
        QFETCH(bool, edit);
        QFETCH(bool, accepted);
        QFETCH(QString, sent);
        QFETCH(QStringList, moves);
        Host h(login);
        h.answer(kPermission, permissionAnswer(false));
        h.answer(QStringLiteral("garage_shop_jobcard_payment_add"), R"({"status":1})");
        if (!accepted)
            h.answer(kUpdate, R"({"status":0,"message":"Not saved"})");
        h.c->isEditMode.set(edit);
        JobSheetFormParams p;
        if (edit)
            p.jobSheetId = QStringLiteral("5");
        h.push(p);
        h.fillReady();
        h.submit();
        settle(12);
        QCOMPARE(h.count(kCreate), sent == kCreate ? 1 : 0);
        QCOMPARE(h.count(kUpdate), sent == kUpdate ? 1 : 0);
        QCOMPARE(h.statusMoves, moves);
        if (!accepted || sent != kUpdate) {
            QVERIFY(!h.c->markDeliveredOnSave.get());
            QVERIFY(!h.c->markClosedOnSave.get());
        }
    }

    void updateSendsTheVehicleOnScreen() {
        Host h;
        h.c->isEditMode.set(true);
        JobSheetFormParams p;
        p.vehicleId = QStringLiteral("5");
        h.push(p);
        h.fillGarage(1);
        h.screen->pickedVehicle.set(jobsheettest::vehicle(77, 7, QStringLiteral("MH12AB7777")));
        h.screen->currentJobsheetId.set(QStringLiteral("41"));
        h.submit();
        QCOMPARE(h.count(kUpdate), 1);
        QCOMPARE(jobhosttest::fieldOf(h.last(kUpdate), QStringLiteral("vehicle_id")),
                 QStringLiteral("77"));
    }

    // A new job card is saved with the vehicle the form was checked with: the screen's picked
    // vehicle, or the form's own when the screen dropped its pick because a vehicle list load
    // came back empty (a search that failed on the network), never without one. (The same id
    // goes to the update of a job card that the draft auto-save created meanwhile.)
    void createSendsTheVehicleOnScreen_data() {
        QTest::addColumn<bool>("listEmptied");
        QTest::newRow("picked") << false;
        QTest::newRow("list emptied after the pick") << true;
    }
    void createSendsTheVehicleOnScreen() {
        QFETCH(bool, listEmptied);
        Host h;
        h.push();
        const auto vehicle = jobsheettest::vehicle(77, 7, QStringLiteral("MH12AB7777"));
        h.c->vehicleList.assignAll({vehicle});
        h.fillGarage(77);
        QVERIFY(h.screen->pickedVehicle.get().has_value());
        if (listEmptied) {
            h.c->vehicleList.clear();
            settle(12);
            QVERIFY(!h.screen->pickedVehicle.get().has_value());
        }
        h.submit();
        QCOMPARE(h.count(kCreate), 1);
        QCOMPARE(jobhosttest::fieldOf(h.last(kCreate), QStringLiteral("vehicle_id")),
                 QStringLiteral("77"));
    }

    void updateWithoutAnyIdIsRefused() {
        Host h;
        h.c->isEditMode.set(true);
        h.push();
        h.fillGarage();
        h.submit();
        QCOMPARE(h.toast(), corvane::JobSheetFormState::kMissingId);
        QCOMPARE(h.count(kUpdate), 0);
    }

    void photosAreSentWithTheirNames() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList files;
        for (const char* name : {"a.jpg", "b.jpg"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("jpeg");
            files << file.fileName();
        }
        Host h;
        h.push();
        h.fillGarage();
        corvane::GenericBusinessImageSection* photos = h.state().genericForm()->imageSection();
        QVERIFY(photos);
        photos->getOtherImagesList().add(pickedPhoto(files.at(0)));
        BusinessImage stored;
        stored.imageUrl = QStringLiteral("https://images.invalid/1.jpg");
        stored.status = QStringLiteral("Front");
        photos->getOtherImagesList().add(stored);
        photos->getOtherImagesList().add(pickedPhoto(files.at(1)));
        const auto uploads = h.state().uploadsForSubmit();
        QCOMPARE(uploads.files, files);
        // Named by their place in the list, the stored photo counted but not sent again.
        QCOMPARE(uploads.names,
                 (QStringList{QStringLiteral("Other 1"), QStringLiteral("Other 3")}));
        h.submit();
        QCOMPARE(h.count(kCreate), 1);
        QCOMPARE(jobhosttest::filePartsNamed(h.last(kCreate), QStringLiteral("jobsheet_image[]")),
                 2);
        QCOMPARE(jobhosttest::fieldOf(h.last(kCreate), QStringLiteral("jobsheet_image_status")),
                 QStringLiteral("Other 1,Other 3"));
    }
};

VELKORA_TEST(JobSheetFormTest)
#include "tst_job_sheet_form.moc"
