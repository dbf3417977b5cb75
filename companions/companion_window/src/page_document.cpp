/*
 * Paints a solved page on paged sheets, and its picture alone into an image. paintDocument lays
 * out the head and the steps, has sheetEnds divide the steps' height into sheets, and paints each
 * part through a shifted and clipped painter. writePdf prepares a PDF writer and hands it to
 * paintDocument. Lengths are in the screen's units, so the device's resolution must be set to the
 * screen's before paintDocument runs.
 */
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <algorithm>
#include <utility>
#include <vector>

#include "companion_window/page_output.h"
#include "companion_window/system_window.h"
#include "companion_window/typeset_block.h"
#include "companion_window/wrapped_lines.h"
#include "page_content.h"
#include "steps_page.h"
#include "wording/formula.h"
#include "wording/solution_text.h"

namespace companion_window {
namespace {

constexpr qreal MarginMillimetres = 18;
constexpr qreal TitleScale = 1.3;
constexpr qreal MathScale = 1.15;

// The font of the text, sized as on the screen: the document is laid out in the screen's units.
QFont documentFont() {
    return QGuiApplication::font();
}

StepsPage::Style documentStyle(const QFont& font) {
    QFont heading = font;
    heading.setBold(true);
    QFont math = font;
    math.setPointSizeF(font.pointSizeF() * MathScale);
    const QFontMetrics metrics(font);
    return {font,
            heading,
            math,
            0,
            metrics.lineSpacing() / 2,
            metrics.horizontalAdvance(QStringLiteral("MM")),
            0};
}

// The program's name, the system typeset and the answer, above the steps of the first page.
class DocumentHead {
public:
    DocumentHead(const PageContent& content, const QFont& font)
        : m_title(QString::fromUtf8(programTitle(unknownsOf(content))), titleFont(font)),
          m_system(wording::SystemBlock{shownSystem(content), {}, {}}),
          m_math(mathFont(font)),
          m_answer(answerOf(content), font),
          m_spacing(QFontMetrics(font).lineSpacing()) {}

    // Must run before paint, which uses the sizes kept here. With a line spacing of 20, a title of
    // 26, a system of 50 and an answer of 20, the head takes 26 + 10 + 50 + 20 + 20 + 20 = 146.
    int layOut(int width) {
        m_width = width;
        m_titleHeight = m_title.layOut(width);
        // One unit of room on each side, matched by the shift of 1 in paint.
        m_systemSize = m_math.sizes(m_system).beside.toSize() + QSize(2, 2);
        m_answerHeight = m_answer.layOut(width);
        return m_titleHeight + m_spacing / 2 + m_systemSize.height() + m_spacing + m_answerHeight +
               m_spacing;
    }

    void paint(QPainter& painter, const QPalette& palette) {
        const QRectF all(0, 0, m_width, 1e6);
        painter.setPen(palette.color(QPalette::Text));
        m_title.draw(painter, QPointF(0, 0), all);
        qreal y = m_titleHeight + m_spacing / 2;
        m_math.setColours(changeColours(palette));
        painter.save();
        painter.translate(1, y + 1);
        m_math.paint(m_system, OperationPlace::Beside, painter, QRectF(QPointF(), m_systemSize));
        painter.restore();
        y += m_systemSize.height() + m_spacing;
        painter.setPen(palette.color(QPalette::Text));
        m_answer.draw(painter, QPointF(0, y), all);
    }

private:
    static QFont titleFont(QFont font) {
        font.setPointSizeF(font.pointSizeF() * TitleScale);
        font.setBold(true);
        return font;
    }
    static QFont mathFont(QFont font) {
        font.setPointSizeF(font.pointSizeF() * MathScale);
        return font;
    }

    WrappedLines m_title;
    wording::Block m_system;
    BlockTypesetter m_math;
    WrappedLines m_answer;
    int m_spacing;
    int m_width = 0;
    int m_titleHeight = 0;
    QSize m_systemSize;
    int m_answerHeight = 0;
};

// Where each sheet's part of the steps ends: before the first item that would run past it, a
// heading kept with the item after it.
std::vector<int> sheetEnds(const StepsPage& page, int height, int firstRoom, int sheetHeight) {
    std::vector<int> ends;
    int start = 0;
    int room = firstRoom;
    // With room for 300, then 500: an item at 0 to 200 fits, but a heading at 210 whose next item
    // ends at 400 does not, so the first sheet ends at 210 and the second at 400, the full height.
    for (std::size_t i = 0; i < page.count(); ++i) {
        const bool heading = page.role(i) == StepsPage::Role::Heading && i + 1 < page.count();
        const int bottom = heading ? page.rect(i + 1).bottom() : page.rect(i).bottom();
        const int top = page.rect(i).top();
        // An item that already starts the sheet gets no break before it, however tall, so no break
        // leaves an empty sheet.
        if (bottom - start <= room || top <= start) continue;
        ends.push_back(top);
        start = top;
        room = sheetHeight;
    }
    // The last end is the full height, so there is at least one sheet even with no items.
    ends.push_back(height);
    return ends;
}

}  // namespace

QPalette paperPalette() {
    QPalette palette(Qt::black, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, Qt::darkGray);
    return palette;
}

QString documentTitle(const PageContent& content) {
    QStringList equations;
    const wording::Grid grid = shownSystem(content);
    for (const auto& row : grid.rows) {
        QStringList cells;
        for (const wording::Formula& cell : row) cells << QString::fromStdString(plainText(cell));
        // Empty cells leave double spaces in the joined row, which simplified() takes out.
        equations << cells.join(QLatin1Char(' ')).simplified();
    }
    return QString::fromUtf8(programTitle(unknownsOf(content))) + QStringLiteral(" — ") +
           equations.join(QStringLiteral("; "));
}

// Laid out in the units of the screen, as the window is: the device's resolution is the
// screen's, so the fonts the picture gives by their points are of the same size as the rest.
void paintDocument(QPagedPaintDevice& device, const PageContent& content) {
    const QFont font = documentFont();
    const QPalette palette = paperPalette();
    DocumentHead head(content, font);
    StepsPage page(chosenSections(content), chosenLines(content), documentStyle(font));
    const int width = device.width();
    const int sheetHeight = device.height();
    // Both layouts come before any painting, as the first sheet's room depends on the head's
    // height.
    const int headHeight = head.layOut(width);
    const int height = page.layOut(width);
    QPainter painter(&device);
    head.paint(painter, palette);
    int start = 0;
    int top = headHeight;
    for (const int end : sheetEnds(page, height, sheetHeight - headHeight, sheetHeight)) {
        // The first part starts at 0 and goes under the head; each later one goes to the top of a
        // new page.
        if (start > 0) {
            device.newPage();
            top = 0;
        }
        const QRect part(0, start, width, end - start);
        painter.save();
        // With a head of 146 and parts starting at 0 and 210, the shifts are 146 and -210, so each
        // part begins at `top`. The clip is set after the shift, in the steps' own coordinates,
        // and keeps out items of the neighbouring sheets; restore undoes both for the next part.
        painter.translate(0, top - start);
        painter.setClipRect(part);
        page.paint(painter, part, palette);
        painter.restore();
        start = end;
    }
}

bool writePdf(const QString& path, const PageContent& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QPdfWriter writer(&file);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Makes the PDF's units those of the screen, as paintDocument needs; 96 is used where there is
    // no screen.
    writer.setResolution(screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96);
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter));
    writer.setTitle(documentTitle(content));
    writer.setCreator(QString::fromUtf8(programTitle(unknownsOf(content))));
    paintDocument(writer, content);
    // paintDocument returns nothing, so a failed write is looked for in the file after its painter
    // has ended.
    return file.error() == QFileDevice::NoError;
}

QImage pictureImage(const PageContent& content, QSize size) {
    const std::optional<LinesPart> lines = linesPart(content);
    // A null image tells the caller that there is no picture, or none that can be drawn.
    if (!lines || !lines->picture.drawable()) return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = documentFont();
    // As large against the picture as the window's font is against its picture.
    constexpr qreal WindowPictureWidth = 480;
    // A font of 10 points becomes 20 in an image 960 wide.
    font.setPointSizeF(font.pointSizeF() * size.width() / WindowPictureWidth);
    lines->picture.paint(painter, QRectF(QPointF(), QSizeF(size)), font, paperPalette());
    return image;
}

}  // namespace companion_window
