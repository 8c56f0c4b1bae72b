#pragma once

#include <string>
#include <string_view>

namespace zv {

// Turns a month of birth (0 = January … 11 = December) and the day text of the
// day list into a sun sign name. The sign changes on the 22nd of every month;
// the year plays no part.
//
// `currentSign` is the program's last determined sign. It is overwritten only
// when the day lies in 1..21 or 22..31; a day text that is not a number, or a
// day between or outside those ranges, leaves it as it was. Any month index
// outside 0..10 is read as December.
void determineSign(int monthIndex, std::string_view dayText, std::string& currentSign);

} // namespace zv
