// Named navigation for the screens, on the current navigator, plus the "Dashboard" variants
// that mark a screen as opened from a shell's menu.
#pragma once

#include "platform/nav/route_entry.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace corvane {

class AppNavigation final {
public:
    // Each gives the value the opened screen is closed with (null when it closes without
    // one, or when nothing was opened). The push itself happens before the call returns.

    static QCoro::Task<QVariant> toNamed(QString route, QVariant arguments = {});
    // Closes the current screen (or the open dialog or sheet) with `result`. Only for the
    // user's own back: after an await the top page may be another one.
    static bool back(const QVariant& result = {});
    // The user's back, as Esc is: the top page's back handler answers first (a page holding
    // typed input asks before it goes).
    static void requestBack();
    // Closes the page (or the dialog or sheet) that holds `screen` with `result`, whichever
    // page is on top; does nothing once that page has left the stack. What a save calls when
    // its answer came.
    static bool close(const QWidget* screen, const QVariant& result = {});
    // What back() would close now (the top dialog's or sheet's content, else the top page);
    // null without a navigator. Taken before an await, for close() after it.
    [[nodiscard]] static QPointer<QWidget> currentScreen();
    // Pushes the page under `routeName` unless the current route already has that name.
    static QCoro::Task<QVariant> to(platform::nav::PageBuilder builder, QString routeName);
    // The caller's arguments (not changed) plus the dashboard arguments.
    static QCoro::Task<QVariant> toNamedFromDashboard(QString route, QVariantMap arguments = {});
    // The page with only the dashboard arguments, duplicates prevented.
    static QCoro::Task<QVariant> toFromDashboard(platform::nav::PageBuilder builder,
                                                 QString routeName);

    // `arguments` plus "from_dashboard" and "show_back_to_list" (true) and "parent_route" (the
    // current route, or "/garage" when there is none).
    [[nodiscard]] static QVariantMap withDashboardArguments(QVariantMap arguments);
};

} // namespace corvane
