#include "visible_character.h"

#include <array>
#include <cstdio>

namespace reader {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;  // 0 when the bytes are no UTF-8 character
};

struct LeadByte {
    unsigned char first, last;  // the lead bytes of this row
    std::size_t length;
    unsigned char secondMin, secondMax;  // excludes overlong forms and surrogates
};

constexpr auto LeadBytes = std::to_array<LeadByte>({
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},  // up to U+10FFFF
});

constexpr unsigned char ContinuationMin = 0x80;
constexpr unsigned char ContinuationMax = 0xBF;
constexpr unsigned ContinuationBits = 6;
constexpr char32_t ContinuationPayload = 0x3F;
constexpr char32_t FirstNonAscii = 0x80;

unsigned char byteAt(std::string_view text, std::size_t pos) {
    return static_cast<unsigned char>(text[pos]);
}

Decoded decode(std::string_view text, std::size_t pos) {
    const unsigned char lead = byteAt(text, pos);
    if (lead < FirstNonAscii) return {lead, 1};
    for (const LeadByte& row : LeadBytes) {
        if (lead < row.first || lead > row.last) continue;
        if (pos + row.length > text.size()) return {0, 0};
        const unsigned char second = byteAt(text, pos + 1);
        if (second < row.secondMin || second > row.secondMax) return {0, 0};
        // The lead byte keeps 7 - length bits of payload.
        char32_t codePoint = lead & ((1U << (7 - row.length)) - 1);
        for (std::size_t i = 1; i < row.length; ++i) {
            const unsigned char next = byteAt(text, pos + i);
            if (next < ContinuationMin || next > ContinuationMax) return {0, 0};
            codePoint = (codePoint << ContinuationBits) | (next & ContinuationPayload);
        }
        return {codePoint, row.length};
    }
    return {0, 0};
}

// A character that would not show, or would break or reorder the message around it, is named
// in words with its code point: Control Pictures such as "␊" are missing from most fonts.
struct Named {
    char32_t first, last;
    std::string_view description;
};

constexpr auto Unseen = std::to_array<Named>({
    {0x0A, 0x0A, "de quebra de linha"},
    {0x0D, 0x0D, "de quebra de linha"},
    {0x85, 0x85, "de quebra de linha"},
    {0x2028, 0x2028, "de quebra de linha"},
    {0x2029, 0x2029, "de quebra de parágrafo"},
    {0x00, 0x1F, "de controle"},
    {0x7F, 0x9F, "de controle"},  // DEL and the C1 controls
    {0xAD, 0xAD, "invisível"},    // soft hyphen
    {0x2000, 0x200F,
     "invisível"},  // spaces of other widths, zero-width characters, direction marks
    {0x202A, 0x202F, "invisível"},  // direction embeddings, narrow no-break space
    {0x205F, 0x206F, "invisível"},  // word joiner, invisible operators, direction isolates
    {0xFEFF, 0xFEFF, "invisível"},  // byte order mark
});

std::string quoted(std::string_view shown) {
    std::string text(1, '"');
    text.append(shown);
    text += '"';
    return text;
}

std::string hexadecimal(const char* format, unsigned value) {
    std::array<char, 16> digits{};
    std::snprintf(digits.data(), digits.size(), format, value);
    return digits.data();
}

}  // namespace

std::string visibleCharacter(std::string_view text, std::size_t pos) {
    const Decoded character = decode(text, pos);
    if (character.length == 0)
        return "inválido (byte " + hexadecimal("0x%02X", byteAt(text, pos)) + ")";
    for (const Named& named : Unseen) {
        if (character.codePoint >= named.first && character.codePoint <= named.last) {
            return std::string(named.description) + " (" +
                   hexadecimal("U+%04X", static_cast<unsigned>(character.codePoint)) + ")";
        }
    }
    return quoted(text.substr(pos, character.length));
}

}  // namespace reader
