/*
 * Forwards power and floor to the standard library, special values included.
 */
#include <cmath>

#include "platform/mex/api.h"

double muDoubleScalarPower(double base, double exponent) noexcept {
  return std::pow(base, exponent);
}

double muDoubleScalarFloor(double value) noexcept { return std::floor(value); }
