#include "measurements/editor/Func_DBDataTypeManager.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "ui/frames/TKolvexClassEditPanel.h"

using namespace Qt::StringLiterals;

namespace Func_DBDataTypeManager_impl {
namespace {

constexpr quint16 kMsgCaption = 6208;        // "Datatype Manager"
constexpr quint16 kMsgDisabled = 11040;      // "The data type manager has been disabled ..."
constexpr quint16 kMsgNoProject = 11818;     // "There is no project in the database. ..."
constexpr qint32 kWidth = 1100;
constexpr qint32 kHeight = 800;
constexpr qint32 kPanelWidth = 300;

} // namespace
} // namespace Func_DBDataTypeManager_impl

TFunc_DBDataTypeManager::TFunc_DBDataTypeManager(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"Func_DBDataTypeManager"_s);
}

bool TFunc_DBDataTypeManager::LoadObjToMethod()
{
    using namespace Func_DBDataTypeManager_impl;
    Database = nullptr;
    const auto* node = ObjectAs<TKOMDB_Database>(KOMClass());
    TPJO_Database* database = node ? node->GetPPJO_Database() : nullptr;
    if (!database)
        return false;
    // The node offers the command only where the data types may be changed; a start by other
    // ways meets the same check, and a database that allows only queries keeps its data types.
    if (database->IsReadOnly() || database->OnlyQuerys() || !database->AllowDatTypMan()) {
        KolvexInteraction().Inform(MessageText(kMsgDisabled), MessageText(kMsgCaption), mtInformation);
        return false;
    }
    if (database->EmptyDatabase()) {
        KolvexInteraction().Inform(MessageText(kMsgNoProject), MessageText(kMsgCaption), mtInformation);
        return false;
    }
    Database = database;
    return true;
}

void TFunc_DBDataTypeManager::ExecuteModalOK(bool& TreeFocus)
{
    using namespace Func_DBDataTypeManager_impl;
    TreeFocus = true;
    if (!Database)
        return;
    TKClass_MeasurementDescription& description = Database->DatabaseINV();
    description.ParentDatabase = Database;
    description.DESCRIPTION_COMPLEX_ResetValueCount();
    description.DESCRIPTION_ROOT_ResetRecordCount();
    TKClass_MeasurementDataTypes* types = description.GetDataTypes();
    types->SortUpByValue(TKClass_MeasurementDataType::PropName, true);
    // The data types before the dialog: one added in it and never written goes again afterwards.
    QList<const TKClass_MeasurementDataType*> before;
    for (qsizetype i = 0; i < types->Count(); ++i)
        before.append(types->DataType(i));
    WriteSystemRegistryInteger(u"ChildWindows\\DATATYPEMANAGER"_s, QString(), u"ConfirmSysConfig"_s, 1);
    // The frames write their changes themselves: closing rolls nothing back.
    EditPropertiesDialog(types, MessageText(kMsgCaption), nullptr, GetLeftTopPos(), ewpt_TopLeft,
                         TPropertyEditOptions(trpop_EffectDesign) | trpop_EditWithoutBackup | trpop_RemoveTopPanel,
                         kWidth, kHeight, kPanelWidth);
    // A data type added but never given a code and a name reached no table: it goes again, so
    // that the description holds what the database holds.
    for (qsizetype i = types->Count() - 1; i >= 0; --i) {
        TKClass_MeasurementDataType* type = types->DataType(i);
        if (type && !before.contains(type) &&
            (type->Code().isEmpty() || !Database->MEASUREMENTS_DataTypeExist(type->Code())))
            types->FreeCollectionItem(type);
    }
}
