#pragma once

// STORED FORMAT: object paths are stored and exchanged as class streams and class XML. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <utility>

// An object path addresses one model object in the object tree of the running application,
// step by step: each step names a class (without "TKClass_") and, for collection items, an
// identifier. Resolving records per step whether it succeeded and, if not, why, in the user's
// language (messages 4697 to 4700).

// The result of resolving one step. The stored byte is the ordinal.
enum TKolvexObjectPathItemState : quint8 {
    cpts_Unknown,
    cpts_Successful,
    cpts_InvalidClassName,
    cpts_InvalidObjectIdentifier,
    cpts_Exception,
    cpts_InvalidInsertObject,
    cpts_InvalidModifyObject,
    koapif_InvalidDeleteObject,
    cpts_InvalidCreateObjectTemplate,
};

// The shortened class name of messages: the text after the first underscore (TKClass_Table
// gives Table); a name without underscore gives the empty text.
QString ObjectPathShortClassName(const QString& className);

// The id of the registered class "TKClass_" + the step's class name (any letter case); false
// when it is not registered.
bool FindObjectPathClassID(const QString& kolvexClassName, quint16& id);

// One step. Class id 1061.
class TKClass_KolvexObjectPathItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexObjectPathItem, TK_Kolvex)
public:
    static constexpr quint8 PropKolvexClassName = 1;
    static constexpr quint8 PropKolvexObjectIdentifier = 2;
    static constexpr quint8 PropCaseSensitiveIdentifier = 3;
    static constexpr quint8 ObjPathItemOptions = 4;
    static constexpr quint8 PropPathItemState = 5;
    static constexpr quint8 PropPathItemStateMessage = 6;

    QString KolvexClassName() const { return GetPVString(PropKolvexClassName); }
    void SetKolvexClassName(const QString& value) { SetPVString(PropKolvexClassName, value); }
    QString KolvexObjectIdentifier() const { return GetPVString(PropKolvexObjectIdentifier); }
    void SetKolvexObjectIdentifier(const QString& value) { SetPVString(PropKolvexObjectIdentifier, value); }
    bool CaseSensitiveIdentifier() const { return GetPVBoolean(PropCaseSensitiveIdentifier); }
    void SetCaseSensitiveIdentifier(bool value) { SetPVBoolean(PropCaseSensitiveIdentifier, value); }
    // Options or data the step carries; a sub-object of any class (a plain TK_Kolvex when none
    // was given). Not owned by the caller.
    TK_Kolvex* PathItemOptions() const { return GetObjectAs<TK_Kolvex>(ObjPathItemOptions); }
    // The step owns the object from then on; the previous options are released.
    void SetPathItemOptions(TK_Kolvex* options) { SetObject(ObjPathItemOptions, options); }
    TKolvexObjectPathItemState PathItemState() const
    {
        return static_cast<TKolvexObjectPathItemState>(GetPVByte(PropPathItemState));
    }
    QString PathItemStateMessage() const { return GetPVString(PropPathItemStateMessage); }

    // A model object made while the path is served (a fresh application root, a loaded
    // database ...); owned by the step, released with it, not stored. Not owned by the caller.
    TK_Kolvex* KolvexClassInstance() const { return FKolvexClassInstance.get(); }
    // The step owns the object from then on; the previous instance is released.
    void SetKolvexClassInstance(TKOwned<TK_Kolvex> instance) { FKolvexClassInstance = std::move(instance); }

    void SetState(TKolvexObjectPathItemState state, const QString& stateMessage);
    // cpts_InvalidObjectIdentifier, 4699 "The specified object ID '%s' is invalid."
    void SetStateInvalidObjectIdentifier();
    // cpts_InvalidClassName, 4697 "The specified class name '%s' is invalid."
    void SetStateInvalidClassName();
    // cpts_InvalidClassName, 4698 "The specified class '%s' is not a subclass of the parent
    // class '%s'." with the shortened parent class name.
    void SetStateInvalidChildClassName(const QString& parentClassName);
    // cpts_InvalidInsertObject, 4700 "Adding a class '%s' with the function InsertObject is not
    // supported by the parent class '%s'." with the shortened parent class name.
    void SetStateInvalidInsertObject(const QString& parentClassName);

protected:
    TKClass_KolvexObjectPathItem() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TK_Kolvex> FKolvexClassInstance;
};

// The steps in path order. Class id 1062.
class TKClass_KolvexObjectPathItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexObjectPathItems, TK_Kolvex)
public:
    // The step at the index, or none.
    TKClass_KolvexObjectPathItem* PathItem(qsizetype index) const
    {
        return ObjectAs<TKClass_KolvexObjectPathItem>(CollectionItemClass(index));
    }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexObjectPathItems() = default;
    void InitProperties() override;
};

// A path. Class id 1063.
class TKClass_KolvexObjectPath : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexObjectPath, TK_Kolvex)
public:
    static constexpr quint8 ObjPathItems = 1;

    TKClass_KolvexObjectPathItems* PathItems() const { return GetObjectAs<TKClass_KolvexObjectPathItems>(ObjPathItems); }
    qsizetype PathItemCount() const;
    TKClass_KolvexObjectPathItem* PathItem(qsizetype index) const;

    // Appends a step (state cpts_Unknown) and returns it; the path owns it.
    TKClass_KolvexObjectPathItem* AddPathItem(const QString& kolvexClassName, const QString& kolvexObjectIdentifier,
                                             bool caseSensitiveIdentifier);
    TKClass_KolvexObjectPathItem* AddPathItem(const QString& kolvexClassName);
    // True and the first non-empty PathItemStateMessage in path order; else false (the message
    // is then empty).
    bool HasStateMessage(QString& stateMessage) const;

protected:
    TKClass_KolvexObjectPath() = default;
    void InitProperties() override;
};
