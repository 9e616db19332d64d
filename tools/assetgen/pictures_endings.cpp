// The two endings: the hero's fall under a blood-red dusk, and his homecoming at dawn.
#include <cmath>
#include <numbers>

#include "palette_design.h"
#include "picture_painting.h"
#include "pictures.h"
#include "sprites/sprites.h"
#include "text.h"

Canvas DrawDeathPicture()
{
    Canvas c(PictureW, PictureH, ExtraBlack);
    // The sky darkens from black at the top to lava red by row 360, the colours in the order
    // listed.
    SkyGradient(c, 0, 360,
                {ExtraBlack, ExtraBloodDark, Col(RampCrimson, 1), Col(RampCrimson, 2), Col(RampRed, 2),
                 Col(RampRed, 3), Col(RampLava, 2)});
    // The glow is centred under the sword, which stands at x 316 to 324, so the blade shows dark
    // against the brightest red.
    RadialGlow(c, 320, 330, 90, {Col(RampRed, 4), Col(RampRed, 3), Col(RampCrimson, 3), Col(RampCrimson, 2)});
    Mountains(c, 330, 90, 120, ExtraBloodDark, Col(RampCrimson, 2), 0x6006);
    // A second, lower range at 370 goes in front of the first because it is painted after it.
    Mountains(c, 370, 40, 50, ExtraBlack, 0, 0x7007);
    // The hero's sword, left standing in the ground where he fell.
    c.fillPolygon({{316, 250}, {324, 250}, {324, 352}, {320, 362}, {316, 352}}, ExtraBlack);
    // Crossguard: 48 pixels wide from x 296, centred on the blade's middle at 320.
    c.fillRect(296, 262, 48, 7, ExtraBlack);
    // Pommel: radius 6 at row 243, so it meets the top of the blade at row 250.
    c.fillCircle(320, 243, 6, ExtraBlack);
    // A thin crimson line down the blade, one pixel left of its centre, as an edge of light.
    c.line(318, 272, 318, 350, Col(RampCrimson, 3));
    // Ground: everything from row 366 down is black, which also covers the foot of the nearer
    // range.
    c.fillRect(0, 366, PictureW, PictureH - 366, ExtraBlack);

    const TextStyle head{Face::Serif, 58,
                         {Col(RampRed, 7), Col(RampRed, 6), Col(RampRed, 5), Col(RampCrimson, 4)},
                         ExtraBlack, ExtraBloodDark, 4};
    // Each line of text is centred on half the picture width.
    DrawTextCentred(c, PictureW / 2, 40, "Quorax has fallen", head);
    const TextStyle body{Face::Sans, 17, {Col(RampBone, 6)}, ExtraBlack, 0, 0};
    DrawTextCentred(c, PictureW / 2, 128, "The shadow closes over the five lands once more.", body);
    DrawTextCentred(c, PictureW / 2, 152, "Rise again, and take up the sword.", body);
    return c;
}

Canvas DrawWinPicture()
{
    Canvas c(PictureW, PictureH, ExtraBlack);
    SkyGradient(c, 0, 340,
                {Col(RampBlue, 3), Col(RampBlue, 4), Col(RampSky, 5), Col(RampSky, 6), Col(RampSky, 7),
                 Col(RampYellow, 7)});
    // Sun rays fanning out from behind the hills, as a light veil over the sky.
    Canvas rays(PictureW, PictureH);
    for (int ray = 0; ray < 14; ++ray) {
        // a0 runs from pi up to pi times 27/14, so every ray points upwards from (320, 330). Each
        // wedge is pi/28 wide, half of the pi/14 step, so rays and gaps are the same width. Ray 0
        // spans pi to pi plus pi/28, pointing left along the horizon.
        const double a0 = std::numbers::pi * (1.0 + ray / 14.0), a1 = a0 + std::numbers::pi / 28.0;
        // A length of 700 reaches past the picture's edges from the centre point.
        rays.fillPolygon({{320, 330},
                          {320 + static_cast<int>(700 * std::cos(a0)), 330 + static_cast<int>(700 * std::sin(a0))},
                          {320 + static_cast<int>(700 * std::cos(a1)), 330 + static_cast<int>(700 * std::sin(a1))}},
                         1);
    }
    // Only rows above 340, where the gradient ends, are touched. The (x + y) % 2 checkerboard
    // lightens every second pixel inside a wedge, so the rays read as a veil rather than solid
    // stripes.
    for (int y = 0; y < 340; ++y)
        for (int x = 0; x < PictureW; ++x)
            if (rays.get(x, y) && (x + y) % 2 == 0) c.set(x, y, Col(RampSky, 7));
    // The sun glow shares the rays' centre at (320, 330), so the rays seem to come out of it.
    RadialGlow(c, 320, 330, 80, {ExtraSun, Col(RampYellow, 7), Col(RampYellow, 6), Col(RampSky, 7)});
    // Three ranges at 330, 370 and 410, each painted after and over the one behind it.
    Mountains(c, 330, 70, 140, Col(RampGreen, 3), Col(RampGreen, 5), 0x8008);
    Mountains(c, 370, 50, 90, Col(RampGreen, 2), Col(RampGreen, 4), 0x9009);
    Mountains(c, 410, 30, 70, Col(RampGreen, 1), Col(RampGreen, 3), 0xA00A);
    // Home: a cottage on the far hill with smoke from the chimney.
    c.fillRect(470, 300, 44, 30, Col(RampBone, 6));
    // The roof spans x 464 to 520, overhanging the wall (470 to 514) by 6 pixels on each side,
    // with its peak at row 280.
    c.fillPolygon({{464, 302}, {492, 280}, {520, 302}}, Col(RampRust, 3));
    c.fillRect(486, 312, 10, 18, Col(RampBrown, 2));
    c.fillRect(502, 284, 6, 12, Col(RampRust, 2));
    // Each puff sits 4 pixels right of and 7 above the one before, with radius 3 + i / 2 in
    // integer division: 3, 3, 4, 4, 5.
    for (int i = 0; i < 5; ++i) c.fillCircle(506 + i * 4, 276 - i * 7, 3 + i / 2, Col(RampGrey, 6));
    // A 74-row frame doubled to 148 rows, placed at 436 minus 148, ends at row 436.
    c.blit(ScaledUp(DrawHeroFrame(0), 2), 60, 436 - 2 * 74);

    const TextStyle head{Face::Serif, 78,
                         {Col(RampYellow, 7), Col(RampYellow, 6), Col(RampYellow, 5), Col(RampOrange, 5)},
                         Col(RampBrown, 0), Col(RampBrown, 2), 4};
    DrawTextCentred(c, PictureW / 2, 20, "Victory!", head);
    const TextStyle body{Face::Sans, 18, {Col(RampNavy, 1)}, Col(RampSky, 7), 0, 0};
    DrawTextCentred(c, PictureW / 2, 124, "The Devil is beaten and the five lands are free.", body);
    DrawTextCentred(c, PictureW / 2, 150, "Quorax has come home.", body);
    return c;
}
