#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <functional>
#include <initializer_list>

class TKClass_Dictionary;
class TKClass_GraphicSign;
class TStringList;
// Declared with the layer-query interfaces of the project database (db/project/PJ_Services.h).
enum TSVQ_LayerQueryOperation : quint8;

// What the parts of a layer query ask of the layer query that holds them. The layer-query
// document implements it; a part without such an ancestor has no layer query (its condition
// counts as unused, its editing aids offer nothing, the checks on other definitions pass and
// nothing refuses its deletion).
class IKolvexLayerQuery {
public:
    // The descriptor of the object type whose layers the query classifies (its property 1).
    virtual QString ObjectTypeDesc() const = 0;
    // The descriptor of the layer table the query reads for its object type.
    virtual QString LayerTabDesc() const = 0;
    // Some layer-definition or result formula of the query refers to the condition id.
    virtual bool ClassificationParamsHasThisID(quint16 AnID) = 0;

    // --- Checks that layer definitions ask of their layer query.
    // The text of the syntax error of a layer-definition formula; empty when it is correct.
    virtual QString GetLayerDefSyntaxMsg(const QString& Inhalt) = 0;
    // Every id of the comma-separated text is the id of a layer definition.
    virtual bool CheckLayerIDList(const QString& IDs) = 0;
    // One of the layer definitions of the comma-separated text searches only main layers;
    // LayerID describes the definition last looked at ("ID: 3 - name", "?" before any).
    virtual bool HasLayerWithSearchMain(const QString& IDs, QString& LayerID) = 0;
    // Some layer definition confines its sub-layers by the id; LayerID describes it.
    virtual bool IsThisLayerIDInSubLayerDef(quint16 AnID, QString& LayerID) = 0;
    // Why the layer definition may not be deleted: 1 it confines sub-layers of a definition,
    // 2 a classification lists it, 3 a packet holds it, 4 a calculation is based on it; 0 (or
    // another value) when it may be deleted.
    virtual qint32 CanDeleteThisLayerID(quint16 AnID) = 0;

    // --- Checks that the operations of the execute part ask of their layer query.
    // Every id of the comma-separated text is the id of a layer packet.
    virtual bool CheckPaketIDList(const QString& IDs) = 0;
    // Every id of the comma-separated text is the id of a packet sequence.
    virtual bool CheckFolgeIDList(const QString& IDs) = 0;
    // No layer definition lies in two of the packets of the comma-separated packet ids (ids of
    // no packet are skipped); otherwise false with PaketName the name of the packet that adds a
    // definition a second time. An id that is no integer raises the conversion error.
    virtual bool CheckGeneralSchichtIDs(const QString& IDs, QString& PaketName) = 0;
    // Why the generalisation may not be deleted: 1 a calculation over packets builds them in it;
    // 0 when it may be deleted.
    virtual qint32 CanDeleteThisGeneralID(quint16 AnID) = 0;

    // --- Checks that packets and sequences ask of their layer query.
    // Why the packet may not be deleted: 1 a generalisation lists it, 2 a sequence holds it, 3 a
    // calculation over packets is based on it; 0 (or another value) when it may be deleted.
    virtual qint32 CanDeleteThisPaketID(quint16 AnID) = 0;
    // Why the sequence may not be deleted: 1 a profile type lists it; 0 when it may be deleted.
    virtual qint32 CanDeleteThisFolgeID(quint16 AnID) = 0;

protected:
    ~IKolvexLayerQuery() = default;
};

// The nearest ancestor of the object that is a layer query; none without one. Not owned.
IKolvexLayerQuery* SVQ_ParentLayerQuery(const TK_Kolvex& Object);

// Marks the object invalid with the text of the message (ClassIsValid of the layer-query
// parts); false.
bool SVQ_InvalidClass(TTK_ValidInfo& ValidInfo, TK_Kolvex& Object, quint16 MessageId);
// The same with a message text of its own.
bool SVQ_InvalidClassText(TTK_ValidInfo& ValidInfo, TK_Kolvex& Object, const QString& Message);

// The kind of an operation as the execution records and the location variables write it: "1"
// for classifications up to "5" for geothermal operations.
QString SVQ_OperationKindText(TSVQ_LayerQueryOperation Kind);

// Appends the entry of an operation to a list of operations: the name, " [", the id in decimal
// and "]".
void SVQ_AppendOperationEntry(TStringList& List, const QString& Name, quint16 ID);

// The collection options of the item collections of a layer query: all buttons without the
// work button, items of the class, hint 3256 "Double-click on an entry to edit properties",
// no minimum. The other options stay as the caller set them.
void SVQ_CollectionOptions(TCollectionOptions& Options, TK_KolvexClass ItemClass);
// The message box of a refused deletion: the message under caption 1086 "Delete", as a warning.
void SVQ_InformDeleteRefused(quint16 MessageId);

// The two parts of a fill sign held by a layer definition, packet or sequence (the merged sign
// and the sign colours) get sort id 0: the editor's tree shows no nodes for them.
void SVQ_HideSignParts(TKClass_GraphicSign& Sign);

// The help topic of a part that several layer-query classes hold: the topic given for the class
// of its owner (the direct parent), else Default.
struct TSVQ_OwnerHelp {
    quint16 OwnerClassID;
    qint32 HelpID;
};
qint32 SVQ_HelpIDByOwner(const TK_Kolvex& Object, std::initializer_list<TSVQ_OwnerHelp> Topics, qint32 Default);

// The dictionary code search that a condition's dictionary pick opens: the dictionary, the
// codes it starts from, and on OK true with the chosen codes in Result. The user interface
// installs it (the code search dialog of the dictionaries); without one a pick does nothing.
using TSVQ_SearchDictionaryCodeProc =
    std::function<bool(TKClass_Dictionary* Dictionary, const QString& Codes, QString& Result)>;
// Installs the search (an empty function removes it) and returns the one installed before.
TSVQ_SearchDictionaryCodeProc InstallSVQ_SearchDictionaryCode(TSVQ_SearchDictionaryCodeProc Proc);
// The installed search; empty before one is installed.
const TSVQ_SearchDictionaryCodeProc& SVQ_SearchDictionaryCode();
