// The small formulas that a case writes as text: the condition under which
// one of its results holds ("0 <= X <= a") and the place on the beam that a
// result is a value at ("L + X1"). Each is compiled once, when the case is
// defined (a formula that does not compile stops the build), into steps on
// a small stack, so that evaluating it costs a few dozen operations.
//
// The language: numbers (20, 0.414, 1e-5), the case's inputs and results
// by their symbols, + - * / and unary minus, the comparisons < <= > >= ==
// != (chained as in "0 <= X <= a", which is "0 <= X and X <= a"), `and`,
// `or`, parentheses, and abs(e), sqrt(e), min(a, b), max(a, b). A
// comparison is 1 when it holds and 0 when not; one with NaN does not hold.
// Values within 1e-12 of each other (of the larger) compare equal, so that
// a place worked out as a sum (L - b) is the place it is on paper: X < L - b
// does not hold for an X that rounding alone puts left of L - b.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace beamcalc {

class Expression {
 public:
  // The empty formula, which has no value: a result without a condition.
  constexpr Expression() = default;
  constexpr Expression(std::string_view text) : text_(text) {}
  constexpr Expression(const char* text) : text_(text) {}

  constexpr bool empty() const { return text_.empty(); }
  constexpr std::string_view text() const { return text_; }

  // Compiles the text, whose names are among the symbols of `inputs` and
  // `results` (tables of records with a `symbol`).
  template <typename Inputs, typename Results>
  constexpr void compile(const Inputs& inputs, const Results& results);

  // True when the formula names the result of that index.
  constexpr bool names_result(std::size_t index) const {
    for (std::size_t i = 0; i < size_; ++i) {
      if (steps_[i].op == Op::result && steps_[i].index == index) return true;
    }
    return false;
  }

  // The value for these inputs and results, in the order of the symbols
  // the formula was compiled with.
  double value(std::span<const double> inputs,
               std::span<const double> results = {}) const;
  // True when the value is not zero (and not NaN).
  bool holds(std::span<const double> inputs,
             std::span<const double> results = {}) const {
    const double v = value(inputs, results);
    return v == v && v != 0.0;
  }

 private:
  enum class Op : std::uint8_t {
    number,
    input,
    result,
    add,
    subtract,
    multiply,
    divide,
    negate,
    less,
    less_equal,
    greater,
    greater_equal,
    equal,
    not_equal,
    both,
    either,
    abs,
    sqrt,
    min,
    max,
  };
  struct Step {
    Op op = Op::number;
    std::uint8_t index = 0;  // of the number, the input or the result
  };
  static constexpr std::size_t most_steps = 40;
  static constexpr std::size_t most_numbers = 6;
  static constexpr std::size_t deepest = 16;  // the stack it may need

  template <typename Inputs, typename Results>
  class Parser;

  constexpr void add(Op op, std::size_t index = 0) {
    if (size_ == most_steps) throw "a case's formula is too long";
    steps_[size_++] = {op, static_cast<std::uint8_t>(index)};
  }

  std::string_view text_;
  std::array<Step, most_steps> steps_{};
  std::array<double, most_numbers> numbers_{};
  std::uint8_t size_ = 0;
  std::uint8_t number_count_ = 0;
};

// The parser, by recursive descent, emitting the steps in postfix order.
template <typename Inputs, typename Results>
class Expression::Parser {
 public:
  constexpr Parser(Expression& e, const Inputs& inputs, const Results& results)
      : e_(e), inputs_(inputs), results_(results) {}

  constexpr void parse() {
    either();
    blanks();
    if (at_ < e_.text_.size()) throw "a case's formula has a stray character";
  }

 private:
  constexpr void blanks() {
    while (at_ < e_.text_.size() && e_.text_[at_] == ' ') ++at_;
  }
  constexpr bool next_is(std::string_view word) {
    blanks();
    if (e_.text_.substr(at_, word.size()) != word) return false;
    // A word ends where a name could not go on.
    if (is_letter(word.front())) {
      const std::size_t end = at_ + word.size();
      if (end < e_.text_.size() && is_name_character(e_.text_[end])) {
        return false;
      }
    }
    return true;
  }
  constexpr bool take(std::string_view word) {
    if (!next_is(word)) return false;
    at_ += word.size();
    return true;
  }
  static constexpr bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  }
  static constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static constexpr bool is_name_character(char c) {
    return is_letter(c) || is_digit(c);
  }

  constexpr void either() {
    both();
    while (take("or")) {
      both();
      e_.add(Op::either);
    }
  }
  constexpr void both() {
    comparison();
    while (take("and")) {
      comparison();
      e_.add(Op::both);
    }
  }
  // sum (cmp sum)*: a chain compares each pair of neighbours, and holds
  // when all of them do; the middle terms are computed twice.
  constexpr void comparison() {
    sum();
    bool chained = false;
    for (;;) {
      Op op;
      if (take("<=")) {
        op = Op::less_equal;
      } else if (take(">=")) {
        op = Op::greater_equal;
      } else if (take("==")) {
        op = Op::equal;
      } else if (take("!=")) {
        op = Op::not_equal;
      } else if (take("<")) {
        op = Op::less;
      } else if (take(">")) {
        op = Op::greater;
      } else {
        return;
      }
      const std::size_t right = e_.size_;
      sum();
      const std::size_t end = e_.size_;
      e_.add(op);
      if (chained) e_.add(Op::both);
      chained = true;
      // The right term of this comparison is the left one of the next.
      if (next_is("<") || next_is(">") || next_is("=") || next_is("!")) {
        for (std::size_t i = right; i < end; ++i) {
          if (e_.size_ == most_steps) throw "a case's formula is too long";
          e_.steps_[e_.size_++] = e_.steps_[i];
        }
      }
    }
  }
  constexpr void sum() {
    product();
    for (;;) {
      if (take("+")) {
        product();
        e_.add(Op::add);
      } else if (take("-")) {
        product();
        e_.add(Op::subtract);
      } else {
        return;
      }
    }
  }
  constexpr void product() {
    unary();
    for (;;) {
      if (take("*")) {
        unary();
        e_.add(Op::multiply);
      } else if (take("/")) {
        unary();
        e_.add(Op::divide);
      } else {
        return;
      }
    }
  }
  constexpr void unary() {
    if (take("-")) {
      unary();
      e_.add(Op::negate);
      return;
    }
    primary();
  }
  constexpr void primary() {
    blanks();
    if (take("(")) {
      either();
      if (!take(")")) throw "a case's formula misses a closing parenthesis";
      return;
    }
    if (at_ < e_.text_.size() &&
        (is_digit(e_.text_[at_]) || e_.text_[at_] == '.')) {
      number();
      return;
    }
    for (const auto& [name, op, arguments] :
         {Function{"abs", Op::abs, 1}, Function{"sqrt", Op::sqrt, 1},
          Function{"min", Op::min, 2}, Function{"max", Op::max, 2}}) {
      if (next_is(name)) {
        at_ += name.size();
        if (!take("(")) throw "a function of a case's formula needs (";
        either();
        if (arguments == 2) {
          if (!take(",")) throw "min and max take two arguments";
          either();
        }
        if (!take(")")) throw "a case's formula misses a closing parenthesis";
        e_.add(op);
        return;
      }
    }
    const std::size_t start = at_;
    while (at_ < e_.text_.size() && is_name_character(e_.text_[at_])) ++at_;
    const std::string_view name = e_.text_.substr(start, at_ - start);
    if (name.empty() || !is_letter(name.front())) {
      throw "a case's formula expects a number, a name or (";
    }
    for (std::size_t i = 0; i < std::size(inputs_); ++i) {
      if (inputs_[i].symbol == name) {
        e_.add(Op::input, i);
        return;
      }
    }
    for (std::size_t i = 0; i < std::size(results_); ++i) {
      if (results_[i].symbol == name) {
        e_.add(Op::result, i);
        return;
      }
    }
    throw "a case's formula names neither an input nor a result";
  }
  // Digits, a fraction and an exponent: the mantissa is a whole number and
  // the power of ten exact, so one division or product rounds it once.
  constexpr void number() {
    unsigned long long mantissa = 0;
    int digits = 0;
    int scale = 0;
    bool fraction = false;
    while (at_ < e_.text_.size()) {
      const char c = e_.text_[at_];
      if (c == '.' && !fraction) {
        fraction = true;
      } else if (is_digit(c)) {
        mantissa = mantissa * 10 + static_cast<unsigned long long>(c - '0');
        if (++digits > 15) throw "a case's number has too many digits";
        if (fraction) --scale;
      } else {
        break;
      }
      ++at_;
    }
    if (at_ < e_.text_.size() &&
        (e_.text_[at_] == 'e' || e_.text_[at_] == 'E')) {
      ++at_;
      const bool negative = at_ < e_.text_.size() && e_.text_[at_] == '-';
      if (at_ < e_.text_.size() &&
          (e_.text_[at_] == '-' || e_.text_[at_] == '+')) {
        ++at_;
      }
      int exponent = 0;
      if (at_ >= e_.text_.size() || !is_digit(e_.text_[at_])) {
        throw "a case's number has an exponent without digits";
      }
      while (at_ < e_.text_.size() && is_digit(e_.text_[at_])) {
        exponent = exponent * 10 + (e_.text_[at_++] - '0');
      }
      scale += negative ? -exponent : exponent;
    }
    if (digits == 0) throw "a case's number has no digits";
    if (scale < -22 || scale > 22) throw "a case's number is out of range";
    double power = 1.0;
    for (int i = 0; i < (scale < 0 ? -scale : scale); ++i) power *= 10.0;
    const double value = scale < 0 ? static_cast<double>(mantissa) / power
                                   : static_cast<double>(mantissa) * power;
    if (e_.number_count_ == most_numbers) {
      throw "a case's formula has too many numbers";
    }
    e_.numbers_[e_.number_count_] = value;
    e_.add(Op::number, e_.number_count_++);
  }

  struct Function {
    std::string_view name;
    Op op;
    int arguments;
  };

  Expression& e_;
  const Inputs& inputs_;
  const Results& results_;
  std::size_t at_ = 0;
};

template <typename Inputs, typename Results>
constexpr void Expression::compile(const Inputs& inputs,
                                   const Results& results) {
  size_ = 0;
  number_count_ = 0;
  if (text_.empty()) return;
  Parser<Inputs, Results>(*this, inputs, results).parse();
  // The stack it needs: each step pushes one value or joins two.
  int depth = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    switch (steps_[i].op) {
      case Op::number:
      case Op::input:
      case Op::result:
        ++depth;
        break;
      case Op::negate:
      case Op::abs:
      case Op::sqrt:
        break;
      default:
        --depth;
    }
    if (depth > static_cast<int>(deepest)) {
      throw "a case's formula is too deep";
    }
  }
}

}  // namespace beamcalc
