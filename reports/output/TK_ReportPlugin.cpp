/*
 * Registers the stored properties of a report plug-in; the last one is a byte that the accessors
 * treat as a boolean.
 */
#include "reports/output/TK_ReportPlugin.h"

#include "core/model/TK_Property.h"

void TKClass_ReportPlugin::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropPluginName);
    InitProperty(ClassOf<TK_PropertyString>(), PropPluginServer);
    InitProperty(ClassOf<TK_PropertyString>(), PropPluginModul);
    InitProperty(ClassOf<TK_PropertyByte>(), PropExecuteWithoutData);
}
