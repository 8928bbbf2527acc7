// Site-plan scenes: the default scenes and the new-scene choice, the scene kinds and their
// objects, paste, the grid divisions and layers, what the plan is asked, the symbol settings
// with their previous version, and plan-scenario files of this and the previous versions.
#include "graphics/siteplans/TK_SitePlanScene.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_Sections.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Stream.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/core/util/FileSizeLimit_fixture.h"
#include "tests/graphics/siteplans/SitePlanOwner_fixture.h"
#include "tests/graphics/siteplans/SitePlans_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace TK_SitePlanScene_test {
namespace {

using Qt::StringLiterals::operator""_s;
using Scene = TKClass_SitePlanScene;

// Reduces a scene to the two values the tests compare, so a list of scenes can be checked as one
// line of text.
struct TSceneRow {
    QString Name;
    qint32 Type;
};

// Copies names and kinds in collection order, so the result stays usable after the collection is
// changed or freed, as in the reload check where the loaded collection is gone by the time its
// text is compared.
QList<TSceneRow> Rows(const TKClass_SitePlanScenes& scenes)
{
    QList<TSceneRow> rows;
    for (qsizetype i = 0; i < scenes.Count(); ++i)
        rows.append({scenes.Scene(i)->SceneName(), scenes.Scene(i)->SceneType()});
    return rows;
}

// Joins the rows as name:type with a comma and a space between them: one scene "Only" of type 24
// gives "Only:24", and an empty list gives an empty string. Order is part of the text, so a
// comparison also checks the position of each scene.
QString Text(const QList<TSceneRow>& rows)
{
    QStringList parts;
    for (const TSceneRow& row : rows)
        parts << u"%1:%2"_s.arg(row.Name).arg(row.Type);
    return parts.join(u", ");
}

// A file that cannot be opened gives the same empty array as an empty file; callers that need to
// tell the two apart must check for expected content.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates an existing file, so nothing of earlier, longer content
// remains. The result is true only if the whole array was accepted.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class SitePlanSceneTest : public SitePlansFixture {
protected:
    // The base fixture comes first, then the class registrations, and the plan last, so its scenes
    // are created with the stream classes registered. The old stream state is initialised here and
    // again in TearDown, so a test does not depend on what the one before it left behind.
    void SetUp() override
    {
        SitePlansFixture::SetUp();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        RegisterPictureStreamClasses();
        InitOldStreamState();
        Plan = TK_Kolvex::CreateRoot<TKTest_SitePlan>();
    }
    // Undoes SetUp in reverse order: the plan and its scenes go before the base fixture is torn
    // down.
    void TearDown() override
    {
        Plan.reset();
        InitOldStreamState();
        SitePlansFixture::TearDown();
    }
    // The plan owns the collection. The pointer is only lent and becomes invalid once TearDown
    // resets Plan.
    TKClass_SitePlanScenes* Scenes() const { return Plan->SitePlanScenes(); }

    TKOwned<TKTest_SitePlan> Plan;
};

TEST_F(SitePlanSceneTest, NewCollectionHoldsTheDefaultScenesAndOffersTheNewOnes)
{
    // Other tests reach the default scenes by index, so this order matters to them: 0 is the
    // frame, 1 the symbol, 2 the tag line and 3 the borehole name.
    EXPECT_EQ(Text(Rows(*Scenes())), u"Map frame:21, Point symbol:38, Tag line to symbol:25, Borehole name:24"_s);
    EXPECT_EQ(Scenes()->UserClassName(), u"Site plan scenarios"_s);
    TCollectionOptions options;
    Scenes()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_selectnewclass) | tcfb_SpecialButtonSet);
    EXPECT_EQ(options.CollectionFrameButton.toInt(), 61);
    EXPECT_EQ(options.CollectionClass, ClassOf<Scene>());
    EXPECT_EQ(options.PropsMsg, 238);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 0);

    // Both rows work on the same collection and the second one deletes from it, so the row that
    // still needs the tag line has to come first.
    const struct {
        const char* Name;
        bool DropTagLine;
        const char* Offered;
    } rows[] = {
        {"with a tag line", false, "Map frame:21, Point symbol:38, Borehole name:24"},
        {"without one", true, "Map frame:21, Point symbol:38, Borehole name:24, Tag line to symbol:25"},
    };
    for (const auto& row : rows) {
        if (row.DropTagLine)
            Scenes()->AtFree(2);
        // The answer follows the current content of the collection: true with the default tag
        // line, false as soon as it has been freed.
        EXPECT_EQ(Scenes()->HasAnstrichScene(), !row.DropTagLine) << row.Name;
        const TKOwned<TColl> offered = NewOldColl();
        EXPECT_EQ(Scenes()->ListViewUI_SelectNewClass(offered.get()), u"New"_s);
        QList<TSceneRow> choices;
        for (qsizetype i = 0; i < offered->Count(); ++i) {
            // The list hands out untyped items, hence the cast before the class check. The
            // assertion ends the test before a null scene could be used below.
            auto* scene = ObjectAs<Scene>(static_cast<TK_Kolvex*>(offered->At(i)));
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(scene->SceneObject()->SortID, 1) << row.Name;
            choices.append({scene->SceneName(), scene->SceneType()});
        }
        // With a tag line present the kind is not offered again, while the other three are offered
        // although they exist already. When it is missing it comes last in the choice, not third
        // as in the defaults.
        EXPECT_EQ(Text(choices), QString::fromLatin1(row.Offered)) << row.Name;
    }
    // A stream holding scenes loads without the defaults; an empty one gets them.
    const auto reloaded = [this] {
        // Saves the plan's scenes to memory and loads them into a separate root collection.
        // Writing leaves the buffer at its end, so it must go back to 0 before reading. The new
        // collection starts with its own four defaults, so the result also shows whether loading
        // replaced them.
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        Scenes()->SaveKolvexClassToStream(&buffer);
        buffer.seek(0);
        TKOwned<TKClass_SitePlanScenes> loaded = TK_Kolvex::CreateRoot<TKClass_SitePlanScenes>();
        loaded->LoadKolvexClassFromStream(&buffer);
        return Text(Rows(*loaded));
    };
    Scenes()->FreeAll();
    Scenes()->AddScene(u"Only"_s, Scene::SceneText);
    EXPECT_EQ(reloaded(), u"Only:24"_s);
    Scenes()->FreeAll();
    // Zero scenes were saved, yet four come back: an emptied collection does not survive a round
    // trip as empty.
    EXPECT_EQ(reloaded(), u"Map frame:21, Point symbol:38, Tag line to symbol:25, Borehole name:24"_s);
}

TEST_F(SitePlanSceneTest, SceneKindsFollowTheirObjects)
{
    // Object is the class expected after PrepareScene and Kind the type read back. Types 22 and 0
    // create no object, and a scene without an object reports 0, so the requested 22 is not kept.
    const struct {
        qint32 Type;
        TKClass Object;
        qint32 Kind;
    } rows[] = {
        {21, &TKClass_SitePlanFrame::StaticClass(), 21}, {24, &TKClass_TextOut::StaticClass(), 24},
        {25, &TKClass_Line::StaticClass(), 25},          {38, &TKClass_SitePlanSymbol::StaticClass(), 38},
        {22, nullptr, 0},                                {0, nullptr, 0},
    };
    for (const auto& row : rows) {
        TKOwned<Scene> scene = TK_Kolvex::CreateRoot<Scene>();
        EXPECT_EQ(scene->SceneObject(), nullptr);
        // Gives the scene an object first, so the next call has something to replace. For types 22
        // and 0 this shows that the earlier symbol is dropped and does not remain.
        scene->PrepareScene(Scene::SceneSymbol);
        scene->PrepareScene(row.Type);
        const TK_Kolvex* object = scene->SceneObject();
        EXPECT_EQ(object ? object->ClassType() : nullptr, row.Object) << row.Type;
        EXPECT_EQ(scene->SceneType(), row.Kind) << row.Type;
        // The scene object keeps its class through the stream.
        TKOwned<TK_Kolvex> loaded = FromRecord(Record(*scene), nullptr, false);
        // A scene that had no object must also come back without one, so null is an expected value
        // here and is compared like a class.
        const TK_Kolvex* reloaded = ObjectAs<Scene>(loaded.get())->SceneObject();
        EXPECT_EQ(reloaded ? reloaded->ClassType() : nullptr, row.Object) << row.Type;
    }
    TKOwned<Scene> text = TK_Kolvex::CreateRoot<Scene>();
    text->PrepareScene(Scene::SceneText);
    EXPECT_EQ(ObjectAs<TKClass_TextOut>(text->SceneObject())->TextParams()->Text(), u"$LONGNAME$"_s);
    // Defaults of a scene.
    EXPECT_EQ(text->OldNumber(), -1);
    EXPECT_EQ(text->OffsetX(), 0);
    EXPECT_TRUE(text->Visible());
    EXPECT_EQ(text->Layer(), 0);
    text->SetSceneName(u"Label"_s);
    EXPECT_EQ(text->UserClassName(), u"Label"_s);
}

TEST_F(SitePlanSceneTest, PasteReplacesTheContentOfAMatchingSceneObject)
{
    // Default scene 0 holds a site plan frame, which is the class the paste below has to match.
    Scene* frameScene = Scenes()->Scene(0);
    const TKOwned<TKClass_SitePlanFrame> pasted = TK_Kolvex::CreateRoot<TKClass_SitePlanFrame>();
    pasted->Grid()->SetDistance(250);
    pasted->SetOffsetX(12);
    // The same record is used for each query in this test. The later checks for an empty option
    // set therefore also need GetClipboardInfo to clear the paste option left by the first query.
    TTK_ClipboardInfo info;
    frameScene->GetClipboardInfo(ClassOf<TKClass_SitePlanFrame>(), info);
    EXPECT_EQ(info.ClipboardInfo, (TClipInsertOptions{tclpo_PasteClass}));
    EXPECT_EQ(info.ClassChangeMsg, 203);
    EXPECT_EQ(info.ItemClassName, u"Site plan scene"_s);
    // Kept to show that pasting fills the existing object and does not exchange it, so pointers to
    // the scene object held elsewhere stay valid. The pasted frame still belongs to the test and
    // is freed at its end; the scene must not take it over.
    TK_Kolvex* before = frameScene->SceneObject();
    frameScene->ExecutePasteFromClipboard(pasted.get(), tclpo_PasteClass);
    EXPECT_EQ(frameScene->SceneObject(), before);
    EXPECT_EQ(ObjectAs<TKClass_SitePlanFrame>(frameScene->SceneObject())->Grid()->Distance(), 250.0);
    EXPECT_EQ(ObjectAs<TKClass_SitePlanFrame>(frameScene->SceneObject())->OffsetX(), 12);

    // A line does not match a frame scene: nothing offered, nothing changed.
    const TKOwned<TKClass_Line> line = TK_Kolvex::CreateRoot<TKClass_Line>();
    frameScene->GetClipboardInfo(ClassOf<TKClass_Line>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    // Called although the option was not offered: the paste checks the class itself and does not
    // rely on the caller having asked first.
    frameScene->ExecutePasteFromClipboard(line.get(), tclpo_PasteClass);
    EXPECT_EQ(frameScene->SceneType(), Scene::SceneMapFrame);
    // The collection and the scene-less scene offer nothing.
    Scenes()->GetClipboardInfo(ClassOf<TKClass_SitePlanScenes>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    TKOwned<Scene> empty = TK_Kolvex::CreateRoot<Scene>();
    empty->GetClipboardInfo(ClassOf<TKClass_Line>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

TEST_F(SitePlanSceneTest, GridDivisionsAndLayers)
{
    EXPECT_EQ(Scenes()->MinGridStepCount(), 0) << "the default frame uses the distance";
    Scenes()->FreeAll();
    // Only frames with fixed divisions count for the minimum. Of 6, 3 and 4 the 3 is skipped
    // because its flag is off, which leaves 4. Without that rule the expected value would be 3.
    const struct {
        bool Fixed;
        qint16 Divisions;
        qint16 Layer;
    } frames[] = {{true, 6, 3}, {false, 3, 0}, {true, 4, 5}};
    for (const auto& f : frames) {
        Scene* scene = Scenes()->AddScene(u"Frame"_s, Scene::SceneMapFrame);
        auto* frame = ObjectAs<TKClass_SitePlanFrame>(scene->SceneObject());
        frame->Grid()->SetFixedDivisions(f.Fixed);
        frame->Grid()->SetDivisions(f.Divisions);
        scene->SetLayer(f.Layer);
    }
    // A text scene has no grid, so it does not affect the minimum, but its layer still appears in
    // the list.
    Scenes()->AddScene(u"Text"_s, Scene::SceneText)->SetLayer(9);
    EXPECT_EQ(Scenes()->MinGridStepCount(), 4);
    // One entry per scene in collection order, with 0 included. After the reset there are still
    // four entries, since zeros and duplicates are not merged; only an empty collection gives an
    // empty string.
    EXPECT_EQ(Scenes()->GetLayersIDs(), u"3,0,5,9"_s);
    Scenes()->ResetLayerIDs();
    EXPECT_EQ(Scenes()->GetLayersIDs(), u"0,0,0,0"_s);
    Scenes()->FreeAll();
    EXPECT_EQ(Scenes()->GetLayersIDs(), QString());
}

// Each scene shows the parts of its object; the parameters show their options.
TEST_F(SitePlanSceneTest, TreeNodesOfScenesAndParameters)
{
    // The handler is a local object while the scenes live until TearDown, so the connection is
    // cleared within the test. The shape is taken before that, while the tree is still connected.
    RecordingTreeViewHandler handler;
    Scenes()->SetTreeViewUI_Handler(&handler);
    Scenes()->TreeViewUI_AddRootClassTree();
    const QString shape = handler.Shape();
    Scenes()->TreeViewUI_ClearConnection();
    // Parentheses enclose the children of a node. The three placeholders are filled with the names
    // the objects report themselves, so the test fixes the structure without repeating those
    // texts.
    EXPECT_EQ(shape, u"Site plan scenarios(Map frame(Outline Grid Text) Point symbol(Symbol type Symbol color Symbol size "
                     u"Symbol pen) Tag line to symbol(%1) Borehole name(%2 %3))"_s
                         .arg(Scenes()->Scene(2)->SceneObject()->UserClassName(),
                              ObjectAs<TKClass_TextOut>(Scenes()->Scene(3)->SceneObject())->TextParams()->UserClassName(),
                              ObjectAs<TKClass_TextOut>(Scenes()->Scene(3)->SceneObject())->Font()->UserClassName()));
    RecordingTreeViewHandler params;
    TKClass_SitePlanParams* parameters = Plan->Params();
    parameters->SetTreeViewUI_Handler(&params);
    parameters->TreeViewUI_AddRootClassTree();
    const QString paramsShape = params.Shape();
    parameters->TreeViewUI_ClearConnection();
    EXPECT_EQ(paramsShape, u"Scale / Position(Processing options)"_s);
}

// A scene the user adds gets a layer of its own from the plan; a deleted one is handed to it.
TEST_F(SitePlanSceneTest, ThePlanIsAskedForLayersAndDeletions)
{
    // The layer is set to 4, yet the plan records a request with 0: the scene clears its layer
    // before asking. The 7 it ends up with is the answer of the test plan.
    Scene* scene = Scenes()->Scene(1);
    scene->SetLayer(4);
    scene->AfterUserAddCollectionItem();
    EXPECT_EQ(scene->Layer(), 7);
    // Deleting passes the scene to the plan and allows the deletion here. The call list below also
    // fixes the order: first the layer request, then the deletion.
    EXPECT_TRUE(Scenes()->BeforeUserDeleteCollectionItem(Scenes()->Scene(3)));
    EXPECT_EQ(Plan->Calls, (QStringList{u"layers Point symbol 0"_s, u"delete Borehole name"_s}));
    // Outside a plan: the layer is reset and deleting is allowed.
    TKOwned<TKClass_SitePlanScenes> loose = TK_Kolvex::CreateRoot<TKClass_SitePlanScenes>();
    // With no plan to ask, only the clearing step remains, so 4 becomes 0 and not 7.
    loose->Scene(0)->SetLayer(4);
    loose->Scene(0)->AfterUserAddCollectionItem();
    EXPECT_EQ(loose->Scene(0)->Layer(), 0);
    EXPECT_TRUE(loose->BeforeUserDeleteCollectionItem(loose->Scene(0)));
    EXPECT_EQ(FindSitePlanOwner(loose->Scene(0)), nullptr);
    EXPECT_EQ(FindSitePlanOwner(Scenes()->Scene(0)), Plan.get());
}

TEST_F(SitePlanSceneTest, SymbolSettings)
{
    const TKOwned<TKClass_SitePlanSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_SitePlanSymbol>();
    EXPECT_EQ(symbol->SymbolType()->SymbolLibrary(), u"ZOZAVAD"_s);
    EXPECT_EQ(symbol->SymbolType()->SymbolNumber(), 17);
    EXPECT_EQ(symbol->ColorType()->Color(), 0);
    EXPECT_TRUE(symbol->ColorType()->Transparent());
    EXPECT_EQ(symbol->SizeType()->Width(), 20);
    EXPECT_EQ(symbol->SizeType()->Height(), 20);
    EXPECT_TRUE(symbol->SymbolParams()->OutlineFillColor());
    ASSERT_NE(symbol->SymbolParams()->Line(), nullptr);
    EXPECT_EQ(symbol->SymbolType()->SortID, 1);
    EXPECT_EQ(symbol->SymbolParams()->SortID, 4);
    // Read from the data only with the flag and a field.
    const struct {
        bool Flag;
        const char* Field;
        bool Reads;
    } rows[] = {{false, "", false}, {true, "", false}, {false, "SYMB", false}, {true, "SYMB", true}};
    // The same symbol serves each row, so both values are set on all three parts every time and
    // nothing carries over from the row before.
    for (const auto& row : rows) {
        symbol->SymbolType()->SetFromData(row.Flag);
        symbol->SymbolType()->SetDataField(QString::fromLatin1(row.Field));
        symbol->ColorType()->SetFromData(row.Flag);
        symbol->ColorType()->SetDataField(QString::fromLatin1(row.Field));
        symbol->SizeType()->SetFromData(row.Flag);
        symbol->SizeType()->SetDataField(QString::fromLatin1(row.Field));
        EXPECT_EQ(symbol->SymbolType()->MustReadFromData(), row.Reads) << row.Flag << row.Field;
        EXPECT_EQ(symbol->ColorType()->MustReadFromData(), row.Reads) << row.Flag << row.Field;
        EXPECT_EQ(symbol->SizeType()->MustReadFromData(), row.Reads) << row.Flag << row.Field;
    }
    // The previous version's definition: background mode and pen kind negated.
    for (const bool opaque : {false, true}) {
        TKLP_LPSymDef old;
        old.SymbolP.SymbTab = u"GEOSYM"_s;
        old.SymbolP.SymbNr = 42;
        old.SymbolP.SymbDraw.FillSign.SignColor = 0x00FF00;
        // Background mode 1 must give Transparent false, and 0 must give true. The colour source
        // below is not negated: ColType 1 means read from data.
        old.SymbolP.BackMode = opaque ? 1 : 0;
        old.SymType = 1;
        old.SymFld = u"SYMF"_s;
        old.ColType = opaque ? 0 : 1;
        old.ColFld = u"COLF"_s;
        old.WidType = 1;
        old.WidFld = u"WIDF"_s;
        // The old definition has a single size, which the conversion copies to both width and
        // height: 35 becomes 35 by 35.
        old.SWide = 35;
        old.PenType = opaque ? 1 : 0;
        symbol->CONV3TO5(old);
        EXPECT_EQ(symbol->SymbolType()->SymbolLibrary(), u"GEOSYM"_s);
        EXPECT_EQ(symbol->SymbolType()->SymbolNumber(), 42);
        EXPECT_TRUE(symbol->SymbolType()->FromData());
        EXPECT_EQ(symbol->SymbolType()->DataField(), u"SYMF"_s);
        EXPECT_EQ(symbol->ColorType()->Color(), 0x00FF00);
        EXPECT_EQ(symbol->ColorType()->FromData(), !opaque);
        EXPECT_EQ(symbol->ColorType()->DataField(), u"COLF"_s);
        EXPECT_EQ(symbol->ColorType()->Transparent(), !opaque);
        EXPECT_EQ(symbol->SizeType()->Width(), 35);
        EXPECT_EQ(symbol->SizeType()->Height(), 35);
        EXPECT_TRUE(symbol->SizeType()->FromData());
        EXPECT_EQ(symbol->SizeType()->DataField(), u"WIDF"_s);
        EXPECT_EQ(symbol->SymbolParams()->OutlineFillColor(), !opaque);
    }
}

// ---------------------------------------------------------------------------------------------
// Plan-scenario files

class PlanScenarioFileTest : public SitePlanSceneTest {
protected:
    // The folder is checked before a path is built in it. QTemporaryDir removes the folder with
    // its files when the fixture is destroyed, so tests do not see each other's files.
    void SetUp() override
    {
        SitePlanSceneTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Path = Folder.filePath(u"plan.kpz"_s);
    }
    // The scenes after loading the bytes as a file into a new default collection, or the
    // error's message id (0 when none) in Error.
    TKOwned<TKClass_SitePlanScenes> LoadBytes(const QByteArray& bytes, quint16& Error)
    {
        // Both outputs are cleared first, because tests call this several times with the same
        // variable and an old error would otherwise look like a new one.
        Error = 0;
        ErrorText.clear();
        EXPECT_TRUE(WriteBytes(Path, bytes));
        // Starts with the four default scenes. When loading fails the collection is still
        // returned, so a caller can check that it was left unchanged.
        TKOwned<TKClass_SitePlanScenes> scenes = TK_Kolvex::CreateRoot<TKClass_SitePlanScenes>();
        try {
            // Only EKolvexError is turned into a message id. An exception of another type leaves
            // this method and fails the test.
            scenes->LoadKolvexClassFromFile(Path, true);
        } catch (const EKolvexError& e) {
            Error = e.KDError();
            ErrorText = e.Errors().join(u'\n');
        }
        // Checked after successful and failed loads alike: text mode and loading flag are not held
        // by the collection, so a value left behind by one load would affect the next.
        EXPECT_EQ(StreamTextMode(), 3);
        EXPECT_FALSE(SceneFileLoading());
        return scenes;
    }
    // A file of version 0.16 (8-bit texts): one text scene of the name.
    static QByteArray Version16File(const QByteArray& name, quint8 versionLo = 16)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // QDataStream writes big-endian by default, while the file has the low byte first: 3109 is
        // 0x0C25 and must appear as 25 0c.
        out.setByteOrder(QDataStream::LittleEndian);
        const QByteArray id = "Kolvex20-PSCENE";
        out << quint16(3109) << quint16(id.size());
        // Written raw because the length already stands in front as 16 bits; streaming the array
        // would add a 32-bit length of its own.
        out.writeRawData(id.constData(), int(id.size()));
        // These are bytes 19 and 20 of the file, after two for the number, two for the length and
        // 15 for the identifier. The low version byte at 20 decides how the rest is read.
        out << quint8(0) << versionLo;
        out << quint8(1) << quint8(0) << quint16(297) << qint32(1);
        out << quint8(1) << quint8(0) << quint16(296) << qint32(1);
        // The length counts bytes, one per character. Nothing follows the name, so the scene has
        // no object and loads with type 0.
        out << quint8(2) << quint8(2) << quint16(name.size());
        out.writeRawData(name.constData(), int(name.size()));
        return bytes;
    }

    QTemporaryDir Folder;
    QString Path;
    // Messages of the last load, joined with line breaks; empty if it succeeded.
    QString ErrorText;
};

TEST_F(PlanScenarioFileTest, WrittenWithItsHeaderAndReadBack)
{
    quint16 oldId = 0;
    TSTMIdf identifier;
    Scenes()->GetStmIdf(oldId, identifier);
    EXPECT_EQ(oldId, 3109);
    EXPECT_EQ(identifier.STM_ID, QByteArray("Kolvex20-PSCENE"));
    // The low numbers are both 17, the value that the header check below finds as its last byte,
    // 0x11.
    EXPECT_EQ((QList<int>{identifier.STM_SVHi, identifier.STM_LVHi, identifier.STM_SVLo, identifier.STM_LVLo}),
              (QList<int>{0, 0, 17, 17}));

    // Offset, grid distance and the removed tag line set this plan apart from a new collection, so
    // a load that did nothing would not pass the checks below.
    Scenes()->Scene(0)->SetOffsetX(15);
    ObjectAs<TKClass_SitePlanFrame>(Scenes()->Scene(0)->SceneObject())->Grid()->SetDistance(500);
    Scenes()->AtFree(2);
    Scenes()->SaveKolvexClassToFile(Path);
    const QByteArray written = FileBytes(Path);
    // The header takes 2 + 2 + 15 + 2 = 21 bytes. The explicit length is needed because the
    // literal contains zero bytes, where a plain C string would end.
    EXPECT_EQ(written.left(21).toHex(' ').toStdString(), QByteArray("\x25\x0c\x0f\x00Kolvex20-PSCENE\x00\x11", 21).toHex(' ').toStdString());
    quint16 error = 0;
    const TKOwned<TKClass_SitePlanScenes> loaded = LoadBytes(written, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Text(Rows(*loaded)), u"Map frame:21, Point symbol:38, Borehole name:24"_s);
    EXPECT_EQ(loaded->Scene(0)->OffsetX(), 15);
    EXPECT_EQ(ObjectAs<TKClass_SitePlanFrame>(loaded->Scene(0)->SceneObject())->Grid()->Distance(), 500.0);
    const QString again = Folder.filePath(u"again.kpz"_s);
    loaded->SaveKolvexClassToFile(again);
    // The same bytes but the root's ident (the plan's sub-object 4 was written).
    QByteArray expected = written;
    // The header fills offsets 0 to 20, so 22 is the second byte after it. The reloaded collection
    // is a root of its own and writes 0 there.
    expected[22] = 0;
    EXPECT_EQ(Hex(FileBytes(again)), Hex(expected));
}

TEST_F(PlanScenarioFileTest, Version16ReadsEightBitTexts)
{
    quint16 error = 0;
    const TKOwned<TKClass_SitePlanScenes> loaded = LoadBytes(Version16File("Label"), error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Text(Rows(*loaded)), u"Label:0"_s);
    // The same bytes as a current file are no scene list.
    const TKOwned<TKClass_SitePlanScenes> current = LoadBytes(Version16File("Label", 17), error);
    // Only the version byte differs from the file that loaded before. Any error id is accepted;
    // what matters is that the load is refused and the four defaults remain.
    EXPECT_NE(error, 0);
    EXPECT_EQ(current->Count(), 4) << "unchanged";
}

// Version 15: the previous version's scene list, converted; the old text type 34 becomes 24.
TEST_F(PlanScenarioFileTest, Version15ConvertsThePreviousScenes)
{
    QByteArray bytes = OldSitePlanSceneFile(15);
    // The type byte of each scene is overwritten in the fixture's file, so both a kind that is
    // renumbered and one that keeps its number are converted.
    const struct {
        const char* Name;
        quint8 Type;
    } patches[] = {{"Plan 1", 34}, {"Plan 2", 21}};
    for (const auto& patch : patches) {
        const qsizetype at = bytes.indexOf(QByteArray(patch.Name));
        // indexOf gives -1 for a missing name, and the write below would then hit an unrelated
        // byte at offset 5.
        ASSERT_GT(at, 0);
        // Both names have six characters, so this is the byte directly after the name, which holds
        // the type.
        bytes[at + 6] = char(patch.Type);
    }
    quint16 error = 0;
    const TKOwned<TKClass_SitePlanScenes> loaded = LoadBytes(bytes, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(Text(Rows(*loaded)), u"Plan 1:24, Plan 2:21"_s);
    // Number, offsets and the objects of their kinds, as the fixture writes them.
    EXPECT_EQ(loaded->Scene(0)->OldNumber(), 10);
    EXPECT_EQ(loaded->Scene(0)->OffsetX(), 3);
    EXPECT_EQ(loaded->Scene(0)->OffsetY(), 4);
    EXPECT_EQ(ObjectAs<TKClass_TextOut>(loaded->Scene(0)->SceneObject())->TextParams()->Text(), u"Plan"_s);
    const auto* frame = ObjectAs<TKClass_SitePlanFrame>(loaded->Scene(1)->SceneObject());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Grid()->Distance(), 100.0);
    EXPECT_TRUE(frame->Borders()->DrawLeft());
    EXPECT_FALSE(frame->Borders()->DrawRight());
    EXPECT_FALSE(frame->GridText()->LeftGridText());
    EXPECT_TRUE(frame->GridText()->TopGridText());
    EXPECT_EQ(frame->GridText()->Decimals(), 2);
    EXPECT_EQ(frame->Font()->FontColor(), 0xFF);
    // An older kind the plan does not draw stays without object.
    bytes = OldSitePlanSceneFile(15);
    // Loaded without the patches. The load succeeds and both scenes keep their names, but without
    // an object their type reads as 0.
    const TKOwned<TKClass_SitePlanScenes> unknown = LoadBytes(bytes, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Text(Rows(*unknown)), u"Plan 1:0, Plan 2:0"_s);
}

TEST_F(PlanScenarioFileTest, BadFilesLeaveTheScenesAndTheLoaderAsTheyWere)
{
    Scenes()->SaveKolvexClassToFile(Path);
    const QByteArray good = FileBytes(Path);
    QByteArray otherHeader = good;
    // The replacement has the same length, so the stored identifier length and all later offsets
    // stay valid and only the identifier itself differs.
    otherHeader.replace("PSCENE", "SSCENE");
    QByteArray newer = good;
    // Offset 20 is the low version byte; 18 is one above the current 17.
    newer[20] = char(18);
    const struct {
        const char* Name;
        QByteArray Bytes;
        quint16 Error;
    } rows[] = {
        {"truncated", good.left(good.size() - 9), 2000},
        {"truncated old list", OldSitePlanSceneFile(15).left(120), 2000},
        {"another format", otherHeader, 1633},
        {"a newer version", newer, 1627},
    };
    for (const auto& row : rows) {
        // Sets the mode that LoadBytes expects afterwards, so its check concerns this load and not
        // a leftover from the row before.
        SetStreamTextMode(3);
        quint16 error = 0;
        const TKOwned<TKClass_SitePlanScenes> loaded = LoadBytes(row.Bytes, error);
        EXPECT_EQ(error, row.Error) << row.Name;
        // A file that ends early says so.
        if (row.Error == 2000) {
            EXPECT_TRUE(ErrorText.startsWith(u"Stream read error."_s)) << row.Name << ": " << ErrorText.toStdString();
        }
        // Whatever was read before the error must not show: the scenes are the four defaults,
        // neither a part of the file nor an empty list.
        EXPECT_EQ(Text(Rows(*loaded)), u"Map frame:21, Point symbol:38, Tag line to symbol:25, Borehole name:24"_s)
            << row.Name;
    }
}

// A save that fails half-way leaves the previous file as it was, and no temporary file.
TEST_F(PlanScenarioFileTest, FailedSaveKeepsThePreviousFile)
{
    Scenes()->SaveKolvexClassToFile(Path);
    const QByteArray before = FileBytes(Path);
    // Fifty more frames make the new file far larger than the old one, so the limit below is
    // reached while writing.
    for (int i = 0; i < 50; ++i)
        Scenes()->AddScene(u"Scene %1"_s.arg(i), Scene::SceneMapFrame);
    bool raised = false;
    {
        // The limit lies just 16 bytes above the old size, so the larger save cannot finish. The
        // block ends the limit's lifetime before the results are examined.
        ScopedFileSizeLimit limit(before.size() + 16);
        // Without an active limit the save would succeed and the test would say nothing about
        // failures, so it stops here.
        ASSERT_TRUE(limit.Active());
        try {
            Scenes()->SaveKolvexClassToFile(Path);
        } catch (const std::exception&) {
            raised = true;
        }
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(FileBytes(Path), before);
    // The list has to be exactly the one file, so a temporary file left beside it would show up as
    // a second name.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{u"plan.kpz"_s});
}

} // namespace
} // namespace TK_SitePlanScene_test
