#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabBar>

namespace MethBaseEditWell_impl {
namespace {

// The well table buttons by table type.
struct TWellButton {
    int TableType;
    int Tag;
};
constexpr TWellButton kWellButtons[] = {{3, 160}, {4, 161}, {15, 162}, {5, 163}, {6, 164}, {8, 165}, {7, 166}};

} // namespace
} // namespace MethBaseEditWell_impl

bool TBAS_EDITOR::WellTableInMask() const
{
    return ASBActTabType == 3 || ASBActTabType == 8;
}

void TBAS_EDITOR::SetWellTableButton(qint32 TableType)
{
    for (const auto& button : MethBaseEditWell_impl::kWellButtons) {
        if (button.TableType == TableType)
            SetToolDown(button.Tag, true);
    }
}

TKClass_Table* TBAS_EDITOR::WellTableNeeded(qint32 CasingIndex)
{
    if (!KolvexObject)
        return nullptr;
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    const QString table = registration ? registration->LastUsedWellTable : QString();
    const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions();
    // 1. and 2.
    ASBActTabType = definitions ? definitions->TableStructureTypeByDescriptorExt(table, GetObjectTypeDescriptor()) : 0;
    if (ASBActTabType == 0)
        return nullptr;
    if (ASBActTabType == 6) {
        const TKClass_Tables* casings = KolvexObject->RTTabs.get();
        return casings && CasingIndex >= 0 && CasingIndex < casings->Count() ? casings->Table(CasingIndex) : nullptr;
    }
    // 3.
    if (ASBActTabType == 3 && KolvexObject->WELL_HasVersions()) {
        if (ActASBVersion == -1)
            ActASBVersion = KolvexObject->TTABS_GetFirstVersion(vttps_WellDesign);
        return WellVersionTable(ASBTitDSNr);
    }
    TKClass_Table* result = KolvexObject->TABLES_TableNeeded(table);
    if (result && ASBActTabType == 3) {
        if (result->GetRecordCount() == 0)
            result->AppendObjectRecord(true);
        ASBNoteDSNr = 1;
    }
    return result;
}

TKClass_Table* TBAS_EDITOR::WellVersionTable(qint32& TitleRecord)
{
    if (ActASBVersion == -1)
        ActASBVersion = 1;
    if (!KolvexObject || !KolvexObject->WELL_HasVersions())
        return nullptr;
    qsizetype titleRecord = TitleRecord;
    TKClass_Table* table = KolvexObject->TTABS_CreateNewVersion(vttps_WellDesign, ActASBVersion, titleRecord);
    TitleRecord = qint32(titleRecord) + 1;
    return table;
}
