#include "win32/look.h"

// Std
#include <cwchar>
#include <string>

// Project
#include "win32/text.h"
#include "win32/twips.h"

namespace win32 {
namespace {

Font makeFont(const wchar_t *family, int height)
{
    LOGFONTW font{};
    // A negative height is the em's, as a font's size in pixels is.
    font.lfHeight = -height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    wcsncpy(font.lfFaceName, family, LF_FACESIZE - 1);
    return Font(CreateFontIndirectW(&font));
}

int CALLBACK noteFamily(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found)
{
    *reinterpret_cast<bool *>(found) = true;
    return 0;  // one is enough
}

bool installed(const std::wstring &family)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, family.c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

Font dialogFont(int dpi) { return makeFont(L"MS Shell Dlg 2", MulDiv(8, dpi, 72)); }

Font faceFont(const session::FontFace &face, int dpi)
{
    // The system's own stand-in for a missing Verdana is too wide for the
    // credit's box.
    const std::wstring family = widen(face.family);
    const std::wstring chosen = installed(family) ? family : widen(face.standIn);
    return makeFont(chosen.c_str(), scaledPixels(face.pixelHeight, dpi));
}

} // namespace win32
