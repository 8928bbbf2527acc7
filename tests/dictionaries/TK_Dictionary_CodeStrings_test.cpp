/*
 * Checks what dictionaries do with strings of short codes: syntax checks with error positions,
 * translation into texts, recoding, groundwater readings, and handing SEP3 strings to an installed
 * parser. Most tests are tables whose rows run through one dictionary method, with the dictionary
 * picked by its descriptor. TTK_ValidInfo carries settings such as the length limit and the class
 * into a check and the error out of it, so tests that reuse one object depend on the order of
 * their calls. The SEP3 parser is installed globally and has to be removed by the test that sets
 * it.
 */
#include "dictionaries/DictionaryCodeStringServices.h"
#include "dictionaries/TDictionaryParseHelper.h"
#include "dictionaries/TK_Dictionary.h"

#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "tests/dictionaries/CodeStrings_fixture.h"

#include <gtest/gtest.h>

class CodeStringsTest : public CodeStringsFixture {
protected:
    // The loops use the returned pointer without a check, so a table row may only name a
    // descriptor that the fixture has registered.
    TKClass_Dictionary* Dictionary(const char* descriptor)
    {
        return Registration.Dictionaries.value(QString::fromLatin1(descriptor));
    }
};

TEST_F(CodeStringsTest, FieldCheckReportsTheFirstErrorWithPositionAndLength)
{
    struct TCase {
        const char* Descriptor;
        QString Content;
        // 0 means no limit. The limit itself is still allowed: eleven characters pass with 11 and
        // fail with 10.
        qint32 MaxFieldLen;
        bool SEP;
        // Field number used for codes without a prefix. With 0 such a code is not checked, so "Q"
        // passes; with 2 it is looked up and fails.
        qint32 SEPDefWB;
        qint32 Error;   // 0: valid
        // Index from 0. "G,Qx" fails at 2, where Qx begins; "G;S;G" fails at 3, the second
        // divider.
        qint32 Start;
        // 0 where the error is a position, such as a bracket or divider; otherwise the length of
        // the faulty part. "P:10YR4" gives 6 for "P:10YR", while "F:10XR4" gives all 7 characters.
        qint32 Length;
    };
    // Only the first error is reported, so a row can show just one. A missing closing bracket is
    // reported at the last opening one: "(G,(S)" gives 3, not 0. The number after a colon code or
    // in the brackets of a parenthesis code may have a decimal point, and "gw(2,5 m)" shows that a
    // comma and a unit are accepted there too.
    const TCase cases[] = {
        {"GEOL", "", 0, false, 0, 0, 0, 0},
        {"GEOL", "G;S", 0, false, 0, 0, 0, 0},
        {"GEOL", "G,S,G,S,G,S", 10, false, 0, 8894, 0, 11},
        {"GEOL", "G,S,G,S,G,S", 11, false, 0, 0, 0, 0},
        // Delimiters at the ends; the main delimiter ";" may end the field, once.
        {"GEOL", ",G", 0, false, 0, 1853, 0, 0},
        {"GEOL", "(G)", 0, false, 0, 0, 0, 0},
        {"GEOL", "-G", 0, false, 0, 0, 0, 0},
        {"GEOL", "G,", 0, false, 0, 1853, 1, 0},
        {"GEOL", "G;", 0, false, 0, 0, 0, 0},
        {"GEOL", "G=", 0, false, 0, 0, 0, 0},
        {"GEOL", "G;S;G", 0, false, 0, 1855, 3, 0},
        // Colon codes need a number.
        {"GEOL", "k", 0, false, 0, 1849, 0, 1},
        {"GEOL", "k,G", 0, false, 0, 1849, 0, 1},
        {"GEOL", "k:x", 0, false, 0, 1849, 2, 1},
        {"GEOL", "k:", 0, false, 0, 1849, 2, 0},
        {"GEOL", "k:2.5,G", 0, false, 0, 0, 0, 0},
        // Parenthesis codes need a depth.
        {"GEOL", "gw(2.5)", 0, false, 0, 0, 0, 0},
        {"GEOL", "gw(2,5 m),G", 0, false, 0, 0, 0, 0},
        {"GEOL", "gw(x)", 0, false, 0, 1856, 0, 2},
        {"GEOL", "gw,G", 0, false, 0, 1856, 0, 2},
        {"GEOL", "gw(2.5", 0, false, 0, 1851, 2, 0},
        // Brackets.
        {"GEOL", "G)", 0, false, 0, 1850, 0, 0},
        {"GEOL", "(G", 0, false, 0, 1851, 0, 0},
        {"GEOL", "(G,(S)", 0, false, 0, 1851, 3, 0},
        {"GEOL", "(G,(S))", 0, false, 0, 0, 0, 0},
        // Plain texts.
        {"GEOL", "'abc", 0, false, 0, 1847, 0, 4},
        {"GEOL", "'ab'G", 0, false, 0, 1848, 4, 0},
        {"GEOL", "'ab',G", 0, false, 0, 0, 0, 0},
        // Codes, numbers, quantifiers and split numbers.
        {"GEOL", "Q", 0, false, 0, 1857, 0, 1},
        {"GEOL", "G,Qx", 0, false, 0, 1857, 2, 2},
        {"GEOL", "12,G", 0, false, 0, 0, 0, 0},
        {"GEOL", "S!,G?,u2", 0, false, 0, 0, 0, 0},
        // SEP: only fields 4 .. 12 are checked, with the prefix in the length.
        {"YKSTRAT", "P:S,P:Q", 0, true, 0, 1857, 4, 3},
        {"YKSTRAT", "(P:S;P:G)", 0, true, 0, 1854, 4, 0},
        {"YKSTRAT", "(P:S,P:G)", 0, true, 0, 0, 0, 0},
        {"YKSTRAT", "Q", 0, true, 0, 0, 0, 0},
        {"YKSTRAT", "Q", 0, true, 2, 1857, 0, 1},
        {"YKSTRAT", "Mu", 0, true, 1, 0, 0, 0},
        // The colour field takes colour notations without lookup and concatenated colours.
        {"YKSTRAT", "F:10YR4", 0, true, 0, 0, 0, 0},
        {"YKSTRAT", "F:hbr", 0, true, 0, 0, 0, 0},
        {"YKSTRAT", "F:10XR4", 0, true, 0, 1857, 0, 7},
        // The P field splits the 4 off as a number.
        {"YKSTRAT", "P:10YR4", 0, true, 0, 1857, 0, 6},
        // Concatenated codes.
        {"KOMB", "ts,t", 0, false, 0, 0, 0, 0},
        {"KOMB", "tx", 0, false, 0, 1857, 0, 2},
        {"KOMB", "12", 0, false, 0, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        // Created for each row, so neither settings nor errors of one row reach the next.
        TTK_ValidInfo info;
        info.MaxFieldLen = c.MaxFieldLen;
        info.LayerSEPCombat = c.SEP;
        info.LayerSepDefWB = c.SEPDefWB;
        const bool valid = Dictionary(c.Descriptor)->SYNTAX_CheckField(c.Content, info);
        const std::string label = std::string(c.Descriptor) + " " + c.Content.toStdString();
        // The return value and the error number have to agree. Start and length are compared for
        // valid rows too and must then be 0.
        EXPECT_EQ(valid, c.Error == 0) << label;
        EXPECT_EQ(info.ErrorNumber, c.Error) << label;
        EXPECT_EQ(info.ErrorStart, c.Start) << label;
        EXPECT_EQ(info.ErrorLength, c.Length) << label;
    }
}

TEST_F(CodeStringsTest, FieldCheckMessagesNameTheDelimiterAndTheLimit)
{
    TTK_ValidInfo info;
    EXPECT_FALSE(Geol->SYNTAX_CheckField(QStringLiteral("G;S;G"), info));
    // The character is kept apart from the error number because the message text names it.
    EXPECT_EQ(info.ErrorChar, QChar(u';'));
    EXPECT_EQ(info.ValidMessageByErrorNumber(), QStringLiteral("The divider ; may only be used once in this field!"));

    // Starts again from default values, so the error and character of the first check are gone.
    info = TTK_ValidInfo();
    info.MaxFieldLen = 2;
    EXPECT_FALSE(Geol->SYNTAX_CheckField(QStringLiteral("G,S"), info));
    EXPECT_EQ(info.ValidMessageByErrorNumber(),
              QStringLiteral("The length of the data field exceeds the maximum length of 2 characters."));
}

TEST_F(CodeStringsTest, FieldCheckWithClassDataThatSelectNothing)
{
    TTK_ValidInfo info;
    // The part after the tab is the class data to select by. No class matches it, so no code is
    // allowed.
    info.DictionaryClass = QStringLiteral("U\tNOCLASS");
    EXPECT_FALSE(Geol->SYNTAX_CheckField(QStringLiteral("G"), info));
    // "G" is a valid code without a class, as the table above shows. Here it counts as unknown,
    // and ErrorEmptyClass tells this case from a mistyped code.
    EXPECT_EQ(info.ErrorNumber, 1857);
    EXPECT_TRUE(info.ErrorEmptyClass);
}

TEST_F(CodeStringsTest, ConcatenatedCodesStayWithinTheClassData)
{
    TKClass_DictionaryTreeNode* clays =
        Komb->DictionaryTree()->RootNode()->GetChildNodes()->AddNode(dicttn_class, QStringLiteral("Tone"));
    // The check below selects the class by these data, not by the node name "Tone".
    clays->SetNodeData(QStringLiteral("TON"));
    // The only code in the class; s exists in the dictionary but stays outside.
    clays->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("t"));
    TTK_ValidInfo info;
    info.DictionaryClass = QStringLiteral("U\tTON");
    // "tt" is put together from t twice, so each of its parts is in the class.
    EXPECT_TRUE(Komb->SYNTAX_CheckField(QStringLiteral("tt,t"), info));
    // The first t passes; "ts" at index 2 fails because its part s is not in the class.
    EXPECT_FALSE(Komb->SYNTAX_CheckField(QStringLiteral("t,ts"), info));
    EXPECT_EQ(info.ErrorNumber, 1857);
    EXPECT_EQ(info.ErrorStart, 2);
    EXPECT_FALSE(Komb->SYNTAX_CheckField(QStringLiteral("s"), info));
    // Without class data the whole dictionary counts again, so the string that just failed passes.
    info.DictionaryClass.clear();
    EXPECT_TRUE(Komb->SYNTAX_CheckField(QStringLiteral("t,ts"), info));
}

TEST_F(CodeStringsTest, LongTextCheck)
{
    TTK_ValidInfo info;
    // The text is compared with the long texts of the codes, not with the codes; the second
    // argument allows free entry.
    EXPECT_TRUE(Geol->SYNTAX_CheckLong(QStringLiteral("Kies"), false, info));
    EXPECT_EQ(info.ErrorNumber, 0);

    EXPECT_FALSE(Geol->SYNTAX_CheckLong(QStringLiteral("Kiesel"), false, info));
    EXPECT_EQ(info.ErrorNumber, 1866);
    EXPECT_EQ(info.ErrorStart, 0);
    // The error covers the whole text, since a long text is not split into parts.
    EXPECT_EQ(info.ErrorLength, 6);
    // Matched exactly.
    EXPECT_FALSE(Geol->SYNTAX_CheckLong(QStringLiteral("kies"), false, info));

    // Free entry allowed, or nothing entered.
    EXPECT_TRUE(Geol->SYNTAX_CheckLong(QStringLiteral("Kiesel"), true, info));
    EXPECT_TRUE(Geol->SYNTAX_CheckLong(QString(), false, info));
    // "Kiesel" left the length 6 in this same object, so it must have been cleared by now.
    EXPECT_EQ(info.ErrorLength, 0);

    info.MaxFieldLen = 3;
    // "Kies" is a known text, yet its four characters exceed the limit of 3.
    EXPECT_FALSE(Geol->SYNTAX_CheckLong(QStringLiteral("Kies"), false, info));
    EXPECT_EQ(info.ErrorNumber, 8894);
    EXPECT_EQ(info.ErrorLength, 4);
}

TEST_F(CodeStringsTest, TranslatesCodeStrings)
{
    using K = TWB_WhatText;
    const TTranslateOptions none;
    // Puts a blank after a divider between two texts, but none after a divider at the end: "G;S,"
    // becomes "Kies; Sand,".
    const TTranslateOptions blanks(tlo_AppendBlanks);
    // Keeps only texts written in quotes; a string without them gives an empty result.
    const TTranslateOptions onlyLong(tlo_OnlyKlarTexte);
    struct TCase {
        const char* Descriptor;
        QString Content;
        // 0 is the default language. A code that has no text in the chosen language is copied, so
        // "G,S" in language 2 gives "gravel,S".
        quint16 Language;
        K TXWhat;
        TTranslateOptions Options;
        bool SEP;
        // As in the field check, 0 leaves a code without prefix out, here with an empty result; 2
        // makes "S" give "Sand".
        qint32 SEPDefWB;
        QString Expected;
    };
    // Dividers are not simply copied: "G,,S" keeps one comma, "G=S" joins the texts directly, and
    // R turns the comma after it into a blank. In "st=" only the last code takes its adjective
    // form, after the plain text of s. Language 2 shows none, so the "=" stays in the result.
    const TCase cases[] = {
        {"GEOL", "G,S", 0, K::Klartext, none, false, 0, "Kies,Sand"},
        {"GEOL", "G,S", 0, K::Klartext, blanks, false, 0, "Kies, Sand"},
        {"GEOL", "G;S,", 0, K::Klartext, blanks, false, 0, "Kies; Sand,"},
        {"GEOL", "G,S   ", 0, K::SEP, none, false, 0, "Kies,Sand"},
        {"GEOL", "   ", 0, K::Klartext, none, false, 0, ""},
        // Another language; a code without a text there is copied.
        {"GEOL", "G,S", 2, K::Klartext, none, false, 0, "gravel,S"},
        {"GEOL", "G,,S", 0, K::Klartext, none, false, 0, "Kies,Sand"},
        // Quantifiers: the entry with "!" is taken, else the quantifier follows.
        {"GEOL", "S!", 0, K::Klartext, none, false, 0, "Sand sicher"},
        {"GEOL", "G!", 0, K::Klartext, none, false, 0, "Kies!"},
        // Numbers: "$TRCODE" texts in front, norm extensions behind.
        {"GEOL", "u2", 0, K::Klartext, none, false, 0, "schwach schluffig"},
        {"GEOL", "u3,G", 0, K::Klartext, none, false, 0, "stark schluffig,Kies"},
        {"GEOL", "u2", 0, K::DIN, none, false, 0, "u'"},
        {"GEOL", "S3", 0, K::DIN, none, false, 0, QStringLiteral("s") + QChar(0x0304)},
        {"GEOL", "ab3", 0, K::DIN, none, false, 0, QStringLiteral("a") + QChar(0x035E) + u'b'},
        {"GEOL", "G", 0, K::DIN, none, false, 0, "G"},
        // "-" and "+" by their parameters.
        {"GEOL", "G-S", 0, K::Klartext, none, false, 0, "Kies bis Sand"},
        {"GEOL", "G-S", 2, K::Klartext, none, false, 0, "gravel to S"},
        {"GEOL", "G-S", 0, K::DIN, none, false, 0, "G-s"},
        {"GEOL", "G+S", 0, K::Klartext, none, false, 0, "Kies und Sand"},
        {"KOMB", "t-s", 0, K::Klartext, none, false, 0, "ton-sand"},
        // Unknown codes as they stand, with their number.
        {"GEOL", "Qx,G", 0, K::Klartext, none, false, 0, "Qx,Kies"},
        {"GEOL", "Qx2", 0, K::Klartext, none, false, 0, "Qx2"},
        // Plain texts; only the long texts.
        {"GEOL", "'frei text',G", 0, K::Klartext, none, false, 0, "frei text,Kies"},
        {"GEOL", "'frei',G,'mehr'", 0, K::Klartext, onlyLong, false, 0, "frei,mehr"},
        {"GEOL", "'frei',G", 0, K::Klartext, onlyLong, false, 0, "frei"},
        {"GEOL", "G,S", 0, K::Klartext, onlyLong, false, 0, ""},
        // Brackets, "=" and the remove-separator option.
        {"GEOL", "G(S)", 0, K::Klartext, none, false, 0, "Kies (Sand)"},
        {"GEOL", "G=S", 0, K::Klartext, none, false, 0, "KiesSand"},
        {"GEOL", "R,G", 0, K::Klartext, none, false, 0, "Rest Kies"},
        {"GEOL", "R(G)", 0, K::Klartext, none, false, 0, "Rest (Kies)"},
        // Concatenated codes, in language 5 joined by "-"; the adjective form before "=".
        {"KOMB", "ts", 0, K::Klartext, none, false, 0, "tonsand"},
        {"KOMB", "ts", 5, K::Klartext, none, false, 0, "glina-pesok"},
        {"KOMB", "t,s", 0, K::Klartext, none, false, 0, "ton,sand"},
        {"KOMB", "s=", 0, K::Klartext, none, false, 0, QStringLiteral("s") + QChar(0xE4) + QStringLiteral("ndlich")},
        {"KOMB", "st=", 0, K::Klartext, none, false, 0, QStringLiteral("sandt") + QChar(0xF6) + QStringLiteral("nlich")},
        {"KOMB", "st=", 2, K::Klartext, none, false, 0, "sandclay="},
        {"KOMB", "xq", 0, K::Klartext, none, false, 0, "xq"},
        // SEP fields; without a default field a code without prefix gives nothing.
        {"YKSTRAT", "S:Mu,P:S", 0, K::Klartext, none, true, 0, "Mutterboden,Sand"},
        {"YKSTRAT", "Mu", 0, K::Klartext, none, true, 0, ""},
        {"YKSTRAT", "S", 0, K::Klartext, none, true, 2, "Sand"},
        {"YKSTRAT", "Mu", 0, K::Klartext, none, false, 0, "Mutterboden"},
        {"YKSTRAT", "G:x", 0, K::Klartext, none, true, 0, "x"},
        {"YKSTRAT", "F:hbr,S:Mu", 0, K::Klartext, none, true, 0, "hellbraun,Mutterboden"},
    };
    // The language is part of the failure text because some contents occur in several languages.
    for (const TCase& c : cases)
        EXPECT_EQ(Dictionary(c.Descriptor)->TRANSLATE_Content(c.Content, c.Language, c.TXWhat, c.Options, c.SEP, c.SEPDefWB),
                  c.Expected)
            << c.Descriptor << " " << c.Content.toStdString() << " language " << c.Language;
}

TEST_F(CodeStringsTest, InterfaceTranslationAndRecodingGiveTheDictionaryResults)
{
    // The descriptor is found regardless of case: the dictionary is registered as "GEOL".
    IKolvexDictionary* dictionary = GetDictionaryByDescriptor(QStringLiteral("geol"));
    // Stops the test on a mismatch, because the pointer is used right below.
    ASSERT_EQ(dictionary, static_cast<IKolvexDictionary*>(Geol));
    // The argument order differs from the class method: here the default field and the SEP flag
    // come before the options, and the text kind is last.
    EXPECT_EQ(dictionary->TRANSLATE_Content(QStringLiteral("G,S"), 2, 0, false, tlo_AppendBlanks, TTranslateTextKind::Klartext),
              QStringLiteral("gravel, S"));
    // Language 0 and default field 2; the field number is what lets the "S" without prefix be
    // translated.
    EXPECT_EQ(Strat->TRANSLATE_Content(QStringLiteral("S"), 0, 2, true, {}, TTranslateTextKind::Klartext),
              QStringLiteral("Sand"));
    // S is replaced by SA; G has no replacement and stays.
    EXPECT_EQ(dictionary->RecodeInputCodes(QStringLiteral("S,G"), false, 0), QStringLiteral("SA,G"));
    EXPECT_EQ(Strat->RecodeInputCodes(QStringLiteral("S"), true, 2), QStringLiteral("SAND"));
    // The short form: default language, no SEP.
    EXPECT_EQ(Strat->TRANSLATE_Content(QStringLiteral("Mu"), TWB_WhatText::Klartext, {}), QStringLiteral("Mutterboden"));
}

TEST_F(CodeStringsTest, RecodesCodesAndKeepsEverythingElse)
{
    struct TCase {
        const char* Descriptor;
        QString Content;
        bool SEP;
        // Decides about codes without a prefix: "S" stays as it is with 0, while in "P:u2,S" with
        // 2 it becomes SAND.
        qint32 SEPDefWB;
        QString Expected;
    };
    // Only codes with a replacement change. Quoted texts, quantifiers, numbers, brackets, dividers
    // and unknown codes come out as entered, and a quote that is never closed does not stop the
    // codes before it: "S,'open" gives "SA,'open".
    const TCase cases[] = {
        {"GEOL", "", false, 0, ""},
        {"GEOL", "S,G", false, 0, "SA,G"},
        {"GEOL", "'frei',S", false, 0, "'frei',SA"},
        {"GEOL", "S!;u2", false, 0, "SA!;u2"},
        {"GEOL", "k:1.5", false, 0, "k:1.5"},
        {"GEOL", "(S),Qx", false, 0, "(SA),Qx"},
        {"GEOL", "S,'open", false, 0, "SA,'open"},
        {"YKSTRAT", "S:Mu-A,P:S", true, 0, "S:Mu-A,P:SAND"},
        {"YKSTRAT", "P:u2,S", true, 2, "P:u2,SAND"},
        {"YKSTRAT", "S", true, 0, "S"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Dictionary(c.Descriptor)->EDIT_RecodeCodes(c.Content, c.SEP, c.SEPDefWB), c.Expected)
            << c.Content.toStdString();
}

TEST_F(CodeStringsTest, GroundwaterLevel)
{
    struct TCase {
        QString Content;
        bool Result;
        // A leading plus turns the sign: "+1,5" gives -1.5, while "2.0" without a sign stays
        // positive. Both comma and point are read as decimal sign.
        double ALG;
        qint32 DrawType;
        // -1 stands for no colour and is also set when the reading fails.
        qint32 DrawColor;
        // Filled for a groundwater code even when its depth is missing or unreadable; empty for
        // another code such as G.
        QString KlarText;
        // What follows the number in the brackets, with "/" turned into a carriage return:
        // "m/unter GOK" becomes two lines.
        QString ZusText;
        // Code and brackets as entered, without the rest of the content: "gwa(2.0),G" gives
        // "gwa(2.0)".
        QString Gesamtangabe;
    };
    const TCase cases[] = {
        {"gw(+1,5 m/unter GOK)", true, -1.5, 11, -1, "Grundwasser", QStringLiteral("m\runter GOK"), "gw(+1,5 m/unter GOK)"},
        {"gwa(2.0),G", true, 2.0, 12, 0xFF, "Grundwasser angebohrt", "", "gwa(2.0)"},
        {"gw(x)", false, 0.0, 0, -1, "Grundwasser", "", "gw(x)"},
        {"gw", false, 0.0, 0, -1, "Grundwasser", "", "gw"},
        {"G(1)", false, 0.0, 0, -1, "", "", ""},
    };
    for (const TCase& c : cases) {
        TDictionaryParseHelper cutter(c.Content, Geol);
        // Has to come before the translation, which works on the code the cutter has just cut off.
        cutter.NextCut(QStringLiteral("GEOL"), false, 0);
        double alg = 0.0;
        qint32 drawType = 0;
        // 7 and the "old" texts are values that no row expects, so the call has to overwrite them
        // even when it returns false.
        qint32 drawColor = 7;
        QString klarText = QStringLiteral("old");
        QString zusText = QStringLiteral("old");
        QString gesamt = QStringLiteral("old");
        const std::string label = c.Content.toStdString();
        EXPECT_EQ(Geol->TRANSLATE_GroundWater(0, cutter, alg, drawType, drawColor, klarText, zusText, gesamt), c.Result)
            << label;
        EXPECT_DOUBLE_EQ(alg, c.ALG) << label;
        EXPECT_EQ(drawType, c.DrawType) << label;
        EXPECT_EQ(drawColor, c.DrawColor) << label;
        EXPECT_EQ(klarText, c.KlarText) << label;
        EXPECT_EQ(zusText, c.ZusText) << label;
        EXPECT_EQ(gesamt, c.Gesamtangabe) << label;
    }
    // The bracket text is taken out of the cutter's rest.
    TDictionaryParseHelper cutter(QStringLiteral("gwa(2.0),G"), Geol);
    // Cuts off "gwa"; its brackets are still in the rest at this point.
    cutter.NextCut(QStringLiteral("GEOL"), false, 0);
    double alg = 0.0;
    qint32 drawType = 0;
    qint32 drawColor = 0;
    QString texts[3];
    ASSERT_TRUE(Geol->TRANSLATE_GroundWater(0, cutter, alg, drawType, drawColor, texts[0], texts[1], texts[2]));
    // The divider stays, so the next cut can go on with ",G".
    EXPECT_EQ(cutter.ActContent(), QStringLiteral(",G"));
}

namespace {

// Test parser that writes each call with its arguments into a list, so a test can see what reached
// it, in which order, and what did not.
class TRecordingSEP3 : public IKolvexSEP3CodeStrings {
public:
    bool CheckSyntax(const QString& Content, const QString& Descriptor, bool KA4, TTK_ValidInfo& ValidInfo) override
    {
        // The flag is written as 0 or 1.
        Calls.append(QStringLiteral("check %1 %2 %3").arg(Content, Descriptor).arg(KA4));
        // Also sets 0 for good content, which overwrites an error left in a reused object.
        ValidInfo.ErrorNumber = Content == QLatin1String("bad") ? 1857 : 0;
        return ValidInfo.ErrorNumber == 0;
    }
    QString Translate(const QString& Content, const QString& Descriptor, bool KA4, bool AppendBlanks,
                      TWB_WhatText TXWhat, quint16 LanguageID) override
    {
        Calls.append(QStringLiteral("translate %1 %2 %3 %4 %5 %6")
                         .arg(Content, Descriptor)
                         .arg(KA4)
                         .arg(AppendBlanks)
                         .arg(int(TXWhat))
                         .arg(LanguageID));
        // A fixed text that does not depend on the input, so finding it in a result proves that
        // the parser's answer was passed on.
        return QStringLiteral("sep3 text");
    }
    QStringList Calls;
};

} // namespace

TEST_F(CodeStringsTest, SEP3StringsGoToTheParseTree)
{
    // Without the parse tree nothing passes and nothing is translated.
    ASSERT_EQ(KolvexSEP3CodeStrings(), nullptr);
    TTK_ValidInfo info;
    // Fails without an error number: nothing has examined the string, so there is no syntax error
    // to report.
    EXPECT_FALSE(Sep3->SYNTAX_CheckSEP3KA4(QStringLiteral("^u"), info));
    EXPECT_EQ(info.ErrorNumber, 0);
    // Empty content passes even with no parser installed.
    EXPECT_TRUE(Sep3->SYNTAX_CheckSEP3KA4(QString(), info));
    EXPECT_EQ(Sep3->TRANSLATE_Content(QStringLiteral("^u"), 0, TWB_WhatText::Klartext, {}, false, 0), QString());
    // The field check leaves SEP3 strings to the parse tree.
    EXPECT_TRUE(Sep3->SYNTAX_CheckField(QStringLiteral("^u"), info));
    // The length is checked before the parse tree is asked.
    info.MaxFieldLen = 1;
    // Two characters against a limit of 1; the length error appears although there is no parser.
    EXPECT_FALSE(Sep3->SYNTAX_CheckSEP3KA4(QStringLiteral("^u"), info));
    EXPECT_EQ(info.ErrorNumber, 8894);
    EXPECT_EQ(info.ErrorLength, 2);
    // With the limit still at 1, the checks below would fail on length and never reach the parser.
    info.MaxFieldLen = 0;

    TRecordingSEP3 parser;
    // The address of a local object is installed, so it must be taken out again before this test
    // ends.
    InstallKolvexSEP3CodeStrings(&parser);
    EXPECT_TRUE(Sep3->SYNTAX_CheckSEP3KA4(QStringLiteral("^u"), info));
    EXPECT_FALSE(Sep3->SYNTAX_CheckSEP3KA4(QStringLiteral("bad"), info));
    EXPECT_EQ(info.ErrorNumber, 1857);
    // The two blanks at the end are cut off before the parser is called: the list below shows
    // "^u".
    EXPECT_EQ(Sep3->TRANSLATE_Content(QStringLiteral("^u  "), 2, TWB_WhatText::DIN, tlo_AppendBlanks, false, 0),
              QStringLiteral("sep3 text"));
    // Gives an empty result without asking the parser, which is why the list below holds only one
    // translation.
    EXPECT_EQ(Sep3->TRANSLATE_Content(QStringLiteral("^u"), 2, TWB_WhatText::DIN, tlo_OnlyKlarTexte, false, 0), QString());
    // Restores the state that this test asserts at its start.
    InstallKolvexSEP3CodeStrings(nullptr);
    // For the translation the numbers mean: KA4 off, blanks on, text kind DIN as 0, language 2.
    // The checks made before the parser was installed are not in the list.
    EXPECT_EQ(parser.Calls, (QStringList{"check ^u SEPDREI 0", "check bad SEPDREI 0", "translate ^u SEPDREI 0 1 0 2"}));
}
