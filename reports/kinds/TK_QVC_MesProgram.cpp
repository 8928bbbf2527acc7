// STORED FORMAT: quick-view settings. A change needs a round-trip test.
#include "reports/kinds/TK_QVC_MesProgram.h"

#include "core/messages/KolvexMessages.h"

// Registers the data type and the measurement program as stored strings without defaults and keeps
// WithDatTypeSelect as a run-time flag, which InitRuntimeFields turns on and AssignRuntime takes
// over from its source.
void TKClass_QVC_MesProgram::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDatType);
    InitProperty(ClassOf<TK_PropertyString>(), PropMesProgram);
}

void TKClass_QVC_MesProgram::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
    WithDatTypeSelect = true;
}

void TKClass_QVC_MesProgram::AssignRuntime(const TK_Kolvex* source)
{
    TKClass_QVC_Elementar::AssignRuntime(source);
    // A source of another class fails the cast and leaves the flag as it was.
    if (const auto* setting = dynamic_cast<const TKClass_QVC_MesProgram*>(source))
        WithDatTypeSelect = setting->WithDatTypeSelect;
}

void TKClass_QVC_MesProgram::InitHelpClassID()
{
    FHelpClassID = 8483;
}

QString TKClass_QVC_MesProgram::UserClassName() const
{
    return GetResMessage(6124);
}
