// Short texts of one font shaped once and then drawn from their glyphs. A page of steps sets the
// same numbers and symbols again and again, in every system and product it shows, and shaping a
// text costs many times more than drawing its glyphs or finding it again.
#pragma once

#include <QFont>
#include <QPointF>
#include <QTextLayout>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

class QPainter;

namespace companion_window {

struct ShapedText {
    qreal advance = 0;
    qreal ascent = 0;
    qreal descent = 0;
    // Drawn as laid out from the text's top left corner; most texts of a page are measured and
    // never drawn, being out of sight.
    std::shared_ptr<QTextLayout> layout;
};

class ShapedTexts {
public:
    explicit ShapedTexts(QFont font) : m_font(std::move(font)) {}

    const QFont& font() const { return m_font; }
    // `utf8` shaped as one line, the font's fallbacks included; kept for the next call.
    const ShapedText& get(std::string_view utf8);
    // The left end of the baseline at `origin`.
    static void draw(QPainter& painter, const ShapedText& text, QPointF origin);

private:
    // Looks texts up without making a string of each.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    QFont m_font;
    std::unordered_map<std::string, ShapedText, Hash, std::equal_to<>> m_texts;
};

}  // namespace companion_window
