#include "projects/TK_KolvexObject.h"

#include "projects/KolvexObjectLayerServices.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include "tests/projects/KolvexObject_fixture.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace Qt::StringLiterals;

namespace TablesServicesTest {

// Registers the dictionary classes on top of those of the base fixture, whose own registration has
// to be kept.
class TableServicesTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        KolvexObjectFixture::RegisterClasses();
        RegisterDictionaryClasses();
    }
};

// A registration with one recoding dictionary "RECO": every input code becomes upper case.
class RecodingRegistration : public IKolvexDictionaryRegistration, public IKolvexDictionary {
public:
    // The installation hands back the registration it replaces, and the destructor reinstalls that
    // one. Nested registrations therefore have to end in reverse order, which local variables do
    // by themselves.
    RecodingRegistration() { FPrevious = InstallKolvexDictionaryRegistration(this); }
    ~RecodingRegistration() { InstallKolvexDictionaryRegistration(FPrevious); }
    // One object serves as both the registration and the dictionary. Any other descriptor gives
    // null, so fields with another dictionary find none here.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor.compare(u"RECO"_s, Qt::CaseInsensitive) == 0 ? this : nullptr;
    }
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 60; }
    bool UseRecode() override { return true; }
    // Upper case makes recoding visible: "s,g" becomes "S,G", while an entry that was passed over
    // keeps its small letters.
    QString RecodeInputCodes(const QString& codeText, bool, qint32) override { return codeText.toUpper(); }

private:
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

// Class data with an edit preview: fills the rectangle and remembers the options.
class PreviewClassData : public TK_Kolvex {
    TK_DECLARE_CLASS(PreviewClassData, TK_Kolvex)
public:
    // This is what separates the class from class data that is neither listed nor drawn, such as
    // that of K1GRDYDA in the preview test.
    bool HasClassEditPreview() const override { return true; }
    void DrawClassEditPreview(QPainter* drawDC, const QRect& destinationRectangle,
                              TTK_ClassPreviewOptions classPreviewOptions) override
    {
        drawDC->fillRect(destinationRectangle, Qt::red);
        LastOptions = classPreviewOptions;
    }
    // Appears again as the first part of the entry in the list of drawable classes.
    qint32 ClassImageIndex() const override { return 42; }
    TTK_ClassPreviewOptions LastOptions;

protected:
    // The constructor is protected because instances are made with TK_Kolvex::CreateRoot.
    PreviewClassData() = default;
};

// Appends a record with a given ID and sets the listed fields by number; without values it stays
// empty. The false leaves the record in a state that recoding passes over, as
// RecodingTouchesOnlyChangedTables shows.
TKClass_Record* addRecord(TKClass_Table& table, qint32 recordID, const QList<std::pair<qint32, QString>>& values)
{
    TKClass_Record* record = table.GetTableData()->AppendRecord(recordID, false);
    for (const auto& [field, text] : values)
        record->SetValue(field, text);
    return record;
}

// Appends a field behind the existing ones and returns its definition, so that a caller can attach
// a dictionary at once. The tests call it before they create the table concerned. The index of the
// new field is the old field count, so the first one added to LAYERS, which has fields 0 to 2,
// gets index 3.
TKClass_FieldDef* addField(TKClass_KolvexObject& object, const QString& table, const QString& name,
                           const QString& type, quint8 length, quint8 decimals)
{
    TKClass_FieldDefs* fields = object.TABLES_FindStructure(table)->FieldDefs();
    return fields->AddField(name, type, length, decimals, quint16(fields->Count() + 1), 0, name.toLower());
}

TEST_F(TableServicesTest, MacroTableReferences)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
    AddInterval(*filters, u"AB12340007FIL001"_s, u"1"_s, u"2"_s, u"F1"_s);
    AddInterval(*filters, u"AB12340007FIL002"_s, u"2"_s, u"3"_s, u"a(b)"_s);
    AddInterval(*filters, u"AB12340007FIL003"_s, u"3"_s, u"4"_s, u"F3"_s);

    struct Case {
        QString Macro;
        QString Invid;
        QString Table;
        bool HasStructure;
        qint32 RecordNo;
    };
    // The record number is 0-based, the number in the brackets 1-based: "FILTERS(3)" gives 2. A
    // result of -2 means that no particular record could be asked for, as with empty brackets, an
    // INVID that was not supplied or an unknown search field. A result of -1 means that one was
    // asked for but not found. The tilde stands for the last record. In "a(b))" just the final
    // bracket closes the reference. UNKNOWN(2) still gives 1, although there is no structure.
    const Case cases[] = {
        {u"FILTERS"_s, {}, u"FILTERS"_s, true, -2},
        {u"FILTERS(3)"_s, {}, u"FILTERS"_s, true, 2},
        {u"FILTERS (1)"_s, {}, u"FILTERS"_s, true, 0},
        {u"FILTERS(x)"_s, {}, u"FILTERS"_s, true, -1},
        {u"FILTERS()"_s, {}, u"FILTERS"_s, true, -2},
        {u"FILTERS(~)"_s, {}, u"FILTERS"_s, true, 2},
        {u"FILTERS(%INVID)"_s, {}, u"FILTERS"_s, true, -2},
        {u"FILTERS(%invid)"_s, u"AB12340007FIL002"_s, u"FILTERS"_s, true, 1},
        {u"FILTERS(%INVID)"_s, u"AB12340007FIL009"_s, u"FILTERS"_s, true, -1},
        {u"FILTERS(%Find:INVNAME=F3)"_s, {}, u"FILTERS"_s, true, 2},
        {u"FILTERS(%find:INVNAME=a(b))"_s, {}, u"FILTERS"_s, true, 1},
        {u"FILTERS(%Find:INVNAME=none)"_s, {}, u"FILTERS"_s, true, -1},
        {u"FILTERS(%Find:NOFIELD=F3)"_s, {}, u"FILTERS"_s, true, -2},
        {u"SAMPLES(~)"_s, {}, u"SAMPLES"_s, true, -2},   // no table
        {u"UNKNOWN(2)"_s, {}, u"UNKNOWN"_s, false, 1},
    };
    for (const Case& c : cases) {
        QString name;
        // 99 is not among the expected results, so a number left unset would be noticed.
        qint32 recordNo = 99;
        const TKClass_TableStructure* structure = object->TABLES_FindMacroTable(c.Macro, c.Invid, name, recordNo);
        EXPECT_EQ(structure != nullptr, c.HasStructure) << c.Macro.toStdString();
        EXPECT_EQ(name, c.Table) << c.Macro.toStdString();
        EXPECT_EQ(recordNo, c.RecordNo) << c.Macro.toStdString();
    }
}

TEST_F(TableServicesTest, ReplaceCodesWithoutDictionary)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    struct Case {
        QString Old;
        QString Search;
        QString Replace;
        bool Result;
        QString New;
    };
    // Without a dictionary the column is plain text. Deleting G from "SG,G" takes the first G, the
    // one inside SG, and leaves "S,G". An empty text or an empty search changes nothing and gives
    // false.
    const Case cases[] = {
        {u"S,G,S"_s, u"S"_s, u"X"_s, true, u"X,G,S"_s},   // the first occurrence only
        {u"S,G"_s, u"U"_s, u"X"_s, false, u"S,G"_s},
        {u"S,G"_s, u"s"_s, u"X"_s, false, u"S,G"_s},      // case-sensitive
        {u"SG,G"_s, u"G"_s, QString(), true, u"S,G"_s},   // any occurrence, not only codes
        {QString(), u"S"_s, u"X"_s, false, QString()},
        {u"S"_s, QString(), u"X"_s, false, QString()},
    };
    for (const Case& c : cases) {
        // The junk must be gone even when the call returns false: the result then holds the old
        // text.
        QString result = u"junk"_s;
        EXPECT_EQ(object->TABLES_ReplaceCodes(u"GD_MAIN"_s, 3, c.Old, c.Search, c.Replace, result), c.Result)
            << c.Old.toStdString();
        EXPECT_EQ(result, c.New) << c.Old.toStdString();
    }
}

TEST_F(TableServicesTest, ReplaceCodesWithDictionary)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // The dictionary descriptor on the field is what makes the replacement work on codes instead
    // of characters.
    addField(*object, u"LAYERS"_s, u"PETRO"_s, u"C"_s, 80, 0)->SetField_Dic(u"GEOX"_s);
    const qint32 field = object->TABLES_FindStructure(u"LAYERS"_s)->FieldDefs()->FindFieldIndex(u"PETRO"_s);
    struct Case {
        QString Old;
        QString Search;
        QString Replace;
        bool Result;
        QString New;
    };
    // Codes are compared as a whole, so S is not found in "SG,G". A quoted text is one code
    // including its quotes: "'fein'" can be removed together with its comma, but "fein" alone does
    // not match. A quote left open, as in the last case, leaves the text as it was.
    const Case cases[] = {
        {u"S,G,U"_s, u"G"_s, u"X"_s, true, u"S,X,U"_s},
        {u"S,G,U"_s, u"G"_s, QString(), true, u"S,U"_s},   // the code goes with its delimiter
        {u"G,S,G"_s, u"G"_s, u"U"_s, true, u"U,S,U"_s},    // every code, not only the first
        {u"SG,G"_s, u"S"_s, u"U"_s, false, u"SG,G"_s},     // S is no code of its own here
        {u"S,'fein',G"_s, u"'fein'"_s, QString(), true, u"S,G"_s},
        {u"S,'fein',G"_s, u"fein"_s, u"X"_s, false, u"S,'fein',G"_s},
        {u"S;'offen"_s, u"G"_s, u"X"_s, false, u"S;'offen"_s},
    };
    // Must exist before the loop, as the codes of GEOX are looked up during each replacement.
    const SingleDictionaryRegistration registration(u"GEOX"_s, {u"S"_s, u"G"_s, u"U"_s});
    for (const Case& c : cases) {
        QString result;
        EXPECT_EQ(object->TABLES_ReplaceCodes(u"LAYERS"_s, field, c.Old, c.Search, c.Replace, result), c.Result)
            << c.Old.toStdString();
        EXPECT_EQ(result, c.New) << c.Old.toStdString();
    }
    // The descriptor comes from the structure, no table is needed for it. An unknown table gives
    // an empty text.
    EXPECT_EQ(object->TABLES_GetFieldDictDesc(u"LAYERS"_s, field), u"GEOX"_s);
    EXPECT_EQ(object->TABLES_GetFieldDictDesc(u"NOTABLE"_s, field), QString());
}

TEST_F(TableServicesTest, RecodingTouchesOnlyChangedTables)
{
    RecodingRegistration registration;
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    addField(*object, u"LAYERS"_s, u"PETRO"_s, u"C"_s, 80, 0)->SetField_Dic(u"RECO"_s);
    addField(*object, u"LAYERS2"_s, u"PETRO"_s, u"C"_s, 80, 0)->SetField_Dic(u"RECO"_s);
    TKClass_Table* changed = object->TABLES_CreateObjectTable(u"LAYERS"_s);
    TKClass_Table* unchanged = object->TABLES_CreateObjectTable(u"LAYERS2"_s);
    changed->GetTableData()->AppendRecord(1, true)->SetValue(3, u"s,g"_s);
    changed->GetTableData()->AppendRecord(2, false)->SetValue(3, u"u"_s);
    unchanged->GetTableData()->AppendRecord(1, true)->SetValue(3, u"s,g"_s);
    // Of the two tables just this one is marked as changed. The other holds the same text in a
    // record of the same state, so its small letters below show that the mark on the table decides
    // first and the state of the record after it.
    changed->GetTableData()->WasUpdateC = true;
    object->TABLES_RecodeInputCodes();
    EXPECT_EQ(changed->GetRecord(0)->GetValue(3), u"S,G"_s);
    EXPECT_EQ(changed->GetRecord(1)->GetValue(3), u"u"_s);   // a record not in the update state
    EXPECT_EQ(unchanged->GetRecord(0)->GetValue(3), u"s,g"_s);
}

TEST_F(TableServicesTest, CopyByFieldNameMapsCompatibleFields)
{
    TKOwned<TKClass_KolvexObject> source = NewTestObject();
    TKOwned<TKClass_KolvexObject> destination = NewTestObject();
    // Source: N 8.2, N 8.2, C 40, C 10, C 10; destination: fewer decimals, more room, a shorter
    // text, a renamed field and a field of another type.
    addField(*source, u"SAMPLES"_s, u"NUM1"_s, u"N"_s, 8, 2);
    addField(*source, u"SAMPLES"_s, u"NUM2"_s, u"N"_s, 8, 2);
    addField(*source, u"SAMPLES"_s, u"TXT"_s, u"C"_s, 40, 0);
    addField(*source, u"SAMPLES"_s, u"OLDNAME"_s, u"C"_s, 10, 0);
    addField(*source, u"SAMPLES"_s, u"TYPED"_s, u"C"_s, 10, 0);
    // The fields are added in the reverse order of the source. NUM1 is field 7 there and field 11
    // here, so a copy by position would put the values into the wrong fields.
    addField(*destination, u"SAMPLES"_s, u"TYPED"_s, u"N"_s, 10, 0);
    addField(*destination, u"SAMPLES"_s, u"NEWNAME"_s, u"C"_s, 10, 0);
    addField(*destination, u"SAMPLES"_s, u"TXT"_s, u"C"_s, 5, 0);
    addField(*destination, u"SAMPLES"_s, u"NUM2"_s, u"N"_s, 10, 3);
    addField(*destination, u"SAMPLES"_s, u"NUM1"_s, u"N"_s, 8, 1);
    const TKClass_FieldDefs* to = destination->TABLES_FindStructure(u"SAMPLES"_s)->FieldDefs();

    TKClass_Table* samples = source->TABLES_CreateObjectTable(u"SAMPLES"_s);
    // Fields 0 and 1 are filled on purpose, because the copy must not take them over. The values
    // from 7 on belong to NUM1, NUM2, TXT, OLDNAME and TYPED.
    addRecord(*samples, 5, {{0, u"7"_s}, {1, u"5"_s}, {2, u"AB12340007PRB001"_s}, {7, u"1.25"_s}, {8, u"2.50"_s},
                            {9, u"a long text"_s}, {10, u"renamed"_s}, {11, u"abc"_s}});
    // A record without any value, which the copy leaves out.
    addRecord(*samples, 6, {});
    addRecord(*samples, 9, {{3, u"1.0"_s}});
    TKClass_Table* existing = destination->TABLES_CreateObjectTable(u"SAMPLES"_s);
    // A record that is already there, to show that the copy replaces the old content instead of
    // adding to it.
    addRecord(*existing, 1, {{3, u"old"_s}});

    TStringList changes;
    // Each entry has the form source name, bar, destination name. This one names a field that the
    // source does not have and must do no harm to the entry after it.
    changes.Add(u"OTHER|X"_s);
    changes.Add(u"OLDNAME|NEWNAME"_s);
    destination->TABLES_AssignDataByFieldName(source.get(), u"SAMPLES"_s, u"SAMPLES"_s, &changes);
    const TKClass_Table* copied = destination->TABLES_FindTable(u"SAMPLES"_s);
    // Three records at the source make two here: number 6 was empty, and the old record of the
    // destination is gone. The IDs 5 and 9 are kept and not renumbered.
    ASSERT_EQ(copied->GetRecordCount(), 2);
    const TKClass_Record* first = copied->GetRecord(0);
    EXPECT_EQ(first->RecordID, 5);
    EXPECT_EQ(first->RecordState(), trst_update);
    EXPECT_TRUE(first->GetValueEmpty(0));
    EXPECT_TRUE(first->GetValueEmpty(1));
    EXPECT_EQ(first->GetValue(2), u"AB12340007PRB001"_s);
    // NUM1 would lose a decimal, from two to one, so it is left empty rather than rounded. NUM2
    // has room to spare and takes "2.50" as written.
    EXPECT_TRUE(first->GetValueEmpty(to->FindFieldIndex(u"NUM1"_s)));
    EXPECT_EQ(first->GetValue(to->FindFieldIndex(u"NUM2"_s)), u"2.50"_s);
    // A shorter text field is no obstacle: all 11 characters arrive, although the field is
    // declared with length 5.
    EXPECT_EQ(first->GetValue(to->FindFieldIndex(u"TXT"_s)), u"a long text"_s);
    EXPECT_EQ(first->GetValue(to->FindFieldIndex(u"NEWNAME"_s)), u"renamed"_s);
    // A text field does not go into a numeric one, even though the names are equal.
    EXPECT_TRUE(first->GetValueEmpty(to->FindFieldIndex(u"TYPED"_s)));
    EXPECT_EQ(copied->GetRecord(1)->RecordID, 9);
    EXPECT_EQ(copied->GetRecord(1)->GetValue(3), u"1.0"_s);
    EXPECT_TRUE(copied->GetTableData()->WasUpdateC);

    // A missing or empty source table changes nothing.
    destination->TABLES_AssignDataByFieldName(source.get(), u"FILTERS"_s, u"SAMPLES"_s, nullptr);
    EXPECT_EQ(copied->GetRecordCount(), 2);
}

TEST_F(TableServicesTest, NewIntervalIdentifiers)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
    // An empty table starts at 001. The identifier is made of the object's own prefix, the
    // interval type FIL and three digits.
    EXPECT_EQ(object->TABLES_GetNewInvID(filters, 2), u"AB12340007FIL001"_s);
    AddInterval(*filters, u"AB12340007FIL007"_s, u"1"_s, u"2"_s, u"F1"_s);
    AddInterval(*filters, u"AB12340007FILxyz"_s, u"1"_s, u"2"_s, u"F2"_s);
    AddInterval(*filters, u"AB12340007FIL003"_s, u"1"_s, u"2"_s, u"F3"_s);
    // The highest number in use counts, not the last record and not the first gap: after 007 and
    // 003 comes 008. The ending "xyz" is no number and is passed over.
    EXPECT_EQ(object->TABLES_GetNewInvID(filters, 2), u"AB12340007FIL008"_s);
    // Without an interval type the running number follows the object number directly.
    TKClass_Table* layers = object->TABLES_CreateObjectTable(u"LAYERS"_s);
    // Each identifier is stored before the next is requested. The number is derived from the
    // records present, so asking twice without storing would give the same one.
    for (const QString& expected : {u"AB12340007001"_s, u"AB12340007002"_s, u"AB12340007003"_s}) {
        const QString invid = object->TABLES_GetNewInvID(layers, 2);
        EXPECT_EQ(invid, expected);
        AddInterval(*layers, invid, u"1"_s, u"2"_s, u"L"_s);
    }

    // After 999 three digits are used up, and the call throws instead of making a longer
    // identifier or starting again.
    AddInterval(*filters, u"AB12340007FIL999"_s, u"1"_s, u"2"_s, u"F4"_s);
    EXPECT_THROW(object->TABLES_GetNewInvID(filters, 2), EKolvexError);

    QString invid;
    // The first argument is the table type and the second the record ID, not an index: ID 3 is the
    // third interval added.
    EXPECT_TRUE(object->TABLES_GetInvIdByRecId(8, 3, invid));
    EXPECT_EQ(invid, u"AB12340007FIL003"_s);
    // This identifier is one digit short. The call returns false but still hands out the text,
    // whereas an unknown record ID gives false and an empty text.
    AddInterval(*filters, u"AB12340007FIL01"_s, u"1"_s, u"2"_s, u"F5"_s);
    EXPECT_FALSE(object->TABLES_GetInvIdByRecId(8, 5, invid));
    EXPECT_EQ(invid, u"AB12340007FIL01"_s);
    EXPECT_FALSE(object->TABLES_GetInvIdByRecId(8, 42, invid));
    EXPECT_TRUE(invid.isEmpty());
    EXPECT_FALSE(object->TABLES_GetInvIdByRecId(9, 1, invid));   // no sample table
    object->TABLES_CreateObjectTable(u"GD_MAIN"_s);
    // For the general data the result is the identifier of the object itself.
    EXPECT_TRUE(object->TABLES_GetInvIdByRecId(1, 0, invid));
    EXPECT_EQ(invid, object->INVID_GetLocationINVID());
}

TEST_F(TableServicesTest, GridColumns)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // Turns the ID list into a plain list so that content and order can be compared at once.
    const auto ids = [](const TKClass_IDList& list) {
        QList<quint32> result;
        for (qsizetype i = 0; i < list.Count(); ++i)
            result.append(list.GetID(i));
        return result;
    };
    TKOwned<TKClass_IDList> list = TK_Kolvex::CreateRoot<TKClass_IDList>();
    TKOwned<TKClass_TableStructure> pipes = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    // The type of the table decides where the grid columns begin. For type 6 it is field 4, so
    // seven fields give the columns 4, 5 and 6.
    pipes->Description()->SetTab_Type(6);
    for (int i = 0; i < 7; ++i)
        pipes->FieldDefs()->AddField(u"F"_s + QString::number(i), u"C"_s, 10, 0);
    object->TABLES_SetGridFldIndexes(pipes.get(), list.get());
    EXPECT_EQ(ids(*list), (QList<quint32>{4, 5, 6}));
    // The same list is passed again with its old entries still in it; each call replaces them.
    object->TABLES_SetGridFldIndexes(u"FILTERS"_s, list.get());   // filters: from field 2
    EXPECT_EQ(ids(*list), (QList<quint32>{2, 3, 4, 5}));
    object->TABLES_SetGridFldIndexes(u"SAMPLES"_s, list.get());
    EXPECT_EQ(ids(*list), (QList<quint32>{3, 4, 5, 6}));
    // An unknown table leaves the list empty and does not keep the columns of the call before.
    object->TABLES_SetGridFldIndexes(u"NOTABLE"_s, list.get());
    EXPECT_EQ(list->Count(), 0);

    // A variable of type 16 names the 1-based fields; the system fields, numbers past the last
    // field and texts are skipped.
    auto* variable = ObjectAs<TKClass_ObjectTypeVar>(object->GetObjectType()->GetObjectTypeVars()->AddClassToCollection(
        TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
    // Type 16 makes the variable a column list for the table in its long name, which is matched
    // without regard to case. In "6,1,x,4,99" the 6 becomes index 5 and the 4 becomes index 3, and
    // the result keeps that order instead of sorting it.
    variable->SetVarType(16);
    variable->SetLongName(u"filters"_s);
    variable->SetValue(u"6,1,x,4,99"_s);
    object->TABLES_SetGridFldIndexes(u"FILTERS"_s, list.get());
    EXPECT_EQ(ids(*list), (QList<quint32>{5, 3}));
}

TEST_F(TableServicesTest, FieldNamesOfIntervalTablesAndAutomaticIds)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TStringList names;
    // The names are appended, so this entry has to survive and the counts below include it.
    names.Add(u"kept"_s);
    // The return value is the sign field of the table type, in the spelling of its description,
    // while the names added to the list are the field names.
    EXPECT_EQ(object->TABLES_GetINVTabFieldNames(9, names, eflf_short, 5), u"kind"_s);
    EXPECT_EQ(names.Count(), 3);   // the entry before, INVNAME, KIND
    EXPECT_EQ(names[2], u"KIND"_s);
    // Table type 8 adds four names, from 3 to 7, and has no sign field. Type 12 after it adds
    // none.
    EXPECT_EQ(object->TABLES_GetINVTabFieldNames(8, names, eflf_short, 2), QString());   // no sign field
    EXPECT_EQ(names.Count(), 7);
    EXPECT_EQ(object->TABLES_GetINVTabFieldNames(12, names, eflf_short, 2), QString());
    EXPECT_EQ(names.Count(), 7);
    // Type 1 covers both general data tables: EXTRA comes from GD_EXTRA and SHORTNAME from
    // GD_MAIN.
    TStringList general;
    object->TABLES_GetINVTabFieldNames(1, general, eflf_short, 2);
    EXPECT_TRUE(general.IndexOf(u"EXTRA"_s) >= 0);
    EXPECT_TRUE(general.IndexOf(u"SHORTNAME"_s) >= 0);

    // A calculated field of the automatic character id is emptied in a copied record.
    auto* variable = ObjectAs<TKClass_ObjectTypeVar>(object->GetObjectType()->GetObjectTypeVars()->AddClassToCollection(
        TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
    // A variable of type 15 holds the formula of a calculated field, named as table and field with
    // a dot between them.
    variable->SetVarType(15);
    variable->SetLongName(u"filters.invname"_s);
    variable->SetValue(u"$%AUTOCHARID$"_s);
    TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
    AddInterval(*filters, u"AB12340007FIL001"_s, u"1"_s, u"2"_s, u"A1B2C3D4E5"_s);
    // Only the field whose formula produces an automatic id is emptied, so that a copy does not
    // carry the id of its original. The INVID in field 2 stays.
    object->TABLES_ClearAutoCharIDs(filters->GetTableStructure(), filters->GetRecord(0));
    EXPECT_TRUE(filters->GetRecord(0)->GetValueEmpty(5));
    EXPECT_EQ(filters->GetRecord(0)->GetValue(2), u"AB12340007FIL001"_s);
}

TEST_F(TableServicesTest, LargestDepth)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    EXPECT_EQ(object->TABLES_GetMaxTableDepth(u"FILTERS"_s), 0.0);
    TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
    AddInterval(*filters, {}, u"1"_s, u"2"_s, {});
    AddInterval(*filters, {}, u"1"_s, u"5.5"_s, {});
    AddInterval(*filters, {}, u"1"_s, u"3"_s, {});
    // The deepest interval is the second of three, so neither the first nor the last bottom is
    // simply taken. The look-up by table type below leads to the same table.
    EXPECT_DOUBLE_EQ(object->TABLES_GetMaxTableDepth(u"FILTERS"_s), 5.5);
    EXPECT_DOUBLE_EQ(object->TABLES_GetMaxTableDepth(quint16(8)), 5.5);
    TKClass_Table* negative = object->TABLES_CreateObjectTable(u"SAMPLES"_s);
    // With a bottom of -1 the result is still 0, so depths below zero do not lower it.
    AddInterval(*negative, {}, u"-3"_s, u"-1"_s, {});
    EXPECT_EQ(object->TABLES_GetMaxTableDepth(negative), 0.0);
    // A layer table: the bottom of the last layer, not the largest.
    TKClass_Table* layers = object->TABLES_CreateObjectTable(u"LAYERS"_s);
    // The bottom of a layer is in field 2. The order 4.0 and then 2.5 is chosen so that the last
    // and the largest value differ.
    addRecord(*layers, 1, {{2, u"4.0"_s}});
    addRecord(*layers, 2, {{2, u"2.5"_s}});
    EXPECT_DOUBLE_EQ(object->TABLES_GetMaxTableDepth(layers), 2.5);
    // A table without a bottom depth field.
    TKClass_Table* links = object->TABLES_CreateObjectTable(u"LINKS"_s);
    // The numbers are put where other tables keep their depths. They are not taken for depths,
    // because the link table has no such field.
    addRecord(*links, 1, {{2, u"9"_s}, {3, u"9"_s}, {4, u"9"_s}});
    EXPECT_EQ(object->TABLES_GetMaxTableDepth(links), 0.0);
}

TEST_F(TableServicesTest, SpecialTablesEmptyRecordsAndOptions)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // The second call makes another set, as existing tables are not looked for. The delete below
    // removes all four at once.
    object->TABLES_CreateSpezialTables(2);
    object->TABLES_CreateSpezialTables(2);
    qsizetype layerTables = 0;
    for (qsizetype i = 0; i < object->GetDataTables()->Count(); ++i)
        layerTables += object->GetDataTables()->Table(i)->GetTableType() == 2 ? 1 : 0;
    EXPECT_EQ(layerTables, 4);   // LAYERS and LAYERS2, twice
    object->TABLES_DeleteSpezialTabs(2);
    EXPECT_EQ(object->GetDataTables()->Count(), 0);

    TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILTERS"_s);
    AddInterval(*filters, u"AB12340007FIL001"_s, u"1"_s, u"2"_s, u"F1"_s);
    // Adds an empty record in the inserted state. It is asked about at index 1 before the deletion
    // below removes it; the index 7 past the end just gives false.
    filters->GetTableData()->AppendRecord(2, true);
    EXPECT_TRUE(object->TABLES_RecordWasInserted(u"FILTERS"_s, 1));
    EXPECT_FALSE(object->TABLES_RecordWasInserted(u"FILTERS"_s, 0));
    EXPECT_FALSE(object->TABLES_RecordWasInserted(u"FILTERS"_s, 7));
    object->TABLES_DeleteLastEmptyRecord(u"FILTERS"_s, -1);
    EXPECT_EQ(filters->GetRecordCount(), 1);
    // The last record is now F1, which has content, so a second call must not touch it.
    object->TABLES_DeleteLastEmptyRecord(u"FILTERS"_s, -1);
    EXPECT_EQ(filters->GetRecordCount(), 1);

    struct OptionCase {
        TPJO_ImportLOCOptions Options;
        bool OnlyGeneralData;
    };
    // One flag for the object query or for the import of general data is enough, whatever is set
    // beside it. Other flags alone, or none, give false.
    const OptionCase options[] = {
        {{}, false},
        {ilo_BaseEdit | ilo_KeepOriginalData, false},
        {ilo_ObjectQueryEdit, true},
        {ilo_ImportGeneralData | ilo_BaseEdit, true},
    };
    for (const OptionCase& c : options)
        EXPECT_EQ(TKClass_KolvexObject::TABLES_ObjectHasOnlyGeneralData(c.Options), c.OnlyGeneralData);
}

// Layer services that record the deletions they are asked for.
class RecordingLayerServices : public IKolvexObjectLayerServices {
public:
    // Takes the place of the installed layer services until the destructor restores them.
    RecordingLayerServices() { FPrevious = InstallKolvexObjectLayerServices(this); }
    ~RecordingLayerServices() { InstallKolvexObjectLayerServices(FPrevious); }
    // Notes the request as table, index and layer and deletes nothing. The records stay in place,
    // which shows that the object left the deletion to the services.
    void LAYERS_DeleteRecord(TKClass_KolvexObject&, const QString& TableDesc, qsizetype Index, qint32 LayerID) override
    {
        Deleted.append(TableDesc + u":"_s + QString::number(Index) + u":"_s + QString::number(LayerID));
    }
    bool SAMPLES_EditK12Sample(const TKClass_KolvexObject&, const QString& TableDesc) const override
    {
        // Answers true for SAMPLES, which sends the choice of grid columns for that table down the
        // path with fixed columns.
        return TableDesc == u"SAMPLES"_s;
    }
    QStringList Deleted;

private:
    IKolvexObjectLayerServices* FPrevious = nullptr;
};

TEST_F(TableServicesTest, DepthNumberedTablesGoThroughTheLayerServices)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_TableStructure* structure = object->TABLES_FindStructure(u"LAYERS"_s);
    // This option is what makes the object pass deletions in LAYERS to the layer services.
    structure->Description()->SetOptionBit(TKClass_TableDescription::OptDepthNumb, true);
    // They become fields 3 to 6: LAYERCNTR, DFROM, DTO and PETRO. The records below set the layer
    // number in field 2, and a 0 in field 3 marks a main layer.
    for (const QString& name : {u"LAYERCNTR"_s, u"DFROM"_s, u"DTO"_s, u"PETRO"_s})
        addField(*object, u"LAYERS"_s, name, u"C"_s, 20, 0);
    TKClass_Table* layers = object->TABLES_CreateObjectTable(u"LAYERS"_s);
    addRecord(*layers, 1, {{2, u"1"_s}, {3, u"0"_s}, {5, u"2.0"_s}, {6, u"Sand"_s}});
    addRecord(*layers, 2, {{2, u"1"_s}, {3, u"1"_s}, {5, u"1.0"_s}});   // a sub-record of layer 1
    // A layer number and a depth do not count as content: without a PETRO value this record is
    // still treated as empty.
    addRecord(*layers, 3, {{2, u"2"_s}, {3, u"0"_s}, {5, u"4.0"_s}});
    {
        // The inner block limits how long the recording services are installed; at its end the
        // previous ones are back for the last deletion.
        RecordingLayerServices services;
        object->TABLES_DeleteLastEmptyRecord(u"LAYERS"_s, -1);
        // The index handed on counts within its group, not within the table. The record at table
        // index 2 is the second main layer and becomes 1; the one at table index 1 is the first
        // sub-record of layer 1 and becomes 0.
        object->TABLES_DeleteLastEmptyRecord(u"LAYERS"_s, 1);
        // Positions within the layer: the second main layer, the first sub-record of layer 1.
        EXPECT_EQ(services.Deleted, (QStringList{u"LAYERS:1:-1"_s, u"LAYERS:0:1"_s}));
        EXPECT_EQ(layers->GetRecordCount(), 3);

        // The sample grid of the first generations: fixed columns, then the named fields present.
        addField(*object, u"SAMPLES"_s, u"INVLENGTH"_s, u"N"_s, 8, 2);
        addField(*object, u"SAMPLES"_s, u"COMMENTS"_s, u"C"_s, 80, 0);
        TKOwned<TKClass_IDList> list = TK_Kolvex::CreateRoot<TKClass_IDList>();
        object->TABLES_SetGridFldIndexes(u"SAMPLES"_s, list.get());
        QList<quint32> ids;
        for (qsizetype i = 0; i < list->Count(); ++i)
            ids.append(list->GetID(i));
        EXPECT_EQ(ids, (QList<quint32>{3, 4, 7, 5, 8}));   // top, bottom, INVLENGTH, INVNAME, COMMENTS
    }
    // Without services the record is deleted directly.
    object->TABLES_DeleteLastEmptyRecord(u"LAYERS"_s, -1);
    EXPECT_EQ(layers->GetRecordCount(), 2);
    EXPECT_EQ(layers->GetRecord(1)->RecordID, 2);
}

TEST_F(TableServicesTest, CopyGeneralDataAndClassDataBetweenObjects)
{
    TKOwned<TKClass_KolvexObject> source = NewTestObject();
    source->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 1"_s, true, false);
    source->GENDATA_SetFieldContent(u"EXTRA"_s, u"extra"_s, true, false);
    source->TABLES_CreateObjectTable(u"K1GRDYDA"_s)->GetTableClassData()->SetPVString(1, u"dynamic"_s);
    // The structure of GISDATA determines the class of its data, which is why a static_cast is
    // enough here. The copy is checked with a dynamic_cast below.
    auto* gis = static_cast<TKClass_EGISClassData*>(source->TABLES_CreateObjectTable(u"GISDATA"_s)->GetTableClassData());
    gis->SetKeptBytes(QByteArray("GIS"));
    TKClass_Table* links = source->TABLES_CreateObjectTable(u"LINKS"_s);
    addRecord(*links, 4, {{2, u"AB12340002BOR"_s}});

    // The destination's type lacks the first class-data table: it is skipped, the GIS data
    // after it still copied.
    TKOwned<TKClass_KolvexObject> destination = NewTestObject();
    // The destination gets a number of its own, so the data is copied between two different
    // objects.
    destination->GetParams()->SetLOCID(8);
    RenameTable(*destination, u"K1GRDYDA"_s, u"K1OTHER"_s);
    // The returned list names the class-data tables that the destination's type does not have.
    // They are reported and not treated as an error.
    const QStringList skipped = destination->TABLES_AssignMapObjectType(*source, true);
    EXPECT_EQ(skipped, (QStringList{u"K1GRDYDA"_s}));
    EXPECT_EQ(destination->GENDATA_GetFieldContent(u"SHORTNAME"_s), u"B 1"_s);
    EXPECT_EQ(destination->GENDATA_GetFieldContent(u"EXTRA"_s), u"extra"_s);
    EXPECT_TRUE(destination->TABLES_FindTable(u"GD_EXTRA"_s)->GetTableData()->WasUpdateC);
    const TKClass_Table* copiedGIS = destination->TABLES_FindTable(u"GISDATA"_s);
    ASSERT_NE(copiedGIS, nullptr);
    auto* copiedBytes = dynamic_cast<TKClass_EGISClassData*>(copiedGIS->GetTableClassData());
    ASSERT_NE(copiedBytes, nullptr);
    // The copy must be an object of its own. A table owns its class data, and with a shared
    // pointer both tables would delete it.
    EXPECT_NE(copiedBytes, gis);
    EXPECT_EQ(copiedBytes->KeptBytes(), QByteArray("GIS"));
    EXPECT_TRUE(copiedGIS->GetTableData()->WasUpdateC);
    // Links are moved, not copied: the destination has the record and the source has none left.
    EXPECT_EQ(destination->TABLES_GetRecordCount(u"LINKS"_s), 1);
    EXPECT_EQ(source->TABLES_GetRecordCount(u"LINKS"_s), 0);   // cleared at the source

    // Into a type that has the table: a copy of the class data.
    TKOwned<TKClass_KolvexObject> same = NewTestObject();
    // Another text than before, so that the check proves a copy of the current state of the class
    // data.
    source->TABLES_FindTable(u"K1GRDYDA"_s)->GetTableClassData()->SetPVString(1, u"again"_s);
    EXPECT_TRUE(same->TABLES_AssignClassData(source.get()).isEmpty());
    EXPECT_EQ(same->TABLES_FindTable(u"K1GRDYDA"_s)->GetTableClassData()->GetPVString(1), u"again"_s);
}

TEST_F(TableServicesTest, ClassDataPreviewsAreListedAndDrawn)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_Table* plain = object->TABLES_CreateObjectTable(u"K1GRDYDA"_s);
    ASSERT_NE(plain, nullptr);
    TKClass_Table* withPreview = object->TABLES_CreateObjectTable(u"GISDATA"_s);
    TKOwned<PreviewClassData> preview = TK_Kolvex::CreateRoot<PreviewClassData>();
    PreviewClassData* drawn = preview.get();
    // The table takes over ownership. The raw pointer kept above is used to read the remembered
    // options and is valid as long as the table holds the data.
    withPreview->SetTableClassData(preview.release());

    TStringList list;
    object->TABLES_AddKolvexDrawClasses(list);
    ASSERT_EQ(list.Count(), 1);
    // An entry consists of the image index, a tab, the long name of the table and its short name
    // in square brackets. The plain table has no preview and is not listed.
    EXPECT_EQ(list[0], u"42\tgisdata table [GISDATA]"_s);

    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The rectangle covers one corner of the image. The pixel at 2,2 must be red and the one at
    // 10,8 still white, so the drawing stays within its bounds.
    EXPECT_TRUE(object->TABLES_DrawKolvexClass(u"GISDATA"_s, &painter, QRect(0, 0, 5, 5)));
    // The painter must be finished before the pixels are read and before a second painter can be
    // opened on the same image.
    painter.end();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 8), QColor(Qt::white));
    EXPECT_EQ(drawn->LastOptions, TTK_ClassPreviewOptions(tkcpro_Graphic));
    QPainter again(&image);
    // Class data without a preview and an unknown table both give false rather than an error.
    EXPECT_FALSE(object->TABLES_DrawKolvexClass(u"K1GRDYDA"_s, &again, QRect(0, 0, 5, 5)));
    EXPECT_FALSE(object->TABLES_DrawKolvexClass(u"NOTABLE"_s, &again, QRect(0, 0, 5, 5)));
}

TEST_F(TableServicesTest, PreviewObjectFilledByFieldType)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    addField(*object, u"GD_EXTRA"_s, u"MEMO"_s, u"M"_s, 10, 0);
    addField(*object, u"GD_EXTRA"_s, u"BLOB"_s, u"B"_s, 10, 0);
    // This table exists before the call and has no record. It too must have one afterwards, so
    // tables already present are filled along with those that are created.
    object->TABLES_CreateObjectTable(u"FILTERS"_s);
    object->TABLES_CreateDummyRecordWithData();
    EXPECT_EQ(object->GetDataTables()->Count(), 10);
    for (qsizetype i = 0; i < object->GetDataTables()->Count(); ++i)
        EXPECT_EQ(object->GetDataTables()->Table(i)->GetRecordCount(), 1);
    const TKClass_Record* main = object->TABLES_GetRecord(u"GD_MAIN"_s, 0, -1);
    const TKClass_Record* extra = object->TABLES_GetRecord(u"GD_EXTRA"_s, 0, -1);
    ASSERT_TRUE(main && extra);
    struct Case {
        const TKClass_Record* Record;
        QString Field;
        QString Value;
    };
    // The value depends on the type of the field: texts and memos get a letter, numbers 1 and
    // dates a fixed day in the order day, month, year. A binary field stays empty.
    const Case cases[] = {
        {main, u"SHORTNAME"_s, u"A"_s}, {main, u"NUMF"_s, u"1"_s}, {main, u"DATEF"_s, u"03.01.1964"_s},
        {extra, u"MEMO"_s, u"B"_s},     {extra, u"BLOB"_s, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Record->GetValue(c.Field), c.Value) << c.Field.toStdString();
}

} // namespace TablesServicesTest
