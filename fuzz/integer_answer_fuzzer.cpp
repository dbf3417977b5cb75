// ReadIntegerAnswer on any bytes agrees with a plain statement of its rule: the value the rule
// gives, or EConvertError quoting the text when the rule refuses it. Any other exception escapes
// and aborts, which libFuzzer reports as a crash.
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "checking/answer_conversion.h"
#include "fuzz_check.h"

namespace {

constexpr std::int64_t Largest = 2147483647;
constexpr int HexBase = 16;

// Leading spaces, then a sign and decimal digits within +-Largest, or '$' and hexadecimal digits
// whose value fits 32 bits, read as that bit pattern.
std::optional<std::int32_t> ruleValue(std::string_view text) {
    static const std::regex decimal("[+-]?[0-9]+");
    static const std::regex hexadecimal("\\$[0-9A-Fa-f]+");
    const std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const char* const last = rest.data() + rest.size();
    if (std::regex_match(rest.begin(), rest.end(), hexadecimal)) {
        std::uint32_t pattern = 0;
        if (std::from_chars(rest.data() + 1, last, pattern, HexBase).ec != std::errc{}) {
            return std::nullopt;
        }
        return std::bit_cast<std::int32_t>(pattern);
    }
    if (std::regex_match(rest.begin(), rest.end(), decimal)) {
        // from_chars takes a minus sign but no plus sign.
        const char* const first = rest.data() + (rest.front() == '+' ? 1 : 0);
        std::int64_t value = 0;
        if (std::from_chars(first, last, value).ec != std::errc{} || value < -Largest ||
            value > Largest) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = ruleValue(text);
    try {
        const std::int32_t value = checking::ReadIntegerAnswer(text);
        require(expected == value, "ReadIntegerAnswer returns the value of the rule", text);
    } catch (const checking::EConvertError& error) {
        require(!expected.has_value(), "ReadIntegerAnswer refuses only what the rule refuses",
                text);
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        require(error.message() == message, "EConvertError quotes the text byte for byte", text);
    }
    return 0;
}
