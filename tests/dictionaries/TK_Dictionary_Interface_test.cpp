/*
 * Checks the answers a loaded dictionary gives through IKolvexDictionary, the interface used by
 * the table layer. One test calls it on the soil dictionary of the fixture, covering text and code
 * lookups, class membership, code types, the code tree and translation. Most lookups report
 * success by their return value and hand the result back in a reference argument. The recode
 * option is switched on late in the test, so the checks after it depend on that order.
 */
#include "dictionaries/TK_Dictionary.h"

#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/KolvexTableServices.h"
#include "tests/dictionaries/TK_Dictionary_fixture.h"

#include <gtest/gtest.h>

namespace TK_Dictionary_Interface_test {
namespace {

class DictionaryInterfaceTest : public SoilDictionaryFixture {
protected:
    // Returning the interface type makes the calls below resolve against its signatures and
    // default arguments, not those of the concrete class.
    IKolvexDictionary& Interface() { return *Soil; }
};

// The answers the table layer's doubles (tests/tables/CodeList_fixture.h) assume of a loaded
// dictionary.
TEST_F(DictionaryInterfaceTest, TheTableLayerInterface)
{
    IKolvexDictionary& dictionary = Interface();
    QString text;
    EXPECT_TRUE(dictionary.GetDefaultLongText(QStringLiteral("S"), text));
    EXPECT_EQ(text, QStringLiteral("Sand"));
    // Lookups distinguish case in both directions: "s" is not the code "S", and "ton" is not the
    // text "Ton".
    EXPECT_FALSE(dictionary.GetDefaultLongText(QStringLiteral("s"), text));
    EXPECT_TRUE(dictionary.FindCodeByLongText(QStringLiteral("Ton"), text));
    EXPECT_EQ(text, QStringLiteral("T"));
    EXPECT_FALSE(dictionary.FindCodeByLongText(QStringLiteral("ton"), text));
    EXPECT_FALSE(dictionary.FindCodeByLongText(QString(), text));
    const QStringList longs = dictionary.GetDefaultLongs();
    ASSERT_EQ(longs.size(), 12);
    EXPECT_EQ(longs.first(), QStringLiteral("Dummy"));
    EXPECT_EQ(longs.last(), QStringLiteral("Ton"));

    // Starts as true so that the first call must really write false. The flag separates two kinds
    // of failure: S is not in the class BIND, which has members (false), and the class NONE has no
    // members at all (true).
    bool emptyClass = true;
    EXPECT_TRUE(dictionary.SEARCH_CODEExistExt(QStringLiteral("U"), QStringLiteral("U\tBIND"), emptyClass));
    EXPECT_FALSE(emptyClass);
    EXPECT_FALSE(dictionary.SEARCH_CODEExistExt(QStringLiteral("S"), QStringLiteral("U\tBIND"), emptyClass));
    EXPECT_FALSE(emptyClass);
    EXPECT_FALSE(dictionary.SEARCH_CODEExistExt(QStringLiteral("S"), QStringLiteral("U\tNONE"), emptyClass));
    EXPECT_TRUE(emptyClass);
    // Without a quantifier: "x" is x, not "x?".
    EXPECT_TRUE(dictionary.SEARCH_CODEExistExt(QStringLiteral("x"), QString(), emptyClass));
    EXPECT_FALSE(emptyClass);

    EXPECT_TRUE(dictionary.SEARCH_CODEIsWellDesignPoint(QStringLiteral("Fp")));
    EXPECT_FALSE(dictionary.SEARCH_CODEIsWellDesignPoint(QStringLiteral("Q")));
    EXPECT_TRUE(dictionary.SEARCH_CODEIsMeasurementPointCode(QStringLiteral("Mp")));
    EXPECT_FALSE(dictionary.SEARCH_CODEIsMeasurementPointCode(QStringLiteral("Fp")));
    EXPECT_TRUE(dictionary.SEARCH_SearchCodeByDefaultNormText(QStringLiteral("S"), text));
    EXPECT_EQ(text, QStringLiteral("S"));
    EXPECT_FALSE(dictionary.SEARCH_SearchCodeByDefaultNormText(QStringLiteral("Z"), text));

    // The types come in the order 25, 12, 3, not ascending. From these, 3 is the sample type; a
    // code without one gives -1.
    EXPECT_EQ(dictionary.GetCodeTypes(QStringLiteral("fS")), QList<qint32>({25, 12, 3}));
    EXPECT_EQ(dictionary.GetCodeTypes(QStringLiteral("Q")), QList<qint32>());
    EXPECT_EQ(dictionary.TYPES_GetSampleTypeNumber(QStringLiteral("fS")), 3);
    EXPECT_EQ(dictionary.TYPES_GetSampleTypeNumber(QStringLiteral("mS")), -1);

    EXPECT_TRUE(dictionary.HasCodeTree());
    QStringList codes;
    EXPECT_TRUE(dictionary.GetCodeTreeCodes(QStringLiteral("S"), codes));
    EXPECT_EQ(codes, QStringList({"S", "S!"}));
    EXPECT_TRUE(dictionary.GetCodeTreeCodes(QStringLiteral("T"), codes));
    EXPECT_EQ(codes, QStringList({"S", "S!", "T"}));
    EXPECT_FALSE(dictionary.GetCodeTreeCodes(QStringLiteral("T1"), codes));   // a code, but no node
    EXPECT_FALSE(NewDictionary()->HasCodeTree());

    EXPECT_EQ(dictionary.PARAMS_GetBreakProzent(), 60);
    EXPECT_FALSE(dictionary.UseRecode());
    // The option takes effect at once, without rebuilding the dictionary.
    Soil->Description()->SetOptions(DictionaryOptions::Recode);
    EXPECT_TRUE(dictionary.UseRecode());
    // Code strings of a dictionary that is not registered: its own codes are still found.
    EXPECT_EQ(dictionary.TRANSLATE_Content(QStringLiteral("S,fS"), 0, 2, false, tlo_AppendBlanks,
                                           TTranslateTextKind::Klartext),
              QStringLiteral("Sand, Feinsand"));
    // Only S has another code to change to; fS and the separator pass through unchanged.
    EXPECT_EQ(dictionary.RecodeInputCodes(QStringLiteral("S,fS"), false, 2), QStringLiteral("SA,fS"));
}

} // namespace
} // namespace TK_Dictionary_Interface_test
