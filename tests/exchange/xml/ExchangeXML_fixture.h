#pragma once

#include "core/model/TK_Kolvex.h"
#include "exchange/xml/KolvexXMLServices.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "tests/layers/sep3/Sep3Dictionaries_fixture.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <array>
#include <memory>

class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_Table;
class TKClass_XML_Document;
class TKClass_XML_KeyListConfig;
class TKClass_XML_TemplateConfig;
class TKClass_XML_TransformItem;

// A document as the items and nodes see it: the code-list database as child 1, the object set
// by the test, and the requests of the template recorded.
class TKClass_TestXMLDocument : public TK_Kolvex, public IKolvexXMLDocument {
    TK_DECLARE_CLASS(TKClass_TestXMLDocument, TK_Kolvex)
public:
    static constexpr quint8 ObjKeyListConfig = 1;

    TKClass_KolvexObject* LocObj() const override { return Object; }
    TKClass_XML_KeyListConfig* KeyListConfig() const override;
    TPJO_Database* Database() const override { return ProjectDatabase; }
    void RegisterNeededTableType(qint32 ATableType) override { TableTypes.append(ATableType); }
    void RegisterNeededExternalTable(const QString& AName) override { ExternalTables.append(AName); }
    void AddExportError(TExportErrorType AErrorType, const QString& ANodeName, const QString& ADescription) override;
    void AddNodeToFreeList(TKClass_XML_Node* ANode) override;

    // A new item among the children.
    TKClass_XML_TransformItem* AddItem();
    // A new template node among the children.
    TKClass_XML_Node* AddRootNode(const QString& ATagName);

    TKClass_KolvexObject* Object = nullptr;   // not owned
    TPJO_Database* ProjectDatabase = nullptr;   // not owned
    QList<qint32> TableTypes;
    QStringList ExternalTables;
    QStringList Errors;   // "<type>|<node>|<description>"
    QList<TK_Kolvex*> FreedNodes;   // owned

protected:
    TKClass_TestXMLDocument() = default;
    void InitProperties() override;
    void FreeRuntimeFields() override;
};

// The type XMLBOR of the XML export tests, built in code into the system's object-type
// definitions:
//   GD_XMLBOR  1, main   NAME, XCOORD, YCOORD, ZCOORD, EPSG, GEOM, CODES, VALUE (texts),
//                        ZCOORDB (number, the elevation)
//   LAYERS     2, depth-numbered: LAYERID 2, LAYERCNTR 3, DEPTHFROM 4, DEPTHTO 5, PETRO 6
//              (dictionary S3PETRO), COLOR 7, NOTE 8
// The synthetic SEP3 dictionaries are installed as the loaded dictionaries, with TREEDIC beside
// them: codes A1, A2, B1 in the tree All > Group X [X] > A1, A2 and All > Group Y [Y] > B1.
class ExchangeXMLFixture : public DictionaryFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // An object of XMLBOR in project AB1234 with number 7, its general data prepared.
    static TKOwned<TKClass_KolvexObject> NewObject();
    static void SetGeneral(TKClass_KolvexObject& Object, const QString& Field, const QString& Value);
    static TKClass_Table& LayerTable(TKClass_KolvexObject& Object);
    // Appends a layer record: id, counter (0 a main layer), depths, PETRO, COLOR and NOTE.
    // The template "Boreholes" of XMLBOR added to the configuration: a root "bml:Borehole" in the
    // namespace http://www.example.org/bml with a macro node "bml:name" ($NAME$) and a table node
    // "bml:layer" over LAYERS, written once per record, with a macro node "bml:note" ($NOTE$).
    static TKClass_XML_Document* AddBoreholeTemplate(TKClass_XML_TemplateConfig& Config);
    static TKClass_Record* AddLayer(TKClass_Table& Table, int LayerID, int Counter, const QString& From,
                                    const QString& To, const QString& Petro, const QString& Color = QString(),
                                    const QString& Note = QString());
    // A code-list database in the temporary folder: an SQLite file with the table of the rows
    // (list name, source code, target code) in the columns LISTNAME, SRC and DST.
    QString WriteCodeListDatabase(const QString& FileName, const QList<std::array<QString, 3>>& Rows,
                                  const QString& Table = QStringLiteral("CODES"));

    TSep3FixtureDictionaries Sep3;
    TKOwned<TKClass_Dictionary> TreeDictionary;
    std::unique_ptr<QTemporaryDir> Folder;
};
