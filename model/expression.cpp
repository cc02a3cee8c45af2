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

double Expression::value(std::span<const double> inputs,
                         std::span<const double> results) const {
  double stack[deepest];
  std::size_t top = 0;
  const auto pop = [&] { return stack[--top]; };
  for (std::size_t i = 0; i < size_; ++i) {
    const Step step = steps_[i];
    double b = 0.0;
    switch (step.op) {
      case Op::number:
        stack[top++] = numbers_[step.index];
        continue;
      case Op::input:
        stack[top++] = inputs[step.index];
        continue;
      case Op::result:
        stack[top++] = results[step.index];
        continue;
      case Op::negate:
        stack[top - 1] = -stack[top - 1];
        continue;
      case Op::abs:
        stack[top - 1] = std::fabs(stack[top - 1]);
        continue;
      case Op::sqrt:
        stack[top - 1] = std::sqrt(stack[top - 1]);
        continue;
      default:
        b = pop();
    }
    double& a = stack[top - 1];
    switch (step.op) {
      case Op::add:
        a = a + b;
        break;
      case Op::subtract:
        a = a - b;
        break;
      case Op::multiply:
        a = a * b;
        break;
      case Op::divide:
        a = a / b;
        break;
      case Op::less:
        a = a < b - rounding(a, b) ? 1.0 : 0.0;
        break;
      case Op::less_equal:
        a = a <= b + rounding(a, b) ? 1.0 : 0.0;
        break;
      case Op::greater:
        a = a > b + rounding(a, b) ? 1.0 : 0.0;
        break;
      case Op::greater_equal:
        a = a >= b - rounding(a, b) ? 1.0 : 0.0;
        break;
      case Op::equal:
        a = std::fabs(a - b) <= rounding(a, b) ? 1.0 : 0.0;
        break;
      case Op::not_equal:
        a = std::fabs(a - b) > rounding(a, b) ? 1.0 : 0.0;
        break;
      case Op::both:
        a = (a != 0.0 && a == a) && (b != 0.0 && b == b) ? 1.0 : 0.0;
        break;
      case Op::either:
        a = (a != 0.0 && a == a) || (b != 0.0 && b == b) ? 1.0 : 0.0;
        break;
      case Op::min:
        a = std::min(a, b);
        break;
      case Op::max:
        a = std::max(a, b);
        break;
      default:
        break;
    }
  }
  return top == 0 ? 0.0 : stack[0];
}

}  // namespace beamcalc
