#pragma once

#include <QtCore/QString>

class TStringList;

// The options of a list-layout import source as the table transforms read them: the group
// fields (one output row per distinct group key), the field naming the parameter and the field
// holding its value. The import source class of the measurement imports implements it.
class IKMesImportDataSourceLDM {
public:
    virtual ~IKMesImportDataSourceLDM() = default;
    virtual const TStringList& GetGroupFields() const = 0;
    virtual QString GetParameterField() const = 0;
    virtual QString GetValueField() const = 0;
};
