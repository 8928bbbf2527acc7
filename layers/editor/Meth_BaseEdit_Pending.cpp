#include "layers/editor/Meth_BaseEdit.h"

#include "core/util/KolvexInteraction.h"
#include "layers/editor/SynLayerEdit.h"
#include "layers/editor/TITNOTE.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtWidgets/QTabBar>

// The table commands in their least form: the layer, well, pumping-test and data-sequence pages
// refine them.

void TBAS_EDITOR::PostOrDeleteEmptyLayerRecord()
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!note || !KolvexObject)
        return;
    const QString layerTable = ControlState().LayerTable;
    const TKClass_Table* table = KolvexObject->TABLES_FindTable(layerTable);
    if (table && note->MaskIsEmpty() && note->ActDS() == table->GetTypeDependedRecordCount(ActLayerID))
        KolvexObject->LAYERS_DeleteRecord(layerTable, note->ActDS() - 1, ActLayerID);
    else
        note->PostDataEdit();
}

void TBAS_EDITOR::DeleteEmptyLastLayerRecord()
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!note || !KolvexObject)
        return;
    const QString layerTable = ControlState().LayerTable;
    const TKClass_Table* table = KolvexObject->TABLES_FindTable(layerTable);
    if (!table || note->ActDS() != table->GetTypeDependedRecordCount(ActLayerID))
        return;
    const TKClass_TableStructure* structure = table->GetTableStructure();
    const TKClass_Record* record =
        table->IsDepthNumbered() && structure
            ? table->FindRecord(note->ActDS() - 1, ActLayerID, structure->GetDepthLayerCntFld(),
                                structure->GetDepthLayerIDFld())
            : table->GetRecord(note->ActDS() - 1);
    if (record && table->RecordEmpty(record))
        KolvexObject->LAYERS_DeleteRecord(layerTable, note->ActDS() - 1, ActLayerID);
}

void TBAS_EDITOR::NavigateLayerVersion(int Navigation)
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!note || !KolvexObject)
        return;
    qsizetype index = note->ActDS() - 1;
    const qint32 version = KolvexObject->EDIT_NavigateVersion(vttps_Layer, TEditorNavigation(Navigation), index);
    if (version == -1)
        return;
    if (InEditMode)
        UpdateObjFromMethod();
    ActSVZVersion = version;
    note->SetActDS(int(index) + 1);
    note->ShowActSV(false);
}

void TBAS_EDITOR::SwitchMainSubLayers(bool ToMainLayers)
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!note || !KolvexObject)
        return;
    if (ToMainLayers) {
        ActLayerID = -1;
    } else {
        const TKClass_Table* table = KolvexObject->TABLES_FindTable(ControlState().LayerTable);
        const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
        const TKClass_Record* main =
            structure ? table->FindRecord(ActMainDS, -1, structure->GetDepthLayerCntFld(), structure->GetDepthLayerIDFld())
                      : nullptr;
        if (!main)
            return;
        ActLayerID = main->GetValueInt(structure->GetDepthLayerIDFld());
    }
    note->SetActDS(1);
    note->ActLayerID = ActLayerID;
    note->ShowActSV(false);
}
