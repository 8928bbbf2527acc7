#include "layers/editor/TKFRM_UGL_Borehole.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_SampleData.h"
#include "layers/TK_UGL_Samples.h"
#include "layers/editor/UGL_FrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_UGL_Borehole_impl {
namespace {

constexpr quint16 kMsgCodingStandard = 3946;
constexpr quint16 kMsgLayersDeleted = 5838;
constexpr quint16 kMsgProceed = 5839;
constexpr quint16 kMsgConfirmation = 1732;

bool ChangeGUIDFreely()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config && config->ConfigSystem() && config->ConfigSystem()->ChangeUGLGUID();
}

// Layers or samples, which a change of the standard frees.
bool HasDescriptions(const TKClass_UGL_Borehole& borehole)
{
    return borehole.GetLayerData()->GetUGL_Layers()->Count() > 0
           || borehole.GetSampleData()->GetUGL_Samples()->Count() > 0;
}

} // namespace
} // namespace TKFRM_UGL_Borehole_impl

TKFRM_UGL_Borehole::TKFRM_UGL_Borehole(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UGL_Borehole_impl;
    SetDesignSize(420, 36);
    LB1 = MakeFrameLabel(FramePanel(), "LB1", ConfigFrameLabelText(kMsgCodingStandard), 8, 11);
    CB1 = new TKolvexCBDropDownList(FramePanel());
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setGeometry(140, 8, 272, 21);
    SetPropertyTag(CB1, TKClass_UGL_Borehole::PropStandardId);
    connect(CB1, &QComboBox::currentIndexChanged, this, &TKFRM_UGL_Borehole::CB1Change);
}

void TKFRM_UGL_Borehole::SetupEdits()
{
    TKFrameSetup setup(this);
    CB1->clear();
    const auto* borehole = PropertyObjectAs<TKClass_UGL_Borehole>();
    if (!borehole)
        return;
    if (const TKClass_UGL_Conf* config = borehole->m_Config()) {
        TStringList names;
        config->GetUGL_Conf_Standards()->AddItemNames(names);
        for (qsizetype i = 0; i < names.Count(); ++i) {
            const auto* standard = static_cast<const TKClass_UGL_Conf_Standard*>(names.Objects(i));
            CB1->addItem(names.Strings(i), quint32(standard->GUID()));
        }
    }
    ShowCurrentStandard();
}

void TKFRM_UGL_Borehole::ShowCurrentStandard()
{
    TKFrameSetup setup(this);
    const auto* borehole = PropertyObjectAs<TKClass_UGL_Borehole>();
    const TKClass_UGL_Conf_Standard* standard = borehole ? borehole->UGL_Conf_Standard() : nullptr;
    CB1->setCurrentIndex(standard ? CB1->findText(standard->Name()) : -1);
}

void TKFRM_UGL_Borehole::CB1Change(int index)
{
    using namespace TKFRM_UGL_Borehole_impl;
    auto* borehole = PropertyObjectAs<TKClass_UGL_Borehole>();
    if (FInSetup || !borehole || index < 0)
        return;
    const quint16 standardId = quint16(CB1->itemData(index).toUInt());
    if (standardId == borehole->StandardId())
        return;
    if (ChangeGUIDFreely()) {
        borehole->SetStandardId(standardId);
    } else {
        if (HasDescriptions(*borehole)
            && MsgBoxAsk(MessageText(kMsgLayersDeleted) + u' ' + MessageText(kMsgProceed),
                         MessageText(kMsgConfirmation), {mbYes, mbNo}, mbYes, mtConfirmation)
                   != mrYes) {
            ShowCurrentStandard();
            return;
        }
        borehole->SetStandardId(standardId);
        borehole->ClearAllDescriptionsAfterStandardChange();
    }
    borehole->TreeViewUI_RefreshChildNodes(false);
    RefreshClassName();
    PropertyChange(kUGLFrameChange);
}
