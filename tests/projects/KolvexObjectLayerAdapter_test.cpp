// The layer adapter behind the layer interfaces: installed with the projects library's
// services, forwarding to the object's operations, the plain behaviour where an operation is
// not built yet.
#include "projects/KolvexObjectLayerAdapter.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/KolvexObjectExchangeServices.h"
#include "projects/KolvexObjectLayerServices.h"
#include "projects/ProjectsStart.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace KolvexObjectLayerAdapter_test {
namespace {

class LayerAdapterTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        InstallKolvexObjectLayerAdapter();
    }
    void TearDown() override
    {
        RemoveKolvexObjectLayerAdapter();
        KolvexObjectFixture::TearDown();
    }
};

// A foreign implementation, to see what the adapter's removal leaves alone.
class ForeignLayerServices final : public IKolvexObjectLayerServices {
public:
    void LAYERS_DeleteRecord(TKClass_KolvexObject&, const QString&, qsizetype, qint32) override {}
    bool SAMPLES_EditK12Sample(const TKClass_KolvexObject&, const QString&) const override { return true; }
};

TEST_F(LayerAdapterTest, TheProjectsServicesInstallAndRemoveIt)
{
    RemoveKolvexObjectLayerAdapter();
    EXPECT_EQ(KolvexObjectLayerServices(), nullptr);
    EXPECT_EQ(KolvexObjectLayerFunctions(), nullptr);
    EXPECT_EQ(&KolvexLayerPictureServices(), &KolvexBuiltInLayerPictureServices());

    InstallProjectsServices();
    IKolvexObjectLayerServices* services = KolvexObjectLayerServices();
    ASSERT_NE(services, nullptr);
    ASSERT_NE(KolvexObjectLayerFunctions(), nullptr);
    EXPECT_NE(&KolvexLayerPictureServices(), &KolvexBuiltInLayerPictureServices());
    // One object stands behind the interfaces, the file readers among them.
    EXPECT_EQ(dynamic_cast<void*>(&KolvexObjectFileReaders()), dynamic_cast<void*>(&KolvexLayerPictureServices()));
    TKOwned<TKClass_KolvexObject> object = NewLayerObject();
    TStringList gef(QStringList{u"#MEASUREMENTTEXT= 3, B 1"_s});
    EXPECT_FALSE(KolvexObjectFileReaders().IMPORT_ReadGEF(*object, gef));
    RemoveProjectsServices();
    EXPECT_EQ(KolvexObjectLayerServices(), nullptr);
    EXPECT_EQ(KolvexObjectLayerFunctions(), nullptr);
    EXPECT_EQ(&KolvexLayerPictureServices(), &KolvexBuiltInLayerPictureServices());
    EXPECT_THROW(KolvexObjectFileReaders().IMPORT_ReadGEF(*object, gef), EKolvexError);

    // What another share installed in the meantime stays.
    ForeignLayerServices foreign;
    InstallKolvexObjectLayerAdapter();
    InstallKolvexObjectLayerServices(&foreign);
    RemoveKolvexObjectLayerAdapter();
    EXPECT_EQ(KolvexObjectLayerServices(), &foreign);
    EXPECT_EQ(KolvexObjectLayerFunctions(), nullptr);
    InstallKolvexObjectLayerServices(nullptr);
}

// The table services delete an empty last layer through the layer services: a main layer goes
// with its components.
TEST_F(LayerAdapterTest, TheTableServicesDeleteALayerWithItsComponents)
{
    TKOwned<TKClass_KolvexObject> object = NewLayerObject();
    TKClass_Table* numb = object->TABLES_TableNeeded(u"NUMB"_s);
    AddNumbered(*numb, u"1"_s, u"0"_s, {}, u"2"_s, {{6, u"Sand"_s}});
    AddNumbered(*numb, u"1"_s, u"1"_s, {}, {}, {{6, u"Silt"_s}});
    AddNumbered(*numb, u"2"_s, u"0"_s, {}, u"4"_s);   // empty but for its depth
    AddNumbered(*numb, u"2"_s, u"1"_s, {}, {}, {{6, u"Clay"_s}});
    AddNumbered(*numb, u"2"_s, u"2"_s, {}, {});       // an empty component
    object->TABLES_DeleteLastEmptyRecord(u"NUMB"_s, 2);
    EXPECT_EQ(numb->GetRecordCount(), 4);
    object->TABLES_DeleteLastEmptyRecord(u"NUMB"_s, -1);
    ASSERT_EQ(numb->GetRecordCount(), 2);
    EXPECT_EQ(numb->GetRecord(1)->GetValue(6), u"Silt"_s);
}

TEST_F(LayerAdapterTest, ItForwardsToTheObjectAndKeepsThePlainForms)
{
    TKOwned<TKClass_KolvexObject> sep3 = NewSEP3Object();
    AddTitle(*sep3, 2, {{11, u"0815"_s}});
    QString version;
    EXPECT_TRUE(KolvexLayerPictureServices().LAYERS_GetVersionByIntGruppe(*sep3, u"SV_V0815"_s, false, version));
    EXPECT_EQ(version, u"SV_V0002"_s);
    TSVO_LayerPics pictures;
    qint32 breakProz = 0;
    EXPECT_FALSE(KolvexLayerPictureServices().LAYERS_CalculateTablePictures(*sep3, u"NONE"_s, 0, pictures, breakProz));

    TKOwned<TKClass_KolvexObject> object = NewLayerObject();
    object->GENDATA_SetFieldContent(u"ZCOORDE"_s, u"12.5"_s, true, false);
    TKClass_Table* plain = object->TABLES_TableNeeded(u"PLAIN"_s);
    const TKClass_Record* record = AddDepth(*plain, u"2"_s, {{3, u"Sand"_s}});
    const TKClass_TableStructure& structure = *plain->GetTableStructure();
    // The installed functions format by the structure; the plain forms take the stored texts.
    EXPECT_EQ(KolvexTranslateRecordData(*object, u"$SOIL$ to $DEPTH$ ($X$)"_s, *record, structure),
              u"Sand to 2.0000 ($X$)"_s);
    EXPECT_EQ(KolvexPlainTranslateRecordData(*object, u"$SOIL$ to $DEPTH$ ($X$)"_s, *record, structure),
              u"Sand to 2 ($X$)"_s);
    EXPECT_EQ(KolvexTranslateGeneralData(*object, u"end $ZCOORDE$"_s), u"end 12.50"_s);
    EXPECT_EQ(KolvexTranslateRecordDataExtended(*object, u"$SOIL$"_s, *record, structure, {}, 1), u"Sand"_s);
    // The layer pictures and sign parts are the object's own: a layer without a registered
    // dictionary has one picture and no shares.
    EXPECT_TRUE(KolvexLayerPictureServices().LAYERS_CalculateTablePictures(*object, u"PLAIN"_s, 0, pictures, breakProz));
    ASSERT_EQ(pictures.Count(), 1);
    EXPECT_DOUBLE_EQ(pictures.Item(0).LG, 2.0);
    EXPECT_EQ(breakProz, 60);
    TWBO_GAnteile shares;
    TDIN_Kons kons;
    KolvexObjectLayerFunctions()->LAYERS_CalulateFieldSignParts(*object, *record, structure, 3, shares, kons,
                                                                u"DIC"_s, 1);
    EXPECT_EQ(shares.Count(), 0);
    EXPECT_FALSE(KolvexObjectLayerServices()->SAMPLES_EditK12Sample(*object, u"PLAIN"_s));
}

} // namespace
} // namespace KolvexObjectLayerAdapter_test
