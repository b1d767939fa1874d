// What a running app has done before any list of it opens, for the benchmarks that open one
// in a fresh process: the font database is built and the app's font loaded (the splash and the
// sign-in screen draw text long before a conversation opens). Without this the first text
// measured in the timed part pays for reading every installed font's description.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>

namespace benchsupport {

inline void warmFonts() {
    (void)QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Velkora"));
}

// A conversation's first frame as a user sees it: shown at its newest message, laid out and
// drawn once.
inline void showNewestAndDraw(QAbstractItemView& view) {
    view.show();
    view.scrollToBottom();
    QCoreApplication::processEvents();
    view.viewport()->repaint();
}

} // namespace benchsupport
