#include "faces/console.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include "faces/memory_reserve.h"

namespace beamcalc {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the run of digits that starts at `pos`.
std::size_t digits_at(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end - pos;
}

// True when `text` is an optional sign, digits with an optional point (or a
// point and digits), and an optional exponent: the only forms accepted, so
// that words, hexadecimal, "inf" and "nan" are refused before conversion.
bool is_decimal(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t mantissa_digits = digits_at(text, pos);
  pos += mantissa_digits;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    std::size_t fraction_digits = digits_at(text, pos);
    pos += fraction_digits;
    mantissa_digits += fraction_digits;
  }
  if (mantissa_digits == 0) return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    std::size_t exponent_digits = digits_at(text, pos);
    if (exponent_digits == 0) return false;
    pos += exponent_digits;
  }
  return pos == text.size();
}

}  // namespace

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string format_number(float value) {
  if (!std::isfinite(value)) return " undefined ";
  // Shortest form with at most 7 significant digits, the same digits as
  // printf's "%.7G"; to_chars writes the exponent in lower case.
  char digits[32];
  auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                    std::chars_format::general, 7);
  std::string text;
  text += value < 0.0f ? '-' : ' ';
  for (const char* c = digits; c != end; ++c) text += *c == 'e' ? 'E' : *c;
  text += ' ';
  return text;
}

std::optional<float> parse_number(std::string_view line) {
  std::string_view text = trim(line);
  if (!is_decimal(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);  // from_chars takes no '+'
  float value = 0.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(),
                                      value, std::chars_format::general);
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> parse_decimal(std::string_view line) {
  std::string_view text = trim(line);
  if (!is_decimal(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(),
                                      value, std::chars_format::general);
  if (error != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

void write_bytes(std::FILE* out, std::string_view bytes) {
  // A run that memory has failed writes no more.
  stop_if_memory_ran_out();
  // Nothing to write may come as no pointer at all, which fwrite may not
  // be handed (an empty block of a batch).
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
    throw OutputFailed{errno};
  }
}

void Console::write(std::string_view bytes) { write_bytes(out_, bytes); }

void Console::flush() {
  if (std::fflush(out_) != 0) throw OutputFailed{errno};
}

void Console::print_line(std::string_view text) {
  write(text);
  write("\n");
}

void Console::print_items(std::initializer_list<Item> items) {
  std::string line;
  for (const Item& item : items) {
    if (!item.is_number()) {
      line += item.text();
      continue;
    }
    if (!std::isfinite(item.value())) printed_undefined = true;
    line += format_number(item.value());
  }
  print_line(line);
}

void Console::attention_signal() {
  if (attention_flag != 0) write("\a");
}

Console::Line Console::read_answer(std::string_view prompt) {
  write(prompt);
  flush();
  Line line;
  bool got_any = false;
  int c;
  while ((c = std::getc(in_)) != EOF) {
    got_any = true;
    if (c == '\n') break;
    char typed = static_cast<char>(c);
    // Blanks before the answer are dropped as they come, so that neither
    // they nor a long line of anything else can fill memory.
    if (line.text.empty() && is_blank(typed)) continue;
    if (line.text.size() < kept_length) {
      line.text += typed;
    } else if (!is_blank(typed)) {
      line.truncated = true;
    }
  }
  if (c == EOF && std::ferror(in_)) {
    int error = errno;
    write("\n");  // end the prompt's line before the program stops
    flush();
    throw InputFailed{error};
  }
  if (!got_any) {
    write("\n");
    flush();
    throw InputEnded{};
  }
  return line;
}

float Console::ask_number(std::string_view prompt) {
  for (;;) {
    Line line = read_answer(prompt);
    if (!line.truncated) {
      if (std::optional<float> value = parse_number(line.text)) return *value;
    }
    print_line("    Please enter a number.");
  }
}

std::string Console::ask_text(std::string_view prompt) {
  Line line = read_answer(prompt);
  // A cut line keeps its trailing blanks, so it never equals a short answer.
  if (line.truncated) return line.text;
  return std::string(trim(line.text));
}

}  // namespace beamcalc
