// STORED FORMAT: selectors. A change needs a round-trip test.
#include "queries/object/TK_Selector.h"

#include "core/messages/MessageText.h"

// ---- TKClass_Selector ----

void TKClass_Selector::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectorName);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectionObject);
    InitProperty(ClassOf<TK_PropertyString>(), PropExpressionMacro);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectorDefaultParam);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowQuickConfig);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectorDictionary);
}

bool TKClass_Selector::IsDataTypeSelection() const
{
    const qsizetype length = SelectionObject().trimmed().size();
    return length == 0 || length == 3;
}

bool TKClass_Selector::ContainsHasAny() const
{
    const QString expression = ExpressionMacro().toUpper();
    return expression.contains(QStringLiteral("HAS")) && expression.contains(QStringLiteral("%ANY"));
}

QString TKClass_Selector::UserClassName() const
{
    return TextOrMessage(SelectorName(), 3321);
}

// ---- TKClass_Selectors ----

void TKClass_Selectors::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Selector>());
}

TKClass_Selector* TKClass_Selectors::Selector(qsizetype Index) const
{
    return ObjectAs<TKClass_Selector>(CollectionItemClass(Index));
}

TKClass_Selector* TKClass_Selectors::AddSelector()
{
    return ObjectAs<TKClass_Selector>(AddClassToCollection(ClassOf<TKClass_Selector>()));
}

QString TKClass_Selectors::UserClassName() const
{
    return MessageText(3322);
}

void TKClass_Selectors::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Selector>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = 203;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}
