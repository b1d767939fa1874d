// The widget a window installs to show the navigator's pages: one page at a time, the top of
// the stack. It also maps the desktop's back keys (Esc, Alt+Left) to the navigator's back.
#pragma once

#include "platform/nav/route_entry.h"

#include <QPointer>
#include <QWidget>

class QStackedLayout;

namespace platform::nav {

class Navigator;

class NavigatorHost final : public QWidget {
    Q_OBJECT
public:
    explicit NavigatorHost(Navigator* navigator, QWidget* parent = nullptr);

    // Adds `page` and shows it, sliding it in when asked and the host is on screen.
    void showPage(QWidget* page, Transition transition, int durationMs);
    // Shows `page`, already held by the host (after the pages above it were removed).
    void reveal(QWidget* page);
    // Takes `page` out of the host and deletes it later.
    void discard(QWidget* page);

    [[nodiscard]] QWidget* currentPage() const;
    [[nodiscard]] int pageCount() const;

    // Slide transitions are drawn only while enabled (on by default).
    void setAnimationsEnabled(bool enabled) { m_animations = enabled; }

private:
    QPointer<Navigator> m_navigator;
    QStackedLayout* m_stack;
    bool m_animations = true;
};

} // namespace platform::nav
