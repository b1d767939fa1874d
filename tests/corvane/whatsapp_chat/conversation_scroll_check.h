// The check both conversation lists share: from the newest message at the bottom, scrolled up
// to the top a wheel step at a time, the rows shown before each step stay where they are drawn
// (the rows that come into view are measured and grow upwards), and every row drawn ends with
// the height its bubble measures.
#pragma once

#include "corvane/logout/app_window_fixture.h"

#include <QListView>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>

namespace conversationtest {

// `Bubble` is the list's delegate: one of no view measures every row.
template <typename Bubble>
void scrollUpKeepsTheRowsShown(QListView* list) {
    const QAbstractItemModel* rows = list->model();
    const Bubble measuring;
    const auto measured = [&](int row) {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, list->viewport()->width(), 0);
        return measuring.sizeHint(option, rows->index(row, 0)).height();
    };
    const int last = rows->rowCount() - 1;
    const auto rowRect = [&](int row) { return list->visualRect(rows->index(row, 0)); };
    QTRY_VERIFY_WITH_TIMEOUT(list->viewport()->rect().contains(rowRect(last).bottomLeft()), 5000);
    QCOMPARE(rowRect(last).height(), measured(last));
    QScrollBar* bar = list->verticalScrollBar();
    while (bar->value() > bar->minimum()) {
        bar->setValue(bar->value() - 100);
        // Drawn as laid out so far; the row in the middle of the view was shown before the step.
        list->viewport()->repaint();
        const QModelIndex middle = list->indexAt(list->viewport()->rect().center());
        QVERIFY(middle.isValid());
        const int middleTop = list->visualRect(middle).top();
        logouttest::drainEvents();
        if (bar->value() > bar->minimum())
            QCOMPARE(list->visualRect(middle).top(), middleTop);
    }
    for (int row = 0; row <= last; ++row)
        if (list->viewport()->rect().intersects(rowRect(row)))
            QCOMPARE(rowRect(row).height(), measured(row));
    QCOMPARE(rowRect(0).height(), measured(0));
}

} // namespace conversationtest
