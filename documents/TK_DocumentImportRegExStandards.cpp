/*
 * Gives the import formats and their list their stored properties, captions, help topic and
 * validity rules, and binds the import classes to their class ids. A format counts as valid by the
 * text of its expression alone; the expression is compiled and run later, by ProcessExpression. At
 * most one format is meant to be the default: callers clear the old flag with RemoveDefault before
 * they set a new one.
 */
#include "documents/TK_DocumentImportRegExStandards.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Property.h"
#include "documents/TK_DocImportDepths.h"

namespace TK_DocumentImportRegExStandards_impl {
namespace {

constexpr quint16 kMsgImportFormat = 8960;
constexpr quint16 kMsgImportFormats = 5586;
constexpr quint16 kMsgInvalid = 5567;
constexpr qint32 kHelpTopic = 10359;

} // namespace
} // namespace TK_DocumentImportRegExStandards_impl

void TKClass_DocumentImportRegExStandard::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropRegEx);
    InitProperty(ClassOf<TK_PropertyString>(), PropExample);
    // Kept as a byte property, though the accessors read and write it as a Boolean.
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsDefault);
}

QString TKClass_DocumentImportRegExStandard::UserClassName() const
{
    const QString name = Name();
    return name.isEmpty() ? GetResMessage(TK_DocumentImportRegExStandards_impl::kMsgImportFormat) : name;
}

qint32 TKClass_DocumentImportRegExStandard::GetHelpClassID(TK_Kolvex*) const
{
    return TK_DocumentImportRegExStandards_impl::kHelpTopic;
}

bool TKClass_DocumentImportRegExStandard::ClassIsValid(TTK_ValidInfo& validInfo)
{
    const QString upper = RegEx().toUpper();
    // A plain text search on the upper-case copy, so the order of the names doesn't matter:
    // "(?<ObjectName>.+)_(?<DepthFrom>\d+)_(?<DepthTo>\d+)" passes, and an expression without
    // DepthTo gets error 5567. The expression isn't compiled here; a syntax error shows up when it
    // is run.
    if (upper.contains(QStringLiteral("DEPTHFROM")) && upper.contains(QStringLiteral("DEPTHTO")) &&
        upper.contains(QStringLiteral("OBJECTNAME")))
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorNumber = TK_DocumentImportRegExStandards_impl::kMsgInvalid;
    validInfo.ErrorMessage = GetResMessage(TK_DocumentImportRegExStandards_impl::kMsgInvalid);
    return false;
}

void TKClass_DocumentImportRegExStandards::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(TK_KolvexClass::Of<TKClass_DocumentImportRegExStandard>());
}

TKClass_DocumentImportRegExStandard* TKClass_DocumentImportRegExStandards::AddFormat()
{
    return ObjectAs<TKClass_DocumentImportRegExStandard>(
        AddClassToCollection(TK_KolvexClass::Of<TKClass_DocumentImportRegExStandard>()));
}

void TKClass_DocumentImportRegExStandards::RemoveDefault()
{
    // Stops at the first flagged format, which is enough as long as each new default is set after
    // this call. An empty list or one without a default stays as it is.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_DocumentImportRegExStandard* format = Format(i); format && format->IsDefault()) {
            format->SetIsDefault(false);
            return;
        }
}

bool TKClass_DocumentImportRegExStandards::ClassIsValid(TTK_ValidInfo&)
{
    // Validation is used as the moment to sort. The sort value is UserClassName, so a format
    // without a name is placed under its substitute caption. The caller's validInfo is left
    // untouched.
    SortUp(false);
    return true;
}

QString TKClass_DocumentImportRegExStandards::UserClassName() const
{
    return GetResMessage(TK_DocumentImportRegExStandards_impl::kMsgImportFormats);
}

qint32 TKClass_DocumentImportRegExStandards::GetHelpClassID(TK_Kolvex*) const
{
    return TK_DocumentImportRegExStandards_impl::kHelpTopic;
}

void TKClass_DocumentImportRegExStandards::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_DocumentImportRegExStandard>();
    options.HintRes = TK_DocumentImportRegExStandards_impl::kMsgImportFormats;
    options.MinItemCount = 0;
}

void TKClass_DocumentImportRegExStandards::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_DocumentImportPatterns;
}

void RegisterDocumentImportClasses()
{
    RegisterModelClass<TKClass_DocImportDepth>(1257);
    RegisterModelClass<TKClass_DocImportDepths>(1258);
    RegisterModelClass<TKClass_DocumentImportRegExStandard>(1259);
    RegisterModelClass<TKClass_DocumentImportRegExStandards>(1260);
}
