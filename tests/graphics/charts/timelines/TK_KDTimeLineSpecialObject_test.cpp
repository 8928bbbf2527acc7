// Macro lines of a time-line series read their values from the general data of the drawn
// object.
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"

#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

using namespace Qt::StringLiterals;

namespace TK_KDTimeLineSpecialObject_test {
namespace {

// Combines a project object with chart lines, so the chart, primitive, document and query classes
// are registered on top of those of the object fixture.
class KDTimeLineSpecialObjectTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        KolvexObjectFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsChartsClasses();
        RegisterQueriesObjectClasses();
    }
};

TEST_F(KDTimeLineSpecialObjectTest, MacroLinesReadTheObjectsGeneralData)
{
    TKOwned<TKClass_KolvexObject> object = NewLayerObject();
    // Stored as text; the macro $ZCOORDE$ later has to find this field and turn its content into a
    // number.
    object->GENDATA_SetFieldContent(u"ZCOORDE"_s, u"12.5"_s, true, false);
    TKOwned<TKClass_KDTimeLineSpecials> lines = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSpecials>();
    const auto add = [&](const QString& macro) {
        auto* line = ObjectAs<TKClass_KDTimeLineSpecial>(lines->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>()));
        line->SetSLineType(tlsl_macro);
        line->SetMacro(macro);
        line->SetLegendText(u"Ground $%TRENDFORMULA$"_s);
        return line;
    };
    TKClass_KDTimeLineSpecial* ground = add(u"$ZCOORDE$"_s);
    // A field the object does not have yields no number, so the line is marked as having no value.
    TKClass_KDTimeLineSpecial* missing = add(u"$NOSUCHFIELD$"_s);
    // Expands to "12.5 m". The whole text must be numeric, so the leading 12.5 is not taken over.
    TKClass_KDTimeLineSpecial* partly = add(u"$ZCOORDE$ m"_s);
    // Has to run before the range and legend calls, which work from the results stored in the
    // lines.
    lines->CalculateMacros(object.get());
    EXPECT_TRUE(ground->MacroValueOK);
    EXPECT_EQ(ground->MacroValue, 12.5);
    EXPECT_FALSE(missing->MacroValueOK);
    EXPECT_FALSE(partly->MacroValueOK) << "a number followed by text is no number";
    EXPECT_EQ(partly->MacroValue, 0);

    double minimum = 0;
    double maximum = 0;
    bool found = false;
    // Only the first line has a valid value, so it forms both ends of the range; the two failed
    // lines must not pull the minimum to 0.
    lines->GesamtMacroMinMax(minimum, maximum, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(minimum, 12.5);
    EXPECT_EQ(maximum, 12.5);

    // Macro lines take their legend number from the stored macro value, so empty statistics and no
    // table are enough.
    const TSummaryStatisticResults none;
    lines->CalculateLegendsText(nullptr, none, none);
    EXPECT_EQ(ground->LegendMakroText(), u"Ground 12.5"_s);
    EXPECT_TRUE(missing->LegendMakroText().isEmpty());
    EXPECT_TRUE(partly->LegendMakroText().isEmpty());
}

} // namespace
} // namespace TK_KDTimeLineSpecialObject_test
