#pragma once

#include "config/KolvexConfigServices.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// One row of a project database's rights table SYS_RIGHTS (class id 421): the seven columns in
// their order.
class TKClass_UserRight : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UserRight, TK_Kolvex)
public:
    static constexpr quint8 PropNumber1 = 1;
    static constexpr quint8 PropText2 = 2;
    static constexpr quint8 PropRightType = 3;
    static constexpr quint8 PropNumber4 = 4;
    static constexpr quint8 PropValue = 5;
    static constexpr quint8 PropText6 = 6;
    static constexpr quint8 PropSelector = 7;

    qint32 Number1() const { return GetPVInt32(PropNumber1); }
    void SetNumber1(qint32 value) { SetPVInt32(PropNumber1, value); }
    QString Text2() const { return GetPVString(PropText2); }
    void SetText2(const QString& value) { SetPVString(PropText2, value); }
    qint32 RightType() const { return GetPVInt32(PropRightType); }
    void SetRightType(qint32 value) { SetPVInt32(PropRightType, value); }
    qint32 Number4() const { return GetPVInt32(PropNumber4); }
    void SetNumber4(qint32 value) { SetPVInt32(PropNumber4, value); }
    QString Value() const { return GetPVString(PropValue); }
    void SetValue(const QString& value) { SetPVString(PropValue, value); }
    QString Text6() const { return GetPVString(PropText6); }
    void SetText6(const QString& value) { SetPVString(PropText6, value); }
    QString Selector() const { return GetPVString(PropSelector); }
    void SetSelector(const QString& value) { SetPVString(PropSelector, value); }

    TKolvexUserRight AsRight() const;
    void AssignRight(const TKolvexUserRight& right);

protected:
    TKClass_UserRight() = default;
    void InitProperties() override;
};

// The rights of the current user in one project database (class id 422), in the order they
// were read; rights of type 1 restrict tables of the object types.
class TKClass_UserRights : public TK_Kolvex, public IKolvexUserRights {
    TK_DECLARE_CLASS(TKClass_UserRights, TK_Kolvex)
public:
    TKClass_UserRight* UserRight(qsizetype index) const;
    // A right's value (property 5) equals the decimal text of the value.
    bool HasRightVal(qint32 value) const;
    // The value of the first right of the type; empty when none.
    QString GetValByTyp(qint32 rightType) const;

    // IKolvexUserRights.
    void Clear() override { FreeAll(); }
    qsizetype Count() const override { return TK_Kolvex::Count(); }
    TKolvexUserRight Right(qsizetype index) const override;
    void AppendRight(const TKolvexUserRight& right) override;
    void Release() override { Free(); }

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UserRights() = default;
    void InitProperties() override;
};
