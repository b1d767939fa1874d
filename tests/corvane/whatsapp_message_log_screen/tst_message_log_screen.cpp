// The "Message Logs" page offscreen: typing keeps the search field and its focus while each
// key refreshes the rows, what a card shows and offers (with and without a number), "Call"
// and "WhatsApp" reaching the URL launcher with the number's digits only, the preview dialog,
// the empty texts, and the filter sheet's "Apply" sending its filters in one request.
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_card.h"
#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_screen.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "support/fake_answer.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using corvane::WhatsAppMessageLogCard;
using corvane::WhatsAppMessageLogScreen;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

const QString kLogs = QStringLiteral("whatsapp_message_log_list");

QByteArray answerOf(const JsonArray& rows) {
    JsonObject logs;
    logs["messageLogs"] = rows;
    JsonObject inner;
    inner["data"] = logs;
    JsonObject out;
    out["success"] = 1;
    out["data"] = inner;
    return hometest::jsonText(out);
}

QByteArray firstPage() {
    JsonArray rows;
    JsonObject a;
    a["send_number"] = "+91 98765-43210";
    a["type"] = "incoming";
    a["status"] = "DELIVERED";
    a["template_name"] = "bill_ready";
    a["date_time"] = "07-03-2025 10:30 pm";
    a["message"] = "Your bill is <b>ready</b>";
    rows.push_back(a);
    JsonObject b;
    b["status"] = "failed";
    b["date_time"] = "07-03-2025";
    rows.push_back(b);
    return answerOf(rows);
}

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow app;
    WhatsAppMessageLogScreen* screen = nullptr;

    Fixture() {
        corvane::AppDialogHelper::resetLock();
        env.server.setAnswer(QStringLiteral("/api/") + kLogs,
                             testsupport::FakeAnswer::json(answerOf({})));
        env.answer(kLogs, firstPage());
        env.answer(QStringLiteral("whatsapp_template_list"),
                   R"({"status":1,"data":[{"id":1,"template_name":"bill_ready"}]})");
        app.window.resize(560, 900);
        app.window.show();
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new WhatsAppMessageLogScreen();
            },
            QStringLiteral("/whatsappMessageLogs"));
        screen = qobject_cast<WhatsAppMessageLogScreen*>(app.navigator.currentPage());
        hometest::spinUntil([this] {
            return !screen->controller()->isLoading.get() &&
                   !screen->controller()->isTemplatesLoading.get();
        });
        screen->list()->layoutNow();
    }
    [[nodiscard]] int logRequests() const { return int(env.requestsTo(kLogs).size()); }
    void settle() {
        env.server.roundTrip();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

void click(QWidget* widget) {
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QString textOf(QWidget* root, const QString& name) {
    auto* label = root ? root->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

class MessageLogScreenTest : public QObject {
    Q_OBJECT
private slots:
    void cardsShowTheRowAndItsActions() {
        Fixture f;
        QCOMPARE(f.screen->controller()->logs.size(), 2);
        WhatsAppMessageLogCard* numbered = f.screen->cardAt(0);
        WhatsAppMessageLogCard* bare = f.screen->cardAt(1);
        QVERIFY(numbered && bare);
        QCOMPARE(textOf(numbered, QStringLiteral("logTitle")), QStringLiteral("+91 98765-43210"));
        QCOMPARE(textOf(numbered, QStringLiteral("logDirectionText")), QStringLiteral("INCOMING"));
        QCOMPARE(textOf(numbered, QStringLiteral("logStatusText")), QStringLiteral("DELIVERED"));
        QCOMPARE(textOf(numbered, QStringLiteral("logTemplate")), QStringLiteral("bill_ready"));
        QCOMPARE(textOf(numbered, QStringLiteral("logDate")), QStringLiteral("07-03-2025"));
        QCOMPARE(textOf(numbered, QStringLiteral("logTime")), QStringLiteral("10:30 pm"));
        QVERIFY(numbered->whatsAppButton() && numbered->callButton());
        // No number: "Unknown Number", the date alone, and only the preview.
        QCOMPARE(textOf(bare, QStringLiteral("logTitle")), QStringLiteral("Unknown Number"));
        QCOMPARE(textOf(bare, QStringLiteral("logDirectionText")), QStringLiteral("UNKNOWN"));
        QCOMPARE(textOf(bare, QStringLiteral("logTemplate")), QStringLiteral("-"));
        QCOMPARE(textOf(bare, QStringLiteral("logTime")), QStringLiteral("<none>"));
        QVERIFY(bare->previewButton());
        QVERIFY(!bare->whatsAppButton() && !bare->callButton());
    }

    void callAndWhatsAppTakeTheDigitsOnly() {
        Fixture f;
        click(f.screen->cardAt(0)->callButton());
        QTRY_COMPARE(f.env.fakes.urlLauncher->launched().size(), 1);
        QCOMPARE(f.env.fakes.urlLauncher->launched().at(0).toString(),
                 QStringLiteral("tel:+919876543210"));
        click(f.screen->cardAt(0)->whatsAppButton());
        QTRY_COMPARE(f.env.fakes.urlLauncher->launched().size(), 2);
        const QString chat = f.env.fakes.urlLauncher->launched().at(1).toString();
        QVERIFY2(chat.contains(QStringLiteral("919876543210")), qPrintable(chat));
        QVERIFY2(!chat.contains(QLatin1Char('-')) && !chat.contains(QLatin1Char(' ')),
                 qPrintable(chat));
    }

    void previewShowsTheTemplateAndTheTextAsWritten() {
        Fixture f;
        click(f.screen->cardAt(0)->previewButton());
        QTRY_VERIFY(f.app.overlays->topModalContent());
        QWidget* dialog = f.app.overlays->topModalContent();
        QCOMPARE(textOf(dialog, QStringLiteral("previewTemplateName")),
                 QStringLiteral("bill_ready"));
        QCOMPARE(textOf(dialog, QStringLiteral("previewMessageText")),
                 QStringLiteral("Your bill is <b>ready</b>"));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("previewMessageText"))->textFormat(),
                 Qt::PlainText);
        click(dialog->findChild<QWidget*>(QStringLiteral("previewClose")));
        QTRY_VERIFY(!f.app.overlays->topModalContent());
        corvane::AppDialogHelper::resetLock();
        click(f.screen->cardAt(1)->previewButton());
        QTRY_VERIFY(f.app.overlays->topModalContent());
        QCOMPARE(textOf(f.app.overlays->topModalContent(), QStringLiteral("previewMessageText")),
                 QStringLiteral("No message text"));
    }

    void typingKeepsTheFieldAndItsFocus() {
        Fixture f;
        f.env.server.setAnswer(QStringLiteral("/api/") + kLogs,
                               testsupport::FakeAnswer::json(answerOf({})).heldBack());
        const int before = f.logRequests();
        auto* editor = f.screen->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("abc"));
        QTRY_VERIFY(f.screen->showsSpinner());
        QVERIFY(f.screen->searchField()->isVisible());
        QVERIFY(editor->hasFocus());
        QCOMPARE(editor->text(), QStringLiteral("Abc"));
        // Every key asked at once; the newest answer is the one shown.
        QTRY_COMPARE(f.logRequests(), before + 3);
        QTRY_VERIFY((f.env.server.releaseHeld(), !f.screen->controller()->isLoading.get()));
        f.settle();
        QVERIFY(f.screen->emptyState());
        QCOMPARE(f.screen->emptyState()->shownText(), QStringLiteral("No Data found"));
        QCOMPARE(hometest::textOf(f.env.requestsTo(kLogs).last(), "search"), QStringLiteral("Abc"));
    }

    void filterSheetApplySendsOnce() {
        Fixture f;
        const int before = f.logRequests();
        click(f.screen->filterButton());
        QTRY_VERIFY(qobject_cast<corvane::GenericFilterSheet*>(f.app.overlays->topModalContent()));
        auto* sheet = qobject_cast<corvane::GenericFilterSheet*>(f.app.overlays->topModalContent());
        QCOMPARE(sheet->config().title, QStringLiteral("Filter Message Logs"));
        QStringList titles;
        for (const auto& tab : sheet->config().filterTabs)
            titles << tab.title;
        QCOMPARE(titles, QStringList({"Message Type", "Status Type", "Template Name"}));
        QCOMPARE(sheet->config().filterTabs.at(2).effectiveHint(),
                 QStringLiteral("Search by template name..."));
        auto* c = f.screen->controller();
        sheet->config().filterTabs.at(1).selectedOptions->assignAll(QStringList{"Read"});
        sheet->config().filterTabs.at(0).selectedOptions->assignAll(QStringList{"Incoming"});
        sheet->config().filterTabs.at(2).onSuggestionTap(QVariant(QStringLiteral("bill_ready")));
        QCOMPARE(c->templateNameController.text(), QStringLiteral("bill_ready"));
        click(sheet->applyButton());
        QTRY_VERIFY(!f.app.overlays->topModalContent());
        QTRY_COMPARE(f.logRequests(), before + 1);
        f.settle();
        QCOMPARE(f.logRequests(), before + 1);
        const auto request = f.env.requestsTo(kLogs).last();
        QCOMPARE(hometest::textOf(request, "status"), QStringLiteral("read"));
        QCOMPARE(hometest::textOf(request, "type"), QStringLiteral("incoming"));
        QCOMPARE(hometest::textOf(request, "template_name"), QStringLiteral("bill_ready"));
    }
};

VELKORA_TEST(MessageLogScreenTest)
#include "tst_message_log_screen.moc"
