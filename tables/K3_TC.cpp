/*
 * Holds the fixed properties of each field type in one table and derives the user-visible type
 * names from it.
 */
#include "tables/K3_TC.h"

#include "core/messages/MessageText.h"

namespace K3_TC_impl {
namespace {

// Indexed by the enum value, so the rows must stay in the order of TKolvexFieldType; a new type
// needs its row at the same position.
constexpr TKolvexFieldTypeDef kFieldTypes[KolvexFieldTypeCount] = {
    {u'C', 50, 254, 0, 5182, u""},          // kolvft_Text "Text"
    {u'N', 4, 4, 0, 5183, u" (Small)"},     // kolvft_Small "Integer"
    {u'N', 10, 10, 0, 5183, u" (Long)"},    // kolvft_Long
    {u'N', 20, 20, 4, 5184, u""},           // kolvft_Double "Double"
    {u'D', 8, 8, 0, 5185, u""},             // kolvft_Date "Date"
    {u'S', 20, 20, 10, 5186, u""},          // kolvft_TimeStamp "Timestamp"
    {u'B', 0, 0, 0, 5188, u""},             // kolvft_Blob "Blob"
    {u'M', 0, 0, 0, 5187, u""},             // kolvft_Memo "Memo"
    {u'U', 0, 0, 0, 0, u"?"},               // kolvft_Unknown
};

} // namespace
} // namespace K3_TC_impl

const TKolvexFieldTypeDef& KolvexFieldTypeDef(TKolvexFieldType type)
{
    // A value cast from stored data can lie outside the enum: 200 is not below the count of 9 and
    // gives the last row, index 8.
    const int index = type < KolvexFieldTypeCount ? type : kolvft_Unknown;
    return K3_TC_impl::kFieldTypes[index];
}

QString KolvexFieldTypeName(TKolvexFieldType type)
{
    const TKolvexFieldTypeDef& def = KolvexFieldTypeDef(type);
    const QString suffix = QString::fromUtf16(def.NameSuffix);
    // Without a message number no text is looked up and the suffix is the whole name.
    return def.NameResID == 0 ? suffix : MessageText(def.NameResID) + suffix;
}
