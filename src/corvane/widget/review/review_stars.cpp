/*
 * Maps a rating to five marks and a mark to its icon name, without keeping any state.
 */
#include "corvane/widget/review/review_stars.h"

#include <cmath>

namespace corvane {

std::array<ReviewStarMark, 5> reviewStarMarks(double rating) {
    std::array<ReviewStarMark, 5> marks{};
    marks.fill(ReviewStarMark::Empty);
    if (std::isnan(rating))
        return marks;
    // For 3.4, whole is 3 and fraction is true: marks 0 to 2 are full, 3 is half and 4 is empty.
    // For -0.5, whole is -1, which no index equals.
    const double whole = std::floor(rating);
    const bool fraction = rating - whole > 0.0;
    for (int i = 0; i < 5; ++i) {
        if (i < whole)
            marks[static_cast<std::size_t>(i)] = ReviewStarMark::Full;
        else if (i == whole && fraction)
            marks[static_cast<std::size_t>(i)] = ReviewStarMark::Half;
    }
    return marks;
}

const char* reviewStarIcon(ReviewStarMark mark) {
    switch (mark) {
    case ReviewStarMark::Full:
        return "star";
    case ReviewStarMark::Half:
        return "star_half";
    case ReviewStarMark::Empty:
        break;
    }
    return "star_border";
}

} // namespace corvane
