#include "config/TK_PaperSizes.h"

#include "config/ClassIDRegistry.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace TK_PaperSizes_test {
namespace {

class PaperSizesTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }

    static QStringList Names(const TKClass_PaperSizes& sizes)
    {
        QStringList names;
        for (qsizetype i = 0; i < sizes.Count(); ++i)
            names.append(sizes.PaperSize(i)->Name());
        return names;
    }
    static TKOwned<TKClass_PaperSize> Size(double width, double height)
    {
        auto size = TK_Kolvex::CreateRoot<TKClass_PaperSize>();
        size->SetWidth(width);
        size->SetHeight(height);
        return size;
    }
};

TEST_F(PaperSizesTest, IdentifierOrientationAndValidity)
{
    const struct {
        double Width;
        double Height;
        const char* Ident;
        bool Landscape;
        bool Valid;
    } rows[] = {
        {21.0, 29.7, "21000+29700", false, true},
        {29.7, 21.0, "21000+29700", true, true},
        {5.0, 5.0, "5000+5000", false, true},
        {30.48, 47.52, "30480+47520", false, true},
        {10.0625, 20.0, "10062+20000", false, true},   // 10062.5 rounds to even
        {10.1875, 20.0, "10188+20000", false, true},
        {0.0, 29.7, "0+29700", false, false},
        {29.7, -1.0, "-1000+29700", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Ident);
        const auto size = Size(row.Width, row.Height);
        EXPECT_EQ(size->Ident(), QString::fromLatin1(row.Ident));
        EXPECT_EQ(size->IsLandscape(), row.Landscape);
        TTK_ValidInfo info;
        EXPECT_EQ(size->ClassIsValid(info), row.Valid);
        EXPECT_EQ(info.IsValid, row.Valid);
        if (!row.Valid) {
            EXPECT_EQ(info.InvalidClass, size.get());
            EXPECT_EQ(info.ErrorMessage, QStringLiteral("The height and width values must be greater than zero."));
        }
    }
    const auto a4 = Size(21.0, 29.7);
    EXPECT_TRUE(a4->SetPageAlign(true));
    EXPECT_EQ(a4->Width(), 29.7);
    EXPECT_EQ(a4->Height(), 21.0);
    EXPECT_FALSE(a4->SetPageAlign(true));
    EXPECT_TRUE(a4->SetPageAlign(false));
    EXPECT_EQ(a4->Width(), 21.0);
    // Equal sides are upright: turning to portrait changes nothing, to landscape swaps equals.
    const auto square = Size(5.0, 5.0);
    EXPECT_FALSE(square->SetPageAlign(false));
    a4->SetName(QStringLiteral("Letter a"));
    EXPECT_EQ(a4->GetSortValue().toString(), QStringLiteral("LETTER A"));
}

TEST_F(PaperSizesTest, TheStandardFormatsInTheirOrder)
{
    auto sizes = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    sizes->AddSystemPaperSizes();
    ASSERT_EQ(sizes->Count(), 22);
    EXPECT_EQ(Names(*sizes).join(u'|'),
              QStringLiteral("A0|A1|A2|A3|A4|A5|A6|A7|A8|A9|A10|Extra|Tabloid|Legal|Legal 13|Letter US Standard|"
                             "Executive|Statement|Commercial #10|Monarch|5 x 7 Card|4 x 6 Card"));
    EXPECT_EQ(sizes->PaperSize(0)->Ident(), QStringLiteral("84100+118900"));
    EXPECT_EQ(sizes->PaperSize(21)->Ident(), QStringLiteral("10160+15240"));
    for (qsizetype i = 0; i < sizes->Count(); ++i) {
        EXPECT_FALSE(sizes->PaperSize(i)->IsLandscape()) << i;
        EXPECT_FALSE(sizes->PaperSize(i)->IsUserDefined()) << i;
        EXPECT_EQ(sizes->PaperSize(i)->KUnit(), QStringLiteral("cm"));
    }
    // Found by identifier, whatever the orientation it was written for.
    EXPECT_EQ(sizes->GetIndexByIdent(Size(29.7, 21.0)->Ident()), 4);
    EXPECT_EQ(sizes->GetIndexByIdent(QStringLiteral("21000+29701")), -1);
    EXPECT_EQ(sizes->GetIndexByIdent(QString()), -1);
}

TEST_F(PaperSizesTest, ShortIdentifiersMatchNothingAndAreNeverAdded)
{
    auto sizes = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    sizes->AddPaperSize(QStringLiteral("Tiny"), 0.001, 0.002);   // "1+2"
    sizes->AddPaperSize(QStringLiteral("Small"), 1.0, 2.0);      // "1000+2000", 9 characters
    EXPECT_EQ(sizes->PaperSize(0)->Ident(), QStringLiteral("1+2"));
    EXPECT_EQ(sizes->GetIndexByIdent(QStringLiteral("1+2")), -1);
    EXPECT_EQ(sizes->GetIndexByIdent(QStringLiteral("1000+2000")), 1);
    auto tiny = Size(0.001, 0.002);
    sizes->AddGraphicPaperSize(tiny.get());
    EXPECT_EQ(sizes->Count(), 2);
    EXPECT_FALSE(tiny->IsGraphicOnly);
    EXPECT_FALSE(tiny->IsUserDefined());
    sizes->AddGraphicPaperSize(nullptr);
    EXPECT_EQ(sizes->Count(), 2);
}

TEST_F(PaperSizesTest, TheQuickViewChoiceHoldsTheStandardTheOfferedAndTheCurrentSize)
{
    // A current size of 25 x 25 cm and no offered sizes: the 22 formats and "Custom", sorted.
    auto choice = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    auto current = Size(25.0, 25.0);
    current->SetName(QString());
    choice->PrepareForQVC(nullptr, current.get());
    ASSERT_EQ(choice->Count(), 23);
    EXPECT_EQ(Names(*choice).join(u'|'),
              QStringLiteral("4 x 6 Card|5 x 7 Card|A0|A1|A10|A2|A3|A4|A5|A6|A7|A8|A9|Commercial #10|Custom|"
                             "Executive|Extra|Legal|Legal 13|Letter US Standard|Monarch|Statement|Tabloid"));
    const TKClass_PaperSize* custom = choice->PaperSize(14);
    EXPECT_EQ(custom->Width(), 25.0);
    EXPECT_EQ(custom->Height(), 25.0);
    EXPECT_TRUE(custom->IsUserDefined());
    EXPECT_TRUE(custom->IsGraphicOnly);
    EXPECT_FALSE(custom->IsInGraphic());
    EXPECT_TRUE(choice->HasGraphicOnlyPaperSize());
    // The page's own size is marked as well and got the name.
    EXPECT_TRUE(current->IsUserDefined());
    EXPECT_EQ(current->Name(), QStringLiteral("Custom"));

    // Offered sizes: a standard one is marked, another one is added; a current standard size
    // adds nothing.
    auto offered = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    offered->AddPaperSize(QStringLiteral("My A4"), 29.7, 21.0);
    offered->AddPaperSize(QStringLiteral("Poster"), 70.0, 100.0);
    auto a3 = Size(42.0, 29.7);
    a3->SetName(QStringLiteral("A3 turned"));
    auto second = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    second->PrepareForQVC(offered.get(), a3.get());
    ASSERT_EQ(second->Count(), 23);
    const TKClass_PaperSize* a4 = second->PaperSize(second->GetIndexByIdent(QStringLiteral("21000+29700")));
    EXPECT_EQ(a4->Name(), QStringLiteral("A4"));
    EXPECT_TRUE(a4->IsInGraphic());
    EXPECT_FALSE(a4->IsGraphicOnly);
    const TKClass_PaperSize* poster = second->PaperSize(second->GetIndexByIdent(QStringLiteral("70000+100000")));
    EXPECT_EQ(poster->Name(), QStringLiteral("Poster"));
    EXPECT_TRUE(poster->IsInGraphic());
    EXPECT_TRUE(poster->IsGraphicOnly);
    const TKClass_PaperSize* standardA3 = second->PaperSize(second->GetIndexByIdent(QStringLiteral("29700+42000")));
    EXPECT_EQ(standardA3->Name(), QStringLiteral("A3"));
    EXPECT_TRUE(standardA3->IsInGraphic());
    EXPECT_FALSE(a3->IsUserDefined());
    EXPECT_EQ(second->CollectionItemCountByName(QStringLiteral("A3 turned"), false), 0);
    EXPECT_TRUE(second->HasGraphicOnlyPaperSize());
    // The offered list itself is unchanged.
    EXPECT_FALSE(offered->PaperSize(1)->IsInGraphic());
}

TEST_F(PaperSizesTest, OutsidePageParametersTheListIsEditedAsItself)
{
    auto sizes = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    EXPECT_EQ(sizes->GetFrameClass(nullptr).Descriptor(), ClassOf<TKClass_PaperSizes>());
    sizes->IsQVC = true;
    EXPECT_EQ(sizes->GetFrameClass(nullptr).Descriptor(), ClassOf<TKClass_PaperSizes>());
    EXPECT_EQ(sizes->GetHelpClassID(nullptr), 8750);
}

} // namespace
} // namespace TK_PaperSizes_test
