// Prints a working value in a failed expectation as its parts, the significand in hexadecimal.
#pragma once

#include <ios>
#include <ostream>

#include "checking/working_value.h"

namespace checking {

inline void PrintTo(const WorkingValue& value, std::ostream* out) {
    const std::ios_base::fmtflags flags = out->flags();
    *out << (value.negative ? "-" : "+") << "0x" << std::hex << std::uppercase << value.significand
         << std::dec << " x 2^" << value.exponent;
    out->flags(flags);
}

}  // namespace checking
