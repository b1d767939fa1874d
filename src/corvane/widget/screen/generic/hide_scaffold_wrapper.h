// A page of the wide layout drawn without a page frame of its own: the wrapper shows exactly
// the widget its builder returns, adds nothing around it and keeps no state. Every build()
// runs the builder again and replaces the shown widget with the new one.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class HideScaffoldWrapper final : public QWidget {
    Q_OBJECT
public:
    // Builds the page's view as a child of `parent`.
    using Builder = std::function<QWidget*(QWidget* parent)>;

    // Builds once at once.
    explicit HideScaffoldWrapper(Builder builder, QWidget* parent = nullptr);
    ~HideScaffoldWrapper() override;

    // Runs the builder again and shows what it returns.
    void build();
    // The widget the last build returned (null when the builder gave none).
    [[nodiscard]] QWidget* page() const;

private:
    Builder builder_;
    QPointer<platform::ui::RxRebuilder> host_;
};

} // namespace corvane
