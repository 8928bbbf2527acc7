#include "ui/forms/KolvexFileDialogs.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>

namespace KolvexFileDialogs_impl {
namespace {

constexpr qsizetype MaxDefaultExtensionLength = 6;

// Qt's own dialogs under the offscreen platform, where no desktop dialog can run.
void ApplyPlatformOptions(QFileDialog& dialog)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
}

// The entries "description|mask" of a filter list. An item may hold several entries in the
// joined form ("Text|*.txt|All|*.*"); they count one by one, as the filter index does.
QStringList FilterEntries(const TStringList& filters)
{
    QStringList entries;
    for (qsizetype i = 0; i < filters.Count(); ++i) {
        const QStringList parts = filters[i].split(u'|');
        if (parts.size() < 2) {
            entries.append(filters[i]);
            continue;
        }
        for (qsizetype p = 0; p + 1 < parts.size(); p += 2)
            entries.append(parts.at(p) + u'|' + parts.at(p + 1));
    }
    return entries;
}

QStringList NameFilters(const TStringList& filters)
{
    QStringList result;
    for (const QString& entry : FilterEntries(filters))
        result.append(EFO_DialogNameFilter(entry));
    return result;
}

bool IsReadOnlyFile(const QFileInfo& info)
{
    return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}

void SelectFilterIndex(QFileDialog& dialog, const QStringList& nameFilters, qint32 filterIndex)
{
    if (filterIndex >= 1 && filterIndex <= nameFilters.size())
        dialog.selectNameFilter(nameFilters.at(filterIndex - 1));
}

qint32 SelectedFilterIndex(const QFileDialog& dialog, const QStringList& nameFilters, qint32 fallback)
{
    const qsizetype index = nameFilters.indexOf(dialog.selectedNameFilter());
    return index < 0 ? fallback : qint32(index + 1);
}

QStringList MaskPatterns(const QString& entry)
{
    const qsizetype bar = entry.indexOf(u'|');
    const QString masks = bar < 0 ? entry : entry.mid(bar + 1);
    QStringList patterns;
    for (const QString& part : masks.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns.append(pattern);
    }
    return patterns;
}

// The recent folder as the starting folder of a dialog, when it still exists.
void StartInRecentFolder(QFileDialog& dialog, const QString& regKey)
{
    const QString recent = EFO_RecentFolder(regKey);
    if (!recent.isEmpty() && QFileInfo(recent).isDir())
        dialog.setDirectory(recent);
}

} // namespace
} // namespace KolvexFileDialogs_impl

QString EFO_DialogNameFilter(const QString& Entry)
{
    const qsizetype bar = Entry.indexOf(u'|');
    QString description = (bar < 0 ? QString() : Entry.left(bar)).trimmed();
    if (description.endsWith(u')')) {
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0)
            description = description.left(open).trimmed();
    }
    QStringList patterns = KolvexFileDialogs_impl::MaskPatterns(Entry);
    for (QString& pattern : patterns) {
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    }
    const QString list = u'(' + patterns.join(u' ') + u')';
    return description.isEmpty() ? list : description + u' ' + list;
}

QStringList EFO_FilterExtensions(const QString& Entry)
{
    QStringList extensions;
    for (const QString& pattern : KolvexFileDialogs_impl::MaskPatterns(Entry)) {
        if (pattern == QLatin1String("*") || pattern == QLatin1String("*.*")) {
            extensions.append(QStringLiteral("*"));
            continue;
        }
        const qsizetype dot = pattern.lastIndexOf(u'.');
        const QString extension = dot < 0 ? QString() : pattern.mid(dot + 1);
        if (extension.contains(u'*') || extension.contains(u'?'))
            extensions.append(QStringLiteral("*"));
        else if (!extension.isEmpty())
            extensions.append(extension);
    }
    return extensions;
}

QString EFO_RecentFolder(const QString& RegKey)
{
    if (RegKey.isEmpty())
        return QString();
    return ReadSystemRegistryString(QStringLiteral("Folders"), QStringLiteral("Recent"), RegKey, QString());
}

void EFO_StoreRecentFolder(const QString& RegKey, const QString& Folder)
{
    if (RegKey.isEmpty() || Folder.isEmpty())
        return;
    try {
        WriteSystemRegistryString(QStringLiteral("Folders"), QStringLiteral("Recent"), RegKey, Folder);
    } catch (const std::exception& e) {
        // Losing the recent folder is no reason to lose the user's choice.
        qWarning("The recent folder could not be stored: %s", e.what());
    }
}

// ---- TEFO_SaveName ----

TEFO_SaveName::TEFO_SaveName() : Filters(std::make_unique<TStringList>()) {}

TEFO_SaveName::~TEFO_SaveName() = default;

void TEFO_SaveName::SetDefaultExtension()
{
    FDefaultExtension.clear();
    const QStringList entries = KolvexFileDialogs_impl::FilterEntries(*Filters);
    if (FilterIndex >= 1 && FilterIndex <= entries.size()) {
        const QStringList extensions = EFO_FilterExtensions(entries.at(FilterIndex - 1));
        if (!extensions.isEmpty() && extensions.first() != QLatin1String("*"))
            FDefaultExtension = extensions.first().left(KolvexFileDialogs_impl::MaxDefaultExtensionLength);
    }
    if (FSDlg)
        FSDlg->setDefaultSuffix(FDefaultExtension);
}

void TEFO_SaveName::HandleTypeChange(qint32 NewFilterIndex)
{
    FilterIndex = NewFilterIndex;
    SetDefaultExtension();
}

bool TEFO_SaveName::ExtensionFits(const QString& chosen) const
{
    if (ExtensionDifferent || FDefaultExtension.isEmpty())
        return true;
    const QString extension = EFO_FileExtNoDot(chosen);
    const QStringList entries = KolvexFileDialogs_impl::FilterEntries(*Filters);
    const QStringList allowed = FilterIndex >= 1 && FilterIndex <= entries.size()
                                    ? EFO_FilterExtensions(entries.at(FilterIndex - 1))
                                    : QStringList{FDefaultExtension};
    for (const QString& a : allowed) {
        if (a == QLatin1String("*") || a.compare(extension, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TEFO_SaveName::Execute(QWidget* AOwner)
{
    namespace impl = KolvexFileDialogs_impl;
    auto dialog = std::make_unique<QFileDialog>(AOwner);
    FSDlg = dialog.get();
    impl::ApplyPlatformOptions(*dialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QStringList nameFilters = impl::NameFilters(*Filters);
    dialog->setNameFilters(nameFilters);
    impl::SelectFilterIndex(*dialog, nameFilters, FilterIndex);
    SetDefaultExtension();
    QObject::connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(), [this, nameFilters](const QString& filter) {
        const qsizetype index = nameFilters.indexOf(filter);
        if (index >= 0)
            HandleTypeChange(qint32(index + 1));
    });
    if (!FileName.isEmpty())
        dialog->selectFile(FileName);
    else if (!KolvexRegKey.isEmpty())
        impl::StartInRecentFolder(*dialog, KolvexRegKey);

    bool result = false;
    for (;;) {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
            result = false;
            break;
        }
        const QString chosen = dialog->selectedFiles().constFirst();
        FileName = chosen;
        FilterIndex = impl::SelectedFilterIndex(*dialog, nameFilters, FilterIndex);
        SetDefaultExtension();
        EFO_StoreRecentFolder(KolvexRegKey, EFO_ExtractFilePath(chosen));
        if (!ExtensionFits(chosen)) {
            MsgBoxFmtResOK(2786, {FDefaultExtension}, 2787, mtError);
            continue;
        }
        const QFileInfo info(chosen);
        if (info.exists() && impl::IsReadOnlyFile(info)) {
            MsgBoxFmtResOK(1709, {chosen}, 2787, mtError);
            continue;
        }
        result = true;
        break;
    }
    FSDlg = nullptr;
    return result;
}

// ---- TEFO_OpenName ----

TEFO_OpenName::TEFO_OpenName() : Filters(std::make_unique<TStringList>()) {}

TEFO_OpenName::~TEFO_OpenName() = default;

bool TEFO_OpenName::Execute(QWidget* AOwner)
{
    namespace impl = KolvexFileDialogs_impl;
    auto dialog = std::make_unique<QFileDialog>(AOwner);
    FODlg = dialog.get();
    impl::ApplyPlatformOptions(*dialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    const QStringList nameFilters = impl::NameFilters(*Filters);
    dialog->setNameFilters(nameFilters);
    impl::SelectFilterIndex(*dialog, nameFilters, FilterIndex);
    if (!FileName.isEmpty()) {
        const QString folder = EFO_ExtractFilePath(FileName);
        if (!folder.isEmpty())
            dialog->setDirectory(folder);
    } else {
        impl::StartInRecentFolder(*dialog, KolvexRegKey);
    }
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    if (chosen) {
        FileName = dialog->selectedFiles().constFirst();
        FilterIndex = impl::SelectedFilterIndex(*dialog, nameFilters, FilterIndex);
        EFO_StoreRecentFolder(KolvexRegKey, EFO_ExtractFilePath(FileName));
    }
    FODlg = nullptr;
    return chosen;
}

// ---- Free functions ----

bool EFO_SaveFileDialogFilters(const TStringList& Filters, QString& FileName, const QString& RegKey,
                               bool ExtensionDifferent)
{
    TEFO_SaveName save;
    save.Filters->Assign(Filters);
    save.FileName = FileName;
    save.KolvexRegKey = RegKey;
    save.ExtensionDifferent = ExtensionDifferent;
    if (!save.Execute(MainForm()))
        return false;
    FileName = save.FileName;
    return true;
}

bool EFO_SaveFileDialog(const QString& Filter, QString& FileName, const QString& RegKey, bool AllowOtherExt)
{
    TStringList filters;
    filters.Add(Filter);
    return EFO_SaveFileDialogFilters(filters, FileName, RegKey, AllowOtherExt || Filter == QLatin1String("*.*"));
}

bool EFO_OpenFileDialogListIndex(const TStringList& Filters, QString& FileName, qint32& FilterIndex,
                                 const QString& RegKey)
{
    TEFO_OpenName open;
    open.Filters->Assign(Filters);
    open.FileName = FileName;
    open.KolvexRegKey = RegKey;
    if (!open.Execute(MainForm()))
        return false;
    FileName = open.FileName;
    FilterIndex = open.FilterIndex;
    return true;
}

bool EFO_OpenFileDialogList(const TStringList& Filters, QString& FileName, const QString& RegKey)
{
    qint32 index = 1;
    return EFO_OpenFileDialogListIndex(Filters, FileName, index, RegKey);
}

bool EFO_OpenFileDialogIndex(const QString& Filter, QString& FileName, qint32& FilterIndex, const QString& RegKey)
{
    TStringList filters;
    filters.Add(Filter);
    return EFO_OpenFileDialogListIndex(filters, FileName, FilterIndex, RegKey);
}

bool EFO_OpenFileDialog(const QString& Filter, QString& FileName, const QString& RegKey)
{
    qint32 index = 1;
    return EFO_OpenFileDialogIndex(Filter, FileName, index, RegKey);
}

bool EFO_OpenFilesDialog(const QString& Filter, TStringList& Files, QString& FileName, const QString& RegKey,
                         bool MultiSelect)
{
    namespace impl = KolvexFileDialogs_impl;
    QFileDialog dialog(MainForm());
    impl::ApplyPlatformOptions(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    TStringList filters;
    filters.Add(Filter.isEmpty() ? MessageText(1689) : Filter);
    dialog.setNameFilters(impl::NameFilters(filters));
    if (!FileName.isEmpty() && !EFO_ExtractFilePath(FileName).isEmpty())
        dialog.setDirectory(EFO_ExtractFilePath(FileName));
    else
        impl::StartInRecentFolder(dialog, RegKey);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QStringList chosen = dialog.selectedFiles();
    Files.Clear();
    Files.AddStrings(chosen);
    const QString first = chosen.constFirst();
    const QString extension = EFO_ExtractFileExt(first);
    for (const QString& file : chosen) {
        if (EFO_ExtractFileExt(file).compare(extension, Qt::CaseInsensitive) != 0) {
            MsgBoxResOK(1558, 2856, mtError);
            return false;
        }
    }
    FileName = first;
    EFO_StoreRecentFolder(RegKey, EFO_ExtractFilePath(first));
    return true;
}

bool EFO_SelectFolderRecent(const QString& Caption, QString& Folder, const QString& RegKey, bool AllowNewFolder)
{
    namespace impl = KolvexFileDialogs_impl;
    if (Folder.isEmpty())
        Folder = EFO_RecentFolder(RegKey);
    QFileDialog dialog(MainForm(), Caption);
    impl::ApplyPlatformOptions(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // Without the new-folder button the dialog may not make folders either.
    dialog.setOption(QFileDialog::ReadOnly, !AllowNewFolder);
    if (!Folder.isEmpty() && QFileInfo(Folder).isDir())
        dialog.setDirectory(Folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    Folder = EFO_IncludeTrailingDelimiter(dialog.selectedFiles().constFirst());
    EFO_StoreRecentFolder(RegKey, Folder);
    return true;
}

bool EFO_SelectFolder(const QString& Caption, QString& Folder, const QString& RegKey)
{
    return EFO_SelectFolderRecent(Caption, Folder, RegKey, false);
}

namespace KolvexFileDialogs_impl {
namespace {

TModalResult showFileDialog(TKDialogArguments& arguments, bool save)
{
    auto* file = dynamic_cast<TKFileDialogArguments*>(&arguments);
    if (!file)
        return mrNone;
    QString fileName = file->FileName;
    const bool chosen = save ? EFO_SaveFileDialog(file->Filter, fileName, file->RegKey, false)
                             : EFO_OpenFileDialog(file->Filter, fileName, file->RegKey);
    if (!chosen)
        return mrCancel;
    file->FileName = fileName;
    return mrOk;
}

} // namespace
} // namespace KolvexFileDialogs_impl

void RegisterFileDialogs()
{
    using namespace KolvexFileDialogs_impl;
    RegisterKolvexDialog(kdlg_SaveFile, [](TKDialogArguments& arguments) { return showFileDialog(arguments, true); });
    RegisterKolvexDialog(kdlg_OpenFile, [](TKDialogArguments& arguments) { return showFileDialog(arguments, false); });
}

void UnregisterFileDialogs()
{
    RegisterKolvexDialog(kdlg_SaveFile, {});
    RegisterKolvexDialog(kdlg_OpenFile, {});
}
