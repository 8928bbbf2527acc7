#include "ui/forms/KolvexRecordMaskDialog.h"

#include <utility>

namespace KolvexRecordMaskDialog_impl {
namespace {

TEditRecordMaskDialogHook& hook()
{
    static TEditRecordMaskDialogHook installed;
    return installed;
}

} // namespace
} // namespace KolvexRecordMaskDialog_impl

TEditRecordMaskDialogHook InstallEditRecordMaskDialog(TEditRecordMaskDialogHook hook)
{
    return std::exchange(KolvexRecordMaskDialog_impl::hook(), std::move(hook));
}

bool ShowEditRecordMaskDialog(const QString& Caption, const QString& MaskDescriptor,
                              TKClass_TableStructure* RecordStructure, TKClass_Record* Record, bool CanEdit)
{
    const TEditRecordMaskDialogHook& installed = KolvexRecordMaskDialog_impl::hook();
    return installed && installed(Caption, MaskDescriptor, RecordStructure, Record, CanEdit);
}
