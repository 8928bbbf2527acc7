#pragma once

#include "core/util/KolvexInteraction.h"

// The dialog that asks how a cross section keeps its objects when its construction is finished:
// their data stored in the graphic (static) or links to the database (dynamic). The section
// frames library registers it at start; model code opens it through ShowKolvexDialog.
constexpr TKDialogKind kdlg_SectionObjectLinkType = TKDialogKind(1801);

// The dialog's choice: Dynamic preselects (and returns) the link button; without StaticAllowed
// the static button is disabled. OK (mrOk) or Cancel (mrCancel).
class TKSectionObjectLinkTypeArguments : public TKDialogArguments {
public:
    TKSectionObjectLinkTypeArguments(bool dynamic, bool staticAllowed)
        : Dynamic(dynamic)
        , StaticAllowed(staticAllowed)
    {
    }
    bool Dynamic;
    bool StaticAllowed;
};
