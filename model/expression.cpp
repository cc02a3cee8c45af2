#include "model/expression.h"

#include <algorithm>
#include <cmath>

namespace beamcalc {

namespace {

// Two values within this of each other are equal in a comparison: what
// rounding leaves of a sum such as L - b, which on paper equals X.
double rounding(double a, double b) {
  return 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

// One dispatch a step: a binary step takes its right operand off the
// stack and leaves its value in place of the left one.
double Expression::value(std::span<const double> inputs,
                         std::span<const double> results) const {
  double stack[deepest];
  double* top = stack;  // past the last value
  const auto binary = [&](auto operation) {
    --top;
    top[-1] = operation(top[-1], top[0]);
  };
  for (std::size_t i = 0; i < size_; ++i) {
    const Step step = steps_[i];
    switch (step.op) {
      case Op::number:
        *top++ = numbers_[step.index];
        break;
      case Op::input:
        *top++ = inputs[step.index];
        break;
      case Op::result:
        *top++ = results[step.index];
        break;
      case Op::negate:
        top[-1] = -top[-1];
        break;
      case Op::abs:
        top[-1] = std::fabs(top[-1]);
        break;
      case Op::sqrt:
        top[-1] = std::sqrt(top[-1]);
        break;
      case Op::add:
        binary([](double a, double b) { return a + b; });
        break;
      case Op::subtract:
        binary([](double a, double b) { return a - b; });
        break;
      case Op::multiply:
        binary([](double a, double b) { return a * b; });
        break;
      case Op::divide:
        binary([](double a, double b) { return a / b; });
        break;
      case Op::less:
        binary([](double a, double b) {
          return a < b - rounding(a, b) ? 1.0 : 0.0;
        });
        break;
      case Op::less_equal:
        binary([](double a, double b) {
          return a <= b + rounding(a, b) ? 1.0 : 0.0;
        });
        break;
      case Op::greater:
        binary([](double a, double b) {
          return a > b + rounding(a, b) ? 1.0 : 0.0;
        });
        break;
      case Op::greater_equal:
        binary([](double a, double b) {
          return a >= b - rounding(a, b) ? 1.0 : 0.0;
        });
        break;
      case Op::equal:
        binary([](double a, double b) {
          return std::fabs(a - b) <= rounding(a, b) ? 1.0 : 0.0;
        });
        break;
      case Op::not_equal:
        binary([](double a, double b) {
          return std::fabs(a - b) > rounding(a, b) ? 1.0 : 0.0;
        });
        break;
      case Op::both:
        binary([](double a, double b) {
          return (a != 0.0 && a == a) && (b != 0.0 && b == b) ? 1.0 : 0.0;
        });
        break;
      case Op::either:
        binary([](double a, double b) {
          return (a != 0.0 && a == a) || (b != 0.0 && b == b) ? 1.0 : 0.0;
        });
        break;
      case Op::min:
        binary([](double a, double b) { return std::min(a, b); });
        break;
      case Op::max:
        binary([](double a, double b) { return std::max(a, b); });
        break;
    }
  }
  return top == stack ? 0.0 : stack[0];
}

}  // namespace beamcalc
