/*
 * Handles the 16-character identifier by cutting fixed slices out of one string property and
 * writing it back whole. The getters read the property afresh on each call, so nothing is cached
 * between them. Changes go through SetInvid, with the new text assembled from the parts that stay
 * and the parts that change. The SQL clause is built from the same slices and relies on
 * PJO_QuotedSQL for its text literal.
 */
#include "projects/TK_Invid.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"

using namespace Qt::StringLiterals;

namespace TK_Invid_impl {
namespace {

constexpr quint16 kMsgInvalidProjectID = 2005;
constexpr quint16 kMsgObjectNumberTooLarge = 10390;
constexpr qint32 kLargestObjectNumber = 9999;
constexpr qsizetype kInvidLength = 16;
constexpr qsizetype kPrjIdLength = 6;

} // namespace
} // namespace TK_Invid_impl

QString PJO_QuotedSQL(const QString& text)
{
    // Inner quotes are doubled before the outer pair is added; the other order would double the
    // outer pair too. The text a'b becomes 'a''b'.
    QString quoted = text;
    quoted.replace(u'\'', u"''"_s);
    return u'\'' + quoted + u'\'';
}

void TKClass_Invid::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropInvid);
}

QString TKClass_Invid::PrjId() const
{
    return Invid().left(TK_Invid_impl::kPrjIdLength);
}

QString TKClass_Invid::InvTyp() const
{
    const QString invid = Invid();
    return invid.size() == TK_Invid_impl::kInvidLength ? invid.mid(10, 3) : QString();
}

qint32 TKClass_Invid::Locid() const
{
    // Positions count from 0 here: PRJ0010017BOR000 gives "0017" and so 17.
    const QString invid = Invid();
    if (invid.size() < 10)
        return -1;
    qint32 value = 0;
    return TryTextToInt32(invid.mid(6, 4), value) ? value : -1;
}

qint32 TKClass_Invid::Nr() const
{
    return TextToInt32(Invid().mid(13, 4));
}

void TKClass_Invid::SetNr(qint32 value)
{
    if (value < 0)
        return;
    QString number;
    IntToStrZeroPad(value, 3, number);
    SetInvid(Invid().left(13) + number);
}

QString TKClass_Invid::GetClauselPrjIDLocId() const
{
    return u"PRJ_ID = "_s + PJO_QuotedSQL(PrjId()) + u" AND "_s + u"LOCID"_s + u" = "_s + QString::number(Locid());
}

void TKClass_Invid::SetPrjLocID(const QString& APrjId, qint32 ALocId)
{
    using namespace TK_Invid_impl;
    // Both checks run before the first SetInvid, which is what keeps the identifier intact when
    // one throws.
    if (APrjId.size() != kPrjIdLength)
        throw EKolvexError::CreateRes(kMsgInvalidProjectID);
    // A longer number would shift every character after it.
    if (ALocId > kLargestObjectNumber)
        throw EKolvexError::CreateResFmt(kMsgObjectNumberTooLarge, {ALocId});
    const QString invid = Invid();
    // With PRJ002 and 0, PRJ0010017BOR000 becomes PRJ0020017BOR000; with PRJ002 and 5 it becomes
    // PRJ0020005BOR000.
    if (ALocId <= 0) {
        SetInvid(APrjId + invid.mid(6));
        return;
    }
    QString number;
    IntToStrZeroPad(ALocId, 4, number);
    SetInvid(APrjId + number + invid.mid(10));
}

QString TKClass_Invid::ChangeInvid(const QString& AInvid, const QString& APrjid, qint32 ALocid)
{
    SetInvid(AInvid);
    SetPrjLocID(APrjid, ALocid);
    return Invid();
}
