/*
 * Checks the graphic document as a whole: its file format, failed loads and saves, layout state,
 * names, tree view, page size and run-time references. Many tests send a document through Saved
 * and Loaded and compare fields or exact bytes, while the file tests use SaveToFile and
 * LoadFromFileExt in a temporary folder. Hand-built streams stand for old, damaged and foreign
 * files. The fixture records progress display and window notifications, so the tests can also
 * check what the document reports and in which order.
 */
#include "graphics/document/TK_Graphic.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_Stream.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDocumentState.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LayoutList.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <functional>
#include <thread>

namespace TK_Graphic_test {
namespace {

// Both identifiers are 15 characters long, so the offsets used below hold for drawings and layouts
// alike.
const QByteArray kGraphicId = QByteArrayLiteral("Kolvex20-CADGRF");
const QByteArray kLayoutId = QByteArrayLiteral("Kolvex20-CADSHB");

// Adds recorders for user interaction and window messages to the document fixture. The interaction
// is installed globally for one test and removed again before the recorder, a member of this
// class, is destroyed.
class GraphicTest : public GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        InstallKolvexInteraction(&Interaction);
    }
    void TearDown() override
    {
        InstallKolvexInteraction(nullptr);
        GraphicFixture::TearDown();
    }

    static TKOwned<TKClass_Graphic> NewDocument() { return TK_Kolvex::CreateRoot<TKClass_Graphic>(); }

    // The error LoadFromFileExt raises for the file, and the document's state afterwards.
    EKolvexError FailedLoad(const QString& path, TKClass_Graphic& document)
    {
        try {
            document.LoadFromFileExt(path, &Sink);
        } catch (const EKolvexError& error) {
            // The error is returned by value, so a caller can go on to inspect both it and the
            // document that failed to load.
            return error;
        }
        // ADD_FAILURE does not leave the function, and a fatal assertion would not compile in one
        // that returns a value. The error with code 0 that follows matches no expected cause.
        ADD_FAILURE() << "no error for " << path.toStdString();
        return EKolvexError(0, QString());
    }

    TKRecordingInteraction Interaction;
    RecordingGraphicSink Sink;
};

// ---------------------------------------------------------------------------------------------
// The file

TEST_F(GraphicTest, SavedFileBeginsWithTheHeaderOfItsKind)
{
    // One row for each state of the layout bit. The identifier depends on that bit; the extension
    // in the file name is only passed along by the test.
    const struct {
        bool Layout;
        QByteArray Identifier;
        const char* Name;
    } rows[] = {{false, kGraphicId, "plan.KGF"}, {true, kLayoutId, "plan.KLO"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> document = NewDocument();
        document->SetIsLayout(row.Layout);
        // Both flags start as true, so finding them false afterwards shows that the successful
        // save cleared them.
        document->IsBadGraph = true;
        document->IsBadQVCGraph = true;
        const QString path = FilePath(QString::fromLatin1(row.Name));
        document->SaveToFile(path);

        const QByteArray bytes = ReadFile(path);
        // B8 0B is the leading word 3000, 0F 00 the identifier length 15, and 00 11 after the
        // identifier is version 0.17. The header thus takes 4 + 15 + 2 = 21 bytes.
        const QByteArray header = QByteArray::fromHex("b80b0f00") + row.Identifier + QByteArray::fromHex("0011");
        EXPECT_EQ(Hex(bytes.left(header.size())), Hex(header));
        // The class stream of the document follows: an object record of class 135.
        EXPECT_EQ(Hex(bytes.mid(header.size(), 4)), Hex(QByteArray::fromHex("01008700")));
        // The size covers the whole file, header included.
        EXPECT_EQ(document->TheSize, bytes.size());
        EXPECT_FALSE(document->IsNewGraph);
        EXPECT_FALSE(document->IsBadGraph);
        EXPECT_FALSE(document->IsBadQVCGraph);
        EXPECT_EQ(document->ClassFileName(), path);
    }
}

// The layout bit survives a save and a load in both states. A copy takes the bit it is asked for,
// while the source keeps its own bit, its options and its reference options.
TEST_F(GraphicTest, LayoutBitFollowsTheFileAndCopiesKeepTheSource)
{
    TKOwned<TKClass_Graphic> layout = NewDocument();
    layout->SetIsLayout(true);
    EXPECT_EQ(layout->ReferenzGraphicOptions(), layout->GraphicOptions());
    EXPECT_TRUE(Loaded(Saved(*layout))->IsLayout());
    layout->SetIsLayout(false);
    // Clearing the bit brings the reference options back to zero, so they follow the options down
    // as well as up.
    EXPECT_EQ(layout->ReferenzGraphicOptions(), 0u);
    EXPECT_FALSE(Loaded(Saved(*layout))->IsLayout());

    // All four combinations of source and target, so that neither a copy that merely inherits the
    // bit nor one that ignores the argument can pass.
    const struct {
        bool SourceLayout;
        bool AsLayout;
    } rows[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.SourceLayout << " -> " << row.AsLayout);
        TKOwned<TKClass_Graphic> source = NewDocument();
        source->SetIsLayout(row.SourceLayout);
        source->SetDescription(QStringLiteral("Copied"));
        const TKOwned<TKClass_Graphic> copy = source->GetCopy(row.AsLayout, false);
        EXPECT_EQ(copy->IsLayout(), row.AsLayout);
        EXPECT_EQ(source->IsLayout(), row.SourceLayout);
        EXPECT_EQ(source->ReferenzGraphicOptions(), source->GraphicOptions());
        EXPECT_EQ(copy->Description(), QStringLiteral("Copied"));
        // A copy is a document of its own in the session and must not share the number of its
        // source.
        EXPECT_NE(copy->SessionID, source->SessionID);
        // Skips the leading word and the length word, 4 bytes, and reads the 15 characters of the
        // identifier.
        EXPECT_EQ(Saved(*copy).mid(4, 15), row.AsLayout ? kLayoutId : kGraphicId);
    }
}

// A 0.16 file stores 8-bit text with a 16-bit length, which the load must read without leaving the
// thread's or caller's text mode changed. The literal is split after \xFC because a hexadecimal
// escape would otherwise swallow the following d as another digit.
TEST_F(GraphicTest, Version16TextsLoadAsTheCurrentFileAndTheTextModeComesBack)
{
    // "Bohrung Süd 3" in the system code page.
    const QByteArray old = StreamBytes()
                               .Header(kGraphicId, 0, 16)
                               .Object(0, GraphicDocumentClassID, 1)
                               .AnsiText(TKClass_Graphic::PropDescription, QByteArray("Bohrung S\xFC" "d 3"))
                               .Bytes();
    const QString expected = QStringLiteral("Bohrung S\u00FCd 3");
    // Mode 1 is set on purpose before the loads; finding it again after each of them shows that
    // the load puts back the caller's mode and not some fixed one.
    TStreamTextModeGuard previous(1);
    const TKOwned<TKClass_Graphic> fromOld = Loaded(old);
    EXPECT_EQ(StreamTextMode(), 1);
    EXPECT_EQ(fromOld->Description(), expected);
    // The document remembers the version of the stream it came from, although its text is already
    // converted.
    EXPECT_EQ(fromOld->LoadedStreamVersion(), (TSTMVersion{0, 16}));

    const QByteArray current = Saved(*fromOld);
    // Offset 20 is the minor version: 4 bytes of words, 15 of identifier and 1 for the major
    // version come before it. Saving an old document therefore writes 0.17.
    EXPECT_EQ(current.at(20), char(17));
    const TKOwned<TKClass_Graphic> fromCurrent = Loaded(current);
    EXPECT_EQ(fromCurrent->Description(), expected);
    EXPECT_EQ(StreamTextMode(), 1);

    // A damaged 0.16 stream: the length runs past the end.
    QByteArray damaged = old;
    // The text is announced with 13 bytes, and 10 are left after the cut.
    damaged.chop(3);
    EXPECT_THROW(Loaded(damaged), EKolvexError);
    // The mode has to come back on the error path too, or the next stream would be read with the
    // wrong text form.
    EXPECT_EQ(StreamTextMode(), 1);
}

// Runs failing files through LoadFromFileExt. The innermost cause must be the first line of the
// error and the "Unable to open" line the last, and a failed load must leave the text mode, the
// loading flag and the window handle as they were.
TEST_F(GraphicTest, LoadFailuresComeBackInTheMessageChain)
{
    const QString cannotOpen = QStringLiteral("Unable to open file %1.");
    const QString badBlock = MessageText(1631);
    // A valid, empty document record. Placed behind a wrong or too new header it leaves the header
    // as the only reason to fail.
    const QByteArray record = StreamBytes().Object(0, GraphicDocumentClassID, 0).Bytes();
    struct TRow {
        const char* Name;
        bool Write;
        QByteArray Bytes;
        quint16 Cause;
        QString CauseText;   // %1: the path
        bool WithBadBlock;
    };
    // The first four rows fail before the class stream is read and carry no bad-block line.
    // "short" ends right after the identifier length, "foreign" has a well-formed header with
    // another identifier, and "newer" is 0.18 against the 0.17 named in the message. "damaged" and
    // "truncated" have a valid header and document record, then a child that is broken or cut off
    // after three bytes, and these add the bad-block line.
    const TRow rows[] = {
        {"missing", false, {}, 3692, QStringLiteral("The file %1 does not exist."), false},
        {"short", true, QByteArray::fromHex("b80b0f00"), 1633, QStringLiteral("The object type is not Kolvex20-CADGRF."),
         false},
        {"foreign", true, StreamBytes().Header("Kolvex20-LAYLST", 0, 17).Raw(record).Bytes(), 1633,
         QStringLiteral("The object type is not Kolvex20-CADSHB."), false},
        {"newer", true, StreamBytes().Header(kGraphicId, 0, 18).Raw(record).Bytes(), 1627,
         MessageText(1627).replace(QStringLiteral("%d.%d"), QStringLiteral("0.17")), false},
        {"damaged", true, StreamBytes().Header(kGraphicId, 0, 17).Object(0, GraphicDocumentClassID, 1).Raw("\x63\x01").Bytes(),
         1631, badBlock, true},
        {"truncated", true, StreamBytes().Header(kGraphicId, 0, 17).Object(0, GraphicDocumentClassID, 1).Raw("\x02\x03\x09").Bytes(),
         2000, QString(), true},
    };
    // Mode 2 differs from the mode 1 used in the version test, so a load that restored a constant
    // would be caught by one of the two.
    TStreamTextModeGuard previous(2);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        const QString path = FilePath(QString::fromLatin1(row.Name) + QStringLiteral(".KGF"));
        if (row.Write)
            WriteFile(path, row.Bytes);
        // The recorder lives for the whole test and would add up the rows, so it is emptied for
        // each one.
        Interaction.Captions.clear();
        Interaction.Stops = 0;
        TKOwned<TKClass_Graphic> document = NewDocument();
        const EKolvexError error = FailedLoad(path, *document);

        EXPECT_EQ(error.KDError(), row.Cause);
        const QStringList lines = error.Errors();
        // Fatal, because first() and last() below need a filled list, and cause and outer message
        // should be separate lines.
        ASSERT_GE(lines.size(), 2);
        // An empty text means that only the code is compared, as for "truncated". For the others
        // arg() puts in the path; a text without %1 comes back unchanged.
        if (!row.CauseText.isEmpty()) {
            EXPECT_EQ(lines.first(), row.CauseText.arg(path));
        }
        EXPECT_EQ(lines.last(), cannotOpen.arg(path));
        EXPECT_EQ(lines.contains(badBlock), row.WithBadBlock);
        // Modes and flags as before, the progress stopped, no window taken over.
        EXPECT_EQ(StreamTextMode(), 2);
        EXPECT_FALSE(GraphicDocumentState().GraphicLoading());
        EXPECT_EQ(Interaction.Captions, QStringList{QStringLiteral("Open graphic")});
        // The progress must be closed exactly once even though the load ended with an exception.
        EXPECT_EQ(Interaction.Stops, 1);
        // The sink was passed to the load, but a document that failed to load must not hold on to
        // it.
        EXPECT_EQ(document->MsgWinHandle, nullptr);
    }
}

// A successful load through the file operation: the loading flag is up while the elements are
// created and down afterwards, and the file name, size and window are taken over.
TEST_F(GraphicTest, LoadFromFileExtTakesOverTheFileAndTheWindow)
{
    TKOwned<TKClass_Graphic> source = NewDocument();
    source->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_ProbeElement>());
    const QString path = FilePath(QStringLiteral("probe.KGF"));
    source->SaveToFile(path);

    // The schema of the source's probe has already run, so the flag is cleared to make the next
    // value come from the load.
    TKClass_ProbeElement::SawLoading = false;
    TKOwned<TKClass_Graphic> document = NewDocument();
    // A leftover entry makes it visible that a load starts with an empty exception stack.
    document->ExceptionStack << QStringLiteral("old note");
    document->LoadFromFileExt(path, &Sink);
    EXPECT_TRUE(TKClass_ProbeElement::SawLoading);
    EXPECT_FALSE(GraphicDocumentState().GraphicLoading());
    EXPECT_EQ(document->MsgWinHandle, &Sink);
    EXPECT_EQ(document->ClassFileName(), path);
    EXPECT_FALSE(document->IsNewGraph);
    EXPECT_TRUE(document->ExceptionStack.isEmpty());
    EXPECT_EQ(document->TheSize, QFileInfo(path).size());
    EXPECT_EQ(document->GetGraphicObjects()->Count(), 1);
    EXPECT_EQ(Interaction.Captions, QStringList{QStringLiteral("Open graphic")});
    // The first calculation after loading posts the page count, resets the selection and shows
    // the active layer; the window goes and resets its sink.
    EXPECT_EQ(Sink.Calls, (QStringList{QStringLiteral("post 4 0"), QStringLiteral("send 1 0"),
                                       QStringLiteral("post 3 0"), QStringLiteral("post 5 0")}));
    // The sink is detached explicitly, and the handle no longer points to it for the rest of the
    // test.
    document->SetMsgWinHandle(nullptr);
    EXPECT_EQ(document->MsgWinHandle, nullptr);

    // A stream loaded without the file operation is no graphic load.
    TKClass_ProbeElement::SawLoading = true;
    // The flag was set to true just before, so false proves both that the schema ran and that it
    // saw no file load. The temporary document is released at once; only the static flag matters.
    Loaded(ReadFile(path));
    EXPECT_FALSE(TKClass_ProbeElement::SawLoading);
}

// Saving must be all or nothing. When an element throws in the middle, the file on disk, the
// recorded size and the IsBadGraph flag stay as they were after the previous save.
TEST_F(GraphicTest, FailedSaveKeepsThePreviousFile)
{
    TKOwned<TKClass_Graphic> document = NewDocument();
    document->SetDescription(QStringLiteral("first"));
    const QString path = FilePath(QStringLiteral("kept.KGF"));
    document->SaveToFile(path);
    const QByteArray before = ReadFile(path);
    const qint64 size = document->TheSize;

    document->SetDescription(QStringLiteral("second, never written"));
    // The probe is added only now, since the first save has to succeed and supply the bytes to
    // compare with.
    document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_ProbeElement>());
    document->IsBadGraph = true;
    TKClass_ProbeElement::Refuse = true;
    // Accepts any exception type; the probe throws std::runtime_error, and the test does not fix
    // whether it arrives wrapped.
    EXPECT_ANY_THROW(document->SaveToFile(path));
    EXPECT_EQ(Hex(ReadFile(path)), Hex(before));
    // A successful save clears this flag, so it must still be set here.
    EXPECT_TRUE(document->IsBadGraph);
    EXPECT_EQ(document->TheSize, size);
    // The folder belongs to this test alone, so a count of one also shows that no partly written
    // file is left beside the document.
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files).size(), 1);
}

// The quick layout state lasts only until the document is saved and loaded. Before that the
// document is read-only and uses the read-only frame; afterwards it is an ordinary layout that can
// be edited.
TEST_F(GraphicTest, QuickLayoutsLoadAsEditableLayoutsOnPageOne)
{
    TKOwned<TKClass_Graphic> document = NewDocument();
    document->SetIsLayout(true);
    document->SetIsQuickLayout(true);
    // Page 3 is chosen so that the 1 found after loading is a reset and not simply the old value.
    document->GetGraphicPage()->ActiveGraphPage = 3;
    EXPECT_FALSE(document->CanEdit());
    EXPECT_EQ(document->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_GraphicReadOnly>());

    const TKOwned<TKClass_Graphic> loaded = Loaded(Saved(*document));
    EXPECT_FALSE(loaded->IsQuickLayout());
    EXPECT_TRUE(loaded->IsLayout());
    EXPECT_EQ(loaded->GetActiveGraphPage(), 1);
    EXPECT_EQ(loaded->GetGraphicPage()->PageInformation.PageCount, 1);
    EXPECT_TRUE(loaded->CanEdit());
    EXPECT_EQ(loaded->GetFrameClass(nullptr), TK_KolvexClass::Of<TKClass_Graphic>());
}

// Sets fields of several kinds and one element, then compares the loaded document with the
// original. The description holds a non-ASCII letter, so the text encoding is covered too.
TEST_F(GraphicTest, NewDocumentRoundTripComparesEqual)
{
    TKOwned<TKClass_Graphic> document = NewDocument();
    document->SetLListID(7);
    document->SetDescription(QStringLiteral("Layout \u00C4 1"));
    document->SetIsSampleDescriptionLayout(true);
    document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_TestElement>());
    const TKOwned<TKClass_Graphic> loaded = Loaded(Saved(*document));
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(document.get()));
    EXPECT_TRUE(loaded->IsSampleDescriptionLayout());
    // The sections and site plans, whose classes are not registered, are empty kept records.
    for (const quint8 ident : {TKClass_Graphic::ObjMasterCross, TKClass_Graphic::ObjMasterSitePlan,
                               TKClass_Graphic::ObjSubSections, TKClass_Graphic::ObjSubSiteplans}) {
        const auto* kept = loaded->GetObjectAs<TK_KolvexKept>(ident);
        ASSERT_NE(kept, nullptr) << int(ident);
        // An unregistered class still gets its object in the document, only without any content.
        EXPECT_EQ(kept->Count(), 0);
    }
    // The kept record remembers the class number of the section, which is what lets it be written
    // back under its own class.
    EXPECT_EQ(loaded->GetObjectAs<TK_KolvexKept>(TKClass_Graphic::ObjMasterCross)->KeptClassID(), SectionClassID);
    EXPECT_TRUE(loaded->GetMasterSitePlan()->IsClassType(SitePlanClassID));
}

// A document of the other program: a master section with two properties and a child, a report
// element and a chart element whose chart tree holds a class nobody knows, all written byte by
// byte; it saves back with the same bytes.
TEST_F(GraphicTest, ForeignRecordsSaveBackUnchanged)
{
    // The 3 counts direct children only: text 1, number 2 and object 3. The last text belongs to
    // object 3, which announces one child of its own.
    const QByteArray section = StreamBytes()
                                   .Object(TKClass_Graphic::ObjMasterCross, SectionClassID, 3)
                                   .Text(1, QStringLiteral("Section A-A'"))
                                   .Int32(2, 500)
                                   .Object(3, 224, 1)
                                   .Text(1, QStringLiteral("scene"))
                                   .Bytes();
    const QByteArray report = StreamBytes().Object(0, 250, 2).Text(1, QStringLiteral("->UTQREP")).Int32(4, 3).Bytes();
    // Class 9999 lies two levels below the chart element, so nested records must be kept as well
    // as the outer one.
    const QByteArray chart = StreamBytes()
                                 .Object(0, 241, 2)
                                 .Int32(1, 12)
                                 .Object(2, 310, 1)
                                 .Object(1, 9999, 1)
                                 .Text(7, QStringLiteral("nested"))
                                 .Bytes();

    // The records built into a document: each read as a loaded record and kept.
    TKOwned<TKClass_Graphic> document = NewDocument();
    // Every record gets the document as its parent, and the caller then hands over ownership with
    // release().
    const auto kept = [&document](const QByteArray& record) { return KeptRecord(record, document.get()); };
    document->SetObject(TKClass_Graphic::ObjMasterCross, kept(section).release());
    document->GetGraphicObjects()->Insert(kept(report).release());
    document->GetGraphicObjects()->Insert(kept(chart).release());
    // The file as it lies on disk: sub-objects in schema order (SetObject appends).
    const QByteArray file = Saved(*Loaded(Saved(*document)));
    // Each record must appear as one unbroken run of bytes; a changed count, type or order inside
    // it would make the search fail.
    for (const QByteArray* record : {&section, &report, &chart})
        EXPECT_TRUE(file.contains(*record)) << Hex(*record);

    const TKOwned<TKClass_Graphic> loaded = Loaded(file);
    EXPECT_EQ(Hex(Saved(*loaded)), Hex(file));
    const TK_Kolvex* masterCross = loaded->GetMasterCross();
    EXPECT_TRUE(masterCross->IsClassType(SectionClassID));
    // Properties of a kept record can still be read by their ident, although its class is unknown
    // here.
    EXPECT_EQ(masterCross->GetPVString(1), QStringLiteral("Section A-A'"));
    const TK_Kolvex* reportElement = loaded->GetGraphicObjects()->CollectionItemClass(0);
    EXPECT_TRUE(reportElement->IsClassType(250));
    // Without a class to ask, the element gets a general name and no image.
    EXPECT_EQ(reportElement->UserClassName(), QStringLiteral("unknown"));
    EXPECT_EQ(reportElement->ClassImageIndex(), -1);
}

// ---------------------------------------------------------------------------------------------
// Identity and presentation

TEST_F(GraphicTest, DisplayNameImageAndTypeFollowTheLayoutBit)
{
    // The image and the type code depend on the layout bit alone. The description replaces the
    // name when it is filled, and the first two rows show the fallback name for each kind.
    const struct {
        bool Layout;
        const char* Description;
        const char* Name;
        qint32 Image;
        const char* Type;
    } rows[] = {
        {true, "", "Layout", 145, "KLO"},
        {false, "", "Graphic", 59, "KGF"},
        {true, "Log A", "Log A", 145, "KLO"},
        {false, "Plan 2", "Plan 2", 59, "KGF"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> document = NewDocument();
        document->SetIsLayout(row.Layout);
        document->SetDescription(QString::fromUtf8(row.Description));
        EXPECT_EQ(document->UserClassName(), QString::fromUtf8(row.Name));
        EXPECT_EQ(document->ClassImageIndex(), row.Image);
        EXPECT_EQ(document->GetDocumentType(), QString::fromLatin1(row.Type));
    }
}

// The text before the first tab goes to COM_SVVersionName and the rest to COM_ASBVersionName.
// Without a tab the second name keeps its old value, whereas the first is set in every row, even
// to an empty text.
TEST_F(GraphicTest, VersionNamesSplitAtTheFirstTab)
{
    // 300 characters go in and 255 come out, so the part behind the tab is cut at 255. In
    // "A\tB\tC" the second tab is ordinary text and stays in "B\tC".
    const QString longWell(300, u'w');
    const struct {
        QString Value;
        QString Borehole;
        QString Well;
    } rows[] = {
        {QStringLiteral("V2"), QStringLiteral("V2"), QStringLiteral("previous")},
        {QStringLiteral("V2\tW1"), QStringLiteral("V2"), QStringLiteral("W1")},
        {QStringLiteral("\t") + longWell, QString(), QString(255, u'w')},
        {QStringLiteral("A\tB\tC"), QStringLiteral("A"), QStringLiteral("B\tC")},
        {QString(), QString(), QStringLiteral("previous")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Value.left(10).toStdString());
        TKOwned<TKClass_Graphic> document = NewDocument();
        // A known earlier value tells "left alone" apart from "set to empty".
        document->COM_ASBVersionName = QStringLiteral("previous");
        document->SetCOM_VersionName(row.Value);
        EXPECT_EQ(document->COM_SVVersionName, row.Borehole);
        EXPECT_EQ(document->COM_ASBVersionName, row.Well);
    }
}

// The counter is advanced before it is handed out: from 65534 the first document gets 65535, and
// the next wraps to 1, so 0 is not given out at the wrap.
TEST_F(GraphicTest, SessionNumbersRunUpToTheLimitAndStartAgainAtOne)
{
    GraphicDocumentState().SetSessionCounter(65534);
    TKOwned<TKClass_Graphic> first = NewDocument();
    TKOwned<TKClass_Graphic> second = NewDocument();
    EXPECT_EQ(first->SessionID, 65535);
    EXPECT_EQ(second->SessionID, 1);
    const TKOwned<TKClass_Graphic> loaded = Loaded(Saved(*first));
    EXPECT_EQ(loaded->SessionID, 3);   // one for the new document, one for the load
}

// The scope object raises the flag on this thread until the test ends; a second thread looks at it
// in the meantime.
TEST_F(GraphicTest, LoadingFlagIsPerThread)
{
    const TKGraphicLoadingScope loading;
    // Starts as true, so the expected false must have been written by the other thread.
    bool seenOnOther = true;
    std::thread other([&] { seenOnOther = GraphicDocumentState().GraphicLoading(); });
    // Joining first makes the write to seenOnOther visible and avoids a race on it.
    other.join();
    EXPECT_TRUE(GraphicDocumentState().GraphicLoading());
    EXPECT_FALSE(seenOnOther);
}

// Follows the names through the life of a document: unnamed, described, saved, then placed in a
// list. For the source file a quick-view list wins over the containing list, and that wins over
// the document's own file.
TEST_F(GraphicTest, FileNamesAndSourceFiles)
{
    TKOwned<TKClass_Graphic> document = NewDocument();
    EXPECT_EQ(document->GetShortFileName(), QStringLiteral("untitled"));
    EXPECT_EQ(document->GetPrintFileName(), QStringLiteral("untitled"));
    EXPECT_EQ(document->GetGraphSourceFolder(), QString());
    document->SetDescription(QStringLiteral("Log B1/B2: north"));
    // The slash and the colon cannot stay in a file name and become underscores, one for one;
    // blanks are kept.
    EXPECT_EQ(document->GetPrintFileName(), QStringLiteral("Log B1_B2_ north"));

    const QString path = FilePath(QStringLiteral("Plan 4.KGF"));
    // The description would take precedence in the print name, so it is emptied to let the file
    // name through, without its extension.
    document->SetDescription(QString());
    document->SaveToFile(path);
    EXPECT_EQ(document->GetShortFileName(), QStringLiteral("Plan 4.KGF"));
    EXPECT_EQ(document->GetPrintFileName(), QStringLiteral("Plan 4"));
    EXPECT_EQ(document->GetGraphSourceFileName(), path);
    // The folder ends with a slash, so a file name can be appended directly.
    EXPECT_EQ(document->GetGraphSourceFolder(), Folder.path() + QStringLiteral("/"));

    // Inside a layout list its file counts; a quick-view layout list counts before it.
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    list->SetClassFileName(QStringLiteral("/data/lists/Standard.KLL"));
    // The plain pointer is taken before release() empties the owner; from the Insert on the list
    // holds the document.
    TKClass_Graphic* inList = document.get();
    list->Insert(document.release());
    EXPECT_TRUE(inList->IsInLayoutList());
    EXPECT_EQ(inList->GetGraphSourceFolder(), QStringLiteral("/data/lists/"));
    TKOwned<TKClass_LayoutList> quickView = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    quickView->SetClassFileName(QStringLiteral("/data/quick/QV.KLL"));
    // Only the reference is set here; quickView keeps owning the list.
    inList->QVLayoutList = quickView.get();
    EXPECT_EQ(inList->GetGraphSourceFileName(), QStringLiteral("/data/quick/QV.KLL"));

    TKOwned<TKClass_Graphic> alone = NewDocument();
    EXPECT_FALSE(alone->IsInLayoutList());
    alone->QVLayoutList = quickView.get();
    // The reference alone counts as being in a layout list, even though this document has no
    // parent list.
    EXPECT_TRUE(alone->IsInLayoutList());
}

// Distinguishes a document stored in the layout collection of a list from one inserted into the
// list itself. Only the first counts as a layout without having the bit; the second can search the
// collection by description.
TEST_F(GraphicTest, LayoutCollectionsAndLayoutLists)
{
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    TK_Kolvex* collection = list->Layouts();
    TKOwned<TKClass_Graphic> member = NewDocument();
    member->SetDescription(QStringLiteral("Borehole log"));
    TKClass_Graphic* stored = member.get();
    collection->Insert(member.release());
    TKOwned<TKClass_Graphic> shown = NewDocument();
    TKClass_Graphic* viewer = shown.get();
    list->Insert(shown.release());

    // A member of the collection is a layout whatever its bit says.
    EXPECT_FALSE(stored->GraphicOption(kgo_Layout));
    EXPECT_TRUE(stored->IsLayout());
    EXPECT_FALSE(viewer->IsLayout());
    EXPECT_TRUE(viewer->HasLayoutInLayoutList(QStringLiteral("Borehole log")));
    EXPECT_FALSE(viewer->HasLayoutInLayoutList(QStringLiteral("Well")));
    // An empty name finds nothing, and a document outside any list has no collection to search and
    // answers false as well.
    EXPECT_FALSE(viewer->HasLayoutInLayoutList(QString()));
    EXPECT_FALSE(NewDocument()->HasLayoutInLayoutList(QStringLiteral("Borehole log")));

    // On behalf of the layout list the document shows its preview and the list's help.
    EXPECT_EQ(viewer->GetFrameClass(list.get()), TK_KolvexClass::Of<TKFrame_GraphicPreview>());
    // The help number depends on who asks: the list gets 3728, a call without a requester 33.
    EXPECT_EQ(viewer->GetHelpClassID(list.get()), 3728);
    EXPECT_EQ(viewer->GetHelpClassID(nullptr), 33);
}

// Records the nodes the document creates as a text and checks its outline. The call returns the
// layers object and not the document. A quick layout shows its root node alone.
TEST_F(GraphicTest, TreeShowsTheEditableParts)
{
    TKOwned<TKClass_Graphic> document = NewDocument();
    RecordingTreeViewHandler handler;
    document->SetTreeViewUI_Handler(&handler);
    EXPECT_EQ(document->TreeViewUI_AddRootClassTree(), document->GetGraphicLayers());
    const QString layers = document->GetGraphicLayers()->UserClassName();
    const QString shape = handler.Shape();
    // Kept sections and site plans get no node; the layers only their own node.
    EXPECT_TRUE(shape.startsWith(QStringLiteral("Graphic(Page layout")));
    EXPECT_TRUE(shape.contains(QStringLiteral(" ") + layers + QStringLiteral(" ")));
    EXPECT_FALSE(shape.contains(QStringLiteral("unknown")));
    EXPECT_TRUE(shape.endsWith(QStringLiteral("Graphic element)")));
    // The handler is a local object, so the document is disconnected from it before it goes out of
    // scope or another one is set.
    document->TreeViewUI_ClearConnection();

    document->SetIsQuickLayout(true);
    RecordingTreeViewHandler quick;
    document->SetTreeViewUI_Handler(&quick);
    document->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(quick.Shape(), QStringLiteral("Graphic"));
    document->TreeViewUI_ClearConnection();
}

// ---------------------------------------------------------------------------------------------
// Page, run-time references

TEST_F(GraphicTest, NewPageSizeReachesTheWebOutput)
{
    // Changes the page from 2100 x 2970 to 2970 x 4200 and follows the new size into the web
    // configuration.
    TKOwned<TKClass_Graphic> document = NewDocument();
    TKClass_PageParams* params = document->GetGraphicPage()->PageParams();
    TKClass_KLGraphicWebConfig* web = document->GetGraphicExtConfig()->KLGraphicPortalConfig()->WebConfig();
    // The expected resolution depends on the page size a new document starts with, so a different
    // start ends the test here.
    ASSERT_EQ(document->GetPageSizeX(), 2100);
    ASSERT_EQ(document->GetPageSizeY(), 2970);
    // The previous size is set to the current one first, which makes the new values below a real
    // change that CanSetNewPage can detect.
    params->SetPrevPageSizeX(2100);
    params->SetPrevPageSizeY(2970);
    params->SetPageSizeX(2970);
    params->SetPageSizeY(4200);
    EXPECT_TRUE(document->CanSetNewPage());
    document->SetNewPage();
    EXPECT_EQ(web->Resolution(), 1131);
    // After the change the previous size equals the new one, ready to be compared with the next
    // change, and the document is marked as altered.
    EXPECT_EQ(params->PrevPageSizeX(), 2970);
    EXPECT_EQ(params->PrevPageSizeY(), 4200);
    EXPECT_TRUE(document->IsBadGraph);
}

// What the elements ask of the document that holds them.
TEST_F(GraphicTest, ElementsReachTheDocumentsRepaintAreasAndLayoutState)
{
    // The element is asked first without and then with the layout bit, which shows that it looks
    // at its document each time and keeps no copy of the state.
    TKOwned<TKClass_Graphic> document = NewDocument();
    auto* element = ObjectAs<TKClass_GraphicElementar>(
        document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_TestElement>()));
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->IsInLayout());
    document->SetIsLayout(true);
    EXPECT_TRUE(element->IsInLayout());

    // An empty area becomes the first rectangle (the origin is not dragged in); empty
    // rectangles add nothing.
    element->AddRectToUpdOld(TKRect{100, 200, 300, 400});
    // Left and right are both 50, so this rectangle has no width. If it were merged, the area
    // would grow to left 50 and bottom 900.
    element->AddRectToUpdOld(TKRect{50, 250, 50, 900});
    element->AddRectToUpdOld(TKRect{250, 150, 500, 350});
    // Union of the two real rectangles: left min(100, 250) = 100, top min(200, 150) = 150, right
    // max(300, 500) = 500, bottom max(400, 350) = 400.
    EXPECT_EQ(document->K4_UpdRectOld, (TKRect{100, 150, 500, 400}));
    element->AddRectToUpdNew(TKRect{10, 20, 30, 40});
    EXPECT_EQ(document->K4_UpdRectNew, (TKRect{10, 20, 30, 40}));
    element->ClearRectUpdNew();
    EXPECT_EQ(document->K4_UpdRectNew, TKRect());
    // The old and the new area are separate; clearing one must leave the other complete.
    EXPECT_EQ(document->K4_UpdRectOld, (TKRect{100, 150, 500, 400}));

    IKolvexGraphicDocumentData* data = GraphicDocumentDataOf(element);
    // The cast matters for the comparison: an interface pointer may have another address than the
    // object that implements it.
    ASSERT_EQ(data, static_cast<IKolvexGraphicDocumentData*>(document.get()));
    EXPECT_EQ(data->FaksScreenBufferImage(), &document->FaksScreenBuffer);
    document->SetIsQuickLayout(true);
    EXPECT_TRUE(data->IsQuickLayoutDocument());
}

// The document holds plain pointers to elements, so they must be dropped when an element goes or
// the content is replaced. Both notifications are called directly here; the elements themselves
// stay in the collection.
TEST_F(GraphicTest, DeletedElementsAndReplacedContentLeaveNoReferences)
{
    TKOwned<TKClass_Graphic> document = NewDocument();
    TK_Kolvex* element = document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_TestElement>());
    TK_Kolvex* other = document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_TestElement>());
    document->K4_SelectedElement = element;
    document->K4_CountSelected = 1;
    document->K4_SingleSelectedGroup = other;
    document->ElementDeleted(other);
    EXPECT_EQ(document->K4_SingleSelectedGroup, nullptr);
    // Only references to the reported element are dropped; the selection points to another one and
    // stays.
    EXPECT_EQ(document->K4_SelectedElement, element);
    document->ElementDeleted(element);
    EXPECT_EQ(document->K4_SelectedElement, nullptr);
    // The count has to fall together with the pointer, or it would claim a selection that no
    // longer exists.
    EXPECT_EQ(document->K4_CountSelected, 0);

    // This element is still in the collection, so the pointer is valid again as a selection to be
    // cleared by DocumentReplaced.
    document->K4_SelectedElement = other;
    document->SetSectionToolStarted(true);
    document->DocumentReplaced();
    EXPECT_EQ(document->K4_SelectedElement, nullptr);
    // Replacing the content also ends a section tool that was started on the old content.
    EXPECT_FALSE(document->SectionToolStarted());
}

} // namespace
} // namespace TK_Graphic_test
