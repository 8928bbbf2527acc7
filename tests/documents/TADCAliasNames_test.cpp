/*
 * Checks how file names are shortened to stored alias names and expanded again, and how a document
 * type becomes a temporary file's extension. The alias test fills one table with nested folders,
 * so that several aliases fit the same path and the choice between them shows.
 */
#include "documents/TADCAliasNames.h"

#include <gtest/gtest.h>

namespace TADCAliasNames_test {
namespace {

TEST(ADCAliasNamesTest, AliasReplacesOnlyALeadingFolderAtAComponentBoundary)
{
    TADCAliasNames aliases;
    aliases.Add(QStringLiteral("$DOCS$"), QStringLiteral("/data/docs"));
    // The trailing slash makes no difference: both directions still give a single slash between
    // folder and file name.
    aliases.Add(QStringLiteral("$PLANS$"), QStringLiteral("/data/docs/plans/"));
    aliases.Add(QStringLiteral("$%DBROOT$"), QStringLiteral("/data"));
    struct Case {
        const char* Real;
        const char* Stored;
    };
    const Case cases[] = {
        {"/data/docs/a.pdf", "$DOCS$/a.pdf"},
        {"/DATA/Docs/a.pdf", "$DOCS$/a.pdf"},                 // letter case ignored
        {"/data/docs/plans/p1.dwg", "$PLANS$/p1.dwg"},        // longest folder first
        {"/data/docsold/a.pdf", "$%DBROOT$/docsold/a.pdf"},   // not inside /data/docs
        {"/other/data/docs/a.pdf", "/other/data/docs/a.pdf"}, // only a leading folder
        {"/data2/a.pdf", "/data2/a.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(aliases.ToAliasFileName(QString::fromUtf8(c.Real)), QString::fromUtf8(c.Stored)) << c.Real;
    EXPECT_EQ(aliases.ToRealFileName(QStringLiteral("$docs$/a.pdf")), QStringLiteral("/data/docs/a.pdf"));
    EXPECT_EQ(aliases.ToRealFileName(QStringLiteral("$PLANS$/p1.dwg")), QStringLiteral("/data/docs/plans/p1.dwg"));
    // Expansion needs the alias at the start of the name; further in it is ordinary text.
    EXPECT_EQ(aliases.ToRealFileName(QStringLiteral("x/$DOCS$/a.pdf")), QStringLiteral("x/$DOCS$/a.pdf"));
    EXPECT_TRUE(aliases.HasAlias(QStringLiteral("$plans$")));
    // The dollar signs are part of an alias's name.
    EXPECT_FALSE(aliases.HasAlias(QStringLiteral("PLANS")));
    // Only the letters A-Z are folded: other letters stay as they are.
    aliases.Add(QStringLiteral("$BÖDEN$"), QStringLiteral("/data/Böden"));
    EXPECT_FALSE(aliases.HasAlias(QStringLiteral("$böDEN$")));
    EXPECT_TRUE(aliases.HasAlias(QStringLiteral("$bÖden$")));
    EXPECT_EQ(aliases.ToAliasFileName(QStringLiteral("/DATA/BöDEN/a.pdf")), QStringLiteral("$BÖDEN$/a.pdf"));
    // Ö does not match the stored ö, so this folder falls back to the shorter /data alias.
    EXPECT_EQ(aliases.ToAliasFileName(QStringLiteral("/data/BÖDEN/a.pdf")), QStringLiteral("$%DBROOT$/BÖDEN/a.pdf"));
}

} // namespace
} // namespace TADCAliasNames_test

#include "documents/TADCObject.h"

namespace TADCAliasNames_test {
namespace {

// Other characters are dropped, letters are lowered and eight are kept, so ABCDEFGHIJK gives
// .abcdefgh. When nothing remains, as with "/\\..", the extension is .tmp.
TEST(ADCTempFileExtensionTest, HostileTypesAreReducedToLettersAndDigits)
{
    const std::pair<const char*, const char*> cases[] = {
        {"PDF", ".pdf"},          {"../../etc/x", ".etcx"},      {"sh;rm -rf", ".shrmrf"},
        {"", ".tmp"},             {"/\\..", ".tmp"},             {"ABCDEFGHIJK", ".abcdefgh"},
        {"t\xC3\xBCr", ".tr"},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(ADC_TempFileExtension(QString::fromUtf8(type)), QString::fromUtf8(expected)) << type;
}

} // namespace
} // namespace TADCAliasNames_test
