#include "core/model/TK_Object.h"

#include <mutex>
#include <new>

#if KOLVEX_OBJECT_POOL
namespace TK_Object_impl {
namespace {

// Blocks of 16-byte size classes up to 512 bytes, carved from 64 KB chunks and kept on a free
// list per thread. Chunks are never handed back: freed blocks serve the next objects of their
// size. A thread that ends passes its lists on to the shared ones, which the others draw on
// before they carve a new chunk.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kMaxPooled = 512;
constexpr std::size_t kClasses = kMaxPooled / kGrain;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* Next;
};

struct Lists {
    FreeBlock* Heads[kClasses];
};

// Never destroyed: objects may be freed while the program ends.
struct Shared {
    std::mutex Mutex;
    Lists Free{};
};
Shared& shared()
{
    static Shared* const instance = new Shared();
    return *instance;
}

// Trivially destructible, so it may be used until the thread's storage goes.
thread_local constinit Lists tLists{};
thread_local constinit bool tEnded = false;

// Hands the thread's blocks to the shared lists when the thread ends.
struct ThreadEnd {
    ThreadEnd() = default;
    ThreadEnd(const ThreadEnd&) = delete;
    ThreadEnd& operator=(const ThreadEnd&) = delete;
    ~ThreadEnd()
    {
        Shared& s = shared();
        const std::lock_guard<std::mutex> lock(s.Mutex);
        for (std::size_t c = 0; c < kClasses; ++c) {
            FreeBlock* head = tLists.Heads[c];
            if (!head)
                continue;
            FreeBlock* tail = head;
            while (tail->Next)
                tail = tail->Next;
            tail->Next = s.Free.Heads[c];
            s.Free.Heads[c] = head;
            tLists.Heads[c] = nullptr;
        }
        tEnded = true;
    }
};
thread_local ThreadEnd tThreadEnd;

std::size_t classOf(std::size_t size)
{
    return (size + kGrain - 1) / kGrain - 1;
}

FreeBlock* refill(std::size_t sizeClass)
{
    {
        Shared& s = shared();
        const std::lock_guard<std::mutex> lock(s.Mutex);
        if (FreeBlock* head = s.Free.Heads[sizeClass]) {
            s.Free.Heads[sizeClass] = nullptr;
            return head;
        }
    }
    const std::size_t blockSize = (sizeClass + 1) * kGrain;
    auto* chunk = static_cast<char*>(::operator new(kChunkBytes));
    const std::size_t count = kChunkBytes / blockSize;
    for (std::size_t i = 0; i + 1 < count; ++i)
        reinterpret_cast<FreeBlock*>(chunk + i * blockSize)->Next = reinterpret_cast<FreeBlock*>(chunk + (i + 1) * blockSize);
    reinterpret_cast<FreeBlock*>(chunk + (count - 1) * blockSize)->Next = nullptr;
    return reinterpret_cast<FreeBlock*>(chunk);
}

} // namespace
} // namespace TK_Object_impl

void* TK_Object::operator new(std::size_t size)
{
    using namespace TK_Object_impl;
    if (size == 0 || size > kMaxPooled)
        return ::operator new(size);
    (void)&tThreadEnd;  // registers the thread's hand-over
    const std::size_t c = classOf(size);
    FreeBlock* block = tLists.Heads[c];
    if (!block)
        block = refill(c);
    tLists.Heads[c] = block->Next;
    // The next allocation of the class reads the new head's link; freed blocks are rarely in
    // the cache any more.
    __builtin_prefetch(block->Next);
    return block;
}

void TK_Object::operator delete(void* block, std::size_t size) noexcept
{
    using namespace TK_Object_impl;
    if (!block)
        return;
    if (size == 0 || size > kMaxPooled) {
        ::operator delete(block);   // the unsized form: clang only declares the sized one with -fsized-deallocation
        return;
    }
    const std::size_t c = classOf(size);
    auto* item = static_cast<FreeBlock*>(block);
    if (tEnded) {
        Shared& s = shared();
        const std::lock_guard<std::mutex> lock(s.Mutex);
        item->Next = s.Free.Heads[c];
        s.Free.Heads[c] = item;
        return;
    }
    item->Next = tLists.Heads[c];
    tLists.Heads[c] = item;
}
#endif

QString TK_Object::GetXMLTagName() const
{
    return ClassName();
}

QString ClassNameWithoutPrefix(TKClass cls, QLatin1StringView prefix)
{
    const QString name = cls->ClassName();
    return name.startsWith(prefix) ? name.mid(prefix.size()) : name;
}
