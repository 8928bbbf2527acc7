#include "ui/frames/TKolvexClassEditPanel.h"

#include "core/messages/MessageText.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

namespace TKolvexClassEditPanel_impl {
namespace {

constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgNoSyntaxErrors = 1642;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgSave = 1374;
constexpr quint16 kMsgClose = 2730;
constexpr quint16 kMsgDiscardChanges = 8318;
constexpr quint16 kMsgConfirmation = 1732;
constexpr int kSplitterGap = 5;
constexpr int kSplitterWidth = 3;
constexpr int kTopPanelHeight = 24;
constexpr int kBottomPanelHeight = 41;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;

// The splitter: dragging it resizes the tree panel while the mouse moves.
class TPanelSplitter : public QFrame {
public:
    explicit TPanelSplitter(TKolvexClassEditPanel* panel)
        : QFrame(panel)
        , FPanel(panel)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setObjectName(QStringLiteral("Splitter"));
    }

    void UpdateCursor() { setCursor(FPanel->Vertical() ? Qt::SplitVCursor : Qt::SplitHCursor); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        FDragging = true;
        FLast = event->globalPosition().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!FDragging)
            return;
        const QPoint now = event->globalPosition().toPoint();
        FPanel->MoveSplitter(FPanel->Vertical() ? now.y() - FLast.y() : now.x() - FLast.x());
        FLast = now;
    }
    void mouseReleaseEvent(QMouseEvent*) override { FDragging = false; }

private:
    TKolvexClassEditPanel* FPanel;
    bool FDragging = false;
    QPoint FLast;
};

} // namespace
} // namespace TKolvexClassEditPanel_impl

// ---------------------------------------------------------------------------------------------
// Preview

TKolvexClassEditPreviewBox::TKolvexClassEditPreviewBox(TKolvexClassEditPanel* panel, QWidget* parent)
    : QWidget(parent)
    , FPanel(panel)
{
    setObjectName(QStringLiteral("PreviewBox"));
}

void TKolvexClassEditPreviewBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    TKolvexFrameHandler* handler = FPanel->FrameHandler();
    if (TK_Kolvex* object = handler ? handler->PropertyObject() : nullptr)
        object->DrawClassEditPreview(&painter, rect(), tkcpro_EditPreview);
}

// ---------------------------------------------------------------------------------------------
// TKolvexClassEditPanel

TKolvexClassEditPanel::TKolvexClassEditPanel(QWidget* owner)
    : TKolvexPanel(owner)
{
    using namespace TKolvexClassEditPanel_impl;
    setObjectName(QStringLiteral("ClassEditPanel"));
    PropertyPanel = new TKolvexPanel(this);
    PropertyPanel->setObjectName(QStringLiteral("PropertyPanel"));
    PropertyBorder = new TKolvexComponentBorder(PropertyPanel);
    PropertyBorder->setObjectName(QStringLiteral("PropertyBorder"));
    PropertyTV = new TKolvexTreeView(PropertyBorder);
    PropertyTV->setObjectName(QStringLiteral("PropertyTV"));
    PropertyTV->setHeaderHidden(true);
    PropertyTV->setFrameShape(QFrame::NoFrame);
    PropertyTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PropertyTV->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    TreeViewHandler = std::make_unique<TKE_ComCtrlTreeViewHandler>();
    PreviewPanel = new TKolvexPanel(PropertyPanel);
    PreviewPanel->setObjectName(QStringLiteral("PreviewPanel"));
    PreviewPanel->SetPanelStyle(kps_Frame);
    PreviewPanel->hide();
    PreviewBox = new TKolvexClassEditPreviewBox(this, PreviewPanel);
    FramePanel = new TKolvexPanel(this);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FrameBorder = new TKolvexComponentBorder(FramePanel);
    FrameBorder->setObjectName(QStringLiteral("FrameBorder"));
    FrameBox = new TKolvexScrollBox(FrameBorder);
    FrameBox->setObjectName(QStringLiteral("FrameBox"));
    FrameBox->setFrameShape(QFrame::NoFrame);
    auto* splitter = new TPanelSplitter(this);
    splitter->UpdateCursor();
    Splitter = splitter;
    FFrameHandler = std::make_unique<TKolvexFrameHandler>();
}

TKolvexClassEditPanel::~TKolvexClassEditPanel()
{
    if (FFrameHandler) {
        FFrameHandler->SetPropertyObject(nullptr);
        FFrameHandler->DoneTreeViewLink();
    }
    if (PropertyTV)
        PropertyTV->clear();
    FFrameHandler.reset();
    TreeViewHandler.reset();
}

void TKolvexClassEditPanel::SetClassTreeVisible(bool value)
{
    FClassTreeVisible = value;
    PropertyPanel->setVisible(value);
    PropertyTV->setVisible(value);
    Splitter->setVisible(value);
    Arrange();
}

void TKolvexClassEditPanel::SetPropertyPanelHeight(int value)
{
    FPropertyPanelHeight = qMax(0, value);
    Arrange();
}

bool TKolvexClassEditPanel::PreviewVisible() const
{
    return PreviewPanel->isVisibleTo(PropertyPanel);
}

void TKolvexClassEditPanel::SetPreviewVisible(bool value)
{
    PreviewPanel->setVisible(value);
    PreviewPanel->resize(PreviewPanel->width(), PropertyPanel->height() / 2);
    Arrange();
}

QRect TKolvexClassEditPanel::FrameBoxScreenRectangle() const
{
    const QRect client = FrameBox->viewport()->rect();
    return QRect(FrameBox->viewport()->mapToGlobal(client.topLeft()), client.size());
}

void TKolvexClassEditPanel::SetPropertyPanelWidth(int Value)
{
    FPropertyPanelWidth = qMax(0, Value);
    Arrange();
}

void TKolvexClassEditPanel::MoveSplitter(int delta)
{
    if (FVertical)
        FPropertyPanelHeight = qMax(MinPanelSize, FPropertyPanelHeight + delta);
    else
        FPropertyPanelWidth = qMax(MinPanelSize, FPropertyPanelWidth + delta);
    Arrange();
}

void TKolvexClassEditPanel::AlignVertical()
{
    FVertical = true;
    static_cast<TKolvexClassEditPanel_impl::TPanelSplitter*>(Splitter)->UpdateCursor();
    Arrange();
}

void TKolvexClassEditPanel::resizeEvent(QResizeEvent* event)
{
    TKolvexPanel::resizeEvent(event);
    Arrange();
}

void TKolvexClassEditPanel::Arrange()
{
    using namespace TKolvexClassEditPanel_impl;
    const int w = width();
    const int h = height();
    QRect frameRect = rect();
    if (FClassTreeVisible) {
        if (FVertical) {
            const int panelHeight = qMin(FPropertyPanelHeight, h);
            PropertyPanel->setGeometry(0, 0, w, panelHeight);
            Splitter->setGeometry(0, panelHeight + kSplitterGap, w, kSplitterWidth);
            const int top = Splitter->y() + Splitter->height();
            frameRect = QRect(0, top, w, qMax(0, h - top));
        } else {
            const int panelWidth = qMin(FPropertyPanelWidth, w);
            PropertyPanel->setGeometry(0, 0, panelWidth, h);
            Splitter->setGeometry(panelWidth + kSplitterGap, 0, kSplitterWidth, h);
            const int left = Splitter->x() + Splitter->width();
            frameRect = QRect(left, 0, qMax(0, w - left), h);
        }
    }
    FramePanel->setGeometry(frameRect);
    FrameBorder->setGeometry(FramePanel->rect());
    FrameBox->setGeometry(FrameBorder->rect());
    const QRect inner = PropertyPanel->rect();
    int treeBottom = inner.height();
    if (PreviewPanel->isVisibleTo(PropertyPanel)) {
        const int previewHeight = qMin(PreviewPanel->height(), inner.height());
        PreviewPanel->setGeometry(0, inner.height() - previewHeight, inner.width(), previewHeight);
        PreviewBox->setGeometry(PreviewPanel->rect().adjusted(2, 2, -2, -2));
        treeBottom -= previewHeight;
    }
    PropertyBorder->setGeometry(0, 0, inner.width(), treeBottom);
    PropertyTV->setGeometry(PropertyBorder->rect());
}

void TKolvexClassEditPanel::InitLink(QObject* MsgHandler, quint16 MsgIdent, bool AutoExpand)
{
    FFrameHandler->InitTreeViewLink(PropertyTV, TreeViewHandler.get(), FrameBorder, FrameBox);
    FFrameHandler->SetAutoExpand(AutoExpand);
    FFrameHandler->SetMsgHandler(MsgHandler);
    FFrameHandler->SetMsgIdent(MsgIdent);
}

void TKolvexClassEditPanel::PrepareEditOptions(TPropertyEditOptions EditOptions)
{
    QObject::disconnect(FToggleConnection);
    if (EditOptions.testFlag(tprop_ShowStateImages)) {
        ShowStateImages = true;
        PropertyTV->SetStateImages(GlobalImageList(kil_StateImagesMasked));
        PropertyTV->AllowUncheckDisabled = EditOptions.testFlag(tprop_AllowUncheckDisabled);
        FToggleConnection = connect(PropertyTV, &TKolvexTreeView::OnToggleNodeState, this,
                                    &TKolvexClassEditPanel::ToggleNodeState);
    } else {
        ShowStateImages = false;
    }
    FFrameHandler->SetShowDisabled(EditOptions.testFlag(tprop_ShowDisabled));
    FFrameHandler->SetChangingValidate(!EditOptions.testFlag(trpop_CheckValidOKOnly));
}

void TKolvexClassEditPanel::ToggleNodeState(TKolvexTreeNode* node)
{
    TK_Kolvex* object = FFrameHandler->PropertyObject();
    if (!object || !node)
        return;
    object->TreeViewUI_ToggleNodeState(TKolvexFrameHandler::GetNodeKolvexClass(node), node->StateIndex());
}

void TKolvexClassEditPanel::InitClassConnection(TK_Kolvex* PropertyObject)
{
    FFrameHandler->SetPropertyObject(PropertyObject);
    if (PropertyObject && PropertyObject->HasClassEditPreview()) {
        SetPreviewVisible(true);
        FFrameHandler->SetClassEditPreview(PreviewBox);
        PreviewBox->update();
    }
}

void TKolvexClassEditPanel::ClearClassConnection()
{
    FFrameHandler->SetPropertyObject(nullptr);
}

void TKolvexClassEditPanel::SetEditMode(bool EditMode)
{
    FFrameHandler->SetFrameEditMode(EditMode);
}

void TKolvexClassEditPanel::CheckExpandNode(TK_Kolvex* AClass)
{
    if (AClass && AClass->TreeViewUI_HasConnection()) {
        AClass->TreeViewUI_ExpandNode(false);
        AClass->TreeViewUI_SelectNode();
        return;
    }
    if (TKolvexTreeNode* first = PropertyTV->TopNode(0)) {
        first->setExpanded(true);
        PropertyTV->SetSelected(first);
    }
}

void TKolvexClassEditPanel::GetStateIndexes()
{
    if (!ShowStateImages)
        return;
    if (TK_Kolvex* object = FFrameHandler->PropertyObject())
        object->TreeViewUI_GetStateIndexes();
}

void TKolvexClassEditPanel::CheckSyntax()
{
    using namespace TKolvexClassEditPanel_impl;
    if (FFrameHandler->CheckValid())
        MsgBoxResOK(kMsgNoSyntaxErrors, kMsgInputControl, mtInformation);
    else
        FFrameHandler->ShowValidMsg(true);
}

void TKolvexClassEditPanel::ScrollFrameBox(int Y)
{
    QScrollBar* bar = FrameBox->verticalScrollBar();
    bar->setValue(bar->value() + Y);
}

// ---------------------------------------------------------------------------------------------
// TDlg_TKProp

TDlg_TKProp::TDlg_TKProp(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_TKProp"));
    TopPanel = new TKolvexPanel(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopBevel = new TKolvexBevel(TopPanel);
    TopBevel->setObjectName(QStringLiteral("TopBevel"));
    LBProps = new TKolvexLabel(TopPanel);
    LBProps->setObjectName(QStringLiteral("LBProps"));
    BottomPanel = new TKolvexPanel(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomBevel = new TKolvexBevel(BottomPanel);
    BottomBevel->setObjectName(QStringLiteral("BottomBevel"));
    ButtonOK = new TKolvexButton(BottomPanel);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(BottomPanel);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new TKolvexButton(BottomPanel);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
}

void TDlg_TKProp::AfterConstruction()
{
    using namespace TKolvexClassEditPanel_impl;
    TKolvexDlgForm::AfterConstruction();
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    LBProps->SetCaption(MessageText(kMsgProperties) + u':');
    ButtonHelp->setText(MessageText(kMsgHelp));
    ButtonHelp->setVisible(true);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    ButtonHelp->setAutoDefault(false);
    TopBevel->SetShape(TKolvexBevel::bsBottomLine);
    BottomBevel->SetShape(TKolvexBevel::bsTopLine);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlg_TKProp::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlg_TKProp::ButtonHelpClick);
    ClassEditPanel = new TKolvexClassEditPanel(this);
    ClassEditPanel->InitLink(nullptr, 0, false);
    WorkParams = nullptr;
    DoSelectItem = nullptr;
    ConfirmAbort = false;
    resize(640, 460);
}

void TDlg_TKProp::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    Arrange();
}

void TDlg_TKProp::SetHelpAtOKPlace(bool value)
{
    FHelpAtOKPlace = value;
    Arrange();
}

void TDlg_TKProp::Arrange()
{
    using namespace TKolvexClassEditPanel_impl;
    const int w = width();
    const int h = height();
    int top = 0;
    if (TopPanel->isVisibleTo(this)) {
        TopPanel->setGeometry(0, 0, w, kTopPanelHeight);
        TopBevel->setGeometry(0, kTopPanelHeight - 2, w, 2);
        LBProps->move(8, 5);
        top = kTopPanelHeight;
    }
    BottomPanel->setGeometry(0, h - kBottomPanelHeight, w, kBottomPanelHeight);
    BottomBevel->setGeometry(0, 0, w, 2);
    const int buttonTop = 9;
    const int helpLeft = w - 8 - kButtonWidth;
    const int cancelLeft = helpLeft - 6 - kButtonWidth;
    const int okLeft = cancelLeft - 6 - kButtonWidth;
    ButtonCancel->setGeometry(cancelLeft, buttonTop, kButtonWidth, kButtonHeight);
    ButtonOK->setGeometry(okLeft, buttonTop, kButtonWidth, kButtonHeight);
    ButtonHelp->setGeometry(FHelpAtOKPlace ? okLeft : helpLeft, buttonTop, kButtonWidth, kButtonHeight);
    if (ClassEditPanel)
        ClassEditPanel->setGeometry(0, top, w, qMax(0, h - kBottomPanelHeight - top));
}

void TDlg_TKProp::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    Arrange();
    if (FConnected)
        return;
    FConnected = true;
    ClassEditPanel->InitClassConnection(WorkParams);
    ClassEditPanel->CheckExpandNode(DoSelectItem);
    ClassEditPanel->PropertyTV->setFocus();
}

void TDlg_TKProp::ButtonOKClick()
{
    TKolvexFrameHandler* handler = ClassEditPanel->FrameHandler();
    if (!handler->CheckValid()) {
        handler->ShowValidMsg(true);
        return;
    }
    if (WorkParams && !WorkParams->CheckClassWarning())
        return;
    ClassEditPanel->GetStateIndexes();
    SetModalResult(mrOk);
}

void TDlg_TKProp::ButtonHelpClick()
{
    ClassEditPanel->FrameHandler()->CallHelp();
}

void TDlg_TKProp::CallHelp()
{
    ButtonHelpClick();
}

void TDlg_TKProp::done(int result)
{
    using namespace TKolvexClassEditPanel_impl;
    if (result != mrOk && ConfirmAbort && WorkParams && SavedParams
        && !WorkParams->Compare_ClassIdenticalWith(SavedParams)
        && MsgBoxResAsk(kMsgDiscardChanges, kMsgConfirmation, TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation)
               != mrYes)
        return;
    TKolvexDlgForm::done(result);
}

bool EditPropertiesDialog(TK_Kolvex* AObject, const QString& ACaption, TK_Kolvex* ASelectItem, const QPoint& APoint,
                          TEW_PosType APosType, TPropertyEditOptions AOptions, qint32 AWidth, qint32 AHeight,
                          qint32 ATreeWidth)
{
    using namespace TKolvexClassEditPanel_impl;
    if (!AObject)
        return false;
    // 1. The backup.
    TKOwned<TK_Kolvex> backup = TK_Kolvex::CreateRoot(AObject->ClassType());
    backup->AssignClass(AObject);
    bool confirmed = false;
    {
        // 2. The dialog, freed on every path.
        std::unique_ptr<TDlg_TKProp, void (*)(TKolvexSubForm*)> dialog(
            TKolvexSubForm::Create<TDlg_TKProp>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
        // 3. Options.
        if (AOptions.testFlag(trpop_EffectDesign))
            dialog->AddModalTransition();
        dialog->ClassEditPanel->PrepareEditOptions(AOptions);
        if (AOptions.testFlag(trpop_RemoveTopPanel))
            dialog->TopPanel->hide();
        if (AOptions.testFlag(tprop_ShowSaveButton))
            dialog->ButtonOK->setText(MessageText(kMsgSave));
        if ((AOptions.testFlag(tprop_ShowDisabled) && !AOptions.testFlag(trpop_QuickSettings))
            || AOptions.testFlag(trpop_EditWithoutBackup)) {
            dialog->ButtonOK->hide();
            dialog->ButtonCancel->setText(MessageText(kMsgClose));
            dialog->SetHelpAtOKPlace(true);
        }
        // 4. Size.
        if (AWidth != -1) {
            dialog->resize(AWidth, AHeight);
            dialog->ClassEditPanel->SetPropertyPanelWidth(ATreeWidth);
        }
        // 5. Place.
        dialog->MoveToPosition(APoint, APosType);
        // 6. The object.
        dialog->WorkParams = AObject;
        dialog->SavedParams = backup.get();
        dialog->ConfirmAbort = AOptions.testFlag(trpop_ConfirmAbort);
        dialog->setWindowTitle(ACaption.isEmpty() ? AObject->UserClassName() : ACaption);
        dialog->DoSelectItem = ASelectItem;
        dialog->ButtonHelp->setVisible(AObject->HelpClassID() != -1);
        confirmed = dialog->ShowModal() == mrOk;
        dialog->ClassEditPanel->ClearClassConnection();
    }
    // 11. Cancel gives the object back its state from before.
    if (!confirmed && !AOptions.testFlag(trpop_EditWithoutBackup))
        AObject->AssignClass(backup.get());
    return confirmed;
}
