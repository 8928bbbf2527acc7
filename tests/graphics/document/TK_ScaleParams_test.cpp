/*
 * Holds the scale parameter object to its defaults, its scale and range arithmetic, the conversion
 * of a 32-byte record, its class answers and its copies. A test finds a newly created root object
 * in Params, changes it through setters and reads back the derived values. The table tests run
 * their rows on that one object, so a row sets whatever its checks depend on. OldRecord builds the
 * byte image for the conversion test, with filler in the places that carry no value.
 */
#include "graphics/document/TK_ScaleParams.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Stream.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace TK_ScaleParams_test {
namespace {

class ScaleParamsTest : public GraphicsDocumentFixture {
protected:
    void SetUp() override
    {
        // The base is set up before the object is created and taken down after it is released, so
        // whatever the base provides outlives Params.
        GraphicsDocumentFixture::SetUp();
        Params = TK_Kolvex::CreateRoot<TKClass_ScaleParams>();
    }
    void TearDown() override
    {
        // Left to the member's destructor, the object would go only after TearDown, when the base
        // is already taken down.
        Params.reset();
        GraphicsDocumentFixture::TearDown();
    }
    TKOwned<TKClass_ScaleParams> Params;
};

TEST_F(ScaleParamsTest, NewScaleParametersHoldTheDefaults)
{
    EXPECT_EQ(Params->Scale(), 100u);
    EXPECT_TRUE(Params->AutoScale());
    EXPECT_FALSE(Params->FitToPage());
    EXPECT_TRUE(Params->AutoRange());
    EXPECT_FALSE(Params->UserBreak());
    EXPECT_FALSE(Params->AutoBreak());
    EXPECT_EQ(Params->Factor(), 1.0);
    EXPECT_EQ(Params->ScaleUnitFactor(), scuf_cmcm);
    EXPECT_EQ(Params->AngleFactor, 1.0);
    ASSERT_NE(Params->AngleOptions(), nullptr);
    // The angle node is a child of the parameters: its parent pointer leads back to this same
    // object.
    EXPECT_EQ(Params->AngleOptions()->ParentKolvex, Params.get());
}

TEST_F(ScaleParamsTest, OutputScaleAndFinalRangeFollowUnitAndFactor)
{
    // UseFactor is expected only for 2.0. The factors 1.0, 0.0 and -2.0 leave it false, and scale
    // and range then come out as with a factor of 1.
    const struct {
        TScaleUnitFactor Unit;
        double Factor;
        bool UseFactor;
        // Worked as Scale / 10000, times the factor in use, divided by the unit's value: 1000
        // gives 0.1, factor 2 makes it 0.2, and m/ft divides that by 3.28084 to about 0.061.
        double OutScale;   // for Scale 1000
        // The end itself is divided by the factor, 40 / 2 = 20. Dividing the length of the range
        // instead would give 2.5 + 37.5 / 2 = 21.25.
        double FinalTo;    // for RangeTo 40
    } rows[] = {
        {scuf_cmcm, 1.0, false, 0.1, 40.0},
        {scuf_cmcm, 2.0, true, 0.2, 20.0},
        {scuf_cmcm, 0.0, false, 0.1, 40.0},
        {scuf_cmcm, -2.0, false, 0.1, 40.0},
        {scuf_cmft, 1.0, false, 0.1 / 0.0328084, 40.0},
        {scuf_cmft, 2.0, true, 0.2 / 0.0328084, 20.0},
        {scuf_inft, 1.0, false, 0.1 / 0.0833333, 40.0},
        {scuf_inft, -2.0, false, 0.1 / 0.0833333, 40.0},
        {scuf_mft, 2.0, true, 0.2 / 3.28084, 20.0},
        {scuf_mft, 0.0, false, 0.1 / 3.28084, 40.0},
    };
    Params->SetScale(1000);
    Params->SetRangeFrom(2.5);
    Params->SetRangeTo(40.0);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.Unit) << " factor " << row.Factor);
        Params->SetScaleUnitFactor(row.Unit);
        Params->SetFactor(row.Factor);
        EXPECT_EQ(Params->UseFactor(), row.UseFactor);
        // The expected quotients need not match the computed ones to the last bit, hence the
        // tolerance.
        EXPECT_NEAR(Params->GraphicOutScale(), row.OutScale, 1e-12);
        // The start is the same in all rows, with or without a factor in use, so it can be
        // compared exactly.
        EXPECT_EQ(Params->RangeFinalFrom(), 2.5);
        EXPECT_DOUBLE_EQ(Params->RangeFinalTo(), row.FinalTo);
    }
}

TEST_F(ScaleParamsTest, UnitFactorNamesAndValues)
{
    const struct {
        TScaleUnitFactor Unit;
        const char* Name;
        double Value;
    } rows[] = {
        {scuf_cmcm, "cm/cm", 1.0},
        {scuf_cmft, "cm/ft", 0.0328084},
        {scuf_inft, "in/ft", 0.0833333},
        {scuf_mft, "m/ft", 3.28084},
    };
    for (const auto& row : rows) {
        Params->SetScaleUnitFactor(row.Unit);
        EXPECT_EQ(Params->ScaleUnitFactorName(), QString::fromLatin1(row.Name));
        // The value is asked of the class with the unit as argument; only the name depends on the
        // unit set above.
        EXPECT_EQ(TKClass_ScaleParams::ScaleUnitFactorValue(row.Unit), row.Value);
    }
    // A stored value beyond the four reads as the first.
    Params->SetPVByte(TKClass_ScaleParams::PropScaleUnitFactor, 9);
    EXPECT_EQ(Params->ScaleUnitFactor(), scuf_cmcm);
    // The default scale of 100 with the cm/cm value gives 100 / 10000 = 0.01. Had the m/ft unit
    // from the loop's last row still counted, this would be divided by 3.28084.
    EXPECT_EQ(Params->GraphicOutScale(), 0.01);
}

// The previous version's record as it lies in memory.
QByteArray OldRecord(quint16 scale, double from, double to, quint8 autoRange, quint8 autoScale, quint8 fitToPage)
{
    // The scale takes bytes 0 and 1, the range start begins at byte 8, the end at 16, and the
    // flags are bytes 24 to 26. The filler in bytes 2 to 7 and 27 to 31 makes a read at a wrong
    // offset show up as a wrong value, where zeros could pass unnoticed.
    QByteArray record(32, char(0x5A));   // bytes that are not read hold noise
    // The byte order is fixed whatever the machine: 500 is 0x01F4 and is stored as F4 01.
    qToLittleEndian(scale, record.data());
    quint64 bits = 0;
    // The double's bits are copied into an integer of the same size. A cast would convert the
    // value, turning 2.5 into 2.
    std::memcpy(&bits, &from, sizeof bits);
    qToLittleEndian(bits, record.data() + 8);
    std::memcpy(&bits, &to, sizeof bits);
    qToLittleEndian(bits, record.data() + 16);
    record[24] = char(autoRange);
    record[25] = char(autoScale);
    record[26] = char(fitToPage);
    return record;
}

TEST_F(ScaleParamsTest, OldRecordIsConverted)
{
    // The record carries none of these four settings. They get values here so that the checks
    // below can tell a reset by the conversion from a default that was never touched.
    Params->SetScaleField(QStringLiteral("GEN.SCALE"));
    Params->SetUserBreak(true);
    Params->SetUserBreakBy(5.0);
    Params->SetAutoBreak(true);
    Params->CONV3TO5(TKClass_ScaleParams::OldScaleRecord(OldRecord(500, 2.5, 40.0, 1, 0, 1)));
    EXPECT_EQ(Params->Scale(), 500u);
    EXPECT_EQ(Params->RangeFrom(), 2.5);
    EXPECT_EQ(Params->RangeTo(), 40.0);
    EXPECT_TRUE(Params->AutoRange());
    EXPECT_FALSE(Params->AutoScale());
    EXPECT_TRUE(Params->FitToPage());
    EXPECT_TRUE(Params->ScaleField().isEmpty());
    EXPECT_FALSE(Params->UserBreak());
    EXPECT_EQ(Params->UserBreakBy(), 0.0);
    EXPECT_FALSE(Params->AutoBreak());
    // The other flags the other way round.
    Params->CONV3TO5(TKClass_ScaleParams::OldScaleRecord(OldRecord(65535, -1.0, 0.0, 0, 2, 0)));
    // The largest value of the 16-bit field has to come back unsigned.
    EXPECT_EQ(Params->Scale(), 65535u);
    EXPECT_FALSE(Params->AutoRange());
    // The flag byte was 2 here: a value other than 1 also reads as set.
    EXPECT_TRUE(Params->AutoScale());
    EXPECT_FALSE(Params->FitToPage());
    // A short record is refused.
    EXPECT_THROW(TKClass_ScaleParams::OldScaleRecord(QByteArray(31, '\0')), EStreamReadError);
}

TEST_F(ScaleParamsTest, ClassAnswersAndTheInclinationNode)
{
    EXPECT_EQ(Params->UserClassName(), QStringLiteral("Scale"));
    EXPECT_EQ(Params->ClassImageIndex(), 5);
    EXPECT_EQ(Params->ClassChangeMsg(), 206);
    EXPECT_EQ(Params->HelpClassID(), 3035);
    TKClass_ScaleParamsAngle* angle = Params->AngleOptions();
    EXPECT_EQ(angle->UserClassName(), QStringLiteral("Inclination"));
    EXPECT_EQ(angle->ClassImageIndex(), 399);
    EXPECT_EQ(angle->ClassChangeMsg(), 207);
    EXPECT_EQ(angle->HelpClassID(), 3035);
    TTK_ClipboardInfo info;
    angle->GetClipboardInfo(TK_KolvexClass::Of<TKClass_ScaleParamsAngle>(), info);
    // The node had its chance to fill the list and offers nothing for the clipboard.
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    // Free-standing, the node has its own help topic.
    TKOwned<TKClass_ScaleParamsAngle> alone = TK_Kolvex::CreateRoot<TKClass_ScaleParamsAngle>();
    // As a child of the parameters the same class answered 3035; created as a root it has no such
    // parent.
    EXPECT_EQ(alone->HelpClassID(), 7402);

    RecordingTreeViewHandler handler;
    Params->SetTreeViewUI_Handler(&handler);
    Params->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Scale(Inclination)"));
    // Under comparison the node is not shown.
    handler.Reset();
    // Comparison is a state of the object, so it is switched on before the tree is built again and
    // cleared afterwards.
    Params->Compare_KolvexCompareNeeded();
    Params->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Scale"));
    Params->Compare_KolvexCompareClear();
    // The handler is a local that ends with this test, while Params, which was given its address,
    // lives on until TearDown.
    Params->TreeViewUI_ClearConnection();
}

TEST_F(ScaleParamsTest, CopiesTakeTheAngleFactorAlong)
{
    // The angle factor is assigned directly and the scale goes through a setter; a copy has to
    // carry both.
    Params->AngleFactor = 0.5;
    Params->SetScale(250);
    TKOwned<TK_Kolvex> copy = Params->CreateCopy();
    // The copy comes back as the base type. Ownership stays with copy, and params is only a typed
    // view of it.
    auto* params = ObjectAs<TKClass_ScaleParams>(copy.get());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->AngleFactor, 0.5);
    EXPECT_EQ(params->Scale(), 250u);
    ASSERT_NE(params->AngleOptions(), nullptr);
    // The copy needs an angle node of its own with the copy as parent. With a shared node, a
    // change to one object's angle options would show in the other.
    EXPECT_NE(params->AngleOptions(), Params->AngleOptions());
    EXPECT_EQ(params->AngleOptions()->ParentKolvex, params);
}

} // namespace
} // namespace TK_ScaleParams_test
