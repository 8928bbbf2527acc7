#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QStringList>

class TKDODatabase;

// Where a measurement description belongs.
enum TMesDescriptionType : quint8 {
    mesdest_Unknown,
    mesdest_DBDefault,   // the description a project database keeps
};

// The id the class-id table gives the description.
constexpr quint16 MeasurementDescriptionClassID = 582;

// The measurement configuration of a project database or of the system (class id 582): its
// measuring-point types and measurement data types. This is the part the project database sets
// when it opens; the data types and measuring-point types join it with the measurement data
// model, and until then a description holds none.
class TKClass_MeasurementDescription : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementDescription, TK_Kolvex)
public:
    // --- Run-time members (not stored).
    TMesDescriptionType DescriptionType = mesdest_Unknown;
    TKDODatabase* ParentDatabase = nullptr;   // not owned: the database the description belongs to

    // The number of top-level data types; more than 0 means the database has data types.
    qsizetype DataTypeCount() const;

    // The measuring-point types by code (compared exactly): the name (empty for an unknown
    // code) and the register kind (0 for an unknown code). Until the measurement data model
    // reads them, a description holds the types added here, at run time only.
    bool HasInvType(const QString& Code) const;
    QString GetInvTypeName(const QString& Code) const;
    qint32 GetInvTypeRegType(const QString& Code) const;
    void AddInvType(const QString& Code, const QString& Name, qint32 RegType);
    // The values of the rights of type 2 ("data type=option bits"), each restricting the option
    // word of that data type; rights naming a data type the description lacks change nothing.
    void USERRIGHTS_SetDataTypeOptions(const QStringList& DataTypeRights);

protected:
    TKClass_MeasurementDescription() = default;
    void InitProperties() override;

private:
    struct TInvType {
        QString Code;
        QString Name;
        qint32 RegType = 0;
    };
    const TInvType* FindInvTypeEntry(const QString& Code) const;
    QList<TInvType> FInvTypes;
};

// The persistent model classes of the measurement data model, each under its stored id.
const QList<TK_KolvexClass>& MeasurementsModelClasses();
// Registers them (RegisterModelClass); called once at start with the other class registrations.
void RegisterMeasurementsModelClasses();
