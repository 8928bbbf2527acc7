// Profile-scenario streams of the section scenes: current files, 8-bit files of version 16, the
// previous version's lists of version 15, and bad files that leave the scenes and the loader's
// modes as they were.
#include "graphics/sections/TK_SectionScene.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"
#include "core/legacy/KL3_Sections.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/primitives/TK_TextOut.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/sections/Sections_fixture.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_SectionScene_File_test {
namespace {

// Writes section scenes to profile files, builds older and damaged files in memory, and loads them
// all through one helper. LoadBytes writes the bytes to Path, loads them into a list that already
// holds one scene, and returns the list with the error number. The loader keeps its text mode and
// a loading flag outside the scenes, so these are reset around each test and checked after each
// load.
class ProfileScenarioFileTest : public SectionsFixture {
protected:
    void RegisterClasses() override
    {
        // The base classes are registered first and the chart classes added to them. Scenes whose
        // template class is not registered still load, but without a template object, and Rows
        // then shows type 0 for them.
        SectionsFixture::RegisterClasses();
        // The data-sequence template.
        RegisterGraphicsChartsClasses();
    }
    void SetUp() override
    {
        SectionsFixture::SetUp();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        RegisterPictureStreamClasses();
        // The state of the old loader outlives a single test. It is reset here and again in
        // TearDown, so a test neither inherits a changed mode nor passes one on.
        InitOldStreamState();
        Path = FilePath(u"profile.ksz"_s);
    }
    void TearDown() override
    {
        InitOldStreamState();
        SectionsFixture::TearDown();
    }
    // "name:type" of every scene.
    static QString Rows(const TKClass_SectionScenes& Scenes)
    {
        QStringList rows;
        for (qsizetype i = 0; i < Scenes.Count(); ++i)
            rows << u"%1:%2"_s.arg(Scenes.Scene(i)->SceneName()).arg(Scenes.Scene(i)->SceneObjectType());
        return rows.join(u", ");
    }
    // The bytes loaded as a file into a new empty list (outside a section); the error's message
    // id, 0 for none. The loader's modes are checked afterwards.
    TKOwned<TKClass_SectionScenes> LoadBytes(const QByteArray& Bytes, quint16& Error)
    {
        Error = 0;
        WriteFile(Path, Bytes);
        TKOwned<TKClass_SectionScenes> scenes = TK_Kolvex::CreateRoot<TKClass_SectionScenes>();
        // This scene marks the outcome: a successful load replaces it, and a failed one must leave
        // exactly "Before:19" behind.
        scenes->AddScene(u"Before"_s, KLOT_ESCText);
        try {
            scenes->LoadKolvexClassFromFile(Path, true);
        } catch (const EKolvexError& e) {
            Error = e.KDError();
        }
        // Checked after success and failure alike, since a mode left changed by an error would
        // affect the next file.
        EXPECT_EQ(StreamTextMode(), 3);
        EXPECT_FALSE(SceneFileLoading());
        return scenes;
    }
    // A file of version 0.lo: one scene of the name (8-bit text of version 16).
    static QByteArray Version16File(const QByteArray& Name, quint8 VersionLo = 16)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // QDataStream writes big-endian by default, while the format has the low byte first.
        out.setByteOrder(QDataStream::LittleEndian);
        const QByteArray id = "Kolvex20-SSCENE";
        // The header takes 21 bytes: two for the number, two for the text length, 15 for the text
        // and two for the version, high byte first.
        out << quint16(3101) << quint16(id.size());
        out.writeRawData(id.constData(), int(id.size()));
        out << quint8(0) << VersionLo;
        out << quint8(1) << quint8(0) << quint16(222) << qint32(1);
        out << quint8(1) << quint8(0) << quint16(221) << qint32(1);
        // The length counts bytes, one per character in this old form.
        out << quint8(2) << quint8(3) << quint16(Name.size());
        out.writeRawData(Name.constData(), int(Name.size()));
        return bytes;
    }

    QString Path;
};

TEST_F(ProfileScenarioFileTest, CurrentFilesAreWrittenWithTheirHeaderAndReadBack)
{
    quint16 oldId = 0;
    TSTMIdf identifier;
    Section->Scenes()->GetStmIdf(oldId, identifier);
    EXPECT_EQ(oldId, 3101);
    EXPECT_EQ(identifier.STM_ID, QByteArray("Kolvex20-SSCENE"));
    Section->Scenes()->Scene(1)->SetOffsetX(15);
    Section->Scenes()->SaveKolvexClassToFile(Path);
    const QByteArray written = ReadFile(Path);
    // 3101 is 0x0C1D and appears as 1D 0C, followed by the length 15 as 0F 00. The last byte,
    // 0x11, is version 17. The explicit length 21 is needed because the literal contains zero
    // bytes and would otherwise end at the first one.
    EXPECT_EQ(Hex(written.left(21)), Hex(QByteArray("\x1d\x0c\x0f\x00Kolvex20-SSCENE\x00\x11", 21)));
    quint16 error = 0;
    const TKOwned<TKClass_SectionScenes> loaded = LoadBytes(written, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Rows(*loaded), u"Borehole log:0, Borehole name:19, Depth scale left:0, Depth scale right:0"_s)
        << "the log and depth-scale templates are not registered here";
    EXPECT_EQ(loaded->Scene(1)->OffsetX(), 15);
    EXPECT_EQ(loaded->Scene(3)->ID(), 4);
}

TEST_F(ProfileScenarioFileTest, Version16ReadsEightBitTexts)
{
    quint16 error = 0;
    // The single byte E4 must come out as the character U+00E4.
    const TKOwned<TKClass_SectionScenes> loaded = LoadBytes(Version16File("Gel\xe4nde"), error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Rows(*loaded), u"Gel\u00e4nde:0"_s);
    // The name is plain ASCII, so the failure comes from the layout that version 17 expects and
    // not from a special character.
    const TKOwned<TKClass_SectionScenes> current = LoadBytes(Version16File("Label", 17), error);
    EXPECT_NE(error, 0) << "the same bytes are no current file";
    EXPECT_EQ(Rows(*current), u"Before:19"_s) << "unchanged";
}

// Version 15: the previous version's list converted; its log (29) and text (34) kinds become
// 14 and 19.
TEST_F(ProfileScenarioFileTest, Version15ConvertsThePreviousScenes)
{
    QByteArray bytes = OldSectionSceneFile(15);
    const struct {
        const char* Name;
        quint8 Type;
    } patches[] = {{"Szene 1", 29}, {"Szene 2", 34}};
    for (const auto& patch : patches) {
        const qsizetype at = bytes.indexOf(QByteArray(patch.Name));
        ASSERT_GT(at, 0);
        // Both names are seven characters long, so the byte at offset 7 directly follows the name.
        // It holds the kind of the scene.
        bytes[at + 7] = char(patch.Type);
    }
    quint16 error = 0;
    const TKOwned<TKClass_SectionScenes> loaded = LoadBytes(bytes, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->Scene(0)->SceneName(), u"Szene 1"_s);
    EXPECT_EQ(loaded->Scene(0)->GetSceneObject(), nullptr) << "no log class here";
    // Leaves out the first scene and compares from the second one on.
    EXPECT_EQ(Rows(*loaded).section(u", "_s, 1), u"Szene 2:19"_s);
    EXPECT_EQ(loaded->Scene(1)->UserWide(), 40);
    EXPECT_EQ(loaded->Scene(1)->OffsetX(), 1);
    EXPECT_EQ(loaded->Scene(1)->OffsetY(), 2);
    EXPECT_EQ(ObjectAs<TKClass_TextOut>(loaded->Scene(1)->GetSceneObject())->TextParams()->Text(), u"Szene"_s);
    // Kinds the old list holds that map to nothing are left out.
    const TKOwned<TKClass_SectionScenes> unknown = LoadBytes(OldSectionSceneFile(15), error);
    EXPECT_EQ(error, 0);
    // The load succeeds with an empty list, so the scene "Before" has been replaced too.
    EXPECT_EQ(unknown->Count(), 0);
}

// A data-sequence scene of an old list converts its template as a lone old data sequence does.
TEST_F(ProfileScenarioFileTest, OldDataSequenceScenesConvertThroughTheDataSequence)
{
    QByteArray bytes = OldSectionSceneFile(15);
    const qsizetype at = bytes.indexOf(QByteArray("Szene 1"));
    ASSERT_GT(at, 0);
    // Only the first scene gets a known kind. The second keeps one that maps to nothing and is
    // left out, which is why one scene is expected.
    bytes[at + 7] = char(36);
    quint16 error = 0;
    const TKOwned<TKClass_SectionScenes> loaded = LoadBytes(bytes, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(loaded->Count(), 1);
    auto* converted = ObjectAs<TKClass_DataSeq>(loaded->Scene(0)->GetSceneObject());
    ASSERT_NE(converted, nullptr);
    // The same record read by the legacy loader and converted on its own.
    const TKOwned<TKClass_DataSeq> alone = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
    TKolvexStream memory(bytes);
    {
        // Sets the loading flag for this block only, and its destructor clears it again even if
        // the load throws.
        const TSceneFileLoadingGuard sceneFile;
        LoadOldOrClassStream(
            memory, osf_SectionScenes, ClassOf<TKLO_SScenen>(), 0,
            [&](TSObject& root) { alone->CONV3TO5(static_cast<const TKLO_SScenen&>(root).Scene(0)->SondiP); },
            [] {});
    }
    // The first two bytes are skipped because the ident differs between a scene's child and a
    // root.
    EXPECT_EQ(Hex(Record(*converted).mid(2)), Hex(Record(*alone).mid(2)));
    const TKOwned<TKClass_DataSeq> fresh = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
    // If neither conversion changed anything, the comparison above would pass as well; this rules
    // that out.
    EXPECT_NE(Hex(Record(*alone).mid(2)), Hex(Record(*fresh).mid(2))) << "the old record changed the template";
}

TEST_F(ProfileScenarioFileTest, BadFilesLeaveTheScenesAndTheLoaderAsTheyWere)
{
    Section->Scenes()->SaveKolvexClassToFile(Path);
    const QByteArray good = ReadFile(Path);
    QByteArray otherHeader = good;
    // The replacement has the same length, so only the format's name is different and the rest of
    // the header stays readable.
    otherHeader.replace("SSCENE", "PSCENE");
    QByteArray newer = good;
    // Byte 20 is the low part of the version, after 2 + 2 + 15 + 1 bytes. The value 18 is one
    // above the current 17.
    newer[20] = char(18);
    // A file cut short gives 2000 in both the current and the old format, while a wrong format
    // name and a too high version have numbers of their own.
    const struct {
        const char* Name;
        QByteArray Bytes;
        quint16 Error;
    } rows[] = {
        {"truncated", good.left(good.size() - 9), 2000},
        {"truncated old list", OldSectionSceneFile(15).left(120), 2000},
        {"another format", otherHeader, 1633},
        {"a newer version", newer, 1627},
    };
    for (const auto& row : rows) {
        // Sets the mode anew for each row, so that one failing row does not make the following
        // ones fail too.
        SetStreamTextMode(3);
        quint16 error = 0;
        const TKOwned<TKClass_SectionScenes> loaded = LoadBytes(row.Bytes, error);
        EXPECT_EQ(error, row.Error) << row.Name;
        EXPECT_EQ(Rows(*loaded), u"Before:19"_s) << row.Name;
    }
}

} // namespace
} // namespace TK_SectionScene_File_test
