// The design of Form1: its 69 components with their kinds, places and keyboard order, and the
// window's own designed bounds and fonts.
//
// Positions are pixels in the client area below the menu bar at 96 dots per inch; Qt scales them
// with the device pixel ratio. A label's width and height are those its caption took in the
// design font: the builder sizes labels to their text in the substitute font instead.
// Captions of labels and buttons come from the problem set by component name; only the menu's
// captions are written here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quiz {

class TForm1;

enum class Kind {
    Label,     // TLabel
    Edit,      // TEdit
    Button,    // TButton
    MenuBar,   // TMainMenu
    Menu,      // TMenuItem opening a submenu on the menu bar
    MenuItem,  // TMenuItem inside a Menu
};

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

using Handler = void (TForm1::*)();

inline constexpr int NoTab = -1;

struct Component {
    std::string_view name;
    Kind kind;
    Bounds bounds{};
    int tab = NoTab;
    Handler click = nullptr;
    std::string_view parent{};   // menus only: the component holding it
    std::string_view caption{};  // menus only
};

// The design names 69 components; Form1Design's table must hold them all.
inline constexpr std::size_t Form1ComponentCount = 69;

extern const std::array<Component, Form1ComponentCount> Form1Design;

inline constexpr std::string_view Form1Caption = "Quizmara";

// Outer bounds, frame included, of the window when not maximized.
inline constexpr Bounds Form1Bounds{161, 0, 753, 567};

// The frame the design was drawn with: sizeable borders and a caption bar at 96 dots per inch.
// The client area Qt sizes is what the outer bounds leave inside it.
inline constexpr int DesignBorderWidth = 4;
inline constexpr int DesignCaptionHeight = 19;

// The substitute for the design font: freely licensed, packaged by Debian (fonts-liberation2), at
// the design's own sizes. Pixel sizes, not points, because the layout is in pixels and must not
// move with a desktop's dots-per-inch setting.
inline constexpr std::string_view DesignFontFamily = "Liberation Sans";
inline constexpr int DesignFontPixelSize = 11;
inline constexpr int HeadingFontPixelSize = 21;

}  // namespace quiz
