#pragma once

#include <QtCore/QFlags>
#include <QtCore/QString>

#include <functional>

class TKClass_MeasurementDataType;

// What the measurement writes of the project database do with sample ids and the register.
enum TMESSaveOption : quint8 {
    msop_NewSMPID = 0x1,             // table writes assign new sample ids and register rows
    msop_KeepSMPID = 0x2,            // an inserted record keeps its SMPID
    msop_WithOutMESREGUpdate = 0x4,  // an update leaves the register row alone
};
Q_DECLARE_FLAGS(TMESSaveOptions, TMESSaveOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMESSaveOptions)

enum TMESAddDataTypeOption : quint8 {
    madtop_AskLDM = 0x1,   // test the small-model table and offer the large model when it fails
};
Q_DECLARE_FLAGS(TMESAddDataTypeOptions, TMESAddDataTypeOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMESAddDataTypeOptions)

enum TCopyObjectOption : quint8 {
    cpop_documents = 0x1,
    cpop_measurements = 0x2,
    cpop_addDataTypes = 0x4,     // data types missing in the target database are added
    cpop_addParameters = 0x8,    // parameters missing in the target's root data types are added
};
Q_DECLARE_FLAGS(TCopyObjectOptions, TCopyObjectOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCopyObjectOptions)

enum TMESDataModelConversion : quint8 { mdmc_toLDM, mdmc_toSDM };

// The measurement editor's list of measuring-point types, filled by the project database: the
// editor implements it over its own collection.
class IKolvexMESEditInvTypes {
public:
    virtual void AddInvType(const QString& Code, const QString& Name, qint32 RegType, const QString& CodeTypeName,
                            qint32 CodeTypeNumber) = 0;

protected:
    ~IKolvexMESEditInvTypes() = default;
};

// The question before a data-model change (modes 6293 and 6292) or before creating a data type
// in the large model (mode 7982): true on Proceed. The dialog library installs its dialog at
// start; without one the answer is false. Returns the previous handler.
using TPJODataModelAskHandler = std::function<bool(quint16 Mode, const TKClass_MeasurementDataType& DataType)>;
TPJODataModelAskHandler SetPJODataModelAskHandler(TPJODataModelAskHandler Handler);
bool AskDataModelChangeDialog(quint16 Mode, const TKClass_MeasurementDataType& DataType);
