// The direction of an answer's one paragraph, as Qt's line edit takes it from its text
// (QString::isRightToLeft): that of its first strong character outside directional isolates,
// left to right where it has none. It is kept edit by edit, so that typing in a megabyte of
// digits, which has no strong character, never reads the whole text again: only an edit that
// adds or takes away a strong character, an isolate or a surrogate, at or before the one that
// decides, has the text read from its start.
#pragma once

#include <QString>
#include <QStringView>

namespace answer_field {

class TextDirection {
public:
    bool isRightToLeft() const { return m_rightToLeft; }

    void reset(const QString& text);
    // After `removed`, at `position` of `text`, gave way to `inserted`; `text` is as it is now.
    void update(const QString& text, qsizetype position, QStringView removed, QStringView inserted);

private:
    // Where the deciding character is, or -1 where there is none, and its code units.
    qsizetype m_decidedAt = -1;
    qsizetype m_decidedLength = 0;
    bool m_rightToLeft = false;
};

}  // namespace answer_field
