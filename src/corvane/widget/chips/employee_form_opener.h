// How the shared widgets open the add-employee form: the screen lives in a higher layer, so
// the part of the app that owns it installs the opener once at start-up. The employee chip's
// "Add New" and "Create Employee" use it when their parent gave no action of its own.
#pragma once

#include <functional>

namespace corvane {

class EmployeeFormOpener final {
public:
    using Opener = std::function<void()>;

    EmployeeFormOpener() = delete;

    // Pushes the employee form in add mode; an empty opener uninstalls it.
    static void install(Opener opener);
    // The installed opener (empty when none is).
    [[nodiscard]] static const Opener& opener();
};

} // namespace corvane
