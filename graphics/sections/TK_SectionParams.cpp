// STORED FORMAT: section parameters and section templates. A change needs a round-trip test.
#include "graphics/sections/TK_SectionParams.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/KolvexSignServices.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"

namespace TK_SectionParams_impl {
namespace {

// Builds the settings of a section and its symbol and ground level templates from typed property
// slots and nested objects. Each InitProperties creates the slots and nested objects, and the
// getters later fetch those objects by the same ids. The elevation options are different: they are
// created with the run-time fields, hold a link back to the parameters and reach the tree view
// through them. Titles come from the message table, and help ids are passed down to the nested
// objects.
constexpr quint16 kMsgScales = 3862;
constexpr quint16 kMsgPosition = 1256;
constexpr quint16 kMsgElevationAdjustment = 4297;
constexpr quint16 kMsgInclination = 5821;
constexpr quint16 kMsgSymbol = 1061;
constexpr quint16 kMsgGroundLevel = 4692;
constexpr qint32 kHelpParams = 7400;
constexpr qint32 kHelpElevationOptions = 7402;
constexpr qint32 kHelpTemplates = 7406;

// Accepts null, so callers can pass the result of a getter straight in without testing it first.
void SetHelp(TK_Kolvex* object, qint32 help)
{
    if (object)
        object->SetHelpClassID(help);
}

} // namespace
} // namespace TK_SectionParams_impl

// ---------------------------------------------------------------------------------------------
// TKClass_SectionParams

void TKClass_SectionParams::InitProperties()
{
    // The base class sets up its own properties before the slots of this class are added.
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ScaleParams>(), ObjScaleParams);
    // A default is written only when InitProperty returns true; otherwise the value already in the
    // slot stays. The horizontal scale then starts at 1000, while slots without a setter, such as
    // the meridian, get no default here.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropHorizontalScale))
        SetHorizontalScale(1000.0);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMeridian);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropXPosition))
        SetXPosition(500);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropYPosition))
        SetYPosition(500);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCutAbsolute);
    InitProperty(ClassOf<TK_PropertyReal>(), PropCutAbsoluteValue);
    InitProperty(ClassOf<TK_PropertyString>(), PropCalculateAbsoluteVar);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSouthernHemisphere);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropKonfigurePage))
        SetKonfigurePage(true);
    // Page and projection configuration both start switched on; the layer configuration below gets
    // no explicit start value.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropKonfigureProjection))
        SetKonfigureProjection(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropKonfigureLayers);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropCoordFactor))
        SetCoordFactor(1.0);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLinkToObjects);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseGroundLevelScale);
    // This scale is a whole number starting at 100, unlike the horizontal scale, which is a real
    // number.
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropGroundLevelScale))
        SetGroundLevelScale(100);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCutGOK);
    InitProperty(ClassOf<TK_PropertyReal>(), PropCutGOKValue);
}

void TKClass_SectionParams::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The options are created as a root object and held by this object's smart pointer, not in a
    // property slot, so InitProperties does not list them.
    SectionElevationOptions = TK_Kolvex::CreateRoot<TKClass_SectionElevationOptions>();
    // A root gets its parent by hand here. Params() casts this pointer to reach the section
    // parameters, so it must be set before the options are used.
    SectionElevationOptions->ParentKolvex = this;
}

void TKClass_SectionParams::FreeRuntimeFields()
{
    // Releases the options first, while the parent they point to still has its base run-time
    // fields.
    SectionElevationOptions.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_SectionParams::InitHelpClassID()
{
    FHelpClassID = TK_SectionParams_impl::kHelpParams;
}

TKClass_ScaleParams* TKClass_SectionParams::GetScaleParams() const
{
    return GetObjectAs<TKClass_ScaleParams>(ObjScaleParams);
}

QString TKClass_SectionParams::UserClassName() const
{
    using namespace TK_SectionParams_impl;
    // Joins two messages with a slash: texts "A" and "B" give "A / B".
    return MessageText(kMsgScales) + QStringLiteral(" / ") + MessageText(kMsgPosition);
}

void TKClass_SectionParams::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // Overwrites whatever the caller passed in with a default-constructed info, whatever the
    // clipboard class.
    info = TTK_ClipboardInfo();
}

void TKClass_SectionParams::TreeViewUI_CreateChildNodes()
{
    // The options are added by hand because they are not a nested property object. Without them,
    // as after FreeRuntimeFields, no node is added. The tree gets a plain pointer; ownership stays
    // here.
    if (SectionElevationOptions)
        TreeViewUI_AddChildClass(SectionElevationOptions.get());
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionElevationOptions

TKClass_SectionParams* TKClass_SectionElevationOptions::Params() const
{
    // Depends on the parent link set in TKClass_SectionParams::InitRuntimeFields.
    return ObjectAs<TKClass_SectionParams>(ParentKolvex);
}

QString TKClass_SectionElevationOptions::UserClassName() const
{
    using namespace TK_SectionParams_impl;
    return MessageText(kMsgElevationAdjustment) + QStringLiteral(" / ") + MessageText(kMsgInclination);
}

void TKClass_SectionElevationOptions::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_SectionElevationOptions::InitHelpClassID()
{
    FHelpClassID = TK_SectionParams_impl::kHelpElevationOptions;
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionSymbol

void TKClass_SectionSymbol::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicSymbol>(), ObjGraphicSymbol);
}

void TKClass_SectionSymbol::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Scaling of the rotated symbol is switched off on every run, so a value the reference held
    // before is overwritten. This has to follow property initialisation, which creates the graphic
    // symbol.
    if (TKClass_GraphicSymbol* symbol = SymbolDefinition())
        if (TKClass_SingleSymbol* reference = symbol->SymbolDefs())
            reference->SetScaleRotatedSymbol(false);
}

void TKClass_SectionSymbol::InitHelpClassID()
{
    using namespace TK_SectionParams_impl;
    FHelpClassID = kHelpTemplates;
    // The symbol, its reference and its sign outline share the help id of the templates. Only the
    // symbol is tested here, because it is dereferenced; SetHelp handles a null reference or
    // outline.
    if (TKClass_GraphicSymbol* symbol = SymbolDefinition()) {
        SetHelp(symbol, kHelpTemplates);
        SetHelp(symbol->SymbolDefs(), kHelpTemplates);
        SetHelp(symbol->SignOutLine(), kHelpTemplates);
    }
}

TKClass_GraphicSymbol* TKClass_SectionSymbol::SymbolDefinition() const
{
    return GetObjectAs<TKClass_GraphicSymbol>(ObjGraphicSymbol);
}

// Passes the library name held by the symbol reference to the sign services. Nothing is loaded
// when the symbol or its reference is absent or the name is empty. The method is const because the
// object itself does not change.
void TKClass_SectionSymbol::LoadSgnSymTabs() const
{
    const TKClass_GraphicSymbol* symbol = SymbolDefinition();
    const TKClass_SingleSymbol* reference = symbol ? symbol->SymbolDefs() : nullptr;
    if (reference && !reference->SymbTab().isEmpty())
        KolvexSignServices().LoadSymbolLibrary(reference->SymbTab());
}

QString TKClass_SectionSymbol::UserClassName() const
{
    return MessageText(TK_SectionParams_impl::kMsgSymbol);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionGroundLevel

void TKClass_SectionGroundLevel::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The ground level type starts as secglt_objectpoints only when InitProperty returns true; an
    // existing choice is kept. The line style and the curve are both created whatever the type is.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropGroundLevelType))
        SetGroundLevelType(secglt_objectpoints);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLineStyle);
    InitKolvexClass(ClassOf<TKClass_PolyCurve>(), ObjPolyCurve);
}

void TKClass_SectionGroundLevel::InitHelpClassID()
{
    using namespace TK_SectionParams_impl;
    SetHelp(GetLineStyle(), kHelpTemplates);
    SetHelp(GroundLevelCurve(), kHelpTemplates);
}

TKClass_Line* TKClass_SectionGroundLevel::GetLineStyle() const
{
    return GetObjectAs<TKClass_Line>(ObjLineStyle);
}

TKClass_PolyCurve* TKClass_SectionGroundLevel::GroundLevelCurve() const
{
    return GetObjectAs<TKClass_PolyCurve>(ObjPolyCurve);
}

QString TKClass_SectionGroundLevel::UserClassName() const
{
    return MessageText(TK_SectionParams_impl::kMsgGroundLevel);
}
