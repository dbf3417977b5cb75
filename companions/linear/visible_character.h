// One character of a typed text, written so that it shows when quoted in a message.
//
// `text` is UTF-8 and `pos` the start of a character in it. The shown form is always valid
// UTF-8 and free of control characters:
// - a printable character is itself, between double quotes: "ç", "−";
// - a control character of ASCII is its Control Pictures symbol, between double quotes: a line
//   break is "␊", a tab "␉", DEL "␡", so that a pasted line break cannot split the message;
// - other characters that show nothing or move the text (C1 controls, line and paragraph
//   separators, zero-width and direction marks) are their code point: U+2028;
// - a byte that starts no UTF-8 character is the replacement character "�".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace linear {

std::string visibleCharacter(std::string_view text, std::size_t pos);

}  // namespace linear
