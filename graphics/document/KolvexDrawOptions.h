#pragma once

// The records every drawing call of the graphic elements passes: the draw options with their
// defaults, the fill and outline choice, the extended draw options, the right-click target and
// the sets of element kinds.

#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassDescriptor.h"
#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/primitives/KolvexDestType.h"

#include <QtCore/QFlags>
#include <QtCore/QString>

#include <bitset>
#include <initializer_list>

class TK_Kolvex;

// The options of one drawing pass.
struct TKL_DrawOptions {
    TKL_DestType OutDest = KLDT_Screen;
    // Placeholders of elements without data on the screen, and on the other outputs.
    bool NoDataScreen = true;
    bool NoDataOther = false;
    bool DrawGroup = true;
    bool DrawEmptyFrames = true;
    quint8 ActLayer = 0;
    // Only this layer; -1 all layers.
    qint32 OnlyLayer = -1;
    bool OnlyPolys = false;
    bool UsePrj = true;
    // Polyline knots are drawn.
    bool PolyKnoten = false;
    bool DrawOnlySelected = false;
    // The element is drawn as a drag image.
    bool DrawAsFaks = false;
    // Page units (1/10 mm).
    TKRect ClipRect;
};

// Fills the record with the defaults: the screen, placeholders on screen only, groups and empty
// frames drawn, the given active layer, all layers, the projection used.
void InitDrawOptions(quint8 ActLayer, TKL_DrawOptions& DrawOptions);
// Placeholders are drawn: NoDataScreen on the screen, NoDataOther on any other output.
bool DrawOptionsShowNoData(const TKL_DrawOptions& DrawOptions);

// What of an area is drawn.
enum TKL_DrawFillOption : quint8 {
    KLDT_BackFill = 1,
    KLDT_OutLine = 2,
    KLDT_ForceClosePoly = 4,
    KLDT_ForceOpenPoly = 8,
};
Q_DECLARE_FLAGS(TKL_DrawFillOptions, TKL_DrawFillOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKL_DrawFillOptions)

// Draw options with the keep-aspect flag of pictures.
struct TKL_ExtendedDrawOptions {
    TKL_DrawOptions DrawOptions;
    bool KeepAspect = false;
};

// The extended draw options as the argument of a model object's DrawKolvexClass.
class TKL_ExtendedDrawOptionsObject final : public TKBaseObject {
    TK_DECLARE_CLASS(TKL_ExtendedDrawOptionsObject, TKBaseObject)
public:
    TKL_ExtendedDrawOptionsObject() = default;
    explicit TKL_ExtendedDrawOptionsObject(const TKL_ExtendedDrawOptions& Value)
        : Options(Value)
    {
    }
    ~TKL_ExtendedDrawOptionsObject() override = default;

    TKL_ExtendedDrawOptions Options;
};

// What a right click on an element hits.
struct TKL_RightInfo {
    qint32 RightIParam = -1;
    QString RightDParam;
    TKRect RightRect;
    TK_Kolvex* RightElement = nullptr;   // not owned
};

// A set of element kinds, indexed by the TKL_OType value (56 bits: the kinds 0 to 53 and room
// for two more).
using TKL_OTypeSet = std::bitset<56>;
TKL_OTypeSet OTypeSet(std::initializer_list<TKL_OType> Kinds);
