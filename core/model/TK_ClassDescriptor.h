#pragma once

#include <QtCore/QLatin1StringView>
#include <QtCore/QString>

#include <memory>
#include <type_traits>

// Class references.
//
// Every class that is created by class reference (stream classes, model classes, property
// classes, frame and method classes) has ONE static, immutable descriptor: its class name
// exactly as written in the source, its parent's descriptor and a function that allocates a
// bare instance (the C++ constructor only, which sets fields and calls nothing virtual). A
// class reference is a pointer to such a descriptor (`TKClass`); two references denote the
// same class exactly when the pointers are equal, and "the class or a descendant" is
// `InheritsFrom`.
//
// Use: derive from TKBaseObject (directly or through a base that does) and put the macro
// first in the class body, naming the class and its direct parent:
//
//     class TInt16Obj : public TSObject {
//         TK_DECLARE_CLASS(TInt16Obj, TSObject)
//     public:
//         ...
//     };
//
// The macro declares `static const TKClassDescriptor& StaticClass()`, overrides the virtual
// `ClassType()` and leaves the access at private. `ClassOf<T>()` gives the reference of T,
// `obj->ClassType()` the reference of an object's class. Abstract classes get a descriptor
// that allocates nothing (`CanAllocate()` is false). Constructors may be protected: the
// descriptor's allocator is a friend through the macro.
//
// Release: objects with a class reference are freed with `Free()`, which runs the virtual
// clean-up `BeforeDestruction()` on the complete object and then deletes it (a destructor
// must not make virtual calls). `FreeObject(p)` accepts null; `TKOwned<T>` is a unique_ptr
// that frees through `Free()`.

class TKBaseObject;

class TKClassDescriptor {
public:
    using TAllocate = TKBaseObject* (*)();

    TKClassDescriptor(const char* className, const TKClassDescriptor* parent, TAllocate allocate) noexcept
        : FClassName(className)
        , FParent(parent)
        , FAllocate(allocate)
    {
    }
    TKClassDescriptor(const TKClassDescriptor&) = delete;
    TKClassDescriptor& operator=(const TKClassDescriptor&) = delete;

    // The class name exactly as written in the source.
    QString ClassName() const { return QString::fromLatin1(FClassName); }
    const char* ClassNameLatin1() const noexcept { return FClassName; }
    // True when the name equals the class name without regard to case.
    bool ClassNameIs(const QString& name) const
    {
        return QString::compare(name, QLatin1StringView(FClassName), Qt::CaseInsensitive) == 0;
    }
    // The parent's descriptor; null for the root.
    const TKClassDescriptor* ClassParent() const noexcept { return FParent; }
    // True for this class itself and every descendant of the given class.
    bool InheritsFrom(const TKClassDescriptor* ancestor) const noexcept
    {
        for (const TKClassDescriptor* c = this; c; c = c->FParent) {
            if (c == ancestor)
                return true;
        }
        return false;
    }
    bool CanAllocate() const noexcept { return FAllocate != nullptr; }
    // A bare instance of the class (constructed, nothing else run); null for abstract classes.
    TKBaseObject* AllocateInstance() const { return FAllocate ? FAllocate() : nullptr; }

private:
    const char* FClassName;
    const TKClassDescriptor* FParent;
    TAllocate FAllocate;
};

// A class reference.
using TKClass = const TKClassDescriptor*;

// Gives the descriptor macro access to protected constructors.
struct TKClassAccess {
    template <class T>
    static TKBaseObject* Allocate()
    {
        return new T();
    }
    // Null for abstract classes and classes without a default constructor.
    template <class T>
    static constexpr TKClassDescriptor::TAllocate Allocator()
    {
        if constexpr (std::is_abstract_v<T>)
            return nullptr;
        else if constexpr (requires { new T(); })
            return &Allocate<T>;
        else
            return nullptr;
    }
};

#define TK_DECLARE_CLASS(ThisClass, ParentClass)                                                       \
public:                                                                                                \
    static const TKClassDescriptor& StaticClass() noexcept                                             \
    {                                                                                                  \
        static const TKClassDescriptor descriptor(#ThisClass, &ParentClass::StaticClass(),             \
                                                  TKClassAccess::Allocator<ThisClass>());              \
        return descriptor;                                                                             \
    }                                                                                                  \
    const TKClassDescriptor* ClassType() const noexcept override { return &StaticClass(); }            \
                                                                                                       \
private:                                                                                               \
    friend struct ::TKClassAccess;

// The root of every class that has a class reference.
class TKBaseObject {
public:
    TKBaseObject() = default;
    TKBaseObject(const TKBaseObject&) = delete;
    TKBaseObject& operator=(const TKBaseObject&) = delete;

    static const TKClassDescriptor& StaticClass() noexcept
    {
        static const TKClassDescriptor descriptor("TKBaseObject", nullptr, nullptr);
        return descriptor;
    }
    virtual const TKClassDescriptor* ClassType() const noexcept { return &StaticClass(); }

    QString ClassName() const { return ClassType()->ClassName(); }
    const TKClassDescriptor* ClassParent() const noexcept { return ClassType()->ClassParent(); }
    bool InheritsFrom(const TKClassDescriptor* ancestor) const noexcept { return ClassType()->InheritsFrom(ancestor); }

    // Runs the virtual clean-up, then deletes the object.
    void Free()
    {
        BeforeDestruction();
        delete this;
    }

protected:
    virtual ~TKBaseObject() = default;
    // Clean-up that needs virtual calls (an owner freeing its items through its own rule).
    // Overrides release their own parts and then call the parent's.
    virtual void BeforeDestruction() {}
};

template <class T>
inline TKClass ClassOf() noexcept
{
    return &T::StaticClass();
}

inline void FreeObject(TKBaseObject* object)
{
    if (object)
        object->Free();
}

// Frees *object and sets it to null.
template <class T>
inline void FreeAndNil(T*& object)
{
    T* old = object;
    object = nullptr;
    FreeObject(old);
}

struct TKFreeDeleter {
    void operator()(TKBaseObject* object) const { FreeObject(object); }
};

// Owning pointer to an object that is released through Free().
template <class T>
using TKOwned = std::unique_ptr<T, TKFreeDeleter>;

// The object as T when it is of class T or a descendant, else null (null stays null).
template <class T>
inline T* ObjectAs(TKBaseObject* object) noexcept
{
    return dynamic_cast<T*>(object);
}
