// ReadDecimalAnswer and ToSixByteReal on any bytes: reading throws nothing but EOverflow;
// position 0 exactly for the texts of the number shape; the six-byte value is the reading rounded
// to 40 bits, ties away from zero, zero below 2^-128 and EOverflow from 2^127 on; holding the
// widened value again changes nothing; and on plain decimals whose whole digits and power of ten
// are exact in the working format, the reading is the correctly rounded value std::strtold gives.
// The rules are stated in long double, which is the working format itself on x86, where the
// fuzzers run. Any other exception escapes and aborts, which libFuzzer reports as a crash.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "checking/answer_conversion.h"
#include "fuzz_check.h"

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "long double is the x87 format");

constexpr int HeldBits = 40;
constexpr long double SmallestHeld = 0x1p-128L;
constexpr long double OverflowsFrom = 0x1p+127L;
// Whole digits below 10^19 < 2^64 and powers of ten up to 10^27 = 2^27 x 5^27 with 5^27 < 2^64
// are exact in a 64-bit significand, so W x 10^P is rounded once.
constexpr std::size_t ExactDigits = 19;
constexpr std::int64_t ExactPower = 27;
// Exponents beyond this are far outside the exact powers whatever the count of fraction digits.
constexpr std::int64_t FarExponent = std::int64_t{1} << 40;

// Leading spaces, an optional sign, then something: digits, an optional full stop with digits,
// an optional exponent with at least one digit. "." and "e5" are numbers; "" and "-" are not.
bool hasNumberShape(std::string_view text) {
    static const std::regex shape(" *[+-]?([0-9]*(\\.[0-9]*)?([eE][+-]?[0-9]+)?)");
    std::match_results<std::string_view::const_iterator> parts;
    return std::regex_match(text.begin(), text.end(), parts, shape) && parts.length(1) > 0;
}

// x to 40 significant bits, ties away from zero, by the plainest means.
long double roundedToHeldBits(long double x) {
    if (x == 0 || !std::isfinite(x)) {
        return x;
    }
    int exponent = 0;
    const long double fraction = std::fabs(std::frexp(x, &exponent));  // in [0.5, 1)
    // Exact: the sum's lowest bit is 2^-24, well within the 64 bits.
    const long double kept = std::floor(std::ldexp(fraction, HeldBits) + 0.5L);
    return std::copysign(std::ldexp(kept, exponent - HeldBits), x);
}

// The correctly rounded value of a plain decimal whose reading rounds once, if it is one.
std::optional<long double> exactlyRoundedValue(std::string_view text) {
    static const std::regex plain(" *[+-]?([0-9]*)(\\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, plain) ||
        parts.length(1) + parts.length(3) == 0) {
        return std::nullopt;
    }
    const std::string digits = parts.str(1) + parts.str(3);
    if (digits.size() - std::min(digits.find_first_not_of('0'), digits.size()) > ExactDigits) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (parts[4].matched) {
        // from_chars takes a minus sign but no plus sign.
        std::string written = parts.str(4);
        if (written.front() == '+') {
            written.erase(0, 1);
        }
        if (std::from_chars(written.data(), written.data() + written.size(), exponent).ec !=
                std::errc{} ||
            std::llabs(exponent) > FarExponent) {
            return std::nullopt;
        }
    }
    const std::int64_t power = exponent - static_cast<std::int64_t>(parts.length(3));
    if (std::llabs(power) > ExactPower) {
        return std::nullopt;
    }
    return std::strtold(std::string(text).c_str(), nullptr);
}

// Exact: the format's significand and exponent are the working value's.
long double asLongDouble(const checking::WorkingValue& value) {
    const long double magnitude =
        value.isInfinite()
            ? std::numeric_limits<long double>::infinity()
            : std::ldexp(static_cast<long double>(value.significand), value.exponent);
    return value.negative ? -magnitude : magnitude;
}

bool sameValue(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

void checkHeld(const checking::WorkingValue& working, std::string_view text) {
    const long double value = asLongDouble(working);
    const long double rounded = roundedToHeldBits(value);
    const bool overflows = !std::isfinite(value) || std::fabs(rounded) >= OverflowsFrom;
    checking::SixByteReal held{};
    try {
        held = checking::ToSixByteReal(working);
    } catch (const checking::EOverflow&) {
        require(overflows, "ToSixByteReal throws EOverflow only from 2^127 on", text);
        return;
    }
    require(!overflows, "ToSixByteReal throws EOverflow from 2^127 on", text);
    const checking::WorkingValue widened = checking::FromSixByteReal(held);
    const long double expected = std::fabs(rounded) < SmallestHeld ? 0 : rounded;
    require(sameValue(asLongDouble(widened), expected),
            "the held value is the reading rounded to 40 bits", text);
    require(checking::ToSixByteReal(widened) == held,
            "holding the held value again changes nothing", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checking::DecimalReading reading{};
    try {
        reading = checking::ReadDecimalAnswer(text);
    } catch (const checking::EOverflow&) {
        return 0;
    }
    if (hasNumberShape(text)) {
        require(reading.position == 0, "a text of the number shape reads whole", text);
    } else {
        require(reading.position >= 1 && reading.position <= text.size() + 1,
                "reading stops within the text or one past it", text);
        require(!reading.value.negative, "a malformed text yields its digits unsigned", text);
    }
    if (const std::optional<long double> exact = exactlyRoundedValue(text)) {
        require(sameValue(asLongDouble(reading.value), *exact),
                "an exact plain decimal reads as strtold's value", text);
    }
    checkHeld(reading.value, text);
    return 0;
}
