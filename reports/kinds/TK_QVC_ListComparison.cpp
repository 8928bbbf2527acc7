// STORED FORMAT: quick-view settings. A change needs a round-trip test.
#include "reports/kinds/TK_QVC_ListComparison.h"

#include "core/messages/KolvexMessages.h"

// Registers the list group and list name as stored strings and keeps DataType as run-time state,
// which InitRuntimeFields clears and AssignRuntime takes over from its source.
void TKClass_QVC_ListComparison::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropListGroup);
    InitProperty(ClassOf<TK_PropertyString>(), PropListname);
}

void TKClass_QVC_ListComparison::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
    DataType.clear();
}

void TKClass_QVC_ListComparison::AssignRuntime(const TK_Kolvex* source)
{
    TKClass_QVC_Elementar::AssignRuntime(source);
    // Only DataType is copied at this level; a source of another class fails the cast and leaves
    // it unchanged.
    if (const auto* setting = dynamic_cast<const TKClass_QVC_ListComparison*>(source))
        DataType = setting->DataType;
}

void TKClass_QVC_ListComparison::InitHelpClassID()
{
    FHelpClassID = 3685;
}

QString TKClass_QVC_ListComparison::UserClassName() const
{
    return GetResMessage(6186);
}
