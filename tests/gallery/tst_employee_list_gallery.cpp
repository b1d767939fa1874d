// Renders the employee list to gallery/employee_list_*.png beside this test program, for people
// to check the looks: three employees (one with a job title, active and inactive statuses), the
// empty business, and a search without a match. Each state also checks that every control a
// user can reach has a name for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/commission_screens/commission_screen_fixture.h"

#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/employee/generic/generic_employee_list.h"
#include "corvane/widget/screen/employee/ui/employee_list.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDir>
#include <QLineEdit>

using corvane::EmployeeList;
using corvane::PagedListView;
using gallerytest::unnamedControlsAndSliders;

namespace {

// Puts the shared prefix before the state's name, so save(s, "three") asks galleryPath for
// "employee_list_three".
QString employeeListPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("employee_list_") + name);
}

} // namespace

class EmployeeListGalleryTest : public QObject {
    Q_OBJECT
private:
    // The server's answer must be registered in s.env before this call, because the page is pushed
    // and its first load settled here.
    static EmployeeList* open(commissionscreentest::Screens& s) {
        s.window.window.resize(520, 760);
        EmployeeList* page = s.push<EmployeeList>(QString(EmployeeList::kRoute));
        s.settle();
        // The environment runs on a fake clock, so the search delay passes only when it is moved
        // by hand. After this step and the second settle, no search from opening the page is still
        // waiting.
        s.env.clock.advance(EmployeeList::kSearchDelayMs);
        s.settle();
        return page;
    }
    // A failed check here marks the test as failed but returns from this helper only, so save
    // belongs at the end of a test.
    static void save(commissionscreentest::Screens& s, const QString& name) {
        s.settle();
        // This waits 50 ms of real time with the event loop running; the fake clock does not move.
        QTest::qWait(50);
        const QStringList unnamed = unnamedControlsAndSliders(s.window.window.centralWidget());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_qs)));
        QVERIFY(s.window.window.grab().save(employeeListPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void threeEmployees() {
        commissionscreentest::Screens s;
        s.env.answer(commissionscreentest::kEmployees, R"({"status":1,"total_page":1,"data":[
            {"id":3,"username":"Ravi Kumar","phoneno":"9876543210","countryCode":"+91",
             "status":"active","time_ago":"2 days ago","profile_data":{"job_title_name":"Mechanic"}},
            {"id":5,"username":"Meena","phoneno":"9876500000","countryCode":"+91","status":"inactive"},
            {"id":8,"username":"Arun","phoneno":"9000000000","countryCode":"+91","status":"active"}]})");
        EmployeeList* page = open(s);
        // Retries until the three rows of the answer are in the list, so the picture cannot show
        // an earlier state.
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        save(s, u"three"_qs);
    }

    void empty() {
        commissionscreentest::Screens s;
        s.env.answer(commissionscreentest::kEmployees, R"({"status":1,"total_page":1,"data":[]})");
        EmployeeList* page = open(s);
        QTRY_COMPARE(page->list()->body()->shown(), PagedListView::Shown::Empty);
        save(s, u"empty"_qs);
    }

    void searchWithoutMatch() {
        commissionscreentest::Screens s;
        // The answer holds no rows, so the list ends up empty because of the data and not because
        // of the text "zzz".
        s.env.answer(commissionscreentest::kEmployees, R"({"status":1,"total_page":1,"data":[]})");
        EmployeeList* page = open(s);
        QTest::keyClicks(page->list()->searchField()->editor(), u"zzz"_qs);
        // The typed keys are handled first and the clock is moved afterwards, so that the whole
        // search delay passes after the last key.
        s.settle();
        s.env.clock.advance(EmployeeList::kSearchDelayMs);
        QTRY_COMPARE(page->list()->body()->shown(), PagedListView::Shown::Empty);
        save(s, u"no_match"_qs);
    }
};

VELKORA_TEST(EmployeeListGalleryTest)
#include "tst_employee_list_gallery.moc"
