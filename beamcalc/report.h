// The result lines of a case, written by whichever face runs the case: the
// screen as the dialogue shows it (with its pauses), the same lines with
// no pauses, or a list of named values for the machine-readable formats. A
// case's report names each value it prints by the symbol of its result.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "beamcalc/console.h"

namespace beamcalc {

class Reporter {
 public:
  virtual ~Reporter() = default;

  virtual void print_line(std::string_view text) = 0;
  virtual void print_items(std::initializer_list<Item> items) = 0;
  // A pause in the results, which waits for RETURN on the screen.
  virtual void pause(std::string_view prompt) = 0;

  // A line of one value: label, value, unit.
  void value(std::string_view name, std::string_view label, float value,
             std::string_view unit) {
    print_items({label, Item(name, value), unit});
  }
};

// The result lines on a console, with or without the pauses.
class ScreenReporter : public Reporter {
 public:
  ScreenReporter(Console& console, bool pauses)
      : console_(console), pauses_(pauses) {}

  void print_line(std::string_view text) override;
  void print_items(std::initializer_list<Item> items) override;
  void pause(std::string_view prompt) override;

 private:
  Console& console_;
  bool pauses_;
};

// One printed value: its name, the text before it on its line (trimmed, a
// trailing "=" dropped), the value, and the text after it up to the next
// value or the end of the line (trimmed).
struct PrintedValue {
  std::string name;
  std::string label;
  float value;
  std::string unit;
};

// Keeps the printed values in screen order; the lines' other text and the
// pauses are dropped.
class ResultList : public Reporter {
 public:
  void print_line(std::string_view) override {}
  void print_items(std::initializer_list<Item> items) override;
  void pause(std::string_view) override {}

  std::vector<PrintedValue> results;
};

}  // namespace beamcalc
