// The "Back to List" link at the start of a wide page header: a flat push button with a back
// arrow. While it is shown its action is the back action of the keyboard-shortcut registry.
#pragma once

#include "corvane/widget/app_button.h"

#include <functional>

namespace corvane {

class BackToListButton final : public AppButton {
    Q_OBJECT
public:
    explicit BackToListButton(std::function<void()> onPressed, QWidget* parent = nullptr);
    ~BackToListButton() override;

    // Registers the new action again in the same place of the registry.
    void setOnPressed(std::function<void()> onPressed);

private:
    void registerShortcut();

    std::function<void()> onPressed_;
};

} // namespace corvane
