/*
 * Builds the surroundings in which the XML export tests run, plus a document class that records
 * what items and nodes ask of it. SetUp creates the system structures, the object type XMLBOR with
 * its layer table, a small tree dictionary and a temporary folder; TearDown takes them away again.
 * In between, a test makes an object with NewObject, fills it with SetGeneral and AddLayer, and
 * builds a template with AddBoreholeTemplate or a code list with WriteCodeListDatabase. The
 * definitions and the installed dictionaries are shared program state, so what SetUp adds has to
 * be undone in TearDown.
 */
#include "tests/exchange/xml/ExchangeXML_fixture.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_SClasses.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ExchangeXML_fixture_impl {
namespace {

// AddBoreholeTemplate spells "XMLBOR" and "LAYERS" out again, so a change of these two constants
// has to be made there too.
const QString kType = u"XMLBOR"_s;
const QString kLayers = u"LAYERS"_s;

// Returns the new node so that the caller can hang the next level below it. For a node of type
// dicttn_code the name is the code itself.
TKClass_DictionaryTreeNode* addNode(TKClass_DictionaryTreeNode* Parent, TDictTreeNodeType Type, const QString& Name)
{
    return Parent->GetChildNodes()->AddNode(Type, Name);
}

} // namespace
} // namespace ExchangeXML_fixture_impl

// Sets up the key list configuration as child 1. KeyListConfig() looks the child up under the same
// ident, so it finds an object as soon as the document exists.
void TKClass_TestXMLDocument::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_XML_KeyListConfig>(), ObjKeyListConfig);
}

// The document owns the nodes handed to AddNodeToFreeList and frees them here, before the base
// class cleans up. Clearing the list keeps a second call from freeing the same nodes again.
void TKClass_TestXMLDocument::FreeRuntimeFields()
{
    // as_const keeps the loop from detaching, and so copying, the implicitly shared list.
    for (TK_Kolvex* node : std::as_const(FreedNodes))
        node->Free();
    FreedNodes.clear();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_XML_KeyListConfig* TKClass_TestXMLDocument::KeyListConfig() const
{
    return GetObjectAs<TKClass_XML_KeyListConfig>(ObjKeyListConfig);
}

// Packs an error into one text so that a test can compare the whole list at once: type 3 at node
// Rock with the text bad becomes "3|Rock|bad".
void TKClass_TestXMLDocument::AddExportError(TExportErrorType AErrorType, const QString& ANodeName,
                                             const QString& ADescription)
{
    Errors.append(QString::number(AErrorType) + u'|' + ANodeName + u'|' + ADescription);
}

// Takes the node over until FreeRuntimeFields runs. A node in this list must not be freed by a
// parent as well, or it would be freed twice.
void TKClass_TestXMLDocument::AddNodeToFreeList(TKClass_XML_Node* ANode)
{
    FreedNodes.append(ANode);
}

// The collection of this document holds the new item, so the caller gets a pointer to use and not
// to free.
TKClass_XML_TransformItem* TKClass_TestXMLDocument::AddItem()
{
    return ObjectAs<TKClass_XML_TransformItem>(AddClassToCollection(ClassOf<TKClass_XML_TransformItem>()));
}

TKClass_XML_Node* TKClass_TestXMLDocument::AddRootNode(const QString& ATagName)
{
    auto* node = ObjectAs<TKClass_XML_Node>(AddClassToCollection(ClassOf<TKClass_XML_Node>()));
    node->SetTagName(ATagName);
    return node;
}

// The tests create objects of the projects module and XML classes besides dictionaries, so those
// groups are registered on top of the base fixture's. The XML classes are registered by a direct
// call here, without the startup step that the stream tests check.
void ExchangeXMLFixture::RegisterClasses()
{
    DictionaryFixture::RegisterClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterOldLocTypeClasses();
    RegisterKolvexObjectClasses();
    RegisterQueriesLayerClasses();
    RegisterExchangeXMLClasses();
}

void ExchangeXMLFixture::SetUp()
{
    using namespace ExchangeXML_fixture_impl;
    DictionaryFixture::SetUp();
    Folder = std::make_unique<QTemporaryDir>();
    CreateSystemStructures();
    CreateObjectTypeDefinitions();
    TKClass_ObjectTypeDefinitions& definitions = *ObjectTypeDefinitions();
    // The first list names the fields of the general data, the second describes LAYERS with table
    // type 2. "PETRO@6" gives PETRO the field number 6, and ":N" makes ZCOORDB numeric where the
    // others are texts. The option is an index, so it is shifted into a bit mask.
    BuildCustomerType(definitions, kType,
                      {u"NAME"_s, u"XCOORD"_s, u"YCOORD"_s, u"ZCOORD"_s, u"EPSG"_s, u"GEOM"_s, u"CODES"_s, u"VALUE"_s,
                       u"ZCOORDB:N"_s},
                      {{kLayers, 2, {u"PETRO@6"_s, u"COLOR"_s, u"NOTE"_s}, 1u << TKClass_TableDescription::OptDepthNumb}});
    // The dictionary of PETRO is attached afterwards, to the field definition that the call above
    // made. The chain depends on the names LAYERS and PETRO used there.
    definitions.GetTableStructures()
        ->TableStructureByDescriptor(kLayers)
        ->FieldDefs()
        ->FindFieldDef(u"PETRO"_s)
        ->SetField_Dic(u"S3PETRO"_s);

    TreeDictionary = NewDictionary(u"TREEDIC"_s);
    TreeDictionary->Description()->SetDisplayName(u"Tree dictionary"_s);
    // The text of a code is its lower-case form, so A1 has the text "a1" and a test can tell code
    // and text apart.
    for (const QString& code : {u"A1"_s, u"A2"_s, u"B1"_s})
        AddCode(TreeDictionary->Codes(), code, code.toLower());
    TreeDictionary->REFRESH_CodesRuntimes();
    TKClass_DictionaryTreeNode* root = TreeDictionary->DictionaryTree()->RootNode();
    root->SetNodeName(u"All"_s);
    // A group has a name and separate node data, here "Group X" and "X", while the nodes below it
    // carry just a code.
    TKClass_DictionaryTreeNode* groupX = addNode(root, dicttn_class, u"Group X"_s);
    groupX->SetNodeData(u"X"_s);
    addNode(groupX, dicttn_code, u"A1"_s);
    addNode(groupX, dicttn_code, u"A2"_s);
    TKClass_DictionaryTreeNode* groupY = addNode(root, dicttn_class, u"Group Y"_s);
    groupY->SetNodeData(u"Y"_s);
    addNode(groupY, dicttn_code, u"B1"_s);
    // The registration stores a plain pointer and TreeDictionary stays the owner, so the entry has
    // to be gone before the dictionary is. It is inserted before Install, which puts the whole set
    // in place.
    Sep3.Registration.Dictionaries.insert(u"TREEDIC"_s, TreeDictionary.get());
    Sep3.Install();
}

void ExchangeXMLFixture::TearDown()
{
    // Undoes SetUp backwards. The dictionary is reset only after it has been uninstalled and its
    // entry removed, or the registration would point to a freed object; the type definitions go
    // before the system structures they were created after.
    Sep3.Uninstall();
    Sep3.Registration.Dictionaries.remove(u"TREEDIC"_s);
    TreeDictionary.reset();
    FreeObjectTypeDefinitions();
    FreeSystemStructures();
    // Destroying the QTemporaryDir deletes the folder with its files, so a test has to close
    // databases in it before this point.
    Folder.reset();
    DictionaryFixture::TearDown();
}

TKOwned<TKClass_KolvexObject> ExchangeXMLFixture::NewObject()
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Project, number and type are set first; the head records of the general data are prepared
    // next, so that SetGeneral has a record to write to.
    object->RUNTIME_Initialisation(u"AB1234"_s, 7, *ObjectTypeDefinitions(), ExchangeXML_fixture_impl::kType);
    object->GENDATA_PrepareAllHeadRecords();
    return object;
}

void ExchangeXMLFixture::SetGeneral(TKClass_KolvexObject& Object, const QString& Field, const QString& Value)
{
    Object.GENDATA_SetFieldContent(Field, Value, true, false);
}

TKClass_Table& ExchangeXMLFixture::LayerTable(TKClass_KolvexObject& Object)
{
    return *Object.TABLES_TableNeeded(ExchangeXML_fixture_impl::kLayers);
}

TKClass_Record* ExchangeXMLFixture::AddLayer(TKClass_Table& Table, int LayerID, int Counter, const QString& From,
                                             const QString& To, const QString& Petro, const QString& Color,
                                             const QString& Note)
{
    // Records are numbered from 1 in the order of the calls: the count is taken before appending,
    // so the third layer gets 2 + 1 = 3.
    TKClass_Record* record = Table.GetTableData()->AppendRecord(qint32(Table.GetRecordCount() + 1), false);
    const TKClass_FieldDefs* fields = Table.GetFieldDefs();
    // Fields are found by name, so the column order of LAYERS does not matter here. LAYERID,
    // LAYERCNTR and the two depths are not in the field list of SetUp; the depth-numbered table
    // brings them along.
    const auto set = [&](const QString& Field, const QString& Value) {
        record->SetValue(fields->FindFieldIndex(Field), Value);
    };
    set(u"LAYERID"_s, QString::number(LayerID));
    set(u"LAYERCNTR"_s, QString::number(Counter));
    set(u"DEPTHFROM"_s, From);
    set(u"DEPTHTO"_s, To);
    set(u"PETRO"_s, Petro);
    set(u"COLOR"_s, Color);
    set(u"NOTE"_s, Note);
    return record;
}

QString ExchangeXMLFixture::WriteCodeListDatabase(const QString& FileName, const QList<std::array<QString, 3>>& Rows,
                                                  const QString& Table)
{
    const QString path = Folder->filePath(FileName);
    // The connection has a fixed name of its own and is removed at the end, so the function can be
    // called several times in one test without touching other connections.
    const QString connection = u"CodeListWriter"_s;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        database.setDatabaseName(path);
        // Failures are reported with EXPECT because the ASSERT macros return without a value and
        // cannot be used in a function that returns a QString.
        EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
        QSqlQuery query(database);
        // A table name cannot be bound as a parameter, so it is joined into the statement and has
        // to be a plain SQL name. The values of the rows are bound.
        EXPECT_TRUE(query.exec(u"CREATE TABLE "_s + Table + u" (LISTNAME TEXT, SRC TEXT, DST TEXT)"_s));
        for (const auto& row : Rows) {
            query.prepare(u"INSERT INTO "_s + Table + u" (LISTNAME, SRC, DST) VALUES (?, ?, ?)"_s);
            query.addBindValue(row[0]);
            query.addBindValue(row[1]);
            query.addBindValue(row[2]);
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
        database.close();
    }
    // Qt wants no database or query object of the connection left when it is removed; the inner
    // block has ended both by now.
    QSqlDatabase::removeDatabase(connection);
    return path;
}

// Builds a small template that covers an attribute, a macro node and a repeated table node. The
// document belongs to Config, so the returned pointer is good only as long as Config lives.
TKClass_XML_Document* ExchangeXMLFixture::AddBoreholeTemplate(TKClass_XML_TemplateConfig& Config)
{
    TKClass_XML_Document* document = Config.XML_Documents()->AddDocument(QStringLiteral("Boreholes"));
    document->SetOTDescriptor(QStringLiteral("XMLBOR"));
    TKClass_XML_Node* root = document->RootNode();
    root->SetTagName(QStringLiteral("bml:Borehole"));
    // The namespace declaration is an ordinary attribute of the root and is written out with it.
    root->Attributes()->AddAttribute(QStringLiteral("xmlns:bml"), QStringLiteral("http://www.example.org/bml"));
    TKClass_XML_Node* name = root->XML_Nodes()->AddNode(QStringLiteral("bml:name"), Transform_Macro);
    name->TransformItem()->XML_TransformItem_Macro()->SetMacroText(QStringLiteral("$NAME$"));
    TKClass_XML_Node* layer = root->XML_Nodes()->AddNode(QStringLiteral("bml:layer"), Transform_Table);
    layer->TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("LAYERS"));
    // The node itself is repeated for each record, so two layers give two "bml:layer" elements,
    // each with its own note.
    layer->TransformItem()->XML_TransformItem_Table()->SetGeneratorType(gt_multiplyMyself);
    // The note hangs below the layer node, which lets $NOTE$ take its value from the layer record
    // being written.
    TKClass_XML_Node* note = layer->XML_Nodes()->AddNode(QStringLiteral("bml:note"), Transform_Macro);
    note->TransformItem()->XML_TransformItem_Macro()->SetMacroText(QStringLiteral("$NOTE$"));
    return document;
}
