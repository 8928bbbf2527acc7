// STORED FORMAT: annual statistics settings. A change needs a round-trip test.
#include "reports/kinds/TK_ReportYearStatConfig.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/TK_Font.h"

// Defaults are written just where InitProperty reports a new property, so stored settings survive
// loading: decimals stored as 0 stay 0 and are not turned back into 2.
void TKClass_ReportYearStatConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropMinCaption))
        SetMinCaption(QStringLiteral("Min"));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropMaxCaption))
        SetMaxCaption(QStringLiteral("Max"));
    // The number and the message are joined here and kept as one finished text, so a reader of the
    // caption must not put "1. " in front again.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropHalf1Caption))
        SetHalf1Caption(QStringLiteral("1. ") + GetResMessage(3498));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropHalf2Caption))
        SetHalf2Caption(QStringLiteral("2. ") + GetResMessage(3498));
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropBasicCellWide))
        SetBasicCellWide(130);
    // The result is ignored because no default is set here for this switch.
    InitProperty(ClassOf<TK_PropertyByte>(), PropSwitchMinMax);
}

TKClass_Font* TKClass_ReportYearStatConfig::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

QString TKClass_ReportYearStatConfig::UserClassName() const
{
    return GetResMessage(3500);
}
