#include "companions/linear/visible_character.h"

#include <array>
#include <cstdio>

namespace linear {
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

constexpr std::array<LeadByte, 7> LeadBytes{{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF4, 4, 0x80, 0xBF},
}};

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

struct Range {
    char32_t first, last;
};

// Characters a reader would not see, or that break or reorder the line they are in.
constexpr std::array<Range, 6> Invisible{{
    {0x80, 0x9F},      // C1 controls
    {0xAD, 0xAD},      // soft hyphen
    {0x2000, 0x200F},  // spaces of other widths, zero-width characters, direction marks
    {0x2028, 0x202F},  // line and paragraph separators, direction embeddings
    {0x205F, 0x206F},  // word joiner, invisible operators, direction isolates
    {0xFEFF, 0xFEFF},  // byte order mark
}};

constexpr char32_t Delete = 0x7F;
constexpr char32_t ControlPictures = 0x2400;
constexpr char32_t DeletePicture = 0x2421;
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Three bytes: every Control Picture lies between U+0800 and U+FFFF.
std::string encodeThreeBytes(char32_t codePoint) {
    constexpr unsigned ThreeByteLead = 0xE0;
    constexpr unsigned Continuation = 0x80;
    return {
        static_cast<char>(ThreeByteLead | (codePoint >> (2 * ContinuationBits))),
        static_cast<char>(Continuation | ((codePoint >> ContinuationBits) & ContinuationPayload)),
        static_cast<char>(Continuation | (codePoint & ContinuationPayload))};
}

bool invisible(char32_t codePoint) {
    for (const Range& range : Invisible) {
        if (codePoint >= range.first && codePoint <= range.last) return true;
    }
    return false;
}

std::string quoted(std::string_view shown) {
    std::string text(1, '"');
    text.append(shown);
    text += '"';
    return text;
}

}  // namespace

std::string visibleCharacter(std::string_view text, std::size_t pos) {
    const Decoded character = decode(text, pos);
    if (character.length == 0) return quoted(ReplacementCharacter);
    const char32_t codePoint = character.codePoint;
    if (codePoint < U' ') return quoted(encodeThreeBytes(ControlPictures + codePoint));
    if (codePoint == Delete) return quoted(encodeThreeBytes(DeletePicture));
    if (invisible(codePoint)) {
        std::array<char, 16> name{};
        std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(codePoint));
        return name.data();
    }
    return quoted(text.substr(pos, character.length));
}

}  // namespace linear
