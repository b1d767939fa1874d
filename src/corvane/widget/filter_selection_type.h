// How a section of the filter sheet lets the user choose.
#pragma once

namespace corvane {

enum class FilterSelectionType {
    chip,      // option chips (the default)
    checkbox,  // a column of check boxes
    textField, // one free text field
    suggestion // a text field with a suggestion list under it
};

} // namespace corvane
