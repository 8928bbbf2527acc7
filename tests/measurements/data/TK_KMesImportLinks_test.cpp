/*
 * Exercises two link classes of a measurement import: one ties measuring points to values of a
 * source column, the other ties fields of a data type to source columns with an optional factor.
 * Both keep their links as records of a link table, filled by AddLink, by ImportLinks from
 * "left=right" lines or by AutoLink. AutoLink, IsValidLink and DeleteInvalid work against the
 * targets and source items, so the Setup calls must come before them. The fixture supplies the
 * description, its data type L01 and a small source table.
 */
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportParameterLink.h"

#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_KMesImportLinks_test {
namespace {

using namespace Qt::StringLiterals;

class KMesImportLinksTest : public MeasurementsFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementsFixture::RegisterClasses();
        RegisterKMesImportMesPointLinkClasses();
        RegisterKMesImportParameterLinkClasses();
    }
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        Description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        FillSampleDescription(*Description);
        // Water points into Description and lives only as long as that object does.
        Water = Description->GetDataTypes()->FindDataType(u"L01"_s);
        ASSERT_NE(Water, nullptr);
        Source = TK_Kolvex::CreateRoot<TKClass_Table>();
        for (const QString& name : {u"POINT"_s, u"Temperature"_s, u"ph"_s, u"Blei"_s, u"REMARK"_s})
            Source->GetFieldDefs()->AddField(name, u"C"_s, 50, 0);
        // Five records but three usable points: " B 1 " and "B 1" are the same once trimmed, and
        // the empty value is skipped.
        for (const QString& point : {u" B 1 "_s, u"B 2"_s, u"B 1"_s, QString(), u"Well north"_s}) {
            TKClass_Record* record = Source->AppendRecord();
            record->SetValue(0, point);
        }
    }
    void TearDown() override
    {
        // Released here by hand because fixture members otherwise live until the destructor, which
        // runs after the base TearDown. Water dangles from then on.
        Source.reset();
        Description.reset();
        MeasurementsFixture::TearDown();
    }
    // Turns each record into one string with "|" between the values. Empty values keep their
    // place, so "Note|NOTE|N||" means that the last two columns are empty.
    static QStringList Rows(const TKClass_Table* table)
    {
        QStringList rows;
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
            QStringList values;
            for (qsizetype f = 0; f < table->GetFieldDefs()->Count(); ++f)
                values.append(table->GetRecord(i)->GetValue(qint32(f)));
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    TKOwned<TKClass_MeasurementDescription> Description;
    TKClass_MeasurementDataType* Water = nullptr;   // not owned
    TKOwned<TKClass_Table> Source;
};

TEST_F(KMesImportLinksTest, MesPointImportLinksReadsEitherSide)
{
    struct TCase {
        const char* Name;
        QStringList Lines;
        bool SourceRight;
        QStringList Rows;   // point|source
        // The return value of ImportLinks: the left side of the first line accepted, whichever
        // side holds the source.
        QString First;
    };
    // Quotes are removed from the source side alone. With the source on the right, "B 1='P1'"
    // gives point B 1 and source P1; with the source on the left, the point keeps its quotes and
    // becomes 'P1'. "B 2=" is dropped in both directions because one side is empty.
    const TCase cases[] = {
        {"source right", {u"B 1='P1'"_s, u"B 2="_s}, true, {u"B 1|P1"_s}, u"B 1"_s},
        {"source left", {u"B 1='P1'"_s, u"B 2="_s}, false, {u"'P1'|B 1"_s}, u"B 1"_s},
        {"quotes of the source side only", {u"'Q 7'  =PT3  "_s}, false, {u"PT3|Q 7"_s}, u"'Q 7'"_s},
        {"first = splits, right-trimmed", {u"a=b=c  "_s}, true, {u"a|b=c"_s}, u"a"_s},
        {"empty sides skipped", {u"=x"_s, u"y"_s, u"  =  "_s}, true, {}, QString()},
        {"no lines", {}, true, {}, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto link = TK_Kolvex::CreateRoot<TKClass_KMesImportMesPointLink>();
        // Gives ImportLinks something to replace: this row must be gone in every case, even when
        // no line is passed.
        link->AddLink(u"OLD"_s, u"old"_s);
        EXPECT_EQ(link->ImportLinks(c.Lines, c.SourceRight), c.First);
        EXPECT_EQ(Rows(link->LinkTable()), c.Rows);
    }
}

TEST_F(KMesImportLinksTest, MesPointSourceItemsAutoLinkAndValidity)
{
    auto link = TK_Kolvex::CreateRoot<TKClass_KMesImportMesPointLink>();
    // Names the column whose values become the source items, so it has to be set before
    // SetupDataSourceItems reads the table.
    link->SetLinkField(u"POINT"_s);
    link->SetupDataSourceItems(Source.get());
    EXPECT_EQ(link->SourceItems(), (QStringList{u"B 1"_s, u"B 2"_s, u"Well north"_s}));

    // Each entry is a point code and its name, parted by a tab. P10 matches no source value and so
    // stays free.
    link->SetupMesPoints({u"b 1\tBore 1"_s, u"P9\twell NORTH"_s, u"P10\tnothing"_s});
    // Column widths from the longest name (10): 10 and 65.
    EXPECT_EQ(link->LinkTable()->GetFieldDefs()->GetFieldDef(0)->Field_Fmt(), u"10"_s);
    EXPECT_EQ(link->LinkTable()->GetFieldDefs()->GetFieldDef(1)->Field_Fmt(), u"65"_s);

    // The result says whether links were added. "b 1" finds "B 1" through its code and P9 finds
    // "Well north" through its name; each side keeps its own spelling in the table.
    EXPECT_TRUE(link->AutoLink());   // by code ignoring case, and by name
    EXPECT_EQ(Rows(link->LinkTable()), (QStringList{u"b 1|B 1"_s, u"P9|Well north"_s}));
    EXPECT_FALSE(link->AutoLink());   // nothing left that matches
    EXPECT_EQ(link->FindMesPoint(u"well NORTH"_s), u"P9"_s);

    // AddLink accepts pairs that match nothing, so these become rows 2 and 3 behind the two
    // automatic links. Only IsValidLink tells them apart, and it answers false for a row past the
    // end, such as 9.
    link->AddLink(u"GONE"_s, u"B 2"_s);   // not an offered point
    link->AddLink(u"P10"_s, u"B 7"_s);    // not a source value
    EXPECT_TRUE(link->IsValidLink(0));
    EXPECT_FALSE(link->IsValidLink(2));
    EXPECT_FALSE(link->IsValidLink(3));
    EXPECT_FALSE(link->IsValidLink(9));
    // True means that rows were removed. Rows 2 and 3 go, and the second call finds nothing left
    // to delete.
    EXPECT_TRUE(link->DeleteInvalid());
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 2);
    EXPECT_FALSE(link->DeleteInvalid());

    // A table without the link field gives no source items; an empty point list changes nothing.
    link->SetLinkField(u"MISSING"_s);
    link->SetupDataSourceItems(Source.get());
    EXPECT_TRUE(link->SourceItems().isEmpty());
    link->SetupMesPoints({});
    EXPECT_EQ(link->MesPoints().size(), 3);
}

TEST_F(KMesImportLinksTest, MesPointColumnWidthsSwitchAtThirtyNine)
{
    struct TCase {
        qsizetype Longest;
        QString Point;
        QString Source;
    };
    // Up to 38 the point column is as wide as the longest name and the source column gets the rest
    // of 75, so 38 leaves 37. From 39 on both columns stay at 37.
    const TCase cases[] = {{0, u"0"_s, u"75"_s}, {38, u"38"_s, u"37"_s}, {39, u"37"_s, u"37"_s}, {60, u"37"_s, u"37"_s}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Longest);
        auto link = TK_Kolvex::CreateRoot<TKClass_KMesImportMesPointLink>();
        // With a length of 0 the entry ends at the tab, which is the case of a point without a
        // name.
        link->SetupMesPoints({u"P1\t"_s + QString(c.Longest, u'x')});
        EXPECT_EQ(link->LinkTable()->GetFieldDefs()->GetFieldDef(0)->Field_Fmt(), c.Point);
        EXPECT_EQ(link->LinkTable()->GetFieldDefs()->GetFieldDef(1)->Field_Fmt(), c.Source);
    }
}

TEST_F(KMesImportLinksTest, TwoLinksKeepTheirOwnPointDictionaries)
{
    // The registration must exist before the links load their dictionaries and must outlive them.
    // The inner block destroys the links before it is freed at the end.
    CreateSystemDictionaryRegistration();
    {
        auto first = TK_Kolvex::CreateRoot<TKClass_KMesImportMesPointLink>();
        auto second = TK_Kolvex::CreateRoot<TKClass_KMesImportMesPointLink>();
        EXPECT_NE(first->MesPointDictionary(), second->MesPointDictionary());
        EXPECT_TRUE(first->MesPointDictionary().startsWith(u"%IMDIMD"_s));
        first->SetupMesPoints({u"P1\tOne"_s});
        second->SetupMesPoints({u"Q1\tOther"_s});
        TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
        EXPECT_NE(registration->FindLoadedDictionary(first->MesPointDictionary()), nullptr);
        EXPECT_EQ(first->LinkTable()->GetFieldDefs()->GetFieldDef(0)->Field_Dic(), first->MesPointDictionary());
        // A copy, because the name is still needed after the second link has been destroyed.
        const QString secondName = second->MesPointDictionary();
        // Loading a definition into the first resets its points under a new name.
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        first->SaveKolvexClassToStream(&buffer);
        // Saving leaves the position at the end of the buffer; without going back, the load would
        // find nothing to read.
        buffer.seek(0);
        const QString before = first->MesPointDictionary();
        first->LoadKolvexClassFromStream(&buffer);
        // The points are set up again after a change of name because the old dictionary is gone
        // and the last check expects a loaded one.
        if (first->MesPointDictionary() != before) {
            EXPECT_EQ(registration->FindLoadedDictionary(before), nullptr);
            first->SetupMesPoints({u"P1\tOne"_s});
        }
        second.reset();   // releasing one import unloads only its own points
        EXPECT_EQ(registration->FindLoadedDictionary(secondName), nullptr);
        EXPECT_NE(registration->FindLoadedDictionary(first->MesPointDictionary()), nullptr);
    }
    FreeSystemDictionaryRegistration();
}

TEST_F(KMesImportLinksTest, ParameterAddLinkGivesNumbersAFactor)
{
    auto link = TK_Kolvex::CreateRoot<TKClass_KMesImportParameterLink>();
    const TKClass_FieldDef* temp = Water->MESPARAM_DATTYPE_FindFieldDef(u"TEMP"_s);
    const TKClass_FieldDef* note = Water->MESPARAM_DATTYPE_FindFieldDef(u"NOTE"_s);
    ASSERT_TRUE(temp && note);
    // TEMP keeps the factor given, gets 1 when none is given, and the text field NOTE stores an
    // empty factor although "3" is passed.
    link->AddLink(temp, u"T"_s, u"2.5"_s);
    link->AddLink(temp, u"T2"_s);
    link->AddLink(note, u"N"_s, u"3"_s);
    EXPECT_EQ(Rows(link->LinkTable()),
              (QStringList{u"Temperature|TEMP|T|°C|2.5"_s, u"Temperature|TEMP|T2|°C|1"_s, u"Note|NOTE|N||"_s}));
}

TEST_F(KMesImportLinksTest, ParameterImportLinksReadsFactorsAndUnknownFields)
{
    auto link = TK_Kolvex::CreateRoot<TKClass_KMesImportParameterLink>();
    link->AddLink(Water->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s), u"old"_s);
    // The field stands before "=", an optional factor before "*". "TEMP=0,5*Blei" becomes field
    // TEMP, column Blei, factor 0.5, with the decimal comma turned into a point. The last two
    // lines have no "=" or no field name and are dropped, while TEMP may occur twice.
    link->ImportLinks(Water, {u"TEMP=0,5*Blei"_s, u"PH=x*Blei"_s, u"NOTE=Blei"_s, u"PB=2*Blei"_s, u"TEMP= 1.5 * Temp "_s,
                              u"no equals"_s, u"=Blei"_s});
    const QList<TKMesImportParameterLinkItem> items = link->GetLinkItems();
    // Seven lines less two dropped ones; the old PH link is gone as well. The check is fatal
    // because the loop below uses the item index on an array of five.
    ASSERT_EQ(items.size(), 5);
    struct TRow {
        QString Field, Column, Factor;
    };
    const TRow expected[] = {{u"TEMP"_s, u"Blei"_s, u"0.5"_s},
                             {u"PH"_s, u"Blei"_s, u"1"_s},    // "x" is no factor
                             {u"NOTE"_s, u"Blei"_s, QString()},
                             {u"PB"_s, u"Blei"_s, u"2"_s},    // unknown: name, column and factor only
                             {u"TEMP"_s, u"Temp"_s, u"1.5"_s}};
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items.at(i).FieldName, expected[i].Field);
        EXPECT_EQ(items.at(i).SourceColumn, expected[i].Column);
        EXPECT_EQ(items.at(i).Factor, expected[i].Factor);
    }
    EXPECT_DOUBLE_EQ(items.at(0).Factor.toDouble(), 0.5);
    // The unknown field has no long name or unit; CheckLinks completes rows of known fields.
    EXPECT_EQ(Rows(link->LinkTable()).at(3), u"|PB|Blei||2"_s);
    // Blanks the long name so that CheckLinks has something to restore. Row 3 holds PB, which the
    // data type does not know, and has to stay empty.
    link->LinkTable()->GetRecord(0)->SetValue(TKClass_KMesImportParameterLink::ColLong, QString());
    link->CheckLinks(Water);
    EXPECT_EQ(link->LinkTable()->GetRecord(0)->GetValue(TKClass_KMesImportParameterLink::ColLong), u"Temperature"_s);
    EXPECT_EQ(link->LinkTable()->GetRecord(3)->GetValue(TKClass_KMesImportParameterLink::ColLong), QString());
}

TEST_F(KMesImportLinksTest, ParameterTargetsAutoLinkAndValidity)
{
    auto link = TK_Kolvex::CreateRoot<TKClass_KMesImportParameterLink>();
    link->SetupDataTypeFields(Water, false);
    EXPECT_EQ(link->DataType(), u"L01"_s);
    for (const QString& name : {u"TEMP"_s, u"PH"_s, u"NOTE"_s})
        EXPECT_TRUE(link->TargetFields()->HasField(name)) << name.toStdString();
    EXPECT_FALSE(link->TargetFields()->HasField(u"INVID"_s));

    auto sampleFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    for (const QString& name : {u"INVID"_s, u"PRJ_ID"_s, u"LOCID"_s, u"RECID"_s, u"REMARK"_s})
        sampleFields->AddField(name, u"C"_s, 40, 0, name);
    // Sample table fields join the targets with "#" in front, which keeps them apart from data
    // type fields of the same name. Key fields such as INVID and RECID are left out.
    link->AddSampleTableFields(sampleFields.get());
    EXPECT_TRUE(link->TargetFields()->HasField(u"#REMARK"_s));
    EXPECT_FALSE(link->TargetFields()->HasField(u"#INVID"_s));
    EXPECT_FALSE(link->TargetFields()->HasField(u"#RECID"_s));

    // Here the source items are the names of the table's columns, whereas the point link takes the
    // values of one column.
    link->SetupDataSourceItems(Source.get());
    EXPECT_TRUE(link->AutoLink());
    // TEMP by its long name, PH by its name ignoring case, #REMARK by its name without "#".
    QStringList linked;
    for (const auto& item : link->GetLinkItems())
        linked.append(item.FieldName + u'=' + item.SourceColumn + u'*' + item.Factor);
    EXPECT_TRUE(linked.contains(u"TEMP=Temperature*1"_s)) << linked.join(u", "_s).toStdString();
    EXPECT_TRUE(linked.contains(u"PH=ph*1"_s));
    EXPECT_TRUE(linked.contains(u"#REMARK=REMARK*"_s));
    // No source column matches NOTE by name or long name, so it stays unlinked, and a second
    // AutoLink has nothing to add.
    EXPECT_FALSE(link->HasDataTypeParameter(u"NOTE"_s));
    EXPECT_FALSE(link->AutoLink());

    // Counted before ImportLinks replaces the rows; the check further down shows that AutoLink had
    // made more than one link.
    const qsizetype valid = link->LinkTable()->GetRecordCount();
    link->ImportLinks(Water, {u"TEMP=Temperature"_s, u"PB=Blei"_s, u"PH=Gone"_s});
    EXPECT_TRUE(link->IsValidLink(0));
    EXPECT_FALSE(link->IsValidLink(1));   // not a target
    EXPECT_FALSE(link->IsValidLink(2));   // not a source column
    EXPECT_TRUE(link->DeleteInvalid());
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 1);
    EXPECT_GT(valid, 1);

    // A null data type clears all targets, including the "#" fields added from the sample table.
    link->SetupDataTypeFields(nullptr, false);
    EXPECT_EQ(link->TargetFields()->Count(), 0);
}

TEST_F(KMesImportLinksTest, LinkTablesSurviveTheClassStream)
{
    auto points = TK_Kolvex::CreateRoot<TKClass_KMesImportMesPointLink>();
    points->SetLinkField(u"POINT"_s);
    points->AddLink(u"P1"_s, u"B 1"_s);
    auto params = TK_Kolvex::CreateRoot<TKClass_KMesImportParameterLink>();
    params->ImportLinks(Water, {u"TEMP=0.5*Blei"_s});

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // Both objects go into one buffer back to back. They must be loaded in the same order, and the
    // first load must stop exactly where its own data ends, or the second would start at the wrong
    // place.
    points->SaveKolvexClassToStream(&buffer);
    params->SaveKolvexClassToStream(&buffer);
    buffer.seek(0);
    auto loadedPoints = TK_Kolvex::CreateRoot<TKClass_KMesImportMesPointLink>();
    loadedPoints->LoadKolvexClassFromStream(&buffer);
    auto loadedParams = TK_Kolvex::CreateRoot<TKClass_KMesImportParameterLink>();
    loadedParams->LoadKolvexClassFromStream(&buffer);

    EXPECT_EQ(loadedPoints->LinkField(), u"POINT"_s);
    EXPECT_EQ(Rows(loadedPoints->LinkTable()), Rows(points->LinkTable()));
    // Loading must not append the stored columns to those a new link already has, hence the exact
    // counts of 2 here and 5 below.
    EXPECT_EQ(loadedPoints->LinkTable()->GetFieldDefs()->Count(), 2);
    // Dictionary names differ from link to link, so the loaded point column has to name the
    // dictionary of the object it now belongs to; another name would lead to foreign or unloaded
    // points.
    EXPECT_EQ(loadedPoints->LinkTable()->GetFieldDefs()->GetFieldDef(0)->Field_Dic(), loadedPoints->MesPointDictionary());
    EXPECT_EQ(Rows(loadedParams->LinkTable()), Rows(params->LinkTable()));
    EXPECT_EQ(loadedParams->LinkTable()->GetFieldDefs()->Count(), 5);
}

} // namespace
} // namespace TK_KMesImportLinks_test
