// The about box's two pictures, drawn here: the mark (80 x 80, 16 colours) and the logo
// (645 x 288, 24-bit colour).
#pragma once

#include <QImage>

namespace DisegniInformazioni {

// The device with its antenna and a message on its display, in the 16 standard colours.
QImage marchio();
// The product's name over a sky with the waves of a message going out.
QImage logo();

} // namespace DisegniInformazioni
