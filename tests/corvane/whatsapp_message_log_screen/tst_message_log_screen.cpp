// The "Message Logs" page offscreen: typing keeps the search field and its focus while each
// key refreshes the rows, what a painted row shows and offers (with and without a number),
// clicks on its painted "Call" and "WhatsApp" reaching the URL launcher with the number's
// digits only, the preview dialog (a click or Enter), a page appended as inserted rows with the
// spinner row while a page loads, the empty texts, and the filter sheet's "Apply" sending its
// filters in one request.
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/whatsapp/message_logs/message_log_row_model.h"
#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_delegate.h"
#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_screen.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "support/fake_answer.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

using corvane::MessageLogRowModel;
using corvane::WhatsAppMessageLogDelegate;
using corvane::WhatsAppMessageLogScreen;
using Action = corvane::WhatsAppMessageLogDelegate::Action;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// The bare endpoint name for env.answer() and env.requestsTo(); the server's own calls get "/api/"
// in front.
const QString kLogs = QStringLiteral("whatsapp_message_log_list");

// Wraps rows the way the log list sends them: {"success":1,"data":{"data":{"messageLogs":[...]}}}.
// An empty array gives a successful answer without records, which leads to the empty state.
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

// Two records at opposite ends: the first has every field that a row shows, the second just a
// status and a date, so the fallback texts come into play.
QByteArray firstPage() {
    JsonArray rows;
    JsonObject a;
    // The plus sign, blank and hyphen are there on purpose: the title keeps them as written, while
    // the call and chat links must lose the blank and the hyphen.
    a["send_number"] = "+91 98765-43210";
    a["type"] = "incoming";
    a["status"] = "DELIVERED";
    a["template_name"] = "bill_ready";
    // The row shows this in two parts, the date "07-03-2025" and the time "10:30 pm". The second
    // record has no time, so its time part stays empty.
    a["date_time"] = "07-03-2025 10:30 pm";
    // Holds markup so that the preview can prove that it shows the tags as text.
    a["message"] = "Your bill is <b>ready</b>";
    rows.push_back(a);
    JsonObject b;
    b["status"] = "failed";
    b["date_time"] = "07-03-2025";
    rows.push_back(b);
    return answerOf(rows);
}

// Everything one test needs, built in its constructor. Members are destroyed in reverse order, so
// the window goes before the environment with its server. The navigator holds the screen; the
// pointer does not own it.
struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow app;
    WhatsAppMessageLogScreen* screen = nullptr;

    Fixture() {
        // The dialog lock is shared across tests, and the preview test ends with a dialog still
        // open, so each fixture clears it first.
        corvane::AppDialogHelper::resetLock();
        env.server.setAnswer(QStringLiteral("/api/") + kLogs,
                             testsupport::FakeAnswer::json(answerOf({})));
        env.answer(kLogs, firstPage());
        // The template names are loaded along with the logs, and the constructor waits for both,
        // so this endpoint needs an answer too.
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
        // Both loads have to end before a test begins. Otherwise the extra spinner row and the
        // opening requests would get into its counts.
        hometest::spinUntil([this] {
            return !screen->controller()->isLoading.get() &&
                   !screen->controller()->isTemplatesLoading.get();
        });
        QCoreApplication::processEvents();
    }
    [[nodiscard]] int logRequests() const { return int(env.requestsTo(kLogs).size()); }
    // Used before checking a final state or that no more requests came: the round trip lets the
    // server catch up, and the event turns let the screen take in what arrived.
    void settle() {
        env.server.roundTrip();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

// On a null widget QVERIFY marks the test as failed and leaves this helper, but the calling test
// carries on with its next line.
void click(QWidget* widget) {
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The painted button of `action` on row `row`, where the view draws it now.
QRect buttonOf(WhatsAppMessageLogScreen* screen, int row, Action action) {
    // Index and row rectangle are looked up on every call, so the result fits the present layout.
    // The rectangle is empty if the row does not offer the action.
    const QModelIndex index = screen->rows()->index(row);
    return screen->delegate()->buttonRect(screen->listView()->visualRect(index), index, action);
}

// The buttons are painted and cannot be clicked as widgets, so the mouse event goes to the list's
// viewport, whose coordinates visualRect() uses. An empty rectangle has a centre as well, hence
// the check before the click.
void clickAction(WhatsAppMessageLogScreen* screen, int row, Action action) {
    const QRect button = buttonOf(screen, row, action);
    QVERIFY(!button.isEmpty());
    QTest::mouseClick(screen->listView()->viewport(), Qt::LeftButton, {}, button.center());
}

QString textOf(QWidget* root, const QString& name) {
    auto* label = root ? root->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

class MessageLogScreenTest : public QObject {
    Q_OBJECT
private slots:
    void rowsShowTheRecordAndItsActions() {
        Fixture f;
        // Counts records alone; rowCount() also includes the spinner row while a page loads.
        QCOMPARE(f.screen->rows()->recordCount(), 2);
        const WhatsAppMessageLogDelegate::Face numbered =
            WhatsAppMessageLogDelegate::faceOf(*f.screen->rows()->itemAt(0));
        QCOMPARE(numbered.title, QStringLiteral("+91 98765-43210"));
        QCOMPARE(numbered.direction.text, QStringLiteral("INCOMING"));
        QVERIFY(numbered.direction.incoming);
        QCOMPARE(numbered.status.text, QStringLiteral("DELIVERED"));
        QCOMPARE(numbered.status.tone, corvane::MessageLogRowText::Tone::green);
        QCOMPARE(numbered.templateName, QStringLiteral("bill_ready"));
        QCOMPARE(numbered.date, QStringLiteral("07-03-2025"));
        QCOMPARE(numbered.time, QStringLiteral("10:30 pm"));
        // The lists are compared in order, so the sequence preview, WhatsApp, call is checked too.
        QCOMPARE(numbered.actions,
                 QList<Action>({Action::preview, Action::whatsApp, Action::call}));
        // No number: "Unknown Number", the date alone, and only the preview.
        const WhatsAppMessageLogDelegate::Face bare =
            WhatsAppMessageLogDelegate::faceOf(*f.screen->rows()->itemAt(1));
        QCOMPARE(bare.title, QStringLiteral("Unknown Number"));
        QCOMPARE(bare.direction.text, QStringLiteral("UNKNOWN"));
        QVERIFY(!bare.direction.incoming);
        QCOMPARE(bare.templateName, QStringLiteral("-"));
        QVERIFY(bare.time.isEmpty());
        QCOMPARE(bare.actions, QList<Action>({Action::preview}));
        // The painted buttons follow the actions, inside their own row.
        const QRect firstRow = f.screen->listView()->visualRect(f.screen->rows()->index(0));
        for (const Action action : {Action::preview, Action::whatsApp, Action::call})
            QVERIFY(firstRow.contains(buttonOf(f.screen, 0, action)));
        QVERIFY(buttonOf(f.screen, 1, Action::call).isEmpty());
        QVERIFY(buttonOf(f.screen, 1, Action::whatsApp).isEmpty());
        QVERIFY(!buttonOf(f.screen, 1, Action::preview).isEmpty());
        // Painted: no widget per row.
        QVERIFY(f.screen->listView()->viewport()->findChildren<QWidget*>().isEmpty());
    }

    void aPageAppendedInsertsRowsAndTheSpinnerRowFollowsTheLoad() {
        Fixture f;
        auto* c = f.screen->controller();
        MessageLogRowModel* rows = f.screen->rows();
        // The spies start after the fixture has loaded its first page, so they record just the
        // changes made below.
        QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(rows, &QAbstractItemModel::rowsInserted);
        // The flag is set by hand and no request is sent, which lets the test hold the loading
        // state. Two records and the spinner row make 3.
        c->isLoading.set(true);
        // A further page under way: one spinner row after the records, without buttons.
        QCOMPARE(rows->rowCount(), 3);
        QVERIFY(rows->index(2).data(MessageLogRowModel::IsLoadingRowRole).toBool());
        QVERIFY(buttonOf(f.screen, 2, Action::preview).isEmpty());
        // The screen's own spinner stays off here, because the records remain on view and the
        // extra row shows the progress.
        QVERIFY(!f.screen->showsSpinner());
        corvane::WhatsAppMessageLogItem more;
        more.sendNumber = QStringLiteral("919000000001");
        // The records are added while the flag is still set, then the load ends. Two old and two
        // new make 4, and the spinner row is gone.
        c->logs.addAll({more, more});
        c->isLoading.set(false);
        QCOMPARE(rows->rowCount(), 4);
        QVERIFY(!rows->index(3).data(MessageLogRowModel::IsLoadingRowRole).toBool());
        // A reset would make the view drop its selection and current row, so the page has to come
        // in by inserts.
        QCOMPARE(resets.size(), 0);
        QCOMPARE(inserts.size(), 2); // the spinner row, then the page's two rows
        // Arguments 1 and 2 of rowsInserted are the first and last new row. 2 to 3 puts the page
        // right after records 0 and 1, where the spinner row had been.
        QCOMPARE(inserts.at(1).at(1).toInt(), 2);
        QCOMPARE(inserts.at(1).at(2).toInt(), 3);
    }

    void callAndWhatsAppTakeTheDigitsOnly() {
        Fixture f;
        clickAction(f.screen, 0, Action::call);
        // Polled, since the launch need not have happened by the time the click returns.
        QTRY_COMPARE(f.env.fakes.urlLauncher->launched().size(), 1);
        // "+91 98765-43210" loses its blank and hyphen but keeps the leading plus in the tel link.
        QCOMPARE(f.env.fakes.urlLauncher->launched().at(0).toString(),
                 QStringLiteral("tel:+919876543210"));
        clickAction(f.screen, 0, Action::whatsApp);
        QTRY_COMPARE(f.env.fakes.urlLauncher->launched().size(), 2);
        const QString chat = f.env.fakes.urlLauncher->launched().at(1).toString();
        // The chat link is checked for the digits in one run and for the absence of separators,
        // not for its exact form; on failure the message prints the link.
        QVERIFY2(chat.contains(QStringLiteral("919876543210")), qPrintable(chat));
        QVERIFY2(!chat.contains(QLatin1Char('-')) && !chat.contains(QLatin1Char(' ')),
                 qPrintable(chat));
        // A click on the row beside the buttons starts nothing.
        const QRect row = f.screen->listView()->visualRect(f.screen->rows()->index(0));
        // A point 40 pixels in from the left edge at half height lies on the row but off its
        // buttons. Neither a launch nor a dialog may follow.
        QTest::mouseClick(f.screen->listView()->viewport(), Qt::LeftButton, {},
                          QPoint(row.left() + 40, row.center().y()));
        QCoreApplication::processEvents();
        QCOMPARE(f.env.fakes.urlLauncher->launched().size(), 2);
        QVERIFY(!f.app.overlays->topModalContent());
    }

    void previewShowsTheTemplateAndTheTextAsWritten() {
        Fixture f;
        clickAction(f.screen, 0, Action::preview);
        QTRY_VERIFY(f.app.overlays->topModalContent());
        QWidget* dialog = f.app.overlays->topModalContent();
        QCOMPARE(textOf(dialog, QStringLiteral("previewTemplateName")),
                 QStringLiteral("bill_ready"));
        QCOMPARE(textOf(dialog, QStringLiteral("previewMessageText")),
                 QStringLiteral("Your bill is <b>ready</b>"));
        // A QLabel left on its automatic format would take the <b> tags as rich text and show a
        // bold word, so the format is checked as well as the text.
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("previewMessageText"))->textFormat(),
                 Qt::PlainText);
        click(dialog->findChild<QWidget*>(QStringLiteral("previewClose")));
        QTRY_VERIFY(!f.app.overlays->topModalContent());
        // Cleared by hand, so the second preview does not depend on when the first dialog gives up
        // the lock.
        corvane::AppDialogHelper::resetLock();
        // Enter on a row previews it too.
        QListView* list = f.screen->listView();
        list->setFocus();
        // Enter acts on the current row, so one has to be set. Row 1 has no message, which also
        // brings up the fallback text.
        list->setCurrentIndex(f.screen->rows()->index(1));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(f.app.overlays->topModalContent());
        QCOMPARE(textOf(f.app.overlays->topModalContent(), QStringLiteral("previewMessageText")),
                 QStringLiteral("No message text"));
    }

    void typingKeepsTheFieldAndItsFocus() {
        Fixture f;
        // The answers are held so that the loading state lasts while the field is checked, and
        // they are empty so that the search ends in the empty state.
        f.env.server.setAnswer(QStringLiteral("/api/") + kLogs,
                               testsupport::FakeAnswer::json(answerOf({})).heldBack());
        // Taken after the fixture's own loading, so the later compare counts the typed keys alone.
        const int before = f.logRequests();
        auto* editor = f.screen->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("abc"));
        QTRY_VERIFY(f.screen->showsSpinner());
        QVERIFY(f.screen->searchField()->isVisible());
        // If the search field were rebuilt on each refresh, the editor would lose its focus and
        // the later keys would go astray.
        QVERIFY(editor->hasFocus());
        QCOMPARE(editor->text(), QStringLiteral("abc"));
        // Every key asked at once; the newest answer is the one shown.
        QTRY_COMPARE(f.logRequests(), before + 3);
        // The comma expression releases what is held on every poll and then tests the flag. The
        // three requests can reach the server at different moments, so a single release could miss
        // one and loading would not end.
        QTRY_VERIFY((f.env.server.releaseHeld(), !f.screen->controller()->isLoading.get()));
        f.settle();
        QVERIFY(f.screen->emptyState());
        QCOMPARE(f.screen->emptyState()->shownText(), QStringLiteral("No Data found"));
        // The last request carries the whole word, after the earlier keys have asked for its
        // beginnings.
        QCOMPARE(hometest::textOf(f.env.requestsTo(kLogs).last(), "search"), QStringLiteral("abc"));
    }

    void filterSheetApplySendsOnce() {
        Fixture f;
        // The base for the count, so the requests made while the fixture was loading do not
        // matter.
        const int before = f.logRequests();
        click(f.screen->filterButton());
        // The cast is part of the condition, so the wait ends on the filter sheet itself and not
        // on just any modal content.
        QTRY_VERIFY(qobject_cast<corvane::GenericFilterSheet*>(f.app.overlays->topModalContent()));
        auto* sheet = qobject_cast<corvane::GenericFilterSheet*>(f.app.overlays->topModalContent());
        QCOMPARE(sheet->config().title, QStringLiteral("Filter Message Logs"));
        QStringList titles;
        for (const auto& tab : sheet->config().filterTabs)
            titles << tab.title;
        QCOMPARE(titles, QStringList({"Message Type", "Status Type", "Template Name"}));
        // The template tab is the third one, index 2; the code below uses the same positions.
        QCOMPARE(sheet->config().filterTabs.at(2).effectiveHint(),
                 QStringLiteral("Search by template name..."));
        auto* c = f.screen->controller();
        // The choices go straight into the lists that the sheet shares with its tabs, without
        // clicking check boxes.
        sheet->config().filterTabs.at(1).selectedOptions->assignAll(QStringList{"Read"});
        sheet->config().filterTabs.at(0).selectedOptions->assignAll(QStringList{"Incoming"});
        // Tapping a suggestion fills the controller's text field, and the request takes the
        // template name from there.
        sheet->config().filterTabs.at(2).onSuggestionTap(QVariant(QStringLiteral("bill_ready")));
        QCOMPARE(c->templateNameController.text(), QStringLiteral("bill_ready"));
        click(sheet->applyButton());
        QTRY_VERIFY(!f.app.overlays->topModalContent());
        QTRY_COMPARE(f.logRequests(), before + 1);
        // The first compare ends as soon as one request has come. Settling and comparing again
        // would reveal a second one, for example one request per changed filter.
        f.settle();
        QCOMPARE(f.logRequests(), before + 1);
        const auto request = f.env.requestsTo(kLogs).last();
        // The options are shown as "Read" and "Incoming" but sent in lower case, while the
        // template name goes out unchanged.
        QCOMPARE(hometest::textOf(request, "status"), QStringLiteral("read"));
        QCOMPARE(hometest::textOf(request, "type"), QStringLiteral("incoming"));
        QCOMPARE(hometest::textOf(request, "template_name"), QStringLiteral("bill_ready"));
    }
};

VELKORA_TEST(MessageLogScreenTest)
#include "tst_message_log_screen.moc"
