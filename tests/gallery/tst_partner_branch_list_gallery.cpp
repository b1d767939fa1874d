// Renders the partner and branch list pages to gallery/partner_list_*.png and
// gallery/branch_list_*.png beside this test program, for people to check the looks: three
// partners, the partner empty state after a search, three branches and the branch empty state.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"
#include "corvane/partner_branch_lists/list_answers.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/cards/branch/branch_list_screen.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/profile/ui/partner_list_screen.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

using corvane::BranchListScreen;
using corvane::PagedListView;
using corvane::PartnerListScreen;
using gallerytest::galleryPath;
using testsupport::FakeAnswer;

// Each slot opens a page by its route through open() and saves the whole window with save().
// init() and cleanup() give it a new server, window and set of controllers.
class PartnerBranchListGalleryTest : public QObject {
    Q_OBJECT
private:
    // Declared before the window and released after it, so pages that are closing still have the
    // server's environment around them.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    // Looks the page up afresh on each call, so no pointer is kept across a navigation. The result
    // is null while another type of page is on top, which open() relies on while it waits.
    template <typename Page>
    Page* page() const {
        return qobject_cast<Page*>(app->navigator.currentPage());
    }
    // Queues the answer, pushes the route and waits until the page shows its result. It returns
    // false if the route is refused or the wait times out, and the caller's QVERIFY reports it.
    template <typename Page>
    bool open(const QString& route, const QString& endpoint, const QByteArray& answer) {
        env->server.setAnswer(endpoint, FakeAnswer::json(answer));
        if (!app->navigator.pushNamed(route))
            return false;
        // The null check comes first because the other two use the page. The loading flag can drop
        // before the list has replaced its spinner, so both are checked.
        return QTest::qWaitFor([this] {
            return page<Page>() && !page<Page>()->controller()->isLoading.get() &&
                   page<Page>()->body()->shown() != PagedListView::Shown::Spinner;
        });
    }
    void save(const QString& name) {
        logouttest::drainEvents();
        QVERIFY(app->window.grab().save(galleryPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        // Each entry makes a new page whenever its route is pushed. The names have to match the
        // routes that the slots pass to open().
        platform::nav::RouteEntry partners;
        partners.name = QStringLiteral("/partnerlist");
        partners.page = [](const platform::nav::RouteSettings&) { return new PartnerListScreen; };
        platform::nav::RouteEntry branches;
        branches.name = QStringLiteral("/branchlist");
        branches.page = [](const platform::nav::RouteSettings&) { return new BranchListScreen; };
        app = std::make_unique<logouttest::AppWindow>(
            QList<platform::nav::RouteEntry>{partners, branches});
        app->window.resize(420, 760);
        // The start page goes on first, so a list page opens on top of another page and not at the
        // bottom of the stack.
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/")));
    }
    // The window goes first, since its pages still use the controllers. The registry is shared by
    // the whole process, so a controller left there would bring its old list and search into the
    // next slot. The environment goes last.
    void cleanup() {
        app.reset();
        auto& registry = platform::state::Registry::instance();
        registry.remove<corvane::PartnerProfileController>(QString(), true);
        registry.remove<corvane::BranchProfileController>(QString(), true);
        env.reset();
    }

    void partnerRows() {
        QVERIFY(open<PartnerListScreen>(u"/partnerlist"_qs, u"/api/partner_list"_qs,
                                        listanswers::partners(1, 3)));
        save(QStringLiteral("partner_list_rows"));
    }

    void partnerEmptyAfterSearch() {
        QVERIFY(open<PartnerListScreen>(u"/partnerlist"_qs, u"/api/partner_list"_qs,
                                        listanswers::partners(1, 3)));
        // The answer is exchanged only after the three partners are shown. The search asks the
        // same endpoint again and now gets nothing, so the empty state is reached from a filled
        // list.
        env->server.setAnswer(u"/api/partner_list"_qs, FakeAnswer::json(listanswers::kNoPartners));
        QLineEdit* editor = page<PartnerListScreen>()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"Zed"_qs);
        // Right after typing, the old rows are still up and the loading flag may still be false.
        // Waiting for the empty state first makes the second check speak about the search and not
        // about the first load.
        QTRY_COMPARE(page<PartnerListScreen>()->body()->shown(), PagedListView::Shown::Empty);
        QTRY_VERIFY(!page<PartnerListScreen>()->controller()->isLoading.get());
        save(QStringLiteral("partner_list_empty_search"));
    }

    void branchRows() {
        QVERIFY(open<BranchListScreen>(u"/branchlist"_qs, u"/api/branch_list"_qs,
                                       listanswers::branches(1, 3)));
        save(QStringLiteral("branch_list_rows"));
    }

    void branchEmpty() {
        // Here the very first answer is empty, so the empty state appears without any search text
        // in the field.
        QVERIFY(open<BranchListScreen>(u"/branchlist"_qs, u"/api/branch_list"_qs,
                                       listanswers::kNoBranches));
        save(QStringLiteral("branch_list_empty"));
    }
};

VELKORA_TEST(PartnerBranchListGalleryTest)
#include "tst_partner_branch_list_gallery.moc"
