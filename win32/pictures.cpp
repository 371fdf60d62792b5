/*
 * Finds pictures in the module's resources and paints them by two separate routes. The PNG
 * pictures go through GDI+: drawPicture() asks picture(), which starts GDI+ if need be, decodes on
 * first use and keeps the result in file-level globals until PictureLibrary is destroyed. The
 * splash bitmap and the icon go through LoadImageW and plain GDI, and work without GDI+.
 */
#include "win32/pictures.h"

// Std
#include <algorithm>
#include <cstring>
#include <memory>

// System
#include <objidl.h>
#include <gdiplus.h>

// Project
#include "win32/resource_ids.h"

namespace win32 {
namespace {

HINSTANCE module() { return GetModuleHandleW(nullptr); }

const wchar_t *resourceName(int id) { return MAKEINTRESOURCEW(id); }

// A PNG of the resources, decoded. GDI+ reads the picture's bytes from its
// stream for as long as the picture lives, so the stream stays with it.
struct Decoded {
    IStream *stream = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> bitmap;

    // The members would be destroyed after this body, too late for the Release() in it, so the
    // bitmap is dropped by hand while its stream still exists.
    ~Decoded()
    {
        bitmap.reset();
        if (stream)
            stream->Release();
    }
};

// The result itself is not null: a missing resource or a failed decode leaves its bitmap empty.
// picture() keeps that result too, so a failure is not tried again at the next paint.
std::unique_ptr<Decoded> decode(int id)
{
    auto decoded = std::make_unique<Decoded>();
    HRSRC found = FindResourceW(module(), resourceName(id), resourceName(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(module(), found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = found ? SizeofResource(module(), found) : 0;
    if (!bytes || size == 0)
        return decoded;
    // CreateStreamOnHGlobal needs a movable global block, which resource memory is not, hence the
    // copy.
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!copy)
        return decoded;
    std::memcpy(GlobalLock(copy), bytes, size);
    GlobalUnlock(copy);
    // TRUE hands the block to the stream, whose last Release() frees it; if the call fails, the
    // block is still ours to free.
    if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &decoded->stream))) {
        GlobalFree(copy);
        return decoded;
    }
    decoded->bitmap.reset(Gdiplus::Bitmap::FromStream(decoded->stream));
    if (decoded->bitmap && decoded->bitmap->GetLastStatus() != Gdiplus::Ok)
        decoded->bitmap.reset();
    return decoded;
}

// GDI+ once started (0 before, and where it could not start); the About and
// Info pictures once decoded, which go before GDI+ ends.
ULONG_PTR g_gdiplus = 0;
// Records the attempt and not its success, so a start that failed is not repeated at each paint.
bool g_gdiplusTried = false;
std::unique_ptr<Decoded> g_about;
std::unique_ptr<Decoded> g_info;

bool startGdiplus()
{
    if (!g_gdiplusTried) {
        g_gdiplusTried = true;
        const Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&g_gdiplus, &input, nullptr) != Gdiplus::Ok)
            g_gdiplus = 0;
    }
    return g_gdiplus != 0;
}

Gdiplus::Bitmap *picture(session::Art art)
{
    if (!startGdiplus())
        return nullptr;
    switch (art) {
    case session::Art::About:
        if (!g_about)
            g_about = decode(VLM_IDR_ABOUT);
        return g_about->bitmap.get();
    case session::Art::Info:
        if (!g_info)
            g_info = decode(VLM_IDR_INFO);
        return g_info->bitmap.get();
    default:
        return nullptr;
    }
}

} // namespace

PictureLibrary::~PictureLibrary()
{
    g_about.reset();
    g_info.reset();
    if (g_gdiplus)
        Gdiplus::GdiplusShutdown(g_gdiplus);
    g_gdiplus = 0;
    g_gdiplusTried = false;
}

void drawPicture(HDC dc, session::Art art, const RECT &box)
{
    Gdiplus::Bitmap *bitmap = picture(art);
    if (!bitmap)
        return;
    Gdiplus::Graphics graphics(dc);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    // Without it, the edges would blend with nothing and fade.
    Gdiplus::ImageAttributes edges;
    edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    const Gdiplus::Rect target(box.left, box.top, box.right - box.left, box.bottom - box.top);
    graphics.DrawImage(bitmap, target, 0, 0, static_cast<INT>(bitmap->GetWidth()), static_cast<INT>(bitmap->GetHeight()),
                       Gdiplus::UnitPixel, &edges);
}

void drawBackdrop(HDC dc, session::Art art, POINT at, int dpi)
{
    if (art != session::Art::SplashArt)
        return;
    // Loaded on the first call and kept; a failed load is kept as null, and later calls then draw
    // nothing.
    static HBITMAP const bitmap = static_cast<HBITMAP>(
        LoadImageW(module(), resourceName(VLM_IDB_SPLASH), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info))
        return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    if (dpi == session::kLayoutDpi) {
        BitBlt(dc, at.x, at.y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        // Scaled from the layout's 96 dpi: at 144 dpi a bitmap 300 pixels wide covers MulDiv(300,
        // 144, 96) = 450.
        StretchBlt(dc, at.x, at.y, MulDiv(info.bmWidth, dpi, session::kLayoutDpi),
                   MulDiv(info.bmHeight, dpi, session::kLayoutDpi), source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

HICON loadIcon(session::Art art, int size)
{
    if (art != session::Art::ProgramIcon)
        return nullptr;
    return static_cast<HICON>(LoadImageW(module(), resourceName(VLM_IDI_PROGRAM), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

} // namespace win32
