// STORED FORMAT: the drawing layers. A change needs a round-trip test.
#include "graphics/document/TK_GraphicLayers.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/TextConversions.h"

namespace TK_GraphicLayers_impl {
namespace {

constexpr quint16 kMsgFirstLayer = 1079;
constexpr quint16 kMsgDrawingLayer = 1083;
constexpr quint16 kMsgNoMoreLayers = 1089;
constexpr qint32 kHelpGraphicLayers = 2404;

void noClipboard(TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

} // namespace
} // namespace TK_GraphicLayers_impl

// ---------------------------------------------------------------------------------------------
// TKClass_Layer

void TKClass_Layer::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The property numbers belong to the stored format, so an existing number must keep its
    // meaning and type. The default of the options is written only when InitProperty returns true;
    // it is 1 << 0 = 1, which is a visible layer with the other bits off.
    InitProperty(ClassOf<TK_PropertyByte>(), PropNumber);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropOptions))
        SetPVInt32(PropOptions, 1 << klo_Visible);
}

void TKClass_Layer::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ObjCount = 0;
}

void TKClass_Layer::SetNumber(quint8 value)
{
    SetPVByte(PropNumber, value);
    LayerTablesChanged();
}

void TKClass_Layer::SetOptions(qint32 value)
{
    SetPVInt32(PropOptions, value);
    LayerTablesChanged();
}

void TKClass_Layer::SetOption(TKLayerOption bit, bool value)
{
    SetItemOption(PropOptions, bit, value);
    LayerTablesChanged();
}

// Carries a change of number or options into the tables of the list. Only the direct parent is
// asked; a layer that is not held by a TKClass_Layers changes nothing but itself. A write through
// SetPVByte or SetPVInt32 goes round this, and the caller then has to call CreateVisTab.
void TKClass_Layer::LayerTablesChanged()
{
    if (auto* layers = ObjectAs<TKClass_Layers>(ParentKolvex))
        layers->CreateVisTab();
}

QString TKClass_Layer::DXFName() const
{
    return MakeIdentifier30(Name());
}

QString TKClass_Layer::UserClassName() const
{
    return Name();
}

// The order of the tests is the priority when several bits are set: a section layer that is also
// marked NoPrinter answers 167, not 354.
qint32 TKClass_Layer::ClassImageIndex() const
{
    if (SectionObject())
        return 167;
    if (SitePlan())
        return 94;
    if (NoScreen())
        return 195;
    if (NoPrinter())
        return 354;
    return -1;
}

void TKClass_Layer::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    TK_GraphicLayers_impl::noClipboard(info);
}

QVariant TKClass_Layer::GetSortValue() const
{
    return Name();
}

bool TKClass_Layer::CollectionCompareItemID(QString& id) const
{
    id = Name();
    return true;
}

// ---------------------------------------------------------------------------------------------
// TKClass_Layers

void TKClass_Layers::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Layer>());
}

void TKClass_Layers::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ChgLayer = 0;
    // These are the values of a list without layers: nothing is drawn, and neither output is ruled
    // out. CreateVisTab starts from the same values.
    FLayerVisTab.fill(0);
    FLayerScreenTab.fill(1);
    FLayerPrinterTab.fill(1);
}

void TKClass_Layers::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // ActLayer defaults to 1, so an empty list gets a layer of that number. The number is written
    // straight to the property, without a rebuild of the tables; the one CreateVisTab at the end
    // covers it.
    if (Count() == 0) {
        auto* layer = ObjectAs<TKClass_Layer>(AddClassToCollection(ClassOf<TKClass_Layer>()));
        layer->SetPVByte(TKClass_Layer::PropNumber, 1);
        layer->SetName(GetResMessage(TK_GraphicLayers_impl::kMsgFirstLayer));
    }
    if (Count() > 1)
        SortUp(false);
    CreateVisTab();
}

TKClass_Layer* TKClass_Layers::Layer(qsizetype index) const
{
    return ObjectAs<TKClass_Layer>(CollectionItemClass(index));
}

// Numbers need not be unique in the list. The first match in list order counts, and CreateVisTab
// fills its tables to agree with that.
qsizetype TKClass_Layers::IdxByNumber(qint32 number) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_Layer* layer = Layer(i); layer && layer->Number() == number)
            return i;
    }
    return -1;
}

TKClass_Layer* TKClass_Layers::ByNumber(qint32 number) const
{
    const qsizetype index = IdxByNumber(number);
    return index >= 0 ? Layer(index) : nullptr;
}

QString TKClass_Layers::NameByNumber(qint32 number) const
{
    const TKClass_Layer* layer = ByNumber(number);
    return layer ? layer->Name() : QString();
}

bool TKClass_Layers::NumberByName(const QString& name, qint32& number) const
{
    if (const TKClass_Layer* layer = FindLayer(name)) {
        // The out value is written only on success, so a caller's preset survives a failed search.
        // The overload below relies on this with its preset of -1.
        number = layer->Number();
        return true;
    }
    return false;
}

qint32 TKClass_Layers::NumberByName(const QString& name) const
{
    qint32 number = -1;
    return NumberByName(name, number) ? number : -1;
}

TKClass_Layer* TKClass_Layers::FindLayer(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Layer* layer = Layer(i);
        if (layer && CompareTextAsciiCase(layer->Name(), name, true) == 0)
            return layer;
    }
    return nullptr;
}

// Marks the numbers in use in one pass and then takes the lowest gap: with 1, 2 and 4 in use the
// result is 3. Entry 0 can be marked but is not looked at, since 0 is the answer for a full list.
qint32 TKClass_Layers::GetFirstFree() const
{
    std::array<bool, 256> used{};
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_Layer* layer = Layer(i))
            used[layer->Number()] = true;
    }
    for (qint32 number = 1; number <= 255; ++number) {
        if (!used[size_t(number)])
            return number;
    }
    return 0;
}

TKClass_Layer* TKClass_Layers::AddNewLayer(const QString& name)
{
    // The number is fetched before anything is added, so the exception leaves the list as it was.
    const qint32 number = GetFirstFree();
    // Layer 0 is never drawn and would exceed the 255 layers a list may hold.
    if (number == 0)
        throw EKolvexError::CreateRes(TK_GraphicLayers_impl::kMsgNoMoreLayers);
    auto* layer = ObjectAs<TKClass_Layer>(AddClassToCollection(ClassOf<TKClass_Layer>()));
    layer->SetPVByte(TKClass_Layer::PropNumber, quint8(number));
    layer->SetName(name);
    // Adding and naming come before the sort because the name is the sort value. The tables come
    // last, as the number was written past SetNumber.
    SortUp(false);
    CreateVisTab();
    return layer;
}

TKClass_Layer* TKClass_Layers::LayerNeeded(const QString& name)
{
    if (TKClass_Layer* layer = FindLayer(name))
        return layer;
    return AddNewLayer(name);
}

// An unknown number gives false for whichever bit is asked, so a missing layer counts as neither a
// section nor a site-plan layer.
bool TKClass_Layers::IsSpecialLayer(qint32 number, TKLayerOption bit) const
{
    const TKClass_Layer* layer = ByNumber(number);
    return layer && layer->Option(bit);
}

qint32 TKClass_Layers::CountQVCLayers() const
{
    qint32 count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_Layer* layer = Layer(i); layer && layer->QuickSetting())
            ++count;
    }
    return count;
}

void TKClass_Layers::CreateVisTab()
{
    // The tables are reset first, so a number that no layer uses any more loses its old flags.
    // With two layers of number 5, the later one is written first and then overwritten by the
    // earlier one.
    FLayerVisTab.fill(0);
    FLayerScreenTab.fill(1);
    FLayerPrinterTab.fill(1);
    // From the end, so that of two layers with one number the first in the list counts, as
    // ByNumber finds it. Number 0 is never drawn.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TKClass_Layer* layer = Layer(i);
        if (!layer || layer->Number() == 0)
            continue;
        const size_t number = layer->Number();
        FLayerVisTab[number] = layer->Visible() ? 1 : 0;
        FLayerScreenTab[number] = layer->NoScreen() ? 0 : 1;
        FLayerPrinterTab[number] = layer->NoPrinter() ? 0 : 1;
    }
}

void TKClass_Layers::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    TK_GraphicLayers_impl::noClipboard(info);
}

void TKClass_Layers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Layer>();
    // The limit matches the 255 usable numbers, so a full list is also one in which GetFirstFree
    // finds nothing when the numbers are unique and not 0.
    options.MaxItemCount = quint16(MaxLayerCount);
}

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicLayers

void TKClass_GraphicLayers::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Layers>(), ObjLayers);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropActLayer))
        SetActLayer(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseAllLayers);
}

void TKClass_GraphicLayers::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    IsQVC = false;
    SelectedLayer = 0;
}

void TKClass_GraphicLayers::InitHelpClassID()
{
    FHelpClassID = TK_GraphicLayers_impl::kHelpGraphicLayers;
}

// Sets the visibility of a layer that already exists too, so asking for a known name with visible
// = false hides it. The active layer is stored by number, not by name or index.
TKClass_Layer* TKClass_GraphicLayers::LayerNeeded(const QString& name, bool visible, bool activate)
{
    TKClass_Layer* layer = Layers()->LayerNeeded(name);
    layer->SetVisible(visible);
    Layers()->CreateVisTab();
    if (activate)
        SetActLayer(layer->Number());
    return layer;
}

bool TKClass_GraphicLayers::InVisibleLayer(quint8 layer) const
{
    return Layers()->LayerVisTab()[layer] == 1;
}

// The screen flag matters only in a quick layout: a NoScreen layer returns true on screen in the
// editor and false in a quick layout. Visibility is not tested here; InVisibleLayer answers that
// separately.
bool TKClass_GraphicLayers::OutDestinationOK(quint8 layer, TKL_DestType destination, bool isQuickLayout) const
{
    switch (destination) {
    case KLDT_Screen:
        return !isQuickLayout || Layers()->LayerScreenTab()[layer] == 1;
    case KLDT_Printer:
        return Layers()->LayerPrinterTab()[layer] == 1;
    default:
        return true;
    }
}

bool TKClass_GraphicLayers::InWorkLayer(quint8 layer) const
{
    // The active layer counts as editable even when it is hidden; the other layers need
    // UseAllLayers and visibility. With layer 1 active and UseAllLayers off, layer 2 is refused.
    // The section and site-plan test then applies to the active layer as well.
    const bool editable = layer == ActLayer() || (UseAllLayers() && InVisibleLayer(layer));
    return editable && !Layers()->IsSectionLayer(layer) && !Layers()->IsSitePlanLayer(layer);
}

QString TKClass_GraphicLayers::UserClassName() const
{
    return GetResMessage(TK_GraphicLayers_impl::kMsgDrawingLayer);
}

void TKClass_GraphicLayers::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    TK_GraphicLayers_impl::noClipboard(info);
}
