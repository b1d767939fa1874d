/*
 * Maps a field's flags and text to one look, without keeping state.
 */
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_field_style.h"

namespace corvane {

GarageShopFieldStyle::Look GarageShopFieldStyle::lookOf(Rule rule, bool prefill, bool shown,
                                                        bool error, bool valid,
                                                        const QString& text) {
    const bool empty = text.trimmed().isEmpty();
    bool errorLook = false;
    bool validLook = false;
    switch (rule) {
    case Rule::Required:
        // An untouched empty field shows the error even with the display off; prefilling
        // suppresses it.
        errorLook = !prefill && (empty || (error && shown));
        validLook = !prefill && valid && !error && !empty;
        break;
    case Rule::Optional:
        errorLook = !prefill && shown && error;
        validLook = !prefill && valid && !error && !empty;
        break;
    case Rule::FlagOnly:
        errorLook = !prefill && shown && error;
        // The text is ignored, which suits fields that have none, such as a date.
        validLook = !prefill && valid && !error;
        break;
    case Rule::Direct:
        errorLook = error;
        validLook = valid;
        break;
    }
    // Error wins when both hold, which the direct rule allows.
    if (errorLook)
        return Look::Error;
    return validLook ? Look::Valid : Look::Plain;
}

} // namespace corvane
