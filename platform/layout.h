// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stored definition of a form: plain data that Form reads when it creates
// the window and its controls. Places and sizes are in twips, colours in the
// 0x00BBGGRR form (0x800000nn: system colour nn), texts as the user sees them.
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace platform {

using OleColour = quint32;

namespace system_colour {
inline constexpr OleColour ButtonFace = 0x8000000F;
inline constexpr OleColour ButtonText = 0x80000012;
inline constexpr OleColour Window = 0x80000005;
inline constexpr OleColour WindowText = 0x80000008;
inline constexpr OleColour HighlightText = 0x8000000E;
} // namespace system_colour

inline constexpr int twipsPerPixel = 15; // at 96 dots per inch

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FontSpec {
    QStringView family{};
    double points = 8.25;
    int weight = 400;
    int charset = 204; // Cyrillic
};

// A picture from the resources; for an icon file, the image of that size.
struct PictureSpec {
    QStringView resource{};
    int iconImageSize = 0;
};

enum class ControlKind { CheckBox, TextBox, Label, Image, Shape };
enum class Alignment { Left = 0, Right = 1, Centre = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class ShapeKind { Rectangle = 0, Oval = 2, RoundedRectangle = 4 };
enum class ButtonStyle { Standard = 0, Graphical = 1 };

struct ControlSpec {
    ControlKind kind = ControlKind::Image;
    QStringView name{};
    qint16 index = -1; // its index in a control array, or -1
    Twips place{};
    QStringView caption{};
    QStringView toolTip{};
    OleColour backColour = system_colour::ButtonFace;
    OleColour foreColour = system_colour::ButtonText;
    std::optional<FontSpec> font{}; // none: the form's font
    Alignment alignment = Alignment::Left;
    BackStyle backStyle = BackStyle::Opaque;
    ButtonStyle style = ButtonStyle::Standard;
    ShapeKind shape = ShapeKind::Rectangle;
    OleColour fillColour = 0;
    OleColour borderColour = system_colour::WindowText;
    PictureSpec picture{};
    bool stretch = false;
    bool visible = true;
    int tabIndex = -1; // -1: the control takes no place in the tab order
};

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2 };
enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2 };
enum class MousePointer { Default = 0, Arrow = 1, Icon = 4 };

struct FormSpec {
    QStringView name{};
    QStringView caption{};
    BorderStyle borderStyle = BorderStyle::Sizable;
    Twips clientArea{};
    StartUpPosition startUpPosition = StartUpPosition::Manual;
    OleColour backColour = system_colour::ButtonFace;
    OleColour foreColour = system_colour::ButtonText;
    OleColour fillColour = 0;
    PictureSpec picture{};
    PictureSpec icon{};
    FontSpec font{};
    MousePointer mousePointer = MousePointer::Default;
    // What code drawing on the form would use; nothing here draws on it.
    int drawMode = 13;
    int drawStyle = 0;
    int scaleMode = 1;
};

} // namespace platform
