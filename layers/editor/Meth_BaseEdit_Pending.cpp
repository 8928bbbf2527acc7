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

void TBAS_EDITOR::NavigatePumpingVersion(int Navigation)
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!note || !KolvexObject)
        return;
    qsizetype index = note->ActDS() - 1;
    const qint32 version = KolvexObject->EDIT_NavigateVersion(vttps_Pumping, TEditorNavigation(Navigation), index);
    if (version == -1)
        return;
    if (InEditMode)
        UpdateObjFromMethod();
    ActHNMVersion = version;
    note->SetActDS(int(index) + 1);
    note->ShowActSV(false);
}
