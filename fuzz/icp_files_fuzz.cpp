// Feeds arbitrary bytes to the readers of ICP laboratory files: the bytes before the first 0x1E
// are decoded as a result file and read into samples, the bytes after it as a parameter map;
// each sample is then matched with the map for all three parameter types against parameters
// named after the map lines. EKolvexError (a map fragment that does not compile) is the only
// allowed failure; a bound result carries an offered parameter's name, and unbinding gives back
// the value read.
#include "core/messages/EKolvexError.h"
#include "core/util/TextFiles.h"
#include "measurements/TK_MesUnits.h"
#include "measurements/data/TK_VapuICP.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstdlib>

namespace icp_files_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

TKClass_MesUnits& units()
{
    static TKOwned<TKClass_MesUnits> instance = [] {
        TKOwned<TKClass_MesUnits> created = TK_Kolvex::CreateRoot<TKClass_MesUnits>();
        created->InitStandardUnits();
        return created;
    }();
    return *instance;
}

} // namespace
} // namespace icp_files_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace icp_files_fuzz;
    if (size > 4096)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\x1E');
    const QByteArray fileBytes = split < 0 ? bytes : bytes.left(split);
    const QByteArray mapBytes = split < 0 ? QByteArray() : bytes.mid(split + 1);

    TKOwned<TKClass_VapuICPFile> file = TK_Kolvex::CreateRoot<TKClass_VapuICPFile>();
    file->FillSamplesFromText(DecodeTextFileBytes(fileBytes));
    file->MatchParams()->LoadFromText(DecodeTextFileBytes(mapBytes));

    TKOwned<TKClass_FieldDefs> params = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    const TKClass_VapuICPMatchParams* map = file->MatchParams();
    for (qsizetype i = 0; i < map->Count(); ++i) {
        check(map->MatchParam(i)->FieldName().trimmed() == map->MatchParam(i)->FieldName());
        TKClass_FieldDef* param = params->AddField(map->MatchParam(i)->FieldName(), QStringLiteral("N"), 12, 4);
        param->SetField_Grp(i % 2 ? QStringLiteral("ELU") : QString());
    }

    for (qsizetype s = 0; s < file->Samples()->Count(); ++s) {
        TKClass_VapuICPSample* sample = file->Samples()->Sample(s);
        for (qint32 type = vicp_Solids; type <= vicp_Water; ++type) {
            file->ParamType = type;
            try {
                file->MatchSample(sample, params.get(), &units());
            } catch (const EKolvexError&) {
                continue;
            }
            const TKClass_FieldDefs* results = sample->FieldDefs();
            for (qsizetype r = 0; r < results->Count(); ++r) {
                const TKClass_FieldDef* result = results->GetFieldDef(r);
                check(result->Field_Name().isEmpty() || params->HasField(result->Field_Name()));
                if (result->Field_Name().isEmpty())
                    check(result->ValueS == result->Field_Def());
            }
        }
        file->MatchSample(sample, nullptr, &units());
        for (qsizetype r = 0; r < sample->FieldDefs()->Count(); ++r) {
            const TKClass_FieldDef* result = sample->FieldDefs()->GetFieldDef(r);
            check(result->Field_Name().isEmpty() && result->ValueS == result->Field_Def());
        }
    }
    return 0;
}
