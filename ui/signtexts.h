#pragma once

#include <QString>

#include <string_view>

// A text of the sign catalogue (a sign's name, key words, colours or
// description) in the language the program speaks.
QString catalogueText(std::string_view english);
