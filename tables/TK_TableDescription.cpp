// STORED FORMAT: a change here needs a round-trip test.
#include "tables/TK_TableDescription.h"

#include "core/util/NumberUtils.h"

void TKClass_TableDescription::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropTab_Desc);
    InitProperty(ClassOf<TK_PropertyString>(), PropTab_Name);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropTab_Opt);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropTab_Type);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropTab_LanguageID);
    InitProperty(ClassOf<TK_PropertyString>(), PropTab_InvestigationType);
}

bool TKClass_TableDescription::GetOptionBit(int bit) const
{
    return TestBitU32(Tab_Opt(), bit);
}

void TKClass_TableDescription::SetOptionBit(int bit, bool value)
{
    // The whole word is read, changed in one bit and written back, so the other options survive:
    // clearing bit 0 of 5 leaves 4.
    quint32 options = Tab_Opt();
    if (value)
        SetBitU32(options, bit);
    else
        ClearBitU32(options, bit);
    SetTab_Opt(options);
}

void TKClass_TableDescription::CorrectInvType()
{
    const QString type = Tab_InvestigationType();
    if (type.size() < 3)
        SetTab_InvestigationType(QString(type + QStringLiteral("???")).left(3));
}

QString TKClass_TableDescription::GetInvTypeDesc() const
{
    const QString type = Tab_InvestigationType();
    return type.size() >= 3 ? type.left(3) : QStringLiteral("???");
}

QString TKClass_TableDescription::DisplayNameDesc() const
{
    return Tab_Name() + QStringLiteral(" [") + Tab_Desc() + u']';
}

TMesPointRegType TKClass_TableDescription::GetInvTypeRegType() const
{
    switch (Tab_Type()) {
    case 1:
        return mprt_LocReg;
    case 8:
        return mprt_FilReg;
    case 9:
        return mprt_PrbReg;
    default:
        return mprt_Unknown;
    }
}
