// One character of a typed text, described so that a message can quote it: the words that
// follow "O caractere" in a sentence.
//
// `text` is UTF-8 and `pos` the start of a character in it. The description is always valid
// UTF-8, on one line, and free of control characters:
// - a printable character is itself, between double quotes: "ç", "−";
// - a line break of any kind is named with its code point, "de quebra de linha (U+000A)", so
//   that a pasted line break cannot split the message; another control character is
//   "de controle (U+0007)", one that shows nothing or reorders the text (zero-width, direction
//   marks, a space of another width) "invisível (U+200B)";
// - a byte that starts no UTF-8 character is "inválido (byte 0xFF)".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace reader {

std::string visibleCharacter(std::string_view text, std::size_t pos);

}  // namespace reader
