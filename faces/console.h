// The console dialogue of the beam programs: writing lines and numbers,
// asking for numbers and texts, and the attention signal. A Console works
// on the C streams handed to it, so that tests can run a whole session in
// memory while the programs use standard input and output.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace beamcalc {

// The number form of every printed value: a sign position (a minus sign or
// a blank), at most 7 significant digits with no trailing zeros, and one
// trailing blank. A value that is not finite prints as " undefined ".
std::string format_number(float value);

// The text without the blanks, tabs and carriage returns around it.
std::string_view trim(std::string_view text);

// The value of a typed line, without its line end, or nothing when the line
// is not a decimal number that fits single precision. Blanks, tabs and
// carriage returns around the number are ignored.
std::optional<float> parse_number(std::string_view line);
// The same decimal read in double: nothing unless it is a finite double.
std::optional<double> parse_decimal(std::string_view line);

// Thrown by a question when input has ended before it got its answer.
struct InputEnded {};
// Thrown by a question when its answer could not be read (a read error,
// not the end of input); `error` is the errno it left.
struct InputFailed {
  int error;
};
// Thrown by the first write that fails; `error` is the errno it left.
struct OutputFailed {
  int error;
};

// Writes the bytes to the stream, or throws OutputFailed; throws
// std::bad_alloc instead when memory has run out (see memory_reserve.h).
void write_bytes(std::FILE* out, std::string_view bytes);

// One element of a printed line: a literal written as it stands, or a
// value written in the number form. A value can carry the name of the
// quantity it shows, for the faces that report values by name.
class Item {
 public:
  Item(const char* text) : text_(text) {}
  Item(std::string_view text) : text_(text) {}
  Item(float value) : holds_number_(true), value_(value) {}
  Item(std::string_view name, float value)
      : holds_number_(true), text_(name), value_(value) {}

  bool is_number() const { return holds_number_; }
  // The literal, or the name of the value (empty when it has none).
  std::string_view text() const { return text_; }
  float value() const { return value_; }

 private:
  bool holds_number_ = false;
  std::string_view text_;
  float value_ = 0.0f;
};

class Console {
 public:
  Console(std::FILE* in, std::FILE* out) : in_(in), out_(out) {}

  void print_line(std::string_view text);
  void print_items(std::initializer_list<Item> items);
  float ask_number(std::string_view prompt);
  std::string ask_text(std::string_view prompt);
  void attention_signal();

  // Sounds the signal while non-zero; the run skeleton sets it.
  int attention_flag = 0;
  // Set when a value that is not finite has been printed.
  bool printed_undefined = false;

  // Pushes out what is buffered; throws OutputFailed if it cannot.
  void flush();
  // The same, without a word when it cannot: before a message, which must
  // not land inside a line of the output.
  void flush_quietly() noexcept { std::fflush(out_); }
  std::FILE* output() const { return out_; }

  // A typed line holds at most this many characters that matter; the rest
  // of a longer line is read and dropped, and the line cannot be a number.
  static constexpr std::size_t kept_length = 256;

 private:
  struct Line {
    std::string text;
    bool truncated = false;
  };

  void write(std::string_view bytes);
  Line read_answer(std::string_view prompt);

  std::FILE* in_;
  std::FILE* out_;
};

}  // namespace beamcalc
