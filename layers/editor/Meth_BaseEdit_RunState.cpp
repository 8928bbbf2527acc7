#include "layers/editor/Meth_BaseEdit_RunState.h"

TBaseEditRunState& BaseEditRunState()
{
    static TBaseEditRunState state;
    return state;
}

void ResetBaseEditRunState()
{
    BaseEditRunState() = TBaseEditRunState();
}
