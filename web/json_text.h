#pragma once
#include <string>
#include <string_view>

// A JSON string literal for UTF-8 text: quotes, backslashes and control characters escaped, every
// other byte kept as it is (so the page gets the texts byte for byte).
std::string json_text(std::string_view s);
