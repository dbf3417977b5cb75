#include "answer_field/text_direction.h"

#include <QChar>
#include <algorithm>

namespace answer_field {
namespace {

bool isStrong(QChar::Direction direction) {
    return direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL;
}

bool isIsolate(QChar::Direction direction) {
    return direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI ||
           direction == QChar::DirPDI;
}

// Whether an edit of these characters may change which character decides; a surrogate may
// join or split a pair, and so make or unmake a strong character.
bool mayDecide(QStringView characters) {
    return std::any_of(characters.begin(), characters.end(), [](QChar c) {
        return c.isSurrogate() || isStrong(c.direction()) || isIsolate(c.direction());
    });
}

// Whether the edit put at `position` of `text`, `length` long, meets a surrogate on either side,
// which it may have joined into a pair or split from one.
bool meetsSurrogate(const QString& text, qsizetype position, qsizetype length) {
    const qsizetype after = position + length;
    return (position > 0 && text.at(position - 1).isSurrogate()) ||
           (after < text.size() && text.at(after).isSurrogate());
}

}  // namespace

void TextDirection::reset(const QString& text) {
    m_decidedAt = -1;
    m_rightToLeft = false;
    int isolates = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text.at(i).unicode();
        if (text.at(i).isSurrogate()) {
            // Half a pair stands for no character, as Qt reads it.
            if (!text.at(i).isHighSurrogate() || i + 1 == text.size() ||
                !text.at(i + 1).isLowSurrogate()) {
                continue;
            }
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        }
        const QChar::Direction direction = QChar::direction(code);
        if (direction == QChar::DirLRI || direction == QChar::DirRLI ||
            direction == QChar::DirFSI) {
            ++isolates;
        } else if (direction == QChar::DirPDI) {
            isolates = std::max(0, isolates - 1);
        } else if (isolates == 0 && isStrong(direction)) {
            m_decidedAt = i;
            m_decidedLength = QChar::requiresSurrogates(code) ? 2 : 1;
            m_rightToLeft = direction != QChar::DirL;
            return;
        }
        if (QChar::requiresSurrogates(code)) {
            ++i;
        }
    }
}

void TextDirection::update(const QString& text, qsizetype position, QStringView removed,
                           QStringView inserted) {
    if (m_decidedAt >= 0 && position >= m_decidedAt + m_decidedLength) {
        return;
    }
    // An edit inside the deciding pair of surrogates splits it.
    const bool inside = m_decidedAt >= 0 && position > m_decidedAt;
    if (inside || mayDecide(removed) || mayDecide(inserted) ||
        meetsSurrogate(text, position, inserted.size())) {
        reset(text);
    } else if (m_decidedAt >= 0) {
        // The deciding character came after the edit, which did not take it away.
        m_decidedAt += inserted.size() - removed.size();
    }
}

}  // namespace answer_field
