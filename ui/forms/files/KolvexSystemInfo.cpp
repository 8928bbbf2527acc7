#include "ui/forms/files/KolvexSystemInfo.h"

#include "core/util/UserLocale.h"

#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLVEX_SYSTEMINFO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KOLVEX_SYSTEMINFO_ASAN 1
#endif

#ifdef KOLVEX_SYSTEMINFO_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace KolvexSystemInfo_impl {
namespace {

// The longest name that fits the 41-character buffer of the original interface.
constexpr int MaxUserNameLength = 40;

} // namespace
} // namespace KolvexSystemInfo_impl

QString GetWindowsUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result || !result->pw_name)
        return QString();
    const QString name = QString::fromLocal8Bit(result->pw_name).trimmed();
    if (name.size() > KolvexSystemInfo_impl::MaxUserNameLength)
        return QString();
    return name;
}

QString GetWindowsUserNameUpper()
{
    return GetWindowsUserName().toUpper();
}

QChar GetLocaleDecimalSeparator()
{
    return UserLocaleDecimalSeparator();
}

bool IsWindowsVistaOrLater()
{
    return true;
}

quint64 GetAllocatedMemory()
{
#ifdef KOLVEX_SYSTEMINFO_ASAN
    // The sanitizer's allocator replaces the C library's; its own count is the one that moves.
    return quint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // In-use bytes of the heap arenas plus the blocks that were mapped on their own.
    return quint64(info.uordblks) + quint64(info.hblkhd);
#endif
}
