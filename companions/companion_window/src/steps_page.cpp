/*
 * Turns worded sections with an optional lines' part, or one sentence, into a flat list of items
 * that callers address by index. Building makes and measures the items for a style; layOut then
 * gives them rectangles for a width, which paint, itemAt and scrolls read. So layOut has to run
 * before those, and again after setStyle, which makes the items anew. Items point into m_sections
 * instead of copying it, so the sections must stay unchanged while the items live.
 */
#include "steps_page.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "wording/lines_text.h"
#include "wording/solution_text.h"
#include "wording/spoken_text.h"

namespace companion_window {

// Members are initialised in the order the class declares them, so m_style is filled before m_math
// takes its font.
StepsPage::StepsPage(std::vector<wording::WordedSection> sections, std::optional<LinesPart> lines,
                     Style style)
    : m_sections(std::move(sections)),
      m_lines(std::move(lines)),
      m_style(std::move(style)),
      m_math(m_style.math) {
    build();
}

StepsPage::StepsPage(const QString& sentence, QPalette::ColorRole colour, Style style)
    : m_sentence(sentence),
      m_sentenceColour(colour),
      m_style(std::move(style)),
      m_math(m_style.math) {
    build();
}

void StepsPage::setStyle(Style style) {
    m_style = std::move(style);
    m_math = BlockTypesetter(m_style.math);
    m_items.clear();
    m_sectionHeadings.clear();
    m_linesHeading.reset();
    // No real width equals -1, so the next layOut places the new items even if the page is as wide
    // as before.
    m_width = -1;
    build();
}

void StepsPage::build() {
    if (m_sentence) {
        addText(Role::Sentence, *m_sentence, m_style.text, m_sentenceColour);
        return;
    }
    for (const wording::WordedSection& section : m_sections) {
        // Read before the heading is added, the count is the heading's index.
        m_sectionHeadings.push_back(m_items.size());
        addWords(Role::Heading, section.heading, 0, m_style.heading);
        for (std::size_t i = 0; i < section.steps.size(); ++i) {
            const wording::WordedStep& step = section.steps[i];
            addWords(Role::Sentence, step.sentence, i + 1, m_style.text);
            for (const wording::Block& block : step.blocks) {
                Item item{Role::Block};
                // The loops go by reference, so this is the address of the block in m_sections; a
                // copy's would dangle.
                item.block = &block;
                // Both arrangements are measured here, so a new width has only to choose between
                // them.
                item.sizes = m_math.sizes(block);
                m_items.push_back(std::move(item));
            }
        }
    }
    if (!m_lines) return;
    m_linesHeading = m_items.size();
    addText(Role::Heading, QString::fromUtf8(wording::LinesHeading), m_style.heading);
    addText(Role::Sentence, m_lines->sentence, m_style.text, QPalette::Text,
            m_lines->spokenSentence);
    if (m_lines->picture.drawable()) {
        Item picture{Role::Picture};
        picture.spoken = m_lines->spokenPicture;
        m_items.push_back(std::move(picture));
    }
}

void StepsPage::addText(Role role, const QString& text, const QFont& font,
                        QPalette::ColorRole colour, const QString& spoken) {
    Item item{role, WrappedLines(text, font), colour};
    item.spoken = spoken;
    m_items.push_back(std::move(item));
}

// A step's sentence is numbered as the board numbers it.
void StepsPage::addWords(Role role, const std::string& words, std::size_t number,
                         const QFont& font) {
    QString text = QString::fromStdString(words);
    if (number > 0) text.prepend(QStringLiteral("%1. ").arg(number));
    Item item{role, WrappedLines(text, font)};
    item.words = &words;
    // The number is kept apart because the words lack it and spokenText has to put it back; 0
    // marks a heading.
    item.number = number;
    m_items.push_back(std::move(item));
}

// As wide as a notebook's drawing, or the page where it is narrower.
int StepsPage::pictureWidth(int band) const {
    constexpr int Lines = 26;
    // With a line spacing of 20 the picture is 520 wide, or 400 in a band of 400. Passing the
    // largest int asks for the full width.
    return std::min(band, Lines * QFontMetrics(m_style.text).lineSpacing());
}

// Beside, the part is as wide as its picture, and the steps keep the width the view would ask
// for (60 average characters).
std::size_t StepsPage::sideStart(int width) const {
    constexpr int StepsCharacters = 60;
    if (!m_linesHeading || !m_lines->picture.drawable()) return m_items.size();
    const int side = m_style.indent + pictureWidth(std::numeric_limits<int>::max());
    const int steps = StepsCharacters * QFontMetrics(m_style.text).averageCharWidth();
    // The margins are those at both edges and between the columns; the extra indent leaves blocks
    // the full 60 characters. With steps 480, side 544, margin 20 and indent 24, the least width
    // is 1108, where layOut gives the steps 1108 - 40 - 544 - 20 = 504, which is 480 plus the
    // indent.
    return width >= steps + side + 3 * m_style.margin + m_style.indent ? *m_linesHeading
                                                                       : m_items.size();
}

int StepsPage::layOut(int width) {
    if (width == m_width) return m_height;
    m_width = width;
    m_sideStart = sideStart(width);
    const int inside = std::max(1, width - 2 * m_style.margin);
    // A side start equal to the count means that nothing goes beside, so all items share one
    // column.
    if (m_sideStart == m_items.size()) {
        m_height = layOutColumn(0, m_items.size(), m_style.margin, inside, m_style.margin) +
                   m_style.margin;
        return m_height;
    }
    const int side = m_style.indent + pictureWidth(std::numeric_limits<int>::max());
    const int steps = inside - side - m_style.margin;
    const int bottom = std::max(layOutColumn(0, m_sideStart, m_style.margin, steps, m_style.margin),
                                layOutColumn(m_sideStart, m_items.size(),
                                             width - m_style.margin - side, side, m_style.margin));
    m_height = bottom + m_style.margin;
    return m_height;
}

int StepsPage::layOutColumn(std::size_t from, std::size_t to, int left, int width, int y) {
    const int textWidth = std::max(1, width);
    const int blockLeft = left + m_style.indent;
    const int band = std::max(1, width - m_style.indent);
    for (std::size_t i = from; i < to; ++i) {
        Item& item = m_items[i];
        if (i > from) y += m_style.spacing;
        // A heading below other items gets a wider gap: with spacing 8 and indent 24, 8 + 8 + 12 =
        // 28. The first item of a column gets none.
        if (item.role == Role::Heading && i > from) y += m_style.spacing + m_style.indent / 2;
        if (item.lines) {
            item.rect = QRect(left, y, textWidth, item.lines->layOut(textWidth));
            y += item.rect.height();
            continue;
        }
        if (item.role == Role::Picture) {
            const int across = pictureWidth(band);
            item.rect = QRect(blockLeft, y, across,
                              static_cast<int>(std::lround(across * LinesPicture::Shape)));
            y += item.rect.height();
            continue;
        }
        // The 2 is the pixel around that size() adds: in a band of 500, a width of 498 still fits
        // beside. The place is set before size() is called, since size() depends on it.
        item.place =
            item.sizes.beside.width() + 2 > band ? OperationPlace::Under : OperationPlace::Beside;
        item.rect = QRect(blockLeft, y, band, item.size().height());
        // scrolls compares the block with its rectangle, so the rectangle has to be set first.
        y += item.rect.height() + (scrolls(i) ? m_style.scrollBar : 0);
    }
    return y;
}

bool StepsPage::scrolls(std::size_t item) const {
    const Item& block = m_items[item];
    return block.block && block.size().width() > block.rect.width();
}

// Across a column's whole width, margins and indents included, so that a click beside a short
// line reaches it.
std::optional<std::size_t> StepsPage::itemAt(QPoint point) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const QRect& rect = m_items[i].rect;
        const bool beside = i >= m_sideStart;
        const int sideLeft = m_sideStart < m_items.size() ? m_items[m_sideStart].rect.left() : 0;
        // The columns part half a margin left of the side column: with its left at 600 and a
        // margin of 20, x from 590 on belongs to it. Without this test, a click there could find a
        // step at the same height.
        if (m_sideStart < m_items.size() && beside != (point.x() >= sideLeft - m_style.margin / 2))
            continue;
        if (point.y() >= rect.top() && point.y() <= rect.bottom()) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> StepsPage::sectionHeading(wording::SectionKind kind) const {
    // The headings were recorded one per section in the same order, so one index serves both
    // lists.
    for (std::size_t section = 0; section < m_sectionHeadings.size(); ++section)
        if (m_sections[section].kind == kind) return m_sectionHeadings[section];
    return std::nullopt;
}

QString StepsPage::plainText(std::size_t item) const {
    const Item& shown = m_items[item];
    if (shown.block) return QString::fromStdString(wording::blockText(*shown.block));
    if (shown.lines) return shown.lines->text();
    // The picture, as what it shows in words.
    return shown.spoken;
}

// Worded when asked, as a screen reader reads the page: a page of long numbers has many blocks.
QString StepsPage::spokenText(std::size_t item) const {
    const Item& shown = m_items[item];
    if (!shown.spoken.isEmpty()) return shown.spoken;
    if (shown.block) return QString::fromStdString(wording::spokenBlock(*shown.block));
    // The lines' heading and a page's single sentence keep no words, so they are read as shown.
    if (!shown.words) return shown.lines->text();
    const QString spoken = QString::fromStdString(wording::spokenSentence(*shown.words));
    return shown.number > 0 ? QStringLiteral("%1. ").arg(shown.number) + spoken : spoken;
}

void StepsPage::paint(QPainter& painter, const QRect& exposed, const QPalette& palette) {
    m_math.setColours(changeColours(palette));
    for (Item& item : m_items) {
        // Skips instead of stopping, as the side column starts again at the top and later items
        // may still be exposed.
        if (item.rect.bottom() < exposed.top()) continue;
        if (item.rect.top() > exposed.bottom()) continue;
        if (item.lines) {
            painter.setPen(palette.color(item.colour));
            item.lines->draw(painter, item.rect.topLeft(), exposed);
            continue;
        }
        if (item.role == Role::Picture) {
            m_lines->picture.paint(painter, item.rect, m_style.text, palette);
            continue;
        }
        const QRect shown = item.rect.intersected(exposed);
        if (shown.isEmpty()) continue;
        painter.save();
        // Keeps a block wider than its band from drawing over the margin or the other column.
        painter.setClipRect(shown);
        // The 1 is the pixel kept around the glyphs. With the band's left at 24 and an offset of
        // 30, the origin is at -5, so the band's left edge shows the block from its own x of 29;
        // the exposed part is passed on in those coordinates.
        const QPoint origin = item.rect.topLeft() + QPoint(1 - item.offset, 1);
        painter.translate(origin);
        painter.setPen(palette.color(QPalette::Text));
        m_math.paint(*item.block, item.place, painter, QRectF(shown.translated(-origin)));
        // Undoes the clip and the shift, which would otherwise apply to the next item.
        painter.restore();
    }
}

}  // namespace companion_window
