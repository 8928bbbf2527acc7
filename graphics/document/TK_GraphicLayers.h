#pragma once

// STORED FORMAT: the drawing layers are stored in every graphic document and layout
// (sub-object 4). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/KolvexDestType.h"

#include <QtCore/QString>

#include <array>

// A flag per layer number 0 to 255.
using TKLO_LayerVisible = std::array<quint8, 256>;

// The option bits of a layer.
enum TKLayerOption : qint32 {
    klo_Visible = 0,
    klo_NoScreen = 1,
    klo_NoPrinter = 2,
    klo_SectionObject = 3,
    klo_SitePlan = 4,
    klo_QuickSetting = 5,
};

// One drawing layer (class id 156): its number 1 to 255, its name and its option bits.
// Changing the options or the number through these setters rebuilds the tables of the list
// that holds the layer.
class TKClass_Layer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Layer, TK_Kolvex)
public:
    static constexpr quint8 PropNumber = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropOptions = 3;

    quint8 Number() const { return GetPVByte(PropNumber); }
    void SetNumber(quint8 value);
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // The option bits (TKLayerOption); a new layer is visible.
    qint32 Options() const { return GetPVInt32(PropOptions); }
    void SetOptions(qint32 value);
    bool Option(TKLayerOption bit) const { return GetItemOption(PropOptions, bit); }
    void SetOption(TKLayerOption bit, bool value);

    // Elements of the layer are drawn.
    bool Visible() const { return Option(klo_Visible); }
    void SetVisible(bool value) { SetOption(klo_Visible, value); }
    // Not shown on screen (in quick layouts; the editor still shows them).
    bool NoScreen() const { return Option(klo_NoScreen); }
    void SetNoScreen(bool value) { SetOption(klo_NoScreen, value); }
    bool NoPrinter() const { return Option(klo_NoPrinter); }
    void SetNoPrinter(bool value) { SetOption(klo_NoPrinter, value); }
    // The layer holds the generated objects of a cross section, of a site plan.
    bool SectionObject() const { return Option(klo_SectionObject); }
    void SetSectionObject(bool value) { SetOption(klo_SectionObject, value); }
    bool SitePlan() const { return Option(klo_SitePlan); }
    void SetSitePlan(bool value) { SetOption(klo_SitePlan, value); }
    // The layer's visibility is offered as a quick setting of a layout.
    bool QuickSetting() const { return Option(klo_QuickSetting); }
    void SetQuickSetting(bool value) { SetOption(klo_QuickSetting, value); }

    // The name as a DXF identifier (MakeIdentifier30); unique names are the DXF writer's task.
    QString DXFName() const;

    // Run time: elements on the layer, counted by the graphic document.
    qint32 ObjCount = 0;

    // The name.
    QString UserClassName() const override;
    // Section layer 167, site-plan layer 94, no-screen layer 195, no-printer layer 354, else -1.
    qint32 ClassImageIndex() const override;
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The name.
    QVariant GetSortValue() const override;
    // Items are identified by their name.
    bool CollectionCompareItemID(QString& id) const override;

protected:
    TKClass_Layer() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    void LayerTablesChanged();
};

// The layers of a graphic (class id 157), sorted by name (case-sensitive), with three tables by
// layer number that the drawing reads: drawn, shown on screen, printed. The tables are rebuilt
// after loading, after an addition and after an option change; they are not stored.
class TKClass_Layers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Layers, TK_Kolvex)
public:
    // A list holds at most this many layers, numbered 1 to 255.
    static constexpr qsizetype MaxLayerCount = 255;

    TKClass_Layer* Layer(qsizetype index) const;
    // The index of the layer with the number; -1 when none.
    qsizetype IdxByNumber(qint32 number) const;
    TKClass_Layer* ByNumber(qint32 number) const;
    // Empty when no layer has the number.
    QString NameByNumber(qint32 number) const;
    // Names compared ignoring ASCII case; of two names that differ only in case the first in
    // list order wins.
    bool NumberByName(const QString& name, qint32& number) const;
    // The number, or -1.
    qint32 NumberByName(const QString& name) const;
    TKClass_Layer* FindLayer(const QString& name) const;
    // The smallest number 1 to 255 no layer uses; 0 when all are used.
    qint32 GetFirstFree() const;
    // A new visible layer with the first free number and the name; the list is sorted and the
    // tables rebuilt. With all 255 numbers in use EKolvexError 1089 is raised and nothing added.
    TKClass_Layer* AddNewLayer(const QString& name);
    // The layer of the name, added by AddNewLayer when missing.
    TKClass_Layer* LayerNeeded(const QString& name);
    // The option bit of the layer of the number; false when none.
    bool IsSpecialLayer(qint32 number, TKLayerOption bit) const;
    bool IsSectionLayer(qint32 number) const { return IsSpecialLayer(number, klo_SectionObject); }
    bool IsSitePlanLayer(qint32 number) const { return IsSpecialLayer(number, klo_SitePlan); }
    // Layers marked QuickSetting.
    qint32 CountQVCLayers() const;
    bool HasQVCLayers() const { return CountQVCLayers() > 0; }
    // Rebuilds the three tables from the layers.
    void CreateVisTab();

    // 1 for an existing visible layer; 0 for others and for number 0.
    const TKLO_LayerVisible& LayerVisTab() const { return FLayerVisTab; }
    // 0 for an existing layer with NoScreen (NoPrinter); 1 otherwise.
    const TKLO_LayerVisible& LayerScreenTab() const { return FLayerScreenTab; }
    const TKLO_LayerVisible& LayerPrinterTab() const { return FLayerPrinterTab; }

    // Run time: the target layer of "move to another layer".
    quint8 ChgLayer = 0;

    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Items of TKClass_Layer, at most 255.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // An empty list gets "Layer 1" (message 1079) with number 1; then sorted, tables rebuilt.
    void AfterInitProperties() override;

protected:
    TKClass_Layers() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    TKLO_LayerVisible FLayerVisTab{};
    TKLO_LayerVisible FLayerScreenTab{};
    TKLO_LayerVisible FLayerPrinterTab{};
};

// The drawing layers of a graphic document (class id 158): the layer list, the active layer
// and whether the mouse works on all visible layers. The elements ask it whether they are
// drawn, may go to an output and lie in the work layer.
class TKClass_GraphicLayers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicLayers, TK_Kolvex)
public:
    static constexpr quint8 ObjLayers = 1;
    static constexpr quint8 PropActLayer = 2;
    static constexpr quint8 PropUseAllLayers = 3;

    TKClass_Layers* Layers() const { return GetObjectAs<TKClass_Layers>(ObjLayers); }
    // New and pasted elements go there; default 1.
    quint8 ActLayer() const { return GetPVByte(PropActLayer); }
    void SetActLayer(quint8 value) { SetPVByte(PropActLayer, value); }
    bool UseAllLayers() const { return GetPVBoolean(PropUseAllLayers); }
    void SetUseAllLayers(bool value) { SetPVBoolean(PropUseAllLayers, value); }

    // The layer of the name (added when missing, EKolvexError 1089 when no number is free) with
    // Visible set to the value and the tables rebuilt; with activate it becomes the active one.
    TKClass_Layer* LayerNeeded(const QString& name, bool visible, bool activate);

    // ---- The questions of the elements ----
    // The visibility table holds the layer.
    bool InVisibleLayer(quint8 layer) const;
    // Screen output consults the screen table only in a quick layout; printer output the
    // printer table; DXF and HTML are always allowed.
    bool OutDestinationOK(quint8 layer, TKL_DestType destination, bool isQuickLayout) const;
    // The active layer, or any visible layer with UseAllLayers; never a section or site-plan
    // layer.
    bool InWorkLayer(quint8 layer) const;

    // ---- Run time ----
    // Edited as a quick-view setting of a layout.
    bool IsQVC = false;
    // The layer the arrange operations restrict themselves to.
    qint32 SelectedLayer = 0;

    // Message 1083 "Drawing layer".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 11; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_GraphicLayers() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};
