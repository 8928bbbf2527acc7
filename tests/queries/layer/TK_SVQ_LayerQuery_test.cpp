// The layer query: its file (current, 8-bit and previous-version forms, defects), its look-ups,
// the checks its parts ask, the listings of its operations, the temporary operations of runs,
// the one-condition query and the description rows of an execution.
#include "queries/layer/TK_SVQ_LayerQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LayerQueries.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "core/model/TK_Stream.h"
#include "core/util/CodePages.h"
#include "core/util/NumberParsing.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/QueriesLayerClassIDs.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_SVQ_LayerQuery_test {
namespace {

// Surrounds each test with the system table structures and holds the helpers that the file and
// table tests share. Loaded is for bytes that must load and expects them to be consumed to the
// end, while LoadError is for bytes that may fail and turns the outcome into a number that a table
// of cases can compare.
class LayerQueryTest : public QueriesLayerFixture {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the structures made here live entirely
        // within the base fixture's lifetime.
        QueriesLayerFixture::SetUp();
        CreateSystemStructures();
    }
    void TearDown() override
    {
        // The installed conversion, the definitions, the structures and the stream state are
        // shared by the whole process. Resetting them here covers a test that an ASSERT ended
        // early. The conversion matters most: one test installs a lambda that captures a local
        // list by reference, and that list is gone once the test body has returned.
        SetSVQ_PreviousVersionConversion({});
        FreeObjectTypeDefinitions();
        FreeSystemStructures();
        InitOldStreamState();
        QueriesLayerFixture::TearDown();
    }

    static TKOwned<TKClass_SVQ_LayerQuery> Loaded(const QByteArray& Bytes)
    {
        // Starts from a new query with default contents, so whatever the tests find afterwards
        // came from the bytes or is a default.
        TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
        TKolvexStream stream(Bytes);
        query->LoadKolvexClassFromStream(&stream);
        // A reader that stops early or skips a trailing record would still give a plausible query;
        // comparing the position with the size catches that.
        EXPECT_EQ(stream.Position(), stream.Size());
        return query;
    }
    static QByteArray File(const QString& Relative)
    {
        QFile file(TestDataPath(Relative));
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. A
        // missing file therefore still returns an empty array, and a caller that depends on the
        // contents checks for that itself.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Relative.toStdString();
        return file.readAll();
    }
    // The message id a load of the bytes raises (0 for none, 1 for a failure without one); a
    // refused query keeps its object type.
    static quint16 LoadError(const QByteArray& Bytes)
    {
        // The load goes into a filled query rather than an empty one, so that a refusal which had
        // already cleared or changed the query would show in the marker set on the next line.
        TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
        query->SetObjectTypeDesc(u"KEPT"_s);
        TKolvexStream stream(Bytes);
        quint16 id = 0;
        try {
            query->LoadKolvexClassFromStream(&stream);
        } catch (const EKolvexError& e) {
            // An exception with message id 0 is mapped to 1, as is any other standard exception
            // below. Without that, a failed load could return 0 and look like a successful one.
            id = e.KDError() == 0 ? 1 : e.KDError();
        } catch (const std::exception&) {
            id = 1;
        }
        // Checked on every call, whether the load succeeded or threw: the text mode is global, and
        // a load that left it changed would alter how later streams are read.
        EXPECT_EQ(StreamTextMode(), 3);
        // With these three ids the query must be untouched, so the marker has to survive. For any
        // other failure, such as records cut off in the middle, no statement is made about the
        // contents, because reading may already have begun.
        if (id == 1633 || id == 1627 || id == 10464) {
            EXPECT_EQ(query->ObjectTypeDesc(), u"KEPT"_s);
        }
        return id;
    }
    // "KLQ_ID|RES_ID|RES_NAME|RES_EXPR|RES_GUID" of every row.
    static QStringList Rows(const TKClass_Table& Table)
    {
        QStringList rows;
        const TKClass_TableData* data = Table.GetTableData();
        for (qsizetype i = 0; i < data->RecordCount(); ++i) {
            const TKClass_Record* row = data->Record(i);
            QStringList values;
            // The order of the fields fixes the order of the columns in the expected strings. An
            // empty field leaves nothing between its bars, so "7|2|Kies||102" is a row without an
            // expression.
            for (const QString& field : {u"KLQ_ID"_s, u"RES_ID"_s, u"RES_NAME"_s, u"RES_EXPR"_s, u"RES_GUID"_s})
                values.append(row->GetValue(field));
            rows.append(values.join(u'|'));
        }
        return rows;
    }
    static QStringList Names(const TStringList& List) { return List.ToQStringList(); }
};

QString Ids(const TKClass_IDList& List)
{
    return List.GetSeparatedIDs(u',');
}

// ---- The class ----

TEST_F(LayerQueryTest, RegisteredWithItsPartsNameImageAndHelpTopic)
{
    EXPECT_EQ(GetKolvexClass(SVQLayerQueryClassID), TK_KolvexClass::Of<TKClass_SVQ_LayerQuery>());
    EXPECT_EQ(GetKolvexClassGUID(u"TKClass_SVQ_LayerQuery"_s), 857);
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    // The expected name is fetched from the message table instead of being spelled out, so a
    // change to the wording there does not break the test.
    ExpectPresentations({{query.get(), GetResMessage(2099), 22, 6358}});
    EXPECT_EQ(query->GetPropertyValueVariant(TKClass_SVQ_LayerQuery::PropObjectTypeDesc), QVariant(QString()));
    EXPECT_EQ(query->GetPropertyValueVariant(TKClass_SVQ_LayerQuery::PropSignDesc), QVariant(QString()));
    EXPECT_EQ(query->ModifyTimeStamp(), 0.0);
    // These two stop the test if a part is missing, because the lines that follow dereference
    // both.
    ASSERT_NE(query->Definitions(), nullptr);
    ASSERT_NE(query->Execute(), nullptr);
    EXPECT_EQ(query->Definitions()->SortID, 1);
    EXPECT_EQ(query->Execute()->SortID, 2);
    EXPECT_EQ(query->Definitions()->Ident, TKClass_SVQ_LayerQuery::ObjDefinitions);
    EXPECT_EQ(query->Execute()->Ident, TKClass_SVQ_LayerQuery::ObjExecute);

    // The run-time members start empty; a copy takes the file and the syntax flag along.
    EXPECT_EQ(query->SourceFile, QString());
    EXPECT_EQ(query->ClassLayers->Count(), 0);
    EXPECT_EQ(query->GeneralPakete->Count(), 0);
    EXPECT_FALSE(query->HasGW);
    EXPECT_EQ(query->GW, 0.0);
    EXPECT_FALSE(query->IsSyntax);
    query->SourceFile = u"C:/KLQ/SAND.KLQ"_s;
    query->IsSyntax = true;
    // The flag, the value and the layer list are filled to show what a copy leaves behind: the
    // copy below reports no HasGW and an empty ClassLayers, while SourceFile and IsSyntax arrive.
    query->HasGW = true;
    query->GW = 3.5;
    query->ClassLayers->Insert(new TInt16Obj(4));
    TKOwned<TK_Kolvex> copy = query->CreateCopy();
    const auto* copied = ObjectAs<TKClass_SVQ_LayerQuery>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->SourceFile, u"C:/KLQ/SAND.KLQ"_s);
    EXPECT_TRUE(copied->IsSyntax);
    EXPECT_FALSE(copied->HasGW);
    EXPECT_EQ(copied->ClassLayers->Count(), 0);
}

TEST_F(LayerQueryTest, ExpandingForEditOpensTheQueryAndItsTwoParts)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    RecordingTreeViewHandler handler;
    query->SetTreeViewUI_Handler(&handler);
    query->TreeViewUI_AddRootClassTree();
    // Throws away the calls recorded while the tree was being built, so the comparison below sees
    // nothing but the calls made by ExpandNodesForEdit. The expected order is the query, then
    // Definitions, then Execute.
    handler.TakeCalls();
    query->ExpandNodesForEdit();
    EXPECT_EQ(handler.TakeCalls(), (QStringList{u"Expand "_s + query->UserClassName() + u" 0"_s,
                                                u"Expand "_s + query->Definitions()->UserClassName() + u" 0"_s,
                                                u"Expand "_s + query->Execute()->UserClassName() + u" 0"_s}));
    // Needed before the end of the scope: the handler was declared after the query and is
    // therefore destroyed first, while the query still has its address.
    query->TreeViewUI_RemoveClass();
}

// ---- The file ----

TEST_F(LayerQueryTest, EveryStoredPartSurvivesTheFile)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    const QByteArray bytes = StreamBytes(*query);
    EXPECT_EQ(TKolvexStream(bytes).CheckStream(STMIdf_LayerQuery), (TSTMVersion{9, 0}));
    // The header takes 22 bytes: two little-endian words, 16 characters and two version bytes. The
    // bytes 2b 0e read as 0x0E2B, which is 3627, and 10 00 read as 16, the length of the
    // identifier that follows at offset 4. The version pair 9, 0 is at offset 20.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("2b0e1000")) << "old stream class id 3627, identifier length 16";
    EXPECT_EQ(bytes.mid(4, 16), QByteArray("Kolvex-KLQOBJECT"));
    EXPECT_EQ(bytes.mid(20, 2), QByteArray::fromHex("0900"));
    TKOwned<TKClass_SVQ_LayerQuery> loaded = Loaded(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(query.get()));
    // A second measure beside the comparison of the objects: saving the loaded query again must
    // give the same bytes, which does not depend on which members the comparison looks at.
    EXPECT_EQ(StreamBytes(*loaded), bytes);
    // Single values from different depths are checked by name as well, from the query's own
    // properties down to the sub-layer list of a search inside definition 4. If one is lost, the
    // failing line tells which part it was.
    EXPECT_EQ(loaded->ObjectTypeDesc(), u"ABDBSEP3"_s);
    EXPECT_EQ(loaded->SignDesc(), u"SEP3"_s);
    EXPECT_EQ(loaded->ModifyTimeStamp(), 45000.5);
    EXPECT_EQ(loaded->FindLayer(4)->LayerSearch()->LayerSubMust()->GetSeparatedIDs(u','), u"2"_s);
    EXPECT_EQ(loaded->FindGeneralisation(1)->OperationName(), u"Quart\u00E4r"_s);
    EXPECT_EQ(loaded->FindCalculation(2)->GeneralID(), 1);
    EXPECT_EQ(loaded->FindGeothermic(1)->GeothermicName(), u"Entzug"_s);
    EXPECT_EQ(loaded->Definitions()->SortID, 1);
    EXPECT_EQ(loaded->Execute()->SortID, 2);

    // Through a file as well.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"SAND.KLQ"_s);
    TKolvexStream(bytes).SaveToFile(path);
    TKOwned<TKClass_SVQ_LayerQuery> fromFile = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    {
        // The inner block closes the file before the temporary folder is removed at the end of the
        // test; on Windows an open file could not be deleted.
        TKolvexFileStream file(path, TKolvexFileStream::fmOpenRead);
        fromFile->LoadKolvexClassFromStream(file.Device());
    }
    EXPECT_TRUE(fromFile->Compare_ClassIdenticalWith(query.get()));

    // The empty query as well.
    TKOwned<TKClass_SVQ_LayerQuery> empty = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    // A query with nothing in its collections is an edge case of its own, since its records have
    // no entries to read.
    EXPECT_TRUE(Loaded(StreamBytes(*empty))->Compare_ClassIdenticalWith(empty.get()));
}

TEST_F(LayerQueryTest, TheHeaderIsCheckedFirstAndTheTextModeRestoredOnEveryPath)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    const QByteArray good = StreamBytes(*query);
    QByteArray newer = good;
    // Offsets into the 22-byte header: byte 20 is the major version, byte 21 the minor one, and
    // byte 4 the first character of the identifier. Each copy changes a single byte, so the error
    // can come from nothing else.
    newer[20] = 10;
    QByteArray newerMinor = good;
    newerMinor[21] = 1;
    QByteArray foreign = good;
    foreign[4] = 'X';
    // An expected Error of 0 means the load succeeds, 1 means any failure, and other values are
    // exact message ids. Ten bytes end inside the identifier, so such a file is refused as foreign
    // (1633) and not as damaged. The first 22 bytes are a complete header, so that case passes the
    // header check and fails on the missing records. A higher minor version alone, 9.1, is already
    // refused.
    const struct {
        const char* Name;
        QByteArray Bytes;
        quint16 Error;
    } cases[] = {
        {"good", good, 0},
        {"version 10", newer, 1627},
        {"version 9.1", newerMinor, 1627},
        {"another identifier", foreign, 1633},
        {"shorter than its header", good.left(10), 1633},
        {"truncated records", good.left(good.size() - 7), 1},
        {"only the header", good.left(22), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const quint16 error = LoadError(c.Bytes);
        // A read past the end may raise an exception with an id of its own, which LoadError passes
        // on, so these cases ask for any value but 0.
        if (c.Error == 1) {
            EXPECT_NE(error, 0);
        } else {
            EXPECT_EQ(error, c.Error);
        }
    }
    // The messages name what was expected.
    const auto message = [](const QByteArray& Bytes) {
        // Returns the text of the raised message, or an empty string if the load went through,
        // which would then fail the comparison with the expected text.
        TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
        TKolvexStream stream(Bytes);
        try {
            query->LoadKolvexClassFromStream(&stream);
        } catch (const EKolvexError& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message(foreign), GetResMessageFmt(1633, {u"Kolvex-KLQOBJECT"_s}));
    // The message gives 9.0, the newest version that can be read, and not the 9.1 found in the
    // file.
    EXPECT_EQ(message(newerMinor), GetResMessageFmt(1627, {9, 0}));
    // The outer mode of a caller that reads 8-bit texts is back as well.
    {
        // The caller's mode is 0 here, yet the file holds Unicode texts. The load must switch the
        // mode by itself to consume the bytes to the end, which Loaded checks. Once the guard has
        // gone the mode must be 3 again.
        const TStreamTextModeGuard mode(0);
        Loaded(good);
    }
    EXPECT_EQ(StreamTextMode(), 3);
}

TEST_F(LayerQueryTest, VersionEightReadsTheCurrentLayoutInEightBitTexts)
{
    // Header 8.0, then the query with its object type, sign library and time stamp, and one
    // condition whose name is in the system code page.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TSWriter w(&buffer);
    // The file is written by hand because saving a query gives version 9.0, as the check at the
    // end of this test shows.
    w.WriteWord16(3627);
    w.WriteAnsiString("Kolvex-KLQOBJECT");
    w.WriteByte(8);
    w.WriteByte(0);
    // A record is the byte 1, its identifier, the class id and the number of its entries. The
    // count covers direct entries only: the query below has 4, namely two texts, the time stamp
    // and the Definitions record, whatever that record contains. A wrong count would make the
    // reader take the following bytes for something else.
    const auto record = [&w](quint8 ident, quint16 classId, qint32 count) {
        w.WriteByte(1);
        w.WriteByte(ident);
        w.WriteWord16(classId);
        w.WriteInt32(count);
    };
    // A text entry is the byte 2, its identifier and the 8-bit text. The letters outside ASCII
    // used below would come back changed if the loader decoded them with another code page or took
    // them for Unicode.
    const auto text = [&w](quint8 ident, const QString& value) {
        w.WriteByte(2);
        w.WriteByte(ident);
        w.WriteAnsiString(EncodeSystemCodePage(value));
    };
    record(0, SVQLayerQueryClassID, 4);
    text(1, u"ABDBSEP3"_s);
    text(2, u"Zeichen \u00C4"_s);
    // Entry 3 of the query, written out because it is neither a record nor a text: the byte 9
    // precedes a double, just as the byte 6 precedes the 16-bit id of the condition further down.
    w.WriteByte(9);
    w.WriteByte(3);
    w.WriteDouble(44000.25);
    // From here the records nest: Definitions has one entry, the collection of conditions, which
    // has one entry, the condition, which has three: its id, its name and its field.
    record(4, SVQDefinitionsClassID, 1);
    record(1, SVQClauselsClassID, 1);
    record(0, SVQClauselClassID, 3);
    w.WriteByte(6);
    w.WriteByte(1);
    w.WriteWord16(1);
    text(2, u"Ger\u00F6ll"_s);
    text(3, u"PETRO"_s);
    // Flushed before the buffer is read, so that no bytes are still held back in the writer.
    w.Flush();
    TKOwned<TKClass_SVQ_LayerQuery> loaded = Loaded(buffer.data());
    EXPECT_EQ(StreamTextMode(), 3);
    EXPECT_EQ(loaded->ObjectTypeDesc(), u"ABDBSEP3"_s);
    EXPECT_EQ(loaded->SignDesc(), u"Zeichen \u00C4"_s);
    EXPECT_EQ(loaded->ModifyTimeStamp(), 44000.25);
    ASSERT_NE(loaded->FindClausel(1), nullptr);
    EXPECT_EQ(loaded->FindClausel(1)->ClauselName(), u"Ger\u00F6ll"_s);
    EXPECT_EQ(loaded->FindClausel(1)->ClauselField(), u"PETRO"_s);
    // The bytes contain no Execute record at all; the part must exist nevertheless, because other
    // methods of the query reach through it.
    ASSERT_NE(loaded->Execute(), nullptr);
    // Saved again it is the current version with Unicode texts.
    const QByteArray again = StreamBytes(*loaded);
    EXPECT_EQ(TKolvexStream(again).CheckStream(STMIdf_LayerQuery), (TSTMVersion{9, 0}));
    EXPECT_TRUE(Loaded(again)->Compare_ClassIdenticalWith(loaded.get()));
}

TEST_F(LayerQueryTest, APreviousVersionFileGoesToTheInstalledConversion)
{
    const QByteArray old = File(u"legacy/klq_7_0.klq"_s);
    // Without this check a missing sample file would show up as a puzzling error id further down,
    // since File returns an empty array in that case.
    ASSERT_FALSE(old.isEmpty());
    // None installed: refused, the query unchanged.
    EXPECT_EQ(LoadError(old), 10464);

    QStringList seen;
    // The setter returns the conversion that was installed before. It is empty here, which also
    // shows that no earlier test left one behind.
    const TSVQ_PreviousVersionConversion before =
        SetSVQ_PreviousVersionConversion([&seen](TKClass_SVQ_LayerQuery& Query, const TSVQ_Classification& Previous) {
            // The query holds its defaults when the conversion starts.
            seen.append(Previous.Descriptor + u'/' + Previous.SignDesc + u'/' + Query.ObjectTypeDesc() + u'/' +
                        QString::number(Query.Definitions()->Layers()->Count()));
            Query.SetObjectTypeDesc(Previous.Descriptor);
            Query.SetSignDesc(Previous.SignDesc);
        });
    EXPECT_FALSE(before);
    for (const char* name : {"klq_1_0.klq", "klq_3_0.klq", "klq_5_0.klq", "klq_7_0.klq"}) {
        SCOPED_TRACE(name);
        // Cleared for each file, so that the comparison with a one-element list also proves that
        // the conversion ran exactly once per load.
        seen.clear();
        TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
        TKolvexStream stream(File(u"legacy/"_s + QString::fromLatin1(name)));
        query->LoadKolvexClassFromStream(&stream);
        EXPECT_EQ(StreamTextMode(), 3);
        // Reads as descriptor KLQ1, sign description ZOZA, an empty object type and 0 layer
        // definitions. The query was filled with 4 definitions before the load, so the loader must
        // have reset it before calling the conversion. The object type and sign description
        // checked next are there because the conversion copied them.
        EXPECT_EQ(seen, QStringList{u"KLQ1/ZOZA//0"_s});
        EXPECT_EQ(query->ObjectTypeDesc(), u"KLQ1"_s);
        EXPECT_EQ(query->SignDesc(), u"ZOZA"_s);
    }
    // A conversion that fails leaves the text mode as well.
    SetSVQ_PreviousVersionConversion(
        [](TKClass_SVQ_LayerQuery&, const TSVQ_Classification&) { throw std::runtime_error("broken"); });
    // The conversion throws a plain runtime_error, which LoadError reports as 1; the text mode is
    // checked inside LoadError.
    EXPECT_EQ(LoadError(old), 1);
    // Removing it gives back the one installed.
    EXPECT_TRUE(SetSVQ_PreviousVersionConversion({}));
    EXPECT_FALSE(SetSVQ_PreviousVersionConversion({}));
}

// ---- Look-ups and the object type ----

TEST_F(LayerQueryTest, PartsAreFoundByTheirIds)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    // The look-ups return different classes, so each row wraps one of them to return the common
    // base and casts back only to read the name. The lambdas capture the query by reference and
    // must not outlive it.
    const struct {
        const char* Kind;
        std::function<TK_Kolvex*(qint32)> Find;
        qint32 Count;
        std::function<QString(TK_Kolvex*)> Name;
    } kinds[] = {
        {"condition", [&](qint32 id) -> TK_Kolvex* { return query->FindClausel(id); }, 2,
         [](TK_Kolvex* o) { return ObjectAs<TKClass_SVQ_Clausel>(o)->ClauselName(); }},
        {"layer definition", [&](qint32 id) -> TK_Kolvex* { return query->FindLayer(id); }, 4,
         [](TK_Kolvex* o) { return ObjectAs<TKClass_SVQ_Layer>(o)->LayerName(); }},
        {"packet", [&](qint32 id) -> TK_Kolvex* { return query->FindPaket(id); }, 3,
         [](TK_Kolvex* o) { return ObjectAs<TKClass_SVQ_Paket>(o)->PaketName(); }},
        {"sequence", [&](qint32 id) -> TK_Kolvex* { return query->FindFolge(id); }, 2,
         [](TK_Kolvex* o) { return ObjectAs<TKClass_SVQ_Folge>(o)->FolgeName(); }},
        {"classification", [&](qint32 id) -> TK_Kolvex* { return query->FindClassification(id); }, 2,
         [](TK_Kolvex* o) { return ObjectAs<TKClass_SVQ_Operation>(o)->OperationName(); }},
        {"generalisation", [&](qint32 id) -> TK_Kolvex* { return query->FindGeneralisation(id); }, 2,
         [](TK_Kolvex* o) { return ObjectAs<TKClass_SVQ_Operation>(o)->OperationName(); }},
        {"profile type", [&](qint32 id) -> TK_Kolvex* { return query->FindProfileType(id); }, 2,
         [](TK_Kolvex* o) { return ObjectAs<TKClass_SVQ_Operation>(o)->OperationName(); }},
        {"calculation", [&](qint32 id) -> TK_Kolvex* { return query->FindCalculation(id); }, 2,
         [](TK_Kolvex* o) { return ObjectAs<TKClass_SVQ_Calculation>(o)->CalculationName(); }},
        {"geothermal operation", [&](qint32 id) -> TK_Kolvex* { return query->FindGeothermic(id); }, 1,
         [](TK_Kolvex* o) { return ObjectAs<TKClass_SVQ_Geothermic>(o)->GeothermicName(); }},
    };
    // One list for each row of the table above, in the same order, since both are read with the
    // same index. The position of a name in its list is its id minus 1.
    const QStringList expected[] = {
        {u"Sand"_s, u"Kies"_s},
        {u"Sand"_s, u"Kies"_s, u"Sand und Kies"_s, u"Sand mit Kies"_s},
        {u"Sande"_s, u"Kiese"_s, u"Gemenge"_s},
        {u"Sand auf Kies"_s, u"Kies auf Gemenge"_s},
        {u"Alle"_s, u"Sande"_s},
        {u"Quart\u00E4r"_s, u"Alle Pakete"_s},
        {u"Terrassen"_s, u"Alle Folgen"_s},
        {u"M\u00E4chtigkeit Kies"_s, u"Paketsumme"_s},
        {u"Entzug"_s},
    };
    for (size_t k = 0; k < std::size(kinds); ++k) {
        SCOPED_TRACE(kinds[k].Kind);
        QStringList names;
        for (qint32 id = 1; id <= kinds[k].Count; ++id) {
            TK_Kolvex* found = kinds[k].Find(id);
            // Stops here if nothing was found, as the name function dereferences the result.
            ASSERT_NE(found, nullptr) << id;
            names.append(kinds[k].Name(found));
        }
        EXPECT_EQ(names, expected[k]);
        // Ids that must find nothing: zero, the first one past the end, a negative one, and 65537,
        // which is 65536 + 1. Cut down to 16 bits the last would become 1 and wrongly find the
        // first part.
        for (const qint32 id : {0, kinds[k].Count + 1, -1, 65537})
            EXPECT_EQ(kinds[k].Find(id), nullptr) << id;
    }
    // An id of its own, not the position.
    query->FindPaket(1)->SetPaketID(9);
    EXPECT_EQ(query->FindPaket(1), nullptr);
    EXPECT_EQ(query->FindPaket(9)->PaketName(), u"Sande"_s);
}

TEST_F(LayerQueryTest, TheLayerTableComesFromTheObjectTypeDefinitions)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    // Makes sure that no definitions were left over, since the next line tests how the query
    // behaves without them.
    ASSERT_EQ(ObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(query->LayerTabDesc(), QString());
    CreateObjectTypeDefinitions();
    EXPECT_EQ(query->LayerTabDesc(), QString()) << "an object type the definitions do not know";
    query->SetObjectTypeDesc(u"k1borlog"_s);
    // The type was set in lower case, so its name is matched without regard to case.
    EXPECT_EQ(query->LayerTabDesc(), u"K1GROUND"_s);
    // Without definitions the formula editor is offered nothing.
    FreeObjectTypeDefinitions();
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    query->FillFieldTreeView(*tree);
    EXPECT_EQ(tree->Items()->Count(), 0);
}

// The bracketed descriptors of the nodes, children in brackets: "[A]([A1]|[A2])|[B]".
QString Outline(const TKClass_KolvexTreeNodes* Nodes)
{
    QStringList parts;
    for (qsizetype i = 0; Nodes && i < Nodes->Count(); ++i) {
        const TKClass_KolvexTreeNode* node = Nodes->Node(i);
        const QString text = node->Text();
        // Cuts the text from its last opening bracket on, so that long names in front of the
        // descriptor do not matter; a text without a bracket stays whole. A null node list is
        // accepted and gives an empty string, which ends the recursion.
        QString part = text.mid(text.lastIndexOf(u'['));
        if (node->Items() && node->Items()->Count() > 0)
            part += u'(' + Outline(node->Items()) + u')';
        parts.append(part);
    }
    return parts.join(u'|');
}

TEST_F(LayerQueryTest, TheFormulaEditorIsOfferedTheLayerTablesTheHeadTablesAndTheLayerVariables)
{
    CreateObjectTypeDefinitions();
    TKClass_ObjectTypeDefinitions& definitions = *ObjectTypeDefinitions();
    // The number after the name is the table type by which the editor's choice is made: here 1 for
    // the head table, 2 for the layer table, 18 for the further one and 9 for the samples.
    // OptMainTab is a bit number and has to be shifted to become a flag. The last argument shows
    // in the result as the number of EXTRA fields, 2 for K1EXTRA.
    AddTable(definitions, u"K1HEAD"_s, 1, 1u << TKClass_TableDescription::OptMainTab, QString(), 1);
    AddTable(definitions, u"K1GROUND"_s, 2, 0, QString(), 1);
    AddTable(definitions, u"K1EXTRA"_s, 18, 0, QString(), 2);
    AddTable(definitions, u"K1SAMPLES"_s, 9, 0, u"PR"_s, 1);
    AddType(definitions, u"K1BORLOG"_s, {u"K1HEAD"_s, u"K1GROUND"_s, u"K1EXTRA"_s, u"K1SAMPLES"_s});
    definitions.CheckObjectTypeStructures();
    const auto variable = [&](qint32 Type, const QString& Descriptor) {
        auto* item = static_cast<TKClass_ObjectTypeVar*>(definitions.FindObjectTypeVars(u"K1BORLOG"_s)->AddClassToCollection(
            TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
        item->SetDescriptor(Descriptor);
        item->SetLongName(Descriptor.toLower());
        item->SetVarType(Type);
        item->SetValue(u"1"_s);
    };
    variable(TKClass_ObjectTypeVar::TypeLayerValue, u"SANDANTEIL"_s);
    // The counter-example: a variable of another type, which must not turn up under CALCPARS.
    variable(4, u"TIEFE"_s);

    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"K1BORLOG"_s);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // The order in the tree is that of the editor, not of the definitions: the object type names
    // K1HEAD first, yet it comes after K1GROUND and K1EXTRA. The variable appears with a percent
    // sign before its descriptor.
    query->FillFieldTreeView(*tree);
    // The layer table, the table of type 18, the head table and the layer variables; not the
    // samples table nor a variable of another type.
    EXPECT_EQ(Outline(tree->Items()),
              u"[K1GROUND]([DEPTH]|[EXTRA1])|[K1EXTRA]([EXTRA1]|[EXTRA2]|[INTV])|[K1HEAD]([EXTRA1])|"
              u"[CALCPARS]([%SANDANTEIL])"_s);
}

TEST_F(LayerQueryTest, CustomerObjectTypesAreToldIgnoringCase)
{
    // One column for each of the four questions, with at most one true in a row, so a type that
    // answers to two of them would fail. K1BORLOG2 shows that the whole name must match and not
    // just its beginning, and the empty type matches none.
    const struct {
        const char* Type;
        bool K1BORLOG, UIS, DOSV, VOSK;
    } rows[] = {
        {"K1BORLOG", true, false, false, false}, {"k1borlog", true, false, false, false},
        {"WRUISAG", false, true, false, false},  {"pradstv2", false, false, true, false},
        {"ABDBVOSK", false, false, false, true}, {"awthxvn", false, false, false, true},
        {"ABDBSEP3", false, false, false, false}, {"", false, false, false, false},
        {"K1BORLOG2", false, false, false, false},
    };
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Type);
        query->SetObjectTypeDesc(QString::fromLatin1(row.Type));
        EXPECT_EQ(query->QueryK1BORLOG(), row.K1BORLOG);
        EXPECT_EQ(query->QueryUIS(), row.UIS);
        EXPECT_EQ(query->QueryDOSV(), row.DOSV);
        EXPECT_EQ(query->QueryVOSK(), row.VOSK);
    }
}

// ---- Checks of the parts ----

TEST_F(LayerQueryTest, IdListsAreCheckedAgainstTheirCollections)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    EXPECT_TRUE(query->CheckLayerIDList(u"1,3,4"_s));
    // A single missing id is enough to fail the whole list: 1 exists, but the query has just 4
    // layer definitions. The order of the ids does not matter, as the packet list "3,1" shows.
    EXPECT_FALSE(query->CheckLayerIDList(u"1,5"_s));
    EXPECT_TRUE(query->CheckPaketIDList(u"3,1"_s));
    EXPECT_FALSE(query->CheckPaketIDList(u"4"_s));
    EXPECT_TRUE(query->CheckFolgeIDList(u"2"_s));
    EXPECT_FALSE(query->CheckFolgeIDList(u"1,3"_s));
    // The formulas refer to conditions 1 and 2 (the engine's tests check the answers in full).
    EXPECT_TRUE(query->ClassificationParamsHasThisID(1));
    EXPECT_TRUE(query->ClassificationParamsHasThisID(2));
    EXPECT_FALSE(query->ClassificationParamsHasThisID(3));
}

TEST_F(LayerQueryTest, APacketThatBringsALayerDefinitionASecondTimeIsNamed)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    // Starts with some text to show that a successful check clears the name instead of leaving an
    // old one in place.
    QString name = u"old"_s;
    EXPECT_TRUE(query->CheckGeneralSchichtIDs(u"1,2"_s, name));
    EXPECT_EQ(name, QString());
    EXPECT_FALSE(query->CheckGeneralSchichtIDs(u"1,3"_s, name));
    // The packet named is the one in which a definition turns up for the second time, so it
    // depends on the order of the list: "1,3" gives packet 3, Gemenge, while "3, 1" gives packet
    // 1, Sande.
    EXPECT_EQ(name, u"Gemenge"_s);
    EXPECT_FALSE(query->CheckGeneralSchichtIDs(u"3, 1"_s, name));
    EXPECT_EQ(name, u"Sande"_s);
    // Missing packets are skipped, empty parts dropped.
    EXPECT_TRUE(query->CheckGeneralSchichtIDs(u" 1, 9 ,,2"_s, name));
    EXPECT_EQ(name, QString());
    EXPECT_TRUE(query->CheckGeneralSchichtIDs(QString(), name));
    // A part that is not a number is an error, unlike the id of a missing packet, which the line
    // before the last tolerates.
    EXPECT_THROW(query->CheckGeneralSchichtIDs(u"1,x"_s, name), EConvertError);

    // Packets 1 (3, 4) and 2 (4, 5): the second brings definition 4 again.
    query->FindPaket(1)->LayerList()->SetSeparatedIDs(u"3,4"_s, u',', false, false);
    query->FindPaket(2)->LayerList()->SetSeparatedIDs(u"4,5"_s, u',', false, false);
    EXPECT_FALSE(query->CheckGeneralSchichtIDs(u"1,2"_s, name));
    EXPECT_EQ(name, u"Kiese"_s);

    // The generalisation names the packet in its validation message.
    TTK_ValidInfo info;
    // Generalisation 1 covers packets 1 and 2, which now both contain definition 4. Its message
    // therefore carries the same packet name that the direct check has just given.
    TKClass_SVQ_Operation* generalisation = query->FindGeneralisation(1);
    EXPECT_FALSE(generalisation->ClassIsValid(info));
    EXPECT_EQ(info.ErrorMessage, GetResMessageFmt(4495, {u"Kiese"_s}));
}

TEST_F(LayerQueryTest, OperationsAreValidatedAgainstTheDocument)
{
    const struct {
        const char* Name;
        std::function<TKClass_SVQ_Operation*(TKClass_SVQ_LayerQuery&)> Operation;
        // The list that replaces the operation's own ids. The entry "0" stands for all and is
        // valid although no definition has the id 0.
        const char* IDs;
        quint16 Message;   // 0: valid
    } rows[] = {
        {"classification of known definitions", [](TKClass_SVQ_LayerQuery& q) { return q.FindClassification(2); },
         "1,4", 0},
        {"classification of a missing definition",
         [](TKClass_SVQ_LayerQuery& q) { return q.FindClassification(2); }, "1,9", 4395},
        {"classification of all", [](TKClass_SVQ_LayerQuery& q) { return q.FindClassification(2); }, "0", 0},
        {"generalisation of a missing packet", [](TKClass_SVQ_LayerQuery& q) { return q.FindGeneralisation(1); },
         "1,9", 4475},
        {"generalisation sharing a definition", [](TKClass_SVQ_LayerQuery& q) { return q.FindGeneralisation(1); },
         "2,3", 4495},
        {"profile type of a missing sequence", [](TKClass_SVQ_LayerQuery& q) { return q.FindProfileType(1); }, "3",
         4518},
        {"profile type of known sequences", [](TKClass_SVQ_LayerQuery& q) { return q.FindProfileType(1); }, "2,1", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each row gets a new query, so that ids replaced in one row cannot influence the next.
        // That is why the table holds functions that pick the operation and not pointers to it.
        TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
        TKClass_SVQ_Operation* operation = row.Operation(*query);
        operation->IDs()->SetSeparatedIDs(QString::fromLatin1(row.IDs), u',', false, false);
        TTK_ValidInfo info;
        EXPECT_EQ(operation->ClassIsValid(info), row.Message == 0);
        // Message 4495 has a placeholder for the packet. For the list "2,3" that is packet 3,
        // Gemenge, since it comes second and repeats a definition of packet 2.
        if (row.Message == 4495) {
            EXPECT_EQ(info.ErrorMessage, GetResMessageFmt(4495, {u"Gemenge"_s}));
        } else if (row.Message != 0) {
            EXPECT_EQ(info.ErrorMessage, GetResMessage(row.Message));
        }
    }
}

TEST_F(LayerQueryTest, DefinitionsSearchingMainLayersAndConfiningSubLayersAreDescribed)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    QString layer;
    EXPECT_TRUE(query->HasLayerWithSearchMain(u"1,3"_s, layer));
    EXPECT_EQ(layer, u"ID: 3 - Sand und Kies"_s);
    EXPECT_TRUE(query->HasLayerWithSearchMain(u"x, 3"_s, layer));
    // A part that is no number is passed over here, whereas CheckGeneralSchichtIDs raises an
    // exception for it.
    EXPECT_EQ(layer, u"ID: 3 - Sand und Kies"_s);
    EXPECT_FALSE(query->HasLayerWithSearchMain(u"1,2"_s, layer));
    // The text is set on failure too: here it describes the last definition of the list, and in
    // the next case it is a question mark, as no definition has the id 9. The result, not the
    // text, tells whether a search was found.
    EXPECT_EQ(layer, u"ID: 2 - Kies"_s);
    EXPECT_FALSE(query->HasLayerWithSearchMain(u"9"_s, layer));
    EXPECT_EQ(layer, u"?"_s);

    // Definition 4 demands definition 2 in its sub-layers, so the answer for 2 names definition 4
    // as the user. Definition 4 itself appears in no such list and gives false.
    EXPECT_TRUE(query->IsThisLayerIDInSubLayerDef(2, layer));
    EXPECT_EQ(layer, u"ID: 4 - Sand mit Kies"_s);
    EXPECT_FALSE(query->IsThisLayerIDInSubLayerDef(1, layer));
    EXPECT_FALSE(query->IsThisLayerIDInSubLayerDef(4, layer));
}

TEST_F(LayerQueryTest, DeleteChecksGiveTheFirstUseInTheOrderOfTheirNumbers)
{
    using TEdit = std::function<void(TKClass_SVQ_LayerQuery&)>;
    const TEdit none = [](TKClass_SVQ_LayerQuery&) {};
    // Takes away the use with the lowest number, the link from definition 4 to definition 2. As
    // long as it exists, the answer for definition 2 is 1 and the later reasons cannot be reached.
    const auto noSubLayer = [](TKClass_SVQ_LayerQuery& q) { q.FindLayer(4)->LayerSearch()->LayerSubMust()->FreeAll(); };
    // Returns an edit that replaces an id list. The function finding the list is captured by value
    // and called when the edit runs, because the query of a row does not exist yet when the table
    // is built.
    const auto ids = [](std::function<TKClass_IDList*(TKClass_SVQ_LayerQuery&)> list, const char* text) {
        return [list, text](TKClass_SVQ_LayerQuery& q) {
            list(q)->SetSeparatedIDs(QString::fromLatin1(text), u',', false, false);
        };
    };
    const auto packetLayers = [](qint32 id) {
        return [id](TKClass_SVQ_LayerQuery& q) { return q.FindPaket(id)->LayerList(); };
    };
    const auto classification = [](qint32 id) {
        return [id](TKClass_SVQ_LayerQuery& q) { return q.FindClassification(id)->IDs(); };
    };
    const auto generalisation = [](qint32 id) {
        return [id](TKClass_SVQ_LayerQuery& q) { return q.FindGeneralisation(id)->IDs(); };
    };
    const auto sequence = [](qint32 id) {
        return [id](TKClass_SVQ_LayerQuery& q) { return q.FindFolge(id)->PaketList(); };
    };
    const auto profileType = [](qint32 id) {
        return [id](TKClass_SVQ_LayerQuery& q) { return q.FindProfileType(id)->IDs(); };
    };
    // The edits are copied into a vector because the array behind an initializer_list lasts no
    // longer than the expression that made it, while the returned function is called much later.
    const auto all = [](std::initializer_list<TEdit> edits) {
        std::vector<TEdit> list(edits);
        return [list](TKClass_SVQ_LayerQuery& q) {
            for (const TEdit& edit : list)
                edit(q);
        };
    };
    enum TCheck { Layer, General, Paket, Folge };
    const struct {
        const char* Name;
        TCheck Check;
        quint16 ID;
        TEdit Edit;
        // The number of the first use found, or 0 if the part may be deleted. For a definition 1
        // is a sub-layer search, 2 a classification, 3 a packet and 4 a calculation. For a packet
        // 1 is a generalisation, 2 a sequence and 3 a calculation. Definition 2 without its link,
        // but put into classification 2, has uses 2, 3 and 4 and gives 2.
        qint32 Reason;
    } rows[] = {
        {"definition confining sub-layers", Layer, 2, none, 1},
        {"definition in a classification", Layer, 1, none, 2},
        {"the same without the sub-layer link", Layer, 2, noSubLayer, 3},
        {"definition in a classification, a packet and a calculation", Layer, 2,
         all({noSubLayer, ids(classification(2), "2")}), 2},
        {"definition in a packet only", Layer, 1, ids(classification(2), "3"), 3},
        {"definition a calculation is based on", Layer, 2,
         all({noSubLayer, ids(packetLayers(2), "1"), ids(packetLayers(3), "1")}), 4},
        {"a definition only all classify", Layer, 4, none, 0},
        {"the calculation over a packet is no use of a definition", Layer, 1,
         all({ids(classification(2), "3"), ids(packetLayers(1), "3"), ids(packetLayers(3), "2")}), 0},
        {"generalisation of a packet calculation", General, 1, none, 1},
        {"generalisation without calculation", General, 2, none, 0},
        {"packet in a generalisation", Paket, 2, none, 1},
        {"packet in a sequence", Paket, 3, none, 2},
        {"packet a calculation is based on", Paket, 1, all({ids(generalisation(1), "2"), ids(sequence(1), "2,0,3")}),
         3},
        {"a packet no part names", Paket, 3, ids(sequence(2), "2,1"), 0},
        {"sequence in a profile type", Folge, 1, none, 1},
        {"a sequence only all profile", Folge, 2, none, 0},
        {"the same with two profile types naming it", Folge, 2, ids(profileType(1), "1,2"), 1},
    };
    // Two kinds of row expect 0 for a reason that is easy to miss. An operation covering all parts
    // does not count as a use, so definition 4 is free although classification 1 covers it. A
    // calculation counts only for the kind it is based on: calculation 2 is based on packet 1,
    // which must not block definition 1.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
        row.Edit(*query);
        // No row expects -1, so a check that was never called could not pass unnoticed.
        qint32 reason = -1;
        switch (row.Check) {
        case Layer:
            reason = query->CanDeleteThisLayerID(row.ID);
            break;
        case General:
            reason = query->CanDeleteThisGeneralID(row.ID);
            break;
        case Paket:
            reason = query->CanDeleteThisPaketID(row.ID);
            break;
        case Folge:
            reason = query->CanDeleteThisFolgeID(row.ID);
            break;
        }
        EXPECT_EQ(reason, row.Reason);
    }
}

TEST_F(LayerQueryTest, DeletingAUsedLayerDefinitionIsRefusedWithTheReason)
{
    // The index is the position in the list, one below the id. Definition 2 at index 1 is used by
    // a sub-layer search and gets a message of its own, 4399. Definitions 1 and 3 belong to
    // classification 2 and give 4464. Definition 4 is covered by nothing but the classification of
    // all and goes.
    const struct {
        qsizetype Index;
        quint16 Message;   // 0: deleted
    } rows[] = {{0, 4464}, {1, 4399}, {2, 4464}, {3, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Index);
        // The notices collect in the fixture across the rows, so without this the count of one
        // notice would fail from the second refusal on.
        Interaction.Notices.clear();
        TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
        TKClass_SVQ_Layers* layers = query->Definitions()->Layers();
        FakeListView list;
        layers->ListViewUI_Build(&list);
        list.SelectIndexes({int(row.Index)});
        layers->ListViewUI_DeleteItems(&list);
        if (row.Message == 0) {
            EXPECT_EQ(layers->Count(), 3);
            EXPECT_TRUE(Interaction.Notices.isEmpty());
            continue;
        }
        EXPECT_EQ(layers->Count(), 4);
        // Asserted before the notice is read by its index, which would be out of range if none had
        // been shown.
        ASSERT_EQ(Interaction.Notices.size(), 1);
        EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessage(row.Message));
    }
}

// ---- Listings ----

TEST_F(LayerQueryTest, OperationsAreListedNamedAndFoundByName)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    const struct {
        TSVQ_LayerQueryOperation Kind;
        qint32 ID;
        QString Name;
    } names[] = {
        {klqo_class, 2, u"Sande"_s},         {klqo_general, 1, u"Quart\u00E4r"_s},
        {klqo_abfolge, 2, u"Alle Folgen"_s}, {klqo_calculation, 2, u"Paketsumme"_s},
        {klqo_geothermic, 1, u"Entzug"_s},   {klqo_class, 3, QString()},
        {klqo_geothermic, 2, QString()},     {klqo_calculation, -1, QString()},
    };
    for (const auto& row : names)
        EXPECT_EQ(query->GetOperationName(row.Kind, row.ID), row.Name) << int(row.Kind) << " " << row.ID;
    // A value that is none of the five kinds gives an empty name, just like a missing or negative
    // id, and no error.
    EXPECT_EQ(query->GetOperationName(static_cast<TSVQ_LayerQueryOperation>(7), 1), QString());

    // Appended, not cleared.
    TStringList list;
    list.Add(u"x"_s);
    query->GetOperations(klqo_class, list, qlcb_all);
    EXPECT_EQ(Names(list), (QStringList{u"x"_s, u"Alle [1]"_s, u"Sande [2]"_s}));
    // Cleared by hand between the calls because GetOperations adds to what the list already holds.
    list.Clear();
    query->GetOperations(klqo_general, list, qlcb_all);
    EXPECT_EQ(Names(list), (QStringList{u"Quart\u00E4r [1]"_s, u"Alle Pakete [2]"_s}));
    list.Clear();
    query->GetOperations(klqo_abfolge, list, qlcb_all);
    EXPECT_EQ(Names(list), (QStringList{u"Terrassen [1]"_s, u"Alle Folgen [2]"_s}));
    list.Clear();
    query->GetOperations(klqo_geothermic, list, qlcb_all);
    EXPECT_EQ(Names(list), QStringList{u"Entzug [1]"_s});

    // Calculations by the filter.
    query->FindCalculation(2)->SetCalculationBasis(qlc_MultiClassification);
    list.Clear();
    query->GetOperations(klqo_calculation, list, qlcb_all);
    EXPECT_EQ(Names(list), (QStringList{u"M\u00E4chtigkeit Kies [1]"_s, u"Paketsumme [2]"_s}));
    list.Clear();
    query->GetOperations(klqo_calculation, list, qlcb_normal);
    EXPECT_EQ(Names(list), QStringList{u"M\u00E4chtigkeit Kies [1]"_s});
    list.Clear();
    query->GetOperations(klqo_calculation, list, qlcb_MultiClassifications);
    EXPECT_EQ(Names(list), QStringList{u"Paketsumme [2]"_s});

    // The comparison ignores case for letters outside ASCII too, here a capital umlaut against a
    // small one.
    EXPECT_EQ(query->GetOperationID(klqo_general, u"quart\u00C4r"_s), 1);
    EXPECT_EQ(query->GetOperationID(klqo_general, u"ALLE PAKETE"_s), 2);
    EXPECT_EQ(query->GetOperationID(klqo_class, u"Alle"_s), 1);
    EXPECT_EQ(query->GetOperationID(klqo_calculation, u"paketsumme"_s), 2);
    EXPECT_EQ(query->GetOperationID(klqo_geothermic, u"Entzug"_s), 1);
    // Kiese is the name of a packet, so looking it up among the classifications finds nothing. An
    // unknown name and an empty one both give -1.
    EXPECT_EQ(query->GetOperationID(klqo_class, u"Kiese"_s), -1);
    EXPECT_EQ(query->GetOperationID(klqo_class, QString()), -1);
}

// ---- Temporary operations ----

TEST_F(LayerQueryTest, AGeneralisationRunClassifiesTheDefinitionsOfItsPackets)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    const QByteArray before = StreamBytes(*query);
    TKClass_SVQ_Classifications* classifications = query->Execute()->Classifications();
    // A leftover from an imagined earlier run, which creating the temporary operation must set
    // back to 0.
    query->FindPaket(1)->ActStockNr = 4;
    {
        TSVQ_TempOperation temp = query->CreateTempGeneralClass(1);
        ASSERT_TRUE(temp);
        EXPECT_EQ(classifications->Count(), 3);
        // The new classification is appended at the end, so existing operations keep their
        // positions. It gets id 3, as 1 and 2 are taken. Its ids are the definitions of packets 1
        // and 2, which generalisation 1 covers.
        EXPECT_EQ(temp.Operation(), classifications->Operation(2));
        EXPECT_EQ(temp.Operation()->OperationID(), 3);
        EXPECT_EQ(Ids(*temp.Operation()->IDs()), u"1,2,3"_s);
        // The packets are prepared, their formulas' names at hand.
        EXPECT_EQ(query->FindPaket(1)->ActStockNr, 0);
        // These are the names used in the result formula of packet 1, "$%MAECHT$ + $Par$". Packet
        // 2 has no formula and therefore an empty list.
        EXPECT_EQ(Names(query->FindPaket(1)->ExprParams), (QStringList{u"$%MAECHT$"_s, u"$Par$"_s}));
        EXPECT_EQ(query->FindPaket(2)->ExprParams.Count(), 0);
    }
    EXPECT_EQ(classifications->Count(), 2);
    // The run must leave nothing in what would be saved: the temporary classification went with
    // its guard at the end of the block, and the preparation of the packets does not show in the
    // bytes.
    EXPECT_EQ(StreamBytes(*query), before);

    // All packets: their definitions ascending without duplicates.
    query->FindPaket(3)->LayerList()->SetSeparatedIDs(u"4,2,1"_s, u',', false, false);
    TSVQ_TempOperation all = query->CreateTempGeneralClass(2);
    ASSERT_TRUE(all);
    EXPECT_EQ(Ids(*all.Operation()->IDs()), u"1,2,3,4"_s);
    // Release removes the operation at once instead of at the end of the scope, and the guard then
    // tests as empty, so its destructor has nothing left to do.
    all.Release();
    EXPECT_FALSE(all);
    EXPECT_EQ(classifications->Count(), 2);

    // An unknown generalisation gives an empty guard and adds nothing, so callers have to test the
    // guard before they use its operation.
    EXPECT_FALSE(query->CreateTempGeneralClass(9));
    EXPECT_EQ(classifications->Count(), 2);
}

TEST_F(LayerQueryTest, AProfileRunGeneralisesThePacketsOfItsSequences)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    TKClass_SVQ_Generalisations* generalisations = query->Execute()->Generalisations();
    query->FindFolge(1)->ActStockNr = 2;
    // Receives the ids of the sequences the run covers, as a second result beside the guard.
    TKOwned<TKClass_IDList> sequences = TK_Kolvex::CreateRoot<TKClass_IDList>();
    {
        TSVQ_TempOperation temp = query->CreateTempAbfolgeGeneral(1, *sequences);
        ASSERT_TRUE(temp);
        EXPECT_EQ(temp.Operation()->OperationID(), 3);
        // The indirect entry 0 names no packet.
        EXPECT_EQ(Ids(*temp.Operation()->IDs()), u"1,2"_s);
        EXPECT_EQ(Ids(*sequences), u"1"_s);
        EXPECT_EQ(query->FindFolge(1)->ActStockNr, 0);
        EXPECT_EQ(generalisations->Count(), 3);
    }
    EXPECT_EQ(generalisations->Count(), 2);
    {
        TSVQ_TempOperation all = query->CreateTempAbfolgeGeneral(2, *sequences);
        ASSERT_TRUE(all);
        EXPECT_EQ(Ids(*all.Operation()->IDs()), u"1,2,3"_s);
        // The ids are added to the list without clearing it: the 1 from the first call is followed
        // by 1 and 2 from this one. A caller that wants the sequences of a single run must pass an
        // empty list.
        EXPECT_EQ(Ids(*sequences), u"1,1,2"_s);
    }
    EXPECT_EQ(generalisations->Count(), 2);
    EXPECT_FALSE(query->CreateTempAbfolgeGeneral(5, *sequences));
    EXPECT_EQ(generalisations->Count(), 2);
}

TEST_F(LayerQueryTest, TemporaryOperationsAreRemovedAlsoWhenTheRunFails)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    const QByteArray before = StreamBytes(*query);
    TKClass_SVQ_Classifications* classifications = query->Execute()->Classifications();
    // The exception leaves the scope without a call of Release, so it is the guard's destructor
    // alone that can remove the operation.
    EXPECT_THROW(
        {
            TSVQ_TempOperation temp = query->CreateTempSingleLayerClass(4);
            EXPECT_EQ(Ids(*temp.Operation()->IDs()), u"4"_s);
            EXPECT_EQ(temp.Operation()->OperationID(), 3);
            throw std::runtime_error("run failed");
        },
        std::runtime_error);
    EXPECT_EQ(classifications->Count(), 2);
    EXPECT_EQ(StreamBytes(*query), before);

    // Moved guards remove once; a free id below the last is taken first.
    classifications->FreeCollectionItem(classifications->Operation(0));
    TSVQ_TempOperation first = query->CreateTempSingleLayerClass(2);
    EXPECT_EQ(first.Operation()->OperationID(), 1);
    TSVQ_TempOperation second = query->CreateTempSingleLayerClass(3);
    EXPECT_EQ(second.Operation()->OperationID(), 3);
    TSVQ_TempOperation moved = std::move(first);
    // Reading the guard after the move is intended: it must be empty, or both guards would try to
    // remove the same operation. The count of 3 on the next line shows that moving removed
    // nothing.
    EXPECT_FALSE(first);
    EXPECT_EQ(classifications->Count(), 3);
    // Assigning to a guard that still holds an operation removes that one first, so the count
    // falls from 3 to 2. The guard then holds the operation made for definition 3.
    moved = std::move(second);
    EXPECT_EQ(classifications->Count(), 2);
    EXPECT_EQ(Ids(*moved.Operation()->IDs()), u"3"_s);
    moved.Release();
    EXPECT_EQ(classifications->Count(), 1);
    EXPECT_EQ(classifications->Operation(0)->OperationName(), u"Sande"_s);
}

TEST_F(LayerQueryTest, TheGeneralisationsPacketsBecomeTheRunsPacketList)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    // Given in descending order to show that the run's list comes out ascending.
    query->FindGeneralisation(1)->IDs()->SetSeparatedIDs(u"3,1"_s, u',', false, false);
    query->CreateGeneralPaketeList(1);
    EXPECT_EQ(query->GeneralPakete->GetAsString(u','), u"1,3"_s);
    query->CreateGeneralPaketeList(2);
    EXPECT_EQ(query->GeneralPakete->GetAsString(u','), u"1,2,3"_s);
    // Each call replaces the list. An unknown generalisation leaves it empty instead of keeping
    // the packets of the call before.
    query->CreateGeneralPaketeList(7);
    EXPECT_EQ(query->GeneralPakete->Count(), 0);
}

// ---- The one-condition query ----

TEST_F(LayerQueryTest, AOneConditionQueryClassifiesItsOneDefinition)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    // The name Sand is used three times, for the condition, the layer definition and the
    // classification, as the checks below show. The other arguments end up as object type, sign
    // description, field, condition text, sign number, sign colour and background colour.
    query->MakeSingleClausel(u"K1BORLOG"_s, u"SEP3"_s, u"PETRO"_s, u"Sand"_s, u"S,G"_s, 12, 0x0000FF, 0xFFFFFF);
    EXPECT_EQ(query->ObjectTypeDesc(), u"K1BORLOG"_s);
    EXPECT_EQ(query->SignDesc(), u"SEP3"_s);
    ASSERT_EQ(query->Definitions()->Clausels()->Count(), 1);
    const TKClass_SVQ_Clausel* condition = query->FindClausel(1);
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->ClauselName(), u"Sand"_s);
    EXPECT_EQ(condition->ClauselField(), u"PETRO"_s);
    EXPECT_EQ(condition->ClauselDef()->SingleDef(), u"S,G"_s);
    ASSERT_EQ(query->Definitions()->Layers()->Count(), 1);
    const TKClass_SVQ_Layer* layer = query->FindLayer(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerName(), u"Sand"_s);
    // The definition refers to the condition through its id, so this text is right only as long as
    // the new condition gets the id 1.
    EXPECT_EQ(layer->LayerDef(), u"$1:"_s);
    const TKClass_GraphicSign* sign = layer->LayerSign();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTGL_Vector);
    // The sign takes its table from the sign description passed for the whole query.
    EXPECT_EQ(sign->SignDefs()->SignTab(), u"SEP3"_s);
    EXPECT_EQ(sign->MainSignIndex(), 12);
    EXPECT_EQ(sign->SignDefs()->MainSign(2)->Number(), 0);
    EXPECT_EQ(sign->Colors()->SignColor(), 0x0000FF);
    EXPECT_EQ(sign->Colors()->BackColor(), 0xFFFFFF);
    ASSERT_EQ(query->Execute()->Classifications()->Count(), 1);
    const TKClass_SVQ_Operation* classification = query->FindClassification(1);
    ASSERT_NE(classification, nullptr);
    EXPECT_EQ(classification->OperationName(), u"Sand"_s);
    EXPECT_EQ(Ids(*classification->IDs()), u"1"_s);
    EXPECT_EQ(query->Execute()->Generalisations()->Count(), 0);
    // The finished query can be run like any other: its one operation is found by name, ignoring
    // case, and has the id 1.
    EXPECT_EQ(query->GetOperationID(klqo_class, u"sand"_s), 1);
}

// ---- Description rows of an execution ----

TEST_F(LayerQueryTest, DescriptionRowsNameWhatTheOperationProduces)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    // Gives sequence 1 a formula, so that the empty expression in the row of the profile type
    // proves that formulas are left out there and are not merely absent from the data.
    query->FindFolge(1)->FolgeResult()->SetResultExpression(u"$%MAECHT$"_s);
    const struct {
        const char* Name;
        TSVQ_LayerQueryOperation Kind;
        qint32 ID;
        // The first column is the 7 passed to the call. The second is the id of the described
        // part: calculation 1 gives 2, the definition it is based on, and calculation 2 gives 1,
        // its packet. The last column stays empty for calculations and is 0 for the packet
        // Gemenge. A geothermal operation gives no rows although it exists, just like an unknown
        // id.
        QStringList Rows;
    } cases[] = {
        {"classification of two definitions", klqo_class, 2,
         {u"7|1|Sand|$%MAECHT$ * 2|101"_s, u"7|3|Sand und Kies||103"_s}},
        {"classification of all", klqo_class, 1,
         {u"7|1|Sand|$%MAECHT$ * 2|101"_s, u"7|2|Kies||102"_s, u"7|3|Sand und Kies||103"_s,
          u"7|4|Sand mit Kies||104"_s}},
        {"generalisation", klqo_general, 1, {u"7|1|Sande|$%MAECHT$ + $Par$|201"_s, u"7|2|Kiese||202"_s}},
        {"generalisation of all", klqo_general, 2,
         {u"7|1|Sande|$%MAECHT$ + $Par$|201"_s, u"7|2|Kiese||202"_s, u"7|3|Gemenge||0"_s}},
        {"profile type: no formulas", klqo_abfolge, 1, {u"7|1|Sand auf Kies||301"_s}},
        {"calculation: keyed by its basis", klqo_calculation, 1, {u"7|2|M\u00E4chtigkeit Kies|$%MAECHT@SUM$|"_s}},
        {"calculation over a packet", klqo_calculation, 2, {u"7|1|Paketsumme|$%MAECHT@SUM$ * 2|"_s}},
        {"geothermal operation", klqo_geothermic, 1, {}},
        {"unknown classification", klqo_class, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The table is built from a system structure, which exists because SetUp created the
        // structures. Every case gets a new one, so rows of different cases cannot mix.
        TKOwned<TKClass_Table> table = TKClass_Table::CreateFromSystemStructure(u"KLQDESC"_s);
        ASSERT_NE(table, nullptr);
        query->GetResultDescriptions(c.Kind, c.ID, 7, *table);
        EXPECT_EQ(Rows(*table), c.Rows);
    }
}

} // namespace
} // namespace TK_SVQ_LayerQuery_test
