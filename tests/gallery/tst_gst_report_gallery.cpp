// Renders the GST report to gallery/gst_report_*.png beside this test program: rows with every
// card and the summary badges, the empty state (cards and badges stay), and the filter sheet.
// Every shown control has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/gst_report/gst_fixtures.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_controller.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_screen.h"
#include "platform/nav/navigator.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using gallerytest::unreadControls;

namespace {

// Each case sets the fake server's answer for the report, opens the screen through the navigator,
// waits for the state it needs and saves the window. The answer must be set before open(), which
// shows the window and exchanges the requests. save() refuses to write a picture while a control
// lacks an accessible name. Server environment and window are made anew for each case and torn
// down window first.
QString gstReportPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("gst_report_") + name);
}

// One page with a row of each of five entry types, whose totals agree with the rows: taxable is
// 2500 + 10000 + 2000 + 500 + 1000 = 16000, and CGST is 225 + 900 + 0 + 45 + 90 = 1260. Change a
// row and the totals and the summary must follow.
QByteArray mixedPage() {
    boost::json::array rows;
    // Appends to rows by reference, so the order of the calls is the order in the list. In each
    // call total is taxable plus the three taxes, as in 2500 + 225 + 225 + 0 = 2950.
    const auto add = [&rows](const char* type, const char* number, const char* party,
                             const char* gst, double taxable, double cgst, double sgst, double igst,
                             double total) {
        boost::json::object row;
        row["entry_type"] = type;
        row["invoice_number"] = number;
        row["invoice_date"] = "2024-03-12";
        row["account_name"] = party;
        row["gst_number"] = gst;
        row["taxable_amount"] = taxable;
        row["cgst_amount"] = cgst;
        row["sgst_amount"] = sgst;
        row["igst_amount"] = igst;
        row["total_amount"] = total;
        rows.push_back(row);
    };
    add("Sales Invoice", "JC-1042", "Rahul Mehta", "-", 2500, 225, 225, 0, 2950);
    add("Purchase Invoice", "PI-101", "Shree Auto Spares", "24AAACS1234F1Z5", 10000, 900, 900, 0,
        11800);
    add("GST Expense", "EXP-7", "Power Grid Electricity", "27AAACP0001A1Z9", 2000, 0, 0, 360, 2360);
    add("Credit Note", "CN-2", "Rahul Mehta", "-", 500, 45, 45, 0, 590);
    add("Purchase Return", "DN-3", "Shree Auto Spares", "24AAACS1234F1Z5", 1000, 90, 90, 0, 1180);
    boost::json::object answer;
    answer["status"] = 1;
    answer["total_page"] = 1;
    answer["total_taxable"] = 16000;
    answer["total_cgst"] = 1260;
    answer["total_sgst"] = 1260;
    answer["total_igst"] = 360;
    answer["total_gst"] = 2880;
    answer["net_gst_payable"] = -1305.5;
    boost::json::object summary;
    // Each figure is the tax of one row above: sales is 225 + 225 = 450, expense is the 360 of
    // IGST. The five add up to total_gst, 2880.
    summary["sales_gst"] = 450;
    summary["purchase_gst"] = 1800;
    summary["expense_gst"] = 360;
    summary["sales_return_gst"] = 90;
    summary["purchase_return_gst"] = 180;
    answer["summary"] = summary;
    answer["data"] = rows;
    return hometest::jsonText(answer);
}

} // namespace

class GstReportGalleryTest : public QObject {
    Q_OBJECT
private:
    // Declared before app, so it is destroyed after it even without cleanup().
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;

    // Returns null when the current page is not the report, which callers must check before use.
    GstReportScreen* open() {
        app->navigator.push([](const platform::nav::RouteSettings&) { return new GstReportScreen; },
                            QStringLiteral("/gstReport"));
        app->window.show();
        // An answer may lead to further requests or queued work, so exchange and event handling
        // are repeated. Callers still wait for the exact state they need.
        for (int round = 0; round < 3; ++round) {
            env->server.roundTrip();
            for (int i = 0; i < 8; ++i)
                QCoreApplication::processEvents();
        }
        return qobject_cast<GstReportScreen*>(app->navigator.currentPage());
    }
    // Returns a bool for the caller to verify, because QVERIFY contains a plain return and cannot
    // be used in a function with a result.
    bool save(const QString& name) {
        // Handles a resize or a newly opened sheet first, so that names and picture belong to the
        // final layout.
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        const QStringList unnamed = unreadControls(&app->window);
        if (!unnamed.isEmpty()) {
            qWarning() << "unnamed controls" << unnamed;
            return false;
        }
        return app->window.grab().save(gstReportPath(name));
    }

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void init() {
        // The lock is static state that outlives a case, so it is cleared before as well as after
        // each one.
        AppDialogHelper::resetLock();
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        app->window.resize(520, 900);
    }
    void cleanup() {
        // The window goes first, while the environment its pages were using still exists.
        app.reset();
        env.reset();
        AppDialogHelper::resetLock();
    }

    void rowsWithCardsAndBadges() {
        env->answer(QStringLiteral("gst_report"), mixedPage());
        GstReportScreen* screen = open();
        QVERIFY(screen);
        // Five matches the number of add() calls in mixedPage().
        QTRY_COMPARE(screen->controller()->load.list.items.size(), 5);
        QVERIFY(save(QStringLiteral("rows")));
        // The same loaded screen is widened, with no second request made by the test; save() lets
        // the new layout settle.
        app->window.resize(900, 900);
        QVERIFY(save(QStringLiteral("rows_wide")));
    }

    void emptyState() {
        env->answer(QStringLiteral("gst_report"), gsttest::page(0));
        GstReportScreen* screen = open();
        QVERIFY(screen);
        // Waits for the empty state itself, since a list that is still loading has no rows either.
        QTRY_COMPARE(screen->list()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(screen->cardTitles().size(), 6);
        QVERIFY(save(QStringLiteral("empty")));
    }

    void filterSheet() {
        env->answer(QStringLiteral("gst_report"), mixedPage());
        GstReportScreen* screen = open();
        QVERIFY(screen);
        QTest::mouseClick(screen->searchRow()->filterButton(), Qt::LeftButton);
        // The sheet is looked for below the app window, and being drawn inside it is what lets the
        // window's grab include it.
        QTRY_VERIFY(app->window.findChild<GenericFilterSheet*>() != nullptr);
        QVERIFY(save(QStringLiteral("filter_sheet")));
    }
};

VELKORA_TEST(GstReportGalleryTest)
#include "tst_gst_report_gallery.moc"
