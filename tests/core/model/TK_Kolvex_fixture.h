#pragma once

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "tests/core/model/TK_Stream_fixture.h"

#include <QtCore/QStringList>

// Message texts and fresh stream-type and class registries for every test; everything is
// released again afterwards.
class ModelFixture : public StreamFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The schema example of the model classes: two properties with defaults and an owned runtime
// object.
class TKClass_TestBase : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestBase, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropLimit = 2;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    qint32 Limit() const { return GetPVInt32(PropLimit); }
    void SetLimit(qint32 value) { SetPVInt32(PropLimit, value); }

    QString UserClassName() const override { return Name(); }
    qint32 ClassImageIndex() const override { return 12; }

    TK_Kolvex* RuntimeObject() const { return FRuntimeObject.get(); }

    inline static int FreeRuntimeCalls = 0;

protected:
    TKClass_TestBase() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        if (InitProperty(ClassOf<TK_PropertyString>(), PropName))
            SetPVString(PropName, QStringLiteral("Base"));
        if (InitProperty(ClassOf<TK_PropertyInt32>(), PropLimit))
            SetPVInt32(PropLimit, 7);
    }
    void InitRuntimeFields() override
    {
        TK_Kolvex::InitRuntimeFields();
        FRuntimeObject = CreateRoot<TK_Kolvex>();
    }
    void FreeRuntimeFields() override
    {
        ++FreeRuntimeCalls;
        FRuntimeObject.reset();
        TK_Kolvex::FreeRuntimeFields();
    }

private:
    TKOwned<TK_Kolvex> FRuntimeObject;
};

// Derives one more property and releases its own runtime state.
class TKClass_TestDerived : public TKClass_TestBase {
    TK_DECLARE_CLASS(TKClass_TestDerived, TKClass_TestBase)
public:
    static constexpr quint8 PropDepth = 3;

    double Depth() const { return GetPVReal(PropDepth); }
    void SetDepth(double value) { SetPVReal(PropDepth, value); }

    inline static int FreeRuntimeCalls = 0;

protected:
    TKClass_TestDerived() = default;
    void InitProperties() override
    {
        TKClass_TestBase::InitProperties();
        if (InitProperty(ClassOf<TK_PropertyReal>(), PropDepth))
            SetPVReal(PropDepth, 2.5);
    }
    void FreeRuntimeFields() override
    {
        ++FreeRuntimeCalls;
        TKClass_TestBase::FreeRuntimeFields();
    }
};

// A labelled child that records its release (by the label it was given last: its properties are
// released before its runtime fields), with a help topic and a stored file name.
class TKClass_TestProbe : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestProbe, TK_Kolvex)
public:
    static constexpr quint8 PropLabel = 1;

    QString Label() const { return GetPVString(PropLabel); }
    void SetLabel(const QString& value)
    {
        SetPVString(PropLabel, value);
        FTag = value;
    }
    QString UserClassName() const override { return Label(); }
    QString ClassFileName() const override { return FFileName; }
    void SetClassFileName(const QString& value) override { FFileName = value; }

    inline static QStringList Released;
    // The number of children each probe still had when its runtime fields were released.
    inline static QList<qsizetype> ChildrenAtRelease;

protected:
    TKClass_TestProbe() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), PropLabel);
    }
    void InitHelpClassID() override { FHelpClassID = 77; }
    void AssignRuntime(const TK_Kolvex* source) override
    {
        TK_Kolvex::AssignRuntime(source);
        if (const auto* probe = dynamic_cast<const TKClass_TestProbe*>(source))
            FTag = probe->FTag;
    }
    void FreeRuntimeFields() override
    {
        Released.append(FTag);
        ChildrenAtRelease.append(Count());
        TK_Kolvex::FreeRuntimeFields();
    }

private:
    QString FFileName;
    QString FTag;
};

// A probe with the label and ident, owned by the caller.
TKOwned<TKClass_TestProbe> MakeProbe(const QString& label, quint8 ident = 0);
// The labels of the children that are probes ("-" for other children), in list order.
QStringList ProbeLabels(const TK_Kolvex& list);
