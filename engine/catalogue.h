#pragma once

#include <array>
#include <string_view>

namespace zv {

// One sign of the built-in catalogue. `index` runs 1 (Aries) to 12 (Pisces)
// and is also the position of the sign's picture in the picture list.
struct SignEntry {
    int index;
    std::string_view name;
    std::string_view pictureName;
    std::string_view keyWords;
    std::string_view colours;
    std::string_view description;
};

const std::array<SignEntry, 12>& catalogue();

// Exact, case-sensitive lookup by sign name; nullptr when no sign has that name.
const SignEntry* lookupSign(std::string_view name);

} // namespace zv
