#pragma once

#include "measurements/TK_MesdataInvidList.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <sys/resource.h>

#include <gtest/gtest.h>

class TKClass_MeasurementDescription;
class TKClass_MeasurementDataType;

// Limits the size of the files the process writes while it lives (SIGXFSZ ignored), so that a
// save fails in the middle.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    bool Active() const { return FActive; }

private:
    rlimit FPrevious{};
    void (*FPreviousHandler)(int) = nullptr;
    bool FActive = false;
};

// The bytes of a file; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& fileName);

// The message texts, the configuration's classes, the measurement classes and the classes of
// the previous version's streams.
class MeasurementsFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;
    void TearDown() override;
};

// A description of one measuring-point type BRG offering L01 (parameters TEMP, PH and the text
// NOTE in group G1) and the complex data type K78 with its sub data type K79 in group "Sieves";
// L01 has the programs "Field" (standard: TEMP, PH) and "Notes" (NOTE), the comparison-list
// group "Drinking water" with the list "Limits" (PH 9.5), a formula, a rule and the shortcut
// Ctrl+L.
void FillSampleDescription(TKClass_MeasurementDescription& Description);

// A measurement loader that reads and writes nothing, for the doubles of the builder tests: it
// loads every data type as empty, copies nothing, and answers the description it is given.
class TKNullMeasurementDataLoader : public IKolvexMeasurementDataLoader {
public:
    explicit TKNullMeasurementDataLoader(TKClass_MeasurementDescription* Description = nullptr)
        : FDescription(Description)
    {
    }
    // The given description; a loader without one is not asked.
    TKClass_MeasurementDescription& MeasurementDescription() override { return *FDescription; }
    bool LoadMeasurementDataType(const QStringList&, TKClass_MeasurementDataType&, TKClass_Table&,
                                 const IKolvexPreSelection*) override
    {
        return true;
    }
    bool CopyComplexDataType(TKClass_MeasurementDataType&, TPJO_Database&, TKClass_MeasurementDataType&,
                             const QString&, const QString&) override
    {
        return false;
    }
    void InsertComplexDataType(TKClass_MeasurementDataType&, const TKClass_Tables&, TKClass_MeasurementDataType&,
                               const QString&) override
    {
    }

private:
    TKClass_MeasurementDescription* FDescription;
};
