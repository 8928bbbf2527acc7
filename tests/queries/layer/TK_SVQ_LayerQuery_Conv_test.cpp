/*
 * Builds layer-query files byte by byte in the stored layout of header versions 1 to 7 and checks
 * what the registry makes of them. PreviousQuery composes the stream from the two small writers
 * item and searchDef, and the fixture's Open puts it in a temporary folder and loads it through
 * one registry that stays alive for the whole test. The tests then walk the loaded query and
 * compare it with the values written, so a value changed in the builder has to be changed in the
 * expectations too. The query pointers are used without being deleted and must not be touched
 * after TearDown has reset the registry. Versions 7, 2 and 1 are the ones opened, and broken id
 * lists are tried as well.
 */
#include "queries/layer/TK_SVQ_LayerQuery.h"

#include "core/legacy/KL3_LayerQueries.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "tests/core/legacy/KL3_Old_fixture.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_SVQ_LayerQuery_Conv_test {
namespace {

// The prefix shared by the elements of the collections. Despite the names, id is the object number
// that Obj writes ahead of the element, while objId is the element's own 16-bit id, the one that
// IDs and the Find methods see after loading.
void item(TOldBytes& b, int id, int objId, const QString& name)
{
    b.Obj(id).U16(objId).Text(name);
}

// Three texts in a fixed order. The tests rely on the two defaults: a call with only "G" is
// expected back as "G|2|!".
void searchDef(TOldBytes& b, const QString& def, const QString& quant = u"2"_s, const QString& fz = u"!"_s)
{
    b.Obj(3607).Text(def).Text(quant).Text(fz);
}

// A layer query of the previous version hi.0 (1 to 7) in the stored layout, every part of a
// value away from its default:
//   conditions   3 "Sand", 7 "Kies", 12 "Schluff" on PETRO (S, G, u)
//   definitions  5 "Sandlage" "$3:" (main layers only, sub-layers of 7 or 12 required except 3,
//                above the water, sign 5 red on white, result 99 "$%MAECHT$"), 2 "Kieslage" "$7:"
//   classifications 8 "Alle" (5,2)      generalisations 2 "Quartär" (4)   [from 3.0]
//   packets      4 "Sande" (5; enclosed at most -1, storeys StoreyList)      [from 3.0]
//   sequences    9 "Folge" (4,0,6)   profile types 11 "Profil" (9)
//   calculations 13 "Summe" (packet basis, packet 4, generalisation 2)       [from 5.0]
QByteArray PreviousQuery(int hi, const QString& StoreyList = u"1, 3"_s)
{
    TOldBytes b;
    // hi goes into the header as the version; the conditions on hi below must agree with it, since
    // the stream is positional and one field too many or too few shifts everything after it.
    b.Obj(3613).Header("Kolvex-KLQOBJECT", hi, 0).Desc9(u"ABDBSEP3"_s).Desc9(u"ZOZA"_s);
    b.Obj(3609).Coll(3, [&](int i) {
        // The three arrays run in parallel: index 1 gives condition 7, "Kies", code "G". The ids
        // are neither consecutive nor equal to the index, so a lookup by position instead of by id
        // would show up.
        const int ids[] = {3, 7, 12};
        const QString names[] = {u"Sand"_s, u"Kies"_s, u"Schluff"_s};
        const QString codes[] = {u"S"_s, u"G"_s, u"u"_s};
        item(b, 3608, ids[i], names[i]);
        b.I32(0).Text(u"PETRO"_s);
        searchDef(b, codes[i]);
        // The enumerations are stored as single bytes. The two flags that follow differ on purpose
        // of the check: transition is expected true and sequence false, so swapping them on
        // reading would fail.
        b.U8(qcpt_main).U8(qcpm_must).Bool(true).Bool(false);
        searchDef(b, u"fS"_s);
        b.U8(qcp_excl);
        searchDef(b, u"mS"_s);
        // None stands where a search definition could be. After loading, the test expects a
        // definition object with three empty texts, "||", and not a null pointer.
        b.U8(qcpa_can).None().U8(qcp_excl);
        searchDef(b, u"h"_s);
    });
    b.Obj(3611).Coll(2, [&](int i) {
        item(b, 3610, i == 0 ? 5 : 2, i == 0 ? u"Sandlage"_s : u"Kieslage"_s);
        b.I32(0).Text(i == 0 ? u"$3:"_s : u"$7:"_s);
        if (i == 0)
            b.U8(qls_mainonly).U8(qsu_must).Text(u"7, 12"_s).U8(qsu_excl).Text(u"3"_s).U8(qlw_oben);
        else
            b.U8(qls_egal).U8(qsu_egal).Text(QString()).U8(qsu_only).Text(QString()).U8(qlw_egal);
        // Sign index, sign colour and background colour. The second definition gets index 1,
        // colour 0 and the same white background.
        b.I16(i == 0 ? 5 : 1).U32(i == 0 ? 0x0000FF : 0).U32(0xFFFFFF);
        // Result number first, then the expression; both exist from version 2 on. Packets further
        // down store the same pair the other way round.
        if (hi > 1)
            b.U32(i == 0 ? 99 : 0).Text(i == 0 ? u"$%MAECHT$"_s : QString());
    });
    // Kept as a lambda because the element is the same in all versions and only its wrapping
    // changes: from version 4 on the collection is preceded by an object number of its own, before
    // that it follows directly.
    const auto klass = [&](int) {
        item(b, 3612, 8, u"Alle"_s);
        b.Text(u"5,2"_s);
    };
    if (hi > 3)
        b.Obj(3620).Coll(1, klass);
    else
        b.Coll(1, klass);
    // The time stamp sits between the classifications and the packets, not at the end. The
    // fraction .25 is exact in binary, which is why the test can compare it with EXPECT_EQ.
    if (hi > 1)
        b.Desc9(u"GUDIC"_s).F64(44000.25);
    if (hi > 2) {
        b.Obj(3616).Coll(1, [&](int) {
            item(b, 3615, 4, u"Sande"_s);
            // The layer list, a flag, then three pairs of switch and limit: 1.5 for the single
            // thickness, 3 for the sum and -1 for the number. The number is written as a signed
            // 16-bit value.
            b.Text(u"5"_s).Bool(false).Bool(true).Real48(1.5).Bool(true).Real48(3).Bool(true).I16(-1);
            // Two thickness flags with the range 0.5 to 10, followed by two more flags, sign index
            // 8 and the colours 3 and 4. The Real48 values used here are exact in binary, so the
            // conversion to double loses nothing.
            b.Bool(true).Bool(true).Real48(0.5).Real48(10).Bool(false).Bool(false).I16(8).U32(3).U32(4);
            // StoreyList is written as given, blanks and faulty characters included, so a test can
            // plant a broken list deep inside an otherwise good file.
            b.Text(StoreyList).Text(u"$%MAECHT$ * 2"_s).U32(77);
        });
        const auto general = [&](int) {
            item(b, 3617, 2, u"Quart\u00E4r"_s);
            b.Text(u"4"_s);
        };
        // The same change of wrapping as for the classifications, also at version 4.
        if (hi > 3)
            b.Obj(3621).Coll(1, general);
        else
            b.Coll(1, general);
    }
    if (hi > 4) {
        b.Obj(3619).Coll(1, [&](int) {
            item(b, 3618, 9, u"Folge"_s);
            // Packet list, sign 6 with colours 2 and 3, and result number 55. No expression is
            // written for a sequence, so the loaded one has to be empty.
            b.Text(u"4,0,6"_s).I16(6).U32(2).U32(3).U32(55).Bool(true).Real48(1).Real48(5).U8(qlf_end).U8(qlw_unten);
            // The storey list of a sequence exists from version 6 on; a version 5 sequence ends
            // with the water byte.
            if (hi > 5)
                b.Text(u"2"_s);
        });
        b.Obj(3622).Coll(1, [&](int) {
            item(b, 3623, 11, u"Profil"_s);
            b.Text(u"9"_s);
        });
        b.Obj(3627).Coll(1, [&](int) {
            item(b, 3626, 13, u"Summe"_s);
            // Basis kind, id of the basis and formula. The id of the generalisation follows from
            // version 7 on.
            b.U8(qlc_paket).U16(4).Text(u"a+b"_s);
            if (hi > 6)
                b.U16(2);
        });
    }
    return b;
}

// Reads value 1 of each child through the general property access, so one function serves
// conditions, layers, packets and operations alike. The result keeps the order of the collection,
// and empty slots are left out, which makes a missing child visible as a shorter list.
QList<qint32> IDs(const TK_Kolvex& Collection)
{
    QList<qint32> ids;
    for (qsizetype i = 0; i < Collection.Count(); ++i) {
        if (const TK_Kolvex* child = Collection.CollectionItemClass(i))
            ids.append(child->GetPVWord16(1));
    }
    return ids;
}

// The counterpart of IDs for value 2, the name.
QStringList Names(const TK_Kolvex& Collection)
{
    QStringList names;
    for (qsizetype i = 0; i < Collection.Count(); ++i) {
        if (const TK_Kolvex* child = Collection.CollectionItemClass(i))
            names.append(child->GetPVString(2));
    }
    return names;
}

// Folds a definition into one comparable text. A null pointer gives "none", which keeps it apart
// from a definition with empty texts, "||".
QString SearchDef(const TKClass_SVQ_SearchDef* Def)
{
    return Def ? Def->SingleDef() + u'|' + Def->SingleQuant() + u'|' + Def->SingleFZ() : u"none"_s;
}

// The previous-version files written to a folder and opened through the registry with the
// library's services installed.
class ConversionTest : public QueriesLayerFixture {
protected:
    void SetUp() override
    {
        QueriesLayerFixture::SetUp();
        // A fatal failure leaves SetUp at once, and gtest then does not run the test body, so no
        // test writes into a folder that could not be created.
        ASSERT_TRUE(FDir.isValid());
        InstallQueriesLayerServices();
    }
    void TearDown() override
    {
        // The registry goes first, while the services and the base fixture are still in place. As
        // a member it would otherwise be destroyed only after TearDown, when both are gone.
        FRegistry.reset();
        RemoveQueriesLayerServices();
        QueriesLayerFixture::TearDown();
    }
    // Writes the bytes under Name and loads that file. Opening with WriteOnly truncates, so a
    // second call with the same name replaces the earlier content. Exceptions of the load pass
    // through to the caller.
    TKClass_SVQ_LayerQuery* Open(const QByteArray& Bytes, const QString& Name = u"old.KLQ"_s)
    {
        const QString file = QDir(FDir.path()).filePath(Name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Bytes);
        // Closing flushes the buffered bytes; without it the load could find a shorter file.
        out.close();
        // Created once and kept, even if the load below throws, so a test can ask the same
        // registry afterwards what it holds.
        if (!FRegistry)
            FRegistry = std::make_unique<TSVQ_LayerQueries>();
        return FRegistry->LoadLayerQuery(file);
    }

    // Deleted with its files when the fixture is destroyed, so a test can reopen or add files
    // there until its end.
    QTemporaryDir FDir;
    std::unique_ptr<TSVQ_LayerQueries> FRegistry;
};

TEST_F(ConversionTest, EveryPartKeepsItsIdNameAndOrder)
{
    // Version 7 contains every part, so no expectation in this test rests on a value filled in for
    // an absent field.
    TKClass_SVQ_LayerQuery* query = Open(PreviousQuery(7));
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->ObjectTypeDesc(), u"ABDBSEP3"_s);
    EXPECT_EQ(query->SignDesc(), u"ZOZA"_s);
    EXPECT_EQ(query->ModifyTimeStamp(), 44000.25);
    const TKClass_SVQ_Definitions* definitions = query->Definitions();
    const TKClass_SVQ_Execute* execute = query->Execute();
    EXPECT_EQ(IDs(*definitions->Clausels()), (QList<qint32>{3, 7, 12}));
    EXPECT_EQ(Names(*definitions->Clausels()), (QStringList{u"Sand"_s, u"Kies"_s, u"Schluff"_s}));
    // 5 before 2 shows that the stored order is kept and not sorted by id.
    EXPECT_EQ(IDs(*definitions->Layers()), (QList<qint32>{5, 2}));
    EXPECT_EQ(Names(*definitions->Layers()), (QStringList{u"Sandlage"_s, u"Kieslage"_s}));
    EXPECT_EQ(IDs(*definitions->Pakete()), QList<qint32>{4});
    EXPECT_EQ(IDs(*definitions->Folgen()), QList<qint32>{9});
    EXPECT_EQ(IDs(*execute->Classifications()), QList<qint32>{8});
    EXPECT_EQ(IDs(*execute->Generalisations()), QList<qint32>{2});
    EXPECT_EQ(Names(*execute->Generalisations()), QStringList{u"Quart\u00E4r"_s});
    EXPECT_EQ(IDs(*execute->ProfileTypes()), QList<qint32>{11});
    EXPECT_EQ(IDs(*execute->Calculations()), QList<qint32>{13});
    // The old layout has no geothermal part; the collection has to exist all the same and be
    // empty.
    EXPECT_EQ(execute->Geothermics()->Count(), 0);

    // A condition with its search definitions and every enumeration.
    const TKClass_SVQ_Clausel* condition = query->FindClausel(7);
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->ClauselField(), u"PETRO"_s);
    EXPECT_EQ(SearchDef(condition->ClauselDef()), u"G|2|!"_s);
    EXPECT_EQ(condition->ClauselTreePos()->ClauselTree(), qcpt_main);
    const TKClass_SVQ_ClauselTransition* transition = condition->ClauselTransition();
    EXPECT_EQ(transition->ClauselMain(), qcpm_must);
    EXPECT_TRUE(transition->AllowTransition());
    EXPECT_FALSE(transition->AllowSequence());
    EXPECT_EQ(SearchDef(transition->ClauselMainMust()), u"fS|2|!"_s);
    EXPECT_EQ(transition->ClauselMainOE(), qcp_excl);
    EXPECT_EQ(SearchDef(transition->ClauselMainOEDef()), u"mS|2|!"_s);
    const TKClass_SVQ_ClauselAttributes* attributes = condition->ClauselAttributes();
    EXPECT_EQ(attributes->ClauselAttr(), qcpa_can);
    EXPECT_EQ(SearchDef(attributes->ClauselAttrMust()), u"||"_s);
    EXPECT_EQ(attributes->ClauselAttrOE(), qcp_excl);
    EXPECT_EQ(SearchDef(attributes->ClauselAttrOEDef()), u"h|2|!"_s);

    // A layer definition: its rules, its id lists in their order, its sign and result.
    const TKClass_SVQ_Layer* layer = query->FindLayer(5);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerDef(), u"$3:"_s);
    const TKClass_SVQ_LayerSearch* search = layer->LayerSearch();
    EXPECT_EQ(search->LayerSearch(), qls_mainonly);
    EXPECT_EQ(search->LayerSub(), qsu_must);
    // Stored as "7, 12": the list is parsed into numbers and put together again, which drops the
    // blank.
    EXPECT_EQ(search->LayerSubMust()->GetSeparatedIDs(u','), u"7,12"_s);
    EXPECT_EQ(search->LayerSubOE(), qsu_excl);
    EXPECT_EQ(search->LayerSubOEDef()->GetSeparatedIDs(u','), u"3"_s);
    EXPECT_EQ(layer->LayerGroundWater()->LayerWasser(), qlw_oben);
    const TKClass_GraphicSign* sign = layer->LayerSign();
    EXPECT_EQ(sign->SignDefs()->SignTab(), u"ZOZA"_s);
    EXPECT_EQ(sign->MainSignIndex(), 5);
    EXPECT_EQ(sign->Colors()->SignColor(), 0x0000FF);
    EXPECT_EQ(sign->Colors()->BackColor(), 0xFFFFFF);
    EXPECT_EQ(layer->LayerResult()->ResultGUID(), 99u);
    EXPECT_EQ(layer->LayerResult()->ResultExpression(), u"$%MAECHT$"_s);

    // A packet: thickness, enclosed packets (-1 stays -1), storeys, sign and result.
    const TKClass_SVQ_Paket* packet = query->FindPaket(4);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->LayerList()->GetSeparatedIDs(u','), u"5"_s);
    const TKClass_SVQ_PaketThickness* thickness = packet->PaketThickness();
    EXPECT_TRUE(thickness->LegeMaechtFest());
    EXPECT_TRUE(thickness->MaechtIncZw());
    EXPECT_DOUBLE_EQ(thickness->MinMaecht(), 0.5);
    EXPECT_DOUBLE_EQ(thickness->MaxMaecht(), 10.0);
    const TKClass_SVQ_PaketGeneral* general = packet->PaketGeneral();
    EXPECT_TRUE(general->UseMaechtEinzel());
    EXPECT_DOUBLE_EQ(general->MaechtEinzel(), 1.5);
    EXPECT_TRUE(general->UseMaechtSumme());
    EXPECT_DOUBLE_EQ(general->MaechtSumme(), 3.0);
    EXPECT_TRUE(general->UseAnzahlEinzel());
    // Read as an unsigned 16-bit value, -1 would arrive as 65535.
    EXPECT_EQ(general->AnzahlEinzel(), -1);
    EXPECT_EQ(packet->PaketStockwerk()->StockNrList()->GetSeparatedIDs(u','), u"1,3"_s);
    EXPECT_EQ(packet->PaketSign()->MainSignIndex(), 8);
    EXPECT_EQ(packet->PaketSign()->Colors()->SignColor(), 3);
    EXPECT_EQ(packet->PaketSign()->Colors()->BackColor(), 4);
    EXPECT_EQ(packet->PaketResult()->ResultGUID(), 77u);
    EXPECT_EQ(packet->PaketResult()->ResultExpression(), u"$%MAECHT$ * 2"_s);

    // A sequence: 4, 0 and 6 in this order, depth, water and storeys; no formula.
    const TKClass_SVQ_Folge* sequence = query->FindFolge(9);
    ASSERT_NE(sequence, nullptr);
    // The 0 is kept as an entry of its own. The query has packet 4 but no packet 6, so the list
    // also keeps an id that has no packet in this query.
    EXPECT_EQ(sequence->PaketList()->GetSeparatedIDs(u','), u"4,0,6"_s);
    const TKClass_SVQ_FolgeDepth* depth = sequence->FolgeDepth();
    EXPECT_TRUE(depth->TiefenCheck());
    EXPECT_DOUBLE_EQ(depth->TiefeMin(), 1.0);
    EXPECT_DOUBLE_EQ(depth->TiefeMax(), 5.0);
    EXPECT_EQ(depth->TiefenBereich(), qlf_end);
    EXPECT_EQ(sequence->FolgeGroundWater()->LayerWasser(), qlw_unten);
    EXPECT_EQ(sequence->FolgeStockwerk()->StockNrList()->GetSeparatedIDs(u','), u"2"_s);
    EXPECT_EQ(sequence->FolgeSign()->MainSignIndex(), 6);
    EXPECT_EQ(sequence->FolgeResult()->ResultGUID(), 55u);
    EXPECT_EQ(sequence->FolgeResult()->ResultExpression(), QString());

    // Operations and the calculation.
    EXPECT_EQ(query->FindClassification(8)->IDs()->GetSeparatedIDs(u','), u"5,2"_s);
    EXPECT_EQ(query->FindGeneralisation(2)->IDs()->GetSeparatedIDs(u','), u"4"_s);
    EXPECT_EQ(query->FindProfileType(11)->IDs()->GetSeparatedIDs(u','), u"9"_s);
    const TKClass_SVQ_Calculation* calculation = query->FindCalculation(13);
    ASSERT_NE(calculation, nullptr);
    EXPECT_EQ(calculation->CalculationName(), u"Summe"_s);
    EXPECT_EQ(calculation->CalculationBasis(), qlc_paket);
    EXPECT_EQ(calculation->BasisID(), 4);
    EXPECT_EQ(calculation->GeneralID(), 2);
    EXPECT_EQ(calculation->Expression(), u"a+b"_s);
    // Not part of the old layout either, hence present and empty.
    EXPECT_EQ(calculation->MultiClassification()->Count(), 0);

    // Saved, the converted query opens in the current version with the same content.
    const QString saved = QDir(FDir.path()).filePath(u"saved.KLQ"_s);
    query->SaveKolvexClassToFile(saved);
    // A second registry holds the reloaded query beside the original, so two separate objects are
    // compared. Being local, it is destroyed before TearDown removes the services.
    TSVQ_LayerQueries other;
    EXPECT_TRUE(other.LoadLayerQuery(saved)->Compare_ClassIdenticalWith(query));
}

// Version 2 ends after the time stamp. The parts that came later must still be there as empty
// collections, because callers go through them without a null check, as the Count calls here do.
TEST_F(ConversionTest, AnOlderFileWithoutPacketsSequencesOrCalculationsGivesEmptyCollections)
{
    TKClass_SVQ_LayerQuery* query = Open(PreviousQuery(2));
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(IDs(*query->Definitions()->Clausels()), (QList<qint32>{3, 7, 12}));
    EXPECT_EQ(IDs(*query->Execute()->Classifications()), QList<qint32>{8});
    EXPECT_EQ(query->Definitions()->Pakete()->Count(), 0);
    EXPECT_EQ(query->Definitions()->Folgen()->Count(), 0);
    EXPECT_EQ(query->Execute()->Generalisations()->Count(), 0);
    EXPECT_EQ(query->Execute()->ProfileTypes()->Count(), 0);
    EXPECT_EQ(query->Execute()->Calculations()->Count(), 0);
    // Version 1 has no result parameters and no time stamp.
    TKClass_SVQ_LayerQuery* first = Open(PreviousQuery(1), u"first.KLQ"_s);
    // Number 99 is written for this layer from version 2 on; in a version 1 file it is absent and
    // reads as 0. The file has its own name so that the one behind the version 2 query stays as it
    // is.
    EXPECT_EQ(first->FindLayer(5)->LayerResult()->ResultGUID(), 0u);
    EXPECT_EQ(first->ModifyTimeStamp(), 0.0);
}

// The fault sits in the storey list of a packet, after conditions, definitions and classifications
// have been read. Nothing of these may remain in the registry.
TEST_F(ConversionTest, AnIdListWithALetterFailsTheWholeFile)
{
    // "1,x" has a part that is no number; "1;3" uses the wrong separator, so splitting at commas
    // leaves the single part "1;3", which is no number either.
    for (const QString& storeys : {u"1,x"_s, u"1;3"_s}) {
        SCOPED_TRACE(storeys.toStdString());
        EXPECT_THROW(Open(PreviousQuery(7, storeys)), std::exception);
        EXPECT_EQ(FRegistry->QueryCount(), 0);
        // The failed file is still on disk. This loading variant reports the same failure as a
        // null pointer instead of an exception.
        EXPECT_EQ(FRegistry->LoadLayerQueryIgnExc(QDir(FDir.path()).filePath(u"old.KLQ"_s)), nullptr);
    }
    // Empty parts are dropped.
    TKClass_SVQ_LayerQuery* query = Open(PreviousQuery(7, u" 3,, 1 ,"_s));
    // " 3,, 1 ," splits into " 3", "", " 1 " and "". The blanks are trimmed, the empty parts left
    // out and the order is kept, giving "3,1". The load also shows that the registry still works
    // after the failures.
    EXPECT_EQ(query->FindPaket(4)->PaketStockwerk()->StockNrList()->GetSeparatedIDs(u','), u"3,1"_s);
}

} // namespace
} // namespace TK_SVQ_LayerQuery_Conv_test
