// Holds a beam program's printed values against the general solution of the
// beam that the program describes, wherever each value claims to hold: the
// program's own claims, and those of a claims file.
//
//   crosscheck PROGRAM CLAIMS [--samples N] [--seed S]
//
// For each of N samples (300; drawn by mt19937_64 from seed S, 1) it takes
// realistic inputs as the claims file says, runs
// `PROGRAM --format=json NAME=VALUE ...` (no shell, at most 10 s), rebuilds
// the beam from the JSON's "beam" object, solves it with beamcalc::Solution
// and checks every claim whose condition holds. The program's own claims
// come from its JSON: a result whose "general" names a value of the general
// solution ("expression": "-VL(L)", within "within" where it says so) is
// that value wherever it holds, under its "condition"; the program's
// "holds" must agree with the condition as evaluated here. The claims file
// adds the inputs to sample and any other claims. A sample is skipped when
// the program refuses the inputs (exit status 1) or writes "beam": null.
// A failure prints the program with its inputs, ready to run again by
// hand; after 10 failures it stops. At the end one line per claim tells how
// many samples checked it and its largest difference, as a fraction of the
// allowed one.
//
// Exit status: 0 when every claim holds; 1 when one does not, or cannot be
// evaluated for a sample (an x off the beam, no support at x), or was never
// checked, or the program crashed, hung or wrote unexpected JSON, or more
// than half the samples were skipped; 2 for a usage error or a claims file
// that is wrong whatever the samples (its syntax, an unknown name, D() on a
// beam without E and I, a printed value with no line, an inputs line the
// program refuses), told with file:line and the reason.
//
// The claims file
// ---------------
//   # comment lines and blank lines are ignored; '#' starts a comment
//   inputs L=5..40 P=0.5..20 a=0..L|L/2 X=0..L|a|0|L E=29000000 I=50..3000
//   Mmax  = M(a)
//   Mx    = M(X)     when X < a
//   xDmax = xmaxD    when a > L - a  within 1e-3   # the 0.577 of the formula
//   V1    -- the shear left of the support is not a value of the beam
//
// The inputs line names every input of the program, each once, as NAME=EXPR
// (a fixed value) or NAME=LO..HI (uniform between the two), optionally
// followed by |EXPR|EXPR... alternatives: then a sample takes the range
// with probability 1/2, else one of the alternatives, uniformly. An input's
// expressions may name only inputs before it. A value is written with 6
// significant digits, and the written value is what later inputs see.
//
// A claim line is RESULT = EXPR [when COND] [within TOL], or RESULT --
// REASON for a printed value that is deliberately not checked. A result
// may have several lines; every printed value needs at least one, or a
// claim of the program's own.
//
// EXPR: numbers, + - * /, unary minus, parentheses, and names: the inputs
// as the program echoes them (the numbers as typed, of which the beam's
// places are made), its results rounded to float (the program writes a
// float as its shortest decimal, so this is the value it used; an
// undefined result is NaN), and the general solution. V(x), M(x),
// S(x), D(x): shear (kips), moment (ft-kips), slope (radians), deflection
// (inches, downward) just right of x (just left at the right end); VL(x),
// ML(x): shear and moment just left of x; R(x), RM(x): the force (upward)
// and moment of the support at x. An x within rounding (1e-12 of the
// length) of an end, a support or a load point is taken there. maxV minV
// maxM minM maxD minD, and
// xmaxV ... xminD where they are. Also abs(e), sqrt(e), min(a, b),
// max(a, b). An input or result of the same name hides a solution value
// (with a warning); a function is told by its parentheses.
//
// COND: comparisons (< <= > >= == !=) of EXPRs, chained as in
// "0 <= X <= a" and joined by `and` and `or`
// (`and` binds tighter), with parentheses; a comparison with NaN does not
// hold, and values within 1e-12 of the larger compare equal, as the
// programs compare them.
//
// A printed value c passes against the general value g when |c - g| <=
// TOL * scale (TOL 2e-5 by default, single-precision rounding). The scale
// follows the result's quantity: a moment the largest moment, a force the
// largest shear or reaction, a deflection the largest deflection, a length
// or a position the beam's length, anything else |g|. So that a formula that
// cancels to zero (a load on a support) is not judged by its rounding, the
// allowed difference is at least 2^-21 (8 float roundings) of what the loads'
// total F would give on the whole length: F L, F, F L^3 / 48 EI.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "faces/beam_json.h"
#include "model/beam.h"

namespace {

using Json = nlohmann::ordered_json;
using beamcalc::Beam;
using beamcalc::Solution;

constexpr double default_tolerance = 2e-5;
constexpr int max_failures = 10;
constexpr int run_time_limit = 10;  // seconds for one run of a program
// The smallest scale: below float's smallest normal number nothing printed
// can be told apart.
constexpr double tiny = static_cast<double>(std::numeric_limits<float>::min());

// A fault of the claims file itself, whatever the samples (line 0: the
// file as a whole, or the line of the claim being evaluated).
struct BadClaims {
  int line;
  std::string reason;
};

// The program did what no claim can judge: it crashed, hung, or wrote no
// JSON of the expected shape.
struct Broken {
  std::string reason;
};

// A claim that cannot be evaluated for one sample's inputs.
struct NotEvaluable {
  std::string reason;
};

// A value for messages, with `digits` significant digits.
std::string text_of(double value, int digits = 9) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

// A float's value as the program prints it: its shortest decimal.
std::string float_text(double value) {
  char digits[32];
  const float single = static_cast<float>(value);
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, single);
  return std::string(digits, end);
}

std::string trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text[0])))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return std::string(text);
}

// ---------------------------------------------------------------------------
// Expressions.

struct Token {
  enum Kind { number, name, symbol, end } kind;
  std::string text;
  double value = 0.0;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_start(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }

// The length of the number that starts `text`, or 0. A '.' that another
// follows ends it, so that "0..L" is 0, "..", L.
std::size_t number_length(std::string_view text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.' &&
      (i + 1 == text.size() || text[i + 1] != '.')) {
    for (++i; i < text.size() && is_digit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && is_digit(text[j])) {
      while (j < text.size() && is_digit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

std::vector<Token> tokenize(std::string_view text, int line) {
  static constexpr std::string_view symbols[] = {
      "<=", ">=", "==", "!=", "..", "<", ">", "=",
      "+",  "-",  "*",  "/",  "(",  ")", ",", "|"};
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
      ++i;
    if (i == text.size()) break;
    const std::string_view rest = text.substr(i);
    if (const std::size_t n = number_length(rest); n > 0) {
      Token token{Token::number, std::string(rest.substr(0, n))};
      token.value = std::strtod(token.text.c_str(), nullptr);
      if (!std::isfinite(token.value)) {
        throw BadClaims{line, "the number " + token.text + " is too large"};
      }
      tokens.push_back(token);
      i += n;
      continue;
    }
    if (is_name_start(rest[0])) {
      std::size_t n = 1;
      while (n < rest.size() && is_name_char(rest[n])) ++n;
      tokens.push_back({Token::name, std::string(rest.substr(0, n))});
      i += n;
      continue;
    }
    const auto symbol =
        std::find_if(std::begin(symbols), std::end(symbols),
                     [&](std::string_view s) { return rest.starts_with(s); });
    if (symbol == std::end(symbols)) {
      throw BadClaims{line,
                      "unexpected character '" + std::string(1, rest[0]) + "'"};
    }
    tokens.push_back({Token::symbol, std::string(*symbol)});
    i += symbol->size();
  }
  tokens.push_back({Token::end, ""});
  return tokens;
}

// A node of an expression: a value (number, name, call, arithmetic) or a
// truth (comparison, and/or).
struct Node {
  enum class Kind { number, name, call, negate, arithmetic, comparison, logic };
  Kind kind;
  std::string text;  // the name, the function or the operator
  double number = 0.0;
  std::vector<Node> operands = {};

  bool is_truth() const {
    return kind == Kind::comparison || kind == Kind::logic;
  }
};

struct Function {
  std::string_view name;
  std::size_t arity;
  bool of_solution;
};

constexpr Function functions[] = {
    {"V", 1, true},    {"M", 1, true},     {"S", 1, true},    {"D", 1, true},
    {"VL", 1, true},   {"ML", 1, true},    {"R", 1, true},    {"RM", 1, true},
    {"abs", 1, false}, {"sqrt", 1, false}, {"min", 2, false}, {"max", 2, false},
};

constexpr std::string_view extreme_names[] = {
    "maxV",  "minV",  "maxM",  "minM",  "maxD",  "minD",
    "xmaxV", "xminV", "xmaxM", "xminM", "xmaxD", "xminD",
};

bool is_extreme_name(std::string_view name) {
  return std::find(std::begin(extreme_names), std::end(extreme_names), name) !=
         std::end(extreme_names);
}

const Function* function_named(std::string_view name) {
  for (const Function& f : functions) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

bool is_keyword(std::string_view name) {
  return name == "and" || name == "or" || name == "when" || name == "within";
}

// Calls f on every node of the expression.
template <typename F>
void for_each_node(const Node& node, F f) {
  f(node);
  for (const Node& operand : node.operands) for_each_node(operand, f);
}

// A recursive descent over one line's tokens. Precedence, loosest first:
// or, and, comparison, + -, * /, unary minus.
class Parser {
 public:
  Parser(std::vector<Token> tokens, int line)
      : tokens_(std::move(tokens)), line_(line) {}

  Node value() {
    Node node = disjunction();
    if (node.is_truth()) fail("a value, not a condition");
    return node;
  }
  Node truth() {
    Node node = disjunction();
    if (!node.is_truth()) fail("a condition, not a value");
    return node;
  }

  const Token& peek() const { return tokens_[position_]; }
  bool at_end() const { return peek().kind == Token::end; }
  bool at_name() const {
    return peek().kind == Token::name && !is_keyword(peek().text);
  }
  bool accept(std::string_view text) {
    if (peek().kind == Token::end || peek().kind == Token::number ||
        peek().text != text) {
      return false;
    }
    ++position_;
    return true;
  }
  void expect(std::string_view text) {
    if (!accept(text)) fail("'" + std::string(text) + "'");
  }
  std::string name(std::string_view what) {
    if (!at_name()) fail(what);
    return tokens_[position_++].text;
  }
  double number(std::string_view what) {
    if (peek().kind != Token::number) fail(what);
    return tokens_[position_++].value;
  }

  [[noreturn]] void fail(std::string_view expected) const {
    const std::string found =
        at_end() ? "the end of the line" : "'" + peek().text + "'";
    throw BadClaims{line_,
                    "expected " + std::string(expected) + " at " + found};
  }

 private:
  Node disjunction() {
    Node left = conjunction();
    while (accept("or")) left = logic("or", std::move(left), conjunction());
    return left;
  }
  Node conjunction() {
    Node left = comparison();
    while (accept("and")) left = logic("and", std::move(left), comparison());
    return left;
  }
  Node logic(std::string op, Node left, Node right) const {
    if (!left.is_truth() || !right.is_truth()) {
      throw BadClaims{line_, "'" + op + "' joins conditions, not values"};
    }
    return {Node::Kind::logic, op, 0.0, {std::move(left), std::move(right)}};
  }
  // A comparison, or a chain of them as in "0 <= X <= a", which is each
  // neighbour compared and all of it holding.
  Node comparison() {
    Node left = sum();
    std::optional<Node> chain;
    for (std::string op = comparison_op(); !op.empty(); op = comparison_op()) {
      ++position_;
      Node right = sum();
      if (left.is_truth() || right.is_truth()) {
        throw BadClaims{line_, "'" + op + "' compares values"};
      }
      Node compared{Node::Kind::comparison, op, 0.0, {left, right}};
      chain = chain ? logic("and", std::move(*chain), std::move(compared))
                    : std::move(compared);
      left = std::move(right);
    }
    return chain ? std::move(*chain) : left;
  }
  std::string comparison_op() const {
    static constexpr std::string_view comparisons[] = {"<",  "<=", ">",
                                                       ">=", "==", "!="};
    for (std::string_view op : comparisons) {
      if (peek().kind == Token::symbol && peek().text == op) {
        return std::string(op);
      }
    }
    return "";
  }
  Node sum() {
    Node left = product();
    while (peek().text == "+" || peek().text == "-") {
      const std::string op = tokens_[position_++].text;
      left = arithmetic(op, std::move(left), product());
    }
    return left;
  }
  Node product() {
    Node left = unary();
    while (peek().text == "*" || peek().text == "/") {
      const std::string op = tokens_[position_++].text;
      left = arithmetic(op, std::move(left), unary());
    }
    return left;
  }
  Node arithmetic(std::string op, Node left, Node right) const {
    if (left.is_truth() || right.is_truth()) {
      throw BadClaims{line_, "'" + op + "' takes values, not conditions"};
    }
    return {
        Node::Kind::arithmetic, op, 0.0, {std::move(left), std::move(right)}};
  }
  Node unary() {
    if (accept("-")) {
      Node operand = unary();
      if (operand.is_truth()) fail("a value after '-'");
      return {Node::Kind::negate, "-", 0.0, {std::move(operand)}};
    }
    return primary();
  }
  Node primary() {
    if (peek().kind == Token::number) {
      return {Node::Kind::number, peek().text, tokens_[position_++].value};
    }
    if (accept("(")) {
      Node inner = disjunction();
      expect(")");
      return inner;
    }
    if (!at_name()) fail("a value");
    const std::string name = tokens_[position_++].text;
    if (!accept("(")) return {Node::Kind::name, name};
    return call(name);
  }
  Node call(const std::string& name) {
    const Function* f = function_named(name);
    if (f == nullptr) throw BadClaims{line_, "no function " + name + "()"};
    Node node{Node::Kind::call, name};
    do {
      node.operands.push_back(value());
    } while (accept(","));
    expect(")");
    if (node.operands.size() != f->arity) {
      throw BadClaims{line_, name + "() takes " + std::to_string(f->arity) +
                                 (f->arity == 1 ? " value" : " values")};
    }
    return node;
  }

  std::vector<Token> tokens_;
  std::size_t position_ = 0;
  int line_;
};

// What the names of an expression stand for.
class Scope {
 public:
  virtual ~Scope() = default;
  virtual double name(const std::string& name) const = 0;
  // V, M, S, D, VL, ML, R or RM at x.
  virtual double solution(const std::string& function, double x) const = 0;
};

double evaluate(const Node& node, const Scope& scope);

double call(const Node& node, const Scope& scope) {
  const std::string& f = node.text;
  const double x = evaluate(node.operands[0], scope);
  if (f == "abs") return std::fabs(x);
  if (f == "sqrt") {
    if (x < 0.0)
      throw NotEvaluable{"sqrt() of a negative number, " + text_of(x)};
    return std::sqrt(x);
  }
  if (f == "min" || f == "max") {
    const double y = evaluate(node.operands[1], scope);
    return f == "min" ? std::min(x, y) : std::max(x, y);
  }
  return scope.solution(f, x);
}

double evaluate(const Node& node, const Scope& scope) {
  switch (node.kind) {
    case Node::Kind::number:
      return node.number;
    case Node::Kind::name:
      return scope.name(node.text);
    case Node::Kind::call:
      return call(node, scope);
    case Node::Kind::negate:
      return -evaluate(node.operands[0], scope);
    case Node::Kind::arithmetic: {
      const double a = evaluate(node.operands[0], scope);
      const double b = evaluate(node.operands[1], scope);
      if (node.text == "+") return a + b;
      if (node.text == "-") return a - b;
      if (node.text == "*") return a * b;
      return a / b;
    }
    default:
      throw std::logic_error("a condition where a value belongs");
  }
}

bool holds(const Node& node, const Scope& scope) {
  if (node.kind == Node::Kind::logic) {
    if (node.text == "and") {
      return holds(node.operands[0], scope) && holds(node.operands[1], scope);
    }
    return holds(node.operands[0], scope) || holds(node.operands[1], scope);
  }
  const double a = evaluate(node.operands[0], scope);
  const double b = evaluate(node.operands[1], scope);
  if (std::isnan(a) || std::isnan(b)) return false;
  // As the programs compare: within 1e-12 of the larger is equal, so that
  // a place worked out as a sum is the place it is on paper.
  const double rounding = 1e-12 * std::max(std::fabs(a), std::fabs(b));
  const std::string& op = node.text;
  if (op == "<") return a < b - rounding;
  if (op == "<=") return a <= b + rounding;
  if (op == ">") return a > b + rounding;
  if (op == ">=") return a >= b - rounding;
  if (op == "==") return std::fabs(a - b) <= rounding;
  return std::fabs(a - b) > rounding;
}

// ---------------------------------------------------------------------------
// The claims file.

struct InputRange {
  std::string name;
  Node low;  // the fixed value, or the low end of the range
  std::optional<Node> high;
  std::vector<Node> alternatives;
};

struct Claim {
  int line;
  std::string text;  // as written, without its comment
  std::string result;
  std::optional<Node> value;  // none: documented, not checked
  std::optional<Node> condition;
  double tolerance = default_tolerance;
  // A claim of the case's own, from its JSON: its result's general value,
  // checked where the program says the result holds.
  bool of_the_case = false;
};

struct ClaimsFile {
  std::string path;
  int inputs_line = 0;
  std::vector<InputRange> inputs;
  std::vector<Claim> claims;
};

// The names that `node` uses must be inputs in `known`, and it calls no
// function of the solution.
void check_input_names(const Node& node, const std::set<std::string>& known,
                       int line) {
  for_each_node(node, [&](const Node& n) {
    if (n.kind == Node::Kind::name && known.count(n.text) == 0) {
      throw BadClaims{
          line, "input values may name only inputs before them: " + n.text};
    }
    if (n.kind == Node::Kind::call && function_named(n.text)->of_solution) {
      throw BadClaims{line,
                      "input values cannot use the solution: " + n.text + "()"};
    }
  });
}

void parse_inputs(Parser& parser, int line, ClaimsFile& file) {
  if (file.inputs_line != 0) {
    throw BadClaims{line, "a second inputs line (the first is line " +
                              std::to_string(file.inputs_line) + ")"};
  }
  file.inputs_line = line;
  parser.name("inputs");
  std::set<std::string> known;
  while (!parser.at_end()) {
    InputRange range{parser.name("an input name"), {}, {}, {}};
    if (known.count(range.name) != 0) {
      throw BadClaims{line, "input " + range.name + " is given twice"};
    }
    parser.expect("=");
    range.low = parser.value();
    if (parser.accept("..")) {
      range.high = parser.value();
      while (parser.accept("|")) range.alternatives.push_back(parser.value());
    }
    check_input_names(range.low, known, line);
    if (range.high) check_input_names(*range.high, known, line);
    for (const Node& a : range.alternatives) check_input_names(a, known, line);
    known.insert(range.name);
    file.inputs.push_back(std::move(range));
  }
  if (file.inputs.empty()) throw BadClaims{line, "the inputs line is empty"};
}

Claim parse_claim(Parser& parser, int line, const std::string& text) {
  Claim claim{line, text, parser.name("a result name"), {}, {}};
  parser.expect("=");
  claim.value = parser.value();
  if (parser.accept("when")) claim.condition = parser.truth();
  if (parser.accept("within")) {
    claim.tolerance = parser.number("a tolerance");
    if (!(claim.tolerance > 0.0)) throw BadClaims{line, "a tolerance is > 0"};
  }
  if (!parser.at_end()) parser.fail("'when', 'within' or the end of the line");
  return claim;
}

// "RESULT -- reason": the result's name, or empty for any other line.
std::string unchecked_result(std::string_view text, int line) {
  std::size_t n = 0;
  while (n < text.size() && is_name_char(text[n])) ++n;
  if (n == 0 || !is_name_start(text[0])) return "";
  const std::string rest = trimmed(text.substr(n));
  if (!rest.starts_with("--")) return "";
  if (trimmed(rest.substr(2)).empty()) {
    throw BadClaims{line, "say why " + std::string(text.substr(0, n)) +
                              " is not checked, after '--'"};
  }
  return std::string(text.substr(0, n));
}

void parse_line(const std::string& text, int line, ClaimsFile& file) {
  if (std::string result = unchecked_result(text, line); !result.empty()) {
    file.claims.push_back({line, text, result, {}, {}});
    return;
  }
  std::vector<Token> tokens = tokenize(text, line);
  const bool inputs = tokens[0].kind == Token::name &&
                      tokens[0].text == "inputs" &&
                      tokens[1].kind == Token::name;
  Parser parser(std::move(tokens), line);
  if (inputs) {
    parse_inputs(parser, line, file);
  } else {
    file.claims.push_back(parse_claim(parser, line, text));
  }
}

ClaimsFile read_claims(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw BadClaims{0, "cannot be read"};
  ClaimsFile file;
  file.path = path;
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    const std::string text = trimmed(raw.substr(0, raw.find('#')));
    if (!text.empty()) parse_line(text, line, file);
  }
  if (file.inputs_line == 0) throw BadClaims{0, "has no inputs line"};
  return file;
}

// ---------------------------------------------------------------------------
// Sampling the inputs.

struct Argument {
  std::string name;
  std::string text;  // as written on the command line
};

class InputScope : public Scope {
 public:
  double name(const std::string& name) const override {
    return values.at(name);
  }
  double solution(const std::string&, double) const override {
    throw std::logic_error("inputs cannot use the solution");
  }
  std::map<std::string, double> values;
};

// A draw in [0, 1) from the top 53 bits, the same on every library.
double unit_draw(std::mt19937_64& random) {
  return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

double draw(const InputRange& range, const Scope& scope,
            std::mt19937_64& random) {
  if (!range.high) return evaluate(range.low, scope);
  if (!range.alternatives.empty() && random() % 2 == 1) {
    return evaluate(range.alternatives[random() % range.alternatives.size()],
                    scope);
  }
  const double low = evaluate(range.low, scope);
  const double high = evaluate(*range.high, scope);
  return low + (high - low) * unit_draw(random);
}

std::string command_line(const std::string& program,
                         const std::vector<Argument>& arguments) {
  std::string text = program;
  for (const Argument& a : arguments) text += " " + a.name + "=" + a.text;
  return text;
}

std::vector<Argument> sample_inputs(const ClaimsFile& file,
                                    std::mt19937_64& random) {
  std::vector<Argument> arguments;
  InputScope scope;
  for (const InputRange& range : file.inputs) {
    const double value = draw(range, scope, random);
    if (!std::isfinite(value)) {
      throw BadClaims{file.inputs_line, "input " + range.name +
                                            " is not finite after" +
                                            command_line("", arguments)};
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    scope.values[range.name] = std::strtod(text, nullptr);
    arguments.push_back({range.name, text});
  }
  return arguments;
}

// ---------------------------------------------------------------------------
// Running the program.

struct Run {
  int status = 0;  // the exit status when the program exited
  int signal = 0;  // the signal that ended it, or 0
  bool timed_out = false;
  std::string out = {};
  std::string err = {};
};

// Reads the program's output and errors until both are closed, or until
// the time limit, when it kills the program's process group (a script's
// children too, which would otherwise hold the pipes open).
void read_until_closed(pid_t child, int out, int err, Run& run) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::seconds(run_time_limit);
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open = 2;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
    const int ready =
        left.count() > 0 ? poll(fds, 2, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      throw Broken{std::string("cannot be watched: ") + std::strerror(errno)};
    }
    if (ready == 0) {
      run.timed_out = true;
      kill(-child, SIGKILL);
      for (pollfd& fd : fds) {
        if (fd.fd >= 0) close(fd.fd);
      }
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

// Runs the program without a shell, in a process group of its own, with
// its input from /dev/null.
Run run_program(const std::vector<std::string>& command) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    throw Broken{std::string("cannot be run: pipe: ") + std::strerror(errno)};
  }
  const pid_t child = fork();
  if (child < 0) {
    throw Broken{std::string("cannot be run: fork: ") + std::strerror(errno)};
  }
  if (child == 0) {
    setpgid(0, 0);
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    std::vector<char*> argv;
    for (const std::string& word : command) {
      argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::fprintf(stderr, "%s\n", std::strerror(errno));
    _exit(127);
  }
  setpgid(child, child);  // whichever of the two runs first
  close(out[1]);
  close(err[1]);
  Run run;
  read_until_closed(child, out[0], err[0], run);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

// ---------------------------------------------------------------------------
// The program's JSON.

struct Printed {
  std::string label;
  double value;  // NaN where the program prints undefined
  std::string unit;
  std::string quantity;
  std::optional<bool> holds;  // none for a result without a condition
  // The value of the general solution the program says the result is, in
  // the claims' language ("-VL(L)"), and how closely; empty for none.
  std::string general;
  double within = 0.0;
  std::string condition;  // as the program writes it, empty for none
};

struct Sample {
  std::vector<Argument> arguments;
  std::map<std::string, double> inputs;   // as the program echoes them
  std::vector<std::string> result_names;  // in the program's order
  std::map<std::string, Printed> results;
  std::optional<Beam> beam;
  std::string beam_error;
};

// The program's beam, read as any beam object is.
Beam beam_from(const Json& object) {
  try {
    return beamcalc::beam_from_json(object);
  } catch (const beamcalc::BeamJsonError& error) {
    throw Broken{"writes a beam that cannot be read (" + error.where +
                 "): " + error.message};
  }
}

// The program writes a float as its shortest decimal, which reads back to
// the same float: the value it used, exactly as the beam's numbers have it.
double as_float(const Json& value) {
  return static_cast<double>(static_cast<float>(value.get<double>()));
}

Sample read_document(const Json& document, std::vector<Argument> arguments) {
  Sample sample;
  sample.arguments = std::move(arguments);
  // The inputs as typed, which the beam's places are made of.
  for (const auto& [name, value] : document.at("inputs").items()) {
    sample.inputs[name] = value.get<double>();
  }
  for (const Json& result : document.at("results")) {
    const std::string name = result.at("name").get<std::string>();
    const Json& value = result.at("value");
    if (sample.results.count(name) != 0) {
      throw Broken{"prints the result " + name + " twice"};
    }
    sample.result_names.push_back(name);
    Printed printed{result.at("label").get<std::string>(),
                    value.is_null() ? std::nan("") : as_float(value),
                    result.at("unit").get<std::string>(),
                    result.at("quantity").get<std::string>(),
                    {},
                    {},
                    0.0,
                    {}};
    if (!result.at("holds").is_null()) {
      printed.holds = result.at("holds").get<bool>();
      printed.condition = result.at("condition").get<std::string>();
    }
    if (const Json& general = result.at("general"); !general.is_null()) {
      printed.general = general.at("expression").get<std::string>();
      printed.within = general.value("within", 0.0);
    }
    sample.results[name] = std::move(printed);
  }
  const Json& beam = document.at("beam");
  if (beam.is_null()) {
    sample.beam_error = document.value("beam_error", "(no beam_error)");
  } else {
    sample.beam = beam_from(beam);
  }
  return sample;
}

// One run of the program for the arguments: the sample, or none when the
// program refuses the inputs (exit status 1, its reason in `refusal`).
std::optional<Sample> take_sample(const std::string& program,
                                  const ClaimsFile& file,
                                  std::vector<Argument> arguments,
                                  std::string& refusal) {
  std::vector<std::string> command = {program, "--format=json"};
  for (const Argument& a : arguments) command.push_back(a.name + "=" + a.text);
  const Run run = run_program(command);
  const std::string again = "\n  run: " + command_line(program, arguments);
  if (run.timed_out) {
    throw Broken{"did not finish within " + std::to_string(run_time_limit) +
                 " s" + again};
  }
  if (run.signal != 0) {
    throw Broken{"was killed by signal " + std::to_string(run.signal) + " (" +
                 strsignal(run.signal) + ")" + again};
  }
  if (run.status == 2) {
    throw BadClaims{file.inputs_line,
                    "the program refuses the arguments: " + trimmed(run.err)};
  }
  if (run.status == 1) {
    refusal = trimmed(run.err);
    return std::nullopt;
  }
  if (run.status == 127) throw Broken{"cannot be run: " + trimmed(run.err)};
  if (run.status != 0) {
    throw Broken{"ended with status " + std::to_string(run.status) + again};
  }
  try {
    return read_document(Json::parse(run.out), std::move(arguments));
  } catch (const Json::exception& e) {
    throw Broken{std::string("wrote JSON that does not fit: ") + e.what() +
                 again};
  }
}

// ---------------------------------------------------------------------------
// The claims against one sample.

std::string joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names)
    text += (text.empty() ? "" : " ") + name;
  return text;
}

// Every input on the inputs line, every claimed result printed, every
// printed result claimed or documented.
void check_documented(const ClaimsFile& file, const Sample& sample) {
  std::set<std::string> given, echoed;
  for (const InputRange& range : file.inputs) given.insert(range.name);
  for (const auto& [name, value] : sample.inputs) echoed.insert(name);
  if (given != echoed) {
    throw BadClaims{file.inputs_line, "the program's inputs are " +
                                          joined(echoed) + ", not " +
                                          joined(given)};
  }
  std::set<std::string> claimed;
  for (const Claim& claim : file.claims) {
    if (sample.results.count(claim.result) == 0) {
      throw BadClaims{claim.line, "the program prints no " + claim.result};
    }
    claimed.insert(claim.result);
  }
  for (const std::string& name : sample.result_names) {
    if (claimed.count(name) == 0) {
      const Printed& p = sample.results.at(name);
      throw BadClaims{0, "no line for the printed value " + name + " (\"" +
                             p.label + "\", " + p.unit + ")"};
    }
  }
}

// Every name of every claim is an input, a result or a solution value.
void check_names(const ClaimsFile& file, const Sample& sample) {
  for (const Claim& claim : file.claims) {
    const auto check = [&](const Node& node) {
      if (node.kind != Node::Kind::name) return;
      if (sample.inputs.count(node.text) != 0 ||
          sample.results.count(node.text) != 0 || is_extreme_name(node.text)) {
        return;
      }
      throw BadClaims{claim.line, "unknown name " + node.text};
    };
    if (claim.value) for_each_node(*claim.value, check);
    if (claim.condition) for_each_node(*claim.condition, check);
  }
}

void warn_about_hidden_names(const ClaimsFile& file, const Sample& sample) {
  for (std::string_view name : extreme_names) {
    const std::string key(name);
    if (sample.inputs.count(key) != 0 || sample.results.count(key) != 0) {
      std::cerr << "crosscheck: warning: " << file.path << ": the program's "
                << key << " hides the general solution's " << key << "\n";
    }
  }
}

// The names of a claim in one sample: the inputs and results the program
// wrote, then the general solution of its beam.
class ClaimScope : public Scope {
 public:
  ClaimScope(const Sample& sample, const Solution& solution)
      : sample_(sample), solution_(solution) {}

  double name(const std::string& name) const override {
    if (auto input = sample_.inputs.find(name); input != sample_.inputs.end())
      return input->second;
    if (auto result = sample_.results.find(name);
        result != sample_.results.end())
      return result->second.value;
    if (!is_extreme_name(name)) throw BadClaims{0, "unknown name " + name};
    return extreme(name);
  }

  double solution(const std::string& f, double x) const override {
    const double length = solution_.beam().length;
    x = snapped(x);
    if (!(x >= 0.0 && x <= length)) {
      throw NotEvaluable{f + "(" + text_of(x) + ") lies off the beam (0 to " +
                         text_of(length) + ")"};
    }
    if (f == "R" || f == "RM") return reaction(f, x);
    const beamcalc::Section section =
        solution_.at(f == "VL" || f == "ML" ? x - 1e-9 * length : x);
    if (f == "V" || f == "VL") return section.shear;
    if (f == "M" || f == "ML") return section.moment;
    if (!section.deflection) {
      throw BadClaims{0, f + "() needs E and I, which the program's beam "
                             "has not"};
    }
    return f == "S" ? *section.slope : *section.deflection;
  }

  const Solution& general() const { return solution_; }

 private:
  // The beam's positions are doubles that the program computed from the
  // inputs (L + a), a claim's are doubles computed here: within rounding
  // of an end, a support or a load point, x is taken there, so that a value
  // just right or just left of it is on the side the claim means.
  double snapped(double x) const {
    double best = x;
    double best_distance = 1e-12 * solution_.beam().length;
    for (double at : solution_.breaks()) {
      if (std::fabs(x - at) <= best_distance) {
        best = at;
        best_distance = std::fabs(x - at);
      }
    }
    return best;
  }

  double reaction(const std::string& f, double x) const {
    const beamcalc::Reaction* nearest = nullptr;
    for (const beamcalc::Reaction& r : solution_.reactions()) {
      if (r.x == x) nearest = &r;
    }
    if (nearest == nullptr) {
      throw NotEvaluable{f + "(" + text_of(x) + "): no support there"};
    }
    return f == "R" ? nearest->force : nearest->moment;
  }

  // maxV ... xminD.
  double extreme(std::string_view name) const {
    const bool where = name[0] == 'x';
    if (where) name.remove_prefix(1);
    const char of = name.back();
    if (of == 'D' && !solution_.deflection_range()) {
      throw BadClaims{0, std::string(name) +
                             " needs E and I, which the "
                             "program's beam has not"};
    }
    const beamcalc::Range& range = of == 'V'   ? solution_.shear_range()
                                   : of == 'M' ? solution_.moment_range()
                                               : *solution_.deflection_range();
    const beamcalc::Extreme& e =
        name.starts_with("max") ? range.max : range.min;
    return where ? e.x : e.value;
  }

  const Sample& sample_;
  const Solution& solution_;
};

double larger_end(const beamcalc::Range& range) {
  return std::max(std::fabs(range.max.value), std::fabs(range.min.value));
}

// The total of the loads in kips: forces, couples over the length, and
// distributed loads.
double total_load(const Beam& beam) {
  double total = 0.0;
  for (const auto& p : beam.point_loads) total += std::fabs(p.force);
  for (const auto& m : beam.moments) total += std::fabs(m.moment) / beam.length;
  for (const auto& d : beam.distributed_loads) {
    total += (std::fabs(d.w1) + std::fabs(d.w2)) / 2.0 * (d.x2 - d.x1);
  }
  return total;
}

// What a difference is measured against, from the result's unit, and the
// least difference allowed whatever the scale: some float roundings of
// what the loads' total would give on the whole length (F L, F, F L^3 / 48
// EI), so that a formula that cancels to zero, as for a load on a support,
// is not judged by its rounding.
struct Measure {
  double scale;
  double least;
};

Measure measure_for(std::string_view quantity, const Solution& s,
                    double general) {
  constexpr double roundings = 0x1.0p-21;  // 8 float roundings
  const Beam& beam = s.beam();
  const double L = beam.length;
  const double F = total_load(beam);
  const auto measure = [](double scale, double natural) {
    return Measure{std::max(scale, tiny), roundings * natural};
  };
  if (quantity == "moment") {
    return measure(larger_end(s.moment_range()), F * L);
  }
  if (quantity == "force") {
    // A load on a support goes into its reaction without a shear.
    double largest = larger_end(s.shear_range());
    for (const beamcalc::Reaction& r : s.reactions()) {
      largest = std::max(largest, std::fabs(r.force));
    }
    return measure(largest, F);
  }
  if (quantity == "deflection" && s.deflection_range()) {
    const double stiffness = *beam.E * *beam.I / 144000.0;  // kip ft^2
    return measure(larger_end(*s.deflection_range()),
                   F * L * L * L / (48.0 * stiffness) * 12.0);
  }
  if (quantity == "length" || quantity == "position") return measure(L, 0.0);
  return measure(std::fabs(general), 0.0);
}

// The claim's text with runs of blanks as one.
std::string shown(const Claim& claim) {
  std::string text;
  for (char c : claim.text) {
    if (c == ' ' || c == '\t') {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  return text;
}

// The case's own claims, from the results of a sample: each result that is
// a value of the general solution is that value, wherever it holds.
void add_case_claims(ClaimsFile& file, const Sample& sample) {
  for (const std::string& name : sample.result_names) {
    const Printed& printed = sample.results.at(name);
    if (printed.general.empty()) continue;
    std::string text = name + " = " + printed.general;
    if (!printed.condition.empty()) text += " when " + printed.condition;
    if (printed.within > 0.0) text += " within " + text_of(printed.within);
    Parser parser(tokenize(text, 0), 0);
    Claim claim = parse_claim(parser, 0, text);
    claim.of_the_case = true;
    file.claims.push_back(std::move(claim));
  }
}

struct ClaimStats {
  int checked = 0;
  double worst = 0.0;  // the largest difference over the allowed one
};

class Checker {
 public:
  Checker(std::string program, const ClaimsFile& file)
      : program_(std::move(program)),
        file_(file),
        name_(file.path.substr(file.path.rfind('/') + 1)),
        program_name_(program_.substr(program_.rfind('/') + 1)),
        stats_(file.claims.size()) {}

  bool stopped() const { return failures_ >= max_failures; }
  int failures() const { return failures_; }

  void check(const Sample& sample) {
    check_echo(sample);
    const beamcalc::Solved solved = Solution::solve(*sample.beam);
    if (!solved.solution) {
      fail(sample, "the program's beam",
           "has no general solution: " + solved.error);
      return;
    }
    const ClaimScope scope(sample, *solved.solution);
    for (std::size_t i = 0; i < file_.claims.size(); ++i) {
      if (file_.claims[i].value)
        check_claim(file_.claims[i], stats_[i], sample, scope);
    }
  }

  // One line per claim; false when a claim was never checked.
  bool summarize() const {
    std::size_t where_width = 0;
    std::size_t text_width = 0;
    for (const Claim& claim : file_.claims) {
      where_width = std::max(where_width, where(claim).size());
      text_width = std::max(text_width, shown(claim).size());
    }
    text_width = std::min<std::size_t>(text_width, 60);
    bool all_checked = true;
    for (std::size_t i = 0; i < file_.claims.size(); ++i) {
      const Claim& claim = file_.claims[i];
      std::string line = where(claim);
      line.resize(where_width, ' ');
      line += "  " + shown(claim);
      line.resize(std::max(line.size(), where_width + 2 + text_width), ' ');
      if (!claim.value) {
        line += "  documented, not checked";
      } else if (stats_[i].checked == 0) {
        line += "  NEVER CHECKED: its condition held in no sample";
        all_checked = false;
      } else {
        char worst[32];
        std::snprintf(worst, sizeof worst, "%.3g", stats_[i].worst);
        line += "  " + std::to_string(stats_[i].checked) +
                " checked, largest difference " + worst + " of allowed";
      }
      std::cout << line << "\n";
    }
    return all_checked;
  }

 private:
  std::string where(const Claim& claim) const {
    if (claim.of_the_case) return program_name_ + " (its own)";
    return name_ + ":" + std::to_string(claim.line);
  }

  // The program reads each argument as the double it writes.
  void check_echo(const Sample& sample) {
    std::string wrong;
    for (const Argument& a : sample.arguments) {
      const double read = std::strtod(a.text.c_str(), nullptr);
      const double echoed = sample.inputs.at(a.name);
      if (echoed != read) wrong += " " + a.name + "=" + float_text(echoed);
    }
    if (!wrong.empty()) {
      fail(sample, "the inputs the program echoes",
           "are not the numbers it was given:" + wrong);
    }
  }

  void check_claim(const Claim& claim, ClaimStats& stats, const Sample& sample,
                   const ClaimScope& scope) {
    try {
      const bool applies = !claim.condition || holds(*claim.condition, scope);
      // The program says where its own claims hold: it must say so where
      // their condition, evaluated here, holds, and nowhere else.
      const std::optional<bool> case_holds =
          sample.results.at(claim.result).holds;
      if (claim.of_the_case && case_holds && *case_holds != applies) {
        fail(sample, where(claim) + ": " + shown(claim),
             std::string("the program says it ") +
                 (*case_holds ? "holds" : "does not hold") +
                 ", its condition evaluated here says otherwise");
        return;
      }
      if (!applies) return;
      ++stats.checked;
      const double general = evaluate(*claim.value, scope);
      const Printed& printed = sample.results.at(claim.result);
      if (!std::isfinite(general)) {
        fail(sample, where(claim) + ": " + shown(claim),
             "the general value is " + text_of(general));
        return;
      }
      if (!std::isfinite(printed.value)) {
        fail(sample, where(claim) + ": " + shown(claim),
             "the program prints undefined; the general value is " +
                 text_of(general));
        return;
      }
      const Measure m = measure_for(printed.quantity, scope.general(), general);
      const double allowed = std::max(claim.tolerance * m.scale, m.least);
      const double difference = std::fabs(printed.value - general);
      stats.worst = std::max(stats.worst, difference / allowed);
      if (difference > allowed) {
        fail(sample, where(claim) + ": " + shown(claim),
             "printed " + float_text(printed.value) + " " + printed.unit +
                 ", general " + text_of(general) + ": they differ by " +
                 text_of(difference, 3) + ", allowed " + text_of(allowed, 3) +
                 " (" + text_of(claim.tolerance, 3) + " of " +
                 text_of(m.scale, 3) + ")");
      }
    } catch (const NotEvaluable& e) {
      fail(sample, where(claim) + ": " + shown(claim), e.reason);
    } catch (BadClaims& e) {
      if (e.line == 0) e.line = claim.line;
      throw;
    }
  }

  void fail(const Sample& sample, const std::string& what,
            const std::string& detail) {
    if (++failures_ > max_failures) return;
    std::cout << "FAIL " << what
              << "\n  run: " << command_line(program_, sample.arguments)
              << "\n  " << detail << "\n";
  }

  std::string program_;
  const ClaimsFile& file_;
  std::string name_;  // the claims file's name without its directory
  std::string program_name_;
  std::vector<ClaimStats> stats_;
  int failures_ = 0;
};

// ---------------------------------------------------------------------------

struct Options {
  std::string program;
  std::string claims;
  int samples = 300;
  std::uint64_t seed = 1;
};

template <typename Number>
Number option_value(std::string_view text, std::string_view option) {
  Number n{};
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadClaims{0, std::string(option) + " takes a whole number, not '" +
                           std::string(text) + "'"};
  }
  return n;
}

Options parse_options(int argc, char** argv) {
  Options options;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--samples" || word == "--seed") {
      if (i + 1 == argc)
        throw BadClaims{0, std::string(word) + " needs a value"};
      if (word == "--samples") {
        options.samples = option_value<int>(argv[++i], word);
      } else {
        options.seed = option_value<std::uint64_t>(argv[++i], word);
      }
    } else if (word.starts_with("--")) {
      throw BadClaims{0, "unknown option " + std::string(word)};
    } else {
      positional.emplace_back(word);
    }
  }
  if (positional.size() != 2)
    throw BadClaims{0, "give a program and a claims file"};
  if (options.samples < 1) throw BadClaims{0, "--samples takes at least 1"};
  options.program = positional[0];
  options.claims = positional[1];
  return options;
}

int crosscheck(const Options& options, ClaimsFile file) {
  std::mt19937_64 random(options.seed);
  // The checker is made with the first sample that the program answers,
  // which brings the case's own claims.
  std::optional<Checker> made;
  int taken = 0;
  int skipped = 0;
  std::string skip_reason;
  for (; taken < options.samples && !(made && made->stopped()); ++taken) {
    std::string refusal;
    std::optional<Sample> sample = take_sample(
        options.program, file, sample_inputs(file, random), refusal);
    if (sample) {
      if (!made) {
        add_case_claims(file, *sample);
        check_names(file, *sample);
        warn_about_hidden_names(file, *sample);
        made.emplace(options.program, file);
      }
      check_documented(file, *sample);
      if (!sample->beam) refusal = "no beam: " + sample->beam_error;
    }
    if (!sample || !sample->beam) {
      ++skipped;
      if (skip_reason.empty()) skip_reason = refusal;
      continue;
    }
    made->check(*sample);
  }
  if (!made) made.emplace(options.program, file);
  Checker& checker = *made;
  if (checker.stopped()) {
    std::cout << "(stopped after " << max_failures << " failures)\n";
  }
  const bool all_checked = checker.summarize();
  std::cout << file.path << ": " << taken << " samples, " << skipped
            << " skipped" << (skipped ? " (" + skip_reason + ")" : "") << ", "
            << checker.failures() << " failures\n";
  if (2 * skipped > taken) {
    std::cout << "more than half the samples made no beam: draw other "
                 "inputs\n";
    return 1;
  }
  return checker.failures() == 0 && all_checked ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = parse_options(argc, argv);
  } catch (const BadClaims& e) {
    std::cerr << "crosscheck: " << e.reason
              << "\nUsage: crosscheck PROGRAM CLAIMS [--samples N] [--seed "
                 "S]\n";
    return 2;
  }
  try {
    return crosscheck(options, read_claims(options.claims));
  } catch (const BadClaims& e) {
    std::cerr << "crosscheck: " << options.claims
              << (e.line > 0 ? ":" + std::to_string(e.line) : "") << ": "
              << e.reason << "\n";
    return 2;
  } catch (const Broken& e) {
    std::cerr << "crosscheck: " << options.program << " " << e.reason << "\n";
    return 1;
  }
}
