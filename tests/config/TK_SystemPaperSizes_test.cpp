#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_PaperSizes.h"
#include "config/TK_SystemPaperSizes.h"
#include "tests/config/Config_fixture.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace TK_SystemPaperSizes_test {
namespace {

class SystemPaperSizesTest : public KolvexConfigTest {
protected:
    void SetUp() override
    {
        KolvexConfigTest::SetUp();
        MakeFolder(QStringLiteral("SYSLIB"));
        Create(QByteArray());
        Sizes = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
    }
    void TearDown() override
    {
        Sizes.reset();
        KolvexConfigTest::TearDown();
    }
    QString FileName() const { return Path(QStringLiteral("SYSLIB/PAPERSIZES.SYS")); }
    // A list as a graphic's page setup prepares it: a standard size, two sizes of the graphic.
    TKOwned<TKClass_PaperSizes> GraphicSizes() const
    {
        auto sizes = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
        sizes->AddPaperSize(QStringLiteral("A4"), 21, 29.7);
        TKClass_PaperSize* poster = sizes->AddPaperSize(QStringLiteral("Poster"), 70, 100);
        poster->IsGraphicOnly = true;
        poster->SetIsUserDefined(true);
        poster->SetKUnit(QStringLiteral("in"));
        TKClass_PaperSize* strip = sizes->AddPaperSize(QStringLiteral("Strip"), 12.5, 250.25);
        strip->IsGraphicOnly = true;
        return sizes;
    }
    static QStringList Names(const TKClass_PaperSizes& sizes)
    {
        QStringList names;
        for (qsizetype i = 0; i < sizes.Count(); ++i)
            names.append(sizes.PaperSize(i)->Name());
        return names;
    }

    TKOwned<TKClass_SystemPaperSizes> Sizes;
};

TEST_F(SystemPaperSizesTest, ClassesAndDefaults)
{
    EXPECT_EQ(GetKolvexClass(1051).Descriptor(), ClassOf<TKClass_PaperSize>());
    EXPECT_EQ(GetKolvexClass(1052).Descriptor(), ClassOf<TKClass_PaperSizes>());
    EXPECT_EQ(GetKolvexClass(1053).Descriptor(), ClassOf<TKClass_SystemPaperSizes>());
    ASSERT_TRUE(Sizes->PaperSizes());
    EXPECT_EQ(Sizes->PaperSizes()->Count(), 0);
    EXPECT_EQ(Sizes->PaperSizes()->UserClassName(), QStringLiteral("Paper formats"));
    EXPECT_EQ(Sizes->PaperSizes()->ClassImageIndex(), 443);

    const auto size = TK_Kolvex::CreateRoot<TKClass_PaperSize>();
    EXPECT_EQ(size->Name(), QStringLiteral("Custom"));
    EXPECT_EQ(size->Width(), 5.0);
    EXPECT_EQ(size->Height(), 5.0);
    EXPECT_EQ(size->KUnit(), QStringLiteral("cm"));
    EXPECT_FALSE(size->IsUserDefined());
    EXPECT_FALSE(size->IsInGraphic());
    EXPECT_FALSE(size->IsGraphicOnly);
    EXPECT_EQ(size->ClassImageIndex(), 60);
    size->SetName(QString());
    EXPECT_EQ(size->UserClassName(), QStringLiteral("Format"));
}

TEST_F(SystemPaperSizesTest, AMissingFileLeavesTheListEmpty)
{
    ASSERT_FALSE(QFileInfo::exists(FileName()));
    EXPECT_FALSE(Sizes->LoadFromSystemFolder());
    EXPECT_EQ(Sizes->PaperSizes()->Count(), 0);
}

// Only the graphic-only sizes are added, every time they are offered; the file keeps name, size
// and unit of each and carries the identity of the format.
TEST_F(SystemPaperSizesTest, AddGraphicToUserSavesAndLoadsBack)
{
    const auto graphic = GraphicSizes();
    Sizes->AddGraphicToUser(graphic.get());
    Sizes->AddGraphicToUser(graphic.get());
    EXPECT_EQ(Names(*Sizes->PaperSizes()), QStringList({"Poster", "Strip", "Poster", "Strip"}));

    ASSERT_TRUE(QFileInfo(FileName()).isFile());
    TKolvexStream stream;
    stream.LoadFromFile(FileName());
    EXPECT_EQ(stream.CheckStream(STMIdf_PaperSizes), (TSTMVersion{1, 0}));
    EXPECT_EQ(STMIdf_PaperSizes.STM_ID, QByteArray("Kolvex-SystemPaperSizes"));

    const auto loaded = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
    EXPECT_TRUE(loaded->LoadFromSystemFolder());
    const TKClass_PaperSizes* back = loaded->PaperSizes();
    ASSERT_EQ(back->Count(), 4);
    for (qsizetype i = 0; i < back->Count(); ++i) {
        const TKClass_PaperSize* expected = Sizes->PaperSizes()->PaperSize(i);
        EXPECT_EQ(back->PaperSize(i)->Name(), expected->Name()) << i;
        EXPECT_EQ(back->PaperSize(i)->Width(), expected->Width()) << i;
        EXPECT_EQ(back->PaperSize(i)->Height(), expected->Height()) << i;
        EXPECT_EQ(back->PaperSize(i)->KUnit(), expected->KUnit()) << i;
        EXPECT_EQ(back->PaperSize(i)->IsUserDefined(), expected->IsUserDefined()) << i;
    }
    EXPECT_EQ(back->PaperSize(0)->KUnit(), QStringLiteral("in"));
    EXPECT_EQ(back->PaperSize(1)->Height(), 250.25);
}

TEST_F(SystemPaperSizesTest, AddGraphicToUserWithoutGraphicSizesStillRewritesTheFile)
{
    Sizes->PaperSizes()->AddPaperSize(QStringLiteral("Own"), 30, 40);
    QFile stale(FileName());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    const auto graphic = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    graphic->AddPaperSize(QStringLiteral("A3"), 29.7, 42);
    Sizes->AddGraphicToUser(graphic.get());
    Sizes->AddGraphicToUser(nullptr);
    EXPECT_EQ(Names(*Sizes->PaperSizes()), QStringList({"Own"}));

    const auto loaded = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
    EXPECT_TRUE(loaded->LoadFromSystemFolder());
    EXPECT_EQ(Names(*loaded->PaperSizes()), QStringList({"Own"}));
}

TEST_F(SystemPaperSizesTest, TheFileIsFoundInAnyLetterCase)
{
    QDir(Path(QStringLiteral("SYSLIB"))).removeRecursively();
    MakeFolder(QStringLiteral("SysLib"));
    Sizes->PaperSizes()->AddPaperSize(QStringLiteral("Own"), 30, 40);
    Sizes->SaveToSystemFolder();
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("SysLib/PAPERSIZES.SYS"))).isFile());

    QFile::rename(Path(QStringLiteral("SysLib/PAPERSIZES.SYS")), Path(QStringLiteral("SysLib/papersizes.sys")));
    const auto loaded = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
    EXPECT_TRUE(loaded->LoadFromSystemFolder());
    EXPECT_EQ(Names(*loaded->PaperSizes()), QStringList({"Own"}));
    loaded->SaveToSystemFolder();
    EXPECT_EQ(QDir(Path(QStringLiteral("SysLib"))).entryList(QDir::Files), QStringList({"papersizes.sys"}));
}

TEST_F(SystemPaperSizesTest, ANewerOrForeignFileIsRefused)
{
    TKolvexStream newer;
    {
        TSWriter w(&newer);
        const QByteArray id = STMIdf_PaperSizes.STM_ID;
        w.WriteWord16(0);
        w.WriteWord16(quint16(id.size()));
        w.Write(id.constData(), id.size());
        w.WriteByte(1);
        w.WriteByte(1);
        w.Flush();
    }
    newer.SaveToFile(FileName());
    EXPECT_THROW(Sizes->LoadFromSystemFolder(), EKolvexError);

    const auto other = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    other->SaveKolvexClassToFile(FileName());   // a class stream without the identity
    EXPECT_THROW(Sizes->LoadFromSystemFolder(), EKolvexError);
    EXPECT_EQ(Sizes->PaperSizes()->Count(), 0);
}

} // namespace
} // namespace TK_SystemPaperSizes_test
