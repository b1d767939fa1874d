// Renders the ready-made card pieces to PNG files under gallery/ beside this test program: the
// "Sales Activities" sheet with three activities and empty, the review delete dialog, a job
// sheet's employee chip open and locked, and the customer home's location row with and
// without a location.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/widget_history/panels_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/card_actions/employee_dropdown_builder.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/helper/location_dropdown_helper.h"
#include "corvane/widget/helper/review_dialog_helper.h"
#include "corvane/widget/screen/sales/controllers/sales_garage_activities_controller.h"
#include "corvane/widget/screen/sales/generic_sales_garage_activities_widget.h"
#include "support/fake_answer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using corvane::EmployeeDropdownBuilder;
using corvane::GenericSalesGarageActivitiesWidget;
using corvane::SalesGarageActivitiesController;
using corvane::SalesmenGarageActivitiesSalesmanActivities;
using gallerytest::galleryDir;
using gallerytest::saveSettled;
using testsupport::FakeAnswer;

namespace {

// Each test puts one piece on screen by itself, without the app's navigation, and hands it to
// saveSettled together with a picture name. The activities test takes the longest path: the
// controller fetches the fake answer, and the generic sheet reads the controller's list and
// loading flags through pointers and each row through getter functions. The other pieces are built
// from values given on the spot. Tests with data rows use the row's tag as the picture name, so
// renaming a row also renames its file.
QByteArray threeActivities() {
    return QByteArrayLiteral(
        R"({"status":1,"salesman_activities":[)"
        R"({"id":1,"sales_man_name":"Ravi Kumar","callstatus":"Interested",)"
        R"("time_ago":"2 hours ago","visited_date":"2024-05-01 10:00:00",)"
        R"("next_follow_up_date":"2024-05-20","remark":"Wants a demo of job cards on Monday"},)"
        R"({"id":2,"sales_man_name":"Asha Rao","callstatus":"Call back later",)"
        R"("time_ago":"3 days ago","visited_date":"2024-04-28","next_follow_up_date":null,)"
        R"("remark":"null"},)"
        R"({"id":3,"sales_man_name":null,"callstatus":"Not reachable","time_ago":"1 week ago",)"
        R"("visited_date":"28-04-2024","next_follow_up_date":"","remark":"  "}]})");
}

// The dropdown builder is a template that reads employees through the getters in its inputs, so
// this small type is enough to stand for one.
struct Staff {
    qint64 id = 0;
    QString name;
};

} // namespace

// QTest::addColumn and QFETCH need the column's type to be known to Qt's meta-type system. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<QString>)

class CardSheetsGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void activities_data() {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("sales_activities_sheet") << true;
        QTest::newRow("sales_activities_sheet_empty") << false;
    }
    void activities() {
        QFETCH(bool, withRows);
        panelstest::Environment env;
        // The answer must be in place before the fetch below starts. The empty case still reports
        // status 1, so it shows a successful load without rows and not an error.
        env.server->setAnswer(
            QStringLiteral("/api/salesman_user_history"),
            FakeAnswer::json(withRows ? threeActivities()
                                      : QByteArray(R"({"status":1,"salesman_activities":[]})")));
        auto controller = std::make_shared<SalesGarageActivitiesController>();
        // The fetch is started without waiting for its end, which is why the test polls the
        // controller afterwards.
        platform::async::fireAndForget(
            controller->setGarageDetailsAndFetch(QStringLiteral("+91"), QStringLiteral("98450")));
        // In the empty case the list has size 0 before any answer arrives, so the size alone
        // proves nothing and the loading flag must be down as well.
        QVERIFY(panelstest::waitFor([&] {
            return controller->activities.size() == (withRows ? 3 : 0) &&
                   !controller->isLoading.get();
        }));
        using Activity = SalesmenGarageActivitiesSalesmanActivities;
        // The sheet knows nothing of the row type. It gets pointers to the controller's observable
        // members, and functions that turn one row into optional texts.
        GenericSalesGarageActivitiesWidget::Inputs<Activity> inputs;
        inputs.title = QStringLiteral("Ravi Motors");
        inputs.items = &controller->activities;
        inputs.isLoading = &controller->isLoading;
        inputs.isLoadingMore = &controller->isLoadingMore;
        // A missing name becomes "N/A" here, so this getter always returns a value. The third row,
        // with its null name, is there for this case.
        inputs.getters.salesman = [](const Activity& a) -> std::optional<QString> {
            return a.salesManName.value_or(QStringLiteral("N/A"));
        };
        inputs.getters.time = [](const Activity& a) { return a.timeAgo; };
        inputs.getters.status = [](const Activity& a) { return a.callstatus; };
        inputs.getters.visitedDate = [](const Activity& a) { return a.visitedDate; };
        // The date is held as a JSON value, so its kind is checked before it is read as a string.
        // The first row yields "2024-05-20" and the second, which is null, yields no value. The
        // third is an empty string and comes through as an empty text, which is not the same as no
        // value.
        inputs.getters.nextFollowUp = [](const Activity& a) -> std::optional<QString> {
            return a.nextFollowUpDate && a.nextFollowUpDate->is_string()
                       ? std::optional<QString>(
                             QString::fromUtf8(a.nextFollowUpDate->as_string().c_str()))
                       : std::nullopt;
        };
        // Only the JSON kind is checked. The second row's remark is the four-letter text "null"
        // and the third's is two spaces; both are strings, so they reach the sheet unchanged and
        // show how it treats such texts.
        inputs.getters.remark = [](const Activity& a) -> std::optional<QString> {
            return a.remark && a.remark->is_string()
                       ? std::optional<QString>(QString::fromUtf8(a.remark->as_string().c_str()))
                       : std::nullopt;
        };
        // The inputs hold raw pointers into the controller. Sharing its ownership here keeps those
        // members alive for as long as the inputs are held.
        inputs.keepAlive = controller;
        GenericSalesGarageActivitiesWidget sheet(inputs);
        sheet.resize(420, 640);
        sheet.show();
        // Cards are counted from 0, so cardAt(2) is the third and last one. The sheet builds its
        // content after it is shown, and a picture taken earlier could lack cards or the empty
        // state.
        QVERIFY(panelstest::waitFor([&] {
            return withRows ? sheet.list()->cardAt(2) != nullptr : sheet.showsEmptyState();
        }));
        QVERIFY(saveSettled(&sheet, QString::fromLatin1(QTest::currentDataTag())));
    }

    void deleteDialog() {
        // buildDialog returns a bare pointer and the dialog gets no parent here, so the unique_ptr
        // deletes it. The callback does nothing because the test presses no button.
        std::unique_ptr<corvane::CustomLogoutDialog> dialog(
            corvane::ReviewDialogHelper::buildDialog([] {}));
        // No surrounding window gives the dialog a size, so it takes the one that its own layout
        // asks for.
        dialog->resize(dialog->sizeHint());
        dialog->show();
        QVERIFY(saveSettled(dialog.get(), QStringLiteral("review_delete_dialog")));
    }

    void employeeChips() {
        QWidget page;
        // The layout belongs to the page, and widgets added to it become the page's children. The
        // page therefore deletes the chips when it goes out of scope.
        auto* lines = new QVBoxLayout(&page);
        // The two chips differ in status and selection alone, and they share one picture so that
        // the open and the locked look can be compared side by side.
        for (const QString& status : {QStringLiteral("In Progress"), QStringLiteral("Delivered")}) {
            EmployeeDropdownBuilder::Inputs<Staff> in;
            in.getEmployees = [] {
                return QList<Staff>{{3, QStringLiteral("Asha Rao")},
                                    {7, QStringLiteral("Ravi Kumar")}};
            };
            in.getEmployeeId = [](const Staff& s) -> std::optional<qint64> { return s.id; };
            in.getEmployeeName = [](const Staff& s) -> std::optional<QString> { return s.name; };
            in.recordId = QStringLiteral("305");
            in.status = status;
            // The delivered sheet has one employee selected, id 3, and the one in progress has
            // both 3 and 7. The picture thus shows a chip for a single name as well as one for
            // several.
            in.selectedEmployees = status == QLatin1String("Delivered")
                                       ? QList<Staff>{{3, QStringLiteral("Asha Rao")}}
                                       : QList<Staff>{{3, QStringLiteral("Asha Rao")},
                                                      {7, QStringLiteral("Ravi Kumar")}};
            lines->addWidget(EmployeeDropdownBuilder::buildEmployeeDropdown(in), 0, Qt::AlignLeft);
        }
        page.resize(320, 110);
        page.show();
        QVERIFY(saveSettled(&page, QStringLiteral("employee_chip_jobsheet_open_and_locked")));
    }

    void locationRow_data() {
        QTest::addColumn<std::optional<QString>>("location");
        QTest::newRow("location_row")
            << std::optional<QString>(QStringLiteral("Baner, Pune, Maharashtra"));
        // An empty optional stands for no location at all, which is a different input from an
        // empty text.
        QTest::newRow("location_row_none") << std::optional<QString>();
    }
    void locationRow() {
        QFETCH(std::optional<QString>, location);
        QWidget bar;
        bar.setStyleSheet(QStringLiteral("background: white;"));
        auto* lines = new QVBoxLayout(&bar);
        // The margins leave 56 of the bar's 72 pixels of height for the row: 72 less 8 above and 8
        // below.
        lines->setContentsMargins(16, 8, 16, 8);
        lines->addWidget(corvane::LocationDropdownHelper::buildLocationDropdown({}, location));
        bar.resize(420, 72);
        bar.show();
        QVERIFY(saveSettled(&bar, QString::fromLatin1(QTest::currentDataTag())));
    }
};

VELKORA_TEST(CardSheetsGalleryTest)
#include "tst_card_sheets_gallery.moc"
