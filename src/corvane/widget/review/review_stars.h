// The one star rule of the review widgets: the five marks drawn for a rating.
#pragma once

#include <array>

namespace corvane {

enum class ReviewStarMark { Full, Half, Empty };

// Star i (0 to 4) is full below the whole part of the rating, half at the whole part when the
// rating has a fraction above 0, and empty after that. Ratings above 5 draw five full stars;
// negative or not-a-number ratings draw five empty ones.
[[nodiscard]] std::array<ReviewStarMark, 5> reviewStarMarks(double rating);

// The icon name of a mark ("star", "star_half", "star_border").
[[nodiscard]] const char* reviewStarIcon(ReviewStarMark mark);

} // namespace corvane
