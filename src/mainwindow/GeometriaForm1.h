// Places and sizes of the main window's frame and toolbar for each build, in twips.
#pragma once

#include "record/Profilo.h"

#include <array>

struct Rettangolo {
    int left, top, width, height;
};

// indice is the number that Command1 is indexed with, the same one the menus use: 2 for "&Nuovo",
// 0 for "&Esci".
struct PostoPulsante {
    int indice, left, width;
};

// Both tables below fill this by position, and most fields are plain int: a field added or moved
// here must move in both, or values slide into the wrong fields without a compile error.
struct GeometriaForm1 {
    // Restored: the frame's place and the inner size.
    int leftProgetto, topProgetto, larghezzaProgetto, altezzaProgetto;
    Rettangolo frame5;
    Rettangolo ssTab1;
    Rettangolo picture5; // inside the tab control, like the two below
    Rettangolo picture2;
    int larghezzaPicture3, altezzaPicture3;
    int leftVScroll1;
    int altezzaPicture4;
    Rettangolo label5;
    // Shared by the whole row of buttons; only left and width differ from one to the next.
    int topPulsanti, altezzaPulsanti;
    // The place in this array is not the button's number: one build has 1 before 6 near the end,
    // the other 6 before 1. Use indice to find the button.
    std::array<PostoPulsante, 9> pulsanti; // left to right
    double puntiCaselle;                   // Courier New in the edit boxes
    bool caselleInCourier;                 // list and option buttons in Courier New too
    double puntiLista;
};

// In both tables leftVScroll1 plus this width ends 30 twips before picture5's right edge, for
// example 11010 + 255 = 11265 against 120 + 11175 = 11295.
inline constexpr int larghezzaVScroll1 = 255;
// One value for both builds, although altezzaPicture3 is 17000 in one and 16995 in the other.
inline constexpr int massimoProgettoVScroll1 = 17000;

// The tables are built at the first call and last until the program ends, so the reference may be
// kept.
inline const GeometriaForm1& geometriaForm1(Profilo profilo) {
    // Paired buttons overlap by 15 twips, one pixel at 96 dots per inch: button 2 ends at 180 +
    // 975 = 1155 and button 3 starts at 1140. Wider steps separate the pairs.
    static const GeometriaForm1 q2{1020,
                                   2745,
                                   9480,
                                   5670,
                                   {-30, -60, 12045, 555},
                                   {180, 720, 11415, 6795},
                                   {120, 420, 11175, 6225},
                                   {120, 420, 10785, 6225},
                                   10725,
                                   17000,
                                   11010,
                                   330,
                                   {30, 30, 4485, 255},
                                   120,
                                   315,
                                   {{{2, 180, 975},
                                     {3, 1140, 975},
                                     {4, 2550, 945},
                                     {5, 3480, 1275},
                                     {8, 5220, 1515},
                                     {7, 6720, 1005},
                                     {1, 7980, 1035},
                                     {6, 9000, 1005},
                                     {0, 10770, 885}}},
                                   9.75,
                                   false,
                                   9.75};
    static const GeometriaForm1 q1{60,
                                   3030,
                                   9480,
                                   5025,
                                   {-30, -60, 9645, 555},
                                   {30, 540, 9525, 5265},
                                   {120, 420, 9285, 4725},
                                   {120, 420, 8925, 4725},
                                   8835,
                                   16995,
                                   9120,
                                   330,
                                   {30, 30, 4485, 255},
                                   120,
                                   315,
                                   {{{2, 60, 825},
                                     {3, 870, 825},
                                     {4, 1770, 885},
                                     {5, 2640, 1275},
                                     {8, 3990, 1575},
                                     {7, 5550, 915},
                                     {6, 6540, 1005},
                                     {1, 7530, 1035},
                                     {0, 8640, 885}}},
                                   8.25,
                                   true,
                                   8.25};
    // Any profile other than Quorvane1 gets the q2 table.
    return profilo == Profilo::Quorvane1 ? q1 : q2;
}
