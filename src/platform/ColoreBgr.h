// Colours as the programming files and the device's tools write them, &H00BBGGRR&, to QColor
// and back.
#pragma once

#include <QColor>
#include <cstdint>

namespace ColoreBgr {

inline QColor aQColor(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace ColoreBgr
