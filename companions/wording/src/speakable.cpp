#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "wording/spoken_text.h"

namespace wording {
namespace {

// The subscript digits "₀" to "₉" are U+2080 to U+2089: these three bytes, the last from 0x80.
constexpr std::string_view SubscriptLead = "\xE2\x82";

struct MarkName {
    std::string_view mark;
    std::string_view words;
};

// A mark quoted on its own, as a refused field's reason names the character it cannot read, is
// said by its name: left out, the hearer would not know which.
constexpr auto QuotedMarks = std::to_array<MarkName>({
    {"(", "abre parênteses"},
    {")", "fecha parênteses"},
    {":", "dois pontos"},
    {";", "ponto e vírgula"},
    {"-", "hífen"},
    {"\"", "aspas"},
    {"[", "abre colchetes"},
    {"]", "fecha colchetes"},
    {"{", "abre chaves"},
    {"}", "fecha chaves"},
    {"|", "barra vertical"},
    {"–", "traço"},
    {"—", "travessão"},
});

// The quoted mark `text` opens with, or nullptr.
const MarkName* quotedMark(std::string_view text) {
    for (const MarkName& entry : QuotedMarks) {
        if (text.size() >= entry.mark.size() + 2 && text[0] == '"' &&
            text.substr(1).starts_with(entry.mark) && text[1 + entry.mark.size()] == '"')
            return &entry;
    }
    return nullptr;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// A letter, an ASCII one or one of a UTF-8 sequence ("ç", "ã").
bool isWordByte(char c) {
    return isAsciiLetter(c) || (static_cast<unsigned char>(c) & 0x80) != 0;
}

// The subscript digit at the start of `text`, as a plain digit, or 0.
char subscriptDigit(std::string_view text) {
    if (text.size() < 3 || !text.starts_with(SubscriptLead)) return 0;
    const auto last = static_cast<unsigned char>(text[2]);
    return last >= 0x80 && last <= 0x89 ? static_cast<char>('0' + (last - 0x80)) : 0;
}

bool endsPhrase(std::string_view rest) {
    const std::size_t next = rest.find_first_not_of(' ');
    return next == std::string_view::npos || rest[next] == '\n';
}

// The text as it is written, with a pause where a mark stood: one comma, and none before a stop,
// at a line's start or at the end.
class Spoken {
public:
    void pause() { m_pause = !m_text.empty() && !m_text.ends_with('\n'); }
    void add(char c) {
        if (c == ' ') {
            if (!m_pause && !m_text.empty() && !m_text.ends_with(' ') && !m_text.ends_with('\n'))
                m_text += ' ';
            return;
        }
        if (m_pause && c != ',' && c != '.' && c != '\n') {
            while (m_text.ends_with(' ')) m_text.pop_back();
            m_text += ", ";
        } else if (c == ',' || c == '.' || c == '\n') {
            while (m_text.ends_with(' ')) m_text.pop_back();
        }
        m_pause = false;
        m_text += c;
    }
    void add(std::string_view words) {
        for (const char c : words) add(c);
    }
    std::string text() && {
        while (m_text.ends_with(' ')) m_text.pop_back();
        return std::move(m_text);
    }

private:
    std::string m_text;
    bool m_pause = false;
};

}  // namespace

std::string speakable(std::string_view text) {
    Spoken spoken;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const char before = i == 0 ? ' ' : text[i - 1];
        const char after = rest.size() > 1 ? rest[1] : ' ';
        if ((rest.front() == 'E' || rest.front() == 'L') && !isWordByte(before) &&
            subscriptDigit(rest.substr(1))) {
            // "2E₁" is "2 equação 1"; "L₁", a row of a matrix, "linha 1".
            spoken.add(' ');
            spoken.add(rest.front() == 'E' ? "equação " : "linha ");
            ++i;
        } else if (const char digit = subscriptDigit(rest)) {
            spoken.add(digit);
            i += 3;
        } else if (rest.front() == ':') {
            // A colon that opens what follows on the line is a pause; one that ends it, a stop.
            if (endsPhrase(rest.substr(1)))
                spoken.add('.');
            else
                spoken.pause();
            ++i;
        } else if (rest.front() == ';' || rest.front() == '(' || rest.front() == ')') {
            spoken.pause();
            ++i;
        } else if (const MarkName* quoted = quotedMark(rest)) {
            spoken.add(quoted->words);
            i += quoted->mark.size() + 2;
        } else if (rest.front() == '"') {
            ++i;
        } else if (rest.front() == '-') {
            // Inside a word, "dividindo-a", it joins what is said as one; elsewhere it is the
            // sign.
            spoken.add(isWordByte(before) && isWordByte(after) ? " " : " menos ");
            ++i;
        } else {
            spoken.add(rest.front());
            ++i;
        }
    }
    return std::move(spoken).text();
}

}  // namespace wording
