/*
 * Tests queries about the user, the locale and the allocated memory, and the process-wide hook
 * that receives exceptions for tracing. Tests that change the environment, the locale or the hook
 * put it back, because later tests in the same process share them.
 */
#include "ui/forms/files/KolvexSystemInfo.h"
#include "ui/forms/files/KolvexTraceHook.h"

#include "core/messages/EKolvexError.h"
#include "core/util/UserLocale.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace KolvexSystemInfo_test {
namespace {

TEST(SystemInfo, UserNameComesFromTheAccountDatabase)
{
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const QByteArray user = qgetenv("USER");
    // A false USER shows that the name is not taken from the environment. It is restored before
    // the checks.
    qputenv("USER", "somebody-else");
    const QString name = GetWindowsUserName();
    qputenv("USER", user);
    EXPECT_EQ(name, QString::fromLocal8Bit(entry->pw_name));
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(GetWindowsUserNameUpper(), name.toUpper());
}

TEST(SystemInfo, DecimalSeparatorFollowsTheUserLocale)
{
    {
        // The inner block ends the German guard before the English one starts.
        TKUserLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(GetLocaleDecimalSeparator(), QChar(u','));
    }
    TKUserLocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(GetLocaleDecimalSeparator(), QChar(u'.'));
    EXPECT_TRUE(IsWindowsVistaOrLater());
}

TEST(SystemInfo, AllocatedMemoryFollowsAllocations)
{
    constexpr size_t Size = 64 * 1024 * 1024;
    const quint64 before = GetAllocatedMemory();
    char* block = static_cast<char*>(std::malloc(Size));
    ASSERT_NE(block, nullptr);
    // Writing to the block makes the system provide its pages, so they count as used memory as
    // well as address space.
    std::memset(block, 1, Size);
    const quint64 during = GetAllocatedMemory();
    std::free(block);
    const quint64 after = GetAllocatedMemory();
    EXPECT_GE(during, before + Size);
    // Half the block, 32 MiB, is left as slack for other allocations; a block this large is
    // returned to the system by glibc when it is freed.
    EXPECT_LT(after, during - Size / 2);
}

TEST(TraceHook, DoesNothingUntilInstalledAndSwallowsItsFailures)
{
    ASSERT_FALSE(HasTraceExceptionHook());
    KDO_TraceException(std::runtime_error("nobody listens"));

    QStringList traced;
    // The hook holds a reference to traced, so it has to be replaced before the test ends.
    SetTraceExceptionHook([&](const std::exception& e) { traced.append(ExceptionMessage(e)); });
    KDO_TraceException(EKolvexError(2000, QStringLiteral("first")));
    KDO_TraceException(std::runtime_error("second"));
    EXPECT_EQ(traced, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

    // A hook that throws must not disturb the code that reports an exception.
    SetTraceExceptionHook([](const std::exception&) { throw std::runtime_error("trace file full"); });
    EXPECT_NO_THROW(KDO_TraceException(std::runtime_error("third")));
    // An empty function removes the hook.
    SetTraceExceptionHook({});
    EXPECT_FALSE(HasTraceExceptionHook());
}

} // namespace
} // namespace KolvexSystemInfo_test
