#include "quiz/form1_design.h"

#include "quiz/form1.h"

namespace quiz {

// Rows in the order of the problems on screen; Tab gives the keyboard order.
const std::array<Component, Form1ComponentCount> Form1Design = std::to_array<Component>({
    {"Label23", Kind::Label, {264, 0, 254, 24}},

    {"Label1", Kind::Label, {24, 40, 297, 13}},
    {"Label2", Kind::Label, {24, 64, 48, 13}},
    {"Edit1", Kind::Edit, {80, 64, 49, 21}, 0},
    {"Edit10", Kind::Edit, {80, 88, 49, 21}, 1},
    {"Button1", Kind::Button, {240, 64, 73, 25}, 2, &TForm1::Button1Click},

    {"Label12", Kind::Label, {24, 120, 340, 13}},
    {"Label13", Kind::Label, {24, 136, 76, 13}},
    {"Label14", Kind::Label, {24, 160, 48, 13}},
    {"Edit5", Kind::Edit, {80, 160, 49, 21}, 3},
    {"Edit9", Kind::Edit, {80, 184, 49, 21}, 4},
    {"Button5", Kind::Button, {240, 168, 75, 25}, 5, &TForm1::Button5Click},

    {"Label3", Kind::Label, {24, 216, 334, 13}},
    {"Label24", Kind::Label, {24, 232, 308, 13}},
    {"Label4", Kind::Label, {24, 256, 48, 13}},
    {"Edit2", Kind::Edit, {80, 256, 49, 21}, 6},
    {"Button2", Kind::Button, {240, 256, 75, 25}, 7, &TForm1::Button2Click},

    {"Label5", Kind::Label, {24, 288, 350, 13}},
    {"Label6", Kind::Label, {24, 304, 308, 13}},
    {"Label7", Kind::Label, {24, 328, 48, 13}},
    {"Edit3", Kind::Edit, {80, 328, 49, 21}, 8},
    {"Label40", Kind::Label, {136, 336, 55, 13}},
    {"Edit16", Kind::Edit, {80, 352, 49, 21}, 9},
    {"Label41", Kind::Label, {136, 360, 29, 13}},
    {"Button3", Kind::Button, {240, 328, 75, 25}, 10, &TForm1::Button3Click},

    {"Label8", Kind::Label, {24, 400, 330, 13}},
    {"Label9", Kind::Label, {24, 416, 331, 13}},
    {"Label10", Kind::Label, {24, 432, 101, 13}},
    {"Label11", Kind::Label, {24, 456, 51, 13}},
    {"Edit4", Kind::Edit, {80, 456, 49, 21}, 11},
    {"Label21", Kind::Label, {136, 464, 23, 13}},
    {"Edit8", Kind::Edit, {80, 480, 49, 21}, 12},
    {"Label22", Kind::Label, {136, 488, 40, 13}},
    {"Button4", Kind::Button, {240, 464, 75, 25}, 13, &TForm1::Button4Click},

    {"Label15", Kind::Label, {384, 40, 333, 13}},
    {"Label16", Kind::Label, {384, 56, 303, 13}},
    {"Label25", Kind::Label, {384, 72, 158, 13}},
    {"Label17", Kind::Label, {384, 96, 48, 13}},
    {"Edit6", Kind::Edit, {440, 96, 49, 21}, 14},
    {"Label26", Kind::Label, {496, 104, 90, 13}},
    {"Edit11", Kind::Edit, {440, 120, 49, 21}, 15},
    {"Label27", Kind::Label, {496, 128, 90, 13}},
    {"Button6", Kind::Button, {632, 112, 75, 25}, 16, &TForm1::Button6Click},

    {"Label18", Kind::Label, {384, 168, 345, 13}},
    {"Label19", Kind::Label, {384, 184, 348, 13}},
    {"Label28", Kind::Label, {384, 200, 325, 13}},
    {"Label29", Kind::Label, {384, 216, 286, 13}},
    {"Label20", Kind::Label, {384, 240, 48, 13}},
    {"Edit7", Kind::Edit, {440, 240, 49, 21}, 17},
    {"Label30", Kind::Label, {496, 240, 73, 13}},
    {"Edit12", Kind::Edit, {440, 264, 49, 21}, 18},
    {"Label31", Kind::Label, {496, 264, 72, 13}},
    {"Button7", Kind::Button, {632, 240, 75, 25}, 19, &TForm1::Button7Click},

    {"Label32", Kind::Label, {384, 320, 344, 13}},
    {"Label33", Kind::Label, {384, 336, 341, 13}},
    {"Label34", Kind::Label, {384, 352, 339, 13}},
    {"Label35", Kind::Label, {384, 368, 147, 13}},
    {"Label36", Kind::Label, {384, 392, 53, 13}},
    {"Edit13", Kind::Edit, {440, 392, 49, 21}, 20},
    {"Label37", Kind::Label, {496, 392, 7, 13}},
    {"Edit14", Kind::Edit, {440, 416, 49, 21}, 21},
    {"Label38", Kind::Label, {496, 416, 7, 13}},
    {"Edit15", Kind::Edit, {440, 440, 49, 21}, 22},
    {"Label39", Kind::Label, {496, 440, 7, 13}},
    {"Button8", Kind::Button, {632, 400, 75, 25}, 23, &TForm1::Button8Click},

    {"MainMenu1", Kind::MenuBar},
    {"Programas1", Kind::Menu, {}, NoTab, nullptr, "MainMenu1", "Programas"},
    {"Bivalo1", Kind::MenuItem, {}, NoTab, &TForm1::Bivalo1Click, "Programas1", "Bivalo"},
    {"Trivalo1", Kind::MenuItem, {}, NoTab, &TForm1::Trivalo1Click, "Programas1", "Trivalo"},
});

}  // namespace quiz
