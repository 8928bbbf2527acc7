// The runtime record of a ground type, its display text and pasting into the model.

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/UGL_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace UGL_GroundType_test {
namespace {

// Layer functions that fill a macro with "<macro>|<field 12>".
class RecordingLayerFunctions : public IKolvexObjectLayerFunctions {
public:
    void LAYERS_CalulateFieldSignParts(const TKClass_KolvexObject&, const TKClass_Record&, const TKClass_TableStructure&,
                                       qint32, TWBO_GAnteile&, TDIN_Kons&, const QString&, quint16) override
    {
    }
    void LAYERS_GetFUMISchichtInfo(const TKClass_KolvexObject&, const TKClass_Record*, const TKClass_TableStructure*,
                                   bool&, bool&, bool&, bool&) override
    {
    }
    QString TRANSLATE_RecordData(const TKClass_KolvexObject&, const QString& Macro, const TKClass_Record& Record,
                                 const TKClass_TableStructure& Structure) override
    {
        // The field bears the bare property id as its name. Macro and value are both put into the
        // result, so a test sees what was handed in.
        return Macro + u'|' + Record.GetValue(Structure.FieldDefs()->FindFieldIndex(u"12"_s));
    }
    QString TRANSLATE_GeneralData(const TKClass_KolvexObject&, const QString&) override { return QString(); }
    QString TRANSLATE_GeneralDataExtended(const TKClass_KolvexObject&, const QString&,
                                          const QList<QPair<qint32, QString>>&) override
    {
        return QString();
    }
};

class UGLGroundTypeTest : public UGLFixture {
protected:
    void SetUp() override
    {
        UGLFixture::SetUp();
        Object = NewObject();
        Borehole = BoreholeOf(*Object);
        // A fatal failure in SetUp keeps the test body from running, which would otherwise work on
        // null pointers.
        ASSERT_NE(Borehole, nullptr);
        AddLayer(*Borehole, 1.0, 2);
        Main = AddLayer(*Borehole, 2.5, 1);
        Sand = Main->GetUGL_Description()->MainGroundType();
        SetValue(*Sand, 12, u"S,u"_s);
        SetValue(*Sand, 13, u"moist"_s);
    }

    // Owns the borehole and, through it, what the three pointers below refer to.
    TKOwned<TKClass_KolvexObject> Object;
    TKClass_UGL_Borehole* Borehole = nullptr;
    TKClass_UGL_Layer* Main = nullptr;
    TKClass_UGL_GroundType* Sand = nullptr;
};

TEST_F(UGLGroundTypeTest, RuntimeRecordOfTheGroundTypeEditor)
{
    TKOwned<TKClass_TableStructure> structure;
    TKOwned<TKClass_Record> record;
    // Fills both owners together: the structure with the fields and the record with the present
    // values. Fields are named by the bare id here, "12", and not "UGL_0003_0012" as in the layer
    // table.
    Sand->CreateStructureAndRuntimeRecord(structure, record);
    ASSERT_TRUE(structure && record);
    const TKClass_FieldDefs* fields = structure->FieldDefs();
    const qint32 grain = fields->FindFieldIndex(u"12"_s);
    const qint32 remark = fields->FindFieldIndex(u"13"_s);
    ASSERT_GE(grain, 0);
    EXPECT_EQ(record->GetValue(grain), u"S,u"_s);
    EXPECT_EQ(record->GetValue(remark), u"moist"_s);
    // Main starts at 1.0, yet as a main layer it gives only its bottom.
    EXPECT_TRUE(record->GetValue(structure->GetDepthFromFldNr()).isEmpty());
    EXPECT_EQ(record->GetValue(structure->GetDepthToFldNr()), u"2.50"_s);

    record->SetValue(grain, u"G"_s);
    record->SetValue(remark, QString());
    // The way back writes the edited fields into the properties. An emptied field keeps its
    // property and empties the value, so id 13 can still be looked up afterwards.
    Sand->FromRuntimeStructureRecord(*structure, *record);
    EXPECT_EQ(Sand->GetUGL_Properties()->FindByPropertyId(12)->PropertyValue(), u"G"_s);
    EXPECT_TRUE(Sand->GetUGL_Properties()->FindByPropertyId(13)->PropertyValue().isEmpty());

    // In a sub-layer both depths; outside a layer none and no values.
    TKClass_UGL_SubLayer* band = AddSubLayer(*Main);
    band->SetTop(1.2);
    band->SetBottom(1.8);
    TKClass_UGL_GroundType* inBand = band->GetUGL_Description()->MainGroundType();
    SetGroundType(*inBand, 1);
    const TKOwned<TKClass_Record> bandRecord = inBand->CreateRuntimeStructureRecord(*structure);
    EXPECT_EQ(bandRecord->GetValue(structure->GetDepthFromFldNr()), u"1.20"_s);
    EXPECT_EQ(bandRecord->GetValue(structure->GetDepthToFldNr()), u"1.80"_s);
    // A root object belongs to no layer, so the value set for id 12 does not reach the record.
    TKOwned<TKClass_UGL_GroundType> alone = TK_Kolvex::CreateRoot<TKClass_UGL_GroundType>();
    alone->GetUGL_Properties()->AddProperty()->SetPropertyId(12);
    alone->GetUGL_Properties()->Property(0)->SetPropertyValue(u"S"_s);
    EXPECT_TRUE(alone->CreateRuntimeStructureRecord(*structure)->IsEmpty());
    // Both owners still hold the objects made for Sand; without a layer the call has to leave them
    // empty and not with the old contents. The structure can therefore not be used after this
    // line.
    alone->CreateStructureAndRuntimeRecord(structure, record);
    EXPECT_FALSE(structure);
    EXPECT_FALSE(record);
    // The text is U, a tab and the ground type id, which is 0 as long as none is set.
    EXPECT_EQ(alone->UGLClassData(), u"U\t0"_s);
    EXPECT_EQ(Sand->UGLClassData(), u"U\t1"_s);
}

TEST_F(UGLGroundTypeTest, DisplayTextFromTheConfiguredMacro)
{
    // Inside a project object the macro is filled (the least form: the record's fields).
    EXPECT_EQ(Sand->UserClassName(), u"Sand S,u"_s);
    // Cached until the node is renamed.
    SetValue(*Sand, 12, u"G"_s);
    // The value is already G, but the cached text still shows S,u; refreshing the node name drops
    // the cache.
    EXPECT_EQ(Sand->UserClassName(), u"Sand S,u"_s);
    Sand->TreeViewUI_RefreshNodeName();
    EXPECT_EQ(Sand->UserClassName(), u"Sand G"_s);
    // Installed layer functions translate it.
    RecordingLayerFunctions functions;
    // The functions object lives on the stack and is installed by pointer, so the previous one has
    // to be put back before the test ends.
    IKolvexObjectLayerFunctions* previous = InstallKolvexObjectLayerFunctions(&functions);
    // Without emptying the cache the text "Sand G" would be returned again and the new functions
    // would not be asked.
    Sand->RuntimeClassNameDescription.clear();
    EXPECT_EQ(Sand->UserClassName(), u"Sand $12$|G"_s);
    InstallKolvexObjectLayerFunctions(previous);
    // Without a macro, outside an object or without a configured ground type: the name, or no
    // description and the name of a ground type as the node's name.
    TKClass_UGL_GroundType* clay = Borehole->GetLayerData()->GetUGL_Layers()->Layer(0)->GetUGL_Description()->MainGroundType();
    EXPECT_EQ(clay->UserClassName(), u"Clay"_s);
    // This borehole belongs to no project object, so even ground type 1, which has a macro, shows
    // its bare name.
    TKOwned<TKClass_UGL_Borehole> free = NewBorehole();
    TKClass_UGL_Layer* layer = AddLayer(*free, 1.0, 1);
    EXPECT_EQ(layer->GetUGL_Description()->MainGroundType()->UserClassName(), u"Sand"_s);
    // Id 9 is not configured, so the description is empty and message 3949 stands in as the node's
    // name.
    Sand->SetGroundTypeId(9);
    Sand->RuntimeClassNameDescription.clear();
    EXPECT_TRUE(Sand->ClassNameDescription().isEmpty());
    EXPECT_EQ(Sand->UserClassName(), GetResMessage(3949));
    EXPECT_EQ(Main->UserClassName(), u"to 2.50 m "_s) << "the layer names no ground type";
}

TEST_F(UGLGroundTypeTest, PastingALayerOrAGroundType)
{
    // The source gets a sub-layer to show that pasting leaves it behind: sampleLayer ends with
    // none, while text, bottom 2.5 and ground type 1 are taken over.
    TKClass_UGL_SubLayer* band = AddSubLayer(*Main);
    band->SetTop(2.0);
    band->SetHasTop(true);
    Main->SetDescriptionText(u"pasted"_s);
    TKClass_UGL_Sample* sample = AddSample(*Borehole, u"AB12340007PRB001"_s, 0.0, 1.0);
    TKClass_UGL_Layer* sampleLayer = AddSampleLayer(*sample, 0.5, 2);
    // Pasting with tclpo_AddItems leaves the layer's text empty; the contents are replaced by the
    // call with tclpo_PasteClass.
    sampleLayer->ExecutePasteFromClipboard(Main, tclpo_AddItems);
    EXPECT_TRUE(sampleLayer->DescriptionText().isEmpty());
    sampleLayer->ExecutePasteFromClipboard(Main, tclpo_PasteClass);
    EXPECT_EQ(sampleLayer->DescriptionText(), u"pasted"_s);
    EXPECT_DOUBLE_EQ(sampleLayer->Bottom(), 2.5);
    EXPECT_EQ(sampleLayer->GetUGL_SubLayers()->Count(), 0);
    EXPECT_EQ(sampleLayer->GetUGL_Description()->MainGroundType()->GroundTypeId(), 1);

    // A pasted ground type regenerates the text of its layer.
    TKClass_UGL_Layer* first = Borehole->GetLayerData()->GetUGL_Layers()->Layer(0);
    TKClass_UGL_GroundType* clay = first->GetUGL_Description()->MainGroundType();
    clay->ExecutePasteFromClipboard(Sand, tclpo_PasteClass);
    EXPECT_EQ(clay->GroundTypeId(), 1);
    // Type and values come from Sand, while the depths 0.00 to 1.00 are those of the layer pasted
    // into.
    EXPECT_EQ(first->DescriptionText(), u"0.00-1.00 m: Sand Sand schluffig moist"_s);
}

} // namespace
} // namespace UGL_GroundType_test
