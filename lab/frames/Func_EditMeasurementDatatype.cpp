/*
 * Edits or creates a data type on a copy of the system's measurement description. LoadObjToMethod
 * keeps only the descriptor and name, with which ExecuteModalOK finds the type again inside the
 * copy. After confirmation the copy is saved and then taken over into the global description.
 */
#include "lab/frames/Func_EditMeasurementDatatype.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "manager/nodes/TKOMSY_System.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexClassEditPanel.h"

using namespace Qt::StringLiterals;

namespace Func_EditMeasurementDatatype_impl {
namespace {

constexpr quint16 kMsgCaption = 6438;
constexpr qint32 kWidth = 1050;
constexpr qint32 kHeight = 700;
constexpr qint32 kPanelWidth = 300;

} // namespace
} // namespace Func_EditMeasurementDatatype_impl

TFunc_EditMeasurementDatatype::TFunc_EditMeasurementDatatype(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"Func_EditMeasurementDatatype"_s);
}

bool TFunc_EditMeasurementDatatype::LoadObjToMethod()
{
    FDataTypeDesc.clear();
    FDataTypeName.clear();
    FCreate = false;
    if (const auto* node = ObjectAs<TKOMSY_DataType>(KOMClass())) {
        FDataTypeDesc = node->DataTypeDesc;
        FDataTypeName = node->DataTypeName;
        return !FDataTypeDesc.isEmpty();
    }
    // From the data types node there is no type to load, so FCreate alone makes the command valid.
    FCreate = ObjectAs<TKOMSY_DataTypes>(KOMClass()) != nullptr;
    return FCreate;
}

void TFunc_EditMeasurementDatatype::ExecuteModalOK(bool& TreeFocus)
{
    using namespace Func_EditMeasurementDatatype_impl;
    TreeFocus = true;
    TKClass_MeasurementDescription* global = KolvexSystemMeasurementDescription();
    if (!global)
        return;
    // A type added or changed here exists in the copy alone until the end, so every early return
    // leaves the global description as it was.
    TKOwned<TKClass_MeasurementDescription> copy = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    copy->AssignClass(global);
    TKClass_MeasurementDataType* dataType = nullptr;
    if (FCreate)
        dataType = static_cast<TKClass_MeasurementDataType*>(
            copy->GetDataTypes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementDataType>()));
    else
        dataType = copy->DATATYPE_ROOT_FindDataType(FDataTypeDesc);
    if (!dataType)
        return;

    const bool editable = KOMSY_SystemEdit();
    TPropertyEditOptions options = trpop_EffectDesign | trpop_RemoveTopPanel | trpop_ConfirmAbort;
    if (!editable)
        options |= tprop_ShowDisabled;
    // The dialog call stands first so that it also opens for users without the right to edit;
    // their confirmation then ends here without saving.
    if (!EditPropertiesDialog(dataType, GetResMessage(kMsgCaption), nullptr, GetLeftTopPos(), ewpt_TopLeft, options,
                              kWidth, kHeight, kPanelWidth) ||
        !editable)
        return;
    // False for a new type, so creating one refreshes the tree nodes as well.
    const bool keptName = !FCreate && dataType->Name() == FDataTypeName;
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config || !config->ConfigSystem())
        return;
    // Saving comes before the takeover: if it throws, the global description still has its former
    // content.
    copy->DESCRIPTION_SaveToFolder(config->ConfigSystem()->SyslibFolder());
    global->AssignClass(copy.get());
    if (!keptName)
        PostMainWindowCommand(kmc_RefreshSystemNodes, 0);
}
