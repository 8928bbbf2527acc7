/*
 * Checks the settings a quick-view frame can hold: how coordinates are filled from portal request
 * texts, how they describe those parameters, and which class ID, name, image and change message
 * each setting has. Settings are created directly or by class ID, changed, and compared at once or
 * after a round trip through a stream.
 */
#include "graphics/document/TK_QVC_FrameSettings.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_QVC_FrameSettings_test {
namespace {

class QVCFrameSettingsTest : public GraphicsDocumentFixture {};

TEST_F(QVCFrameSettingsTest, CoordinatesTakeNumbersFromAPortalRequest)
{
    // Values go by position, the first to X and the second to Y. Decimal comma, decimal point,
    // surrounding blanks and exponents are all accepted, so "1e3" gives 1000.
    const struct {
        const char* Name;
        QStringList Values;
        double X;
        double Y;
    } rows[] = {
        {"decimal comma", {u"3,5"_s, u"5700"_s}, 3.5, 5700},
        {"decimal point", {u"3.5"_s, u" -12.25 "_s}, 3.5, -12.25},
        {"no number keeps the coordinate", {u"abc"_s, u"5700"_s}, 1, 5700},
        {"an empty value keeps it", {QString(), u"1e3"_s}, 1, 1000},
        {"one value only", {u"8"_s}, 8, 2},
        {"no values", {}, 1, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_QVC_Coordinates> setting = TK_Kolvex::CreateRoot<TKClass_QVC_Coordinates>();
        // Preset to values other than zero, so that a kept coordinate can be told from one reset
        // to 0. With "abc" and "5700", X stays 1 while Y still becomes 5700; with "8" alone, Y
        // stays 2.
        setting->SetX(1);
        setting->SetY(2);
        setting->AssignPortalParams(TStringList(row.Values));
        EXPECT_DOUBLE_EQ(setting->X(), row.X);
        EXPECT_DOUBLE_EQ(setting->Y(), row.Y);
    }
}

TEST_F(QVCFrameSettingsTest, CoordinatesDescribeTheirPortalParameters)
{
    TKOwned<TKClass_QVC_Coordinates> setting = TK_Kolvex::CreateRoot<TKClass_QVC_Coordinates>();
    // Without a list the call only returns the number of parameters. With one, it appends the
    // descriptions and leaves existing entries in place, as "kept" shows.
    EXPECT_EQ(setting->GetPortalParameterInfo(nullptr), 2);
    TStringList descriptions(QStringList{u"kept"_s});
    EXPECT_EQ(setting->GetPortalParameterInfo(&descriptions), 2);
    EXPECT_EQ(descriptions.ToQStringList(),
              (QStringList{u"kept"_s, u"X co-ordinate (Numeric)"_s, u"Y co-ordinate (Numeric)"_s}));
    EXPECT_EQ(setting->GetPortalName(), u"Coordinates"_s);
    EXPECT_EQ(setting->UserClassName(), u"Coordinates"_s);
    // The graphic's quick-view list finds it by that portal name.
    TStringList names;
    QString name;
    qint32 image = 0;
    // 1080 is the class ID of the coordinates setting, so this lookup needs no object from the
    // caller. Name and image come back through the reference arguments.
    EXPECT_EQ(GetQVCPortalParameterInfo(1080, name, image, &names), 2);
    EXPECT_EQ(name, u"Coordinates"_s);
    EXPECT_EQ(image, 350);
}

TEST_F(QVCFrameSettingsTest, SettingsAreStoredUnderTheirClassIDs)
{
    const struct {
        quint16 ClassID;
        const char* Name;
        qint32 Image;
        quint16 ChangeMessage;
    } rows[] = {
        {447, "Vertical scale", 5, 206},
        {913, "Align to elevation", 199, 203},
        {1054, "Drawing layer", 11, 0},
        {1080, "Coordinates", 350, 310},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TK_Kolvex> setting = CreateClassByID(row.ClassID);
        // Stops the row if the ID yields no object or one of another kind, since the lines below
        // dereference it. The IDs must stay fixed, because stored settings are found by them.
        ASSERT_NE(ObjectAs<TKClass_QVC_Elementar>(setting.get()), nullptr);
        EXPECT_EQ(setting->UserClassName(), QString::fromLatin1(row.Name));
        EXPECT_EQ(setting->ClassImageIndex(), row.Image);
        EXPECT_EQ(setting->ClassChangeMsg(), row.ChangeMessage);
        EXPECT_EQ(setting->StateIndex, 0);
    }
    TKOwned<TKClass_QVC_ScaleParamsVerScale> scale = TK_Kolvex::CreateRoot<TKClass_QVC_ScaleParamsVerScale>();
    EXPECT_EQ(scale->Scale(), 100u);
    // Differs from the default of 100, so a scale lost in the stream would be noticed.
    scale->SetScale(250);
    TKOwned<TK_Kolvex> read = RoundTrip(*scale);
    EXPECT_EQ(ObjectAs<TKClass_QVC_ScaleParamsVerScale>(read.get())->Scale(), 250u);
    TKOwned<TKClass_QVC_Coordinates> point = TK_Kolvex::CreateRoot<TKClass_QVC_Coordinates>();
    // The fraction shows that X is stored as a floating-point number; an integer field would
    // return 3.
    point->SetX(3.5);
    point->SetY(5700);
    TKOwned<TK_Kolvex> readPoint = RoundTrip(*point);
    EXPECT_DOUBLE_EQ(ObjectAs<TKClass_QVC_Coordinates>(readPoint.get())->X(), 3.5);
    EXPECT_DOUBLE_EQ(ObjectAs<TKClass_QVC_Coordinates>(readPoint.get())->Y(), 5700.0);
}

} // namespace
} // namespace TK_QVC_FrameSettings_test
