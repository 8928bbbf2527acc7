/*
 * Checks the text form of layer tables: layers are written out as lines with columns parted by
 * slashes, written back into the records after editing, and checked for wrong codes, depths and
 * layer rules. The tests fill tables of a TESTFT object, whose layout fullTextObject builds, and
 * compare lines or field values. The editor lines carry their record as attached object, and the
 * write-back with components uses it to find the record again. Test dictionaries are installed in
 * SetUp and layer queries in one test; the former ones must be put back before the test's own
 * objects vanish.
 */
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "core/util/UserLocale.h"
#include "db/project/PJ_Services.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QLocale>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using D = TKClass_TableDescription;

// A dictionary that knows norm texts of codes.
class FullTextNormTexts final : public IKolvexDictionary {
public:
    // Returns the code itself, so the lines compared below show stored codes and no translations.
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    // Looks for the exact norm text. For an unknown one QHash gives an empty string, so code is
    // emptied even when the answer is false. With the entry made in SetUp, "sandig" gives "s" and
    // "tonig" gives false.
    bool SEARCH_SearchCodeByDefaultNormText(const QString& text, QString& code) override
    {
        code = NormTexts.value(text);
        return !code.isEmpty();
    }
    QHash<QString, QString> NormTexts; // norm text -> code
};

// Dictionaries by descriptor; a coded text holding "xx" fails the check at that place, one
// holding "quiet" fails with error number -1.
class FullTextDictionaries final : public IKolvexDictionaryRegistration {
public:
    // Searches in capitals, so keys must be inserted in capitals too. The dictionaries are
    // borrowed from the test fixture, and an unknown descriptor gives nullptr.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        auto it = Dictionaries.find(descriptor.toUpper());
        return it == Dictionaries.end() ? nullptr : it.value();
    }
    bool ValidateDictionary(TVAL_InpFldType inputType, const QString& text, TTK_ValidInfo& info) override
    {
        // Recorded before the verdict, so passed and failed checks both appear. An entry reads
        // input type, dictionary, text and length, as in "2 SOIL gxx 60".
        Calls.append(QString::number(int(inputType)) + u' ' + info.FieldDictionary + u' ' + text + u' '
                     + QString::number(info.MaxFieldLen));
        // Sets nothing but the number; the syntax check is expected to write no log line for such
        // a text.
        if (text.contains(u"quiet"_s)) {
            info.ErrorNumber = -1;
            return false;
        }
        // For "gxx" the place is 1 and the length 2, which marks the piece "xx" shown in the log.
        const qsizetype at = text.indexOf(u"xx"_s);
        if (at < 0)
            return true;
        info.ErrorNumber = 1855;
        info.ErrorStart = qint32(at);
        info.ErrorLength = 2;
        info.ErrorMessage = u"bad code"_s;
        return false;
    }
    QHash<QString, IKolvexDictionary*> Dictionaries;
    QStringList Calls;
};

// A layer-query syntax check for the table NUMB: a layer whose PETRO is "bad" fails.
class FullTextSyntaxQueries final : public IKolvexSystemQueries {
public:
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }
    // Answers for the table NUMB of TESTFT alone; -1 means that there is no check for the table.
    qint32 GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& TableDesc) override
    {
        return ObjectTypeDesc == u"TESTFT"_s && TableDesc == u"NUMB"_s ? 5 : -1;
    }
    QString CheckSchichtSyntaxKLS(const QString&, const QString&, const TKClass_Table&,
                                  const TKClass_Record& Record) override
    {
        // Notes the bottom depth of the record, so the test can tell which records were asked. An
        // empty answer means passed, and a text is the message for the log.
        Asked.append(Record.GetValue(5));
        return Record.GetValue(6) == u"bad"_s ? u"layer " + Record.GetValue(5) + u" fails the query" : QString();
    }
    QStringList Asked;
};

// TESTFT: PLAIN (DEPTH 2, one decimal; SOIL 3 with dictionary SOIL, MID 4, COLOR 5), NUMB
// (depth-numbered: LAYERID 2, LAYERCNTR 3, DEPTHFROM 4, DEPTHTO 5 with one decimal, PETRO 6,
// WATER 7 number), SEPL (DEPTH 2, F3 to F13), the version title S3SCHTIT (INTGRUPPE at 4 when
// asked for) and S3SCHDAT (INTV 2, LAYERID 3, LAYERCNTR 4, DEPTHFROM 5, DEPTHTO 6, CODE 7,
// SART 8, INTGRUPPE 9, REMARK 10).
TKOwned<TKClass_KolvexObject> fullTextObject(bool titleWithGroup = true)
{
    // In the field specs @ fixes the field number, and a field without it takes the next one:
    // after SOIL@3, MID is 4 and COLOR is 5.
    QStringList sepFields;
    for (int f = 3; f <= 13; ++f)
        sepFields.append(u"F"_s + QString::number(f) + u'@' + QString::number(f));
    QStringList titleFields{u"NAME@3"_s};
    // Follows NAME at 3 and so becomes field 4. Without it the title cannot name a group for the
    // version's records.
    if (titleWithGroup)
        titleFields.append(u"INTGRUPPE"_s);
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(
        u"TESTFT"_s, {u"LONGNAME"_s, u"REMARK"_s},
        {{u"PLAIN"_s, 2, {u"SOIL@3"_s, u"MID"_s, u"COLOR"_s}},
         {u"NUMB"_s, 2, {u"PETRO@6"_s, u"WATER:N"_s}, 1u << D::OptDepthNumb},
         {u"SEPL"_s, 2, sepFields},
         {u"S3SCHTIT"_s, 18, titleFields},
         {u"S3SCHDAT"_s, 19, {u"CODE@7"_s, u"SART"_s, u"INTGRUPPE"_s, u"REMARK"_s}, 1u << D::OptDepthNumb}});
    // Depths get one decimal, so 4.26 is shown as 4.3. A table without a top field gives a
    // negative number for it, which must not be used to fetch a field.
    for (const QString& desc : {u"PLAIN"_s, u"NUMB"_s, u"SEPL"_s, u"S3SCHDAT"_s}) {
        TKClass_TableStructure* structure = object->TABLES_FindStructure(desc);
        structure->FieldDefs()->GetFieldDef(structure->GetDepthToFldNr())->SetField_Dec(1);
        if (structure->GetDepthFromFldNr() >= 0)
            structure->FieldDefs()->GetFieldDef(structure->GetDepthFromFldNr())->SetField_Dec(1);
    }
    // In PLAIN only SOIL gets a dictionary, so the syntax check asks about no other field there;
    // the long name appears in its log.
    TKClass_FieldDef* soil = object->TABLES_FindStructure(u"PLAIN"_s)->FieldDefs()->FindFieldDef(u"SOIL"_s);
    soil->SetField_Dic(u"SOIL"_s);
    soil->SetField_Long(u"Soil type"_s);
    return object;
}

QStringList fullTextLines(const TStringList& list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list.Strings(i));
    return result;
}

// Gives one string per record with the fields parted by "|". Empty fields keep their place: read
// from field 2, "2.5|S||G" has an empty field 4.
QStringList fullTextValues(const TKClass_Table& table, qint32 from, qint32 to)
{
    QStringList result;
    for (qsizetype i = 0; i < table.GetRecordCount(); ++i) {
        QStringList row;
        for (qint32 f = from; f <= to; ++f)
            row.append(table.GetRecord(i)->GetValue(f));
        result.append(row.join(u'|'));
    }
    return result;
}

class LayerFullTextTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Additions.NormTexts.insert(u"sandig"_s, u"s"_s);
        Registration.Dictionaries.insert(u"SGZUSA"_s, &Additions);
        Registration.Dictionaries.insert(u"SOIL"_s, &Soil);
        // The former registration is kept, because TearDown must install it again.
        FPreviousRegistration = InstallKolvexDictionaryRegistration(&Registration);
        Object = fullTextObject();
    }
    void TearDown() override
    {
        // The object goes while the test dictionaries are still registered. Then the former
        // registration returns, since Registration is a member and dies with this fixture.
        Object.reset();
        InstallKolvexDictionaryRegistration(FPreviousRegistration);
        KolvexObjectFixture::TearDown();
    }
    TKClass_Table& Table(const QString& desc) { return *Object->TABLES_TableNeeded(desc); }

    FullTextNormTexts Additions;
    FullTextNormTexts Soil;
    FullTextDictionaries Registration;
    TKOwned<TKClass_KolvexObject> Object;

private:
    IKolvexDictionaryRegistration* FPreviousRegistration = nullptr;
};

// --- Creating the lines.

TEST_F(LayerFullTextTest, LinesOfLayersAndComponents)
{
    // Fill runs on a new object for each case, so records of one case cannot show up in the next.
    struct Case {
        const char* Name;
        QString Table;
        std::function<void(TKClass_KolvexObject&)> Fill;
        QChar Separator;
        QStringList Expected;
    };
    // MID is empty in the first record but keeps its slash, giving 2.5/S//G, while empty columns
    // at the end of a line are dropped.
    const auto plain = [](TKClass_KolvexObject& object) {
        TKClass_Table& table = *object.TABLES_TableNeeded(u"PLAIN"_s);
        AddDepth(table, u"2.5"_s, {{3, u"S"_s}, {5, u"G"_s}});
        AddDepth(table, u"3"_s, {{3, u"T"_s}});
        AddDepth(table, u"4.26"_s);
    };
    // The components of layer 0 stand behind layer 1 in the table, yet must be printed straight
    // after their own layer. The last one has neither bottom nor PETRO: its range ends in a bare
    // hyphen and the water value follows an empty column, as in >2.0-//3.00.
    const auto numbered = [](TKClass_KolvexObject& object) {
        TKClass_Table& table = *object.TABLES_TableNeeded(u"NUMB"_s);
        AddNumbered(table, u"0"_s, u"0"_s, QString(), u"2.5"_s, {{6, u"S"_s}, {7, u"1.5"_s}});
        AddNumbered(table, u"1"_s, u"0"_s, QString(), u"4"_s, {{6, u"T"_s}});
        AddNumbered(table, u"0"_s, u"1"_s, u"1"_s, u"1.5"_s, {{6, u"U"_s}});
        AddNumbered(table, u"0"_s, u"2"_s, u"2"_s, QString(), {{7, u"3"_s}});
    };
    const QList<Case> cases{
        {"main layers, empty inner and trailing columns", u"PLAIN"_s, plain, u'.',
         {u"2.5/S//G"_s, u"3.0/T"_s, u"4.3"_s}},
        {"decimal comma", u"PLAIN"_s, plain, u',', {u"2,5/S//G"_s, u"3,0/T"_s, u"4,3"_s}},
        {"components after their layer", u"NUMB"_s, numbered, u'.',
         {u"2.5/S/1.50"_s, u"  >1.0-1.5/U"_s, u"  >2.0-//3.00"_s, u"4.0/T"_s}},
        {"no table", u"PLAIN"_s, [](TKClass_KolvexObject&) {}, u'.', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KolvexObject> object = fullTextObject();
        c.Fill(*object);
        TStringList lines;
        bool hasComponents = false;
        object->LAYERS_CreateFullTextEditor(c.Table, lines, c.Separator, hasComponents, nullptr, nullptr);
        EXPECT_EQ(fullTextLines(lines), c.Expected);
        EXPECT_EQ(hasComponents, c.Table == u"NUMB"_s);
        const TKClass_Table* table = object->TABLES_FindTable(c.Table);
        for (qsizetype i = 0; i < lines.Count(); ++i) {
            // The attached object must be a record of this very table, as the write-back reaches
            // the records through it.
            const auto* record = static_cast<const TKClass_Record*>(lines.Objects(i));
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->ParentTable(), table);
        }
    }
}

TEST_F(LayerFullTextTest, SEPLinesAddFieldsAndEndTheLastLayerWithEt)
{
    TKClass_Table& table = Table(u"SEPL"_s);
    // The fields share six columns. Field 4 is joined by 12 and the quoted 8, field 7 by 9, the
    // quoted 13 and the code of field 11, where "sandig" becomes "s". Field 5 is not set, hence
    // the two slashes before d.
    AddDepth(table, u"1"_s,
             {{3, u"a"_s}, {4, u"b"_s}, {6, u"d"_s}, {7, u"e"_s}, {8, u"h"_s}, {9, u"i"_s}, {11, u"sandig"_s},
              {12, u"l"_s}, {13, u"m"_s}});
    // "tonig" has no entry among the norm texts and is printed as it is. The quoted 8 stands alone
    // because fields 4 and 12 are empty.
    AddDepth(table, u"1.5"_s, {{4, u""_s}, {8, u"h"_s}, {11, u"tonig"_s}});
    AddDepth(table, u"2.5"_s, {{3, u"x"_s}});
    TStringList lines;
    Object->LAYERS_CreateFullTextSEPExport(u"SEPL"_s, lines);
    EXPECT_EQ(fullTextLines(lines), (QStringList{u"1.0/a/b,l,'h'//d/e,i,'m',s$"_s, u"1.5//'h'///tonig$"_s,
                                         u"2.5/x////et$"_s}));

    // "et" in field 7 already: nothing added; something in the column: "," before "et".
    table.GetRecord(2)->SetValue(7, u"bet"_s);
    // This layer is now the last one and takes the "et". Field 9 already fills the sixth column,
    // so a comma comes between: 3.0/////i,et$.
    AddDepth(table, u"3"_s, {{9, u"i"_s}});
    lines.Clear();
    Object->LAYERS_CreateFullTextSEPExport(u"SEPL"_s, lines);
    EXPECT_EQ(lines.Strings(2), u"2.5/x////bet$"_s);
    EXPECT_EQ(lines.Strings(3), u"3.0/////i,et$"_s);
}

TEST_F(LayerFullTextTest, EditorColumnsOfASEP3VersionLeaveOutSARTInMainLines)
{
    AddTitle(*Object, 2, {{3, u"first"_s}});
    // The version table takes its layout from S3SCHDAT under a name of its own, and so has that
    // table's type 19.
    TKClass_Table& version = *Object->TTABS_CreateNewVersionTable(Object->SVTabs, u"S3SCHDAT"_s, u"SV_V0002"_s);
    ASSERT_EQ(version.GetTableType(), 19);
    AddNumbered(version, u"0"_s, u"0"_s, QString(), u"2"_s, {{7, u"G"_s}, {8, u"main"_s}, {9, u"ERST"_s}});
    AddNumbered(version, u"0"_s, u"1"_s, u"0.5"_s, u"1"_s, {{7, u"S"_s}, {8, u"L"_s}, {10, u"note"_s}});
    TKOwned<TKClass_TableStructure> mainDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    TKOwned<TKClass_TableStructure> subDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    TStringList lines;
    bool hasComponents = false;
    Object->LAYERS_CreateFullTextEditor(u"SV_V0002"_s, lines, u'.', hasComponents, mainDef.get(), subDef.get());
    EXPECT_TRUE(hasComponents);
    // The main line leaves out SART although the record holds "main" there, while the component
    // line shows its "L". INTGRUPPE and REMARK appear in neither line.
    EXPECT_EQ(fullTextLines(lines), (QStringList{u"2.0/G"_s, u"  >0.5-1.0/S/L"_s}));
    // The two structures describe the columns of each kind of line, with SART as an additional
    // third field for components. The tests below hand them back to
    // LAYERS_UpdateFullTextComponents together with the lines.
    EXPECT_EQ(mainDef->FieldDefs()->Count(), 2);
    EXPECT_EQ(mainDef->FieldDefs()->GetFieldName(1), u"CODE"_s);
    EXPECT_EQ(subDef->FieldDefs()->Count(), 3);
    EXPECT_EQ(subDef->FieldDefs()->GetFieldName(2), u"SART"_s);
    EXPECT_TRUE(mainDef->Description()->IsDepthNumb());
}

// --- Writing back.

TEST_F(LayerFullTextTest, RoundTripsChangeNothingUnderEitherLocale)
{
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // Holds the locale for one pass, so the lines are written and read with the same decimal
        // mark, first a point and then a comma. The stored values have a point in both passes.
        TKUserLocaleGuard guard(locale);
        TKOwned<TKClass_KolvexObject> object = fullTextObject();
        TKClass_Table& plain = *object->TABLES_TableNeeded(u"PLAIN"_s);
        AddDepth(plain, u"2.5"_s, {{3, u"S"_s}, {5, u"G"_s}});
        AddDepth(plain, u"3.25"_s, {{4, u"m"_s}});
        TKClass_Table& numb = *object->TABLES_TableNeeded(u"NUMB"_s);
        AddNumbered(numb, u"0"_s, u"0"_s, QString(), u"2.5"_s, {{6, u"S"_s}, {7, u"1.5"_s}});
        AddNumbered(numb, u"0"_s, u"1"_s, u"1.0"_s, u"1.5"_s, {{6, u"U"_s}});
        AddNumbered(numb, u"1"_s, u"0"_s, QString(), u"4.0"_s, {{6, u"T"_s}});

        TStringList lines;
        bool hasComponents = false;
        object->LAYERS_CreateFullTextEditor(u"PLAIN"_s, lines, UserLocaleDecimalSeparator(), hasComponents, nullptr,
                                            nullptr);
        object->LAYERS_UpdateFullText(u"PLAIN"_s, lines);
        EXPECT_EQ(plain.GetRecord(0)->RecordState(), trst_read);
        // The second depth is shown with one decimal: written back it is a changed number.
        EXPECT_EQ(fullTextValues(plain, 2, 5), QStringList({u"2.5|S||G"_s, u"3.3||m|"_s}));
        EXPECT_EQ(plain.GetRecord(1)->RecordState(), trst_update);

        TKOwned<TKClass_TableStructure> mainDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        TKOwned<TKClass_TableStructure> subDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        lines.Clear();
        object->LAYERS_CreateFullTextEditor(u"NUMB"_s, lines, UserLocaleDecimalSeparator(), hasComponents,
                                            mainDef.get(), subDef.get());
        const QStringList numbBefore = fullTextValues(numb, 2, 7);
        // The same list serves as source and as memo, so after the call its lines must still carry
        // the records in table order.
        object->LAYERS_UpdateFullTextComponents(u"NUMB"_s, mainDef.get(), subDef.get(), lines, &lines);
        EXPECT_EQ(fullTextValues(numb, 2, 7), (QStringList{u"0|0||2.5|S|1.50"_s, u"0|1|1.0|1.5|U|"_s, u"1|0||4.0|T|"_s}));
        EXPECT_NE(fullTextValues(numb, 2, 7), numbBefore); // the water value took its display decimals
        for (qsizetype i = 0; i < lines.Count(); ++i)
            EXPECT_EQ(lines.Objects(i), numb.GetRecord(i));
    }
}

TEST_F(LayerFullTextTest, WriteBackOfATableWithoutComponents)
{
    const TKUserLocaleGuard guard{QLocale(QLocale::German)};
    TKClass_Table& plain = Table(u"PLAIN"_s);
    AddDepth(plain, u"2.5"_s, {{3, u"S"_s}});
    AddDepth(plain, u"3"_s, {{3, u"T"_s}, {5, u"G"_s}});
    AddDepth(plain, u"4"_s, {{3, u"U"_s}});
    AddDepth(plain, u"5"_s);

    // An unchanged number in another form, a cleared and a changed column, fewer lines.
    TStringList lines;
    // These lines have no objects and are matched by position. "2,50 / S" is still 2.5 and S, so
    // the first record stays trst_read. "3/T" ends before COLOR, which clears the G. The fourth
    // record has no line and is removed.
    lines.AddStrings(QStringList{u"2,50 / S"_s, u"3/T"_s, u"4,5/V/x"_s});
    Object->LAYERS_UpdateFullText(u"PLAIN"_s, lines);
    EXPECT_EQ(fullTextValues(plain, 2, 5), (QStringList{u"2.5|S||"_s, u"3|T||"_s, u"4.5|V|x|"_s}));
    EXPECT_EQ(plain.GetRecord(0)->RecordState(), trst_read);
    EXPECT_EQ(plain.GetRecord(1)->RecordState(), trst_update);
    EXPECT_EQ(plain.GetRecord(2)->RecordState(), trst_update);

    // More lines than records append records; an emptied number is a change.
    lines.Clear();
    // "/S" has an empty depth, and the field is emptied rather than set to 0. The fourth line
    // finds no record left and appends one.
    lines.AddStrings(QStringList{u"/S"_s, u"3/T"_s, u"4,5/V/x"_s, u"6/W"_s});
    Object->LAYERS_UpdateFullText(u"PLAIN"_s, lines);
    EXPECT_EQ(fullTextValues(plain, 2, 5), (QStringList{u"|S||"_s, u"3|T||"_s, u"4.5|V|x|"_s, u"6|W||"_s}));
}

TEST_F(LayerFullTextTest, WriteBackWithComponentsRenumbersLayersAndFollowsTheLines)
{
    const TKUserLocaleGuard guard{QLocale(QLocale::German)};
    TKClass_Table& numb = Table(u"NUMB"_s);
    // Field 8 is no column of the editor lines, so its value must survive the write-back along
    // with its record.
    AddNumbered(numb, u"0"_s, u"0"_s, QString(), u"2.5"_s, {{6, u"S"_s}, {8, u"kept"_s}});
    AddNumbered(numb, u"0"_s, u"1"_s, u"1"_s, u"1.5"_s, {{6, u"U"_s}});
    AddNumbered(numb, u"1"_s, u"0"_s, QString(), u"4"_s, {{6, u"T"_s}, {7, u"2"_s}});
    AddNumbered(numb, u"2"_s, u"0"_s, QString(), u"6"_s, {{6, u"V"_s}});
    TKOwned<TKClass_TableStructure> mainDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    TKOwned<TKClass_TableStructure> subDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    TStringList lines;
    bool hasComponents = false;
    Object->LAYERS_CreateFullTextEditor(u"NUMB"_s, lines, u',', hasComponents, mainDef.get(), subDef.get());
    ASSERT_EQ(fullTextLines(lines), (QStringList{u"2,5/S"_s, u"  >1,0-1,5/U"_s, u"4,0/T/2,00"_s, u"6,0/V"_s}));

    // Reordered: the layer of 4 m first (keeping its record's values), then the first layer
    // with a new component and its old one, a new layer without record; the layer of 6 m goes.
    TStringList edited;
    // The attached object ties the line to its old record wherever the line now stands. The water
    // column is gone from the text, so the stored 2 is cleared.
    edited.AddObject(u"1,5/T"_s, lines.Objects(2));
    edited.AddObject(u"2,5/S"_s, lines.Objects(0));
    // The prefix is understood in spite of the different blanks, and the missing bottom stays
    // empty. A null object leads to a new record.
    edited.AddObject(u" > 1,8-/W"_s, nullptr);
    edited.AddObject(u"  >1,0-1,5/U"_s, lines.Objects(1));
    edited.AddObject(u"x/Y"_s, nullptr);
    TStringList memo;
    // Has one line more than there will be records, to show that the surplus line gets no object.
    memo.AddStrings(QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s});
    Object->LAYERS_UpdateFullTextComponents(u"NUMB"_s, mainDef.get(), subDef.get(), edited, &memo);
    // Layers are numbered from 0 in line order, components from 1 within their layer. The old
    // layer 1 becomes 0, and the old component 1 becomes 2 behind the new one. The "x" is no
    // number and is stored as 0.0.
    EXPECT_EQ(fullTextValues(numb, 2, 8), (QStringList{u"0|0||1.5|T||"_s, u"1|0||2.5|S||kept"_s, u"1|1|1.8||W||"_s,
                                               u"1|2|1.0|1.5|U||"_s, u"2|0||0.0|Y||"_s}));
    for (qsizetype i = 0; i < numb.GetRecordCount(); ++i)
        EXPECT_EQ(numb.GetRecord(i)->RecordState(), trst_update);
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_EQ(memo.Objects(i), numb.GetRecord(i));
    EXPECT_EQ(memo.Objects(5), nullptr);
}

TEST_F(LayerFullTextTest, WriteBackIntoAVersionCarriesItsIdAndGroup)
{
    for (const bool titleWithGroup : {true, false}) {
        SCOPED_TRACE(titleWithGroup ? "header with INTGRUPPE" : "header without INTGRUPPE");
        TKOwned<TKClass_KolvexObject> object = fullTextObject(titleWithGroup);
        // Both branches spell out the list type because a conditional expression needs a common
        // type.
        AddTitle(*object, 3, titleWithGroup ? QList<QPair<qint32, QString>>{{4, u"INT2"_s}}
                                            : QList<QPair<qint32, QString>>{});
        TKOwned<TKClass_TableStructure> mainDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        TKOwned<TKClass_TableStructure> subDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        TStringList lines;
        bool hasComponents = false;
        // S3SCHDAT holds no records here. The call is needed for the two column structures, and
        // the lines are then added by hand without objects.
        object->LAYERS_CreateFullTextEditor(u"S3SCHDAT"_s, lines, u'.', hasComponents, mainDef.get(), subDef.get());
        lines.AddStrings(QStringList{u"2/G"_s, u"  >0.5-1/S/L"_s});
        ASSERT_EQ(object->TABLES_FindTable(u"SV_V0003"_s), nullptr);
        // The version table does not exist yet, so the write-back has to create it. Its records
        // get the version 3 in field 2 and the title's group in field 9, or ERST where the title
        // has no such field.
        object->LAYERS_UpdateFullTextComponents(u"SV_V0003"_s, mainDef.get(), subDef.get(), lines, nullptr);
        const TKClass_Table* version = object->TABLES_FindTable(u"SV_V0003"_s);
        ASSERT_NE(version, nullptr);
        const QString group = titleWithGroup ? u"INT2"_s : u"ERST"_s;
        EXPECT_EQ(fullTextValues(*version, 2, 9),
                  (QStringList{u"3|0|0||2.0|G||"_s + group, u"3|0|1|0.5|1.0|S|L|"_s + group}));
    }
}

// --- Syntax check.

TEST_F(LayerFullTextTest, SyntaxCheckFindsDictionaryErrorsWithAndWithoutLog)
{
    const TKUserLocaleGuard guard{QLocale(QLocale::German)};
    TKClass_Table& plain = Table(u"PLAIN"_s);
    // MID holds "xx" but has no dictionary, so this record passes.
    AddDepth(plain, u"1"_s, {{3, u"s"_s}, {4, u"xx"_s}});
    AddDepth(plain, u"2.5"_s, {{3, u"gxx"_s}});
    AddDepth(plain, u"3"_s, {{3, u"quiet"_s}});
    AddDepth(plain, u"4"_s, {{3, u"xxu"_s}});
    AddDepth(plain, u"5"_s, {{3, u"u"_s}});

    // Without a log the check stops at the first fault and returns its record index, so just two
    // records are asked. With a log it runs on to the end and returns the index of the last fault,
    // here 3.
    EXPECT_EQ(Object->LAYERS_CheckSyntax(u"PLAIN"_s, nullptr), 1);
    // Only the dictionary field is asked, in multi-code mode with the field length.
    EXPECT_EQ(Registration.Calls, (QStringList{u"2 SOIL s 60"_s, u"2 SOIL gxx 60"_s}));

    TStringList log;
    EXPECT_EQ(Object->LAYERS_CheckSyntax(u"PLAIN"_s, &log), 3);
    // The columns are project, object number, table, depth in the user's format, field name, error
    // number, text, faulty piece and message. The record with "quiet" gives no line.
    EXPECT_EQ(fullTextLines(log), (QStringList{u"AB1234\t0007\tPLAIN\t2,50\tSoil type\t1855\tgxx\txx\tbad code"_s,
                                       u"AB1234\t0007\tPLAIN\t4,00\tSoil type\t1855\txxu\txx\tbad code"_s}));

    plain.GetTableData()->ClearRecords();
    // An empty table and an unknown one both give -1, the same answer as a table without faults.
    EXPECT_EQ(Object->LAYERS_CheckSyntax(u"PLAIN"_s, &log), -1);
    EXPECT_EQ(Object->LAYERS_CheckSyntax(u"NOTABLE"_s, &log), -1);
}

TEST_F(LayerFullTextTest, SyntaxCheckOfLayerDepths)
{
    TKClass_Table& plain = Table(u"PLAIN"_s);
    AddDepth(plain, u"1"_s);
    AddDepth(plain, u"3"_s);
    // A depth of 2 after 3 breaks the rising order. The bounds below leave open which of the two
    // records is named.
    AddDepth(plain, u"2"_s);
    AddDepth(plain, u"4"_s);
    TStringList log;
    const qsizetype last = Object->LAYERS_CheckSyntax(u"PLAIN"_s, &log);
    const qsizetype first = Object->LAYERS_CheckSyntax(u"PLAIN"_s, nullptr);
    ASSERT_FALSE(log.Count() == 0);
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 2);
    EXPECT_GE(last, first);
    for (qsizetype i = 0; i < log.Count(); ++i) {
        // A depth fault is logged in the same nine columns as a wrong code, with 0000 in place of
        // the error number.
        const QStringList columns = log.Strings(i).split(u'\t');
        ASSERT_EQ(columns.size(), 9);
        EXPECT_EQ(columns.at(5), u"0000"_s);
    }

    // Now 1, 1.5, 2 and 4 rise throughout, and nothing is left to report.
    plain.GetRecord(1)->SetValue(2, u"1.5"_s);
    EXPECT_EQ(Object->LAYERS_CheckSyntax(u"PLAIN"_s, nullptr), -1);
}

TEST_F(LayerFullTextTest, LayerQuerySyntaxCheckRunsForMainLayersOnly)
{
    FullTextSyntaxQueries queries;
    // The queries object is local to this test, so the former one has to be installed again before
    // the test ends. This is done right after the check, ahead of the expectations.
    IKolvexSystemQueries* previous = InstallKolvexSystemQueries(&queries);
    TKClass_Table& numb = Table(u"NUMB"_s);
    AddNumbered(numb, u"0"_s, u"0"_s, QString(), u"2"_s, {{6, u"S"_s}});
    // A component that would fail if it were asked; Asked must not contain its depth 1.5.
    AddNumbered(numb, u"0"_s, u"1"_s, u"1"_s, u"1.5"_s, {{6, u"bad"_s}});
    AddNumbered(numb, u"1"_s, u"0"_s, QString(), u"4"_s, {{6, u"bad"_s}});
    TStringList log;
    const qsizetype result = Object->LAYERS_CheckSyntax(u"NUMB"_s, &log);
    InstallKolvexSystemQueries(previous);
    // 2 is the index in the whole table, with the component counted, of the layer that ends at 4.
    EXPECT_EQ(result, 2);
    EXPECT_EQ(fullTextLines(log), QStringList{u"layer 4 fails the query"_s});
    EXPECT_EQ(queries.Asked, (QStringList{u"2"_s, u"4"_s}));
    EXPECT_EQ(Object->SVQ_GetSyntaxKLS(u"NUMB"_s), -1); // nothing installed any more
}

} // namespace
