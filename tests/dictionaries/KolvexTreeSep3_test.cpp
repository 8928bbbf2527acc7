/*
 * Builds small SEP3 dictionaries in memory and drives TKolvexTreeSEP3 over short code strings,
 * comparing trees, resolved nodes, error numbers, translations and fill components with tables of
 * expected values. The fixture installs its dictionaries as the global registration, through which
 * the parser finds them by descriptor. A string is parsed into a tree of code nodes and marker
 * nodes; checks, translation and queries then work on that tree. Tests that call CheckSyntax read
 * the result from a TTK_ValidInfo and from the returned node, which belongs to the tree. The
 * registration and the installed parser are global state, so each is put back after use.
 */
#include "dictionaries/KolvexTreeSep3.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "dictionaries/DictionaryCodeStringServices.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tests/dictionaries/CodeStrings_fixture.h"

#include <gtest/gtest.h>

namespace KolvexTreeSep3_test {
namespace {

// Type ids of the fixture. Each SEP3 dictionary has these type parameters; the fixed ids
// 86 (layer type), 89 (supplement), 72 (depth number) and 24 (degrees) are the parser's own.
enum : quint32 {
    tMain = 1,       // option 2: main component
    tSecondary = 7,  // option 7: secondary component
    // The ordinary attribute type: u, t and nf have it in S3PETRO, and a main code accepts them
    // only if this id is in its attribute list.
    tAttr = 10,      // a plain attribute
    tColour = 20,
    // Only ws allows this id. It allows tDepth as well, yet ws(30) is translated with the degree
    // sign and not with "m".
    tDegree = 24,
    tDepth = 72,     // option 4: numbers
    tPercent = 73,   // option 5
    tMunsell = 74,   // option 6
    tRemoves = 80,   // option 8
    // Registered with option 0, so nothing in the option tells it apart from tAttr; the id itself
    // carries the meaning.
    tLayer = 86,
    tSupplement = 89,
    // Two codes can follow each other in a transition when they share one of these ids. fS has
    // only 50 and G only 51, so "fS-G" is refused.
    trSand = 50,     // transition ids
    trGravel = 51,
};

// Adds one type parameter to the dictionary. The ids in typeTypes become the types that a value
// recognised through this parameter takes on, which is how "50%" gets tPercent although no code
// with that text exists.
void addType(TKClass_Dictionary* d, quint32 id, quint32 option, const QList<quint32>& typeTypes = {})
{
    // The collection creates the parameter and hands it back, so it is only filled in here and not
    // released.
    auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
        d->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
    type->SetTypeID(id);
    type->SetTypeName(QStringLiteral("type%1").arg(id));
    type->SetTypeOption(option);
    for (const quint32 t : typeTypes)
        type->GetTypeTypes()->GetTypes()->AddID(t);
}

// One row of a dictionary table. A code left at dctnu_Empty takes no quantifier digit: "mS3" gives
// error 4022, while "fS2" resolves to fS with the number 2.
struct CodeSpec {
    const char* code;
    const char* longText;
    QList<quint32> types;
    QList<quint32> transitions;
    QList<quint32> attributes;
    TDictCodeTranslateNumberType numberType = dctnu_Empty;
};

// Gives each test freshly built dictionaries, so a test may change types or options of Petro
// without touching the next one. FOwned holds the dictionaries; the public pointers and the
// registration only refer to them.
class Sep3Fixture : public DictionaryFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be ready before the first dictionary is made, and TearDown runs
        // in the reverse order.
        DictionaryFixture::SetUp();
        const quint32 sep3 = DictionaryOptions::SEP3;
        // The "+" in the delimiters makes "fS+mS" a transition here, while the other dictionaries
        // read it as one code. gS alone has both transition ids and so can stand next to fS as
        // well as G. kf has no type at all and yields error 4017.
        Petro = Make(QStringLiteral("S3PETRO"), QStringLiteral(",()-+"), sep3 | DictionaryOptions::ExtIntCodes,
                     {
                         {"fS", "Feinsand", {tMain}, {trSand}, {tAttr, tDepth, tPercent, tRemoves}, dctnu_Anteil1},
                         {"mS", "Mittelsand", {tMain}, {trSand}, {tAttr, tDepth}},
                         {"gS", "Grobsand", {tMain}, {trSand, trGravel}, {tAttr}},
                         {"G", "Kies", {tMain}, {trGravel}, {tAttr}},
                         {"Ton", "Ton", {tSecondary}, {trSand}, {tAttr}},
                         {"kgr", "Korngroesse", {tMain}, {trSand}, {tDepth}},
                         {"ws", "Winkel", {tMain}, {trSand}, {tDegree, tDepth}},
                         {"u", "schluffig", {tAttr}, {}, {tAttr}, dctnu_Anteil1},
                         {"t", "tonig", {tAttr}, {}, {tAttr}},
                         {"nf", "Nachfall", {tAttr}, {}, {}},
                         {"lag", "Lage", {tAttr}, {}, {}},
                         {"x", "Zusatz", {tSupplement}, {}, {}},
                         {"ohne", "entfernt", {tRemoves}, {}, {}},
                         {"kf", "kaputt", {}, {}, {}},
                         {"S7", "Sand sieben", {tMain}, {trSand}, {}},
                         {"stf", "steif", {tAttr}, {}, {}},
                     });
        // The code itself contains brackets, so the parser must not read "(h)" as an attribute
        // group in this dictionary.
        Strat = Make(QStringLiteral("S3STRAT"), QStringLiteral(",()-"), sep3, {{"q(h)", "Holozaen", {tMain}, {}, {}}});
        // Here lag has the layer type instead of tAttr. A string in this dictionary needs such a
        // code: "lag" passes, "dn" alone gives 4033 and "lag,dn" gives 4453.
        Sart = Make(QStringLiteral("S3SART"), QStringLiteral(",()-"), sep3,
                    {{"lag", "Lage", {tLayer}, {}, {tAttr}}, {"dn", "duenn", {tAttr}, {}, {}}});
        // Holds a single code, which makes it useful for pure parsing tests: ParseTrees sends it
        // strings whose codes it does not know. It is also the target of the "Z:" prefix.
        Zusat = Make(QStringLiteral("S3ZUSAT"), QStringLiteral(",()-"), sep3, {{"zz", "Zusatz", {tMain}, {}, {}}});
        // gr accepts a Munsell value as attribute, so "gr(10YR7.4)" resolves while "10YR7.4" on
        // its own gives 4040.
        Farbe = Make(QStringLiteral("S3FARBE"), QStringLiteral(",()-"), sep3,
                     {{"gr", "grau", {tColour}, {}, {tMunsell}}});
        // The former registration is kept because the installation is global and must be restored
        // in TearDown.
        FPrevious = InstallKolvexDictionaryRegistration(&Registration);
    }
    void TearDown() override
    {
        // Must come before FOwned.clear(): the registration holds plain pointers, and while it is
        // installed a lookup could reach a dictionary that has been released.
        InstallKolvexDictionaryRegistration(FPrevious);
        FOwned.clear();
        DictionaryFixture::TearDown();
    }

    // Builds, fills and registers one dictionary. The returned pointer stays valid until TearDown
    // clears FOwned.
    TKClass_Dictionary* Make(const QString& descriptor, const QString& delimiters, quint32 options,
                             const std::vector<CodeSpec>& codes)
    {
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->PrepareEmptyDictionary(descriptor, descriptor, delimiters, options, 1);
        for (const CodeSpec& spec : codes) {
            TKClass_DictionaryCode* code = AddCode(dictionary->Codes(), QString::fromUtf8(spec.code),
                                                   QString::fromUtf8(spec.longText));
            code->SetTranslateNumberType(spec.numberType);
            TKClass_DictionaryCodeTypes* types = code->GetCodeTypes();
            for (const quint32 id : spec.types)
                types->GetTypes()->AddID(id);
            for (const quint32 id : spec.transitions)
                types->GetTransitions()->AddID(id);
            for (const quint32 id : spec.attributes)
                types->GetAttributes()->AddID(id);
        }
        // Runs after the last code has been added, so that the runtime data covers the whole
        // table.
        dictionary->REFRESH_CodesRuntimes();
        addType(dictionary.get(), tMain, 2);
        addType(dictionary.get(), tSecondary, 7);
        addType(dictionary.get(), tAttr, 0);
        addType(dictionary.get(), tDepth, 4);
        // The parameter lists its own id as its value type. NodeResolution relies on this: "50%"
        // has tPercent but not tDepth, whereas "1.5" has tDepth.
        addType(dictionary.get(), tPercent, 5, {tPercent});
        addType(dictionary.get(), tMunsell, 6, {tMunsell});
        // Option 8 is what lets "ohne" take a described code out of the fill components, see
        // FillComponents.
        addType(dictionary.get(), tRemoves, 8);
        addType(dictionary.get(), tLayer, 0);
        // The plain pointer is taken before the move, because the local owner no longer holds the
        // dictionary afterwards.
        TKClass_Dictionary* made = dictionary.get();
        FOwned.push_back(std::move(dictionary));
        Registration.Add(made);
        return made;
    }

    // Builds the tree without running any check, so malformed input such as "-fS" or "fS()" still
    // yields a tree to look at. The caller must keep the returned owner alive for as long as it
    // uses nodes of the tree.
    TKOwned<TKolvexTreeSEP3> Parse(const QString& text, const QString& dictionary = QStringLiteral("S3PETRO"))
    {
        TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
        tree->CreateTreeSEP3(dictionary, text, 0, 0, false);
        return tree;
    }

    TKClass_Dictionary* Petro = nullptr;
    TKClass_Dictionary* Strat = nullptr;
    TKClass_Dictionary* Sart = nullptr;
    TKClass_Dictionary* Zusat = nullptr;
    TKClass_Dictionary* Farbe = nullptr;
    TFixtureDictionaryRegistration Registration;

private:
    std::vector<TKOwned<TKClass_Dictionary>> FOwned;
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

// Fixes the shape of the tree for each kind of separator. In the dump "#" is the root, "¶" an
// enumeration, "-" a transition, "@" an attribute group and "_" a blank; children stand in square
// brackets, divided by "|".
TEST_F(Sep3Fixture, ParseTrees)
{
    struct Case {
        const char* text;
        const char* dictionary;
        const char* tree;
    };
    // A transition binds tighter than a comma, so "fS-mS,gS" puts the "-" group inside the "¶"
    // group. A bracket belongs to what stands directly before it: in "fS,mS(u)" the "@" hangs
    // under mS, but in "(fS,mS)(u)" it is the last child of the enumeration and describes both
    // codes.
    const Case cases[] = {
        {"fS-mS", "S3ZUSAT", "#[-[fS|mS]]"},
        {"fS,mS(u)", "S3ZUSAT", "#[¶[fS|mS[@[u]]]]"},
        {"(fS,mS)(u)", "S3ZUSAT", "#[¶[fS|mS|@[u]]]"},
        {"fS(u,t)", "S3ZUSAT", "#[fS[@[¶[u|t]]]]"},
        {"fS,mS,gS", "S3ZUSAT", "#[¶[fS|mS|gS]]"},
        {"fS-mS-gS", "S3ZUSAT", "#[-[fS|mS|gS]]"},
        {"fS-mS,gS", "S3ZUSAT", "#[¶[-[fS|mS]|gS]]"},
        {"fS(u(t))", "S3ZUSAT", "#[fS[@[u[@[t]]]]]"},
        {"fS(u)-mS", "S3ZUSAT", "#[-[fS[@[u]]|mS]]"},
        {"fS()", "S3ZUSAT", "#[fS[@[_]]]"},
        {"fS mS", "S3ZUSAT", "#[fS_mS]"},
        {"-fS", "S3ZUSAT", "#[-[fS]]"},
        {"fS  ", "S3ZUSAT", "#[fS]"},
        // Brackets belong to stratigraphic codes.
        {"q(h)", "S3STRAT", "#[q(h)]"},
        {"q(h),q(w)", "S3STRAT", "#[¶[q(h)|q(w)]]"},
        // "+" is a transition where the dictionary's delimiters hold it.
        {"fS+mS", "S3PETRO", "#[-[fS|mS]]"},
        {"fS+mS", "S3ZUSAT", "#[fS+mS]"},
        // Text between quotes is not split.
        {"'a-b'", "S3ZUSAT", "#['a-b']"},
        // No function or operator name of the formula tree splits a code.
        {"sin*or", "S3ZUSAT", "#[sin*or]"},
        // The characters that once marked nodes are text.
        {"f\u00C5S\u00C6", "S3ZUSAT", "#[f\u00C5S\u00C6]"},
        {"a\u00AEb,c\u00B6d", "S3ZUSAT", "#[¶[a\u00AEb|c\u00B6d]]"},
        {"\u00A5\u009C\u009F", "S3ZUSAT", "#[\u00A5\u009C\u009F]"},
    };
    for (const Case& c : cases) {
        // The tables hold characters outside ASCII, such as the "¶" of the dump, so text and
        // expectation are decoded as UTF-8 and not as Latin-1.
        const auto tree = Parse(QString::fromUtf8(c.text), QString::fromUtf8(c.dictionary));
        EXPECT_EQ(tree->DumpTree(), QString::fromUtf8(c.tree)) << c.text;
    }
    // Text made up of blanks gives no root at all, so callers have to expect a null Sep3Root().
    // The syntax type is set even then.
    const auto empty = Parse(QStringLiteral("   "));
    EXPECT_EQ(empty->Sep3Root(), nullptr);
    EXPECT_EQ(empty->OriExpression, QString());
    EXPECT_EQ(empty->KolvexType, kft_SEP3Syntax);
    // Trailing blanks are cut from the stored expression too, not just from the last node.
    EXPECT_EQ(Parse(QStringLiteral("fS+mS  "))->OriExpression, QStringLiteral("fS+mS"));
}

// Checks how the text of one node is taken apart into dictionary prefix, comparison sign, code or
// number, quantifier and trailing mark. In "fS(<1.5)" the "<" goes to GGZ and "1.5" to TheCode,
// and Klar becomes "<1.5m".
TEST_F(Sep3Fixture, NodeResolution)
{
    struct Case {
        const char* text;      // the string parsed
        const char* node;      // the node resolved (found by its text)
        const char* dictionary;
        qint32 err;
        const char* code;
        TSEP3_CodeType type;
        char fz;
        quint8 zahl;
        bool hasSZ;
        const char* klar;
        char ggz = ' ';
    };
    // A whole match comes before splitting off a digit: "S7" is a code and keeps Zahl 0, while
    // "fS2" is no code and becomes fS with Zahl 2. "P:fS" is parsed for S3ZUSAT, which has no fS,
    // so the prefix must have switched to S3PETRO. Numbers count only inside a bracket; a bare
    // "1.5" gives 4080.
    const Case cases[] = {
        {"fS", "fS", "S3PETRO", 0, "fS", sct_Code, ' ', 0, false, "Feinsand"},
        {"fS2", "fS2", "S3PETRO", 0, "fS", sct_Code, ' ', 2, false, "Feinsand"},
        {"fS!", "fS!", "S3PETRO", 0, "fS", sct_Code, '!', 0, false, "Feinsand!"},
        {"fS?", "fS?", "S3PETRO", 0, "fS", sct_Code, '?', 0, false, "Feinsand?"},
        // A code that ends in a digit is taken whole.
        {"S7", "S7", "S3PETRO", 0, "S7", sct_Code, ' ', 0, false, "Sand sieben"},
        // A quantifier on a code without number translation.
        {"mS3", "mS3", "S3PETRO", 4022, "mS3", sct_Code, ' ', 3, false, "Mittelsand"},
        {"P:fS", "P:fS", "S3ZUSAT", 0, "fS", sct_Code, ' ', 0, true, "Feinsand"},
        {"P:", "P:", "S3ZUSAT", 4016, "", sct_Unknown, ' ', 0, true, ""},
        {"Z:zz", "Z:zz", "S3PETRO", 0, "zz", sct_Code, ' ', 0, true, "Zusatz"},
        {"G:zz", "G:zz", "S3PETRO", 1861, "zz", sct_Unknown, ' ', 0, true, ""},
        {"qq", "qq", "S3PETRO", 1857, "qq", sct_Unknown, ' ', 0, false, "qq"},
        {"kf", "kf", "S3PETRO", 4017, "kf", sct_Code, ' ', 0, false, "kaputt"},
        {"x", "x", "S3PETRO", 4055, "x", sct_Code, ' ', 0, false, "Zusatz"},
        {"fS(x)", "x", "S3PETRO", 0, "x", sct_Code, ' ', 0, false, "Zusatz"},
        {"fS(1.5)", "1.5", "S3PETRO", 0, "1.5", sct_Zahl, ' ', 0, false, "1.5m"},
        {"fS(<1.5)", "<1.5", "S3PETRO", 0, "1.5", sct_Zahl, ' ', 0, false, "<1.5m", '<'},
        {"fS(2)", "2", "S3PETRO", 0, "2", sct_Zahl, ' ', 0, false, "2m"},
        {"fS(50%)", "50%", "S3PETRO", 0, "50", sct_ProzentZahl, '%', 0, false, "50%"},
        {"fS(5.5%)", "5.5%", "S3PETRO", 4014, "5.5", sct_Unknown, '%', 0, false, ""},
        {"fS(0.1234567)", "0.1234567", "S3PETRO", 4015, "0.1234567", sct_Unknown, ' ', 0, false, ""},
        {"fS(0.12345)", "0.12345", "S3PETRO", 0, "0.12345", sct_Zahl, ' ', 0, false, "0.12345m"},
        {"1.5", "1.5", "S3PETRO", 4080, "1.5", sct_Unknown, ' ', 0, false, ""},
        {"gr(10YR7.4)", "10YR7.4", "S3FARBE", 0, "10YR7.4", sct_Munsell, ' ', 0, false, "10YR7.4"},
        {"10YR7.4", "10YR7.4", "S3FARBE", 4040, "10YR7.4", sct_Unknown, ' ', 0, false, ""},
    };
    for (const Case& c : cases) {
        const auto tree = Parse(QString::fromUtf8(c.text), QString::fromUtf8(c.dictionary));
        TKClass_KolvexTreeNode* node = nullptr;
        // GetNext() walks the whole tree, groups and their children included, until it returns
        // null. If several nodes had the wanted text, the last one would be taken.
        for (TKClass_KolvexTreeNode* n = tree->Sep3Root(); n; n = n->GetNext()) {
            if (n->Text() == QString::fromUtf8(c.node))
                node = n;
        }
        // Stops the test at the first missing node, since the calls below need one.
        ASSERT_TRUE(node) << c.text;
        TSEP3_NodeCodeInfo info;
        ASSERT_TRUE(tree->GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info)) << c.text;
        EXPECT_EQ(info.Err, c.err) << c.text;
        EXPECT_EQ(info.TheCode, QString::fromUtf8(c.code)) << c.text;
        // With these three errors the code was still found in the dictionary, so its type and long
        // text are filled and can be compared. For the other errors those two columns of the table
        // are not looked at.
        if (c.err == 0 || c.err == 4022 || c.err == 4017 || c.err == 4055) {
            EXPECT_EQ(info.TheType, c.type) << c.text;
            EXPECT_EQ(info.Klar, QString::fromUtf8(c.klar)) << c.text;
        }
        EXPECT_EQ(info.FZ, QChar(c.fz)) << c.text;
        EXPECT_EQ(info.Zahl, c.zahl) << c.text;
        EXPECT_EQ(info.HasSZ, c.hasSZ) << c.text;
        EXPECT_EQ(info.GGZ, QChar(c.ggz)) << c.text;
        // A resolved prefix also reports the dictionary it led to. Rows with an error are left
        // out, as "P:" has no code and "G:zz" ends with 1861.
        if (c.hasSZ && c.err == 0) {
            EXPECT_TRUE(info.DicDesc.startsWith(QStringLiteral("S3"))) << c.text;
        }
    }
    // Markers are no code nodes.
    const auto tree = Parse(QStringLiteral("fS,mS"));
    TSEP3_NodeCodeInfo info;
    // The root and the "¶" node below it are structure, not codes, so the call returns false for
    // both and callers can run it over a whole tree.
    EXPECT_FALSE(tree->GetNodeCodeInfo(tree->Sep3Root(), info));
    EXPECT_FALSE(tree->GetNodeCodeInfo(tree->Sep3Root()->GetFirstChild(), info));
    // Numbers get the number types; a percentage the types of its parameter.
    const auto numbers = Parse(QStringLiteral("fS(1.5,50%)"));
    TSEP3_NodeCodeInfo number;
    TSEP3_NodeCodeInfo percent;
    // Both numbers are picked out of one bracket to show that neighbours in an enumeration are
    // typed independently.
    for (TKClass_KolvexTreeNode* n = numbers->Sep3Root(); n; n = n->GetNext()) {
        if (n->Text() == u"1.5")
            numbers->GetNodeCodeInfo(n, number);
        if (n->Text() == u"50%")
            numbers->GetNodeCodeInfo(n, percent);
    }
    EXPECT_TRUE(number.HasType(tDepth));
    // A depth number also allows depth as attribute, besides having it as type.
    EXPECT_TRUE(number.AllowsAttribute(tDepth));
    EXPECT_TRUE(percent.HasType(tPercent));
    EXPECT_FALSE(percent.HasType(tDepth));
}

// One string with the outcome expected from CheckSyntax. The defaults describe an error without
// related node in a layer without bounds; ok and uk are passed as LayerTop and LayerBottom.
struct CheckCase {
    const char* text;
    const char* dictionary;
    qint32 number;
    qint32 number2;
    const char* node;   // text of the faulty node; "#" for the root
    const char* extInfo = "";
    const char* related = "";
    double ok = 0;
    double uk = 0;
    bool subLayer = false;
};

// Runs the complete check and compares both error numbers, the extra information, the faulty node
// and the related node. Separator errors point at the root, since no single code is to blame; the
// later checks point at the code itself.
TEST_F(Sep3Fixture, Checks)
{
    // Depths are compared with the layer only if it has bounds: "fS(1.5)" passes with 0 and 0,
    // while between 1.0 and 3.0 the value 2.5 passes and 5.5 gives 4038. A range must rise, so
    // "1.0-1.0" is refused like "1.0-0.5". In "gS-fS-G" the related node is fS and not gS: each
    // code is held against its direct predecessor.
    const CheckCase cases[] = {
        // Valid strings.
        {"fS", "S3PETRO", 0, 0, ""},
        {"fS,mS(u)", "S3PETRO", 0, 0, ""},
        {"fS-mS", "S3PETRO", 0, 0, ""},
        {"fS-fS", "S3PETRO", 0, 0, ""},
        {"fS(1.5)", "S3PETRO", 0, 0, ""},
        {"fS(1.0-2.0)", "S3PETRO", 0, 0, ""},
        {"", "S3PETRO", 0, 0, ""},
        // Separators.
        {"fS,,mS", "S3PETRO", 1853, 4010, "#"},
        {"fS(u)mS", "S3PETRO", 4011, 0, "#"},
        {"fS-", "S3PETRO", 1853, 4008, "#"},
        {"-fS", "S3PETRO", 1853, 4009, "#"},
        {"fS(u", "S3PETRO", 2650, 0, "#"},
        {"fS mS", "S3PETRO", 1853, 4010, "#"},
        {"fS,-mS", "S3PETRO", 1853, 4012, "#"},
        {"fS-,mS", "S3PETRO", 1853, 4013, "#"},
        // Codes.
        {"fS()", "S3PETRO", 1857, 0, "_"},
        {"P:", "S3PETRO", 4016, 0, "P:"},
        {"fS,qq", "S3PETRO", 1857, 0, "qq"},
        {"fS(1.5),1.5", "S3PETRO", 4080, 0, "1.5"},
        {"fS(5.5%)", "S3PETRO", 4014, 0, "5.5%"},
        {"fS(0.1234567)", "S3PETRO", 4015, 0, "0.1234567"},
        // Transitions.
        {"fS-G", "S3PETRO", 4018, 4019, "G", "50", "fS"},
        {"gS-fS-G", "S3PETRO", 4018, 4019, "G", "50", "fS"},
        {"fS-u", "S3PETRO", 4036, 0, "u"},
        // Attributes.
        {"fS(lag)", "S3PETRO", 4029, 4030, "lag", "", "fS"},
        {"fS(lag)", "S3PETRO", 4051, 0, "lag", "", "fS", 0, 0, true},
        {"kgr(lag)", "S3PETRO", 4025, 4026, "lag", "", "kgr"},
        {"kgr(u)", "S3PETRO", 4025, 4026, "u", "", "kgr"},
        {"(fS,mS)(nf)", "S3PETRO", 4047, 0, "nf"},
        {"fS(1.0-0.5)", "S3PETRO", 4052, 0, "1.0"},
        {"fS(1.0-1.0)", "S3PETRO", 4052, 0, "1.0"},
        {"fS(1.0-2.0-3.0)", "S3PETRO", 4050, 0, "1.0"},
        {"fS(1.234)", "S3PETRO", 4039, 0, "1.234"},
        {"fS(5.5)", "S3PETRO", 4038, 0, "5.5", "", "", 1.0, 3.0},
        {"fS(2.5)", "S3PETRO", 0, 0, "", "", "", 1.0, 3.0},
        {"gS(1.5)", "S3PETRO", 4025, 4026, "1.5", "", "gS"},
        // Main components and layer types.
        {"u", "S3PETRO", 4031, 4032, "u", "", "u"},
        {"fS,u", "S3PETRO", 4027, 4032, "u", "", "u"},
        {"dn", "S3SART", 4033, 4452, "dn", "", "dn"},
        {"lag,dn", "S3SART", 4453, 4452, "dn", "", "dn"},
        {"lag", "S3SART", 0, 0, ""},
    };
    for (const CheckCase& c : cases) {
        // A new tree and a new info for each row keep an error or a node of the previous string
        // from leaking into the next result.
        TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
        TTK_ValidInfo info;
        info.LayerTop = c.ok;
        info.LayerBottom = c.uk;
        info.LayerSubLayer = c.subLayer;
        TKClass_KolvexTreeNode* faulty =
            tree->CheckSyntax(QString::fromUtf8(c.dictionary), false, QString::fromUtf8(c.text), info);
        EXPECT_EQ(info.ErrorNumber, c.number) << c.text;
        EXPECT_EQ(info.ErrorNumber2, c.number2) << c.text;
        EXPECT_EQ(info.ErrorExtInfo, QString::fromUtf8(c.extInfo)) << c.text;
        // A valid string returns null, and without a faulty node there is nothing more to compare.
        if (c.number == 0) {
            EXPECT_EQ(faulty, nullptr) << c.text;
            continue;
        }
        ASSERT_TRUE(faulty) << c.text;
        if (QByteArray(c.node) == "#")
            EXPECT_EQ(faulty, tree->Sep3Root()) << c.text;
        else if (QByteArray(c.node) == "_")
            EXPECT_EQ(faulty->Text(), KolvexSep3Markers::Text(KolvexSep3Markers::Blank)) << c.text;
        else
            EXPECT_EQ(faulty->Text(), QString::fromUtf8(c.node)) << c.text;
        // The related node is stored under a more general type. The cast gives null when none was
        // set, which the assertion below catches for rows that name one.
        auto* related = dynamic_cast<TKClass_KolvexTreeNode*>(info.ErrorRelNode);
        if (*c.related) {
            ASSERT_TRUE(related) << c.text;
            EXPECT_EQ(related->Text(), QString::fromUtf8(c.related)) << c.text;
        }
        // The checks leave no marks behind.
        for (TKClass_KolvexTreeNode* n = tree->Sep3Root(); n; n = n->GetNext()) {
            // DumpTree and helpers such as IsCodeNodeText work on the node text, so a mark left
            // there would show up in later calls on the same tree.
            EXPECT_NE(n->Text(), KolvexSep3Markers::Text(KolvexSep3Markers::VisitedTransition)) << c.text;
            EXPECT_NE(n->Text(), KolvexSep3Markers::Text(KolvexSep3Markers::VisitedAttributes)) << c.text;
        }
    }
}

// The demand for a main component depends on the dictionary having a type with option 2. In Checks
// "u" gives 4031 and "fS,u" gives 4027; once the option is gone, both pass.
TEST_F(Sep3Fixture, WithoutAMainComponentTypeNoCodeIsRefusedAsMainComponent)
{
    // tMain is the only parameter with option 2, so resetting it leaves none, which the next line
    // confirms.
    Petro->TypeParams()->FindParamByTypeOption(2)->SetTypeOption(0);
    ASSERT_EQ(Petro->TypeParams()->FindParamByTypeOption(2), nullptr);
    for (const char* text : {"fS", "u", "fS,u", "fS(u)"}) {
        TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
        TTK_ValidInfo info;
        EXPECT_EQ(tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QString::fromLatin1(text), info), nullptr)
            << text;
        EXPECT_EQ(info.ErrorNumber, 0) << text;
    }
}

TEST_F(Sep3Fixture, CheckWithoutSeparatorCheckAndLayerTypes)
{
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    TTK_ValidInfo info;
    // CheckSyntaxSEP3 takes no text and checks the tree as it stands, so the tree has to be
    // created first. CheckSyntax does both in one call.
    tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), QStringLiteral("fS mS"), 0, 0, false);
    // With the separator check on, the same string stops at 1853 with 4010. Without it the check
    // goes on to the codes and finds that "fS mS" is none.
    TKClass_KolvexTreeNode* faulty = tree->CheckSyntaxSEP3(info, cop_NoTrennzeichen);
    ASSERT_TRUE(faulty);
    EXPECT_EQ(info.ErrorNumber, 1857);   // the blank joins one unknown code

    // A layer type as attribute of a main component: a main layer and a sub-layer.
    Petro->Codes();
    auto* lagTypes = Petro->TYPES_GetCodeTypes(QStringLiteral("lag"));
    ASSERT_TRUE(lagTypes);
    Petro->SEARCH_CODEExists(QStringLiteral("fS"));
    TKClass_DictionaryCode* fs = nullptr;
    QChar fz = u' ';
    fs = Petro->SEARCH_CODEExt(QStringLiteral("fS"), fz);
    ASSERT_TRUE(fs);
    fs->GetCodeTypes()->GetAttributes()->AddID(tAttr);
    // The string stays the same and only the LayerSubLayer flag changes the verdict: 4029 with the
    // detail 4030 for a main layer, 4051 without detail for a sub-layer.
    for (const bool subLayer : {false, true}) {
        TTK_ValidInfo layer;
        layer.LayerSubLayer = subLayer;
        TKOwned<TKolvexTreeSEP3> t = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
        TKClass_KolvexTreeNode* n = t->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("fS(lag)"), layer);
        ASSERT_TRUE(n) << subLayer;
        EXPECT_EQ(n->Text(), QStringLiteral("lag"));
        EXPECT_EQ(layer.ErrorNumber, subLayer ? 4051 : 4029);
        EXPECT_EQ(layer.ErrorNumber2, subLayer ? 0 : 4030);
    }
}

// Covers what a user sees after a failed check: the message text and the list of codes that would
// have fitted.
TEST_F(Sep3Fixture, ErrorTextsAndLists)
{
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    TTK_ValidInfo info;
    // The message quotes the related code, which is a node of this tree. Message and list for info
    // are therefore read before the tree is given its next string.
    ASSERT_TRUE(tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("fS-G"), info));
    // The text of ErrorNumber and that of ErrorNumber2 are joined by two carriage returns;
    // GetErrorMsgKAB returns the first part only.
    EXPECT_EQ(tree->GetErrorMsg(info),
              QStringLiteral("This code cannot be a transition to the previous code 'fS' of the described "
                             "transition.\r\rThe list gives an overview of the codes, for which a transition is "
                             "possible."));
    EXPECT_EQ(tree->GetErrorMsgKAB(info),
              QStringLiteral("This code cannot be a transition to the previous code 'fS' of the described transition."));
    TStringList list;
    EXPECT_TRUE(tree->FillErrorShowList(info, list));
    // The codes with transition 50.
    QStringList codes;
    // Entries have the form "long text (code)". The failed transition asked for id 50, so gS with
    // 50 and 51 is listed, and G with only 51 is not.
    for (qsizetype i = 0; i < list.Count(); ++i)
        codes << list[i];
    EXPECT_TRUE(codes.contains(QStringLiteral("Feinsand (fS)"))) << codes.join(u';').toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("Grobsand (gS)")));
    EXPECT_FALSE(codes.contains(QStringLiteral("Kies (G)")));

    // Main components for 4031.
    TTK_ValidInfo main;
    ASSERT_TRUE(tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("u"), main));
    TStringList mainList;
    EXPECT_TRUE(tree->FillErrorShowList(main, mainList));
    EXPECT_GT(mainList.Count(), 0);
    // u has the type tAttr and must not be offered as a replacement for itself.
    for (qsizetype i = 0; i < mainList.Count(); ++i)
        EXPECT_FALSE(mainList[i].contains(QStringLiteral("(u)")));

    // No list for a separator error; the plain message with no detail.
    TTK_ValidInfo separators;
    ASSERT_TRUE(tree->CheckSyntax(QStringLiteral("S3PETRO"), false, QStringLiteral("fS(u)mS"), separators));
    TStringList none;
    EXPECT_FALSE(tree->FillErrorShowList(separators, none));
    EXPECT_EQ(none.Count(), 0);
    // Error 4011 has no second number, so the detail after the two carriage returns is empty.
    EXPECT_TRUE(tree->GetErrorMsg(separators).endsWith(QStringLiteral("\r\r")));
}

// Covers the translation of whole strings and the replacement of the marker characters by words in
// an existing tree.
TEST_F(Sep3Fixture, TranslationAndRelabelling)
{
    struct Case {
        const char* text;
        bool appendBlanks;
        const char* result;
    };
    // With appendBlanks a blank follows each comma and precedes each kept bracket. The unit
    // depends on the code in front: 1.5 after fS gets "m", 2 after kgr stays bare although kgr
    // allows the same tDepth.
    const Case cases[] = {
        {"fS,mS", true, "Feinsand, Mittelsand"},
        {"fS,mS", false, "Feinsand,Mittelsand"},
        {"fS(u)", true, "Feinsand (schluffig)"},
        // The brackets around numbers are dropped.
        {"fS(1.5)", true, "Feinsand 1.5m"},
        {"kgr(2)", true, "Korngroesse 2"},
        {"ws(30)", true, "Winkel 30°"},
        // A bracket that a code opened is closed after a number in it.
        {"fS(u,1.5)", false, "Feinsand (schluffig,1.5m)"},
        {"fS(u,1.5),mS", true, "Feinsand (schluffig, 1.5m), Mittelsand"},
        {"fS(1.5),mS", true, "Feinsand 1.5m, Mittelsand"},
        // A bracketed transition loses its brackets at the start and inside another bracket.
        {"(fS-mS),gS", true, "Feinsand-Mittelsand, Grobsand"},
        {"gS(fS-mS)", true, "Grobsand (Feinsand-Mittelsand)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeStringTranslate(QStringLiteral("S3PETRO"), false, QString::fromUtf8(c.text), 0,
                                      TWB_WhatText::Klartext, false, c.appendBlanks),
                  QString::fromUtf8(c.result))
            << c.text;

    TKOwned<TKolvexTreeSEP3> tree = Parse(QStringLiteral("fS-mS,gS(u)"));
    // Overwrites the markers in the node texts with words, so from here on groups can no longer be
    // found by their marker characters.
    tree->ReplaceNodeChars(false);
    EXPECT_EQ(tree->DumpTree(),
              QStringLiteral("Description:[Enumeration:[Transition:[fS|mS]|gS[Attributed by:[u]]]]"));
    TKClass_KolvexTreeNode* group = nullptr;
    for (TKClass_KolvexTreeNode* n = tree->Sep3Root(); n; n = n->GetNext()) {
        if (n->Text() == u"u")
            group = n->ParentNode();
    }
    // The group above u now reads "Attributed by:" and still has to be recognised as an attribute
    // group.
    EXPECT_TRUE(TKolvexTreeSEP3::NodeIsAttributChar(group));
}

// Tests the helpers that the checks and the log use to move between codes and the groups around
// them.
TEST_F(Sep3Fixture, NavigationHelpers)
{
    TKOwned<TKolvexTreeSEP3> tree = Parse(QStringLiteral("(fS,mS)(u(t)),gS"));
    TKClass_KolvexTreeNode* fs = nullptr;
    TKClass_KolvexTreeNode* t = nullptr;
    TKClass_KolvexTreeNode* gs = nullptr;
    for (TKClass_KolvexTreeNode* n = tree->Sep3Root(); n; n = n->GetNext()) {
        if (n->Text() == u"fS")
            fs = n;
        if (n->Text() == u"t")
            t = n;
        if (n->Text() == u"gS")
            gs = n;
    }
    ASSERT_TRUE(fs && t && gs);
    TKClass_KolvexTreeNode* att = nullptr;
    // The bracket stands behind the group "(fS,mS)", so its node is not a child of fS. Only
    // HasAttribut, which also looks at the surrounding enumeration, finds it.
    EXPECT_FALSE(TKolvexTreeSEP3::HasDirectAttribut(fs, att));
    EXPECT_TRUE(TKolvexTreeSEP3::HasAttribut(fs, att));
    EXPECT_FALSE(TKolvexTreeSEP3::HasAttribut(gs, att));
    // t lies in the bracket of u, and u in the bracket of the enumeration, which makes two
    // attribute groups above it.
    EXPECT_EQ(TKolvexTreeSEP3::CountParentAtt(t), 2);
    EXPECT_TRUE(TKolvexTreeSEP3::IsAttribut(t));
    EXPECT_FALSE(TKolvexTreeSEP3::IsAttribut(fs));
    // The walk that skips attribute groups lists the codes outside them.
    std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>> list;
    // The second argument ends the walk and is itself excluded: gS is missing from the list, and u
    // and t are skipped as attributes. Passing null instead, as QueryMatching does, runs to the
    // end of the tree.
    tree->GetSubCodeList(tree->Sep3Root(), gs, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->TheCode, QStringLiteral("fS"));
    EXPECT_EQ(list[1]->TheCode, QStringLiteral("mS"));
    // The type is passed as text because the same parameter also accepts a marker, as the call
    // with the root shows.
    EXPECT_TRUE(tree->CheckTyp(fs, QString::number(tMain)));
    EXPECT_FALSE(tree->CheckTyp(t, QString::number(tMain)));
    EXPECT_TRUE(tree->CheckTyp(tree->Sep3Root(), KolvexSep3Markers::Text(KolvexSep3Markers::Root)));
    EXPECT_FALSE(tree->CheckTyp(nullptr, QString::number(tMain)));

    // The same code is reached through the tree's own dictionary, through "P:" and through "Z:".
    // The last leads to S3ZUSAT, which has no lag, so it does not count as a sub-layer.
    TKOwned<TKolvexTreeSEP3> layer = Parse(QStringLiteral("lag,P:lag,Z:lag"));
    std::vector<TKClass_KolvexTreeNode*> nodes;
    for (TKClass_KolvexTreeNode* n = layer->Sep3Root(); n; n = n->GetNext()) {
        if (TKolvexTreeSEP3::IsCodeNodeText(n->Text()))
            nodes.push_back(n);
    }
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_TRUE(layer->IsSubLayerNode(nodes[0]));
    EXPECT_TRUE(layer->IsSubLayerNode(nodes[1]));
    EXPECT_FALSE(layer->IsSubLayerNode(nodes[2]));
}

TEST_F(Sep3Fixture, DelimiterInfo)
{
    // "+" is a transition in S3PETRO, not in S3ZUSAT: the separator in front is recorded either way.
    for (const char* dictionary : {"S3PETRO", "S3ZUSAT"}) {
        TKOwned<TKolvexTreeSEP3> tree = Parse(QStringLiteral("fS,mS-gS+u"), QString::fromUtf8(dictionary));
        // StateIndex is filled by this call and not by parsing, so it has to run before the
        // indices are read.
        tree->GenerateDelimiterInfo();
        QStringList states;
        for (TKClass_KolvexTreeNode* n = tree->Sep3Root(); n; n = n->GetNext()) {
            if (TKolvexTreeSEP3::IsCodeNodeText(n->Text()))
                states << n->Text() + u'=' + QString::number(n->StateIndex);
        }
        // The index names the separator in front of a code: 1 for a comma, 2 for "-", 3 for "+"
        // and 4 for the first code, which has none. In S3ZUSAT "gS+u" stays one node and takes the
        // 2 of its "-".
        const char* expected = QByteArray(dictionary) == "S3PETRO" ? "fS=4 mS=1 gS=2 u=3" : "fS=4 mS=1 gS+u=2";
        EXPECT_EQ(states.join(u' '), QString::fromUtf8(expected)) << dictionary;
    }
}

// Tests the search patterns of queries: "%" stands for any run of characters and "_" for exactly
// one, and the pattern has to cover the whole code.
TEST_F(Sep3Fixture, QueryMatching)
{
    TKOwned<TKolvexTreeSEP3> tree = Parse(QStringLiteral("fS2,mS,gS!,fS(1.5)"));
    std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>> list;
    // The 1.5 in the last bracket is an attribute and is skipped, which leaves four entries.
    tree->GetSubCodeList(tree->Sep3Root(), nullptr, list);
    ASSERT_EQ(list.size(), 4u);
    // These refer to objects owned by list, so list must stay unchanged while the cases run.
    const TSEP3_NodeCodeInfo& fs2 = *list[0];
    const TSEP3_NodeCodeInfo& ms = *list[1];
    const TSEP3_NodeCodeInfo& gs = *list[2];
    const TStringList none;
    struct Case {
        const TSEP3_NodeCodeInfo* info;
        const char* search;
        QStringList quant;
        QStringList fz;
        bool match;
    };
    // An empty quantifier or mark list does not filter. A filled one must contain the value of the
    // code: fS2 matches "2" but not "3", and a blank in the mark list selects codes without "!" or
    // "?".
    const Case cases[] = {
        {&fs2, "fS", {}, {}, true},
        {&fs2, "fs", {}, {}, false},   // case-sensitive
        {&fs2, "%S", {}, {}, true},
        {&fs2, "_S", {}, {}, true},
        {&fs2, "_", {}, {}, false},
        {&fs2, "fS", {"2"}, {}, true},
        {&fs2, "fS", {"3"}, {}, false},
        {&ms, "mS", {"3"}, {}, true},   // "3" stands for no quantifier
        {&ms, "mS", {"1", "2"}, {}, false},
        {&gs, "gS", {}, {"!"}, true},
        {&gs, "gS", {}, {" "}, false},
        {&ms, "mS", {}, {" "}, true},
        {&ms, "INTREE mS", {}, {}, false},   // no class tree
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKolvexTreeSEP3::CodeMatching(*c.info, Petro, QString::fromUtf8(c.search), TStringList(c.quant),
                                                TStringList(c.fz)),
                  c.match)
            << c.search;
    EXPECT_TRUE(TKolvexTreeSEP3::CodeMatchingInList(list, Petro, QStringLiteral("g%"), none, none));
    // "G" does not match gS: matching covers the whole code and respects case, and the string has
    // no code G.
    EXPECT_FALSE(TKolvexTreeSEP3::CodeMatchingInList(list, Petro, QStringLiteral("G"), none, none));
    // One matching pattern of the list is enough; "G" fails for mS, but "m%" fits.
    EXPECT_TRUE(TKolvexTreeSEP3::NodeCodeMatchingInList(ms, Petro, TStringList(QStringList{"G", "m%"}), none, none));
    EXPECT_FALSE(TKolvexTreeSEP3::NodeCodeMatchingInList(ms, Petro, TStringList(QStringList{"G", "f%"}), none, none));
}

// Records the fill components handed to the borehole log.
class TRecordingFillComponents : public IKolvexFillComponents {
public:
    // Called once for each component. Only five of the values are kept; the remaining ones do not
    // enter the comparison.
    void AddAnteil(const QString& ASignCode, const QString& ASignRepl, const QString& ASignDExt, quint8 AIntensity,
                   bool AUseCommaSeparator, qint32 AOriZahl, qint32 ASignProz, quint8 ARelWide, qint32 ARelStart,
                   quint16 ASignNo1, quint16 ASignNo2, quint32 ASignC, quint32 ABackC) override
    {
        // A line reads code, original number, percentage, intensity and first sign number, so "fS
        // v2 p0 i3 s12" is fS with quantifier 2, intensity 3 and sign 12.
        Lines << QStringLiteral("%1 v%2 p%3 i%4 s%5").arg(ASignCode).arg(AOriZahl).arg(ASignProz).arg(AIntensity).arg(ASignNo1);
    }
    // Keeps the order of the calls, which the test compares along with the contents.
    QStringList Lines;
};

// Follows a code string to the components of the log drawing and to the two consistency slots.
TEST_F(Sep3Fixture, FillComponents)
{
    QChar fz = u' ';
    TKClass_DictionaryCode* fs = Petro->SEARCH_CODEExt(QStringLiteral("fS"), fz);
    TKClass_DictionaryCode* stf = Petro->SEARCH_CODEExt(QStringLiteral("stf"), fz);
    ASSERT_TRUE(fs && stf);
    // Only fS gets a sign, so its lines show i3 s12 and those of the other codes i0 s0. A mix-up
    // of codes would be visible at once.
    fs->CodeDefOfLanguage(0)->GetSign()->SetIntensity(3);
    fs->CodeDefOfLanguage(0)->GetSign()->SetSign1(12);
    // The log group together with a graphic type turns stf into a consistency code; it goes into a
    // slot instead of the component lines.
    stf->SetSymbolLogGroup(1);
    stf->CodeDefOfLanguage(0)->GetGraphic()->SetGraphicType(5);
    stf->CodeDefOfLanguage(0)->GetGraphic()->SetSymbolNumber(7);

    struct Case {
        const char* text;
        QStringList lines;
        quint8 slot1;
    };
    // fS without a digit is recorded with 3, while u has the same number type but stands as an
    // attribute and is recorded with 0. In "fS(u),mS(ohne,t)" the code "ohne" removes mS and with
    // it t; u stays because it describes fS.
    const Case cases[] = {
        {"fS", {"fS v3 p0 i3 s12"}, 0},
        {"fS2", {"fS v2 p0 i3 s12"}, 0},
        // Attributes become components after the codes they describe.
        {"fS(u),mS", {"fS v3 p0 i3 s12", "mS v0 p0 i0 s0", "u v0 p0 i0 s0"}, 0},
        // An attribute of type option 8 removes the code it describes, with its attributes.
        {"fS(u),mS(ohne,t)", {"fS v3 p0 i3 s12", "u v0 p0 i0 s0"}, 0},
        {"(fS,mS)(ohne)", {}, 0},
        // The group of an enumeration describes each of its codes once.
        {"(fS,mS)(u)", {"fS v3 p0 i3 s12", "mS v0 p0 i0 s0", "u v0 p0 i0 s0"}, 0},
        // A consistency code fills a slot and adds no component.
        {"fS(stf)", {"fS v3 p0 i3 s12"}, 5},
    };
    for (const Case& c : cases) {
        // Both receivers are new for each row, since the call adds to what it is given and would
        // otherwise carry slots and lines over.
        TRecordingFillComponents components;
        TSEP3_Konsistenz konsistenz;
        CodeStringGAnteile(QStringLiteral("S3PETRO"), false, QString::fromUtf8(c.text), 0, components, konsistenz);
        EXPECT_EQ(components.Lines, c.lines) << c.text;
        // A graphic type of 0 means that the slot is unused.
        EXPECT_EQ(konsistenz.Slots[0].GraphicType, c.slot1) << c.text;
        if (c.slot1 != 0) {
            EXPECT_EQ(konsistenz.Slots[0].SymbolNumber, 7) << c.text;
            EXPECT_EQ(konsistenz.Slots[1].GraphicType, 0) << c.text;
        }
    }
    // Two consistency codes fill both slots; a third changes nothing.
    TRecordingFillComponents components;
    TSEP3_Konsistenz konsistenz;
    // All three codes have the same consistency attribute, so the string asks for one slot more
    // than there is.
    CodeStringGAnteile(QStringLiteral("S3PETRO"), false, QStringLiteral("fS(stf),mS(stf),gS(stf)"), 0, components,
                       konsistenz);
    EXPECT_EQ(konsistenz.Slots[0].GraphicType, 5);
    EXPECT_EQ(konsistenz.Slots[1].GraphicType, 5);
}

// Goes through the dictionary's own methods, which hand the string to the globally installed
// parser, and not through a tree directly.
TEST_F(Sep3Fixture, CodeStringsUseTheInstalledParser)
{
    // Remembered so that the last line can put it back; other tests would otherwise run with this
    // parser. The comparisons in between use EXPECT, which does not leave the test, so the restore
    // is still reached after a mismatch.
    IKolvexSEP3CodeStrings* previous = KolvexSEP3CodeStrings();
    InstallSEP3CodeParser();
    TTK_ValidInfo info;
    EXPECT_TRUE(Petro->SYNTAX_CheckSEP3KA4(QStringLiteral("fS,mS(u)"), info));
    EXPECT_FALSE(Petro->SYNTAX_CheckSEP3KA4(QStringLiteral("fS,qq"), info));
    EXPECT_EQ(info.ErrorNumber, 1857);
    // The position counts from zero in the text as typed: in "fS,qq" the unknown code starts at 3
    // and is 2 characters long.
    EXPECT_EQ(info.ErrorStart, 3);
    EXPECT_EQ(info.ErrorLength, 2);
    EXPECT_EQ(Petro->TRANSLATE_Content(QStringLiteral("fS,mS"), 0, TWB_WhatText::Klartext, tlo_AppendBlanks, false, 0),
              QStringLiteral("Feinsand, Mittelsand"));
    InstallKolvexSEP3CodeStrings(previous);
}

} // namespace
} // namespace KolvexTreeSep3_test
