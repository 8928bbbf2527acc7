// STORED FORMAT: the regression of a time-line series. A change needs a round-trip test.
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"

#include "core/messages/MessageText.h"
#include "tables/TK_Table.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/regression/TK_RegressionWarnings.h"

// Creates the time-line regression's properties and child objects under fixed ids, hands the
// objects out through typed getters and places them in the tree. Each getter looks its object up
// by id again, so no pointer is cached here. The tree and help methods get the children through
// these getters and test the pointers before use, since a child may be absent.
void TKClass_KDTimeLineRegression::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is set only when InitProperty returns true; calling SetTimePeriod without that
    // test would overwrite the value on every pass.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTimePeriod))
        SetTimePeriod(tiaxrt_days);
    // The id and class given here must be the ones the matching getter asks for.
    InitKolvexClass(ClassOf<TKClass_RegressionSource>(), ObjRegressionMasterSource);
    InitKolvexClass(ClassOf<TKClass_RegressionSources>(), ObjRegressionSources);
    InitKolvexClass(ClassOf<TKClass_RegressionVisualResults>(), ObjRegressionVisualResults);
    InitKolvexClass(ClassOf<TKClass_RegressionTextResults>(), ObjRegressionTextResults);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseTimeAsInput))
        SetUseTimeAsInput(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseDetailProtocol);
    InitKolvexClass(ClassOf<TKClass_RegressionLogOptions>(), ObjRegressionLogOptions);
}

TKClass_RegressionSource* TKClass_KDTimeLineRegression::RegressionMasterSource() const
{
    return GetObjectAs<TKClass_RegressionSource>(ObjRegressionMasterSource);
}

TKClass_RegressionSources* TKClass_KDTimeLineRegression::RegressionSources() const
{
    return GetObjectAs<TKClass_RegressionSources>(ObjRegressionSources);
}

TKClass_RegressionVisualResults* TKClass_KDTimeLineRegression::RegressionVisualResults() const
{
    return GetObjectAs<TKClass_RegressionVisualResults>(ObjRegressionVisualResults);
}

TKClass_RegressionTextResults* TKClass_KDTimeLineRegression::RegressionTextResults() const
{
    return GetObjectAs<TKClass_RegressionTextResults>(ObjRegressionTextResults);
}

TKClass_RegressionLogOptions* TKClass_KDTimeLineRegression::RegressionLogOptions() const
{
    return GetObjectAs<TKClass_RegressionLogOptions>(ObjRegressionLogOptions);
}

QString TKClass_KDTimeLineRegression::UserClassName() const
{
    return MessageText(8538);
}

void TKClass_KDTimeLineRegression::InitHelpClassID()
{
    FHelpClassID = 8653;
    // The help id is handed down only if the master source exists; the regression's own id is set
    // either way.
    if (TKClass_RegressionSource* master = RegressionMasterSource())
        master->SetHelpClassID(8657);
}

void TKClass_KDTimeLineRegression::TreeViewUI_CreateChildNodes()
{
    TK_Kolvex* const children[] = {RegressionMasterSource(), RegressionSources(), RegressionVisualResults(),
                                   RegressionTextResults()};
    // The array fixes the display order, and a null child is skipped without moving the others.
    for (TK_Kolvex* child : children) {
        if (child)
            TreeViewUI_AddChildClass(child);
    }
    if (UseDetailProtocol() && RegressionLogOptions())
        TreeViewUI_AddChildClass(RegressionLogOptions());
}

TK_Kolvex* TKClass_KDTimeLineRegression::GetFrameInfoHandler()
{
    // The enclosing graphic element takes precedence; the base class answers only when there is no
    // such parent.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}
