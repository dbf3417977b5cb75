/*
 * Joins an opening chosen by voice, the shared DecimalPlaces count and an ending chosen by the
 * kind of rounding into one Portuguese sentence.
 */
#include "rounding_note.h"

#include <string_view>

namespace wording {
namespace {

struct NoteWords {
    std::string_view opening;      // before the number of decimals
    std::string_view alternative;  // before the significant digits
};

constexpr NoteWords Written{"≈ indica valor aproximado, com ", ", ou com "};
constexpr NoteWords Spoken{"Os valores aproximados têm ", ", ou "};

}  // namespace

std::string roundingNote(Rounding rounding, NoteVoice voice) {
    if (rounding == Rounding::None) return {};
    const NoteWords& words = voice == NoteVoice::Spoken ? Spoken : Written;
    std::string note =
        std::string(words.opening).append(std::to_string(DecimalPlaces)).append(" casas decimais");
    if (rounding == Rounding::Decimals)
        return note.append(": a última sobe um quando a seguinte é 5 ou mais.");
    // Reached by each kind of rounding other than None and Decimals, so this note names both the
    // decimals and the significant digits.
    return note.append(words.alternative)
        .append(
            "2 algarismos significativos quando o valor é muito pequeno: o último algarismo "
            "sobe um quando o seguinte é 5 ou mais.");
}

}  // namespace wording
