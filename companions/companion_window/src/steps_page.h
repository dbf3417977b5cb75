// The steps of a solution set as a page of a given width: each method under its heading, each
// step a numbered sentence wrapped to the width with its blocks of mathematics indented under
// it, and, for two equations, the picture of their lines under its heading and sentence. A
// system's operation goes under it where the page has no room beside it. A block wider than the
// page keeps its width and scrolls sideways on its own, by an offset its view sets, with room
// left under it for the view's scroll bar. On a page wide enough for both, the lines' part
// stands beside the steps, at their top, where a projected page shows it with the answer. The
// page is laid out once per width, its mathematics measured once, and only what is exposed is
// drawn.
#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "companion_window/lines_picture.h"
#include "companion_window/typeset_block.h"
#include "companion_window/wrapped_lines.h"
#include "wording/worded_steps.h"

class QPainter;

namespace companion_window {

// The end of a page of two equations: what the picture of their lines shows and says.
struct LinesPart {
    QString sentence;
    QString spokenSentence;
    QString spokenPicture;
    LinesPicture picture;
};

class StepsPage {
public:
    enum class Role { Heading, Sentence, Block, Picture };

    struct Style {
        QFont text;
        QFont heading;
        QFont math;
        int margin;     // around the page
        int spacing;    // between items
        int indent;     // of blocks
        int scrollBar;  // the height of the bar under a wide block
    };

    StepsPage(std::vector<wording::WordedSection> sections, std::optional<LinesPart> lines,
              Style style);
    // A page of one sentence in `colour`, what the view shows before any steps.
    StepsPage(const QString& sentence, QPalette::ColorRole colour, Style style);

    // The same page in other fonts and measures, as when the view's font changes.
    void setStyle(Style style);

    // The height of the page `width` wide.
    int layOut(int width);
    void paint(QPainter& painter, const QRect& exposed, const QPalette& palette);

    std::size_t count() const { return m_items.size(); }
    Role role(std::size_t item) const { return m_items[item].role; }
    // What a screen reader reads: the item's spoken text, its mathematics in words.
    QString spokenText(std::size_t item) const;
    // As last laid out: where the item shows; for a block, the band it scrolls in.
    QRect rect(std::size_t item) const { return m_items[item].rect; }
    // The index of the item at `point`, if any.
    std::optional<std::size_t> itemAt(QPoint point) const;
    // The heading of the first section of the steps of `kind`, and that of the lines' part; none
    // where the page has no such part.
    std::optional<std::size_t> sectionHeading(wording::SectionKind kind) const;
    std::optional<std::size_t> linesHeading() const { return m_linesHeading; }
    // The lines' part beside the steps, as last laid out.
    bool linesBeside() const { return m_sideStart < m_items.size(); }
    // The item as plain text, as "Copiar" writes it.
    QString plainText(std::size_t item) const;

    // Blocks wider than their band as last laid out.
    bool scrolls(std::size_t item) const;
    int blockWidth(std::size_t item) const { return m_items[item].size().width(); }
    int offset(std::size_t item) const { return m_items[item].offset; }
    int scrollBarHeight() const { return m_style.scrollBar; }
    void setOffset(std::size_t item, int offset) { m_items[item].offset = offset; }

private:
    struct Item {
        Role role;
        std::optional<WrappedLines> lines{};  // headings and sentences
        QPalette::ColorRole colour = QPalette::Text;
        const wording::Block* block = nullptr;  // one of m_sections'
        // What a heading or a step's sentence says, and the step's number; none on a page of one
        // sentence.
        const std::string* words = nullptr;
        std::size_t number = 0;
        QString spoken{};  // where it is said otherwise than by its words

        BlockSizes sizes{};
        OperationPlace place = OperationPlace::Beside;  // as last laid out
        QRect rect{};
        int offset = 0;

        // A pixel around, for the antialiased edges of the glyphs.
        QSize size() const {
            return (place == OperationPlace::Beside ? sizes.beside : sizes.under).toSize() +
                   QSize(2, 2);
        }
    };

    // The items of what the page shows, in m_style.
    void build();
    void addText(Role role, const QString& text, const QFont& font,
                 QPalette::ColorRole colour = QPalette::Text, const QString& spoken = {});
    void addWords(Role role, const std::string& words, std::size_t number, const QFont& font);
    // The picture's width on a page whose blocks have `band`.
    int pictureWidth(int band) const;
    // The first item of the lines' part where it goes beside the steps on a page `width` wide;
    // else the count of items.
    std::size_t sideStart(int width) const;
    // Lays out the items [from, to) one under the other from `y`, in a column of `width` from
    // `left`; returns the column's bottom.
    int layOutColumn(std::size_t from, std::size_t to, int left, int width, int y);

    std::vector<wording::WordedSection> m_sections;
    std::optional<LinesPart> m_lines;
    std::optional<QString> m_sentence;  // a page of one sentence, in place of sections
    QPalette::ColorRole m_sentenceColour = QPalette::Text;
    Style m_style;
    BlockTypesetter m_math;
    std::vector<Item> m_items;
    std::vector<std::size_t> m_sectionHeadings;
    std::optional<std::size_t> m_linesHeading;
    std::size_t m_sideStart = 0;  // as last laid out
    int m_width = -1;
    int m_height = 0;
};

}  // namespace companion_window
