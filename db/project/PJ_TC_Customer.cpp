// Customer variants: the height and the cadastral district of a point from the MEDRO borehole
// data system, read through configured SQL templates.
#include "db/project/PJ_TC.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace PJ_TC_Customer_impl {
namespace {

constexpr quint16 kMsgMissingIniEntry = 5607;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kMsgUnknown = 2893;
constexpr quint16 kMsgNoDistrict = 9137;
constexpr quint16 kMsgFirstHeightError = 9149;  // -2001 to -2006: 9149 to 9154

// The template with its first two "%s" places taken by the coordinates.
QString formatTemplate(QString sqlTemplate, double X, double Y)
{
    for (const double value : {X, Y}) {
        const qsizetype at = sqlTemplate.indexOf(u"%s"_s);
        if (at < 0)
            break;
        sqlTemplate.replace(at, 2, QString::number(value, 'g', 15));
    }
    return sqlTemplate;
}

QString settingOf(QString (TKClass_KolvexConfigSpecialFunctions::*getter)() const, const QString& key)
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* special = config ? config->GetConfigSpecialFunctions() : nullptr;
    const QString value = special ? (special->*getter)().trimmed() : QString();
    if (value.isEmpty())
        throw EKolvexError::CreateResFmt(kMsgMissingIniEntry, {key});
    return value;
}

} // namespace
} // namespace PJ_TC_Customer_impl

double TPJO_Database::MEDRO_GetHoehe(double X, double Y, QString& ErrorMessage)
{
    using namespace PJ_TC_Customer_impl;
    ErrorMessage.clear();
    const QString sqlTemplate = settingOf(&TKClass_KolvexConfigSpecialFunctions::MEDROGetHoehe, u"MEDROGetHoehe"_s);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    double height = -2001;
    if (ReadUnstructuredTableData(formatTemplate(sqlTemplate, X, Y), *table, false) > 0 &&
        table->GetRecordCount() > 0)
        height = std::round(table->GetRecord(0)->GetValue(0).trimmed().toDouble() * 100.0) / 100.0;
    // Heights below -2000 are the system's error codes; they stay the result.
    if (height < -2000) {
        const qint32 code = qint32(std::lround(height));
        const QString reason = code <= -2001 && code >= -2006 ? GetResMessage(quint16(kMsgFirstHeightError - 2001 - code))
                                                              : GetResMessage(kMsgUnknown);
        ErrorMessage = GetResMessage(kMsgError) + u':' + QString::number(height) + u": "_s + reason;
    }
    return height;
}

QString TPJO_Database::MEDRO_GetGemarkung(double X, double Y)
{
    using namespace PJ_TC_Customer_impl;
    const QString sqlTemplate =
        settingOf(&TKClass_KolvexConfigSpecialFunctions::MEDROGetGemarkung, u"MEDROGetGemarkung"_s);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (ReadUnstructuredTableData(formatTemplate(sqlTemplate, X, Y), *table, false) <= 0 ||
        table->GetRecordCount() == 0)
        throw EKolvexError::CreateRes(kMsgNoDistrict);
    return table->GetRecord(0)->GetValue(0);
}
