/*
 * Builds parameterised statements and LIKE conditions for the measurement tables, and finds the
 * object type that owns a measuring-point type. A LIKE condition comes in two halves that must
 * agree: the SQL text with its ESCAPE clause, and the pattern handed back for binding. Both depend
 * on the same wildcard character, so a caller must use them together. The condition for a single
 * object reuses the prefix condition and only swaps the trailing wildcard.
 */
#include "db/project/PJ_TC_MesShared.h"

#include "config/KolvexConfigServices.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

using namespace Qt::StringLiterals;

TKDO_DF_ExecuteCommand* MesAddStatement(TKDO_DF_ExecuteCommandSet& Set, const QString& SQL,
                                        const QList<std::pair<QChar, QString>>& Values)
{
    auto* command = Set.Add(new TKDO_DF_ExecuteCommand());
    command->SQLCmd->SQLCmd = SQL;
    // Without values the command carries neither columns nor a data row.
    if (Values.isEmpty())
        return command;
    TKDO_DF_DataRecord* row = command->AppendRecord();
    qint32 index = 0;
    for (const auto& [type, value] : Values) {
        // Column, parameter name and row position share one index: the third value is P2 and is
        // set at position 2.
        command->TabDef->Add(new TKDO_DF_FldEntry(u"P"_s + QString::number(index), type, type == u'N' ? 10 : 254, 0, 0,
                                                  0, index));
        row->SetValue(index, value);
        ++index;
    }
    return command;
}

TKDO_DF_ExecuteCommand* MesAddStatement(TKDO_DF_ExecuteCommandSet& Set, const QString& SQL,
                                        std::initializer_list<std::pair<QChar, QString>> Values)
{
    return MesAddStatement(Set, SQL, QList<std::pair<QChar, QString>>(Values));
}

QString MesEscapeLikeText(const QString& Text, QChar MultiJoker)
{
    if (MultiJoker != u'%')
        return Text;
    QString escaped;
    escaped.reserve(Text.size());
    for (const QChar c : Text) {
        // The escape character must be escaped as well, or a "!" in the text would swallow the
        // next character: "A_1!" becomes "A!_1!!".
        if (c == u'%' || c == u'_' || c == u'!')
            escaped += u'!';
        escaped += c;
    }
    return escaped;
}

QString MesLikeEscapeClause(QChar MultiJoker)
{
    return MultiJoker == u'%' ? u" ESCAPE '!'"_s : QString();
}

QString MesLikePrefixCondition(const QString& Column, const QString& Prefix, const QString& Param, QChar MultiJoker,
                               QString& Pattern)
{
    Pattern = MesEscapeLikeText(Prefix, MultiJoker) + MultiJoker;
    return Column + u" LIKE "_s + Param + MesLikeEscapeClause(MultiJoker);
}

QString MesObjectTypeForInvType(const IKolvexObjectTypeDefinitions& Definitions, const QString& InvType)
{
    const TKClass_TableStructures* structures = Definitions.GetTableStructures();
    if (InvType.isEmpty() || !structures)
        return QString();
    for (qsizetype i = 0; i < Definitions.ObjectTypeCount(); ++i) {
        const TKolvexObjectTypeEntry entry = Definitions.ObjectTypeEntry(i);
        for (const QString& table : entry.TableNames) {
            // Tables without a structure are skipped; the first object type with a matching table
            // wins.
            const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
            if (structure && structure->Description()->Tab_InvestigationType().compare(InvType, Qt::CaseInsensitive) == 0)
                return entry.Descriptor;
        }
    }
    return QString();
}

bool MesObjectTypeNeeded(const QString& Descriptor, const IKolvexObjectTypeDefinitions* Definitions)
{
    return ObjectTypeNeeded(Descriptor, Definitions);
}

QString MesLikeObjectCondition(const QString& Column, const QString& Prefix, const QString& Param, QChar SingleJoker,
                               QChar MultiJoker, QString& Pattern)
{
    const QString condition = MesLikePrefixCondition(Column, Prefix, Param, MultiJoker, Pattern);
    // The last character is the wildcard just appended, so the prefix stays whole: with "%" and
    // "_", "P1%" becomes "P1______".
    Pattern.chop(1);
    Pattern += QString(6, SingleJoker);
    return condition;
}
