// STORED FORMAT: the grain-size settings. A change needs a round-trip test.
#include "reports/kinds/TK_ReportGrainConfigA.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"

// Sets up the stored properties of the hydrometer table with their defaults and gives access to
// the fonts, the cell background and the captions by column number.
void TKClass_ReportGrainConfigA::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropBasicCellWide))
        SetBasicCellWide(193);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawHeader))
        SetDrawHeader(1);
    const QString grams = QStringLiteral(" (g)");
    // The order is the column order: entry 0 is the caption of column 1. The property receives the
    // finished text, not the message number.
    const QString defaults[RowCount] = {
        GetResMessage(5475),
        GetResMessage(5476) + u' ' + GetResMessage(5310),
        GetResMessage(5477) + grams,
        GetResMessage(5433) + u' ' + GetResMessage(5303),
        GetResMessage(4825),
        GetResMessage(5478) + grams,
        GetResMessage(5479) + grams,
        GetResMessage(5312),
    };
    // A default is written only where InitProperty returns true. Row 7 ends at property 12, just
    // below ObjBackGround (13), so a larger RowCount would collide with it.
    for (int row = 0; row < RowCount; ++row) {
        if (InitProperty(ClassOf<TK_PropertyString>(), quint8(PropRow1 + row)))
            SetPVString(quint8(PropRow1 + row), defaults[row]);
    }
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjBackGround, 3);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFontHeader, 2);
}

TKClass_Font* TKClass_ReportGrainConfigA::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

QString TKClass_ReportGrainConfigA::RowCaption(int Row) const
{
    // Columns count from 1 and properties from PropRow1: column 1 reads property 5, column 8
    // property 12.
    return Row >= 1 && Row <= RowCount ? GetPVString(quint8(PropRow1 + Row - 1)) : QString();
}

void TKClass_ReportGrainConfigA::SetRowCaption(int Row, const QString& value)
{
    // A column outside 1 to 8 is ignored; otherwise the text would land in another property, for
    // example column 9 in ObjBackGround.
    if (Row >= 1 && Row <= RowCount)
        SetPVString(quint8(PropRow1 + Row - 1), value);
}

TKClass_GraphicSign* TKClass_ReportGrainConfigA::BackGround() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjBackGround);
}

TKClass_Font* TKClass_ReportGrainConfigA::FontHeader() const
{
    return GetObjectAs<TKClass_Font>(ObjFontHeader);
}

QString TKClass_ReportGrainConfigA::UserClassName() const
{
    return GetResMessage(5795);
}
