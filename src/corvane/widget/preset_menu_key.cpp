/*
 * Opens the held dropdown's menu if it still exists and is visible.
 */
#include "corvane/widget/preset_menu_key.h"

#include "corvane/widget/web_preset_dropdown.h"

namespace corvane {

bool PresetMenuKey::openMenu() {
    if (!dropdown_ || !dropdown_->isVisible())
        return false;
    dropdown_->openMenu();
    return true;
}

} // namespace corvane
