// File names parsed into objects and depth ranges by import expressions, and the import formats
// that keep those expressions.
#include "documents/TK_DocImportDepths.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "documents/TK_DocumentImportRegExStandards.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_DocImportDepths_test {
namespace {

using namespace Qt::StringLiterals;

const QString kExample = u"(?<OBJECTNAME>[A-Z0-9]+)_(?<DEPTHFROM>[0-9.]+)_(?<DEPTHTO>[0-9.]+)"_s;

class DocImportTest : public MessagesFixture {
protected:
    // The base registration runs first and the import classes are added to it; the tests below
    // create these classes through CreateRoot and AddFormat.
    void RegisterClasses() override
    {
        MessagesFixture::RegisterClasses();
        RegisterDocumentImportClasses();
    }
    // Each item as "file|object|from|to".
    static QStringList Items(const TKClass_DocImportDepths& Depths)
    {
        // The texts keep the order of the collection, so a comparison with this list checks the
        // sorting as well as the contents.
        QStringList items;
        for (qsizetype i = 0; i < Depths.Count(); ++i) {
            const TKClass_DocImportDepth* item = Depths.Item(i);
            items.append(item->FileName + u'|' + item->ObjectName + u'|' + item->DepthFrom + u'|' + item->DepthTo);
        }
        return items;
    }
    static QStringList Parse(const QStringList& Files, const QString& Expression)
    {
        // Each call parses into a collection of its own, so no case sees the items of another.
        // TKOwned releases it on return; the caller gets texts, not item pointers.
        TKOwned<TKClass_DocImportDepths> depths = TK_Kolvex::CreateRoot<TKClass_DocImportDepths>();
        depths->ProcessExpression(Files, Expression);
        return Items(*depths);
    }
};

TEST_F(DocImportTest, FileNamesAreParsedIntoObjectsAndDepths)
{
    const struct {
        const char* Name;
        QString Expression;
        QStringList Files;
        QStringList Items;
    } cases[] = {
        {"the example", kExample, {u"C:\\Photos\\b12_3.50_5.00.jpg"_s, u"C:\\Photos\\notes.txt"_s},
         {u"C:\\Photos\\b12_3.50_5.00.jpg|b12|3.50|5.00"_s}},
        {"group names in any case",
         u"  (?<ObjectName>[A-Z0-9]+)_(?<depthfrom>[0-9.]+)_(?<DepthTo>[0-9.]+)  "_s, {u"/data/B7_1.0_2.5.png"_s},
         {u"/data/B7_1.0_2.5.png|B7|1.0|2.5"_s}},
        {"a missing group gives empty texts", u"(?<OBJECTNAME>[A-Z0-9]+)_(?<DEPTHFROM>[0-9.]+)"_s,
         {u"B7_1.0_2.5.png"_s}, {u"B7_1.0_2.5.png|B7|1.0|"_s}},
        {"no match", kExample, {u"/data/overview.png"_s}, {}},
        {"Linux and Windows folders, several dots, sorted with case counting", kExample,
         {u"/photos/b2_0.00_1.50.tif"_s, u"D:\\core\\B1_1.5_2.75.v2.jpg"_s, u"a/b\\A3_2_4"_s},
         // Only the last extension goes: the greedy group keeps the dot before "v2".
         {u"a/b\\A3_2_4|A3|2|4"_s, u"D:\\core\\B1_1.5_2.75.v2.jpg|B1|1.5|2.75."_s,
          u"/photos/b2_0.00_1.50.tif|b2|0.00|1.50"_s}},
        // Upper-case escapes keep their meaning: the expression is never lower-cased.
        {"upper-case escapes", u"(?<OBJECTNAME>\\S+?)_(?<DEPTHFROM>\\d+)_(?<DEPTHTO>\\D+)"_s,
         {u"K1_5_x.jpg"_s}, {u"K1_5_x.jpg|K1|5|x"_s}},
    };
    // The case with three files shows the sort key: the result runs A3, B1, b2, by object name
    // with capitals first. Sorting by file name would give the reverse, since "/" comes before "D"
    // and "D" before "a".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Parse(c.Files, c.Expression), c.Items);
    }
}

TEST_F(DocImportTest, ABadOrRunawayExpressionStopsWithoutHanging)
{
    // Not compiling: no items, the engine's message.
    TKOwned<TKClass_DocImportDepths> depths = TK_Kolvex::CreateRoot<TKClass_DocImportDepths>();
    try {
        depths->ProcessExpression({u"B1_1_2.jpg"_s}, u"(?<OBJECTNAME>[A-Z"_s);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }
    EXPECT_EQ(depths->Count(), 0);
    // Catastrophic backtracking hits the limits: that file gives no item, the others do, and
    // the expression is reported once.
    const QString runaway = u"(?<OBJECTNAME>(a+)+)b|(?<DEPTHFROM>B)(?<DEPTHTO>1)"_s;
    // Forty letters a with no b behind them: the nested (a+)+ can split the run in a vast number
    // of ways before it gives up. "B1.jpg" takes the second alternative instead, where OBJECTNAME
    // stays unset, hence the empty object in "B1.jpg||B|1".
    const QString slow = QString(40, u'a') + u"c.jpg"_s;
    try {
        // The slow name stands before and after the good one, so the good file is reached only if
        // the first abort does not end the loop. The exception comes after the items are in, and
        // they stay.
        depths->ProcessExpression({slow, u"B1.jpg"_s, slow}, runaway);
        ADD_FAILURE() << "no report";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), FormatMessagePattern(GetResMessage(17100), {runaway, slow}));
    }
    EXPECT_EQ(Items(*depths), QStringList{u"B1.jpg||B|1"_s});
}

TEST_F(DocImportTest, ItemsOfAnObjectAndTheirDocumentNames)
{
    TKOwned<TKClass_DocImportDepths> depths = TK_Kolvex::CreateRoot<TKClass_DocImportDepths>();
    depths->ProcessExpression({u"b12_1.0_2.5.jpg"_s, u"B7_0_1.jpg"_s, u"B12_2.5_4.0.jpg"_s}, kExample);
    TKOwned<TKClass_DocImportDepths> found = TK_Kolvex::CreateRoot<TKClass_DocImportDepths>();
    // A leftover item in the target: the expected list below lacks it, so the lookup must empty
    // its target before filling it.
    found->AddItem()->ObjectName = u"stale"_s;
    depths->GetCollectionByObjectName(u"b12"_s, *found);
    // The lookup ignores case, since "b12" finds both spellings, but the order counts it: "B12"
    // sorts before "b12". Item(1) below is therefore the range 1.0 to 2.5.
    EXPECT_EQ(Items(*found), (QStringList{u"B12_2.5_4.0.jpg|B12|2.5|4.0"_s, u"b12_1.0_2.5.jpg|b12|1.0|2.5"_s}));
    // The given name replaces the object name in front of the two depths; an empty one falls back
    // to the object name of the item.
    EXPECT_EQ(found->Item(1)->GetDocumentName(u"Core"_s), u"Core_1.0_2.5"_s);
    EXPECT_EQ(found->Item(1)->GetDocumentName(QString()), u"b12_1.0_2.5"_s);
}

TEST_F(DocImportTest, ImportFormatsCheckTheirGroupsKeepOneDefaultAndAreStored)
{
    TKOwned<TKClass_DocumentImportRegExStandards> formats = TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
    TKClass_DocumentImportRegExStandard* core = formats->AddFormat();
    core->SetName(u"core photos"_s);
    core->SetRegEx(u"(?<objectname>.+)_(?<DepthFrom>.+)_(?<DEPTHTO>.+)"_s);
    core->SetExample(u"B1_1_2.jpg"_s);
    core->SetIsDefault(true);
    TKClass_DocumentImportRegExStandard* unnamed = formats->AddFormat();
    // This expression has no DEPTHTO group, which is what ClassIsValid refuses with text 5567. The
    // format above has all three, in mixed case.
    unnamed->SetRegEx(u"(?<OBJECTNAME>.+)_(?<DEPTHFROM>.+)"_s);
    // Setting the flag here leaves that of core set, so two formats are default until
    // RemoveDefault clears the first one it meets.
    unnamed->SetIsDefault(true);
    EXPECT_EQ(unnamed->UserClassName(), GetResMessage(8960));
    TTK_ValidInfo valid;
    EXPECT_TRUE(core->ClassIsValid(valid));
    TTK_ValidInfo invalid;
    EXPECT_FALSE(unnamed->ClassIsValid(invalid));
    EXPECT_EQ(invalid.ErrorMessage, GetResMessage(5567));
    // The first default only is cleared.
    formats->RemoveDefault();
    EXPECT_FALSE(core->IsDefault());
    EXPECT_TRUE(unnamed->IsDefault());
    // Sorted by name with case counting ("Import format" before "core photos").
    TTK_ValidInfo sorted;
    EXPECT_TRUE(formats->ClassIsValid(sorted));
    // The validity check reorders the collection itself, so an index taken before it may name
    // another format afterwards: this one was added second and now stands at 0. The pointers stay
    // usable.
    EXPECT_EQ(formats->Format(0), unnamed);

    // The class stream file with its identification ("CoreRegEx.cfg"), read back; a newer
    // version is refused.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"CoreRegEx.cfg"_s);
    formats->SaveKolvexClassToFile(file);
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The stream holds the whole file in memory, so the file can be closed here and overwritten
    // with changed bytes further down.
    TKolvexStream stream(stored.readAll());
    stored.close();
    EXPECT_EQ(stream.CheckStream(STMIdf_DocumentImportPatterns).VHi, 1);
    TKOwned<TKClass_DocumentImportRegExStandards> loaded = TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
    loaded->LoadKolvexClassFromFile(file, true);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->Format(1)->Name(), u"core photos"_s);
    EXPECT_EQ(loaded->Format(1)->RegEx(), core->RegEx());
    EXPECT_EQ(loaded->Format(1)->Example(), u"B1_1_2.jpg"_s);
    EXPECT_TRUE(loaded->Format(0)->IsDefault());
    QByteArray newer = stream.Bytes();
    const QByteArray id = STMIdf_DocumentImportPatterns.STM_ID;
    // The byte behind the first four and the identification text is raised to 2, where CheckStream
    // read version 1 above. Everything else stays as stored, so the version alone causes the
    // refusal.
    newer[4 + id.size()] = char(2);
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stored.write(newer);
    stored.close();
    TKOwned<TKClass_DocumentImportRegExStandards> refused = TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
    EXPECT_ANY_THROW(refused->LoadKolvexClassFromFile(file, true));
}

} // namespace
} // namespace TK_DocImportDepths_test
