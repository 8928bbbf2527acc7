/*
 * Opens the measurement-value extensions in the property dialog and saves them on confirmation;
 * LoadObjToMethod accepts the data types node and nothing else.
 */
#include "lab/frames/Func_EditMesvalExtension.h"

#include "core/messages/KolvexMessages.h"
#include "manager/nodes/TKOMSY_System.h"
#include "measurements/TK_MesValueExtensions.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "ui/frames/TKolvexClassEditPanel.h"

using namespace Qt::StringLiterals;

namespace Func_EditMesvalExtension_impl {
namespace {

constexpr quint16 kMsgCaption = 7887;
constexpr qint32 kWidth = 800;
constexpr qint32 kHeight = 600;
constexpr qint32 kPanelWidth = 400;

} // namespace
} // namespace Func_EditMesvalExtension_impl

TFunc_EditMesvalExtension::TFunc_EditMesvalExtension(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"Func_EditMesvalExtension"_s);
}

bool TFunc_EditMesvalExtension::LoadObjToMethod()
{
    return ObjectAs<TKOMSY_DataTypes>(KOMClass()) != nullptr;
}

void TFunc_EditMesvalExtension::ExecuteModalOK(bool& TreeFocus)
{
    using namespace Func_EditMesvalExtension_impl;
    TreeFocus = true;
    // This is a reference to the object InitMesValueExtensions supplies, not a copy, so the dialog
    // edits that object directly and no takeover step follows.
    TKClass_MesValueExtensions& extensions = InitMesValueExtensions();
    // Saving depends on the dialog's result, so nothing is written as standard without
    // confirmation.
    if (EditPropertiesDialog(&extensions, GetResMessage(kMsgCaption), nullptr, GetLeftTopPos(), ewpt_TopLeft,
                             trpop_EffectDesign, kWidth, kHeight, kPanelWidth))
        extensions.SaveStandard();
}
