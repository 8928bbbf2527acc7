#pragma once

#include <QtCore/QLatin1StringView>
#include <QtCore/QString>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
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
// Families: a class reference restricted to one family (model classes, property classes ...) is
// a `TKClassRef<Base>`, the same descriptor pointer with the promise that it is null or refers
// to Base or a descendant. Creation by class reference goes through the family's own creation
// functions (for model classes: `TK_Kolvex::Create(cls)` and its siblings), which allocate
// through the descriptor and then run the family's second phase on the finished object.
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
        static_assert(std::is_base_of_v<ParentClass, ThisClass>, "the parent must be a base class");   \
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

// A class reference of one family: null, or a descriptor of Base or of a descendant. It converts
// to a plain TKClass and from one; converting a descriptor of another family raises
// std::invalid_argument (a programming error: a property class passed where a model class
// belongs fails at once). Equality is descriptor identity, as for TKClass.
template <class Base>
class TKClassRef {
public:
    constexpr TKClassRef() noexcept = default;
    constexpr TKClassRef(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
    TKClassRef(TKClass cls)                             // NOLINT(google-explicit-constructor)
        : FClass(cls)
    {
        if (cls && !cls->InheritsFrom(&Base::StaticClass()))
            throw std::invalid_argument(std::string("class ") + cls->ClassNameLatin1() + " is not derived from "
                                        + Base::StaticClass().ClassNameLatin1());
    }

    // The reference of T, checked when compiling.
    template <class T>
    static TKClassRef Of() noexcept
    {
        static_assert(std::is_base_of_v<Base, T>, "the class is not of this family");
        TKClassRef ref;
        ref.FClass = &T::StaticClass();
        return ref;
    }
    // The descriptor as a reference of this family; null when it is not of the family.
    static TKClassRef Find(TKClass cls) noexcept
    {
        TKClassRef ref;
        if (cls && cls->InheritsFrom(&Base::StaticClass()))
            ref.FClass = cls;
        return ref;
    }

    TKClass Descriptor() const noexcept { return FClass; }
    operator TKClass() const noexcept { return FClass; }  // NOLINT(google-explicit-constructor)
    TKClass operator->() const noexcept { return FClass; }

    // A bare instance (constructed, nothing else run); null for none and for abstract classes.
    Base* AllocateInstance() const
    {
        return FClass ? static_cast<Base*>(FClass->AllocateInstance()) : nullptr;
    }

private:
    TKClass FClass = nullptr;
};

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

// Whether T declares its own descriptor (TK_DECLARE_CLASS in its body), so that the descriptor
// chain of an object tells whether it is a T.
template <class T>
concept TKDeclaresOwnClass = requires { &T::ClassType; }
    && std::is_same_v<decltype(&T::ClassType), const TKClassDescriptor* (T::*)() const noexcept>;

// The object as T when it is of class T or a descendant, else null (null stays null). Classes
// with their own descriptor are checked along the descriptor chain, which mirrors the C++ bases
// (TK_DECLARE_CLASS asserts that), instead of by a dynamic_cast, which compares type names;
// interfaces and classes without a descriptor of their own use the dynamic_cast.
template <class T>
inline T* ObjectAs(TKBaseObject* object) noexcept
{
    if constexpr (TKDeclaresOwnClass<std::remove_cv_t<T>>) {
        return object && object->InheritsFrom(&std::remove_cv_t<T>::StaticClass()) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}
