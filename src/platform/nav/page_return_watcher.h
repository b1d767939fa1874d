// Tells a widget inside a page when its page becomes the navigator's current page and when it
// stops being it: a list that must reload when the user comes back to it (another page popped
// off above it) watches this. Built from the navigator's routeChanged and currentPage().
//
//     auto* watcher = new PageReturnWatcher(this, [this](bool current) { ... }, this);
//     watcher->check(); // after the page is shown: reports the first state
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform::nav {

class Navigator;

class PageReturnWatcher final : public QObject {
    Q_OBJECT
public:
    // `onChange(current)` runs on every change of whether the page holding `inside` is the
    // current page (the first check reports true only). `navigator` null: the current one.
    PageReturnWatcher(QWidget* inside, std::function<void(bool current)> onChange,
                      QObject* parent = nullptr, Navigator* navigator = nullptr);

    // Whether the page holding the watched widget is the navigator's current page now.
    [[nodiscard]] bool isCurrent() const;
    // Compares with the last state and reports a change.
    void check();

private:
    QPointer<QWidget> inside_;
    QPointer<Navigator> navigator_;
    std::function<void(bool)> onChange_;
    bool current_ = false;
};

} // namespace platform::nav
