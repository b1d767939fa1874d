// The business named on the payment QR card, read from the signed-in profile
// (ProfileDetailController) when one is registered. Installed into CardActionHelper when the
// app loads, since the helper sits below the profile controllers.
#pragma once

namespace corvane {

struct QrBusinessDetails;

class CardActionBusinessDetails final {
public:
    CardActionBusinessDetails() = delete;

    // Fills what the registered profile has: the form's business name; the form's category
    // and sub-category (" - "), else the loaded profile's; the first image whose status is
    // "logo" in any case; the location's city, state and country (", "). Nothing without a
    // registered profile.
    static void read(QrBusinessDetails& details);
};

} // namespace corvane
