// Layer queries on an object: the label texts of the layers a query found, the configurable
// layer description as the layer table of the queries, and the check of the AGS legend query.
#include "projects/TK_KolvexObject.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_Services.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/SV_GraphicPics.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerQueryTexts_impl {
namespace {

constexpr quint16 kMsgFileMissing = 3692;
const QString kAGSLegendFile = u"AGSLEGEND.KLQ"_s;

QList<QPair<qint32, QString>> valueListOf(const TLTO_CalculatedLocTypeVars& vars)
{
    QList<QPair<qint32, QString>> values;
    values.reserve(vars.Count());
    for (qsizetype i = 0; i < vars.Count(); ++i)
        values.append({vars.Item(i).ID, vars.Item(i).Value});
    return values;
}

QString syslibFolder()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    return system ? system->SyslibFolder() : QString();
}

} // namespace
} // namespace TK_KolvexObject_LayerQueryTexts_impl

using namespace TK_KolvexObject_LayerQueryTexts_impl;

void TKClass_KolvexObject::SVQ_GroundDescriptionPrepareTable(TKClass_Table& LayerTable) const
{
    const IKolvexUGLDescription* description = TABLES_FindUGLDescription(u"K1GROUND"_s);
    if (const IKolvexUGLLayerList* layers = description ? description->LayerList() : nullptr)
        layers->CreateKolvexLayerTable(LayerTable);
}

bool TKClass_KolvexObject::SVQ_CalcKLQTexte(const QString& TXFormel, const TSVO_LayerPics& DINPics,
                                            TSVO_LayerTexts& ResTxte) const
{
    if (DINPics.IsEmpty())
        return false;
    TLTO_CalculatedLocTypeVars vars;
    // Field names resolve as for a structure without fields.
    const TKOwned<TKClass_TableStructure> noFields = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    const double elevation = GENDATA_GetElevation();
    for (const TSVO_LayerPic& pic : DINPics.Items) {
        TSVO_LayerText text;
        text.LG = pic.LG;
        if (const TKClass_Record* record = pic.LayerRecord) {
            try {
                vars.SetLAYERInfo(2, record->GetValueReal(3), record->GetValueReal(4), elevation, 1.0);
            } catch (const std::exception&) {
                // The label is made without the layer variables.
            }
            const QList<QPair<qint32, QString>> values = valueListOf(vars);
            text.TheText = TRANSLATE_RecordDataExtended(TXFormel, record, noFields.get(), &values, {}, 0);
        }
        ResTxte.Add(std::move(text));
    }
    return !ResTxte.IsEmpty();
}

QString TKClass_KolvexObject::SVQ_GroundDescriptionCreateAGSLegend()
{
    const QString folder = syslibFolder();
    const QString path = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(folder) + kAGSLegendFile);
    if (folder.isEmpty() || !QFileInfo(path).isFile())
        return GetResMessageFmt(kMsgFileMissing, {path});
    IKolvexSystemQueries& queries = KolvexSystemQueries();
    qint32 error = klqce_OK;
    try {
        const TKOwned<TK_Kolvex> query = queries.LoadLayerQuery(path);
        if (!query) {
            error = klqce_classfile;
        } else {
            const TKOwned<TKClass_Table> layerTable = TK_Kolvex::CreateRoot<TKClass_Table>();
            SVQ_GroundDescriptionPrepareTable(*layerTable);
            TSVO_LayerPics pictures;
            error = queries.SVQ_CalcClassificationSign(*query, *this, *layerTable, klqo_class, true, pictures);
        }
    } catch (...) {
        error = klqce_classfile;
    }
    if (error == klqce_OK)
        return QString();
    quint16 problem = 0;
    quint16 solution = 0;
    queries.GetClassErrorMessageIDs(error, false, problem, solution);
    return problem ? GetResMessage(problem) : QString();
}
