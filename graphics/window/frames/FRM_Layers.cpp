/*
 * Lists the layers of a graphic with their visibility, output flags and object counts, and lets
 * the user add, edit, delete, hide or arrange them and choose the current one. Tree nodes carry
 * pointers to the layers, and the methods act on the layers behind the selected nodes. After a
 * change to the layers or their flags the usual order is CreateVisTab, then refreshing the nodes,
 * then PropertyChange with a code. TKFrameSetup keeps FInSetup set while code fills controls, so
 * that those signals are not taken for user input. Cross-section and site-plan layers are
 * restricted: they cannot be edited, made current or deleted here.
 */
#include "graphics/window/frames/FRM_Layers.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/window/frames/FRM_DLG_LayerProperties.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QHeaderView>

namespace FRM_Layers_impl {
namespace {

constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgObjects = 1408;
constexpr quint16 kMsgPrinter = 2615;
constexpr quint16 kMsgScreen = 4136;
constexpr quint16 kMsgQuickSetting = 3623;
constexpr quint16 kMsgNewLayer = 1088;
constexpr quint16 kMsgDelete = 1086;
constexpr quint16 kMsgSetCurrent = 3104;
constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgForward = 1535;
constexpr quint16 kMsgBackward = 1536;
constexpr quint16 kMsgExtended = 1433;
constexpr quint16 kMsgLegendVisible = 3105;
constexpr quint16 kMsgLegendCurrent = 3106;
constexpr quint16 kMsgLegendCount = 3107;
constexpr quint16 kMsgAllLayers = 3110;
constexpr quint16 kMsgNoMoreLayers = 1089;
constexpr quint16 kMsgNewName = 1084;
constexpr quint16 kMsgCurrentNotDeleted = 3108;
constexpr quint16 kMsgSectionNotDeleted = 4291;
constexpr quint16 kMsgSitePlanNotDeleted = 4348;
constexpr quint16 kMsgReallyDelete = 3109;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgLayerHasElements = 1607;
constexpr quint16 kMsgInvisibleNotCurrent = 1093;
constexpr quint16 kMsgDrawingLayer = 1083;
constexpr quint16 kMsgCurrentNotHidden = 3111;
constexpr quint16 kMsgLayout = 3032;
constexpr quint16 kMsgBoreholeLog = 1064;

constexpr quint16 kCodeForward = 258;
constexpr quint16 kCodeBackward = 259;
constexpr quint16 kCodeAdded = 270;
constexpr quint16 kCodeLayers = 271;
constexpr quint16 kCodeEdited = 272;
constexpr quint16 kCodeAllLayers = 273;

constexpr int kImageCurrent = 14;
constexpr int kImageVisible = 11;
constexpr int kImageCount = 20;
constexpr int kImagePrinter = 354;
constexpr int kImageScreen = 195;
constexpr int kImageQuickSetting = 189;

// Layers tied to a cross-section or a site plan. Editing and making current are refused for them;
// the flags, visibility and arranging stay available.
bool IsSpecial(const TKClass_Layer* Layer)
{
    return Layer->SectionObject() || Layer->SitePlan();
}

} // namespace
} // namespace FRM_Layers_impl

TKFRM_Layers::TKFRM_Layers(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_Layers_impl;
    constexpr int kWidth = 360;
    SetDesignSize(kWidth, 370);
    // Holds the address of the member to fill, so one loop can create the buttons and store each
    // in its own field.
    struct TButton {
        TKolvexSpeedButton** Button;
        const char* Name;
        quint16 Hint;
        int Glyph;
    };
    const TButton buttons[] = {
        {&SB_Add, "SB_Add", kMsgNewLayer, 0},           {&SB_Delete, "SB_Delete", kMsgDelete, 3},
        {&SB_ActLayer, "SB_ActLayer", kMsgSetCurrent, 5}, {&SB_Rename, "SB_Rename", kMsgProperties, 6},
        {&SB_Forward, "SB_Forward", kMsgForward, 8},     {&SB_Backward, "SB_Backward", kMsgBackward, 9},
        {&SB_Advanced, "SB_Advanced", kMsgExtended, 10}, {&SB_NotAdvanced, "SB_NotAdvanced", kMsgExtended, 11},
    };
    int left = 8;
    for (const TButton& row : buttons) {
        auto* button = new TKolvexSpeedButton(FramePanel());
        button->setObjectName(QString::fromLatin1(row.Name));
        button->KolvexSetup(left, 4, 0, 0, row.Hint, row.Glyph, {});
        *row.Button = button;
        // Buttons stand 26 apart: the first at 8, the eighth at 8 + 7 * 26 = 190.
        left += 26;
    }
    // Must come before setChecked, which Qt ignores on a button that is not checkable.
    SB_Advanced->setCheckable(true);
    SB_NotAdvanced->setCheckable(true);
    SB_NotAdvanced->setChecked(true);
    // Auto-exclusive buttons with the same parent release each other, so these two work as a pair
    // and the other buttons are not affected.
    SB_Advanced->setAutoExclusive(true);
    SB_NotAdvanced->setAutoExclusive(true);

    TreeLayers = new TKolvexCxTreeList(FramePanel());
    TreeLayers->setObjectName(QStringLiteral("TreeLayers"));
    TreeLayers->setGeometry(8, 32, kWidth - 16, 240);
    TreeLayers->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    TreeLayers->setRootIsDecorated(false);
    TreeLayers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeLayers->AddColumn(kMsgName, 100);
    // An image column has a list with a single image here. FillNode writes 0, the index of that
    // image, to show it and an empty value to leave the cell blank.
    TreeLayers->AddImageColumn(QString(), 25, {kImagePrinter});
    TreeLayers->AddImageColumn(QString(), 25, {kImageScreen});
    TreeLayers->AddImageColumn(QString(), 25, {kImageQuickSetting});
    TreeLayers->AddColumn(kMsgObjects, 33);
    const TKolvexImageList* images = TreeLayers->Images();
    const struct {
        int Column;
        int Image;
        quint16 Hint;
    } headers[] = {{colPrinter, kImagePrinter, kMsgPrinter},
                   {colScreen, kImageScreen, kMsgScreen},
                   {colQuickSetting, kImageQuickSetting, kMsgQuickSetting}};
    for (const auto& header : headers) {
        if (images)
            TreeLayers->headerItem()->setIcon(header.Column, QIcon(images->Pixmap(header.Image)));
        TreeLayers->headerItem()->setToolTip(header.Column, MessageText(header.Hint));
        TreeLayers->header()->setSectionResizeMode(header.Column, QHeaderView::Fixed);
    }
    TreeLayers->headerItem()->setToolTip(colName, MessageText(kMsgName));
    TreeLayers->headerItem()->setToolTip(colObjects, MessageText(kMsgObjects));
    // Matches the start state with SB_NotAdvanced pressed. The toggled signal is connected further
    // down, so SetAdvanced has not run yet.
    for (int column : {colPrinter, colScreen, colQuickSetting})
        TreeLayers->setColumnHidden(column, true);

    const struct {
        int Image;
        quint16 Text;
    } legend[] = {{kImageVisible, kMsgLegendVisible}, {kImageCurrent, kMsgLegendCurrent}, {kImageCount, kMsgLegendCount}};
    // The legend rows start at 278, 298 and 318; top then is 338, which puts the check box at 342.
    int top = 278;
    for (const auto& row : legend) {
        auto* image = new TKolvexImage(FramePanel());
        image->setGeometry(8, top, 16, 16);
        image->SetImageFromImageList(GlobalImageList(kil_PropertyImagesMasked), row.Image);
        LegendImages.append(image);
        auto* label = MakeFrameLabel(FramePanel(), "LBLegend", MessageText(row.Text), 30, top);
        label->setObjectName(QStringLiteral("LBLegend%1").arg(LegendLabels.size() + 1));
        LegendLabels.append(label);
        top += 20;
    }
    CBAllLayers = MakeFrameCheckBox(FramePanel(), "CBAllLayers", MessageText(kMsgAllLayers), 8, top + 4, 300);

    connect(SB_Add, &QToolButton::clicked, this, &TKFRM_Layers::AddLayer);
    connect(SB_Rename, &QToolButton::clicked, this, &TKFRM_Layers::EditLayer);
    connect(SB_Delete, &QToolButton::clicked, this, &TKFRM_Layers::DeleteLayers);
    connect(SB_ActLayer, &QToolButton::clicked, this, &TKFRM_Layers::SetCurrentLayer);
    connect(SB_Forward, &QToolButton::clicked, this, [this] { Arrange(kCodeForward); });
    connect(SB_Backward, &QToolButton::clicked, this, [this] { Arrange(kCodeBackward); });
    // Only SB_Advanced is connected: as the two exclude each other, pressing SB_NotAdvanced
    // releases it and this signal comes with false.
    connect(SB_Advanced, &QToolButton::toggled, this, [this](bool down) { SetAdvanced(down); });
    connect(CBAllLayers, &QCheckBox::toggled, this, [this](bool checked) {
        TKClass_GraphicLayers* settings = Settings();
        // SetupEdits sets the box from the settings; without the FInSetup test that would post a
        // change.
        if (FInSetup || !settings)
            return;
        settings->SetUseAllLayers(checked);
        PropertyChange(kCodeAllLayers);
    });
    connect(TreeLayers, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup)
            SetButtonStates();
    });
    // Qt sends itemChanged for any change of a cell, not just the check mark. The column test
    // drops the other columns, and VisibilityChanged drops changes in the name column that leave
    // the check mark equal to the layer's state.
    connect(TreeLayers, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!FInSetup && column == colName && item->type() == TKolvexCxTreeListNode::NodeType)
            VisibilityChanged(static_cast<TKolvexCxTreeListNode*>(item));
    });
    connect(TreeLayers, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        // The type test makes the cast below valid.
        if (FInSetup || !item || item->type() != TKolvexCxTreeListNode::NodeType)
            return;
        // Null for the sample nodes of the help mode, which have no layer behind them.
        auto* layer = static_cast<TKClass_Layer*>(static_cast<TKolvexCxTreeListNode*>(item)->Data());
        if (!layer)
            return;
        // A flag column toggles the layer that was clicked. Elsewhere SetCurrentLayer works on the
        // selection, so nothing happens unless exactly one layer is selected.
        if (column == colPrinter || column == colScreen || column == colQuickSetting)
            ToggleFlag(layer, TColumn(column));
        else
            SetCurrentLayer();
    });
}

TKClass_GraphicLayers* TKFRM_Layers::Settings() const
{
    return PropertyObjectAs<TKClass_GraphicLayers>();
}

TKClass_Layers* TKFRM_Layers::Layers() const
{
    const TKClass_GraphicLayers* settings = Settings();
    return settings ? settings->Layers() : nullptr;
}

// The base call comes first because Settings() reads the property it sets. Objects are counted
// before FillList, since the nodes show each layer's ObjCount.
void TKFRM_Layers::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TKClass_GraphicLayers* settings = Settings();
    TheGraphic = settings ? static_cast<TKClass_Graphic*>(settings->GetParentClass(TK_KolvexClass::Of<TKClass_Graphic>()))
                          : nullptr;
    if (TheGraphic)
        TheGraphic->CountLayerElements(TheGraphic->GetGraphicObjects());
    FillList();
}

// Does not refill the tree; that is done by SetPropertyClassObject and the edit methods.
void TKFRM_Layers::SetupEdits()
{
    TKFrameSetup setup(this);
    const TKClass_GraphicLayers* settings = Settings();
    CBAllLayers->setChecked(settings && settings->UseAllLayers());
    SetButtonStates();
    for (int column : {colPrinter, colScreen, colQuickSetting})
        TreeLayers->setColumnHidden(column, !SB_Advanced->isChecked());
}

// Writes the state of a layer into its node. Callers must hold a TKFrameSetup, as setting the
// check mark and the texts raises itemChanged. Layer must not be null.
void TKFRM_Layers::FillNode(TKolvexCxTreeListNode* Node, const TKClass_Layer* Layer)
{
    using namespace FRM_Layers_impl;
    const TKClass_GraphicLayers* settings = Settings();
    Node->setFlags(Node->flags() | Qt::ItemIsUserCheckable);
    // The tree stores a non-const pointer because later edits go through it. NodeOf also finds a
    // node by comparing this pointer.
    Node->SetData(const_cast<TKClass_Layer*>(Layer));
    Node->SetText(colName, Layer->Name());
    Node->SetChecked(Layer->Visible());
    Node->SetImageIndex(settings && settings->ActLayer() == Layer->Number() ? kImageCurrent : Layer->ClassImageIndex());
    // The printer and screen flags are negative, so the image appears when the flag is off. The
    // quick setting is positive and shows its image when on.
    Node->SetValue(colPrinter, Layer->NoPrinter() ? QVariant() : QVariant(0));
    Node->SetValue(colScreen, Layer->NoScreen() ? QVariant() : QVariant(0));
    Node->SetValue(colQuickSetting, Layer->QuickSetting() ? QVariant(0) : QVariant());
    Node->SetValue(colObjects, Layer->ObjCount);
    Node->setToolTip(colPrinter, MessageText(kMsgPrinter));
    Node->setToolTip(colScreen, MessageText(kMsgScreen));
    Node->setToolTip(colQuickSetting, MessageText(kMsgQuickSetting));
    Node->setToolTip(colObjects, FIsAdvanced ? MessageText(kMsgObjects) : QString());
}

// Rebuilds all nodes, which drops the selection; callers that want a layer selected afterwards
// call SelectLayer.
void TKFRM_Layers::FillList()
{
    using namespace FRM_Layers_impl;
    TKFrameSetup setup(this);
    TreeLayers->BeginUpdate();
    TreeLayers->clear();
    if (TKClass_Layers* layers = Layers()) {
        layers->SortUp(false);
        // Ordinary layers, then cross-section layers, then site-plan layers.
        const auto pass = [](const TKClass_Layer* layer) {
            // The site plan is tested first, so a layer with both ties goes into the last group.
            return layer->SitePlan() ? 2 : layer->SectionObject() ? 1 : 0;
        };
        // One run per group keeps the sorted order inside each. Sorted layers A (ordinary), S
        // (section), B (ordinary), P (site plan) are listed as A, B, S, P.
        for (int p = 0; p < 3; ++p) {
            for (qsizetype i = 0; i < layers->Count(); ++i) {
                const TKClass_Layer* layer = layers->Layer(i);
                if (layer && pass(layer) == p)
                    FillNode(TreeLayers->AddItem(), layer);
            }
        }
    }
    TreeLayers->EndUpdate();
    SetButtonStates();
}

void TKFRM_Layers::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace FRM_Layers_impl;
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    TreeLayers->clear();
    const struct {
        quint16 Name;
        bool Current, QuickSetting;
        int Count;
    } samples[] = {{kMsgLayout, true, true, 10}, {kMsgBoreholeLog, false, false, 5}};
    for (const auto& sample : samples) {
        TKolvexCxTreeListNode* node = TreeLayers->AddItem();
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->SetText(colName, MessageText(sample.Name));
        node->SetChecked(true);
        node->SetImageIndex(sample.Current ? kImageCurrent : -1);
        node->SetValue(colPrinter, 0);
        node->SetValue(colScreen, 0);
        node->SetValue(colQuickSetting, sample.QuickSetting ? QVariant(0) : QVariant());
        node->SetValue(colObjects, sample.Count);
    }
    // Raises toggled, and SetAdvanced does not test FInSetup, so the flag columns appear even
    // during this setup.
    SB_Advanced->setChecked(true);
}

// The result follows the order of the nodes, not the order in which they were selected.
QList<TKClass_Layer*> TKFRM_Layers::SelectedLayers() const
{
    QList<TKClass_Layer*> selected;
    for (TKolvexCxTreeListNode* node : TreeLayers->AllNodes()) {
        if (node->isSelected() && node->Data())
            selected.append(static_cast<TKClass_Layer*>(node->Data()));
    }
    return selected;
}

TKolvexCxTreeListNode* TKFRM_Layers::NodeOf(const TKClass_Layer* Layer) const
{
    for (TKolvexCxTreeListNode* node : TreeLayers->AllNodes()) {
        if (node->Data() == Layer)
            return node;
    }
    return nullptr;
}

// For a layer without a node the selection ends up empty.
void TKFRM_Layers::SelectLayer(const TKClass_Layer* Layer)
{
    TKolvexCxTreeListNode* node = NodeOf(Layer);
    TreeLayers->clearSelection();
    if (node) {
        TreeLayers->setCurrentItem(node);
        node->setSelected(true);
    }
    SetButtonStates();
}

void TKFRM_Layers::SetButtonStates()
{
    using namespace FRM_Layers_impl;
    const QList<TKClass_Layer*> selected = SelectedLayers();
    const TKClass_GraphicLayers* settings = Settings();
    // Enabled for any selection, even one that holds the current or a special layer; DeleteLayers
    // refuses those with a message that gives the reason.
    SB_Delete->setEnabled(!selected.isEmpty());
    const TKClass_Layer* one = selected.size() == 1 ? selected.first() : nullptr;
    const bool plain = one && !IsSpecial(one);
    SB_Rename->setEnabled(plain);
    // The settings hold the current layer as a number, so the comparison is by Number() and not by
    // pointer.
    SB_ActLayer->setEnabled(plain && settings && settings->ActLayer() != one->Number());
    SB_Forward->setEnabled(one != nullptr);
    SB_Backward->setEnabled(one != nullptr);
}

void TKFRM_Layers::RefreshObjectsTree()
{
    if (TheGraphic) {
        if (TKClass_GraphicObjects* objects = TheGraphic->GetGraphicObjects())
            objects->TreeViewUI_RefreshChildNodes(false);
    }
}

QPoint TKFRM_Layers::PopupPosOf(const QWidget* Button) const
{
    return Button->mapToGlobal(QPoint(0, Button->height()));
}

void TKFRM_Layers::AddLayer()
{
    using namespace FRM_Layers_impl;
    TKClass_Layers* layers = Layers();
    if (FInSetup || !layers)
        return;
    // Two limits: the number of layers, and a free layer number, where 0 means that none is left.
    if (layers->Count() >= TKClass_Layers::MaxLayerCount || layers->GetFirstFree() == 0) {
        MsgBoxResPosOK(kMsgNoMoreLayers, kMsgNewLayer, mtWarning, GetCenterPos());
        return;
    }
    // The dialog works on a loose layer that is not in the list. Cancelling therefore leaves the
    // document untouched, and the proposal is freed on return.
    TKOwned<TKClass_Layer> proposal = TK_Kolvex::CreateRoot<TKClass_Layer>();
    proposal->SetName(MessageText(kMsgNewName));
    if (!EditLayerProperties(layers, proposal.get(), PopupPosOf(SB_Add)))
        return;
    // The list creates the real layer; the name and options are copied over from the proposal.
    TKClass_Layer* layer = layers->AddNewLayer(proposal->Name());
    layer->SetOptions(proposal->Options());
    layers->CreateVisTab();
    FillList();
    // Has to follow FillList, because the node of the new layer exists only after the rebuild.
    SelectLayer(layer);
    TreeLayers->setFocus();
    PropertyChange(kCodeAdded);
}

void TKFRM_Layers::EditLayer()
{
    using namespace FRM_Layers_impl;
    TKClass_Layers* layers = Layers();
    const QList<TKClass_Layer*> selected = SelectedLayers();
    if (FInSetup || !layers || selected.size() != 1 || IsSpecial(selected.first()))
        return;
    TKClass_Layer* layer = selected.first();
    // Unlike in AddLayer the dialog gets the real layer, so nothing has to be copied back
    // afterwards.
    if (!EditLayerProperties(layers, layer, PopupPosOf(SB_Rename)))
        return;
    layers->SortUp(false);
    layers->CreateVisTab();
    FillList();
    SelectLayer(layer);
    PropertyChange(kCodeEdited);
}

void TKFRM_Layers::DeleteLayers()
{
    using namespace FRM_Layers_impl;
    TKClass_Layers* layers = Layers();
    const TKClass_GraphicLayers* settings = Settings();
    const QList<TKClass_Layer*> selected = SelectedLayers();
    if (FInSetup || !layers || selected.isEmpty())
        return;
    // Checks the whole selection before anything is removed: a single refused layer stops the
    // deletion of all. Settings cannot be null here, as Layers() returns a list only when there
    // are settings.
    for (const TKClass_Layer* layer : selected) {
        quint16 refusal = 0;
        if (layer->Number() == settings->ActLayer())
            refusal = kMsgCurrentNotDeleted;
        else if (layer->SectionObject())
            refusal = kMsgSectionNotDeleted;
        else if (layer->SitePlan())
            refusal = kMsgSitePlanNotDeleted;
        if (refusal != 0) {
            MsgBoxResPosOK(refusal, kMsgDelete, mtInformation, GetCenterPos());
            return;
        }
    }
    if (MsgBoxResAsk(kMsgReallyDelete, kMsgConfirmation, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    bool removed = false;
    for (TKClass_Layer* layer : selected) {
        // Layers with objects need a second yes. A no keeps just that layer: with X empty and Y
        // holding 5 objects, X goes without a further question and Y stays if the user declines.
        if (layer->ObjCount > 0) {
            if (MsgBoxFmtResAsk(kMsgLayerHasElements, {layer->Name(), layer->ObjCount}, kMsgConfirmation,
                                {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
                continue;
            if (TheGraphic)
                TheGraphic->DeleteByLayer(layer->Number());
        }
        // The node goes before the layer it points to.
        {
            TKFrameSetup setup(this);
            // Deleting a tree item takes it out of the tree, and deleting null does nothing. Setup
            // is on because the selection changes with it.
            delete NodeOf(layer);
        }
        layers->FreeItem(layer);
        removed = true;
    }
    // If every question was declined, nothing has changed and no code is posted.
    if (!removed)
        return;
    layers->CreateVisTab();
    FillList();
    // Objects may have gone with their layers, so the object tree is refreshed as well.
    RefreshObjectsTree();
    PropertyChange(kCodeLayers);
}

// Changes the images without rebuilding the nodes, which keeps the selection. The caller holds the
// setup because the image sits in the name column, which the itemChanged handler watches.
void TKFRM_Layers::UpdateNodeImages()
{
    using namespace FRM_Layers_impl;
    const TKClass_GraphicLayers* settings = Settings();
    for (TKolvexCxTreeListNode* node : TreeLayers->AllNodes()) {
        if (const auto* layer = static_cast<const TKClass_Layer*>(node->Data()))
            node->SetImageIndex(settings && settings->ActLayer() == layer->Number() ? kImageCurrent
                                                                                    : layer->ClassImageIndex());
    }
}

void TKFRM_Layers::SetCurrentLayer()
{
    using namespace FRM_Layers_impl;
    TKClass_GraphicLayers* settings = Settings();
    const QList<TKClass_Layer*> selected = SelectedLayers();
    if (FInSetup || !settings || selected.size() != 1)
        return;
    const TKClass_Layer* layer = selected.first();
    if (IsSpecial(layer) || settings->ActLayer() == layer->Number())
        return;
    // Counterpart of the check in VisibilityChanged: one refuses to make a hidden layer current,
    // the other refuses to hide the current one.
    if (!layer->Visible()) {
        MsgBoxResPosOK(kMsgInvisibleNotCurrent, kMsgDrawingLayer, mtWarning, GetCenterPos());
        return;
    }
    settings->SetActLayer(layer->Number());
    {
        TKFrameSetup setup(this);
        UpdateNodeImages();
    }
    PropertyChange(kCodeLayers);
    // The selection has not changed, so no signal updates the buttons; SB_ActLayer must now be
    // disabled for this layer.
    SetButtonStates();
}

void TKFRM_Layers::VisibilityChanged(TKolvexCxTreeListNode* Node)
{
    using namespace FRM_Layers_impl;
    auto* layer = static_cast<TKClass_Layer*>(Node->Data());
    const TKClass_GraphicLayers* settings = Settings();
    TKClass_Layers* layers = Layers();
    // Also ends the call when the name column changed for a reason other than the check mark.
    if (!layer || !settings || !layers || Node->Checked() == layer->Visible())
        return;
    if (!Node->Checked() && layer->Number() == settings->ActLayer()) {
        {
            TKFrameSetup setup(this);
            // Puts the check mark back under setup, so the correction is not handled as another
            // click. The setup ends before the message box opens.
            Node->SetChecked(true);
        }
        MsgBoxResPosOK(kMsgCurrentNotHidden, kMsgDrawingLayer, mtWarning, GetCenterPos());
        return;
    }
    layer->SetVisible(Node->Checked());
    layers->CreateVisTab();
    RefreshObjectsTree();
    PropertyChange(kCodeLayers);
}

void TKFRM_Layers::ToggleFlag(TKClass_Layer* Layer, TColumn Column)
{
    using namespace FRM_Layers_impl;
    TKClass_Layers* layers = Layers();
    if (FInSetup || !Layer || !layers)
        return;
    switch (Column) {
    case colPrinter:
        Layer->SetNoPrinter(!Layer->NoPrinter());
        break;
    case colScreen:
        Layer->SetNoScreen(!Layer->NoScreen());
        break;
    case colQuickSetting:
        Layer->SetQuickSetting(!Layer->QuickSetting());
        break;
    // The name and object columns hold no flag; returning here avoids posting a change.
    default:
        return;
    }
    // Refreshing the single node keeps the selection and the scroll position, which a FillList
    // would lose.
    if (TKolvexCxTreeListNode* node = NodeOf(Layer)) {
        TKFrameSetup setup(this);
        FillNode(node, Layer);
    }
    // As after the dialog, which sets the same flags: the tables follow and the change counts.
    layers->CreateVisTab();
    PropertyChange(kCodeEdited);
}

// Does not rearrange anything itself. It leaves the layer's number in the settings and posts 258
// or 259; the number must be stored first so that it is in place when the code goes out.
void TKFRM_Layers::Arrange(quint16 Code)
{
    TKClass_GraphicLayers* settings = Settings();
    const QList<TKClass_Layer*> selected = SelectedLayers();
    if (FInSetup || !settings || selected.size() != 1)
        return;
    settings->SelectedLayer = selected.first()->Number();
    PropertyChange(Code);
}

void TKFRM_Layers::SetAdvanced(bool Advanced)
{
    // Remembered for nodes filled later, as FillNode reads it for the hint of the object column.
    FIsAdvanced = Advanced;
    // Keeps the pair consistent: when SB_Advanced is released, SB_NotAdvanced has to be down.
    if (!Advanced && !SB_NotAdvanced->isChecked())
        SB_NotAdvanced->setChecked(true);
    for (int column : {colPrinter, colScreen, colQuickSetting})
        TreeLayers->setColumnHidden(column, !Advanced);
    const QString hint = Advanced ? MessageText(FRM_Layers_impl::kMsgObjects) : QString();
    for (TKolvexCxTreeListNode* node : TreeLayers->AllNodes())
        node->setToolTip(colObjects, hint);
}
