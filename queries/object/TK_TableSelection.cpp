// STORED FORMAT: table selections. A change needs a round-trip test.
#include "queries/object/TK_TableSelection.h"

#include "core/messages/MessageText.h"
#include "queries/object/TK_Selector.h"

namespace TK_TableSelection_impl {
namespace {

constexpr quint16 kSampleSourceOptionsClassID = 260;
constexpr quint16 kMsgSelection = 7550;
constexpr quint16 kMsgPostSelection = 3323;

} // namespace
} // namespace TK_TableSelection_impl

void TKClass_TableSelection::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropExpressionMacro);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectionName);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectorDefaultParam);
}

QString TKClass_TableSelection::GetExpression() const
{
    // The selector's rule for its placeholder, on a mirror of the condition and the parameter.
    TKOwned<TKClass_Selector> mirror = TK_Kolvex::CreateRoot<TKClass_Selector>();
    mirror->SetExpressionMacro(ExpressionMacro());
    mirror->SetSelectorDefaultParam(SelectorDefaultParam());
    return mirror->GetExpression();
}

QString TKClass_TableSelection::UserClassName() const
{
    using namespace TK_TableSelection_impl;
    return MessageText(HasAsParent(kSampleSourceOptionsClassID) ? kMsgSelection : kMsgPostSelection);
}
