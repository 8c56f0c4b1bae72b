// The sign determination: any month and any day text give one of the twelve
// signs, or leave the current sign as it was.
#include "engine/sunsign.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::array<std::string_view, 12> signs{"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                                                         "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    int month = 0;
    if (size >= sizeof month) {
        std::memcpy(&month, data, sizeof month);
        data += sizeof month;
        size -= sizeof month;
    }
    const std::string_view day(reinterpret_cast<const char*>(data), size);
    std::string current = "unchanged";
    zv::determineSign(month, day, current);
    if (current != "unchanged" && std::find(signs.begin(), signs.end(), current) == signs.end())
        std::abort();
    return 0;
}
