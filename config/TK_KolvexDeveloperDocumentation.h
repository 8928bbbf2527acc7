#pragma once

// STORED FORMAT: the developer documentation is a class stream with the header
// "Kolvex-KolvexDeveloperDocumentation" 1.0. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QString>

// Descriptions of model classes and their properties for developers. The classes are declared
// and registered for class streams and class XML; nothing in the program fills or reads such a
// documentation.

class TKClass_KolvexPropertyDescription : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexPropertyDescription, TK_Kolvex)
public:
    static constexpr quint8 PropPropertyIndex = 1;
    static constexpr quint8 PropPropertyXMLID = 2;
    static constexpr quint8 PropPropertyStreamType = 3;
    static constexpr quint8 PropPropertyName = 4;
    static constexpr quint8 PropPropertyDescription = 5;
    static constexpr quint8 PropPropertyDefaultValue = 6;
    static constexpr quint8 PropPropertyMin = 7;
    static constexpr quint8 PropPropertyMax = 8;

    quint8 PropertyIndex() const { return GetPVByte(PropPropertyIndex); }
    void SetPropertyIndex(quint8 value) { SetPVByte(PropPropertyIndex, value); }
    QString PropertyXMLID() const { return GetPVString(PropPropertyXMLID); }
    void SetPropertyXMLID(const QString& value) { SetPVString(PropPropertyXMLID, value); }
    QString PropertyStreamType() const { return GetPVString(PropPropertyStreamType); }
    void SetPropertyStreamType(const QString& value) { SetPVString(PropPropertyStreamType, value); }
    QString PropertyName() const { return GetPVString(PropPropertyName); }
    void SetPropertyName(const QString& value) { SetPVString(PropPropertyName, value); }
    QString PropertyDescription() const { return GetPVString(PropPropertyDescription); }
    void SetPropertyDescription(const QString& value) { SetPVString(PropPropertyDescription, value); }
    QString PropertyDefaultValue() const { return GetPVString(PropPropertyDefaultValue); }
    void SetPropertyDefaultValue(const QString& value) { SetPVString(PropPropertyDefaultValue, value); }
    double PropertyMin() const { return GetPVReal(PropPropertyMin); }
    void SetPropertyMin(double value) { SetPVReal(PropPropertyMin, value); }
    double PropertyMax() const { return GetPVReal(PropPropertyMax); }
    void SetPropertyMax(double value) { SetPVReal(PropPropertyMax, value); }

protected:
    TKClass_KolvexPropertyDescription() = default;
    void InitProperties() override;
};

class TKClass_KolvexPropertyDescriptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexPropertyDescriptions, TK_Kolvex)
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexPropertyDescriptions() = default;
    void InitProperties() override;
};

class TKClass_KolvexClassDescriptionRef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexClassDescriptionRef, TK_Kolvex)
public:
    static constexpr quint8 PropClassIndex = 1;
    static constexpr quint8 PropKClassName = 2;
    static constexpr quint8 PropDisplayName = 3;

    quint8 ClassIndex() const { return GetPVByte(PropClassIndex); }
    void SetClassIndex(quint8 value) { SetPVByte(PropClassIndex, value); }
    QString KClassName() const { return GetPVString(PropKClassName); }
    void SetKClassName(const QString& value) { SetPVString(PropKClassName, value); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }

protected:
    TKClass_KolvexClassDescriptionRef() = default;
    void InitProperties() override;
};

class TKClass_KolvexSubClassDescriptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexSubClassDescriptions, TK_Kolvex)
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexSubClassDescriptions() = default;
    void InitProperties() override;
};

class TKClass_KolvexClassDescription : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexClassDescription, TK_Kolvex)
public:
    static constexpr quint8 PropClassID = 1;
    static constexpr quint8 PropKolvexClassName = 2;
    static constexpr quint8 PropClassDescription = 3;
    static constexpr quint8 ObjKolvexPropertyDescriptions = 4;
    static constexpr quint8 ObjKolvexSubClassDescriptions = 5;

    qint32 ClassID() const { return GetPVInt32(PropClassID); }
    void SetClassID(qint32 value) { SetPVInt32(PropClassID, value); }
    QString KolvexClassName() const { return GetPVString(PropKolvexClassName); }
    void SetKolvexClassName(const QString& value) { SetPVString(PropKolvexClassName, value); }
    QString ClassDescription() const { return GetPVString(PropClassDescription); }
    void SetClassDescription(const QString& value) { SetPVString(PropClassDescription, value); }
    TKClass_KolvexPropertyDescriptions* KolvexPropertyDescriptions() const
    {
        return GetObjectAs<TKClass_KolvexPropertyDescriptions>(ObjKolvexPropertyDescriptions);
    }
    TKClass_KolvexSubClassDescriptions* KolvexSubClassDescriptions() const
    {
        return GetObjectAs<TKClass_KolvexSubClassDescriptions>(ObjKolvexSubClassDescriptions);
    }

protected:
    TKClass_KolvexClassDescription() = default;
    void InitProperties() override;
};

class TKClass_KolvexClassDescriptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexClassDescriptions, TK_Kolvex)
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexClassDescriptions() = default;
    void InitProperties() override;
};

class TKClass_KolvexDeveloperDocumentation : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_KolvexDeveloperDocumentation, TK_Kolvex)
public:
    static constexpr quint8 ObjKolvexClassDescriptions = 1;

    TKClass_KolvexClassDescriptions* KolvexClassDescriptions() const
    {
        return GetObjectAs<TKClass_KolvexClassDescriptions>(ObjKolvexClassDescriptions);
    }

    // No stream of the previous major version; "Kolvex-KolvexDeveloperDocumentation" 1.0.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

protected:
    TKClass_KolvexDeveloperDocumentation() = default;
    void InitProperties() override;
};
