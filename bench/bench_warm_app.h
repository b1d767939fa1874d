// What a running app has done before any list of it opens, for the benchmarks that open one
// in a fresh process: the font database is built and the app's font loaded (the splash and the
// sign-in screen draw text long before a conversation opens). Without this the first text
// measured in the timed part pays for reading every installed font's description.
// And how a list's first frame is waited for: drawn once, and again only when what it drew
// had the list laid out anew.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QObject>

namespace benchsupport {

inline void warmFonts() {
    (void)QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Velkora"));
}

// Counts the paint events of the widget it watches.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the events until a round paints `widget` no more: a list's first frame, and the frame
// again when the rows it drew were measured other than estimated and the list was laid out with
// their heights. Returns the widget's paints (at least one, unless nothing was to be drawn in
// ten rounds).
inline int drawUntilSettled(QWidget* widget) {
    PaintCounter counter;
    widget->installEventFilter(&counter);
    for (int round = 0; round < 10; ++round) {
        const int before = counter.paints;
        QCoreApplication::processEvents();
        if (counter.paints > 0 && counter.paints == before)
            break;
    }
    widget->removeEventFilter(&counter);
    return counter.paints;
}

inline int drawUntilSettled(QAbstractItemView& view) {
    return drawUntilSettled(view.viewport());
}

// A conversation's first frame as a user sees it: shown at its newest message, drawn and
// settled. The frame is painted by the event loop as the app's is, once (a repaint after it
// would draw every row in view a second time).
inline int showNewestAndDraw(QAbstractItemView& view) {
    view.show();
    view.scrollToBottom();
    return drawUntilSettled(view);
}

} // namespace benchsupport
