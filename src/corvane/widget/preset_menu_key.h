// A handle through which the owner of a date preset menu opens it, for a keyboard shortcut
// (F2). The owner keeps the handle (std::shared_ptr) and hands it to each WebPresetDropdown it
// builds; the newest dropdown built with it answers openMenu(). Nothing here reads a shortcut.
#pragma once

#include <QPointer>

namespace corvane {

class WebPresetDropdown;

class PresetMenuKey final {
public:
    // Opens the menu of the dropdown that holds the handle; false when none is shown.
    bool openMenu();
    [[nodiscard]] WebPresetDropdown* dropdown() const { return dropdown_; }

private:
    friend class WebPresetDropdown;
    QPointer<WebPresetDropdown> dropdown_;
};

} // namespace corvane
