#pragma once

#include <QtCore/QString>

#include <functional>

class TK_Kolvex;
class TKClass_Dictionary;
struct TTK_ValidInfo;

// What the parts of a layer query ask of the layer query that holds them. The layer-query
// document implements it; a part without such an ancestor has no layer query (its condition
// counts as unused, its editing aids offer nothing).
class IKolvexLayerQuery {
public:
    // The descriptor of the object type whose layers the query classifies (its property 1).
    virtual QString ObjectTypeDesc() const = 0;
    // The descriptor of the layer table the query reads for its object type.
    virtual QString LayerTabDesc() const = 0;
    // Some layer-definition or result formula of the query refers to the condition id.
    virtual bool ClassificationParamsHasThisID(quint16 AnID) = 0;

protected:
    ~IKolvexLayerQuery() = default;
};

// The nearest ancestor of the object that is a layer query; none without one. Not owned.
IKolvexLayerQuery* SVQ_ParentLayerQuery(const TK_Kolvex& Object);

// Marks the object invalid with the text of the message (ClassIsValid of the layer-query
// parts); false.
bool SVQ_InvalidClass(TTK_ValidInfo& ValidInfo, TK_Kolvex& Object, quint16 MessageId);

// The dictionary code search that a condition's dictionary pick opens: the dictionary, the
// codes it starts from, and on OK true with the chosen codes in Result. The user interface
// installs it (the code search dialog of the dictionaries); without one a pick does nothing.
using TSVQ_SearchDictionaryCodeProc =
    std::function<bool(TKClass_Dictionary* Dictionary, const QString& Codes, QString& Result)>;
// Installs the search (an empty function removes it) and returns the one installed before.
TSVQ_SearchDictionaryCodeProc InstallSVQ_SearchDictionaryCode(TSVQ_SearchDictionaryCodeProc Proc);
// The installed search; empty before one is installed.
const TSVQ_SearchDictionaryCodeProc& SVQ_SearchDictionaryCode();
