#include "graphics/primitives/frames/FRM_Plausibilities.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_FrameModelAccess.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/frames/TKFRM_Collection.h"

#include <QtWidgets/QPushButton>

namespace FRM_Plausibilities_impl {
namespace {

const QString kRecentFolderKey = QStringLiteral("MeasurementPlausibilities");

QString filter()
{
    return MessageText(7492) + QStringLiteral(" (*.txt)|*.txt");
}

bool maySystemEdit()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config && config->GetConfigSystem() && config->GetConfigSystem()->SystemEdit();
}

} // namespace
} // namespace FRM_Plausibilities_impl

TKFRM_Plausibilities::TKFRM_Plausibilities(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    TopPanel = new TKolvexPanel(FramePanel());
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setGeometry(0, 0, 320, 36);
    btn_Import = new QPushButton(MessageText(6510), TopPanel);
    btn_Import->setObjectName(QStringLiteral("btn_Import"));
    btn_Import->setGeometry(8, 6, 100, 25);
    btn_Export = new QPushButton(MessageText(6446), TopPanel);
    btn_Export->setObjectName(QStringLiteral("btn_Export"));
    btn_Export->setGeometry(116, 6, 100, 25);
    BottomPanel = new TKolvexPanel(FramePanel());
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setGeometry(0, 36, 320, 200);
    CollectionFrame = MakeSubPropertyFrameOf(FrameClassOf<TKFRM_Collection>(), BottomPanel, this,
                                             QStringLiteral("CollectionFrame"), 0, 0);
    SetDesignSize(320, 236);
    ClientAlignFramePanel();
    connect(btn_Import, &QPushButton::clicked, this, &TKFRM_Plausibilities::ImportClick);
    connect(btn_Export, &QPushButton::clicked, this, &TKFRM_Plausibilities::ExportClick);
}

void TKFRM_Plausibilities::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (CollectionFrame)
        CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_Plausibilities::SetupEdits()
{
    TKFrameSetup setup(this);
    const bool allowed = FRM_Plausibilities_impl::maySystemEdit();
    btn_Import->setEnabled(allowed);
    btn_Export->setEnabled(allowed);
    if (CollectionFrame)
        CollectionFrame->SetupEdits();
}

void TKFRM_Plausibilities::ImportClick()
{
    using namespace FRM_Plausibilities_impl;
    auto* rules = dynamic_cast<IKolvexPlausibilitiesAccess*>(FPropKolvex);
    if (!rules || !maySystemEdit())
        return;
    QString fileName;
    if (EFO_OpenFileDialog(filter(), fileName, kRecentFolderKey))
        rules->ImportPlausis(fileName);
    // Set up again in any case: the collection may have changed.
    SetupEdits();
    FPropKolvex->TreeViewUI_RefreshChildNodes(false);
}

void TKFRM_Plausibilities::ExportClick()
{
    using namespace FRM_Plausibilities_impl;
    const auto* rules = dynamic_cast<const IKolvexPlausibilitiesAccess*>(FPropKolvex);
    if (!rules || !maySystemEdit())
        return;
    QString fileName;
    if (EFO_SaveFileDialog(filter(), fileName, kRecentFolderKey, false))
        rules->ExportPlausis(fileName);
}
