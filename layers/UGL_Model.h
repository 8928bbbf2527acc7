#pragma once

// What the units of the configurable layer-description model share: their stored class ids,
// the change code of their editor frames, the dictionaries of the configuration and the unit
// texts of their display texts.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

class TKClass_Dictionary;

// STORED FORMAT: the class ids are written into every class stream of a layer description.
namespace UGLModelClassIDs {
inline constexpr quint16 Borehole = 539;
inline constexpr quint16 Sample = 540;
inline constexpr quint16 Property = 552;
inline constexpr quint16 Properties = 553;
inline constexpr quint16 GroundType = 554;
inline constexpr quint16 GroundTypes = 555;
inline constexpr quint16 Description = 556;
inline constexpr quint16 SubLayer = 557;
inline constexpr quint16 SubLayers = 558;
inline constexpr quint16 Layer = 559;
inline constexpr quint16 Layers = 560;
inline constexpr quint16 LayerData = 561;
inline constexpr quint16 Samples = 613;
inline constexpr quint16 SampleData = 614;
} // namespace UGLModelClassIDs

// The names the layer-description model gives the grammar types of K3_TC.h.
constexpr TCWB_GrammatikType gcgrat_unknown = kcgrat_unknown;
constexpr TCWB_GrammatikType gcgrat_man = kcgrat_man;
constexpr TCWB_GrammatikType gcgrat_frau = kcgrat_frau;
constexpr TCWB_GrammatikType gcgrat_es = kcgrat_es;
constexpr TCWB_GrammatikType gcgrat_mehrzahl = kcgrat_mehrzahl;

// The code an editor frame reports when an object of the model changed.
inline constexpr quint16 UGLChangeCode = 296;
// Message 3949 "Ground type": the name of a ground type item.
inline constexpr quint16 UGLGroundTypeItemMsg = 3949;

// The registered dictionary of the descriptor, loaded when needed; none for an empty
// descriptor, a descriptor that is not registered or a dictionary that cannot be loaded (the
// registration notes that failure). Not owned.
TKClass_Dictionary* UGL_FindDictionary(const QString& Descriptor);

// "m" for tuc_metric, else "ft" ("$%du:m_ft$"); "cm" or "in" ("$%du:cm_in$"); "cm" or "ft"
// ("$%du:cm_ft$").
QString UGL_LengthUnit(TUnitType UnitType);
QString UGL_OffsetUnitInch(TUnitType UnitType);
QString UGL_OffsetUnit(TUnitType UnitType);

// A description text on one line: every CR LF, CR and LF becomes a blank (texts typed in a Qt
// editor break lines with a lone LF).
QString UGL_DescriptionWithoutLineBreaks(const QString& Text);

// Depths compare with the tolerant equality of SameRealValue: a < b and a <= b.
bool UGL_DepthLess(double a, double b);
bool UGL_DepthLessOrEqual(double a, double b);

// Marks the validation record invalid for the object with the message; false.
bool UGL_SetInvalid(TTK_ValidInfo& ValidInfo, TK_Kolvex* Object, const QString& Message);

// The validation message of a layer whose data changed while its text was the user's: 5889
// with 5844, CR LF CR LF, 5894 with 5893.
QString UGL_ChangedUserDescriptionMessage();

// The nearest ancestor of the class, as that class; none when there is none.
template <class T>
T* UGL_Enclosing(const TK_Kolvex* Object)
{
    return Object ? ObjectAs<T>(Object->GetParentClass(TK_KolvexClass::Of<T>())) : nullptr;
}
