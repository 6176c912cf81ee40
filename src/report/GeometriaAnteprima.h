// Places and sizes of the preview's controls for each build, in twips, each in its container.
#pragma once

#include "record/Profilo.h"

#include <array>

struct PostoTwips {
    double left, top, width, height;
};

struct GeometriaAnteprima {
    PostoTwips finestra; // restored: the frame's place and the inner size
    std::array<PostoTwips, 6> command1;
    PostoTwips frame1;
    PostoTwips picture2, picture3, picture1, shape1, picture7, picture8, shape2, vscroll1;
    std::array<PostoTwips, 2> picture4, picture5, picture6;
    double extraPicture3; // the canvases' heights: their page picture's and this
    double extraPicture7;
    bool adattaAllaFinestra; // the 640x480 build lays the viewport out to the window
    double passoPiccoloZoom; // the scroll bar's small step in the zoomed view, or 0: unchanged
    double passoPiccoloIntera;
};

inline constexpr double passoPiccoloProgetto = 100;
inline constexpr double passoGrande = 1000;

inline const GeometriaAnteprima& geometriaAnteprima(Profilo profilo) {
    // Command1(3) to (5) stand in Frame1; everything from Picture3 on stands in the viewport.
    static const GeometriaAnteprima q2{
        {1365, 2370, 9180, 5940},
        {{{10440, 120, 1155, 315},
          {390, 120, 1155, 315},
          {1530, 120, 1155, 315},
          {3240, 150, 1155, 315},
          {4380, 150, 1155, 315},
          {9000, 150, 1155, 315}}},
        {120, -30, 11835, 525},
        {120, 510, 11895, 7755},
        {0, 0, 10425, 8000},
        {2310, 180, 5700, 7245},
        {2380, 250, 5700, 7245},
        {0, 30, 10935, 15000},
        {480, 1110, 9795, 12900},
        {630, 1260, 9765, 12900},
        {11580, 0, 270, 7185},
        {{{11580, 7170, 270, 270}, {11580, 7440, 270, 270}}},
        {{{11250, 330, 270, 270}, {11250, 30, 270, 270}}},
        {{{11250, 630, 270, 270}, {11250, 930, 270, 270}}},
        400,
        2000,
        false,
        0,
        0,
    };
    static const GeometriaAnteprima q1{
        {1305, 2010, 9180, 5940},
        {{{8130, 120, 1155, 315},
          {390, 120, 1155, 315},
          {1530, 120, 1155, 315},
          {3270, 150, 1155, 315},
          {4410, 150, 1155, 315},
          {6570, 150, 1155, 315}}},
        {60, -30, 9495, 525},
        {60, 510, 9495, 5950},
        {240, 2430, 10425, 8000},
        {2190, 150, 4800, 5500},
        {2265, 240, 4800, 5500},
        {0, -30, 9000, 15000},
        {345, 930, 8500, 11500},
        {470, 1020, 8500, 11500},
        {9180, 0, 270, 5385},
        {{{9180, 5370, 270, 270}, {9180, 5640, 270, 270}}},
        {{{11250, 330, 270, 270}, {11250, 30, 270, 270}}},
        {{{11250, 630, 270, 270}, {11250, 930, 270, 270}}},
        300,
        1800,
        true,
        500,
        100,
    };
    return profilo == Profilo::Quorvane1 ? q1 : q2;
}
