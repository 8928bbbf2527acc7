// STORED FORMAT: the errors of a run. A change needs a round-trip test.
#include "exchange/xml/TK_XML_ExportError.h"

// Holds the errors of one run as a collection whose item class is fixed in the list's
// InitProperties. A new error is created inside the collection first and then filled with its
// kind, node name and description, so the returned pointer refers to an item already in the list.
void TKClass_XML_ExportError::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is set only when InitProperty returns true; otherwise the present value stays.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropErrorType))
        SetErrorType(eet_unknown);
    InitProperty(ClassOf<TK_PropertyString>(), PropNodeName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDescription);
}

void TKClass_XML_ExportErrorList::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_XML_ExportError>());
}

TKClass_XML_ExportError* TKClass_XML_ExportErrorList::ExportError(qsizetype Index) const
{
    return ObjectAs<TKClass_XML_ExportError>(CollectionItemClass(Index));
}

TKClass_XML_ExportError* TKClass_XML_ExportErrorList::AddExportError(TExportErrorType AErrorType,
                                                                     const QString& ANodeName,
                                                                     const QString& ADescription)
{
    auto* error = ObjectAs<TKClass_XML_ExportError>(AddClassToCollection(ClassOf<TKClass_XML_ExportError>()));
    error->SetErrorType(AErrorType);
    error->SetNodeName(ANodeName);
    error->SetDescription(ADescription);
    return error;
}
