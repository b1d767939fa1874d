// The one list view for rich rows, bound to a paged list of the API double: the states in the
// order a user meets them, paging on the fake clock, answers out of order, refresh failures,
// virtualisation and the keyboard.
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/api/paged_list.h"
#include "corvane/api/search_paged_list.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

using corvane::ApiCall;
using corvane::PagedList;
using corvane::PagedListView;
using corvane::PageRules;
using corvane::SearchPagedList;
using hometest::ApiEnvironment;
using testsupport::FakeAnswer;
using Shown = PagedListView::Shown;

Q_DECLARE_METATYPE(testsupport::FakeAnswer)

namespace {

const QString kEndpoint = QStringLiteral("work_list");
const QString kPath = QStringLiteral("/api/work_list");
constexpr int kCardHeight = 100;

struct Row {
    std::optional<qint64> id{};
    QString name{};
};

QList<Row> readRows(const platform::json::JsonObject& answer) {
    QList<Row> out;
    for (const auto& value : answer.at("data").as_array()) {
        const auto& object = value.as_object();
        Row row{object.at("id").as_int64(), {}};
        if (const auto* name = object.if_contains("name"))
            row.name = QString::fromStdString(std::string(name->as_string()));
        out.append(row);
    }
    return out;
}

QByteArray pageOf(int count, int firstId, int totalPage, const QString& name = {}) {
    platform::json::JsonObject answer;
    answer["status"] = 1;
    platform::json::JsonArray data;
    for (int i = 0; i < count; ++i) {
        platform::json::JsonObject row;
        row["id"] = firstId + i;
        row["name"] = name.toStdString();
        data.push_back(row);
    }
    answer["data"] = data;
    answer["total_page"] = totalPage;
    return hometest::jsonText(answer);
}

// A card of a fixed height with a focusable button and the row's name.
QWidget* cardOf(QWidget* parent, const QString& name) {
    auto* card = new QWidget(parent);
    card->setFixedHeight(kCardHeight);
    auto* column = new QVBoxLayout(card);
    auto* label = new QLabel(name, card);
    label->setObjectName(QStringLiteral("name"));
    column->addWidget(label);
    auto* open = new QPushButton(QStringLiteral("Open"), card);
    open->setObjectName(QStringLiteral("open"));
    open->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(open);
    return card;
}

// A view of 400 x 800 bound to one paged list of the double's work_list endpoint.
struct Fixture {
    ApiEnvironment env;
    QObject owner;
    PagedList<Row> list{&owner,
                        {.logPrefix = QStringLiteral("Error fetching work: "),
                         .rows = readRows,
                         .hasMore = PageRules::totalOrTenRows()}};
    // Up when the newest first page was not applied.
    platform::state::Rx<bool> failed{false};
    PagedListView view;
    int loadMoreCalls = 0;

    Fixture() {
        PagedListView::Config config;
        config.failed = &failed;
        config.emptyText = [] { return QStringLiteral("No work found"); };
        config.onRefresh = [this] { start(fetch(1, true)); };
        view.bindPagedList(
            list, PagedListView::idsOf(&list.items),
            [this](QWidget* parent, int index, std::shared_ptr<corvane::RecordCardState>) {
                return cardOf(parent, list.items.at(index).name);
            },
            std::move(config),
            [this] {
                ++loadMoreCalls;
                start(fetch(list.nextPage(), false));
            });
        view.resize(400, 800);
        view.show();
    }

    QCoro::Task<bool> fetch(int page, bool firstPage) {
        platform::json::JsonObject body;
        body["page"] = page;
        if (firstPage)
            failed.set(false);
        return list.fetch({.call = ApiCall::post(kEndpoint, std::move(body)),
                           .page = page,
                           .firstPage = firstPage,
                           .whenNotApplied = [this] { failed.set(true); }});
    }

    void start(QCoro::Task<bool> task) {
        tasks_.push_back(std::make_unique<QCoro::Task<bool>>(std::move(task)));
    }

    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        view.layoutNow();
    }

    void scrollTo(int value) {
        view.verticalScrollBar()->setValue(value);
        settle();
    }

    [[nodiscard]] QString nameAt(int row) const {
        QWidget* card = view.cardAt(row);
        auto* label = card ? card->findChild<QLabel*>(QStringLiteral("name")) : nullptr;
        return label ? label->text() : QString();
    }

    // The row's card lies wholly inside the viewport.
    [[nodiscard]] bool wholeInView(int row) const {
        QWidget* card = view.cardAt(row);
        return card && card->isVisible() && card->geometry().top() >= 0 &&
               card->geometry().bottom() < view.viewport()->height();
    }

private:
    std::vector<std::unique_ptr<QCoro::Task<bool>>> tasks_;
};

} // namespace

class PagedListViewTest : public QObject {
    Q_OBJECT

private slots:
    // First load, rows, a further page with its spinner row, the end, an empty refresh, an
    // error with Retry, and the rows again: each state as the user meets it.
    void statesInOrder() {
        Fixture f;
        QList<Shown> seen;
        const auto step = [&f, &seen] {
            f.settle();
            seen << f.view.shown();
        };
        step(); // nothing fetched yet

        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(3, 1, 2)).heldBack());
        f.start(f.fetch(1, true));
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        step(); // the first page is under way
        QVERIFY(f.env.server.releaseHeld(kPath));
        QTRY_COMPARE(f.view.rowCount(), 3);
        step();
        QVERIFY(!f.view.atEnd());

        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(3, 4, 2)).heldBack());
        f.start(f.fetch(2, false));
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        step();
        QVERIFY(f.view.showsLoadingMore());
        QVERIFY(f.env.server.releaseHeld(kPath));
        QTRY_COMPARE(f.view.rowCount(), 6);
        step();
        QVERIFY(!f.view.showsLoadingMore());
        QVERIFY(f.view.atEnd());
        QCOMPARE(f.nameAt(0), QString());

        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(0, 1, 1)));
        f.view.refresh();
        QTRY_VERIFY(f.view.rowCount() == 0 && f.list.hasFetched.get());
        step();
        QCOMPARE(f.view.emptyState()->shownText(), QStringLiteral("No work found"));

        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(2, 1, 2), 500));
        QTest::keyClick(&f.view, Qt::Key_F5);
        QTRY_VERIFY(f.failed.get() && f.list.hasFetched.get());
        step();

        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(2, 1, 1)));
        QVERIFY(f.view.retryButton()->isVisible());
        QTest::mouseClick(f.view.retryButton(), Qt::LeftButton);
        QTRY_COMPARE(f.view.rowCount(), 2);
        step();

        QCOMPARE(seen, (QList<Shown>{Shown::Spinner, Shown::Spinner, Shown::Rows, Shown::Rows,
                                     Shown::Rows, Shown::Empty, Shown::Error, Shown::Rows}));
    }

    // Near the end the next page is asked for once; again only after the wrapper's gap on the
    // clock, never while a page loads and never at the end of the list.
    void loadMorePacing() {
        Fixture f;
        const auto toEnd = [&f] {
            QScrollBar* bar = f.view.verticalScrollBar();
            f.scrollTo(bar->maximum() - 100);
            f.scrollTo(bar->maximum());
        };
        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(30, 1, 4)));
        QVERIFY(testsupport::runTask(f.fetch(1, true)));
        f.settle();
        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(30, 31, 4)).heldBack());
        toEnd();
        QCOMPARE(f.loadMoreCalls, 1);
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        // While the page loads nothing more is asked, even after the gap.
        f.env.clock.advance(corvane::SmoothScrollWrapper::loadMoreGapMs);
        toEnd();
        QCOMPARE(f.loadMoreCalls, 1);
        QVERIFY(f.env.server.releaseHeld(kPath));
        QTRY_COMPARE(f.view.rowCount(), 60);
        f.settle();

        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(30, 61, 4)));
        toEnd();
        QCOMPARE(f.loadMoreCalls, 2);
        QTRY_COMPARE(f.view.rowCount(), 90);
        f.settle();
        // Within the gap since the last call nothing is asked; at its end the next page is.
        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(30, 91, 4)));
        toEnd();
        f.env.clock.advance(corvane::SmoothScrollWrapper::loadMoreGapMs - 1);
        toEnd();
        QCOMPARE(f.loadMoreCalls, 2);
        f.env.clock.advance(1);
        toEnd();
        QCOMPARE(f.loadMoreCalls, 3);
        QTRY_COMPARE(f.view.rowCount(), 120);
        f.settle();

        // Page 4 of 4 is the end: scrolling there asks nothing, whatever the time.
        QVERIFY(f.view.atEnd());
        f.env.clock.advance(corvane::SmoothScrollWrapper::loadMoreGapMs);
        toEnd();
        QCOMPARE(f.loadMoreCalls, 3);
        QCOMPARE(f.env.server.requestsTo(kPath).size(), 4);
    }

    // Two searches typed quickly: the older answer arriving last never replaces the newer.
    void newerSearchWins() {
        ApiEnvironment env;
        QObject owner;
        SearchPagedList<Row> search{&owner, {.endpoint = kEndpoint, .rows = readRows}};
        PagedListView view;
        view.bindPagedList(
            search.list, PagedListView::idsOf(&search.list.items),
            [&search](QWidget* parent, int index, std::shared_ptr<corvane::RecordCardState>) {
                return cardOf(parent, search.list.items.at(index).name);
            },
            {}, {});
        view.resize(400, 800);
        view.show();

        env.server.setAnswer(kPath, FakeAnswer::json(pageOf(5, 1, 1, "brake")).heldBack());
        search.searchText.set(QStringLiteral("brake"));
        auto brake = search.fetch(1, true, QStringLiteral("brake"));
        QVERIFY(env.server.waitForHeld(kPath, 1));
        env.server.setAnswer(kPath, FakeAnswer::json(pageOf(2, 1, 1, "oil")).heldBack());
        search.searchText.set(QStringLiteral("oil"));
        auto oil = search.fetch(1, true, QStringLiteral("oil"));
        QVERIFY(env.server.waitForHeld(kPath, 2));
        QVERIFY(env.server.releaseNewestHeld(kPath));
        testsupport::runTask(std::move(oil));
        QCOMPARE(view.rowCount(), 2);
        QVERIFY(env.server.releaseHeld(kPath));
        testsupport::runTask(std::move(brake));
        QCoreApplication::processEvents();
        view.layoutNow();
        QCOMPARE(view.rowCount(), 2);
        QCOMPARE(view.shown(), Shown::Rows);
        auto* label = view.cardAt(1)->findChild<QLabel*>(QStringLiteral("name"));
        QCOMPARE(label->text(), QStringLiteral("oil"));
    }

    // A refresh keeps the rows in view while it runs, and when it fails.
    void refreshKeepsRowsOnFailure_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::newRow("HTTP 500") << FakeAnswer::json(pageOf(1, 9, 1), 500);
        QTest::newRow("not JSON") << FakeAnswer::raw("<html>", "text/html");
    }
    void refreshKeepsRowsOnFailure() {
        QFETCH(FakeAnswer, answer);
        Fixture f;
        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(3, 1, 1, "kept")));
        QVERIFY(testsupport::runTask(f.fetch(1, true)));
        f.settle();
        QCOMPARE(f.view.shown(), Shown::Rows);

        f.env.server.setAnswer(kPath, answer.heldBack());
        f.view.refresh();
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        f.settle();
        QCOMPARE(f.view.shown(), Shown::Rows);
        QCOMPARE(f.view.rowCount(), 3);
        QVERIFY(f.env.server.releaseHeld(kPath));
        QTRY_VERIFY(f.failed.get());
        f.settle();
        QCOMPARE(f.view.shown(), Shown::Rows);
        QCOMPARE(f.view.rowCount(), 3);
        QCOMPARE(f.nameAt(2), QStringLiteral("kept"));
    }

    // With 1,000 rows only the cards within one screen of the viewport exist, wherever the
    // list stands.
    void onlyCardsNearTheViewExist() {
        PagedListView view;
        view.setRows(
            [] { return 1000; },
            [](QWidget* parent, int index) { return cardOf(parent, QString::number(index)); });
        view.resize(400, 800);
        view.show();
        view.layoutNow();
        QCOMPARE(view.rowCount(), 1000);
        const auto check = [&view] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const int scroll = view.verticalScrollBar()->value();
            const int height = view.viewport()->height();
            for (int row = 0; row < view.rowCount(); ++row) {
                if (!view.cardAt(row))
                    continue;
                const int top = view.rowTop(row);
                if (top >= scroll + 2 * height || top + kCardHeight <= scroll - height)
                    return QStringLiteral("row %1 built outside the band").arg(row);
            }
            // Three screens of 100-point rows, and a row cut at each edge.
            const int most = 3 * height / kCardHeight + 2;
            if (view.builtCardCount() == 0 || view.builtCardCount() > most)
                return QStringLiteral("%1 cards built").arg(view.builtCardCount());
            if (view.viewport()->findChildren<QPushButton*>().size() != view.builtCardCount())
                return QStringLiteral("cards left behind");
            return QString();
        };
        QCOMPARE(check(), QString());
        QScrollBar* bar = view.verticalScrollBar();
        for (const int value : {bar->maximum() / 2, bar->maximum(), 0}) {
            bar->setValue(value);
            view.layoutNow();
            QCOMPARE(check(), QString());
        }
    }

    // A view that builds the rows in view first: a first fill builds the eight rows in view
    // for its frame and the rest of its band (eight more below) once that frame is painted,
    // not before; later layouts, and a view without the setting, build the whole band at
    // once. Each row is built once (twice for the rows in view when the rows are reset).
    void firstFillBuildsTheRowsInViewFirst_data() {
        QTest::addColumn<bool>("inViewFirst");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("builtFirst");
        QTest::addColumn<int>("lastInBand");
        QTest::newRow("off") << false << QString() << 16 << 15;
        QTest::newRow("first fill") << true << QString() << 8 << 15;
        QTest::newRow("rows reset while the rest waits")
            << true << QStringLiteral("reset") << 8 << 15;
        // Rows 3 to 10 come into view: the three new ones are built at once.
        QTest::newRow("scrolled before the rest came")
            << true << QStringLiteral("scroll") << 11 << 18;
    }
    void firstFillBuildsTheRowsInViewFirst() {
        QFETCH(bool, inViewFirst);
        QFETCH(QString, step);
        QFETCH(int, builtFirst);
        QFETCH(int, lastInBand);
        PagedListView view;
        view.setBuildInViewFirst(inViewFirst);
        view.resize(400, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.viewport()->height(), 800);
        QMap<int, int> builds;
        view.setRows([] { return 40; },
                     [&builds](QWidget* parent, int index) {
                         ++builds[index];
                         return cardOf(parent, QString::number(index));
                     });
        view.layoutNow();
        if (step == QStringLiteral("reset")) {
            view.resetRows();
            view.layoutNow();
        } else if (step == QStringLiteral("scroll")) {
            view.verticalScrollBar()->setValue(300);
            view.layoutNow();
        }
        QCOMPARE(view.builtCardCount(), builtFirst);
        QCOMPARE(view.holdsRowsBeyondView(), inViewFirst);
        // Nothing more before the frame is painted.
        QCoreApplication::processEvents();
        QCOMPARE(view.builtCardCount(), builtFirst);
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!view.holdsRowsBeyondView());
        QCOMPARE(view.builtCardCount(), lastInBand + 1);
        for (int row = 0; row <= lastInBand; ++row)
            QVERIFY2(view.cardAt(row) != nullptr, qPrintable(QString::number(row)));
        for (auto it = builds.cbegin(); it != builds.cend(); ++it)
            QCOMPARE(it.value(), step == QStringLiteral("reset") && it.key() < 8 ? 2 : 1);
        // A later layout builds what comes into the band at once: rows 2 to 27 at 1000.
        view.verticalScrollBar()->setValue(1000);
        view.layoutNow();
        QVERIFY(!view.holdsRowsBeyondView());
        QCOMPARE(view.builtCardCount(), 24);
        QVERIFY(view.cardAt(2) != nullptr && view.cardAt(25) != nullptr);
    }

    // Tab moves through the cards' buttons; each card that takes the focus is scrolled into
    // view, and setCurrentRow brings a far row into view.
    void keyboardSelectionScrollsIntoView() {
        PagedListView view;
        view.setRows(
            [] { return 200; },
            [](QWidget* parent, int index) { return cardOf(parent, QString::number(index)); });
        view.resize(400, 800);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.layoutNow();
        auto* first = view.cardAt(0)->findChild<QPushButton*>(QStringLiteral("open"));
        first->setFocus(Qt::TabFocusReason);
        QCOMPARE(view.currentRow(), 0);
        for (int row = 1; row <= 12; ++row) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            view.layoutNow();
            QCOMPARE(view.currentRow(), row);
            QVERIFY2(view.cardAt(row) && view.cardAt(row)->geometry().top() >= 0 &&
                         view.cardAt(row)->geometry().bottom() < view.viewport()->height(),
                     qPrintable(QStringLiteral("row %1 out of view").arg(row)));
        }
        QVERIFY(view.verticalScrollBar()->value() > 0);

        view.setCurrentRow(150);
        view.layoutNow();
        QCOMPARE(view.currentRow(), 150);
        QWidget* far = view.cardAt(150);
        QVERIFY(far);
        QVERIFY(far->geometry().top() >= 0);
        QVERIFY(far->geometry().bottom() < view.viewport()->height());
    }

    // A press on a button of a card that shows only in part: the focus it takes scrolls
    // nothing, so the release lands on the button and it is clicked; a row focused by the
    // keyboard still comes into view.
    void pressedButtonStaysUnderThePointer() {
        PagedListView view;
        view.setRows(
            [] { return 40; },
            [](QWidget* parent, int index) { return cardOf(parent, QString::number(index)); });
        view.resize(400, 800);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.layoutNow();
        // Row 3 half above the top of the view, its button in sight.
        view.verticalScrollBar()->setValue(view.rowTop(3) + kCardHeight / 2);
        view.layoutNow();
        auto* open = view.cardAt(3)->findChild<QPushButton*>(QStringLiteral("open"));
        QVERIFY(open->mapTo(view.viewport(), QPoint(0, 0)).y() >= 0);
        int clicks = 0;
        QObject::connect(open, &QPushButton::clicked, &view, [&clicks] { ++clicks; });
        const int scrolled = view.verticalScrollBar()->value();
        QWindow* window = view.windowHandle();
        const QPoint at = open->mapTo(&view, open->rect().center());
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        view.layoutNow();
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(view.verticalScrollBar()->value(), scrolled);
        QCOMPARE(clicks, 1);
        QCOMPARE(view.currentRow(), 3);

        // The keyboard: the row comes into view.
        open->clearFocus();
        open->setFocus(Qt::TabFocusReason);
        view.layoutNow();
        QVERIFY(view.cardAt(3)->geometry().top() >= 0);
    }

    // Cards are built as their rows come near the view, long after the controls around the
    // list: Tab still goes from the view through the rows in order, and only then to a button
    // made before any card; a row built after a scroll takes its place between its neighbours.
    void tabOrderFollowsTheRows() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* view = new PagedListView(&window);
        auto* save = new QPushButton(QStringLiteral("Save"), &window);
        save->setFocusPolicy(Qt::StrongFocus);
        column->addWidget(view);
        column->addWidget(save);
        view->setRows(
            [] { return 40; },
            [](QWidget* parent, int index) { return cardOf(parent, QString::number(index)); });
        window.resize(400, 700);
        window.show();
        view->layoutNow();
        const auto openOf = [view](int row) -> QWidget* {
            return view->cardAt(row)->findChild<QPushButton*>(QStringLiteral("open"));
        };
        // The next widget Tab stops at (the chain also holds widgets that take no focus).
        const auto nextStop = [](QWidget* from) {
            QWidget* at = from->nextInFocusChain();
            while (at != from && !(at->focusPolicy() & Qt::TabFocus))
                at = at->nextInFocusChain();
            return at;
        };
        QCOMPARE(nextStop(view), openOf(0));
        int lastBuilt = 0;
        while (view->cardAt(lastBuilt + 1) != nullptr) {
            QCOMPARE(nextStop(openOf(lastBuilt)), openOf(lastBuilt + 1));
            ++lastBuilt;
        }
        QCOMPARE(nextStop(openOf(lastBuilt)), static_cast<QWidget*>(save));

        // Far down the list and back: the rows built again sit between their neighbours.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        view->layoutNow();
        view->verticalScrollBar()->setValue(0);
        view->layoutNow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int row = 0; view->cardAt(row + 1) != nullptr; ++row)
            QCOMPARE(nextStop(openOf(row)), openOf(row + 1));
        QCOMPARE(nextStop(view), openOf(0));
    }

    // A view closed while one of its cards holds the keyboard focus: deleting that card moves
    // the focus while the view itself is going, and the view must not follow it any more.
    void destroyedWhileACardHoldsTheFocus() {
        QWidget window;
        auto* view = new PagedListView(&window);
        view->setRows(
            [] { return 20; },
            [](QWidget* parent, int index) { return cardOf(parent, QString::number(index)); });
        auto* other = new QPushButton(QStringLiteral("elsewhere"), &window);
        other->move(0, 820);
        window.resize(400, 900);
        view->resize(400, 800);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        view->layoutNow();
        view->cardAt(3)->findChild<QPushButton*>(QStringLiteral("open"))->setFocus();
        QCOMPARE(view->currentRow(), 3);
        delete view;
        QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == other ||
                QApplication::focusWidget() == &window);
    }
};

VELKORA_TEST(PagedListViewTest)
#include "tst_paged_list_view.moc"
