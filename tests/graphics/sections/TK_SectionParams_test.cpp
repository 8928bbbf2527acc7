// The parameters of a cross section with their elevation-options node, and the symbol and
// ground-level templates of scenes.
#include "graphics/sections/TK_SectionParams.h"

#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexKept.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "tests/graphics/sections/Sections_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_SectionParams_test {
namespace {

// Checks the defaults, storage and clipboard behaviour of a section's parameters, and the
// templates that scenes use for symbols and the ground level. The parameters come from the
// fixture's section, while the templates are created as roots without any section. Storage is
// tested by writing a record and reading it either with the real classes or as a kept object, then
// comparing values and bytes.
class SectionParamsTest : public SectionsFixture {
protected:
    TKClass_SectionParams* Params() const { return Section->SectionParams(); }
    // The child objects of the record as a build without the class keeps it.
    qsizetype StoredChildObjects(TK_Kolvex& Object)
    {
        // Reading the record as a kept object shows what was really written. The real class would
        // create its own children again while loading and hide the difference.
        const TKOwned<TK_Kolvex> kept = FromRecord(Record(Object), nullptr, true);
        qsizetype children = 0;
        for (qsizetype i = 0; i < kept->Count(); ++i)
            if (kept->CollectionItemClass(i))
                ++children;
        return children;
    }
};

TEST_F(SectionParamsTest, ANewSectionHasTheDefaults)
{
    ASSERT_NE(Params(), nullptr);
    EXPECT_EQ(Params()->HorizontalScale(), 1000.0);
    EXPECT_EQ(Params()->XPosition(), 500);
    EXPECT_EQ(Params()->YPosition(), 500);
    EXPECT_EQ(Params()->CoordFactor(), 1.0);
    EXPECT_EQ(Params()->Meridian(), 0.0);
    EXPECT_FALSE(Params()->LinkToObjects());
    EXPECT_TRUE(Params()->KonfigurePage());
    EXPECT_TRUE(Params()->KonfigureProjection());
    EXPECT_FALSE(Params()->KonfigureLayers());
    EXPECT_FALSE(Params()->CutAbsolute());
    EXPECT_FALSE(Params()->CutGOK());
    EXPECT_FALSE(Params()->UseGroundLevelScale());
    EXPECT_EQ(Params()->GroundLevelScale(), 100u);
    EXPECT_FALSE(Params()->SouthernHemisphere());
    EXPECT_TRUE(Params()->CalculateAbsoluteVar().isEmpty());
    ASSERT_NE(Params()->GetScaleParams(), nullptr);
    // This caption is fixed, whereas the section's own caption below is "Cross-section" only until
    // a name is set and then shows the name.
    EXPECT_EQ(Params()->UserClassName(), u"Scales / Position"_s);
    EXPECT_EQ(Params()->HelpClassID(), 7400);
    EXPECT_EQ(Section->UserClassName(), u"Cross-section"_s);
    Section->SetSectionName(u"Profil A-A'"_s);
    EXPECT_EQ(Section->UserClassName(), u"Profil A-A'"_s);
    EXPECT_EQ(Section->HelpClassID(), 7393);
    EXPECT_TRUE(Section->IsMasterSection());
    EXPECT_EQ(Section->ParentGraphic(), Graphic.get());
}

// The node exists in every parameter object but is left out of its record. Loading must therefore
// provide a new one, or the loaded parameters would have none.
TEST_F(SectionParamsTest, TheElevationOptionsNodeIsNeverStored)
{
    ASSERT_NE(Params()->SectionElevationOptions, nullptr);
    EXPECT_EQ(Params()->SectionElevationOptions->Params(), Params());
    EXPECT_EQ(Params()->SectionElevationOptions->UserClassName(), u"Elevation adjustment / Inclination"_s);
    EXPECT_EQ(Params()->SectionElevationOptions->HelpClassID(), 7402);
    EXPECT_EQ(StoredChildObjects(*Params()), 1) << "only the scale parameters";
    Params()->SetCutAbsolute(true);
    Params()->SetCutAbsoluteValue(87.5);
    Params()->SetCalculateAbsoluteVar(u"NN_KORR"_s);
    Params()->SetGroundLevelScale(250);
    Params()->SetCoordFactor(0.3048);
    Params()->GetScaleParams()->SetScale(200);
    const TKOwned<TK_Kolvex> copy = RoundTrip(*Params());
    auto* params = ObjectAs<TKClass_SectionParams>(copy.get());
    ASSERT_NE(params->SectionElevationOptions, nullptr);
    // The node must point to the loaded parameters that own it. A link to the original object
    // would change the wrong section's values.
    EXPECT_EQ(params->SectionElevationOptions->Params(), params);
    EXPECT_TRUE(params->CutAbsolute());
    EXPECT_EQ(params->CutAbsoluteValue(), 87.5);
    EXPECT_EQ(params->CalculateAbsoluteVar(), u"NN_KORR"_s);
    EXPECT_EQ(params->GroundLevelScale(), 250u);
    // The factor has no exact binary form, so equality here means that it is stored in full double
    // precision, without rounding.
    EXPECT_EQ(params->CoordFactor(), 0.3048);
    EXPECT_EQ(params->GetScaleParams()->Scale(), 200u);
    // The loaded copy is a root: its record differs only in the ident (the second byte).
    EXPECT_EQ(Hex(Record(*params).mid(2)), Hex(Record(*Params()).mid(2)));
}

TEST_F(SectionParamsTest, ParametersAndTemplatesAreNeverCopiedToTheClipboard)
{
    TTK_ClipboardInfo info;
    Params()->GetClipboardInfo(ClassOf<TKClass_SectionParams>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    info.ClipboardInfo = TClipInsertOptions();
    // The info is not reset between this call and the next two.
    Section->GetClipboardInfo(ClassOf<TKClass_Section>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    Section->SectionObjects()->GetClipboardInfo(ClassOf<TKClass_SectionObjects>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    Section->SectionPoints()->GetClipboardInfo(ClassOf<TKClass_SectionPoints>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

// The template turns the flag off in its inner symbol, both when it is created and after each
// load, whatever the record says.
TEST_F(SectionParamsTest, SymbolTemplateDoesNotScaleRotatedSymbols)
{
    const TKOwned<TKClass_SectionSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_SectionSymbol>();
    ASSERT_NE(symbol->SymbolDefinition(), nullptr);
    EXPECT_FALSE(symbol->SymbolDefinition()->SymbolDefs()->ScaleRotatedSymbol());
    EXPECT_EQ(symbol->UserClassName(), u"Symbol"_s);
    EXPECT_EQ(symbol->HelpClassID(), 7406);
    EXPECT_EQ(symbol->SymbolDefinition()->SymbolDefs()->HelpClassID(), 7406);
    // Without turning the flag on first, the check after loading would pass for an ordinary round
    // trip as well.
    symbol->SymbolDefinition()->SymbolDefs()->SetScaleRotatedSymbol(true);
    const TKOwned<TK_Kolvex> copy = RoundTrip(*symbol);
    EXPECT_FALSE(ObjectAs<TKClass_SectionSymbol>(copy.get())->SymbolDefinition()->SymbolDefs()->ScaleRotatedSymbol())
        << "set again after loading";
}

TEST_F(SectionParamsTest, GroundLevelTemplateKeepsItsLineAndCurve)
{
    const TKOwned<TKClass_SectionGroundLevel> level = TK_Kolvex::CreateRoot<TKClass_SectionGroundLevel>();
    EXPECT_EQ(level->GroundLevelType(), secglt_objectpoints);
    // The line style and the curve are there right after creation, so a template can be edited
    // without setting them up first.
    ASSERT_NE(level->GetLineStyle(), nullptr);
    ASSERT_NE(level->GroundLevelCurve(), nullptr);
    EXPECT_EQ(level->GetLineStyle()->HelpClassID(), 7406);
    EXPECT_EQ(level->UserClassName(), u"Ground level"_s);
    level->GetLineStyle()->SetColor(255);
    const TKOwned<TK_Kolvex> copy = RoundTrip(*level);
    EXPECT_EQ(ObjectAs<TKClass_SectionGroundLevel>(copy.get())->GetLineStyle()->Color(), 255);
}

// Records kept by a build without these classes load into them and write the same bytes.
TEST_F(SectionParamsTest, KeptRecordsLoadIntoTheRealClasses)
{
    // Both values differ from their defaults of 0 and 500, so a value lost on the way would show
    // in the bytes.
    Params()->SetMeridian(9);
    Params()->SetYPosition(720);
    const TKOwned<TKClass_SectionSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_SectionSymbol>();
    const TKOwned<TKClass_SectionGroundLevel> level = TK_Kolvex::CreateRoot<TKClass_SectionGroundLevel>();
    // The casts give the three objects one common pointer type, which the braced list needs.
    for (TK_Kolvex* object : {static_cast<TK_Kolvex*>(Params()), static_cast<TK_Kolvex*>(symbol.get()),
                              static_cast<TK_Kolvex*>(level.get())}) {
        const QByteArray written = Record(*object);
        const TKOwned<TK_Kolvex> kept = FromRecord(written, nullptr, true);
        ASSERT_NE(ObjectAs<TK_KolvexKept>(kept.get()), nullptr);
        const TKOwned<TK_Kolvex> real = FromRecord(Record(*kept), nullptr, false);
        EXPECT_EQ(real->ClassType(), object->ClassType());
        // All bytes are compared here, the ident included, because both records are read without
        // going through RoundTrip, whose copy gets a different ident.
        EXPECT_EQ(Hex(Record(*real)), Hex(written)) << object->ClassName().toStdString();
    }
}

} // namespace
} // namespace TK_SectionParams_test
