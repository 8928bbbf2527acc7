// STORED FORMAT: result parameters of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_ResultParams.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/QueriesLayerClassIDs.h"

#include <QtCore/QStringList>

namespace TK_SVQ_ResultParams_impl {
namespace {

// Stores the result code, formula and parameters of a classified item, and puts the parameter
// values into a formula as text. Nothing is calculated here: the outcome is again a formula
// string.
constexpr quint16 kMsgCalculations = 4523;
constexpr qint32 kHelpInLayer = 6407;
constexpr qint32 kHelpInPaket = 6604;
constexpr qint32 kHelpInFolge = 6635;

} // namespace
} // namespace TK_SVQ_ResultParams_impl

void TKClass_SVQ_ResultParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord32>(), PropResultGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropResultExpression);
    InitProperty(ClassOf<TK_PropertyString>(), PropResultParams);
}

void TKClass_SVQ_ResultParams::InitHelpClassID()
{
    using namespace TK_SVQ_ResultParams_impl;
    // The part is used by three kinds of owner, so the topic is looked up by the owner's class id;
    // the last argument is the layer definition's topic.
    FHelpClassID = SVQ_HelpIDByOwner(
        *this, {{SVQLayerClassID, kHelpInLayer}, {SVQPaketClassID, kHelpInPaket}, {SVQFolgeClassID, kHelpInFolge}},
        kHelpInLayer);
}

QString TKClass_SVQ_ResultParams::UserClassName() const
{
    return GetResMessage(TK_SVQ_ResultParams_impl::kMsgCalculations);
}

QString TKClass_SVQ_ResultParams::ReplaceResultParams(const QString& Formel) const
{
    // Each line works on the result of the lines before it, so a value may name a later parameter:
    // "$a$ * 2" with the lines "a=$b$" and "b=1,5" becomes "$b$ * 2" and then "1.5 * 2". Names
    // without a line stay in the formula.
    QString result = Formel;
    const QStringList lines = ResultParams().split(u'\n');
    for (const QString& line : lines) {
        // Only the first "=" divides the line; further ones belong to the value.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString name = TrimRightText(line.left(equals));
        if (name.isEmpty())
            continue;
        QString value = TrimRightText(line.mid(equals + 1));
        // Changes every comma, so a value can be a decimal number but not a comma-separated list.
        value.replace(u',', u'.');
        result.replace(u'$' + name + u'$', value, Qt::CaseInsensitive);
    }
    return result;
}
