#include "config/TK_UserRights.h"

void TKClass_UserRight::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropNumber1);
    InitProperty(ClassOf<TK_PropertyString>(), PropText2);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropRightType);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropNumber4);
    InitProperty(ClassOf<TK_PropertyString>(), PropValue);
    InitProperty(ClassOf<TK_PropertyString>(), PropText6);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelector);
}

TKolvexUserRight TKClass_UserRight::AsRight() const
{
    TKolvexUserRight right;
    right.Number1 = Number1();
    right.Text2 = Text2();
    right.RightType = RightType();
    right.Number4 = Number4();
    right.Value = Value();
    right.Text6 = Text6();
    right.Selector = Selector();
    return right;
}

void TKClass_UserRight::AssignRight(const TKolvexUserRight& right)
{
    SetNumber1(right.Number1);
    SetText2(right.Text2);
    SetRightType(right.RightType);
    SetNumber4(right.Number4);
    SetValue(right.Value);
    SetText6(right.Text6);
    SetSelector(right.Selector);
}

// ---------------------------------------------------------------------------------------------

void TKClass_UserRights::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UserRight>());
}

void TKClass_UserRights::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_UserRight>();
}

TKClass_UserRight* TKClass_UserRights::UserRight(qsizetype index) const
{
    return ObjectAs<TKClass_UserRight>(CollectionItemClass(index));
}

bool TKClass_UserRights::HasRightVal(qint32 value) const
{
    const QString text = QString::number(value);
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_UserRight* right = UserRight(i);
        if (right && right->Value() == text)
            return true;
    }
    return false;
}

QString TKClass_UserRights::GetValByTyp(qint32 rightType) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_UserRight* right = UserRight(i);
        if (right && right->RightType() == rightType)
            return right->Value();
    }
    return QString();
}

TKolvexUserRight TKClass_UserRights::Right(qsizetype index) const
{
    // At raises the list-index error outside the list.
    const auto* right = ObjectAs<TKClass_UserRight>(At(index));
    return right ? right->AsRight() : TKolvexUserRight();
}

void TKClass_UserRights::AppendRight(const TKolvexUserRight& right)
{
    static_cast<TKClass_UserRight*>(AddClassToCollection(ClassOf<TKClass_UserRight>()))->AssignRight(right);
}
