// How the choice list sheet marks its rows: one of many (radio) or many of many (checkbox,
// with "Select All" / "Deselect All").
#pragma once

namespace corvane {

enum class SelectionType { radio, checkbox };

} // namespace corvane
