// The post-selection's stored part: its properties, class stream, registration and condition.
#include "queries/object/TK_TableSelection.h"

#include "core/model/TK_ClassRegistry.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "tests/queries/object/QueriesObject_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_TableSelection_test {
namespace {

class TableSelectionTest : public QueriesObjectFixture {};

TEST_F(TableSelectionTest, StoredPartSurvivesTheStreamUnderItsId)
{
    // Checked first and fatally, because the load further down makes its object through the same
    // id and would otherwise fail less clearly.
    ASSERT_EQ(GetKolvexClass(TableSelectionClassID), TK_KolvexClass::Of<TKClass_TableSelection>());
    TKOwned<TKClass_TableSelection> selection = TK_Kolvex::CreateRoot<TKClass_TableSelection>();
    EXPECT_EQ(selection->ExpressionMacro(), QString());
    EXPECT_EQ(selection->SelectionName(), QString());
    EXPECT_EQ(selection->SelectorDefaultParam(), QString());
    EXPECT_EQ(selection->GetExpression(), QString());
    EXPECT_EQ(selection->UserClassName(), u"Post-selection"_s);
    EXPECT_EQ(selection->ClassChangeMsg(), 203);

    // The three texts differ from the empty defaults checked above, so a property lost on the way
    // through the stream shows up in the copy.
    selection->SetExpressionMacro(u"$KIND$ = %STRINGPARAM"_s);
    selection->SetSelectionName(u"Kind"_s);
    selection->SetSelectorDefaultParam(u"UP"_s);
    selection->SetAllowQuickConfig(true);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    selection->SaveKolvexClassToStream(&buffer);
    // Saving leaves the buffer at its end, so without this step the load would have nothing to
    // read.
    buffer.seek(0);
    TKOwned<TK_Kolvex> loaded = CreateClassByID(TableSelectionClassID);
    loaded->LoadKolvexClassFromStream(&buffer);
    // Loading must use up exactly the bytes that saving wrote; a surplus or shortfall would shift
    // whatever follows in a larger stream.
    EXPECT_EQ(buffer.pos(), buffer.size());
    const auto* copy = ObjectAs<TKClass_TableSelection>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(selection.get()));
    EXPECT_EQ(copy->ExpressionMacro(), u"$KIND$ = %STRINGPARAM"_s);
    EXPECT_EQ(copy->SelectionName(), u"Kind"_s);
    EXPECT_EQ(copy->SelectorDefaultParam(), u"UP"_s);
    EXPECT_TRUE(copy->AllowQuickConfig());
}

TEST_F(TableSelectionTest, ExpressionTakesTheParameterByItsPlaceholder)
{
    // A macro without a placeholder ignores its parameter. The lower-case %stringparam is still
    // found, and its text is quoted with inner quotes doubled, so O'K becomes 'O''K'. The number
    // 2.5 goes in bare, while the date is put in quotes.
    const struct {
        const char16_t* Macro;
        const char16_t* Param;
        const char16_t* Expected;
    } cases[] = {
        {u"$KIND$ = 'UP'", u"ignored", u"$KIND$ = 'UP'"},
        {u"$KIND$ = %stringparam", u"O'K", u"$KIND$ = 'O''K'"},
        {u"$DEPTH$ > %NUMERICPARAM", u"2.5", u"$DEPTH$ > 2.5"},
        {u"$DATE$ >= %DATEPARAM", u"20240131", u"$DATE$ >= '20240131'"},
        // The numeric placeholder is found first; the others stay.
        {u"$A$ = %STRINGPARAM AND $B$ > %NUMERICPARAM", u"3", u"$A$ = %STRINGPARAM AND $B$ > 3"},
    };
    for (const auto& c : cases) {
        // A fresh selection for each row keeps the macro and parameter of one case out of the
        // next.
        TKOwned<TKClass_TableSelection> selection = TK_Kolvex::CreateRoot<TKClass_TableSelection>();
        selection->SetExpressionMacro(QString::fromUtf16(c.Macro));
        selection->SetSelectorDefaultParam(QString::fromUtf16(c.Param));
        EXPECT_EQ(selection->GetExpression(), QString::fromUtf16(c.Expected)) << QString::fromUtf16(c.Macro).toStdString();
        EXPECT_EQ(selection->Expression(), selection->GetExpression());
    }
}

} // namespace
} // namespace TK_TableSelection_test
