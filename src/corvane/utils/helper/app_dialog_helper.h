// The one way the app opens dialogs and bottom sheets: all behind one app-wide lock, so that a
// double click or two events arriving together never stack two of them. The lock is taken
// when a dialog or sheet opens and released 100 ms after it closes (on the app's Clock).
// A call refused by the lock opens nothing and gives a null value at once.
//
// When the whole navigation stack is replaced (session expiry, logout, the end of sign-in),
// the dialogs and sheets open over it close with a null value and the lock is released at once.
//
// A dialog asked for by a screen or controller that has gone opens nothing either, and gives a
// null value at once without taking the lock. The asker is the `context` widget where there is
// one, and the optional `owner` otherwise (null: not checked). Gone means destroyed, closed (a
// controller that its registry or owner has closed), on a page the navigator has removed, or
// inside a dialog or sheet that has closed.
#pragma once

#include <QColor>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace corvane {

// How a bottom sheet looks.
struct SheetStyle {
    std::optional<QColor> backgroundColor;
    std::optional<int> topCornerRadius; // the sheet's shape
    bool isScrollControlled = false;
    // False: a tap on the dimmed area leaves the sheet open.
    bool barrierDismissible = true;
};

class AppDialogHelper final {
public:
    static constexpr int releaseDelayMs = 100;

    using ContentBuilder = std::function<QWidget*()>;

    // Each gives the value the dialog or sheet was closed with (null: closed without one, or
    // refused by the lock). Opening fails (the error reaches the caller, the lock is still
    // released 100 ms later) when there is no window with an overlay host.

    // `content` (taken over; deleted when refused) as a dialog in the current navigator's
    // window.
    static QCoro::Task<QVariant> getDialog(QWidget* content, bool barrierDismissible = true,
                                           const QObject* owner = nullptr);
    // The dialog that `builder` makes, in the window of `context` (the current navigator's
    // window when null), over a barrier of black at 54 %. `owner` is checked as well as the
    // context.
    static QCoro::Task<QVariant> showDialog(QWidget* context, ContentBuilder builder,
                                            bool barrierDismissible = true,
                                            const QObject* owner = nullptr);
    // The sheet that `builder` makes, anchored to the bottom of `context`'s window.
    static QCoro::Task<QVariant> showModalBottomSheet(QWidget* context, ContentBuilder builder,
                                                      SheetStyle style = {});
    // `content` (taken over; deleted when refused) as a sheet in the current navigator's
    // window.
    static QCoro::Task<QVariant> getBottomSheet(QWidget* content,
                                                std::optional<QColor> backgroundColor = {},
                                                bool isScrollControlled = false,
                                                const QObject* owner = nullptr);

    // True when a dialog asked for by `asker` would open nothing because the asker has gone
    // (see above); false for null.
    [[nodiscard]] static bool isGone(const QObject* asker);

    [[nodiscard]] static bool isLocked();
    // Releases the lock at once (tests).
    static void resetLock();
};

} // namespace corvane
