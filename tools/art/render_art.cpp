// render_art: draws the pictures of the Velmora WSC Save State Editor.
//
//   render_art <output-folder>
//
// writes icon.png, about.png, info.png (32 x 32, transparent) and splash.bmp
// (219 x 215, 256 colours) into the folder, the desktop icon in every size a
// desktop asks for into its hicolor/ subfolder (NxN.png, and scalable.svg),
// and the same sizes as one Windows icon, velmora.ico, then reads each file
// back and checks it against what the editor's windows and the desktop
// expect.
//
// The 32 x 32 pictures are pixel art kept as character grids in this file, so
// a single pixel can be retouched in a text editor. The splash is painted with
// QPainter and then reduced to a 256-colour palette of our own choosing.
//
// Output must be identical on every run: the stars come from a fixed-seed
// generator, nothing reads the clock, and the resolution stored in the files
// is set explicitly rather than taken from whatever screen Qt thinks it has.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

namespace {

constexpr int kIconSize = 32;

// The sizes of the desktop icon that menus, task bars and software centres
// look for in the hicolor theme.
constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The splash window is 208 x 152 and draws the bitmap unscaled from its
// top-left corner; the bitmap itself is larger, and whatever lies outside the
// window must be the plain light grey the window would show anyway.
constexpr int kSplashWidth = 219;
constexpr int kSplashHeight = 215;
constexpr int kShownWidth = 208;
constexpr int kShownHeight = 152;
const QRgb kWindowGrey = qRgb(192, 192, 192);

// 96 dpi, written into every file so the bytes do not depend on the platform.
constexpr int kDotsPerMeter = 3780;

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "render_art: %s\n", qPrintable(message));
    std::exit(1);
}

// ---------------------------------------------------------------------------
// Pixel art
// ---------------------------------------------------------------------------

struct Ink {
    char key;
    QRgb colour;
};

using Grid = std::array<const char *, kIconSize>;

// '.' is transparent; every other character must be one of the inks.
QImage paintGrid(const char *name, const Grid &rows, const std::vector<Ink> &inks)
{
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < kIconSize; ++y) {
        const char *row = rows[y];
        if (std::strlen(row) != kIconSize)
            fail(QStringLiteral("%1: row %2 is %3 pixels wide, not %4")
                     .arg(name).arg(y).arg(std::strlen(row)).arg(kIconSize));
        for (int x = 0; x < kIconSize; ++x) {
            if (row[x] == '.')
                continue;
            auto ink = std::find_if(inks.begin(), inks.end(),
                                    [&](const Ink &i) { return i.key == row[x]; });
            if (ink == inks.end())
                fail(QStringLiteral("%1: no ink '%2' (row %3, column %4)")
                         .arg(name).arg(QChar(row[x])).arg(y).arg(x));
            image.setPixel(x, y, ink->colour);
        }
    }
    return image;
}

// Window icon: a save cartridge with a crystal on its label, the editor's
// mark on the title bar and the task bar.
QImage drawIcon()
{
    const std::vector<Ink> inks = {
        {'k', qRgb(0x12, 0x14, 0x22)},  // outline
        {'h', qRgb(0x7a, 0x82, 0xa8)},  // lit edge of the shell
        {'b', qRgb(0x4b, 0x52, 0x76)},  // shell
        {'s', qRgb(0x2c, 0x30, 0x4a)},  // shaded edge, grip grooves
        {'G', qRgb(0xa8, 0x74, 0x1c)},  // label frame
        {'g', qRgb(0xf0, 0xc0, 0x48)},  // title stripe
        {'N', qRgb(0x2a, 0x3a, 0x7c)},  // label, upper
        {'n', qRgb(0x1c, 0x26, 0x58)},  // label, lower
        {'w', qRgb(0xff, 0xff, 0xff)},  // glints
        {'l', qRgb(0xa8, 0xf0, 0xff)},  // crystal, lit face
        {'c', qRgb(0x3c, 0xc4, 0xec)},  // crystal
        {'C', qRgb(0x1c, 0x7c, 0xc0)},  // crystal, turned face
        {'d', qRgb(0x12, 0x48, 0x88)},  // crystal, dark face
    };
    const Grid rows = {
        "................................",
        "....kkkkkkkkkkkkkkkkkkkk........",
        "....khhhhhhhhhhhhhhhhhhhk.......",
        "....khbbbbbbbbbbbbbbbbbbbk......",
        "....khbbbbbbbbbbbbbbbbbbbbk.....",
        "....khbGGGGGGGGGGGGGGGGGGbsk....",
        "....khbGNNNNNNNNNNNNNNNNGbsk....",
        "....khbGNNNNNNNlCNNNNNNNGbsk....",
        "....khbGNlNNNNllcCNNNNNNGbsk....",
        "....khbGlwlNNlwlcCCNNNNNGbsk....",
        "....khbGNlNNlllccCCdNNNNGbsk....",
        "....khbGnnnnllcccCCdnnnnGbsk....",
        "....khbGnnnnllcccCCdnnnnGbsk....",
        "....khbGnnnnlccccCCdnnnnGbsk....",
        "....khbGnnnncccccCddnnnnGbsk....",
        "....khbGnnnnncccCddnnlnnGbsk....",
        "....khbGnnnnnncCddnnlwlnGbsk....",
        "....khbGnnnnnnnCdnnnnlnnGbsk....",
        "....khbGnnnnnnnnnnnnnnnnGbsk....",
        "....khbGnnggggggggggggnnGbsk....",
        "....khbGnnnnnnnnnnnnnnnnGbsk....",
        "....khbGGGGGGGGGGGGGGGGGGbsk....",
        "....khbbbbbbbbbbbbbbbbbbbbsk....",
        "....khbbssssssssssssssssbbsk....",
        "....khbbhhhhhhhhhhhhhhhhbbsk....",
        "....khbbbbbbbbbbbbbbbbbbbbsk....",
        "....khbbssssssssssssssssbbsk....",
        "....khbbhhhhhhhhhhhhhhhhbbsk....",
        "....khbbbbbbbbbbbbbbbbbbbbsk....",
        "....khsssssssssssssssssssssk....",
        "....kkkkkkkkkkkkkkkkkkkkkkkk....",
        "................................",
    };
    return paintGrid("icon", rows, inks);
}

// About window: a quartered shield with a sword laid over it, the crest of
// the game's kingdom rather than the editor's cartridge mark.
QImage drawAbout()
{
    const std::vector<Ink> inks = {
        {'k', qRgb(0x15, 0x13, 0x20)},  // outline
        {'y', qRgb(0xff, 0xf0, 0xa0)},  // gold, glint
        {'g', qRgb(0xe8, 0xb8, 0x4a)},  // gold
        {'G', qRgb(0xa0, 0x70, 0x1e)},  // gold, shaded
        {'L', qRgb(0x4c, 0x7c, 0xe4)},  // field, lit quarter
        {'B', qRgb(0x2a, 0x50, 0xb4)},  // field
        {'D', qRgb(0x1a, 0x2e, 0x72)},  // field, shaded
        {'w', qRgb(0xff, 0xff, 0xff)},  // blade ridge
        {'s', qRgb(0xc8, 0xd2, 0xe6)},  // blade
        {'S', qRgb(0x8c, 0x96, 0xb0)},  // blade, shaded
        {'x', qRgb(0x50, 0x58, 0x74)},  // blade edge in shadow
        {'r', qRgb(0x8a, 0x4a, 0x26)},  // grip leather
        {'R', qRgb(0x55, 0x2a, 0x14)},  // grip leather, shaded
        {'p', qRgb(0xe8, 0x3a, 0x48)},  // pommel ruby
        {'P', qRgb(0x92, 0x18, 0x2a)},  // pommel ruby, shaded
        {'c', qRgb(0x7c, 0xe8, 0xff)},  // crossguard crystal
        {'C', qRgb(0x1c, 0x88, 0xc8)},  // crossguard crystal, shaded
    };
    const Grid rows = {
        "...............kk...............",
        "..............kpyk..............",
        "..............kpPk..............",
        "....kkkkkkkkkkkPPkkkkkkkkkkk....",
        "....kgggggggggkrRkGGGGGGGGGk....",
        "....kgDDDDDDDDkRrkDDDDDDDDGk....",
        "....kgDLLLLLLLkrRkBBBBBBBDGk....",
        "....kgDLLLLLLLkRrkBBBBBBBDGk....",
        "....kgDLLLLLLLkrRkBBBBBBBDGk....",
        "....kgDLkkkkkkkkkkkkkkkkBDGk....",
        "....kgDkyggggggwcggggGGkBDGk....",
        "....kgDkgGGGGGgcCGGGGGGkBDGk....",
        "....kgDLkkkkkkkkkkkkkkkkBDGk....",
        "....kgDLLLLLLkswSxkBBBBBBDGk....",
        "....kgDLLLLLLkswSxkBBBBBBDGk....",
        "....kgDLLLLLLkswSxkBBBBBBDGk....",
        "....kgDBBBBBBkswSxkDDDDDDDGk....",
        "....kgDDBBBBBkswSxkDDDDDDDGk....",
        "....kggDBBBBBkswSxkDDDDDDGGk....",
        ".....kgDDBBBBkswSxkDDDDDDGk.....",
        ".....kggDBBBBkswSxkDDDDDGGk.....",
        "......kgDDBBBkswSxkDDDDDGk......",
        "......kggDDBBkswSxkDDDDGGk......",
        ".......kggDDBkswSxkDDDGGk.......",
        "........kggDDkswSxkDDGGk........",
        ".........kggDkswSxkDGGk.........",
        "..........kggkswSxkGGk..........",
        "...........kggkwSkGGk...........",
        "............kgkSxkGk............",
        ".............kkkkkk.............",
        "...............kk...............",
        "................................",
    };
    return paintGrid("about", rows, inks);
}

// Info window: an open book whose left page carries a large blue "i", so it
// reads as "information about this save" at a glance.
QImage drawInfo()
{
    const std::vector<Ink> inks = {
        {'k', qRgb(0x1e, 0x14, 0x10)},  // outline
        {'r', qRgb(0x86, 0x50, 0x2c)},  // leather cover
        {'R', qRgb(0x52, 0x2e, 0x18)},  // leather cover, shaded
        {'p', qRgb(0xf8, 0xee, 0xd4)},  // page
        {'P', qRgb(0xdc, 0xca, 0xa0)},  // page, shaded
        {'e', qRgb(0xa8, 0x8a, 0x5a)},  // page edges, gutter
        {'T', qRgb(0x8a, 0x78, 0x64)},  // lines of writing
        {'L', qRgb(0x6c, 0x9c, 0xff)},  // letter, lit side
        {'B', qRgb(0x2a, 0x5a, 0xd4)},  // letter
        {'D', qRgb(0x18, 0x36, 0x8c)},  // letter, shaded side
        {'m', qRgb(0xd8, 0x30, 0x40)},  // ribbon
        {'M', qRgb(0x8a, 0x18, 0x28)},  // ribbon, shaded
    };
    const Grid rows = {
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "..kkkkkk................kkkkkk..",
        ".kPpppppkkkkk......kkkkkpppppPk.",
        "krPppppppppppkkkkkkppppppppppPrk",
        "krPpppppppppppPeePpppppppppppPrk",
        "krPppppLBDppppPeePpTTTTTTTTppPrk",
        "krPppppLBDppppPeePpppppppppppPrk",
        "krPpppppppppppPeePpTTTTTTTTTpPrk",
        "krPpppppppppppPeePpppppppppppPrk",
        "krPpppBLBDppppPeePpTTTTTTpTTpPrk",
        "krPppppLBDppppPeePpppppppppppPrk",
        "krPppppLBDppppPeePpTTTTTTTTTpPrk",
        "krPppppLBDppppPeePpppppppppppPrk",
        "krPppppLBDppppPeePpTTTTpTTTTpPrk",
        "krPppppLBDppppPeePpppppppppppPrk",
        "krPpppBLBDDpppPeePpTTTTTTppppPrk",
        "krPppBBBBDDDppPeePpppppppppppPrk",
        "krPpppppppppppPeePpTTTTTTTpppPrk",
        "kreeeeeeppppppPeemMpppppeeeeeerk",
        "krrrrrrreeeeepPeemMeeeeerrrrrrrk",
        "kRRRRRRRrrrrreeeemMrrrrrRRRRRRRk",
        "kkkkkkkkRRRRRrrrrmMRRRRRkkkkkkkk",
        "........kkkkkRRRRmMkkkkk........",
        ".............kkkkmM.............",
        ".................mM.............",
        ".................mM.............",
        ".................m..............",
        "................................",
    };
    return paintGrid("info", rows, inks);
}

// ---------------------------------------------------------------------------
// Splash
// ---------------------------------------------------------------------------

// Small linear congruential generator: the star field must come out the same
// on every machine and every run, which std::rand does not promise.
class StarDice {
public:
    explicit StarDice(std::uint32_t seed) : state_(seed) {}
    int below(int n)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

QFont requireFont(const QString &family, int pixelSize, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    // A silently substituted font would change the art; refuse instead.
    const QFontInfo info(font);
    if (info.family() != family)
        fail(QStringLiteral("font \"%1\" is not installed (Qt offered \"%2\")")
                 .arg(family, info.family()));
    return font;
}

void paintSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, 112);
    sky.setColorAt(0.00, QColor(0x06, 0x08, 0x22));
    sky.setColorAt(0.40, QColor(0x16, 0x18, 0x4c));
    sky.setColorAt(0.70, QColor(0x3c, 0x26, 0x6a));
    sky.setColorAt(0.88, QColor(0x8c, 0x44, 0x7a));
    sky.setColorAt(1.00, QColor(0xe4, 0x8c, 0x6c));
    p.fillRect(QRect(0, 0, kShownWidth, kShownHeight), sky);
}

void paintStars(QPainter &p)
{
    StarDice dice(0x5e1f0a);
    const QColor tints[] = {QColor(255, 255, 255), QColor(200, 220, 255), QColor(255, 236, 200)};
    for (int i = 0; i < 110; ++i) {
        const int x = 3 + dice.below(kShownWidth - 6);
        const int y = 3 + dice.below(92);
        QColor c = tints[dice.below(3)];
        // Stars fade into the dusk glow near the horizon.
        const double fade = 1.0 - y / 100.0;
        c.setAlpha(static_cast<int>((70 + dice.below(186)) * fade));
        p.fillRect(QRect(x, y, 1, 1), c);
    }

    // A handful of bright, twinkling stars placed by hand to balance the
    // title block.
    const QPoint twinkles[] = {{16, 13}, {62, 8}, {142, 11}, {26, 80}, {164, 76}, {104, 15}};
    for (const QPoint &s : twinkles) {
        p.fillRect(QRect(s.x(), s.y(), 1, 1), QColor(255, 255, 255));
        const QColor near(220, 235, 255, 200), far(180, 200, 255, 90);
        for (int d = 1; d <= 2; ++d) {
            const QColor &c = d == 1 ? near : far;
            p.fillRect(QRect(s.x() - d, s.y(), 1, 1), c);
            p.fillRect(QRect(s.x() + d, s.y(), 1, 1), c);
            p.fillRect(QRect(s.x(), s.y() - d, 1, 1), c);
            p.fillRect(QRect(s.x(), s.y() + d, 1, 1), c);
        }
    }
}

void paintMoon(QPainter &p)
{
    const QPointF centre(185, 20);
    QRadialGradient glow(centre, 26);
    glow.setColorAt(0.0, QColor(255, 240, 210, 70));
    glow.setColorAt(1.0, QColor(255, 240, 210, 0));
    p.fillRect(QRectF(centre.x() - 26, centre.y() - 26, 52, 52), glow);

    QPainterPath disc;
    disc.addEllipse(centre, 9.5, 9.5);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(4.5, -3.0), 8.5, 8.5);
    p.fillPath(disc.subtracted(bite), QColor(0xf6, 0xee, 0xcc));
}

QPainterPath ridge(const std::vector<QPointF> &tops, qreal bottom)
{
    QPainterPath path;
    path.moveTo(tops.front().x(), bottom);
    for (const QPointF &pt : tops)
        path.lineTo(pt);
    path.lineTo(tops.back().x(), bottom);
    path.closeSubpath();
    return path;
}

void paintFarMountains(QPainter &p)
{
    const std::vector<QPointF> peaks = {
        {-2, 100}, {12, 92}, {22, 96}, {38, 82}, {50, 90}, {60, 86}, {74, 96}, {88, 90},
        {100, 98}, {114, 94}, {130, 84}, {142, 91}, {156, 80}, {170, 92}, {182, 88},
        {196, 97}, {210, 90}};
    QLinearGradient shade(0, 80, 0, 124);
    shade.setColorAt(0.0, QColor(0x36, 0x28, 0x68));
    shade.setColorAt(1.0, QColor(0x24, 0x1a, 0x4c));
    p.fillPath(ridge(peaks, kShownHeight), shade);
    // The sun has just set behind the range: its ridge line still glows.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff, 0x9c, 0xb4, 90), 1.0));
    p.drawPolyline(QPolygonF(QVector<QPointF>(peaks.begin(), peaks.end())));
}

void paintSword(QPainter &p)
{
    const qreal cx = 104;
    QRadialGradient aura(QPointF(cx, 104), 40);
    aura.setColorAt(0.0, QColor(140, 230, 255, 130));
    aura.setColorAt(0.45, QColor(90, 170, 255, 45));
    aura.setColorAt(1.0, QColor(90, 170, 255, 0));
    p.fillRect(QRectF(cx - 40, 64, 80, 80), aura);

    const QColor outline(0x0c, 0x0a, 0x1c);

    // Blade: lit left half, shaded right half, meeting at the ridge. Its
    // point is buried in the hill drawn over it afterwards.
    const qreal top = 98, shoulder = 132, point = 138;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xee, 0xfc));
    p.drawPolygon(QPolygonF({{cx - 4, top}, {cx, top}, {cx, point}, {cx - 4, shoulder}}));
    p.setBrush(QColor(0x8c, 0x98, 0xbc));
    p.drawPolygon(QPolygonF({{cx, top}, {cx + 4, top}, {cx + 4, shoulder}, {cx, point}}));
    p.setPen(QPen(QColor(255, 255, 255), 1.0));
    p.drawLine(QPointF(cx - 1.5, top + 2), QPointF(cx - 1.5, shoulder));
    p.setPen(QPen(outline, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{cx - 4, top}, {cx + 4, top}, {cx + 4, shoulder}, {cx, point},
                             {cx - 4, shoulder}}));

    // Grip, wrapped in leather, and the pommel.
    p.setBrush(QColor(0x7a, 0x42, 0x22));
    p.drawRect(QRectF(cx - 2.5, 84, 5, 10));
    p.setPen(QPen(QColor(0x46, 0x22, 0x0e), 1.0));
    for (int y = 86; y <= 92; y += 2)
        p.drawLine(QPointF(cx - 2, y + 0.5), QPointF(cx + 2, y - 0.5));
    QRadialGradient pommel(QPointF(cx - 1.2, 80), 4.5);
    pommel.setColorAt(0.0, QColor(0xff, 0xf0, 0xa8));
    pommel.setColorAt(1.0, QColor(0xc0, 0x84, 0x24));
    p.setPen(QPen(outline, 1.0));
    p.setBrush(pommel);
    p.drawEllipse(QPointF(cx, 81.5), 3.5, 3.5);

    // Crossguard with knobbed ends and a crystal set in the middle.
    QLinearGradient gold(0, 92, 0, 99);
    gold.setColorAt(0.0, QColor(0xff, 0xe8, 0x90));
    gold.setColorAt(0.5, QColor(0xe8, 0xb0, 0x40));
    gold.setColorAt(1.0, QColor(0x9a, 0x64, 0x18));
    p.setBrush(gold);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(cx - 14, 93.5, 28, 4.5), 1.5, 1.5);
    guard.addEllipse(QPointF(cx - 15, 95.75), 2.5, 2.5);
    guard.addEllipse(QPointF(cx + 15, 95.75), 2.5, 2.5);
    p.drawPath(guard.simplified());
    p.setBrush(QColor(0x7c, 0xe8, 0xff));
    p.drawPolygon(QPolygonF({{cx, 92}, {cx + 3, 96}, {cx, 100}, {cx - 3, 96}}));
    p.fillRect(QRectF(cx - 1, 94, 1, 2), QColor(255, 255, 255));

    // Motes of light drifting round the blade.
    const QPoint motes[] = {{88, 104}, {121, 100}, {94, 115}, {116, 113}, {83, 92}, {125, 88}};
    for (const QPoint &m : motes) {
        p.fillRect(QRect(m.x(), m.y(), 1, 1), QColor(220, 250, 255));
        const QColor halo(140, 220, 255, 110);
        p.fillRect(QRect(m.x() - 1, m.y(), 1, 1), halo);
        p.fillRect(QRect(m.x() + 1, m.y(), 1, 1), halo);
        p.fillRect(QRect(m.x(), m.y() - 1, 1, 1), halo);
        p.fillRect(QRect(m.x(), m.y() + 1, 1, 1), halo);
    }
}

// A pine silhouette: three stacked tiers on a short trunk, foot at (x, y).
QPainterPath pine(qreal x, qreal y, qreal height)
{
    QPainterPath tree;
    const qreal w = height * 0.42;
    for (int tier = 0; tier < 3; ++tier) {
        const qreal base = y - 2 - tier * height * 0.26;
        const qreal half = w * (1.0 - tier * 0.22);
        tree.addPolygon(QPolygonF({{x - half, base}, {x, base - height * 0.5}, {x + half, base}}));
    }
    tree.addRect(QRectF(x - 0.75, y - 3, 1.5, 3));
    return tree.simplified();
}

void paintNearHills(QPainter &p)
{
    const std::vector<QPointF> crest = {
        {-2, 114}, {14, 108}, {32, 112}, {50, 110}, {68, 118}, {86, 124}, {96, 124},
        {104, 122}, {112, 124}, {124, 125}, {140, 118}, {158, 110}, {176, 113},
        {194, 108}, {210, 112}};
    QPainterPath land = ridge(crest, kShownHeight);
    // Pines on both shoulders frame the sword between them.
    const struct { qreal x, y, h; } pines[] = {
        {9, 111, 15}, {17, 110, 20}, {25, 112, 13}, {42, 112, 11},
        {166, 112, 12}, {181, 112, 18}, {190, 110, 14}, {199, 110, 19}};
    for (const auto &t : pines)
        land = land.united(pine(t.x, t.y, t.h));

    QLinearGradient shade(0, 96, 0, kShownHeight);
    shade.setColorAt(0.0, QColor(0x0e, 0x0a, 0x24));
    shade.setColorAt(1.0, QColor(0x06, 0x05, 0x10));
    p.fillPath(land, shade);

    // A thin rim of sword-light on the hilltop the blade stands in.
    QLinearGradient rim(76, 0, 132, 0);
    rim.setColorAt(0.0, QColor(120, 200, 255, 0));
    rim.setColorAt(0.5, QColor(160, 225, 255, 210));
    rim.setColorAt(1.0, QColor(120, 200, 255, 0));
    p.setPen(QPen(QBrush(rim), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{68, 118.5}, {86, 124.5}, {96, 124.5}, {104, 122.5}, {112, 124.5},
                              {124, 125.5}, {140, 118.5}}));
}

void paintTitle(QPainter &p)
{
    const QFont titleFont = requireFont(QStringLiteral("DejaVu Serif"), 40, QFont::Bold);
    const QString title = QStringLiteral("Velmora");
    const QFontMetricsF fm(titleFont);
    const qreal width = fm.horizontalAdvance(title);
    const qreal baseline = 55;
    QPainterPath text;
    text.addText(QPointF((kShownWidth - width) / 2.0, baseline), titleFont, title);

    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::NoPen);
    p.fillPath(text.translated(2, 3), QColor(0x04, 0x02, 0x10, 170));
    p.strokePath(text, QPen(QColor(0x24, 0x10, 0x04), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    QLinearGradient gold(0, baseline - 30, 0, baseline);
    gold.setColorAt(0.00, QColor(0xff, 0xf8, 0xd0));
    gold.setColorAt(0.45, QColor(0xf8, 0xc8, 0x50));
    gold.setColorAt(0.55, QColor(0xe0, 0x9c, 0x30));
    gold.setColorAt(1.00, QColor(0xa8, 0x60, 0x18));
    p.fillPath(text, gold);
}

void paintSubtitle(QPainter &p)
{
    const QFont font = requireFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
    const QString subtitle = QStringLiteral("WSC Save State Editor");
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(subtitle);
    const int x = (kShownWidth - width) / 2;
    const int baseline = 71;
    p.setFont(font);
    p.setPen(QColor(0x06, 0x04, 0x14));
    p.drawText(x + 1, baseline + 1, subtitle);
    p.setPen(QColor(0xea, 0xee, 0xff));
    p.drawText(x, baseline, subtitle);

    // Gold rules either side of the subtitle, ending in small diamonds.
    const int mid = baseline - 4;
    const QColor gold(0xe0, 0xb0, 0x48);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(gold);
    p.drawLine(12, mid, x - 7, mid);
    p.drawLine(x + width + 6, mid, kShownWidth - 13, mid);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    for (int dx : {x - 5, x + width + 4})
        p.drawPolygon(QPolygonF({{dx + 0.0, mid - 2.0}, {dx + 2.5, mid + 0.5}, {dx + 0.0, mid + 3.0},
                                 {dx - 2.5, mid + 0.5}}));
}

void paintCredit(QPainter &p)
{
    const QFont font = requireFont(QStringLiteral("DejaVu Sans"), 9, QFont::Normal);
    const QString credit = QStringLiteral("\u00a9 2026 Velmora Save Editor Project");
    const QFontMetrics fm(font);
    const int x = (kShownWidth - fm.horizontalAdvance(credit)) / 2;
    p.setFont(font);
    p.setPen(QColor(0xd8, 0xd0, 0xf2));
    p.drawText(x, 143, credit);
}

void paintFrame(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const QRect edge(0, 0, kShownWidth - 1, kShownHeight - 1);
    p.setPen(QColor(0x04, 0x03, 0x0c));
    p.drawRect(edge);
    p.setPen(QColor(0xd8, 0xa8, 0x40));
    p.drawRect(edge.adjusted(1, 1, -1, -1));
    p.setPen(QColor(0x6a, 0x44, 0x14));
    p.drawRect(edge.adjusted(2, 2, -2, -2));
    p.setPen(QColor(0x04, 0x03, 0x0c, 160));
    p.drawRect(edge.adjusted(3, 3, -3, -3));

    // Gold studs in the corners.
    const QColor stud(0xf8, 0xd8, 0x78);
    for (QPoint c : {QPoint(4, 4), QPoint(kShownWidth - 5, 4), QPoint(4, kShownHeight - 5),
                     QPoint(kShownWidth - 5, kShownHeight - 5)}) {
        p.fillRect(QRect(c.x() - 1, c.y() - 1, 3, 3), QColor(0xd8, 0xa8, 0x40));
        p.fillRect(QRect(c.x(), c.y(), 1, 1), stud);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
}

// ---------------------------------------------------------------------------
// Reducing the splash to 256 colours
// ---------------------------------------------------------------------------

struct Swatch {
    int r, g, b;
    long count;
};

int channel(const Swatch &s, int axis)
{
    return axis == 0 ? s.r : axis == 1 ? s.g : s.b;
}

// Median cut over the colours actually used, followed by a few rounds of
// k-means to pull each palette entry to the centre of the pixels it serves.
// Everything iterates in a fixed order so the palette is reproducible.
std::vector<QRgb> choosePalette(const QImage &art, int wanted)
{
    std::map<QRgb, long> used;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            ++used[art.pixel(x, y) | 0xff000000u];

    std::vector<Swatch> swatches;
    swatches.reserve(used.size());
    for (const auto &[rgb, count] : used)
        swatches.push_back({qRed(rgb), qGreen(rgb), qBlue(rgb), count});

    struct Box {
        size_t begin, end;
    };
    auto spread = [&](const Box &box, int &axis) {
        double best = -1;
        double total = 0;
        for (int a = 0; a < 3; ++a) {
            double n = 0, sum = 0, sq = 0;
            for (size_t i = box.begin; i < box.end; ++i) {
                const double v = channel(swatches[i], a);
                n += swatches[i].count;
                sum += v * swatches[i].count;
                sq += v * v * swatches[i].count;
            }
            const double sse = sq - sum * sum / n;
            total += sse;
            if (sse > best) {
                best = sse;
                axis = a;
            }
        }
        return total;
    };

    std::vector<Box> boxes = {{0, swatches.size()}};
    while (static_cast<int>(boxes.size()) < wanted) {
        int pick = -1, axis = 0;
        double worst = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            int a = 0;
            const double s = spread(boxes[i], a);
            if (s > worst) {
                worst = s;
                pick = static_cast<int>(i);
                axis = a;
            }
        }
        if (pick < 0)
            break;  // every colour already has its own entry
        Box box = boxes[pick];
        std::sort(swatches.begin() + box.begin, swatches.begin() + box.end,
                  [axis](const Swatch &l, const Swatch &r) {
                      const int lv = channel(l, axis), rv = channel(r, axis);
                      if (lv != rv)
                          return lv < rv;
                      return std::tie(l.r, l.g, l.b) < std::tie(r.r, r.g, r.b);
                  });
        long total = 0;
        for (size_t i = box.begin; i < box.end; ++i)
            total += swatches[i].count;
        long half = 0;
        size_t cut = box.begin;
        while (cut < box.end - 1 && (half += swatches[cut].count) * 2 < total)
            ++cut;
        cut = std::clamp(cut + 1, box.begin + 1, box.end - 1);
        boxes[pick] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }

    std::vector<std::array<double, 3>> centres;
    for (const Box &box : boxes) {
        double n = 0, r = 0, g = 0, b = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            n += swatches[i].count;
            r += swatches[i].r * double(swatches[i].count);
            g += swatches[i].g * double(swatches[i].count);
            b += swatches[i].b * double(swatches[i].count);
        }
        centres.push_back({r / n, g / n, b / n});
    }

    for (int round = 0; round < 6; ++round) {
        std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
        for (const Swatch &s : swatches) {
            size_t nearest = 0;
            double best = 1e18;
            for (size_t c = 0; c < centres.size(); ++c) {
                const double dr = s.r - centres[c][0], dg = s.g - centres[c][1],
                             db = s.b - centres[c][2];
                const double d = dr * dr + dg * dg + db * db;
                if (d < best) {
                    best = d;
                    nearest = c;
                }
            }
            sums[nearest][0] += s.r * double(s.count);
            sums[nearest][1] += s.g * double(s.count);
            sums[nearest][2] += s.b * double(s.count);
            sums[nearest][3] += s.count;
        }
        for (size_t c = 0; c < centres.size(); ++c)
            if (sums[c][3] > 0)
                centres[c] = {sums[c][0] / sums[c][3], sums[c][1] / sums[c][3],
                              sums[c][2] / sums[c][3]};
    }

    std::vector<QRgb> palette;
    for (const auto &c : centres)
        palette.push_back(qRgb(int(c[0] + 0.5), int(c[1] + 0.5), int(c[2] + 0.5)));
    std::sort(palette.begin(), palette.end(), [](QRgb l, QRgb r) {
        const int ll = qGray(l), rl = qGray(r);
        return ll != rl ? ll < rl : l < r;
    });
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

QImage drawSplash()
{
    QImage art(kShownWidth, kShownHeight, QImage::Format_RGB32);
    art.fill(kWindowGrey);
    {
        QPainter p(&art);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        paintSky(p);
        paintStars(p);
        paintMoon(p);
        paintFarMountains(p);
        paintSword(p);
        paintNearHills(p);
        paintTitle(p);
        paintSubtitle(p);
        paintCredit(p);
        paintFrame(p);
    }

    // The window grey takes entry 0 and the art shares the other 255.
    std::vector<QRgb> palette = {kWindowGrey};
    for (QRgb c : choosePalette(art, 255))
        if (c != kWindowGrey)
            palette.push_back(c);
    while (palette.size() < 256)
        palette.push_back(qRgb(0, 0, 0));

    QImage full(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    full.fill(kWindowGrey);
    {
        QPainter p(&full);
        p.drawImage(0, 0, art);
    }
    return full.convertToFormat(QImage::Format_Indexed8,
                                QList<QRgb>(palette.begin(), palette.end()),
                                Qt::ThresholdDither);
}

// ---------------------------------------------------------------------------
// Writing and checking
// ---------------------------------------------------------------------------

void save(QImage image, const QString &path, const char *format)
{
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    if (!image.save(path, format))
        fail(QStringLiteral("cannot write %1").arg(path));
}

// The desktop icon in every size.

// Resizes pixel art by area: each new pixel is the mean of the art it covers,
// weighted by how much of each art pixel it covers, with colours weighted by
// their opacity so transparent pixels add no colour. At whole multiples of the
// art's size this keeps every art pixel a crisp square; at 16, 24 and 48 it
// gives the soft edges a hand would draw.
QImage resizeByArea(const QImage &art, int size)
{
    const QImage source = art.convertToFormat(QImage::Format_ARGB32);
    QImage out(size, size, QImage::Format_ARGB32);
    const double step = static_cast<double>(source.width()) / size;
    // Overlap of the art pixel [i, i + 1) with [from, to).
    auto cover = [](int i, double from, double to) { return std::max(0.0, std::min(i + 1.0, to) - std::max(double(i), from)); };
    for (int ty = 0; ty < size; ++ty) {
        for (int tx = 0; tx < size; ++tx) {
            const double x0 = tx * step, x1 = x0 + step, y0 = ty * step, y1 = y0 + step;
            double a = 0, r = 0, g = 0, b = 0;
            for (int y = int(y0); y < int(std::ceil(y1)) && y < source.height(); ++y) {
                for (int x = int(x0); x < int(std::ceil(x1)) && x < source.width(); ++x) {
                    const double w = cover(x, x0, x1) * cover(y, y0, y1);
                    const QRgb c = source.pixel(x, y);
                    const double alpha = qAlpha(c) / 255.0 * w;
                    a += alpha;
                    r += qRed(c) * alpha;
                    g += qGreen(c) * alpha;
                    b += qBlue(c) * alpha;
                }
            }
            const double area = step * step;
            if (a <= 0) {
                out.setPixel(tx, ty, qRgba(0, 0, 0, 0));
                continue;
            }
            out.setPixel(tx, ty, qRgba(int(r / a + 0.5), int(g / a + 0.5), int(b / a + 0.5),
                                       int(a / area * 255 + 0.5)));
        }
    }
    return out;
}

// The same art as a vector picture: one square per run of equal pixels in a
// row, so it stays sharp at any size.
QString toSvg(const QImage &art)
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << art.width() << "\" height=\""
        << art.height() << "\" viewBox=\"0 0 " << art.width() << ' ' << art.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width();) {
            const QRgb c = art.pixel(x, y);
            int run = 1;
            while (x + run < art.width() && art.pixel(x + run, y) == c)
                ++run;
            if (qAlpha(c) != 0) {
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << run
                    << "\" height=\"1\" fill=\"" << QColor(c).name();
                if (qAlpha(c) != 255)
                    out << "\" fill-opacity=\"" << QString::number(qAlpha(c) / 255.0, 'f', 3);
                out << "\"/>\n";
            }
            x += run;
        }
    }
    out << "</svg>\n";
    return svg;
}

void saveDesktopIcons(const QImage &art, const QDir &out)
{
    const QString folder = out.filePath(QStringLiteral("hicolor"));
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("cannot create %1").arg(folder));
    for (int size : kDesktopIconSizes)
        save(resizeByArea(art, size), QStringLiteral("%1/%2x%2.png").arg(folder).arg(size), "PNG");
    QFile svg(QStringLiteral("%1/scalable.svg").arg(folder));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(toSvg(art).toUtf8()) < 0 || !svg.flush())
        fail(QStringLiteral("cannot write %1").arg(svg.fileName()));
}

// The desktop icon in every size as one Windows icon file: a directory of
// entries, each a 32-bit picture with its transparency. The sizes up to 128
// are stored as device-independent bitmaps, which every Windows reads; 256
// as PNG, as Windows stores that size itself.
constexpr int kLargestBitmapEntry = 128;

void putU8(QByteArray &bytes, int value) { bytes.append(static_cast<char>(value & 0xFF)); }
void putU16(QByteArray &bytes, int value)
{
    putU8(bytes, value);
    putU8(bytes, value >> 8);
}
void putU32(QByteArray &bytes, quint32 value)
{
    putU16(bytes, static_cast<int>(value & 0xFFFF));
    putU16(bytes, static_cast<int>(value >> 16));
}

// One entry's bytes: a BITMAPINFOHEADER, the colours bottom-up in BGRA, then
// the 1-bit mask (set where the picture is wholly transparent), each mask
// row padded to four bytes.
QByteArray iconBitmap(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    const int maskRow = ((size + 31) / 32) * 4;
    QByteArray bytes;
    putU32(bytes, 40);
    putU32(bytes, static_cast<quint32>(size));
    putU32(bytes, static_cast<quint32>(2 * size));  // the colours and the mask
    putU16(bytes, 1);
    putU16(bytes, 32);
    putU32(bytes, 0);
    putU32(bytes, static_cast<quint32>(size * size * 4 + maskRow * size));
    for (int i = 0; i < 4; ++i)
        putU32(bytes, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const QRgb c = image.pixel(x, y);
            putU8(bytes, qBlue(c));
            putU8(bytes, qGreen(c));
            putU8(bytes, qRed(c));
            putU8(bytes, qAlpha(c));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        bytes.append(row);
    }
    return bytes;
}

QByteArray pngBytes(QImage image)
{
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        fail(QStringLiteral("cannot make the icon's PNG entry"));
    return bytes;
}

void saveWindowsIcon(const QImage &art, const QString &path)
{
    std::vector<QByteArray> entries;
    for (int size : kDesktopIconSizes) {
        const QImage picture = resizeByArea(art, size);
        entries.push_back(size <= kLargestBitmapEntry ? iconBitmap(picture) : pngBytes(picture));
    }
    QByteArray file;
    putU16(file, 0);
    putU16(file, 1);  // an icon, not a cursor
    putU16(file, static_cast<int>(entries.size()));
    quint32 offset = static_cast<quint32>(6 + 16 * entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int size = kDesktopIconSizes[i];
        putU8(file, size % 256);  // 0 stands for 256
        putU8(file, size % 256);
        putU8(file, 0);
        putU8(file, 0);
        putU16(file, 1);
        putU16(file, 32);
        putU32(file, static_cast<quint32>(entries[i].size()));
        putU32(file, offset);
        offset += static_cast<quint32>(entries[i].size());
    }
    for (const QByteArray &entry : entries)
        file.append(entry);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.flush())
        fail(QStringLiteral("cannot write %1").arg(path));
}

quint32 getU32(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes.at(at + i));
    return value;
}
int getU16(const QByteArray &bytes, qsizetype at)
{
    return static_cast<quint8>(bytes.at(at)) | static_cast<quint8>(bytes.at(at + 1)) << 8;
}

// Reads an entry's bitmap back into a picture, the mask included: a pixel
// the mask marks transparent must be transparent in the colours too.
QImage readIconBitmap(const QByteArray &entry, int size, const QString &path)
{
    const int maskRow = ((size + 31) / 32) * 4;
    if (entry.size() != 40 + size * size * 4 + maskRow * size || getU32(entry, 0) != 40 ||
        getU32(entry, 4) != static_cast<quint32>(size) || getU32(entry, 8) != static_cast<quint32>(2 * size) ||
        getU16(entry, 14) != 32)
        fail(QStringLiteral("%1: the %2 pixel entry is not a 32-bit bitmap of its size").arg(path).arg(size));
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const qsizetype at = 40 + (static_cast<qsizetype>(size - 1 - y) * size + x) * 4;
            const int alpha = static_cast<quint8>(entry.at(at + 3));
            const qsizetype maskAt = 40 + size * size * 4 + static_cast<qsizetype>(size - 1 - y) * maskRow + x / 8;
            const bool masked = (static_cast<quint8>(entry.at(maskAt)) & (0x80 >> (x % 8))) != 0;
            if (masked != (alpha == 0))
                fail(QStringLiteral("%1: the %2 pixel entry's mask disagrees at %3,%4").arg(path).arg(size).arg(x).arg(y));
            image.setPixel(x, y, qRgba(static_cast<quint8>(entry.at(at + 2)), static_cast<quint8>(entry.at(at + 1)),
                                       static_cast<quint8>(entry.at(at)), alpha));
        }
    }
    return image;
}

// Reads the Windows icon back entry by entry and requires each to be the
// desktop icon of its size, pixel for pixel.
void checkWindowsIcon(const QString &path, const QDir &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1 does not read back").arg(path));
    const QByteArray bytes = file.readAll();
    const int count = static_cast<int>(std::size(kDesktopIconSizes));
    if (bytes.size() < 6 + 16 * count || getU16(bytes, 0) != 0 || getU16(bytes, 2) != 1 || getU16(bytes, 4) != count)
        fail(QStringLiteral("%1 is not an icon of %2 sizes").arg(path).arg(count));
    for (int i = 0; i < count; ++i) {
        const int size = kDesktopIconSizes[i];
        const qsizetype at = 6 + 16 * i;
        const quint32 length = getU32(bytes, at + 8), offset = getU32(bytes, at + 12);
        if (static_cast<quint8>(bytes.at(at)) != size % 256 || static_cast<quint8>(bytes.at(at + 1)) != size % 256 ||
            offset + length > static_cast<quint32>(bytes.size()))
            fail(QStringLiteral("%1: entry %2 is not the %3 pixel picture").arg(path).arg(i).arg(size));
        const QByteArray entry = bytes.mid(offset, length);
        const QImage read = size <= kLargestBitmapEntry ? readIconBitmap(entry, size, path)
                                                        : QImage::fromData(entry, "PNG");
        const QImage desktop(out.filePath(QStringLiteral("hicolor/%1x%1.png").arg(size)));
        if (read.convertToFormat(QImage::Format_ARGB32) != desktop.convertToFormat(QImage::Format_ARGB32))
            fail(QStringLiteral("%1: the %2 pixel picture differs from the desktop icon").arg(path).arg(size));
    }
}

void checkIcon(const QString &path, int size = kIconSize)
{
    const QImage image(path);
    if (image.isNull())
        fail(QStringLiteral("%1 does not read back").arg(path));
    if (image.size() != QSize(size, size))
        fail(QStringLiteral("%1 is %2 x %3").arg(path).arg(image.width()).arg(image.height()));
    if (!image.hasAlphaChannel() || qAlpha(image.pixel(0, 0)) != 0)
        fail(QStringLiteral("%1 lost its transparent background").arg(path));
}

void checkSplash(const QString &path)
{
    const QImage image(path);
    if (image.isNull())
        fail(QStringLiteral("%1 does not read back").arg(path));
    if (image.size() != QSize(kSplashWidth, kSplashHeight))
        fail(QStringLiteral("%1 is %2 x %3").arg(path).arg(image.width()).arg(image.height()));
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() != 256)
        fail(QStringLiteral("%1 is not a 256-colour bitmap").arg(path));
    long bareGrey = 0;
    for (int y = 0; y < kSplashHeight; ++y) {
        for (int x = 0; x < kSplashWidth; ++x) {
            const bool shown = x < kShownWidth && y < kShownHeight;
            const bool grey = image.pixel(x, y) == kWindowGrey;
            if (!shown && !grey)
                fail(QStringLiteral("%1: pixel %2,%3 outside the window is not blank grey")
                         .arg(path).arg(x).arg(y));
            if (shown && grey)
                ++bareGrey;
        }
    }
    if (bareGrey > 0)
        fail(QStringLiteral("%1: %2 pixels inside the window show bare window grey")
                 .arg(path).arg(bareGrey));
}

// Reads the vector icon back square by square and requires the very pixels
// of the art it was made from.
void checkSvg(const QString &path, const QImage &art)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1 does not read back").arg(path));
    QImage drawn(art.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("rect"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        QColor colour(a.value(QLatin1String("fill")).toString());
        if (a.hasAttribute(QLatin1String("fill-opacity")))
            colour.setAlphaF(a.value(QLatin1String("fill-opacity")).toFloat());
        const int x = a.value(QLatin1String("x")).toInt(), y = a.value(QLatin1String("y")).toInt();
        for (int i = 0; i < a.value(QLatin1String("width")).toInt(); ++i)
            drawn.setPixel(x + i, y, colour.rgba());
    }
    if (xml.hasError())
        fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
    if (drawn != art.convertToFormat(QImage::Format_ARGB32))
        fail(QStringLiteral("%1 does not draw the icon's pixels").arg(path));
}

}  // namespace

int main(int argc, char **argv)
{
    // Nothing is ever shown on screen; the platform is only needed for fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: render_art <output-folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path()))
        fail(QStringLiteral("cannot create %1").arg(out.path()));

    const QImage icon = drawIcon();
    save(icon, out.filePath(QStringLiteral("icon.png")), "PNG");
    save(drawAbout(), out.filePath(QStringLiteral("about.png")), "PNG");
    save(drawInfo(), out.filePath(QStringLiteral("info.png")), "PNG");
    save(drawSplash(), out.filePath(QStringLiteral("splash.bmp")), "BMP");
    saveDesktopIcons(icon, out);
    saveWindowsIcon(icon, out.filePath(QStringLiteral("velmora.ico")));

    for (const char *name : {"icon.png", "about.png", "info.png"})
        checkIcon(out.filePath(QString::fromLatin1(name)));
    for (int size : kDesktopIconSizes)
        checkIcon(out.filePath(QStringLiteral("hicolor/%1x%1.png").arg(size)), size);
    checkSvg(out.filePath(QStringLiteral("hicolor/scalable.svg")), icon);
    checkWindowsIcon(out.filePath(QStringLiteral("velmora.ico")), out);
    // The 32 pixel desktop icon is the window icon itself.
    if (QImage(out.filePath(QStringLiteral("hicolor/32x32.png"))) != QImage(out.filePath(QStringLiteral("icon.png"))))
        fail(QStringLiteral("the 32 x 32 desktop icon differs from the window icon"));
    checkSplash(out.filePath(QStringLiteral("splash.bmp")));
    return 0;
}
