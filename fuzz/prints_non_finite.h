// For the fuzz targets: whether a text prints a value that is not finite.
#pragma once

#include <string>
#include <string_view>

// True when `text` holds "nan" or "inf", in any case, as a word of its own
// (as a number writer prints them: "nan", "-inf", "INF").
inline bool prints_non_finite(std::string_view text) {
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    if (i > 0 && letter(text[i - 1])) continue;
    if (i + 3 < text.size() && letter(text[i + 3])) continue;
    std::string word(text.substr(i, 3));
    for (char& c : word) c = static_cast<char>(c | 0x20);
    if (word == "nan" || word == "inf") return true;
  }
  return false;
}
