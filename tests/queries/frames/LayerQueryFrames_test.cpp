// The property frames of the layer-query classes, shown through the frame handler and the
// registration table as the layer-query editor shows them, and driven as a user would: names
// (right-trimmed, the tree node renamed), radio groups mapped to their named values, the rules
// that enable controls, id lists with a conversion error, the dictionary pick and code preview
// of the condition frames, the sequence entries, the formula check and the help samples. None
// of them reports a change code.

#include "queries/frames/FRM_SVQ_Calculation.h"
#include "queries/frames/FRM_SVQ_Clausel.h"
#include "queries/frames/FRM_SVQ_ClauselAttributes.h"
#include "queries/frames/FRM_SVQ_ClauselTransition.h"
#include "queries/frames/FRM_SVQ_ClauselTreePos.h"
#include "queries/frames/FRM_SVQ_Folge.h"
#include "queries/frames/FRM_SVQ_FolgeDepth.h"
#include "queries/frames/FRM_SVQ_Geothermic.h"
#include "queries/frames/FRM_SVQ_GroundWater.h"
#include "queries/frames/FRM_SVQ_Layer.h"
#include "queries/frames/FRM_SVQ_LayerSearch.h"
#include "queries/frames/FRM_SVQ_Operation.h"
#include "queries/frames/FRM_SVQ_Paket.h"
#include "queries/frames/FRM_SVQ_PaketGeneral.h"
#include "queries/frames/FRM_SVQ_PaketThickness.h"
#include "queries/frames/FRM_SVQ_ResultParams.h"
#include "queries/frames/FRM_SVQ_Stockwerk.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "core/collections/TStringList.h"
#include "db/project/PJ_Services.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/frames/QueriesFrames.h"
#include "queries/layer/KolvexLayerQueryServices.h"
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
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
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
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace LayerQueryFrames_test {
namespace {

// A layer query whose layer table is "LAYERS" and whose formula check answers with the message
// the test sets, recording the formulas asked.
class TKClass_FrameTestLayerQuery : public TKClass_SVQ_LayerQuery {
    TK_DECLARE_CLASS(TKClass_FrameTestLayerQuery, TKClass_SVQ_LayerQuery)
public:
    QString LayerTabDesc() const override { return u"LAYERS"_s; }
    QString GetLayerDefSyntaxMsg(const QString& Inhalt) override
    {
        // Records the formula before answering, so a test can check exactly which text the frame
        // passed on.
        Asked.append(Inhalt);
        return SyntaxMessage;
    }
    // The answer to the next formula check; a test sets it before clicking the check button.
    QString SyntaxMessage;
    QStringList Asked;

protected:
    // Protected, so instances come from TK_Kolvex::CreateRoot and not from a plain declaration.
    TKClass_FrameTestLayerQuery() = default;
};

// Stands in for the dictionary registration and knows a single dictionary. Asking for another one,
// such as GENES of the field GENESIS, gives null, which is how the tests get a field whose
// dictionary is not loaded.
class TTestDictionaries : public IKolvexDictionaryRegistration {
public:
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor.compare(u"PETRO"_s, Qt::CaseInsensitive) == 0 ? Petro : nullptr;
    }
    // Not owned; the fixture's own Petro holds the dictionary and must outlive the use of this
    // pointer.
    TKClass_Dictionary* Petro = nullptr;
};

// The lookups answer null; the one call of interest here is the code preview, which is recorded
// instead of opening a dialog.
class TRecordingSystemQueries : public IKolvexSystemQueries {
public:
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
    void ShowDlgQueryCode(const QString& DictionaryDesc, const QString& Pattern) override
    {
        // One entry per preview, dictionary and pattern joined by a bar, for example
        // "PETRO|mS,gS".
        Previews << DictionaryDesc + u'|' + Pattern;
    }
    QStringList Previews;
};

void RegisterLayerFrameTestClasses()
{
    RegisterStreamClasses();
    RegisterDictionaryClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterQueriesLayerClasses();
}

// The layer query:
//   conditions   1 "Sand" (PETRO "S"), 2 "Kies" (GENESIS, a field without loaded dictionary)
//   definitions  1 "Sand", 2 "Kies"
//   packets      1 "Sande" (1), 2 "Kiese" (2); sequence 1 "Sand auf Kies"
//   classifications 1 "Alle"; generalisations 1 "Quartär" (2), 2 "Alle Pakete" (0); profile
//   type 1 "Terrassen"; calculation 1 "Summe"; geothermal operation 1 "Entzug"
// over the layer table LAYERS (PETRO "Petrography" with the dictionary PETRO, GENESIS
// "Genesis" with the dictionary GENES, which is not loaded).
class LayerQueryFramesTest : public GraphicsFramesFixture {
protected:
    LayerQueryFramesTest() : GraphicsFramesFixture(&RegisterLayerFrameTestClasses) {}
    // Runs the startup steps of the query frames directly, so that the frame handler finds a frame
    // for each layer-query class.
    void StartFrames() override
    {
        TKStartupSteps steps;
        RegisterQueriesFramesStartupSteps(steps);
        for (const TKStartupStep* step : steps.Steps())
            step->Start();
    }
    // The order matters: interaction, object types and dictionaries are in place before the query
    // is built, because the frames read their fields and dictionaries from them.
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        // From here until the guard is reset, messages to the user are collected in Interaction
        // instead of being shown, and Notices reads them from there.
        FInteraction = std::make_unique<TKInteractionGuard>(Interaction);
        CreateObjectTypeDefinitions();
        auto* structure = ObjectAs<TKClass_TableStructure>(
            ObjectTypeDefinitions()->GetTableStructures()->AddClassToCollection(
                TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(u"LAYERS"_s);
        structure->Description()->SetTab_LanguageID(2);
        // The dictionary has the same name as its field here, while GENESIS below names GENES; a
        // mix-up of field and dictionary would therefore show up with GENESIS.
        structure->FieldDefs()->AddField(u"PETRO"_s, u"C"_s, 80, 0, u"Petrography"_s)->SetField_Dic(u"PETRO"_s);
        structure->FieldDefs()->AddField(u"GENESIS"_s, u"C"_s, 80, 0, u"Genesis"_s)->SetField_Dic(u"GENES"_s);
        Petro = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        Petro->PrepareEmptyDictionary(u"PETRO"_s, u"Petrography"_s, u",()-+"_s, 0, 1);
        Dictionaries.Petro = Petro.get();
        // The previous registrations are kept so that TearDown can put them back for the tests
        // that follow.
        FPreviousDictionaries = InstallKolvexDictionaryRegistration(&Dictionaries);
        FPreviousQueries = InstallKolvexSystemQueries(&SystemQueries);

        // Ownership goes to Keep; Query and the part pointers set below are plain pointers into
        // that object and are valid only as long as it is kept.
        Query = static_cast<TKClass_FrameTestLayerQuery*>(Keep(TK_Kolvex::CreateRoot<TKClass_FrameTestLayerQuery>()));
        // With this object type the condition frame also shows its quantity and FZ panels, which
        // the code tests type into.
        Query->SetObjectTypeDesc(u"ABDBSEP3"_s);
        TKClass_SVQ_Definitions* definitions = Query->Definitions();
        // Numbers follow the order of adding: Sand becomes 1 and Kies 2. The tests rely on this in
        // texts such as "Sand [1]" and in the id lists below.
        Sand = definitions->Clausels()->AddClausel();
        Sand->SetClauselName(u"Sand"_s);
        Sand->SetClauselField(u"PETRO"_s);
        Sand->ClauselDef()->SetSingleDef(u"S"_s);
        Kies = definitions->Clausels()->AddClausel();
        Kies->SetClauselName(u"Kies"_s);
        Kies->SetClauselField(u"GENESIS"_s);
        Layer1 = definitions->Layers()->AddLayer();
        Layer1->SetLayerName(u"Sand"_s);
        Layer1->SetLayerDef(u"$1:"_s);
        Layer2 = definitions->Layers()->AddLayer();
        Layer2->SetLayerName(u"Kies"_s);
        Layer2->SetLayerDef(u"$2:"_s);
        Paket1 = definitions->Pakete()->AddPaket();
        Paket1->SetPaketName(u"Sande"_s);
        // The list holds layer definition numbers, so packet 1 consists of Sand and packet 2 of
        // Kies.
        Paket1->LayerList()->AddID(1);
        Paket2 = definitions->Pakete()->AddPaket();
        Paket2->SetPaketName(u"Kiese"_s);
        Paket2->LayerList()->AddID(2);
        Folge = definitions->Folgen()->AddFolge();
        Folge->SetFolgeName(u"Sand auf Kies"_s);
        TKClass_SVQ_Execute* execute = Query->Execute();
        Classification = execute->Classifications()->AddOperation();
        Classification->SetOperationName(u"Alle"_s);
        Classification->IDs()->AddID(0);
        General1 = execute->Generalisations()->AddOperation();
        General1->SetOperationName(u"Quartär"_s);
        // Covers packet 2 alone, while the second generalisation uses 0 for all packets. The
        // calculation test needs this difference to see its item list change.
        General1->IDs()->AddID(2);
        General2 = execute->Generalisations()->AddOperation();
        General2->SetOperationName(u"Alle Pakete"_s);
        General2->IDs()->AddID(0);
        ProfileType = execute->ProfileTypes()->AddOperation();
        ProfileType->SetOperationName(u"Terrassen"_s);
        Calculation = execute->Calculations()->AddCalculation();
        Calculation->SetCalculationName(u"Summe"_s);
        Geothermic = execute->Geothermics()->AddGeothermic();
        Geothermic->SetGeothermicName(u"Entzug"_s);
    }
    // Undoes SetUp, with the services put back first. The base class takes down its part before
    // the dictionary and the object types are freed, so that whatever it still holds can use them
    // until then.
    void TearDown() override
    {
        // Some tests install callbacks that capture their local variables by reference; these must
        // be gone once the test body has ended.
        InstallSVQ_SearchDictionaryCode({});
        InstallKolvexSystemQueries(FPreviousQueries);
        InstallKolvexDictionaryRegistration(FPreviousDictionaries);
        GraphicsFramesFixture::TearDown();
        Petro.reset();
        FreeObjectTypeDefinitions();
        FInteraction.reset();
    }
    template <class TFrame>
    TFrame* Show(TK_Kolvex* object)
    {
        // Shows an object in its registered frame and returns the first active frame, or null if
        // that frame is not a TFrame. Callers check for null before going on.
        Handler->SetPropertyObject(object);
        ProcessEvents();
        // Drops the change codes that showing itself may have raised, so a later TakeCodes reports
        // just those caused by the test's edits.
        TakeCodes();
        return dynamic_cast<TFrame*>(Handler->ActiveFrames().value(0));
    }
    // The query's tree in the tree view, as the editor shows it.
    void ShowTree()
    {
        // The handler has to be set before the nodes are added. Tests that look up a node by its
        // object call this first.
        Query->SetTreeViewUI_Handler(&TreeHandler);
        Query->TreeViewUI_AddRootClassTree();
        Tree->expandAll();
    }
    // Types a text and then leaves the edit with Tab. The id-list edits report a wrong part on
    // leaving and not while typing, so tests of errors need this second step.
    static void TypeAndLeave(QLineEdit* edit, const QString& text)
    {
        TypeInto(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Clicks with the mouse and does not just set the selection, so the frame reacts as it does
    // for a user, for instance by enabling its buttons.
    static void ClickItem(QTreeWidget* list, int index)
    {
        QTreeWidgetItem* item = list->topLevelItem(index);
        ASSERT_NE(item, nullptr);
        // An item outside the visible part has no clickable rectangle in the viewport, so it is
        // scrolled into view first.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // Reads top-level items in their displayed order, so the result also shows how the list is
    // sorted.
    static QStringList Column(const QTreeWidget* list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts.append(list->topLevelItem(i)->text(column));
        return texts;
    }
    static QStringList Items(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    }
    // Returns the notices of one type as "caption|message" and empties the whole record, including
    // notices of other types. A second call therefore sees only what has come since, and asking
    // for one type discards the others.
    QStringList Notices(TMsgDlgType type)
    {
        QStringList texts;
        for (const auto& notice : std::exchange(Interaction.Notices, {})) {
            if (notice.DlgType == type)
                texts.append(notice.Caption + u'|' + notice.Msg);
        }
        return texts;
    }

    // Declared before the guard that refers to it, so it is also destroyed after the guard.
    TKRecordingInteraction Interaction;
    TTestDictionaries Dictionaries;
    TRecordingSystemQueries SystemQueries;
    // Owns the dictionary that Dictionaries.Petro points to; it is released in TearDown after the
    // registration has been put back.
    TKOwned<TKClass_Dictionary> Petro;
    TKClass_FrameTestLayerQuery* Query = nullptr;
    TKClass_SVQ_Clausel* Sand = nullptr;
    TKClass_SVQ_Clausel* Kies = nullptr;
    TKClass_SVQ_Layer* Layer1 = nullptr;
    TKClass_SVQ_Layer* Layer2 = nullptr;
    TKClass_SVQ_Paket* Paket1 = nullptr;
    TKClass_SVQ_Paket* Paket2 = nullptr;
    TKClass_SVQ_Folge* Folge = nullptr;
    TKClass_SVQ_Operation* Classification = nullptr;
    TKClass_SVQ_Operation* General1 = nullptr;
    TKClass_SVQ_Operation* General2 = nullptr;
    TKClass_SVQ_Operation* ProfileType = nullptr;
    TKClass_SVQ_Calculation* Calculation = nullptr;
    TKClass_SVQ_Geothermic* Geothermic = nullptr;

private:
    // Held through a pointer so that the guard can begin in SetUp and end in TearDown, not with
    // the life of the fixture object.
    std::unique_ptr<TKInteractionGuard> FInteraction;
    IKolvexDictionaryRegistration* FPreviousDictionaries = nullptr;
    IKolvexSystemQueries* FPreviousQueries = nullptr;
};

// Goes through the classes one by one and checks which frame opens, whether it validates by itself
// and that it does not post property changes.
TEST_F(LayerQueryFramesTest, EveryLayerQueryClassOpensItsFrameWhichValidatesAsTheClassAsks)
{
    struct TRow {
        TK_Kolvex* Object;
        const char* Frame;
        bool AutoValid;
    };
    // The last column is the answer expected from AutoClassValid. It is false for the tree
    // position, the groundwater and the result parameters.
    const TRow rows[] = {
        {Sand, "TKFRM_SVQ_Clausel", true},
        {Sand->ClauselTreePos(), "TKFRM_SVQ_ClauselTreePos", false},
        {Sand->ClauselTransition(), "TKFRM_SVQ_ClauselTransition", true},
        {Sand->ClauselAttributes(), "TKFRM_SVQ_ClauselAttributes", true},
        {Layer1, "TKFRM_SVQ_Layer", true},
        {Layer1->LayerSearch(), "TKFRM_SVQ_LayerSearch", true},
        {Layer1->LayerGroundWater(), "TKFRM_SVQ_GroundWater", false},
        {Layer1->LayerResult(), "TKFRM_SVQ_ResultParams", false},
        {Paket1, "TKFRM_SVQ_Paket", true},
        {Paket1->PaketThickness(), "TKFRM_SVQ_PaketThickness", true},
        {Paket1->PaketGeneral(), "TKFRM_SVQ_PaketGeneral", true},
        {Paket1->PaketStockwerk(), "TKFRM_SVQ_Stockwerk", true},
        {Folge, "TKFRM_SVQ_Folge", true},
        {Folge->FolgeDepth(), "TKFRM_SVQ_FolgeDepth", true},
        {Classification, "TKFRM_SVQ_Operation", true},
        {Calculation, "TKFRM_SVQ_Calculation", true},
        {Geothermic, "TKFRM_SVQ_Geothermic", true},
    };
    for (const TRow& row : rows) {
        ASSERT_NE(row.Object, nullptr) << row.Frame;
        // Asks for the common base class, so the cast succeeds for each kind of frame; the exact
        // type is then checked by its class name.
        auto* frame = Show<TK3PropertyFrame>(row.Object);
        ASSERT_NE(frame, nullptr) << row.Frame << " is registered for " << row.Object->ClassName().toStdString();
        EXPECT_EQ(frame->FrameClassType()->ClassName(), QString::fromLatin1(row.Frame));
        EXPECT_EQ(frame->AutoClassValid(), row.AutoValid) << row.Frame;
        EXPECT_FALSE(frame->PostPropertyChange()) << row.Frame;
    }
    // The frame shows the object's own validation: a packet without layer definitions.
    Paket2->LayerList()->FreeAll();
    // Shown again because the loop has moved on to other objects. The same frame must then follow
    // the packet: invalid with an empty layer list, valid as soon as layer 2 is back.
    auto* frame = Show<TKFRM_SVQ_Paket>(Paket2);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->FrameIsValid(false));
    Paket2->LayerList()->AddID(2);
    EXPECT_TRUE(frame->FrameIsValid(false));
}

TEST_F(LayerQueryFramesTest, UnboundFramesShowTheirHelpSamplesAndIgnoreEdits)
{
    // The help pictures show frames without an object.
    for (const char* name :
         {"TKFRM_SVQ_Clausel", "TKFRM_SVQ_ClauselTreePos", "TKFRM_SVQ_ClauselTransition", "TKFRM_SVQ_ClauselAttributes",
          "TKFRM_SVQ_Layer", "TKFRM_SVQ_LayerSearch", "TKFRM_SVQ_GroundWater", "TKFRM_SVQ_ResultParams",
          "TKFRM_SVQ_Paket", "TKFRM_SVQ_PaketThickness", "TKFRM_SVQ_PaketGeneral", "TKFRM_SVQ_Stockwerk",
          "TKFRM_SVQ_Folge", "TKFRM_SVQ_FolgeDepth", "TKFRM_SVQ_Operation", "TKFRM_SVQ_Calculation",
          "TKFRM_SVQ_Geothermic"}) {
        TK3PropertyFrameClass frameClass = FindFrameClassByName(QString::fromLatin1(name));
        ASSERT_NE(frameClass, nullptr) << name;
        // The frame gets the window as its parent but is owned here, so it is destroyed before the
        // next one is made.
        std::unique_ptr<TK3PropertyFrame> frame(frameClass->Create(Window.get()));
        ASSERT_NE(frame, nullptr) << name;
        frame->SetupEdits();
        frame->SetHelpCtrlClassMode(1);
        // Clicks each button and types into each line edit with no object bound. The handlers must
        // cope with that: no crash, no notice and no change code.
        for (QAbstractButton* button : frame->findChildren<QAbstractButton*>())
            button->click();
        for (QLineEdit* edit : frame->findChildren<QLineEdit*>())
            TypeInto(edit, u"1"_s);
    }
    EXPECT_TRUE(Interaction.Notices.isEmpty());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LayerQueryFramesTest, NameEditsStoreTheRightTrimmedNameAndRenameTheNodeWithoutChangeCode)
{
    ShowTree();
    struct TRow {
        TK_Kolvex* Object;
        std::function<QString()> Name;
    };
    // The names are read through functions because they are needed after the edit, and each class
    // has its own getter.
    const TRow rows[] = {
        {Sand, [this] { return Sand->ClauselName(); }},
        {Layer1, [this] { return Layer1->LayerName(); }},
        {Paket1, [this] { return Paket1->PaketName(); }},
        {Folge, [this] { return Folge->FolgeName(); }},
        {ProfileType, [this] { return ProfileType->OperationName(); }},
        {Calculation, [this] { return Calculation->CalculationName(); }},
        {Geothermic, [this] { return Geothermic->GeothermicName(); }},
    };
    for (const TRow& row : rows) {
        const std::string name = row.Object->ClassName().toStdString();
        auto* frame = Show<TK3PropertyFrame>(row.Object);
        ASSERT_NE(frame, nullptr) << name;
        auto* edit = frame->findChild<TKolvexEdit*>(u"EDName"_s);
        ASSERT_NE(edit, nullptr) << name;
        // Blanks on both sides show which are cut: "  Neu  " is stored as "  Neu", with the
        // leading ones kept.
        TypeInto(edit, u"  Neu  "_s);
        EXPECT_EQ(row.Name(), u"  Neu"_s) << name;
        // Finding the node needs the tree built by ShowTree. Its text must match UserClassName,
        // which contains the new name.
        TKolvexTreeNode* node = Tree->SearchNodeByData(row.Object, false);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->Text(), row.Object->UserClassName()) << name;
        EXPECT_TRUE(node->Text().contains(u"  Neu"_s)) << name;
        EXPECT_TRUE(TakeCodes().isEmpty()) << name;
    }
}

TEST_F(LayerQueryFramesTest, ConditionFieldCodesAndTheDictionaryAids)
{
    auto* frame = Show<TKFRM_SVQ_Clausel>(Sand);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBName->text(), u"Name:"_s);
    // An entry consists of the caption and the field name in brackets. The frame finds the current
    // field by the bracketed part, so PETRO gives index 0.
    EXPECT_EQ(Items(frame->CBField), (QStringList{u"Petrography [PETRO]"_s, u"Genesis [GENESIS]"_s}));
    EXPECT_EQ(frame->CBField->currentIndex(), 0) << "the entry whose bracketed part is the field";
    EXPECT_EQ(frame->Codes.EDCodes->Text(), u"S"_s);
    EXPECT_TRUE(frame->GBQuant->isVisible());
    EXPECT_EQ(frame->GBCodes->title(), MessageText(4086) + u' ' + MessageText(4096));
    frame->CBField->setCurrentIndex(1);
    EXPECT_EQ(Sand->ClauselField(), u"GENESIS"_s);
    // Back to PETRO, because the dictionary steps below need the field whose dictionary is loaded.
    frame->CBField->setCurrentIndex(0);
    // The outer blanks are cut and the inner one stays: " S%, G " is stored as "S%, G".
    TypeInto(frame->Codes.EDCodes, u" S%, G "_s);
    TypeInto(frame->Codes.EDQuant, u" 2 "_s);
    TypeInto(frame->Codes.EDFZ, u"!"_s);
    EXPECT_EQ(Sand->ClauselDef()->SingleDef(), u"S%, G"_s);
    EXPECT_EQ(Sand->ClauselDef()->SingleQuant(), u"2"_s);
    EXPECT_EQ(Sand->ClauselDef()->SingleFZ(), u"!"_s);

    // F2 picks codes from the field's dictionary: they follow the text after ",".
    QStringList asked;
    // Replaces the dictionary dialog. It notes which dictionary and codes it was asked with, hands
    // back two codes and returns true, meaning that the user made a choice.
    InstallSVQ_SearchDictionaryCode([&](TKClass_Dictionary* dictionary, const QString& codes, QString& result) {
        asked << (dictionary == Petro.get() ? u"PETRO"_s : u"other"_s) + u'|' + codes;
        result = u"mS,gS"_s;
        return true;
    });
    // The key goes to the code edit, so that edit gets the focus first.
    frame->Codes.EDCodes->setFocus();
    QTest::keyClick(frame->Codes.EDCodes, Qt::Key_F2);
    EXPECT_EQ(asked, QStringList{u"PETRO|S%, G"_s});
    // The picked codes are added to the text already there: "S%, G" and "mS,gS" become "S%,
    // G,mS,gS".
    EXPECT_EQ(Sand->ClauselDef()->SingleDef(), u"S%, G,mS,gS"_s);
    // Into an empty edit the codes alone, through the button.
    TypeInto(frame->Codes.EDCodes, QString());
    frame->Codes.SBDict->click();
    EXPECT_EQ(frame->Codes.EDCodes->Text(), u"mS,gS"_s);
    // F3 previews the codes the text finds.
    QTest::keyClick(frame->Codes.EDCodes, Qt::Key_F3);
    EXPECT_EQ(SystemQueries.Previews, QStringList{u"PETRO|mS,gS"_s});
    EXPECT_TRUE(Interaction.Notices.isEmpty());

    // Without a loaded dictionary both say so and nothing changes.
    auto* other = Show<TKFRM_SVQ_Clausel>(Kies);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->CBField->currentIndex(), 1);
    TypeInto(other->Codes.EDCodes, u"fl"_s);
    // Cleared so that the check below proves the search callback was not called again.
    asked.clear();
    QTest::keyClick(other->Codes.EDCodes, Qt::Key_F2);
    QTest::keyClick(other->Codes.EDCodes, Qt::Key_F3);
    // One notice for each of the two keys; both carry the same caption and text.
    const QString none = MessageText(4084) + u'|' + MessageText(2737);
    EXPECT_EQ(Notices(mtInformation), (QStringList{none, none}));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(Kies->ClauselDef()->SingleDef(), u"fl"_s);
    // Still the one preview from the first condition; F3 without a dictionary adds none.
    EXPECT_EQ(SystemQueries.Previews.size(), 1);

    // Fills the controls with sample texts for the help pictures. The condition is still bound at
    // this point, so its name is checked to be unchanged.
    other->SetHelpCtrlClassMode(1);
    EXPECT_EQ(other->EDName->Text(), u"Sand"_s);
    EXPECT_EQ(other->CBField->currentText(), u"Petro"_s);
    EXPECT_EQ(other->Codes.EDCodes->Text(), u"S%"_s);
    EXPECT_EQ(Kies->ClauselName(), u"Kies"_s) << "samples are not stored";
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LayerQueryFramesTest, ObjectTypesWithoutCodedLayersShowOnlyTheCodesPanel)
{
    for (const char* type : {"ABDBVOSK", "AWTHXVN", "WRUISAG", "ABDBSEP3"}) {
        // True for the first three types, which show the codes alone; ABDBSEP3 is the
        // counter-example with all three panels.
        const bool plain = qstrcmp(type, "ABDBSEP3") != 0;
        Query->SetObjectTypeDesc(QString::fromLatin1(type));
        // The object stays the same and only the query's type changes, so the frame is unbound
        // first to make Show set it up afresh.
        Handler->SetPropertyObject(nullptr);
        auto* frame = Show<TKFRM_SVQ_Clausel>(Sand);
        ASSERT_NE(frame, nullptr) << type;
        EXPECT_EQ(frame->GBQuant->isVisible(), !plain) << type;
        EXPECT_EQ(frame->GBFZ->isVisible(), !plain) << type;
        EXPECT_TRUE(frame->GBCodes->isVisible()) << type;
        // The title changes with the type as well: its second part is message 9113 without coded
        // layers and 4096 with them.
        EXPECT_EQ(frame->GBCodes->title(), MessageText(4086) + u' ' + MessageText(plain ? 9113 : 4096)) << type;
    }
}

TEST_F(LayerQueryFramesTest, TreePositionTransitionAndAttributeChoicesAndTheirCodeEdits)
{
    auto* position = Show<TKFRM_SVQ_ClauselTreePos>(Sand->ClauselTreePos());
    ASSERT_NE(position, nullptr);
    // The chosen option is also marked by a bold label; the label of the other option must not be
    // bold.
    position->RBAttr->click();
    EXPECT_EQ(Sand->ClauselTreePos()->ClauselTree(), qcpt_attr);
    EXPECT_TRUE(position->LBAttributed->font().bold());
    EXPECT_FALSE(position->LBDescription->font().bold());
    position->RBMain->click();
    EXPECT_EQ(Sand->ClauselTreePos()->ClauselTree(), qcpt_main);
    // The samples check another option than the stored one, and the stored qcpt_main must survive
    // that.
    position->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(position->RBEgal->isChecked());
    EXPECT_EQ(Sand->ClauselTreePos()->ClauselTree(), qcpt_main);

    // Transitions: the code edits and the only/excluded choice need "may" or "must" and a kind.
    TKClass_SVQ_ClauselTransition* transition = Sand->ClauselTransition();
    auto* group = Show<TKFRM_SVQ_ClauselTransition>(transition);
    ASSERT_NE(group, nullptr);
    struct TTransitionRow {
        TKolvexRadioButton* Button;
        TSVQ_CodePosMain Value;
        bool Transition;
        bool Sequence;
        bool Enabled;
    };
    // The edits are enabled when the option is "can" or "must" and at least one of the two boxes
    // is checked. So "can" with neither box stays disabled, "can" with transition is enabled, and
    // "egal" with both boxes is still disabled.
    const TTransitionRow transitions[] = {
        {group->RBEgal, qcpm_egal, true, true, false},   {group->RBAllein, qcpm_allein, true, false, false},
        {group->RBCan, qcpm_can, false, false, false},   {group->RBCan, qcpm_can, true, false, true},
        {group->RBMust, qcpm_must, false, true, true},  {group->RBMust, qcpm_must, false, false, false},
    };
    for (const TTransitionRow& row : transitions) {
        row.Button->click();
        // Both boxes are set to the row's state and not toggled, so a row does not depend on the
        // one before it.
        group->CBTransition->setChecked(row.Transition);
        group->CBSequence->setChecked(row.Sequence);
        EXPECT_EQ(transition->ClauselMain(), row.Value);
        EXPECT_EQ(transition->AllowTransition(), row.Transition);
        EXPECT_EQ(transition->AllowSequence(), row.Sequence);
        const std::string at = row.Button->objectName().toStdString();
        EXPECT_EQ(group->MustEdits.EDCodes->isEnabled(), row.Enabled) << at;
        EXPECT_EQ(group->OEEdits.EDFZ->isEnabled(), row.Enabled) << at;
        EXPECT_EQ(group->RBExcl->isEnabled(), row.Enabled) << at;
    }
    // The last row left both boxes unchecked. Choosing "can" and checking the sequence enables the
    // group again, so that the click on "excluded" takes effect.
    group->RBCan->click();
    group->CBSequence->click();
    group->RBExcl->click();
    TypeInto(group->MustEdits.EDCodes, u" %G,%X "_s);
    TypeInto(group->OEEdits.EDCodes, u"u"_s);
    EXPECT_EQ(transition->ClauselMainOE(), qcp_excl);
    EXPECT_EQ(transition->ClauselMainMust()->SingleDef(), u"%G,%X"_s);
    EXPECT_EQ(transition->ClauselMainOEDef()->SingleDef(), u"u"_s);
    group->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(group->RBCan->isChecked());
    EXPECT_TRUE(group->RBOnly->isChecked());
    EXPECT_EQ(group->MustEdits.EDCodes->Text(), u"%G,%X,%C"_s);
    // The samples check "only" on screen, while the stored value stays "excluded".
    EXPECT_EQ(transition->ClauselMainOE(), qcp_excl);

    // Attributes: the code edits need "may" or "must have attributes".
    TKClass_SVQ_ClauselAttributes* attributes = Sand->ClauselAttributes();
    auto* attr = Show<TKFRM_SVQ_ClauselAttributes>(attributes);
    ASSERT_NE(attr, nullptr);
    // Ends with "must", which leaves the code edits and the only/excluded choice enabled for the
    // steps after the loop.
    const std::pair<TKolvexRadioButton*, TSVQ_CodePosAttr> choices[] = {
        {attr->RBOhne, qcpa_ohne}, {attr->RBCan, qcpa_can}, {attr->RBEgal, qcpa_egal}, {attr->RBMust, qcpa_must}};
    for (const auto& [button, value] : choices) {
        button->click();
        EXPECT_EQ(attributes->ClauselAttr(), value);
        // Here the option alone decides; unlike transitions, attributes have no extra kind that
        // must be checked.
        const bool enabled = value == qcpa_can || value == qcpa_must;
        EXPECT_EQ(attr->MustEdits.EDCodes->isEnabled(), enabled) << int(value);
        EXPECT_EQ(attr->RBOnly->isEnabled(), enabled) << int(value);
    }
    attr->RBExcl->click();
    TypeInto(attr->OEEdits.EDCodes, u" h "_s);
    EXPECT_EQ(attributes->ClauselAttrOE(), qcp_excl);
    EXPECT_EQ(attributes->ClauselAttrOEDef()->SingleDef(), u"h"_s);
    // The code edits of the parts pick from the condition's field dictionary.
    InstallSVQ_SearchDictionaryCode([](TKClass_Dictionary*, const QString&, QString& result) {
        result = u"t"_s;
        return true;
    });
    // The stored "h" gets the picked "t" after a comma, the same joining as in the condition's own
    // code edit.
    QTest::keyClick(attr->OEEdits.EDCodes, Qt::Key_F2);
    EXPECT_EQ(attributes->ClauselAttrOEDef()->SingleDef(), u"h,t"_s);
    attr->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(attr->RBCan->isChecked());
    EXPECT_TRUE(attr->RBOnly->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LayerQueryFramesTest, LayerSearchMapsItsOptionsToTheNamedValuesAndEnablesTheSubLayerPanel)
{
    TKClass_SVQ_LayerSearch* search = Layer1->LayerSearch();
    auto* frame = Show<TKFRM_SVQ_LayerSearch>(search);
    ASSERT_NE(frame, nullptr);
    // The second option on screen is the one for main layers only.
    frame->RBMainOnly->click();
    EXPECT_EQ(search->LayerSearch(), qls_mainonly);
    // The sub-layer panel is usable for main layers and is locked when only sub-layers are
    // searched, because a sub-layer has no such condition there.
    EXPECT_TRUE(frame->GBSub->isEnabled());
    frame->RBSubOnly->click();
    EXPECT_EQ(search->LayerSearch(), qls_subonly);
    EXPECT_FALSE(frame->GBSub->isEnabled());
    // The button itself was not disabled. isEnabled also answers false when a parent, here the
    // panel, is disabled.
    EXPECT_FALSE(frame->RBSubCan->isEnabled());
    frame->RBEgal->click();
    EXPECT_EQ(search->LayerSearch(), qls_egal);

    const std::pair<TKolvexRadioButton*, TSVQ_LayerSub> subs[] = {{frame->RBSubMust, qsu_must},
                                                                  {frame->RBSubEgal, qsu_egal},
                                                                  {frame->RBSubCan, qsu_can},
                                                                  {frame->RBSubOhne, qsu_ohne}};
    for (const auto& [button, value] : subs) {
        button->click();
        EXPECT_EQ(search->LayerSub(), value);
        // The id edits and the only/excluded choice need "can" or "must". The loop ends on "ohne",
        // so they are disabled when it is done.
        const bool ids = value == qsu_can || value == qsu_must;
        EXPECT_EQ(frame->EDSubMust->isEnabled(), ids) << int(value);
        EXPECT_EQ(frame->EDSubOEDef->isEnabled(), ids) << int(value);
        EXPECT_EQ(frame->RBExcl->isEnabled(), ids) << int(value);
    }
    // "Can" would enable the id edits, but searching sub-layers only then locks the panel around
    // them.
    frame->RBSubCan->click();
    frame->RBSubOnly->click();
    EXPECT_FALSE(frame->EDSubMust->isEnabled()) << "the whole panel, whatever the sub-layer option";
    // Unlocks the panel again. "Can" is still the chosen sub-layer option, so "excluded" can be
    // clicked at once.
    frame->RBEgal->click();
    frame->RBExcl->click();
    EXPECT_EQ(search->LayerSubOE(), qsu_excl);
    // Ids are stored as typed, empty parts dropped.
    TypeInto(frame->EDSubMust, u" 2, 1 ,,"_s);
    EXPECT_EQ(search->LayerSubMust()->GetSeparatedIDs(u','), u"2,1"_s);
    // A part that is no number: the ids before it stay; the error is shown when the user
    // leaves the edit, which then shows the ids stored.
    TypeInto(frame->EDSubOEDef, u"2,x,1"_s);
    EXPECT_EQ(search->LayerSubOEDef()->GetSeparatedIDs(u','), u"2"_s);
    EXPECT_TRUE(Interaction.Notices.isEmpty()) << "nothing while typing";
    // Tab triggers the check on leaving: the edit changes from "2,x,1" to the stored "2" and one
    // error is reported.
    QTest::keyClick(frame->EDSubOEDef, Qt::Key_Tab);
    EXPECT_EQ(search->LayerSubOEDef()->GetSeparatedIDs(u','), u"2"_s);
    EXPECT_EQ(frame->EDSubOEDef->Text(), u"2"_s);
    EXPECT_EQ(frame->EDSubMust->Text(), u" 2, 1 ,,"_s) << "a correct list stays as typed";
    const QStringList errors = Notices(mtError);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(u"'x'"_s)) << errors.at(0).toStdString();

    // The layer definitions, sorted by the clicked column.
    EXPECT_EQ(frame->LVLayers->headerItem()->text(0), u"Layer classification"_s);
    EXPECT_EQ(Column(frame->LVLayers, 0), (QStringList{u"Sand"_s, u"Kies"_s}));
    EXPECT_EQ(Column(frame->LVLayers, 1), (QStringList{u"1"_s, u"2"_s}));
    QHeaderView* header = frame->LVLayers->header();
    // Five pixels into the header section is a click on the column title. The first one sorts by
    // name, which puts Kies before Sand.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(Column(frame->LVLayers, 0), (QStringList{u"Kies"_s, u"Sand"_s}));
    // Sorting by the number column brings back 1 and 2, and with them Sand before Kies.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(Column(frame->LVLayers, 0), (QStringList{u"Sand"_s, u"Kies"_s}));

    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->RBEgal->isChecked());
    EXPECT_TRUE(frame->RBSubEgal->isChecked());
    // The samples show "egal", while the value stored by the last click is still "can".
    EXPECT_EQ(search->LayerSub(), qsu_can);
}

TEST_F(LayerQueryFramesTest, GroundWaterOffersTheLevelCrossingOnlyToSequences)
{
    auto* frame = Show<TKFRM_SVQ_GroundWater>(Layer1->LayerGroundWater());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBWater->text(), MessageText(4384) + u':');
    // isVisible depends on the parents too, so this holds only because the frame is really shown
    // in the window.
    EXPECT_TRUE(frame->RBOben->isVisible());
    EXPECT_FALSE(frame->RBZwischen->isVisible());
    EXPECT_EQ(frame->RBOben->text(),
              u"Only Layers that have a lower boundary above (>=) the groundwater level"_s);
    frame->RBUnten->click();
    EXPECT_EQ(Layer1->LayerGroundWater()->LayerWasser(), qlw_unten);
    frame->SetHelpCtrlClassMode(1);
    // The help picture offers the crossing option although the frame is bound to a layer, and the
    // stored value is left alone.
    EXPECT_TRUE(frame->RBZwischen->isVisible());
    EXPECT_TRUE(frame->RBEgal->isChecked());
    EXPECT_EQ(Layer1->LayerGroundWater()->LayerWasser(), qlw_unten);

    // The same frame class serves layers and sequences. With a sequence's object it takes another
    // heading and offers the crossing option.
    auto* sequence = Show<TKFRM_SVQ_GroundWater>(Folge->FolgeGroundWater());
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->LBWater->text(), MessageText(4533) + u':');
    EXPECT_TRUE(sequence->RBZwischen->isVisible());
    EXPECT_TRUE(sequence->RBZwischen->text().contains(u"Layer packet sequence"_s));
    sequence->RBZwischen->click();
    EXPECT_EQ(Folge->FolgeGroundWater()->LayerWasser(), qlw_zwischen);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LayerQueryFramesTest, SequenceEntriesRefuseTheLastEntryAgain)
{
    // No packet has the number 9. The entry is still listed, under the text of message 4500, so
    // that the user can see and delete it.
    Folge->PaketList()->AddID(9);
    auto* frame = Show<TKFRM_SVQ_Folge>(Folge);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Column(frame->LVEntries, 0), QStringList{MessageText(4500)}) << "an unknown packet";
    EXPECT_EQ(Column(frame->LVPakete, 0), (QStringList{u"Sande"_s, u"Kiese"_s}));
    EXPECT_FALSE(frame->SBAdd->isEnabled()) << "no packet chosen";
    EXPECT_FALSE(frame->SBDelete->isEnabled()) << "no entry chosen";
    ClickItem(frame->LVEntries, 0);
    // Deleting is enabled by choosing an entry; a click on a disabled button would do nothing.
    ASSERT_TRUE(frame->SBDelete->isEnabled());
    frame->SBDelete->click();
    EXPECT_EQ(Folge->PaketList()->Count(), 0);

    ClickItem(frame->LVPakete, 0);
    ASSERT_TRUE(frame->SBAdd->isEnabled());
    // Steps of the list from here: 1, then the same packet is refused, the indirect entry gives
    // 1,0 and is refused a second time, packet 1 gives 1,0,1 and packet 2 gives 1,0,1,2.
    frame->SBAdd->click();
    EXPECT_EQ(Folge->PaketList()->GetSeparatedIDs(u','), u"1"_s);
    frame->SBAdd->click();
    // Reading the notices also empties them, so the next check counts just the warning for the
    // indirect entry.
    EXPECT_EQ(Notices(mtWarning), QStringList{MessageText(1635) + u'|' + MessageText(4506)});
    EXPECT_EQ(Folge->PaketList()->GetSeparatedIDs(u','), u"1"_s);
    frame->SBAddIndirect->click();
    frame->SBAddIndirect->click();
    EXPECT_EQ(Notices(mtWarning).size(), 1) << "two indirect entries in a row";
    // The packet chosen before is still selected, so no new click is needed to add it again.
    frame->SBAdd->click();
    ClickItem(frame->LVPakete, 1);
    frame->SBAdd->click();
    EXPECT_EQ(Folge->PaketList()->GetSeparatedIDs(u','), u"1,0,1,2"_s) << "after another entry it is allowed";
    // An indirect entry is stored as 0 and shown with the text of message 4501.
    EXPECT_EQ(Column(frame->LVEntries, 0), (QStringList{u"Sande"_s, MessageText(4501), u"Sande"_s, u"Kiese"_s}));
    EXPECT_EQ(Column(frame->LVEntries, 1), (QStringList{u"1"_s, u"0"_s, u"1"_s, u"2"_s}));
    ClickItem(frame->LVEntries, 1);
    frame->SBDelete->click();
    // Removing the 0 brings the two entries for packet 1 together. Neighbours that are equal are
    // refused on adding, not after a deletion.
    EXPECT_EQ(Folge->PaketList()->GetSeparatedIDs(u','), u"1,1,2"_s);
    EXPECT_TRUE(Interaction.Notices.isEmpty());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LayerQueryFramesTest, LayerFormulaFieldInsertionAndSyntaxCheck)
{
    auto* frame = Show<TKFRM_SVQ_Layer>(Layer1);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBFormula->text(), u"Condition:"_s);
    EXPECT_EQ(frame->LVClausels->headerItem()->text(0), u"Single conditions"_s);
    EXPECT_EQ(Column(frame->LVClausels, 0), (QStringList{u"Sand"_s, u"Kies"_s}));
    frame->MEFormula->setFocus();
    // With the whole text selected, typing replaces the old formula instead of adding to it.
    frame->MEFormula->selectAll();
    QTest::keyClicks(frame->MEFormula, u" $1: AND "_s);
    // Stored without the outer blanks. The edit itself keeps the typed trailing blank, which
    // separates the field inserted next.
    EXPECT_EQ(Layer1->LayerDef(), u"$1: AND"_s);

    // A double-click on a field inserts it at the cursor.
    frame->TVFields->clear();
    TKolvexTreeNode* table = frame->TVFields->AddChild(nullptr, u"Layers"_s);
    frame->TVFields->AddChild(table, u"Petrography [PETRO]"_s);
    frame->TVFields->expandAll();
    QTreeWidgetItem* field = table->child(0);
    const QPoint at = frame->TVFields->visualItemRect(field).center();
    // The double click follows a normal click on the same spot, as it would with a real mouse.
    QTest::mouseClick(frame->TVFields->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(frame->TVFields->viewport(), Qt::LeftButton, {}, at);
    // Only the bracketed part of the entry goes into the formula, between dollar signs:
    // "Petrography [PETRO]" becomes $PETRO$.
    EXPECT_EQ(Layer1->LayerDef(), u"$1: AND $PETRO$"_s);

    frame->SBCheck->click();
    // The check passes the formula as it is stored, trimmed and with the inserted field.
    EXPECT_EQ(Query->Asked, QStringList{u"$1: AND $PETRO$"_s});
    EXPECT_EQ(Notices(mtInformation), QStringList{MessageText(1635) + u'|' + u"No syntax errors found."_s});
    // A message from the query is shown as it is, as a warning this time and no longer as
    // information.
    Query->SyntaxMessage = u"The formula does not calculate."_s;
    frame->SBCheck->click();
    EXPECT_EQ(Notices(mtWarning), QStringList{MessageText(1635) + u'|' + u"The formula does not calculate."_s});
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LayerQueryFramesTest, ThicknessDepthAndCombinationEnableTheirValuesWithTheirOption)
{
    TKClass_SVQ_PaketThickness* thickness = Paket1->PaketThickness();
    auto* frame = Show<TKFRM_SVQ_PaketThickness>(thickness);
    ASSERT_NE(frame, nullptr);
    // The limits and the including/excluding choice belong to the fixed thickness and are locked
    // until that option is chosen.
    EXPECT_FALSE(frame->EDMin->isEnabled());
    EXPECT_FALSE(frame->RBIncluding->isEnabled());
    frame->RBFixed->click();
    EXPECT_TRUE(thickness->LegeMaechtFest());
    EXPECT_TRUE(frame->EDMax->isEnabled());
    TypeInto(frame->EDMin, u"0.5"_s);
    TypeInto(frame->EDMax, u"12"_s);
    // Both directions are clicked, so each stored value is the result of a click and not of the
    // starting state.
    frame->RBExcluding->click();
    EXPECT_DOUBLE_EQ(thickness->MinMaecht(), 0.5);
    EXPECT_DOUBLE_EQ(thickness->MaxMaecht(), 12.0);
    EXPECT_FALSE(thickness->MaechtIncZw());
    frame->RBIncluding->click();
    EXPECT_TRUE(thickness->MaechtIncZw());
    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->RBFree->isChecked());
    // The sample of 9999 appears in the edit, while the object keeps the 12 typed before.
    EXPECT_DOUBLE_EQ(frame->EDMax->Value(), 9999.0);
    EXPECT_DOUBLE_EQ(thickness->MaxMaecht(), 12.0);

    TKClass_SVQ_FolgeDepth* depth = Folge->FolgeDepth();
    auto* depthFrame = Show<TKFRM_SVQ_FolgeDepth>(depth);
    ASSERT_NE(depthFrame, nullptr);
    EXPECT_FALSE(depthFrame->RBEnd->isEnabled());
    // Switching the check on comes first, because the range options are disabled without it.
    depthFrame->RBCheck->click();
    depthFrame->RBEnd->click();
    TypeInto(depthFrame->EDMax, u"30"_s);
    EXPECT_TRUE(depth->TiefenCheck());
    EXPECT_EQ(depth->TiefenBereich(), qlf_end);
    EXPECT_DOUBLE_EQ(depth->TiefeMax(), 30.0);
    depthFrame->RBFull->click();
    EXPECT_EQ(depth->TiefenBereich(), qlf_full);
    // Turning the check off locks the edits but keeps the chosen range: it is still qlf_full at
    // the end of this part.
    depthFrame->RBFree->click();
    EXPECT_FALSE(depth->TiefenCheck());
    EXPECT_FALSE(depthFrame->EDMin->isEnabled());
    depthFrame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(depthFrame->RBBegin->isChecked());
    EXPECT_EQ(depth->TiefenBereich(), qlf_full);

    TKClass_SVQ_PaketGeneral* general = Paket1->PaketGeneral();
    auto* generalFrame = Show<TKFRM_SVQ_PaketGeneral>(general);
    ASSERT_NE(generalFrame, nullptr);
    for (TKolvexSpinEdit* spin :
         {generalFrame->EDMaechtEinzel, generalFrame->EDMaechtSumme, generalFrame->EDAnzahlEinzel})
        EXPECT_FALSE(spin->isEnabled()) << spin->objectName().toStdString();
    // Each box enables its own value and no other; the sum stays disabled until its own box is
    // checked below.
    generalFrame->CBAnzahlEinzel->click();
    EXPECT_TRUE(general->UseAnzahlEinzel());
    EXPECT_TRUE(generalFrame->EDAnzahlEinzel->isEnabled());
    EXPECT_FALSE(generalFrame->EDMaechtSumme->isEnabled());
    TypeInto(generalFrame->EDAnzahlEinzel, u"3"_s);
    EXPECT_EQ(general->AnzahlEinzel(), 3);
    TypeInto(generalFrame->EDAnzahlEinzel, u"70000"_s);
    // 32767 is the largest signed 16-bit value. Plain truncation of 70000 to 16 bits would give
    // 4464.
    EXPECT_EQ(general->AnzahlEinzel(), 32767) << "beyond the stored range the largest count, not a wrapped one";
    generalFrame->CBMaechtSumme->click();
    TypeInto(generalFrame->EDMaechtSumme, u"1.5"_s);
    EXPECT_TRUE(general->UseMaechtSumme());
    EXPECT_DOUBLE_EQ(general->MaechtSumme(), 1.5);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LayerQueryFramesTest, OperationTextsAndCandidatesFollowTheKind)
{
    struct TRow {
        TKClass_SVQ_Operation* Operation;
        quint16 Panel;
        quint16 Label;
        quint16 Column;
        QStringList Candidates;
    };
    // The numbers are messages for the panel title, the label and the column heading. The
    // candidates depend on the kind: layer definitions for classifications, packets for
    // generalisations, sequences for profile types.
    const TRow rows[] = {
        {Classification, 4398, 4412, 4089, {u"Sand"_s, u"Kies"_s}},
        {General1, 4471, 4472, 4458, {u"Sande"_s, u"Kiese"_s}},
        {ProfileType, 4507, 4508, 4466, {u"Sand auf Kies"_s}},
    };
    for (const TRow& row : rows) {
        const std::string name = row.Operation->OperationName().toStdString();
        auto* frame = Show<TKFRM_SVQ_Operation>(row.Operation);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->GBIDs->title(), MessageText(row.Panel)) << name;
        EXPECT_EQ(frame->LBCandidates->text(), MessageText(row.Label)) << name;
        EXPECT_EQ(frame->LVCandidates->headerItem()->text(0), MessageText(row.Column)) << name;
        EXPECT_EQ(Column(frame->LVCandidates, 0), row.Candidates) << name;
    }
    auto* frame = Show<TKFRM_SVQ_Operation>(ProfileType);
    ASSERT_NE(frame, nullptr);
    // Candidates are only shown for reference; the ids are typed by hand, and a correct list
    // raises no error.
    TypeAndLeave(frame->EDIDs, u"1"_s);
    EXPECT_EQ(ProfileType->IDs()->GetSeparatedIDs(u','), u"1"_s);
    TypeAndLeave(frame->EDIDs, u"a,1"_s);
    // The ids before the wrong part are kept. In "a,1" the first part is already wrong, so the
    // list ends up empty, and the 1 after it is not read.
    EXPECT_EQ(ProfileType->IDs()->Count(), 0) << "nothing before the wrong part";
    EXPECT_EQ(Notices(mtError).size(), 1);
}

TEST_F(LayerQueryFramesTest, CalculationItemsFollowTheBasisAndTheGeneralisation)
{
    // Set before the frame is shown, so that the item list has to open on the entry with number 2,
    // which is index 1.
    Calculation->SetBasisID(2);
    auto* frame = Show<TKFRM_SVQ_Calculation>(Calculation);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBLayer->isChecked());
    EXPECT_EQ(frame->LBItem->text(), MessageText(4547) + u':');
    EXPECT_EQ(Items(frame->CBItem), (QStringList{u"Sand [1]"_s, u"Kies [2]"_s}));
    EXPECT_EQ(frame->CBItem->currentIndex(), 1);
    // The generalisation applies to packets; with layers as the basis it cannot be chosen.
    EXPECT_FALSE(frame->CBGeneral->isEnabled());
    frame->CBItem->setCurrentIndex(0);
    // The stored value is the number in brackets, not the index: index 0 stores 1.
    EXPECT_EQ(Calculation->BasisID(), 1);
    TypeInto(frame->EDExpression, u" $%MAECHT@SUM$ "_s);
    EXPECT_EQ(Calculation->Expression(), u"$%MAECHT@SUM$"_s);

    // Switches the items from layer definitions to packets and unlocks the generalisation.
    frame->RBPaket->click();
    EXPECT_EQ(Calculation->CalculationBasis(), qlc_paket);
    EXPECT_EQ(frame->LBItem->text(), MessageText(4538) + u':');
    ASSERT_TRUE(frame->CBGeneral->isEnabled());
    EXPECT_EQ(Items(frame->CBGeneral), (QStringList{u"Quartär [1]"_s, u"Alle Pakete [2]"_s}));
    frame->CBGeneral->setCurrentIndex(0);
    EXPECT_EQ(Calculation->GeneralID(), 1);
    EXPECT_EQ(Calculation->BasisID(), 0) << "another generalisation resets the packet";
    // The generalisation "Quartär" covers packet 2 alone, so the items shrink to that one entry,
    // which now has index 0.
    EXPECT_EQ(Items(frame->CBItem), QStringList{u"Kiese [2]"_s});
    frame->CBItem->setCurrentIndex(0);
    EXPECT_EQ(Calculation->BasisID(), 2);
    // Packet 2 was chosen just before. It is also part of the new list, but the choice is reset to
    // 0 all the same.
    frame->CBGeneral->setCurrentIndex(1);
    EXPECT_EQ(Calculation->GeneralID(), 2);
    EXPECT_EQ(Calculation->BasisID(), 0);
    EXPECT_EQ(Items(frame->CBItem), (QStringList{u"Sande [1]"_s, u"Kiese [2]"_s})) << "0 stands for all packets";

    // Geothermal operations keep the expression panel; only their list and label replace those of
    // the packets.
    frame->RBGeothermic->click();
    EXPECT_EQ(frame->LBItem->text(), MessageText(2153) + u':');
    EXPECT_EQ(Items(frame->CBItem), QStringList{u"Entzug [1]"_s});
    EXPECT_TRUE(frame->GBExpression->isVisible());
    EXPECT_FALSE(frame->GBMulti->isVisible());

    // A multi-classification works on a list of classification numbers, so the expression and its
    // help give way to the id panel.
    frame->RBMulti->click();
    EXPECT_EQ(Calculation->CalculationBasis(), qlc_MultiClassification);
    EXPECT_FALSE(frame->GBExpression->isVisible());
    EXPECT_FALSE(frame->GBHelp->isVisible());
    EXPECT_TRUE(frame->GBMulti->isVisible());
    EXPECT_EQ(Column(frame->LVClassifications, 0), QStringList{u"Alle"_s});
    TypeAndLeave(frame->EDMulti, u"1, 1"_s);
    // Repeated ids are kept: "1, 1" is stored as two entries, without the blank.
    EXPECT_EQ(Calculation->MultiClassification()->GetSeparatedIDs(u','), u"1,1"_s);

    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->Text(), MessageText(4537) + u" 1"_s);
    EXPECT_TRUE(frame->RBLayer->isChecked());
    EXPECT_EQ(frame->EDExpression->Text(), u"$%MAECHT@SUM$"_s);
    // The samples check the layer option, which must not change the basis of the bound
    // calculation.
    EXPECT_EQ(Calculation->CalculationBasis(), qlc_MultiClassification);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LayerQueryFramesTest, GeothermalBasisAndFormulas)
{
    // Number 1 is the classification "Alle"; classifications are what the basis list offers before
    // the basis is changed below.
    Geothermic->SetBasisID(1);
    auto* frame = Show<TKFRM_SVQ_Geothermic>(Geothermic);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Items(frame->CBBasis), QStringList{u"Alle [1]"_s});
    EXPECT_EQ(frame->CBBasis->currentIndex(), 0);
    EXPECT_EQ(frame->LBInput->text(), u"The Input parameters of the calculation are edited in the node below."_s);
    TypeInto(frame->EDName, u"Heat "_s);
    // The formulas for the different water cases are stored separately: filling the one with water
    // leaves the one without water empty.
    frame->MEWithWater->setPlainText(u" $Lf$ * 0.2 "_s);
    EXPECT_EQ(Geothermic->ExpressionWithWater(), u"$Lf$ * 0.2"_s);
    EXPECT_TRUE(Geothermic->ExpressionWithoutWater().isEmpty());

    // The basis is changed in the object, behind the frame's back, so the frame is unbound and
    // shown again to load the other list.
    Geothermic->SetGeothermicBasis(qlc_paket);
    Geothermic->SetBasisID(2);
    Handler->SetPropertyObject(nullptr);
    frame = Show<TKFRM_SVQ_Geothermic>(Geothermic);
    ASSERT_NE(frame, nullptr);
    // With packets as the basis the list offers generalisations, and number 2 selects the second
    // entry.
    EXPECT_EQ(Items(frame->CBBasis), (QStringList{u"Quartär [1]"_s, u"Alle Pakete [2]"_s}));
    EXPECT_EQ(frame->CBBasis->currentIndex(), 1);
    frame->CBBasis->setCurrentIndex(0);
    EXPECT_EQ(Geothermic->BasisID(), 1);

    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->Text(), MessageText(2153) + u" 1"_s);
    EXPECT_EQ(frame->MEUnknownWater->toPlainText(), u"...$Lf$ * 0.15 + $Par1$ + ..."_s);
    // The name typed as "Heat " was stored without its trailing blank, and the samples have not
    // replaced it.
    EXPECT_EQ(Geothermic->GeothermicName(), u"Heat"_s);
    EXPECT_EQ(Geothermic->ExpressionWithWater(), u"$Lf$ * 0.2"_s);
}

TEST_F(LayerQueryFramesTest, PacketResultAndStoreyEdits)
{
    auto* paket = Show<TKFRM_SVQ_Paket>(Paket1);
    ASSERT_NE(paket, nullptr);
    EXPECT_EQ(paket->EDLayers->Text(), u"1"_s);
    EXPECT_EQ(Column(paket->LVLayers, 0), (QStringList{u"Sand"_s, u"Kies"_s}));
    // Number 2 is the layer definition Kies, so after this the packet holds both layers of the
    // list.
    TypeAndLeave(paket->EDLayers, u"1,2"_s);
    EXPECT_EQ(Paket1->LayerList()->GetSeparatedIDs(u','), u"1,2"_s);
    paket->SetHelpCtrlClassMode(1);
    EXPECT_EQ(paket->EDName->Text(), u"Layer packet 1"_s);
    // The sample "2,3" is display only; the packet keeps "1,2".
    EXPECT_EQ(paket->EDLayers->Text(), u"2,3"_s);
    EXPECT_EQ(Paket1->LayerList()->GetSeparatedIDs(u','), u"1,2"_s);

    TKClass_SVQ_ResultParams* result = Layer1->LayerResult();
    auto* resultFrame = Show<TKFRM_SVQ_ResultParams>(result);
    ASSERT_NE(resultFrame, nullptr);
    TypeInto(resultFrame->EDFormula, u" $%MAECHT$ * $Lf$ "_s);
    // The formula is trimmed but the parameters are not: the line break at the end of "Lf=1,5" is
    // stored too.
    resultFrame->MEParams->setPlainText(u"Lf=1,5\n"_s);
    EXPECT_EQ(result->ResultExpression(), u"$%MAECHT$ * $Lf$"_s);
    EXPECT_EQ(result->ResultParams(), u"Lf=1,5\n"_s);
    resultFrame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(resultFrame->EDFormula->Text(), u"$%MAECHT$ * 0.1234"_s);
    EXPECT_EQ(resultFrame->MEParams->toPlainText(), u"Lf=1.23"_s);
    EXPECT_EQ(result->ResultParams(), u"Lf=1,5\n"_s);

    auto* storey = Show<TKFRM_SVQ_Stockwerk>(Paket1->PaketStockwerk());
    ASSERT_NE(storey, nullptr);
    EXPECT_TRUE(storey->LBStock->text().startsWith(MessageText(4485)));
    // These are storey numbers and not ids from a list in the query, so 3 is accepted without a
    // definition of that number.
    TypeAndLeave(storey->EDStock, u"1,3"_s);
    EXPECT_EQ(Paket1->PaketStockwerk()->StockNrList()->GetSeparatedIDs(u','), u"1,3"_s);
    auto* sequenceStorey = Show<TKFRM_SVQ_Stockwerk>(Folge->FolgeStockwerk());
    ASSERT_NE(sequenceStorey, nullptr);
    // For a sequence the explanation consists of three messages separated by blank lines; for a
    // packet it begins with message 4485.
    EXPECT_EQ(sequenceStorey->LBStock->text(),
              MessageText(4553) + u"\n\n"_s + MessageText(4554) + u"\n\n"_s + MessageText(4555));
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LayerQueryFramesTest, TheCompareViewMarksTheControlsOfTheDifferingProperties)
{
    auto* frame = Show<TKFRM_SVQ_LayerSearch>(Layer1->LayerSearch());
    ASSERT_NE(frame, nullptr);
    // Taken before highlighting, to show below that controls of other properties keep their
    // colour.
    const QColor normal = frame->RBSubCan->FontColor();
    TStringList different;
    // Differing properties are passed as their numbers written as text, one per entry.
    different.Add(QString::number(TKClass_SVQ_LayerSearch::PropLayerSub));
    different.Add(QString::number(TKClass_SVQ_LayerSearch::ObjLayerSubOEDef));
    frame->HighlightProperties(different);
    // One property is shown by four radio buttons, so the whole group is marked and not just the
    // checked one.
    for (TKolvexRadioButton* button : {frame->RBSubEgal, frame->RBSubOhne, frame->RBSubCan, frame->RBSubMust})
        EXPECT_EQ(button->FontColor(), QColor(Qt::red)) << button->objectName().toStdString();
    // Line edits and combo boxes are marked through the text colour of their palette, radio
    // buttons through their font colour.
    EXPECT_EQ(frame->EDSubOEDef->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(frame->RBMainOnly->FontColor(), normal);
    EXPECT_NE(frame->EDSubMust->palette().color(QPalette::Text), QColor(Qt::red));

    auto* condition = Show<TKFRM_SVQ_Clausel>(Sand);
    ASSERT_NE(condition, nullptr);
    TStringList field;
    field.Add(QString::number(TKClass_SVQ_Clausel::PropClauselField));
    condition->HighlightProperties(field);
    EXPECT_EQ(condition->CBField->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_NE(condition->EDName->palette().color(QPalette::Text), QColor(Qt::red));
}

TEST_F(LayerQueryFramesTest, TheFramesEditACopyInTheFrameDialog)
{
    TKClass_SVQ_LayerSearch* search = Layer1->LayerSearch();
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        // The dialog gives its frame the object name "DlgFrame", which tells it from the frame in
        // the main window.
        auto* frame = dialog->findChild<TKFRM_SVQ_LayerSearch*>(u"DlgFrame"_s);
        ASSERT_NE(frame, nullptr);
        frame->RBSubOnly->click();
        // The frame works in the dialog as it does in the editor: the option locks the panel at
        // once, although the original object has not changed yet.
        EXPECT_FALSE(frame->GBSub->isEnabled());
        TModalDialogDriver::ClickButton(dialog, u"Cancel"_s);
    });
    EXPECT_FALSE(EditPropertyFrameDialog(search, QPoint(100, 100), 370, {}, QString()));
    // The edit went to the copy, and Cancel drops it, so the layer still has its starting value.
    EXPECT_EQ(search->LayerSearch(), qls_egal);
    // Queued only now, after the first dialog has closed; each expected action belongs to one
    // dialog.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* frame = dialog->findChild<TKFRM_SVQ_LayerSearch*>(u"DlgFrame"_s);
        ASSERT_NE(frame, nullptr);
        frame->RBSubOnly->click();
        TModalDialogDriver::ClickButton(dialog, u"OK"_s);
    });
    EXPECT_TRUE(EditPropertyFrameDialog(search, QPoint(100, 100), 370, {}, QString()));
    // OK takes the values of the copy over into the object that was passed in.
    EXPECT_EQ(search->LayerSearch(), qls_subonly);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace LayerQueryFrames_test
