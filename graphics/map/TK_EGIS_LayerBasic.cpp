// STORED FORMAT: the settings of every map layer. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_LayerBasic.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/MessageText.h"
#include "graphics/map/GisLayerParams.h"
#include "graphics/map/TK_EGIS_DigitizeObject.h"
#include "graphics/map/TK_EGIS_LayerElementar.h"
#include "graphics/map/TK_EGIS_QuickSearchParams.h"

namespace TK_EGIS_LayerBasic_impl {
namespace {

// From the type of an archive document to a layer type; "DXF" stands before the default, so
// that a DXF document becomes a DXF layer.
constexpr TLayerTypeInfo kLayerTypes[] = {
    {0, lt_SHP, "SHP"},   {1, lt_JPG, "JPG"},        {2, lt_ECW, "ECW"},  {3, lt_IMG, "IMG"},
    {4, lt_TIFF, "TIF"},  {5, lt_GRD, "GRD"},        {6, lt_CSV, "CSV"},  {7, lt_KolvexKGF, "KGF"},
    {8, lt_WMS, "URL"},   {9, lt_MIF, "MIF"},        {10, lt_KML, "KML"}, {11, lt_TMS, "URL"},
    {12, lt_MDB, "MDB"},  {13, lt_PNG, "PNG"},       {14, lt_DXF, "DXF"},
};

// Indexed by the ordinal of TEGISLayerType, so the order must follow the enum: entry 7 is
// lt_KolvexKGF, "Cross Section". A new layer type needs its entry here, an empty text if it has no
// description; a left-out one would be a null pointer that LayerTypeShortDescriptionOf reads.
constexpr const char* kShortDescriptions[EGISLayerTypeCount] = {
    "SHP", "DXF", "JPG", "", "Query", "ECW", "TIFF", "Cross Section", "GRD",
    "IMG", "",    "WMS", "", "",      "TMS", "MDB",  "PNG",
};

// The program data folder and the symbol-library folder of the configuration; empty without
// one.
void configFolders(QString& ProgramData, QString& Symbols)
{
    ProgramData.clear();
    Symbols.clear();
    if (const TKClass_KolvexConfig* config = ProgramConfig()) {
        ProgramData = config->ConfigSystem()->GetProgramDataFolder();
        Symbols = config->ConfigSystem()->CGMLibFolder();
    }
}

} // namespace
} // namespace TK_EGIS_LayerBasic_impl

// Scans the table from the top, so the order of entries decides between equal texts: "url" matches
// entry 8 first and gives lt_WMS, not the lt_TMS of entry 11.
TEGISLayerType LayerTypeOfADCType(const QString& AType)
{
    for (const TLayerTypeInfo& info : TK_EGIS_LayerBasic_impl::kLayerTypes) {
        if (AType.compare(QLatin1String(info.LayerTypeFileExt), Qt::CaseInsensitive) == 0)
            return info.LayerType;
    }
    return lt_SHP;
}

QString LayerTypeShortDescriptionOf(TEGISLayerType Type)
{
    // Guards the array index, since a byte cast to the enum can lie beyond lt_PNG.
    if (Type >= EGISLayerTypeCount)
        return QString();
    const char* text = TK_EGIS_LayerBasic_impl::kShortDescriptions[Type];
    // Brackets are added just to a text that is not empty, so lt_CSV gives an empty string and not
    // "()".
    return *text ? QStringLiteral("(%1)").arg(QLatin1String(text)) : QString();
}

void TKClass_EGIS_LayerBasic::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropLayerConfigString);
    // The defaults are set only when InitProperty returns true; an unconditional setter would
    // overwrite the value the property holds. Properties without a setter here, such as the code
    // page, get no default from this class.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLayerType))
        SetLayerType(lt_SHP);
    InitProperty(ClassOf<TK_PropertyString>(), PropDisplayName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropActive))
        SetActive(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLegendExpanded))
        SetLegendExpanded(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparency))
        SetTransparency(100);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropObjectsSelectable))
        SetObjectsSelectable(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseForDigitize);
    InitKolvexClass(ClassOf<TKClass_EGIS_DigitizeObject>(), ObjDigitizeObject, 0);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseForMiniMap);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRequestVisibleDataOnly);
    InitKolvexClass(ClassOf<TKClass_EGIS_QuickSearchParams>(), ObjQuickSearchParams, 0);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLabelsOnTop))
        SetLabelsOnTop(true);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropCodePage);
}

void TKClass_EGIS_LayerBasic::InitHelpClassID()
{
    FHelpClassID = 5954;
}

// The folder is looked up at each call, so a changed program data folder takes effect without
// rewriting the stored string. Code that needs the macro form has to use StoredLayerConfigString.
QString TKClass_EGIS_LayerBasic::LayerConfigString() const
{
    QString programData, symbols;
    TK_EGIS_LayerBasic_impl::configFolders(programData, symbols);
    return GisLayerParamsFromStored(StoredLayerConfigString(), programData);
}

void TKClass_EGIS_LayerBasic::SetLayerConfigString(const QString& Value)
{
    QString programData, symbols;
    TK_EGIS_LayerBasic_impl::configFolders(programData, symbols);
    // The stored text holds the macro instead of this computer's data folder, so a map document
    // can be opened where that folder lies elsewhere. Writing the property directly would bypass
    // this.
    SetPVString(PropLayerConfigString, GisLayerParamsToStored(Value, programData, symbols));
}

TEGISLayerType TKClass_EGIS_LayerBasic::LayerType() const
{
    const quint8 value = GetPVByte(PropLayerType);
    // A stored byte of 17 or more reads as lt_SHP, which keeps array indexes and the bit shifts of
    // TEGISLayerClass in range. The stored byte itself is not changed.
    return value < EGISLayerTypeCount ? TEGISLayerType(value) : lt_SHP;
}

TKClass_EGIS_DigitizeObject* TKClass_EGIS_LayerBasic::DigitizeObject() const
{
    return GetObjectAs<TKClass_EGIS_DigitizeObject>(ObjDigitizeObject);
}

TKClass_EGIS_QuickSearchParams* TKClass_EGIS_LayerBasic::QuickSearchParams() const
{
    return GetObjectAs<TKClass_EGIS_QuickSearchParams>(ObjQuickSearchParams);
}

TKClass_EGIS_LayerElementar* TKClass_EGIS_LayerBasic::ParentLayer() const
{
    // The layer is found through the owning object and not stored here, so callers have to test
    // for null, as the methods below do.
    return ObjectAs<TKClass_EGIS_LayerElementar>(ParentKolvex);
}

bool TKClass_EGIS_LayerBasic::DigitizePossible() const
{
    const TKClass_EGIS_LayerElementar* layer = ParentLayer();
    // The order matters: the layer must exist before it is asked, and the class data are asked for
    // just on query layers. Settings outside a layer give false.
    return layer && layer->IsKolvexQueryLayer() && layer->DataHasClassData();
}

bool TKClass_EGIS_LayerBasic::CanRequestVisibleDataOnly() const
{
    const TKClass_EGIS_LayerElementar* layer = ParentLayer();
    // Evaluated at each call from the parent layer, independent of the stored
    // RequestVisibleDataOnly switch, which can be set while this is false.
    return layer && layer->IsKolvexQueryLayer() && layer->QueryAllowsVisibleDataOnly();
}

void TKClass_EGIS_LayerBasic::TreeViewUI_RefreshChildNodes(bool WithExpand)
{
    TK_Kolvex::TreeViewUI_RefreshChildNodes(WithExpand);
    // The parent is refreshed too because its nodes can depend on these settings. It gets true
    // whatever WithExpand says.
    if (TKClass_EGIS_LayerElementar* layer = ParentLayer())
        layer->TreeViewUI_RefreshChildNodes(true);
}

QString TKClass_EGIS_LayerBasic::UserClassName() const
{
    return MessageText(4874);
}
