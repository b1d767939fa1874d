// Renders the employee list to gallery/employee_list_*.png beside this test program, for people
// to check the looks: three employees (one with a job title, active and inactive statuses), the
// empty business, and a search without a match. Each state also checks that every control a
// user can reach has a name for assistive tools.
#include "support/test_registry.h"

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

using namespace commissionscreentest;
using corvane::EmployeeList;
using corvane::PagedListView;

namespace {

QString galleryPath(const QString& name) {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir + QStringLiteral("/employee_list_") + name + QStringLiteral(".png");
}

QStringList unnamedControls(QWidget* root) {
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QAbstractSlider*>(widget) != nullptr;
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

} // namespace

class EmployeeListGalleryTest : public QObject {
    Q_OBJECT
private:
    static EmployeeList* open(Screens& s) {
        s.window.window.resize(520, 760);
        EmployeeList* page = s.push<EmployeeList>(QString(EmployeeList::kRoute));
        s.settle();
        s.env.clock.advance(EmployeeList::kSearchDelayMs);
        s.settle();
        return page;
    }
    static void save(Screens& s, const QString& name) {
        s.settle();
        QTest::qWait(50);
        const QStringList unnamed = unnamedControls(s.window.window.centralWidget());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_qs)));
        QVERIFY(s.window.window.grab().save(galleryPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void threeEmployees() {
        Screens s;
        s.env.answer(kEmployees, R"({"status":1,"total_page":1,"data":[
            {"id":3,"username":"Ravi Kumar","phoneno":"9876543210","countryCode":"+91",
             "status":"active","time_ago":"2 days ago","profile_data":{"job_title_name":"Mechanic"}},
            {"id":5,"username":"Meena","phoneno":"9876500000","countryCode":"+91","status":"inactive"},
            {"id":8,"username":"Arun","phoneno":"9000000000","countryCode":"+91","status":"active"}]})");
        EmployeeList* page = open(s);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        save(s, u"three"_qs);
    }

    void empty() {
        Screens s;
        s.env.answer(kEmployees, R"({"status":1,"total_page":1,"data":[]})");
        EmployeeList* page = open(s);
        QTRY_COMPARE(page->list()->body()->shown(), PagedListView::Shown::Empty);
        save(s, u"empty"_qs);
    }

    void searchWithoutMatch() {
        Screens s;
        s.env.answer(kEmployees, R"({"status":1,"total_page":1,"data":[]})");
        EmployeeList* page = open(s);
        QTest::keyClicks(page->list()->searchField()->editor(), u"zzz"_qs);
        s.settle();
        s.env.clock.advance(EmployeeList::kSearchDelayMs);
        QTRY_COMPARE(page->list()->body()->shown(), PagedListView::Shown::Empty);
        save(s, u"no_match"_qs);
    }
};

VELKORA_TEST(EmployeeListGalleryTest)
#include "tst_employee_list_gallery.moc"
