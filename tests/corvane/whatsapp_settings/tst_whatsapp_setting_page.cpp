// "WhatsApp Settings" offscreen: the spinner and the sections, the failed load's retry line
// with inert switches, the day groups, the rows that toggle when clicked, the day picker and
// its chips, the refusals, the template previews and the status dots.
#include "support/test_registry.h"

#include "whatsapp_setting_answers.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/selection_error_widget.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/days_picker_dialog.h"
#include "corvane/widget/days_wheel.h"
#include "corvane/widget/normal_button.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using corvane::CustomSwitch;
using corvane::WhatsAppSettingController;
using corvane::WhatsAppSettingPage;
using platform::json::JsonArray;
using platform::json::JsonObject;
using wsettest::Fixture;
using wsettest::sent;
using Page = corvane::WhatsAppSettingPage;

namespace {

QStringList names(const QList<QWidget*>& rows) {
    QStringList out;
    for (const QWidget* row : rows)
        out << row->accessibleName();
    return out;
}

void clickRowText(QWidget* row) {
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(60, row->height() / 2));
}

QColor colourOf(const QList<corvane::StatusEntry>& list, QLatin1String value) {
    for (const auto& entry : list)
        if (entry.value == value)
            return QColor::fromRgba(*entry.color);
    return {};
}

void drain() {
    hometest::spinUntil([] { return false; }, 30);
}

// Scrolls the page until `widget` is in view, so a click lands on it.
void reveal(Page* page, QWidget* widget) {
    qobject_cast<QScrollArea*>(page->sectionsView())->ensureWidgetVisible(widget, 0, 60);
    drain();
}

} // namespace

class WhatsAppSettingPageTest : public QObject {
    Q_OBJECT

private slots:
    void spinnerThenSections() {
        Fixture f;
        f.env.server.setAnswer(QStringLiteral("/api/") + wsettest::kList,
                               testsupport::FakeAnswer::json(wsettest::answer()).heldBack());
        Page::show();
        auto* page = qobject_cast<Page*>(f.window.navigator.currentPage());
        QVERIFY(page != nullptr);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/") + wsettest::kList, 1));
        QVERIFY(page->spinner()->isVisible());
        QVERIFY(!page->sectionsView()->isVisible());
        f.env.server.releaseHeld(QStringLiteral("/api/") + wsettest::kList);
        QVERIFY(hometest::spinUntil([page] { return page->sectionsView()->isVisible(); }));
        QVERIFY(!page->spinner()->isVisible());
        QVERIFY(!page->loadFailedLine()->isVisible());
        const QStringList labels{"JOB CARD STATUS ALERT", "SERVICE REMINDER",
                                 "DUE PAYMENT REMINDER",  "APPOINTMENT BOOKING",
                                 "PAYMENT RECEIVED",      "INQUIRY RECEIVED",
                                 "INQUIRY STATUS UPDATE", "PUC REMINDER",
                                 "INSURANCE REMINDER",    "ORDER NOTIFICATIONS"};
        for (int s = 0; s < Page::SectionCount; ++s) {
            const auto section = static_cast<Page::Section>(s);
            QCOMPARE(page->sectionLabel(section)->text(), labels.at(s));
            QCOMPARE(page->previewChip(section) != nullptr, section != Page::OrderNotifications);
        }
        // Rows shown while a section is on: statuses in the server's order, open sections.
        QCOMPARE(names(page->statusRows()), (QStringList{"Created", "Ready", "Estimate Given"}));
        QVERIFY(page->isSectionOpen(Page::StatusAlert));
        QVERIFY(!page->isSectionOpen(Page::PucReminder));
        QVERIFY(page->sectionSwitch(Page::PaymentReceived)->value());
        QCOMPARE(page->dueChip(0)->text(), QStringLiteral("5 Days"));
        QCOMPARE(page->dueChip(1)->text(), QStringLiteral("10 Days"));
        QCOMPARE(page->repeatChip(Page::Service)->text(), QStringLiteral("3 Days"));
        QVERIFY(!page->repeatChip(Page::Puc)->isVisibleTo(page));
    }

    void aFailedLoadLeavesEverythingInertUntilRetry() {
        Fixture f;
        f.env.answer(wsettest::kList, wsettest::answer(), 500);
        Page* page = f.open();
        QVERIFY(page->loadFailedLine()->isVisible());
        CustomSwitch* payment = page->sectionSwitch(Page::PaymentReceived);
        QVERIFY(!payment->isEnabled());
        QTest::mouseClick(payment, Qt::LeftButton);
        f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs);
        f.idle();
        QCOMPARE(f.saves().size(), 0);
        QVERIFY(!payment->value());
        f.env.answer(wsettest::kList, wsettest::answer());
        QTest::mouseClick(page->retryButton(), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([page] { return page->controller()->isSettingsLoaded.get(); }));
        QVERIFY(hometest::spinUntil([page] { return page->sectionsView()->isVisible(); }));
        QVERIFY(!page->loadFailedLine()->isVisible());
        QVERIFY(payment->isEnabled());
        QVERIFY(payment->value());
    }

    void dayGroups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("Before 7 days") << "Before 7 days" << true << false;
        QTest::newRow("Same day") << "Same day" << true << false;
        QTest::newRow("AFTER 3 days") << "AFTER 3 days" << false << true;
        QTest::newRow("both words") << "Before or after due" << true << true;
        QTest::newRow("neither") << "On the due date" << false << false;
    }
    void dayGroups() {
        QFETCH(QString, key);
        QFETCH(bool, before);
        QFETCH(bool, after);
        JsonObject s = wsettest::settings();
        JsonArray days;
        for (const QString& day : {QStringLiteral("First"), key}) {
            JsonObject entry;
            entry[day.toStdString()] = true;
            days.push_back(entry);
        }
        s["whatsapp_service_reminder_days"] = days;
        Fixture f(wsettest::answer(s));
        Page* page = f.open();
        QCOMPARE(names(page->dayRows(Page::Service, Page::Before)).contains(key), before);
        QCOMPARE(names(page->dayRows(Page::Service, Page::After)).contains(key), after);
        QCOMPARE(page->dayRows(Page::Service, Page::Before).size() +
                     page->dayRows(Page::Service, Page::After).size(),
                 int(before) + int(after));
    }

    void rowsToggleWhenClicked() {
        Fixture f;
        Page* page = f.open();
        WhatsAppSettingController* c = page->controller();
        // A status row: a click on its text and one on its switch.
        QWidget* ready = page->statusRows().at(1);
        clickRowText(ready);
        QVERIFY(c->selectedStatuses.get().contains(QStringLiteral("Ready")));
        QVERIFY(ready->findChild<CustomSwitch*>()->value());
        QTest::mouseClick(ready->findChild<CustomSwitch*>(), Qt::LeftButton);
        QVERIFY(!c->selectedStatuses.get().contains(QStringLiteral("Ready")));
        // A day row: anywhere on it, its switch included, toggles once.
        QWidget* same = page->dayRows(Page::Service, Page::Before).at(1);
        QCOMPARE(same->accessibleName(), QStringLiteral("Same Day"));
        clickRowText(same);
        QVERIFY(c->selectedServiceReminderDays.get().contains(QStringLiteral("Same Day")));
        auto* daySwitch = same->findChild<CustomSwitch*>();
        QTest::mouseClick(same, Qt::LeftButton, {},
                          daySwitch->mapTo(same, daySwitch->rect().center()));
        QVERIFY(!c->selectedServiceReminderDays.get().contains(QStringLiteral("Same Day")));
        // The repeat row: a click beside the chip flips the repeat.
        clickRowText(page->repeatRow(Page::Service));
        QVERIFY(!c->isServiceRepeatEnabled.get());
        QVERIFY(!page->repeatChip(Page::Service)->isVisible());
        clickRowText(page->repeatRow(Page::Service));
        QVERIFY(c->isServiceRepeatEnabled.get());
        QVERIFY(f.saved(1));
        f.idle();
        QCOMPARE(f.saves().size(), 1);
        QCOMPARE(sent(f.saves().first(), "service_repeat_reminder_every_day"), QStringLiteral("3"));
        // The appointment switch saves at once.
        QTest::mouseClick(page->sectionSwitch(Page::Appointment), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([&f] { return f.saves().size() == 2; }));
        QCOMPARE(sent(f.saves().last(), "appointment"), QStringLiteral("1"));
    }

    void dayPickerFromTheChips() {
        Fixture f;
        Page* page = f.open();
        WhatsAppSettingController* c = page->controller();
        // Stored 45: the picker opens at its end, 30.
        QAbstractButton* chip = page->repeatChip(Page::Insurance);
        QCOMPARE(chip->text(), QStringLiteral("45 Days"));
        reveal(page, chip);
        QTest::mouseClick(chip, Qt::LeftButton);
        QVERIFY(hometest::spinUntil(
            [&f] { return qobject_cast<corvane::DaysPickerDialog*>(f.top()) != nullptr; }));
        auto* dialog = qobject_cast<corvane::DaysPickerDialog*>(f.top());
        QCOMPARE(dialog->wheel()->minimum(), 1);
        QCOMPARE(dialog->wheel()->maximum(), 30);
        QCOMPARE(dialog->selectedDays(), 30);
        dialog->wheel()->setValue(7);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([c] { return c->insuranceRepeatDay.get() == 7; }));
        QCOMPARE(chip->text(), QStringLiteral("7 Days"));
        QVERIFY(f.saved(1));
        QCOMPARE(sent(f.saves().first(), "insurance_repeat_reminder_every_day"),
                 QStringLiteral("7"));
        // A dismissed picker changes nothing and sends nothing.
        drain();
        f.env.clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        reveal(page, page->dueChip(0));
        QTest::mouseClick(page->dueChip(0), Qt::LeftButton);
        QVERIFY(hometest::spinUntil(
            [&f] { return qobject_cast<corvane::DaysPickerDialog*>(f.top()) != nullptr; }));
        dialog = qobject_cast<corvane::DaysPickerDialog*>(f.top());
        QCOMPARE(dialog->selectedDays(), 5);
        dialog->wheel()->setValue(9);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([&f] { return f.top() == nullptr; }));
        QCOMPARE(c->dueFirstReminderDays.get(), 5);
        QCOMPARE(page->dueChip(0)->text(), QStringLiteral("5 Days"));
        QVERIFY(!c->hasScheduledSave());
    }

    void theLastStatusOrDayStaysOn() {
        JsonObject s = wsettest::settings();
        s["whatsapp_selected_statuses"] =
            wsettest::selection({{"Created", true}, {"Ready", false}});
        Fixture f(wsettest::answer(s));
        Page* page = f.open();
        QWidget* created = page->statusRows().first();
        QTest::mouseClick(created->findChild<CustomSwitch*>(), Qt::LeftButton);
        QVERIFY(f.window.toast().endsWith(
            QStringLiteral("At least one status alert must be selected.")));
        QVERIFY(created->findChild<CustomSwitch*>()->value());
        // Insurance: on with "Same Day" alone.
        QWidget* same = page->dayRows(Page::Insurance, Page::Before).first();
        clickRowText(same);
        QVERIFY(f.window.toast().endsWith(
            QStringLiteral("At least one reminder day must be selected.")));
        QVERIFY(same->findChild<CustomSwitch*>()->value());
        f.env.clock.advance(WhatsAppSettingController::kSaveDelayMs);
        f.idle();
        QCOMPARE(f.saves().size(), 0);
    }

    void theStatusSectionShowsItsError() {
        JsonObject s = wsettest::settings();
        s["whatsapp_selected_statuses"] = JsonArray();
        s["whatsapp_status_type"] = "specific";
        Fixture f(wsettest::answer(s));
        Page* page = f.open();
        QVERIFY(page->statusRows().isEmpty());
        QVERIFY(!page->isSectionOpen(Page::StatusAlert));
        QTest::mouseClick(page->sectionSwitch(Page::StatusAlert), Qt::LeftButton);
        // Nothing offered: the section opens with no rows; the error waits for a submit.
        QVERIFY(page->isSectionOpen(Page::StatusAlert));
        QVERIFY(!page->statusErrorBanner()->isVisibleTo(page));
        QVERIFY(!page->statusSelectionError()->isError());
        corvane::FormValidationUX::submitAttempted().set(true);
        QVERIFY(page->statusErrorBanner()->isVisibleTo(page));
        QCOMPARE(page->statusErrorBanner()->text(),
                 QStringLiteral("⚠  Please select at least one status to enable alerts."));
        QVERIFY(page->statusSelectionError()->isError());
        QVERIFY(page->sectionIconTile(Page::StatusAlert)->property("isError").toBool());
        corvane::FormValidationUX::submitAttempted().set(false);
        QVERIFY(!page->statusErrorBanner()->isVisibleTo(page));
    }

    void previews_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("samples"); // of vehicle_service_reminder
        QTest::addColumn<QString>("shows");       // in the body, or a toast's end
        QTest::addColumn<bool>("found");
        const QStringList four{"Ravi", "MH12AB1234", "Service", "Monday"};
        QTest::newRow("found") << int(Page::PaymentReceived) << four
                               << "Thanks Ravi, we got Rs. 1,250.00." << true;
        QTest::newRow("service") << int(Page::ServiceReminder) << four
                                 << "MH12AB1234 is due for Service." << true;
        QTest::newRow("PUC with three samples")
            << int(Page::PucReminder) << QStringList{"Ravi", "MH12AB1234", "Service"}
            << "MH12AB1234 is due for PUC." << true;
        QTest::newRow("Insurance with four")
            << int(Page::InsuranceReminder) << four << "MH12AB1234 is due for Insurance." << true;
        QTest::newRow("PUC with two samples")
            << int(Page::PucReminder) << QStringList{"Ravi", "MH12AB1234"}
            << "MH12AB1234 is due for {{3}}." << true;
        QTest::newRow("not found") << int(Page::StatusAlert) << four
                                   << "Preview Not Available: No preview found for "
                                      "vehicle_service_status_update."
                                   << false;
    }
    void previews() {
        QFETCH(int, section);
        QFETCH(QStringList, samples);
        QFETCH(QString, shows);
        QFETCH(bool, found);
        JsonArray templates{wsettest::sampleTemplate("vehicle_service_reminder", samples),
                            wsettest::templates().at(1)};
        Fixture f(wsettest::answer(wsettest::settings(), 1, templates));
        Page* page = f.open();
        QTest::mouseClick(page->previewChip(static_cast<Page::Section>(section)), Qt::LeftButton);
        if (!found) {
            QCOMPARE(f.window.toast(), shows);
            drain();
            QCOMPARE(f.top(), nullptr);
            return;
        }
        QVERIFY(hometest::spinUntil([&f] { return f.top() != nullptr; }));
        QCOMPARE(f.top()->objectName(), QStringLiteral("whatsAppPreviewDialog"));
        auto* preview = f.top()->findChild<corvane::WhatsAppTemplatePreview*>();
        QVERIFY(preview != nullptr);
        QCOMPARE(preview->headerText(), std::optional<QString>(QStringLiteral("Reminder")));
        QCOMPARE(preview->footerText(), std::optional<QString>(QStringLiteral("Thank you")));
        // The settings page shows no button rows.
        QCOMPARE(preview->dividerCount(), 0);
        QVERIFY2(preview->bodyText().endsWith(shows), qPrintable(preview->bodyText()));
        // The stored template keeps its own samples.
        QCOMPARE(page->controller()->sampleTemplates.get().first().bodySamples.value_or(
                     QList<QString>{}),
                 samples);
        // Esc closes it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.top(),
                        Qt::Key_Escape);
        QVERIFY(hometest::spinUntil([&f] { return f.top() == nullptr; }));
    }

    void previewRuns() {
        using Run = corvane::WhatsAppTemplatePreview::Run;
        const auto runs = corvane::WhatsAppTemplatePreview::previewRuns(
            QStringLiteral("A {{1}} b {{2}}{{3}} {{x}} {{10}}"),
            {QStringLiteral("one"), QString(), QStringLiteral("<b>")});
        QCOMPARE(runs, (QList<Run>{{"A ", Run::Kind::Text},
                                   {"one", Run::Kind::Sample},
                                   {" b ", Run::Kind::Text},
                                   {"{{2}}", Run::Kind::Placeholder},
                                   {"<b>", Run::Kind::Sample},
                                   {" {{x}} ", Run::Kind::Text},
                                   {"{{10}}", Run::Kind::Placeholder}}));
        // Markup in a sample shows as text.
        QVERIFY(corvane::WhatsAppTemplatePreview::runsToHtml(runs).contains(
            QStringLiteral("&lt;b&gt;")));
    }

    void statusColours_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("garage status in capitals")
            << "CREATED"
            << colourOf(corvane::StatusListHelper::getJobCardStatusList(),
                        corvane::StatusListHelper::kCreated);
        QTest::newRow("shop only")
            << "estimate given"
            << colourOf(corvane::StatusListHelper::getShopJobCardStatusList(),
                        corvane::StatusListHelper::kEstimateGiven);
        QTest::newRow("unknown") << "Waiting for parts"
                                 << corvane::detail::argb(corvane::Shades::materialGreen800);
    }
    void statusColours() {
        QFETCH(QString, status);
        QFETCH(QColor, colour);
        QVERIFY(colour.isValid());
        // The dot of the status's row, the one status the settings offer.
        JsonObject s = wsettest::settings();
        JsonArray offered;
        JsonObject entry;
        entry[status.toStdString()] = false;
        offered.push_back(entry);
        s["whatsapp_selected_statuses"] = offered;
        Fixture f(wsettest::answer(s));
        Page* page = f.open();
        QCOMPARE(names(page->statusRows()), QStringList{status});
        auto* dot =
            page->statusRows().first()->findChild<QLabel*>(QStringLiteral("whatsAppRowIcon"));
        QVERIFY(dot);
        QCOMPARE(dot->property("dotColour").value<QColor>(), colour);
    }

    void leavingSendsThePendingSaveAndEndsTheController() {
        Fixture f;
        Page* page = f.open();
        QTest::mouseClick(page->sectionSwitch(Page::InquiryReceived), Qt::LeftButton);
        QCOMPARE(f.saves().size(), 0);
        f.window.navigator.back();
        QVERIFY(hometest::spinUntil([&f] { return f.saves().size() == 1; }));
        QCOMPARE(sent(f.saves().first(), "inquiry_received"), QStringLiteral("1"));
        QVERIFY(!platform::state::Registry::instance().isRegistered<WhatsAppSettingController>());
        // A new visit loads afresh.
        const qsizetype loads = f.env.requestsTo(wsettest::kList).size();
        f.open();
        QCOMPARE(f.env.requestsTo(wsettest::kList).size(), loads + 1);
    }
};

VELKORA_TEST(WhatsAppSettingPageTest)
#include "tst_whatsapp_setting_page.moc"
