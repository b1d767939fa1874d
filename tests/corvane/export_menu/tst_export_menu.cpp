// The export menu, driven with the mouse and the keys: its entries with and without the voucher
// setting, each choice with the caller's handler (only it runs) and without (the export GET,
// the print, the WhatsApp share of the export); and the reply of a spreadsheet import.
#include "support/test_registry.h"

#include "corvane/card_actions/card_action_fixture.h"
#include "import_replies.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "platform/json/json.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/fakes/fake_pdf_printer.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "platform/services/host_channels.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <boost/json.hpp>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using corvane::CardActionHelper;
using corvane::ExportMenuOptions;
using corvane::ExportParams;
using testsupport::FakeAnswer;

namespace {

// The full path of the endpoint "voucher_list_export" that the tests put in the options. The fake
// server is addressed by path, the menu by the bare endpoint, so both must change together.
const QString kExportPath = QStringLiteral("/api/voucher_list_export");
// The order fixes the positions used by chooseByKeys: Excel is 0 and Print is 2 without a voucher
// setting, and each moves down by one with it.
const QStringList kExportEntries{u"Excel File"_qs, u"PDF File"_qs, u"Print"_qs, u"Whatsapp"_qs};

// A separator is an action too and would appear here as an empty text, so the comparison in
// entries() also notices stray separators.
QStringList texts(const QMenu* menu) {
    QStringList out;
    for (const QAction* action : menu->actions())
        out.append(action->text());
    return out;
}

} // namespace

// Each test fills ExportMenuOptions, lets open() build and click the real button, then picks an
// entry by mouse or keys and reads the effect from the fakes in env. The import tests skip the
// menu and work with the toast in app.
class ExportMenuTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<cardtest::Environment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    // Owned by the window once open() has set its parent, yet deleted by hand before the window
    // goes. It must be null or valid, since both open() and cleanup() delete it.
    QToolButton* button = nullptr;

    // Builds a new button in the window and opens its menu with a click. The menu belongs to the
    // button, so a pointer from an earlier call is dead after the next one.
    QMenu* open(const QString& title, ExportMenuOptions options) {
        delete button;
        button = CardActionHelper::buildExportMenu(title, std::move(options));
        // Changing the parent hides a widget, so show() has to come after this. The button needs
        // to be visible before it is clicked.
        button->setParent(&app->window);
        button->move(10, 10);
        button->show();
        // The click has to come back while the menu is still open, because the tests choose an
        // entry afterwards.
        QTest::mouseClick(button, Qt::LeftButton);
        // Finds the menu by its object name and gives null when there is none, so renaming the
        // menu in the helper breaks the tests here.
        auto* menu = button->findChild<QMenu*>(u"exportMenu"_qs);
        return menu;
    }
    // Chooses the entry `index` with the arrow keys and Enter.
    static void chooseByKeys(QMenu* menu, int index) {
        // The first Down moves from no selection to entry 0, so index + 1 presses are needed:
        // index 2 takes three.
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    static void chooseByMouse(QMenu* menu, const QString& text) {
        // Looks the entry up by its visible text and clicks the middle of its rectangle, which
        // requires a menu that is open and laid out.
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        // QFAIL leaves just this helper. The calling test is marked as failed but runs on with
        // nothing chosen.
        QFAIL(qPrintable(u"no entry "_qs + text));
    }

private slots:
    // The environment is created before the window and outlives it. If the route cannot be pushed,
    // QTest does not go on to the test function.
    void init() {
        env = std::make_unique<cardtest::Environment>();
        app = std::make_unique<logouttest::AppWindow>();
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    // The button goes first, while the window that is its parent still exists; after app.reset()
    // the pointer would dangle and the delete would hit freed memory. The fakes go last, so the
    // window can still reach them while it closes.
    void cleanup() {
        delete button;
        button = nullptr;
        app.reset();
        env.reset();
    }

    void entries_data() {
        QTest::addColumn<bool>("voucherSetting");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("exports only") << false << true << kExportEntries;
        // The voucher setting stands in front of the exports, which is what shifts their positions
        // by one.
        QTest::newRow("voucher setting first")
            << true << true << (QStringList{u"Sales Invoice Voucher Setting"_qs} + kExportEntries);
        QTest::newRow("voucher setting only")
            << true << false << QStringList{u"Sales Invoice Voucher Setting"_qs};
        // With both parts off there is still a menu, just without entries; entries() checks the
        // pointer before it reads the texts.
        QTest::newRow("empty") << false << false << QStringList{};
    }
    void entries() {
        QFETCH(bool, voucherSetting);
        QFETCH(bool, exports);
        QFETCH(QStringList, entries);
        ExportMenuOptions options;
        // The handler and its title are set together here. Without them the entry must be missing,
        // not shown disabled.
        if (voucherSetting) {
            options.onVoucherSetting = [] {};
            options.voucherSettingTitle = u"Sales Invoice Voucher Setting"_qs;
        }
        options.showExportOptions = exports;
        QMenu* menu = open(u"Sales"_qs, options);
        QVERIFY(menu);
        QCOMPARE(texts(menu), entries);
        for (const QAction* action : menu->actions())
            QVERIFY(!action->icon().isNull());
        // Closes the popup, so it does not go on taking mouse and key input after the test.
        menu->close();
    }

    void defaultVoucherSettingTitle() {
        ExportMenuOptions options;
        // An empty handler is enough to make the entry appear. As no title is given, the default
        // text is expected.
        options.onVoucherSetting = [] {};
        QMenu* menu = open(u"x"_qs, options);
        QCOMPARE(menu->actions().first()->text(), u"Voucher Setting"_qs);
        menu->close();
    }

    void handlersWinAndSendNothing_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QString>("ran");
        // The positions count the voucher setting as entry 0, since the test sets a handler for it
        // as well.
        QTest::newRow("voucher setting, keys") << 0 << true << "setting";
        QTest::newRow("excel, keys") << 1 << true << "excel";
        QTest::newRow("pdf, mouse") << 2 << false << "pdf";
        QTest::newRow("print, mouse") << 3 << false << "print";
        QTest::newRow("whatsapp, keys") << 4 << true << "whatsapp";
    }
    void handlersWinAndSendNothing() {
        QFETCH(int, index);
        QFETCH(bool, byKeys);
        QFETCH(QString, ran);
        QStringList calls;
        ExportMenuOptions options;
        // The endpoint is set although handlers are given: without it the built-in export could do
        // nothing anyway, and the check for no requests would prove little.
        options.endpoint = u"voucher_list_export"_qs;
        // Every handler adds its own word to one list, so the comparison catches a wrong handler,
        // a second one and a repeated call alike.
        options.onVoucherSetting = [&calls] { calls << u"setting"_qs; };
        options.onExcel = [&calls] { calls << u"excel"_qs; };
        options.onPdf = [&calls] { calls << u"pdf"_qs; };
        options.onPrint = [&calls] { calls << u"print"_qs; };
        options.onWhatsapp = [&calls] { calls << u"whatsapp"_qs; };
        QMenu* menu = open(u"Sales"_qs, options);
        if (byKeys)
            chooseByKeys(menu, index);
        else
            chooseByMouse(menu, menu->actions().at(index)->text());
        // There is no waiting here, so the handler has to run during the click or key press
        // itself.
        QCOMPARE(calls, QStringList{ran});
        QTRY_VERIFY(!menu->isVisible());
        // Lets queued work run first; a request started late would otherwise be missed by the
        // check that none was sent.
        logouttest::drainEvents();
        QVERIFY(env->api.requests().isEmpty());
    }

    void escapeClosesWithoutAChoice() {
        bool ran = false;
        ExportMenuOptions options;
        options.onExcel = [&ran] { ran = true; };
        QMenu* menu = open(u"x"_qs, options);
        // Waits for the menu to be visible, so that the later wait for it to disappear shows the
        // effect of Escape and not a menu that never opened.
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(!ran);
    }

    void builtInExports_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<ExportParams>("extra");
        QTest::addColumn<QString>("format");
        // The extra parameter has another name than format, so both have to arrive in the request.
        QTest::newRow("excel") << "Excel File" << ExportParams{{u"type"_qs, u"sales"_qs}}
                               << "excel";
        QTest::newRow("pdf") << "PDF File" << ExportParams{} << "pdf";
        // The entry would ask for excel, but a format in the caller's parameters takes its place.
        QTest::newRow("caller's format kept")
            << "Excel File" << ExportParams{{u"format"_qs, u"csv"_qs}} << "csv";
    }
    void builtInExports() {
        QFETCH(QString, entry);
        QFETCH(ExportParams, extra);
        QFETCH(QString, format);
        // A file of the format asked for: it is opened once saved.
        const QByteArray body = format == QLatin1String("pdf")     ? QByteArray("%PDF-1.4 file")
                                : format == QLatin1String("excel") ? QByteArray("PK\x03\x04"
                                                                                "file",
                                                                                8)
                                                                   : QByteArray("a,b");
        // The generic type leaves it to the body whether the file is opened. The excel body is
        // written as two literals because f is a hex digit: joined, the escape would swallow it
        // and give another byte. The parts make 4 + 4 = 8 bytes.
        env->api.setAnswer(kExportPath, FakeAnswer::raw(body, "application/octet-stream"));
        ExportMenuOptions options;
        options.endpoint = u"voucher_list_export"_qs;
        options.extraParams = extra;
        const ExportParams before = extra;
        QMenu* menu = open(u"Sales"_qs, options);
        chooseByMouse(menu, entry);
        // The export runs on after the click has returned, so the request has to be waited for
        // before it is read.
        QVERIFY(env->api.waitForRequestsTo(kExportPath, 1));
        const auto request = env->api.lastRequest();
        QCOMPARE(request.method, u"GET"_qs);
        QCOMPARE(request.query.queryItemValue(u"format"_qs), format);
        // In the csv row, adding the entry's own format beside the caller's would send csv and
        // excel together and give a count of 2.
        QCOMPARE(request.query.allQueryItemValues(u"format"_qs).size(), 1);
        if (!extra.isEmpty())
            QCOMPARE(request.query.queryItemValue(extra.first().first), extra.first().second);
        QVERIFY(request.header("authorization").isEmpty());
        // The launch comes after the download and the saving, later than the request, hence the
        // second wait.
        QTRY_COMPARE(env->fakes.urlLauncher->launched().size(), 1);
        // The caller's parameters are copied, never changed.
        QCOMPARE(extra, before);
    }

    void printsTheExport() {
        env->api.setAnswer(kExportPath, FakeAnswer::raw("%PDF-export", "application/pdf"));
        ExportMenuOptions options;
        options.endpoint = u"voucher_list_export"_qs;
        QMenu* menu = open(u"Sales"_qs, options);
        chooseByMouse(menu, u"Print"_qs);
        QTRY_COMPARE(env->fakes.pdfPrinter->jobs().size(), 1);
        QCOMPARE(env->fakes.pdfPrinter->jobs().first().pdf, QByteArray("%PDF-export"));
        // The job name is fixed and does not follow the menu title "Sales".
        QCOMPARE(env->fakes.pdfPrinter->jobs().first().jobName, u"Document"_qs);
        // Print has no format of its own in the options, so the menu must ask for the PDF itself.
        QCOMPARE(env->api.lastRequest().query.queryItemValue(u"format"_qs), u"pdf"_qs);
    }

    void failedPrintIsOnlyLogged() {
        env->api.setAnswer(kExportPath, FakeAnswer::raw("no", "text/plain", 500));
        testsupport::LogCapture capture;
        ExportMenuOptions options;
        options.endpoint = u"voucher_list_export"_qs;
        QMenu* menu = open(u"Sales"_qs, options);
        // Without a voucher setting, Print is at position 2 and is reached with three Downs.
        chooseByKeys(menu, 2);
        QTRY_COMPARE(capture.withStart(u"Error printing PDF from URL: "_qs).size(), 1);
        QVERIFY(env->fakes.pdfPrinter->jobs().isEmpty());
        // The user gets no toast for a failed print; the log line is the one trace, and it must
        // not hold the token.
        QCOMPARE(app->toastText(), QString());
        QVERIFY(!capture.joined().contains(cardtest::kToken));
    }

    void sharesTheExportByWhatsApp() {
        auto& channels = *env->fakes.hostChannels;
        const QString download(platform::services::host_channel::pdfDownload);
        // The answer has to be ready before the click, because the share asks the host channel for
        // the download and not the fake PDF printer or the launcher.
        channels.setAnswer(download, u"downloadPdf"_qs, u"/tmp/export.pdf"_qs);
        ExportMenuOptions options;
        options.endpoint = u"voucher_list_export"_qs;
        options.phoneNumber = u"98450"_qs;
        options.countryCode = u"+91"_qs;
        QMenu* menu = open(u"Sales Register"_qs, options);
        chooseByMouse(menu, u"Whatsapp"_qs);
        QTRY_VERIFY(!channels.calls().isEmpty());
        const QVariantMap arguments = channels.calls().first().arguments;
        // The menu title becomes part of the file name. The doubled spaces and the one before .pdf
        // belong to the expected text, so tidying them breaks the comparison.
        QCOMPARE(arguments.value(u"fileName"_qs).toString(),
                 u"INV Sales Register  Job Card No  .pdf"_qs);
        const QString url = arguments.value(u"url"_qs).toString();
        // The channel is given the full export URL with the token as its first parameter, since
        // the download happens outside the app's own requests.
        QVERIFY2(url.startsWith(env->api.baseUrl() + u"/api/voucher_list_export?userToken="_qs),
                 qPrintable(url));
        // The & on both sides shows that the value is exactly pdf and that more parameters follow
        // it.
        QVERIFY(url.contains(u"&format=pdf&"_qs));
    }

    void withoutEndpointNothingHappens() {
        // No option is set, so the test also relies on the export entries being shown by default.
        ExportMenuOptions options;
        QMenu* menu = open(u"x"_qs, options);
        chooseByMouse(menu, u"Excel File"_qs);
        logouttest::drainEvents();
        QVERIFY(env->api.requests().isEmpty());
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
    }

    // Success needs the number 1 as status. For the toast the rows tell a missing message from an
    // empty one, and in each status an empty message shows nothing.
    void importReply_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QString>("errorFile"); // opened by a tap; "" when a tap opens nothing
        // Expected in one row alone: status 0 with no message key. An empty message does not bring
        // it up, and neither does another status.
        const QString fallback =
            u"Import failed due to validation errors. Please download and check the error file."_qs;
        QTest::newRow("1 with message")
            << QByteArray(R"({"status":1,"message":"12 imported"})") << "12 imported" << true << "";
        QTest::newRow("1 without message") << QByteArray(R"({"status":1})") << "" << true << "";
        // The parser reads 1.0 as a floating point number and 1 as an integer; both have to count
        // as success.
        QTest::newRow("1 with empty message")
            << QByteArray(R"({"status":1.0,"message":""})") << "" << true << "";
        QTest::newRow("0 with message and error file")
            << importtest::kRejectedWithFile << "3 rows rejected" << false
            << "https://files.example/errors.xlsx";
        QTest::newRow("0 without message")
            << QByteArray(R"({"status":0})") << fallback << false << "";
        QTest::newRow("0 with empty message")
            << QByteArray(R"({"status":0,"message":""})") << "" << false << "";
        QTest::newRow("0 with empty error file")
            << QByteArray(R"({"status":0,"message":"bad","error_file_url":""})") << "bad" << false
            << "";
        // A message that is not text is shown as text, so 42 becomes "42" and is not treated as
        // missing.
        QTest::newRow("0 with a number as message")
            << QByteArray(R"({"status":0,"message":42})") << "42" << false << "";
        // The text "1" is not the number 1, so the success callback must not run, though the
        // message is still shown.
        QTest::newRow("1 as text")
            << QByteArray(R"({"status":"1","message":"odd"})") << "odd" << false << "";
        QTest::newRow("other status with message")
            << QByteArray(R"({"status":2,"message":"Server busy"})") << "Server busy" << false
            << "";
        QTest::newRow("other status without message")
            << QByteArray(R"({"status":2})") << "" << false << "";
    }
    void importReply() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, toast);
        QFETCH(bool, succeeded);
        QFETCH(QString, errorFile);
        int successes = 0;
        const boost::json::object response =
            boost::json::parse(std::string_view(reply.constData(), size_t(reply.size())))
                .as_object();
        CardActionHelper::handleImportResponse(response, [&successes] { ++successes; });
        // Counts the calls, so a callback run twice fails as well as one that is missing.
        QCOMPARE(successes, succeeded ? 1 : 0);
        QCOMPARE(app->toastText(), toast);
        // With no toast there is nothing to tap, so rows with an empty toast text end here.
        if (toast.isEmpty())
            return;
        // A tap on the toast opens the error file, when there is one.
        platform::ui::ToastBar* bar = app->overlays->toast();
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
        // Gives a tap time to act before the check that nothing was opened; without it that check
        // could pass too early.
        logouttest::drainEvents();
        const auto& launched = env->fakes.urlLauncher->launched();
        if (errorFile.isEmpty()) {
            QVERIFY(launched.isEmpty());
        } else {
            QTRY_COMPARE(launched.size(), 1);
            QCOMPARE(launched.first().toString(), errorFile);
        }
    }

    // An import answer's error file that is no web link (a local path, a share, a script or
    // data link) never opens from a tap on the toast: the user is told, and nothing is handed
    // to the browser channel or the launcher.
    void errorFileThatIsNoWebLinkIsRefused_data() {
        // Each row uses a scheme other than http or https, from local files and shares to script,
        // data and application links.
        QTest::addColumn<QString>("link");
        QTest::newRow("local file") << "file:///etc/passwd";
        QTest::newRow("desktop file in Downloads") << "file:///home/u/Downloads/x.desktop";
        QTest::newRow("windows share") << "smb://host/share/errors.xlsx";
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("data") << "data:text/html,<b>x</b>";
        QTest::newRow("a desktop's own handler") << "vscode://open?file=/etc/passwd";
    }
    void errorFileThatIsNoWebLinkIsRefused() {
        QFETCH(QString, link);
        boost::json::object response;
        response["status"] = 0;
        response["message"] = "3 rows rejected";
        response["error_file_url"] = link.toStdString();
        CardActionHelper::handleImportResponse(response, [] {});
        // The reply itself is handled as usual, and its message appears. The link is judged at the
        // tap, not when the reply arrives.
        QCOMPARE(app->toastText(), u"3 rows rejected"_qs);
        // Starts after the reply has been handled, so the one refusal line counted at the end
        // comes from the tap.
        testsupport::LogCapture capture;
        platform::ui::ToastBar* bar = app->overlays->toast();
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
        logouttest::drainEvents();
        // The refusal text takes the place of the import message in the toast, which is how the
        // user learns why nothing opened.
        QTRY_COMPARE(app->toastText(), u"This link cannot be opened."_qs);
        // Both ways out are checked, because a link could leave through the host channel without
        // the launcher ever seeing it.
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
        QVERIFY(env->fakes.hostChannels->calls().isEmpty());
        QCOMPARE(capture.withStart(u"Link refused: "_qs).size(), 1);
    }
};

// As in the helper tests, the moc output is included after the class because its Q_OBJECT sits in
// a .cpp.
VELKORA_TEST(ExportMenuTest)
#include "tst_export_menu.moc"
