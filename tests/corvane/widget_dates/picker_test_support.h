// Shared fixture of the date field and picker tests: a window with an overlay host, the
// app's clock replaced by a fake one, and helpers that drive the open dialogs with the mouse.
#pragma once

#include "corvane/utils/helper/app_dialog_helper.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <optional>

namespace datetest {

inline void drain() {
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A main window whose page is a column of widgets, with the overlay host installed.
struct TestWindow {
    platform::async::FakeClock clock;
    platform::async::ScopedClock scoped{clock};
    QMainWindow window;
    QWidget* page = nullptr;
    QVBoxLayout* column = nullptr;
    platform::ui::OverlayHost* overlays = nullptr;

    explicit TestWindow(QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(14, 20)))
        : clock(std::move(now)) {
        corvane::AppDialogHelper::resetLock();
        page = new QWidget;
        column = new QVBoxLayout(page);
        window.setCentralWidget(page);
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 700);
    }
    // Dialogs still open go with the window without completing, so no awaiting test
    // coroutine resumes into a finished test.
    ~TestWindow() { corvane::AppDialogHelper::resetLock(); }
    template <typename W>
    W* add(W* widget) {
        column->addWidget(widget);
        return widget;
    }
    void show() {
        column->addStretch(1);
        window.show();
        QApplication::setActiveWindow(&window);
        drain();
    }
    [[nodiscard]] QWidget* top() const { return overlays->topModalContent(); }
    // Lets the 100 ms release of the dialog lock pass.
    void releaseLock() {
        drain();
        clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        drain();
    }
};

template <typename T>
struct Outcome {
    bool done = false;
    T value{};
};

template <typename T>
QCoro::Task<> track(QCoro::Task<T> task, Outcome<T>* into) {
    into->value = co_await std::move(task);
    into->done = true;
}

// Clicks the day `day` of the month the calendar shows (the days of the months around it
// come before its 1st or after its last day).
inline bool clickDay(QCalendarWidget* calendar, int day) {
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (view == nullptr)
        return false;
    QAbstractItemModel* model = view->model();
    bool inMonth = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            const QString text = model->data(index, Qt::DisplayRole).toString();
            if (text == QStringLiteral("1"))
                inMonth = true;
            if (inMonth && text == QString::number(day)) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(index).center());
                return true;
            }
        }
    }
    return false;
}

// A click on the dimmed barrier, outside the dialog or sheet.
inline void clickOutside(platform::ui::OverlayHost* overlays) {
    QTest::mouseClick(overlays->topLayer(), Qt::LeftButton, {}, QPoint(4, 4));
}

} // namespace datetest
