/*
 * Makes two fixed sets of random answer texts, integers and decimals, for timing converters. Each
 * set is built on the first call for it and then handed out by reference. Each build starts a
 * generator of its own from the same seed, so neither set depends on which is asked for first.
 */
#include "answer_texts.h"

#include <cstdint>
#include <random>

namespace {

constexpr std::size_t TextCount = 1024;
constexpr int MaxIntegerDigits = 10;
constexpr int MaxDecimalDigits = 19;
// With at most 19 digits before the point, these keep every value inside the six-byte range.
constexpr int MinExponent = -30;
constexpr int MaxExponent = 18;
constexpr std::uint32_t Seed = 20240611;

class TextMaker {
public:
    // Both bounds are included. Every call advances the generator, so adding, dropping or
    // reordering a pick changes the texts made after it.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string digits(int count) {
        std::string text(1, static_cast<char>('1' + pick(0, 8)));
        for (int i = 1; i < count; ++i) {
            text += static_cast<char>('0' + pick(0, 9));
        }
        return text;
    }

private:
    std::mt19937 random_{Seed};
};

std::vector<std::string> makeIntegerTexts() {
    TextMaker maker;
    std::vector<std::string> texts;
    while (texts.size() < TextCount) {
        std::string text = maker.digits(maker.pick(1, MaxIntegerDigits));
        // Both sides have ten digits here, so comparing them as text orders them as numbers. The
        // sign comes later, so -2147483648 is never made.
        if (text.size() == MaxIntegerDigits && text > "2147483647") {
            continue;
        }
        if (maker.pick(0, 1) == 1) {
            text.insert(0, 1, '-');
        }
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> makeDecimalTexts() {
    TextMaker maker;
    std::vector<std::string> texts;
    while (texts.size() < TextCount) {
        std::string text = maker.pick(0, 3) == 0 ? "-" : "";
        const std::string digits = maker.digits(maker.pick(1, MaxDecimalDigits));
        // For the digits 125, point 0 gives .125, 1 gives 1.25 and 3 gives 125 with no point.
        const auto point = static_cast<std::size_t>(maker.pick(0, static_cast<int>(digits.size())));
        text.append(digits, 0, point);
        if (point < digits.size()) {
            text.append(".").append(digits, point);
        }
        if (maker.pick(0, 3) == 0) {
            text.append("e").append(std::to_string(maker.pick(MinExponent, MaxExponent)));
        }
        texts.push_back(text);
    }
    return texts;
}

}  // namespace

const std::vector<std::string>& integerTexts() {
    static const std::vector<std::string> texts = makeIntegerTexts();
    return texts;
}

const std::vector<std::string>& decimalTexts() {
    static const std::vector<std::string> texts = makeDecimalTexts();
    return texts;
}
