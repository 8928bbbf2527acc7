// The elevations of a cross section's objects and the elevation range of their elements.
#include "graphics/sections/TK_Section.h"

#include "core/util/NumberUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"

#include <algorithm>

namespace TK_Section_Elevations_impl {

// The elevation of an object whose elevation is not known.
constexpr double kUnknownElevation = 9999.0;

// The usability test has to come first, since the next step dereferences ObjectFrame without a
// check of its own. None also results when the frame holds no loaded object.
const TKClass_KolvexObject* FrameObjectOf(const TKClass_SectionObject& Object)
{
    if (!Object.CanUsedForConstruction())
        return nullptr;
    const TKClass_LoadedKolvexObject* loaded = Object.ObjectFrame->GetFirstFrameObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

} // namespace TK_Section_Elevations_impl

using namespace TK_Section_Elevations_impl;

// The object's elevation plus an optional correction from the field named in the section
// parameters. Elevation 120.5 with field content "0.35" gives 120.85. Wherever the correction
// cannot be determined, the plain elevation is returned instead of an error. The depth cut of the
// elements uses the same value.
double TKClass_Section::CalcNN(const TKClass_KolvexObject& Object) const
{
    const double elevation = Object.GENDATA_GetElevation();
    const TKClass_SectionParams* params = SectionParams();
    const QString name = params ? params->CalculateAbsoluteVar().trimmed() : QString();
    if (name.isEmpty())
        return elevation;
    const QString content = Object.GENDATA_ExistingFieldContent(name);
    if (content.isEmpty())
        return elevation;
    TKClass_TableStructure* structure = nullptr;
    const TKClass_FieldDef* field = Object.GENDATA_FindField(name, structure);
    if (!field)
        return elevation;
    const QString type = field->Field_Type().trimmed().toUpper();
    QString text;
    // The field type decides where the number is taken from: numeric fields and text fields
    // without a dictionary give their content directly, dictionary fields the text of their code,
    // and other types no correction.
    if (type == u"N") {
        text = content;
    } else if (type == u"C") {
        if (field->Field_Dic().isEmpty()) {
            text = content;
        } else {
            // The code's norm text, the third text of its definition.
            const auto* dictionary = dynamic_cast<const TKClass_Dictionary*>(field->DICT_GetDictionary());
            // The search needs a variable for the quantifier; its result is not used here.
            QChar quantifier = u' ';
            const TKClass_DictionaryCode* code =
                dictionary ? dictionary->SEARCH_CODEExt(content.trimmed(), quantifier) : nullptr;
            if (!code)
                return elevation;
            text = code->DefaultNormText();
        }
    } else {
        return elevation;
    }
    double correction = 0;
    // Text that is not a number leaves the elevation unchanged; a negative one lowers it, so 100
    // with "-1.5" gives 98.5.
    return StrToRealChecked(text, correction) ? elevation + correction : elevation;
}

// Fills NNHoehe for the usable objects, so it must run before CalculateSceneElevations, which
// reads that value. The mean needs a first pass over the known elevations; the second gives it to
// the unknown ones. For 100, 110 and 9999 the mean is 105 and the third object gets 105.
double TKClass_Section::CalculateMeanElevation()
{
    TKClass_SectionObjects* objects = SectionObjects();
    if (!objects)
        return 0;
    double sum = 0;
    qint32 known = 0;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        const TKClass_KolvexObject* frameObject = FrameObjectOf(*object);
        if (!frameObject)
            continue;
        object->NNHoehe = CalcNN(*frameObject);
        if (object->NNHoehe != kUnknownElevation) {
            sum += object->NNHoehe;
            ++known;
        }
    }
    // If no elevation is known the mean is 0, which avoids a division by zero and places those
    // objects at 0.
    const double mean = known > 0 ? sum / known : 0.0;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        if (FrameObjectOf(*object) && object->NNHoehe == kUnknownElevation)
            object->NNHoehe = mean;
    }
    return mean;
}

// Gathers the highest top (MaxNN), the lowest top (LowNN) and the lowest bottom (MinNN). Elevation
// 120 with depths 0 to 15 and elevation 110 with depths 2 to 30 give 120, 108 and 80.
void TKClass_Section::CalculateSceneElevations()
{
    // The start values lie beyond real elevations, so the first element replaces them. If nothing
    // can be measured they remain, with MaxNN below MinNN.
    MaxNN = -1e27;
    MinNN = 1e27;
    LowNN = 1e27;
    TKClass_SectionObjects* objects = SectionObjects();
    const TKClass_SectionParams* params = SectionParams();
    const TKClass_ScaleParams* scale = params ? params->GetScaleParams() : nullptr;
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        if (!FrameObjectOf(*object))
            continue;
        TKClass_SObjectFrame* frame = object->ObjectFrame;
        // The section's scale is set before the elements of the frame are asked for their depths.
        if (TKClass_ScaleParams* frameScale = frame->GetGroupScaleProperties(); frameScale && scale)
            frameScale->SetScale(scale->Scale());
        object->MaxYWide = 0;
        bool ranged = false;
        const TKClass_GraphicObjects* elements = frame->GroupObjects();
        for (qsizetype e = 0; elements && e < elements->Count(); ++e) {
            TKClass_GraphicElementar* element = elements->Element(e);
            double top = 0;
            double bottom = 0;
            // Elements that report no depth range are left out and influence neither the limits
            // nor the object's height.
            if (!element || !element->GetMinElWide(top, bottom))
                continue;
            ranged = true;
            object->MaxYWide = std::max(object->MaxYWide, bottom - top);
            MaxNN = std::max(MaxNN, object->NNHoehe - top);
            LowNN = std::min(LowNN, object->NNHoehe - top);
            MinNN = std::min(MinNN, object->NNHoehe - bottom);
        }
        // An object without a measurable element gets the height 1 in place of the initial 0.
        if (!ranged)
            object->MaxYWide = 1;
    }
}
