#include "layers/editor/Meth_BaseEdit.h"

#include "core/model/TK_ClassDescriptor.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "layers/editor/LayerTextDisplay.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/TKolvexCxTableView.h"
#include "ui/grid/TKolvexCxViewSettingsController.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace MethBaseEditStart_impl {
namespace {

const QString kFixedSys = QStringLiteral("FixedSys");
const QString kCourierNew = QStringLiteral("Courier New");

} // namespace
} // namespace MethBaseEditStart_impl

void TBAS_EDITOR::InitMethod()
{
    // 1. No node, object or page control yet.
    FCurrentKnoten = nullptr;
    FDatabase = nullptr;
    FDatabaseProject = nullptr;
    AnDefSV = nullptr;
    KolvexObject = nullptr;
    EditNote = nullptr;
    KlarNote = nullptr;
    EditGrid = nullptr;
    DummyDataSeq = nullptr;
    EditClass = nullptr;
    FStartFromQuery = false;
    FreeAndNil(FDataEditNodeInfo);
    FDataEditNodeInfo = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>().release();
    GBActEditor = TITEditor;
    InEditMode = false;
    FromSelectMask = false;
    InSetActEd = false;
    MCAfterDOP = false;
    ClearAfterUpdate = false;
    PrevTrcDrv = 0;
    // 2. The options.
    ReadEditOptions();
    // 3. Layer versions.
    SchichtVersions = false;
    ActSVZVersion = -1;
    SVZTitDesc.clear();
    SVZDatDesc.clear();
    InSVZTit = true;
    SVZTitDSNr = 1;
    ActLayerID = -1;
    ActMainDS = -1;
    FullTextPanels.clear();
    // 4. Pumping tests and well construction.
    HNMTitDesc.clear();
    ActHNMVersion = -1;
    InHNMTit = true;
    ASBActTabType = 0;
    ASBActInvID.clear();
    ASBNoteDSNr = 0;
    ASBStartRow = 1;
    ActASBVersion = -1;
    ASBTitDSNr = 1;
    // 5. The casing tours.
    while (TourTabSet->count() > 0)
        TourTabSet->removeTab(0);
    for (int tour = 1; tour <= 9; ++tour)
        TourTabSet->addTab(QString::number(tour));
    TourTabSet->setCurrentIndex(0);
    TourTabSet->hide();
    // 6. The grid's view settings on their toolbar.
    ViewSettings = new TKolvexCxViewSettingsController(BASTBGRID);
    ViewSettings->setObjectName(QStringLiteral("ViewSettings"));
    BASTBGRID->addWidget(ViewSettings);
    // 7. Data sequences.
    SndLastListType = sdnlt_all;
    SNDEditorType = 0;
    // 8. The graphic preview.
    GPPan->setFixedWidth(90);
    GPPan->ForceColor(Qt::white);
    GraphicBox = new TKL_GraphicBox(GPPanGraphic);
    auto* graphicLayout = new QVBoxLayout(GPPanGraphic);
    graphicLayout->setContentsMargins(0, 0, 0, 0);
    graphicLayout->addWidget(GraphicBox);
    // 9. The caption panels of the full-text preview.
    QWidget* content = PNFullTextScroll->widget();
    for (int i = 0; i < kBasFullTextPanelCount; ++i) {
        auto* panel = new TKolvexCaptionPanel(content);
        const QString name = QStringLiteral("FTP_") + QString::number(i);
        panel->setObjectName(name);
        panel->SetHAlignment(Qt::AlignLeft);
        panel->SetVAlignment(Qt::AlignLeft);
        panel->SetHTextOffset(5);
        panel->SetVTextOffset(2);
        panel->SetWordWrap(true);
        panel->SetCaption(name);
        panel->setGeometry(0, 5 + 15 * i, content->width(), 15);
        FullTextPanels.append(panel);
    }
    // 11. The first page, no message, the stored toolbar layout.
    SwitchToEditor(GBActEditor);
    LabMessage->clear();
    RestoreToolbarLayout();
}

void TBAS_EDITOR::ReadEditOptions()
{
    using namespace MethBaseEditStart_impl;
    TheSchichtFull = ReadSystemRegistryBool(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FullTextEditor"), false);
    TLayerTextDisplay& display = LayerTextDisplay();
    display.FontName = ReadSystemRegistryString(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FontName"), kCourierNew);
    if (display.FontName != kFixedSys && display.FontName != kCourierNew)
        display.FontName = kCourierNew;
    display.FontSize = ReadSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FontSize"), 10);
    if (display.FontSize >= -13 && display.FontSize <= -9)
        display.FontSize = 10;
    display.FontBold = ReadSystemRegistryBool(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FontBold"), true);
}

bool TBAS_EDITOR::AcceptNode()
{
    // 1. and 2. Nothing of the previous node stays.
    LBStartQuery->hide();
    ValidKOMClass = validgc_NoValidClass;
    ActSVZVersion = -1;
    ActHNMVersion = -1;
    ActASBVersion = -1;
    ASBActInvID.clear();
    FreeObject(KolvexObject);
    KolvexObject = nullptr;
    FCurrentKnoten = nullptr;
    FDatabase = nullptr;
    FDatabaseProject = nullptr;
    if (FDataEditNodeInfo)
        FDataEditNodeInfo->GetNodeInvTypes()->FreeAll();
    // 3.
    HidePreviewPanels();
    ClearMethod();
    // 4. The editor takes no object node yet: every node gets the message.
    FCurrentKnoten = KOMClass();
    ShowNoObjectMessage(MessageText(kMsgBasNoObject));
    return false;
}

void TBAS_EDITOR::ShowNodeObject()
{
    if (!KolvexObject)
        return;
    ShowPreviewPanels();
}

void TBAS_EDITOR::ShowNoObjectMessage(const QString& Text)
{
    BASTBASB->hide();
    BASTBSV->hide();
    BASTBHNM->hide();
    BASTBGRID->hide();
    LabMessage->SetCaption(Text);
    FStartFromQuery = false;
    SetControlVisible();
    SetControlStatus();
}
