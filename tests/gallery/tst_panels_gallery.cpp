// Renders the history and activity panels and the remark thread to PNG files under gallery/
// beside this test program, for people to look at: the repair history with rows and empty,
// the activity trail with day strips and empty, and a remark thread with own and other
// bubbles, in edit mode, and empty.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/widget_history/panels_fixture.h"
#include "corvane/widget_remark/remark_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/history/activity_widget.h"
#include "corvane/widget/screen/history/history_widget.h"
#include "support/fake_answer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <memory>

using corvane::ActivityWidget;
using corvane::GenericRemarkScreen;
using corvane::HistoryWidget;
using gallerytest::galleryDir;
using gallerytest::saveSettled;
using testsupport::FakeAnswer;

// The tag of each data row is also the file name of its picture, so renaming a row renames the
// file, and two rows with the same tag would write over each other.
class PanelsGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void history_data() {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("history_panel") << true;
        QTest::newRow("history_panel_empty") << false;
    }
    void history() {
        QFETCH(bool, withRows);
        panelstest::Environment env;
        // The answer is queued before the panel is made, so that its first request gets the wanted
        // list and not a default.
        env.server->setAnswer(
            panelstest::kHistory,
            FakeAnswer::json(withRows ? panelstest::sampleRepairs() : panelstest::repairs({})));
        HistoryWidget panel(QStringLiteral("5"), QStringLiteral("MH12 AB 1234 · Swift"), [] {});
        panel.resize(420, 640);
        panel.show();
        // The two rows wait for different things. With data, a card at index 1 means that at least
        // two cards are up; without data no card will ever come, so the panel's empty state is the
        // sign that the answer was handled.
        QVERIFY(panelstest::waitFor([&] {
            return withRows ? panel.list()->cardAt(1) != nullptr : panel.showsEmptyState();
        }));
        QVERIFY(saveSettled(&panel, QString::fromLatin1(QTest::currentDataTag())));
    }

    void activity_data() {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("activity_panel") << true;
        QTest::newRow("activity_panel_empty") << false;
    }
    void activity() {
        QFETCH(bool, withRows);
        panelstest::Environment env;
        env.server->setAnswer(
            panelstest::kActivity,
            FakeAnswer::json(withRows ? panelstest::sampleDays() : panelstest::days({})));
        ActivityWidget panel(
            QStringLiteral("Job Card #305"), [] {},
            {.actionModal = QStringLiteral("job_sheet"), .jobsheetId = QStringLiteral("305")});
        panel.resize(420, 640);
        panel.show();
        // Same pair of conditions as in history(): the second card, or the empty state.
        QVERIFY(panelstest::waitFor([&] {
            return withRows ? panel.list()->cardAt(1) != nullptr : panel.showsEmptyState();
        }));
        QVERIFY(saveSettled(&panel, QString::fromLatin1(QTest::currentDataTag())));
    }

    void remarks_data() {
        QTest::addColumn<bool>("withRemarks");
        QTest::addColumn<bool>("editing");
        // There is no row for editing an empty thread, and none may be added as things stand,
        // since the edit starts from the first remark in the list.
        QTest::newRow("remark_thread") << true << false;
        QTest::newRow("remark_thread_editing") << true << true;
        QTest::newRow("remark_thread_empty") << false << false;
    }
    void remarks() {
        QFETCH(bool, withRemarks);
        QFETCH(bool, editing);
        panelstest::Environment env;
        env.server->setAnswer(
            remarktest::kJobList,
            FakeAnswer::json(withRemarks ? remarktest::twoRemarks() : remarktest::noRemarks()));
        // The returned pointer owns the screen. It is declared after the environment, so the
        // screen is destroyed while the server it talks to still exists.
        auto screen = remarktest::makeScreen(remarktest::Kind::JobSheet, QStringLiteral("55"));
        screen->resize(420, 560);
        // In the empty case the bubble count is 0 from the start, so the wait below would pass at
        // once. Waiting for the request first makes sure that the screen has at least asked for
        // its remarks.
        QVERIFY(env.server->waitForRequestsTo(remarktest::kJobList, 1));
        QVERIFY(
            panelstest::waitFor([&] { return screen->bubbles().size() == (withRemarks ? 2 : 0); }));
        // Comes after the wait for two bubbles, because at(0) needs a filled list. The remark is
        // taken from the controller, whose list the screen shows.
        if (editing)
            screen->startEdit(screen->controller()->remarkList.get().at(0));
        QVERIFY(saveSettled(screen.get(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

VELKORA_TEST(PanelsGalleryTest)
#include "tst_panels_gallery.moc"
