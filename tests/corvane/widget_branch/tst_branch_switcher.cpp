// The branch switcher (BranchAppbarDropdown): its subtitle and kind rules, the header and the
// ticked row, the list over the window driven by clicks, and the branch controller's removal
// at logout.
#include "support/test_registry.h"

#include "corvane/widget_branch/branch_test_support.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/dropdowns/branch_appbar_dropdown.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <boost/json.hpp>

using corvane::BranchAppbarDropdown;
using corvane::BranchProfileController;
using corvane::FieldListOverlay;
using corvane::GetBranchListBranchs;
using corvane::LogoutCleanup;

// Tests the switcher on two levels. Table-driven cases call its static rules or read the header of
// a widget that is not shown, while the click cases build a Host, which holds a real window, a
// branch controller and the switcher wired to both. Clicks go in through Host's helpers, which
// drain posted events before returning, so the assertions after them see a settled state; picks
// come back through the callback into Host::picks. The logout case needs no widget and works on
// the process-wide registry. The declarations here let QTest carry these types as table columns.
Q_DECLARE_METATYPE(GetBranchListBranchs)
Q_DECLARE_METATYPE(std::optional<GetBranchListBranchs>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Named inputs for one test branch, so a case spells out just the fields it is about. Designated
// initializers must follow this declaration order, as C++20 requires. A field left out stays
// absent, which is not the same as empty text or 0.
struct BranchSpec {
    std::optional<qint64> id{};
    std::optional<QString> kind{};
    std::optional<QString> name{};
    std::optional<QString> city{};
    std::optional<QString> location{};
    // Absent: no main_branch_id.
    std::optional<boost::json::value> mainBranchId{};
};

GetBranchListBranchs branchOf(BranchSpec spec) {
    GetBranchListBranchs branch;
    branch.id = spec.id;
    // Despite its name, isBranch carries the kind as text, such as "garage" or "shop", not a yes
    // or no.
    branch.isBranch = std::move(spec.kind);
    branch.businessName = std::move(spec.name);
    branch.businessCity = std::move(spec.city);
    branch.businessLocation = std::move(spec.location);
    branch.mainBranchId = std::move(spec.mainBranchId);
    return branch;
}

// Builds a fresh list on each call, so a case may change its copy. Index and id differ by one:
// at(1) is id 2, Ravi Spares. The first branch has main_branch_id 0; the other two carry 1, the
// first one's id.
QList<GetBranchListBranchs> threeBranches() {
    return {branchOf({.id = 1,
                      .kind = QStringLiteral("garage"),
                      .name = QStringLiteral("Ravi Motors"),
                      .city = QStringLiteral("Pune"),
                      .mainBranchId = boost::json::value(0)}),
            branchOf({.id = 2,
                      .kind = QStringLiteral("shop"),
                      .name = QStringLiteral("Ravi Spares"),
                      .city = QStringLiteral("Nashik"),
                      .mainBranchId = boost::json::value(1)}),
            branchOf({.id = 3,
                      .kind = QStringLiteral("garage"),
                      .name = QStringLiteral("Ravi Service"),
                      .city = QStringLiteral("Mumbai"),
                      .mainBranchId = boost::json::value(1)})};
}

// A window 700 high with the switcher at the top and a button under it.
struct Host {
    QWidget window;
    // Kept here as well as given to the switcher, so a case can change the branch list after the
    // switcher is built or even deleted.
    std::shared_ptr<BranchProfileController> branches = std::make_shared<BranchProfileController>();
    // The window becomes its parent through the layout, but ~Host deletes it earlier. A case that
    // deletes it itself must set this to null.
    BranchAppbarDropdown* switcher = nullptr;
    // Ids the callback received, in order and with repeats, so a double callback shows up as a
    // second entry.
    QList<std::optional<qint64>> picks;

    // Fills the controller first, then builds the switcher inside a shown window. The callback
    // captures this, so the Host must stay where it was built.
    explicit Host(std::optional<GetBranchListBranchs> current) {
        branches->branchList.assignAll(threeBranches());
        window.resize(420, 700);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(16, 16, 16, 16);
        switcher = new BranchAppbarDropdown(
            branches, std::move(current),
            [this](const GetBranchListBranchs& branch) { picks.append(branch.id); });
        column->addWidget(switcher);
        column->addStretch(1);
        window.show();
        QApplication::setActiveWindow(&window);
        // Lets the events from showing and activating run, so positions and sizes are settled
        // before a case clicks or measures.
        branchtest::drain();
    }
    // Deletes the switcher while picks, which its callback writes to, still exists; left to the
    // window, declared first and so destroyed last, it would outlive picks. Deleting null does
    // nothing, which deletedWhileOpen relies on.
    ~Host() {
        delete switcher;
        branchtest::drain();
    }
    // Jumps the opening animation to its end instead of waiting in real time, so geometry checks
    // see the panel at full size. With no list open there is no overlay, and just the drain is
    // done.
    void finishGrowing() {
        if (switcher->overlay() != nullptr)
            switcher->overlay()->expandAnimation()->setCurrentTime(
                FieldListOverlay::growDurationMs);
        branchtest::drain();
    }
    // Sends the click to the native window, not to a widget, so Qt routes it like a real one and
    // an open popup gets it first. The point is in window coordinates.
    void clickWindowAt(QPoint point) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
        branchtest::drain();
    }
    // Delivers the click to the switcher itself rather than through the window, so it suits
    // opening the list. A header click while the list is open has to go through clickWindowAt to
    // reach the popup.
    void clickHeader() {
        QTest::mouseClick(switcher, Qt::LeftButton, {}, QPoint(20, switcher->height() / 2));
        branchtest::drain();
        finishGrowing();
    }
    // The index counts from 0 and must lie inside rows(). Do not use the row after the drain: a
    // pick closes the list, and its widgets may be deleted there.
    void clickRow(int index) {
        auto* row = switcher->rows().at(index);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, row->height() / 2));
        branchtest::drain();
    }
    [[nodiscard]] QStringList rowNames() const {
        QStringList names;
        for (auto* row : switcher->rows())
            names.append(row->accessibleName());
        return names;
    }
};

} // namespace

// QTest runs the private slots in declared order and feeds each X_data table to the slot X. Column
// names and types must match the QFETCH lines, or the fetch fails at run time.
class BranchSwitcherTest : public QObject {
    Q_OBJECT
private slots:
    // The first half of the label is Main Branch when main_branch_id is 0, null or absent,
    // whatever the kind; otherwise it follows the kind. The second half is the place, from the
    // city or else the location, and it goes together with its bullet when blank.
    void branchTypeLabel_data() {
        QTest::addColumn<GetBranchListBranchs>("branch");
        QTest::addColumn<QString>("label");
        const auto main = boost::json::value(0);
        const auto sub = boost::json::value(7);
        QTest::newRow("main branch (0) with a city") << branchOf({.kind = QStringLiteral("garage"),
                                                                  .city = QStringLiteral("Pune"),
                                                                  .mainBranchId = main})
                                                     << QStringLiteral("Main Branch \u2022 Pune");
        QTest::newRow("no main_branch_id counts as main")
            << branchOf({.kind = QStringLiteral("shop"), .city = QStringLiteral("Pune")})
            << QStringLiteral("Main Branch \u2022 Pune");
        // A JSON null inside the optional is a different state from an empty optional, so each has
        // its own row.
        QTest::newRow("null main_branch_id counts as main")
            << branchOf({.kind = QStringLiteral("shop"),
                         .city = QStringLiteral("Pune"),
                         .mainBranchId = boost::json::value(nullptr)})
            << QStringLiteral("Main Branch \u2022 Pune");
        // A JSON string does not equal a JSON number, so the kind decides here, and shop gives
        // Retail Location.
        QTest::newRow("the text \"0\" is not the number 0")
            << branchOf({.kind = QStringLiteral("shop"),
                         .city = QStringLiteral("Pune"),
                         .mainBranchId = boost::json::value("0")})
            << QStringLiteral("Retail Location \u2022 Pune");
        // Split at the commas and trimmed, this is MG Road, Camp, Pune, Maharashtra, 411001; the
        // third from the end is Pune.
        QTest::newRow("five-part location gives the third from the end")
            << branchOf({.kind = QStringLiteral("shop"),
                         .location = QStringLiteral(" MG Road, Camp , Pune ,Maharashtra, 411001"),
                         .mainBranchId = sub})
            << QStringLiteral("Retail Location \u2022 Pune");
        // Two parts have no third from the end, so the last is taken: Maharashtra, not Nashik.
        QTest::newRow("two-part location gives the last")
            << branchOf({.kind = QStringLiteral("shop"),
                         .location = QStringLiteral("Nashik, Maharashtra"),
                         .mainBranchId = sub})
            << QStringLiteral("Retail Location \u2022 Maharashtra");
        QTest::newRow("one-part location") << branchOf({.kind = QStringLiteral("garage"),
                                                        .location = QStringLiteral(" Thane "),
                                                        .mainBranchId = sub})
                                           << QStringLiteral("Service Center \u2022 Thane");
        // The location alone would give Mumbai, so Pune shows that the city is preferred. It is
        // trimmed too.
        QTest::newRow("the city wins over the location")
            << branchOf({.kind = QStringLiteral("garage"),
                         .city = QStringLiteral(" Pune "),
                         .location = QStringLiteral("a, b, Mumbai, MH, 400001"),
                         .mainBranchId = sub})
            << QStringLiteral("Service Center \u2022 Pune");
        QTest::newRow("25-character city is cut to 20 and ...")
            << branchOf({.kind = QStringLiteral("garage"),
                         .city = QStringLiteral("Thiruvananthapuram East"), // 23
                         .mainBranchId = sub})
            << QStringLiteral("Service Center \u2022 Thiruvananthapuram E...");
        // The first 20 characters, A to T, are kept and three dots added, so the place comes out
        // 23 long.
        QTest::newRow("exactly 25 characters")
            << branchOf({.kind = QStringLiteral("garage"),
                         .city = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"),
                         .mainBranchId = sub})
            << QStringLiteral("Service Center \u2022 ABCDEFGHIJKLMNOPQRST...");
        // The limit is inclusive: a place of exactly 20 characters gets no dots.
        QTest::newRow("20 characters stay whole")
            << branchOf({.kind = QStringLiteral("garage"),
                         .city = QStringLiteral("ABCDEFGHIJKLMNOPQRST"),
                         .mainBranchId = sub})
            << QStringLiteral("Service Center \u2022 ABCDEFGHIJKLMNOPQRST");
        // An unknown kind keeps its own spelling and case, while garage and shop are matched
        // without regard to case.
        QTest::newRow("unknown kind as received") << branchOf({.kind = QStringLiteral("Warehouse"),
                                                               .city = QStringLiteral("Pune"),
                                                               .mainBranchId = sub})
                                                  << QStringLiteral("Warehouse \u2022 Pune");
        QTest::newRow("no kind: Business Branch")
            << branchOf({.city = QStringLiteral("Pune"), .mainBranchId = sub})
            << QStringLiteral("Business Branch \u2022 Pune");
        QTest::newRow("GARAGE is a garage")
            << branchOf({.kind = QStringLiteral("GARAGE"), .mainBranchId = sub})
            << QStringLiteral("Service Center");
        // Spaces count as nothing: the blank city passes on to the location, which is blank too,
        // so no bullet is left hanging.
        QTest::newRow("blank city and blank location")
            << branchOf({.kind = QStringLiteral("shop"),
                         .city = QStringLiteral("   "),
                         .location = QStringLiteral("  "),
                         .mainBranchId = sub})
            << QStringLiteral("Retail Location");
        // Of four parts the third from the end is the second, which is blank. The place is then
        // dropped; the neighbours a and b are not tried instead.
        QTest::newRow("location with an empty chosen part")
            << branchOf({.kind = QStringLiteral("shop"),
                         .location = QStringLiteral("a, , b, c"),
                         .mainBranchId = sub})
            << QStringLiteral("Retail Location");
    }
    void branchTypeLabel() {
        QFETCH(GetBranchListBranchs, branch);
        QFETCH(QString, label);
        QCOMPARE(BranchAppbarDropdown::branchTypeLabel(branch), label);
    }

    void header_data() {
        QTest::addColumn<std::optional<GetBranchListBranchs>>("current");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subtitle");
        const auto sub = boost::json::value(3);
        // With no current branch there is no kind or main_branch_id to go by, hence the neutral
        // colour and icon and a plain Main Branch.
        QTest::newRow("no current branch")
            << std::optional<GetBranchListBranchs>() << BranchAppbarDropdown::otherColor()
            << QStringLiteral("business") << QStringLiteral("Select Branch")
            << QStringLiteral("Main Branch");
        QTest::newRow("current without a name keeps its kind")
            << std::optional(branchOf({.id = 4,
                                       .kind = QStringLiteral("shop"),
                                       .city = QStringLiteral("Pune"),
                                       .mainBranchId = sub}))
            << BranchAppbarDropdown::shopColor << QStringLiteral("storefront")
            << QStringLiteral("Select Branch") << QStringLiteral("Retail Location \u2022 Pune");
        // Without a main_branch_id the subtitle is Main Branch, yet the kind still sets the colour
        // and icon. The capital S checks that case does not matter there.
        QTest::newRow("shop") << std::optional(branchOf({.id = 4,
                                                         .kind = QStringLiteral("Shop"),
                                                         .name = QStringLiteral("Ravi Spares")}))
                              << BranchAppbarDropdown::shopColor << QStringLiteral("storefront")
                              << QStringLiteral("Ravi Spares") << QStringLiteral("Main Branch");
        QTest::newRow("garage") << std::optional(branchOf({.id = 4,
                                                           .kind = QStringLiteral("garage"),
                                                           .name = QStringLiteral("Ravi Motors"),
                                                           .city = QStringLiteral("Pune"),
                                                           .mainBranchId = sub}))
                                << BranchAppbarDropdown::garageColor
                                << QStringLiteral("build_circle") << QStringLiteral("Ravi Motors")
                                << QStringLiteral("Service Center \u2022 Pune");
        QTest::newRow("other kind")
            << std::optional(branchOf({.id = 4,
                                       .kind = QStringLiteral("salesmen"),
                                       .name = QStringLiteral("Ravi Sales"),
                                       .mainBranchId = sub}))
            << BranchAppbarDropdown::otherColor() << QStringLiteral("business")
            << QStringLiteral("Ravi Sales") << QStringLiteral("salesmen");
    }
    void header() {
        QFETCH(std::optional<GetBranchListBranchs>, current);
        QFETCH(QColor, color);
        QFETCH(QString, icon);
        QFETCH(QString, name);
        QFETCH(QString, subtitle);
        // The controller is empty and the callback does nothing, so the header has to come from
        // the current branch alone, not from the branch list.
        BranchAppbarDropdown switcher(std::make_shared<BranchProfileController>(), current,
                                      [](const GetBranchListBranchs&) {});
        QCOMPARE(switcher.headerColor(), color);
        QCOMPARE(switcher.headerIcon(), icon);
        QCOMPARE(switcher.headerName(), name);
        QCOMPARE(switcher.headerSubtitle(), subtitle);
        QCOMPARE(switcher.height(), BranchAppbarDropdown::headerHeight);
    }

    // An absent current branch counts as an absent id. So 5 against 5 matches, 5 against nothing
    // does not, and nothing against nothing does.
    void selection_data() {
        QTest::addColumn<std::optional<qint64>>("branchId");
        QTest::addColumn<bool>("hasCurrent");
        QTest::addColumn<std::optional<qint64>>("currentId");
        QTest::addColumn<bool>("selected");
        const std::optional<qint64> none;
        QTest::newRow("matching id")
            << std::optional<qint64>(5) << true << std::optional<qint64>(5) << true;
        QTest::newRow("other id") << std::optional<qint64>(6) << true << std::optional<qint64>(5)
                                  << false;
        QTest::newRow("no current, branch with an id")
            << std::optional<qint64>(5) << false << none << false;
        QTest::newRow("no current, branch without an id") << none << false << none << true;
        QTest::newRow("current without an id, branch with one")
            << std::optional<qint64>(5) << true << none << false;
    }
    void selection() {
        QFETCH(std::optional<qint64>, branchId);
        QFETCH(bool, hasCurrent);
        QFETCH(std::optional<qint64>, currentId);
        QFETCH(bool, selected);
        // Keeps apart two states that share an absent currentId: no current branch, and a current
        // branch without an id.
        std::optional<GetBranchListBranchs> current;
        if (hasCurrent)
            current = branchOf({.id = currentId});
        QCOMPARE(BranchAppbarDropdown::isSelected(branchOf({.id = branchId}), current), selected);
    }

    // A click on the header opens the list under it over the dimmed window; the rows are the
    // branches, the current one ticked; a click outside closes it without a pick.
    void opensAndClosesOutside() {
        Host host(threeBranches().at(1));
        host.clickHeader();
        QVERIFY(host.switcher->isOpen());
        QVERIFY(QApplication::activePopupWidget() == host.switcher->overlay());
        QVERIFY(host.switcher->barrier() != nullptr && host.switcher->barrier()->isVisible());
        QCOMPARE(host.switcher->barrier()->geometry(), host.window.rect());
        QCOMPARE(host.switcher->anchorSize(), host.switcher->size());
        QCOMPARE(host.rowNames(),
                 QStringList({QStringLiteral("Ravi Motors"), QStringLiteral("Ravi Spares"),
                              QStringLiteral("Ravi Service")}));
        QList<bool> ticks;
        for (auto* row : host.switcher->rows())
            ticks.append(row->isChecked());
        // The Host was given at(1), so just the middle row is ticked.
        QCOMPARE(ticks, QList<bool>({false, true, false}));
        // The panel hangs 4 below the header, as wide as it.
        const QWidget* panel = host.switcher->overlay()->panel();
        // The panel belongs to a popup, a window of its own, so both points are turned into screen
        // coordinates before they are compared.
        const QPoint panelTop = panel->mapToGlobal(QPoint());
        const QPoint headerBottom = host.switcher->mapToGlobal(QPoint(0, host.switcher->height()));
        QCOMPARE(panelTop.x(), headerBottom.x());
        QCOMPARE(panelTop.y(), headerBottom.y() + 4);
        QCOMPARE(panel->width(), host.switcher->width());

        // Near the bottom of the 700 high window, meant to be clear of both the header and the
        // three rows.
        host.clickWindowAt(QPoint(200, 650));
        QVERIFY(!host.switcher->isOpen());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(host.switcher->barrier() == nullptr);
        QVERIFY(host.picks.isEmpty());

        // The header itself is outside the list: it closes and does not open again.
        host.clickHeader();
        QVERIFY(host.switcher->isOpen());
        // Goes through the window so that the open popup receives it. With the 16 margins, (20,
        // 10) in the switcher is (36, 26) in the window.
        host.clickWindowAt(host.switcher->mapTo(&host.window, QPoint(20, 10)));
        QVERIFY(!host.switcher->isOpen());
        QVERIFY(host.picks.isEmpty());
    }

    // A row click calls back once with that branch and closes; the current branch too.
    void rowPicks_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("another branch") << 2;
        QTest::newRow("the current branch") << 1;
    }
    void rowPicks() {
        QFETCH(int, row);
        Host host(threeBranches().at(1));
        host.clickHeader();
        host.clickRow(row);
        // Row 2 must give exactly one pick, id 3, and row 1 exactly one, id 2. Comparing the whole
        // list also catches a second callback.
        QCOMPARE(host.picks, QList<std::optional<qint64>>({threeBranches().at(row).id}));
        QVERIFY(!host.switcher->isOpen());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(host.switcher->barrier() == nullptr);
        QVERIFY(QApplication::focusWidget() == nullptr);
    }

    // A change of the branch list while the list is open shows at once.
    void followsTheBranchList() {
        Host host(std::nullopt);
        host.clickHeader();
        const int before = host.switcher->overlay()->fullHeight();
        auto more = threeBranches();
        more.append(branchOf(
            {.id = 9, .kind = QStringLiteral("shop"), .name = QStringLiteral("Ravi Depot")}));
        // No drain follows, so the rows have to be rebuilt within assignAll itself; an update that
        // was merely posted would fail the next checks.
        host.branches->branchList.assignAll(more);
        QCOMPARE(host.rowNames().size(), 4);
        QCOMPARE(host.rowNames().last(), QStringLiteral("Ravi Depot"));
        QVERIFY(host.switcher->overlay()->fullHeight() > before);
        // An emptied branch list takes the rows away but must not close the popup.
        host.branches->branchList.clear();
        QVERIFY(host.rowNames().isEmpty());
        QVERIFY(host.switcher->isOpen());
    }

    // Deleting the switcher while open leaves neither the list nor the dimming.
    void deletedWhileOpen() {
        Host host(std::nullopt);
        host.clickHeader();
        // A QPointer turns null when its object is deleted, so the later checks can ask whether it
        // is gone without touching freed memory.
        const QPointer<FieldListOverlay> overlay = host.switcher->overlay();
        const QPointer<QWidget> barrier = host.switcher->barrier();
        QVERIFY(overlay && barrier);
        delete host.switcher;
        // Keeps ~Host from deleting the switcher a second time.
        host.switcher = nullptr;
        // Covers widgets released through deleteLater, which are gone only once the deferred
        // deletes have run.
        branchtest::drain();
        QVERIFY(overlay.isNull());
        QVERIFY(barrier.isNull());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        // The branch list changing afterwards reaches nothing that is gone.
        host.branches->branchList.assignAll(threeBranches());
        // Runs whatever the change may have posted while the Host still exists, so a leftover
        // listener shows up inside this case.
        branchtest::drain();
    }

    // Logout removes the registered branch controller (its list with it).
    void logoutRemovesTheController() {
        auto& registry = platform::state::Registry::instance();
        // The registry and the clean-up steps outlive a single case, so the defaults are restored
        // first and the result does not hang on what ran before.
        LogoutCleanup::resetToDefaults();
        auto branches = registry.put<BranchProfileController>(
            std::make_shared<BranchProfileController>(), {}, true);
        branches->branchList.assignAll(threeBranches());
        LogoutCleanup::run(registry);
        QVERIFY(!registry.isRegistered<BranchProfileController>());
        // Empties the shared registry, so nothing put there by this case reaches a later test.
        registry.removeAll();
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output is included below, after the full
// class definition; without it the meta-object would be missing at link time.
VELKORA_TEST(BranchSwitcherTest)
#include "tst_branch_switcher.moc"
