#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "layers/editor/TITNOTE.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

namespace MethBaseEditLayers_impl {
namespace {

constexpr int kReadOnlyBit = 4;

QString LastUsedLayerTable()
{
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    return registration ? registration->LastUsedLayerTable : QString();
}

bool IsSep3LayerTable(const QString& descriptor)
{
    return descriptor.compare(u"PMVSCHS3", Qt::CaseInsensitive) == 0
           || descriptor.compare(u"S3SCHDAT", Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace MethBaseEditLayers_impl

int TBAS_EDITOR::LayerEditorKind() const
{
    using namespace MethBaseEditLayers_impl;
    const QString table = LastUsedLayerTable();
    if (KolvexObject && KolvexObject->TABLES_TableIsClassData(table))
        return 3;
    if (table.compare(u"KABHORIZ", Qt::CaseInsensitive) == 0 || table.compare(u"ASFKERN", Qt::CaseInsensitive) == 0)
        return 2;
    return TheSchichtFull ? 0 : 1;
}

QString TBAS_EDITOR::GetLayerDataDesc() const
{
    return SchichtVersions ? SVZDatDesc : MethBaseEditLayers_impl::LastUsedLayerTable();
}

bool TBAS_EDITOR::LayerTableReadOnly() const
{
    if (!KolvexObject)
        return false;
    const TKClass_TableStructure* structure =
        KolvexObject->TABLES_FindStructure(MethBaseEditLayers_impl::LastUsedLayerTable());
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description && ((description->Tab_Opt() >> MethBaseEditLayers_impl::kReadOnlyBit) & 1u);
}

bool TBAS_EDITOR::FullTextEditorVisible() const
{
    using namespace MethBaseEditLayers_impl;
    const QString table = LastUsedLayerTable();
    const TKClass_TableStructure* structure = KolvexObject ? KolvexObject->TABLES_FindStructure(table) : nullptr;
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    const bool depthNumbered = description && description->IsDepthNumb();
    if (SchichtVersions || depthNumbered) {
        if (SchichtVersions && InSVZTit)
            return false;
        return !depthNumbered || IsSep3LayerTable(table);
    }
    return LayerEditorKind() != 2;
}

TKClass_Table* TBAS_EDITOR::LayerTableNeeded(qint32& TitleRecord)
{
    using namespace MethBaseEditLayers_impl;
    if (!KolvexObject)
        return nullptr;
    // 1.
    if (ActSVZVersion == -1)
        ActSVZVersion = GetObjectTypeDescriptor().compare(u"PRADSTV2", Qt::CaseInsensitive) == 0 ? 1 : 0;
    // 2.
    const QString table = LastUsedLayerTable();
    const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions();
    const quint16 type = definitions ? definitions->TableStructureTypeByDescriptorExt(table, GetObjectTypeDescriptor()) : 0;
    if (type == 2) {
        SchichtVersions = false;
        return KolvexObject->TABLES_TableNeeded(table);
    }
    if (type == 19) {
        SchichtVersions = true;
        qsizetype titleRecord = TitleRecord;
        TKClass_Table* version =
            KolvexObject->TTABS_CreateNewVersion(vttps_Layer, ActSVZVersion, SVZTitDesc, SVZDatDesc, titleRecord);
        TitleRecord = qint32(titleRecord) + 1;
        return version;
    }
    return nullptr;
}

void TBAS_EDITOR::LayerRecordNeeded(bool WithDefaults)
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!KolvexObject || !note)
        return;
    const bool created =
        KolvexObject->LAYERS_RecordNeeded(GetLayerDataDesc(), note->ActDS() - 1, ActLayerID, false, WithDefaults);
    if (created)
        note->SwitchToMask(0, false);
    note->ActLayerID = ActLayerID;
    note->ShowActSV(false);
    SetControlText();
}
