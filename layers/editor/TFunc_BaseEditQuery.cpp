/*
 * Accepts object-query nodes alone and opens the object data editor for such a node through the
 * main window.
 */
#include "layers/editor/TFunc_BaseEditQuery.h"

#include "core/model/TK_Property.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexServices.h"

TFunc_BaseEditQuery::TFunc_BaseEditQuery(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_BaseEditQuery"));
}

bool TFunc_BaseEditQuery::AcceptNode()
{
    const auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    return node && node->IsKOMNodeKind(komnk_ObjectQuery);
}

void TFunc_BaseEditQuery::ExecuteModalOK(bool&)
{
    IKolvexMainWindow* main = KolvexMainWindow();
    if (!main)
        return;
    // This function owns the parameter and frees it on return; ShowKolvexMethod receives a bare
    // pointer that is valid for the length of the call.
    TKOwned<TK_PropertyString> parameter = TK_Property::Create<TK_PropertyString>(1);
    parameter->Value = QStringLiteral("BaseEditQuery");
    const QPoint centre = mapToGlobal(rect().center());
    main->ShowKolvexMethod(CWT_BASEditor, -1, parameter.get(), {}, KOMClass(), ewpt_Center, centre);
}
