#pragma once

// Where the windows put their controls, in pixels, worked out by hand from the
// twips of the windows' design and written out in full, never computed by the
// window code under test. Fifteen twips make one pixel; each value is rounded
// to the nearest pixel (halves away from zero), and a control inside a frame
// stands at the frame's pixels plus its own. Each row's comment gives the
// twips it was worked out from. The window tests take every pixel rectangle
// from here; the end-to-end scripts read this same table
// (tests/e2e/hand_geometry.py), so a click names its control instead of four
// numbers.

// Std
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support::hand {

// A window's client area (under the menu bar, inside any frame), in pixels.
struct ClientSize {
    const char *window;
    int width;
    int height;
};

// A control's rectangle in its window's client area, in pixels.
struct ControlRect {
    const char *window;
    const char *control;
    int left;
    int top;
    int width;
    int height;
};

// Table rows: keep each on one line, in these forms; hand_geometry.py reads them.
inline constexpr ClientSize kClientSizes[] = {
    {"Form1", 208, 152},      // 3120 x 2280: the splash
    {"Form2", 704, 240},      // 10560 x 3600: the main window
    {"Form4", 169, 183},      // 2535 x 2745: the magic level editor
    {"frmAbout", 382, 237},   // 5730 x 3555: About
    {"frmAbout1", 382, 237},  // 5730 x 3555: Info
};

// The main window's controls by object name, and the pictures of About and Info.
inline constexpr ControlRect kControls[] = {
    // The four character frames, left to right: characters 1 to 4.
    {"Form2", "Frame2", 8, 0, 167, 209},            // 120, 0, 2505, 3135
    {"Form2", "Frame4", 182, 0, 167, 209},          // 2730, 0, 2505, 3135
    {"Form2", "Frame5", 356, 0, 167, 209},          // 5340, 0, 2505, 3135
    {"Form2", "Frame6", 530, 0, 167, 209},          // 7950, 0, 2505, 3135
    // Character 1's panel: each control, then each label.
    {"Form2", "C1Class", 82, 10, 89, 21},           // 1110, 150, 1335, 315 in a frame at 120, 0
    {"Form2", "C1HPTXT", 82, 32, 40, 19},           // 1110, 480, 600, 285 in a frame at 120, 0
    {"Form2", "C1StrTXT", 82, 52, 40, 19},          // 1110, 780, 600, 285 in a frame at 120, 0
    {"Form2", "C1AgilTXT", 82, 72, 40, 19},         // 1110, 1080, 600, 285 in a frame at 120, 0
    {"Form2", "C1IntTXT", 82, 92, 40, 19},          // 1110, 1380, 600, 285 in a frame at 120, 0
    {"Form2", "C1VitTXT", 82, 112, 40, 19},         // 1110, 1680, 600, 285 in a frame at 120, 0
    {"Form2", "C1LuckTXT", 82, 132, 40, 19},        // 1110, 1980, 600, 285 in a frame at 120, 0
    {"Form2", "C1LvlTXT", 82, 152, 40, 19},         // 1110, 2280, 600, 285 in a frame at 120, 0
    {"Form2", "C1ExpMAX", 82, 172, 87, 15},         // 1110, 2580, 1305, 225 in a frame at 120, 0
    {"Form2", "C1MagicE", 82, 188, 87, 17},         // 1110, 2820, 1305, 255 in a frame at 120, 0
    {"Form2", "C1ClassLabel", 16, 12, 67, 15},      // 120, 180, 1005, 225 in a frame at 120, 0
    {"Form2", "C1HPTXTLabel", 14, 34, 67, 15},      // 90, 510, 1000, 225 in a frame at 120, 0
    {"Form2", "C1StrTXTLabel", 14, 54, 67, 15},     // 90, 810, 1005, 225 in a frame at 120, 0
    {"Form2", "C1AgilTXTLabel", 14, 74, 67, 15},    // 90, 1110, 1005, 225 in a frame at 120, 0
    {"Form2", "C1IntTXTLabel", 14, 94, 67, 15},     // 90, 1410, 1005, 225 in a frame at 120, 0
    {"Form2", "C1VitTXTLabel", 14, 114, 67, 15},    // 90, 1710, 1005, 225 in a frame at 120, 0
    {"Form2", "C1LuckTXTLabel", 14, 134, 67, 15},   // 90, 2010, 1005, 225 in a frame at 120, 0
    {"Form2", "C1LvlTXTLabel", 14, 154, 67, 15},    // 90, 2310, 1005, 225 in a frame at 120, 0
    {"Form2", "C1ExpMAXLabel", 14, 172, 67, 15},    // 90, 2580, 1005, 225 in a frame at 120, 0
    {"Form2", "C1MagicELabel", 14, 188, 67, 15},    // 90, 2820, 1005, 225 in a frame at 120, 0
    // Character 2's panel: each control, then each label.
    {"Form2", "C2Class", 256, 10, 89, 21},          // 1110, 150, 1335, 315 in a frame at 2730, 0
    {"Form2", "C2HPTXT", 256, 32, 40, 19},          // 1110, 480, 600, 285 in a frame at 2730, 0
    {"Form2", "C2StrTXT", 256, 52, 40, 19},         // 1110, 780, 600, 285 in a frame at 2730, 0
    {"Form2", "C2AgilTXT", 256, 72, 40, 19},        // 1110, 1080, 600, 285 in a frame at 2730, 0
    {"Form2", "C2IntTXT", 256, 92, 40, 19},         // 1110, 1380, 600, 285 in a frame at 2730, 0
    {"Form2", "C2VitTXT", 256, 112, 40, 19},        // 1110, 1680, 600, 285 in a frame at 2730, 0
    {"Form2", "C2LuckTXT", 256, 132, 40, 19},       // 1110, 1980, 600, 285 in a frame at 2730, 0
    {"Form2", "C2LvlTXT", 256, 152, 40, 19},        // 1110, 2280, 600, 285 in a frame at 2730, 0
    {"Form2", "C2ExpMAX", 256, 172, 87, 15},        // 1110, 2580, 1305, 225 in a frame at 2730, 0
    {"Form2", "C2MagicE", 256, 188, 87, 17},        // 1110, 2820, 1305, 255 in a frame at 2730, 0
    {"Form2", "C2ClassLabel", 188, 12, 67, 15},     // 90, 180, 1000, 225 in a frame at 2730, 0
    {"Form2", "C2HPTXTLabel", 188, 34, 67, 15},     // 90, 510, 1000, 225 in a frame at 2730, 0
    {"Form2", "C2StrTXTLabel", 188, 54, 67, 15},    // 90, 810, 1005, 225 in a frame at 2730, 0
    {"Form2", "C2AgilTXTLabel", 188, 74, 67, 15},   // 90, 1110, 1005, 225 in a frame at 2730, 0
    {"Form2", "C2IntTXTLabel", 188, 94, 67, 15},    // 90, 1410, 1005, 225 in a frame at 2730, 0
    {"Form2", "C2VitTXTLabel", 188, 114, 67, 15},   // 90, 1710, 1005, 225 in a frame at 2730, 0
    {"Form2", "C2LuckTXTLabel", 188, 134, 67, 15},  // 90, 2010, 1005, 225 in a frame at 2730, 0
    {"Form2", "C2LvlTXTLabel", 188, 154, 67, 15},   // 90, 2310, 1005, 225 in a frame at 2730, 0
    {"Form2", "C2ExpMAXLabel", 188, 172, 67, 15},   // 90, 2580, 1005, 225 in a frame at 2730, 0
    {"Form2", "C2MagicELabel", 188, 188, 67, 15},   // 90, 2820, 1005, 225 in a frame at 2730, 0
    // Character 3's panel: each control, then each label.
    {"Form2", "C3Class", 430, 10, 89, 21},          // 1110, 150, 1335, 315 in a frame at 5340, 0
    {"Form2", "C3HPTXT", 430, 32, 40, 19},          // 1110, 480, 600, 285 in a frame at 5340, 0
    {"Form2", "C3StrTXT", 430, 52, 40, 19},         // 1110, 780, 600, 285 in a frame at 5340, 0
    {"Form2", "C3AgilTXT", 430, 72, 40, 19},        // 1110, 1080, 600, 285 in a frame at 5340, 0
    {"Form2", "C3IntTXT", 430, 92, 40, 19},         // 1110, 1380, 600, 285 in a frame at 5340, 0
    {"Form2", "C3VitTXT", 430, 112, 40, 19},        // 1110, 1680, 600, 285 in a frame at 5340, 0
    {"Form2", "C3LuckTXT", 430, 132, 40, 19},       // 1110, 1980, 600, 285 in a frame at 5340, 0
    {"Form2", "C3LvlTXT", 430, 152, 40, 19},        // 1110, 2280, 600, 285 in a frame at 5340, 0
    {"Form2", "C3ExpMAX", 430, 172, 87, 15},        // 1110, 2580, 1305, 225 in a frame at 5340, 0
    {"Form2", "C3MagicE", 430, 188, 87, 17},        // 1110, 2820, 1305, 255 in a frame at 5340, 0
    {"Form2", "C3ClassLabel", 362, 12, 67, 15},     // 90, 180, 1000, 225 in a frame at 5340, 0
    {"Form2", "C3HPTXTLabel", 362, 34, 67, 15},     // 90, 510, 1000, 225 in a frame at 5340, 0
    {"Form2", "C3StrTXTLabel", 362, 54, 67, 15},    // 90, 810, 1005, 225 in a frame at 5340, 0
    {"Form2", "C3AgilTXTLabel", 362, 74, 67, 15},   // 90, 1110, 1005, 225 in a frame at 5340, 0
    {"Form2", "C3IntTXTLabel", 362, 94, 67, 15},    // 90, 1410, 1005, 225 in a frame at 5340, 0
    {"Form2", "C3VitTXTLabel", 362, 114, 67, 15},   // 90, 1710, 1005, 225 in a frame at 5340, 0
    {"Form2", "C3LuckTXTLabel", 362, 134, 67, 15},  // 90, 2010, 1005, 225 in a frame at 5340, 0
    {"Form2", "C3LvlTXTLabel", 362, 154, 67, 15},   // 90, 2310, 1005, 225 in a frame at 5340, 0
    {"Form2", "C3ExpMAXLabel", 362, 172, 67, 15},   // 90, 2580, 1005, 225 in a frame at 5340, 0
    {"Form2", "C3MagicELabel", 362, 188, 67, 15},   // 90, 2820, 1005, 225 in a frame at 5340, 0
    // Character 4's panel: each control, then each label.
    {"Form2", "C4Class", 604, 10, 89, 21},          // 1110, 150, 1335, 315 in a frame at 7950, 0
    {"Form2", "C4HPTXT", 604, 32, 40, 19},          // 1110, 480, 600, 285 in a frame at 7950, 0
    {"Form2", "C4StrTXT", 604, 52, 40, 19},         // 1110, 780, 600, 285 in a frame at 7950, 0
    {"Form2", "C4AgilTXT", 604, 72, 40, 19},        // 1110, 1080, 600, 285 in a frame at 7950, 0
    {"Form2", "C4IntTXT", 604, 92, 40, 19},         // 1110, 1380, 600, 285 in a frame at 7950, 0
    {"Form2", "C4VitTXT", 604, 112, 40, 19},        // 1110, 1680, 600, 285 in a frame at 7950, 0
    {"Form2", "C4LuckTXT", 604, 132, 40, 19},       // 1110, 1980, 600, 285 in a frame at 7950, 0
    {"Form2", "C4LvlTXT", 604, 152, 40, 19},        // 1110, 2280, 600, 285 in a frame at 7950, 0
    {"Form2", "C4ExpMAX", 604, 172, 87, 15},        // 1110, 2580, 1305, 225 in a frame at 7950, 0
    {"Form2", "C4MagicE", 604, 188, 87, 17},        // 1110, 2820, 1305, 255 in a frame at 7950, 0
    {"Form2", "C4ClassLabel", 536, 12, 67, 15},     // 90, 180, 1000, 225 in a frame at 7950, 0
    {"Form2", "C4HPTXTLabel", 536, 34, 67, 15},     // 90, 510, 1000, 225 in a frame at 7950, 0
    {"Form2", "C4StrTXTLabel", 536, 54, 67, 15},    // 90, 810, 1005, 225 in a frame at 7950, 0
    {"Form2", "C4AgilTXTLabel", 536, 74, 67, 15},   // 90, 1110, 1005, 225 in a frame at 7950, 0
    {"Form2", "C4IntTXTLabel", 536, 94, 67, 15},    // 90, 1410, 1005, 225 in a frame at 7950, 0
    {"Form2", "C4VitTXTLabel", 536, 114, 67, 15},   // 90, 1710, 1005, 225 in a frame at 7950, 0
    {"Form2", "C4LuckTXTLabel", 536, 134, 67, 15},  // 90, 2010, 1005, 225 in a frame at 7950, 0
    {"Form2", "C4LvlTXTLabel", 536, 154, 67, 15},   // 90, 2310, 1005, 225 in a frame at 7950, 0
    {"Form2", "C4ExpMAXLabel", 536, 172, 67, 15},   // 90, 2580, 1005, 225 in a frame at 7950, 0
    {"Form2", "C4MagicELabel", 536, 188, 67, 15},   // 90, 2820, 1005, 225 in a frame at 7950, 0
    // The credit line and the four buttons under the panels.
    {"Form2", "Label10", 8, 214, 160, 13},          // 120, 3210, 2400, 195
    {"Form2", "MaxStepsCMD", 400, 216, 75, 17},     // 6000, 3240, 1125, 255
    {"Form2", "MaxGPCMD", 474, 216, 75, 17},        // 7110, 3240, 1125, 255
    {"Form2", "OpenCMD", 548, 216, 75, 17},         // 8220, 3240, 1125, 255
    {"Form2", "Save", 622, 216, 75, 17},            // 9330, 3240, 1125, 255
    // The selected-character group, below the client area: never seen.
    {"Form2", "Frame1", 218, 286, 87, 73},          // 3270, 4290, 1305, 1095
    {"Form2", "C1", 224, 298, 77, 13},              // 90, 180, 1155, 195 in a frame at 3270, 4290
    {"Form2", "C2", 224, 312, 77, 13},              // 90, 390, 1155, 195 in a frame at 3270, 4290
    {"Form2", "C3", 224, 326, 77, 13},              // 90, 600, 1155, 195 in a frame at 3270, 4290
    {"Form2", "C4", 224, 340, 77, 13},              // 90, 810, 1155, 195 in a frame at 3270, 4290
    // About and Info: the picture, stretched to its box.
    {"frmAbout", "Image1", 2, 8, 64, 64},           // 30, 120, 960, 960
    {"frmAbout1", "Image1", 8, 10, 64, 64},         // 120, 150, 960, 960
};

// The top row of About's and Info's etched rule: its grey line, drawn at
// 2445 twips in About and 2805 in Info; the white line lies below it.
inline constexpr int kAboutRuleTop = 163;
inline constexpr int kInfoRuleTop = 187;

// Window `window`'s client size; throws for a window the table lacks.
inline ClientSize clientSize(std::string_view window)
{
    const auto *found = std::find_if(std::begin(kClientSizes), std::end(kClientSizes),
                                     [window](const ClientSize &size) { return window == size.window; });
    if (found == std::end(kClientSizes))
        throw std::out_of_range("no hand-worked client size for " + std::string(window));
    return *found;
}

// Control `control` of window `window`; throws for one the table lacks.
inline ControlRect controlRect(std::string_view window, std::string_view control)
{
    const auto *found = std::find_if(std::begin(kControls), std::end(kControls), [window, control](const ControlRect &rect) {
        return window == rect.window && control == rect.control;
    });
    if (found == std::end(kControls))
        throw std::out_of_range("no hand-worked rectangle for " + std::string(window) + " " + std::string(control));
    return *found;
}

} // namespace testing_support::hand
