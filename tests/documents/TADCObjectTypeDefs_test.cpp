/*
 * Feeds INI text to TADCObjectTypeDefs and checks the settings, document types, file filter and
 * default trees that result. The tests go through the fixture's Read, which parses the text in
 * memory and hands it to ReadFromConfigFile on the one Defs object of that test. Several tests
 * call Read more than once, so they also rely on a read starting again from the defaults instead
 * of adding to the previous result.
 */
#include "documents/TADCObjectTypeDefs.h"

#include "core/collections/TExtIniFile.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace TADCObjectTypeDefs_test {
namespace {

class ADCObjectTypeDefsTest : public MessagesFixture {
protected:
    void Read(const QString& text)
    {
        TExtMemIniFile ini;
        ini.SetStringsFromString(text);
        // ini is destroyed on return, so whatever a test checks later has to be held by Defs
        // itself.
        Defs.ReadFromConfigFile(ini);
    }
    TADCObjectTypeDefs Defs;
};

TEST_F(ADCObjectTypeDefsTest, DefaultsWithoutSectionsAllowEverything)
{
    Read(QString());
    EXPECT_TRUE(Defs.Enabled);
    EXPECT_EQ(Defs.MaxDBDocSize, 2048);
    EXPECT_EQ(Defs.Count(), 0);
    // A missing [DocumentLinks] section allows all levels. A section that is present but names no
    // level gives 0, as the Folder row in DocumentLinksChooseTheLevels shows.
    EXPECT_EQ(Defs.ObjectNodes, kADCAllObjectNodes);
    EXPECT_EQ(Defs.GetDocumentTypeIncludeFilter(), QStringLiteral("All files (*.*)|*.*"));
    EXPECT_EQ(Defs.GetDefTree(AdcTet_Project), nullptr);
}

TEST_F(ADCObjectTypeDefsTest, DisabledArchiveReadsNoTypes)
{
    // Enabled=0 also stops the other keys of its own section: MaxDBDocSize stays 2048, not 10, and
    // the PDF type and the Project link are ignored.
    Read(QStringLiteral("[Documents]\nEnabled=0\nMaxDBDocSize=10\n[DocumentTypes]\n1=PDF\n[DocumentLinks]\n1=Project\n"));
    EXPECT_FALSE(Defs.Enabled);
    EXPECT_EQ(Defs.Count(), 0);
    EXPECT_EQ(Defs.MaxDBDocSize, 2048);
    EXPECT_EQ(Defs.ObjectNodes, kADCAllObjectNodes);
    EXPECT_EQ(Defs.GetDocumentTypeIncludeFilter(), QStringLiteral("All files (*.*)|*.*"));
}

TEST_F(ADCObjectTypeDefsTest, BooleanRulesAndGeneralSettings)
{
    // The keys do not share one boolean rule: "yes" gives false for FolderStructureReadOnly but
    // true for AutoFolderStructure. EditAliasNames is not in the text and turns false along with
    // RegisterDocDesc.
    Read(QStringLiteral("[Documents]\nMaxDBDocSize=abc\nSmallCompression=7\nRegisterDocDesc=false\n"
                        "FolderStructureReadOnly=yes\nAutoFolderStructure=yes\nEditDocument=0\n"));
    EXPECT_EQ(Defs.MaxDBDocSize, 2048);  // not an integer: default kept
    EXPECT_EQ(Defs.SmallCompression, 7);
    EXPECT_FALSE(Defs.RegisterDocDesc);
    EXPECT_FALSE(Defs.EditAliasNames);
    EXPECT_FALSE(Defs.FolderStructureReadOnly);
    EXPECT_TRUE(Defs.AutoFolderStructure);
    EXPECT_FALSE(Defs.EditDocument);
}

TEST_F(ADCObjectTypeDefsTest, DocumentLinksChooseTheLevels)
{
    struct Case {
        const char* Lines;
        TADCObjectNodes Expected;
    };
    // Names match in any letter case. Folder is no selectable level, so its row leaves the mask at
    // 0 and does not fall back to all nodes.
    const Case cases[] = {
        {"1=Project\n", ADCObjectNodeBit(adcn_Project)},
        {"1=Folder\n", 0},
        {"1=database\n2=MEASUREMENTPOINT\n", TADCObjectNodes(ADCObjectNodeBit(adcn_DataBase) |
                                                           ADCObjectNodeBit(adcn_Measurementpoint))},
    };
    for (const Case& c : cases) {
        // Defs is reused between rows, so the mask must be rebuilt on each read; a Project bit
        // left from the first row would break the second.
        Read(QStringLiteral("[DocumentLinks]\n") + QString::fromUtf8(c.Lines));
        EXPECT_EQ(Defs.ObjectNodes, c.Expected) << c.Lines;
    }
}

TEST_F(ADCObjectTypeDefsTest, TypeSectionsAndFilter)
{
    Read(QStringLiteral("[Documents]\nMaxDBDocSize=4096\n"
                        "[DocumentTypes]\nPDF\n1=PDF\n2=doc\n3=URL\n4=NULL\n5=TIF\n6= \n"
                        "[PDF]\nStoreInDB=yes\nCompression=true\nDescription=adcpdf\nMaxDBDocSize=100\n"
                        "[doc]\nDescription=*\nLinkToFile=TRUE\n"
                        "[TIF]\nStoreInDB=false\nLinkToFile=false\n"));
    ASSERT_EQ(Defs.Count(), 5);  // "PDF" without "=" defines nothing, the blank value is skipped
    const TADCObjectTypeDef* pdf = Defs.GetTypeDef(QStringLiteral("pdf"));
    ASSERT_NE(pdf, nullptr);
    EXPECT_FALSE(pdf->ADC_STOREDB);  // only "TRUE" counts
    // [PDF] has no LinkToFile key, and a missing key means true. The same default makes doc
    // storable below.
    EXPECT_TRUE(pdf->ADC_STORELINK);
    EXPECT_EQ(pdf->ADC_ZIP, 1);
    EXPECT_EQ(pdf->ADC_DESCR, QStringLiteral("ADCPDF"));
    EXPECT_EQ(pdf->ADC_MAXDBSIZE, 100);
    const TADCObjectTypeDef* doc = Defs.GetTypeDef(QStringLiteral("DOC"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->ADC_STOREDB);
    // A description of "*" is read as no description, while other text is upper-cased, as with
    // adcpdf above.
    EXPECT_TRUE(doc->ADC_DESCR.isEmpty());
    // [doc] sets no size of its own and inherits 4096 from [Documents]; PDF keeps its own 100.
    EXPECT_EQ(doc->ADC_MAXDBSIZE, 4096);
    EXPECT_EQ(Defs.GetTypeDef(QStringLiteral("XLS")), nullptr);
    // URL and NULL never appear; TIF can be neither stored nor linked.
    EXPECT_EQ(Defs.GetDocumentTypeIncludeFilter(), QStringLiteral("Documents (*.pdf;*.doc)|*.pdf;*.doc"));
}

TEST_F(ADCObjectTypeDefsTest, StarTypeCatchesTheRestAndMakesTheFilterAllFiles)
{
    Read(QStringLiteral("[DocumentTypes]\n1=PDF\n2=*\n[*]\nStoreInDB=false\n"));
    const TADCObjectTypeDef* other = Defs.GetTypeDef(QStringLiteral("XLS"));
    ASSERT_NE(other, nullptr);
    // The returned entry keeps "*" as its type, so a caller can tell the fallback from an exact
    // match.
    EXPECT_EQ(other->ADC_TYPE, QStringLiteral("*"));
    EXPECT_EQ(Defs.GetTypeDef(QStringLiteral("PDF"))->ADC_TYPE, QStringLiteral("PDF"));
    EXPECT_EQ(Defs.GetDocumentTypeIncludeFilter(), QStringLiteral("All files (*.*)|*.*"));
}

TEST_F(ADCObjectTypeDefsTest, EditAliasNamesFollowsRegisterDocDescOnly)
{
    struct Case {
        const char* Lines;
        bool Register;
        bool Alias;
    };
    // The EditAliasNames value has no effect in either direction. "no" and an empty value leave
    // RegisterDocDesc on, unlike "0".
    const Case cases[] = {
        {"EditAliasNames=false\n", true, true},
        {"RegisterDocDesc=0\nEditAliasNames=true\n", false, false},
        {"RegisterDocDesc=no\n", true, true},
        {"RegisterDocDesc=\n", true, true},
    };
    for (const Case& c : cases) {
        Read(QStringLiteral("[Documents]\n") + QString::fromUtf8(c.Lines));
        EXPECT_EQ(Defs.RegisterDocDesc, c.Register) << c.Lines;
        EXPECT_EQ(Defs.EditAliasNames, c.Alias) << c.Lines;
    }
}

TEST_F(ADCObjectTypeDefsTest, TheLastStarTypeWins)
{
    Read(QStringLiteral("[Documents]\nMaxDBDocSize=300\n[DocumentTypes]\n1=*\n2=PDF\n3=*\n[*]\nMaxDBDocSize=5\n"));
    ASSERT_EQ(Defs.Count(), 3);
    // Both star entries stay in the list, at indexes 0 and 2, and the fallback takes the later
    // one. The exact PDF match at index 1 still comes before it.
    EXPECT_EQ(Defs.GetTypeDef(QStringLiteral("DOC")), &Defs.Items(2));
    EXPECT_EQ(Defs.GetTypeDef(QStringLiteral("pdf")), &Defs.Items(1));
    EXPECT_EQ(Defs.Items(1).ADC_MAXDBSIZE, 300);
    EXPECT_EQ(Defs.Items(2).ADC_MAXDBSIZE, 5);
    Defs.Init();
    EXPECT_EQ(Defs.Count(), 0);
    EXPECT_EQ(Defs.MaxDBDocSize, 2048);
    EXPECT_EQ(Defs.SmallCompression, 5);
    EXPECT_EQ(Defs.ObjectNodes, kADCAllObjectNodes);
}

TEST_F(ADCObjectTypeDefsTest, DefaultTreesAndReadingAgainResets)
{
    Read(QStringLiteral("[Project_DocumentTree]\nNODE1=0=Documents\nNODE2=1=Plans\n[DocumentTypes]\n1=PDF\n"));
    const TStringList* tree = Defs.GetDefTree(AdcTet_Project);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->Count(), 2);
    // The tree keeps the whole line including its key, not just the value after the first equals
    // sign.
    EXPECT_EQ(tree->Strings(0), QStringLiteral("NODE1=0=Documents"));
    EXPECT_EQ(Defs.GetDefTree(AdcTet_Database), nullptr);
    EXPECT_EQ(Defs.GetDefTree(AdcTet_Folder), nullptr);
    // tree points into the result of the first read, so it is not used after this second one.
    Read(QString());
    EXPECT_EQ(Defs.GetDefTree(AdcTet_Project), nullptr);
    EXPECT_EQ(Defs.Count(), 0);
}

} // namespace
} // namespace TADCObjectTypeDefs_test
