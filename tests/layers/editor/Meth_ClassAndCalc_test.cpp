// The command "Data checks and calculations" over a SQLite project database: the function list,
// the Execute state, each function's checks, questions and refusals, the calls that reach the
// object query and the layer-query registry, the protocols, and the groups and queries it adds.
#include "layers/editor/Meth_ClassAndCalc.h"

#include "config/KolvexDataseqCalculations.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_KQResult.h"
#include "layers/editor/BaseEdit_DataseqCalc.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "measurements/TK_DataseqCalculation.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace Meth_ClassAndCalc_test {
namespace {

// What the doubles were asked, in order.
QStringList& Calls()
{
    // The list is one static for the whole process, since the doubles are created by the class
    // registry or by factories and hold no pointer to the fixture. It outlives a test, so SetUp
    // empties it, and tests that loop over rows clear it again before the part they compare.
    static QStringList calls;
    return calls;
}

// The object query double: executes when asked and records every batch call with its arguments.
class TRecordingQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TRecordingQuery, TKClass_KQQuery)
public:
    // These results are static so that a test can set them before Start without reaching the query
    // instance. They survive from test to test; SetUp puts all four back to 0. Faulty is what
    // CheckSVZSyntax returns, Replaced and Protected go out through DoSearchAndReplace, and Failed
    // is the return value of DoKLQ.
    static inline qint32 Faulty = 0;
    static inline qint32 Replaced = 0;
    static inline qint32 Protected = 0;
    static inline qint32 Failed = 0;
    // Unlike the counters, this belongs to the single instance: the query of the command's node
    // can be executed while a group or result query created during the run is not.
    bool Executed = false;

    bool IsExecuted() const override { return Executed; }
    void ExecuteQuery(TPJO_Database&, TK_Kolvex*, quint8) override
    {
        // A repeated call leaves no second "execute" in the log, so the log counts real executions
        // and not requests.
        if (Executed)
            return;
        Calls().append(u"execute"_s);
        Executed = true;
    }
    qint32 CheckSVZSyntax(TPJO_Database&, TK_Kolvex& Group) override
    {
        // The group is read while the job runs, because the caller drops it again when no error is
        // found. The two enum settings are logged as numbers, for instance "exec=1 result=0".
        const IKolvexObjectQuery* group = ObjectQueryOf(&Group);
        Calls().append(u"syntax group=%1 exec=%2 result=%3"_s.arg(group->QueryName())
                           .arg(int(group->GetQueryExecuteType()))
                           .arg(int(group->GetQueryResultType())));
        return Faulty;
    }
    void DoSearchAndReplace(TPJO_Database&, const TSearchAndReplace& R, TStringList& Protocol, qint32& ReplaceCount,
                            qint32& WriteProtectedCount) override
    {
        // The arguments are logged as they reach the query, after the form's own trimming and
        // completion. Flags print as 0 or 1, so an expected text reads "wild=1 layers=0 empty=0".
        Calls().append(u"replace %1.%2 '%3'->'%4' wild=%5 layers=%6 empty=%7"_s.arg(R.TableDesc, R.FieldName,
                                                                                    R.SearchText, R.ReplaceText)
                           .arg(R.Wildcards)
                           .arg(R.LoadLayerTables)
                           .arg(R.EmptyFieldsOnly));
        // One fixed line stands for the protocol of the run. Tests look for it below the form's
        // header, which shows that the counts and the ruler are put before the lines the query has
        // added.
        Protocol.Add(u"PRJ001/1: changed"_s);
        ReplaceCount = Replaced;
        WriteProtectedCount = Protected;
    }
    void DoCalcNEN(TPJO_Database&) override { Calls().append(u"nen"_s); }
    void CALCULATION_LAYERSUM(TPJO_Database&) override { Calls().append(u"layersum"_s); }
    void CALCULATION_DSBlobConvert(TPJO_Database&) override { Calls().append(u"unpack"_s); }
    void CALCULATION_ExportGroundDescriptions(TPJO_Database&, const QString& Table) override
    {
        Calls().append(u"ground " + Table);
    }
    qint32 DoKLQ(TPJO_Database&, const QString& Pool, qint32 Option, const QString& ResultName, TK_Kolvex* ErrorGroup,
                 qint32 OperationID, TSVQ_LayerQueryOperation Kind, TK_Kolvex& LayerQuery, TPJO_PrjDefs&,
                 quint16& KLQ_ID) override
    {
        const IKolvexObjectQuery* layerQuery = ObjectQueryOf(&LayerQuery);
        // An absent error group is logged as "-". For a present one the first two words of its
        // name are kept, so "Query error" followed by a changing suffix logs as "Query error" and
        // can be compared exactly. A layer query that is no object query gives an empty name.
        Calls().append(u"klq pool=%1 option=%2 name=%3 errors=%4 op=%5 kind=%6 query=%7"_s.arg(Pool)
                           .arg(Option)
                           .arg(ResultName)
                           .arg(ErrorGroup ? ObjectQueryOf(ErrorGroup)->QueryName().section(u' ', 0, 1) : u"-"_s)
                           .arg(OperationID)
                           .arg(int(Kind))
                           .arg(layerQuery ? layerQuery->QueryName() : QString()));
        // The fixed ID is set even when Failed is above 0. It can be followed through the run: the
        // caller passes it to InitKLQQuery ("init klq=17"), shows it in the node caption ("Sands
        // [17]") and names it in the protocol.
        KLQ_ID = 17;
        return Failed;
    }
    void DoKLQExportMultiClassification(TPJO_Database&, TK_Kolvex&, qint32 OperationID, const QString& Table,
                                        const QString& FileName, bool GMS) override
    {
        Calls().append(u"multiclass op=%1 table=%2 file=%3 gms=%4"_s.arg(OperationID).arg(Table, FileName).arg(GMS));
    }
    // Called on the query that is to show the result, after DoKLQ has returned the ID. The second
    // argument tells the callers apart: single conditions pass true, the calculation run passes
    // false.
    void InitKLQQuery(quint16 KLQ_ID, bool OnlyWithResultID) override
    {
        Calls().append(u"init klq=%1 only=%2"_s.arg(KLQ_ID).arg(OnlyWithResultID));
    }
    // The hits load as bare objects outside a project; their project is the one given here.
    static inline TK_Kolvex* HitProject = nullptr;
    // Hits are put straight into the query result, without a search in the database. Tests add
    // them before Start or before the function is chosen, since choosing code 13 already reads
    // them.
    void AddHit(qint32 LocID, const QString& Name)
    {
        GetQueryResult()->GetObjects()->AddLocationObject(u"PRJ001"_s, LocID, Name);
    }
    // The object types of the objects loaded next, in order; bare objects when none is left.
    static inline QStringList LoadedTypes;
    // The log shows the hit's name and whether its data sequences were asked for, so "sequences=1"
    // means the second argument was false. The calculation of sequences needs them; the search for
    // a layer table does not.
    TKOwned<TK_Kolvex> QLoadKolvexObject(const TKClass_KQResultObject& Hit, bool WithoutDataSequences) const override
    {
        Calls().append(u"load %1 sequences=%2"_s.arg(Hit.VisName()).arg(!WithoutDataSequences));
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // Each load uses up one entry, so with {"OTHER", "abdbsep3"} the first hit becomes an
        // object of type OTHER, the second one of type abdbsep3, and a third would be bare. An
        // empty list after the run proves that as many objects were loaded as types were given.
        if (!LoadedTypes.isEmpty()) {
            const QString type = LoadedTypes.takeFirst();
            object->GetObjectTypeDefinitions()->AppendObjectType({type, type, 0, {}});
        }
        return object;
    }
    // Null until DataSequenceCalculationTest sets it to the fixture's project. The pointer is
    // borrowed, so that fixture clears it in TearDown before the project goes away.
    TK_Kolvex* ProjektNeeded(const TKClass_KQResultObject&) const override { return HitProject; }

protected:
    TRecordingQuery() = default;
};

// The registry double: two layer-query files, operations by kind, single conditions recorded.
class TRecordingSystemQueries : public IKolvexSystemQueries {
public:
    // The number in brackets is the operation ID: with this entry chosen, later calls carry
    // "op=3". A test can empty the list before Start to get a layer-query file that offers
    // nothing.
    QStringList Operations = {u"Sand classes [3]"_s};
    bool FailListing = false;
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
    QStringList GetLayerQueryFileNames() override
    {
        // Stands for a folder that cannot be read. The form is expected to absorb the error: it
        // still starts and shows empty lists.
        if (FailListing)
            throw EKolvexError::CreateStr(u"The folder cannot be read."_s);
        // The form shows these as "soils.klq [0]" and "rocks.klq [1]" and finds the full path
        // again from the entry, so choosing the second one leads to "load /lq/rocks.klq".
        return {u"/lq/soils.klq"_s, u"/lq/rocks.klq"_s};
    }
    void GetOperations(const QString& Entry, TSVQ_LayerQueryOperation Kind, TStringList& List,
                       TSVQ_CalculationBasis Basis) override
    {
        // Entry is the text of the combo box, such as "soils.klq [0]", and not the path. Listing
        // happens when a panel is filled, before Execute, which is why BatchCalls leaves these
        // lines out.
        Calls().append(u"operations %1 kind=%2 basis=%3"_s.arg(Entry).arg(int(Kind)).arg(int(Basis)));
        for (const QString& operation : Operations)
            List.Add(operation);
    }
    TKOwned<TK_Kolvex> LoadLayerQuery(const QString& FileName) override
    {
        Calls().append(u"load " + FileName);
        // The file is not read. The new query gets the path as its name, so the later "klq" line
        // shows that the query loaded here is the one handed to DoKLQ.
        TKOwned<TK_Kolvex> query = CreateObjectQuery();
        ObjectQueryOf(query.get())->SetQueryName(FileName);
        return query;
    }
    using IKolvexSystemQueries::MakeSingleClausel;
    TKOwned<TK_Kolvex> MakeSingleClausel(const QString& Type, const QString& Code, const QString& Label,
                                         const QString& Field) override
    {
        Calls().append(u"single %1|%2|%3|%4"_s.arg(Type, Code, Label, Field));
        // The fixed name "single" lets the "klq" line prove that the condition built here, and no
        // query from a file, was run.
        TKOwned<TK_Kolvex> query = CreateObjectQuery();
        ObjectQueryOf(query.get())->SetQueryName(u"single"_s);
        return query;
    }
    // Answers true whatever is asked, so a run goes on to the batch call. The log entry shows that
    // the operation is checked after the file is loaded and before the query is used.
    bool HasLayerQueryOperation(TK_Kolvex&, TSVQ_LayerQueryOperation Kind, qint32 OperationID) override
    {
        Calls().append(u"has kind=%1 op=%2"_s.arg(int(Kind)).arg(OperationID));
        return true;
    }
    // Code 13 looks for a hit of this type to get the layer tables. The comparison ignores case: a
    // hit of type "abdbsep3" is accepted.
    QString LayerQueryObjectType(TK_Kolvex&) override { return u"ABDBSEP3"_s; }
    void ShowDlgQueryCode(const QString& Dictionary, const QString& Pattern) override
    {
        Calls().append(u"codes %1 '%2'"_s.arg(Dictionary, Pattern));
    }
};

// The nodes: a database node, its objects node and the object-query node of the command.
class TCalcNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TCalcNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_Other;
    // Set on the database node alone. The objects and query nodes return null from
    // GetPPJO_Database, so a command started on the query node has to get its database from
    // further up the tree.
    TPJO_Database* Database = nullptr;          // not owned
    // The node either owns its definition, as the query node set up by the fixture does, or points
    // through ListedDefinition at one owned by a definition list, as the nodes added by the
    // command do. GetObjectPrjDef prefers the owned one and returns null when neither is set.
    TKOwned<TPJO_PrjDefObj> Definition;
    TPJO_PrjDefObj* ListedDefinition = nullptr;  // not owned: of a node the command added

    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    // The caption comes from the definition's name, so AddedNodes can compare nodes with the names
    // the command stored. Nodes without a definition all read "node".
    QString UserClassName() const override
    {
        const TPJO_PrjDefObj* definition = GetObjectPrjDef();
        return definition ? definition->Obj_Name : u"node"_s;
    }
    // Claims children even when there are none, while expanding adds nothing. The tree therefore
    // holds just the nodes that the fixture and the command insert.
    bool NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override {}
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return Definition ? Definition.get() : ListedDefinition; }
    TPJO_Database* GetPPJO_Database() const override { return Database; }

    static TCalcNode* Add(TKOM_Elementar& Parent, TKOMNodeKind Kind)
    {
        // Ownership moves into the parent with InsertChildNode. The returned pointer is borrowed
        // and ends with the tree, so the fixture's node pointers must not be used after FRoot is
        // reset.
        TKOwned<TCalcNode> node = TK_Kolvex::CreateChild<TCalcNode>(&Parent);
        node->Kind = Kind;
        return static_cast<TCalcNode*>(Parent.InsertChildNode(std::move(node)));
    }

protected:
    TCalcNode() = default;
    void FreeRuntimeFields() override
    {
        // The definition owns the query in Obj_TKData. Both are released here, before the base
        // class clears its own fields.
        Definition.reset();
        TKOM_Elementar::FreeRuntimeFields();
    }
};

// Builds the whole surrounding of the command for each test: recording query class, registry
// double, object types with two tables, and a small node tree. A test calls Start to get the form,
// Choose to select a function by code, queues the dialogs it expects, calls Execute and then
// compares the log, the dialogs and the added nodes. What is installed globally in SetUp is put
// back in TearDown.
class ClassAndCalcTest : public DatabaseProjectFixture {
protected:
    // Through this registration CreateObjectQuery yields a TRecordingQuery, for the node's own
    // query as well as for the groups and result queries of the command. With the order reversed
    // the id would already belong to the model's class and the log would stay empty of batch
    // calls.
    void RegisterClasses() override
    {
        // Before the query model's own class takes the object-query id.
        RegisterModelClass<TRecordingQuery>(KQQueryClassID);
        DatabaseProjectFixture::RegisterClasses();
    }
    void SetUp() override
    {
        // The database's definitions are the configuration's model class, as at the program's start.
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        // The base fixture can skip the test or fail when its database is not available. Db() must
        // not be touched then, so the rest of the setup is left out; TearDown runs all the same.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The log and the counters are static, so values set by the previous test would otherwise
        // leak into this one.
        Calls().clear();
        TRecordingQuery::Faulty = 0;
        TRecordingQuery::Replaced = 0;
        TRecordingQuery::Protected = 0;
        TRecordingQuery::Failed = 0;
        FUi = std::make_unique<TUiHarness>();
        FUi->Start();
        // The double is a member of the fixture and the registry keeps just a pointer to it. The
        // previous one is kept and reinstalled in TearDown, before the member is destroyed.
        FPreviousQueries = InstallKolvexSystemQueries(&FQueries);
        // The object types of the database: general data BHHEAD (with a date field) and the
        // layers BHLAYER, of a type whose layers allow layer queries.
        IKolvexObjectTypeDefinitions& types = Db().DatabaseOTD();
        // The type name ties the parts together: field entries are written as "[ABDBSEP3.TEXT]",
        // and the registry double names the same type for its layer queries. The list at the end
        // gives the descriptors of the two tables that are added below.
        types.AppendObjectType({u"ABDBSEP3"_s, u"Layer log"_s, 4, {u"BHHEAD"_s, u"BHLAYER"_s}});
        TKClass_FieldDefs* head = AddStructure(types, u"BHHEAD"_s, u"General data"_s, 1);
        // Numbering goes on at 3 because AddStructure has already given 1 and 2 to LOCID and
        // RECID.
        head->AddField(u"DEPTH"_s, u"N"_s, 8, 2, 3, 0, u"Final depth"_s);
        head->AddField(u"NAME"_s, u"C"_s, 40, 0, 4, 0, u"Name"_s);
        head->AddField(u"DRILLED"_s, u"D"_s, 10, 0, 5, 0, u"Drilled on"_s);
        TKClass_FieldDefs* layer = AddStructure(types, u"BHLAYER"_s, u"Layers"_s, 2);
        // ZEND, the bottom depth, comes first after the keys. The field list for layer data starts
        // behind it, so TEXT and SOIL are offered there and ZEND is not.
        layer->AddField(u"ZEND"_s, u"N"_s, 8, 2, 3, 0, u"To"_s);
        layer->AddField(u"TEXT"_s, u"C"_s, 80, 0, 4, 0, u"Description"_s);
        layer->AddField(u"SOIL"_s, u"C"_s, 20, 0, 5, 0, u"Soil"_s);

        // The tree is built from the top: view, handler, root with its handler, then the children.
        // Nodes the command adds later hang below ObjectsNode, next to QueryNode.
        FView = std::make_unique<TKolvexTreeView>();
        FHandler.SetTreeView(FView.get());
        ConnectKOMTreeView(*FView);
        FRoot = TK_Kolvex::CreateRoot<TCalcNode>();
        FRoot->SetTreeViewUI_Handler(&FHandler);
        FRoot->TreeViewUI_AddRootClassNode();
        DatabaseNode = TCalcNode::Add(*FRoot, komnk_Database);
        DatabaseNode->Database = &Db();
        ObjectsNode = TCalcNode::Add(*DatabaseNode, komnk_Objects);
        QueryNode = TCalcNode::Add(*ObjectsNode, komnk_ObjectQuery);
        QueryNode->Definition.reset(new TPJO_PrjDefObj());
        QueryNode->Definition->Obj_Name = u"All boreholes"_s;
        // The query is owned by the definition, as with a stored object query. NodeQuery casts it
        // back to the double so that tests can add hits or look at Executed.
        QueryNode->Definition->Obj_TKData = CreateObjectQuery();

        // The hook that creates object-query nodes is global. It is saved here and put back in
        // TearDown, so other tests get the real node class again.
        FPreviousCreate = KOMDBChildKinds().CreateObjectQueryNode;
        KOMDBChildKinds().CreateObjectQueryNode = [](TKOM_Elementar& Parent, TPJO_PrjDefObj* Definition, bool,
                                                     qint32) -> TKOwned<TKOM_Elementar> {
            // The replacement node keeps a plain pointer to the definition, which stays with the
            // definition list it was stored in. Its caption is then the name of the new group or
            // query.
            TKOwned<TCalcNode> node = TK_Kolvex::CreateChild<TCalcNode>(&Parent);
            node->Kind = komnk_ObjectQuery;
            node->ListedDefinition = Definition;
            return node;
        };
    }
    void TearDown() override
    {
        // Types left over by a test that failed halfway would otherwise be given to the objects
        // loaded in the next one.
        TRecordingQuery::LoadedTypes.clear();
        // The form goes first because it holds pointers to the query node's definition, the
        // database and the registry. A test that frees the form itself has to set Form to nullptr,
        // or it would be freed twice here.
        if (Form)
            Form->Free();
        Form = nullptr;
        KOMDBChildKinds().CreateObjectQueryNode = FPreviousCreate;
        // The nodes are released while the view and its handler still exist, and the view while
        // the user interface is still running.
        FRoot.reset();
        FView.reset();
        InstallKolvexSystemQueries(FPreviousQueries);
        // Null when SetUp returned early, since TearDown is called in that case too.
        if (FUi)
            FUi->Stop();
        FUi.reset();
        // The object type services are removed last, in the reverse order of SetUp: the database
        // is closed while the services behind its definitions are still installed.
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    // A checked table of the type with the object and record fields; its field list.
    static TKClass_FieldDefs* AddStructure(IKolvexObjectTypeDefinitions& Types, const QString& Descriptor,
                                           const QString& Name, quint16 Type)
    {
        // The collection returns its general item type. The cast holds because the class passed in
        // is the one it is told to create.
        auto* structure = static_cast<TKClass_TableStructure*>(
            Types.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        TKClass_TableDescription* description = structure->Description();
        description->SetTab_Desc(Descriptor);
        description->SetTab_Name(Name);
        description->SetTab_Type(Type);
        structure->ObjectTypeStructureChecked = true;
        TKClass_FieldDefs* fields = structure->FieldDefs();
        // Both key fields come first in every table built here. They are what the field lists of
        // search and replace skip.
        fields->AddField(u"LOCID"_s, u"N"_s, 4, 0, 1, 0, u"Object"_s);
        fields->AddField(u"RECID"_s, u"N"_s, 4, 0, 2, 0, u"Record"_s);
        return fields;
    }
    // The command started on the node, with the function list for the conditions.
    TMethClassAndCalc* Start(TK_Kolvex* Node, const TClassAndCalcConditions& Conditions = AllConditions())
    {
        // The form has no parent, so nothing else deletes it: TearDown or the test frees it. When
        // the node is refused the result is nullptr, but Form keeps pointing at the created form
        // for that purpose.
        Form = TKolvexSubForm::Create<TMethClassAndCalc>(nullptr);
        Form->LanguageChanged();
        if (!Form->TreeViewChange(Node))
            return nullptr;
        // Replaces the list found for the database by one for the given conditions. With the
        // default conditions all fourteen codes can be chosen, whatever object types the test
        // database has.
        Form->BuildFunctionList(Conditions);
        return Form;
    }
    // The four flags stand for calculated layer tables, layer queries, the NEN type and the
    // borehole log type, in this order.
    static TClassAndCalcConditions AllConditions() { return {true, true, true, true}; }
    void Choose(quint8 Code)
    {
        // AVMethods holds one character per row of the list box, so a position in it is a row
        // number. With all conditions the order begins 0, 1, 2, 9, so Choose(9) selects row 3.
        const qsizetype row = Form->AVMethods.indexOf(char(Code));
        // A failed assertion leaves just this helper; the calling test goes on with the function
        // that was selected before.
        ASSERT_GE(row, 0) << int(Code);
        // The form switches its panel in answer to the row change. Choosing the row that is
        // already current sends no signal, so nothing is refilled in that case.
        Form->LBMeth->setCurrentRow(int(row));
    }
    TRecordingQuery* NodeQuery() const
    {
        return ObjectAs<TRecordingQuery>(QueryNode->Definition->Obj_TKData.get());
    }
    // The captions of the objects node's children after the command's query node.
    QStringList AddedNodes() const
    {
        // The nodes are read from the live tree and not from the definition list, so a definition
        // stored without a node would not show up here.
        QStringList names;
        for (qsizetype i = 0; i < ObjectsNode->Count(); ++i)
            if (ObjectsNode->ChildNode(i) != QueryNode)
                names.append(ObjectsNode->ChildNode(i)->UserClassName());
        return names;
    }
    // The calls other than listing the operations and executing the query.
    static QStringList BatchCalls()
    {
        // What remains are the calls that do the work, in order. Tests that care about the
        // execution itself look at Calls directly.
        QStringList calls;
        for (const QString& call : Calls())
            if (!call.startsWith(u"operations"_s) && call != u"execute"_s)
                calls.append(call);
        return calls;
    }
    // Presses Execute; the dialogs that open are handled by the driver's queue.
    void Execute() { Form->ButtonExecuteClick(); }

    TRecordingSystemQueries FQueries;
    TCalcNode* DatabaseNode = nullptr;
    TCalcNode* ObjectsNode = nullptr;
    TCalcNode* QueryNode = nullptr;
    TMethClassAndCalc* Form = nullptr;
    std::unique_ptr<TUiHarness> FUi;

private:
    IKolvexSystemQueries* FPreviousQueries = nullptr;
    std::unique_ptr<TKolvexTreeView> FView;
    TKE_ComCtrlTreeViewHandler FHandler;
    TKOwned<TCalcNode> FRoot;
    decltype(TKOMDB_ChildKinds::CreateObjectQueryNode) FPreviousCreate;
};

// A message text without its line breaks (the message dialog wraps long lines).
QString Flat(QString Text)
{
    // Breaks are removed and not replaced by a blank. A wrapped text therefore matches its
    // one-line form as long as the blank before each break was kept, which the comparison relies
    // on.
    return Text.remove(u'\r').remove(u'\n');
}

// The protocol dialog's lines.
QStringList ProtocolLines(QWidget* Dialog)
{
    // A dialog without a text field gives an empty list, so the size checks in the tests fail with
    // a message before any line is read.
    auto* memo = Dialog->findChild<QPlainTextEdit*>();
    return memo ? memo->toPlainText().split(u'\n') : QStringList();
}

// ---------------------------------------------------------------------------------------------
// The function list

TEST(ClassAndCalcFunctions, ListOrderAndConditions)
{
    struct Row {
        const char* name;
        TClassAndCalcConditions conditions;
        QList<int> codes;
    };
    // Codes are not in numerical order, and a condition puts its codes at fixed places: layer
    // queries add 4 to 8 in front of 10, and 13 at the very end. The order matters because it is
    // the order of the rows in the list box.
    const Row rows[] = {
        {"none", {}, {0, 1, 2, 10, 11}},
        {"calculated layer tables", {true, false, false, false}, {0, 1, 2, 9, 10, 11}},
        {"layer queries", {false, true, false, false}, {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 13}},
        {"NEN type", {false, false, true, false}, {0, 1, 2, 3, 10, 11}},
        {"borehole log type", {false, false, false, true}, {0, 1, 2, 12, 10, 11}},
        {"all", {true, true, true, true}, {0, 1, 2, 9, 4, 5, 6, 7, 8, 3, 12, 10, 11, 13}},
    };
    for (const Row& row : rows) {
        QList<int> codes;
        // The codes are packed as characters. Going through quint8 keeps them non-negative before
        // they are compared as numbers.
        for (const char code : TMethClassAndCalc::OfferedCodes(row.conditions))
            codes.append(quint8(code));
        EXPECT_EQ(codes, row.codes) << row.name;
    }
}

TEST_P(ClassAndCalcTest, RowTextsPanelsAndCaptions)
{
    struct Row {
        quint8 code;
        QString text;
        TClassAndCalcPanel panel;
        quint16 gaugeCaption;
        TClassAndCalcWriteTest writeTest;
    };
    const Row rows[] = {
        {0, u"Input control"_s, cccp_Syntax, 1635, cccw_Database},
        {1, u"Search and replace in layer data"_s, cccp_Replace, 1692, cccw_ObjectData},
        {2, u"Search and replace in general data"_s, cccp_Replace, 1692, cccw_ObjectData},
        {3, u"Classification NEN 5104"_s, cccp_NEN, 2265, cccw_ObjectData},
        {4, u"Layer queries Single conditions"_s, cccp_KLQSingle, 4084, cccw_Database},
        {5, u"Layer queries Classifications"_s, cccp_KLQ, 4084, cccw_Database},
        {6, u"Layer queries Generalisations"_s, cccp_KLQ, 4084, cccw_Database},
        {7, u"Layer queries Layer packet sequence"_s, cccp_KLQ, 4084, cccw_Database},
        {8, u"Layer queries Calculations"_s, cccp_KLQ, 4084, cccw_Database},
        {9, u"Calculate layer summary"_s, cccp_Hint, 5904, cccw_ObjectData},
        {10, u"Unpack data sequences"_s, cccp_Hint, 2796, cccw_ObjectData},
        {11, u"Data sequences: Calculating sequences"_s, cccp_DataSeq, 3525, cccw_ObjectData},
        {12, u"Export ground descriptions"_s, cccp_Hint, 4294, cccw_ObjectData},
        {13, u"Multiclassifications export"_s, cccp_KLQMulticlass, 4084, cccw_None},
    };
    // Together with the loop this makes the table complete: a function added to the command
    // without a row here fails the size check.
    EXPECT_EQ(TMethClassAndCalc::Functions().size(), std::size(rows));
    for (const Row& row : rows) {
        const TClassAndCalcFunction* function = TMethClassAndCalc::FunctionOf(row.code);
        ASSERT_NE(function, nullptr) << int(row.code);
        EXPECT_EQ(TMethClassAndCalc::FunctionText(*function), row.text) << int(row.code);
        EXPECT_EQ(function->Panel, row.panel) << int(row.code);
        EXPECT_EQ(function->GaugeCaptID, row.gaugeCaption) << int(row.code);
        // The write test decides which protection stops the function. cccw_Database belongs to
        // functions that store groups or queries, cccw_ObjectData to those that change object
        // data, and cccw_None to the export, which writes a file.
        EXPECT_EQ(function->WriteTest, row.writeTest) << int(row.code);
    }
    EXPECT_EQ(TMethClassAndCalc::FunctionOf(14), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Start, panels and the Execute state

TEST_P(ClassAndCalcTest, StartsOnlyOnAnObjectQueryNode)
{
    EXPECT_EQ(Start(ObjectsNode), nullptr);
    // The refused form still exists. It is freed here because the next Start overwrites the
    // pointer.
    Form->Free();
    Form = nullptr;
    ASSERT_NE(Start(QueryNode), nullptr);
    EXPECT_EQ(Form->TheDatabase, &Db());
    EXPECT_EQ(Form->PrjDef, QueryNode->Definition.get());
    EXPECT_EQ(Form->PrjDefs, &Db().DatabaseDEF());
    // The query hangs below the database and not below a project, so the pool is "DBDEF" and
    // TheProjekt is null. The same pool name turns up in the "klq" lines of the later tests.
    EXPECT_EQ(Form->PrjDefsPool, u"DBDEF"_s);
    EXPECT_EQ(Form->TheProjekt, nullptr);
    EXPECT_EQ(Form->windowTitle(), u"Data checks and calculations"_s);
    QStringList files;
    for (int i = 0; i < Form->COB_KLQ1->count(); ++i)
        files.append(Form->COB_KLQ1->itemText(i));
    EXPECT_EQ(files, (QStringList{u"soils.klq [0]"_s, u"rocks.klq [1]"_s}));
    // The first function is selected without any choice by the user, and its panel is already
    // visible.
    EXPECT_EQ(Form->CurrentCode(), 0);
    EXPECT_TRUE(Form->PNSyntax->isVisibleTo(Form));
}

TEST_P(ClassAndCalcTest, RegistryThatCannotListOffersNoLayerQueryFiles)
{
    // Set before Start, since the file names are read when the form starts.
    FQueries.FailListing = true;
    ASSERT_NE(Start(QueryNode), nullptr);
    EXPECT_EQ(Form->COB_KLQ1->count(), 0);
    Choose(7);
    EXPECT_EQ(Form->COB_KLQ2->count(), 0);
    EXPECT_FALSE(Form->ButtonExecute->isEnabled());
}

TEST_P(ClassAndCalcTest, PanelsCaptionsAndExecuteStatePerCode)
{
    ASSERT_NE(Start(QueryNode), nullptr);
    struct Row {
        quint8 code;
        QFrame* panel;
        quint16 gaugeCaption;
        bool executeEnabled;
    };
    // The file of the first entry offers an operation; no field or code is entered, no template
    // listed and no export file chosen.
    const Row rows[] = {
        {0, Form->PNSyntax, 1635, true},   {1, Form->PNRepl, 1692, true},    {2, Form->PNRepl, 1692, true},
        {3, Form->PNNen, 2265, true},      {4, Form->PNKLQSingle, 4084, false}, {5, Form->PNKLQ, 4084, true},
        {8, Form->PNKLQ, 4084, true},      {9, Form->PNHint, 5904, true},    {10, Form->PNHint, 2796, true},
        {11, Form->PNDataSeq, 3525, false}, {12, Form->PNHint, 4294, true},  {13, Form->PNKLQ, 4084, false},
    };
    for (const Row& row : rows) {
        Choose(row.code);
        EXPECT_TRUE(row.panel->isVisibleTo(Form)) << int(row.code);
        // isVisibleTo(Form) asks whether a panel would be seen if the form were shown, so the
        // check works although the form is never opened. The sum of 1 proves that the previous
        // panel was hidden and not just covered.
        int visible = 0;
        for (QFrame* panel : {Form->PNSyntax, Form->PNRepl, Form->PNNen, Form->PNKLQSingle, Form->PNKLQ, Form->PNHint,
                              Form->PNDataSeq})
            visible += panel->isVisibleTo(Form);
        EXPECT_EQ(visible, 1) << int(row.code);
        EXPECT_EQ(Form->GaugeCapt, row.gaugeCaption) << int(row.code);
        EXPECT_EQ(Form->ButtonExecute->isEnabled(), row.executeEnabled) << int(row.code);
    }
    Choose(9);
    EXPECT_EQ(Form->TheHint->text(), GetResMessage(5905) + u"\n\n"_s + GetResMessage(5906));
    // The check box for creating a result query follows the function: off for generalisations, on
    // for calculations. A test that needs it must choose the function first.
    Choose(6);
    EXPECT_EQ(Form->LB_KLQ2->text(), u"Generalisations:"_s);
    EXPECT_FALSE(Form->CB_KLQLocQ1->isChecked());
    Choose(8);
    EXPECT_TRUE(Form->CB_KLQLocQ1->isChecked());
    // Calculations and the multiclassification export both ask for operations of kind 3, but with
    // basis 1 and basis 2. The basis is what keeps their operation lists apart.
    EXPECT_TRUE(Calls().contains(u"operations soils.klq [0] kind=3 basis=1"_s));
    Choose(13);
    EXPECT_TRUE(Form->PNKLQ_BottomMulticlass->isVisibleTo(Form));
    EXPECT_FALSE(Form->PNKLQ_BottomKLQ->isVisibleTo(Form));
    EXPECT_TRUE(Calls().contains(u"operations soils.klq [0] kind=3 basis=2"_s));
}

TEST_P(ClassAndCalcTest, LayerQueryFileWithoutOperationsLeavesExecuteDisabled)
{
    FQueries.Operations.clear();
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(5);
    EXPECT_EQ(Form->COB_KLQ2->count(), 0);
    EXPECT_TRUE(Form->COB_KLQ2->currentText().isEmpty());
    EXPECT_FALSE(Form->ButtonExecute->isEnabled());
}

TEST_P(ClassAndCalcTest, SingleConditionNeedsFieldAndCode)
{
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(4);
    // The entry is added by hand in the form's own format: a label, then type and field in
    // brackets. Adding it does not depend on which fields the test tables offer.
    Form->CBKLQSingleFields->addItem(u"Soil type [ABDBSEP3.TEXT]"_s);
    Form->CBKLQSingleFields->setCurrentIndex(0);
    EXPECT_FALSE(Form->ButtonExecute->isEnabled());
    // Blanks alone do not count as a code, so the button stays disabled until a real character is
    // entered.
    Form->EdKLQSCode->setText(u"   "_s);
    EXPECT_FALSE(Form->ButtonExecute->isEnabled());
    Form->EdKLQSCode->setText(u"S"_s);
    EXPECT_TRUE(Form->ButtonExecute->isEnabled());
}

TEST_P(ClassAndCalcTest, HelpTopicsAndHelpPictureModes)
{
    ASSERT_NE(Start(QueryNode), nullptr);
    for (const quint8 code : {quint8(4), quint8(13), quint8(0), quint8(9)}) {
        Choose(code);
        Form->CallHelp();
    }
    // Single conditions and the multiclassification export have topics of their own; codes 0 and 9
    // share the general one, hence 155 twice.
    EXPECT_EQ(FUi->HelpService().Topics, (QList<qint32>{1688, 8568, 155, 155}));

    // Each mode replaces the function list by a short one and fills the panel with sample entries.
    // The list from Start is gone afterwards, so Choose could fail for codes that a mode leaves
    // out.
    Form->SetHelpCtrlClassMode(0);
    ASSERT_EQ(Form->LBMeth->count(), 2);
    EXPECT_EQ(Form->LBMeth->item(0)->text(), u"Input control"_s);
    EXPECT_EQ(Form->LBMeth->item(1)->text(), u"Search and replace"_s);
    EXPECT_TRUE(Form->PNRepl->isVisibleTo(Form));
    EXPECT_EQ(Form->CBTabs->currentText(), u"Layer data"_s);
    EXPECT_EQ(Form->CBFields->currentText(), u"Soil type"_s);
    EXPECT_EQ(Form->EDSearch->text(), u"qx"_s);
    EXPECT_EQ(Form->EdReplace->text(), u"qw"_s);
    Form->SetHelpCtrlClassMode(1);
    ASSERT_EQ(Form->LBMeth->count(), 1);
    EXPECT_TRUE(Form->PNKLQSingle->isVisibleTo(Form));
    Form->SetHelpCtrlClassMode(2);
    ASSERT_EQ(Form->LBMeth->count(), 1);
    EXPECT_EQ(Form->LBMeth->item(0)->text(), u"Multiclassifications export"_s);
    EXPECT_TRUE(Form->PNKLQ_BottomMulticlass->isVisibleTo(Form));
}

// The dictionary query double: records the query and answers with the code.
class TRecordingDictionaryQuery : public IKolvexDictionaryEditQuery {
public:
    QString Answer;
    // An empty Answer plays the user who cancels: the result is false and the edit text stays as
    // it was. Otherwise the answer replaces the text, as picking a code would.
    bool EDIT_QueryDict(const QString& Descriptor, TKolvexDictEditQuery& Query) override
    {
        Calls().append(u"dictionary %1 '%2'"_s.arg(Descriptor, Query.EditText));
        if (Answer.isEmpty())
            return false;
        Query.EditText = Answer;
        return true;
    }
};

TEST_P(ClassAndCalcTest, FieldListsStartAfterTheKeysOrTheBottomDepth)
{
    struct Row {
        quint8 code;
        QString table;
        QStringList fields;
    };
    const Row rows[] = {
        {1, u"BHLAYER"_s, {u"[TEXT]"_s, u"[SOIL]"_s}},
        {2, u"BHHEAD"_s, {u"[DEPTH]"_s, u"[NAME]"_s, u"[DRILLED]"_s}},
    };
    ASSERT_NE(Start(QueryNode), nullptr);
    for (const Row& row : rows) {
        Choose(row.code);
        EXPECT_EQ(Form->TabDesc, row.table) << int(row.code);
        QStringList fields;
        // The label in front of the field name is dropped: from a text like "Description [TEXT]"
        // the part after the last bracket is "TEXT]", and with the bracket put back it is
        // "[TEXT]". The test then does not depend on the labels.
        for (int i = 0; i < Form->CBFields->count(); ++i)
            fields.append(u'[' + Form->CBFields->itemText(i).section(u'[', -1));
        EXPECT_EQ(fields, row.fields) << int(row.code);
        EXPECT_EQ(Form->CBFields->currentIndex(), 0) << int(row.code);
    }
    EXPECT_EQ(Form->RPLBDesc->text(), GetResMessage(6193));
}

TEST_P(ClassAndCalcTest, DictionaryButtonsUseTheFieldDictionary)
{
    TRecordingDictionaryQuery dictionaries;
    IKolvexDictionaryEditQuery* previous = InstallKolvexDictionaryEditQuery(&dictionaries);
    // Without a dictionary on the field the button would have nothing to open. The name set here
    // must reappear in the log as the first argument.
    Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(u"BHLAYER"_s)->FieldDefs()
        ->FindFieldDef(u"SOIL"_s)->SetField_Dic(u"SOILDIC"_s);
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(4);
    Form->CBKLQSingleFields->addItem(u"Soil [ABDBSEP3.SOIL]"_s);
    Form->CBKLQSingleFields->setCurrentIndex(0);
    dictionaries.Answer = u"G"_s;
    Form->CalcKLQDictClick();
    EXPECT_EQ(Form->EdKLQSCode->text(), u"G"_s);
    // A second code is appended to the first and not put in its place: "G" and the answer "S" give
    // "G,S". The cancelled call that follows leaves this text alone.
    dictionaries.Answer = u"S"_s;
    Form->CalcKLQDictClick();
    EXPECT_EQ(Form->EdKLQSCode->text(), u"G,S"_s);
    dictionaries.Answer.clear();
    Form->CalcKLQDictClick();
    EXPECT_EQ(Form->EdKLQSCode->text(), u"G,S"_s);
    Form->CalcKLQDictWildClick();
    // Each search starts from the code text as it stands.
    EXPECT_EQ(Calls(), (QStringList{u"dictionary SOILDIC ''"_s, u"dictionary SOILDIC 'G'"_s,
                                    u"dictionary SOILDIC 'G,S'"_s, u"codes SOILDIC 'G,S'"_s}));
    // Using the buttons also splits the chosen entry: "Soil [ABDBSEP3.SOIL]" gives type ABDBSEP3
    // and field SOIL, and the label plus the codes give the text of the condition.
    EXPECT_EQ(Form->SKLQLocType, u"ABDBSEP3"_s);
    EXPECT_EQ(Form->SKLQField, u"SOIL"_s);
    EXPECT_EQ(Form->SKLQFieldL, u"Soil contains 'G,S'"_s);
    // The double is a local object, so the pointer to it has to be taken back before the test
    // returns.
    InstallKolvexDictionaryEditQuery(previous);
}

// ---------------------------------------------------------------------------------------------
// Syntax check

TEST_P(ClassAndCalcTest, SyntaxCheckWithoutErrorsKeepsNoGroup)
{
    ASSERT_NE(Start(QueryNode), nullptr);
    // The count is taken before the run. It is the same afterwards, which shows that the group
    // made for the check is dropped when it stays empty.
    const qsizetype definitions = Db().DatabaseDEF().Count();
    TModalDialogDriver driver;
    // The expected click is queued before Execute because the dialog is modal: the call does not
    // return until something has closed it.
    driver.ExpectClick(u"OK"_s);
    Execute();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"No syntax errors found."_s);
    EXPECT_EQ(driver.Records()[0].Title, u"Syntax control"_s);
    EXPECT_EQ(Calls().first(), u"execute"_s);
    ASSERT_EQ(BatchCalls().size(), 1);
    // The name of the group ends in a part that changes from run to run, so just the beginning and
    // the end of the line are compared.
    EXPECT_TRUE(BatchCalls()[0].startsWith(u"syntax group=Syntax error "_s));
    EXPECT_TRUE(BatchCalls()[0].endsWith(u" exec=1 result=0"_s));
    EXPECT_EQ(Db().DatabaseDEF().Count(), definitions);
    EXPECT_TRUE(AddedNodes().isEmpty());
}

TEST_P(ClassAndCalcTest, SyntaxErrorsStoreTheGroupUnderTheObjectList)
{
    // Any result above 0 makes the form keep the group. Here the number also has to appear in the
    // message as "3 objects".
    TRecordingQuery::Faulty = 3;
    ASSERT_NE(Start(QueryNode), nullptr);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Execute();
    ASSERT_EQ(AddedNodes().size(), 1);
    const QString group = AddedNodes()[0];
    EXPECT_TRUE(group.startsWith(u"Syntax error "_s)) << qPrintable(group);
    EXPECT_GT(group.size(), QString(u"Syntax error "_s).size() + 8);
    // New definitions are appended, so the group is the last item. Its name is compared with the
    // node's caption to show that the tree and the stored definition belong together.
    const TPJO_PrjDefObj* stored = Db().DatabaseDEF().Item(Db().DatabaseDEF().Count() - 1);
    EXPECT_EQ(stored->Obj_Name, group);
    EXPECT_EQ(stored->Obj_Desc, u"LOCGROUP"_s);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Flat(driver.Records()[0].Text),
              u"3 objects contain syntax errors. These objects are shown in the group: '%1'."_s.arg(group));
    EXPECT_EQ(driver.Records()[0].Title, u"Syntax control"_s);
}

// ---------------------------------------------------------------------------------------------
// Search and replace

TEST_P(ClassAndCalcTest, LayerDataWithoutSearchTextWarnsAndChangesNothing)
{
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(1);
    ASSERT_GT(Form->CBFields->count(), 0);
    EXPECT_EQ(Form->TabDesc, u"BHLAYER"_s);
    // Blanks count as no search text. For layer data this ends in a warning, while for general
    // data an empty search text is allowed and means the empty fields.
    Form->EDSearch->setText(u"   "_s);
    Form->EdReplace->setText(u"x"_s);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Execute();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"A search command must be entered."_s);
    EXPECT_EQ(driver.Records()[0].Title, u"Input control"_s);
    EXPECT_TRUE(Calls().filter(u"replace"_s).isEmpty());
    // The refusal comes before the object query is run, so a wrong entry costs no database access.
    EXPECT_FALSE(Calls().contains(u"execute"_s));
}

TEST_P(ClassAndCalcTest, LayerDataReplaceProtocolAndClosingApostrophe)
{
    TRecordingQuery::Replaced = 4;
    TRecordingQuery::Protected = 2;
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(1);
    const int text = Form->CBFields->findText(u"[TEXT]"_s, Qt::MatchEndsWith);
    ASSERT_GE(text, 0);
    Form->CBFields->setCurrentIndex(text);
    // Two corrections are visible in the log: the trailing blanks are cut off, and the opening
    // apostrophe gets its partner. "'qx  " becomes "'qx'", which the log shows as ''qx'' inside
    // its own quotes.
    Form->EDSearch->setText(u"'qx  "_s);
    Form->EdReplace->setText(u"qw"_s);
    QStringList lines;
    QString title;
    TModalDialogDriver driver;
    // The lines are copied while the dialog is open, because its widgets are gone once Execute
    // returns. The click on the button closes it.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        lines = ProtocolLines(dialog);
        title = record.Title;
        TModalDialogDriver::ClickButton(dialog, GetResMessage(1659));
    });
    Execute();
    EXPECT_EQ(BatchCalls(), (QStringList{u"replace BHLAYER.TEXT ''qx''->'qw' wild=0 layers=1 empty=0"_s}));
    EXPECT_EQ(title, u"Search and replace"_s);
    // The header comes first: the number of changes, the number of protected objects, the ruler of
    // 60 underscores and an empty line. The line added by the query itself follows at index 4.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], u"4 of ''qx'' changes were made."_s);
    EXPECT_EQ(lines[1], u"2 object(s) are themselves write protected or in the data table / data field write protected !"_s);
    EXPECT_EQ(lines[2], QString(60, u'_'));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], u"PRJ001/1: changed"_s);
}

TEST_P(ClassAndCalcTest, GeneralDataQuestionsBeforeReplacing)
{
    struct Row {
        const char* name;
        QString search;
        QString answer;           // the button pressed on the question; empty: no question
        QString question;
        QString expectedCall;     // empty: nothing is replaced
    };
    // General data are searched with wildcards and without the layer tables, hence wild=1 and
    // layers=0 throughout. "*" and an empty text touch many entries and are confirmed first; a
    // pattern such as "B?" is not. The empty text also sets empty=1.
    const Row rows[] = {
        {"all entries, No", u"*"_s, u"&No"_s, u"Do you really want to replace all entries?"_s, QString()},
        {"all entries, Yes", u"*"_s, u"&Yes"_s, u"Do you really want to replace all entries?"_s,
         u"replace BHHEAD.NAME '*'->'B2' wild=1 layers=0 empty=0"_s},
        {"empty entries, No", QString(), u"&No"_s, u"Do you really want to replace all empty entries?"_s, QString()},
        {"empty entries, Yes", QString(), u"&Yes"_s, u"Do you really want to replace all empty entries?"_s,
         u"replace BHHEAD.NAME ''->'B2' wild=1 layers=0 empty=1"_s},
        {"pattern", u"B?"_s, QString(), QString(), u"replace BHHEAD.NAME 'B?'->'B2' wild=1 layers=0 empty=0"_s},
    };
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(2);
    EXPECT_EQ(Form->TabDesc, u"BHHEAD"_s);
    const int name = Form->CBFields->findText(u"[NAME]"_s, Qt::MatchEndsWith);
    ASSERT_GE(name, 0);
    for (const Row& row : rows) {
        Calls().clear();
        Form->CBFields->setCurrentIndex(name);
        Form->EDSearch->setText(row.search);
        Form->EdReplace->setText(u"B2"_s);
        TModalDialogDriver driver;
        // Expectations are used up in order: the question first, then the protocol. After No there
        // is no protocol, so none is queued and any further dialog would be listed as unexpected.
        if (!row.answer.isEmpty())
            driver.ExpectClick(row.answer);
        QStringList lines;
        if (!row.expectedCall.isEmpty())
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                lines = ProtocolLines(dialog);
                TModalDialogDriver::ClickButton(dialog, GetResMessage(1659));
            });
        Execute();
        EXPECT_TRUE(driver.Unexpected().isEmpty()) << row.name;
        if (!row.answer.isEmpty()) {
            ASSERT_GE(driver.Records().size(), 1) << row.name;
            EXPECT_EQ(driver.Records()[0].Text, row.question) << row.name;
            EXPECT_EQ(driver.Records()[0].Title, u"Input control"_s) << row.name;
            EXPECT_EQ(driver.Records()[0].DefaultButton, u"&Yes"_s) << row.name;
        }
        EXPECT_EQ(BatchCalls(), row.expectedCall.isEmpty() ? QStringList() : QStringList{row.expectedCall})
            << row.name;
        if (!row.expectedCall.isEmpty()) {
            ASSERT_GE(lines.size(), 4) << row.name;
            // Protected is 0 here, so the line about protected objects is missing and the ruler
            // moves from index 2 to 1. The line after the ruler is a single blank in this
            // function, not an empty one.
            EXPECT_EQ(lines[0], u"0 of '%1' changes were made."_s.arg(row.search)) << row.name;
            EXPECT_EQ(lines[1], QString(60, u'_')) << row.name;
            EXPECT_EQ(lines[2], u" "_s) << row.name;
        }
    }
}

TEST_P(ClassAndCalcTest, GeneralDataDateReplacementIsCheckedAgainstTheField)
{
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(2);
    const int date = Form->CBFields->findText(u"[DRILLED]"_s, Qt::MatchEndsWith);
    ASSERT_GE(date, 0);
    Form->CBFields->setCurrentIndex(date);
    Form->EDSearch->setText(u"*"_s);
    // There is no 13th month, so the text is no date. The single record shows the order of the
    // checks: the field type is tested before the question about replacing all entries, which "*"
    // would otherwise bring up.
    Form->EdReplace->setText(u"45.13.2020"_s);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Execute();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Entry"_s);
    EXPECT_EQ(driver.Records()[0].Icon, u"error"_s);
    EXPECT_TRUE(BatchCalls().isEmpty());

    Form->EdReplace->setText(u"03.04.2021"_s);
    // A second driver handles the second run: the valid date passes, then the question and the
    // protocol open as for other fields.
    TModalDialogDriver accepted;
    accepted.ExpectClick(u"&Yes"_s);
    accepted.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        TModalDialogDriver::ClickButton(dialog, GetResMessage(1659));
    });
    Execute();
    EXPECT_EQ(BatchCalls(), (QStringList{u"replace BHHEAD.DRILLED '*'->'03.04.2021' wild=1 layers=0 empty=0"_s}));
}

// ---------------------------------------------------------------------------------------------
// Write protection

TEST_P(ClassAndCalcTest, ObjectDataReadOnlyRefusesDataFunctionsButRunsTheSyntaxCheck)
{
    // Queries only: the object data are read-only, the database itself is not.
    Db().SetStatusFlag(Db().StatusFlag() | (1 << kdoStatus_QueriesOnly));
    // Both states are asserted because the test is about the difference: data functions look at
    // the first one, the syntax check at the second.
    ASSERT_TRUE(Db().LocDataReadOnly());
    ASSERT_FALSE(Db().IsReadOnly());
    ASSERT_NE(Start(QueryNode), nullptr);
    // These are the functions with the object-data write test, except 11, which would also need a
    // selected template.
    for (const quint8 code : {quint8(1), quint8(2), quint8(3), quint8(9), quint8(10), quint8(12)}) {
        Choose(code);
        Form->EDSearch->setText(u"x"_s);
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Execute();
        ASSERT_EQ(driver.Records().size(), 1) << int(code);
        EXPECT_EQ(driver.Records()[0].Text, u"The database or the project is write protected !"_s) << int(code);
        EXPECT_EQ(driver.Records()[0].Title, GetResMessage(Form->GaugeCapt)) << int(code);
    }
    // Nothing at all was logged, so the refusal comes before the query is executed.
    EXPECT_TRUE(Calls().isEmpty());
    Choose(0);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Execute();
    EXPECT_EQ(BatchCalls().size(), 1);
    EXPECT_EQ(driver.Records().value(0).Text, u"No syntax errors found."_s);
}

TEST_P(ClassAndCalcTest, ReadOnlyDatabaseRefusesTheGroupAndLayerQueryWrites)
{
    Db().SetReadOnly(true);
    ASSERT_NE(Start(QueryNode), nullptr);
    Form->CBKLQSingleFields->addItem(u"Soil type [ABDBSEP3.TEXT]"_s);
    Form->CBKLQSingleFields->setCurrentIndex(0);
    Form->EdKLQSCode->setText(u"S"_s);
    Form->KLQEdSCom->setText(u"Sands"_s);
    Form->ED_KLQ1->setText(u"Classes"_s);
    for (const quint8 code : {quint8(0), quint8(4), quint8(5), quint8(8)}) {
        // With code 4 the TEXT field has no dictionary, and in that state a run on a writable
        // database ends silently. The message seen here therefore shows that the write check comes
        // first.
        Choose(code);
        // The result name is entered again after the panel change, so that a missing name cannot
        // be the reason for the refusal.
        if (code == 5 || code == 8)
            Form->ED_KLQ1->setText(u"Classes"_s);
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Execute();
        ASSERT_EQ(driver.Records().size(), 1) << int(code);
        EXPECT_EQ(driver.Records()[0].Text, u"The database or the project is write protected !"_s) << int(code);
    }
    EXPECT_TRUE(BatchCalls().isEmpty());
}

TEST_P(ClassAndCalcTest, ProjectWriteProtection)
{
    struct Row {
        const char* name;
        quint32 options;
        quint8 code;
        bool refused;
    };
    const Row rows[] = {
        {"queries read-only, syntax check", TKClass_ProjectParams::PrjOptQueryReadOnly, 0, true},
        {"queries read-only, layer summary", TKClass_ProjectParams::PrjOptQueryReadOnly, 9, false},
        {"writable, syntax check", 0, 0, false},
    };
    ASSERT_NE(Start(QueryNode), nullptr);
    // The node hangs below the database, so the form has found no project. It is set by hand to
    // reach the checks on project options.
    Form->TheProjekt = &Project();
    for (const Row& row : rows) {
        Calls().clear();
        // The options are replaced as a whole for each row, so the last row runs on a writable
        // project again.
        Project().ProjectParams()->SetPrjOptions(row.options);
        Choose(row.code);
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Execute();
        ASSERT_EQ(driver.Records().size(), 1) << row.name;
        // One dialog opens in either case. The comparison works both ways: a refused row must show
        // the protection text, and the others must show their own completion message. Read-only
        // queries stop the syntax check, which may store a group, but not the layer summary.
        EXPECT_EQ(driver.Records()[0].Text == u"The database or the project is write protected !"_s, row.refused)
            << row.name;
        EXPECT_EQ(BatchCalls().isEmpty(), row.refused) << row.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Layer queries

TEST_P(ClassAndCalcTest, SingleConditionRefusals)
{
    struct Row {
        const char* name;
        QString code;
        QString resultName;
        QString message;
        QString caption;
    };
    const Row rows[] = {
        {"punctuation", u"P:S"_s, u"Sands"_s, u"The use of punctuation marks (P:,S:...) is not allowed."_s,
         u"Input control"_s},
        {"no result name", u"S"_s, u"  "_s, GetResMessage(4431), u"Layer queries"_s},
    };
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(4);
    Form->CBKLQSingleFields->addItem(u"Name [ABDBSEP3.NAME]"_s);
    Form->CBKLQSingleFields->setCurrentIndex(0);
    // NAME of BHHEAD has a dictionary; the layer-query table of BOHRUNG is its layer table,
    // whose TEXT field has none, so the condition on the layer table finds no dictionary.
    Form->CBKLQSingleFields->addItem(u"Description [ABDBSEP3.TEXT]"_s);
    Form->CBKLQSingleFields->setCurrentIndex(1);
    Form->EdKLQSCode->setText(u"S"_s);
    Form->KLQEdSCom->setText(u"Sands"_s);
    {
        // No click is queued, as no dialog is expected: without a dictionary for the field the
        // command ends without a message and without a call.
        TModalDialogDriver driver;
        Execute();
        EXPECT_TRUE(driver.Records().isEmpty());
        EXPECT_TRUE(Calls().isEmpty());
    }
    TKClass_TableStructure* layers = Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(u"BHLAYER"_s);
    // The dictionary is set while the form is open. The next Execute already sees it, so the field
    // is looked up when the button is pressed and not when the form starts.
    layers->FieldDefs()->FindFieldDef(u"TEXT"_s)->SetField_Dic(u"SOILDIC"_s);
    for (const Row& row : rows) {
        Form->EdKLQSCode->setText(row.code);
        Form->KLQEdSCom->setText(row.resultName);
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Execute();
        ASSERT_EQ(driver.Records().size(), 1) << row.name;
        EXPECT_EQ(Flat(driver.Records()[0].Text), Flat(row.message)) << row.name;
        EXPECT_EQ(driver.Records()[0].Title, row.caption) << row.name;
        EXPECT_TRUE(Calls().isEmpty()) << row.name;
    }
}

TEST_P(ClassAndCalcTest, SingleConditionRunsAsClassificationAndAddsTheResultQuery)
{
    // Failures are reported by the run, yet no error group is passed for single conditions. The
    // test shows that the count leads to no group node.
    TRecordingQuery::Failed = 2;
    ASSERT_NE(Start(QueryNode), nullptr);
    Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(u"BHLAYER"_s)->FieldDefs()
        ->FindFieldDef(u"TEXT"_s)->SetField_Dic(u"SOILDIC"_s);
    Choose(4);
    Form->CBKLQSingleFields->addItem(u"Description [ABDBSEP3.TEXT]"_s);
    Form->CBKLQSingleFields->setCurrentIndex(0);
    // The trailing blanks are gone in the expected call: the condition gets "S,G", both as the
    // code and inside its label.
    Form->EdKLQSCode->setText(u"S,G  "_s);
    Form->KLQEdSCom->setText(u"Sands"_s);
    QStringList lines;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        lines = ProtocolLines(dialog);
        EXPECT_TRUE(record.Buttons.filter(u"Save"_s, Qt::CaseInsensitive).isEmpty());
        TModalDialogDriver::ClickButton(dialog, GetResMessage(1659));
    });
    Execute();
    // The order is fixed by the data: the condition is built first, DoKLQ runs it and returns the
    // ID, and InitKLQQuery uses that ID. Option, operation and the last flag are all 1 here,
    // unlike in the runs from a file.
    EXPECT_EQ(BatchCalls(), (QStringList{u"single ABDBSEP3|S,G|Description contains 'S,G'|TEXT"_s,
                                         u"klq pool=DBDEF option=1 name=Sands errors=- op=1 kind=0 query=single"_s,
                                         u"init klq=17 only=1"_s}));
    // No error group for single conditions, the result query under the object list.
    EXPECT_EQ(AddedNodes(), (QStringList{u"Sands [17]"_s}));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], u"The query has been carried out and was saved with the KLQ_ID:17."_s);
    EXPECT_EQ(lines[1], QString());
    EXPECT_TRUE(lines[2].startsWith(u"All objects that fulfil at least one layer classification"_s));
    EXPECT_EQ(lines[3], u"'Sands'"_s);
}

TEST_P(ClassAndCalcTest, LayerQueryOperationsRunWithErrorGroup)
{
    struct Row {
        quint8 code;
        int kind;
        bool createQuery;
        QString lastLine;
    };
    const Row rows[] = {
        {5, 0, false, QString()},
        {8, 3, true, u"All objects, that can be used for a calculation, are available in the query:"_s},
    };
    // Set once for both rows; the value reaches the protocol as "2 object(s)".
    TRecordingQuery::Failed = 2;
    ASSERT_NE(Start(QueryNode), nullptr);
    for (const Row& row : rows) {
        Choose(row.code);
        // Index 1 is the second file, so the expected calls name rocks.klq. A form that ignored
        // the choice would load soils.klq.
        Form->COB_KLQ1->setCurrentIndex(1);
        Form->ED_KLQ1->setText(u"Classes"_s);
        ASSERT_EQ(Form->CB_KLQLocQ1->isChecked(), row.createQuery);
        Calls().clear();
        // Nodes from the first row stay in the tree. The names found before the run are cut off,
        // so that each row sees just its own additions.
        const QStringList before = AddedNodes();
        QStringList lines;
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            lines = ProtocolLines(dialog);
            TModalDialogDriver::ClickButton(dialog, GetResMessage(1659));
        });
        Execute();
        QStringList expected{u"load /lq/rocks.klq"_s, u"has kind=%1 op=3"_s.arg(row.kind),
                             u"klq pool=DBDEF option=0 name=Classes errors=Query error op=3 kind=%1 "
                             u"query=/lq/rocks.klq"_s.arg(row.kind)};
        if (row.createQuery)
            expected.append(u"init klq=17 only=0"_s);
        EXPECT_EQ(BatchCalls(), expected) << int(row.code);
        const QStringList added = AddedNodes().mid(before.size());
        // The error group is added first and the result query second. The classification row
        // leaves the check box off and so adds the group alone.
        ASSERT_EQ(added.size(), row.createQuery ? 2 : 1) << int(row.code);
        EXPECT_TRUE(added[0].startsWith(u"Query error "_s)) << int(row.code);
        if (row.createQuery) {
            EXPECT_EQ(added[1], u"Classes [17]"_s);
        }
        ASSERT_GE(lines.size(), 3) << int(row.code);
        EXPECT_EQ(lines[2], u"2 object(s) could not or incompletely be queried."_s) << int(row.code);
        // The protocol names the error group in quotes, with the same changing suffix as the
        // node's caption.
        EXPECT_TRUE(lines.contains(u"'%1'"_s.arg(added[0]))) << int(row.code);
        if (row.createQuery) {
            EXPECT_TRUE(lines.contains(row.lastLine)) << int(row.code);
        }
    }
}

TEST_P(ClassAndCalcTest, LayerQueryWithoutResultNameIsRefused)
{
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(6);
    Form->ED_KLQ1->setText(u"  "_s);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Execute();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Flat(driver.Records()[0].Text), Flat(GetResMessage(4431)));
    EXPECT_EQ(driver.Records()[0].Title, u"Layer queries"_s);
    // The layer-query file is not loaded either: the name is checked before any work starts.
    EXPECT_TRUE(BatchCalls().isEmpty());
}

TEST_P(ClassAndCalcTest, MultiClassificationExportPassesTableFileAndFormat)
{
    // The first hit of the layer query's object type gives the layer tables; the hit of another
    // type before it is passed over.
    NodeQuery()->AddHit(1, u"B1"_s);
    NodeQuery()->AddHit(2, u"B2"_s);
    // B1 gets OTHER and is passed over, B2 gets the type of the layer query in lower case and is
    // accepted. Both entries are used up, which the next check confirms.
    TRecordingQuery::LoadedTypes = {u"OTHER"_s, u"abdbsep3"_s};
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(13);
    EXPECT_TRUE(TRecordingQuery::LoadedTypes.isEmpty());
    EXPECT_TRUE(Calls().contains(u"load B2 sequences=0"_s));
    // There is one candidate table, so it is selected and the combo box is hidden; the user has
    // nothing to choose.
    EXPECT_EQ(Form->cmb_Schichtenverzeichnis->currentText(), u"BHLAYER"_s);
    EXPECT_FALSE(Form->cmb_Schichtenverzeichnis->isVisibleTo(Form));
    EXPECT_FALSE(Form->ButtonExecute->isEnabled());
    // The file name is put in directly, without the file dialog. The button state is then updated
    // by an explicit call.
    Form->BtnEdit_SelFile->setText(u"/tmp/classes.txt"_s);
    Form->UpdateExecuteButton();
    EXPECT_TRUE(Form->ButtonExecute->isEnabled());
    Form->cbx_KLQGMSFormat->setChecked(true);
    Calls().clear();
    Execute();
    // The registry is asked for kind 3, as for calculations, but the query gets the export call in
    // place of DoKLQ. No ID is created and no node is added.
    EXPECT_EQ(BatchCalls(), (QStringList{u"load /lq/soils.klq"_s, u"has kind=3 op=3"_s,
                                         u"multiclass op=3 table=BHLAYER file=/tmp/classes.txt gms=1"_s}));
}

// ---------------------------------------------------------------------------------------------
// The other calculations

TEST_P(ClassAndCalcTest, CalculationsReachTheQueryAndReport)
{
    struct Row {
        quint8 code;
        QString call;
        QString message;
        QString caption;
    };
    const Row rows[] = {
        {3, u"nen"_s, u"Calculation completed."_s, u"Classification NEN 5104"_s},
        {9, u"layersum"_s, u"Calculation completed."_s, u"Calculate layer summary"_s},
        {10, u"unpack"_s, u"The method was executed."_s, u"Unpack data sequences"_s},
        {12, u"ground EXP_K1GROUND"_s, u"The method was executed."_s, u"Export ground descriptions"_s},
    };
    ASSERT_NE(Start(QueryNode), nullptr);
    for (const Row& row : rows) {
        Calls().clear();
        Choose(row.code);
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Execute();
        // The same form and query serve all rows. The query is executed in the first row alone,
        // which BatchCalls hides, so every row compares a single call.
        EXPECT_EQ(BatchCalls(), QStringList{row.call}) << int(row.code);
        ASSERT_EQ(driver.Records().size(), 1) << int(row.code);
        EXPECT_EQ(driver.Records()[0].Text, row.message) << int(row.code);
        EXPECT_EQ(driver.Records()[0].Title, row.caption) << int(row.code);
    }
}

TEST_P(ClassAndCalcTest, ExecuteRunsTheQueryOnceAndNeedsItExecuted)
{
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(3);
    TModalDialogDriver driver;
    // Two clicks are queued because each of the two runs ends with its own message.
    driver.ExpectClick(u"OK"_s);
    driver.ExpectClick(u"OK"_s);
    Execute();
    Execute();
    EXPECT_EQ(Calls(), (QStringList{u"execute"_s, u"nen"_s, u"nen"_s}));
    EXPECT_TRUE(NodeQuery()->Executed);
}

TEST_P(ClassAndCalcTest, WithoutTheLayerQueryEngineNothingIsChanged)
{
    // The interface's own batch functions: the engine is not installed.
    InstallKolvexSystemQueries(nullptr);
    TKOwned<TK_Kolvex> group = CreateObjectQuery();
    // This object is made from the model's class itself and not through the object-query id, so it
    // is no TRecordingQuery. The calls below run the real function bodies.
    TKOwned<TK_Kolvex> plain = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    IKolvexObjectQuery* query = ObjectQueryOf(plain.get());
    const qsizetype definitions = Db().DatabaseDEF().Count();
    const QString missing = GetResMessage(10463);
    ASSERT_FALSE(missing.isEmpty());
    // The query model runs the jobs over its hits itself: without hits they do nothing.
    EXPECT_EQ(query->CheckSVZSyntax(Db(), *group), 0);
    EXPECT_NO_THROW(query->CALCULATION_LAYERSUM(Db()));
    // A layer-query run needs the engine and refuses before anything is written.
    TKOwned<TPJO_PrjDefs> runDefinitions(new TPJO_PrjDefs());
    quint16 runID = 0;
    try {
        // The error arrives as an exception with the text of message 10463. The empty definition
        // list and the unchanged database count show that nothing was stored before it was raised.
        query->DoKLQ(Db(), u"PRJ001"_s, 0, u"run"_s, group.get(), 1, klqo_class, *plain, *runDefinitions, runID);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), missing);
    }
    EXPECT_EQ(runDefinitions->Count(), 0);
    // The query of a layer-query run is built by the query model itself.
    query->InitKLQQuery(1, true);
    // Preparing the query for a given ID adds one single query and needs no engine, unlike the run
    // that would produce the ID.
    EXPECT_EQ(ObjectAs<TKClass_KQQuery>(plain.get())->GetQueries()->GetSingleQueries()->Count(), 1);
    // With nothing installed the registry access still returns an object, and its own body raises
    // the error. The caller does not have to test for null.
    EXPECT_THROW(KolvexSystemQueries().MakeSingleClausel(u"A"_s, u"B"_s, u"C"_s, u"D"_s), EKolvexError);
    EXPECT_EQ(Db().DatabaseDEF().Count(), definitions);
    InstallKolvexSystemQueries(&FQueries);
}

// ---------------------------------------------------------------------------------------------
// Data-sequence calculation

// A graphic document that records the layout it loads and the series it calculates; with
// DefaultLoad or DefaultSeries the interface's own bodies run instead.
class TRecordingDocument final : public IKolvexLayerPreviewDocument {
public:
    // Static because the factory creates a new document for each object and tests never hold one.
    // The two flags are switched on by the error test and reset in SetUp.
    static inline bool DefaultLoad = false;
    static inline bool DefaultSeries = false;
    static inline const void* ExpectedProject = nullptr;

    void InitDrawOptions() override {}
    void AdHocLayerEdit_Init(TKClass_KolvexObject*, const QString&) override {}
    void AdHocLayerEdit_Change(TKClass_KolvexObject*, const QString&, const QString&, qint32, qint32, TKClass_Record*,
                               TStringList&, TStringList&) override
    {
    }
    QSizeF PageSize() const override { return {}; }
    void StretchDraw(QPainter&, const QRectF&) override {}
    void LoadFromFileExt(const QString& FileName) override
    {
        // The call is logged before the interface's own body can raise its error, so a failed load
        // still leaves its "layout" line.
        Calls().append(u"layout " + FileName);
        if (DefaultLoad)
            IKolvexLayerPreviewDocument::LoadFromFileExt(FileName);
        LoadedFileName = FileName;
    }
    void DataSeq_CalculateSeries(TKClass_DatabaseProject* Project, TKClass_KolvexObject* Object) override
    {
        // Here the interface's body comes before the log entry. When it raises its error there is
        // no "series" line, which the error test relies on.
        if (DefaultSeries)
            IKolvexLayerPreviewDocument::DataSeq_CalculateSeries(Project, Object);
        // The project is logged as the result of a comparison: "project=1" means it is not null
        // and is the one the fixture expects.
        Calls().append(u"series project=%1 object=%2"_s.arg(Project && Project == ExpectedProject)
                           .arg(Object != nullptr));
    }
};

class DataSequenceCalculationTest : public ClassAndCalcTest {
protected:
    void SetUp() override
    {
        ClassAndCalcTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TRecordingDocument::DefaultLoad = false;
        TRecordingDocument::DefaultSeries = false;
        // Both statics take the same project: the query double returns it for each hit, and the
        // document compares what it receives with it.
        TRecordingDocument::ExpectedProject = &Project();
        TRecordingQuery::HitProject = &Project();
        // A creation leaves "document" in the log, which shows how many documents a run has used.
        FPreviousFactory = InstallKolvexLayerPreviewFactory([] {
            Calls().append(u"document"_s);
            return std::make_unique<TRecordingDocument>();
        });
        Templates = CreateDataseqCalculationsConfig();
        // The templates are given in an unsorted order on purpose of the list test: Friction,
        // Cone, Bearing must appear as Bearing, Cone, Friction.
        TStringList values;
        for (const QString& value : {u"/lay/Friction.kla"_s, u"/lay/Cone.kla"_s, u"/lay/Bearing.kla"_s})
            values.Add(value);
        Templates->LoadConfig(values);
        NodeQuery()->AddHit(1, u"B1"_s);
        NodeQuery()->AddHit(2, u"B2"_s);
        // The guard puts the recording interaction in place of the progress window, so captions,
        // texts and stops can be counted and a cancel can be simulated.
        FGuard = std::make_unique<TKInteractionGuard>(Interaction);
    }
    void TearDown() override
    {
        FGuard.reset();
        TRecordingQuery::HitProject = nullptr;
        InstallKolvexLayerPreviewFactory(FPreviousFactory);
        ClassAndCalcTest::TearDown();
        // The form was filled from these templates, so they are released after the base class has
        // freed the form.
        Templates.reset();
    }
    // The command on code 11 with the fixture's templates, the named one selected.
    void StartOn(const QString& Template)
    {
        ASSERT_NE(Start(QueryNode), nullptr);
        // The start finds no configuration in the test run, so the templates are filled in by hand
        // before the function is chosen.
        Form->FillTemplates(Templates.get());
        Choose(11);
        // The list shows the file name without folder and extension: "/lay/Cone.kla" is found as
        // "Cone".
        const QList<QTreeWidgetItem*> items = Form->TemplateLV->findItems(Template, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << Template.toStdString();
        items.first()->setSelected(true);
    }
    static QStringList RunCalls()
    {
        QStringList calls;
        for (const QString& call : BatchCalls())
            if (!call.startsWith(u"operations"_s))
                calls.append(call);
        return calls;
    }

    std::unique_ptr<IKolvexDataseqCalculations> Templates;
    TKRecordingInteraction Interaction;

private:
    TKolvexLayerPreviewFactory FPreviousFactory;
    std::unique_ptr<TKInteractionGuard> FGuard;
};

TEST_P(DataSequenceCalculationTest, TemplatesSortedByNameAndExecuteNeedsOne)
{
    ASSERT_NE(Start(QueryNode), nullptr);
    Choose(11);
    EXPECT_EQ(Form->TemplateLV->topLevelItemCount(), 0);   // no configuration in the test run
    EXPECT_FALSE(Form->ButtonExecute->isEnabled());
    Form->FillTemplates(Templates.get());
    QStringList texts;
    for (int i = 0; i < Form->TemplateLV->topLevelItemCount(); ++i)
        texts.append(Form->TemplateLV->topLevelItem(i)->text(0));
    EXPECT_EQ(texts, QStringList({u"Bearing"_s, u"Cone"_s, u"Friction"_s}));
    EXPECT_FALSE(Form->ButtonExecute->isEnabled());
    EXPECT_EQ(Form->SelectedCalculation(), nullptr);
    // The second row after sorting is Cone. The selected calculation still carries the full path,
    // so sorting does not separate a row from its template.
    Form->TemplateLV->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(Form->ButtonExecute->isEnabled());
    ASSERT_NE(Form->SelectedCalculation(), nullptr);
    EXPECT_EQ(Form->SelectedCalculation()->Calculation(), u"/lay/Cone.kla"_s);
    Form->TemplateLV->clearSelection();
    EXPECT_FALSE(Form->ButtonExecute->isEnabled());
}

TEST_P(DataSequenceCalculationTest, LayoutRunsOverEveryHitWithProgress)
{
    StartOn(u"Cone"_s);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Execute();
    // For each hit the object is loaded with its data sequences, then a new document loads the
    // layout and calculates. Nothing is carried over from B1 to B2, not even the layout.
    EXPECT_EQ(RunCalls(), QStringList({u"load B1 sequences=1"_s, u"document"_s, u"layout /lay/Cone.kla"_s,
                                       u"series project=1 object=1"_s, u"load B2 sequences=1"_s, u"document"_s,
                                       u"layout /lay/Cone.kla"_s, u"series project=1 object=1"_s}));
    // One caption and one stop for two hits: the progress window spans the whole loop, and the
    // name of the current object is shown as its text. A usage count of 0 means that starts and
    // stops are balanced.
    EXPECT_EQ(Interaction.Captions, QStringList({GetResMessage(3525)}));
    EXPECT_EQ(Interaction.Texts, QStringList({u"B1"_s, u"B2"_s}));
    EXPECT_EQ(Interaction.Stops, 1);
    EXPECT_EQ(Interaction.UsageCnt, 0);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, GetResMessage(2862));
    EXPECT_EQ(driver.Records()[0].Title, GetResMessage(3525));
    // Bare objects have no updated table: nothing is written.
    EXPECT_TRUE(Project().Executes.isEmpty());
}

TEST_P(DataSequenceCalculationTest, CancelEndsTheLoop)
{
    StartOn(u"Bearing"_s);
    // The cancel comes at the second step, so B1 is finished and B2 is not even loaded. The
    // completion message is shown after a cancel as well.
    Interaction.CancelAtStep = 2;
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Execute();
    EXPECT_EQ(RunCalls(), QStringList({u"load B1 sequences=1"_s, u"document"_s, u"layout /lay/Bearing.kla"_s,
                                       u"series project=1 object=1"_s}));
    EXPECT_EQ(Interaction.Stops, 1);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, GetResMessage(2862));
}

TEST_P(DataSequenceCalculationTest, WithoutAGraphicDocumentTheErrorNamesTheLayout)
{
    struct Row {
        const char* name;
        bool factory;
        bool defaultLoad;
        bool defaultSeries;
        QStringList calls;
    };
    // The calls show how far each run came before its error: without a factory just the object is
    // loaded, and in both other rows the layout has been asked for. All three end in the same
    // message, which names the layout.
    const Row rows[] = {
        {"no factory", false, false, false, {u"load B1 sequences=1"_s}},
        {"document cannot load", true, true, false,
         {u"load B1 sequences=1"_s, u"document"_s, u"layout /lay/Friction.kla"_s}},
        {"document cannot calculate", true, false, true,
         {u"load B1 sequences=1"_s, u"document"_s, u"layout /lay/Friction.kla"_s}},
    };
    const QString expected = FormatMessagePattern(GetResMessage(10417), {u"/lay/Friction.kla"_s});
    ASSERT_TRUE(expected.contains(u"/lay/Friction.kla"_s));
    for (const Row& row : rows) {
        Calls().clear();
        // The fixture is shared by the three rows, so the counters that are compared below start
        // again for each of them.
        Interaction.Stops = 0;
        Interaction.Captions.clear();
        TRecordingDocument::DefaultLoad = row.defaultLoad;
        TRecordingDocument::DefaultSeries = row.defaultSeries;
        // An empty factory is installed for the first row alone, and the fixture's factory is put
        // back after the run, so that the following rows get documents again.
        TKolvexLayerPreviewFactory previous;
        if (!row.factory)
            previous = InstallKolvexLayerPreviewFactory({});
        StartOn(u"Friction"_s);
        TModalDialogDriver driver;
        // The error leaves the button handler, and the test catches it here. The checks after it
        // show that the progress window was still closed on the way out.
        try {
            Execute();
            ADD_FAILURE() << row.name << ": no error";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), expected) << row.name;
        }
        if (!row.factory)
            InstallKolvexLayerPreviewFactory(previous);
        EXPECT_EQ(RunCalls(), row.calls) << row.name;
        // The progress window closed, and no completion message was shown.
        EXPECT_EQ(Interaction.Captions.size(), 1) << row.name;
        EXPECT_EQ(Interaction.Stops, 1) << row.name;
        EXPECT_EQ(Interaction.UsageCnt, 0) << row.name;
        EXPECT_TRUE(driver.Records().isEmpty()) << row.name;
        // StartOn creates a new form for each row, so this one is freed before the pointer is
        // overwritten. The last row leaves nullptr for TearDown.
        Form->Free();
        Form = nullptr;
    }
}

TEST_P(DataSequenceCalculationTest, FormulaIsCalculatedWithoutAGraphicDocument)
{
    TKOwned<TKClass_DataseqCalculation> formula = TK_Kolvex::CreateRoot<TKClass_DataseqCalculation>();
    formula->SetCalculation(u"$QC2[1]$ = $>DS:QC$ * 2"_s);
    formula->SetCalculationType(tdsct_formula);
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Called directly, without form, hits or progress window. The kind of calculation decides the
    // path: a formula is worked out without asking the factory for a document, while a layout
    // needs one. The bare object has no sequences, and the call still returns without an error.
    DataSeq_RunCalculation(*formula, &Project(), *object);
    EXPECT_FALSE(Calls().contains(u"document"_s));
    EXPECT_TRUE(Calls().filter(u"layout"_s).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, DataSequenceCalculationTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

// Tests belong to the fixture they are declared with, so those of ClassAndCalcTest are not
// repeated for the derived fixture. Each suite needs its own instantiation, and both run on SQLite
// alone.
INSTANTIATE_TEST_SUITE_P(Backends, ClassAndCalcTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace
} // namespace Meth_ClassAndCalc_test
