/*
 * Edits one main layer or one sub-layer in a property frame and writes changes straight into the
 * model object. SetPropertyClassObject determines the parent layer data and arranges the panels,
 * and SetupEdits then fills the controls. The edit handlers store the new value and mostly end in
 * Recalculate, which lets the layer renew its description, reloads the memo and reports the
 * change. Filling runs under TKFrameSetup, and handlers whose signals also fire on program changes
 * test FInSetup, so that loading is not mistaken for typing. FrameIsValid decides whether the
 * layer may be left as it is.
 */
#include "layers/editor/TKFRM_UGL_Layer.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "core/model/TKXMLNode.h"
#include "core/util/TextFiles.h"
#include "core/util/TextUtils.h"
#include "dictionaries/frames/DictionaryEditQuery.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/editor/UGL_FrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QFileInfo>

namespace TKFRM_UGL_Layer_impl {
namespace {

constexpr quint16 kMsgFrom = 1149;
constexpr quint16 kMsgTo = 1150;
constexpr quint16 kMsgInterbedding = 5833;
constexpr quint16 kMsgGroundUnit = 5984;
constexpr quint16 kMsgGenerate = 5844;
constexpr quint16 kMsgChecked = 5893;
constexpr quint16 kMsgPlotGraphic = 5879;
constexpr quint16 kMsgTransparent = 5881;
constexpr quint16 kMsgAt = 1584;
constexpr quint16 kMsgUserDescription = 5888;
constexpr quint16 kMsgAutoDescription = 5887;
constexpr quint16 kMsgFirstSoilOnly = 5837;
constexpr quint16 kMsgProceed = 5839;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgRecreate = 3503;
constexpr quint16 kMsgInvalidInterbedding = 5864;
constexpr quint16 kMsgInputControl = 1635;
// Passed to SetUGLInputLimit for EDInter. It limits typing only: a stored code of 120 characters
// is still loaded whole, because SetupEdits goes through SetUGLLimitedText.
constexpr int kMaxInterbeddingLength = 100;
// The translation types whose generator XML the debug export writes.
constexpr quint8 kXMLTypes[] = {0, 31, 22};

// False when there is no program configuration or no system part in it, so the frame can also be
// built without either. Otherwise both edit rights must be set.
bool DebugXMLAllowed()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system && system->SystemEdit() && system->EditUGLConfig();
}

TKolvexPanel* MakePanel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* panel = new TKolvexPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(left, top, width, height);
    return panel;
}

TKolvexButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    auto* button = new TKolvexButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setGeometry(left, top, width, 23);
    return button;
}

// Tells a depth left blank from a typed 0. The numeric value alone cannot do that, and the
// sub-layer keeps the difference in HasTop and HasBottom.
bool IsEmptyEdit(const TKolvexSpinEdit* edit)
{
    return edit->Text().trimmed().isEmpty();
}

} // namespace
} // namespace TKFRM_UGL_Layer_impl

TKFRM_UGL_Layer::TKFRM_UGL_Layer(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UGL_Layer_impl;
    SetDesignSize(460, 260);
    // The layer is checked when the selection leaves it (FrameIsValid).
    SetAutoClassValid(true);
    QWidget* panel = FramePanel();

    PNDepthKind = MakePanel(panel, "PNDepthKind", 8, 4, 440, 24);
    RBAt = new TKolvexRadioButton(PNDepthKind);
    RBAt->setObjectName(QStringLiteral("RBAt"));
    RBAt->SetCaption(MessageText(kMsgAt).toLower());
    RBAt->setGeometry(0, 2, 100, 20);
    RBFromTo = new TKolvexRadioButton(PNDepthKind);
    RBFromTo->setObjectName(QStringLiteral("RBFromTo"));
    RBFromTo->SetCaption(MessageText(kMsgFrom) + u'/' + MessageText(kMsgTo));
    RBFromTo->setGeometry(110, 2, 160, 20);

    PNTop = MakePanel(panel, "PNTop", 8, 32, 170, 24);
    LBFrom = MakeFrameLabel(PNTop, "LBFrom", ConfigFrameLabelText(kMsgFrom), 0, 4);
    EDOK = MakeConfigFrameSpinEdit(PNTop, "EDOK", 50, 1, 90, 2);
    LBm1 = MakeFrameLabel(PNTop, "LBm1", QStringLiteral("m"), 144, 4);
    PNBottom = MakePanel(panel, "PNBottom", 182, 32, 170, 24);
    LBTo = MakeFrameLabel(PNBottom, "LBTo", ConfigFrameLabelText(kMsgTo), 0, 4);
    EDUK = MakeConfigFrameSpinEdit(PNBottom, "EDUK", 50, 1, 90, 2);
    LBm2 = MakeFrameLabel(PNBottom, "LBm2", QStringLiteral("m"), 144, 4);
    // Shares its design position with PNBottom. The two never overlap on screen, because
    // LayoutDepthPanels moves PNBottom to the left edge for main layers and SetPropertyClassObject
    // hides this panel for sub-layers.
    PNGroundUnit = MakePanel(panel, "PNGroundUnit", 182, 32, 270, 24);
    LBGUnit = MakeFrameLabel(PNGroundUnit, "LBGUnit", ConfigFrameLabelText(kMsgGroundUnit), 0, 4);
    EDGroundUnit = MakeFrameEdit(PNGroundUnit, "EDGroundUnit", 100, 1, 166);

    LB3 = MakeFrameLabel(panel, "LB3", ConfigFrameLabelText(kMsgInterbedding), 8, 65);
    EDInter = new TKolvexDictEdit(panel);
    EDInter->setObjectName(QStringLiteral("EDInter"));
    EDInter->setGeometry(150, 62, 300, 21);
    // Has to come before the first SetupEdits: SetUGLLimitedText reads the limit that this call
    // stores on the edit.
    SetUGLInputLimit(EDInter, kMaxInterbeddingLength);
    SetPropertyTag(EDInter, TKClass_UGL_Description::PropInterbeddingCode);

    PNSubOptions = MakePanel(panel, "PNSubOptions", 8, 88, 440, 24);
    CBPlotToGraphic = new TKolvexCheckBox(PNSubOptions);
    CBPlotToGraphic->setObjectName(QStringLiteral("CBPlotToGraphic"));
    CBPlotToGraphic->SetCaption(MessageText(kMsgPlotGraphic));
    CBPlotToGraphic->setGeometry(0, 2, 210, 20);
    SetPropertyTag(CBPlotToGraphic, TKClass_UGL_SubLayer::PropPlotToGraphic);
    CBTransparentGraphic = new TKolvexCheckBox(PNSubOptions);
    CBTransparentGraphic->setObjectName(QStringLiteral("CBTransparentGraphic"));
    CBTransparentGraphic->SetCaption(MessageText(kMsgTransparent));
    CBTransparentGraphic->setGeometry(220, 2, 210, 20);
    SetPropertyTag(CBTransparentGraphic, TKClass_UGL_SubLayer::PropTransparentGraphic);

    LBAuto = MakeFrameLabel(panel, "LBAuto", QString(), 8, 120);
    BTDesc = MakeButton(panel, "BTDesc", MessageText(kMsgGenerate), 8, 138, 170);
    BTUser = MakeButton(panel, "BTUser", MessageText(kMsgChecked), 182, 138, 170);
    BTXML = MakeButton(panel, "BTXML", QStringLiteral("Debug XML..."), 356, 138, 96);
    // Evaluated once while the frame is built, so a later change of the configuration rights does
    // not show or hide the button in an existing frame.
    BTXML->setVisible(DebugXMLAllowed());
    MDescription = new TKolvexMemo(panel);
    MDescription->setObjectName(QStringLiteral("MDescription"));
    MDescription->setGeometry(8, 166, 444, 88);

    // The radio buttons use clicked, which Qt emits for user actions but not for setChecked. The
    // textChanged and toggled signals connected below fire for both, which is why their handlers
    // need the FInSetup test.
    connect(RBAt, &QRadioButton::clicked, this, &TKFRM_UGL_Layer::DepthKindClick);
    connect(RBFromTo, &QRadioButton::clicked, this, &TKFRM_UGL_Layer::DepthKindClick);
    connect(EDOK, &QLineEdit::textChanged, this, &TKFRM_UGL_Layer::EDOKChange);
    connect(EDUK, &QLineEdit::textChanged, this, &TKFRM_UGL_Layer::EDUKChange);
    connect(EDInter, &QLineEdit::editingFinished, this, &TKFRM_UGL_Layer::EDInterCommit);
    // Choosing from the dictionary bypasses editingFinished, so the query has its own route into
    // EDInterCommit.
    EDInter->OnQueryDict = [this](QObject*, const QString&) { return EDInterQueryDict(); };
    connect(MDescription, &QPlainTextEdit::textChanged, this, &TKFRM_UGL_Layer::MDescriptionChange);
    connect(CBPlotToGraphic, &QCheckBox::toggled, this, [this](bool checked) {
        TKClass_UGL_SubLayer* sub = SubLayer();
        if (FInSetup || !sub)
            return;
        sub->SetPlotToGraphic(checked);
        PropertyChange(kUGLFrameChange);
    });
    connect(CBTransparentGraphic, &QCheckBox::toggled, this, [this](bool checked) {
        TKClass_UGL_SubLayer* sub = SubLayer();
        if (FInSetup || !sub)
            return;
        sub->SetTransparentGraphic(checked);
        PropertyChange(kUGLFrameChange);
    });
    connect(EDGroundUnit, &QLineEdit::textChanged, this, [this] {
        TKClass_UGL_Layer* layer = Layer();
        if (FInSetup || !layer)
            return;
        layer->SetGroundUnit(TrimRightText(EDGroundUnit->Text()));
        PropertyChange(kUGLFrameChange);
    });
    connect(BTDesc, &QPushButton::clicked, this, &TKFRM_UGL_Layer::BTDescClick);
    connect(BTUser, &QPushButton::clicked, this, &TKFRM_UGL_Layer::BTUserClick);
    connect(BTXML, &QPushButton::clicked, this, &TKFRM_UGL_Layer::BTXMLClick);
}

// The edited object is either a layer or a sub-layer, so at most one of these two is expected to
// be non-null. Every caller must cope with both being null, as when no object is set.
TKClass_UGL_Layer* TKFRM_UGL_Layer::Layer() const { return PropertyObjectAs<TKClass_UGL_Layer>(); }
TKClass_UGL_SubLayer* TKFRM_UGL_Layer::SubLayer() const { return PropertyObjectAs<TKClass_UGL_SubLayer>(); }

TKClass_UGL_Description* TKFRM_UGL_Layer::Description() const
{
    if (const TKClass_UGL_Layer* layer = Layer())
        return layer->GetUGL_Description();
    if (const TKClass_UGL_SubLayer* sub = SubLayer())
        return sub->GetUGL_Description();
    return nullptr;
}

bool TKFRM_UGL_Layer::IsSampleLayer() const
{
    const TKClass_UGL_Layer* layer = Layer();
    return layer && layer->IsSampleLayer();
}

// The flag lives in the layer or sub-layer, not in the frame, so it survives switching to another
// node and back. Without an object the answer is false.
bool TKFRM_UGL_Layer::MustCalcDescription() const
{
    if (const TKClass_UGL_Layer* layer = Layer())
        return layer->MustCalcDescription;
    const TKClass_UGL_SubLayer* sub = SubLayer();
    return sub && sub->MustCalcDescription;
}

void TKFRM_UGL_Layer::SetMustCalcDescription(bool value)
{
    if (TKClass_UGL_Layer* layer = Layer())
        layer->MustCalcDescription = value;
    else if (TKClass_UGL_SubLayer* sub = SubLayer())
        sub->MustCalcDescription = value;
}

QString TKFRM_UGL_Layer::DescriptionText() const
{
    if (const TKClass_UGL_Layer* layer = Layer())
        return layer->DescriptionText();
    const TKClass_UGL_SubLayer* sub = SubLayer();
    return sub ? sub->DescriptionText() : QString();
}

void TKFRM_UGL_Layer::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // The base call comes first because Layer() and SubLayer() read the property object that it is
    // given.
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (const TKClass_UGL_Layer* layer = Layer())
        ParentLayerData = layer->LayerData();
    else if (const TKClass_UGL_SubLayer* sub = SubLayer())
        ParentLayerData = sub->LayerData();
    else
        ParentLayerData = nullptr;
    IsMainLayer = Layer() != nullptr;
    PNDepthKind->setVisible(!IsMainLayer);
    PNSubOptions->setVisible(!IsMainLayer);
    PNGroundUnit->setVisible(IsMainLayer && !IsSampleLayer());
    // Only sample layers in metric units are edited in centimetres: whole numbers with a step of
    // 1. All other depths have two decimals and a step of 0.1, including sample layers in other
    // units.
    const bool centimetres = IsSampleLayer() && ParentLayerData && ParentLayerData->UnitType() == tuc_metric;
    SetConfigFrameSpinDecimals(EDUK, centimetres ? 0 : 2);
    EDUK->SetIncrement(centimetres ? 1 : 0.1);
    LayoutDepthPanels();
}

void TKFRM_UGL_Layer::LayoutDepthPanels()
{
    using namespace TKFRM_UGL_Layer_impl;
    // A main layer is entered by its bottom depth alone. PNBottom goes to x = 8 and, being 170
    // wide, puts the ground unit panel at 8 + 170 + 4 = 182.
    if (IsMainLayer) {
        PNTop->hide();
        PNBottom->move(8, PNBottom->y());
        PNBottom->show();
        PNGroundUnit->move(PNBottom->x() + PNBottom->width() + 4, PNBottom->y());
        return;
    }
    const TKClass_UGL_SubLayer* sub = SubLayer();
    // A sub-layer at a single depth keeps that depth in its top value, so PNTop stays and is
    // relabelled while PNBottom disappears. DepthKindClick calls this again after each switch.
    const bool atDepth = sub && sub->AtDepth();
    PNTop->show();
    PNBottom->move(PNTop->x() + PNTop->width() + 4, PNBottom->y());
    PNBottom->setVisible(!atDepth);
    LBFrom->SetCaption(atDepth ? ConfigFrameLabelText(kMsgAt).toLower() : ConfigFrameLabelText(kMsgFrom));
}

void TKFRM_UGL_Layer::SetupEdits()
{
    // Covers the whole fill. Without it, setting the memo would reach MDescriptionChange and mark
    // a generated description as written by the user.
    TKFrameSetup setup(this);
    if (!ParentLayerData)
        return;
    const bool imperial = ParentLayerData->UnitType() != tuc_metric;
    if (TKClass_UGL_Layer* layer = Layer()) {
        // Sample layers deliver their bottom already converted to the display unit. EDUKChange
        // does the opposite conversion for metric input.
        if (layer->IsSampleLayer())
            EDUK->SetValue(layer->GetBottomSampleDUnits(ParentLayerData->UnitType()));
        else
            EDUK->SetValue(layer->Bottom());
        EDGroundUnit->SetText(layer->GroundUnit());
        MDescription->setPlainText(layer->DescriptionText());
    } else if (TKClass_UGL_SubLayer* sub = SubLayer()) {
        RBAt->setChecked(sub->AtDepth());
        RBFromTo->setChecked(!sub->AtDepth());
        // A missing depth is shown as an empty edit and not as 0, because 0 is a valid depth.
        // EDOKChange and EDUKChange map the empty text back to the missing state.
        if (sub->HasTop())
            EDOK->SetValue(sub->Top());
        else
            EDOK->SetText(QString());
        if (sub->HasBottom())
            EDUK->SetValue(sub->Bottom());
        else
            EDUK->SetText(QString());
        MDescription->setPlainText(sub->DescriptionText());
        CBPlotToGraphic->setChecked(sub->PlotToGraphic());
        CBTransparentGraphic->setChecked(sub->TransparentGraphic());
    }
    LayoutDepthPanels();
    EDInter->SetDict(ParentLayerData->InterbeddedDictionaryName());
    const TKClass_UGL_Description* description = Description();
    SetUGLLimitedText(EDInter, description ? description->InterbeddingCode() : QString());
    // The imperial test comes first, so a sample layer reads "ft" there and "cm" only in metric
    // units. Everything else metric is in "m".
    const QString unit = imperial ? QStringLiteral("ft") : IsSampleLayer() ? QStringLiteral("cm") : QStringLiteral("m");
    LBm1->SetCaption(unit);
    LBm2->SetCaption(unit);
    RefreshStatus();
}

// Brings the user/automatic caption and the visibility of BTUser in line with the model. Call it
// after every change of UserDescription or MustCalcDescription, since nothing here observes those
// flags.
void TKFRM_UGL_Layer::RefreshStatus()
{
    using namespace TKFRM_UGL_Layer_impl;
    bool user = false;
    if (const TKClass_UGL_Layer* layer = Layer())
        user = layer->UserDescription();
    else if (const TKClass_UGL_SubLayer* sub = SubLayer())
        user = sub->UserDescription();
    LBAuto->SetCaption(UGLBracketText(user ? kMsgUserDescription : kMsgAutoDescription));
    LBAuto->adjustSize();
    BTUser->setVisible(MustCalcDescription());
}

// The common end of the depth and interbedding handlers. The model must already hold the new
// value, because the layer's own check decides from it whether the description is renewed, and the
// memo is then reloaded from the result.
void TKFRM_UGL_Layer::Recalculate()
{
    if (TKClass_UGL_Layer* layer = Layer())
        layer->CheckAutoCalcDescription();
    else if (TKClass_UGL_SubLayer* sub = SubLayer())
        sub->CheckAutoCalcDescription();
    {
        // The inner block ends the setup state before the status and change calls. During the
        // reload it keeps MDescriptionChange from turning the fresh automatic text into a user
        // description.
        TKFrameSetup setup(this);
        MDescription->setPlainText(DescriptionText());
    }
    RefreshStatus();
    RefreshClassName();
    PropertyChange(kUGLFrameChange);
}

void TKFRM_UGL_Layer::DepthKindClick()
{
    TKClass_UGL_SubLayer* sub = SubLayer();
    if (FInSetup || !sub)
        return;
    const bool atDepth = RBAt->isChecked();
    // Clicking the button that is already selected also arrives here. Returning early keeps the
    // bottom depth and the graphic option from being reset for no change.
    if (atDepth == sub->AtDepth())
        return;
    sub->SetAtDepth(atDepth);
    {
        // The edit and checkbox handlers are muted here, so the model setters are called
        // explicitly next to each control change. Dropping one of them would leave the display and
        // the sub-layer out of step.
        TKFrameSetup setup(this);
        if (atDepth) {
            sub->SetBottom(0);
            sub->SetHasBottom(false);
            sub->SetPlotToGraphic(false);
            EDUK->SetText(QString());
            CBPlotToGraphic->setChecked(false);
        } else {
            // Switching back to a range turns plotting on again but does not bring back the
            // earlier bottom: it was cleared on the way to a single depth and has to be typed
            // anew.
            sub->SetPlotToGraphic(true);
            CBPlotToGraphic->setChecked(true);
        }
    }
    LayoutDepthPanels();
    Recalculate();
}

void TKFRM_UGL_Layer::EDOKChange()
{
    using namespace TKFRM_UGL_Layer_impl;
    TKClass_UGL_SubLayer* sub = SubLayer();
    if (FInSetup || !sub)
        return;
    // Runs on each change of the text, not on leaving the edit. Clearing it stores 0 with HasTop
    // false, while typing 0 stores 0 with HasTop true.
    const bool empty = IsEmptyEdit(EDOK);
    sub->SetTop(empty ? 0 : EDOK->CheckedValue());
    sub->SetHasTop(!empty);
    Recalculate();
}

void TKFRM_UGL_Layer::EDUKChange()
{
    using namespace TKFRM_UGL_Layer_impl;
    if (FInSetup || !ParentLayerData)
        return;
    if (TKClass_UGL_Layer* layer = Layer()) {
        double value = EDUK->CheckedValue();
        // Metric sample layers are typed in centimetres but stored in metres: 150 becomes 1.5. In
        // other units the typed number is stored unchanged.
        if (layer->IsSampleLayer() && ParentLayerData->UnitType() == tuc_metric)
            value /= 100;
        layer->SetBottom(value);
        // A main layer's bottom also concerns the layer that follows, so that one is checked as
        // well. The sub-layer branch has no such step.
        layer->CheckAutoCalcDescriptionNextLayer();
    } else if (TKClass_UGL_SubLayer* sub = SubLayer()) {
        const bool empty = IsEmptyEdit(EDUK);
        sub->SetBottom(empty ? 0 : EDUK->CheckedValue());
        sub->SetHasBottom(!empty);
    } else {
        return;
    }
    Recalculate();
}

void TKFRM_UGL_Layer::EDInterCommit()
{
    using namespace TKFRM_UGL_Layer_impl;
    TKClass_UGL_Description* description = Description();
    if (FInSetup || !description)
        return;
    const QString code = EDInter->Text();
    // Leaving the edit without a change ends here. It also absorbs a second call for the same
    // code, for example when editingFinished follows a dictionary choice that was already
    // committed, so the question below is not asked twice.
    if (code == description->InterbeddingCode())
        return;
    // The code "no" on a description that is interbedded needs confirmation. Any answer but Yes
    // puts the stored code back into the edit and leaves the model untouched.
    if (code == QStringLiteral("no") && description->IsInterbedded()
        && MsgBoxAsk(MessageText(kMsgFirstSoilOnly) + u' ' + MessageText(kMsgProceed), MessageText(kMsgConfirmation),
                     {mbYes, mbNo}, mbYes, mtConfirmation)
               != mrYes) {
        TKFrameSetup setup(this);
        EDInter->SetText(description->InterbeddingCode());
        return;
    }
    // The order matters: the ground type count is checked against the new code, the tree then
    // shows the resulting child nodes, and the description is renewed last from the finished data.
    description->SetInterbeddingCode(code);
    description->CheckGroundTypeCount();
    FPropKolvex->TreeViewUI_RefreshChildNodes(false);
    Recalculate();
}

bool TKFRM_UGL_Layer::EDInterQueryDict()
{
    const TKClass_UGL_Description* description = Description();
    if (!description)
        return false;
    QString fieldData;
    bool multiChanged = false;
    // A cancelled or failed query returns false and leaves the description as it was. On success
    // the edit already holds the choice, and EDInterCommit reads it from there.
    if (!EDIT_QueryDict(description->GetInterbeddedDictionary(), EDInter, TVQC_Multi, false, 0, QString(), QString(),
                        {}, fieldData, multiChanged))
        return false;
    EDInterCommit();
    return true;
}

void TKFRM_UGL_Layer::MDescriptionChange()
{
    if (FInSetup)
        return;
    if (TKClass_UGL_Layer* layer = Layer()) {
        layer->SetDescriptionText(TrimRightText(MDescription->toPlainText()));
        // Any typing in the memo makes the text the user's own. It also clears the request to
        // check the description, since the user has just dealt with it, and RefreshStatus then
        // hides BTUser.
        layer->SetUserDescription(true);
    } else if (TKClass_UGL_SubLayer* sub = SubLayer()) {
        sub->SetDescriptionText(MDescription->toPlainText());
        sub->SetUserDescription(true);
    } else {
        return;
    }
    SetMustCalcDescription(false);
    PropertyChange(kUGLFrameChange);
    RefreshStatus();
}

void TKFRM_UGL_Layer::BTDescClick()
{
    using namespace TKFRM_UGL_Layer_impl;
    if (!Layer() && !SubLayer())
        return;
    // Only an existing text is worth a question, and No is the default button, so an accidental
    // Enter does not overwrite it. An empty memo is filled at once.
    if (!MDescription->toPlainText().isEmpty()
        && MsgBoxAsk(MessageText(kMsgRecreate), MessageText(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation)
               != mrYes)
        return;
    // Exceptions must not leave a slot called by Qt, so a failed generation is reported here. The
    // memo keeps its old text in that case, as the reload below is skipped.
    try {
        if (TKClass_UGL_Layer* layer = Layer())
            layer->GenerateDescription();
        else
            SubLayer()->GenerateDescription();
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    {
        TKFrameSetup setup(this);
        MDescription->setPlainText(DescriptionText());
    }
    RefreshStatus();
    PropertyChange(kUGLFrameChange);
}

void TKFRM_UGL_Layer::BTUserClick()
{
    // Confirms the present text as it stands: neither the text nor its user/automatic marking
    // changes, only the pending check is dropped.
    SetMustCalcDescription(false);
    RefreshStatus();
}

void TKFRM_UGL_Layer::BTXMLClick()
{
    using namespace TKFRM_UGL_Layer_impl;
    TKClass_UGL_Layer* layer = Layer();
    TKClass_UGL_SubLayer* sub = SubLayer();
    if (!layer && !sub)
        return;
    QString fileName;
    if (!EFO_SaveFileDialog(QStringLiteral("XML-File (*.xml)|*.XML"), fileName, QString(), false))
        return;
    const QFileInfo chosen(fileName);
    // The chosen name serves as a stem: "out/layer.xml" gives "out/layer", and the loop writes
    // layer_0.xml, layer_31.xml and layer_22.xml beside each other. Only the last suffix is cut,
    // so "a.b.xml" gives "a.b".
    const QString base = chosen.path() + u'/' + chosen.completeBaseName();
    try {
        for (const quint8 type : kXMLTypes) {
            // Each type gets a fresh document, so no output contains nodes of the previous one. An
            // error ends the loop, and files finished before it remain.
            const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
            if (layer)
                layer->UGLXML(document.get(), type);
            else
                sub->UGLXML(document.get(), type);
            // Written through a temporary file that replaces the target when complete.
            SaveTextFileUTF8(base + u'_' + QString::number(type) + QStringLiteral(".xml"),
                             QString::fromUtf8(document->SaveToBytes()));
        }
    } catch (...) {
        HandleCurrentException(this);
    }
}

bool TKFRM_UGL_Layer::FrameIsValid(bool ShowErrorMessage)
{
    using namespace TKFRM_UGL_Layer_impl;
    const TKClass_UGL_Description* description = Description();
    // Checked first and independently of AutoClassValid. Returning at once means the user sees one
    // message, not a second one from the layer check.
    if (description && !description->HasValidInterbeddedCode()) {
        if (ShowErrorMessage)
            MsgBoxPosOK(MessageText(kMsgInvalidInterbedding), MessageText(kMsgInputControl), mtError, GetCenterPos());
        return false;
    }
    // A layer being deleted (the handler switched the check off) is not checked.
    TK_Kolvex* layer = GetPropertyClassObject();
    // The tests short-circuit from left to right, so the layer is dereferenced only when it
    // exists. OwnCheck is true because this frame edits the layer itself and not a node inside it.
    return !AutoClassValid() || !layer || !description || UGLLayerLeaveValid(*this, *layer, true, ShowErrorMessage);
}
