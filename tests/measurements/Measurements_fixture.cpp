/*
 * Supplies what the measurement tests share: a temporary cap on file sizes, a whole-file reader,
 * the fixture's class registration and a filled sample description. The cap works by changing
 * process-wide state in its constructor and undoing it in its destructor, so it affects every file
 * written in that scope. The sample is built top down, with later steps picking up field
 * definitions by the position they were added in.
 */
#include "tests/measurements/Measurements_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_Stream.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/TK_ShortCut.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"

#include <QtCore/QFile>

#include <csignal>

using namespace Qt::StringLiterals;

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &FPrevious);
    FPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Starting from the saved limits keeps the hard limit as it was, so the destructor may raise
    // the soft limit again without privileges.
    rlimit limit = FPrevious;
    limit.rlim_cur = bytes;
    // Fails, for example, when bytes exceeds the hard limit; Active() then returns false and no
    // cap applies.
    FActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    // The limit goes back first, while SIGXFSZ is still ignored, so no write can meet the cap with
    // the old handler in place.
    setrlimit(RLIMIT_FSIZE, &FPrevious);
    std::signal(SIGXFSZ, FPreviousHandler);
}

QByteArray ReadFileBytes(const QString& fileName)
{
    QFile file(fileName);
    // A missing file and an empty one give the same result, so callers that must tell them apart
    // need another check.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void MeasurementsFixture::RegisterClasses()
{
    RegisterStreamClasses();
    RegisterMeasurementsModelClasses();
    RegisterCollStreamClasses();
    RegisterOldStreamClasses();
    InitOldStreamState();
}

void MeasurementsFixture::TearDown()
{
    FreeCyrillicDataTypes();
    MessagesFixture::TearDown();
}

void FillSampleDescription(TKClass_MeasurementDescription& Description)
{
    TKClass_MeasurementInvType* invType = Description.GetInvTypes()->AddInvType(u"BRG"_s, u"Borehole"_s, 0);
    // K79 is offered here too, although it is defined only as a sub data type of K78 below.
    invType->SetDataTypes({u"L01"_s, u"K78"_s, u"K79"_s});

    TKClass_MeasurementDataType* l01 = Description.GetDataTypes()->AddDataType(u"L01"_s, u"Water"_s, 0);
    TKClass_FieldDefs* defs = l01->GetMeasurementParameterGroups()->AddGroup(u"G1"_s, u"Values"_s, 0)->GetParamDefs();
    // Parameter IDs run from 1 to 5 across L01, K78 and K79, so none occurs twice in the sample.
    defs->AddField(u"TEMP"_s, u"N"_s, 6, 1, 1, 0, u"Temperature"_s)->SetParam_ID(1);
    defs->AddField(u"PH"_s, u"N"_s, 6, 2, 2, 0, u"pH value"_s)->SetParam_ID(2);
    defs->AddField(u"NOTE"_s, u"C"_s, 40, 0, 3, 0, u"Note"_s)->SetParam_ID(3);
    for (qsizetype i = 0; i < defs->Count(); ++i)
        defs->GetFieldDef(i)->SetField_Grp(u"G1"_s);
    defs->GetFieldDef(0)->SetField_Unit(u"°C"_s);
    l01->GetMesPrograms()->AddProgram(u"Field"_s, {u"TEMP"_s, u"PH"_s}, true);
    l01->GetMesPrograms()->AddProgram(u"Notes"_s, {u"NOTE"_s});
    TKClass_CompList* list = l01->GetCompareLists()->AddGroup(u"Drinking water"_s)->GetLists()->AddList(u"Limits"_s);
    // Index 1 is PH, the second field added above; reordering those calls would put the 9.5 on
    // another parameter.
    list->GetFields()->AddField(*defs->GetFieldDef(1), 9.5);
    l01->GetCalcFormulas()->AddFormula(u"Kelvin"_s, u"TEMP+273.15"_s, u"TEMP"_s);
    l01->GetPlausibilities()->AddPlausibility(u"pH range"_s, u"PH>14"_s, u"pH %PH% too high"_s)->SetPlausiMode(pm_UnPlausible);
    l01->GetShortCut()->SetCtrl(true);
    l01->GetShortCut()->SetLetter(u"L"_s);

    TKClass_MeasurementDataType* k78 = Description.GetDataTypes()->AddDataType(u"K78"_s, u"Grain size"_s, 0);
    k78->GetMeasurementParameterGroups()->AddGroup(u"K1"_s, u"Result"_s, 0)->GetParamDefs()->AddField(
        u"GRZRESULT"_s, u"M"_s, 0, 0, 1, 0, u"Result"_s)->SetParam_ID(4);
    TKClass_MeasurementDataTypes* subs =
        k78->GetMeasurementDataTypeGroups()->AddGroup(u"{SIEVES}"_s, u"Sieves"_s)->GetMeasurementDataTypes();
    subs->AddDataType(u"K79"_s, u"Sieve"_s, 0)->GetMeasurementParameterGroups()->AddGroup(u"S1"_s, u"Sieve"_s, 0)
        ->GetParamDefs()->AddField(u"MESH"_s, u"N"_s, 8, 3, 1, 0, u"Mesh"_s)->SetParam_ID(5);
}
