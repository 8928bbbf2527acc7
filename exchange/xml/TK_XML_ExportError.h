#pragma once

// STORED FORMAT: the errors of a run are written as class streams with the run's log. Property
// ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "exchange/xml/KolvexXMLServices.h"

#include <QtCore/QString>

// One error of a run (class id 1034): its kind, the tag name of the node concerned and the
// description.
class TKClass_XML_ExportError : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_ExportError, TK_Kolvex)
public:
    static constexpr quint8 PropErrorType = 1;
    static constexpr quint8 PropNodeName = 2;
    static constexpr quint8 PropDescription = 3;

    TExportErrorType ErrorType() const { return TExportErrorType(GetPVByte(PropErrorType)); }
    void SetErrorType(TExportErrorType Value) { SetPVByte(PropErrorType, Value); }
    QString NodeName() const { return GetPVString(PropNodeName); }
    void SetNodeName(const QString& Value) { SetPVString(PropNodeName, Value); }
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& Value) { SetPVString(PropDescription, Value); }

protected:
    TKClass_XML_ExportError() = default;
    void InitProperties() override;
};

// The errors of a run, in order (class id 1035).
class TKClass_XML_ExportErrorList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_ExportErrorList, TK_Kolvex)
public:
    TKClass_XML_ExportError* ExportError(qsizetype Index) const;
    TKClass_XML_ExportError* AddExportError(TExportErrorType AErrorType, const QString& ANodeName,
                                            const QString& ADescription);

protected:
    TKClass_XML_ExportErrorList() = default;
    void InitProperties() override;
};
