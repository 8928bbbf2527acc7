#pragma once

#include <QtCore/QtGlobal>

#include <array>

// What a well construction element (kind KLOT_EAusbau, which lies in the logs library above
// this one) tells the texts of its group: its horizontal scale, its borehole percentage and the
// lengths of its pipe strings 1 to 9 (metres) once its pictures are built.
struct TKL_WellScaleInfo {
    quint16 Scale = 0;
    qint16 BoreHolePercent = 0;
    bool HasPipePictures = false;
    std::array<double, 9> PipeLengths{};
};

// Implemented by the well construction element beside its element base.
class IKolvexWellScaleInfo {
public:
    virtual TKL_WellScaleInfo GetWellScaleInfo() const = 0;

protected:
    ~IKolvexWellScaleInfo() = default;
};
