// The last line of an answer whose values were rounded, saying how. The text on the screen
// explains its "≈"; speech, which says "aproximadamente" in place of the symbol, names the
// approximate values instead. Empty for Rounding::None.
#pragma once

#include <string>

#include "wording/number_text.h"

namespace wording {

enum class NoteVoice { Written, Spoken };

std::string roundingNote(Rounding rounding, NoteVoice voice);

}  // namespace wording
