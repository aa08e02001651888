// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm2_layout.h"

#include <array>

using namespace platform;

// A table laid out by hand, one control to a row.
// clang-format off
namespace {

// Describes the quiz window purely as constant data: shared colours and fonts, one record for the
// window and a table with a row for each control. frm2 passes both to platform::Form through the
// two functions at the end and later finds its controls by the names written here. The fifteen
// hidden img portraits are a picture store: a draw copies the picture of one of them into imgRnd,
// the last row. Names, indices and row order are therefore relied on elsewhere and are not free to
// change.
constexpr OleColour blue = 0x00FF0000;
// The bytes run blue, green, red from the high end, the reverse of the usual web notation: orange,
// 0x000080FF, is red 255, green 128, blue 0.
constexpr OleColour darkBlue = 0x00C00000;
constexpr OleColour orange = 0x000080FF;
constexpr OleColour white = 0x00FFFFFF;
constexpr OleColour lightYellow = 0x0080FFFF;
constexpr OleColour lightGreen = 0x00C0FFC0;
constexpr OleColour green = 0x0000FF00;

constexpr FontSpec windowFont{u"MS Sans Serif", 8.25, 700};
constexpr FontSpec captionFont{u"MS Sans Serif", 9.75, 700};
// Differs from windowFont only in the last value; txtOtv alone uses it, so the typed surname looks
// lighter than the captions.
constexpr FontSpec answerFont{u"MS Sans Serif", 8.25, 400};
constexpr FontSpec centuryFont{u"Century", 9.75, 700};

// A hidden portrait of the portrait set.
constexpr ControlSpec portrait(qint16 n, Twips place, bool stretch, QStringView resource)
{
    // The index n is what ties a portrait to its surname: frm2 uses the same number for
    // img().item() and for answerKey(). The position of the row in the table plays no part in
    // that.
    return {.kind = ControlKind::Image, .name = u"img", .index = n, .place = place,
            .picture = {resource}, .stretch = stretch, .visible = false};
}

// Designated initialisers must follow the order in which FormSpec declares its members, and a
// member left out takes its default. Sizes are in twips, 1440 to the inch, so at 96 dpi the client
// area of 13335 by 8475 is 889 by 565 pixels.
const FormSpec window{
    .name = u"frm2",
    .caption = u"Тавролин",
    .borderStyle = BorderStyle::FixedSingle,
    .clientArea = {150, 150, 13335, 8475},
    .startUpPosition = StartUpPosition::CenterOwner,
    .backColour = green,
    .foreColour = orange,
    .fillColour = blue,
    .picture = {u":/pictures/backpack.ico", 64},
    .icon = {u":/pictures/magnifier.ico"},
    .font = windowFont,
    .mousePointer = MousePointer::Icon,
    .drawMode = 6,
    .drawStyle = 5,
    .scaleMode = 4,
};

// The 28 rows are the fifteen portraits and thirteen other controls. An extra row fails to compile
// until the count is raised, but a missing one leaves an empty record at the end without any
// error. Each name and kind must match the accessor in frm2.h. The tabIndex values also link
// labels to controls for assistive technology, a label naming the control after it: Label1 at 0
// names txtOtv at 1, and Label2 at 2 names lblRezult at 3.
const std::array<ControlSpec, 28> controls{{
    {.kind = ControlKind::CheckBox, .name = u"Check3", .place = {1560, 7440, 1455, 735},
     .caption = u"Регистрация", .toolTip = u"Зарегистрируйтесь в нашем проекте.",
     .backColour = orange, .foreColour = white, .style = ButtonStyle::Graphical, .tabIndex = 6},
    {.kind = ControlKind::CheckBox, .name = u"Check2", .place = {8760, 7440, 1575, 735},
     .caption = u"Проверь себя", .backColour = blue, .foreColour = white, .font = centuryFont,
     .style = ButtonStyle::Graphical, .tabIndex = 5},
    {.kind = ControlKind::CheckBox, .name = u"Check1", .place = {1320, 240, 2295, 735},
     .caption = u"Выбери картинку", .backColour = lightYellow, .foreColour = blue,
     .style = ButtonStyle::Graphical, .tabIndex = 4},
    {.kind = ControlKind::TextBox, .name = u"txtOtv", .place = {840, 6240, 3015, 615},
     .toolTip = u"Введите фамилию  с заглавной буквы", .backColour = system_colour::Window,
     .foreColour = system_colour::WindowText, .font = answerFont, .alignment = Alignment::Centre, .tabIndex = 1},
    {.kind = ControlKind::Image, .name = u"Image1", .place = {4320, 0, 9060, 5895},
     .picture = {u":/pictures/collage.jpg"}, .stretch = true},
    {.kind = ControlKind::Shape, .name = u"Shape1", .index = 1, .place = {1200, 120, 2535, 975},
     .shape = ShapeKind::RoundedRectangle, .fillColour = blue, .borderColour = system_colour::WindowText},
    portrait(15, {600, 1320, 3495, 4335}, true, u":/pictures/portrait15.jpg"),
    portrait(14, {720, 1440, 3405, 4425}, true, u":/pictures/portrait14.jpg"),
    portrait(13, {840, 1560, 3255, 4215}, true, u":/pictures/portrait13.jpg"),
    portrait(12, {600, 1320, 3375, 4695}, true, u":/pictures/portrait12.jpg"),
    portrait(11, {720, 1440, 3255, 4455}, true, u":/pictures/portrait11.jpg"),
    portrait(10, {600, 1560, 3375, 4215}, true, u":/pictures/portrait10.jpg"),
    portrait(9, {840, 1560, 3135, 4335}, true, u":/pictures/portrait09.jpg"),
    {.kind = ControlKind::Image, .name = u"Image2", .place = {4680, 6120, 1935, 1095},
     .picture = {u":/pictures/calendar.ico", 256}, .stretch = true},
    portrait(8, {840, 1440, 3345, 4500}, true, u":/pictures/portrait08.jpg"),
    portrait(7, {600, 1320, 3405, 4800}, true, u":/pictures/portrait07.jpg"),
    portrait(6, {600, 1320, 3570, 4695}, true, u":/pictures/portrait06.jpg"),
    portrait(5, {720, 1440, 3060, 4245}, true, u":/pictures/portrait05.jpg"),
    portrait(4, {960, 1800, 3000, 3600}, false, u":/pictures/portrait04.jpg"),
    portrait(3, {720, 1800, 3495, 3525}, false, u":/pictures/portrait03.jpg"),
    portrait(2, {600, 1440, 3270, 4470}, false, u":/pictures/portrait02.jpg"),
    portrait(1, {720, 1440, 3525, 4440}, false, u":/pictures/portrait01.jpg"),
    {.kind = ControlKind::Shape, .name = u"Shape3", .place = {1080, 7320, 2415, 975},
     .shape = ShapeKind::Oval, .fillColour = orange, .borderColour = white},
    {.kind = ControlKind::Shape, .name = u"Shape2", .place = {8280, 7320, 2535, 975},
     .shape = ShapeKind::Oval, .fillColour = blue, .borderColour = system_colour::WindowText},
    {.kind = ControlKind::Label, .name = u"lblRezult", .place = {7680, 6240, 3375, 615},
     .backColour = system_colour::HighlightText, .foreColour = darkBlue, .alignment = Alignment::Centre,
     .backStyle = BackStyle::Opaque, .tabIndex = 3},
    {.kind = ControlKind::Label, .name = u"Label2", .place = {8520, 6960, 1815, 495},
     .caption = u"Результат", .foreColour = darkBlue, .font = captionFont, .alignment = Alignment::Centre,
     .backStyle = BackStyle::Transparent, .tabIndex = 2},
    {.kind = ControlKind::Label, .name = u"Label1", .place = {1080, 6960, 2295, 975},
     .caption = u"Введите фамилию", .backColour = lightGreen, .foreColour = blue, .font = captionFont,
     .alignment = Alignment::Centre, .backStyle = BackStyle::Transparent, .tabIndex = 0},
    {.kind = ControlKind::Image, .name = u"imgRnd", .place = {600, 1440, 3615, 4455}, .stretch = true},
}};

} // namespace
// clang-format on

const FormSpec &frm2Definition()
{
    // Refers to an object with static storage, so the reference stays valid after the call.
    return window;
}

std::span<const ControlSpec> frm2Controls()
{
    // The span copies nothing; it views the static table, whose rows in turn point at string
    // literals, so callers may keep it.
    return controls;
}
