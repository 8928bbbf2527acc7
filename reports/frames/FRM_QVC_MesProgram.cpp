/*
 * Lets the user pick a data type and one of its measurement programs for a quick-view setting.
 * Both boxes show readable items, which helper functions translate to and from the stored code and
 * program name. The program depends on the data type: a change of type drops the stored program
 * and rebuilds the second box.
 */
#include "reports/frames/FRM_QVC_MesProgram.h"

#include "core/messages/MessageText.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_QVC_MesProgram.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>

namespace FRM_QVC_MesProgram_impl {
namespace {

constexpr quint16 kMsgDataType = 6420;
constexpr quint16 kMsgProgram = 6124;
constexpr quint16 kChangePicture = 203;

} // namespace
} // namespace FRM_QVC_MesProgram_impl

TKFRM_QVC_MesProgram::TKFRM_QVC_MesProgram(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_QVC_MesProgram_impl;
    SetDesignSize(320, 64);
    LBDatType = MakeFrameLabel(FramePanel(), "LBDatType", CaptionColon(kMsgDataType), 8, 11);
    CBx_DatType = MakeFrameDropDownList(FramePanel(), "CBx_DatType", 130, 8, 180);
    LBMesprog = MakeFrameLabel(FramePanel(), "LBMesprog", CaptionColon(kMsgProgram), 8, 38);
    CBx_Mesprog = MakeFrameDropDownList(FramePanel(), "CBx_Mesprog", 130, 35, 180);
    SetPropertyTag(CBx_DatType, TKClass_QVC_MesProgram::PropDatType);
    SetPropertyTag(CBx_Mesprog, TKClass_QVC_MesProgram::PropMesProgram);
    connect(CBx_DatType, &QComboBox::currentIndexChanged, this, [this] {
        Edit<TKClass_QVC_MesProgram>(kChangePicture, [&](TKClass_QVC_MesProgram& setting) {
            setting.SetDatType(DataTypeCodeOf(CBx_DatType->currentText()));
            // A program belongs to its data type, so the old name is dropped before the new items
            // appear. The refill below reads the type back from the setting and must therefore
            // follow SetDatType.
            setting.SetMesProgram(QString());
            const TKFrameSetup setup(this);
            FillProgramItems(CBx_Mesprog, MeasurementDescriptionFor(&setting), setting.DatType());
            // The empty name selects the entry for all parameters, which agrees with the program
            // just stored.
            SelectProgramItem(CBx_Mesprog, QString());
        });
    });
    connect(CBx_Mesprog, &QComboBox::currentIndexChanged, this, [this] {
        Edit<TKClass_QVC_MesProgram>(kChangePicture, [&](TKClass_QVC_MesProgram& setting) {
            setting.SetMesProgram(ProgramOfItem(CBx_Mesprog->currentText()));
        });
    });
}

void TKFRM_QVC_MesProgram::FillEdits()
{
    auto* setting = PropertyObjectAs<TKClass_QVC_MesProgram>();
    if (!setting) {
        CBx_DatType->clear();
        CBx_Mesprog->clear();
        return;
    }
    const TKClass_MeasurementDescription* description = MeasurementDescriptionFor(setting);
    // Each box is filled before its stored value is selected, since the selection needs the item
    // to be there.
    FillDataTypeItems(CBx_DatType, description);
    SelectDataTypeItem(CBx_DatType, setting->DatType());
    // Both conditions must hold: the setting permits a choice of type, and the frame as a whole is
    // shown enabled.
    CBx_DatType->setEnabled(setting->WithDatTypeSelect && ShowEnabled());
    FillProgramItems(CBx_Mesprog, description, setting->DatType());
    SelectProgramItem(CBx_Mesprog, setting->MesProgram());
}

void TKFRM_QVC_MesProgram::FillHelpValues()
{
    using namespace FRM_QVC_MesProgram_impl;
    CBx_DatType->clear();
    CBx_DatType->addItem(MessageText(kMsgDataType) + QStringLiteral(" 1"));
    // After clear and one addItem the sample is the only item, so index 0 exists.
    CBx_DatType->setCurrentIndex(0);
    CBx_Mesprog->clear();
    CBx_Mesprog->addItem(MessageText(kMsgProgram) + QStringLiteral(" 1"));
    CBx_Mesprog->setCurrentIndex(0);
}
