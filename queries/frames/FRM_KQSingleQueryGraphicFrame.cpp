/*
 * Lets the user rename a frame query through a dialog and passes every resulting name change on to
 * the graphic. Both the button and the enter filter lead to EditName, the one place here that
 * changes the name.
 */
#include "queries/frames/FRM_KQSingleQueryGraphicFrame.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_Graphic.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "ui/controls/KVEdit.h"

#include <QtCore/QList>
#include <QtCore/QPair>

TKFRM_KQSingleQueryGraphicFrame::TKFRM_KQSingleQueryGraphicFrame(QWidget* owner)
    : TKQSingleQueryFrame(owner, true)
{
    SetDesignSize(360, BottomOfControls() + 8);
    // The cast holds because the base constructor, called with true, creates a TKolvexBtnEdit.
    auto* edit = static_cast<TKolvexBtnEdit*>(EDName);
    edit->OnBtnClick = [this](QObject*) { EditName(); };
    new TKEnterByUserFilter(edit, [this] { EditName(); });
}

bool TKFRM_KQSingleQueryGraphicFrame::EditName()
{
    auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
    if (FInSetup || !query)
        return false;
    const QString oldName = query->QueryName();
    TKInputStringArguments arguments(MessageText(2051), EDName->mapToGlobal(QPoint(0, EDName->height())), oldName);
    arguments.Required = true;
    if (ShowKolvexDialog(kdlg_InputString, arguments) != mrOk || arguments.Text == oldName)
        return false;
    // Making the names unique may rename a sibling instead: its uses follow it as well.
    QList<QPair<TK_Kolvex*, QString>> before;
    // The old names must be noted before CheckUniqueNames, as they cannot be read afterwards.
    TK_Kolvex* list = query->ParentKolvex;
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        auto* sibling = ObjectAs<TKClass_KQSingleQuery>(list->At(i));
        if (sibling && sibling != query)
            before.append({sibling, sibling->QueryName()});
    }
    query->SetQueryName(arguments.Text);
    query->CheckUniqueNames();
    // Read back, since the name may differ from the one entered after the check.
    const QString newName = query->QueryName();
    {
        TKFrameSetup setup(this);
        EDName->SetText(newName);
    }
    if (auto* graphic = dynamic_cast<TKClass_Graphic*>(query->GetParentClass(TK_KolvexClass::Of<TKClass_Graphic>()))) {
        // Siblings go first. If B is renamed to A and the sibling A becomes A1, uses of A move to
        // A1 before uses of B move to A; in the other order both would end at A1.
        for (const auto& [sibling, name] : before) {
            const QString now = static_cast<TKClass_KQSingleQuery*>(sibling)->QueryName();
            if (now != name)
                graphic->DATA_HandleFrameQueryNames(name, now, nullptr);
        }
        graphic->DATA_HandleFrameQueryNames(oldName, newName, nullptr);
    }
    if (list)
        list->TreeViewUI_RefreshNodeNames();
    RefreshClassName();
    PropertyChange(302);
    return true;
}
