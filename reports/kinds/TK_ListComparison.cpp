// STORED FORMAT: list-comparison settings. A change needs a round-trip test.
#include "reports/kinds/TK_ListComparison.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "reports/kinds/TK_ListComparisonAutoParams.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace TK_ListComparison_impl {
namespace {

// Ties together the settings of a list comparison: the base settings, a hand-made parameter list
// and an automatic one, each a child object created in InitProperties and fetched by its slot
// number. The parameter source type in Base decides which of the two sets Params hands out and
// which node the tree view shows. For the automatic source CheckAutoParams has to run before
// Params is read, or the set still reflects earlier settings. The field table serves
// ListComparisonCalcFields and, through it, the macro tree.
constexpr std::array<TLVCalcField, ListComparisonCalcFieldCount> kCalcFields = {{
    {u"%MESPARAMLONG", u'C', 80, 0, 3712, u""},
    {u"%MESPARAMSHORT", u'C', 80, 0, 3713, u""},
    {u"%LISTPARAMUNIT", u'C', 80, 0, 3601, u""},
    {u"%LISTVALUE", u'N', 20, 4, 3707, u"D"},
    {u"%MESVALUE", u'N', 20, 4, 3708, u"D"},
    {u"%MESPERCENT", u'N', 20, 2, 6159, u""},
    {u"%MESFACTOR", u'N', 20, 2, 6142, u""},
    {u"%LISTVALUESENS", u'N', 20, 2, 3711, u""},
    {u"%SENSITIVITY", u'N', 20, 2, 3710, u""},
    {u"%MESPARAMVALUE", u'N', 20, 2, 4834, u"D"},
    {u"%MESPARAMUNIT", u'C', 80, 0, 4835, u""},
}};

} // namespace
} // namespace TK_ListComparison_impl

// Hands out a view of the constant table, not a copy. The array length comes from
// ListComparisonCalcFieldCount: a row too many does not compile, but a row too few does and leaves
// a last entry with null texts and message number 0, so rows and count change together.
std::span<const TLVCalcField> ListComparisonCalcFields()
{
    return TK_ListComparison_impl::kCalcFields;
}

void TKClass_ListComparison::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Both parameter sets are created whatever the source type is, so a later change of the source
    // type needs no new child object.
    InitKolvexClass(ClassOf<TKClass_ListComparisonBase>(), ObjBase, 1);
    InitKolvexClass(ClassOf<TKClass_ListComparisonManualParams>(), ObjManualParams, 2);
    InitKolvexClass(ClassOf<TKClass_ListComparisonAutoParams>(), ObjAutoParams, 3);
}

TKClass_ListComparisonBase* TKClass_ListComparison::Base() const
{
    return GetObjectAs<TKClass_ListComparisonBase>(ObjBase);
}

TKClass_ListComparisonManualParams* TKClass_ListComparison::ManualParams() const
{
    return GetObjectAs<TKClass_ListComparisonManualParams>(ObjManualParams);
}

TKClass_ListComparisonAutoParams* TKClass_ListComparison::AutoParams() const
{
    return GetObjectAs<TKClass_ListComparisonAutoParams>(ObjAutoParams);
}

TKClass_ListComparisonManualParams* TKClass_ListComparison::Params() const
{
    // Both sources end in the same class, so callers need not know which is in force. Without a
    // Base the automatic set is taken.
    if (Base() && Base()->ParameterSourceType() == pms_Manuell)
        return ManualParams();
    return AutoParams() ? AutoParams()->Params() : nullptr;
}

QString TKClass_ListComparison::UserClassName() const
{
    return GetResMessage(6186);
}

void TKClass_ListComparison::TreeViewUI_CreateChildNodes()
{
    // The same test as in Params, but the automatic branch shows the AutoParams object with its
    // settings, not the set inside it.
    if (Base() && Base()->ParameterSourceType() == pms_Manuell)
        TreeViewUI_AddChildClass(ManualParams());
    else
        TreeViewUI_AddChildClass(AutoParams());
}

TK_Kolvex* TKClass_ListComparison::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_ListComparison::CheckAutoParams()
{
    const TKClass_ListComparisonBase* base = Base();
    if (base && base->ParameterSourceType() == pms_Auto && AutoParams())
        AutoParams()->InitParameterSet();
}

void TKClass_ListComparison::BuildListComparisonParameters(TKClass_KolvexTree& Tree) const
{
    const QString dataType = Base() ? Base()->DataType() : QString();
    TKClass_KolvexTreeNode* top = Tree.AddNameDescriptorNode(nullptr, quint16(3709), u"CALCPARS"_s, 131, nullptr);
    const std::pair<quint16, const char*> samples[] = {{6153, "SMPNAME"}, {6161, "SMPDATE"}, {6167, "SMPTIME"}};
    // The data type is the prefix of each sample field: data type X gives X:SMPNAME.
    for (const auto& [caption, field] : samples)
        Tree.AddNameDescriptorNode(top, caption, dataType + u':' + QLatin1StringView(field), 110, nullptr);
    // Captions are looked up before sorting because the order depends on the translated text, not
    // on the field name.
    QList<std::pair<QString, QString>> fields;
    for (const TLVCalcField& field : ListComparisonCalcFields())
        fields.append({GetResMessage(field.LongnameRes), field.Name()});
    QCollator collator{QLocale()};
    // Captions that differ only in case compare equal; the stable sort then leaves them in table
    // order.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(fields.begin(), fields.end(),
                     [&collator](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    for (const auto& [caption, name] : fields)
        Tree.AddNameDescriptorNode(top, caption, name, 46, nullptr);
}
