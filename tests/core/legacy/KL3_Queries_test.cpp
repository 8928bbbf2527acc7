/*
 * Generates query and import filter files byte by byte, then checks that the readers turn the
 * stored fixtures into the expected objects. The first test ties each generator to its file under
 * the legacy folder; the later ones read those files and compare fields with the values the
 * generators wrote. A change to a generator therefore needs the fixture and the expectations
 * changed with it. The last test cuts or alters good bytes and expects the bad block error.
 */
#include "core/legacy/KL3_ImportFilters.h"
#include "core/legacy/KL3_LayerQueries.h"
#include "core/legacy/KL3_ObjQueries.h"

#include "tests/core/legacy/KL3_Old_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace KL3_Queries_test {
namespace {

// The start shared by the named items: class id, 16-bit object id and name. The fields of the
// particular class must follow directly.
void item(TOldBytes& b, int id, int objId, const QString& name)
{
    b.Obj(id).U16(objId).Text(name);
}

// Only the first text varies; the tests read it back as SingleDef to tell one definition from
// another.
void searchDef(TOldBytes& b, const QString& def)
{
    b.Obj(3607).Text(def).Text(QStringLiteral("q")).Text(QStringLiteral("fz"));
}

// A layer query of version hi.0.
QByteArray LayerQueryFile(int hi)
{
    // Each step of hi adds fields in the middle of the stream, so the conditions below have to
    // stay in stored order. For example, hi 3 has packages and generals but no sequences, and hi 7
    // has every part.
    TOldBytes b;
    b.Obj(3613).Header("Kolvex-KLQOBJECT", hi, 0).Desc9(QStringLiteral("KLQ1")).Desc9(QStringLiteral("ZOZA"));
    // An outer list object wraps the plain collection that Coll writes, so two ids stand before
    // the count.
    b.Obj(3609).Coll(1, [&](int) {
        item(b, 3608, 1, QStringLiteral("C1"));
        b.I32(5).Text(QStringLiteral("FIELD"));
        searchDef(b, QStringLiteral("G"));
        // None fills an object slot with id 0. The clause reads this one back as a null
        // ClauselMainMust, while the "S" definition after it becomes ClauselMainOEDef.
        b.U8(1).U8(2).Bool(true).Bool(false).None().U8(1);
        searchDef(b, QStringLiteral("S"));
        b.U8(3).None().U8(0).None();
    });
    b.Obj(3611).Coll(1, [&](int) {
        item(b, 3610, 2, QStringLiteral("L1"));
        b.I32(1).Text(QStringLiteral("G")).U8(1).U8(2).Text(QStringLiteral("S")).U8(1).Text(QStringLiteral("X")).U8(3);
        b.I16(7).U32(1).U32(2);
        // From version 2 a layer ends with its GUID and expression; in version 1 the test expects
        // 0 and an empty text.
        if (hi > 1)
            b.U32(99).Text(QStringLiteral("expr"));
    });
    // Shared by both forms of the class list. Two items with different names and lists let the
    // test see that their order is kept.
    const auto klass = [&](int i) {
        item(b, 3612, 3 + i, i == 0 ? QStringLiteral("K1") : QStringLiteral("K2"));
        b.Text(i == 0 ? QStringLiteral("1,2") : QStringLiteral("3"));
    };
    // From version 4 the classes have a list class of their own, id 3620, in front of the
    // collection. Up to version 3 the bare collection stands here, and the reader still has to
    // deliver a TSVQ_Klassen.
    if (hi > 3)
        b.Obj(3620).Coll(2, klass);
    else
        b.Coll(2, klass);
    // Stored after the classes although it describes the whole query. 44000.25 has an exact binary
    // form, so the test can compare it for equality.
    if (hi > 1)
        b.Desc9(QStringLiteral("GUDIC")).F64(44000.25);
    if (hi > 2) {
        b.Obj(3616).Coll(1, [&](int) {
            item(b, 3615, 5, QStringLiteral("P1"));
            // The values differ so that a shifted field shows: 1.5 comes back as MaechtEinzel and
            // 4 as AnzahlEinzel, and further on 10 as MaxMaecht and 77 as PaketGUID.
            b.Text(QStringLiteral("1,2")).Bool(false).Bool(true).Real48(1.5).Bool(true).Real48(3).Bool(true).I16(4);
            b.Bool(false).Bool(true).Real48(0.5).Real48(10).Bool(false).Bool(false).I16(8).U32(3).U32(4);
            b.Text(QStringLiteral("S1")).Text(QStringLiteral("E1")).U32(77);
        });
        // Generals follow the same rule as the classes: bare collection in version 3, own list
        // class from version 4.
        const auto general = [&](int) {
            item(b, 3617, 6, QStringLiteral("G1"));
            b.Text(QStringLiteral("5"));
        };
        if (hi > 3)
            b.Obj(3621).Coll(1, general);
        else
            b.Coll(1, general);
    }
    // Version 5 brings three lists at once, which is why the test uses one expected count for them
    // all.
    if (hi > 4) {
        b.Obj(3619).Coll(1, [&](int) {
            item(b, 3618, 7, QStringLiteral("F1"));
            b.Text(QStringLiteral("def")).I16(1).U32(2).U32(3).U32(4).Bool(true).Real48(1).Real48(5).U8(2).U8(1);
            // The last text of a sequence exists from version 6; written for version 5, it would
            // be taken for the start of the next object.
            if (hi > 5)
                b.Text(QStringLiteral("ST"));
        });
        b.Obj(3622).Coll(1, [&](int) {
            item(b, 3623, 8, QStringLiteral("A1"));
            b.Text(QStringLiteral("7"));
        });
        b.Obj(3627).Coll(1, [&](int) {
            item(b, 3626, 9, QStringLiteral("X1"));
            b.U8(1).U16(5).Text(QStringLiteral("a+b"));
            // The general's id is added from version 7; earlier versions are expected to read as
            // 0.
            if (hi > 6)
                b.U16(6);
        });
    }
    return b;
}

// The flag group selects the query type and the two lists that go with it, while hi decides on the
// sort order and selections. The two are independent here; the fixtures use 1 without and 2 with a
// group.
QByteArray ObjectQueryFile(int hi, bool group)
{
    TOldBytes b;
    b.Obj(3606).Header("Kolvex30-LOCMESQUERY", hi, 0).Text(QStringLiteral("Abfrage"));
    // The sub type comes first, then the type (0 or 2), then the kind.
    b.U8(1).U8(group ? 2 : 0).U8(3).Bool(true);
    b.Coll(1, [&](int) {
        b.Obj(3605).Text(QStringLiteral("Q1")).Text(QStringLiteral("T"));
        // The condition is nested: a list of or-clauses, each holding a list of and-clauses with a
        // field and a comparison text.
        b.Coll(1, [&](int) { b.Obj(3603).Coll(1, [&](int) { b.Obj(3602).Text(QStringLiteral("K1.X")).Text(QStringLiteral("=1")); }); });
        // The first field stores sort order 7, outside the usable range, which the reader must
        // turn into 2; the second stores 1 and keeps it.
        b.Coll(2, [&](int i) { b.Obj(3604).Text(i == 0 ? QStringLiteral("F") : QStringLiteral("G")).Text(QStringLiteral("E")).U8(i == 0 ? 7 : 1); });
        b.Bool(true).Text(QStringLiteral("SELECT 1"));
    });
    if (group) {
        b.Coll(1, [&](int) {
            b.Obj(2086).U8(0).Text(QStringLiteral("ALIAS")).Text(QString()).Text(QString()).U8(0).U8(0);
            b.Str6(QStringLiteral("PRJ01")).Str40(QStringLiteral("Projekt")).Str40(QStringLiteral("ALIAS")).U8('P').I32(0);
            b.Str20(QStringLiteral("Autor")).F64(0);
        });
        // One entry of each object class, so a single list shows that mixed classes are read by
        // their ids.
        b.Coll(3, [&](int i) {
            if (i == 0)
                b.Obj(3600).I16(1).I16(2).Str6(QStringLiteral("PRJ01")).I16(42).Text(QStringLiteral("B1"));
            else if (i == 1)
                b.Obj(3601).I16(3).I16(4).Str16(QStringLiteral("PRJ010042GWS001")).Text(QStringLiteral("M1"));
            else
                b.Obj(3614).U8(2).I16(5).Str16(QStringLiteral("X")).Text(QStringLiteral("V"));
        });
    }
    if (hi > 1) {
        // The sort order 2 stands before the selection list, which has an identifier and version
        // of its own inside the query.
        b.U8(2).Obj(2132).Header("Kolvex30-Selection", 1, 0).I32(1);
        // An empty collection needs no callback, as Coll makes no call for a count of 0.
        b.Obj(2131).Desc4(QStringLiteral("GWS")).Text(QStringLiteral("Sel")).I32(0).Coll(0, nullptr);
    }
    return b;
}

QByteArray SEPFilterFile()
{
    TOldBytes b;
    // Written out as a text and two bytes, which is the same layout that Header produces.
    b.Obj(2006).Text(QStringLiteral("Kolvex20-IXFLTS")).U8(0).U8(1).I32(2);
    // The entry bytes run from 1 to 5, so a byte's value tells its position: the fourth is read as
    // FDec and the fifth as FPos.
    b.Obj(2005).Desc9(QStringLiteral("LAYER")).Coll(1, [&](int) { b.Obj(2004).U8(1).U8(2).U8(3).U8(4).U8(5); });
    // No collection at all, only an empty object slot; the filter must then report zero entries.
    b.Obj(2005).Desc9(QStringLiteral("HEAD")).None();
    return b;
}

QByteArray SoundingFilterFile()
{
    TOldBytes b;
    b.Obj(2008).Header("Kolvex-SONFLT", 0, 9).I32(1);
    b.Obj(2007).Desc9(QStringLiteral("SON1")).Text(QStringLiteral("Sonde")).I32(1).Bool(true).I16(2).I16(3).I16(4);
    // The decimal character is one byte. The 0 after it is a reduction factor that the reader
    // replaces by 1.
    b.U8(',').I16(0);
    // All sixteen numbers come before all sixteen names. The test looks at index 15 of both, where
    // a wrong array length or order would show.
    for (int i = 0; i < 16; ++i)
        b.I16(i);
    for (int i = 0; i < 16; ++i)
        b.Text(QStringLiteral("S%1").arg(i));
    return b;
}

class QueriesTest : public OldStreamFixture {
protected:
    void TearDown() override
    {
        // ImportFilters hands its filters to a holder outside the test. They are dropped before
        // the base class frees the registry, and the next test starts without them.
        SetSEPImportExportFilters(nullptr);
        OldStreamFixture::TearDown();
    }
};

TEST_F(QueriesTest, FixturesMatchTheirGenerators)
{
    // Version 2 has no file of its own; its additions are covered by the version 3 fixture.
    for (const int hi : {1, 3, 4, 5, 6, 7})
        ExpectLegacyFixture(QStringLiteral("klq_%1_0.klq").arg(hi), LayerQueryFile(hi));
    ExpectLegacyFixture(QStringLiteral("locmesquery_1_0.kqy"), ObjectQueryFile(1, false));
    ExpectLegacyFixture(QStringLiteral("locmesquery_2_0_group.kqy"), ObjectQueryFile(2, true));
    ExpectLegacyFixture(QStringLiteral("imexfltr_0_1.sys"), SEPFilterFile());
    ExpectLegacyFixture(QStringLiteral("soniflt_0_9.sys"), SoundingFilterFile());
}

// What a reader must deliver for one file version, including the defaults for parts that version
// does not store.
struct LayerQueryCase {
    int hi;
    bool ground;        // ground-description dictionary and time stamp stored
    int pakete;         // packages
    int generals;
    // Also the expected count of CLAbfolgen and CLCalculations.
    int folgen;
    // A value of 0 also means that an empty LayerExpr is expected.
    quint32 layerGuid;
    const char* stockNrList;
    quint16 generalID;
};

// Reads one file per version and checks both the stored parts and the defaults. Version 5, for
// example, has a sequence but an empty StockNrList, version 6 has "ST", and only version 7 has
// GeneralID 6.
TEST_F(QueriesTest, LayerQueryVersionBranches)
{
    const LayerQueryCase cases[] = {
        {1, false, 0, 0, 0, 0, "", 0},     {3, true, 1, 1, 0, 99, "", 0},    {4, true, 1, 1, 0, 99, "", 0},
        {5, true, 1, 1, 1, 99, "", 0},     {6, true, 1, 1, 1, 99, "ST", 0},  {7, true, 1, 1, 1, 99, "ST", 6},
    };
    for (const LayerQueryCase& c : cases) {
        SCOPED_TRACE(c.hi);
        auto query = ReadOldAs<TSVQ_Classification>(LegacyFixture(QStringLiteral("klq_%1_0.klq").arg(c.hi)));
        ASSERT_TRUE(query);
        EXPECT_EQ(query->Descriptor, QStringLiteral("KLQ1"));
        EXPECT_EQ(query->SignDesc, QStringLiteral("ZOZA"));
        // Classes are a TSVQ_Klassen in their stored order, whether stored as one or not.
        ASSERT_TRUE(query->CLKlassen);
        ASSERT_EQ(query->CLKlassen->Count(), 2);
        EXPECT_EQ(query->CLKlassen->Item(0)->ObjName, QStringLiteral("K1"));
        EXPECT_EQ(query->CLKlassen->Item(1)->IDList, QStringLiteral("3"));
        EXPECT_EQ(query->GUDicDesc, c.ground ? QStringLiteral("GUDIC") : QString());
        EXPECT_EQ(query->ModiTimeStamp, c.ground ? 44000.25 : 0.0);
        // The lists must exist even if the version does not store them, so that code using a query
        // need not test for null.
        ASSERT_TRUE(query->CLPakete && query->CLGenerals && query->CLFolgen && query->CLAbfolgen && query->CLCalculations);
        EXPECT_EQ(query->CLPakete->Count(), c.pakete);
        EXPECT_EQ(query->CLGenerals->Count(), c.generals);
        EXPECT_EQ(query->CLFolgen->Count(), c.folgen);
        EXPECT_EQ(query->CLAbfolgen->Count(), c.folgen);
        EXPECT_EQ(query->CLCalculations->Count(), c.folgen);
        const TSVQ_Layer* layer = query->CLLayers->Item(0);
        EXPECT_EQ(layer->LayerGUID, c.layerGuid);
        EXPECT_EQ(layer->LayerExpr, c.layerGuid ? QStringLiteral("expr") : QString());
        EXPECT_EQ(layer->LayerSignIdx, 7);
        // Checked after the version-dependent fields, since a wrong step there would shift the
        // reading.
        EXPECT_EQ(layer->LayerWasser, qlw_zwischen);
        const TSVQ_Clausel* clause = query->CLClausels->Item(0);
        EXPECT_EQ(clause->ObjID, 1);
        EXPECT_EQ(clause->ClauselField, QStringLiteral("FIELD"));
        ASSERT_TRUE(clause->ClauselDef);
        EXPECT_EQ(clause->ClauselDef->SingleDef, QStringLiteral("G"));
        EXPECT_EQ(clause->ClauselMain, qcpm_can);
        EXPECT_TRUE(clause->ClauselMainUeb);
        EXPECT_EQ(clause->ClauselMainMust, nullptr);
        EXPECT_EQ(clause->ClauselMainOEDef->SingleDef, QStringLiteral("S"));
        EXPECT_EQ(clause->ClauselAttr, qcpa_must);
        if (c.pakete) {
            const TSVQ_Paket* paket = query->CLPakete->Item(0);
            // Equality is fair here because 1.5, 5 and 10 have exact 48-bit forms.
            EXPECT_EQ(paket->MaechtEinzel, 1.5);
            EXPECT_EQ(paket->AnzahlEinzel, 4);
            EXPECT_EQ(paket->MaxMaecht, 10.0);
            EXPECT_EQ(paket->PaketExpr, QStringLiteral("E1"));
            EXPECT_EQ(paket->PaketGUID, 77u);
            EXPECT_EQ(query->CLGenerals->Item(0)->IDList, QStringLiteral("5"));
        }
        if (c.folgen) {
            const TSVQ_Folge* folge = query->CLFolgen->Item(0);
            EXPECT_EQ(folge->TiefeMax, 5.0);
            EXPECT_EQ(folge->TiefenBereich, qlf_end);
            EXPECT_EQ(folge->StockNrList, QString::fromLatin1(c.stockNrList));
            EXPECT_EQ(query->CLCalculations->Item(0)->GeneralID, c.generalID);
            EXPECT_EQ(query->CLCalculations->Item(0)->Formel, QStringLiteral("a+b"));
            EXPECT_EQ(query->CLAbfolgen->Item(0)->ObjName, QStringLiteral("A1"));
        }
    }
}

// Reads the plain file first to check the defaults for parts it lacks, then the group file, where
// the same members are filled.
TEST_F(QueriesTest, ObjectQueries)
{
    auto plain = ReadOldAs<TKQ_ObjQuery>(LegacyFixture(QStringLiteral("locmesquery_1_0.kqy")));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->LocQueryName, QStringLiteral("Abfrage"));
    EXPECT_EQ(plain->ObjQuerySubType, lqst_MES);  // stored before the type
    EXPECT_EQ(plain->ObjQueryType, lqt_SinglePrjSQL);
    EXPECT_EQ(plain->ObjQueryArt, lqa_InvTypes);
    EXPECT_TRUE(plain->ShowValues);
    // None of these lists is stored in version 1 without a group; they must be present and empty
    // all the same.
    ASSERT_TRUE(plain->QueryPrjList && plain->QueryObjList && plain->Selections);
    EXPECT_EQ(plain->QueryPrjList->Count(), 0);
    EXPECT_EQ(plain->QueryObjList->Count(), 0);
    EXPECT_EQ(plain->TeilQuerySortO, 0);
    EXPECT_EQ(plain->Selections->Count(), 0);
    ASSERT_EQ(plain->PartCount(), 1);
    const TKQ_Abfrage* part = plain->Part(0);
    EXPECT_EQ(part->QName, QStringLiteral("Q1"));
    EXPECT_TRUE(part->UseAlternateSQL);
    EXPECT_EQ(part->AlternateSQL, QStringLiteral("SELECT 1"));
    auto* orClause = static_cast<TKQ_OrClausel*>(part->Where->At(0));
    EXPECT_EQ(orClause->And(0)->TabField, QStringLiteral("K1.X"));
    EXPECT_EQ(orClause->And(0)->Clausel, QStringLiteral("=1"));
    EXPECT_EQ(static_cast<TKQ_VisualField*>(part->VisFields->At(0))->SortOrder, 2);  // stored 7
    EXPECT_EQ(static_cast<TKQ_VisualField*>(part->VisFields->At(1))->SortOrder, 1);

    auto group = ReadOldAs<TKQ_ObjQuery>(LegacyFixture(QStringLiteral("locmesquery_2_0_group.kqy")));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->ObjQueryType, lqt_Group);
    EXPECT_EQ(group->TeilQuerySortO, 2);
    ASSERT_EQ(group->QueryPrjList->Count(), 1);
    EXPECT_EQ(static_cast<TPJO_PrjID*>(group->QueryPrjList->At(0))->PrjId, QStringLiteral("PRJ01"));
    ASSERT_EQ(group->QueryObjList->Count(), 3);
    // ObjectAs gives null for another class, so these checks prove the class of each entry before
    // its fields are read.
    const auto* location = ObjectAs<TKQ_Location>(group->QueryObjList->At(0));
    ASSERT_TRUE(location);
    EXPECT_EQ(location->QuIdx, 1);
    EXPECT_EQ(location->FPrjIdx, 2);
    EXPECT_EQ(location->FPrjID, QStringLiteral("PRJ01"));
    EXPECT_EQ(location->FLocID, 42);
    const auto* point = ObjectAs<TKQ_InvID>(group->QueryObjList->At(1));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->QuIdx, 3);
    EXPECT_EQ(point->InvIDAsString(), QStringLiteral("PRJ010042GWS001"));
    EXPECT_EQ(point->MesName, QStringLiteral("M1"));
    const auto* object = ObjectAs<TKQ_Object>(group->QueryObjList->At(2));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->ObjType, lqot_Mespoint);
    // This class holds its id as a separate object, whereas the entry before it returns the text
    // itself.
    EXPECT_EQ(object->InvIDObj->GetInvIDAsString(), QStringLiteral("X"));
    ASSERT_EQ(group->Selections->Count(), 1);
    EXPECT_EQ(group->Selections->Item(0)->IV_Desc, QStringLiteral("GWS"));
    EXPECT_EQ(TSVO_InvID::Create(QStringLiteral("A1"))->GetInvIDAsString(), QStringLiteral("A1"));
}

TEST_F(QueriesTest, ImportFilters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("IMEXFLTR.SYS"));
    {
        // The scope closes the file, so its content is written out before the loader opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LegacyFixture(QStringLiteral("imexfltr_0_1.sys")));
    }
    TKOwned<TSVO_SEPFltrs> filters = LoadSEPFilterFile(path);
    // The loader may switch the text mode while reading but has to put it back.
    EXPECT_EQ(StreamTextMode(), 3);
    ASSERT_TRUE(filters);
    ASSERT_EQ(filters->Count(), 2);
    // The lower-case name must find "LAYER", so the search ignores case.
    const TSVO_SEPFltr* layer = filters->GetFltr(QStringLiteral("layer"));
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->HeadDesc, QStringLiteral("LAYER"));
    ASSERT_EQ(layer->EntryCount(), 1);
    EXPECT_EQ(layer->Entry(0)->FDec, 4);
    EXPECT_EQ(layer->Entry(0)->FPos, 5);
    EXPECT_EQ(filters->GetFltr(QStringLiteral("NONE")), nullptr);
    EXPECT_EQ(filters->Item(1)->EntryCount(), 0);
    // Ownership passes to the holder here, so the local variable may not be used for lookups
    // afterwards.
    SetSEPImportExportFilters(std::move(filters));
    ASSERT_TRUE(SEPImportExportFilters());
    EXPECT_TRUE(SEPImportExportFilters()->GetFltr(QStringLiteral("Head")));
    // A missing file.
    const QStringList lines = ErrorLinesOf([&] { LoadSEPFilterFile(QDir(dir.path()).filePath(QStringLiteral("none.sys"))); });
    EXPECT_EQ(lines.value(0), QStringLiteral("The file does not exist."));
    EXPECT_EQ(StreamTextMode(), 3);

    auto sounding = ReadOldAs<TSVO_SONFltrs>(LegacyFixture(QStringLiteral("soniflt_0_9.sys")));
    ASSERT_TRUE(sounding);
    ASSERT_EQ(sounding->Count(), 1);
    const TSVO_SONFltr* filter = sounding->Item(0);
    EXPECT_EQ(filter->Descriptor, QStringLiteral("SON1"));
    EXPECT_TRUE(filter->IsUniPlot);
    EXPECT_EQ(filter->DepthNumb, 4);
    EXPECT_EQ(filter->DecChar, QChar(u','));
    EXPECT_EQ(filter->DefRedukF, 1);  // stored 0
    EXPECT_EQ(filter->DecV[15], 15);
    EXPECT_EQ(filter->SeriesName[15], QStringLiteral("S15"));
    // The record keeps the version just read, 0.9, after the load is over.
    EXPECT_EQ(OldStreamLVLo(osf_SoundingFilters), 9);
}

// Every kind of damage has to end in the bad block message, whichever class was being read when it
// was met.
TEST_F(QueriesTest, DamagedFiles)
{
    for (const QString& name : {QStringLiteral("klq_7_0.klq"), QStringLiteral("locmesquery_2_0_group.kqy"), QStringLiteral("soniflt_0_9.sys")}) {
        const QByteArray good = LegacyFixture(name);
        ASSERT_FALSE(good.isEmpty());
        // Six bytes end inside the identifier, after the id, the length and two letters. The last
        // cut takes away a single byte, so only the final field is incomplete.
        for (const qsizetype cut : {qsizetype(6), good.size() / 2, good.size() - 1})
            EXPECT_TRUE(ErrorLines(ReadError(good.left(cut))).contains(QStringLiteral("The file has an internal error (bad block).")))
                << name.toStdString() << " " << cut;
    }
    // A layer query of version 4 whose classes are a plain collection: wrong list class.
    QByteArray v3 = LegacyFixture(QStringLiteral("klq_3_0.klq"));
    // The offset is 2 bytes of id, 2 of length and 16 of identifier text, that is byte 20.
    v3[2 + 2 + 16] = 4;  // the version high byte
    EXPECT_TRUE(ErrorLines(ReadError(v3)).contains(QStringLiteral("The file has an internal error (bad block).")));
    // A huge collection count in a filter list.
    TOldBytes huge;
    huge.Obj(2008).Header("Kolvex-SONFLT", 0, 9).I32(0x7FFFFFFF);
    // No filter follows the count, so reading must stop with an error at the end of the data.
    EXPECT_TRUE(ErrorLines(ReadError(huge)).contains(QStringLiteral("The file has an internal error (bad block).")));
}

} // namespace
} // namespace KL3_Queries_test
