// STORED FORMAT: pictures, their data sources, draw options and effects. A change needs a
// round-trip test.
#include "graphics/document/TK_Picture.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/primitives/TK_Line.h"

namespace TK_Picture_impl {
namespace {

constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgPresentationOptions = 3167;
constexpr quint16 kMsgEffects = 8849;
constexpr quint16 kMsgShadow = 8851;
constexpr quint16 kMsgColoring = 8863;
constexpr quint16 kMsgVignette = 8872;
constexpr quint16 kMsgTransparency = 4916;
constexpr qint32 kWhite = 0xFFFFFF;

} // namespace
} // namespace TK_Picture_impl

// ---------------------------------------------------------------------------------------------
// TKClass_Picture

void TKClass_Picture::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_PictureDataSource>(), ObjPictureDataSource, 1);
    InitKolvexClass(ClassOf<TKClass_PictureDrawOptions>(), ObjPictureDrawOptions, 2);
    InitKolvexClass(ClassOf<TKClass_KLPortalLink>(), ObjKLPortalLink, 3);
    if (LoaderHasClass(ObjPictureEffects))
        InitKolvexClass(ClassOf<TKClass_PictureEffects>(), ObjPictureEffects);
}

void TKClass_Picture::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    LastDrawRectangle = TKRect();
}

TKClass_PictureDataSource* TKClass_Picture::PictureDataSource() const
{
    return GetObjectAs<TKClass_PictureDataSource>(ObjPictureDataSource);
}

TKClass_PictureDrawOptions* TKClass_Picture::PictureDrawOptions() const
{
    return GetObjectAs<TKClass_PictureDrawOptions>(ObjPictureDrawOptions);
}

TKClass_KLPortalLink* TKClass_Picture::KLPortalLink() const
{
    return GetObjectAs<TKClass_KLPortalLink>(ObjKLPortalLink);
}

TKClass_PictureEffects* TKClass_Picture::PictureEffects() const
{
    return GetObjectAs<TKClass_PictureEffects>(ObjPictureEffects);
}

bool TKClass_Picture::IsEGISMap() const
{
    auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    return element && element->EGIS_GetMapInfo();
}

void TKClass_Picture::PrepareEffects() {}
void TKClass_Picture::PictureEffectsChanged() {}
void TKClass_Picture::PreparePictureEffectShadow() {}
void TKClass_Picture::RemovePictureEffectShadow() {}
void TKClass_Picture::PreparePictureEffectColoring() {}
void TKClass_Picture::RemovePictureEffectColoring() {}
void TKClass_Picture::PreparePictureEffectVignette() {}
void TKClass_Picture::RemovePictureEffectVignette() {}
void TKClass_Picture::PreparePictureEffectTransparency() {}
void TKClass_Picture::RemovePictureEffectTransparency() {}

QString TKClass_Picture::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgProperties);
}

void TKClass_Picture::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(PictureDataSource());
    // A map document shows the element's map layout in place of the draw options; the variable
    // picture element that shows maps adds that node.
    if (!IsEGISMap())
        TreeViewUI_AddChildClass(PictureDrawOptions());
    const auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    if (element && element->PortalEnabled())
        TreeViewUI_AddChildClass(KLPortalLink());
}

// ---------------------------------------------------------------------------------------------
// TKClass_PictureDataSource

TKClass_PictureDataSource::TKClass_PictureDataSource() = default;
TKClass_PictureDataSource::~TKClass_PictureDataSource() = default;

void TKClass_PictureDataSource::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPictureType))
        SetPictureType(gpt_empty);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPictureSubType))
        SetPictureSubType(kifmt_unknown);
    InitProperty(ClassOf<TK_PropertyString>(), PropDataSourceName);
    InitProperty(ClassOf<TK_PropertyStream>(), PropPictureData);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropVarPictureSource))
        SetVarPictureSource(gvps_file);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPictureADCLink))
        SetPictureADCLink(gpadcl_location);
    InitProperty(ClassOf<TK_PropertyString>(), PropPictureSourceMacro);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMacroTRC))
        SetMacroTRC(0);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPrintIcon))
        SetPrintIcon(false);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroDataSource);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowSingleDocOnEveryPage))
        SetShowSingleDocOnEveryPage(true);
    if (LoaderHasClass(ObjPictureCreateFromURL))
        InitKolvexClass(ClassOf<TKClass_PictureCreateFromURL>(), ObjPictureCreateFromURL);
}

void TKClass_PictureDataSource::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    CurrentADCObject = nullptr;
    CurrentPRDATA.reset();
}

void TKClass_PictureDataSource::FreeRuntimeFields()
{
    CurrentPRDATA.reset();
    CurrentADCObject = nullptr;
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_PictureDataSource::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    ClearPRDATA();
    ClearADCObject();
}

TKClass_PictureCreateFromURL* TKClass_PictureDataSource::PictureCreateFromURL() const
{
    return GetObjectAs<TKClass_PictureCreateFromURL>(ObjPictureCreateFromURL);
}

void TKClass_PictureDataSource::PictureDataNeeded()
{
    if (!PictureData())
        PrepareStreamProperty(PropPictureData);
}

void TKClass_PictureDataSource::ClearADCObject()
{
    CurrentADCObject = nullptr;
}

void TKClass_PictureDataSource::ClearPRDATA()
{
    CurrentPRDATA.reset();
}

void TKClass_PictureDataSource::ClearPicture()
{
    ClearPRDATA();
    ClearADCObject();
    if (PictureData())
        PrepareStreamProperty(PropPictureData);
    SetPictureType(gpt_empty);
}

quint8 TKClass_PictureDataSource::ADCLinkByte() const
{
    switch (PictureADCLink()) {
    case gpadcl_database: return 2;
    case gpadcl_project: return 1;
    case gpadcl_invid: return 3;
    case gpadcl_location: break;
    }
    return 0;
}

QString TKClass_PictureDataSource::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgDataSource);
}

TK_KolvexClass TKClass_PictureDataSource::GetFrameClass(TK_Kolvex* referenceObject) const
{
    if (HasAsParent(DrawVarPictureClassID))
        return ClassOf<TKFrame_VarPictureDataSource>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

TK_Kolvex* TKClass_PictureDataSource::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// TKClass_PictureDrawOptions

void TKClass_PictureDrawOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparent))
        SetTransparent(false);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropMonochromeColor);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropKeepAspect))
        SetKeepAspect(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparentByColor))
        SetTransparentByColor(false);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropTransparentColor))
        SetTransparentColor(TK_Picture_impl::kWhite);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjKolvexObjectLineStyle, 1);
}

TKClass_Line* TKClass_PictureDrawOptions::KolvexObjectLineStyle() const
{
    return GetObjectAs<TKClass_Line>(ObjKolvexObjectLineStyle);
}

QString TKClass_PictureDrawOptions::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgPresentationOptions);
}

void TKClass_PictureDrawOptions::TreeViewUI_CreateChildNodes()
{
    const auto* picture = ObjectAs<const TKClass_Picture>(ParentKolvex);
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (source && source->VarPictureSource() == gvps_classdata)
        TreeViewUI_AddChildClass(KolvexObjectLineStyle());
}

// ---------------------------------------------------------------------------------------------
// Effects

void TKClass_PictureEffects::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseEffects))
        SetUseEffects(false);
    InitKolvexClass(ClassOf<TKClass_PictureEffectShadow>(), ObjEffectShadow, 3);
    InitKolvexClass(ClassOf<TKClass_PictureEffectColoring>(), ObjEffectColoring, 2);
    InitKolvexClass(ClassOf<TKClass_PictureEffectVignette>(), ObjEffectVignette, 4);
    InitKolvexClass(ClassOf<TKClass_PictureEffectTransparency>(), ObjEffectTransparency, 1);
}

TKClass_PictureEffectShadow* TKClass_PictureEffects::EffectShadow() const
{
    return GetObjectAs<TKClass_PictureEffectShadow>(ObjEffectShadow);
}

TKClass_PictureEffectColoring* TKClass_PictureEffects::EffectColoring() const
{
    return GetObjectAs<TKClass_PictureEffectColoring>(ObjEffectColoring);
}

TKClass_PictureEffectVignette* TKClass_PictureEffects::EffectVignette() const
{
    return GetObjectAs<TKClass_PictureEffectVignette>(ObjEffectVignette);
}

TKClass_PictureEffectTransparency* TKClass_PictureEffects::EffectTransparency() const
{
    return GetObjectAs<TKClass_PictureEffectTransparency>(ObjEffectTransparency);
}

QString TKClass_PictureEffects::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgEffects);
}

void TKClass_PictureEffects::TreeViewUI_CreateChildNodes()
{
    if (UseEffects())
        TK_Kolvex::TreeViewUI_CreateChildNodes();
}

void TKClass_PictureEffectShadow::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawShadow))
        SetDrawShadow(false);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropXOffset))
        SetXOffset(20);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropYOffset))
        SetYOffset(20);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAlpha))
        SetAlpha(200);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropColor);
}

QString TKClass_PictureEffectShadow::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgShadow);
}

void TKClass_PictureEffectColoring::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropColoring))
        SetColoring(false);
    InitProperty(ClassOf<TK_PropertyByte>(), PropHue);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSaturation))
        SetSaturation(239);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropBrightness);
}

QString TKClass_PictureEffectColoring::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgColoring);
}

void TKClass_PictureEffectVignette::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawVignette))
        SetDrawVignette(false);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropDimension))
        SetDimension(10);
}

QString TKClass_PictureEffectVignette::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgVignette);
}

void TKClass_PictureEffectTransparency::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseTransparency))
        SetUseTransparency(false);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparency))
        SetTransparency(255);
}

QString TKClass_PictureEffectTransparency::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgTransparency);
}

// ---------------------------------------------------------------------------------------------
// TKClass_PictureCreateFromURL

void TKClass_PictureCreateFromURL::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCreateFromURL))
        SetCreateFromURL(false);
}

QString TKClass_PictureCreateFromURL::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgPresentationOptions);
}
