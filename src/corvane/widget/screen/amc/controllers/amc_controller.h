// The AMC plan form's state. So far it holds the plan name the form starts with and whether
// that name was handed in by the opener (the item selection's "+" in its "AMC Plans" tab).
//
//     auto amc = Registry::instance().put<AmcController>(
//         [] { return std::make_shared<AmcController>(); });
//     amc->clearForm();
//     amc->prefillName(QStringLiteral("Gold"));
#pragma once

#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"

#include <QString>

namespace corvane {

class AmcController final : public platform::state::Controller {
    Q_OBJECT

public:
    AmcController() = default;

    TextEditingController planNameController;
    // The name came from the opener, not from the user.
    bool isNamePrefilled = false;

    // Empties the form.
    void clearForm();
    // Puts `name` into the name field and marks it prefilled; an empty name changes nothing.
    void prefillName(const QString& name);
};

} // namespace corvane
