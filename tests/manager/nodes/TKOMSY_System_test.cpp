// The system tree on the main window's real tree view: the branches of the root, the named
// lists of object types and data types, the dictionaries with their own copies of the
// registration entries, the library files, the system queries in their folders, the layer
// queries, the method lists over the edit mode and the refreshes of the main-window commands.

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "manager/MainForm.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/manager/nodes/SystemTree_fixture.h"
#include "ui/controls/KolvexSignScripts.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace TKOMSY_System_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Expected captions are taken from the message table by number, so the tests do not depend on the
// wording of a message.
QString M(quint16 id)
{
    return MessageText(id);
}

// Index counts the children loaded so far, so a branch has to be expanded before its children are
// asked for.
template <class T>
T* ChildOf(const TKOM_Elementar& Node, qsizetype Index)
{
    return ObjectAs<T>(Node.ChildNode(Index));
}

// Every command the system nodes may offer, bound to a test window.
const QList<TMethodIdent> kSystemMethods = {
    CWT_SysPass, CWT_OnlineUpdate, CWT_SysSync, CWT_EditUGLConfig, CWT_PendraConfig, CWT_User_Config,
    CWT_KolvexUsersConfig, CWT_SendSysData, CWT_ManagLT, CWT_ExportLT, CWT_Sep3ConvertConfig, CWT_LTProp,
    CWT_DeleteLT, CWT_ObjConvertConfig, CWT_MesvalExtension, CWT_MeasurementDataType, CWT_ImportDT, CWT_ExportDT,
    CWT_MesDatTypDelete, CWT_ExportAllDictionaries, CWT_VOSKDict, CWT_VOSKMitarb, CWT_VOSKAdressen, CWT_SEP3Dict,
    CWT_EditDic, CWT_ExtDicProp, CWT_ExportDic, CWT_DeleteDictionary, CWT_Refresh, CWT_EditSgn, CWT_ImportSig,
    CWT_NewSystemQuery, CWT_CompareSystemQueries, CWT_EditSystemQuery, CWT_KLQPath, CWT_KLQNew, CWT_KLQEdit,
    CWT_KLQDelete, CWT_XMLConfig, CWT_GrainConfiguration, CWT_GrainConfigurationImport, CWT_GoogleConfig,
    CWT_PaperSizes,
};

// Adds two dictionaries and three data types to the system tree of the base fixture. Each differs
// in one property that the nodes react to: a plain and a database dictionary, and an ordinary, a
// fixed and a changeable system data type.
class SystemNodesTest : public SystemTreeTest {
protected:
    void SetUp() override
    {
        SystemTreeTest::SetUp();
        Registration = SystemDictionaryRegistration();
        ASSERT_NE(Registration, nullptr);
        Registration->AddRegistrationItem(Q("ZZLITHO"), Q("Lithology"), false, 0, 0, QString());
        TKClass_DictionaryRegistrationItem* external =
            Registration->AddRegistrationItem(Q("EXTCOL"), Q("Colours"), false, 0, 0, QString());
        // This flag is what sets EXTCOL apart from ZZLITHO. Its node offers the properties command
        // where the other offers editing and export.
        external->SetIsDatabaseDictionary(true);
        Description = KolvexSystemMeasurementDescription();
        // A description that is already installed is used as it is and merely gets the three types
        // added. Only when there is none does the fixture create one, own it and install it, so
        // OwnDescription also records whether TearDown has something to undo.
        if (!Description) {
            OwnDescription = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
            Description = OwnDescription.get();
            InstallKolvexSystemMeasurementDescription(Description);
        }
        using D = TKClass_MeasurementDataType;
        Description->GetDataTypes()->AddDataType(Q("WAT"), Q("Water level"), 0);
        // The last argument is a bit mask built from option positions. The system bit alone makes
        // a type that gets no node, both bits together make one that does, and 0 is an ordinary
        // type.
        Description->GetDataTypes()->AddDataType(Q("SYSA"), Q("Fixed system type"), 1u << D::OptSystem);
        Description->GetDataTypes()->AddDataType(Q("SYSB"), Q("Changeable system type"),
                                                 (1u << D::OptSystem) | (1u << D::OptCanChangeSystem));
    }

    void TearDown() override
    {
        // The global pointer is cleared first and the object is freed last, after the base class
        // has taken down its part. The installed pointer therefore never refers to a freed
        // description. A description that the fixture did not install stays in place.
        if (OwnDescription)
            InstallKolvexSystemMeasurementDescription(nullptr);
        SystemTreeTest::TearDown();
        OwnDescription.reset();
    }

    // Expands the dictionaries branch and searches its children by descriptor, not by caption,
    // since a display name can change. Gives null when no child matches, so callers assert the
    // result before they use it.
    TKOMSY_Dictionary* DictionaryNode(const QString& Descriptor)
    {
        auto& dictionaries = Branch<TKOMSY_Dictionaries>();
        Expand(dictionaries);
        for (qsizetype i = 0; i < dictionaries.Count(); ++i) {
            auto* node = ChildOf<TKOMSY_Dictionary>(dictionaries, i);
            if (node && node->RegistrationItem()->Descriptor() == Descriptor)
                return node;
        }
        return nullptr;
    }

    // Not owned: the registration belongs to the system and is only borrowed for the test.
    TKClass_DictionaryRegistration* Registration = nullptr;
    // Points either to the installed description or to the one in OwnDescription, and is never
    // deleted through this pointer.
    TKClass_MeasurementDescription* Description = nullptr;
    TKOwned<TKClass_MeasurementDescription> OwnDescription;
};

// Needs no tree and no fixture, because the split works on the text alone.
TEST(SystemNodeEntries, NameAndDescriptorAreSplitAsTheListsWriteThem)
{
    struct Row {
        const char* Entry;
        const char* Name;
        const char* Descriptor;
    };
    // The last "[" starts the descriptor, so "Well [old] [PEGEL]" keeps "Well [old]" as its name
    // and "Inner [A[B]" gives "Inner [A" and "B". A tab ends the name and drops the long text
    // behind it, blanks before the bracket are cut off, and an entry without a bracket is all name
    // with an empty descriptor.
    const Row rows[] = {
        {"Borehole [BOHRUNG]", "Borehole", "BOHRUNG"},
        {"Borehole\tlong text [BOHRUNG]", "Borehole", "BOHRUNG"},
        {"Well [old] [PEGEL]", "Well [old]", "PEGEL"},
        {"Trailing blanks    [X1]", "Trailing blanks", "X1"},
        {"Inner [A[B]", "Inner [A", "B"},
        {"No descriptor", "No descriptor", ""},
        {" [EMPTY]", "", "EMPTY"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Entry);
        QString name;
        QString descriptor;
        SplitSystemNodeEntry(Q(row.Entry), name, descriptor);
        EXPECT_EQ(name, Q(row.Name));
        EXPECT_EQ(descriptor, Q(row.Descriptor));
    }
}

TEST_F(SystemNodesTest, RootListsItsBranchesAndLayerQueriesOnlyWithLayerQueryTypes)
{
    TKOMSY_System& root = ExpandedRoot();
    EXPECT_EQ(root.UserClassName(), M(2425));
    // The comparison covers the order as well as the captions, so a branch that moves fails here
    // too.
    EXPECT_EQ(KOMSYCaptions(root), (QStringList{M(1982), M(7065), M(2426), M(2556), M(2557), M(4601), M(3981),
                                                M(5775), M(4906), M(8674)}));
    // The search by class also finds the root itself, and it gives null for a branch that is not
    // there.
    EXPECT_EQ(root.GetSystemClass<TKOMSY_System>(), &root);
    EXPECT_EQ(root.GetSystemClass<TKOMSY_LayerQueries>(), nullptr);

    // A layer-description object type brings the layer queries after the system queries.
    ObjectTypeDefinitions()->AppendObjectType({Q("K1BORLOG"), Q("Layer log"), 0, {}});
    // Appending the type does not change the tree by itself; the root decides on its branches
    // again when it is refreshed.
    root.Refresh(false, false);
    ProcessEvents();
    // M(4084) is the only new caption. It takes the seventh place, between M(4601) and M(3981),
    // and the others keep their order.
    EXPECT_EQ(KOMSYCaptions(root), (QStringList{M(1982), M(7065), M(2426), M(2556), M(2557), M(4601), M(4084),
                                                M(3981), M(5775), M(4906), M(8674)}));
    ASSERT_NE(root.GetSystemClass<TKOMSY_LayerQueries>(), nullptr);
    EXPECT_EQ(root.GetSystemClass<TKOMSY_LayerQueries>()->ClassImageIndex(), 22);
}

TEST_F(SystemNodesTest, ObjectTypesAndDataTypesAreListedByNameWithTheirDescriptors)
{
    auto& types = Branch<TKOMSY_ObjectTypes>();
    Expand(types);
    // The captions come sorted by name, which is why child 1 below is the PEGEL type.
    EXPECT_EQ(KOMSYCaptions(types), (QStringList{Q("bohrung type"), Q("pegel type"), Q("sonde type")}));
    ASSERT_EQ(types.Count(), 3);
    EXPECT_EQ(ChildOf<TKOMSY_ObjectType>(types, 1)->ObjectTypeDesc, Q("PEGEL"));
    EXPECT_EQ(ChildOf<TKOMSY_ObjectType>(types, 1)->DefaultMethod, CWT_LTProp);

    // A system data type that may not be changed has no node; one that may be changed has.
    auto& dataTypes = Branch<TKOMSY_DataTypes>();
    Expand(dataTypes);
    // Only single captions are checked, not the whole list, because a description that was already
    // installed may bring types of its own.
    const QStringList captions = KOMSYCaptions(dataTypes);
    EXPECT_TRUE(captions.contains(Q("Changeable system type")));
    EXPECT_TRUE(captions.contains(Q("Water level")));
    EXPECT_FALSE(captions.contains(Q("Fixed system type")));
    for (qsizetype i = 0; i < dataTypes.Count(); ++i) {
        const auto* node = ChildOf<TKOMSY_DataType>(dataTypes, i);
        // The loop would pass without checking anything if the node were missing; the check for
        // "Water level" above rules that out.
        if (node->DataTypeName == Q("Water level")) {
            EXPECT_EQ(node->DataTypeDesc, Q("WAT"));
            EXPECT_EQ(node->DefaultMethod, CWT_MeasurementDataType);
        }
    }
}

TEST_F(SystemNodesTest, DictionaryNodesHoldTheirOwnCopyOfTheEntry)
{
    TKOMSY_Dictionary* node = DictionaryNode(Q("ZZLITHO"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->UserClassName(), Q("Lithology"));
    const TKClass_DictionaryRegistrationItem* registered = Registration->GetRegistrationItemByDescriptor(Q("ZZLITHO"));
    // The addresses must differ: the node works on a copy, so a change to the registered entry
    // cannot show through it.
    EXPECT_NE(node->RegistrationItem(), registered);
    // The commands of the dictionaries library find the copy through the node.
    EXPECT_EQ(DictionaryNodeEntry(node), node->RegistrationItem());
    EXPECT_FALSE(IsDictionaryListNode(node));
    EXPECT_TRUE(IsDictionaryListNode(&Branch<TKOMSY_Dictionaries>()));
    EXPECT_EQ(DictionaryNodeEntry(&Branch<TKOMSY_Dictionaries>()), nullptr);
    // Changes of the registry reach the node only through a refresh.
    Registration->GetRegistrationItemByDescriptor(Q("ZZLITHO"))->SetDisplayName(Q("Renamed"));
    EXPECT_EQ(node->UserClassName(), Q("Lithology"));
    // Command 66 makes the dictionaries branch read the registry again. The new caption is then
    // looked for in the branch and not in the old node pointer, which is not used after the
    // refresh.
    SendMainWindowCommand(66, 0);
    ProcessEvents();
    EXPECT_TRUE(KOMSYCaptions(Branch<TKOMSY_Dictionaries>()).contains(Q("Renamed")));
}

// The list entry is "Broken [BAD[ONE]". Split at the last "[", it yields the descriptor "ONE", and
// no dictionary is registered under that name.
TEST_F(SystemNodesTest, ADictionaryNameWithoutEntryAbortsTheBranch)
{
    // "[" inside the descriptor: the list entry names another descriptor, which has no entry.
    Registration->AddRegistrationItem(Q("BAD[ONE"), Q("Broken"), false, 0, 0, QString());
    auto& dictionaries = Branch<TKOMSY_Dictionaries>();
    try {
        bool allowed = false;
        // Called directly instead of through the tree view, so that the exception arrives in this
        // catch block.
        dictionaries.ExpandingEvent(allowed);
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), Q("Internal Error: 4A44/091109"));
    }
    // The failure leaves no partly filled branch: the valid entries ZZLITHO and EXTCOL have no
    // nodes either.
    EXPECT_EQ(dictionaries.Count(), 0);
}

TEST_F(SystemNodesTest, OnlyLibraryFilesWithNamesOfAtMostEightCharactersGetNodes)
{
    // The limit counts the name without its extension. ABCDEFGH has eight characters and gets a
    // node, ABCDEFGHI has nine and gets none; SYMBOLS1 and SYMBOLS12 mark the same limit for the
    // symbols. The lower-case extension of short.sga is accepted, and OTHER.TXT belongs to neither
    // branch.
    Touch(SourceFolder() + Q("ABCDEFGH.SGA"));
    Touch(SourceFolder() + Q("ABCDEFGHI.SGA"));
    Touch(SourceFolder() + Q("short.sga"));
    Touch(SourceFolder() + Q("SYMBOLS1.SYA"));
    Touch(SourceFolder() + Q("SYMBOLS12.SYA"));
    Touch(SourceFolder() + Q("OTHER.TXT"));
    auto& signs = Branch<TKOMSY_Signs>();
    Expand(signs);
    EXPECT_EQ(KOMSYCaptions(signs), (QStringList{Q("ABCDEFGH"), Q("short")}));
    const auto* sign = ChildOf<TKOMSY_Sign>(signs, 0);
    ASSERT_NE(sign, nullptr);
    // The node is read through the interface and not through its own class, so this also proves
    // that pattern nodes implement it. The symbol node is checked the same way below.
    const auto* script = dynamic_cast<const IKolvexSignScriptNode*>(sign);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->SignScriptKind(), TSignScriptKind::Pattern);
    EXPECT_EQ(script->SignScriptDescriptor(), Q("ABCDEFGH"));
    // Only the file name is compared, which keeps the check independent of how the folder part is
    // written.
    EXPECT_EQ(QFileInfo(script->SignScriptFileName()).fileName(), Q("ABCDEFGH.SGA"));
    auto& symbols = Branch<TKOMSY_Symbols>();
    Expand(symbols);
    EXPECT_EQ(KOMSYCaptions(symbols), QStringList{Q("SYMBOLS1")});
    EXPECT_EQ(dynamic_cast<const IKolvexSignScriptNode*>(ChildOf<TKOMSY_Symbol>(symbols, 0))->SignScriptKind(),
              TSignScriptKind::Symbol);
}

TEST_F(SystemNodesTest, SystemQueriesLieUnderTheNodeOfTheirFolder)
{
    // Four cases: a query directly in the query folder, one in a subfolder, a user query that gets
    // no node although it lies in the folder, and a system query outside the folder that gets none
    // either.
    Queries.Queries = {{QueryFolder() + Q("Top.kqs"), kqkqt_SysExecute},
                       {QueryFolder() + Q("Sub/Inner.kqs"), kqkqt_SysTemplate},
                       {QueryFolder() + Q("UserOwn.kqs"), kqkqt_User},
                       {TestFolder + Q("elsewhere/Lost.kqs"), kqkqt_SysExecute}};
    auto& systemQueries = Branch<TKOMSY_SystemQueries>();
    Expand(systemQueries);
    // "Sub" is a folder node made from the path of Inner.kqs, and it stands before the query
    // "Top".
    EXPECT_EQ(KOMSYCaptions(systemQueries), (QStringList{Q("Sub"), Q("Top")}));
    auto* folder = ObjectAs<TKOMSY_Folder>(systemQueries.ChildNode(0));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(KOMSYCaptions(*folder), QStringList{Q("Inner")});
    // Only direct children are found, without regard to case.
    TKOMSY_SystemQuery* top = systemQueries.FindQueryByFileName((QueryFolder() + Q("Top.kqs")).toUpper());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->DefaultMethod, CWT_EditSystemQuery);
    // Inner.kqs does have a node, but under the folder "Sub", so the search at the branch itself
    // does not reach it.
    EXPECT_EQ(systemQueries.FindQueryByFileName(QueryFolder() + Q("Sub/Inner.kqs")), nullptr);
}

TEST_F(SystemNodesTest, LayerQueriesOfUserFoldersAreEditableWithoutThePassword)
{
    // Without an object type of this kind the root has no layer queries branch to expand.
    ObjectTypeDefinitions()->AppendObjectType({Q("K1BORLOG"), Q("Layer log"), 0, {}});
    // The folder is written "syslq/" here and "SYSLQ/" in the path of the query. The query still
    // has to count as one of the system folder, so the comparison must ignore case.
    Queries.LayerSystemFolder = TestFolder + Q("syslq/");
    Queries.LayerQueries = {TestFolder + Q("SYSLQ/System.klq"), TestFolder + Q("mine/Own.klq")};
    BindMethods(kSystemMethods);
    SetEditMode(false);
    auto& layerQueries = Branch<TKOMSY_LayerQueries>();
    Expand(layerQueries);
    ASSERT_EQ(KOMSYCaptions(layerQueries), (QStringList{Q("System"), Q("Own")}));
    auto* system = ChildOf<TKOMSY_LayerQuery>(layerQueries, 0);
    auto* own = ChildOf<TKOMSY_LayerQuery>(layerQueries, 1);
    EXPECT_FALSE(system->AllowEdit());
    EXPECT_TRUE(own->AllowEdit());
    // Both nodes offer the same edit command, but its caption follows AllowEdit: M(2430) where the
    // query may not be edited and M(2427) where it may. Deleting is offered for the user's own
    // query only.
    EXPECT_EQ(MethodsOf(*system), (QList<TKOMSYMethod>{{CWT_KLQEdit, 84, M(2430)}}));
    EXPECT_EQ(MethodsOf(*own), (QList<TKOMSYMethod>{{CWT_KLQEdit, 84, M(2427)}, {CWT_KLQDelete, 86, M(4426)}}));
    // The file name is found in spite of its different case, as with the system queries.
    EXPECT_EQ(layerQueries.GetSVQueryByFileName((TestFolder + Q("mine/OWN.KLQ"))), own);
    // Edit mode lifts the restriction on the node that already exists; the tree is not rebuilt in
    // between.
    SetEditMode(true);
    EXPECT_TRUE(system->AllowEdit());
    // A refresh lets the registry search its folders again.
    layerQueries.Refresh(false, false);
    // Exactly one new search: the earlier expansion did not start any, only the refresh did.
    EXPECT_EQ(Queries.NewSearches, 1);
}

TEST_F(SystemNodesTest, MethodListsFollowTheEditMode)
{
    // The files and the query have to be there before the branches are expanded, because the nodes
    // are made at that moment.
    Touch(SourceFolder() + Q("PATTERN1.SGA"));
    Touch(SourceFolder() + Q("SYMBOL1.SYA"));
    Queries.Queries = {{QueryFolder() + Q("Top.kqs"), kqkqt_SysExecute}};
    BindMethods(kSystemMethods);
    TKOMSY_System& root = ExpandedRoot();
    // The casts give the list one common element type. These five branches are expanded because
    // children of theirs are used below; of the others only the branch's own methods are checked.
    for (TKOM_Elementar* branch : {static_cast<TKOM_Elementar*>(root.GetSystemClass<TKOMSY_ObjectTypes>()),
                                   static_cast<TKOM_Elementar*>(root.GetSystemClass<TKOMSY_DataTypes>()),
                                   static_cast<TKOM_Elementar*>(root.GetSystemClass<TKOMSY_Signs>()),
                                   static_cast<TKOM_Elementar*>(root.GetSystemClass<TKOMSY_Symbols>()),
                                   static_cast<TKOM_Elementar*>(root.GetSystemClass<TKOMSY_SystemQueries>())})
        Expand(*branch);
    TKOM_Elementar& objectType = *root.GetSystemClass<TKOMSY_ObjectTypes>()->ChildNode(0);
    TKOM_Elementar* dataType = nullptr;
    auto& dataTypes = *root.GetSystemClass<TKOMSY_DataTypes>();
    // Found by its descriptor and not by its position, since the description may hold further data
    // types.
    for (qsizetype i = 0; i < dataTypes.Count(); ++i) {
        if (ChildOf<TKOMSY_DataType>(dataTypes, i)->DataTypeDesc == Q("WAT"))
            dataType = dataTypes.ChildNode(i);
    }
    ASSERT_NE(dataType, nullptr);
    TKOM_Elementar& sign = *root.GetSystemClass<TKOMSY_Signs>()->ChildNode(0);
    TKOM_Elementar& symbol = *root.GetSystemClass<TKOMSY_Symbols>()->ChildNode(0);
    TKOM_Elementar& systemQuery = *root.GetSystemClass<TKOMSY_SystemQueries>()->ChildNode(1);

    // One node with the methods it must offer outside edit mode (View) and in it (Edit). Name
    // appears only in the failure message, and Node points into the tree and is not owned.
    struct Row {
        const char* Name;
        TKOM_Elementar* Node;
        QList<TKOMSYMethod> View;
        QList<TKOMSYMethod> Edit;
    };
    // The lists are compared with their order, and each entry with its command, number and
    // caption. An object type, for example, offers two methods outside edit mode and four in it:
    // the management command comes before them and the deletion after them. The two type branches
    // offer nothing outside edit mode. At the root the password command gives way to five others
    // once edit mode is on.
    const QList<Row> rows = {
        {"object types", root.GetSystemClass<TKOMSY_ObjectTypes>(), {},
         {{CWT_ManagLT, 38, M(2488)}, {CWT_ExportLT, 116, M(2438)}}},
        {"object type", &objectType, {{CWT_LTProp, 39, M(2494)}, {CWT_ExportLT, 116, M(2438)}},
         {{CWT_ManagLT, 38, M(2492)}, {CWT_LTProp, 39, M(2494)}, {CWT_ExportLT, 116, M(2438)},
          {CWT_DeleteLT, 40, M(1983)}}},
        {"data types", root.GetSystemClass<TKOMSY_DataTypes>(), {},
         {{CWT_MesvalExtension, 78, M(7887)}, {CWT_MeasurementDataType, 35, M(7814)}, {CWT_ImportDT, 134, M(8332)},
          {CWT_ExportDT, 133, M(8330)}}},
        {"data type", dataType, {{CWT_MeasurementDataType, 35, M(6438)}, {CWT_ExportDT, 133, M(8330)}},
         {{CWT_MeasurementDataType, 35, M(6438)}, {CWT_ExportDT, 133, M(8330)}, {CWT_MesDatTypDelete, 111, M(7815)}}},
        {"dictionaries", root.GetSystemClass<TKOMSY_Dictionaries>(), {{CWT_ExportAllDictionaries, 30, M(1883)}},
         {{CWT_ExportAllDictionaries, 30, M(1883)}}},
        {"fill patterns", root.GetSystemClass<TKOMSY_Signs>(), {{CWT_Refresh, -1, M(2378)}},
         {{CWT_Refresh, -1, M(2378)}}},
        {"fill pattern", &sign, {{CWT_EditSgn, 58, M(2430)}},
         {{CWT_EditSgn, 58, M(2427)}, {CWT_ImportSig, 87, M(2303)}}},
        {"symbol", &symbol, {{CWT_EditSgn, 58, M(2430)}}, {{CWT_EditSgn, 58, M(2427)}}},
        {"system queries", root.GetSystemClass<TKOMSY_SystemQueries>(), {{CWT_Refresh, -1, M(2378)}},
         {{CWT_Refresh, -1, M(2378)}, {CWT_NewSystemQuery, 12, M(2341)}, {CWT_CompareSystemQueries, 144, M(5512)}}},
        {"system query", &systemQuery, {{CWT_EditSystemQuery, 8, M(1788)}}, {{CWT_EditSystemQuery, 8, M(2317)}}},
        {"XML configuration", root.GetSystemClass<TKOMSY_XMLConfiguration>(), {{CWT_XMLConfig, 82, M(3981)}},
         {{CWT_XMLConfig, 82, M(3981)}}},
        {"grain-size configuration", root.GetSystemClass<TKOMSY_GrainConfiguration>(),
         {{CWT_GrainConfiguration, 47, M(5775)}},
         {{CWT_GrainConfiguration, 47, M(5775)}, {CWT_GrainConfigurationImport, 115, M(2303)}}},
        {"map view", root.GetSystemClass<TKOMSY_GoogleConfiguration>(), {{CWT_GoogleConfig, 75, M(4906)}},
         {{CWT_GoogleConfig, 75, M(4906)}}},
        {"paper sizes", root.GetSystemClass<TKOMSY_PaperSizes>(), {{CWT_PaperSizes, 141, M(2427)}},
         {{CWT_PaperSizes, 141, M(2427)}}},
        {"root", &root, {{CWT_SysPass, 41, M(2501)}},
         {{CWT_OnlineUpdate, 126, M(5643)}, {CWT_SysSync, 62, M(2567)}, {CWT_User_Config, 28, M(5451)},
          {CWT_KolvexUsersConfig, 89, M(4207)}, {CWT_SendSysData, 56, M(5472)}}},
    };
    // Both passes use the same nodes without a refresh in between, so a node must work out its
    // methods each time it is asked and must not keep them from its creation.
    for (const bool edit : {false, true}) {
        SetEditMode(edit);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.Name) + (edit ? " in edit mode" : " outside edit mode"));
            ASSERT_NE(row.Node, nullptr);
            EXPECT_EQ(MethodsOf(*row.Node), edit ? row.Edit : row.View);
        }
    }
}

TEST_F(SystemNodesTest, MethodListsFollowTheSwitchesOfTheConfiguration)
{
    BindMethods(kSystemMethods);
    TKOMSY_System& root = ExpandedRoot();
    Expand(*root.GetSystemClass<TKOMSY_ObjectTypes>());
    TKOM_Elementar& objectType = *root.GetSystemClass<TKOMSY_ObjectTypes>()->ChildNode(0);
    auto& dictionaries = *root.GetSystemClass<TKOMSY_Dictionaries>();
    // The first text switches on changing system objects and editing the two configurations, the
    // second sets the three network switches.
    RereadIni(Q("SysObjChange=1\r\nEditUGLConfig=1\r\nEditPendraConfig=1\r\n"),
              Q("NetworkVOSK=1\r\nNetworkZUD=1\r\nNetworkDULP=1\r\n"));
    // The four dictionary commands follow the export command, which is offered in any case.
    EXPECT_EQ(MethodsOf(dictionaries),
              (QList<TKOMSYMethod>{{CWT_ExportAllDictionaries, 30, M(1883)}, {CWT_VOSKDict, 71, M(2627)},
                                   {CWT_VOSKMitarb, 89, M(7577)}, {CWT_VOSKAdressen, 90, M(7576)},
                                   {CWT_SEP3Dict, 71, M(7727)}}));
    // Only the last entry is compared; the ones before it are covered by the table of the previous
    // test.
    EXPECT_EQ(MethodsOf(objectType).last(), (TKOMSYMethod{CWT_ObjConvertConfig, 127, M(6112)}));
    // The two configuration commands go between synchronising and the user configuration, which
    // turns the root's five edit-mode commands into seven.
    EXPECT_EQ(MethodsOf(root), (QList<TKOMSYMethod>{{CWT_OnlineUpdate, 126, M(5643)},
                                                    {CWT_SysSync, 62, M(2567)},
                                                    {CWT_EditUGLConfig, 113, M(5853)},
                                                    {CWT_PendraConfig, 122, M(4972)},
                                                    {CWT_User_Config, 28, M(5451)},
                                                    {CWT_KolvexUsersConfig, 89, M(4207)},
                                                    {CWT_SendSysData, 56, M(5472)}}));
    // Without the right to edit it, an existing configuration file is offered for viewing, last.
    Touch(ProgramConfig()->GetConfigSystem()->PendraConfFile());
    // The file was created just before, because the view command depends on its existence. The
    // command and its number are the same as for editing; only the caption changes, from M(4972)
    // to M(4981).
    RereadIni(Q("SysObjChange=0\r\nEditPendraConfig=0\r\n"));
    EXPECT_EQ(MethodsOf(root),
              (QList<TKOMSYMethod>{{CWT_SysPass, 41, M(2501)}, {CWT_PendraConfig, 122, M(4981)}}));
    // After the password: "Change password" first, and the edit mode's commands.
    ProgramConfig()->GetConfigSystem()->FreeLookSysObjects();
    // The rights now come from the unlocking and not from the configuration, where SysObjChange is
    // still 0.
    const QList<TKOMSYMethod> unlocked = MethodsOf(root);
    // first() and last() must not be called on an empty list, so the test has to stop here if
    // there are no methods.
    ASSERT_FALSE(unlocked.isEmpty());
    EXPECT_EQ(unlocked.first(), (TKOMSYMethod{CWT_SysPass, 41, M(2507)}));
    // The password command changes its caption to M(2507); it must not appear a second time under
    // the old one.
    EXPECT_EQ(unlocked.count(TKOMSYMethod{CWT_SysPass, 41, M(2501)}), 0);
    EXPECT_EQ(unlocked.last(), (TKOMSYMethod{CWT_PendraConfig, 122, M(4981)}));
}

TEST_F(SystemNodesTest, DictionariesOfferEditOrViewAndExternalOnesTheirProperties)
{
    BindMethods(kSystemMethods);
    // Set explicitly, because captions, numbers and the delete command all depend on it.
    SetEditMode(false);
    TKOMSY_Dictionary* own = DictionaryNode(Q("ZZLITHO"));
    TKOMSY_Dictionary* external = DictionaryNode(Q("EXTCOL"));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(MethodsOf(*own), (QList<TKOMSYMethod>{{CWT_EditDic, 29, M(2430)}, {CWT_ExportDic, 30, M(2438)}}));
    EXPECT_EQ(own->DefaultMethod, CWT_EditDic);
    // The properties command takes the place of editing, is also the default, and there is no
    // export.
    EXPECT_EQ(MethodsOf(*external), (QList<TKOMSYMethod>{{CWT_ExtDicProp, 29, M(2430)}}));
    EXPECT_EQ(external->DefaultMethod, CWT_ExtDicProp);
    // In edit mode an unused dictionary may also be deleted.
    SetEditMode(true);
    // The edit command stays the same but changes its number from 29 to 27 and its caption from
    // M(2430) to M(2427); deletion is added at the end.
    EXPECT_EQ(MethodsOf(*own), (QList<TKOMSYMethod>{{CWT_EditDic, 27, M(2427)},
                                                    {CWT_ExportDic, 30, M(2438)},
                                                    {CWT_DeleteDictionary, 124, M(4175)}}));
}

TEST_F(SystemNodesTest, CommandSeventyRefreshesDictionariesDataTypesAndObjectTypes)
{
    TKOMSY_System& root = ExpandedRoot();
    // The branches are opened before the new entries are added. Otherwise the expansion itself
    // would read them, and the test would pass without the command doing anything.
    for (TKOM_Elementar* branch : {static_cast<TKOM_Elementar*>(root.GetSystemClass<TKOMSY_ObjectTypes>()),
                                   static_cast<TKOM_Elementar*>(root.GetSystemClass<TKOMSY_DataTypes>()),
                                   static_cast<TKOM_Elementar*>(root.GetSystemClass<TKOMSY_Dictionaries>())})
        Expand(*branch);
    ObjectTypeDefinitions()->AppendObjectType({Q("NEWTYPE"), Q("new type"), 0, {}});
    Description->GetDataTypes()->AddDataType(Q("NEW"), Q("New data type"), 0);
    Registration->AddRegistrationItem(Q("NEWDIC"), Q("New dictionary"), false, 0, 0, QString());
    SendMainWindowCommand(70, 0);
    ProcessEvents();
    // The branches are fetched from the root again and not kept as pointers across the command.
    EXPECT_TRUE(KOMSYCaptions(*root.GetSystemClass<TKOMSY_ObjectTypes>()).contains(Q("new type")));
    EXPECT_TRUE(KOMSYCaptions(*root.GetSystemClass<TKOMSY_DataTypes>()).contains(Q("New data type")));
    EXPECT_TRUE(KOMSYCaptions(*root.GetSystemClass<TKOMSY_Dictionaries>()).contains(Q("New dictionary")));
}

// Command 70, which an install or a deletion of object types sends, brings the layer queries of
// the first type that has them and takes them with the last.
TEST_F(SystemNodesTest, CommandSeventyBringsAndTakesTheLayerQueries)
{
    TKOMSY_System& root = ExpandedRoot();
    // Confirms the starting point, so that the branch found later can only have come with the new
    // type.
    ASSERT_EQ(root.GetSystemClass<TKOMSY_LayerQueries>(), nullptr);
    Expand(*root.GetSystemClass<TKOMSY_ObjectTypes>());
    ObjectTypeDefinitions()->AppendObjectType({Q("K1BORLOG"), Q("Layer log"), 0, {}});
    // Here the root's own list of branches has to change, not just the children of an open branch.
    SendMainWindowCommand(70, 0);
    ProcessEvents();
    EXPECT_EQ(KOMSYCaptions(root), (QStringList{M(1982), M(7065), M(2426), M(2556), M(2557), M(4601), M(4084),
                                                M(3981), M(5775), M(4906), M(8674)}));
    EXPECT_TRUE(KOMSYCaptions(*root.GetSystemClass<TKOMSY_ObjectTypes>()).contains(Q("Layer log")))
        << "the object types stay open, with the new type";
    // K1BORLOG is the only type with layer queries in this test, so it is the first as well as the
    // last one and its removal must take the whole branch away.
    ObjectTypeDefinitions()->RemoveObjectType(Q("K1BORLOG"));
    SendMainWindowCommand(70, 0);
    ProcessEvents();
    EXPECT_EQ(root.GetSystemClass<TKOMSY_LayerQueries>(), nullptr);
}

} // namespace
} // namespace TKOMSY_System_test
