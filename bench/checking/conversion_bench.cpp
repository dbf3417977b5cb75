// Each run converts the whole set of texts; items per second count texts.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "answer_texts.h"
#include "checking/answer_conversion.h"

namespace {

// To be called after the timing loop, when the iteration count is final: 10 iterations over 1024
// texts count as 10240 items.
void countTexts(benchmark::State& state, std::size_t texts) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts));
}

void ReadIntegerAnswer(benchmark::State& state) {
    // Fetched before the loop, so that building the set on its first use is not timed.
    const auto& texts = integerTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(checking::ReadIntegerAnswer(text));
        }
    }
    countTexts(state, texts.size());
}
BENCHMARK(ReadIntegerAnswer);

void fromChars(benchmark::State& state) {
    const auto& texts = integerTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::int32_t value = 0;
            // Reads a leading minus too; the returned status is not looked at, as every text is
            // well formed and in range.
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    countTexts(state, texts.size());
}
BENCHMARK(fromChars);

// Malformed texts throw by contract; the cost of the exception is the cost of the error path.
void readIntegerAnswerError(benchmark::State& state) {
    const std::string texts[] = {"", "13 ", "1 3", "2147483648", "-$1", "abc", "$100000000"};
    for (auto _ : state) {
        for (const std::string& text : texts) {
            // The try stands inside the inner loop so that each text throws and is caught on its
            // own; around the loop, the first exception would skip the other six.
            try {
                benchmark::DoNotOptimize(checking::ReadIntegerAnswer(text));
            } catch (const checking::EConvertError& error) {
                benchmark::DoNotOptimize(error.what());
            }
        }
    }
    countTexts(state, std::size(texts));
}
BENCHMARK(readIntegerAnswerError);

void readDecimalAnswerHeld(benchmark::State& state) {
    const auto& texts = decimalTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            // The conversion to six bytes is timed along with the reading, a step that
            // strToLongDouble does not have.
            benchmark::DoNotOptimize(
                checking::ToSixByteReal(checking::ReadDecimalAnswer(text).value));
        }
    }
    countTexts(state, texts.size());
}
BENCHMARK(readDecimalAnswerHeld);

void strToLongDouble(benchmark::State& state) {
    const auto& texts = decimalTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            // strtold needs the terminating null that c_str gives, and takes its decimal point
            // from the C locale, a '.' unless the program sets another.
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
        }
    }
    countTexts(state, texts.size());
}
BENCHMARK(strToLongDouble);

}  // namespace
