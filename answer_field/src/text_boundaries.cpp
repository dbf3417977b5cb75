#include "answer_field/text_boundaries.h"

#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <string_view>

namespace answer_field {
namespace {

// The slice of `text` within the reach of `position`, never splitting a surrogate pair.
struct Slice {
    qsizetype start;
    QStringView view;
};

Slice sliceAround(const QString& text, qsizetype position) {
    const TextRange range = rangeAround(text, position, BoundarySearchReach);
    return {range.start, QStringView(text).sliced(range.start, range.end - range.start)};
}

bool anyBoundary(const QTextBoundaryFinder&) {
    return true;
}

// The first boundary of `type` from `position` on, forward or back, that `wanted` takes, or the
// text's end or start. Each finder reads one slice; where a slice ends before such a boundary,
// the search goes on from there with the next, so that a slice's edge is never taken for one.
qsizetype search(const QString& text, qsizetype position, QTextBoundaryFinder::BoundaryType type,
                 bool forward, bool (*wanted)(const QTextBoundaryFinder&)) {
    for (bool first = true;; first = false) {
        if (forward ? position >= text.size() : position <= 0) {
            return forward ? text.size() : 0;
        }
        const Slice slice = sliceAround(text, position);
        QTextBoundaryFinder finder(type, slice.view);
        finder.setPosition(position - slice.start);
        if (!first && finder.isAtBoundary() && wanted(finder)) {
            return position;
        }
        qsizetype found = 0;
        do {
            found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
        } while (found > 0 && found < slice.view.size() && !wanted(finder));
        if (found > 0 && found < slice.view.size()) {
            return slice.start + found;
        }
        position = forward ? slice.start + slice.view.size() : slice.start;
    }
}

enum class WordKind { Space, Separator, Letter };

// As Qt's text engine reads the field's text: characters shown as spaces are spaces.
WordKind wordKind(QChar c) {
    if (c.isSpace() || c.unicode() < 0x20 || c == QChar::ObjectReplacementCharacter) {
        return WordKind::Space;
    }
    static constexpr std::u16string_view Separators = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return Separators.find(c.unicode()) != std::u16string_view::npos ? WordKind::Separator
                                                                     : WordKind::Letter;
}

}  // namespace

qsizetype nextGrapheme(const QString& text, qsizetype position) {
    return search(text, position, QTextBoundaryFinder::Grapheme, true, anyBoundary);
}

qsizetype previousGrapheme(const QString& text, qsizetype position) {
    return search(text, position, QTextBoundaryFinder::Grapheme, false, anyBoundary);
}

qsizetype nextWordStart(const QString& text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position < text.size() && wordKind(text.at(position)) != WordKind::Space) {
        const WordKind word = wordKind(text.at(position));
        while (position < text.size() && wordKind(text.at(position)) == word) {
            ++position;
        }
    }
    while (position < text.size() && wordKind(text.at(position)) == WordKind::Space) {
        ++position;
    }
    return position;
}

qsizetype previousWordStart(const QString& text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    while (position > 0 && wordKind(text.at(position - 1)) == WordKind::Space) {
        --position;
    }
    if (position > 0) {
        const WordKind word = wordKind(text.at(position - 1));
        while (position > 0 && wordKind(text.at(position - 1)) == word) {
            --position;
        }
    }
    return position;
}

TextRange doubleClickedWord(const QString& text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    const qsizetype start = previousWordStart(text, std::min(position + 1, text.size()));
    qsizetype end = nextWordStart(text, start);
    while (end > position && text.at(end - 1).isSpace()) {
        --end;
    }
    return {start, end};
}

TextRange rangeAround(const QString& text, qsizetype position, qsizetype reach) {
    qsizetype start = std::max<qsizetype>(0, position - reach);
    qsizetype end = std::min(text.size(), position + reach);
    if (start > 0 && text.at(start).isLowSurrogate()) {
        --start;
    }
    if (end < text.size() && text.at(end).isLowSurrogate()) {
        ++end;
    }
    return {start, end};
}

TextRange wordAt(const QString& text, qsizetype position) {
    if (text.isEmpty()) {
        return {};
    }
    // A click behind the last character takes the word it ends.
    const qsizetype at = std::min(position, text.size() - 1);
    const qsizetype start = search(text, at + 1, QTextBoundaryFinder::Word, false, anyBoundary);
    return {start, search(text, start, QTextBoundaryFinder::Word, true, anyBoundary)};
}

}  // namespace answer_field
