// The base of a screen, or of a part of one, whose widgets point into its controller: fields,
// buttons and labels hold the controller's observables and text controllers and listen to
// them. The page keeps the controller until its last child widget is gone, so no child ever
// outlives what it points into, whatever the order of the screen's own members and whoever
// else still holds the controller.
//
//     class Login final : public platform::ui::ControllerPage<LoginController> {
//         Q_OBJECT
//     public:
//         Login() : ControllerPage(Registry::instance().put<LoginController>(...)) { ... }
//     };
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>

namespace platform::ui {

template <typename C>
class ControllerPage : public QWidget {
public:
    ControllerPage(const ControllerPage&) = delete;
    ControllerPage& operator=(const ControllerPage&) = delete;

    ~ControllerPage() override {
        // The screen's own members (its subscriptions among them) are gone by now; its child
        // widgets go next, while the controller still lives, and the controller after them.
        const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QList<QPointer<QWidget>> guarded;
        guarded.reserve(children.size());
        for (QWidget* child : children)
            guarded.append(child);
        for (const QPointer<QWidget>& child : guarded)
            delete child.data();
    }

    [[nodiscard]] C* controller() const { return controller_.get(); }

protected:
    explicit ControllerPage(std::shared_ptr<C> controller, QWidget* parent = nullptr)
        : QWidget(parent)
        , controller_(std::move(controller)) {}

    // For work that may outlive the page (a request still running when the page closes).
    [[nodiscard]] const std::shared_ptr<C>& sharedController() const { return controller_; }

private:
    std::shared_ptr<C> controller_;
};

} // namespace platform::ui
