#include "answer_field/text_boundaries.h"

#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace ui {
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

bool startsWord(const QTextBoundaryFinder& finder) {
    return finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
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

}  // namespace

qsizetype nextGrapheme(const QString& text, qsizetype position) {
    return search(text, position, QTextBoundaryFinder::Grapheme, true, anyBoundary);
}

qsizetype previousGrapheme(const QString& text, qsizetype position) {
    return search(text, position, QTextBoundaryFinder::Grapheme, false, anyBoundary);
}

qsizetype nextWordStart(const QString& text, qsizetype position) {
    return search(text, position, QTextBoundaryFinder::Word, true, startsWord);
}

qsizetype previousWordStart(const QString& text, qsizetype position) {
    return search(text, position, QTextBoundaryFinder::Word, false, startsWord);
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

}  // namespace ui
