/*
 * Runs EDIT_QueryDict and the query hook for edit controls against the soil dictionary, with a
 * callback standing in for the modal dialog. A test fills a TDictionaryQueryHelper or an edit,
 * sets Answer or Cancel, and then makes the call. It then compares two sides: what the callback
 * recorded as shown, and what was written back as text, cursor, field data and change flag. Answer
 * and Cancel are read while the query runs, so they must be set before it.
 */
#include "dictionaries/frames/DictionaryEditQuery.h"

#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/K3_TC.h"
#include "tests/dictionaries/TK_Dictionary_fixture.h"
#include "ui/controls/KVEdit.h"

#include <gtest/gtest.h>

namespace DictionaryEditQuery_test {
namespace {

// The registration holds the soil dictionary under "BODEN".
class TSoilRegistration final : public IKolvexDictionaryRegistration {
public:
    // The comparison ignores case, so "boden" finds the dictionary too. Any other descriptor gives
    // null, which is how the last test reaches the path for an unknown dictionary.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor.compare(QStringLiteral("BODEN"), Qt::CaseInsensitive) == 0 ? Dictionary : nullptr;
    }
    IKolvexDictionary* Dictionary = nullptr;   // not owned
};

// The soil dictionary (delimiters ",-", definition delimiter ","), the dialog replaced by a
// double that records what it was shown and answers with Answer (Cancel when Cancel is set).
class DictionaryEditQueryTest : public SoilDictionaryFixture {
protected:
    void SetUp() override
    {
        SoilDictionaryFixture::SetUp();
        // The lambda keeps a pointer to this fixture object, so it may stay installed only as long
        // as the test object lives.
        SetSearchDictionaryCodeProc([this](const TKClass_Dictionary* dictionary, const QString& codes,
                                           const QString& translation, const QString& group, const QString& classData,
                                           TSIDOptions options, QString& result) {
            ++Calls;
            ShownDictionary = dictionary;
            ShownCodes = codes;
            ShownTranslation = translation;
            ShownGroup = group;
            ShownClass = classData;
            ShownOptions = options;
            // The answer is written even when Cancel is set. A cancelled query therefore returns
            // false with a filled result, and the cancel test can show that the caller ignores
            // that text.
            result = Answer;
            return !Cancel;
        });
    }
    void TearDown() override
    {
        // The empty function drops the lambda before the fixture goes away; otherwise a later
        // query would call into a destroyed test object.
        SetSearchDictionaryCodeProc({});
        SoilDictionaryFixture::TearDown();
    }

    int Calls = 0;
    const TKClass_Dictionary* ShownDictionary = nullptr;
    QString ShownCodes;
    QString ShownTranslation;
    QString ShownGroup;
    QString ShownClass;
    TSIDOptions ShownOptions;
    QString Answer;
    bool Cancel = false;
};

// One row holds the state before the query, the answer of the dialog and the expected state after
// it; the members ending in 2 are the values written back.
struct TQueryCase {
    const char* Name;
    TVAL_InpFldType Type;
    TSIDOptions Options;
    const char* Text;
    int SelStart;
    int SelLength;
    const char* FieldData;
    const char* Answer;
    // Expected.
    const char* ShownCodes;
    const char* Text2;
    int SelStart2;
    const char* FieldData2;
    bool MultiChanged;
};

TEST_F(DictionaryEditQueryTest, TheChoiceComesBackByInputType)
{
    // The cursor decides where the delimiter goes. With "S,T" and the cursor at 1, the answer "U"
    // is put in as ",U", giving "S,U,T" with the cursor at 3. At the start of "S" the delimiter
    // follows the code instead, giving "U,S" with the cursor at 2. Behind an existing delimiter,
    // as in "S,", no second one is added. The first row also shows that trailing blanks are cut
    // before the dialog sees the codes: "T  " is shown as "T".
    const TQueryCase cases[] = {
        // One code: it becomes text and field content, the cursor behind it.
        {"single code", TVQC_Single, {}, "T  ", 1, 0, "", "S", "T", "S", 1, "S", false},
        // One long text: the code of the text is stored; a text without code stores nothing.
        {"single long", TVQK_Single, {}, "Ton", 0, 0, "T", "Sand", "T", "Sand", 4, "S", false},
        {"single long unknown", TVQK_SingleNorm, {}, "Ton", 0, 0, "T", "Nix", "T", "Nix", 3, "", false},
        // Several long texts: the codes are stored, the text is the translation or the codes.
        {"multi long translated", TVQK_Multi, sido_TranslateResultToLong, "Ton", 0, 0, "T", "S,U", "T",
         "Sand, Schluff", 0, "S,U", true},
        {"multi long plain", TVQK_Multi, {}, "Ton", 1, 0, "T", "S,U", "T", "S,U", 1, "S,U", true},
        // Codes typed in: inserted at the cursor with the definition delimiter before them.
        {"insert at end", TVQC_Multi, {}, "S", 1, 0, "", "U", "S", "S,U", 3, "S,U", false},
        {"insert after delimiter", TVQC_Multi, {}, "S,", 2, 0, "", "U", "S,", "S,U", 3, "S,U", false},
        {"insert inside", TVQC_Multi, {}, "S,T", 1, 0, "", "U", "S,T", "S,U,T", 3, "S,U,T", false},
        {"insert at start", TVQC_Multi, {}, "S", 0, 0, "", "U", "S", "U,S", 2, "U,S", false},
        {"insert into empty", TVQC_Multi, {}, "", 0, 0, "", "U", "", "U", 1, "U", false},
        // A selection of the whole text is replaced.
        {"replace all", TVQC_Multi, {}, "S,T", 0, 3, "", "U", "S,T", "U", 1, "U", false},
    };
    for (const TQueryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // All rows share one fixture object, so the counter starts again for each row.
        Calls = 0;
        Answer = QString::fromUtf8(c.Answer);
        // A fresh helper for each row keeps a change flag or field content from carrying over into
        // the next one.
        TDictionaryQueryHelper query;
        query.EditText = QString::fromUtf8(c.Text);
        query.EditSelStart = c.SelStart;
        query.EditSelLength = c.SelLength;
        query.InpFldType = c.Type;
        query.SIDOptions = c.Options;
        query.FieldData = QString::fromUtf8(c.FieldData);
        query.IGrp = QStringLiteral("grp");
        query.IClass = QStringLiteral("U\tSAND");
        ASSERT_TRUE(EDIT_QueryDict(Soil.get(), query));
        EXPECT_EQ(Calls, 1);
        EXPECT_EQ(ShownDictionary, Soil.get());
        EXPECT_EQ(ShownCodes, QString::fromUtf8(c.ShownCodes));
        EXPECT_EQ(ShownGroup, QStringLiteral("grp"));
        EXPECT_EQ(ShownClass, QStringLiteral("U\tSAND"));
        EXPECT_EQ(query.EditText, QString::fromUtf8(c.Text2));
        // Rows of type TVQK_Multi with a changed result are left out of the cursor check, so their
        // SelStart2 is not compared.
        if (!c.MultiChanged || c.Type != TVQK_Multi) {
            EXPECT_EQ(query.EditSelStart, c.SelStart2);
            EXPECT_EQ(query.EditSelLength, 0);
        }
        // For code types the field data equals the new text. For long types it holds codes, so
        // "Sand" is stored as "S", and the unknown "Nix" empties a field that held "T".
        EXPECT_EQ(query.FieldData, QString::fromUtf8(c.FieldData2));
        EXPECT_EQ(query.QK_MultiChanged, c.MultiChanged);
    }
}

TEST_F(DictionaryEditQueryTest, TheDialogGetsTheOptionsOfTheInputTypeAndTheShownText)
{
    Answer = QStringLiteral("S");
    // Given is what the caller passes and Shown is what the dialog must receive. Options of the
    // caller are kept, long types add sido_GetLong, and TVQK_Multi adds sido_EditMultiLong as
    // well.
    struct TOptionCase {
        TVAL_InpFldType Type;
        TSIDOptions Given;
        TSIDOptions Shown;
    };
    const TOptionCase cases[] = {
        {TVQC_Single, {}, {}},
        {TVQC_Multi, sido_DisableTreeSearch, sido_DisableTreeSearch},
        {TVQK_Single, {}, sido_GetLong},
        {TVQK_SingleNorm, {}, sido_GetLong},
        {TVQK_Multi, sido_TranslateResultToLong, sido_GetLong | sido_EditMultiLong | sido_TranslateResultToLong},
    };
    for (const TOptionCase& c : cases) {
        SCOPED_TRACE(int(c.Type));
        TDictionaryQueryHelper query;
        // The edit text and the field data differ on purpose: the codes recorded by the double
        // tell which of the two was passed on. The trailing blanks must be gone in either case.
        query.EditText = QStringLiteral("S,T  ");
        query.FieldData = QStringLiteral("U");
        query.InpFldType = c.Type;
        query.SIDOptions = c.Given;
        ASSERT_TRUE(EDIT_QueryDict(Soil.get(), query));
        EXPECT_EQ(ShownOptions, c.Shown);
        if (c.Shown.testFlag(sido_GetLong)) {
            // Long texts: the stored codes go in, the edit's text is shown.
            EXPECT_EQ(ShownCodes, QStringLiteral("U"));
            EXPECT_EQ(ShownTranslation, QStringLiteral("S,T"));
        } else {
            // Codes: the edit's codes go in, their translation is shown.
            EXPECT_EQ(ShownCodes, QStringLiteral("S,T"));
            EXPECT_EQ(ShownTranslation, Soil->TRANSLATE_Content(QStringLiteral("S,T"), 0, TWB_WhatText::Klartext,
                                                                tlo_AppendBlanks, false, 0));
            // The expected text comes from the dictionary itself, so without this check two empty
            // translations would also count as equal.
            EXPECT_FALSE(ShownTranslation.isEmpty());
        }
    }
}

TEST_F(DictionaryEditQueryTest, CancelChangesNothing)
{
    Cancel = true;
    Answer = QStringLiteral("U");
    TDictionaryQueryHelper query;
    query.EditText = QStringLiteral("S");
    query.EditSelStart = 1;
    query.InpFldType = TVQK_Multi;
    query.FieldData = QStringLiteral("S");
    // The flag starts as true, so finding it true afterwards shows that a cancelled query does not
    // reset it.
    query.QK_MultiChanged = true;
    EXPECT_FALSE(EDIT_QueryDict(Soil.get(), query));
    EXPECT_EQ(query.EditText, QStringLiteral("S"));
    EXPECT_EQ(query.EditSelStart, 1);
    EXPECT_EQ(query.FieldData, QStringLiteral("S"));
    EXPECT_TRUE(query.QK_MultiChanged);
    // Without a dictionary the dialog is not shown.
    Cancel = false;
    // Cancel is off again, so the false result comes from the missing dictionary. Calls still
    // being 1 shows that only the cancelled query reached the dialog.
    EXPECT_FALSE(EDIT_QueryDict(nullptr, query));
    EXPECT_EQ(Calls, 1);
}

TEST_F(DictionaryEditQueryTest, ASEP3DictionaryGetsNoDelimiter)
{
    // The delimiters are ",-" as in the soil dictionary, so the difference comes from the SEP3
    // option: "S" with "U" behind it becomes "SU" with the cursor at 2, where the soil dictionary
    // gives "S,U" and 3.
    auto sep3 = NewDictionary(QStringLiteral("SEP3"), 1, DictionaryOptions::SEP3);
    sep3->PrepareEmptyDictionary(QStringLiteral("SEP3"), QStringLiteral("Sep"), QStringLiteral(",-"),
                                 DictionaryOptions::SEP3, 1);
    ASSERT_TRUE(sep3->Description()->IsSEP3());
    Answer = QStringLiteral("U");
    TDictionaryQueryHelper query;
    query.EditText = QStringLiteral("S");
    query.EditSelStart = 1;
    query.InpFldType = TVQC_Multi;
    ASSERT_TRUE(EDIT_QueryDict(sep3.get(), query));
    EXPECT_EQ(query.EditText, QStringLiteral("SU"));
    EXPECT_EQ(query.EditSelStart, 2);
}

TEST_F(DictionaryEditQueryTest, TheInstalledQueryServesEditsAndTheirDictionary)
{
    TSoilRegistration registration;
    registration.Dictionary = Soil.get();
    // The registration is a local object, so the previous one is kept here and put back at the
    // end, before the local goes out of scope.
    IKolvexDictionaryRegistration* previous = InstallKolvexDictionaryRegistration(&registration);
    InstallDictionaryEditQuery();

    TKolvexDictEdit edit;
    edit.SetText(QStringLiteral("S"));
    edit.SetSelStart(1);
    Answer = QStringLiteral("T");
    // Through the controls' query, by descriptor in any case.
    EXPECT_TRUE(QueryDictionaryForEdit(QStringLiteral("boden"), &edit, TVQC_Multi));
    EXPECT_EQ(edit.Text(), QStringLiteral("S,T"));
    EXPECT_EQ(edit.SelStart(), 3);
    // An unknown dictionary does nothing.
    EXPECT_FALSE(QueryDictionaryForEdit(QStringLiteral("KIES"), &edit, TVQC_Multi));
    EXPECT_EQ(Calls, 1);
    // The extended form passes group, class data and options, and returns the field data.
    QString fieldData = QStringLiteral("S");
    bool multiChanged = false;
    Answer = QStringLiteral("S,U");
    EXPECT_TRUE(QueryDictionaryForEdit(QStringLiteral("BODEN"), &edit, TVQK_Multi, QStringLiteral("g"),
                                       QStringLiteral("U\tSAND"), sido_TranslateResultToLong, fieldData,
                                       multiChanged));
    EXPECT_EQ(ShownGroup, QStringLiteral("g"));
    EXPECT_EQ(ShownClass, QStringLiteral("U\tSAND"));
    EXPECT_EQ(ShownCodes, QStringLiteral("S"));
    EXPECT_EQ(fieldData, QStringLiteral("S,U"));
    EXPECT_TRUE(multiChanged);
    EXPECT_EQ(edit.Text(), QStringLiteral("Sand, Schluff"));
    // The edit-control form of the dictionary does the same without the registration.
    edit.SetText(QStringLiteral("Ton"));
    fieldData.clear();
    Answer = QStringLiteral("Sand");
    // The flag goes in as true from the call before and must come back false, since a single
    // choice is no multiple change. The field data goes in empty and returns as "S", the code of
    // "Sand".
    EXPECT_TRUE(EDIT_QueryDict(Soil.get(), &edit, TVQK_Single, false, 0, QString(), QString(), {}, fieldData,
                               multiChanged));
    EXPECT_EQ(edit.Text(), QStringLiteral("Sand"));
    EXPECT_EQ(fieldData, QStringLiteral("S"));
    EXPECT_FALSE(multiChanged);

    UninstallDictionaryEditQuery();
    // Uninstalling must leave no query behind, which the null pointer shows.
    EXPECT_EQ(KolvexDictionaryEditQuery(), nullptr);
    InstallKolvexDictionaryRegistration(previous);
}

} // namespace
} // namespace DictionaryEditQuery_test
