/*
 * Maps a month index and a typed day to a sign name. It first picks the month's row in a table,
 * then one of the row's two names by the parsed day. parseNumber turns blank-padded decimal text
 * into a finite double or nothing, and determineSign writes only when the day falls in a range.
 */
#include "sunsign.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace zv {

namespace {

struct MonthRow {
    const char* early; // days 1 to 21
    const char* late;  // days 22 to 31
};

constexpr std::array<MonthRow, 12> kMonths{{
    {"Capricorn", "Aquarius"},
    {"Aquarius", "Pisces"},
    {"Pisces", "Aries"},
    {"Aries", "Taurus"},
    {"Taurus", "Gemini"},
    {"Gemini", "Cancer"},
    {"Cancer", "Leo"},
    {"Leo", "Virgo"},
    {"Virgo", "Libra"},
    {"Libra", "Scorpio"},
    {"Scorpio", "Sagittarius"},
    {"Sagittarius", "Capricorn"},
}};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The whole text must be one decimal number, blanks around it allowed.
std::optional<double> parseNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // from_chars rejects a leading '+', so it is dropped here, and "+5" reads as 5.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

void determineSign(int monthIndex, std::string_view dayText, std::string& currentSign)
{
    // For example, index 2 with day text "25" takes the row {Pisces, Aries} and yields Aries. An
    // index of -1 or 12 takes the December row.
    const MonthRow& row = (monthIndex >= 0 && monthIndex <= 10) ? kMonths[static_cast<size_t>(monthIndex)]
                                                                : kMonths[11];
    const std::optional<double> day = parseNumber(dayText);
    if (!day)
        return;
    if (*day >= 1 && *day <= 21)
        currentSign = row.early;
    else if (*day >= 22 && *day <= 31)
        currentSign = row.late;
}

} // namespace zv
