#include "measurements/TK_DataSeqImportFilter.h"

#include "config/ClassIDRegistry.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_DataSeqImportFilter_test {
namespace {

using namespace Qt::StringLiterals;

class DataSeqImportFilterTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
    }
};

TEST_F(DataSeqImportFilterTest, DefaultsAndTheUniplotSetUp)
{
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    EXPECT_EQ(filter->DepthField(), 1);
    EXPECT_EQ(filter->FirstSeriesField(), 2);
    EXPECT_EQ(filter->Reduction(), 1);
    EXPECT_EQ(filter->UsedReduction, 1);
    EXPECT_EQ(filter->AlternatDecChar, QChar(u' '));
    EXPECT_EQ(filter->GetDecimalDelimiterC(), QChar(u'.'));
    filter->SetDecimalDelimiter(u",;"_s);
    EXPECT_EQ(filter->GetDecimalDelimiterC(), QChar(u','));
    filter->SetDecimalDelimiter(QString());
    EXPECT_EQ(filter->GetDecimalDelimiterC(), QChar(u'.'));

    EXPECT_EQ(filter->GetImportSeries()->AddSerie(QString(), 3)->Decimals(), 3);
    EXPECT_EQ(filter->GetSerie(1), nullptr);
    filter->SetReduction(7);
    filter->SetDecimalDelimiter(u","_s);
    filter->PrepareBasicUniplot();
    EXPECT_TRUE(filter->IsUniplot());
    EXPECT_EQ(filter->DepthField(), 2);
    EXPECT_EQ(filter->FirstSeriesField(), 4);
    EXPECT_EQ(filter->DecimalDelimiter(), u"."_s);
    EXPECT_EQ(filter->Reduction(), 1);
}

TEST_F(DataSeqImportFilterTest, ResetReductionAndParameterDescriptions)
{
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    TKClass_DataSeqImportSerie* qc = filter->GetImportSeries()->AddSerie(u"qc"_s, 2);
    TKClass_DataSeqImportSerie* fs = filter->GetImportSeries()->AddSerie(u"fs"_s, 2);
    qc->CurrentReduction = 4;
    qc->RedMinValue = 2;
    qc->RedMaxValue = 9;
    qc->FirstValue = false;
    fs->UniplotParamDescription = u"  FS : friction  "_s;
    filter->ResetReduction();
    EXPECT_EQ(qc->CurrentReduction, 0);
    EXPECT_EQ(qc->RedMinValue, 1.7e38);
    EXPECT_EQ(qc->RedMaxValue, -1.7e38);
    EXPECT_TRUE(qc->FirstValue);
    filter->CheckUniplotParamDescription();
    EXPECT_EQ(qc->UniplotParamDescription, u"qc"_s);
    EXPECT_EQ(fs->UniplotParamDescription, u"FS : friction"_s);
}

TEST_F(DataSeqImportFilterTest, FilterSurvivesAClassStream)
{
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    filter->SetName(u"SFLT0003"_s);
    filter->SetDescription(u"Cone \u00e4 filter"_s);
    filter->SetDepthField(0);
    filter->SetFirstSeriesField(3);
    filter->SetDecimalDelimiter(u","_s);
    filter->SetReduction(5);
    filter->GetImportSeries()->AddSerie(u"qc"_s, 3);
    filter->GetImportSeries()->AddSerie(u"fs"_s, 0);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    filter->SaveKolvexClassToStream(&buffer);
    buffer.seek(0);
    TKOwned<TKClass_DataSeqImportFilter> loaded = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(filter.get()));
    ASSERT_EQ(loaded->GetSeriesCount(), 2);
    EXPECT_EQ(loaded->GetSerie(1)->Name(), u"fs"_s);
    EXPECT_EQ(loaded->GetSerie(1)->Decimals(), 0);
    EXPECT_EQ(loaded->Description(), u"Cone \u00e4 filter"_s);
    EXPECT_EQ(loaded->Reduction(), 5);
}

} // namespace
} // namespace TK_DataSeqImportFilter_test
