// The node information the measurement editor gets from a node, and its list of measuring-point
// types.

#include "lab/TK_DataEditNodeInfo.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/KolvexRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "tests/support/MessagesFixture.h"

#include <iterator>

#include <gtest/gtest.h>

namespace TK_DataEditNodeInfo_test {
namespace {

// Provides the class registrations that the tests need to create node information objects and to
// look up class ids.
class DataEditNodeInfoTest : public MessagesFixture {
protected:
    // This override has to register the message classes itself, next to the laboratory model
    // classes.
    void RegisterClasses() override
    {
        RegisterMessageClasses();
        RegisterLabModelClasses();
    }
};

TEST_F(DataEditNodeInfoTest, TheClassesHaveTheIdsOfTheClassIdTable)
{
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_MESEditInvType")), MESEditInvTypeClassID);
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_MESEditInvTypes")), MESEditInvTypesClassID);
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_DataEditNodeInfo")), DataEditNodeInfoClassID);
    // The lookup is checked in the other direction too: the id must lead back to the very class
    // object of the C++ type.
    EXPECT_EQ(GetKolvexClass(DataEditNodeInfoClassID), TK_KolvexClass::Of<TKClass_DataEditNodeInfo>());
}

TEST_F(DataEditNodeInfoTest, ANewNodeInfoConvertsNothingAndMayBeChanged)
{
    TKOwned<TKClass_DataEditNodeInfo> info = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>();
    EXPECT_EQ(info->GetNodeUnitConversionType(), uvc_NoConversion);
    EXPECT_EQ(info->GetRecordUnitConversionType(), uvc_NoConversion);
    EXPECT_EQ(info->GetNodeUnitDestination(), tuc_locreg);
    EXPECT_FALSE(info->MesDataReadOnly());
    EXPECT_TRUE(info->ObjectType().isEmpty());
    // A new node info already owns a type list, empty but not null. The assertion stops the test
    // before the next line would dereference a null pointer.
    ASSERT_NE(info->GetNodeInvTypes(), nullptr);
    EXPECT_EQ(info->GetNodeInvTypes()->Count(), 0);
}

TEST_F(DataEditNodeInfoTest, TheProjectDatabaseFillsTheTypesWithKnownRegisterTypesOnly)
{
    TKOwned<TKClass_DataEditNodeInfo> info = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>();
    // Entries are added through the interface and read back through the concrete list, so both
    // must be views of the same object.
    IKolvexMESEditInvTypes& list = *info->GetNodeInvTypes();
    // Pairs the raw number handed in with the register type expected in the entry. The value 256 +
    // mprt_FilReg guards the range check: cut to eight bits before the check, it would wrongly
    // pass as mprt_FilReg.
    const struct {
        qint32 RegType;
        TMesPointRegType Stored;
    } cases[] = {
        {mprt_LocReg, mprt_LocReg}, {mprt_FilReg, mprt_FilReg}, {mprt_PrbReg, mprt_PrbReg},
        {-1, mprt_Unknown},         {4, mprt_Unknown},          {256 + mprt_FilReg, mprt_Unknown},
    };
    for (const auto& c : cases)
        list.AddInvType(QStringLiteral("BKS"), QStringLiteral("Bore sample"), c.RegType, QStringLiteral("Soil"), 7);
    // An unknown register type does not drop the entry, it is stored as mprt_Unknown. All six
    // entries must therefore exist, and entry i belongs to case i.
    ASSERT_EQ(info->GetNodeInvTypes()->Count(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].RegType);
        const TKClass_MESEditInvType* entry = info->GetNodeInvTypes()->InvType(i);
        EXPECT_EQ(entry->GetInvTypeRegType(), cases[i].Stored);
        EXPECT_EQ(entry->InvType(), QStringLiteral("BKS"));
        EXPECT_EQ(entry->UserClassName(), QStringLiteral("Bore sample"));
        EXPECT_EQ(entry->SampleTypeName(), QStringLiteral("Soil"));
        EXPECT_EQ(entry->SampleTypeNumber(), 7);
    }
}

TEST_F(DataEditNodeInfoTest, TheTypeListNamesItsEntriesAndPicksTheLastUsedOne)
{
    TKOwned<TKClass_DataEditNodeInfo> info = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>();
    TKClass_MESEditInvTypes& types = *info->GetNodeInvTypes();
    QStringList list;
    // BuildList returns the index of the entry to select, so -1 marks an empty list and 0 is a
    // real choice.
    EXPECT_EQ(types.BuildList(list), -1) << "no entry";
    EXPECT_TRUE(list.isEmpty());
    types.AddInvType(QStringLiteral("BRG"), QStringLiteral("Boreholes"), mprt_FilReg, QString(), 0);
    types.AddInvType(QStringLiteral("SMP"), QStringLiteral("Samples"), mprt_PrbReg, QStringLiteral("Soil"), 4);
    types.AddInvType(QStringLiteral("SMP"), QStringLiteral("Samples"), mprt_PrbReg, QStringLiteral("Water"), 5);
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    // Each row holds the stored last type, the stored sample number and the expected index. For
    // "SMP" with 5, entries 1 and 2 share the type and only entry 2 has number 5, so 2 is picked;
    // with 7 neither fits and the choice falls back to 0.
    const struct {
        const char* LastType;
        qint32 LastSample;
        qint32 Picked;
    } rows[] = {
        {"", 0, 0},        // nothing stored: the first entry
        {"brg", 9, 0},     // without sample type the number does not count; case is ignored
        {"SMP", 5, 2},     // among the sample entries the number decides
        {"SMP", 7, 0},     // no sample entry of that number
        {"GONE", 0, 0},
    };
    for (const auto& row : rows) {
        // Both values are written before each BuildList call, because the call reads them anew
        // while the entries stay the same.
        WriteSystemRegistryString(key, QString(), QStringLiteral("LastInvType"), QString::fromLatin1(row.LastType));
        WriteSystemRegistryInteger(key, QString(), QStringLiteral("LastSampleType"), row.LastSample);
        EXPECT_EQ(types.BuildList(list), row.Picked) << row.LastType << " " << row.LastSample;
    }
    // After five calls with the same string list there are still three captions, so BuildList
    // refills it instead of appending. The sample type follows " : " only where the entry has one;
    // "Boreholes" has none.
    EXPECT_EQ(list, (QStringList{QStringLiteral("Boreholes"), QStringLiteral("Samples : Soil"),
                                 QStringLiteral("Samples : Water")}));
}

} // namespace
} // namespace TK_DataEditNodeInfo_test
